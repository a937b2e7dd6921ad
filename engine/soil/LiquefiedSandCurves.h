#pragma once

#include "SoilCurve.h"
#include "SoilPoint.h"

#include <memory>

// Rollins' liquefied sand and Franke and Rollins' hybrid of it with a soft
// clay of the residual strength.

// p = Pd A (B y)^C (p in kN/m, y in mm, z and b in m) with A = 3e-7
// (z + 1)^6.05, B = 2.80 (z + 1)^0.11, C = 2.85 (z + 1)^-0.41 and the
// diameter factor Pd = 3.81 ln b + 5.6; at most 15 kN/m x Pd (the largest
// resistance of the tests) and held beyond 150 mm, where the tests end.
class TLiquefiedSandCurve : public TOddCurve {
public:
    TLiquefiedSandCurve(double depth, double width, const TEngineUnits& units);

    double Ultimate() const override;
    double ReferenceDeflection() const override { return fEnd; }
    std::vector<double> Breakpoints() const override;
    double EndOfCurve() const override { return fEnd; }

    double DiameterFactor() const { return fPd; }
    double Exponent() const { return fC; }

protected:
    TCurveValue Positive(double y) const override;

private:
    double Law(double y) const;

    double fPd = 0.0;
    double fC = 1.0;
    double fScale = 0.0; // p in engine units at y = 1 engine length
    double fCap = 0.0;   // 15 kN/m x Pd in engine units
    double fEnd = 0.0;   // 150 mm in engine units
    double fCapAt = 0.0; // where the law reaches the cap
    double fSlopeCap = 0.0;
};

// Diameter factor of a width in metres.
double LiquefiedSandDiameterFactor(double widthMetres);

// The soil models 9 and 10 (option 2, a residual strength given).
std::unique_ptr<TSoilCurve> BuildLiquefiedSand(const TSoilPoint& point, TBuildReport& report);
std::unique_ptr<TSoilCurve> BuildHybridLiquefiedSand(const TSoilPoint& point,
                                                     TBuildReport& report);
