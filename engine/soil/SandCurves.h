#pragma once

#include "SoilCurve.h"
#include "SoilPoint.h"

#include <memory>

// Reese's sand, the API sand and the cemented c-phi soil, which share the
// wedge and flow resistances of sand.

// The coefficients of the closed-form resistance of sand (K0 = 0.4,
// alpha = phi / 2, beta = 45 + phi / 2): the wedge near the surface
// (C1 z + C2 b) s'v and the flow at depth C3 b s'v.
struct TWedgeCoefficients {
    double C1 = 0.0;
    double C2 = 0.0;
    double C3 = 0.0;
};
TWedgeCoefficients WedgeCoefficients(double frictionDegrees);

// ps = min((C1 z + C2 b) s'v, C3 b s'v) at the point.
double SandResistance(const TSoilPoint& point, double frictionDegrees);

// Reese's chart factors against z / b: A (pu = A ps) and B (pm = B ps),
// static and cyclic.
double SandFactorA(double depthOverWidth, bool cyclic);
double SandFactorB(double depthOverWidth, bool cyclic);

// The backbone of Reese's construction: a parabola p = C y^(1/n) to
// (ym, pm) that meets the straight line on to (yu, pu) with its slope
// (a chord from the origin where n <= 1 would make it convex), pu beyond.
// The curve is the smaller of this and the initial line k z y.
class TSandBackbone : public TOddCurve {
public:
    TSandBackbone(double pm, double pu, double ym, double yu);

    double Ultimate() const override { return fPu; }
    double ReferenceDeflection() const override { return fYm; }
    std::vector<double> Breakpoints() const override { return {fYm, fYu}; }

protected:
    TCurveValue Positive(double y) const override;

private:
    double fPm;
    double fPu;
    double fYm;
    double fYu;
    double fSlope;    // of the line from m to u
    double fExponent; // 1 / n; 1 for the chord
};

// p = A pu tanh(k z y / (A pu)).
class TApiSandCurve : public TOddCurve {
public:
    // fallback: the reference deflection of a curve without resistance.
    TApiSandCurve(double limit, double initialSlope, double fallback);

    double Ultimate() const override { return fLimit; }
    double ReferenceDeflection() const override;

protected:
    TCurveValue Positive(double y) const override;

private:
    double fLimit;
    double fSlope;
    double fFallback;
};

// The pu of the API sand (without its factor A), for the layering correction.
double ApiSandUltimate(const TSoilPoint& point);
// A ps of Reese's sand (static).
double ReeseSandUltimate(const TSoilPoint& point);
// pu_phi + pu_c of the cemented c-phi soil.
double SiltUltimate(const TSoilPoint& point);

// The soil models 7, 8 and 16.
std::unique_ptr<TSoilCurve> BuildReeseSand(const TSoilPoint& point, TBuildReport& report);
std::unique_ptr<TSoilCurve> BuildApiSand(const TSoilPoint& point, TBuildReport& report);
std::unique_ptr<TSoilCurve> BuildSilt(const TSoilPoint& point, TBuildReport& report);
