/*
 * Runs files of versions 4 to 6 through ReadPreviousVersion7, mostly without upgrades, and checks
 * the model and the shared tables it leaves. The fixture's own Read fixes the full layout and
 * hides the base method, so the short layout of version 4 has to name the base class. The last
 * test goes the whole way, from opening a file to the bytes of the current file saved from it.
 */
#include "OlderFileSupport.h"
#include "model/OlderInputFile.h"
#include "platform/TextFile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using TLines = std::vector<std::string>;

const char* const kVersion5 = "model/fixtures/Version5Batter3D.tvd";
const char* const kVersion6 = "model/fixtures/Version6Piles3D.tvd";
const char* const kVersion4 = "model/fixtures/Version4Short.tvd";

// A 2-D file of version 6 under Tag with one sub-group, pile type, section
// and soil layer; its later releases added what their tags say.
TLines Version6File(const std::string& Tag) {
    // Of the tags used here, plain TORVI6 lacks the nonlinear sets, TORVI6.02 and TORVI6.03 add a
    // seventh value to each strength row, and TORVI6.03 alone ends the section line with a set
    // number.
    const bool nonlinearEI = Tag != "TORVI6";
    const bool rockQuality = Tag == "TORVI6.02" || Tag == "TORVI6.03";
    const std::string strength = rockQuality ? " 80" : "";
    TLines lines = {"Sub-group, version 6",
                    Tag + " 1 0 0 1 0 0 0 0 0 2 0" + (nonlinearEI ? " 1" : ""),
                    "1 1 0",
                    "100 100 0.0001 0.0001 1 1",
                    "0 0 0 0 0 0",
                    "1",
                    "1 2 1 0 0 0 0 0 0 0",
                    "1",
                    "1 1 100 600 29000000 1",
                    std::string("0 600 24 36.91 2549.7") + (Tag == "TORVI6.03" ? " 2" : ""),
                    "1 0 2",
                    "0",
                    "0 1 0 600 0",
                    "0 5 0 0.01 0 0" + strength,
                    "600 10 0 0.01 0 0" + strength,
                    "1"};
    if (nonlinearEI)
        for (const char* line : {"1", "1 1", "0 1 3", "0 0", "1000 0.001", "1500 0.01"})
            lines.push_back(line);
    return lines;
}

class ReadPreviousVersion7 : public ::testing::Test, public TOlderFileTest {
protected:
    std::unique_ptr<TGroupData> Read(const TLines& Lines) {
        return TOlderFileTest::Read(Lines, ReadPreviousVersion7Body);
    }
    TMainTables& T = MainTables();
};

TEST_F(ReadPreviousVersion7, UntaggedFileTakesItsUnitsFromLine2) {
    auto m = Read(FileLines(FixturePath(kVersion5)));
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(m->FileReadCompletely);
    EXPECT_EQ(m->Version, "TORVI5");
    EXPECT_FALSE(m->SIUnits());
    EXPECT_EQ(m->K2D3D, 3);
    EXPECT_EQ(m->DELTATMIN, 1.0);
    EXPECT_EQ(m->FV1, 200000);
    // The second pile's axis makes the angles 2 pi / 3 and pi / 2 with X and Y.
    EXPECT_NEAR(T.Pile3Dxyz->GetFloatValue(3, 1), 270, 1e-9);
    EXPECT_NEAR(T.Pile3Dxyz->GetFloatValue(4, 1), 60, 1e-9);
    EXPECT_EQ(T.PileTypes->GetIntValue(4, 0), 1);
    const TGridTable& section = *T.PileTypes->GetDataValue(0, 0);
    EXPECT_EQ(section.GetFloatValue(5, 0), 2549.7);
    EXPECT_EQ(section.GetIntValue(6, 0), 1);
    EXPECT_EQ(section.GetIntValue(7, 0), 1);
    EXPECT_EQ(T.SoilStrength->GetFloatValue(1, 1), 20);
    EXPECT_EQ(T.SoilStrength->GetFloatValue(6, 1), 0);
    EXPECT_EQ(m->ALRF, 1.0);

    TLines lines = FileLines(FixturePath(kVersion5));
    lines[1].replace(0, 1, "2");
    m = Read(lines);
    EXPECT_TRUE(m->SIUnits());
    EXPECT_EQ(m->Version, "TORVI5");

    lines[1].replace(0, 1, "abc");
    m = Read(lines);
    EXPECT_EQ(Messages.Texts(),
              TLines{"Error on Line 2 Item 1\rAn integer was expected but not found."});
    EXPECT_FALSE(m->FileReadCompletely);
    // Read empties the tables first, so 0 rows shows that the reader stopped before the piles and
    // that nothing remains of the two readings above.
    EXPECT_EQ(T.PileGroups3D->RowCount(), 0);
}

