/*
 * Checks how the distributed loads of a case or combination are turned into load values at the
 * stations along each pile. Cases refer to load sets by number, and a set is a list of points that
 * is interpolated at each station depth. TEquivalentPileLoads writes the result to
 * DistLoadCasesDataSet, which has one row per pile with a nested station table and two flags
 * telling whether local or global loads are present. The tests fill the input tables first, run a
 * selection and then read that data set through Stations and Flag.
 */
#include "loading/EquivalentPileLoads.h"
#include "loading/CaseLoadTables.h"
#include "model/GrpData.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// DistLoadCasesDataSet: station columns and the flags of a pile.
constexpr int kDepth = 0;
constexpr int kLocalY = 1;
constexpr int kLocalZ = 2;
constexpr int kGlobalY = 3;
constexpr int kGlobalZ = 4;
// These index the pile row, while the constants above index the station table nested in its column
// 0, so equal numbers do not mean the same column.
constexpr int kCodeLoad = 1;
constexpr int kCodeLoadGlobal = 2;

// The defaults let a test name only the fields it needs; set number 0 means no load in that
// direction.
struct TDistRow {
    std::string Piles;
    int End = 0;
    int Incr = 0;
    int SetY = 0;
    double FactorY = 1.0;
    int SetZ = 0;
    double FactorZ = 1.0;
    int Axes = 0;
};

// The distributed-load rows of the 1-based case.
void SetDistLoads(int Case, const std::vector<TDistRow>& rows) {
    TGridTable& t =
        CaseTable(Case, CaseCol::DistLoadNumber, CaseCol::DistLoads, static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TDistRow& row = rows[r];
        // The axes come before the piles here, and column 0 is not written.
        t.SetIntValue(1, r, row.Axes);
        t.SetStringValue(2, r, row.Piles);
        t.SetIntValue(3, r, row.End);
        t.SetIntValue(4, r, row.Incr);
        t.SetIntValue(5, r, row.SetY);
        t.SetFloatValue(6, r, row.FactorY);
        t.SetIntValue(7, r, row.SetZ);
        t.SetFloatValue(8, r, row.FactorZ);
    }
}

// Set s of distributed loads: points (distance, load).
void SetLoadSet(int s, const std::vector<std::pair<double, double>>& points) {
    TGridTable& sets = *MainTables().DistLoadDataSet;
    // The table only grows, so adding set 3 does not cut off sets 1 and 2.
    sets.SetRowCount(std::max(sets.RowCount(), s));
    TGridTable& t = *sets.GetDataValue(0, s - 1);
    t.SetRowCount(static_cast<int>(points.size()));
    for (int k = 0; k < static_cast<int>(points.size()); ++k) {
        t.SetFloatValue(0, k, points[k].first);
        t.SetFloatValue(1, k, points[k].second);
    }
}

TGridTable& Stations(int pile) {
    // Piles are counted from 1 in the tests and rows from 0 in the table.
    return *MainTables().DistLoadCasesDataSet->GetDataValue(0, pile - 1);
}

int Flag(int pile, int column) {
    return MainTables().DistLoadCasesDataSet->GetIntValue(column, pile - 1);
}

// Set 1 rises from 2 at the head to 4 at 10; set 2 steps from 1 to 3 at 5.
double Set1(double x) {
    return 2.0 + 0.2 * x;
}
double Set2(double x) {
    // At exactly 5 the load is already 3, which matches the later of the two points that set 2 has
    // at that distance.
    return x < 5.0 ? 1.0 : 3.0;
}

// Four piles of ten increments over 10 length units: stations at 0, 1, .. 10.
class EquivalentPileLoads : public ::testing::Test {
protected:
    void SetUp() override {
        Model = TGroupData::Create();
        // Emptying the table first makes the sets written below the only ones that exist.
        MainTables().DistLoadDataSet->SetRowCount(0);
        SetLoadSet(1, {{0.0, 2.0}, {10.0, 4.0}});
        SetLoadSet(2, {{0.0, 1.0}, {5.0, 1.0}, {5.0, 3.0}, {10.0, 3.0}});
        Layout.Npiles = 4;
        // Each entry gives the number of increments and the pile length; ten increments make
        // eleven stations.
        Layout.Piles.assign(4, {10, 10.0});
    }

