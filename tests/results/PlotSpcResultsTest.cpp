// The blocks of a special-plot request read from a results file: what is
// kept of each, the blocks without results and the failures.

#include "results/PlotSpcResults.h"

#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A response of two 3-D piles of 2 increments; pile p, station s, column c
// hold base + 100 p + 10 s + c (pile 1-based), the distance column 12 s.
std::string Response(int base) {
    auto n = [](double x) { return std::to_string(x); };
    std::string text = "CAP DISPLACEMENTS";
    // The half in the displacements and the offset of 10 in the forces keep the two rows apart:
    // base 1000 gives displacements from 1000.5 and forces from 1010.
    for (int k = 0; k < 6; ++k)
        text += " " + n(base + 0.5 + k);
    text += "\r\nCAP FORCES";
    for (int k = 0; k < 6; ++k)
        text += " " + n(base + 10 + k);
    text += "\r\nPILES ALONG 2\r\n";
    for (int p = 1; p <= 2; ++p) {
        // The header gives the number of columns and then which ones, here 0, 2 and 19, and each
        // row follows that order. Pile 2, station 1 with base 3000 is written as 12, 3212, 3229.
        text += "PILE " + std::to_string(p) + " STATIONS 3 COLUMNS 3 0 2 19\r\n";
        for (int s = 0; s < 3; ++s)
            text += n(12 * s) + " " + n(base + 100 * p + 10 * s + 2) + " " +
                    n(base + 100 * p + 10 * s + 19) + "\r\n";
    }
    return text;
}

std::string Block(const std::string& kind, int number, int status, int base) {
    const std::string head = kind + " : " + std::to_string(number) + "\r\nNAME n\r\nSTATUS " +
                             std::to_string(status) + "\r\n";
    const std::string end = "END " + kind + " " + std::to_string(number) + "\r\n";
    // Only statuses 1 and 2 bring a PRINT line and a response. With any other status, such as 9
    // for case 2, the block closes right after its STATUS line.
    if (status != 1 && status != 2)
        return head + end;
    return head + "PRINT 111\r\n" + Response(base) + end;
}

// Cases 1 (solved), 2 (not analysed) and 3 (part of the load), no block of
// case 4; combination 1; only the maximum envelope of the cases.
std::string ResultsText() {
    std::string text = "TORVI ENGINE RESULTS\r\nFORMAT 1\r\nUNITS 1\r\nDIMENSION 3\r\nNDOF 6\r\n"
                       "PILES 2\r\n";
    for (int p = 1; p <= 2; ++p)
        text += "PILE " + std::to_string(p) + " COUNT 1 INCREMENTS 2\r\n";
    // The heading announces four cases although only three blocks follow, which makes case 4 a
    // missing block. The bases lie at least a thousand apart, so a value read back shows which
    // block it came from.
    text += "** COMPUTATION RESULTS **\r\nLOAD CASES RESULTS 4\r\n" + Block("LOAD CASE", 1, 1, 1000) +
            Block("LOAD CASE", 2, 9, 2000) + Block("LOAD CASE", 3, 2, 3000) +
            "LOAD COMBINATIONS RESULTS 1\r\n" + Block("LOAD COMB.", 1, 1, 5000) +
            Block("LOAD CASE ENV", 2, 1, 7000) + "** END OF RESULTS **\r\n";
    return text;
}

// Writes the results text afresh for each test, with an expectation of piles and increments that
// matches it. Tests change fExpect or fPath between reads to provoke a failure, while the reader,
// the results and the error text carry over from one Read to the next within a test.
class SpecialPlotRead : public ::testing::Test {
protected:
    void SetUp() override {
        fPath = fDir.File("Group.all");
        std::ofstream(fPath, std::ios::binary) << ResultsText();
        fExpect.Piles = 2;
        fExpect.Increments = {2, 2};
    }
    // In these tests coderead 1 keeps one pile through the blocks, 2 keeps the cap alone, and 0
    // keeps every pile of a single block. codecasecomb is 1 for load cases and 2 for combinations.
    bool Read(int coderead, int npile, int codecasecomb, int ncasecomb, int kenve, int blocks,
              bool report = false) {
        return ReadSpecialPlot(fReader, fPath, fExpect, coderead, npile, codecasecomb, ncasecomb,
                               kenve, blocks, fResults, fError, report);
    }

    TTempDir fDir;
    std::string fPath;
    TResultExpectation fExpect;
    TResultsFileReader fReader;
    TSpecialPlotResults fResults;
    std::string fError;
    TRecordingMessageSink fSink;
};

