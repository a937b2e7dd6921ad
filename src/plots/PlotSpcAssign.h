#pragma once

#include "plots/PlotSpcRequest.h"

#include <vector>

class TGraphPlot;
struct TSpecialPlotResults;

// How the assignment left the graph.
enum class TSpecialPlotFill {
    Filled,
    // No pile of the request lists the variable: its curves are empty.
    VariableMissing,
};

// Fills the graph with the curves of the special-plot request from the
// results read for it, in the model's units (forces in pounds or
// kilonewtons): one curve per pile at the block (coderead 0), one per block
// along the kept pile (coderead 1), each with x the variable and y the
// distance from the pile head; or one curve of the cap (coderead 2), one
// point per block with results, x the movement nvar and y the force npile
// (both 0-based). A block without results gives an empty curve or no point.
// The graph's caption names the block of a plot for multiple piles.
// increments holds the increments of each pile.
TSpecialPlotFill AssignSpecialPlot(const TSpecialPlotResults& results,
                                   const TSpecialPlotRequest& request,
                                   const std::vector<int>& increments, bool threeD,
                                   TGraphPlot& SpecialPlot);
