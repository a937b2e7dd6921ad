/*
 * Puts a grid view, its row buttons and its clipboard buttons into one group box and passes their
 * clicks to the IGridCommands editor. A click first commits the focused cell editor, then runs the
 * command; commands that can change the grid are followed by ShowRows, and by RowsChanged when
 * they report a change. ShowButtons takes the enabled states and the title from the grid, after
 * ShowRows and when the focused row changes. Copying leaves the rows alone, so it neither
 * refreshes nor emits.
 */
#include "tables/ui/LoadGridBox.h"

#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "tables/GridCommands.h"
#include "tables/LoadGrid.h"
#include "tables/ui/LoadGridView.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace {

constexpr int kButtonSpacing = 30;

// A caption that wraps where it leaves a run of blanks ("  Paste Values
// (From Clipboard)" on two lines); its accessible name keeps it whole.
QPushButton* NewWrappedButton(const char* name, const QString& caption) {
    // Three blanks break the line, and trimming removes what is left of a longer run: with five
    // blanks between A and B the parts are "A" and "  B", shown as A above B. One or two blanks
    // inside a caption do not break it.
    QStringList lines = caption.split(QStringLiteral("   "), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    QPushButton* button = NewDialogButton(name, lines.join(QLatin1Char('\n')));
    button->setAccessibleName(caption);
    return button;
}

// No value means that the clipboard holds no text, which the editor can tell from a text that is
// empty.
std::optional<std::string> ClipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return std::nullopt;
    return FromQString(data->text());
}

} // namespace

// The box keeps a reference to editor and builds the view on its grid, so editor must outlive the
// box.
TLoadGridBox::TLoadGridBox(IGridCommands& editor, std::string groupCaption,
                           const QString& pasteCaption, const QString& copyCaption, QWidget* parent)
    : QGroupBox(parent), fEditor(editor), fGroupCaption(std::move(groupCaption)) {
    fView = new TLoadGridView(editor.Grid());
    AddButton = NewDialogButton("AddButton", QStringLiteral("Add Row"));
    InsertButton = NewDialogButton("InsertButton", QStringLiteral("Insert Row"));
    DeleteButton = NewDialogButton("DeleteButton", QStringLiteral("Delete Row"));
    ConfirmDelCheckBox = new QCheckBox(QStringLiteral("Confirm Del."));
    ConfirmDelCheckBox->setObjectName(QStringLiteral("ConfirmDelCheckBox"));
    ConfirmDelCheckBox->setChecked(true);
    ClipButton = NewWrappedButton("ClipButton", pasteCaption);
    ToClipButton = NewWrappedButton("ToClipButton", copyCaption);

    fRowButtons = new QHBoxLayout;
    fRowButtons->setSpacing(kButtonSpacing);
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it.
    for (QWidget* w :
         {static_cast<QWidget*>(AddButton), static_cast<QWidget*>(InsertButton),
          static_cast<QWidget*>(DeleteButton), static_cast<QWidget*>(ConfirmDelCheckBox)})
        fRowButtons->addWidget(w);
    fRowButtons->addStretch();
    auto* clipButtons = new QVBoxLayout;
    clipButtons->addWidget(ClipButton);
    clipButtons->addWidget(ToClipButton);
    clipButtons->addStretch();
    // Installed on the box, this layout makes the box the parent of the widgets placed in it and
    // in the nested layouts; fView and ConfirmDelCheckBox were created without one.
    auto* layout = new QGridLayout(this);
    layout->addWidget(fView, 0, 0);
    layout->addLayout(clipButtons, 0, 1);
    layout->addLayout(fRowButtons, 1, 0, 1, 2);

    connect(AddButton, &QPushButton::clicked, this, &TLoadGridBox::AddButtonClick);
    connect(InsertButton, &QPushButton::clicked, this, &TLoadGridBox::InsertButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TLoadGridBox::DeleteButtonClick);
    connect(ClipButton, &QPushButton::clicked, this, &TLoadGridBox::ClipButtonClick);
    connect(ToClipButton, &QPushButton::clicked, this, &TLoadGridBox::ToClipButtonClick);
    connect(fView, &TLoadGridView::FocusRowChanged, this, &TLoadGridBox::ShowButtons);
}

void TLoadGridBox::ShowColumns(int visibleRows) {
    fView->ShowColumns(visibleRows);
}

void TLoadGridBox::ShowRows() {
    fView->ShowRows();
    ShowButtons();
}

void TLoadGridBox::ShowButtons() {
    const TLoadGrid& grid = fEditor.Grid();
    AddButton->setEnabled(grid.CanAdd());
    InsertButton->setEnabled(grid.CanInsert());
    DeleteButton->setEnabled(grid.CanDelete());
    ConfirmDelCheckBox->setEnabled(grid.CanDelete());
    ToClipButton->setEnabled(grid.CanCopy());
    // Built each time from the stored fGroupCaption and not from the title on show, so that
    // whatever the grid adds does not pile up.
    setTitle(ToQString(grid.GroupCaption(fGroupCaption)));
    // Emitted last, so that a slot which adjusts the buttons is not overwritten by this pass.
    emit ButtonsShown();
}

void TLoadGridBox::SetRowButtonCaptions(const QString& add, const QString& insert,
                                        const QString& remove) {
    AddButton->setText(add);
    InsertButton->setText(insert);
    DeleteButton->setText(remove);
}

// With the four widgets of the constructor and the stretch the count is 5, so the first extra
// button goes in at index 4, right after ConfirmDelCheckBox; later ones follow in the order of the
// calls.
void TLoadGridBox::AddRowButton(QWidget* button) {
    // Before the stretch that closes the row.
    fRowButtons->insertWidget(fRowButtons->count() - 1, button);
}

void TLoadGridBox::AddButtonClick() {
    fView->CommitFocusedEditor();
    if (!fEditor.AddButtonClick())
        return;
    ShowRows();
    // Must come after ShowRows, so that the view already shows the added row when it scrolls to
    // the end.
    fView->ScrollToLastRow();
    emit RowsChanged();
}

void TLoadGridBox::InsertButtonClick() {
    fView->CommitFocusedEditor();
    if (!fEditor.InsertButtonClick())
        return;
    ShowRows();
    emit RowsChanged();
}

void TLoadGridBox::DeleteButtonClick() {
    fView->CommitFocusedEditor();
    const TMessageOwner owner(this);
    const bool deleted = fEditor.DeleteButtonClick(ConfirmDelCheckBox->isChecked());
    // The rows are shown again even when nothing was deleted; RowsChanged is kept for a real
    // deletion.
    ShowRows();
    if (deleted)
        emit RowsChanged();
}

void TLoadGridBox::ToClipButtonClick() {
    fView->CommitFocusedEditor();
    const TMessageOwner owner(this);
    // The editor receives a function that writes the clipboard, so the clipboard keeps its content
    // unless the editor calls it.
    RunReported([this] {
        fEditor.ToClipButtonClick([](const std::string& text) {
            QGuiApplication::clipboard()->setText(ToQString(text));
        });
    });
}

void TLoadGridBox::ClipButtonClick() {
    fView->CommitFocusedEditor();
    const TMessageOwner owner(this);
    // Stays 0 when the paste raises, since the assignment is then not reached. The rows are still
    // shown again, to match what the grid holds by then, but RowsChanged is not emitted.
    int pasted = 0;
    RunReported([&] { pasted = fEditor.ClipButtonClick(ClipboardText()); });
    ShowRows();
    if (pasted > 0)
        emit RowsChanged();
}
