#include "plots/RememberedPlots.h"

#include "plots/ResultGraphs.h"

int GetIndexPlot(int k) {
    return k;
}

void OpenPrevPlots(TResultGraphs& graphs, const TRememberedPlots& plots) {
    for (const int k : plots.kprevplots)
        if (TGraphPlot* graph = graphs.ByTag(k))
            graph->Show();
}

void ShowActivePrevPlot(TResultGraphs& graphs, const TRememberedPlots& plots) {
    if (TGraphPlot* graph = graphs.ByTag(plots.kactprevplot))
        graph->Show();
}
