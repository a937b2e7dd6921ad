/*
 * Checks the functions that initialise or copy one row of the load case and load combination
 * tables. Initialising sets some columns from the program defaults or fixed values and leaves the
 * others alone; copying takes the plain columns and most nested tables, but only parts of certain
 * nested ones. Tests fill rows with recognisable values, call one function, and then tell from
 * each cell whether it was written, copied or kept. Row indexes start at 0 throughout, and the
 * copy functions take the destination before the source.
 */
#include "loading/LoadRows.h"
#include "app/ProgramSettings.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Program defaults that differ from every column default, so that a test sees
// which columns an operation writes.
TProgramSettings DistinctDefaults() {
    TProgramSettings d;
    d.DefNumProcs = 3;
    d.DefMAXFD = 120;
    d.DefMAXIT = 130;
    d.DefConType = 1;
    d.DefAxialPiles = 1;
    d.DefAdjustEI = 1;
    // Two tolerances have a separate SI value, DefTOLFD1SI and DefTOLPSI. Each differs from its
    // English partner, so a test can tell which of the pair was used. DefTOLFD and DefTOLFD2 serve
    // both unit systems.
    d.DefTOLFD = 0.002;
    d.DefTOLFD1 = 0.003;
    d.DefTOLFD1SI = 0.00004;
    d.DefTOLFD2 = 0.005;
    d.DefTOLP = 0.006;
    d.DefTOLPSI = 0.00007;
    d.DefDELTAT = 0.5;
    d.DefDELTATMIN = 0.25;
    return d;
}

// Cases and Combs are references to the tables held by MainTables(), not copies, and they are
// bound before SetUp runs. They hold only as long as MainTables() keeps the same table objects.
// Tests set the row counts themselves before touching a row.
class LoadRows : public ::testing::Test {
protected:
    void SetUp() override { Model = TGroupData::Create(); }

    std::unique_ptr<TGroupData> Model;
    TGridTable& Cases = *MainTables().LoadCases;
    TGridTable& Combs = *MainTables().LoadComb;
    TProgramSettings Defaults = DistinctDefaults();
};

TGridTable& Nested(TGridTable& table, int column, int row) {
    TGridTable* nested = table.GetDataValue(column, row);
    // EXPECT is used because ASSERT returns from the function without a value and so does not
    // compile where a reference has to be returned.
    EXPECT_NE(nested, nullptr);
    return *nested;
}

// Fills every cell of a nested table with values that depend on the seed.
void FillNested(TGridTable& table, int rows, int seed) {
    table.SetRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < table.ColCount(); ++column) {
            const int value = seed + 10 * row + column;
            table.GetData(column, row).SetValue(std::to_string(value));
        }
}

// One unit system with the two tolerances expected for it; the other defaults are the same in
// both.
struct TUnitsCase {
    bool SIUnits;
    double PileTolerance;
    double CapTolerance;
};

