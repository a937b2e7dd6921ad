#pragma once

#include "plots/PushOverRequest.h"

#include "plots/GraphData.h"

#include <vector>

class TGraphPlot;
struct TPushOverCase;
struct TResponseData;

// How the assignment left the graph.
enum class TPushOverFill {
    Filled,
    // The case has no point with results: the graph is empty.
    NoResults,
    // No pile of the request lists the variable: its curves are empty.
    VariableMissing,
};

// The column of the values along the piles that a pile variable code (the
// full list of the model's dimension) reads; -1 for a code outside it.
int PileVariableColumn(bool threeD, int code);

// The values of one pile of a response along its nodes 0 to increments:
// x the column's value, y the distance from the pile head. Nothing when the
// response has no values along that pile or the pile does not list the
// column; listed is set when it does.
std::vector<TFloatPoint> PileCurve(const TResponseData& response, int pile, int column,
                                   int increments, bool& listed);
// The graph's curve q becomes these points.
void SetGraphCurve(TGraphPlot& graph, int q, const std::vector<TFloatPoint>& points);

// Fills the graph with the requested curves of the push-over case, in the
// model's units (forces in pounds or kilonewtons): one curve per pile at
// point nincr (type 0), one per push-over point along pile npile (type 1),
// each with x the variable and y the distance from the pile head; or one
// curve through the points with results (type 2), x the load factor or a cap
// displacement, y the value at the cap, a pile head or a node. A point
// without results, and a pile that does not list the variable, give no
// points. increments holds the increments of each pile.
TPushOverFill AssignPushOverPlot(const TPushOverCase& record, const TPushOverPlotRequest& request,
                                 const std::vector<int>& increments, bool threeD,
                                 TGraphPlot& SpecialPlot);
