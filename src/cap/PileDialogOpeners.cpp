/*
 * Opens the pile dialog to add a pile, edit one pile or edit the selected piles. The openers take
 * the slot's window, creating it if there is none, and give up when they get no window. They set
 * the mode and pile number as named fields before the dialog loads its values or is shown.
 */
#include "cap/PileDialogOpeners.h"

#include "cap/PileDialog.h"
#include "cap/ViewSelection.h"
#include "model/GrpData.h"
#include "model/PileHeads.h"
#include "platform/Exception.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <algorithm>

namespace {

// The slot's open dialog, made when there is none; nullptr while none is
// registered. made tells whether it was made here.
IDialogWindow* OpenDialog(TDialogSlot& slot, bool& made) {
    // Exists is asked before Create, so made describes the slot on entry; it is true even when
    // Create returns nullptr.
    made = !slot.Exists();
    return made ? slot.Create() : slot.Window();
}

IPileDialog& PileDialog(IDialogWindow& window) {
    // The pointer form of dynamic_cast yields nullptr for a window of another kind, which allows a
    // clear message instead of std::bad_cast.
    auto* dialog = dynamic_cast<IPileDialog*>(&window);
    if (!dialog)
        throw EAssertionFailed("The dialog TdlgNewPile cannot load piles");
    return *dialog;
}

void SetSettings(IDialogWindow& window, const TPileDialogSettings& s) {
    const TDialogFields fields = {{"SoilResistanceEnabled", s.SoilResistanceEnabled},
                                  {"AxialLoadEnabled", s.AxialLoadEnabled},
                                  {"TorqueRotationEnabled", s.TorqueRotationEnabled},
                                  {"FactorAxialLoadEnabled", s.FactorAxialLoadEnabled},
                                  {"PYMultiplierEnabled", s.PYMultiplierEnabled},
                                  {"RedFactorDepthEnabled", s.RedFactorDepthEnabled},
                                  {"PileTypeNumber", s.PileTypeNumber},
                                  {"AxialLoadNumber", s.AxialLoadNumber},
                                  {"SoilResistanceNumber", s.SoilResistanceNumber},
                                  {"TorqueRotationNumber", s.TorqueRotationNumber},
                                  {"RedFactDepthYNumber", s.RedFactDepthYNumber},
                                  {"RedFactDepthZNumber", s.RedFactDepthZNumber}};
    for (const auto& [name, value] : fields)
        window.SetField(name, value);
}

// The rows of the pile table of the model's kind.
int LayoutRows() {
    // GroupData is read without a test, so the caller must have checked it, as InsertPileClick
    // does.
    const TMainTables& t = MainTables();
    return (GroupData->K2D3D == 2 ? t.PileGroup2D : t.PileGroup3D)->RowCount();
}

int SelectedPileCount() {
    const TViewSelection* selection = ViewSelection();
    return selection ? selection->numberselectedpiles : 0;
}

} // namespace

void InsertPileClick(TDialogSlot& slot) {
    if (TViewSelection* selection = ViewSelection())
        selection->numberpilescopied = 0;
    bool made = false;
    IDialogWindow* window = OpenDialog(slot, made);
    if (!window)
        return;
    int pilenumber = 0;
    // With four rows the number is 5 if KodeNpile is set and 4 if not; without a model it stays 0.
    if (GroupData)
        pilenumber = LayoutRows() + (GroupData->KodeNpile ? 1 : 0);
    window->SetField("kodeinsert", PileDialogMode::Add);
    window->SetField("pilenumber", pilenumber);
    SetSettings(*window, ReadPileDialogSettings());
    window->Show();
}

void PilePropertiesClick(TDialogSlot& slot) {
    if (SelectedPileCount() > 0)
        EditSelectedPile(slot);
    else
        EditPile(slot, 1);
}

void EditPile(TDialogSlot& slot, int ARow) {
    bool made = false;
    IDialogWindow* window = OpenDialog(slot, made);
    if (!window)
        return;
    // ARow counts for a new dialog alone; one already open keeps the number it holds.
    if (made)
        window->SetField("pilenumber", ARow);
    // An add mode's next pile is no pile yet: the last pile is shown then.
    const int pilenumber =
        std::clamp(std::get<int>(window->Field("pilenumber")), 1, std::max(1, GetNumberPile()));
    // With six piles, a 7 left by the add mode has become 6 here. The max with 1 keeps the bounds
    // of std::clamp in order when there are no piles.
    window->SetField("pilenumber", pilenumber);
    window->SetField("kodeinsert", PileDialogMode::OnePile);
    PileDialog(*window).ShowEditPile(pilenumber);
    window->Show();
}

void EditSelectedPile(TDialogSlot& slot) {
    bool made = false;
    IDialogWindow* window = OpenDialog(slot, made);
    if (!window)
        return;
    window->SetField("kodeinsert", PileDialogMode::Selected);
    window->SetField("pilenumber", SelectedPileCount());
    PileDialog(*window).EditSelectedPile();
    window->Show();
}

void PileDialogPilePicked(TDialogSlot& slot) {
    // Exists is tested first because Window is dereferenced next. A dialog in another mode is left
    // alone, so picking piles does not disturb an add or a single edit.
    if (slot.Exists() &&
        std::get<int>(slot.Window()->Field("kodeinsert")) == PileDialogMode::Selected)
        EditSelectedPile(slot);
}