TEST_F(LoadRows, NewCaseTakesTheControlDefaultsInTheModelsUnits) {
    for (const TUnitsCase& c :
         {TUnitsCase{false, 0.006, 0.003}, TUnitsCase{true, 0.00007, 0.00004}}) {
        SCOPED_TRACE(c.SIUnits ? "SI" : "English");
        // The new case goes into the second row, so a function that ignored its row argument would
        // fail. The second pass reuses the row and must overwrite the tolerances of the first.
        Cases.SetRowCount(2);
        InitLoadCaseValues(Cases, 1, Defaults, c.SIUnits);
        EXPECT_EQ(Cases.GetIntValue(CaseCol::NumProcs, 1), 3);
        // The value 1 means static, which goes with the cycle count of 0 below.
        EXPECT_EQ(Cases.GetIntValue(CaseCol::Cyclic, 1), 1);
        EXPECT_EQ(Cases.GetIntValue(CaseCol::NumberCycles, 1), 0);
        EXPECT_EQ(Cases.GetIntValue(CaseCol::MaxIterGroup, 1), 120);
        EXPECT_EQ(Cases.GetIntValue(CaseCol::MaxIterPile, 1), 130);
        EXPECT_EQ(Cases.GetFloatValue(CaseCol::TolEquilibrium, 1), 0.002);
        EXPECT_EQ(Cases.GetFloatValue(CaseCol::TolPileDeflection, 1), c.PileTolerance);
        EXPECT_EQ(Cases.GetFloatValue(CaseCol::InitialStep, 1), 0.5);
        EXPECT_EQ(Cases.GetFloatValue(CaseCol::MinimumStep, 1), 0.25);
        // Only the stem of the name is set, with its trailing blank; no case number is added here.
        EXPECT_EQ(Cases.GetStringValue(CaseCol::Name, 1), "Load Case ");
        EXPECT_EQ(Cases.GetIntValue(CaseCol::ConType, 1), 1);
        EXPECT_EQ(Cases.GetFloatValue(CaseCol::TolCapDeflection, 1), c.CapTolerance);
        EXPECT_EQ(Cases.GetFloatValue(CaseCol::TolCapRotation, 1), 0.005);
        EXPECT_EQ(Cases.GetIntValue(CaseCol::AxialPiles, 1), 1);
        EXPECT_EQ(Cases.GetIntValue(CaseCol::AdjustEI, 1), 1);
    }
}

// A row that held an earlier case: its counts and first loads are reset, the
// columns the new case does not define keep what the row held.
TEST_F(LoadRows, NewCaseResetsItsLoadsAndKeepsTheRest) {
    Cases.SetRowCount(1);
    // These columns start at 1, so the zeros expected after the call can only come from the call
    // itself.
    for (int column : {CaseCol::Status, CaseCol::LoadType, CaseCol::FoundStiffNumber,
                       CaseCol::ComputeStiff, CaseCol::DiagonalStiff, CaseCol::ConcLoadNumber,
                       CaseCol::DistLoadNumber, CaseCol::SpecifiedDisp})
        Cases.SetIntValue(column, 0, 1);
    // These columns, up to PlateLoadNumber, get values that the call must leave as they are.
    Cases.SetIntValue(CaseCol::DistLoadKode, 0, 1);
    Cases.SetIntValue(CaseCol::PrintingCode, 0, 1111);
    Cases.SetIntValue(CaseCol::RunAnalysis, 0, 1);
    Cases.SetFloatValue(CaseCol::ScaleFactor, 0, 2.5);
    Cases.SetIntValue(CaseCol::PushOverKode, 0, 1);
    Cases.SetIntValue(CaseCol::PlateLoadNumber, 0, 4);
    // The sizes are chosen to differ from what a new case has: 3 and 4 load rows shrink to 1 and
    // 12 stiffness rows to 10, while the 2 soil movement rows stay.
    FillNested(Nested(Cases, CaseCol::ConcLoads, 0), 3, 1);
    FillNested(Nested(Cases, CaseCol::DistLoads, 0), 4, 1);
    FillNested(Nested(Cases, CaseCol::FoundStiff, 0), 12, 1);
    FillNested(Nested(Cases, CaseCol::SoilMoves, 0), 2, 1);

    InitLoadCaseValues(Cases, 0, Defaults, false);

    for (int column : {CaseCol::Status, CaseCol::LoadType, CaseCol::FoundStiffNumber,
                       CaseCol::ComputeStiff, CaseCol::DiagonalStiff, CaseCol::ConcLoadNumber,
                       CaseCol::DistLoadNumber, CaseCol::SpecifiedDisp})
        EXPECT_EQ(Cases.GetIntValue(column, 0), 0) << column;
    EXPECT_EQ(Cases.GetIntValue(CaseCol::DistLoadKode, 0), 1);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::PrintingCode, 0), 1111);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::RunAnalysis, 0), 1);
    EXPECT_EQ(Cases.GetFloatValue(CaseCol::ScaleFactor, 0), 2.5);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::PushOverKode, 0), 1);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::PlateLoadNumber, 0), 4);

    // The load count is 0, yet the nested table keeps one row of zeros. Code that needs the number
    // of loads must read the count column, not the nested row count.
    TGridTable& conc = Nested(Cases, CaseCol::ConcLoads, 0);
    ASSERT_EQ(conc.RowCount(), 1);
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(conc.GetFloatValue(column, 0), 0.0) << column;

    TGridTable& dist = Nested(Cases, CaseCol::DistLoads, 0);
    ASSERT_EQ(dist.RowCount(), 1);
    // The default row is not all zeros: columns 6 and 8 hold 1.
    const char* const distRow[] = {"0", "0", "0", "0", "0", "0", "1", "0", "1"};
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(dist.GetStringValue(column, 0), distRow[column]) << column;

    TGridTable& factors = Nested(Cases, CaseCol::FoundStiff, 0);
    // Rows beyond the tenth are cut off. In the remaining ones only column 0 is cleared; column 1
    // keeps its fill value, for example 1 + 30 + 1 = 32 in row 3.
    ASSERT_EQ(factors.RowCount(), 10);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(factors.GetFloatValue(0, row), 0.0) << row;
        EXPECT_EQ(factors.GetIntValue(1, row), 1 + 10 * row + 1) << "dof1 kept, row " << row;
    }
    EXPECT_EQ(Nested(Cases, CaseCol::SoilMoves, 0).RowCount(), 2);
}

