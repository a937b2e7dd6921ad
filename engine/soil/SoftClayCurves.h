#pragma once

#include "PowerLaw.h"
#include "SoilCurve.h"
#include "SoilPoint.h"

#include <memory>

// Matlock's soft clay below water, also the API soft clay with a J of the
// user's and the soft clay under an initial line k z y.

// pu = min((3 + s'v / c + J z / b) c b, 9 c b), multiplied out so that it
// holds for any c >= 0.
double MatlockUltimate(const TSoilPoint& point, double strength, double j);
// z / zr, the depth over the depth at which the shallow resistance reaches
// the deep one (1 at and below it): (s'v b + J c z) / (6 c b) in a layered soil,
// z (g' b + J c) / (6 c b) in a uniform one.
double MatlockDepthRatio(const TSoilPoint& point, double strength, double j);

class TMatlockCurve : public TOddCurve {
public:
    // y50 = 2.5 e50 b. Cyclic: the depth ratio z / zr decides the branch
    // beyond 3 y50.
    TMatlockCurve(double ultimate, double y50, bool cyclic, double depthRatio);

    double Ultimate() const override;
    double ReferenceDeflection() const override { return fY50; }
    std::vector<double> Breakpoints() const override;

protected:
    TCurveValue Positive(double y) const override;

private:
    double fUltimate;
    double fY50;
    bool fCyclic;
    double fDepthRatio;
    TPowerLaw fLaw;
    // Where the static law reaches the cyclic ceiling 0.72 pu.
    double fCyclicCap;
};

// The Matlock curve of the strength, e50 and J at the point.
std::unique_ptr<TSoilCurve> MakeMatlockCurve(const TSoilPoint& point, double strength,
                                             double e50, double j, bool cyclic);

// The soil models 1 (J = 0.5), 2 (J of column 6) and 3 (J of column 6 under k z y).
std::unique_ptr<TSoilCurve> BuildSoftClay(const TSoilPoint& point, TBuildReport& report);
std::unique_ptr<TSoilCurve> BuildSoftClayJ(const TSoilPoint& point, TBuildReport& report);
std::unique_ptr<TSoilCurve> BuildSoftClayInitialK(const TSoilPoint& point, TBuildReport& report);
double SoftClayUltimate(const TSoilPoint& point);
double SoftClayJUltimate(const TSoilPoint& point);

// J of Matlock's soft clay.
inline constexpr double kMatlockJ = 0.5;
