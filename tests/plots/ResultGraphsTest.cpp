/*
 * Checks the plots' separate curve sets and the functions that relabel a whole TResultGraphs at
 * once. The first test works on a single TGraphPlot, and the others build a fresh TResultGraphs,
 * call one of the adjusting functions and sample graphs that must change beside graphs that must
 * not. Repeated calls show that a setting can be taken back.
 */
#include "plots/ResultGraphs.h"

#include <gtest/gtest.h>

TEST(ResultGraphs, ThreeGraphPlotsKeepTheirSetsApartButShareCurveZeroPoints) {
    TGraphPlot graph("DepDMVPlot", 0, "Deflec., Moment, Shear  vs Distance");
    graph.SetLineCount(2);
    graph.SetCount(4);
    graph.SetLineCount2(3);
    EXPECT_EQ(graph.LineCount2(), 3);
    EXPECT_EQ(graph.Count2(), 4);              // main curve 0's points
    EXPECT_EQ(graph.Lines2(2).Value(), 3.0);   // main curves + 1
    graph.SetCount2(6);
    // From here the second set has six points of its own, while the main set stays at four.
    EXPECT_EQ(graph.Count2(), 6);
    EXPECT_EQ(graph.Count(), 4);
    EXPECT_EQ(graph.LineCount3(), 0);
    graph.SetCount3(5); // no curve: nothing
    EXPECT_EQ(graph.Count3(), 0);
    // The third set has no curve, so even index 0 is out of range.
    EXPECT_ANY_THROW(graph.Lines3(0));
    // Data2(1, 5) and Lines2(1).Data(5) reach the same point, the last of the six.
    graph.Data2(1, 5).x = 7.0;
    EXPECT_EQ(graph.Lines2(1).Data(5).x, 7.0);
}

TEST(ResultGraphs, GraphsCarryTheirTitlesAndClampTheirUnits) {
    TResultGraphs graphs;
    EXPECT_EQ(graphs.XMPlot.XCaption(), "Moment");
    EXPECT_EQ(graphs.XMPlot.XUnits(), "F-L");
    EXPECT_EQ(graphs.XMPlot.YCaption(), "Distance from PileTop");
    EXPECT_EQ(graphs.XMPlot.YUnits(), "L2");
    EXPECT_EQ(graphs.XMPlot.CurveName(), "Pile #");
    EXPECT_TRUE(graphs.XMPlot.XOnTop());
    EXPECT_EQ(graphs.K44RX.YUnits(), "F-L/rad");
    EXPECT_FALSE(graphs.K44RX.XOnTop());
    EXPECT_EQ(graphs.PYPlot.CurveName(), "Depth :");
    EXPECT_TRUE(graphs.DepDyMzVyPlot.ShowThree());
    EXPECT_EQ(graphs.DepDyMzVyPlot.XCaption2(), "Moment z ");
    EXPECT_EQ(graphs.DepDyMzVyPlot.XUnits3(), "F");
    EXPECT_FALSE(graphs.XMPlot.ShowThree());
    EXPECT_EQ(graphs.AlongPiles().size(), 20u);
    // Units are held between 1 and 3: -4 becomes 1 and 9 becomes 3.
    graphs.XMPlot.SetUnits(-4);
    EXPECT_EQ(graphs.XMPlot.Units(), 1);
    graphs.XMPlot.SetUnits(9);
    EXPECT_EQ(graphs.XMPlot.Units(), 3);
}

TEST(ResultGraphs, KipsLabelsTheForcesAlongThePilesAndComeBack) {
    TResultGraphs graphs;
    AdjustLoadGraphs(graphs, true, false);
    // F becomes F1 inside the label, so F-L reads F1-L, while a pure length such as L stays.
    EXPECT_EQ(graphs.XMPlot.XUnits(), "F1-L");
    EXPECT_EQ(graphs.SoilPlot.XUnits(), "F1/L");
    EXPECT_EQ(graphs.EIPlot.XUnits(), "F1-L^2");
    EXPECT_EQ(graphs.DepDefPlot.XUnits(), "L");
    EXPECT_EQ(graphs.DepDMVPlot.XUnits2(), "F1-L");
    EXPECT_EQ(graphs.DepDMVPlot.XUnits3(), "F1");
    // The cap graphs hold the model's own forces.
    EXPECT_EQ(graphs.PCLDX.YUnits(), "F");
    EXPECT_EQ(graphs.XMPlot.Units(), 1);
    // Twice is once.
    AdjustLoadGraphs(graphs, true, false);
    EXPECT_EQ(graphs.XMPlot.XUnits(), "F1-L");
    // Turning the second argument off restores F, and the third moves the units from 1 to 2, on
    // the cap graphs too.
    AdjustLoadGraphs(graphs, false, true);
    EXPECT_EQ(graphs.XMPlot.XUnits(), "F-L");
    EXPECT_EQ(graphs.DepDMVPlot.XUnits3(), "F");
    EXPECT_EQ(graphs.XMPlot.Units(), 2);
    EXPECT_EQ(graphs.PCLDX.Units(), 2);
}

TEST(ResultGraphs, TheSelectionNameGoesIntoTheResultGraphsCaptionsWhenAsked) {
    TResultGraphs graphs;
    SetLoadCaseCombStr(graphs, "Load Case 2", true, true);
    EXPECT_EQ(graphs.XMPlot.UserCaption, "Load Case 2");
    EXPECT_EQ(graphs.K11DX.UserCaption, "Load Case 2");
    EXPECT_EQ(graphs.SpecialPlot.UserCaption, "");
    EXPECT_TRUE(graphs.XMPlot.LimitActive());
    // The same name is passed again, but with the switches off the earlier caption is removed, not
    // left standing.
    SetLoadCaseCombStr(graphs, "Load Case 2", false, false);
    EXPECT_EQ(graphs.XMPlot.UserCaption, "");
    // The option of the 20 active curves goes to every result graph.
    EXPECT_FALSE(graphs.XMPlot.LimitActive());
    EXPECT_FALSE(graphs.PCLDX.LimitActive());
    EXPECT_FALSE(graphs.DepDMVPlot.LimitActive());
}

TEST(ResultGraphs, TheGraphsAlongThePilesSayWhyTheyAreEmpty) {
    TResultGraphs graphs;
    SetEmptyTexts(graphs, "No results to show: Not Analyzed");
    EXPECT_EQ(graphs.DepDefPlot.EmptyText, "No results to show: Not Analyzed");
    EXPECT_EQ(graphs.DepDzMyVzPlot.EmptyText, "No results to show: Not Analyzed");
    EXPECT_EQ(graphs.PYPlot.EmptyText, "");
    // A later call replaces the text of the one before, so an old message does not linger.
    SetEmptyTexts(graphs, "");
    EXPECT_EQ(graphs.DepDefPlot.EmptyText, "");
}
