#pragma once

#include "plots/ChartExtremes.h"
#include "plots/ChartPlot.h"
#include "plots/ChartUnits.h"
#include "plots/PlotSpcRequest.h"

#include <vector>

class IGraphData;

// What the special-plot window tells its conversion.
struct TSpecialPlotView {
    bool ThreeD = true;
    bool SI = false;
    TSpecialPlotType Type = TSpecialPlotType::Piles;
    bool Combinations = false;
    // "Envelopes" is enabled and checked.
    bool Envelopes = false;
    // The one-of list's position: the case, combination or envelope of a
    // plot for multiple piles, the pile of a plot at a pile.
    int Selected = 0;
    // The pile variable's code in the full list; the cap's force and
    // movement positions.
    int Variable = 0;
    int Vertical = 0;
    int Horizontal = 0;
    // The curve list: which entries are selected (one entry per curve).
    std::vector<bool> Curves;
    // The statuses (column 1) of the cases or combinations listed.
    std::vector<int> Statuses;
    bool ShowNumber = true;
    int NLCASES = 0;
    int NLCOMBS = 0;
    TChartUnits Units;
};

// Copies the special-plot curves of the graph, held in the model's units,
// into the holder in the display units, with its titles, caption, curve
// names, active curves and user caption. It reads and makes active no curve
// beyond those the graph holds, so converting a graph of an earlier request
// is safe.
TChartLabels ConvertSpecialPlot(const TSpecialPlotView& view, const IGraphData& graph,
                                TChartPlot& holder);