// The piles of versions 4 and 5 give the angles of their axis with the X and
// Y axes in radians; the model holds the angles alpha and beta in degrees.
TEST_F(ReadPreviousVersion7, AnglesOfThePileAxisBecomeAlphaAndBeta) {
    const double pi = std::numbers::pi;
    struct TCase {
        double A, B;
        double Alpha, Beta;
    };
    // The cosines of A and B are the parts of the pile's axis along X and Y, and the root of the
    // sum of their squares is the cosine of Beta. For 2 pi / 3 and pi / 2 they are -0.5 and 0, so
    // Beta is 60. Alpha is the horizontal direction counted from Y towards X: Y gives 0, X gives
    // 90, and the negative X direction of this example gives 270.
    const TCase cases[] = {
        {pi / 2, pi / 2, 0, 90},
        {pi / 2, pi / 4, 0, 45},
        {pi / 4, pi / 2, 90, 45},
        {2 * pi / 3, pi / 2, 270, 60},
        {pi / 2, 3 * pi / 4, 180, 45},
        // Cosines whose squares sum above 1 belong to no axis: clamped to a
        // horizontal pile.
        {0, 0, 0, 0},
        {0.1, 1.4, 1.4 * 180 / pi, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.A) + " " + std::to_string(c.B));
        const TPileAngles angles = PileAnglesFromAxis(c.A, c.B);
        // In the last case the cosines are about 0.995 and 0.170, whose squares sum to about
        // 1.019. Clamping makes Beta 0, and Alpha is then B itself, 1.4 radians or about 80.2
        // degrees.
        EXPECT_NEAR(angles.Alpha, c.Alpha, 1e-6);
        EXPECT_NEAR(angles.Beta, c.Beta, 1e-6);
    }
}

TEST_F(ReadPreviousVersion7, PilesOfVersion5CarryTheirDistributedLoads) {
    TLines lines = FileLines(FixturePath(kVersion5));
    // Three piles, with 0, 3 and 2 load points.
    lines[5] = "3";
    // Each pile gives a count and then its pairs of depth and load, and the words run on across
    // piles: 0 for the first, then 3 with the pairs 0 100, 300 80 and 600 50 for the second. The
    // fixture's next line serves the third.
    lines[6] = "0 3 0 100 300 80 600 50";
    // The third pile needs an axis line too. Repeating the second pile's line gives it the same
    // angles, 270 and 60.
    lines.insert(lines.begin() + 10, lines[9]);
    auto m = Read(lines);
    EXPECT_TRUE(m->FileReadCompletely);
    ASSERT_EQ(T.DLSetData->RowCount(), 2);
    // A pile without points makes no set, so three piles give two sets. Column 12 holds set
    // numbers counted from 1, and the first pile keeps the value of a new row.
    EXPECT_EQ(T.PileGroups3D->GetIntValue(12, 0), NewRowValue(*T.PileGroups3D, 12));
    EXPECT_EQ(T.PileGroups3D->GetIntValue(12, 1), 1);
    EXPECT_EQ(T.PileGroups3D->GetIntValue(12, 2), 2);
    const TGridTable& first = *T.DLSetData->GetDataValue(0, 0);
    ASSERT_EQ(first.RowCount(), 3);
    EXPECT_EQ(first.GetFloatValue(1, 1), 80);
    EXPECT_EQ(first.GetFloatValue(2, 1), 0);
    EXPECT_EQ(T.DLSetData->GetDataValue(0, 1)->GetFloatValue(0, 1), 600);
    EXPECT_NEAR(T.Pile3Dxyz->GetFloatValue(3, 2), 270, 1e-9);
    EXPECT_NEAR(T.Pile3Dxyz->GetFloatValue(4, 2), 60, 1e-9);
    EXPECT_EQ(T.Pile3Dxyz->GetFloatValue(4, 0), 90);

    // The sets become distributed-load sets of the current model, which
    // holds at most 101 points a set.
    lines[6] = "0 102";
    m = Read(lines);
    EXPECT_EQ(Messages.Texts(),
              TLines{"Error on Line 7 Item 2\rThe count 102 of Distributed Loads lies outside 0 "
                     "to 101."});
}

