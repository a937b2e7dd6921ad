/*
 * Checks the chart's curves and names, the logical window computed from active curves, zooming,
 * the screen and print layouts, and the scene handed on for drawing. Tests fill curves through
 * Data and then call Regenerate, which rebuilds the window and the legend rows from the current
 * state. Zooming changes LogicBounds, while MaxLogicBounds gives the full window against which the
 * zoom limit is measured. In these bounds Top is the smaller y value and Bottom the larger. The
 * layout tests work in device units and follow from the resolution passed in.
 */
#include "plots/ChartPlot.h"
#include "plots/PlotTicks.h"
#include "plots/PlotZoom.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Curve 0 inactive with a point far out at x = 100, curve 1 active from 0 to 4.
void FillInactiveAndActive(TChartPlot& chart) {
    // Curves have to exist before the point count is set, because a count set without curves is
    // lost.
    chart.SetLineCount(2);
    chart.SetCount(2);
    chart.Data(0, 0) = {0, 0};
    chart.Data(0, 1) = {100, 50};
    chart.Data(1, 0) = {0, 0};
    chart.Data(1, 1) = {4, 3};
    // The curve is switched off before Regenerate, since the window and the legend rows are worked
    // out there. Were it still active, its point at x = 100 would stretch the window far past 4.
    chart.Lines(0).SetActive(false);
    chart.Regenerate();
}

TEST(ChartPlot, CurvesFollowTheRulesOfAGraphsCurves) {
    TChartPlot chart;
    EXPECT_EQ(chart.Count(), 0);
    chart.SetCount(5); // nothing without curves
    chart.SetLineCount(2);
    EXPECT_EQ(chart.Count(), 0);
    chart.SetCount(3);
    // The added third curve takes the point count of the others, 3, and its one-based position as
    // its value.
    chart.SetLineCount(3);
    EXPECT_EQ(chart.Lines(2).Count(), 3);
    EXPECT_DOUBLE_EQ(chart.Lines(2).Value(), 3);
    EXPECT_TRUE(chart.Lines(2).Visible());
    EXPECT_TRUE(chart.Lines(2).Active());
    // A negative point or curve count acts as zero.
    chart.SetCount(-4);
    EXPECT_EQ(chart.Lines(1).Count(), 0);
    chart.SetLineCount(-1);
    EXPECT_EQ(chart.LineCount(), 0);
    EXPECT_ANY_THROW(chart.Lines(0));
}

TEST(ChartPlot, NamesComeFromTheCurveThenTheDefaultsThenTheCurvePrefix) {
    TChartPlot chart;
    chart.SetLineCount(3);
    // One default name for three curves: curve 0 takes it, curve 1 falls back to the prefix and
    // its number, and curve 2 has a name of its own that comes first.
    chart.DefLineNames() = {"Case 1"};
    chart.Lines(2).SetLineName("Cap");
    EXPECT_EQ(chart.LineName(0), "Case 1");
    EXPECT_EQ(chart.LineName(1), "Curve #2");
    EXPECT_EQ(chart.LineName(2), "Cap");
    chart.SetCurveName("Pile #");
    EXPECT_EQ(chart.LineName(1), "Pile #2");
}

TEST(ChartPlot, OnlyActiveCurvesBoundTheWindowAndMakeLegendRows) {
    TChartPlot chart;
    FillInactiveAndActive(chart);
    EXPECT_DOUBLE_EQ(chart.LogicBounds().Left, 0);
    EXPECT_DOUBLE_EQ(chart.LogicBounds().Right, 4);
    // Bottom holds the largest y of the active curve, 3, and not the 50 of the inactive one.
    EXPECT_DOUBLE_EQ(chart.LogicBounds().Bottom, 3);
    ASSERT_EQ(chart.LegendRows().size(), 1u);
    EXPECT_EQ(chart.LegendRows()[0].Text, "Curve #2");
    // A row remembers the index of its curve, which differs from the row's own position once an
    // inactive curve is skipped: row 0 stands for curve 1.
    EXPECT_EQ(chart.LegendRows()[0].Curve, 1);
}

TEST(ChartPlot, TheCaptionHandlerRewritesTheLegendRows) {
    TChartPlot chart;
    chart.SetLineCount(2);
    // The handler receives the curve index and the finished text by reference, so it can extend or
    // replace it. It is set before Regenerate, which builds the rows.
    chart.SetonGetCaption([](int index, std::string& text) { text += " @" + std::to_string(index); });
    chart.Regenerate();
    ASSERT_EQ(chart.LegendRows().size(), 2u);
    EXPECT_EQ(chart.LegendRows()[1].Text, "Curve #2 @1");
}

