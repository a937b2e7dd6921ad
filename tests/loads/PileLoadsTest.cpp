/*
 * Checks TPileLoadsEditor, which shows the rows of one load case in a grid and writes the edited
 * grid back to the LoadCases table. The tests call ShowLoadCaseValues, edit the grid, then call
 * AssignCaseValues. Case numbers count from 1 and table rows from 0, so case 2 is row 1. The kind
 * given to the constructor decides whether distributed loads or soil movements are edited.
 * SetLateralClick hands the table of load sets to a callback, with distributed loads converted to
 * kips around the call if the model asks for it.
 */
#include "loads/PileLoads.h"

#include "loading/CaseLoadTables.h"
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/UserNumberFormat.h"
#include "tables/FloatColumn.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using K = TPileLoadKind;

// The cast to a reference throws std::bad_cast if the column is not a float column, so a wrong
// column fails the test.
const std::string& Units(const TGridTable& table, int column) {
    return dynamic_cast<const TFloatColumn&>(table.Columns(column)).UnitsString();
}

// Case 2 ("Wind") of a three-dimensional English model, with the model's
// messages and changed mark recorded.
class PileLoads : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Cases.SetRowCount(2);
        // Counts and axial code are written explicitly, so that no test depends on what the rows
        // held before.
        for (int row = 0; row < 2; ++row)
            for (int col :
                 {CaseCol::DistLoadNumber, CaseCol::DistLoadKode, CaseCol::SoilMoveNumber})
                Cases.SetIntValue(col, row, 0);
        Cases.SetStringValue(CaseCol::Name, 1, "Wind");
    }
    void TearDown() override { GroupData.reset(); }

    // The case's rows of distributed loads or soil movements.
    TGridTable& Records(K kind, int rows) {
        // The count and table columns come from the kind, so the one helper can prepare either
        // sort of load for case 2.
        const TPileLoadParameters& p = PileLoadParameters(kind);
        return CaseTable(2, p.CountColumn, p.TableColumn, rows);
    }

    // Row r: axes, designator, end 10 + r, increment 1, sets 3 and 4, factors.
    void FillRecords(TGridTable& t) {
        // Column 0 holds the case number; the grid shows its own row number there instead. Table
        // row 1 becomes 2, 1, S1, 11, 1, 3, 1.1, 4, -2.5.
        for (int r = 0; r < t.RowCount(); ++r) {
            t.SetIntValue(0, r, 2);
            t.SetIntValue(1, r, r % 2);
            t.SetStringValue(2, r, "S" + std::to_string(r));
            t.SetIntValue(3, r, 10 + r);
            t.SetIntValue(4, r, 1);
            t.SetIntValue(5, r, 3);
            t.SetFloatValue(6, r, 0.1 + r);
            t.SetIntValue(7, r, 4);
            t.SetFloatValue(8, r, -2.5);
        }
    }

    // Set s of distributed loads with one point.
    TGridTable& LoadSet(TGridTable& sets, int s, double load) {
        // Only grows the table, so that sets already present stay: with two sets, s = 3 adds one
        // and s = 1 adds none.
        sets.SetRowCount(std::max(sets.RowCount(), s));
        TGridTable& points = *sets.GetDataValue(0, s - 1);
        points.SetRowCount(1);
        points.SetFloatValue(0, 0, 12.0);
        points.SetFloatValue(1, 0, load);
        return points;
    }

    // A reference to the table the editor itself works on, so the tests prepare its input and read
    // its results here.
    TGridTable& Cases = *MainTables().LoadCases;
    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    TUserNumberFormat Format{'.'};
};

