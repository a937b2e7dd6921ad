/*
 * Computes the window of a graph from its curves and rounds it outward to nice steps. CurveBounds
 * gathers the extremes, then RoundOutward takes a step from NiceStep for each axis and uses
 * NearWhole to keep limits already on a step in place. A failure on either axis yields the
 * all-zero window, which SpansBothAxes rejects.
 */
#include "plots/PlotBounds.h"

#include "plots/GraphPlot.h"

#include <algorithm>
#include <cmath>

namespace {

// One axis from low <= 0 <= high: widened when empty, then both ends
// outward to a multiple of the nice step. False when there is none.
bool RoundOutward(double& low, double& high) {
    // A zero range has no nice step and would fail below.
    if (low == high) {
        high += 0.01;
        low -= 0.01;
    }
    const double step = NiceStep(high - low);
    if (step == 0)
        return false;
    // Without the snap, a quotient just below -10 would be floored to -11 and widen the window by
    // a step.
    const double lowSteps = NearWhole(low / step);
    const double highSteps = NearWhole(high / step);
    low = step * (lowSteps > 0 ? std::ceil(lowSteps) : std::floor(lowSteps));
    // For 0 to 2.37 the step is 0.1, and 23.7 steps become 24, so the limit is 2.4.
    high = step * (highSteps > 0 ? std::ceil(highSteps) : std::floor(highSteps));
    return std::isfinite(low) && std::isfinite(high);
}

} // namespace

double NearWhole(double quotient) {
    const double whole = std::round(quotient);
    return std::fabs(quotient - whole) <= 1e-9 * std::max(1.0, std::fabs(whole)) ? whole : quotient;
}

bool SpansBothAxes(const TFloatRect& b) {
    // The difference of two finite limits can still overflow to infinity.
    return b.Right > b.Left && b.Bottom > b.Top && std::isfinite(b.Right - b.Left) &&
           std::isfinite(b.Bottom - b.Top);
}

double NiceStep(double range) {
    if (!(range > 0) || !std::isfinite(range))
        return 0;
    const double d = std::log10(range);
    const double whole = std::floor(d);
    const double p = std::pow(10.0, whole);
    const double step = d - whole < std::log10(3.0) ? p / 10 : p;
    return step > 0 && std::isfinite(step) ? step : 0;
}

TFloatRect CurveBounds(std::span<const TLine> curves, bool activeOnly) {
    // Starting at the origin guarantees the low <= 0 <= high that RoundOutward expects.
    TFloatRect b;
    for (const TLine& line : curves) {
        if (activeOnly && !line.Active())
            continue;
        for (const TFloatPoint& p : line.Points()) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                continue;
            if (p.x < b.Left)
                b.Left = p.x;
            else if (p.x > b.Right)
                b.Right = p.x;
            if (p.y < b.Top)
                b.Top = p.y;
            else if (p.y > b.Bottom)
                b.Bottom = p.y;
        }
    }
    if (!RoundOutward(b.Top, b.Bottom) || !RoundOutward(b.Left, b.Right))
        return TFloatRect{};
    return b;
}