TEST(ChartPlot, UnitsAreHeldWithinOneToThree) {
    TChartPlot chart;
    chart.SetUnits(7);
    EXPECT_EQ(chart.Units(), 3);
    chart.SetUnits(-2);
    EXPECT_EQ(chart.Units(), 1);
}

TEST(ChartPlot, RegeneratingUndoesAZoom) {
    TChartPlot chart;
    FillInactiveAndActive(chart);
    const TPlotRect area{48, 48, 568, 467};
    // The area is 520 pixels wide for 4 units, so the 100-pixel band covers about 0.77 units, well
    // below the full width.
    ASSERT_TRUE(chart.ZoomToBand(area, {100, 100}, {200, 200}));
    EXPECT_LT(chart.LogicBounds().Right - chart.LogicBounds().Left, 4);
    // Regenerate computes the window afresh from the curves, so it drops the zoomed one.
    chart.Regenerate();
    EXPECT_DOUBLE_EQ(chart.LogicBounds().Left, 0);
    EXPECT_DOUBLE_EQ(chart.LogicBounds().Right, 4);
}

TEST(ChartPlot, ABandZoomsUpToAMillionthOfTheFullWindow) {
    TChartPlot chart;
    chart.SetLineCount(1);
    chart.SetCount(2);
    // Point 0 keeps its initial zero coordinates, so setting the second point alone gives a window
    // from 0 to 1000000.
    chart.Data(0, 1) = {1000000, 1000000};
    chart.Regenerate();
    ASSERT_DOUBLE_EQ(chart.MaxLogicBounds().Right, 1000000);
    // The band is 0.1 wide, but a millionth of 1000000 is 1, so it is widened to 1 around its
    // centre, 500000.05.
    const TFloatRect zoomed = ZoomIn(chart.MaxLogicBounds(), {500000, 400000},
                                     {500000.1, 600000}, kChartZoomLimit);
    EXPECT_DOUBLE_EQ(zoomed.Right - zoomed.Left, 1);
    EXPECT_NEAR((zoomed.Left + zoomed.Right) / 2, 500000.05, 1e-6);
    // The same band in a plot window widens to a twentieth.
    const TFloatRect plot = ZoomIn(chart.MaxLogicBounds(), {500000, 400000}, {500000.1, 600000});
    // Without a limit argument the least width is a twentieth of the full window: 1000000 / 20 =
    // 50000.
    EXPECT_NEAR(plot.Right - plot.Left, 50000, 1e-6);
    // On the device: a band of no width changes nothing; a band near the
    // right end is shifted to lie inside the full window.
    const TPlotRect area{0, 0, 1000, 1000};
    EXPECT_FALSE(chart.ZoomToBand(area, {100, 100}, {100, 300}));
    // Each of the 1000 pixels covers 1000 units, so the band from pixel 999 to 1000 reads as
    // 999000 to 1000000.
    ASSERT_TRUE(chart.ZoomToBand(area, {999, 100}, {1000, 300}));
    EXPECT_DOUBLE_EQ(chart.LogicBounds().Right, 1000000);
    EXPECT_DOUBLE_EQ(chart.LogicBounds().Left, 999000);
}

TEST(ChartPlot, RightClickInAFullViewKeepsTheWindow) {
    TChartPlot chart;
    FillInactiveAndActive(chart);
    // The call reports success even though the window is already full and its bounds stay as they
    // were.
    ASSERT_TRUE(chart.ZoomOutAt({48, 48, 568, 467}, {300, 300}));
    EXPECT_DOUBLE_EQ(chart.LogicBounds().Left, 0);
    EXPECT_DOUBLE_EQ(chart.LogicBounds().Right, 4);
}

TEST(ChartPlot, AWindowWithoutANiceStepSpansNothing) {
    TChartPlot chart;
    chart.SetLineCount(1);
    chart.SetCount(1);
    // The largest double leaves no finite room for rounding the end up to a step, so no usable
    // window can be formed.
    chart.Data(0, 0) = {std::numeric_limits<double>::max(), 1};
    chart.Regenerate();
    EXPECT_FALSE(SpansBothAxes(chart.LogicBounds()));
    // A window without a span gives no scale to read a position with, so the point comes back as
    // 0.
    EXPECT_DOUBLE_EQ(chart.PointAt({48, 48, 568, 467}, {100, 100}).x, 0);
}