TEST_F(PileLoads, ShowsTheCaseInTheColumnsOfTheModelKind) {
    FillRecords(Records(K::DistributedLoads, 2));
    Cases.SetIntValue(CaseCol::DistLoadKode, 1, 1);
    TPileLoadsEditor editor(K::DistributedLoads);
    editor.ShowLoadCaseValues(2);
    const TLoadGrid& grid = editor.Grid();
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.ColCount(), 9);
    // Grid rows count from 1, so this is table row 1. RowValues leaves out the row number, which
    // is read through Cell(0, 2) below.
    EXPECT_EQ(grid.RowValues(2), (Texts{"1", "S1", "11", "1", "3", "1.1", "4", "-2.5"}));
    EXPECT_EQ(grid.Cell(0, 2), "2");
    EXPECT_EQ(grid.FocusRow(), 1);
    EXPECT_TRUE(editor.AxialComponent);
    EXPECT_EQ(editor.WindowCaption(2, "Wind"), "Distributed Loading for Load Case: 2 (Wind)");
    EXPECT_EQ(editor.GroupCaption(), "Distributed Lateral Loads on Piles (2)");

    GroupData->K2D3D = 2;
    // The columns are chosen anew at each show: the two-dimensional grid drops the second set and
    // factor, going from 9 columns to 7.
    editor.ShowLoadCaseValues(2);
    EXPECT_EQ(grid.ColCount(), 7);
    EXPECT_EQ(grid.Column(6).Heading, "Factor");
    EXPECT_EQ(grid.RowValues(1), (Texts{"0", "S0", "10", "1", "3", "0.1"}));
}

TEST_F(PileLoads, AnEmptyCaseShowsNoRows) {
    Records(K::DistributedLoads, 1); // a row of defaults beyond the count
    // The stored count decides what is shown: the table still has its row, but a count of 0 leaves
    // the grid empty.
    Cases.SetIntValue(CaseCol::DistLoadNumber, 1, 0);
    TPileLoadsEditor editor(K::DistributedLoads);
    editor.ShowLoadCaseValues(2);
    EXPECT_EQ(editor.Grid().Rows(), 0);
    EXPECT_EQ(editor.Grid().FocusRow(), 0);
    EXPECT_EQ(editor.GroupCaption(), "Distributed Lateral Loads on Piles");
    // A case that does not exist shows nothing and takes nothing.
    editor.ShowLoadCaseValues(5);
    EXPECT_EQ(editor.Grid().Rows(), 0);
    editor.AddButtonClick();
    // Cleared after the added row, so that a mark could come only from the write to the missing
    // case.
    Services.SetDataChanged(false);
    editor.AssignCaseValues(5);
    EXPECT_EQ(Cases.RowCount(), 2);
    EXPECT_FALSE(Services.DataChanged());
}

TEST_F(PileLoads, ANewTwoDimensionalRowIsStoredWithoutZLoads) {
    GroupData->K2D3D = 2;
    TPileLoadsEditor editor(K::DistributedLoads);
    editor.ShowLoadCaseValues(2);
    editor.AddButtonClick();
    EXPECT_EQ(editor.Grid().RowValues(1), (Texts{"0", "0", "0", "0", "0", "1"}));
    editor.AssignCaseValues(2);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::DistLoadNumber, 1), 1);
    const TGridTable& t = *Cases.GetDataValue(CaseCol::DistLoads, 1);
    ASSERT_EQ(t.RowCount(), 1);
    EXPECT_EQ(t.GetIntValue(DistCol::Case, 0), 2);
    EXPECT_EQ(t.GetStringValue(DistCol::Piles, 0), "0");
    EXPECT_EQ(t.GetFloatValue(DistCol::FactorY, 0), 1.0);
    // The two-dimensional grid has no cells for these two, so zeros are stored, although the
    // factor that is shown starts at 1.
    EXPECT_EQ(t.GetIntValue(DistCol::SetZ, 0), 0);
    EXPECT_EQ(t.GetFloatValue(DistCol::FactorZ, 0), 0.0);
}

