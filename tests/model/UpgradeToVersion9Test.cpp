/*
 * Checks the change of units in the step to version 9: lengths of English models go from inches to
 * feet together with the soil units, and section dimensions of SI models go from metres to
 * millimetres. The tests fill the tables, call ConvertToVersion9 and read the same tables again,
 * since the values are rescaled in place. Most English inputs are multiples of 12, so their
 * results are whole numbers and can be compared exactly. Forces, angles and moduli are filled in
 * too, to show that they stay as they are.
 */
#include "UpgradeTestFixture.h"

#include "ModelFileSupport.h"
#include "support/TempDir.h"

namespace {

class UpgradeToVersion9 : public UpgradeTest {};

TEST_F(UpgradeToVersion9, EnglishCapOfInchesBecomesFeet) {
    Model->CapL = 120;
    Model->CapW = 96;
    Model->CapD = 36;
    Model->ConvertToVersion9();
    // The cap is checked in the saved file, not in Model. The file must be read while dir is in
    // scope, and FileName must be set before Save.
    TTempDir dir;
    Model->FileName = dir.File("Cap.tv12d");
    Model->Save();
    const std::vector<std::string> cap =
        Words(SectionLines(FileLines(Model->FileName), "* Pile Cap Dimensions").at(0));
    // Only the first three words of the line are compared: length, width and depth, each divided
    // by 12.
    EXPECT_EQ(JoinWords({cap.begin(), cap.begin() + 3}), "10 8 3");
}

// Every inch-based value of an English model of version 8, in feet and
// foot-based units afterwards.
TEST_F(UpgradeToVersion9, EnglishLengthsAndSoilUnits) {
    Model->K2D3D = 2;
    Model->NPILESG = 1;
    T.PileGroup2D->SetRowCount(2); // the second row lies beyond NPILESG
    T.Pile2DXY->SetRowCount(2);
    T.PileGroup2D->SetFloatValue(6, 0, 36);
    T.PileGroup2D->SetFloatValue(6, 1, 36);
    // Columns 0 to 3 get 12, 24, 36 and 48, so each has its own expected result. Column 2 is an
    // angle and must still be 36 afterwards.
    for (int col : {0, 1, 2, 3})
        T.Pile2DXY->SetFloatValue(col, 0, 12.0 * (col + 1));

    Model->KCAPGEN = 1;
    T.CapSurfaces->SetRowCount(1);
    // This reference and those to loads, layers and props are read again after the conversion,
    // which therefore has to change the nested tables and not replace them.
    TGridTable& corners = Nested(*T.CapSurfaces, 0, 0);
    for (int col = 0; col < 4; ++col)
        corners.SetFloatValue(col, 0, 24);

    Model->NLCASES = 1;
    T.LoadCases->SetRowCount(1);
    TGridTable& loads = Nested(*T.LoadCases, 19, 0);
    for (int col = 0; col < 9; ++col)
        loads.SetFloatValue(col, 0, 60);

    Model->NDLSETS = 1;
    T.DistLoadDataSet->SetRowCount(1);
    // Only the depth in the first column is a length to convert; the load of 5 stays.
    SetPoints(Nested(*T.DistLoadDataSet, 0, 0), {{0, 5}, {240, 5}});

    Model->NPILEPR = 1;
    T.PileType->SetRowCount(1);
    T.PileType->SetFloatValue(2, 0, 600);
    // Here both columns are depths, top and bottom of a segment, so both are divided by 12.
    SetPoints(Nested(*T.PileType, 0, 0), {{0, 120}, {120, 600}});

    Model->NSOILLY = 2;
    TGridTable& layers = *T.NewSoilLayer;
    layers.SetRowCount(2);
    layers.SetIntValue(0, 0, 1); // soft clay
    layers.SetIntValue(0, 1, 9); // weak rock
    SetPoints(layers, {{0, 120}, {120, 360}}, 1, 2);
    for (int layer = 0; layer < 2; ++layer) {
        TGridTable& props = Nested(layers, 3, layer);
        // The unit weight of 0.0625 times 1728 gives exactly 108, and the strengths of 10 times
        // 144 give 1440. Column 2, an angle, keeps its 10.
        for (int row = 0; row < 2; ++row)
            for (int col : {0, 1, 2, 8, 9})
                props.SetFloatValue(col, row, col == 0 ? 0.0625 : 10);
    }

    // The depths 48, 72, 84 and 96 in the next four tables differ, so each result, 4, 6, 7 and 8,
    // belongs to one table.
    Model->KPYOP = 1;
    T.PYDepth2->SetRowCount(1);
    T.PYDepth2->SetFloatValue(1, 0, 48);
    Model->KLP = 1;
    T.LSRData1->SetRowCount(1);
    Nested(*T.LSRData1, 0, 0).SetFloatValue(0, 0, 72);
    Model->IFAD = 1;
    T.RedLatDepthSet->SetRowCount(1);
    Nested(*T.RedLatDepthSet, 0, 0).SetFloatValue(0, 0, 84);
    Model->MSOIL = 1;
    SetPoints(*T.SoilMove, {{96, 0.5}});

    Model->ConvertToVersion9();

    EXPECT_EQ(T.PileGroup2D->GetFloatValue(6, 0), 3);
    EXPECT_EQ(T.PileGroup2D->GetFloatValue(6, 1), 36);
    EXPECT_EQ(T.Pile2DXY->GetFloatValue(0, 0), 1);
    EXPECT_EQ(T.Pile2DXY->GetFloatValue(1, 0), 2);
    EXPECT_EQ(T.Pile2DXY->GetFloatValue(2, 0), 36); // the batter angle
    EXPECT_EQ(T.Pile2DXY->GetFloatValue(3, 0), 4);
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(corners.GetFloatValue(col, 0), 2);
    // The first six columns are loads and stay 60; the last three are lengths, 60 / 12 = 5.
    for (int col = 0; col < 9; ++col)
        EXPECT_EQ(loads.GetFloatValue(col, 0), col < 6 ? 60 : 5) << "column " << col;
    EXPECT_EQ(Points(Nested(*T.DistLoadDataSet, 0, 0)), (TPoints{{0, 5}, {20, 5}}));
    EXPECT_EQ(T.PileType->GetFloatValue(2, 0), 50);
    EXPECT_EQ(Points(Nested(*T.PileType, 0, 0)), (TPoints{{0, 10}, {10, 50}}));
    EXPECT_EQ(Points(layers, 1, 2), (TPoints{{0, 10}, {10, 30}}));
    for (int layer = 0; layer < 2; ++layer) {
        SCOPED_TRACE(layer);
        const TGridTable& props = Nested(layers, 3, layer);
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(props.GetFloatValue(0, row), 108); // lb/in3 to lb/ft3
            // The compressive strength of rock keeps its unit.
            EXPECT_EQ(props.GetFloatValue(1, row), layer == 0 ? 1440 : 10);
            EXPECT_EQ(props.GetFloatValue(2, row), 10);
            EXPECT_EQ(props.GetFloatValue(8, row), 1440);
            EXPECT_EQ(props.GetFloatValue(9, row), 1440);
        }
    }
    EXPECT_EQ(Model->SOILTYPE, 9);
    EXPECT_EQ(T.PYDepth2->GetFloatValue(1, 0), 4);
    EXPECT_EQ(Nested(*T.LSRData1, 0, 0).GetFloatValue(0, 0), 6);
    EXPECT_EQ(Nested(*T.RedLatDepthSet, 0, 0).GetFloatValue(0, 0), 7);
    EXPECT_EQ(Points(*T.SoilMove), (TPoints{{8, 0.5}}));
}

