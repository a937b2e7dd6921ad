/*
 * Checks the step from a graph to the scene that is drawn. ScenePlot gathers titles, display
 * settings and the logical windows handed to it, GraphBounds works out such windows from the data,
 * and LegendRows lists the active curves. Titles and windows are held in arrays of three, of which
 * a plain graph uses the first entry.
 */
#include "plots/PlotScene.h"
#include "plots/ResultGraphs.h"

#include <gtest/gtest.h>

namespace {

// Zeroed windows for the tests that look at titles alone; ScenePlot takes its windows from the
// caller.
const TFloatRect kNoBounds[3] = {};

TEST(PlotScene, AxisTitlesCarryTheUnitLabelsOfTheGraph) {
    TResultGraphs graphs;
    const TPlotScene moments = ScenePlot(graphs.XMPlot, kNoBounds);
    EXPECT_EQ(moments.XTitle[0], "Moment (lbs-in)");
    EXPECT_EQ(moments.YTitle[0], "Distance from PileTop (ft)");
    // Changing the unit system changes the label in the title: the moment is now in kN-m. The
    // title is put together when the scene is made, so the scene has to be taken after this call.
    graphs.PCMRX.SetUnits(2);
    const TPlotScene rotation = ScenePlot(graphs.PCMRX, kNoBounds);
    EXPECT_EQ(rotation.XTitle[0], "Rotation X (rad)");
    EXPECT_EQ(rotation.YTitle[0], "Moment X (kN-m)");
    // An empty unit drops the brackets and the space before them, not just the text between them.
    graphs.PCMRX.SetXUnits("");
    EXPECT_EQ(ScenePlot(graphs.PCMRX, kNoBounds).XTitle[0], "Rotation X");
}

TEST(PlotScene, EachOfThreeGraphsHasItsOwnTitles) {
    TResultGraphs graphs;
    const TPlotScene three = ScenePlot(graphs.DepDyMzVyPlot, kNoBounds);
    EXPECT_TRUE(three.ShowThree);
    EXPECT_EQ(three.XTitle[0], "Deflection y (in)");
    // Both spaces before the bracket belong to the expected title; the comparison is exact.
    EXPECT_EQ(three.XTitle[1], "Moment z  (lbs-in)");
    EXPECT_EQ(three.XTitle[2], "Shear y (lbs)");
    EXPECT_EQ(three.YTitle[2], "Distance from PileTop (ft)");
}

TEST(PlotScene, TheSceneTakesTheDisplaySettingsAndTheLogicalWindows) {
    TGraphPlot graph("DepDefPlot", 17, "Deflection vs Distance");
    graph.SetShowLayers(true);
    graph.SetWallLineCount(2);
    graph.SetShowWall(true);
    graph.LayersTop = 1.5;
    graph.SetSizeFont(20);
    graph.SetMarkers(5);
    // Setting a text is enough for HasUserCaption to be true in the layout options below.
    graph.UserCaption = "Load Case 1";
    graph.UserCaptionOnTop = true;
    const TFloatRect bounds[3] = {{0, 40, -1, 0}, {}, {}};
    const TPlotScene scene = ScenePlot(graph, bounds);
    EXPECT_DOUBLE_EQ(scene.LogicBounds[0].Right, 40);
    EXPECT_EQ(scene.Strip.WallLineCount, 2);
    EXPECT_TRUE(scene.Strip.ShowWall);
    EXPECT_DOUBLE_EQ(scene.Strip.LayersTop, 1.5);
    EXPECT_EQ(scene.SizeFont, 20);
    EXPECT_EQ(scene.Markers, 5);
    const TLayoutOptions layout = GraphLayoutOptions(graph);
    EXPECT_TRUE(layout.XOnTop && layout.HasUserCaption && layout.UserCaptionOnTop &&
                layout.ShowLayers && !layout.ShowThree);
    // The scene derives its own layout options, which must agree with those taken directly from
    // the graph.
    EXPECT_EQ(scene.Layout().HasUserCaption, true);
}

TEST(PlotScene, TheLegendListsTheActiveCurvesAsTheCaptionHandlerWritesThem) {
    TGraphPlot graph("XMPlot", 18, "Moment vs Distance");
    graph.SetCurveName("Pile #");
    graph.SetLineCount(4);
    graph.Lines(1).SetActive(false);
    graph.SetonGetCaption([](int index, std::string& value) {
        // The index passed in is the curve's, not the row's: curve 3 is listed in row 2 because
        // curve 1 is inactive.
        if (index == 3)
            value += " (battered)";
    });
    const std::vector<TLegendRow> rows = LegendRows(graph);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Text, "Pile #1");
    EXPECT_EQ(rows[1].Curve, 2);
    EXPECT_EQ(rows[2].Text, "Pile #4 (battered)");
    EXPECT_EQ(rows[2].Curve, 3);
}

TEST(PlotScene, TheWindowsOfTheThreeSetsAreTakenApart) {
    TResultGraphs graphs;
    TGraphPlot& dmv = graphs.DepDMVPlot;
    dmv.SetLineCount(1);
    dmv.SetLineCount2(1);
    dmv.SetLineCount3(1);
    dmv.SetCount(2);
    dmv.SetCount2(2);
    dmv.SetCount3(2);
    // One point per set gets a value of its own size and sign, so a window computed from the wrong
    // set would show.
    dmv.Data(0, 1) = {0.6, 30};
    dmv.Data2(0, 1) = {-1500, 30};
    dmv.Data3(0, 1) = {25, 30};
    TFloatRect bounds[3];
    GraphBounds(dmv, bounds);
    EXPECT_DOUBLE_EQ(bounds[0].Right, 0.6);
    // A negative value extends the window to the left, so the smallest x is found here and not the
    // largest magnitude.
    EXPECT_DOUBLE_EQ(bounds[1].Left, -1500);
    EXPECT_DOUBLE_EQ(bounds[2].Right, 25);
    EXPECT_DOUBLE_EQ(bounds[2].Bottom, 30);
}

} // namespace
