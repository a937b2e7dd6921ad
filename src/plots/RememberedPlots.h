#pragma once

#include <vector>

struct TResultGraphs;

// The plot windows that were open when the main window closed its child
// windows to refill the graphs (HideSome), to be opened again afterwards.
struct TRememberedPlots {
    // The number of plot windows, their graph numbers in the order of the
    // child windows, and the number of the one that was active (0 for none).
    int nprevplots = 0;
    std::vector<int> kprevplots;
    int kactprevplot = 0;
};

// The number under which a plot window's graph (by its Tag) is remembered
// and found again. The graphs of 2-D and 3-D models are not yet told apart:
// the number is the Tag.
int GetIndexPlot(int k);
// Opens again the plot windows of the remembered graphs.
void OpenPrevPlots(TResultGraphs& graphs, const TRememberedPlots& plots);
// Brings the remembered active plot window to the front.
void ShowActivePrevPlot(TResultGraphs& graphs, const TRememberedPlots& plots);