TEST_F(UpgradeToVersion9, EnglishPileHeads3D) {
    Model->K2D3D = 3;
    Model->NPILEST = 1;
    T.Pile3Dxyz->SetRowCount(1);
    for (int col = 0; col < 6; ++col)
        T.Pile3Dxyz->SetFloatValue(col, 0, 24);
    Model->ConvertToVersion9();
    const double expected[] = {2, 2, 2, 24, 24, 2}; // the angles keep their degrees
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(T.Pile3Dxyz->GetFloatValue(col, 0), expected[col]) << "column " << col;
}

// The factor follows the power of the length: 1000 for widths, 1e6 for areas and 1e12 for moments
// of inertia, so 0.0064 becomes 6.4e9. The 2e7 in column 38 is not a section dimension and stays.
TEST_F(UpgradeToVersion9, SISectionsInMillimetres) {
    Model->SetSIUnits(true);
    Model->CapL = 3;
    Model->NSECTPR = 2;
    TGridTable& s = *T.Sections;
    s.SetRowCount(2);
    for (int row = 0; row < 2; ++row) {
        for (int col : {3, 4, 5, 6, 7, 8, 9, 10, 21, 28})
            s.SetFloatValue(col, row, 0.6);
        for (int col : {12, 30})
            s.SetFloatValue(col, row, 0.2827);
        for (int col : {13, 14, 15, 31, 33})
            s.SetFloatValue(col, row, 0.0064);
        s.SetFloatValue(38, row, 2e7);
    }
    // Both rows hold the same numbers, so this code alone decides whether columns 21 to 33 are
    // scaled.
    s.SetIntValue(20, 1, 1); // tapered

    Model->ConvertToVersion9();

    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        for (int col : {3, 4, 5, 6, 7, 8, 9, 10})
            EXPECT_DOUBLE_EQ(s.GetFloatValue(col, row), 600);
        EXPECT_DOUBLE_EQ(s.GetFloatValue(12, row), 282700);
        for (int col : {13, 14, 15})
            EXPECT_DOUBLE_EQ(s.GetFloatValue(col, row), 6.4e9);
        EXPECT_EQ(s.GetFloatValue(38, row), 2e7);
    }
    // Only a tapered section has a second end to scale.
    EXPECT_EQ(s.GetFloatValue(21, 0), 0.6);
    EXPECT_EQ(s.GetFloatValue(30, 0), 0.2827);
    EXPECT_DOUBLE_EQ(s.GetFloatValue(21, 1), 600);
    EXPECT_DOUBLE_EQ(s.GetFloatValue(28, 1), 600);
    EXPECT_DOUBLE_EQ(s.GetFloatValue(30, 1), 282700);
    EXPECT_DOUBLE_EQ(s.GetFloatValue(31, 1), 6.4e9);
    EXPECT_DOUBLE_EQ(s.GetFloatValue(33, 1), 6.4e9);
    // Only the sections change to millimetres; the cap of an SI model stays in metres.
    EXPECT_EQ(Model->CapL, 3);
}

} // namespace
