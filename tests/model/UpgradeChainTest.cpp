#include "UpgradeTestFixture.h"

namespace {

class UpgradeChain : public UpgradeTest {};

// A 2-D model of version 7 in English units (inches) through all five
// upgrades, as an opened file passes through them.
TEST_F(UpgradeChain, Version7ModelBecomesCurrent) {
    Model->K2D3D = 2;
    Model->KDATA = 1;
    Model->KEAP = 1;
    Model->KodeCASESEnvPrint = 0;
    T.PileGroups->SetRowCount(1);
    T.Pile2DXY->SetRowCount(1);
    T.Pile2DXY->SetFloatValue(0, 0, 24);
    T.PileTypes->SetRowCount(1);
    T.PileTypes->SetFloatValue(3, 0, 4000000);
    TGridTable& old = Nested(*T.PileTypes, 0, 0);
    old.SetRowCount(1);
    const double section[] = {0, 600, 24, 452, 16286};
    for (int col = 0; col < 5; ++col)
        old.SetFloatValue(col, 0, section[col]);
    T.SoilLayers->SetRowCount(1);
    T.SoilLayers->SetIntValue(0, 0, 9); // weak rock
    T.SoilLayers->SetFloatValue(2, 0, 600);
    SetPoints(*T.SoilWeight, {{0, 0.0625}, {600, 0.0625}});

    Model->ConvertToVersion8();
    Model->ConvertToVersion9();
    Model->ConvertToVersion10();
    Model->ConvertToVersion11();
    Model->ConvertToVersion12();

    // The load case of the global controls, printed at the cap, the pile heads
    // and along the piles.
    ASSERT_EQ(T.LoadCases->RowCount(), 1);
    EXPECT_EQ(T.LoadCases->GetIntValue(22, 0), 111);
    EXPECT_EQ(T.LoadCases->GetIntValue(13, 0), 10);
    EXPECT_EQ(Model->KodeCASESEnvPrint, 1);
    EXPECT_EQ(T.Pile2DXY->GetFloatValue(0, 0), 2);
    // The modulus of the pile type ends in its cross section.
    ASSERT_EQ(T.Sections->RowCount(), 1);
    EXPECT_EQ(T.Sections->GetFloatValue(38, 0), 4000000);
    EXPECT_DOUBLE_EQ(T.Sections->GetFloatValue(49, 0), 24 * 3.14);
    EXPECT_EQ(Nested(*T.PileType, 0, 0).GetFloatValue(1, 0), 50);
    // The soil layer in the current table and numbering, in feet.
    ASSERT_EQ(T.NewerSoilLayer->RowCount(), 1);
    EXPECT_EQ(T.NewerSoilLayer->GetIntValue(0, 0), 11);
    EXPECT_EQ(T.NewerSoilLayer->GetFloatValue(2, 0), 50);
    EXPECT_EQ(Nested(*T.NewerSoilLayer, 3, 0).GetFloatValue(0, 1), 108);
    EXPECT_EQ(T.PIleSets2->GetStringValue(0, 0), "ALL");
}

} // namespace
