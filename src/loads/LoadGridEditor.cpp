/*
 * Carries out the add, insert, delete, copy and paste commands on a load grid and tells the user
 * the outcome of copying and pasting. A command that alters rows marks the model changed, but the
 * new rows stay in the grid until an editor stores them. A refused or cancelled command returns
 * early, without the mark.
 */
#include "loads/LoadGridEditor.h"

#include "model/MainServices.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "tables/GridClipboard.h"

namespace {

void MarkChanged() {
    MainServices().SetDataChanged(true);
}

// Compares cell text, so the same number written differently counts as a difference. Grid rows
// count from 1, the pasted ones from 0.
bool AllRowsEqual(const TLoadGrid& grid, const std::vector<std::vector<std::string>>& rows) {
    if (grid.Rows() != static_cast<int>(rows.size()))
        return false;
    for (int row = 1; row <= grid.Rows(); ++row)
        if (grid.RowValues(row) != rows[row - 1])
            return false;
    return true;
}

} // namespace

bool TLoadGridEditor::AddButtonClick() {
    if (!fGrid.AddRow())
        return false;
    MarkChanged();
    return true;
}

bool TLoadGridEditor::InsertButtonClick() {
    if (!fGrid.InsertRow())
        return false;
    MarkChanged();
    return true;
}

bool TLoadGridEditor::DeleteButtonClick(bool confirm) {
    // The question names the focus row, so there must be one before the user is asked.
    if (!fGrid.CanDelete() || fGrid.FocusRow() < 1)
        return false;
    if (confirm && AskUser(fTexts.DeleteQuestion + std::to_string(fGrid.FocusRow()),
                           TMessageButtons::YesNo) != TMessageAnswer::Yes)
        return false;
    fGrid.DeleteRow();
    MarkChanged();
    return true;
}

void TLoadGridEditor::ToClipButtonClick(
    const std::function<void(const std::string&)>& SetClipboard) const {
    if (!fGrid.CanCopy()) {
        ShowInformation(fTexts.NothingCopied);
        return;
    }
    SetClipboard(GridClipboardText(fGrid, UserNumberFormat().DecimalSeparator));
    ShowInformation(fTexts.CountCopied ? std::to_string(fGrid.Rows()) + fTexts.Copied
                                       : fTexts.Copied);
}

int TLoadGridEditor::ClipButtonClick(const std::optional<std::string>& clipboardText) {
    if (!clipboardText) {
        ShowInformation(fTexts.NoClipboardText);
        return 0;
    }
    const auto rows = PastedRows(fGrid, *clipboardText, UserNumberFormat().DecimalSeparator);
    if (rows.empty()) {
        ShowInformation(fTexts.NothingPasted);
        return 0;
    }
    // Has to come before ReplaceRows, which discards the old rows. Pasting identical rows still
    // reports their count but does not mark the model changed.
    const bool same = AllRowsEqual(fGrid, rows);
    fGrid.ReplaceRows(rows);
    if (!same)
        MarkChanged();
    ShowInformation(std::to_string(rows.size()) + fTexts.Pasted);
    return static_cast<int>(rows.size());
}
