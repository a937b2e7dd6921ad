/*
 * Soil curves are built here from a capped straight line, from the lower of two curves or from the
 * sum of two. The two combining classes own their parts and pass each evaluation on to both.
 * Breakpoints tell where a curve's slope may change, so the lower curve must also search for the
 * deflections at which its parts swap, using a scan whose range comes from the reference
 * deflections and the parts' own breakpoints.
 */
#include "CurveCombinations.h"

#include <algorithm>
#include <cmath>

namespace {

// Where two curves cross at y > 0: sign changes of their difference on a
// logarithmic scan over the range the curves live in, each closed in by
// bisection.
std::vector<double> Crossings(const TSoilCurve& a, const TSoilCurve& b, double low, double high) {
    // Both ends of the range must be positive for the logarithmic steps. A range of 1e8 gives
    // steps of about 3 percent; the count sets how close two crossings may lie and still be told
    // apart.
    constexpr int kSteps = 600;
    std::vector<double> found;
    auto difference = [&](double y) { return a.P(y) - b.P(y); };
    const double ratio = std::pow(high / low, 1.0 / kSteps);
    double left = low;
    double dLeft = difference(left);
    for (int k = 1; k <= kSteps; ++k) {
        // Computed from low each time, so rounding does not build up over the steps.
        const double right = low * std::pow(ratio, k);
        const double dRight = difference(right);
        // Exact zeros are left out, so a stretch where the curves coincide does not yield a
        // crossing at every step.
        if ((dLeft < 0) != (dRight < 0) && dLeft != 0 && dRight != 0) {
            double lo = left, hi = right;
            // lo keeps the sign found at the left end, so the change stays between lo and hi. The
            // tolerance is relative to hi because deflections span many magnitudes; the count ends
            // the loop in any case.
            for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
                const double mid = 0.5 * (lo + hi);
                if ((difference(mid) < 0) == (dLeft < 0))
                    lo = mid;
                else
                    hi = mid;
            }
            found.push_back(0.5 * (lo + hi));
        }
        left = right;
        dLeft = dRight;
    }
    return found;
}

// The range of deflections over which a curve changes: from far below its
// scale to well past its last breakpoint.
double ScanHigh(const TSoilCurve& curve, double reference) {
    // Taking the last point as the largest relies on breakpoints in ascending order.
    const std::vector<double> points = curve.Breakpoints();
    double high = reference;
    if (!points.empty())
        high = std::max(high, points.back());
    return 100.0 * high;
}

} // namespace

std::vector<double> MergedBreakpoints(std::vector<double> first, const std::vector<double>& second) {
    first.insert(first.end(), second.begin(), second.end());
    // Written as !(y > 0) so that NaN goes too; a NaN left in would break the ordering that the
    // sort needs.
    std::erase_if(first, [](double y) { return !(y > 0) || !std::isfinite(y); });
    std::ranges::sort(first);
    // Values that differ only by rounding count as one, within a relative 1e-12; the smaller is
    // kept. This needs the sorted order, which puts near-equal values side by side.
    const auto [end, last] = std::ranges::unique(first, [](double a, double b) {
        return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
    });
    first.erase(end, last);
    return first;
}

TLinearCurve::TLinearCurve(double slope, double limit, double fallback)
    : fSlope(slope), fLimit(limit), fFallback(fallback) {}

// At the limit itself the tangent is already 0. With slope 200 and limit 50, y = 0.25 gives 50
// with tangent 0, and y = 0.1 gives 20 with tangent 200.
TCurveValue TLinearCurve::Positive(double y) const {
    const double p = fSlope * y;
    if (p >= fLimit)
        return {fLimit, 0.0};
    return {p, fSlope};
}

double TLinearCurve::ReferenceDeflection() const {
    return fSlope > 0 && std::isfinite(fLimit) ? fLimit / fSlope : fFallback;
}

std::vector<double> TLinearCurve::Breakpoints() const {
    if (fSlope > 0 && std::isfinite(fLimit))
        return {fLimit / fSlope};
    return {};
}

TLowerCurve::TLowerCurve(std::unique_ptr<TSoilCurve> first, std::unique_ptr<TSoilCurve> second)
    : fFirst(std::move(first)), fSecond(std::move(second)) {}

// The tangent comes from the curve chosen, so it can jump where the two cross.
TCurveValue TLowerCurve::Positive(double y) const {
    const TCurveValue a = fFirst->Evaluate(y);
    const TCurveValue b = fSecond->Evaluate(y);
    // At y = 0 both are 0: the smaller slope starts the curve.
    if (a.P < b.P || (a.P == b.P && a.Tangent <= b.Tangent))
        return a;
    return b;
}

double TLowerCurve::Ultimate() const {
    return std::min(fFirst->Ultimate(), fSecond->Ultimate());
}

// A reference that is not finite gives way to the other one; if neither is finite, the result is
// not finite either and Breakpoints has to replace it.
double TLowerCurve::ReferenceDeflection() const {
    const double a = fFirst->ReferenceDeflection();
    const double b = fSecond->ReferenceDeflection();
    if (!std::isfinite(a))
        return b;
    if (!std::isfinite(b))
        return a;
    return std::min(a, b);
}

std::vector<double> TLowerCurve::Breakpoints() const {
    std::vector<double> points = MergedBreakpoints(fFirst->Breakpoints(), fSecond->Breakpoints());
    // The scan needs a finite start above zero, so a missing reference is replaced by the first
    // breakpoint, or by 1 when there is none.
    double reference = ReferenceDeflection();
    if (!std::isfinite(reference) || !(reference > 0))
        reference = points.empty() ? 1.0 : points.front();
    const double high = std::max(ScanHigh(*fFirst, reference), ScanHigh(*fSecond, reference));
    // The second merge sorts the crossings in among the breakpoints and drops those that fall on
    // one already listed.
    return MergedBreakpoints(points, Crossings(*fFirst, *fSecond, 1e-6 * reference, high));
}

double TLowerCurve::EndOfCurve() const {
    return std::min(fFirst->EndOfCurve(), fSecond->EndOfCurve());
}

TSumCurve::TSumCurve(std::unique_ptr<TSoilCurve> first, std::unique_ptr<TSoilCurve> second)
    : fFirst(std::move(first)), fSecond(std::move(second)) {}

// The deflection goes to both parts with its sign, so they need not be symmetric.
TCurveValue TSumCurve::Evaluate(double y) const {
    const TCurveValue a = fFirst->Evaluate(y);
    const TCurveValue b = fSecond->Evaluate(y);
    return {a.P + b.P, a.Tangent + b.Tangent};
}

double TSumCurve::Ultimate() const {
    return fFirst->Ultimate() + fSecond->Ultimate();
}

double TSumCurve::ReferenceDeflection() const {
    return std::min(fFirst->ReferenceDeflection(), fSecond->ReferenceDeflection());
}

// No search for crossings is needed: the slope of a sum changes only where that of a part does.
std::vector<double> TSumCurve::Breakpoints() const {
    return MergedBreakpoints(fFirst->Breakpoints(), fSecond->Breakpoints());
}
