/*
 * Looks up the remembered graphs by name and shows each one found, passing over names that match
 * no graph.
 */
#include "plots/RememberedPlots.h"

#include "plots/ResultGraphs.h"

void OpenPrevPlots(TResultGraphs& graphs, const TRememberedPlots& plots) {
    for (const std::string& name : plots.kprevplots)
        if (TGraphPlot* graph = graphs.ByName(name))
            graph->Show();
}

void ShowActivePrevPlot(TResultGraphs& graphs, const TRememberedPlots& plots) {
    if (TGraphPlot* graph = graphs.ByName(plots.kactprevplot))
        graph->Show();
}
