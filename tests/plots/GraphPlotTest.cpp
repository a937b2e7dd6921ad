/*
 * Checks the graph object behind a plot window: its curve sets, the naming of curves, the read
 * interface, the window it opens, and the collection that finds graphs by tag or name. New curves
 * copy the point count of curve 0 and are numbered on from the main curves, so the order of
 * SetLineCount and SetCount matters. Windows come from a factory that has to be registered first;
 * the tests register a fake one whose log shows each create, show and free. The last test restores
 * a remembered list of graphs by name through the same Show call.
 */
#include "plots/GraphPlot.h"
#include "platform/Exception.h"
#include "plots/RememberedPlots.h"
#include "plots/ResultGraphs.h"
#include "support/FakePlotForms.h"
#include "support/UserNumberFormat.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// Gives each test a fresh graph with the same name, tag and caption. The object is built directly
// in the caller's variable, so returning it needs no copy.
TGraphPlot NewGraph() {
    return TGraphPlot("DepDefPlot", 17, "Deflection vs Distance");
}

TEST(GraphPlot, CurvesTakeThePointsOfTheFirstCurve) {
    TGraphPlot graph("DepDefPlot", 17, "Deflection vs Distance");
    EXPECT_EQ(graph.Count(), 0);
    // Without curves a point count is lost.
    graph.SetCount(5);
    EXPECT_EQ(graph.Count(), 0);
    graph.SetLineCount(3);
    EXPECT_EQ(graph.LineCount(), 3);
    // The 5 set before there were curves was not stored, so the new curves start without points.
    EXPECT_EQ(graph.Count(), 0);
    graph.SetCount(5);
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(graph.Lines(line).Count(), 5);
        // A curve's value starts as its one-based position, which its default name then shows.
        EXPECT_EQ(graph.Lines(line).Value(), line + 1);
        EXPECT_EQ(graph.Data(line, 4).x, 0);
        EXPECT_EQ(graph.Data(line, 4).y, 0);
    }
}

TEST(GraphPlot, SurplusCurvesGoFromTheEndAndNewOnesAreNumberedOn) {
    TGraphPlot graph("XMPlot", 18, "Moment vs Distance");
    graph.SetLineCount(3);
    graph.SetCount(7);
    // Marks the last of the seven points, to prove below that curve 1 survives both the change of
    // the curve count and a larger point count.
    graph.Data(1, 6) = {2.5, -3};
    graph.Lines(2).SetValue(99);
    // Dropping to two curves deletes curve 2 together with its value 99. The curve made in its
    // place by the next call starts again with value 3.
    graph.SetLineCount(2);
    graph.SetLineCount(4);
    ASSERT_EQ(graph.LineCount(), 4);
    EXPECT_EQ(graph.Data(1, 6).x, 2.5);
    EXPECT_EQ(graph.Data(1, 6).y, -3);
    EXPECT_EQ(graph.Lines(2).Value(), 3);
    EXPECT_EQ(graph.Lines(3).Value(), 4);
    // The new curve takes seven points from curve 0, not zero.
    EXPECT_EQ(graph.Lines(3).Count(), 7);
    // Existing points keep their values when the count grows.
    graph.SetCount(8);
    EXPECT_EQ(graph.Data(1, 6).x, 2.5);
    EXPECT_EQ(graph.Data(1, 7).x, 0);
    graph.SetLineCount(-1);
    EXPECT_EQ(graph.LineCount(), 0);
}

TEST(GraphPlot, NewCurvesOfEverySetTakeCurveZeroPointsAndTheMainNumbering) {
    TGraphPlot graph = NewGraph();
    graph.SetLineCount(4);
    graph.SetCount(6);
    for (int line = 0; line < 4; ++line) {
        ASSERT_EQ(graph.Lines(line).Count(), 6);
        EXPECT_EQ(graph.Data(line, 5).x, 0);
        EXPECT_TRUE(graph.Lines(line).Visible());
        EXPECT_TRUE(graph.Lines(line).Active());
    }
    graph.DefLineNames() = {"A", "B", "C", "D", "E", "F"};
    // Curves of the second set and of the layers take their value from the main curve count, 4 + 1
    // = 5, and not from their place in their own set. Both curves of the second set therefore read
    // 5.
    graph.SetLineCount2(2);
    graph.SetLayerLineCount(1);
    for (int line = 0; line < 2; ++line) {
        EXPECT_EQ(graph.Lines2(line).Value(), 5);
        EXPECT_EQ(graph.Lines2(line).Count(), 6);
        // Only main curves take a default name.
        EXPECT_EQ(graph.Lines2(line).LineName(), "Curve #5");
    }
    EXPECT_EQ(graph.LayerLines(0).LineName(), "Curve #5");
    // The layer count starts from the six points of curve 0 and can then be changed without
    // touching the main count.
    EXPECT_EQ(graph.LayerCount(), 6);
    graph.SetLayerCount(2);
    EXPECT_EQ(graph.LayerCount(), 2);
    EXPECT_EQ(graph.Count(), 6);
    EXPECT_EQ(graph.Lines(3).LineName(), "D");
}

