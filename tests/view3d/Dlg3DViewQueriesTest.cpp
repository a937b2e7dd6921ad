// The model queries of the 3D view.

#include "ViewFixture.h"

#include "support/TopViewModel.h"

namespace {

// Checks the numbers the view derives from the model's tables, such as pile counts, spacings,
// curve sets and lengths. The tests fill table rows, directly or through the fixture's helpers,
// and compare the answers of the queries. The kind of model, two- or three-dimensional, decides
// which tables and columns are read. Property and curve numbers in the tables count from 1, and
// lengths entered in feet are answered in inches.
class Dlg3DViewQueriesTest : public TViewFixture {};

TEST_F(Dlg3DViewQueriesTest, WithoutAModelEveryCountIsZero) {
    GroupData.reset();
    EXPECT_EQ(View().GetNumberPile(), 0);
    EXPECT_EQ(View().GetNumberPileProp(), 0);
    EXPECT_EQ(View().GetNumberCrossSect(), 0);
    EXPECT_EQ(View().GetNumberNodes(), 0);
    EXPECT_EQ(View().GetNumberBeams(), 0);
    EXPECT_EQ(View().GetNumberLDCurve(), 0);
    EXPECT_EQ(View().GetPileCount(0), 0);
    EXPECT_EQ(View().GetCapBottom(), 0.0);
    EXPECT_TRUE(View().SameCapBottom());
    // A model is put back for whatever runs after the body. The checks above don't stop the test
    // when they fail, so this line is still reached.
    GroupData = TGroupData::Create();
}

TEST_F(Dlg3DViewQueriesTest, ThePilesAreTheFewerOfTheLayoutAndCoordinateRows) {
    GroupData->K2D3D = 3;
    MainTables().PileGroup3D->SetRowCount(12);
    // The shorter table is the coordinates here and the layout below, so a count taken from only
    // one of the two would fail in one of the cases.
    MainTables().Pile3Dxyzt->SetRowCount(11);
    EXPECT_EQ(View().GetNumberPile(), 11);
    GroupData->K2D3D = 2;
    MainTables().PileGroup2D->SetRowCount(3);
    MainTables().Pile2DXY->SetRowCount(4);
    EXPECT_EQ(View().GetNumberPile(), 3);
}

TEST_F(Dlg3DViewQueriesTest, ARowOfTwoDimensionalPilesCountsOneWhileOnlyOneRowIsShown) {
    SetSubGroups({{0.0, 5}});
    EXPECT_EQ(View().GetPileCount(0), 5);
    View().ShowOnly1Row = true;
    EXPECT_EQ(View().GetPileCount(0), 1);
    SetPiles3D({{0.0, 0.0}});
    View().ShowOnly1Row = false;
    EXPECT_EQ(View().GetPileCount(0), 1);
}

TEST_F(Dlg3DViewQueriesTest, ASpacingOfZeroIsTwoDiametersOfTheFirstSection) {
    SetSectionDiameters({24.0});
    SetPileTypeSections({1});
    // Each row gives a position, a pile count, a property and a spacing. Row 0 falls back to 2 *
    // 24 = 48, row 1 converts 6 ft to 72, and row 2 names property 2 while only property 1 exists.
    SetSubGroups({{0.0, 3, 1, 0.0}, {0.0, 3, 1, 6.0}, {0.0, 3, 2, 0.0}});
    EXPECT_DOUBLE_EQ(View().GetPileSpacing(0), 48.0);
    EXPECT_DOUBLE_EQ(View().GetPileSpacing(1), 72.0);
    // A property the table lacks has no section: no diameter.
    EXPECT_DOUBLE_EQ(View().GetPileSpacing(2), 0.0);
    SetPiles3D({{0.0, 0.0}});
    EXPECT_DOUBLE_EQ(View().GetPileSpacing(0), 0.0);
}

TEST_F(Dlg3DViewQueriesTest, TheTorqueRotationSetIsZeroInTwoDimensionsAndFromZeroInThree) {
    SetSubGroups({{0.0, 1}, {5.0, 1}});
    MainTables().PileGroup2D->SetIntValue(12, 1, 3);
    EXPECT_EQ(View().GetPropertyTRCurve(0), 0);
    EXPECT_EQ(View().GetPropertyTRCurve(1), 0);
    EXPECT_EQ(View().GetPropertyLDCurve(1), 2);
    SetPiles3D({{0.0, 0.0}, {1.0, 0.0}});
    MainTables().PileGroup3D->SetIntValue(18, 0, 2);
    MainTables().PileGroup3D->SetIntValue(17, 1, 4);
    EXPECT_EQ(View().GetPropertyTRCurve(0), 1);
    // Row 1 has no torque set entered, and taking 1 from the stored 0 gives -1, meaning none; row
    // 0 stores 2 and gives 1.
    EXPECT_EQ(View().GetPropertyTRCurve(1), -1);
    EXPECT_EQ(View().GetPropertyLDCurve(1), 3);
}

TEST_F(Dlg3DViewQueriesTest, IncrementsAndLengthsComeFromThePilesProperty) {
    SetPiles3D({{0.0, 0.0}, {1.0, 0.0, 3}});
    TGridTable& types = *MainTables().PileType;
    types.SetRowCount(2);
    types.SetIntValue(1, 0, 10);
    types.SetIntValue(1, 1, 25);
    types.SetFloatValue(2, 0, 20.0);
    EXPECT_EQ(View().GetNumberIncr(0), 10);
    EXPECT_DOUBLE_EQ(View().GetPileLength(0), 240.0);
    // Pile 2 names property 3, which does not exist; a negative row is none.
    EXPECT_EQ(View().GetNumberIncr(1), 0);
    EXPECT_DOUBLE_EQ(View().GetPileLength(1), 0.0);
    EXPECT_EQ(View().GetNumberIncr(-1), 0);
    // The answer is the largest increment count plus one, 25 + 1, so an empty table still gives 1.
    EXPECT_EQ(View().GetMaxIncr(), 26);
    types.SetRowCount(0);
    EXPECT_EQ(View().GetMaxIncr(), 1);
}

TEST_F(Dlg3DViewQueriesTest, ConnectionsAndGroundDistancesByAnalysisMode) {
    SetSubGroups({{0.0, 1}});
    MainTables().PileGroup2D->SetIntValue(0, 0, 2);
    MainTables().Pile2DXY->SetFloatValue(3, 0, 1.5);
    EXPECT_EQ(View().GetConnection2D(0), 2);
    EXPECT_DOUBLE_EQ(View().GetDistanceGround(0), 18.0);
    SetPiles3D({{0.0, 0.0}});
    MainTables().PileGroup3D->SetIntValue(0, 0, 1);
    MainTables().PileGroup3D->SetIntValue(1, 0, 3);
    // The distances differ between the tables, 1.5 ft and 2 ft, so a read from the wrong one would
    // show.
    MainTables().Pile3Dxyzt->SetFloatValue(6, 0, 2.0);
    EXPECT_EQ(View().GetConnection3Dz(0), 1);
    EXPECT_EQ(View().GetConnection3Dy(0), 3);
    EXPECT_DOUBLE_EQ(View().GetDistanceGround(0), 24.0);
}

} // namespace