TEST_F(ReadPreviousVersion7, LaterReleasesOfVersion6AddedValues) {
    struct TCase {
        const char* Tag;
        int NonlinearEISets;
        double RockQuality;
        int EISet;
    };
    // What an early release lacks takes a fixed value: no nonlinear sets, rock quality 0 and EI
    // set 1. The sets arrive with TORVI6.01, the rock quality with TORVI6.02 and the set number
    // with TORVI6.03.
    const TCase cases[] = {
        {"TORVI6", 0, 0, 1},
        {"TORVI6.01", 1, 0, 1},
        {"TORVI6.02", 1, 80, 1},
        {"TORVI6.03", 1, 80, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        auto m = Read(Version6File(c.Tag));
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_TRUE(m->FileReadCompletely);
        EXPECT_EQ(m->Version, c.Tag);
        EXPECT_EQ(m->KNLEI, c.NonlinearEISets);
        EXPECT_EQ(T.NonLinearEI1->RowCount(), c.NonlinearEISets);
        EXPECT_EQ(T.SoilStrength->GetFloatValue(6, 1), c.RockQuality);
        EXPECT_EQ(T.PileTypes->GetDataValue(0, 0)->GetIntValue(6, 0), c.EISet);
        EXPECT_EQ(T.PileTypes->GetDataValue(0, 0)->GetFloatValue(8, 0), 0);
        EXPECT_EQ(m->ALRF, 1.0);
    }
}

TEST_F(ReadPreviousVersion7, Version6KeepsEveryPointOfADistributedLoadSet) {
    TLines lines = FileLines(FixturePath(kVersion6));
    std::string set = "2 12";
    for (int i = 0; i < 12; ++i)
        set += " " + std::to_string(i) + " 1 2";
    // The fixture's last line is its second load set. The new one has set number 2, count 12 and
    // three values a point; point i starts with i, so row 11 must hold 11 in column 0.
    lines.back() = set;
    auto m = Read(lines);
    EXPECT_TRUE(m->FileReadCompletely);
    ASSERT_EQ(T.DLSetData->RowCount(), 2);
    EXPECT_EQ(T.DLSetData->GetDataValue(0, 1)->RowCount(), 12);
    EXPECT_EQ(T.DLSetData->GetDataValue(0, 1)->GetFloatValue(0, 11), 11);
    EXPECT_EQ(m->FV4, 20);
    EXPECT_EQ(T.PileTypes->GetIntValue(4, 0), 2);
}

// Version 4's short layout: a 2-D model without torsion, three cap loads with
// the moment's sign reversed, sections without torsional stiffness.
TEST_F(ReadPreviousVersion7, ShortLayoutOfVersion4) {
    auto m = TOlderFileTest::Read(FileLines(FixturePath(kVersion4)), ReadVersion4ShortBody);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(m->FileReadCompletely);
    EXPECT_TRUE(m->SIUnits());
    // A version 4 file has its units code where the tag would be, so it ends up with the same
    // version text as a file of version 5.
    EXPECT_EQ(m->Version, "TORVI5");
    EXPECT_EQ(m->K2D3D, 2);
    EXPECT_EQ(m->KTM, 0);
    EXPECT_EQ(m->FV1, 500);
    EXPECT_EQ(m->FV2, 20);
    EXPECT_EQ(m->FV3, -10);
    EXPECT_EQ(m->CapL, 2);
    // The sub-groups of a 2-D model go to PileGroups, whereas the piles of the 3-D fixtures go to
    // PileGroups3D.
    ASSERT_EQ(T.PileGroups->RowCount(), 2);
    EXPECT_EQ(T.PileGroups->GetFloatValue(7, 1), 0.9);
    EXPECT_EQ(T.PileTypes->GetDataValue(0, 0)->GetFloatValue(8, 0), 0);
    EXPECT_EQ(T.SoilLayers->GetIntValue(0, 0), 4);
    EXPECT_EQ(m->ALRF, 1.0);
}

// The acceptance file of version 5 and files of versions 4 and 6, each with
// the current file it saves as.
TEST_F(ReadPreviousVersion7, OlderFilesOpenAsTheCurrentFile) {
    struct TCase {
        const char* Fixture;
        // The files of versions 4 and 5 both leave TORVI5, so the tag cannot tell their layouts
        // apart. Here 7 goes with the short layout of version 4 and 6 with the full one.
        int TorviPrev;
        const char* Current;
    };
    const TCase cases[] = {
        {kVersion5, 6, "model/fixtures/Version5Batter3D.tv12d"},
        {kVersion6, 6, "model/fixtures/Version6Piles3D.tv12d"},
        {kVersion4, 7, "model/fixtures/Version4Short.tv12d"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Fixture);
        const std::string saved = SavedAsCurrent(c.Fixture, c.TorviPrev);
        // SavedAsCurrent clears the messages before it opens the file, so this covers the opening
        // and the saving of this fixture alone.
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_EQ(saved, ReadFileBytes(FixturePath(c.Current)));
    }
}

} // namespace