TEST_F(LoadRows, NewCombinationHasNoCasesAndTheSIDefaultsOfAnSIModel) {
    Combs.SetRowCount(3);
    // The row begins as a used combination with two entries, so the call has to undo the count as
    // well as the nested rows.
    Combs.SetIntValue(CombCol::CaseNumber, 2, 2);
    FillNested(Nested(Combs, CombCol::Cases, 2), 2, 5);
    Combs.SetIntValue(CombCol::PrintingCode, 2, 11);
    Combs.SetIntValue(CombCol::RunAnalysis, 2, 1);

    InitLoadCombValues(Combs, 2, Defaults, true);

    EXPECT_EQ(Combs.GetStringValue(CombCol::Name, 2), "Load Comb ");
    EXPECT_EQ(Combs.GetIntValue(CombCol::CaseNumber, 2), 0);
    TGridTable& cases = Nested(Combs, CombCol::Cases, 2);
    // The one row left holds case 0, which stands for no case, with factor 1. It is not counted,
    // as the count is 0.
    ASSERT_EQ(cases.RowCount(), 1);
    EXPECT_EQ(cases.GetIntValue(CombCaseCol::Case, 0), 0);
    EXPECT_EQ(cases.GetFloatValue(CombCaseCol::Factor, 0), 1.0);
    EXPECT_EQ(Combs.GetFloatValue(CombCol::MomentFactor, 2), 1.0);
    EXPECT_EQ(Combs.GetFloatValue(CombCol::ShearFactor, 2), 1.0);
    EXPECT_EQ(Combs.GetIntValue(CombCol::Cyclic, 2), 1);
    EXPECT_EQ(Combs.GetFloatValue(CombCol::TolPileDeflection, 2), 0.00007);
    EXPECT_EQ(Combs.GetFloatValue(CombCol::TolCapDeflection, 2), 0.00004);
    EXPECT_EQ(Combs.GetIntValue(CombCol::ConType, 2), 1);
    EXPECT_EQ(Combs.GetIntValue(CombCol::AxialPiles, 2), 1);
    EXPECT_EQ(Combs.GetIntValue(CombCol::AdjustEI, 2), 1);
    // Printing code and run flag are not part of the initial values and keep what the row held, as
    // they do for a load case. A caller reusing a row must reset them itself.
    EXPECT_EQ(Combs.GetIntValue(CombCol::PrintingCode, 2), 11);
    EXPECT_EQ(Combs.GetIntValue(CombCol::RunAnalysis, 2), 1);
}

