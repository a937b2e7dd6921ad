/*
 * Checks the steel-shape side of TNonlinearSection and its outlines. SetUp writes a small database
 * into a temporary folder and reads it into S, and the tests then address a shape by its family
 * and its position within that family. FillPropTable fills PropertiesGrid and the AISC area and
 * inertias, while SetPropsAISCsection works from AISCitype, AISCiname and AISCrotate and sets
 * dimensions, extents and outline. The last two tests call the outline builders directly on
 * dimensions set in S.
 */
#include "NonlinearSectionSupport.h"

#include "platform/Exception.h"
#include "section/NonlinearSection.h"
#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The editor over a database of a few shapes written for the test (US and
// SI strings; SI moments of inertia in 10^6 mm^4).
class EditorShapes : public TNonlinearSectionTest {
protected:
    void SetUp() override {
        TNonlinearSectionTest::SetUp();
        const std::string file = Dir.File("shapes.csb");
        // Fields are given by number, as text. In HO the SI value stands 42 fields after the US
        // one: field 5 holds 2 in2 and field 47 holds 1290 mm2. HO leaves out fields 8, 9, 13 and
        // 14, which HR has, and is shown as a round tube. The area of W2 is a letter, so that
        // converting it to a number fails. The order matters: a shape's position counts within its
        // family, so HR is HSS 0 and HO is HSS 1.
        WriteShapeDatabase(file, {
                                     W1ShapeRecordText(),
                                     ShapeRecordText("W", {{1, "W2"}, {5, "x"}, {6, "12"}}),
                                     ShapeRecordText("2L", {{1, "2L1"},
                                                            {5, "2.8"},
                                                            {6, "4"},
                                                            {14, "3"},
                                                            {21, "0.25"},
                                                            {28, "1.2"},
                                                            {38, "4"},
                                                            {42, "9"}}),
                                     ShapeRecordText("HSS", {{1, "HR"},
                                                             {5, "4"},
                                                             {8, "6"},
                                                             {9, "5.5"},
                                                             {13, "4"},
                                                             {14, "3.5"},
                                                             {23, "0.25"},
                                                             {38, "20"},
                                                             {42, "10"}}),
                                     ShapeRecordText("HSS", {{1, "HO"},
                                                             {5, "2"},
                                                             {10, "5"},
                                                             {23, "0.2"},
                                                             {38, "6"},
                                                             {42, "6"},
                                                             {47, "1290"},
                                                             {52, "127"},
                                                             {65, "5.1"},
                                                             {80, "2.5"},
                                                             {84, "2.5"}}),
                                     ShapeRecordText("PIPE", {{1, "P1"},
                                                              {5, "3"},
                                                              {10, "6.6"},
                                                              {15, "6"},
                                                              {23, "0.3"},
                                                              {38, "28"},
                                                              {42, "28"}}),
                                 });
        S.AISCDatabase.ReadAISCProperties(file);
    }
    // Returns one column of the six property rows. Row 0 holds the headings and is left out.
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> values;
        for (int row = 1; row < 7; ++row)
            values.push_back(S.PropertiesGrid[row][col]);
        return values;
    }
    // Declared before S and so destroyed after it: the folder with the database file outlasts the
    // section that read it.
    TTempDir Dir;
    TNonlinearSection S;
};

using TRows = std::vector<std::string>;

TEST_F(EditorShapes, GridShowsTheRowsOfTheFamily) {
    ASSERT_TRUE(S.FillPropTable(sfW, 0, false));
    EXPECT_EQ(Column(0),
              (TRows{"Area (in2)", "Depth (in)", "Width (in)", "tw (in)", "tf (in)", ""}));
    EXPECT_EQ(Column(1), (TRows{"10", "12", "6", "0.3", "0.5", ""}));
    EXPECT_EQ(S.AISCArea, 10);
    EXPECT_EQ(S.AISCIxx, 300);
    EXPECT_EQ(S.AISCIyy, 20);

    ASSERT_TRUE(S.FillPropTable(sfHSS, 0, false));
    EXPECT_EQ(Column(0),
              (TRows{"Area (in2)", "Ht (in)", "h (in)", "B (in)", "b (in)", "tdes (in)"}));
    EXPECT_EQ(Column(1), (TRows{"4", "6", "5.5", "4", "3.5", "0.25"}));

    // This shape follows one that fills all six rows, so the blanks also show that FillPropTable
    // clears the rows it does not need.
    ASSERT_TRUE(S.FillPropTable(sfHSS, 1, false));
    EXPECT_EQ(Column(0), (TRows{"Area (in2)", "OD (in)", "tdes (in)", "", "", ""}));
    EXPECT_EQ(Column(1), (TRows{"2", "5", "0.2", "", "", ""}));

    ASSERT_TRUE(S.FillPropTable(sfPIPE, 0, false));
    EXPECT_EQ(Column(0), (TRows{"Area (in2)", "OD (in)", "ID (in)", "tdes (in)", "", ""}));
    EXPECT_EQ(Column(1), (TRows{"3", "6.6", "6", "0.3", "", ""}));
    EXPECT_EQ(S.PropertiesGrid[0][0], "Variable");
    EXPECT_EQ(S.PropertiesGrid[0][1], "Value");
}

