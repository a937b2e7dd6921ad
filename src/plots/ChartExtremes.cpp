/*
 * Scales curves into display units and finds the extremes of the active ones. Each curve is first
 * reduced to a TCurveExtremes of its own, which Merge then folds into the chart's totals, so
 * AddCurve and ScaleCurve share one rule for ties. ScaleCurves runs this over the lines of a
 * chart, starting from fresh totals.
 */
#include "plots/ChartExtremes.h"

#include "plots/ChartPlot.h"

#include <algorithm>

namespace {

// The extremes of one curve, by position.
struct TCurveExtremes {
    // Low and High are the positions of the smallest and largest x; LowY and HighY are found
    // independently and may belong to other points.
    std::size_t Low = 0, High = 0;
    double LowY = 0, HighY = 0;
};

void Merge(TChartExtremes& e, std::span<const TFloatPoint> points, const TCurveExtremes& c,
           int curve) {
    // Until Found is set the totals are just zeros, so the first curve is taken whatever its
    // values. Afterwards the strict comparison leaves a tie with the earlier curve.
    if (!e.Found || points[c.High].x > e.xmax)
        e.xmax = points[c.High].x, e.yB = points[c.High].y, e.cB = curve;
    if (!e.Found || points[c.Low].x < e.xmin)
        e.xmin = points[c.Low].x, e.yA = points[c.Low].y, e.cA = curve;
    e.ymin = e.Found ? std::min(e.ymin, c.LowY) : c.LowY;
    e.ymax = e.Found ? std::max(e.ymax, c.HighY) : c.HighY;
    e.Found = true;
}

} // namespace

void TChartExtremes::AddCurve(std::span<const TFloatPoint> points, int curve) {
    if (points.empty())
        return;
    TCurveExtremes c{0, 0, points[0].y, points[0].y};
    for (std::size_t j = 1; j < points.size(); ++j) {
        c.Low = points[j].x < points[c.Low].x ? j : c.Low;
        // For (0, 5), (2, 1), (2, 9) High stays at position 1, so yB becomes 1 while ymax becomes
        // 9.
        c.High = points[j].x > points[c.High].x ? j : c.High;
        c.LowY = std::min(c.LowY, points[j].y);
        c.HighY = std::max(c.HighY, points[j].y);
    }
    Merge(*this, points, c, curve);
}

void ScaleCurve(std::span<const TFloatPoint> from, std::span<TFloatPoint> to, double fx, double fy,
                bool active, int curve, TChartExtremes& extremes) {
    const std::size_t n = std::min(from.size(), to.size());
    // An inactive curve is still scaled, but leaves the extremes untouched.
    if (!active || n == 0) {
        for (std::size_t j = 0; j < n; ++j)
            to[j] = {from[j].x * fx, from[j].y * fy};
        return;
    }
    to[0] = {from[0].x * fx, from[0].y * fy};
    TCurveExtremes c{0, 0, to[0].y, to[0].y};
    // Compares scaled values, so the extremes are in display units and stay right for a negative
    // factor.
    double lowX = to[0].x, highX = to[0].x;
    for (std::size_t j = 1; j < n; ++j) {
        const double x = from[j].x * fx, y = from[j].y * fy;
        to[j] = {x, y};
        if (x < lowX)
            lowX = x, c.Low = j;
        if (x > highX)
            highX = x, c.High = j;
        c.LowY = std::min(c.LowY, y);
        c.HighY = std::max(c.HighY, y);
    }
    Merge(extremes, to.first(n), c, curve);
}

TChartExtremes ScaleCurves(const IGraphData& graph, int curves, double fx, double fy,
                           TChartPlot& holder) {
    TChartExtremes extremes;
    for (int q = 0; q < holder.LineCount(); ++q) {
        TLines& line = holder.Lines(q);
        // Lines past the requested curves are emptied, or they would keep points from an earlier
        // conversion.
        if (q >= curves) {
            line.SetCount(0);
            continue;
        }
        const std::span<const TFloatPoint> from = graph.Points(q);
        // Sized before Points() is taken, since ScaleCurve fills no more than the target span
        // holds.
        line.SetCount(static_cast<int>(from.size()));
        ScaleCurve(from, line.Points(), fx, fy, line.Active(), q + 1, extremes);
    }
    return extremes;
}

TDisplayFactors ChartDisplayFactors(bool si, const TChartUnits& units) {
    // In SI models the factor is relative to length unit 5 and force unit 3: with Units1 equal to
    // 5, the first factor is 1.
    const double bL = si ? 1.0 / GetLengthFactor(5) : 1.0;
    const double bF = si ? 1.0 / GetForceFactor(3) : 1.0;
    return {bL * GetLengthFactor(units.Units1), bL * GetLengthFactor(units.Units3),
            bF * GetForceFactor(units.Units2)};
}
