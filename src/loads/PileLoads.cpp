/*
 * Edits one load case's distributed loads or soil movements on piles as rows of a text grid; a
 * constant parameter set per kind supplies the captions and LoadCases columns that differ.
 * ShowLoadCaseValues takes the nested table through ReadRecord and ShowRecord into the grid, and
 * AssignCaseValues comes back through GridRecord, compares with the stored records and only then
 * writes. Cases and grid rows count from 1, table rows from 0. The grid's column count, chosen
 * from K2D3D, decides whether the Z fields take part. The two set editors work on the model's own
 * tables and refresh its set counts afterwards.
 */
#include "loads/PileLoads.h"

#include "model/GrpData.h"
#include "model/KipsConversion.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "platform/Numbers.h"
#include "tables/MainTables.h"

#include <cmath>
#include <tuple>

namespace {

using E = TCellEditor;

constexpr TPileLoadParameters kDistributedLoads = {
    "Distributed Loading for Load Case: ",
    "Distributed Lateral Loads on Piles",
    "Do you want to delete distributed load case in row ",
    {"Local", "Global"},
    CaseCol::DistLoadNumber,
    CaseCol::DistLoads,
    CaseCol::DistLoadKode,
};

// The -1 means there is no axial code: showing and assigning both test for a column of at least 0
// before they use it on LoadCases.
constexpr TPileLoadParameters kSoilMovements = {
    "Soil Movement for Load Case: ",
    "Soil Movement on Piles",
    "Do you want to delete soil movement case in row ",
    {"Global", "Local"},
    CaseCol::SoilMoveNumber,
    CaseCol::SoilMoves,
    -1,
};

// The sets' load column and its units in pounds (DistLoad1D).
constexpr int kSetPoints = 0;
constexpr TForceColumn kSetLoads[] = {{1, "F/L"}};

// One row of DistLoadCases.
struct TPileLoadRecord {
    int Case = 0;
    int Axes = 0;
    std::string Piles;
    int End = 0;
    int Incr = 0;
    int SetY = 0;
    double FactorY = 0;
    int SetZ = 0;
    double FactorZ = 0;