TEST_F(EditorShapes, TurnedShapesExchangeTheirValuesButNotTheLabels) {
    ASSERT_TRUE(S.FillPropTable(sfW, 0, true));
    EXPECT_EQ(S.PropertiesGrid[2][0], "Depth (in)");
    EXPECT_EQ(S.PropertiesGrid[2][1], "6");
    EXPECT_EQ(S.PropertiesGrid[3][1], "12");
    ASSERT_TRUE(S.FillPropTable(sfHSS, 0, true));
    // Ht and B trade places, 6 with 4, and so do h and b, 5.5 with 3.5. Area and thickness stay.
    EXPECT_EQ(Column(1), (TRows{"4", "4", "3.5", "6", "5.5", "0.25"}));
}

TEST_F(EditorShapes, SIGridReadsTheSIStringsAndMillimetresToTheFourth) {
    S.kodeunits = 2;
    ASSERT_TRUE(S.FillPropTable(sfW, 0, false));
    EXPECT_EQ(Column(0),
              (TRows{"Area (mm2)", "Depth (mm)", "Width (mm)", "tw (mm)", "tf (mm)", ""}));
    EXPECT_EQ(Column(1), (TRows{"6450", "305", "152", "7.6", "12.7", ""}));
    // The database string counts in 10^6 mm^4, while the field holds plain mm^4, so 125 becomes
    // 125e6.
    EXPECT_EQ(S.AISCIxx, 125e6);
    // 8.3 has no exact binary form, so the scaled value is compared within a few units in the last
    // place, unlike the whole 125 above.
    EXPECT_DOUBLE_EQ(S.AISCIyy, 8.3e6);
    // A round tube is known by its empty US width, also in SI.
    ASSERT_TRUE(S.FillPropTable(sfHSS, 1, false));
    EXPECT_EQ(Column(1), (TRows{"1290", "127", "5.1", "", "", ""}));
}

TEST_F(EditorShapes, GridOfNoShape) {
    ASSERT_TRUE(S.FillPropTable(sfW, 0, false));
    // A copy of the filled grid. None of the four calls below may change it, whether they return
    // true or false.
    const auto before = S.PropertiesGrid;
    // A negative family or position means that no shape is chosen, which counts as success.
    // Position 7 lies past the two W shapes and returns false.
    EXPECT_TRUE(S.FillPropTable(-1, 0, false));
    EXPECT_TRUE(S.FillPropTable(sfW, -1, false));
    EXPECT_FALSE(S.FillPropTable(sfW, 7, false));
    EXPECT_FALSE(S.FillPropTable(sfW, 1, false)); // its area is no number
    EXPECT_EQ(S.PropertiesGrid, before);
    EXPECT_EQ(S.AISCArea, 10);
}

TEST_F(EditorShapes, ShapeFieldsOutlineAndExtents) {
    S.isection = nkSteelShape;
    S.AISCitype = sfW;
    S.AISCiname = 0;
    S.SetPropsAISCsection();
    EXPECT_EQ(S.widthd, 6);
    EXPECT_EQ(S.heightd, 12);
    EXPECT_EQ(S.webthick, 0.3);
    EXPECT_EQ(S.flangethick, 0.5);
    // For this shape thicknesssteel takes the web thickness of 0.3, not the 0.5 of the flange.
    EXPECT_EQ(S.thicknesssteel, 0.3);
    EXPECT_FALSE(S.AISCround);
    // The perimeter is that of the enclosing box, 2 * (6 + 12) = 36.
    EXPECT_EQ(S.AISCPerim, 36);
    EXPECT_EQ(S.AISCDiam, 0);
    EXPECT_EQ(S.nsides, 12);
    EXPECT_EQ(S.coordx[0], -3);
    EXPECT_EQ(S.coordy[0], -6);
    EXPECT_EQ(S.xxmin, -3);
    EXPECT_EQ(S.yymax, 6);
    EXPECT_EQ(S.widthm, 6);

    // Turned a quarter turn: width and height exchange, the outline is an H.
    S.AISCrotate = 1;
    S.SetPropsAISCsection();
    EXPECT_EQ(S.widthd, 12);
    EXPECT_EQ(S.heightd, 6);
    EXPECT_EQ(S.coordx[1], -6 + 0.5); // the flange along y at the left
    EXPECT_EQ(S.coordy[1], -3);
    EXPECT_EQ(S.xxmax, 6);
}

