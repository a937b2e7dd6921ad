/*
 * Shows and stores the displacements prescribed at nodes in one load case, leaving the copying of
 * rows to ShowRecords and StoreRecords. Both directions use the column map from Cells, which has
 * to agree with the order in NodalDispColumns: row number, node or set, end, increment, then a
 * flag and a value for each freedom. The number of records is kept separately in LoadCases and is
 * updated on storing.
 */
#include "loads/NodalDisps.h"

#include "loads/RecordCells.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "tables/MainTables.h"

namespace {

using E = TCellEditor;

constexpr int kLastColumn = kNodalDispFirstFlag + 2 * kNodalDispFreedoms - 1;
// Pixels the columns were laid out in; the grid is as wide as their sum.
constexpr int kNumberWidth = 55;
constexpr int kDesignatorWidth = 70;
constexpr int kFlagWidth = 20;
constexpr int kValueWidth = 60;
const char* const kNoUnits = "    ";

// Grid column c shows table column c - 1.
std::vector<TRecordCell> Cells() {
    std::vector<TRecordCell> cells = {{1, 0, TRecordCell::Text},
                                      {2, 1, TRecordCell::Integer},
                                      {3, 2, TRecordCell::Integer}};
    // From the first flag on, flags and values alternate; NodalDispFlagOf is negative for a flag,
    // which is stored as an integer, while a value is stored as a real.
    for (int col = kNodalDispFirstFlag; col <= kLastColumn; ++col)
        cells.push_back({col, col - 1, NodalDispFlagOf(col) < 0 ? TRecordCell::Integer
                                                                 : TRecordCell::Real});
    return cells;
}

TGridTable* CaseRecords(int pos) {
    TGridTable& cases = *MainTables().LoadCases;
    if (pos < 1 || pos > cases.RowCount())
        return nullptr;
    return cases.GetDataValue(CaseCol::NodalDisps, pos - 1);
}

TLoadGridTexts NodalDispTexts() {
    TLoadGridTexts texts;
    texts.DeleteQuestion = "Do you want to delete the specified displacements in row ";
    return texts;
}

} // namespace

std::vector<TLoadGridColumn> NodalDispColumns(bool SIUnits) {
    static const char* const names[kNodalDispFreedoms] = {"Ux", "Uy", "Uz", "Rx", "Ry", "Rz"};
    const std::string blank = std::string("\n") + kNoUnits;
    std::vector<TLoadGridColumn> columns = {
        {"N" + blank, E::RowNumber, kNumberWidth, "", {}},
        {"Node/Set" + blank, E::Text, kDesignatorWidth, "0", {}},
        {"End" + blank, E::Integer, kNumberWidth, "0", {}},
        {"Incr" + blank, E::Integer, kNumberWidth, "0", {}},
    };
    for (int k = 0; k < kNodalDispFreedoms; ++k) {
        // The three translations come first here, so k below 3 is a length and the rest are
        // angles.
        const char* units = k < 3 ? (SIUnits ? "(m)" : "(in)") : "(rad)";
        // The flag must directly precede its value, since NodalDispFlagOf takes the column to the
        // left.
        columns.push_back({names[k] + blank, E::Check, kFlagWidth, "0", {}});
        columns.push_back(
            {std::string("Value ") + names[k] + "\n" + units, E::Real, kValueWidth, "0", {}});
    }
    return columns;
}

// Gives the flag column that governs a value column, or -1 for any other column. With the first
// flag at 4, column 5 gives 4, while 4 itself and 16, past the last value, give -1.
int NodalDispFlagOf(int col) {
    if (col <= kNodalDispFirstFlag || col > kLastColumn || (col - kNodalDispFirstFlag) % 2 == 0)
        return -1;
    return col - 1;
}

TNodalDispEditor::TNodalDispEditor() : TLoadGridEditor(NodalDispTexts()) {
    Grid().SetRowLimit(RowLimit);
    Grid().SetPasteLimit(PasteLimit);
    // A longer line is refused, not read for its first fifteen values.
    Grid().SetLineValueLimit(20);
    Grid().SetNewRowCopiesPrevious(true);
    Grid().SetColumns(NodalDispColumns(false));
}

std::string TNodalDispEditor::WindowCaption(int casenumber, const std::string& casename) {
    return "Displacements at Nodes for Load Case: " + std::to_string(casenumber) + " (" +
           casename + ")";
}

std::string TNodalDispEditor::GroupCaption() const {
    return Grid().GroupCaption("Displacement at Nodes");
}

// Columns without a governing flag are open to input; a value is open only while its flag cell
// reads exactly "1".
bool TNodalDispEditor::ValueEnabled(int col, int row) const {
    const int flag = NodalDispFlagOf(col);
    return flag < 0 || Grid().Cell(flag, row) == "1";
}

void TNodalDispEditor::ShowLoadCaseValues(int pos) {
    TLoadGrid& grid = Grid();
    // Set before the case is looked up, so the units in the headings follow the model even when
    // the case does not exist.
    grid.SetColumns(NodalDispColumns(GroupData && GroupData->SIUnits()));
    const TGridTable* records = CaseRecords(pos);
    if (!records)
        return;
    const int count = MainTables().LoadCases->GetIntValue(CaseCol::NodalDispNumber, pos - 1);
    ShowRecords(grid, *records, count, Cells());
}

void TNodalDispEditor::AssignPlateLoadCaseValues(int pos) {
    TGridTable* records = CaseRecords(pos);
    if (!records)
        return;
    TGridTable& cases = *MainTables().LoadCases;
    const int n = Grid().Rows();
    // StoreRecords has to run whatever the count says, so it comes first. Placed after the count
    // test in one || expression, it would be skipped whenever the count had changed.
    bool changed = StoreRecords(Grid(), *records, Cells());
    changed = changed || cases.GetIntValue(CaseCol::NodalDispNumber, pos - 1) != n;
    cases.SetIntValue(CaseCol::NodalDispNumber, pos - 1, n);
    if (changed)
        MainServices().SetDataChanged(true);
}
