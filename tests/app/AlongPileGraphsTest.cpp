#include "app/AlongPileGraphs.h"
#include "plots/ResultGraphs.h"

#include <gtest/gtest.h>

namespace {

using TAlong = std::vector<std::vector<std::array<double, 30>>>;

// Piles of stations with distinct values in every column: the distance
// depth * station, then 100 * pile + 10 * station + column.
TAlong Along(int piles, int stations, double depth) {
    TAlong along(piles, std::vector<std::array<double, 30>>(stations));
    for (int p = 0; p < piles; ++p)
        for (int s = 0; s < stations; ++s)
            for (int c = 0; c < 30; ++c)
                along[p][s][c] = c == 0 ? depth * s : 100.0 * p + 10.0 * s + c;
    return along;
}

} // namespace

// Two piles of 2 and 1 increments.
TEST(AlongPileGraphs, OneCurvePerPileOfItsStationsInFeet) {
    const TAlong along = Along(2, 4, 24.0);
    TResultGraphs graphs;
    ASSERT_TRUE(AssignGeneralPLots(graphs, along, {2, 1}, true, false));
    EXPECT_EQ(graphs.XMPlot.LineCount(), 2);
    EXPECT_EQ(graphs.XMPlot.Lines(0).Count(), 3);
    EXPECT_EQ(graphs.XMPlot.Lines(1).Count(), 2);
    EXPECT_DOUBLE_EQ(graphs.XMPlot.Lines(1).Data(1).x, 121.0); // resultant moment in 3-D
    EXPECT_DOUBLE_EQ(graphs.XMPlot.Lines(1).Data(1).y, 2.0);   // 24 in
    EXPECT_DOUBLE_EQ(graphs.XMPlotY.Lines(0).Data(2).x, 30.0);
    ASSERT_TRUE(AssignGeneralPLots(graphs, along, {2, 1}, false, true));
    EXPECT_DOUBLE_EQ(graphs.XMPlot.Lines(1).Data(1).x, 119.0); // moment z in 2-D
    EXPECT_DOUBLE_EQ(graphs.XMPlot.Lines(1).Data(1).y, 24.0);  // metres kept
    // No values along the piles: the graphs are empty.
    EXPECT_FALSE(AssignGeneralPLots(graphs, {}, {}, true, false));
    EXPECT_EQ(graphs.XMPlot.LineCount(), 1);
    EXPECT_FALSE(graphs.XMPlot.HasData());
}

TEST(AlongPileGraphs, ThreeGraphPlotsHoldDeflectionMomentAndShearOfEachPile) {
    const TAlong along = Along(2, 3, 12.0);
    TResultGraphs graphs;
    ASSERT_TRUE(AssignGeneralPLots(graphs, along, {2, 1}, true, false));
    TGraphPlot& dmv = graphs.DepDMVPlot;
    ASSERT_EQ(dmv.LineCount(), 2);
    ASSERT_EQ(dmv.LineCount2(), 2);
    ASSERT_EQ(dmv.LineCount3(), 2);
    EXPECT_EQ(dmv.Lines3(1).Count(), 2);
    EXPECT_DOUBLE_EQ(dmv.Lines(1).Data(1).x, 114.0);  // resultant deflection
    EXPECT_DOUBLE_EQ(dmv.Lines2(1).Data(1).x, 121.0); // resultant moment
    EXPECT_DOUBLE_EQ(dmv.Lines3(1).Data(1).x, 124.0); // resultant shear
    EXPECT_DOUBLE_EQ(dmv.Lines3(1).Data(1).y, 1.0);   // 12 in
    EXPECT_DOUBLE_EQ(graphs.DepDzMyVzPlot.Lines2(0).Data(2).x, 30.0); // moment y
    EXPECT_EQ(dmv.XCaption2(), "Resultant Moment");
    EXPECT_EQ(graphs.SoilPlot.XCaption(), "Resultant Soil Reaction");
    ASSERT_TRUE(AssignGeneralPLots(graphs, along, {2, 1}, false, true));
    EXPECT_DOUBLE_EQ(dmv.Lines2(1).Data(1).x, 119.0); // moment z in 2-D
    EXPECT_EQ(dmv.XCaption(), "Deflection");
    EXPECT_EQ(graphs.XMPlot.XCaption(), "Moment");
    // Emptied: one curve of one point in every set; the curve graphs stay.
    graphs.LSPlot1.SetLineCount(2);
    EXPECT_FALSE(AssignGeneralPLots(graphs, {}, {}, true, false));
    EXPECT_EQ(dmv.LineCount3(), 1);
    EXPECT_EQ(dmv.Count3(), 1);
    EXPECT_EQ(graphs.LSPlot1.LineCount(), 2);
    InitGraphs(graphs);
    EXPECT_EQ(graphs.LSPlot1.LineCount(), 1);
    EXPECT_EQ(dmv.Count2(), 1);
}
