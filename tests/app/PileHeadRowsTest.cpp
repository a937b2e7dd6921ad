/*
 * Checks that a layout table and its table of pile heads keep the same number of rows when one of
 * them grows or shrinks. A test resizes one table, calls HeadsFollowLayout or LayoutFollowsHeads
 * with the mode, 3 for the 3-D pair and 2 for the 2-D pair, and looks at the other. The tables
 * come from MainTables() and are shared, so SetUp fills the 3-D heads anew.
 */
#include "app/PileHeadRows.h"
#include "model/PileTableColumns.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

using THead = std::tuple<double, double, double>;

class PileHeadRows : public ::testing::Test {
protected:
    // A 3 x 3 group: heads at Y and Z of -5, 0 and 5, below X = 2.
    void SetUp() override {
        Layout.SetRowCount(9);
        Heads.SetRowCount(9);
        for (int r = 0; r < 9; ++r) {
            Heads.SetFloatValue(Heads3DCol::X, r, 2.0);
            // Division and remainder turn r into a place in the grid: r = 5 gives r / 3 = 1 and r
            // % 3 = 2, so Y = 0 and Z = 5.
            Heads.SetFloatValue(Heads3DCol::Y, r, -5.0 + 5.0 * (r / 3));
            Heads.SetFloatValue(Heads3DCol::Z, r, -5.0 + 5.0 * (r % 3));
            Heads.SetFloatValue(Heads3DCol::Beta, r, 90.0);
        }
        // Cleared last, so that a later Changed() reports only what happened after the setup.
        Heads.SetChanged(false);
    }

    std::vector<THead> HeadPositions() const {
        std::vector<THead> heads;
        for (int r = 0; r < Heads.RowCount(); ++r)
            heads.emplace_back(Heads.GetFloatValue(Heads3DCol::X, r),
                               Heads.GetFloatValue(Heads3DCol::Y, r),
                               Heads.GetFloatValue(Heads3DCol::Z, r));
        return heads;
    }

    TGridTable& Layout = *MainTables().PileGroup3D;
    TGridTable& Heads = *MainTables().Pile3Dxyzt;
};

TEST_F(PileHeadRows, AddedPilesGetHeadsThatCoincideWithNoOther) {
    // Two piles more than heads. The last head stands at Y = 5, Z = 5, so the new ones continue
    // its row at Z = 10 and 15.
    Layout.SetRowCount(11);
    HeadsFollowLayout(MainTables(), 3);
    ASSERT_EQ(Heads.RowCount(), 11);
    const std::vector<THead> heads = HeadPositions();
    EXPECT_EQ(std::set<THead>(heads.begin(), heads.end()).size(), 11u);
    // Beside the group at its spacing, vertical and at the same depth.
    EXPECT_EQ(heads[9], THead(2.0, 5.0, 10.0));
    EXPECT_EQ(heads[10], THead(2.0, 5.0, 15.0));
    EXPECT_EQ(Heads.GetFloatValue(Heads3DCol::Beta, 10), 90.0);
    EXPECT_TRUE(Heads.Changed());
}

TEST_F(PileHeadRows, RemovedPilesTakeTheirLastHeadsWith) {
    Layout.SetRowCount(7);
    HeadsFollowLayout(MainTables(), 3);
    ASSERT_EQ(Heads.RowCount(), 7);
    // Rows 7 and 8 are gone and row 6 is the last: Y = -5 + 5 * 2 = 5 and Z = -5.
    EXPECT_EQ(HeadPositions().back(), THead(2.0, 5.0, -5.0));
}

TEST_F(PileHeadRows, TheLayoutFollowsAddedOrRemovedHeads) {
    Heads.SetRowCount(10);
    LayoutFollowsHeads(MainTables(), 3);
    EXPECT_EQ(Layout.RowCount(), 10);
    EXPECT_EQ(Layout.GetIntValue(Layout3DCol::Property, 9), 1);
    Heads.SetRowCount(4);
    LayoutFollowsHeads(MainTables(), 3);
    EXPECT_EQ(Layout.RowCount(), 4);
}

TEST_F(PileHeadRows, SubGroupsOfATwoDimensionalLayoutSpreadAlongY) {
    TGridTable& subs = *MainTables().PileGroup2D;
    TGridTable& heads = *MainTables().Pile2DXY;
    subs.SetRowCount(1);
    heads.SetRowCount(1);
    heads.SetFloatValue(Heads2DCol::Y, 0, 3.0);
    subs.SetRowCount(3);
    HeadsFollowLayout(MainTables(), 2);
    ASSERT_EQ(heads.RowCount(), 3);
    // One head gives no spacing: the next stand one unit apart.
    EXPECT_EQ(heads.GetFloatValue(Heads2DCol::Y, 1), 4.0);
    EXPECT_EQ(heads.GetFloatValue(Heads2DCol::Y, 2), 5.0);
    // Another mode leaves the tables alone.
    subs.SetRowCount(5);
    HeadsFollowLayout(MainTables(), 1);
    EXPECT_EQ(heads.RowCount(), 3);
}

} // namespace