TEST(GraphPlot, ACurveIsNamedByItsOwnNameThenItsDefaultNameThenTheCurveName) {
    TGraphPlot graph = NewGraph();
    graph.SetLineCount(1);
    // Growing from one curve to three keeps the numbering going: the added ones get 2 and 3.
    graph.SetLineCount(3);
    EXPECT_EQ(graph.Lines(1).Value(), 2);
    EXPECT_EQ(graph.Lines(1).LineName(), "Curve #2");
    EXPECT_EQ(graph.Lines(2).LineName(), "Curve #3");
    // With two default names for three curves, the third still falls back to the curve name and
    // its value.
    graph.DefLineNames() = {"Pile 1", "Pile 2"};
    EXPECT_EQ(graph.Lines(1).LineName(), "Pile 2");
    EXPECT_EQ(graph.Lines(2).LineName(), "Curve #3");
    graph.Lines(1).SetLineName("Front row");
    EXPECT_EQ(graph.Lines(1).LineName(), "Front row");
    graph.Lines(1).SetLineName("");
    EXPECT_EQ(graph.Lines(1).LineName(), "Pile 2");
    graph.SetCurveName("Pile #");
    EXPECT_EQ(graph.Lines(2).LineName(), "Pile #3");
}

TEST(GraphPlot, ACurveValueReadsInTheShortestFormWithTheUsersSeparator) {
    TResultGraphs graphs;
    // The curve name of this graph is "Depth :", so the value that follows is a real number and
    // not a curve index.
    TGraphPlot& py = graphs.PYPlot;
    py.SetLineCount(1);
    py.Lines(0).SetValue(12.5);
    EXPECT_EQ(py.Lines(0).LineName(), "Depth :12.5");
    // The sum is 0.30000000000000004 as a double; the name has to show it as 0.3.
    py.Lines(0).SetValue(0.1 + 0.2);
    EXPECT_EQ(py.Lines(0).LineName(), "Depth :0.3");
    // From here until the end of the test the decimal separator is a comma.
    TUserNumberFormat comma(',');
    py.Lines(0).SetValue(12.5);
    EXPECT_EQ(py.LineName(0), "Depth :12,5");
}

TEST(GraphPlot, DisplaySettingsStartAsTheGraphsOfTheMainWindowHaveThem) {
    const TGraphPlot graph = NewGraph();
    EXPECT_TRUE(graph.ShowLegend());
    EXPECT_TRUE(graph.ShowFontWidth());
    EXPECT_TRUE(graph.LimitActive());
    EXPECT_FALSE(graph.ShowLayers() || graph.ShowWall() || graph.AnyChange() ||
                 graph.UserCaptionOnTop || graph.Yreversed);
    EXPECT_EQ(graph.WallLineCount(), 0);
    EXPECT_EQ(graph.SizeFont(), 10);
    EXPECT_EQ(graph.LegendFont(), 11);
    EXPECT_EQ(graph.WidthLine(), 1);
    EXPECT_EQ(graph.Markers(), 1);
    EXPECT_EQ(graph.LayersTop, 0);
    EXPECT_FALSE(graph.HasSomethingToDraw());
    // No caption handler is set at first, so the function object tests as false.
    EXPECT_FALSE(graph.onGetCaption());
}

TEST(GraphPlot, TheReadInterfaceGivesTheCurvesTitlesAndUnits) {
    TResultGraphs graphs;
    graphs.XMPlot.SetLineCount(2);
    // Points are given to curve 1 alone. Count reports curve 0, so it stays 0 below although curve
    // 1 has three points.
    graphs.XMPlot.Lines(1).SetCount(3);
    graphs.XMPlot.Data(1, 2) = {4.5, -6};
    graphs.XMPlot.SetUnits(2);
    const IGraphData& data = graphs.XMPlot;
    EXPECT_EQ(data.Caption(), "Moment vs Distance");
    EXPECT_EQ(data.XCaption(), "Moment");
    // The interface hands out the unit code itself, not a label for it.
    EXPECT_EQ(data.YUnits(), "L2");
    EXPECT_EQ(data.Units(), 2);
    EXPECT_TRUE(data.XOnTop());
    EXPECT_EQ(data.LineCount(), 2);
    EXPECT_EQ(data.Count(), 0);
    EXPECT_EQ(data.LineName(1), "Pile #2");
    ASSERT_EQ(data.Points(1).size(), 3u);
    EXPECT_EQ(data.Points(1)[2].y, -6);
    EXPECT_THROW(data.Points(2), EListError);
}

TEST(GraphPlot, DataOutsideTheCurvesIsTheListIndexError) {
    TGraphPlot graph = NewGraph();
    graph.SetLineCount(1);
    graph.SetCount(2);
    EXPECT_THROW(graph.Data(1, 0), EListError);
    // Two points means indexes 0 and 1, so an index equal to the count is already outside.
    EXPECT_THROW(graph.Data(0, 2), EListError);
    EXPECT_THROW(graph.Data(0, -1), EListError);
    try {
        graph.Lines(3);
    } catch (const EListError& error) {
        // The message names the index that was asked for.
        EXPECT_EQ(error.Message(), "List index out of bounds (3)");
    }
}

