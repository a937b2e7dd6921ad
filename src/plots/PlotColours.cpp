/*
 * Ranks curves by counting only the active ones, and maps any rank onto 17 fixed colours.
 */
#include "plots/PlotColours.h"

#include "plots/GraphPlot.h"

namespace {

constexpr TPlotColour kColours[17] = {
    {0, 0, 0},       {0, 0, 255},     {255, 0, 0},     {0, 128, 0},   {128, 0, 128},   {128, 0, 0},
    {0, 0, 128},     {255, 0, 255},   {128, 128, 0},   {0, 128, 128}, {128, 128, 128}, {0, 255, 0},
    {128, 128, 128}, {192, 192, 192}, {192, 192, 192}, {255, 255, 0}, {0, 255, 255},
};

} // namespace

TPlotColour CurveColour(int rank) {
    // The remainder takes the sign of rank, so -1 stays -1 and is moved to 16, aqua, while 17
    // gives 0, black again.
    const int r = rank % 17;
    return kColours[r < 0 ? r + 17 : r];
}

std::vector<int> ColourRanks(std::span<const TLine> curves) {
    std::vector<int> ranks;
    ranks.reserve(curves.size());
    int next = 0;
    for (const TLine& line : curves)
        ranks.push_back(line.Active() ? next++ : -1);
    return ranks;
}
