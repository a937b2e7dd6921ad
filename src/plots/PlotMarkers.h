#pragma once

#include "plots/PlotLayout.h"

#include <array>

// The markers on the points of the curves: one thirty-second of an inch in
// radius, ten kinds by the curve's index, drawn as an unfilled outline from
// vertex 0 through the others back to vertex 0.

// The kind of the curve with index m: (m mod 10) + 1. Kind 1 is a triangle
// pointing down, 2 a square with its corners on the diagonals, 3 to 10 a
// regular polygon of that many sides with a vertex straight above the point.
int MarkerKind(int curveIndex);

// A marker's outline as offsets from its point, the first vertex repeated
// at the end.
struct TMarkerShape {
    int Count = 0;
    std::array<TPlotPoint, 11> Vertex{};
};

TMarkerShape MarkerShape(int kind, TPlotPoint pixelsPerInch);
