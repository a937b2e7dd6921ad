#pragma once

#include "SoilCurve.h"

#include <memory>

// A straight line p = Slope y, held at the limit beyond: the initial
// branch of the curves with a p-y modulus, and the elastic subgrade.
class TLinearCurve : public TOddCurve {
public:
    // fallback: the reference deflection where the line gives none (no
    // slope, or no limit).
    TLinearCurve(double slope, double limit = kUnlimited, double fallback = kUnlimited);

    double Ultimate() const override { return fLimit; }
    double ReferenceDeflection() const override;
    std::vector<double> Breakpoints() const override;

protected:
    TCurveValue Positive(double y) const override;

private:
    double fSlope;
    double fLimit;
    double fFallback;
};

// The smaller of two curves at every deflection, both symmetric: a curve
// under its initial line k z y, the hybrid liquefied sand.
class TLowerCurve : public TOddCurve {
public:
    TLowerCurve(std::unique_ptr<TSoilCurve> first, std::unique_ptr<TSoilCurve> second);

    double Ultimate() const override;
    double ReferenceDeflection() const override;
    // Those of both curves and where they cross.
    std::vector<double> Breakpoints() const override;
    double EndOfCurve() const override;

    const TSoilCurve& First() const { return *fFirst; }
    const TSoilCurve& Second() const { return *fSecond; }

protected:
    TCurveValue Positive(double y) const override;

private:
    std::unique_ptr<TSoilCurve> fFirst;
    std::unique_ptr<TSoilCurve> fSecond;
};

// The sum of two curves at every deflection: a user p-y set added to the
// generated curve.
class TSumCurve : public TSoilCurve {
public:
    TSumCurve(std::unique_ptr<TSoilCurve> first, std::unique_ptr<TSoilCurve> second);

    TCurveValue Evaluate(double y) const override;
    double Ultimate() const override;
    double ReferenceDeflection() const override;
    std::vector<double> Breakpoints() const override;

private:
    std::unique_ptr<TSoilCurve> fFirst;
    std::unique_ptr<TSoilCurve> fSecond;
};

// The deflections > 0 of both lists, ascending and each once.
std::vector<double> MergedBreakpoints(std::vector<double> first, const std::vector<double>& second);
