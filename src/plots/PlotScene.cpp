/*
 * Gathers what a drawing needs from a result graph. ScenePlot copies titles and settings, but the
 * curves remain in the graph and the scene only views them. It leaves the legend rows, the
 * legend's place and the style at their defaults, for its caller to set where needed.
 */
#include "plots/PlotScene.h"

#include "plots/GraphPlot.h"
#include "plots/PlotUnits.h"

TLayoutOptions TPlotScene::Layout() const {
    // The values are matched by position and are all bool, so a changed member order in
    // TLayoutOptions would still compile and mix up the settings.
    return TLayoutOptions{XOnTop, !UserCaption.empty(), UserCaptionOnTop, ShowLayers, ShowThree};
}

// Must choose the same values as TPlotScene::Layout, or a layout made from the graph would differ
// from one made from its scene.
TLayoutOptions GraphLayoutOptions(const TGraphPlot& graph) {
    return TLayoutOptions{graph.XOnTop(), !graph.UserCaption.empty(), graph.UserCaptionOnTop,
                          graph.ShowLayers(), graph.ShowThree()};
}

TPlotScene ScenePlot(const TGraphPlot& graph, const TFloatRect (&logicBounds)[3]) {
    TPlotScene scene;
    // These are spans: the graph's curves must outlive the scene and stay where they are in
    // memory.
    scene.Lines = graph.Curves(TCurveSet::Main);
    scene.Lines2 = graph.Curves(TCurveSet::Graph2);
    scene.Lines3 = graph.Curves(TCurveSet::Graph3);
    scene.LayerLines = graph.Curves(TCurveSet::Layers);
    const int units = graph.Units();
    const std::string* x[3] = {&graph.XCaption(), &graph.XCaption2(), &graph.XCaption3()};
    const std::string* xu[3] = {&graph.XUnits(), &graph.XUnits2(), &graph.XUnits3()};
    const std::string* y[3] = {&graph.YCaption(), &graph.YCaption2(), &graph.YCaption3()};
    const std::string* yu[3] = {&graph.YUnits(), &graph.YUnits2(), &graph.YUnits3()};
    for (int g = 0; g < 3; ++g) {
        scene.LogicBounds[g] = logicBounds[g];
        scene.XTitle[g] = AxisTitle(*x[g], *xu[g], units);
        scene.YTitle[g] = AxisTitle(*y[g], *yu[g], units);
    }
    scene.UserCaption = graph.UserCaption;
    scene.UserCaptionOnTop = graph.UserCaptionOnTop;
    scene.EmptyText = graph.EmptyText;
    scene.XOnTop = graph.XOnTop();
    scene.ShowThree = graph.ShowThree();
    scene.ShowLayers = graph.ShowLayers();
    scene.Strip = TSoilStripOptions{graph.WallLineCount(), graph.ShowWall(), graph.LayersTop};
    scene.SizeFont = graph.SizeFont();
    scene.WidthLine = graph.WidthLine();
    scene.Markers = graph.Markers();
    return scene;
}

void GraphBounds(const TGraphPlot& graph, TFloatRect (&bounds)[3]) {
    bounds[0] = CurveBounds(graph.Curves(TCurveSet::Main));
    bounds[1] = CurveBounds(graph.Curves(TCurveSet::Graph2));
    bounds[2] = CurveBounds(graph.Curves(TCurveSet::Graph3));
}

std::vector<TLegendRow> LegendRows(const TGraphPlot& graph) {
    std::vector<TLegendRow> rows;
    for (int i = 0; i < graph.LineCount(); ++i) {
        const TLine& line = graph.Lines(i);
        if (!line.Active())
            continue;
        std::string text = line.LineName();
        // The callback is given the curve's index, not the row's, and rewrites a copy, so the
        // curve keeps its own LineName. With curves 0 and 2 active, the second row is asked for
        // with 2.
        if (graph.onGetCaption())
            graph.onGetCaption()(i, text);
        rows.push_back(TLegendRow{std::move(text), i});
    }
    return rows;
}
