#pragma once

#include "model/DialogFactories.h"

// The commands that open the pile dialog (TdlgNewPile), on the main window's
// slot of it. Each makes the dialog when the slot holds none that is open,
// sets its fields and shows it without blocking; while no dialog is
// registered it stops there.

// What the openers ask of the pile dialog beyond its fields. The dialog
// loads through the cap model's pile editing (CapModel()).
class IPileDialog {
public:
    virtual ~IPileDialog() = default;
    // ShowEditPile: pile ARow (1-based) into the controls and the loaded
    // values, every mark 0, the settings read again.
    virtual void ShowEditPile(int ARow) = 0;
    // EditSelectedPile: the first selected pile with the marks of the
    // fields in which the selected piles differ.
    virtual void EditSelectedPile() = 0;
};

// "Add &Pile": add mode; pilenumber the rows of the pile table of the
// model's kind, plus 1 once it holds piles (KodeNpile); the settings; the 3D
// view's numberpilescopied 0.
void InsertPileClick(TDialogSlot& slot);
// "Pile &Layout": EditSelectedPile while piles are selected in the 3D view,
// else EditPile(1).
void PilePropertiesClick(TDialogSlot& slot);
// One-pile mode: a new dialog shows pile ARow, an open one keeps its pile;
// 0 becomes 1 and a number beyond the piles (an add mode's next pile) the
// last pile.
void EditPile(TDialogSlot& slot, int ARow);
// Selected-piles mode: pilenumber the number of piles selected.
void EditSelectedPile(TDialogSlot& slot);
// A pile was picked in the 3D view: EditSelectedPile again while the dialog
// is open in selected-piles mode.
void PileDialogPilePicked(TDialogSlot& slot);