TEST(ChartLayout, TheScreenLayoutLeavesHalfAnInchForTheLabels) {
    TChartPlot chart;
    const TPlotPoint ppi{96, 96};
    // At 96 pixels per inch the labels take 48 pixels on the left and at the top. A quarter inch,
    // 24 pixels, stays free at the right and bottom: 592 - 24 = 568 and 491 - 24 = 467.
    TDrawArea area = ChartScreenLayout(chart, 592, 491, ppi);
    EXPECT_EQ(area.GraphArea.Left, 48);
    EXPECT_EQ(area.GraphArea.Top, 48);
    EXPECT_EQ(area.GraphArea.Right, 568);
    EXPECT_EQ(area.GraphArea.Bottom, 467);
    EXPECT_FALSE(area.PrintLegend);
    chart.UserCaption = "Case 1";
    chart.UserCaptionOnTop = true;
    // A caption takes another 24 pixels from the side it stands on: 48 + 24 = 72 at the top, or
    // 467 - 24 = 443 at the bottom.
    EXPECT_EQ(ChartScreenLayout(chart, 592, 491, ppi).GraphArea.Top, 72);
    chart.UserCaptionOnTop = false;
    EXPECT_EQ(ChartScreenLayout(chart, 592, 491, ppi).GraphArea.Bottom, 443);
    chart.UserCaption.clear();
    // With the x axis below, the half inch for labels moves to the bottom (491 - 48 = 443) and the
    // top keeps just the quarter inch.
    chart.SetXOnTop(false);
    area = ChartScreenLayout(chart, 592, 491, ppi);
    EXPECT_EQ(area.GraphArea.Top, 24);
    EXPECT_EQ(area.GraphArea.Bottom, 443);
}

TEST(ChartLayout, ThePrintLayoutFillsTheBoundsBesideTheLabels) {
    TChartPlot chart;
    const TPlotRect bounds{1200, 1200, 9000, 12000};
    const TPlotPoint ppi{1200, 1200};
    // Half an inch is 600 units at 1200 per inch, so the left and top move from 1200 to 1800. The
    // right and bottom stay on the bounds, with no free margin as on the screen.
    TDrawArea area = ChartPrintLayout(chart, bounds, ppi);
    EXPECT_TRUE(area.PrintLegend);
    EXPECT_EQ(area.GraphArea.Left, 1800);
    EXPECT_EQ(area.GraphArea.Top, 1800);
    EXPECT_EQ(area.GraphArea.Right, 9000);
    EXPECT_EQ(area.GraphArea.Bottom, 12000);
    chart.UserCaption = "Case 1";
    // The caption below takes half an inch here: 12000 - 600 = 11400.
    EXPECT_EQ(ChartPrintLayout(chart, bounds, ppi).GraphArea.Bottom, 11400);
    chart.SetXOnTop(false);
    chart.UserCaptionOnTop = true;
    area = ChartPrintLayout(chart, bounds, ppi);
    // The caption above takes 300 units, and the x labels, now below, take 600.
    EXPECT_EQ(area.GraphArea.Top, 1500);
    EXPECT_EQ(area.GraphArea.Bottom, 11400);
}

TEST(ChartLayout, OneMajorTickIntervalEveryThreeQuartersOfAnInch) {
    // Three quarters of an inch at 96 per inch is 72 pixels, so 720 gives 10 and 600 gives 8 whole
    // intervals. The sign of the length does not matter, and a resolution of zero gives no
    // intervals.
    EXPECT_EQ(ChartTickIntervals(720, 96), 10);
    EXPECT_EQ(ChartTickIntervals(600, 96), 8);
    EXPECT_EQ(ChartTickIntervals(-600, 96), 8);
    EXPECT_EQ(ChartTickIntervals(71, 96), 0);
    EXPECT_EQ(ChartTickIntervals(600, 0), 0);
}

TEST(ChartPlot, TheSceneDrawsAtTheCanvasFontInTheHoldersStyle) {
    TChartPlot chart;
    FillInactiveAndActive(chart);
    chart.SetXCaption("Load");
    chart.SetXUnits("F");
    chart.SetMarkers(3);
    const TPlotScene scene = chart.Scene();
    EXPECT_EQ(scene.SizeFont, 10);
    EXPECT_EQ(scene.WidthLine, 1);
    EXPECT_EQ(scene.Markers, 3);
    // The unit code F is replaced by the label of the current units and set in brackets after the
    // caption.
    EXPECT_EQ(scene.XTitle[0], "Load (lbs)");
    EXPECT_TRUE(scene.Style.InchTicks);
    EXPECT_TRUE(scene.Style.LegendAtCorner);
    // The scene carries both curves, the inactive one included, while the legend has a row for the
    // active one alone.
    EXPECT_EQ(scene.Lines.size(), 2u);
    EXPECT_EQ(scene.LegendRows.size(), 1u);
}

} // namespace