// Every cell of a table as text, nested tables included.
std::vector<std::string> AllCells(const TGridTable& table) {
    // The cells are listed row by row. A nested table adds an opening mark with its row count, its
    // own cells by recursion, and a closing mark, so two tables of different shape cannot flatten
    // to the same list. A nested cell without a table adds nothing.
    std::vector<std::string> cells;
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColCount(); ++column) {
            if (!table.Columns(column).IsNestedTableColumn()) {
                cells.push_back(table.GetStringValue(column, row));
            } else if (const TGridTable* nested = table.GetDataValue(column, row)) {
                cells.push_back("[" + std::to_string(nested->RowCount()));
                for (const std::string& cell : AllCells(*nested))
                    cells.push_back(cell);
                cells.push_back("]");
            }
        }
    return cells;
}

TEST_F(LoadRows, CaseCopyTakesEveryColumnAndTheSourcesRowCounts) {
    Cases.SetRowCount(2);
    // Row 1 is the source. Its plain columns all get a value, so a column that the copy forgets
    // shows up as a difference unless row 0 already holds the same text.
    for (int column = 0; column < Cases.ColCount(); ++column)
        if (!Cases.Columns(column).IsNestedTableColumn())
            Cases.GetData(column, 1).SetValue(column == CaseCol::Name ? "Wind" : "1");
    FillNested(Nested(Cases, CaseCol::DistLoads, 1), 5, 100);
    FillNested(Nested(Cases, CaseCol::ConcLoads, 1), 2, 200);
    FillNested(Nested(Cases, CaseCol::NodalDisps, 1), 3, 300);
    FillNested(Nested(Cases, CaseCol::BeamConcLoads, 1), 2, 400);
    FillNested(Nested(Cases, CaseCol::PushOverFactors, 1), 12, 500);
    FillNested(Nested(Cases, CaseCol::DispLoads, 1), 1, 600);
    // An empty source table is a case of its own: the destination must end with no rows too.
    Nested(Cases, CaseCol::PlateLoads, 1).SetRowCount(0);
    // The destination's working columns and its unstored output flags.
    FillNested(Nested(Cases, CaseCol::PushOverFactors, 0), 10, 700);
    FillNested(Nested(Cases, CaseCol::OutputVars, 0), 1, 800);
    FillNested(Nested(Cases, CaseCol::OutputVars, 1), 1, 900);

    // The destination is row 0 and the source row 1.
    CopyLoadCasesValues(Cases, 0, 1);

    for (int column = 0; column < Cases.ColCount(); ++column) {
        if (!Cases.Columns(column).IsNestedTableColumn()) {
            EXPECT_EQ(Cases.GetStringValue(column, 0), Cases.GetStringValue(column, 1)) << column;
        }
    }
    for (int column : {CaseCol::DistLoads, CaseCol::ConcLoads, CaseCol::NodalDisps,
                       CaseCol::BeamConcLoads, CaseCol::DispLoads, CaseCol::PlateLoads})
        EXPECT_EQ(AllCells(Nested(Cases, column, 0)), AllCells(Nested(Cases, column, 1))) << column;

    // Only column 0 of this table is copied, along with the row count. Row 3 ends with 500 + 30 =
    // 530 from the source in column 0 and its own 700 + 30 + 1 = 731 in column 1. Rows 10 and 11
    // are new to the destination, so column 1 is 0 there.
    TGridTable& push = Nested(Cases, CaseCol::PushOverFactors, 0);
    ASSERT_EQ(push.RowCount(), 12);
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(push.GetFloatValue(0, row), 500 + 10 * row) << row;
        // Beyond the destination's old rows the other columns are defaults.
        EXPECT_EQ(push.GetIntValue(1, row), row < 10 ? 700 + 10 * row + 1 : 0) << row;
    }
    // The first 25 flags are copied and the last four stay with the destination: column 24 becomes
    // 900 + 24 = 924, while column 25 remains 800 + 25 = 825.
    TGridTable& flags = Nested(Cases, CaseCol::OutputVars, 0);
    for (int column = 0; column < 29; ++column)
        EXPECT_EQ(flags.GetIntValue(column, 0), (column < 25 ? 900 : 800) + column) << column;
}

