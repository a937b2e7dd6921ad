#pragma once

#include "tables/LoadGrid.h"

#include <string>

class TGridTable;

// The working copy of the named-sets window: the sets of one set type
// (cap/SetKinds.h) as grid rows, set k in row k with the caption of the
// button that opens its members ("Edit Set " + k), its name and its number
// of members. The grid holds the names and counts between Fill and
// GetNewvalues; adding, inserting and deleting sets change the set table at
// once, members and all. Every change of the sets marks the model changed,
// renaming as the names are written back. Set 1 is "ALL": it is never
// renamed, moved or deleted here.
class TNamedSetList {
public:
    // Grid columns.
    static constexpr int EditColumn = 0;
    static constexpr int NameColumn = 1;
    static constexpr int CountColumn = 2;
    // A list holds at most this many sets, "ALL" included.
    static constexpr int MaxSets = 100;

    TNamedSetList();

    TLoadGrid& Grid() { return fGrid; }
    const TLoadGrid& Grid() const { return fGrid; }

    // The list of settype from its table; the focus on set 1.
    void Fill(int settype);
    // Another set type while the list is filled: the list written back, its
    // highlight cleared, and the list of settype filled.
    void SwitchType(int settype);
    // Fill has run.
    bool Filled() const { return fTable != nullptr; }
    int settype() const { return fSetType; }
    // The set table shown; Fill must have run.
    TGridTable& CurTable() const;

    // The window's caption ("Pile Sets Definition" ...).
    std::string Caption() const;
    // "Sets Definition (" + sets + ")".
    std::string GroupCaption() const;
    int SetCount() const { return fGrid.Rows(); }
    // The set that Insert, Delete and highlighting act on; 0 for none.
    int FocusRow() const { return fGrid.FocusRow(); }
    void SetFocusRow(int row) { fGrid.SetFocusRow(row); }
    std::string SetName(int k) const { return fGrid.Cell(NameColumn, k); }
    // The button and the name of "ALL" cannot be used, nor any count.
    bool EditorEnabled(int col, int row) const;

    bool CanAdd() const { return SetCount() < MaxSets; }
    bool CanInsert() const { return SetCount() >= 2 && SetCount() < MaxSets; }
    bool CanDelete() const { return SetCount() >= 2; }

    // Names and counts into the set table; marks the model changed when a
    // name differs from the table's.
    void GetNewvalues();
    // "Add Set": a new last set "S" + its number with no members, which
    // becomes the focus and is highlighted. False at MaxSets.
    bool AddButtonClick();
    // "Insert Set": a new set "S" + the new number of sets, with no members,
    // at the focus row; the sets from there on move one down. False when the
    // focus is not on a set after "ALL", or at MaxSets.
    bool InsertButtonClick();
    // "Delete Set": the focused set, after the question when confirm is set;
    // a focus beyond the last set then moves to it and is highlighted. True
    // when a set was deleted.
    bool DeleteButtonClick(bool confirm);
    // The names of every set, "ALL" included: none empty, none starting with
    // a digit, none holding a blank, no two the same in capitals. The first
    // failure is reported and gives false.
    bool CheckValues() const;
    // The members of set k were changed: its count from its member list,
    // into the table and the grid.
    void DefineSetUpdate(int k);

    // "Highlight current set": while set, the focused set is highlighted in
    // the 3D view.
    bool Highlighting() const { return fHighlighting; }
    // Checked: the focused set highlighted; unchecked: the highlight cleared.
    void HighlightCheckBoxClick(bool checked);
    // The focused set highlighted, while highlighting.
    void HighlightObjects() const;

private:
    // The button captions follow the set numbers.
    void NumberButtons();
    // Set k of the table as a new set of that name: no members.
    void NewSet(int k, const std::string& name);

    TLoadGrid fGrid;
    int fSetType = 0;
    TGridTable* fTable = nullptr;
    bool fHighlighting = false;
};
