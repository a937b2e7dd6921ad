/*
 * Checks the geometry that TMCEng derives from a shape's database record: outline points, extents,
 * thicknesses, areas and inertias. The fixture writes a small database and makes its folder the
 * program folder. A test then names a shape in the section table, loads the engine and compares
 * its members with the record's numbers. Coordinates are measured from the shape's reference
 * point, so the record's offsets appear as negative minimums. The last test compares US and SI
 * loads of real shapes.
 */
#include "NonlinearSectionSupport.h"

#include "platform/ProgramFolder.h"
#include "section/NonlinearSectionColumns.h"
#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A database of a few shapes written for the test: each family's first
// record, with the values the outlines read (US; the W also in SI).
class SteelShapeOutlines : public TNonlinearSectionTest {
protected:
    // The database has to be in place before a section is loaded. It is written under the name the
    // program uses, and the program folder is then pointed at it.
    void SetUp() override {
        TNonlinearSectionTest::SetUp();
        WriteShapeDatabase(
            Dir.File(SteelShapeDatabaseName),
            {
                W1ShapeRecordText(),
                ShapeRecordText("C", {{1, "C1"},
                                      {5, "2"},
                                      {6, "8"},
                                      {11, "3"},
                                      {16, "0.25"},
                                      {19, "0.4"},
                                      {27, "0.6"},
                                      {38, "30"},
                                      {42, "1.5"}}),
                ShapeRecordText("L", {{1, "L1"},
                                      {5, "1.4"},
                                      {6, "4"},
                                      {14, "3"},
                                      {21, "0.25"},
                                      {27, "0.7"},
                                      {28, "1.2"},
                                      {38, "2"},
                                      {42, "1"}}),
                ShapeRecordText("WT", {{1, "WT1"},
                                       {5, "5"},
                                       {6, "6"},
                                       {11, "6"},
                                       {16, "0.3"},
                                       {19, "0.5"},
                                       {28, "1.5"},
                                       {38, "20"},
                                       {42, "10"}}),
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
                                        {23, "0.25"},
                                        {38, "20"},
                                        {42, "10"}}),
                ShapeRecordText(
                    "HSS", {{1, "HO"}, {5, "2"}, {10, "5"}, {23, "0.2"}, {38, "6"}, {42, "6"}}),
                ShapeRecordText(
                    "PIPE",
                    {{1, "P1"}, {5, "2.2"}, {10, "6.625"}, {23, "0.28"}, {38, "28"}, {42, "28"}}),
            });
        SetProgramFolder(Dir.Path().string());
    }

    // A kind 9 section of the named shape, loaded in the given units.
    TMCEng& Shape(const std::string& name, int kodeunits = 1) {
        // The section is chosen by name, so the tests do not depend on the row of a record. The
        // check below is not an assertion, because gtest's ASSERT macros need a function returning
        // void.
        SetI(NLCol::isection, nkSteelShape);
        SetS(NLCol::AISCName, name);
        TMCEng& e = Load(kodeunits);
        EXPECT_TRUE(Loaded) << name;
        return e;
    }

    TTempDir Dir;
};

// The web's outer face lies at -xc = -0.6, and the flange tips at 3 - 0.6 = 2.4. Vertically the
// channel is centred, 8 / 2 = 4 each way.
TEST_F(SteelShapeOutlines, ChannelSpansFromItsWebAtMinusXc) {
    TMCEng& e = Shape("C1");
    EXPECT_EQ(e.AISCitype, sfC);
    EXPECT_EQ(e.xc, 0.6);
    EXPECT_DOUBLE_EQ(e.xxmin, -0.6);
    EXPECT_DOUBLE_EQ(e.xxmax, 2.4);
    EXPECT_EQ(e.yymin, -4);
    EXPECT_EQ(e.yymax, 4);
    ASSERT_EQ(e.nsides, 8);
    EXPECT_EQ(e.coordx[0], -0.6);
    EXPECT_EQ(e.coordy[0], -4);
    // The inner face of the web: its thickness 0.25 less the offset 0.6, so -0.35.
    EXPECT_DOUBLE_EQ(e.coordx[3], 0.25 - 0.6);
    EXPECT_EQ(e.AISCArea, 2);
    EXPECT_EQ(e.AISCIxx, 30);
    EXPECT_EQ(e.AISCIyy, 1.5);
}