// With the same row as source and destination, a copy that cleared or resized the destination
// first would destroy its own source. The nested rows are filled so that such a loss would be
// seen.
TEST_F(LoadRows, CopyOntoItselfChangesNothing) {
    Cases.SetRowCount(1);
    FillNested(Nested(Cases, CaseCol::DistLoads, 0), 3, 10);
    Cases.SetStringValue(CaseCol::Name, 0, "Dead");
    const std::vector<std::string> before = AllCells(Cases);
    CopyLoadCasesValues(Cases, 0, 0);
    EXPECT_EQ(AllCells(Cases), before);

    Combs.SetRowCount(1);
    FillNested(Nested(Combs, CombCol::Cases, 0), 4, 10);
    const std::vector<std::string> combsBefore = AllCells(Combs);
    CopyLoadCombValues(Combs, 0, 0);
    EXPECT_EQ(AllCells(Combs), combsBefore);
}

TEST_F(LoadRows, CombinationCopyTakesItsCasesAndStoredOutputFlags) {
    Combs.SetRowCount(2);
    for (int column = 0; column < Combs.ColCount(); ++column)
        if (!Combs.Columns(column).IsNestedTableColumn())
            Combs.GetData(column, 0).SetValue(column == CombCol::Name ? "Service" : "1");
    FillNested(Nested(Combs, CombCol::Cases, 0), 3, 10);
    FillNested(Nested(Combs, CombCol::OutputVars, 0), 1, 20);
    FillNested(Nested(Combs, CombCol::OutputVars, 1), 1, 30);

    // Here row 1 is the destination and row 0 the source, the reverse of the load case test above.
    CopyLoadCombValues(Combs, 1, 0);

    for (int column = 0; column < Combs.ColCount(); ++column) {
        if (!Combs.Columns(column).IsNestedTableColumn()) {
            EXPECT_EQ(Combs.GetStringValue(column, 1), Combs.GetStringValue(column, 0)) << column;
        }
    }
    EXPECT_EQ(AllCells(Nested(Combs, CombCol::Cases, 1)),
              AllCells(Nested(Combs, CombCol::Cases, 0)));
    // The split after 25 flags is the same as for load cases: column 24 becomes 20 + 24 = 44 and
    // column 25 remains 30 + 25 = 55.
    TGridTable& flags = Nested(Combs, CombCol::OutputVars, 1);
    for (int column = 0; column < 29; ++column)
        EXPECT_EQ(flags.GetIntValue(column, 0), (column < 25 ? 20 : 30) + column) << column;
}

TEST_F(LoadRows, RowsThatDoNotExistAreRefusedBeforeAnythingChanges) {
    Cases.SetRowCount(1);
    Cases.SetStringValue(CaseCol::Name, 0, "Dead");
    // The snapshot covers nested tables too, so a call that wrote a few cells before it noticed
    // the bad row would be caught.
    const std::vector<std::string> before = AllCells(Cases);
    // With one row, index 1 is just past the end. The calls cover a missing row to initialise, a
    // missing source and a negative destination; the type of the exception is left open.
    EXPECT_ANY_THROW(InitLoadCaseValues(Cases, 1, Defaults, false));
    EXPECT_ANY_THROW(CopyLoadCasesValues(Cases, 0, 1));
    EXPECT_ANY_THROW(CopyLoadCasesValues(Cases, -1, 0));
    EXPECT_EQ(AllCells(Cases), before);
}

} // namespace
