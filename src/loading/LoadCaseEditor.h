#pragma once

#include "loading/PrintingCode.h"
#include "model/LoadTableColumns.h"

#include <string>
#include <vector>

class TGridTable;
class TGroupData;

// The working copy of the Loading for Load Case dialog, the hub of one load
// case (row casenumber - 1 of LoadCases): its type of loading (static or
// cyclic p-y curves and the number of cycles) and printing choices, the copy
// of another case into it, the switch of a rigid cap between concentrated
// loads and the specified-load record, and which kinds of load and options
// the case holds and may be edited. The loads themselves are edited by their
// own dialogs, which write the table directly.
class TLoadCaseEditor {
public:
    static constexpr int MinCycles = 1;
    static constexpr int MaxCycles = 5000;
    static constexpr int MinIncrement = 1;
    static constexpr int MaxIncrement = 100;

    TLoadCaseEditor(TGridTable& LoadCases, TGroupData& Model);

    // Reads case casenumber (1-based) and rebuilds the copy list; the source
    // chosen for a copy is kept.
    void Activate(int casenumber);
    int Case() const { return fCase; }
    // The case is a row of LoadCases.
    bool CaseExists() const;
    // "Loading for Load Case: " + casenumber + " (" + casename + ")".
    static std::string Caption(int casenumber, const std::string& casename);

    // ---- The values the dialog's own controls edit ----
    // Shown within the fields' limits: a stored 0 cycles shows 1.
    bool Cyclic = false;
    int Cycles = MinCycles;
    TPrintChoices Print;
    int PrintIncrement = MinIncrement;
    // Kept within the limits.
    void SetCycles(int value);
    void SetPrintIncrement(int value);
    // The spin buttons of the print increment.
    void StepPrintIncrement(int delta) { SetPrintIncrement(PrintIncrement + delta); }
    bool CyclesEnabled() const { return Cyclic; }
    bool PrintIncrementEnabled() const { return Print.AlongPiles; }

    // Fills the values from case pos (1-based): columns 3, 4, 22 and 23.
    void ShowLoadCaseValues(int pos);
    // Writes them into those columns; marks the model changed when the case
    // then stores something else.
    void AssignLoadCaseValues(int pos);

    // The dialog's commit: the values, and when the switch to the record was
    // turned on in this dialog, the case's concentrated loads and foundation-
    // stiffness data cleared (the record replaces the one, the other does not
    // apply to it).
    void Commit();

    // ---- Copy of another case ----
    // "Case k,name" for every other case k, in order.
    const std::vector<std::string>& CopyItems() const { return fCopyItems; }
    // The item (0-based, -1 none) chosen; the 1-based source or -1.
    void ChooseCopyItem(int index);
    int CopySource() const { return fCopySource; }
    // The list item of the chosen source, -1 when none.
    int CopySourceItem() const;
    bool CanCopy() const { return fCopySource >= 1; }
    // This case := the chosen source, its name and every nested table
    // included; the values are read again. Marks the model changed.
    void Copy();

    // ---- What the case holds ----
    // The case's count column (or flag); 0 for a case that does not exist.
    int Count(int column) const;
    // The marker of a kind of load or option: the count is 1 or more.
    bool Indicator(int countColumn) const { return Count(countColumn) >= 1; }

    // ---- Specified displacements and loads at the pile cap ----
    // The case is loaded by the record (column 31).
    bool SpecifiedLoads() const { return Count(CaseCol::SpecifiedDisp) > 0; }
    // The switch: on, the concentrated loads become their resultant as the
    // record's forces and are removed (unless the record was already in use);
    // off, the record's forces become one concentrated load. Marks the model
    // changed.
    void SetSpecifiedLoads(bool on);

    // The record's editor edits its first row: a record without rows gets one.
    void GiveRecordARow();

    // ---- What may be edited ----
    bool ConcLoadsEnabled() const { return !SpecifiedLoads(); }
    bool DispLoadsEnabled() const { return SpecifiedLoads(); }
    // Foundation stiffness and push-over exclude each other; foundation
    // stiffness does not apply to specified displacements.
    bool FoundStiffEnabled() const;
    bool PushOverEnabled() const;
    // After their dialogs: the data of the other one is dropped.
    void FoundStiffReturned();
    void PushOverReturned();

private:
    void SetCount(int column, int value);
    void MarkChanged() const;

    TGridTable& fLoadCases;
    TGroupData& fModel;
    int fCase = 0;
    std::vector<std::string> fCopyItems;
    int fCopySource = -1;
    // The switch was turned on in this dialog: the commit clears what the
    // record replaces.
    bool fSwitchedOn = false;
};
