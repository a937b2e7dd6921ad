#pragma once

#include "SoilCurve.h"

// The power law p = Scale * (y / Reference)^Exponent (0 < Exponent < 1) of
// the soft-clay, stiff-clay and rock curves. Its slope is infinite at y = 0:
// below the cap deflection the law is the secant line through that point, p
// and slope alike, so that the tangent is the slope of p everywhere and a
// Newton iteration near rest meets no resistance its tangent does not know.
class TPowerLaw {
public:
    TPowerLaw() = default;
    TPowerLaw(double scale, double reference, double exponent, double capDeflection);

    double Scale() const { return fScale; }
    double Reference() const { return fReference; }
    double Exponent() const { return fExponent; }

    // y >= 0.
    TCurveValue At(double y) const;
    double P(double y) const;
    // The deflection at which the law reaches p >= 0.
    double DeflectionAt(double p) const;

private:
    enum class TKind { Cube, Square, Fourth, General };

    double Ratio(double r) const;

    double fScale = 0.0;
    double fReference = 1.0;
    double fInverseReference = 1.0;
    double fExponent = 1.0;
    double fCap = 0.0;
    double fCapSlope = 0.0;
    TKind fKind = TKind::General;
};

// The deflection, relative to a curve's reference deflection, through which
// the capped slope of a power law runs: 1e-4 y50.
inline constexpr double kTangentCapRatio = 1e-4;
