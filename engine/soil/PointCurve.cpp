/*
 * Evaluates a load curve of straight segments and screens user points for it. CheckedCurvePoints
 * drops or refuses rows beforehand, because the constructor does not verify that x increases
 * strictly, while the slopes divide by the difference of neighbouring x. Evaluate settles the sign
 * of the deflection and hands over to Along, which returns the value and the slope of one segment
 * together.
 */
#include "PointCurve.h"

#include <algorithm>
#include <cmath>

TPointCurve::TPointCurve(TCurvePoints points, TBeyondLast beyond, TBelowZero below)
    : fPoints(std::move(points)), fBeyond(beyond), fBelow(below) {
    // An empty list becomes a single point at the origin, so that Along can read p[0] and back();
    // the curve is then zero everywhere with no slope.
    if (fPoints.empty())
        fPoints.push_back({0.0, 0.0});
    fBothSides = fPoints.front().X < 0;
}

TCurveValue TPointCurve::Along(double x) const {
    const TCurvePoints& p = fPoints;
    const size_t n = p.size();
    if (n == 1)
        return {p[0].Y, 0.0};
    if (x >= p.back().X) {
        if (fBeyond == TBeyondLast::Hold)
            return {p.back().Y, 0.0};
        // The last segment runs on: (1, 10) and (3, 14) have slope 2, so x = 5 gives 18.
        const TCurvePoint& a = p[n - 2];
        const TCurvePoint& b = p[n - 1];
        const double slope = (b.Y - a.Y) / (b.X - a.X);
        return {b.Y + slope * (x - b.X), slope};
    }
    // The first point itself takes the segment on its right, so that a
    // curve from the origin has its first slope at rest.
    if (x < p.front().X) {
        // Only a curve across the origin reaches below its first point.
        if (fBeyond == TBeyondLast::Hold)
            return {p.front().Y, 0.0};
        const double slope = (p[1].Y - p[0].Y) / (p[1].X - p[0].X);
        return {p[0].Y + slope * (x - p[0].X), slope};
    }
    // The segment whose right end lies beyond x; a point itself takes the
    // segment on its right.
    const auto right = std::upper_bound(p.begin(), p.end(), x,
                                        [](double v, const TCurvePoint& q) { return v < q.X; });
    // The two tests above leave x between the first point and the last, so right is neither
    // begin() nor end() and both neighbours exist.
    const TCurvePoint& b = *right;
    const TCurvePoint& a = *(right - 1);
    const double slope = (b.Y - a.Y) / (b.X - a.X);
    return {a.Y + slope * (x - a.X), slope};
}

TCurveValue TPointCurve::Evaluate(double y) const {
    if (fBothSides || y >= 0)
        return Along(y);
    if (fBelow == TBelowZero::Zero)
        return {0.0, 0.0};
    // Only the load changes sign: the slope of -f(-y) is f'(-y), so the tangent stays as Along
    // gives it.
    TCurveValue value = Along(-y);
    value.P = -value.P;
    return value;
}

double TPointCurve::Ultimate() const {
    if (fBeyond == TBeyondLast::Extend && fPoints.size() >= 2) {
        const TCurvePoint& a = fPoints[fPoints.size() - 2];
        const TCurvePoint& b = fPoints.back();
        // An extended last segment that rises has no bound; a flat or falling one leaves the
        // largest load at one of the points.
        if (b.Y > a.Y)
            return kUnlimited;
    }
    double largest = 0.0;
    for (const TCurvePoint& point : fPoints)
        if (point.X >= 0)
            largest = std::max(largest, point.Y);
    return largest;
}

double TPointCurve::ReferenceDeflection() const {
    for (const TCurvePoint& point : fPoints)
        if (point.X > 0)
            return point.X;
    // Without a point at positive x the result is 1, so it is positive in every case.
    return 1.0;
}

std::vector<double> TPointCurve::Breakpoints() const {
    std::vector<double> points;
    for (const TCurvePoint& point : fPoints)
        if (point.X > 0)
            points.push_back(point.X);
    return points;
}

std::optional<TCurvePoints> CheckedCurvePoints(const TCurvePoints& points, std::string& why) {
    TCurvePoints checked;
    for (const TCurvePoint& point : points) {
        if (!std::isfinite(point.X) || !std::isfinite(point.Y)) {
            why = "a point is not a number";
            return std::nullopt;
        }
        if (!checked.empty() && point.X == checked.back().X && point.Y == checked.back().Y)
            continue;
        // Rows of zeros after the curve are rows left blank.
        if (!checked.empty() && point.X == 0 && point.Y == 0 && checked.back().X > 0)
            continue;
        // Written so that an equal x with another load is refused too: it would be a vertical step
        // with an infinite slope.
        if (!checked.empty() && !(point.X > checked.back().X)) {
            why = "its points do not follow each other in increasing order";
            return std::nullopt;
        }
        checked.push_back(point);
    }
    // Points that start at a negative x get no origin, which would break their order.
    if (checked.empty() || checked.front().X > 0)
        checked.insert(checked.begin(), TCurvePoint{0.0, 0.0});
    return checked;
}
