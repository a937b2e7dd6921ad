#pragma once

#include "SoilCurve.h"
#include "SoilInput.h"

#include <optional>
#include <string>

// What a curve of points does past its last point.
enum class TBeyondLast { Hold, Extend };
// What it does at negative deflections when its points are all at x >= 0.
enum class TBelowZero { Mirror, Zero };

// A curve through points, straight between them: the user p-y curves, the
// head springs of the user sets and the API t-z and q-w shapes. Points at
// x >= 0 start from the origin (implied when missing) and the curve is
// mirrored (or zero) at negative x; points on both sides of the origin are
// taken as they stand.
class TPointCurve : public TSoilCurve {
public:
    // The points, x strictly increasing (see CheckedCurvePoints).
    TPointCurve(TCurvePoints points, TBeyondLast beyond, TBelowZero below);

    TCurveValue Evaluate(double y) const override;
    double Ultimate() const override;
    double ReferenceDeflection() const override;
    std::vector<double> Breakpoints() const override;

    const TCurvePoints& Points() const { return fPoints; }

private:
    TCurveValue Along(double x) const;

    TCurvePoints fPoints;
    TBeyondLast fBeyond;
    TBelowZero fBelow;
    bool fBothSides = false;
};

// The points of a user curve ready for TPointCurve: repeated points and
// rows of zeros after the curve dropped (a blank curve is all zeros), the origin added in front of points that
// start at x > 0. Empty with the reason in why when the x do not increase.
std::optional<TCurvePoints> CheckedCurvePoints(const TCurvePoints& points, std::string& why);
