// The ground and cap-bottom surfaces of the 3D view.

#include "ViewFixture.h"

#include "support/TopViewModel.h"

#include <cmath>

namespace {

class Dlg3DViewSurfacesTest : public TViewFixture {
protected:
    // 3-D piles at (Y, Z) feet with their head X and ground distance (feet).
    struct THead {
        double Y, Z, X, Ground;
    };
    // Lays out the piles first, which gives the table its rows, then writes the head X to column 0
    // and the ground distance to column 6 of each row.
    static void SetHeads(const std::vector<THead>& heads) {
        std::vector<TTestPile> piles;
        for (const THead& h : heads)
            piles.push_back({h.Y, h.Z});
        SetPiles3D(piles);
        TGridTable& table = *MainTables().Pile3Dxyzt;
        for (int i = 0; i < table.RowCount(); ++i) {
            table.SetFloatValue(0, i, heads[static_cast<size_t>(i)].X);
            table.SetFloatValue(6, i, heads[static_cast<size_t>(i)].Ground);
        }
    }
};

TEST_F(Dlg3DViewSurfacesTest, TheGroundLiesUnderEachHeadByItsDistanceInDrawingUnits) {
    SetHeads({{0, 0, 2.0, 3.0}, {10, 5, 1.0, 1.0}});
    View().InitDepthCoords();
    ASSERT_EQ(View().coordx.size(), 2u);
    // Head X plus ground distance, in inches: (2 + 3) * 12 = 60 and (1 + 1) * 12 = 24.
    EXPECT_DOUBLE_EQ(View().coordx[0], 60.0);
    EXPECT_DOUBLE_EQ(View().coordx[1], 24.0);
    EXPECT_DOUBLE_EQ(View().coordxmax, 60.0);
    EXPECT_DOUBLE_EQ(View().coordxmin, 24.0);
    EXPECT_DOUBLE_EQ(View().coordymax, 120.0);
    EXPECT_DOUBLE_EQ(View().coordzmax, 60.0);
    View().InitDepthCoordsCap();
    // The cap surface leaves the ground distance out: 2 * 12 = 24 and 1 * 12 = 12.
    EXPECT_DOUBLE_EQ(View().coordcx[0], 24.0);
    EXPECT_DOUBLE_EQ(View().coordcxmin, 12.0);
}

TEST_F(Dlg3DViewSurfacesTest, APointAtAPileTakesItsValueAndCoincidentPilesTheirMean) {
    SetHeads(
        {{0, 0, 1, 1}, {10, 0, 2, 2}, {0, 10, 3, 3}, {10, 10, 4, 4}, {5, 5, 5, 0}, {5, 5, 5, 2}});
    View().InitDepthCoords();
    // Corners lie on the box boundary, the middle inside it.
    EXPECT_NEAR(View().GetDepthCoords(0.0, 0.0), 24.0, 1e-9);
    EXPECT_NEAR(View().GetDepthCoords(120.0, 120.0), 96.0, 1e-9);
    // The two piles at (5, 5) give (5 + 0) * 12 = 60 and (5 + 2) * 12 = 84, so their mean is 72.
    EXPECT_NEAR(View().GetDepthCoords(60.0, 60.0), 72.0, 1e-9);
    const double between = View().GetDepthCoords(30.0, 40.0);
    // Between piles no exact value is fixed, just that it lies strictly within the range of the
    // pile values.
    EXPECT_GT(between, View().coordxmin);
    EXPECT_LT(between, View().coordxmax);
}

TEST_F(Dlg3DViewSurfacesTest, APointBeyondTheBoxTakesTheValueOfItsClampedPoint) {
    SetHeads({{0, 0, 1, 1}, {10, 0, 2, 2}, {0, 10, 3, 3}, {10, 10, 4, 4}});
    View().InitDepthCoords();
    // The box runs from 0 to 120 inches both ways, so Y -50 is moved to 0 and Z stays at 30.
    EXPECT_DOUBLE_EQ(View().GetDepthCoords(-50.0, 30.0), View().GetDepthCoords(0.0, 30.0));
    EXPECT_DOUBLE_EQ(View().GetDepthCoords(500.0, 500.0), View().GetDepthCoords(120.0, 120.0));
    // Piles on one line of Y: every point is on the boundary.
    SetHeads({{0, 0, 1, 1}, {0, 10, 2, 2}});
    View().InitDepthCoords();
    // The box has no width in Y here. Halfway between 24 and 48 is 36, and a point off the line is
    // first moved back onto it.
    EXPECT_NEAR(View().GetDepthCoords(0.0, 60.0), 36.0, 1e-9);
    EXPECT_NEAR(View().GetDepthCoords(40.0, 120.0), 48.0, 1e-9);
}

TEST_F(Dlg3DViewSurfacesTest, ATwoDimensionalModelInterpolatesAlongYOnly) {
    SetSubGroups({{0.0, 1}, {10.0, 1}});
    // Heads at 1 and 3 feet become 12 and 36 inches at the ends of the Y range. Y 60 is its middle
    // and gives 24 whatever Z is; beyond the ends the end value holds.
    MainTables().Pile2DXY->SetFloatValue(0, 0, 1.0);
    MainTables().Pile2DXY->SetFloatValue(0, 1, 3.0);
    View().InitDepthCoordsCap();
    EXPECT_DOUBLE_EQ(View().coordczmax, 0.0);
    EXPECT_NEAR(View().GetDepthCoordsCap(60.0, 999.0), 24.0, 1e-9);
    EXPECT_NEAR(View().GetDepthCoordsCap(-10.0, 0.0), 12.0, 1e-9);
    EXPECT_NEAR(View().GetDepthCoordsCap(200.0, 0.0), 36.0, 1e-9);
}

TEST_F(Dlg3DViewSurfacesTest, OnePileIsLevelEverywhereAndNoPileGivesEmptyTables) {
    SetHeads({{3, 4, 2, 1}});
    View().InitDepthCoords();
    for (const auto& [y, z] : {std::pair{0.0, 0.0}, {36.0, 48.0}, {-100.0, 300.0}})
        EXPECT_NEAR(View().GetDepthCoords(y, z), 36.0, 1e-9);
    // Without piles there is nothing to interpolate, and the surfaces must answer 0 rather than
    // the NaN of a division of zero by zero.
    SetHeads({});
    View().InitDepthCoords();
    View().InitDepthCoordsCap();
    EXPECT_TRUE(View().coordx.empty());
    EXPECT_EQ(View().GetDepthCoords(1.0, 2.0), 0.0);
    EXPECT_EQ(View().GetDepthCoordsCap(1.0, 2.0), 0.0);
    EXPECT_FALSE(std::isnan(View().GetDepthCoords(0.0, 0.0)));
    EXPECT_EQ(View().GetCapBottom(), 0.0);
}

TEST_F(Dlg3DViewSurfacesTest, TheCapBottomIsTheHighestHeadAndOneLevelWithinATolerance) {
    SetHeads({{0, 0, 3.0, 0}, {1, 0, 1.5, 0}, {2, 0, 2.0, 0}});
    // X grows downwards, so the highest head has the smallest X. The result stays in the table's
    // feet, unlike the surface coordinates.
    EXPECT_DOUBLE_EQ(View().GetCapBottom(), 1.5);
    EXPECT_FALSE(View().SameCapBottom());
    SetHeads({{0, 0, 10.0, 0}, {1, 0, 10.0 + 1e-13, 0}});
    EXPECT_TRUE(View().SameCapBottom());
    SetHeads({{0, 0, 10.0, 0}, {1, 0, 10.0 + 1e-11, 0}});
    EXPECT_FALSE(View().SameCapBottom());
    // Each head is compared with the first, not with the one before.
    SetHeads({{0, 0, 10.0, 0}, {1, 0, 10.0 + 0.8e-12, 0}, {2, 0, 10.0 + 1.6e-12, 0}});
    EXPECT_FALSE(View().SameCapBottom());
}

TEST_F(Dlg3DViewSurfacesTest, TheSamplingGridHasTwiceTheRootOfThePilesFromTwentyToFifty) {
    struct {
        int piles;
        // Twice the root, cut to a whole number and held between 20 and 50: 121 gives 22, 300
        // gives 34.6 and so 34, 4 would give 4 and is raised to 20, and 2000 would give 89 and is
        // lowered to 50.
        int cells;
    } const cases[] = {{0, 20}, {4, 20}, {121, 22}, {300, 34}, {2000, 50}};
    for (const auto& c : cases) {
        GroupData->K2D3D = 3;
        MainTables().PileGroup3D->SetRowCount(c.piles);
        MainTables().Pile3Dxyzt->SetRowCount(c.piles);
        EXPECT_EQ(View().SurfaceGridCells(), c.cells) << c.piles;
    }
}

} // namespace
