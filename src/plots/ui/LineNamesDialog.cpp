/*
 * Edits a list of names through one text field, with fEdit holding the rows and the selection
 * while the widgets mirror them. Choosing a row goes through fEdit.Select to ShowSelected, and
 * typed text goes back through CommitEdit, reached from Enter, from loss of focus and from done.
 * The list's row and fEdit's selection must stay equal, since CommitEdit writes the new text to
 * the item at fEdit.Selected().
 */
#include "plots/ui/LineNamesDialog.h"

#include "platform/Messages.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "plots/ui/OptionDialogFrame.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kDesignedSize(232, 187);
constexpr QSize kLeastSize(195, 167);

QPushButton* ClickOnlyButton(const char* name, const QString& caption) {
    auto* button = NamedControl(name, new QPushButton(caption));
    // Without this, Enter pressed elsewhere in the dialog could click the button.
    button->setAutoDefault(false);
    // A mouse click moves the focus to the button, so the field's FocusOut commits the text before
    // the click is handled; Tab passes the button by.
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

} // namespace

TfrmLineNames::TfrmLineNames(std::vector<std::string> lineNames, QWidget* parent)
    : QDialog(parent), fEdit(std::move(lineNames)) {
    setObjectName(QStringLiteral("frmLineNames"));
    setWindowTitle(QStringLiteral("Legend"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    Label1 = NamedControl("Label1", new QLabel(QStringLiteral("Select line to modify:")));
    Label1->setWordWrap(true);
    lbLines = NamedControl("lbLines", new QListWidget);
    lbLines->setUniformItemSizes(true);
    Label2 = NamedControl("Label2", new QLabel(QStringLiteral("Type new legend below:")));
    Label2->setWordWrap(true);
    edLine = NamedControl("edLine", new QLineEdit);
    // Routes the field's key and focus events through eventFilter.
    edLine->installEventFilter(this);
    btnOK = ClickOnlyButton("btnOK", QStringLiteral("&OK"));
    btnCancel = ClickOnlyButton("btnCancel", QStringLiteral("&Cancel"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    for (const std::string& name : fEdit.Names())
        lbLines->addItem(ToQString(name));
    // Set before the signal is connected, so the handler does not run yet; the ShowSelected call
    // at the end fills the field instead.
    lbLines->setCurrentRow(fEdit.Selected());
    // A click, a double click or a key in the list selects the row to edit.
    connect(lbLines, &QListWidget::currentRowChanged, this, [this](int row) {
        // Select comes first because ShowSelected reads the name and colour of fEdit's current
        // selection. Clicking from the field into the list has already committed the text to the
        // old row through FocusOut.
        fEdit.Select(row);
        ShowSelected();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addSpacing(10);
    buttons->addWidget(btnOK);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addSpacing(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(Label1);
    layout->addWidget(lbLines, 1);
    layout->addWidget(Label2);
    layout->addWidget(edLine);
    layout->addLayout(buttons);
    ShowSelected();
}

void TfrmLineNames::showEvent(QShowEvent* event) {
    FitSizeableDialog(*this, kDesignedSize, kLeastSize);
    QDialog::showEvent(event);
}

void TfrmLineNames::ShowSelected() {
    const TPlotColour c = fEdit.SelectedColour();
    QPalette palette = edLine->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, QColor(c.Red, c.Green, c.Blue));
    edLine->setPalette(palette);
    edLine->setText(ToQString(fEdit.SelectedName()));
}

bool TfrmLineNames::CommitEdit() {
    // The item takes its text from fEdit rather than from the field, so the list shows the name as
    // it was stored.
    if (fEdit.Commit(FromQString(edLine->text()))) {
        if (QListWidgetItem* item = lbLines->item(fEdit.Selected()))
            item->setText(ToQString(fEdit.SelectedName()));
        return true;
    }
    // Shown again before the message takes the focus, which commits once more.
    edLine->setText(ToQString(fEdit.SelectedName()));
    // Makes this dialog the message's owner for the rest of the scope.
    const TMessageOwner owner(this);
    ShowInformation(kLineNeedsName);
    return false;
}

bool TfrmLineNames::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edLine) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                CommitEdit();
                // Consuming the key keeps Enter from going on to the field, so it commits the text
                // and leaves the dialog open.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Not consumed: the field still has to handle its own loss of focus.
            CommitEdit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Accept and reject both end here, but only accepting commits. After a click on OK the text was
// usually committed by FocusOut already, and this repeats it.
void TfrmLineNames::done(int result) {
    // A text typed without Enter is kept; an empty one keeps the dialog open.
    if (result == QDialog::Accepted && !CommitEdit())
        return;
    QDialog::done(result);
}
