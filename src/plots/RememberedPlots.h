#pragma once

#include <string>
#include <vector>

struct TResultGraphs;

// The plot windows that were open when the main window closed its child
// windows to refill the graphs (HideSome), to be opened again afterwards.
// The graphs are named by their component names: many share Tag 0.
struct TRememberedPlots {
    // The number of plot windows, their graphs in the order of the child
    // windows, and the graph of the one that was active (empty for none).
    int nprevplots = 0;
    std::vector<std::string> kprevplots;
    std::string kactprevplot;
};

// Opens again the plot windows of the remembered graphs.
void OpenPrevPlots(TResultGraphs& graphs, const TRememberedPlots& plots);
// Brings the remembered active plot window to the front.
void ShowActivePrevPlot(TResultGraphs& graphs, const TRememberedPlots& plots);