// The angle has an offset in both directions, 0.7 from field 27 and 1.2 from field 28. Its extents
// end at 3 - 0.7 = 2.3 and 4 - 1.2 = 2.8.
TEST_F(SteelShapeOutlines, AngleSetsBothOffsetsAndAFamilyChangeReplacesTheOutline) {
    TMCEng& e = Shape("W1");
    EXPECT_EQ(e.nsides, 12);
    // Changes the family on an engine that already holds a W. The outline must shrink from 12
    // points to 6, in the vectors as well as in nsides.
    e.AISCitype = sfL;
    e.AISCiname = 0;
    e.SetPropsAISCsection();
    EXPECT_EQ(e.nsides, 6);
    EXPECT_EQ(e.coordx.size(), 6u);
    EXPECT_EQ(e.coordx[0], -0.7);
    EXPECT_EQ(e.coordy[0], -1.2);
    EXPECT_EQ(e.width, 3);
    EXPECT_EQ(e.height, 4);
    EXPECT_EQ(e.webthick, 0.25);
    EXPECT_EQ(e.flangethick, 0.25);
    EXPECT_DOUBLE_EQ(e.yymax, 2.8);
    EXPECT_DOUBLE_EQ(e.xxmax, 2.3);
    // The bottom leg spans the width, the upright leg its thickness.
    EXPECT_EQ(e.GetWidthAISC(-1.1), 3);
    EXPECT_EQ(e.GetWidthAISC(2), 0.25);
    EXPECT_EQ(e.GetWidthAISC(2.9), 0);
}

// The offset in field 28 is measured from the bottom point: the tee runs from -1.5 to 6 - 1.5 =
// 4.5, and its flange of 6 gives 3 to each side.
TEST_F(SteelShapeOutlines, TeesAndDoubleAnglesHangFromTheirFlange) {
    TMCEng& tee = Shape("WT1");
    ASSERT_EQ(tee.nsides, 8);
    EXPECT_EQ(tee.coordy[0], -1.5);
    EXPECT_DOUBLE_EQ(tee.coordy[4], 4.5);
    EXPECT_DOUBLE_EQ(tee.yymax, 4.5);
    EXPECT_EQ(tee.xxmin, -3);
    TMCEng& angles = Shape("2L1");
    ASSERT_EQ(angles.nsides, 8);
    EXPECT_EQ(angles.coordx[5], -3);
    EXPECT_EQ(angles.coordx[4], 3);
    // Two legs side by side: the extents hold both.
    EXPECT_EQ(angles.xxmin, -3);
    EXPECT_EQ(angles.xxmax, 3);
    // The double angle ends at 4 - 1.2 = 2.8 and its leg is 0.25 thick, so a cut at 2.7 passes
    // through both legs, 2 * 3 = 6.
    EXPECT_EQ(angles.GetWidthAISC(2.7), 6);
}

// Tubes and pipes have no polygon, hence nsides 0, and are described by diameter or width and
// thickness. Round ones also report the diameter as their width.
TEST_F(SteelShapeOutlines, TubesAndPipes) {
    TMCEng& round = Shape("HO");
    EXPECT_TRUE(round.AISCround);
    EXPECT_EQ(round.diametersteel, 5);
    EXPECT_EQ(round.width, 5);
    EXPECT_EQ(round.thicknesssteel, 0.2);
    EXPECT_EQ(round.nsides, 0);
    TMCEng& rect = Shape("HR");
    EXPECT_FALSE(rect.AISCround);
    EXPECT_EQ(rect.width, 4);
    // The height is taken from field 8, not from the 5.5 in field 9.
    EXPECT_EQ(rect.height, 6);
    EXPECT_EQ(rect.nsides, 0);
    TMCEng& pipe = Shape("P1");
    EXPECT_TRUE(pipe.AISCround);
    EXPECT_EQ(pipe.diametersteel, 6.625);
    EXPECT_EQ(pipe.xxmax, 3.3125);
}

