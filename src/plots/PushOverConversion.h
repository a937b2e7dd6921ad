#pragma once

#include "plots/ChartExtremes.h"
#include "plots/ChartPlot.h"
#include "plots/ChartUnits.h"
#include "plots/PushOverRequest.h"

#include <string>
#include <vector>

class IGraphData;

// What the push-over window tells its conversion besides the request.
struct TPushOverView {
    bool ThreeD = true;
    bool SI = false;
    // The case's number of push-over points.
    int Points = 0;
    // The pile list: which entries are selected (one entry per pile).
    std::vector<bool> Piles;
    // The increment list: the point number of each entry and which are
    // selected.
    std::vector<int> Increments;
    std::vector<bool> SelectedIncrements;
    // The number check box is ticked.
    bool ShowNumber = true;
    TChartUnits Units;
};

// Copies the push-over curves of the graph, held in the model's units, into
// the holder in the display units, with its titles, caption, curve names,
// active curves and user caption. It reads and makes active no curve beyond
// those the graph holds, so converting a graph of an earlier request is safe.
TChartLabels ConvertPushOverPlot(const TPushOverPlotRequest& request, const TPushOverView& view,
                                    const IGraphData& graph, TChartPlot& holder);
