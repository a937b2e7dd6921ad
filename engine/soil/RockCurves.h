#pragma once

#include "PowerLaw.h"
#include "SoilCurve.h"
#include "SoilPoint.h"

#include <memory>

// Reese's weak rock and the strong rock of the vuggy limestone tests.

// p = Kir y to yA, (pur / 2) (y / yrm)^(1/4) on to 16 yrm, pur beyond.
class TWeakRockCurve : public TOddCurve {
public:
    TWeakRockCurve(double initialModulus, double ultimate, double yrm);

    double Ultimate() const override { return fUltimate; }
    double ReferenceDeflection() const override { return fYrm; }
    std::vector<double> Breakpoints() const override;
    // The end of the initial line.
    double LineEnd() const { return fLineEnd; }

protected:
    TCurveValue Positive(double y) const override;

private:
    double fModulus;
    double fUltimate;
    double fYrm;
    TPowerLaw fLaw;
    double fLineEnd;
    // The line reaches pur before the power law takes over (a very soft mass).
    bool fBilinear = false;
};

// The constants of the weak-rock curve at the point.
struct TWeakRockConstants {
    double Reduction = 1.0; // alpha_r = 1 - (2/3) RQD / 100
    double Ultimate = 0.0;  // pur
    double InitialFactor = 0.0; // kir
    double InitialModulus = 0.0; // Kir = kir Eir
    double Yrm = 0.0;
    double LineEnd = 0.0; // yA
};
TWeakRockConstants WeakRockConstants(const TSoilPoint& point);

// p = 2000 su y to 0.0004 b, on with slope 100 su to pu = b su at 0.0024 b,
// where the published curve ends (brittle fracture); su = qu / 2.
class TVuggyLimestoneCurve : public TOddCurve {
public:
    TVuggyLimestoneCurve(double strength, double width);

    double Ultimate() const override { return fWidth * fSu; }
    double ReferenceDeflection() const override { return 0.0004 * fWidth; }
    std::vector<double> Breakpoints() const override;
    double EndOfCurve() const override { return 0.0024 * fWidth; }

protected:
    TCurveValue Positive(double y) const override;

private:
    double fSu;
    double fWidth;
};

// The soil models 11 and 12.
std::unique_ptr<TSoilCurve> BuildWeakRock(const TSoilPoint& point, TBuildReport& report);
std::unique_ptr<TSoilCurve> BuildVuggyLimestone(const TSoilPoint& point, TBuildReport& report);