// With units 2 the SI half of the record is read. The area stays in mm^2 in AISCArea but is
// returned in m^2, 6450 / 1e6 = 0.00645, while the inertias are held in mm^4.
TEST_F(SteelShapeOutlines, SIModelsReadTheSIValuesAndConvertTheInertias) {
    TMCEng& e = Shape("W1", 2);
    EXPECT_EQ(e.width, 152);
    EXPECT_EQ(e.height, 305);
    EXPECT_EQ(e.webthick, 7.6);
    EXPECT_EQ(e.flangethick, 12.7);
    EXPECT_EQ(e.AISCArea, 6450);
    EXPECT_DOUBLE_EQ(e.AISCIxx, 125e6);
    EXPECT_DOUBLE_EQ(e.AISCIyy, 8.3e6);
    EXPECT_DOUBLE_EQ(e.GetAreaSectionSteel(), 0.00645);
    EXPECT_DOUBLE_EQ(e.GetGrossAreaSection(), 0.00645);
}

// The steel outline and offset are loaded as for a bare channel, but the extents stay those of the
// round concrete, 30 / 2 = 15 each way, instead of -0.6 to 2.4.
TEST_F(SteelShapeOutlines, AShapeEmbeddedInConcreteKeepsTheConcreteExtents) {
    SetI(NLCol::isection, nkRoundCased);
    SetI(NLCol::isteel, esShape);
    SetF(NLCol::Diameter, 30);
    SetS(NLCol::AISCName, "C1");
    TMCEng& e = Load();
    ASSERT_TRUE(Loaded);
    EXPECT_EQ(e.xc, 0.6);
    EXPECT_EQ(e.xxmin, -15);
    EXPECT_EQ(e.xxmax, 15);
    EXPECT_EQ(e.nsides, 8);
    // The cut at -0.5 passes through the web, which covers -0.6 to -0.35. The concrete height is
    // the chord of the circle, 2 * sqrt(15^2 - 0.5^2), less the 8 taken up by steel.
    EXPECT_DOUBLE_EQ(e.GetHeightSection(-0.5), 2 * std::sqrt(225 - 0.25) - 8);
}

// Replaces the fixture's database with one whose area is text. The load must fail with a single
// message that quotes the bad value, instead of going on with zero.
TEST_F(SteelShapeOutlines, AValueThatIsNotANumberRefusesTheSection) {
    WriteShapeDatabase(Dir.File(SteelShapeDatabaseName),
                       {ShapeRecordText("W", {{1, "W1"}, {5, "ten"}})});
    SetI(NLCol::isection, nkSteelShape);
    SetS(NLCol::AISCName, "W1");
    Load();
    EXPECT_FALSE(Loaded);
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_NE(Messages.Texts()[0].find("'ten'"), std::string::npos);
}

// The same shape in an English and in an SI model: the same area and
// inertias once converted (up to the rounding of the database's values).
using SteelShapeUnits = TNonlinearSectionTest;

// Uses the base fixture alone, so the small database above plays no part. The five names cover
// flanged, tubular, pipe and channel shapes.
TEST_F(SteelShapeUnits, SameShapeInBothUnitSystemsAgrees) {
    for (const char* name : {"W14X90", "HP12X53", "HSS8X4X.500", "Pipe8STD", "C15X50"}) {
        SCOPED_TRACE(name);
        SetI(NLCol::isection, nkSteelShape);
        SetS(NLCol::AISCName, name);
        TMCEng& english = Load(1);
        ASSERT_TRUE(Loaded);
        // The US results are copied out before the second load, so the comparison does not need
        // the first engine to remain.
        const double area = english.GetAreaSectionSteel();
        const double ixx = english.AISCIxx;
        const double depth = english.Getdepth(0);
        TMCEng& si = Load(2);
        ASSERT_TRUE(Loaded);
        // Areas compare in m^2 and depths in m, but inertias in mm^4, hence the different factors.
        // One percent allows for the separately rounded US and SI values.
        const double in2 = 0.00064516;
        const double mm4PerIn4 = std::pow(25.4, 4);
        EXPECT_NEAR(si.GetAreaSectionSteel(), area * in2, 0.01 * area * in2);
        EXPECT_NEAR(si.AISCIxx, ixx * mm4PerIn4, 0.01 * ixx * mm4PerIn4);
        EXPECT_NEAR(si.Getdepth(0), depth * 0.0254, 0.01 * depth * 0.0254);
    }
}

} // namespace
