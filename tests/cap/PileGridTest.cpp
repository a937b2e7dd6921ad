/*
 * Checks how pile heads in the 3-D table are sorted into a grid of Y and Z lines. SetHeads writes
 * the heads and the matching pile count in GroupData, ComputePileGridsYZ then returns the
 * ascending line coordinates and Code, where Code[y][z] is the zero-based row of the pile at that
 * crossing. The head table is borrowed from MainTables(), so TearDown resizes it as well as
 * dropping GroupData.
 */
#include "cap/PileGrid.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

class PileGrid : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
    }
    void TearDown() override {
        Heads.SetRowCount(2);
        GroupData.reset();
    }
    // Fills columns 1 and 2, the Y and Z of a head; column 0 is not written, as the grid lies in
    // the YZ plane.
    void SetHeads(const std::vector<std::pair<double, double>>& yz) {
        Heads.SetRowCount(static_cast<int>(yz.size()));
        for (size_t r = 0; r < yz.size(); ++r) {
            Heads.SetFloatValue(1, static_cast<int>(r), yz[r].first);
            Heads.SetFloatValue(2, static_cast<int>(r), yz[r].second);
        }
        GroupData->NPILEST = static_cast<int>(yz.size());
    }
    TGridTable& Heads = *MainTables().Pile3Dxyzt;
};

TEST_F(PileGrid, ValuesWithinTheToleranceAreOneLine) {
    // 5 and 5.0000005 differ by 5e-7, and their common line keeps the exact value 5.
    SetHeads({{5, 0}, {0, 0}, {5.0000005, 0}, {10, 0}});
    const TPileGrid grid = ComputePileGridsYZ();
    EXPECT_EQ(grid.CoordsY, (std::vector<double>{0, 5, 10}));
    EXPECT_EQ(grid.CoordsZ, (std::vector<double>{0}));
    // The later pile at the same crossing is the one kept.
    EXPECT_EQ(grid.Code[1][0], 2);
    EXPECT_EQ(grid.Code[0][0], 1);
}

TEST_F(PileGrid, ACornerWithoutAPileHoldsMinusOne) {
    SetHeads({{-12, -5}, {-12, 5}, {0, -5}, {0, 5}, {12, -5}, {12, 5}});
    TPileGrid full = ComputePileGridsYZ();
    ASSERT_EQ(full.NCoordsY(), 3);
    ASSERT_EQ(full.NCoordsZ(), 2);
    for (const auto& row : full.Code)
        for (int pile : row)
            EXPECT_GE(pile, 0);

    SetHeads({{-12, -5}, {-12, 5}, {0, -5}, {0, 5}, {12, -5}});
    const TPileGrid missing = ComputePileGridsYZ();
    EXPECT_EQ(missing.Code[2][1], -1);
    EXPECT_EQ(missing.Code[2][0], 4);
}

TEST_F(PileGrid, OnlyTheRowsTheTableHoldsAreRead) {
    SetHeads({{0, 0}, {3, 1}});
    GroupData->NPILEST = 5; // more piles counted than rows held
    const TPileGrid grid = ComputePileGridsYZ();
    EXPECT_EQ(grid.NCoordsY(), 2);
    // A 2-D model counts its sub-groups, and the grid is still of the 3-D heads.
    GroupData->K2D3D = 2;
    // With a count of 1 the second row is not read, so Y = 0 is the one line left.
    GroupData->NPILESG = 1;
    EXPECT_EQ(ComputePileGridsYZ().NCoordsY(), 1);
    // Without group data the result is an empty grid.
    GroupData.reset();
    EXPECT_EQ(ComputePileGridsYZ().NCoordsY(), 0);
}

} // namespace
