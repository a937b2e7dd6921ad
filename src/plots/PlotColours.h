#pragma once

#include <cstdint>
#include <span>
#include <vector>

class TLine;

struct TPlotColour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    bool operator==(const TPlotColour&) const = default;
};

// The colours of the curves and of the legend rows by rank, repeating after
// 17: black, blue, red, green, purple, maroon, navy, fuchsia, olive, teal,
// gray, lime, gray, silver, silver, yellow, aqua.
TPlotColour CurveColour(int rank);

// The colour rank of each curve: the n-th active curve (n from 0) has rank
// n, visible or not, so that hiding a curve keeps the others' colours; an
// inactive curve has none (-1).
std::vector<int> ColourRanks(std::span<const TLine> curves);
