#pragma once

#include "loading/PrintingCode.h"

#include <limits>
#include <string>
#include <vector>

class TGridTable;
class TGroupData;

// One row of a combination's factor list: a load case (1-based, 0 none
// chosen) and its load factor.
struct TCombFactorRow {
    int Case = 0;
    double Factor = 0.0;

    bool operator==(const TCombFactorRow&) const = default;
};

// The working copy of the Load Combination dialog for combination
// combnumber (row combnumber - 1 of LoadComb): the cases it combines with
// their factors, static or cyclic p-y curves with the number of cycles, the
// two resistance factors, the printing choices, and the copy of another
// combination into it.
class TLoadCombEditor {
public:
    static constexpr int MinCycles = 1;
    static constexpr int MaxCycles = std::numeric_limits<int>::max();
    static constexpr int MinIncrement = 1;
    static constexpr int MaxIncrement = 100;
    // The MaxRows of CombCase.
    static constexpr int MaxFactorRows = 100;

    TLoadCombEditor(TGridTable& LoadCases, TGridTable& LoadComb, TGroupData& Model);

    // Reads combination combnumber and rebuilds the case and copy lists; the
    // copy source is forgotten.
    void Activate(int combnumber);
    int Comb() const { return fComb; }
    bool CombExists() const;
    // "Load Factors for Load Comb: m (name)".
    static std::string Caption(int combnumber, const std::string& combname);
    // "Load Combination Factors (rows)".
    std::string GroupCaption() const;

    // ---- The values of the dialog's own controls ----
    bool Cyclic = false;
    int Cycles = MinCycles;
    double MomentFactor = 1.0;
    double ShearFactor = 1.0;
    TPrintChoices Print;
    int PrintIncrement = MinIncrement;
    void SetCycles(int value);
    void SetPrintIncrement(int value);
    void StepPrintIncrement(int delta) { SetPrintIncrement(PrintIncrement + delta); }
    bool CyclesEnabled() const { return Cyclic; }
    bool PrintIncrementEnabled() const { return Print.AlongPiles; }

    // Fills the values and the factor rows from combination pos (1-based).
    void ShowLoadCombValues(int pos);
    // Stores them into combination pos; rows without a case are dropped.
    // Marks the model changed when the combination then stores something
    // else.
    void AssignLoadCombValues(int pos);

    // ---- Factor rows ----
    // "Case j, name(XX)" for every load case j of the model.
    const std::vector<std::string>& CaseItems() const { return fCaseItems; }
    static std::string LoadTypeAbbreviation(int type);
    int RowCount() const { return static_cast<int>(fRows.size()); }
    const TCombFactorRow& Row(int r) const { return fRows.at(r - 1); }
    // The item of row r's case in CaseItems, -1 when none is chosen.
    int CaseItem(int r) const;
    // The case list item chosen for row r (-1 none).
    void ChooseCase(int r, int item);
    // Also makes r the focused row.
    void SetFactor(int r, double value);
    int FocusRow() const { return fFocusRow; }
    void SetFocusRow(int r);

    bool CanAdd() const { return RowCount() < MaxFactorRows; }
    bool CanInsert() const { return RowCount() >= 1 && CanAdd(); }
    bool CanDelete() const { return RowCount() >= 1; }
    // Case 1, factor 0 at the end; it becomes the focused row.
    void AddRow();
    // A row without a case and factor 0 at the focused row, those below
    // moving down.
    void InsertRow();
    // The focused row goes, after asking when confirm is set; false when
    // nothing was deleted.
    bool DeleteRow(bool confirm);

    // ---- Copy of another combination ----
    // "Comb i,name" for every other combination i; empty with fewer than two.
    const std::vector<std::string>& CopyItems() const { return fCopyItems; }
    bool CopyEnabled() const { return !fCopyItems.empty(); }
    void ChooseCopyItem(int index);
    int CopySource() const { return fCopySource; }
    bool CanCopy() const { return fCopySource >= 1; }
    // This combination := the source, every column; the values are read again.
    void Copy();

private:
    void MarkChanged() const;

    TGridTable& fLoadCases;
    TGridTable& fLoadComb;
    TGroupData& fModel;
    int fComb = 0;
    std::vector<TCombFactorRow> fRows;
    std::vector<std::string> fCaseItems;
    std::vector<std::string> fCopyItems;
    int fCopySource = -1;
    int fFocusRow = 0;
};
