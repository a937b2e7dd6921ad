/*
 * Sets up and copies single rows of the load case and load combination tables, including the
 * tables nested in their cells. The Init functions write starting values column by column, taking
 * the control options from the given defaults. The Copy functions make row i like row j, with
 * plain cells copied whole and nested tables only up to a fixed last column. Row numbers here
 * count from 0.
 */
#include "loading/LoadRows.h"

#include "loading/ControlOptions.h"
#include "model/ControlDefaults.h"
#include "model/LoadTableColumns.h"
#include "tables/CellCopy.h"
#include "tables/Table.h"

#include <initializer_list>

namespace {

constexpr int kFoundStiffFactors = 10;

// The last column of each nested table of a load case that a copy takes; the
// other columns of those tables are working columns that keep their values.
int LastCopiedColumn(int caseColumn) {
    // The result is a column index, not a count: 0 copies one column and 20 copies columns 0 to
    // 20. A nested column not named here falls to the default, so a new one with more than nine
    // columns to copy needs its own case.
    switch (caseColumn) {
    case CaseCol::FoundStiff:
    case CaseCol::PushOverFactors:
        return 0; // the factors
    case CaseCol::OutputVars:
        return StoredOutputVars - 1;
    case CaseCol::DispLoads:
        return 20;
    case CaseCol::NodalDisps:
        return 14;
    case CaseCol::BeamLoads:
    case CaseCol::BeamSprings:
        return 9;
    case CaseCol::BeamConcLoads:
        return 10;
    default:
        return 8; // concentrated loads, distributed loads, soil movement, plates and nodes
    }
}

void CopyNestedTable(TGridTable& table, int i, int j, int column, int lastColumn) {
    TGridTable* destination = table.GetDataValue(column, i);
    const TGridTable* source = table.GetDataValue(column, j);
    // When either row has no nested table the destination is left as it is.
    if (destination && source)
        CopyTableColumns(*destination, *source, 0, lastColumn);
}

void WriteControlOptions(TGridTable& table, int row, const TControlDefaults& defaults, bool siUnits,
                         bool combinations) {
    // Cases and combinations share one option list and its defaults; only the column that receives
    // each value differs.
    for (const TControlOption& option : ControlOptions(defaults, siUnits))
        WriteControlOption(table, row, combinations ? option.CombColumn : option.CaseColumn,
                           option.Default);
}

void SetInts(TGridTable& table, int row, std::initializer_list<int> columns, int value) {
    for (int column : columns)
        table.SetIntValue(column, row, value);
}

} // namespace

void InitLoadCaseValues(TGridTable& LoadCases, int i, const TControlDefaults& Defaults,
                        bool SIUnits) {
    using namespace CaseCol;
    SetInts(LoadCases, i,
            {Index, Status, NumberCycles, LoadType, FoundStiffNumber, ComputeStiff, DiagonalStiff,
             ConcLoadNumber, DistLoadNumber, SpecifiedDisp},
            0);
    LoadCases.SetIntValue(Cyclic, i, 1);
    LoadCases.SetStringValue(Name, i, "Load Case ");
    WriteControlOptions(LoadCases, i, Defaults, SIUnits, false);

    // Each nested table is filled only if the row has one. ConcLoads and DistLoads are cut or
    // grown to a single row, so earlier extra rows do not survive.
    if (TGridTable* loads = LoadCases.GetDataValue(ConcLoads, i)) {
        loads->SetRowCount(1);
        for (int column = 0; column < loads->ColCount(); ++column)
            loads->SetFloatValue(column, 0, 0.0);
    }
    if (TGridTable* loads = LoadCases.GetDataValue(DistLoads, i)) {
        // Local axes, no piles, no sets, factors 1.
        loads->SetRowCount(1);
        SetInts(*loads, 0, {0, 1, 3, 4, 5, 7}, 0);
        loads->SetStringValue(2, 0, "0");
        loads->SetFloatValue(6, 0, 1.0);
        loads->SetFloatValue(8, 0, 1.0);
    }
    // Here the row count is fixed, with one factor per row in column 0.
    if (TGridTable* factors = LoadCases.GetDataValue(FoundStiff, i)) {
        factors->SetRowCount(kFoundStiffFactors);
        for (int row = 0; row < kFoundStiffFactors; ++row)
            factors->SetFloatValue(0, row, 0.0);
    }
}

void InitLoadCombValues(TGridTable& LoadComb, int i, const TControlDefaults& Defaults,
                        bool SIUnits) {
    using namespace CombCol;
    // CaseNumber is 0 although the nested table below gets one row. That row names no case and is
    // not counted, so a new combination adds no factors to a load-factor file.
    SetInts(LoadComb, i, {Index, Status, NumberCycles, CaseNumber}, 0);
    LoadComb.SetIntValue(Cyclic, i, 1);
    // A name without a number; TLoadCombList writes its own name over it after this call.
    LoadComb.SetStringValue(Name, i, "Load Comb ");
    LoadComb.SetFloatValue(MomentFactor, i, 1.0);
    LoadComb.SetFloatValue(ShearFactor, i, 1.0);
    WriteControlOptions(LoadComb, i, Defaults, SIUnits, true);

    if (TGridTable* cases = LoadComb.GetDataValue(Cases, i)) {
        cases->SetRowCount(1);
        cases->SetIntValue(CombCaseCol::Case, 0, 0);
        cases->SetFloatValue(CombCaseCol::Factor, 0, 1.0);
    }
}

void CopyLoadCasesValues(TGridTable& LoadCases, int i, int j) {
    if (i == j)
        return;
    for (int column = 0; column < LoadCases.ColCount(); ++column) {
        // The table's column description decides how a cell is copied, so a new plain column is
        // taken along without a change here.
        if (LoadCases.Columns(column).IsNestedTableColumn())
            CopyNestedTable(LoadCases, i, j, column, LastCopiedColumn(column));
        else
            CopyCellValue(LoadCases, i, LoadCases, j, column);
    }
}

void CopyLoadCombValues(TGridTable& LoadComb, int i, int j) {
    if (i == j)
        return;
    for (int column = 0; column < LoadComb.ColCount(); ++column) {
        // Only two nested tables are copied, each with its own last column; the final branch
        // passes over other nested columns, leaving row i's content there.
        if (column == CombCol::Cases)
            CopyNestedTable(LoadComb, i, j, column, CombCaseCol::Factor);
        else if (column == CombCol::OutputVars)
            CopyNestedTable(LoadComb, i, j, column, StoredOutputVars - 1);
        else if (!LoadComb.Columns(column).IsNestedTableColumn())
            CopyCellValue(LoadComb, i, LoadComb, j, column);
    }
}
