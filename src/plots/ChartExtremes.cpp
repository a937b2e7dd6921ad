#include "plots/ChartExtremes.h"

#include <algorithm>

void TChartExtremes::AddCurve(std::span<const TFloatPoint> points, int curve) {
    if (points.empty())
        return;
    std::size_t low = 0, high = 0;
    double lowY = points[0].y, highY = points[0].y;
    for (std::size_t j = 1; j < points.size(); ++j) {
        low = points[j].x < points[low].x ? j : low;
        high = points[j].x > points[high].x ? j : high;
        lowY = std::min(lowY, points[j].y);
        highY = std::max(highY, points[j].y);
    }
    if (!Found || points[high].x > xmax)
        xmax = points[high].x, yB = points[high].y, cB = curve;
    if (!Found || points[low].x < xmin)
        xmin = points[low].x, yA = points[low].y, cA = curve;
    ymin = Found ? std::min(ymin, lowY) : lowY;
    ymax = Found ? std::max(ymax, highY) : highY;
    Found = true;
}

TDisplayFactors ChartDisplayFactors(bool si, const TChartUnits& units) {
    const double bL = si ? 1.0 / GetLengthFactor(5) : 1.0;
    const double bF = si ? 1.0 / GetForceFactor(3) : 1.0;
    return {bL * GetLengthFactor(units.Units1), bL * GetLengthFactor(units.Units3),
            bF * GetForceFactor(units.Units2)};
}
