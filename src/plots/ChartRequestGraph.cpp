/*
 * Hands out one shared graph: the registered one, which is not owned, or a local fallback.
 */
#include "plots/ChartRequestGraph.h"

#include "plots/GraphPlot.h"

namespace {

TGraphPlot* gRegistered = nullptr;

} // namespace

TGraphPlot& SpecialPlotGraph() {
    static TGraphPlot own("SpecialPlot", 0, "");
    return gRegistered ? *gRegistered : own;
}

void SetSpecialPlotGraph(TGraphPlot* graph) {
    gRegistered = graph;
}