TEST_F(EditorShapes, RoundShapesAndTheDoubleAngle) {
    S.isection = nkSteelShape;
    S.AISCitype = sfPIPE;
    S.AISCiname = 0;
    S.SetPropsAISCsection();
    EXPECT_TRUE(S.AISCround);
    EXPECT_EQ(S.diametersteel, 6.6);
    EXPECT_EQ(S.thicknesssteel, 0.3);
    EXPECT_DOUBLE_EQ(S.AISCPerim, 3.141592653589793 * 6.6);
    EXPECT_EQ(S.AISCDiam, 6.6);
    // A round shape has no polygon: its diameter and thickness describe it, and nsides is 0.
    EXPECT_EQ(S.nsides, 0);

    S.AISCitype = sf2L;
    S.SetPropsAISCsection();
    // Each of the two angles counts with 2 * (3 + 4) = 14.
    EXPECT_EQ(S.AISCPerim, 4 * (3 + 4));
    EXPECT_EQ(S.xxmin, -3);
    EXPECT_EQ(S.xxmax, 3);
    // The origin is not at mid-depth: 1.2 of the depth of 4 lies below it and 4 - 1.2 = 2.8 above.
    // Across, the shape reaches 3 to both sides.
    EXPECT_DOUBLE_EQ(S.yymin, -1.2);
    EXPECT_DOUBLE_EQ(S.yymax, 2.8);
}

TEST_F(EditorShapes, EmbeddedShapeKeepsTheConcreteExtents) {
    S.isection = nkRoundCased;
    S.isteel = esShape;
    S.widthm = S.heightm = 36;
    // Sets the extents of the concrete first, 36 / 2 = 18. SetPropsAISCsection must leave them
    // alone, where the same shape standing alone would set 3.
    S.SetMaxs();
    S.AISCitype = sfW;
    S.AISCiname = 0;
    S.SetPropsAISCsection();
    EXPECT_EQ(S.xxmax, 18);
    EXPECT_EQ(S.widthd, 6);
    EXPECT_EQ(S.nsides, 12);
}

TEST_F(EditorShapes, MissingShapeChangesNothing) {
    S.isection = nkSteelShape;
    // A marker that shows whether a failed call has written to the section.
    S.widthd = 99;
    S.AISCitype = sfW;
    S.AISCiname = 5;
    EXPECT_THROW(S.SetPropsAISCsection(), ESteelShapeDatabaseError);
    // W2 exists, but its area cannot be converted. The conversion has to fail before any field is
    // assigned, or the section would be left half changed.
    S.AISCiname = 1;
    EXPECT_THROW(S.SetPropsAISCsection(), EConvertError);
    EXPECT_EQ(S.widthd, 99);
    EXPECT_EQ(S.nsides, 0);
}

TEST_F(EditorShapes, SquareAndOctagonOutlines) {
    S.widthd = S.heightd = 12;
    S.SetCoordsSquaresection();
    EXPECT_EQ(S.nsides, 4);
    EXPECT_EQ(S.coordx, (std::vector<double>{-6, 6, 6, -6}));
    S.cornerchamfer = 1.5;
    S.SetCoordsSquaresection();
    EXPECT_EQ(S.nsides, 8);
    // The outline runs counterclockwise from the left end of the bottom side, (-4.5, -6). Each
    // corner of the square becomes two points, 1.5 away from it along either side.
    EXPECT_EQ(S.coordx, (std::vector<double>{-4.5, 4.5, 6, 6, 4.5, -4.5, -6, -6}));
    EXPECT_EQ(S.coordy, (std::vector<double>{-6, -6, -4.5, 4.5, 6, 6, 4.5, -4.5}));
    // The chamfer of 1.5 is still set but plays no part here: the side of 12 / (sqrt(2) + 1) =
    // 4.97 alone fixes the cut of (12 - 4.97) / 2 = 3.51 at each corner.
    S.SetCoordsOctogonsection();
    ASSERT_EQ(S.nsides, 8);
    const double s = 12 / (std::sqrt(2.0) + 1);
    EXPECT_DOUBLE_EQ(S.coordx[0], -s / 2);
    EXPECT_DOUBLE_EQ(S.coordy[0], -6);
    EXPECT_DOUBLE_EQ(S.coordx[2], 6);
    EXPECT_DOUBLE_EQ(S.coordy[2], -s / 2);
    // All eight sides are equal.
    for (int i = 0; i < 8; ++i) {
        // The remainder leads from point 7 back to point 0, so that the closing side is measured
        // too.
        const int j = (i + 1) % 8;
        EXPECT_NEAR(std::hypot(S.coordx[j] - S.coordx[i], S.coordy[j] - S.coordy[i]), s, 1e-12);
    }
}

TEST_F(EditorShapes, SteelOutlinesOnTheEditorsFields) {
    S.widthd = 10;
    S.heightd = 12;
    S.webthick = 0.5;
    S.flangethick = 1;
    S.SetCoordsIsection();
    EXPECT_EQ(S.nsides, 12);
    // Point 3 is the foot of the web on the lower flange: x = 0.5 / 2 = 0.25 and y = -6 + 1 = -5.
    EXPECT_EQ(S.coordx[3], 0.25);
    EXPECT_EQ(S.coordy[3], -5);
    S.SetCoordsHsection();
    // In the H, point 2 is where the left flange meets the web from below: x = -5 + 1 = -4 and y =
    // -0.5 / 2 = -0.25.
    EXPECT_EQ(S.coordx[2], -4);
    EXPECT_EQ(S.coordy[2], -0.25);
}

} // namespace
