#pragma once

#include "plots/PlotBounds.h"
#include "plots/PlotLayout.h"
#include "plots/SoilStrip.h"

#include <span>
#include <string>
#include <vector>

class TGraphPlot;
class TLine;

// A row of the legend: its text and the main curve it stands for.
struct TLegendRow {
    std::string Text;
    int Curve = 0;
};

// How the chart holder's drawing differs from a plot window's; the plot
// window's drawing has none of these.
struct TPlotStyle {
    // One major tick interval every three quarters of an inch, not every k
    // text heights, and an axis with a single tick gets none.
    bool InchTicks = false;
    // The frame in the curves' pen width, not one pixel.
    bool FrameInCurvePen = false;
    // The drawn legend at the graph area's bottom right corner, not where
    // the window's legend stands.
    bool LegendAtCorner = false;
    // The x title moves a quarter inch inward for a user caption on its
    // side, not H + H/8.
    bool QuarterInchTitleShift = false;
};

// The chart holder's drawing.
inline constexpr TPlotStyle kChartPlotStyle{true, true, true, true};

// Everything the drawing routine draws: the curves and titles of a holder,
// the logical windows of its graphs and its display settings. A result graph
// gives it with ScenePlot; another holder of curves fills it itself.
struct TPlotScene {
    // The main curves and, with ShowThree, the curves of graphs 2 and 3,
    // which take the flags and colours of the main curve of their index.
    std::span<const TLine> Lines, Lines2, Lines3;
    std::span<const TLine> LayerLines;
    // The logical windows of graph 1 (the single graph), 2 and 3.
    TFloatRect LogicBounds[3];
    // The axis titles of graphs 1 to 3, with their unit labels.
    std::string XTitle[3], YTitle[3];
    std::string UserCaption;
    bool UserCaptionOnTop = false;
    // Shown centred in the graph area when the main curves have nothing to
    // draw; empty for none.
    std::string EmptyText;
    bool XOnTop = true;
    bool ShowThree = false;
    bool ShowLayers = false;
    TSoilStripOptions Strip;
    // Text size factor in tenths, pen width factor, marker spacing (0 none).
    int SizeFont = 10;
    int WidthLine = 1;
    int Markers = 1;
    // The drawn legend (PrintLegend): the rows of the window's legend and the
    // place of its top left corner as fractions of the window's width and
    // height, so that it keeps its relative place.
    std::vector<TLegendRow> LegendRows;
    double LegendLeft = 0;
    double LegendTop = 0;
    TPlotStyle Style;

    TLayoutOptions Layout() const;
};

// What the layout needs of a result graph.
TLayoutOptions GraphLayoutOptions(const TGraphPlot& graph);

// The scene of a result graph with its window's logical windows.
TPlotScene ScenePlot(const TGraphPlot& graph, const TFloatRect (&logicBounds)[3]);

// The full logical windows of the three sets of a graph, as its window takes
// them when it opens.
void GraphBounds(const TGraphPlot& graph, TFloatRect (&bounds)[3]);

// The legend rows of a graph: every active main curve in order, its
// LineName rewritten by onGetCaption when the graph has one.
std::vector<TLegendRow> LegendRows(const TGraphPlot& graph);