TEST(GraphPlot, HasDataNeedsTwoPointsInTheFirstCurve) {
    TGraphPlot graph = NewGraph();
    EXPECT_FALSE(graph.HasData());
    graph.SetLineCount(1);
    // One point makes no line, so the graph still counts as having no data.
    graph.SetCount(1);
    EXPECT_FALSE(graph.HasData());
    graph.SetCount(2);
    EXPECT_TRUE(graph.HasData());
}

TEST(GraphPlot, ShowOpensTheWindowOnceAndHideFreesIt) {
    TGraphPlot graph = NewGraph();
    // No window can be made without a factory.
    graph.Show();
    // Show without a factory does nothing and leaves the graph without a window, rather than
    // failing.
    EXPECT_FALSE(graph.FormExists());

    // While this object lives, Show can make windows, and their calls are written to its log.
    TFakePlotFormFactory forms;
    graph.Show();
    graph.Show();
    EXPECT_TRUE(graph.FormExists());
    graph.Hide();
    EXPECT_FALSE(graph.FormExists());
    graph.Show();
    // The second Show reuses the window, so there is one create for two shows. Hide destroys it,
    // so the Show after it has to create a new one.
    EXPECT_EQ(forms.Log, (TLog{"Create DepDefPlot", "Show DepDefPlot", "Show DepDefPlot",
                               "Free DepDefPlot", "Create DepDefPlot", "Show DepDefPlot"}));
    // The window the user closed gives the graph's hold up.
    graph.ReleaseForm().reset();
    // ReleaseForm hands the window over to the caller, who destroys it; the graph then knows of no
    // window and may open another.
    EXPECT_FALSE(graph.FormExists());
}

TEST(ResultGraphs, FiftyGraphsNumberedByTheirTags) {
    TResultGraphs graphs;
    const std::vector<TGraphPlot*> all = graphs.All();
    ASSERT_EQ(all.size(), 50u);
    std::set<std::string> names;
    std::set<int> tags;
    int untagged = 0;
    for (TGraphPlot* graph : all) {
        // Inserting into a set reports false for a duplicate, so this proves the names unique.
        EXPECT_TRUE(names.insert(graph->Name()).second) << graph->Name();
        // Tag 0 marks a graph without a number and may repeat; the other 41 tags must differ.
        if (graph->Tag() == 0)
            ++untagged;
        else
            EXPECT_TRUE(tags.insert(graph->Tag()).second) << graph->Name();
    }
    EXPECT_EQ(untagged, 9);
    EXPECT_EQ(graphs.ByTag(17), &graphs.DepDefPlot);
    EXPECT_EQ(graphs.ByTag(47), &graphs.K33RZ);
    EXPECT_EQ(graphs.ByTag(41), &graphs.EIPlot);
    // Tag 0 finds nothing although nine graphs carry it, because it does not identify one.
    EXPECT_EQ(graphs.ByTag(0), nullptr);
    EXPECT_EQ(graphs.ByTag(35), nullptr);
    EXPECT_EQ(graphs.ByName("DepDMVPlot"), &graphs.DepDMVPlot);
    EXPECT_EQ(graphs.ByName("PMTRX"), &graphs.PMTRX);
    EXPECT_EQ(graphs.ByName(""), nullptr);
    EXPECT_EQ(graphs.DepDMVPlot.Caption(), "Deflec., Moment, Shear  vs Distance");
    EXPECT_EQ(graphs.EIPlot.Caption(), "EI z dir vs Distance");
}

TEST(RememberedPlots, ReopenTheRememberedGraphsAndBringTheActiveForward) {
    TFakePlotFormFactory forms;
    TResultGraphs graphs;
    TRememberedPlots plots;
    // The list mixes a graph without a tag number, an empty entry and an unknown name. The count
    // below covers all five entries, so the loop has to skip the bad ones and go on to DepDefPlot.
    plots.kprevplots = {"XMPlot", "DepDMVPlot", "", "DepDefPlot", "NoSuchPlot"};
    plots.nprevplots = 5;
    plots.kactprevplot = "XMPlot";
    OpenPrevPlots(graphs, plots);
    // XMPlot is already open, so this shows it again without creating it, which accounts for the
    // last entry of the log.
    ShowActivePrevPlot(graphs, plots);
    // Graphs of Tag 0 come back too; names of no graph open nothing.
    EXPECT_EQ(forms.Log, (TLog{"Create XMPlot", "Show XMPlot", "Create DepDMVPlot",
                               "Show DepDMVPlot", "Create DepDefPlot", "Show DepDefPlot",
                               "Show XMPlot"}));
    plots.kactprevplot.clear();
    forms.Log.clear();
    // With no active graph remembered, no window is shown or created.
    ShowActivePrevPlot(graphs, plots);
    EXPECT_TRUE(forms.Log.empty());
}

} // namespace