    TEquivalentPileLoads Loads(int K2D3D = 3) {
        return TEquivalentPileLoads(MainTables(), K2D3D, Layout);
    }

    std::unique_ptr<TGroupData> Model;
    TPileLayout Layout;
    TRecordingMessageSink Messages;
};

TEST_F(EquivalentPileLoads, ACombinationAddsItsFactoredCasesAtEveryStation) {
    SetDistLoads(1, {{.Piles = "3", .SetY = 1, .SetZ = 2}});
    // Row and combination factors multiply: 2.0 * 0.5 = 1 leaves set 2 unscaled. Pile 3 therefore
    // carries Set1 + Set2 in y, for example 3 + 3 = 6 at station 5, and pile 4, reached by this
    // row alone, carries Set2.
    SetDistLoads(2, {{.Piles = "3", .End = 4, .Incr = 1, .SetY = 2, .FactorY = 2.0}});
    SetCombination(1, {{1, 1.0}, {2, 0.5}});

    Loads().EquivDistLoadCaseComb2({2, 0, 1});

    ASSERT_EQ(MainTables().DistLoadCasesDataSet->RowCount(), 4);
    for (int j = 0; j <= 10; ++j) {
        const double x = j;
        EXPECT_DOUBLE_EQ(Stations(3).GetFloatValue(kLocalY, j), Set1(x) + Set2(x)) << j;
        EXPECT_DOUBLE_EQ(Stations(3).GetFloatValue(kLocalZ, j), Set2(x)) << j;
        EXPECT_DOUBLE_EQ(Stations(4).GetFloatValue(kLocalY, j), Set2(x)) << j;
        EXPECT_EQ(Stations(4).GetFloatValue(kLocalZ, j), 0.0);
        EXPECT_EQ(Stations(1).GetFloatValue(kLocalY, j), 0.0);
        EXPECT_EQ(Stations(3).GetFloatValue(kGlobalY, j), 0.0);
    }
    EXPECT_EQ(Flag(3, kCodeLoad), 1);
    EXPECT_EQ(Flag(3, kCodeLoadGlobal), 0);
    EXPECT_EQ(Flag(1, kCodeLoad), 0);
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(EquivalentPileLoads, ATwoDimensionalModelIgnoresTheZSets) {
    // Axes 1 directs the loads to the global columns and raises the global flag alone. Set 2 is
    // named for z but must leave that column at zero.
    SetDistLoads(1, {{.Piles = "ALL", .SetY = 1, .SetZ = 2, .Axes = 1}});
    Loads(2).EquivDistLoadCaseComb2({1, 1, 0});
    for (int pile = 1; pile <= 4; ++pile) {
        EXPECT_EQ(Flag(pile, kCodeLoadGlobal), 1);
        EXPECT_EQ(Flag(pile, kCodeLoad), 0);
        for (int j = 0; j <= 10; ++j) {
            EXPECT_DOUBLE_EQ(Stations(pile).GetFloatValue(kGlobalY, j), Set1(j));
            EXPECT_EQ(Stations(pile).GetFloatValue(kGlobalZ, j), 0.0);
            EXPECT_EQ(Stations(pile).GetFloatValue(kLocalY, j), 0.0);
        }
    }
}

TEST_F(EquivalentPileLoads, TheLastStationLiesAtThePileLengthAndTakesTheLastLoad) {
    Layout.Piles[0] = {10, 1.0}; // a running sum of 0.1 would end short of 1
    SetLoadSet(3, {{0.0, 0.0}, {1.0, 7.0}});
    SetDistLoads(1, {{.Piles = "1", .SetY = 3, .FactorY = 1.5}});
    Loads().EquivDistLoadCaseComb2({1, 1, 0});
    TGridTable& stations = Stations(1);
    ASSERT_EQ(stations.RowCount(), 11);
    EXPECT_EQ(stations.GetFloatValue(kDepth, 10), 1.0);
    // The exact comparison is meant: in doubles both 0.1 + 0.1 + 0.1 and 3 * 0.1 miss 0.3 by a
    // rounding error, while 3 * 1.0 / 10 gives it.
    EXPECT_EQ(stations.GetFloatValue(kDepth, 3), 0.3);
    // The last point carries 7.0, times the row factor 1.5.
    EXPECT_DOUBLE_EQ(stations.GetFloatValue(kLocalY, 10), 10.5);
}

TEST_F(EquivalentPileLoads, InterpolationFollowsThePointsOfASet) {
    // A single point makes no segment, so this set gives 0 even at its own distance of 4.0.
    SetLoadSet(3, {{4.0, 8.0}});
    struct TCase {
        int Set;
        double Depth;
        double Load;
    } cases[] = {
        {1, 5.0, 3.0},          {1, 0.0, 2.0},  {1, -0.5, 0.0}, {1, 10.0, 4.0},
        {1, 10.0 + 1e-13, 4.0}, {1, 10.5, 0.0}, {2, 4.99, 1.0}, {2, 5.0, 3.0}, // the later segment
        {2, 7.5, 3.0},          {0, 5.0, 0.0},  {3, 4.0, 0.0},  {4, 5.0, 0.0},
    };
    const TEquivalentPileLoads loads = Loads();
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(loads.InterpolateDistLoadCaseSet(c.Set, c.Depth), c.Load)
            << c.Set << " at " << c.Depth;
}

TEST_F(EquivalentPileLoads, ACombinationEntryOfNoCaseStopsTheSumWithAMessage) {
    // Five cases are set up so that the message can state the range 1 to 5.
    for (int c = 1; c <= 5; ++c)
        SetDistLoads(c, {{.Piles = "2", .SetY = 1}});
    SetCombination(3, {{1, 1.0}, {7, 1.0}, {2, 1.0}});
    Loads().EquivDistLoadCaseComb2({2, 0, 3});
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_EQ(Messages.Texts()[0], "Load Case 7 outside range of defined load cases (1,5).\r "
                                   "Please check Load Combination 3 , row 2\r");
    // Case 1 gives 2.0 at the head. Case 2 follows the bad entry and has the same load, so a sum
    // that went on would show 4.0.
    EXPECT_DOUBLE_EQ(Stations(2).GetFloatValue(kLocalY, 0), 2.0); // case 1 only
}

TEST_F(EquivalentPileLoads, CasesAndCombinationsThatDoNotExistAddNothingSilently) {
    SetDistLoads(1, {{.Piles = "ALL", .SetY = 1}});
    SetCombination(1, {{0, 1.0}}); // the entry of a fresh combination
    // In turn: case 0, a case past the last, a combination past the last, a combination whose only
    // entry is 0, and a selection of neither kind. An entry of 0 stays silent, unlike the entry 7
    // of the test before.
    const std::vector<TLoadSelection> selections = {
        {1, 0, 0}, {1, 9, 0}, {2, 0, 4}, {2, 0, 1}, {0, 1, 1}};
    for (const TLoadSelection& s : selections) {
        Loads().EquivDistLoadCaseComb2(s);
        for (int pile = 1; pile <= 4; ++pile)
            EXPECT_EQ(Stations(pile).GetFloatValue(kLocalY, 5), 0.0);
    }
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(EquivalentPileLoads, ACaseWhoseCountIsZeroAddsNothingAlthoughItsTableHoldsARow) {
    SetDistLoads(1, {{.Piles = "ALL", .SetY = 1}});
    // The count in the case row decides, not the number of rows in the nested table.
    MainTables().LoadCases->SetIntValue(CaseCol::DistLoadNumber, 0, 0);
    Loads().EquivDistLoadCaseComb2({1, 1, 0});
    EXPECT_EQ(Stations(1).GetFloatValue(kLocalY, 0), 0.0);
    EXPECT_EQ(Flag(1, kCodeLoad), 0);
}

TEST_F(EquivalentPileLoads, ADesignatorThatIsNoNumberIsNamedOnceAndTheOtherRowsAdd) {
    SetDistLoads(2, {{.Piles = "1", .SetY = 1},
                     {.Piles = "12a", .SetY = 1},
                     {.Piles = "3b", .SetY = 1},
                     {.Piles = "4", .SetY = 1}});
    Loads().EquivDistLoadCaseComb2({1, 2, 0});
    // Only the first bad row is named, so "3b" stays silent. The last row still adds its load to
    // pile 4, which shows that a bad row is skipped and does not end the loop.
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_EQ(Messages.Texts()[0], "Load Case 2, distributed loads, row 2: \"12a\" is not a whole "
                                   "number, so the row adds nothing.");
    EXPECT_DOUBLE_EQ(Stations(1).GetFloatValue(kLocalY, 0), 2.0);
    EXPECT_DOUBLE_EQ(Stations(4).GetFloatValue(kLocalY, 0), 2.0);
}

TEST_F(EquivalentPileLoads, LoadsReachOnlyThePilesEveryTableHolds) {
    Layout.Npiles = 6;           // more than the layout holds
    Layout.Piles[3] = {0, 10.0}; // a pile without increments: its head alone
    SetDistLoads(1, {{.Piles = "ALL", .SetY = 1}});
    TEquivalentPileLoads loads = Loads();
    loads.EquivDistLoadCaseComb2({1, 1, 0});
    // The model claims six piles but the layout holds four, and the data set gets a row only for
    // those four.
    ASSERT_EQ(MainTables().DistLoadCasesDataSet->RowCount(), 4);
    ASSERT_EQ(Stations(4).RowCount(), 1);
    EXPECT_EQ(Stations(4).GetFloatValue(kDepth, 0), 0.0);
    // With no increments the station at depth 0 remains and takes the head load of set 1.
    EXPECT_DOUBLE_EQ(Stations(4).GetFloatValue(kLocalY, 0), 2.0);

    // Piles 5 and 0 lie just outside the four that exist; the calls must neither fail nor add
    // rows.
    loads.UpdateEquivDistLoadCase(5, 0, 1, 0, 1.0, 1.0);
    loads.UpdateEquivDistLoadCase(0, 0, 1, 0, 1.0, 1.0);
    EXPECT_EQ(MainTables().DistLoadCasesDataSet->RowCount(), 4);

    Layout.Npiles = 2; // the model counts fewer piles than the layout holds
    Loads().EquivDistLoadCaseComb2({1, 1, 0});
    EXPECT_DOUBLE_EQ(Stations(2).GetFloatValue(kLocalY, 0), 2.0);
    // Pile 3 carried a load after the run above. It now lies beyond the model's count and gets
    // nothing new, but its old load must still be cleared.
    EXPECT_EQ(Stations(3).GetFloatValue(kLocalY, 0), 0.0);
}

TEST_F(EquivalentPileLoads, TheResetClearsTheLoadsOfTheLastSelection) {
    SetDistLoads(1, {{.Piles = "ALL", .SetY = 1}});
    Loads().EquivDistLoadCaseComb2({1, 1, 0});
    // A selection of neither kind acts as a reset: loads and flags go back to zero, while the
    // stations keep their depths.
    Loads().EquivDistLoadCaseComb2({0, 0, 0});
    for (int pile = 1; pile <= 4; ++pile) {
        EXPECT_EQ(Flag(pile, kCodeLoad), 0);
        for (int j = 0; j <= 10; ++j) {
            EXPECT_EQ(Stations(pile).GetFloatValue(kLocalY, j), 0.0);
            EXPECT_EQ(Stations(pile).GetFloatValue(kDepth, j), j);
        }
    }
}

} // namespace
