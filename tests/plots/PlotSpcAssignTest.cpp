/*
 * Checks how results that were read in blocks become the curves of the special plot. The request
 * decides what a curve is: a pile at one case, a case at one pile, or a single curve for the cap
 * with a point per case. The test data encodes its own origin in each value, so an expected number
 * tells which block, pile, station and column were read. Block 2 has no results in any test that
 * keeps it.
 */
#include "plots/GraphPlot.h"
#include "plots/PlotSpcAssign.h"
#include "results/PlotSpcResults.h"

#include <gtest/gtest.h>

namespace {

// Three blocks of two 3-D piles of 2 increments, the second without
// results. Block b, pile i, station s and column c give 1000 b + 100 i +
// 10 s + c; the distance (column 0) is 12 s. The piles list columns 0 to 23.
TResponseData Response(int b, int piles) {
    TResponseData r;
    r.HasAlong = true;
    for (int k = 0; k < 6; ++k) {
        // The fractions .5 and .25 tell a displacement from a force that has the same block and
        // component.
        r.CapDisplacement[k] = 1000 * b + k + 0.5;
        r.CapForce[k] = 1000 * b + k + 0.25;
    }
    // There are four rows but three stations for 2 increments. The spare row stays zero, and a
    // curve of four points would reveal that it was read.
    r.Along.assign(piles, std::vector<TPileStationRow>(4, TPileStationRow{}));
    r.ColumnIndex.assign(piles, {});
    for (int i = 0; i < piles; ++i) {
        // -1 marks a column the pile does not list; those after 23 keep it.
        r.ColumnIndex[i].fill(-1);
        for (int c = 0; c < 24; ++c)
            r.ColumnIndex[i][c] = c;
        for (int s = 0; s < 3; ++s) {
            for (int c = 1; c < 24; ++c)
                r.Along[i][s][c] = 1000 * b + 100 * i + 10 * s + c;
            r.Along[i][s][0] = 12 * s;
        }
    }
    return r;
}

class SpecialPlotAssign : public ::testing::Test {
protected:
    void Blocks(int coderead, int piles) {
        fResults.coderead = coderead;
        for (int b = 1; b <= 3; ++b) {
            TSpecialPlotBlock block;
            block.Number = b;
            block.HasResults = b != 2;
            if (block.HasResults)
                block.Response = Response(b, piles);
            // Blocks are appended, so a second call within one test would add three more.
            fResults.Blocks.push_back(block);
        }
    }
    TSpecialPlotFill Assign() { return AssignSpecialPlot(fResults, fRequest, {2, 2}, true, fGraph); }

    TSpecialPlotResults fResults;
    TSpecialPlotRequest fRequest;
    TGraphPlot fGraph{"SpecialPlot", 0, ""};
};

TEST_F(SpecialPlotAssign, EveryPileAtOneCase) {
    Blocks(0, 2);
    // One case needs a single block; both piles are inside it.
    fResults.Blocks.resize(1);
    fRequest = {0, 1, 2, 1, 8, 0}; // moment z: column 9
    ASSERT_EQ(Assign(), TSpecialPlotFill::Filled);
    ASSERT_EQ(fGraph.LineCount(), 2);
    ASSERT_EQ(fGraph.Lines(1).Count(), 3);
    // 1129 is block 1, second pile, station 2, column 9. The column is one more than the requested
    // variable 8, as column 0 holds the distance.
    EXPECT_DOUBLE_EQ(fGraph.Lines(1).Data(2).x, 1000 + 100 + 20 + 9);
    EXPECT_DOUBLE_EQ(fGraph.Lines(1).Data(2).y, 24);
    EXPECT_EQ(fGraph.Caption(), "Load Comb. 1");
    fRequest.kenve = 1;
    Assign();
    EXPECT_EQ(fGraph.Caption(), "Minimum Envelope, Load Combinations");
}

TEST_F(SpecialPlotAssign, OnePileThroughTheCases) {
    Blocks(1, 1);
    // Pile 2 is requested although the blocks hold one pile: with this coderead a block carries
    // just the requested pile, found at index 0.
    fRequest = {1, 2, 1, 2, 17, 0}; // axial force: column 18
    ASSERT_EQ(Assign(), TSpecialPlotFill::Filled);
    ASSERT_EQ(fGraph.LineCount(), 3);
    // A case without results keeps its place as an empty curve, so curve numbers still match case
    // numbers.
    EXPECT_EQ(fGraph.Lines(1).Count(), 0);
    ASSERT_EQ(fGraph.Lines(2).Count(), 3);
    EXPECT_DOUBLE_EQ(fGraph.Lines(2).Data(1).x, 3000 + 10 + 18);
    EXPECT_EQ(fGraph.Caption(), "");
}

TEST_F(SpecialPlotAssign, TheCapHasAPointPerCaseWithResults) {
    Blocks(2, 0);
    fRequest = {2, 4, 1, 4, 3, 0}; // Moment Y against Rotation X
    ASSERT_EQ(Assign(), TSpecialPlotFill::Filled);
    ASSERT_EQ(fGraph.LineCount(), 1);
    // Unlike the curves per case, the cap's curve skips block 2 and has two points, not three.
    ASSERT_EQ(fGraph.Lines(0).Count(), 2);
    // x is displacement 3 and y is force 4 of block 1: 1000 + 3 + 0.5 and 1000 + 4 + 0.25.
    EXPECT_DOUBLE_EQ(fGraph.Lines(0).Data(0).x, 1003.5);
    EXPECT_DOUBLE_EQ(fGraph.Lines(0).Data(0).y, 1004.25);
    EXPECT_DOUBLE_EQ(fGraph.Lines(0).Data(1).x, 3003.5);
}

TEST_F(SpecialPlotAssign, AVariableNoPileListsDrawsNothing) {
    Blocks(1, 1);
    for (TSpecialPlotBlock& block : fResults.Blocks)
        if (block.HasResults)
            block.Response.ColumnIndex[0][24] = -1;
    fRequest = {1, 1, 2, 1, 23, 0}; // Dem/Cap Bending: column 24
    EXPECT_EQ(Assign(), TSpecialPlotFill::VariableMissing);
    // The curves may exist after a missing variable, but they must not hold points.
    for (int q = 0; q < fGraph.LineCount(); ++q)
        EXPECT_EQ(fGraph.Lines(q).Count(), 0);
    // Listed, the ratio is plotted.
    for (TSpecialPlotBlock& block : fResults.Blocks)
        if (block.HasResults) {
            block.Response.ColumnIndex[0][24] = 24;
            block.Response.Along[0][1][24] = 0.75;
        }
    EXPECT_EQ(Assign(), TSpecialPlotFill::Filled);
    EXPECT_DOUBLE_EQ(fGraph.Lines(0).Data(1).x, 0.75);
    // Nothing with results at all is no missing variable.
    for (TSpecialPlotBlock& block : fResults.Blocks)
        block.HasResults = false;
    // With no block to look in, the variable cannot be called missing, so the outcome is Filled
    // with nothing to draw.
    EXPECT_EQ(Assign(), TSpecialPlotFill::Filled);
}

} // namespace
