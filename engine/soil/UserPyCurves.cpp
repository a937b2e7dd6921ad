/*
 * Turns a user's set of p-y curves into one soil curve at a requested depth. Make checks the set
 * and stores depths and curves in two parallel vectors, which At searches for the pair around the
 * depth. The curve it returns blends that pair by weight whenever p is asked for.
 */
#include "UserPyCurves.h"

#include "CurveCombinations.h"
#include "platform/Numbers.h"

#include <algorithm>

TUserSetCurve::TUserSetCurve(const TPointCurve& upper, const TPointCurve& lower, double weight)
    : fUpper(upper), fLower(lower), fWeight(weight) {}

TCurveValue TUserSetCurve::Positive(double y) const {
    const TCurveValue a = fUpper.Evaluate(y);
    // With weight 0 the lower curve is not evaluated; At uses this at the ends of the set, where
    // it passes the same curve twice.
    if (fWeight == 0.0)
        return a;
    const TCurveValue b = fLower.Evaluate(y);
    const double w = fWeight;
    return {(1.0 - w) * a.P + w * b.P, (1.0 - w) * a.Tangent + w * b.Tangent};
}

double TUserSetCurve::Ultimate() const {
    // Straight between the breakpoints and held beyond the last: the largest
    // value lies on a breakpoint.
    double largest = 0.0;
    for (double y : Breakpoints())
        largest = std::max(largest, Positive(y).P);
    return largest;
}

double TUserSetCurve::ReferenceDeflection() const {
    return std::min(fUpper.ReferenceDeflection(), fLower.ReferenceDeflection());
}

std::vector<double> TUserSetCurve::Breakpoints() const {
    return MergedBreakpoints(fUpper.Breakpoints(), fLower.Breakpoints());
}

std::optional<TUserPySetCurves> TUserPySetCurves::Make(const TUserPySet& set, std::string& why) {
    TUserPySetCurves curves;
    for (size_t k = 0; k < set.size(); ++k) {
        const std::string curve = "curve " + IntToText(static_cast<long long>(k) + 1);
        // Written as a negated comparison, so equal depths and a depth that is not a number are
        // refused too. At divides by the difference of neighbouring depths, which must not be
        // zero.
        if (!curves.fDepths.empty() && !(set[k].Depth > curves.fDepths.back())) {
            why = "the depth of its " + curve + " does not lie below that of the curve before it";
            return std::nullopt;
        }
        const std::optional<TCurvePoints> points = CheckedCurvePoints(set[k].Points, why);
        if (!points) {
            why = curve + ": " + why;
            return std::nullopt;
        }
        for (const TCurvePoint& point : *points)
            if (point.X < 0) {
                why = curve + " has a negative deflection; the curves are given for y >= 0 "
                              "and mirrored";
                return std::nullopt;
            }
        curves.fDepths.push_back(set[k].Depth);
        curves.fCurves.emplace_back(*points, TBeyondLast::Hold, TBelowZero::Mirror);
    }
    if (curves.fCurves.empty()) {
        why = "it has no curves";
        return std::nullopt;
    }
    return curves;
}

std::unique_ptr<TSoilCurve> TUserPySetCurves::At(double depth) const {
    const size_t n = fDepths.size();
    // Make refuses an empty set, so front and back exist here.
    if (depth <= fDepths.front() || n == 1)
        return std::make_unique<TUserSetCurve>(fCurves.front(), fCurves.front(), 0.0);
    if (depth >= fDepths.back())
        return std::make_unique<TUserSetCurve>(fCurves.back(), fCurves.back(), 0.0);
    // Index of the first depth below the requested one. With depths 2, 5 and 10 and a request at
    // 6.5 it is 2, and the weight is (6.5 - 5) / (10 - 5) = 0.3: 0.7 of the curve at 5 plus 0.3 of
    // that at 10.
    const size_t lower =
        static_cast<size_t>(std::upper_bound(fDepths.begin(), fDepths.end(), depth) -
                            fDepths.begin());
    const double weight =
        (depth - fDepths[lower - 1]) / (fDepths[lower] - fDepths[lower - 1]);
    return std::make_unique<TUserSetCurve>(fCurves[lower - 1], fCurves[lower], weight);
}
