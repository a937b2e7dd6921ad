#pragma once

#include "PowerLaw.h"
#include "SoilCurve.h"
#include "SoilPoint.h"

#include <memory>

// Reese's stiff clay below free water, and Welch and Reese's stiff clay
// without free water (also under an initial line k z y).

// pc = min(2 ca b + s'v b + 2.83 ca z, 11 c b).
double StiffClayUltimate(const TSoilPoint& point);
// Reese's chart factors against z / b, static and cyclic.
double StaticFactorAs(double depthOverWidth);
double CyclicFactorAc(double depthOverWidth);

// The static curve: a square-root rise, the softening after As y50, a
// straight fall from 6 As y50 to 18 As y50 and the residual beyond (never
// below 0). y50 = e50 b.
class TStiffClayStaticCurve : public TOddCurve {
public:
    TStiffClayStaticCurve(double pc, double y50, double as);

    double Ultimate() const override { return fPeak; }
    double ReferenceDeflection() const override { return fY50; }
    std::vector<double> Breakpoints() const override;
    // Where the curve reaches its peak.
    double PeakDeflection() const { return fPeakDeflection; }

protected:
    TCurveValue Positive(double y) const override;

private:
    TCurveValue Raw(double y) const;
    TCurveValue Softening(double y) const;

    double fPc;
    double fY50;
    double fAs;
    TPowerLaw fLaw;
    double fStartOfFall; // p at 6 As y50
    double fResidual;    // p beyond 18 As y50, may be negative
    double fPeak = 0.0;
    double fPeakDeflection = 0.0;
};

// The cyclic curve: a parabolic rise to Ac pc at 0.45 yp, a fall to
// 1.8 yp and the residual beyond (never below 0); yp = 4.1 Ac y50.
class TStiffClayCyclicCurve : public TOddCurve {
public:
    TStiffClayCyclicCurve(double pc, double y50, double ac);

    double Ultimate() const override { return fAc * fPc; }
    double ReferenceDeflection() const override { return fY50; }
    std::vector<double> Breakpoints() const override;

protected:
    TCurveValue Positive(double y) const override;

private:
    TCurveValue Raw(double y) const;

    double fPc;
    double fY50;
    double fAc;
    double fYp;
    double fResidual;
};

// pu = min((3 + s'v / ca + J z / b) ca b, 9 c b), J = 0.5, multiplied out.
double StiffClayNoWaterUltimate(const TSoilPoint& point);

// Welch and Reese: p = 0.5 pu (y / y50)^(1/4) up to 16 y50, pu beyond;
// y50 = 2.5 e50 b, stretched by (1 + 0.6 log10 N) under N cycles.
class TStiffClayNoWaterCurve : public TOddCurve {
public:
    TStiffClayNoWaterCurve(double ultimate, double y50);

    double Ultimate() const override { return fUltimate; }
    double ReferenceDeflection() const override { return fY50; }
    std::vector<double> Breakpoints() const override { return {16.0 * fY50}; }

protected:
    TCurveValue Positive(double y) const override;

private:
    double fUltimate;
    double fY50;
    TPowerLaw fLaw;
};

// The soil models 4, 5 and 6.
std::unique_ptr<TSoilCurve> BuildStiffClayFreeWater(const TSoilPoint& point, TBuildReport& report);
std::unique_ptr<TSoilCurve> BuildStiffClayNoWater(const TSoilPoint& point, TBuildReport& report);
std::unique_ptr<TSoilCurve> BuildStiffClayInitialK(const TSoilPoint& point, TBuildReport& report);