TEST_F(PileLoads, TheWriteBackTakesEveryCell) {
    TPileLoadsEditor editor(K::DistributedLoads);
    editor.ShowLoadCaseValues(2);
    editor.AddButtonClick();
    editor.AddButtonClick();
    TLoadGrid& grid = editor.Grid();
    // Only the second row is filled. Columns of the same sort get different numbers, such as sets
    // 3 and 5, so that swapped columns would be noticed.
    for (auto [col, text] : std::vector<std::pair<int, std::string>>{
             {1, "1"}, {2, "ALL"}, {3, "7"}, {4, "2"}, {5, "3"}, {6, "0.75"}, {7, "5"}, {8, "2"}})
        grid.SetCell(col, 2, text);
    // The cell starts as "0", so the write must store the empty text and not fall back to the
    // default.
    grid.SetCell(2, 1, ""); // an empty designator stays empty
    editor.AxialComponent = true;
    editor.AssignCaseValues(2);
    const TGridTable& t = *Cases.GetDataValue(CaseCol::DistLoads, 1);
    ASSERT_EQ(t.RowCount(), 2);
    EXPECT_EQ(t.GetStringValue(DistCol::Piles, 0), "");
    EXPECT_EQ(t.GetIntValue(DistCol::Axes, 1), 1);
    EXPECT_EQ(t.GetStringValue(DistCol::Piles, 1), "ALL");
    EXPECT_EQ(t.GetIntValue(DistCol::End, 1), 7);
    EXPECT_EQ(t.GetIntValue(DistCol::Incr, 1), 2);
    EXPECT_EQ(t.GetIntValue(DistCol::SetY, 1), 3);
    EXPECT_EQ(t.GetFloatValue(DistCol::FactorY, 1), 0.75);
    EXPECT_EQ(t.GetIntValue(DistCol::SetZ, 1), 5);
    EXPECT_EQ(t.GetFloatValue(DistCol::FactorZ, 1), 2.0);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::DistLoadKode, 1), 1);

    // The axial code is stored with the case as 1 or 0, not in the load rows.
    editor.AxialComponent = false;
    editor.AssignCaseValues(2);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::DistLoadKode, 1), 0);
}

// Showing and writing back what is stored changes nothing; a changed cell,
// count or axial code marks the model changed.
TEST_F(PileLoads, OnlyAChangeMarksTheModel) {
    FillRecords(Records(K::DistributedLoads, 3));
    TPileLoadsEditor editor(K::DistributedLoads);
    editor.ShowLoadCaseValues(2);
    editor.AssignCaseValues(2);
    // The values went through text and back, such as the factor 1.1 of the second row, and must
    // still compare as equal.
    EXPECT_FALSE(Services.DataChanged());

    editor.Grid().SetCell(6, 3, "9");
    editor.AssignCaseValues(2);
    EXPECT_TRUE(Services.DataChanged());

    Services.SetDataChanged(false);
    // The stored code is 0 from SetUp, so this alone makes a difference; the grid already matches
    // the table.
    editor.AxialComponent = true;
    editor.AssignCaseValues(2);
    EXPECT_TRUE(Services.DataChanged());

    Services.SetDataChanged(false);
    editor.ShowLoadCaseValues(2);
    editor.Grid().SetRows(0);
    editor.AssignCaseValues(2);
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(Cases.GetIntValue(CaseCol::DistLoadNumber, 1), 0);
}

TEST_F(PileLoads, SoilMovementsUseTheirOwnColumnsAndDirections) {
    // Set to 1 beforehand, so that a soil movement write that touched the axial code of the
    // distributed loads would show.
    Cases.SetIntValue(CaseCol::DistLoadKode, 1, 1);
    TPileLoadsEditor editor(K::SoilMovements);
    editor.ShowLoadCaseValues(2);
    // The position in this list is the stored code, so 0 means "Global" here.
    EXPECT_EQ(editor.Grid().Column(1).Items, (Texts{"Global", "Local"}));
    editor.AddButtonClick();
    EXPECT_EQ(editor.Grid().Cell(1, 1), "0"); // "Global"
    editor.AssignCaseValues(2);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::SoilMoveNumber, 1), 1);
    EXPECT_EQ(Cases.GetDataValue(CaseCol::SoilMoves, 1)->GetIntValue(DistCol::Axes, 0), 0);
    // Neither the distributed loads nor their axial code are touched.
    EXPECT_EQ(Cases.GetIntValue(CaseCol::DistLoadNumber, 1), 0);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::DistLoadKode, 1), 1);
    EXPECT_EQ(editor.WindowCaption(2, "Wind"), "Soil Movement for Load Case: 2 (Wind)");
}

