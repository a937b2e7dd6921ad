/*
 * Moves one load case's cap loads between the table nested in LoadCases and a grid of text cells,
 * and builds the grid's columns for the model's dimensions and units. Showing turns each stored
 * number into text, with forces scaled through AdjustLoad; assigning parses the text back through
 * ReAdjustLoad. Before parsing, a cell is compared with the text its stored number gives, so
 * untouched cells do not drift by rounding. No copy of the loaded values is kept: the comparison
 * is with the table as it stands when assigning. Case positions count from 1, table rows from 0.
 */
#include "loads/CapConcLoads.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "platform/Numbers.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using E = TCellEditor;

// Values 0 to 5 are scaled as loads; 6 to 8 are coordinates and pass unscaled.
constexpr int kForceValues = 6; // Fx .. Mx; then the point
constexpr int kDesignWidth = 50;
// In two dimensions the five columns shown take 9/5 of their width.
constexpr int kWideWidth = 90;

bool IsForce(int value) {
    return value < kForceValues;
}

char Decimal() {
    return UserNumberFormat().DecimalSeparator;
}

// Without a model group the number passes through as stored. Stored branches on the same
// condition, so the two conversions stay a matching pair.
double Shown(int value, double stored) {
    return IsForce(value) && GroupData ? GroupData->AdjustLoad(stored) : stored;
}

double Stored(int value, double shown) {
    return IsForce(value) && GroupData ? GroupData->ReAdjustLoad(shown) : shown;
}

// AssignConLoadCaseValues recognises an untouched cell by this exact text, so showing and
// comparing must both go through here. A change of digits or separator in only one of them would
// make every cell look edited. A value that is not finite shows as "0".
std::string CellText(int value, double stored) {
    const double shown = Shown(value, stored);
    return std::isfinite(shown) ? FloatToTextGeneral(shown, 17, Decimal()) : "0";
}

TGridTable* CaseLoads(int pos) {
    TGridTable& cases = *MainTables().LoadCases;
    // Position 0 or RowCount() + 1 gives null, which the callers take as nothing to do.
    if (pos < 1 || pos > cases.RowCount())
        return nullptr;
    return cases.GetDataValue(CaseCol::ConcLoads, pos - 1);
}

// Hidden in two dimensions: Fz, My, Mx and Zc.
bool ThreeDimensionalOnly(int value) {
    return value == 3 || value == 4 || value == 5 || value == 8;
}

// Here row is the grid's row, from 1, and r the table's, from 0. Value v lands in grid column v +
// 1 because column 0 holds the button.
void ShowLoad(TLoadGrid& grid, int row, const TGridTable& loads, int r) {
    for (int v = 0; v < kCapLoadValues; ++v)
        grid.SetCell(kCapLoadFirstValue + v, row, CellText(v, loads.GetFloatValue(v, r)));
}

} // namespace

std::vector<TLoadGridColumn> CapLoadColumns(int K2D3D, bool SIUnits, bool kips) {
    static const char* const headings[kCapLoadValues] = {"Fx", "Fy", "Mz", "Fz", "My",
                                                         "Mx", "Xc", "Yc", "Zc"};
    // SI is tested first, so kips has no effect on the units of an SI model.
    const char* force = SIUnits ? "(kN)" : kips ? "(kips)" : "(lb)";
    const char* moment = SIUnits ? "(kN-m)" : kips ? "(kips-in)" : "(lb-in)";
    const char* length = SIUnits ? "(m)" : "(ft)";
    std::vector<TLoadGridColumn> columns = {
        {"Concentrated\nLoad", E::RowButton, kWideWidth, "", {"Edit Load "}}};
    for (int v = 0; v < kCapLoadValues; ++v) {
        // Mz sits at 2, between the forces, so the forces are picked out as 0, 1 and 3; what else
        // is below 6 is a moment.
        const char* units = v == 0 || v == 1 || v == 3 ? force : IsForce(v) ? moment : length;
        int width = kDesignWidth;
        // A hidden column keeps its place with width 0, so value v is in grid column v + 1 in both
        // kinds of model. Five value columns of 90 fill the same 450 as nine of 50.
        if (K2D3D == 2)
            width = ThreeDimensionalOnly(v) ? 0 : kWideWidth;
        columns.push_back({std::string(headings[v]) + "\n" + units, E::Real, width, "0", {}});
    }
    return columns;
}

