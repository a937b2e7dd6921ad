/*
 * Copies the analysis results along the piles into the plots, driven by two tables that pair each
 * graph with its results columns. AssignGeneralPLots picks the 2-D or 3-D column, sizes the graph
 * to one line per pile and lets FillCurve write the points. InitGraphs puts all graphs into the
 * empty state that the along-pile ones also get when there are no results.
 */
#include "app/AlongPileGraphs.h"

#include "plots/ResultGraphs.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

struct TAlongGraph {
    // A pointer to member, so one constant table serves whichever TResultGraphs is passed in.
    // Column numbers index the 30 values of a station, so they must stay below 30; value 0 is the
    // distance along the pile.
    TGraphPlot TResultGraphs::*Graph;
    int Column2D; // the results column in a 2-D model
    int Column3D; // in a 3-D model: resultants where the graph has no direction
};

// The single-quantity graphs along the piles and their results columns.
constexpr TAlongGraph kAlongGraphs[] = {
    {&TResultGraphs::DepDefPlot, 2, 4},     {&TResultGraphs::XMPlot, 9, 11},
    {&TResultGraphs::ShearPlot, 12, 14},    {&TResultGraphs::SoilPlot, 15, 17},
    {&TResultGraphs::DepDefPlotX, 1, 1},    {&TResultGraphs::DepAxialPlotX, 18, 18},
    {&TResultGraphs::DepDefPlotY, 2, 2},    {&TResultGraphs::DepDefPlotZ, 3, 3},
    {&TResultGraphs::XMPlotZ, 9, 9},        {&TResultGraphs::XMPlotY, 10, 10},
    {&TResultGraphs::ShearPlotY, 12, 12},   {&TResultGraphs::ShearPlotZ, 13, 13},
    {&TResultGraphs::SoilPlotY, 15, 15},    {&TResultGraphs::SoilPlotZ, 16, 16},
    {&TResultGraphs::EIPlotZ, 20, 20},      {&TResultGraphs::EIPlotY, 21, 21},
    {&TResultGraphs::EIPlot, 20, 20},
};

// The three-graph plots: deflection, moment and shear, each pile's curve i
// in all three sets.
struct TThreeGraph {
    TGraphPlot TResultGraphs::*Graph;
    // In the order deflection, moment, shear, matching Lines, Lines2 and Lines3 in the filling
    // loop.
    int Columns2D[3];
    int Columns3D[3];
};

constexpr TThreeGraph kThreeGraphs[] = {
    {&TResultGraphs::DepDMVPlot, {2, 9, 12}, {4, 11, 14}},
    {&TResultGraphs::DepDyMzVyPlot, {2, 9, 12}, {2, 9, 12}},
    {&TResultGraphs::DepDzMyVzPlot, {3, 10, 13}, {3, 10, 13}},
};

// The second and third curve sets are touched only on graphs that show three.
void Empty(TGraphPlot& graph) {
    graph.SetLineCount(1);
    graph.SetCount(1);
    if (graph.ShowThree()) {
        graph.SetLineCount2(1);
        graph.SetCount2(1);
        graph.SetLineCount3(1);
        graph.SetCount3(1);
    }
}

using TAlong = std::vector<std::vector<std::array<double, 30>>>;

// One pile's stations into a curve: x the column, y the distance.
void FillCurve(TLine& line, const std::vector<std::array<double, 30>>& stations, int count,
               int column, bool si) {
    // The count is set before the points are fetched, because the loop writes straight into that
    // span.
    line.SetCount(count);
    // Only the distance is scaled, from inches to feet: a station at 120 is drawn at 10. The
    // plotted quantity keeps its units.
    const double scale = si ? 1.0 : 1.0 / 12.0;
    std::span<TFloatPoint> points = line.Points();
    for (int s = 0; s < count; ++s)
        points[s] = {stations[s][column], stations[s][0] * scale};
}

// A pile of n increments has n + 1 stations, so 50 increments give 51 points. The rows present cap
// the count, which keeps FillCurve from reading past the end of the results.
int Stations(const TAlong& along, const std::vector<int>& increments, int p) {
    return std::min(increments[p] + 1, static_cast<int>(along[p].size()));
}

// The captions of the resultants in 3-D models, of the values in 2-D ones.
void SetAlongCaptions(TResultGraphs& graphs, bool threeD) {
    // Set on every fill, since the same graphs may have been filled from a model of the other kind
    // before.
    const std::string r = threeD ? "Resultant " : "";
    graphs.DepDefPlot.SetXCaption(r + "Deflection");
    graphs.XMPlot.SetXCaption(r + "Moment");
    graphs.ShearPlot.SetXCaption(r + "Shear");
    graphs.SoilPlot.SetXCaption(r + "Soil Reaction");
    graphs.DepDMVPlot.SetXCaption(r + "Deflection");
    graphs.DepDMVPlot.SetXCaption2(r + "Moment");
    graphs.DepDMVPlot.SetXCaption3(r + "Shear");
}

} // namespace

void InitGraphs(TResultGraphs& graphs) {
    for (TGraphPlot* graph : graphs.All())
        Empty(*graph);
    SetEmptyTexts(graphs, {});
}

bool AssignGeneralPLots(TResultGraphs& graphs, const TAlong& along,
                        const std::vector<int>& increments, bool threeD, bool si) {
    // Only piles present in both vectors are drawn, as each curve needs its stations and its
    // increment count.
    const int piles = std::min(static_cast<int>(along.size()), static_cast<int>(increments.size()));
    if (piles == 0) {
        // Graphs outside the along-pile group keep what they show.
        for (TGraphPlot* graph : graphs.AlongPiles())
            Empty(*graph);
        return false;
    }
    for (const TAlongGraph& g : kAlongGraphs) {
        TGraphPlot& graph = graphs.*g.Graph;
        const int column = threeD ? g.Column3D : g.Column2D;
        graph.SetLineCount(piles);
        for (int p = 0; p < piles; ++p)
            FillCurve(graph.Lines(p), along[p], Stations(along, increments, p), column, si);
    }
    for (const TThreeGraph& g : kThreeGraphs) {
        TGraphPlot& graph = graphs.*g.Graph;
        const int* columns = threeD ? g.Columns3D : g.Columns2D;
        // All three sets get their line count first, because the loop below addresses line p in
        // each of them.
        graph.SetLineCount(piles);
        graph.SetLineCount2(piles);
        graph.SetLineCount3(piles);
        for (int p = 0; p < piles; ++p) {
            const int count = Stations(along, increments, p);
            FillCurve(graph.Lines(p), along[p], count, columns[0], si);
            FillCurve(graph.Lines2(p), along[p], count, columns[1], si);
            FillCurve(graph.Lines3(p), along[p], count, columns[2], si);
        }
    }
    SetAlongCaptions(graphs, threeD);
    return true;
}