    // References to the fields in one tuple, without copying them. A field left out here would
    // drop out of the comparison, and an edit to it alone would not mark the model changed.
    auto Tied() const {
        return std::tie(Case, Axes, Piles, End, Incr, SetY, FactorY, SetZ, FactorZ);
    }
    bool operator==(const TPileLoadRecord& other) const { return Tied() == other.Tied(); }
};

char Decimal() {
    return UserNumberFormat().DecimalSeparator;
}

// 17 digits are enough to tell any two doubles apart, so an untouched factor can read back as the
// same number and not count as a change. Infinity and NaN have no usable cell text and show as 0.
std::string RealText(double value) {
    return std::isfinite(value) ? FloatToTextGeneral(value, 17, Decimal()) : "0";
}

// A non-empty cell converted into field; an empty or unreadable one leaves it.
void ReadCell(const std::string& cell, int& field) {
    // Parsed into a local first, so text that fails to convert cannot disturb the default already
    // in field.
    int value = 0;
    if (!cell.empty() && TryTextToInt(cell, value))
        field = value;
}

void ReadCell(const std::string& cell, double& field) {
    double value = 0;
    if (!cell.empty() && TryTextToFloat(cell, value, Decimal()))
        field = value;
}

// Null for a case number outside 1 to the row count; both callers then return without touching the
// model.
TGridTable* CaseRecords(int pos, const TPileLoadParameters& p) {
    TGridTable& cases = *MainTables().LoadCases;
    if (pos < 1 || pos > cases.RowCount())
        return nullptr;
    return cases.GetDataValue(p.TableColumn, pos - 1);
}

TPileLoadRecord ReadRecord(const TGridTable& table, int row) {
    TPileLoadRecord r;
    r.Case = table.GetIntValue(DistCol::Case, row);
    r.Axes = table.GetIntValue(DistCol::Axes, row);
    r.Piles = table.GetStringValue(DistCol::Piles, row);
    r.End = table.GetIntValue(DistCol::End, row);
    r.Incr = table.GetIntValue(DistCol::Incr, row);
    r.SetY = table.GetIntValue(DistCol::SetY, row);
    r.FactorY = table.GetFloatValue(DistCol::FactorY, row);
    r.SetZ = table.GetIntValue(DistCol::SetZ, row);
    r.FactorZ = table.GetFloatValue(DistCol::FactorZ, row);
    return r;
}

// The row must already exist, so AssignCaseValues sizes the table first. The columns have to match
// those of ReadRecord, or a record would not read back as it was written.
void WriteRecord(TGridTable& table, int row, const TPileLoadRecord& r) {
    table.SetIntValue(DistCol::Case, row, r.Case);
    table.SetIntValue(DistCol::Axes, row, r.Axes);
    table.SetStringValue(DistCol::Piles, row, r.Piles);
    table.SetIntValue(DistCol::End, row, r.End);
    table.SetIntValue(DistCol::Incr, row, r.Incr);
    table.SetIntValue(DistCol::SetY, row, r.SetY);
    table.SetFloatValue(DistCol::FactorY, row, r.FactorY);
    table.SetIntValue(DistCol::SetZ, row, r.SetZ);
    table.SetFloatValue(DistCol::FactorZ, row, r.FactorZ);
}

// Grid row `row` as a record of case pos: grid column c shows record column
// c. In two dimensions set Z and factor Z stay 0.
TPileLoadRecord GridRecord(const TLoadGrid& grid, int row, int pos) {
    TPileLoadRecord r;
    r.Case = pos;
    ReadCell(grid.Cell(DistCol::Axes, row), r.Axes);
    r.Piles = grid.Cell(DistCol::Piles, row);
    ReadCell(grid.Cell(DistCol::End, row), r.End);
    ReadCell(grid.Cell(DistCol::Incr, row), r.Incr);
    ReadCell(grid.Cell(DistCol::SetY, row), r.SetY);
    ReadCell(grid.Cell(DistCol::FactorY, row), r.FactorY);
    // A two-dimensional grid has 7 columns (0 to 6) and a three-dimensional one 9 (0 to 8), so
    // this test is true only where the Z cells exist.
    if (grid.ColCount() > DistCol::FactorZ) {
        ReadCell(grid.Cell(DistCol::SetZ, row), r.SetZ);
        ReadCell(grid.Cell(DistCol::FactorZ, row), r.FactorZ);
    }
    return r;
}

void ShowRecord(TLoadGrid& grid, int row, const TPileLoadRecord& r) {
    grid.SetCell(DistCol::Axes, row, std::to_string(r.Axes));
    grid.SetCell(DistCol::Piles, row, r.Piles);
    grid.SetCell(DistCol::End, row, std::to_string(r.End));
    grid.SetCell(DistCol::Incr, row, std::to_string(r.Incr));
    grid.SetCell(DistCol::SetY, row, std::to_string(r.SetY));
    grid.SetCell(DistCol::FactorY, row, RealText(r.FactorY));
    if (grid.ColCount() > DistCol::FactorZ) {
        grid.SetCell(DistCol::SetZ, row, std::to_string(r.SetZ));
        grid.SetCell(DistCol::FactorZ, row, RealText(r.FactorZ));
    }
}

// An empty function selects the table's own editor. Callers read the row count after this returns,
// when rows may have been added or removed.
void ShowSets(TGridTable& sets, const std::function<void(TGridTable&)>& ShowModal) {
    if (ShowModal)
        ShowModal(sets);
    else
        sets.ShowModal();
}

} // namespace

const TPileLoadParameters& PileLoadParameters(TPileLoadKind kind) {
    return kind == TPileLoadKind::DistributedLoads ? kDistributedLoads : kSoilMovements;
}

std::vector<TLoadGridColumn> PileLoadColumns(TPileLoadKind kind, int K2D3D) {
    const auto& items = PileLoadParameters(kind).DirectionItems;
    std::vector<TLoadGridColumn> columns = {
        {"N", E::RowNumber, 45, "", {}},
        // Wide enough for "Global" beside the list's arrow.
        {"Direction", E::Choice, 70, "0", {items[0], items[1]}},
        {"Pile/Set", E::Text, 60, "0", {}},
        {"End", E::Integer, 45, "0", {}},
        {"Incr", E::Integer, 45, "0", {}},
    };
    // Any kind other than 2 gets the three-dimensional columns. Either way the order must follow
    // DistCol, because cells are addressed by record column.
    if (K2D3D == 2) {
        columns.push_back({"Set", E::Integer, 45, "0", {}});
        columns.push_back({"Factor", E::Real, 70, "1", {}});
    } else {
        columns.push_back({"Set Y", E::Integer, 45, "0", {}});
        columns.push_back({"Factor Y", E::Real, 60, "1", {}});
        columns.push_back({"Set Z", E::Integer, 45, "0", {}});
        columns.push_back({"Factor Z", E::Real, 60, "1", {}});
    }
    return columns;
}

