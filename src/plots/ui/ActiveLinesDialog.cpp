/*
 * Lets the user switch curves on and off in a working copy, fList, that the list widget merely
 * displays. The constructor fills fList and creates one item a row; after that each handler
 * changes fList first and then calls ShowRows to write the texts again. Nothing is handed back
 * from here: the marks stay in fList until the caller reads them.
 */
#include "plots/ui/ActiveLinesDialog.h"

#include "platform/ui/QtText.h"
#include "plots/ui/OptionDialogFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize kDesignedSize(182, 262);
constexpr QSize kLeastSize(190, 234);
// The column headings stand where the mark and the name begin.
constexpr int kNameColumn = 80;

// With autoDefault off, Enter in the dialog does not press whichever button has the focus. A
// button without a tab stop can still take the focus by a click.
QPushButton* DialogButton(const char* name, const char* caption, bool tabStop) {
    auto* button = NamedControl(name, new QPushButton(QString::fromLatin1(caption)));
    button->setAutoDefault(false);
    if (!tabStop)
        button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// A row with a button at each end.
QHBoxLayout* ButtonRow(QPushButton* left, QPushButton* right, int indent) {
    // The row has no parent yet; addLayout in the constructor takes it over. Without a right
    // button the stretch alone keeps the left one at its side.
    auto* row = new QHBoxLayout;
    row->addSpacing(indent);
    row->addWidget(left);
    row->addStretch();
    if (right) {
        row->addWidget(right);
        row->addSpacing(indent);
    }
    return row;
}

} // namespace

TfrmActiveLines::TfrmActiveLines(std::vector<std::string> lineNames,
                                 std::vector<std::string> kodeLines, QWidget* parent)
    : QDialog(parent), fList(std::move(lineNames), std::move(kodeLines)) {
    setObjectName(QStringLiteral("frmActiveLines"));
    setWindowTitle(QStringLiteral("Active Curves"));
    Label1 = NamedControl("Label1", new QLabel(QStringLiteral("Select Curve to Active/Desactive")));
    lbLines = NamedControl("lbLines", new QListWidget);
    lbLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnOK = DialogButton("btnOK", "&OK", false);
    btnCancel = DialogButton("btnCancel", "&Cancel", false);
    ActivateButton = DialogButton("ActivateButton", "Activate All", true);
    DesactivateButton = DialogButton("DesactivateButton", "Deactivate All", true);
    ActivateDesactivateButton =
        DialogButton("ActivateDesactivateButton", "Activate/Deactivate Selected", true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbLines, &QListWidget::itemDoubleClicked, this, &TfrmActiveLines::lbLinesDblClick);
    connect(ActivateButton, &QPushButton::clicked, this, &TfrmActiveLines::ActivateButtonClick);
    connect(DesactivateButton, &QPushButton::clicked, this,
            &TfrmActiveLines::DesactivateButtonClick);
    connect(ActivateDesactivateButton, &QPushButton::clicked, this,
            &TfrmActiveLines::ActivateDesactivateButtonClick);
    // The items must exist before ShowRows, which looks each one up by row and writes to it.
    for (int row = 0; row < fList.Count(); ++row)
        lbLines->addItem(QString());
    ShowRows();
    // Makes the first row current without selecting it, so ToggleSelected gets row 0 beside an
    // empty selection if the user has not touched the list.
    lbLines->setCurrentRow(0, QItemSelectionModel::NoUpdate);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(Label1);
    layout->addWidget(CreateHeadings());
    layout->addWidget(lbLines, 1);
    layout->addLayout(ButtonRow(ActivateDesactivateButton, nullptr, 5));
    layout->addLayout(ButtonRow(ActivateButton, DesactivateButton, 0));
    layout->addLayout(ButtonRow(btnOK, btnCancel, 10));
}

QWidget* TfrmActiveLines::CreateHeadings() {
    auto* headings = new QWidget;
    Label3 = NamedControl("Label3", new QLabel(QStringLiteral("Active :"), headings));
    Label2 = NamedControl("Label2", new QLabel(QStringLiteral("Curve"), headings));
    // The name column moves right when the font makes the first heading too wide: a hint of 90
    // puts it at 98 instead of 80.
    const int nameAt = std::max(kNameColumn, Label3->sizeHint().width() + 8);
    Label3->move(0, 0);
    Label2->move(nameAt, 0);
    // The labels are placed by hand, and without a layout the widget would report no size of its
    // own to the dialog's layout.
    headings->setMinimumSize(nameAt + Label2->sizeHint().width(),
                             std::max(Label2->sizeHint().height(), Label3->sizeHint().height()));
    return headings;
}

void TfrmActiveLines::showEvent(QShowEvent* event) {
    FitSizeableDialog(*this, kDesignedSize, kLeastSize);
    QDialog::showEvent(event);
}

void TfrmActiveLines::ShowRows() {
    // Texts are replaced in the existing items, so the selection and the current row survive a
    // refresh.
    for (int row = 0; row < fList.Count(); ++row)
        lbLines->item(row)->setText(ToQString(fList.RowText(row)));
}

void TfrmActiveLines::lbLinesDblClick() {
    // The first press of a double click has already made the clicked row current.
    fList.Toggle(lbLines->currentRow());
    ShowRows();
}

void TfrmActiveLines::ActivateButtonClick() {
    fList.SetAll(true);
    ShowRows();
}

void TfrmActiveLines::DesactivateButtonClick() {
    fList.SetAll(false);
    ShowRows();
}

void TfrmActiveLines::ActivateDesactivateButtonClick() {
    std::vector<int> selected;
    for (const QModelIndex& index : lbLines->selectionModel()->selectedRows())
        selected.push_back(index.row());
    // Qt promises no order for the selected rows, so they may reach ToggleSelected unsorted. The
    // current row goes along as a separate argument.
    fList.ToggleSelected(selected, lbLines->currentRow());
    ShowRows();
}
