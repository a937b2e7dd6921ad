/*
 * Checks the functions that fill and interpret the type and name lists for steel shapes, and the
 * step made by a spin button. A list item is first turned into a database family, the family gives
 * the names, and a stored name or position is turned back into a position. The kind of a shape
 * then follows from its family and, for HSS, from its record. Most tests read a small database
 * written for each of them, and one reads the supplied file.
 */
#include "section/SteelShapeLists.h"
#include "section/SpinStep.h"

#include "platform/Exception.h"
#include "support/SteelShapeFixture.h"
#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using TNames = std::vector<std::string>;

// Items of the type list.
constexpr int kW = 0, kM = 1, kS = 2, kHSS = 4, kPipe = 5;

// Every test writes the database anew and reads it back, so Shapes is filled before the test body
// runs.
class SteelShapeLists : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTestShapeDatabase(File);
        Shapes.ReadAISCProperties(File);
    }
    TTempDir Dir;
    std::string File = Dir.File("shapes.csb");
    TSteelShapeDatabase Shapes;
};

// Items run from 0 to 5 while families have gaps, so the two must be converted and not used for
// each other. An unknown item gives -1, but an unknown family gives item 0, which is always a
// valid choice in the list.
TEST_F(SteelShapeLists, TheTypeListOffersSixFamilies) {
    EXPECT_EQ(SteelShapeTypeNames(), (TNames{"W", "M", "S", "HP", "HSS", "PIPE"}));
    const std::vector<std::pair<int, int>> itemsAndFamilies = {
        {kW, sfW}, {kM, sfM}, {kS, sfS}, {3, sfHP}, {kHSS, sfHSS}, {kPipe, sfPIPE}};
    for (const auto& [item, family] : itemsAndFamilies) {
        EXPECT_EQ(SteelShapeTypeFamily(item), family);
        EXPECT_EQ(SteelShapeTypeItem(family), item);
    }
    EXPECT_EQ(SteelShapeTypeFamily(-1), -1);
    EXPECT_EQ(SteelShapeTypeFamily(6), -1);
    // A family the lists do not offer chooses the first type.
    EXPECT_EQ(SteelShapeTypeItem(sfC), 0);
    EXPECT_EQ(SteelShapeTypeItem(-1), 0);
}

// Names keep the order of the database and are not sorted: W6X9 comes after W8X15.
TEST_F(SteelShapeLists, EachNameListHoldsExactlyItsFamily) {
    EXPECT_EQ(SteelShapeNames(Shapes, kW), (TNames{"W8X10", "W8X15", "W6X9"}));
    EXPECT_EQ(SteelShapeNames(Shapes, kM), TNames{"M6X4.4"});
    EXPECT_EQ(SteelShapeNames(Shapes, kHSS), (TNames{"HSS6X4X1/4", "HSS5.000X0.250"}));
    // The last family of the database, its last record included.
    EXPECT_EQ(SteelShapeNames(Shapes, kPipe), (TNames{"Pipe2STD", "Pipe3STD"}));
    EXPECT_TRUE(SteelShapeNames(Shapes, kS).empty());
    EXPECT_TRUE(SteelShapeNames(Shapes, -1).empty());
    EXPECT_TRUE(SteelShapeNames(TSteelShapeDatabase(), kW).empty());
}

TEST_F(SteelShapeLists, TheSuppliedDatabaseListsEveryPipeAndTheWShapesBeforeTheFirstM) {
    TSteelShapeDatabase supplied;
    supplied.ReadAISCProperties(TORVI_STEEL_SHAPES_FILE);
    const TNames w = SteelShapeNames(supplied, kW);
    ASSERT_FALSE(w.empty());
    // W is directly followed by M, so the distance between their first rows is the number of W
    // shapes.
    EXPECT_EQ(int(w.size()), supplied.AISCindex(sfM) - supplied.AISCindex(sfW));
    const TNames pipes = SteelShapeNames(supplied, kPipe);
    ASSERT_FALSE(pipes.empty());
    // PIPE is the last family, so its first row plus its count must reach the end of the records.
    // A list one short would fail here.
    EXPECT_EQ(supplied.AISCindex(sfPIPE) + int(pipes.size()), supplied.nprop());
    EXPECT_EQ(pipes.back(), supplied.AISCproperties().back()[1]);
}

