#pragma once

#include "plots/ChartUnits.h"
#include "plots/GraphData.h"
#include "plots/PushOverVariables.h"

#include <span>
#include <string>

class TChartPlot;

// What a chart conversion writes on its window: its caption and the lines of
// the smallest and largest values under the plot.
struct TChartLabels {
    std::string Caption;
    std::string Label10, Label13, Label15, Label16;
};

// The smallest and largest x of the active curves, with the y there and the
// curve's number (1-based), and the smallest and largest y; all 0 until a
// curve with points is added.
struct TChartExtremes {
    double xmin = 0, xmax = 0, yA = 0, yB = 0, ymin = 0, ymax = 0;
    int cA = 0, cB = 0;
    bool Found = false;

    // The points of a curve, curves in order: the first point to reach an
    // extreme keeps it. An empty curve changes nothing.
    void AddCurve(std::span<const TFloatPoint> points, int curve);
};

// Scales the points into to (as many as from) and, when active, adds them
// to the extremes as curve number curve, in one pass.
void ScaleCurve(std::span<const TFloatPoint> from, std::span<TFloatPoint> to, double fx, double fy,
                bool active, int curve, TChartExtremes& extremes);

// Scales the first `curves` curves of the graph into the holder's lines and
// finds the extremes of the active ones in the same pass; the holder's lines
// beyond them are emptied.
TChartExtremes ScaleCurves(const IGraphData& graph, int curves, double fx, double fy,
                           TChartPlot& holder);

// The display factors of a chart's units for values held in the model's
// units (inches and pounds, or metres and kilonewtons in SI models).
TDisplayFactors ChartDisplayFactors(bool si, const TChartUnits& units);