TEST_F(PileLoads, TheSetsOfLoadsAreEditedInKipsAndStoredInPounds) {
    GroupData->UseKipsLoading = 1;
    TGridTable& sets = *MainTables().DistLoadDataSet;
    sets.SetRowCount(0);
    // Set 2 is asked for on an emptied table, so set 1 is created along with it and gets no point
    // from the test.
    TGridTable& points = LoadSet(sets, 2, 1500.0);
    TPileLoadsEditor editor(K::DistributedLoads);
    editor.SetLateralClick([&](TGridTable& shown) {
        // The callback gets the main table itself, not a copy, so edits made in it are kept.
        EXPECT_EQ(&shown, &sets);
        EXPECT_EQ(points.GetFloatValue(1, 0), 1.5);
        EXPECT_EQ(points.GetFloatValue(0, 0), 12.0); // distances stay
        EXPECT_EQ(Units(points, 1), "F1/L");
        EXPECT_EQ(Units(*MainTables().DistLoad1D, 1), "F1/L");
        LoadSet(sets, 3, 2.0); // a new set, in kips
    });
    // Pounds are 1000 times the kips shown: 1.5 returns to 1500, and the 2.0 entered in the new
    // set becomes 2000.
    EXPECT_EQ(points.GetFloatValue(1, 0), 1500.0);
    EXPECT_EQ(sets.GetDataValue(0, 2)->GetFloatValue(1, 0), 2000.0);
    EXPECT_EQ(Units(points, 1), "F/L");
    EXPECT_EQ(Units(*MainTables().DistLoad1D, 1), "F/L");
    // The model's number of sets follows the row count after the callback, here grown from 2 to 3.
    EXPECT_EQ(GroupData->NDLSETS, 3);
}

TEST_F(PileLoads, AFailingSetsEditorStillRestoresPounds) {
    GroupData->UseKipsLoading = 1;
    TGridTable& sets = *MainTables().DistLoadDataSet;
    sets.SetRowCount(0);
    TGridTable& points = LoadSet(sets, 1, 1500.0);
    TPileLoadsEditor editor(K::DistributedLoads);
    // The exception reaches the caller, and the values and both unit labels must be back in pounds
    // by then; otherwise the model would keep 1.5 for 1500.
    EXPECT_THROW(editor.SetLateralClick([](TGridTable&) { throw std::runtime_error("failed"); }),
                 std::runtime_error);
    EXPECT_EQ(points.GetFloatValue(1, 0), 1500.0);
    EXPECT_EQ(Units(points, 1), "F/L");
    EXPECT_EQ(Units(*MainTables().DistLoad1D, 1), "F/L");
}

TEST_F(PileLoads, SoilMovementSetsAreNeverConverted) {
    GroupData->UseKipsLoading = 1;
    TGridTable& sets = *MainTables().SoilMoveDataSet;
    sets.SetRowCount(2);
    TGridTable& points = *sets.GetDataValue(0, 1);
    points.SetRowCount(1);
    points.SetFloatValue(1, 0, 0.5);
    TPileLoadsEditor editor(K::SoilMovements);
    editor.SetLateralClick([&](TGridTable& shown) {
        EXPECT_EQ(&shown, &sets);
        // Same value inside the callback as before it, although the model shows its forces in
        // kips: these are movements in a length unit, not loads.
        EXPECT_EQ(points.GetFloatValue(1, 0), 0.5);
        EXPECT_EQ(Units(points, 1), "L");
    });
    EXPECT_EQ(points.GetFloatValue(1, 0), 0.5);
    EXPECT_EQ(Units(points, 1), "L");
    EXPECT_EQ(Units(points, 0), "L2");
    // The number of sets is taken over for soil movements too, with no conversion involved.
    EXPECT_EQ(GroupData->NSMSETS, 2);
}

} // namespace