// A stored name outweighs the stored position: W6X9 is found at 2 although 57 was stored. A name
// that is not found in its own family gives -1, without falling back on the position. The position
// counts when the name is empty, and then it must exist.
TEST_F(SteelShapeLists, AStoredShapeIsFoundByItsNameWithinItsFamily) {
    struct TCase {
        const char* Name;
        int Family, Position;
        std::string Stored;
        int Found;
    };
    const TCase cases[] = {
        {"at its stored position", sfW, 1, "W8X15", 1},
        {"at a new position", sfW, 57, "W6X9", 2},
        {"not in the database", sfW, 0, "W44X335", -1},
        {"in another family", sfW, 0, "M6X4.4", -1},
        {"no name: the position", sfPIPE, 1, "", 1},
        {"no name, no such position", sfPIPE, 2, "", -1},
        {"no name, a negative position", sfW, -1, "", -1},
        {"a family the database lacks", sfS, 0, "", -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(StoredSteelShapePosition(Shapes, c.Family, c.Position, c.Stored), c.Found);
    }
}

// Kinds are 0 for none, 1 for the flanged shapes, 2 for rectangular and 3 for round tubes. For HSS
// the record decides, so the stored flag is overruled when the position exists: the rectangular
// one gives 2 despite a stored true. The flag decides when there is no record.
TEST_F(SteelShapeLists, KindsByFamilyAndRecord) {
    struct TCase {
        const char* Name;
        int Family, Position;
        bool StoredRound;
        int Kind;
    };
    const TCase cases[] = {
        {"L", sfL, 0, false, 0},
        {"2L", sf2L, 0, false, 0},
        {"W", sfW, 0, false, 1},
        {"M", sfM, 0, false, 1},
        {"C", sfC, 0, false, 1},
        {"WT", sfWT, 0, false, 1},
        {"ST", sfST, 0, false, 1},
        {"rectangular HSS", sfHSS, 0, true, 2},
        {"round HSS", sfHSS, 1, false, 3},
        {"HSS at no position, stored rectangular", sfHSS, -1, false, 2},
        {"HSS at no position, stored round", sfHSS, 5, true, 3},
        {"PIPE", sfPIPE, 1, false, 3},
        {"no family", -1, 0, false, 0},
        {"past the families", 13, 0, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SteelShapeKind(Shapes, c.Family, c.Position, c.StoredRound), c.Kind);
    }
}

TEST(SpinButtonStep, StepsTheWholeNumberByOneWithinTheLimits) {
    struct TCase {
        double Number;
        bool Up;
        int Min, Max, Result;
    };
    const TCase cases[] = {
        {2.7, false, 0, 10, 1},
        {2.7, true, 0, 10, 3},
        {10, true, 0, 10, 10},
        {0, false, 0, 10, 0},
        {-2.7, true, -5, 5, -1},
        {-2.7, false, -5, 5, -3},
        {12, true, 0, 10, 10},
        {2147483647, true, 0, 2147483647, 2147483647},
        {-2147483648.5, false, -2147483647 - 1, 0, -2147483647 - 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Number << (c.Up ? " up" : " down"));
        EXPECT_EQ(SpinButtonStep(c.Number, c.Up, c.Min, c.Max), c.Result);
    }
    // Numbers whose whole part does not fit an int, and NaN, are refused before conversion.
    // -2147483648.5 above still fits, because its fraction is cut off first.
    for (double outside : {2147483648.0, -2147483649.0, 1e300, std::nan("")})
        EXPECT_THROW(SpinButtonStep(outside, true, 0, 10), ERangeError) << outside;
}

} // namespace