TEST_F(SpecialPlotRead, OnePileThroughTheCasesKeepsOnlyThatPile) {
    ASSERT_TRUE(Read(1, 2, 1, 2, 0, 4)) << fError;
    ASSERT_EQ(fResults.Blocks.size(), 4u);
    // Case 2 has status 9 and case 4 has no block. Both count as without results, and the reading
    // still succeeds.
    EXPECT_EQ(fResults.WithoutResults(), (std::vector<int>{2, 4}));
    const TSpecialPlotBlock& third = fResults.Blocks[2];
    EXPECT_EQ(third.Number, 3);
    ASSERT_TRUE(third.HasResults);
    // Only pile 2 was asked for, so it sits at index 0 whatever its number in the file.
    ASSERT_EQ(third.Response.Along.size(), 1u);
    EXPECT_DOUBLE_EQ(third.Response.Along[0][1][19], 3000 + 200 + 10 + 19);
    EXPECT_DOUBLE_EQ(third.Response.Along[0][2][0], 24);
    // Column 19 is the third of the listed columns 0, 2 and 19, hence place 2.
    EXPECT_EQ(third.Response.ColumnIndex[0][19], 2);
    EXPECT_TRUE(third.Response.Heads.empty());
    EXPECT_TRUE(fSink.Texts().empty());
}

TEST_F(SpecialPlotRead, TheCapThroughTheCasesKeepsNoPile) {
    ASSERT_TRUE(Read(2, 4, 1, 4, 0, 3)) << fError;
    ASSERT_EQ(fResults.Blocks.size(), 3u);
    EXPECT_TRUE(fResults.Blocks[0].Response.Along.empty());
    EXPECT_DOUBLE_EQ(fResults.Blocks[0].Response.CapForce[4], 1014);
    // Block 2 is case 3 with base 3000, so the fourth displacement is 3000 + 0.5 + 3.
    EXPECT_DOUBLE_EQ(fResults.Blocks[2].Response.CapDisplacement[3], 3003.5);
    EXPECT_EQ(fResults.WithoutResults(), (std::vector<int>{2}));
}

TEST_F(SpecialPlotRead, EveryPileOfOneBlockAndForcesNeverInKips) {
    fExpect.Kips = true;
    ASSERT_TRUE(Read(0, 1, 1, 1, 0, 4)) << fError;
    ASSERT_EQ(fResults.Blocks.size(), 1u);
    ASSERT_EQ(fResults.Blocks[0].Response.Along.size(), 2u);
    // Column 19 (the stress) would be divided under kips.
    EXPECT_DOUBLE_EQ(fResults.Blocks[0].Response.Along[1][0][19], 1000 + 200 + 19);
    // A case read without results is no failure; its block says so.
    ASSERT_TRUE(Read(0, 2, 1, 2, 0, 4)) << fError;
    EXPECT_EQ(fResults.WithoutResults(), (std::vector<int>{2}));
}

TEST_F(SpecialPlotRead, TheEnvelopesAreTheTwoEnvelopeBlocks) {
    ASSERT_TRUE(Read(1, 1, 1, 1, 1, 4)) << fError;
    // The four blocks passed do not set the count here: envelopes are always two blocks, minimum
    // and maximum. The file holds only number 2, so number 1 is listed as without results.
    ASSERT_EQ(fResults.Blocks.size(), 2u);
    EXPECT_TRUE(fResults.Envelopes);
    EXPECT_EQ(fResults.WithoutResults(), (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(fResults.Blocks[1].Response.Along[0][0][2], 7000 + 100 + 2);
    // The pile argument is 2 and the combination argument 1. The value 5010 belongs to combination
    // 1, so the last of them picks the block.
    ASSERT_TRUE(Read(0, 2, 2, 1, 0, 1)) << fError;
    EXPECT_DOUBLE_EQ(fResults.Blocks[0].Response.CapForce[0], 5010);
}

TEST_F(SpecialPlotRead, FailuresLeaveNothingAndReportOnlyWhenAsked) {
    // The one block of a plot for multiple piles is missing.
    EXPECT_FALSE(Read(0, 4, 1, 4, 0, 4));
    // Case 4 was merely listed as without results when reading through the cases; as the only
    // block wanted, its absence is a failure, and the error names it.
    EXPECT_NE(fError.find("LOAD CASE : 4"), std::string::npos) << fError;
    EXPECT_TRUE(fResults.Blocks.empty());
    EXPECT_TRUE(fSink.Texts().empty());
    // The file says PILES 2, so an expectation of 3 makes it the file of another model.
    fExpect.Piles = 3;
    EXPECT_FALSE(Read(1, 1, 1, 1, 0, 3, true));
    EXPECT_EQ(fError, "the results file does not belong to this model");
    EXPECT_EQ(fSink.Texts(), std::vector<std::string>{"An error occured in reading data for special plot."});
    fExpect.Piles = 2;
    fPath = fDir.File("missing.all");
    EXPECT_FALSE(Read(2, 0, 1, 0, 0, 3));
    EXPECT_TRUE(fResults.Blocks.empty());
    // No block asked for at all.
    fPath = fDir.File("Group.all");
    EXPECT_FALSE(Read(1, 1, 1, 1, 0, 0));
}

} // namespace
