#include "app/AlongPileGraphs.h"

#include "plots/ResultGraphs.h"

#include <algorithm>

namespace {

struct TAlongGraph {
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

void Empty(TGraphPlot& graph) {
    graph.SetLineCount(1);
    graph.SetCount(1);
}

} // namespace

void InitGraphs(TResultGraphs& graphs) {
    for (TGraphPlot* graph : graphs.All())
        Empty(*graph);
}

bool AssignGeneralPLots(TResultGraphs& graphs,
                        const std::vector<std::vector<std::array<double, 30>>>& along,
                        const std::vector<int>& increments, bool threeD, bool si) {
    const int piles = std::min(static_cast<int>(along.size()), static_cast<int>(increments.size()));
    for (const TAlongGraph& g : kAlongGraphs) {
        TGraphPlot& graph = graphs.*g.Graph;
        if (piles == 0) {
            Empty(graph);
            continue;
        }
        const int column = threeD ? g.Column3D : g.Column2D;
        graph.SetLineCount(piles);
        for (int p = 0; p < piles; ++p) {
            const int stations =
                std::min(increments[p] + 1, static_cast<int>(along[p].size()));
            TLine& line = graph.Lines(p);
            line.SetCount(stations);
            for (int s = 0; s < stations; ++s) {
                line.Data(s).x = along[p][s][column];
                line.Data(s).y = si ? along[p][s][0] : along[p][s][0] / 12.0;
            }
        }
    }
    return piles > 0;
}