namespace {

TLoadGridTexts CapLoadTexts() {
    TLoadGridTexts texts;
    texts.DeleteQuestion = "Do you want to delete load in row ";
    texts.NothingCopied = "No data was copied to the Clipboard";
    texts.Copied = "Data was copied to the Clipboard";
    texts.CountCopied = false;
    texts.NoClipboardText = "There is no text available on the Clipboard";
    texts.NothingPasted = "No data was copied from the Clipboard";
    texts.Pasted = " row(s) were copied from the Clipboard";
    return texts;
}

} // namespace

TCapLoadsEditor::TCapLoadsEditor() : TLoadGridEditor(CapLoadTexts()) {
    Grid().SetRowLimit(RowLimit);
    // Start-up columns that need no model; ShowLoadCaseValues replaces them with the model's own.
    Grid().SetColumns(CapLoadColumns(3, false, false));
}

std::string TCapLoadsEditor::WindowCaption(int casenumber, const std::string& casename) {
    return "Concentrated Loads at Pile Cap for Load Case: " + std::to_string(casenumber) + " (" +
           casename + ")";
}

std::string TCapLoadsEditor::GroupCaption() const {
    return Grid().GroupCaption("Concentrated Loads at Pile Cap");
}

void TCapLoadsEditor::ShowLoadCaseValues(int pos) {
    TLoadGrid& grid = Grid();
    // Without a model group the grid is laid out as three-dimensional, in pounds and feet.
    const int kind = GroupData ? GroupData->K2D3D : 3;
    const bool si = GroupData && GroupData->SIUnits();
    grid.SetColumns(CapLoadColumns(kind, si, GroupData && GroupData->UseKipsLoad()));
    const TGridTable* loads = CaseLoads(pos);
    if (!loads)
        return;
    // A table shorter than its count shows the rows it has.
    const int count = MainTables().LoadCases->GetIntValue(CaseCol::ConcLoadNumber, pos - 1);
    // A count of 5 over a table of 3 rows shows 3, and a negative count shows none.
    grid.SetRows(std::clamp(count, 0, loads->RowCount()));
    for (int row = 1; row <= grid.Rows(); ++row)
        ShowLoad(grid, row, *loads, row - 1);
    grid.SetFocusRow(1);
}

// All new values are worked out in written before the table is touched, because both the test for
// untouched cells and the test for a change read the old rows.
void TCapLoadsEditor::AssignConLoadCaseValues(int pos) {
    TGridTable* loads = CaseLoads(pos);
    if (!loads)
        return;
    TGridTable& cases = *MainTables().LoadCases;
    const TLoadGrid& grid = Grid();
    const int n = grid.Rows();
    std::vector<std::array<double, kCapLoadValues>> written(n);
    for (int r = 0; r < n; ++r)
        for (int v = 0; v < kCapLoadValues; ++v) {
            const std::string& cell = grid.Cell(kCapLoadFirstValue + v, r + 1);
            double& value = written[r][v];
            // Rows are matched by position. After row 1 is deleted, the old row 2 is compared with
            // load 1, so cells that differ from it are parsed from their text instead of keeping a
            // stored number.
            if (r < loads->RowCount() && cell == CellText(v, loads->GetFloatValue(v, r))) {
                value = loads->GetFloatValue(v, r);
                continue;
            }
            double shown = 0;
            value = !cell.empty() && TryTextToFloat(cell, shown, Decimal()) ? Stored(v, shown) : 0;
        }

    // A table shorter than the grid counts as changed at once, which also keeps the loop below
    // from reading rows the table does not have.
    bool changed = cases.GetIntValue(CaseCol::ConcLoadNumber, pos - 1) != n ||
                   loads->RowCount() < n;
    for (int r = 0; !changed && r < n; ++r)
        for (int v = 0; !changed && v < kCapLoadValues; ++v)
            changed = loads->GetFloatValue(v, r) != written[r][v];

    loads->SetRowCount(n);
    for (int r = 0; r < n; ++r)
        for (int v = 0; v < kCapLoadValues; ++v)
            loads->SetFloatValue(v, r, written[r][v]);
    cases.SetIntValue(CaseCol::ConcLoadNumber, pos - 1, n);
    if (changed)
        MainServices().SetDataChanged(true);
}

void TCapLoadsEditor::UpdateConcentratedLoad(int pos, int pos2) {
    const TGridTable* loads = CaseLoads(pos);
    // The row must exist on both sides: rows added to the grid are missing from the table until
    // they are assigned.
    if (!loads || pos2 < 1 || pos2 > Grid().Rows() || pos2 > loads->RowCount())
        return;
    ShowLoad(Grid(), pos2, *loads, pos2 - 1);
}