TPileLoadsEditor::TPileLoadsEditor(TPileLoadKind kind)
    : TLoadGridEditor(PileLoadParameters(kind).DeleteQuestion), fKind(kind) {
    // Three-dimensional columns serve until ShowLoadCaseValues replaces them with those of the
    // current model.
    Grid().SetRowLimit(RowLimit);
    Grid().SetColumns(PileLoadColumns(kind, 3));
}

std::string TPileLoadsEditor::WindowCaption(int casenumber, const std::string& casename) const {
    return Parameters().WindowCaption + std::to_string(casenumber) + " (" + casename + ")";
}

void TPileLoadsEditor::ShowLoadCaseValues(int pos) {
    const TPileLoadParameters& p = Parameters();
    TLoadGrid& grid = Grid();
    // Set before the case is looked up, so the columns fit the model even when the case does not
    // exist.
    grid.SetColumns(PileLoadColumns(fKind, GroupData ? GroupData->K2D3D : 3));
    // Cleared first, so that a missing case or a kind without a code does not keep the value of
    // the case shown before.
    AxialComponent = false;
    const TGridTable* records = CaseRecords(pos, p);
    if (!records)
        return;
    const TGridTable& cases = *MainTables().LoadCases;
    if (p.CodeColumn >= 0)
        AxialComponent = cases.GetIntValue(p.CodeColumn, pos - 1) == 1;
    // The count rules; a table shorter than its count shows the rows it has.
    const int n = std::min(cases.GetIntValue(p.CountColumn, pos - 1), records->RowCount());
    grid.SetRows(n);
    // The loop runs to the rows the grid reports after SetRows, not to n, so it addresses only
    // rows that are there.
    for (int row = 1; row <= grid.Rows(); ++row)
        ShowRecord(grid, row, ReadRecord(*records, row - 1));
    grid.SetFocusRow(1);
}

void TPileLoadsEditor::AssignCaseValues(int pos) {
    const TPileLoadParameters& p = Parameters();
    TGridTable* records = CaseRecords(pos, p);
    if (!records)
        return;
    TGridTable& cases = *MainTables().LoadCases;
    const int row = pos - 1;
    const int n = Grid().Rows();
    // The whole grid is converted before the table is touched, since the old records are still
    // needed for the comparison below.
    std::vector<TPileLoadRecord> written;
    for (int r = 1; r <= n; ++r)
        written.push_back(GridRecord(Grid(), r, pos));
    const int code = AxialComponent ? 1 : 0;

    // Must run before the writes, which replace what it compares with. The row count test also
    // protects the loop: if the count says 3, the table holds 2 rows and the user adds a third to
    // the 2 shown, the counts agree at 3, but 2 < 3 sets changed and the loop never reads the
    // absent row.
    bool changed = cases.GetIntValue(p.CountColumn, row) != n ||
                   (p.CodeColumn >= 0 && cases.GetIntValue(p.CodeColumn, row) != code) ||
                   records->RowCount() < n;
    for (int r = 0; !changed && r < n; ++r)
        changed = !(ReadRecord(*records, r) == written[r]);

    // Resizing comes before writing so that every index up to n - 1 exists; surplus old rows go.
    records->SetRowCount(n);
    for (int r = 0; r < n; ++r)
        WriteRecord(*records, r, written[r]);
    cases.SetIntValue(p.CountColumn, row, n);
    if (p.CodeColumn >= 0)
        cases.SetIntValue(p.CodeColumn, row, code);
    if (changed)
        MainServices().SetDataChanged(true);
}

void TPileLoadsEditor::SetLateralClick(const std::function<void(TGridTable&)>& ShowModal) {
    if (fKind == TPileLoadKind::DistributedLoads)
        EditDistLoadSets(ShowModal);
    else
        EditSoilMoveSets(ShowModal);
}

void EditDistLoadSets(const std::function<void(TGridTable&)>& ShowModal) {
    TMainTables& t = MainTables();
    TGridTable& sets = *t.DistLoadDataSet;
    // The first function converts the loads for the units it is told, the second runs the editor
    // between the conversions. Only the load column listed in kSetLoads is handed over for
    // conversion.
    WithKipsDisplay(
        [&](bool isKips) { ConvertCurveSets(sets, kSetPoints, *t.DistLoad1D, kSetLoads, isKips); },
        [&] { ShowSets(sets, ShowModal); });
    // Counted only after the editor has closed, so the model's number matches the sets as edited.
    if (GroupData)
        GroupData->NDLSETS = sets.RowCount();
}

void EditSoilMoveSets(const std::function<void(TGridTable&)>& ShowModal) {
    TGridTable& sets = *MainTables().SoilMoveDataSet;
    ShowSets(sets, ShowModal);
    SetNSMSets(sets.RowCount());
}
