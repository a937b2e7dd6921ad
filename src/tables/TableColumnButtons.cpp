// The buttons of a nested-table column in the editor window.
#include "tables/TableColumn.h"

#include "tables/Misc.h"

// Row 2 holding a table captioned "Inlet" gives "3: Inlet"; an object that is no table gives "3: "
// when no handler fills the text.
std::string TTableColumn::GetButtonCaption(int iRow) const {
    TCellObject* object = Cell(iRow);
    std::string part;
    if (auto* table = dynamic_cast<TGridTable*>(object))
        part = table->Caption();
    else if (fOnGetButtonCaption)
        fOnGetButtonCaption(*this, iRow, object, part);
    return Format("%d: %s", iRow + 1, part);
}

void TTableColumn::RefreshCaptions(int iRow) {
    // The tag holds the row a button shows now, so a row scrolled out of view matches none and
    // nothing happens.
    for (auto& button : fControls)
        if (button->Tag() == iRow)
            button->SetCaption(GetButtonCaption(iRow));
}

void TTableColumn::AllocateControls(TWinControl* Parent, int ATopRow, int ACount) {
    // Another call with the same parent is allowed: it reuses the buttons for a new range of rows.
    // The checks all come before the first change.
    RaiseIf<Exception>(fControlsParent && fControlsParent != Parent,
                       "Attempt to change parent with controls already allocated");
    Require<Exception>(Parent != nullptr, "null parent");
    RaiseIfFmt<Exception>(ATopRow < 0 || ATopRow >= Count(), "ATopRow %d", ATopRow);
    const bool countRefused = !AcceptsNoControls() && ACount <= 0;
    // With 10 rows and ATopRow 8, an ACount of 2 fits and 3 is refused. The sum is taken in long
    // long, so a huge count cannot overflow past the test.
    RaiseIfFmt<Exception>(countRefused || static_cast<long long>(ATopRow) + ACount > Count(),
                          "ACount %d", ACount);
    // Set even when the count is 0, so a column that accepts no buttons still counts as allocated
    // until ReleaseControls.
    fControlsParent = Parent;
    const size_t count = static_cast<size_t>(IntMax(ACount, 0));
    if (fControls.size() > count)
        fControls.resize(count);
    while (fControls.size() < count) {
        // The handler reads the tag at the time of the click instead of capturing a row, because
        // the loop below gives reused buttons new rows.
        std::unique_ptr<TGridControl> button =
            Parent->CreateButton([this](TGridControl& sender) { ButtonClick(sender.Tag()); });
        Require<Exception>(button != nullptr, "The editor window made no button");
        fControls.push_back(std::move(button));
    }
    for (size_t i = 0; i < count; ++i) {
        TGridControl& button = *fControls[i];
        const int row = ATopRow + static_cast<int>(i);
        button.SetCaption(GetButtonCaption(row));
        button.SetTag(row);
        button.BringToFront();
    }
}

void TTableColumn::ButtonClick(int iRow) {
    if (iRow < 0 || iRow >= Count())
        return; // the row went while the button was shown
    TCellObject* object = fValues[iRow].get();
    if (auto* table = dynamic_cast<TGridTable*>(object)) {
        if (fGridTable.IsModal())
            table->ShowModal();
        else
            table->Show();
    } else if (fOnButtonClick) {
        fOnButtonClick(*this, iRow, object);
    }
}

void TTableColumn::ReleaseControls() {
    fControlsParent = nullptr;
    fControls.clear();
}

TGridControl& TTableColumn::GetControl(int iControl) const {
    CheckListIndex(iControl, ControlCount());
    return *fControls[iControl];
}
