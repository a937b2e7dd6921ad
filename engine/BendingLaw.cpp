/*
 * Turns a curvature and an axial force into a moment and a tangent stiffness. The curve law picks
 * the thrusts around the axial force, reads each at the curvature, then blends the two results
 * linearly. The elastic-plastic law ignores the axial force and caps the moment.
 */
#include "BendingLaw.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The moment on a curve at a curvature >= 0; False past its last point.
bool OnCurve(const TMomentCurvature& curve, double k, TBendingValue& value) {
    const std::vector<double>& x = curve.Curvature;
    const std::vector<double>& m = curve.Moment;
    if (x.size() < 2 || x.size() != m.size() || k > x.back())
        return false;
    // The search leaves out both end points, so i stays between 1 and the last index. With
    // curvatures 0, 1, 3, k = 1 takes the second segment's slope and k = 3 still finds that
    // segment.
    const auto upper = std::upper_bound(x.begin() + 1, x.end() - 1, k);
    const size_t i = static_cast<size_t>(upper - x.begin());
    const double slope = (m[i] - m[i - 1]) / (x[i] - x[i - 1]);
    value = {m[i - 1] + slope * (k - x[i - 1]), slope};
    return true;
}

bool OnThrust(const TCurveBending::TThrust& thrust, double k, TBendingValue& value) {
    if (k >= 0 || thrust.Negative.Curvature.empty()) {
        if (!OnCurve(thrust.Positive, std::abs(k), value))
            return false;
        if (k < 0)
            value.Moment = -value.Moment;
        return true;
    }
    if (!OnCurve(thrust.Negative, -k, value))
        return false;
    // The negative curve is stored as magnitudes: only the moment changes sign, the tangent does
    // not.
    value.Moment = -value.Moment;
    return true;
}

} // namespace

TCurveBending::TCurveBending(std::vector<TThrust> thrusts) : fThrusts(std::move(thrusts)) {
    std::ranges::sort(fThrusts, {}, &TThrust::Axial);
}

bool TCurveBending::Evaluate(double curvature, double axial, TBendingValue& value) const {
    if (fThrusts.empty())
        return false;
    if (fThrusts.size() == 1 || axial <= fThrusts.front().Axial)
        return OnThrust(fThrusts.front(), curvature, value);
    if (axial >= fThrusts.back().Axial)
        return OnThrust(fThrusts.back(), curvature, value);
    // The clamps above guarantee a neighbour on both sides and a nonzero spacing.
    const auto upper = std::ranges::upper_bound(fThrusts, axial, {}, &TThrust::Axial);
    const TThrust& above = *upper;
    const TThrust& below = *(upper - 1);
    TBendingValue a, b;
    // The shorter of the two curves sets the curvature limit.
    if (!OnThrust(below, curvature, a) || !OnThrust(above, curvature, b))
        return false;
    const double f = (axial - below.Axial) / (above.Axial - below.Axial);
    value = {a.Moment + f * (b.Moment - a.Moment), a.Tangent + f * (b.Tangent - a.Tangent)};
    return true;
}

bool TElastoPlasticBending::Evaluate(double curvature, double, TBendingValue& value) const {
    const double elastic = fEI * curvature;
    if (std::abs(elastic) <= fCapacity)
        value = {elastic, fEI};
    else
        value = {std::copysign(fCapacity, curvature), 0.0};
    return true;
}
