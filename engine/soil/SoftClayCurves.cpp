/*
 * Turns the strength, e50, J and effective stress at a point into a p-y curve. The static pu and
 * the depth ratio are worked out first and fixed in the curve object, which afterwards needs only
 * y. The builders differ in where J comes from and in whether an initial line bounds the result;
 * the two ultimate functions repeat that choice of J, so they give the same static pu the curves
 * are built on.
 */
#include "SoftClayCurves.h"

#include "CurveCombinations.h"
#include "SoilColumns.h"

#include <algorithm>

namespace {

constexpr double kCyclicCeiling = 0.72;
// The static law 0.5 (y / y50)^(1/3) reaches 0.72 at (1.44)^3 y50.
constexpr double kCyclicCapRatio = 1.44 * 1.44 * 1.44;

} // namespace

double MatlockUltimate(const TSoilPoint& p, double c, double j) {
    const double b = p.Width;
    const double shallow = 3.0 * c * b + p.Stress * b + j * c * p.Depth;
    return std::min(shallow, 9.0 * c * b);
}

double MatlockDepthRatio(const TSoilPoint& p, double c, double j) {
    const double deep = 6.0 * c * p.Width;
    // Zero strength or width, or a NaN, ends here instead of in the division; a ratio of 1 also
    // means no softening under cyclic load.
    if (!(deep > 0))
        return 1.0;
    // With c = 20, b = 1, stress 30, J = 0.5 and z = 6 this is (30 + 60) / 120 = 0.75, while pu is
    // 150, still below the deep 180.
    return std::min(1.0, (p.Stress * p.Width + j * c * p.Depth) / deep);
}

TMatlockCurve::TMatlockCurve(double ultimate, double y50, bool cyclic, double depthRatio)
    : fUltimate(ultimate), fY50(y50), fCyclic(cyclic), fDepthRatio(depthRatio),
      fLaw(0.5 * ultimate, y50, 1.0 / 3.0, kTangentCapRatio * y50),
      fCyclicCap(kCyclicCapRatio * y50) {}

TCurveValue TMatlockCurve::Positive(double y) const {
    if (!fCyclic) {
        // The cube-root law gives 0.5 * 8^(1/3) = 1 here, so the plateau joins without a jump.
        if (y >= 8.0 * fY50)
            return {fUltimate, 0.0};
        return fLaw.At(y);
    }
    const double ceiling = kCyclicCeiling * fUltimate;
    if (y <= fCyclicCap)
        return fLaw.At(y);
    // The cap lies at about 2.986 y50, just short of 3 y50, so this plateau is very short unless
    // the depth ratio is 1.
    if (y <= 3.0 * fY50 || fDepthRatio >= 1.0)
        return {ceiling, 0.0};
    // Near the surface the resistance falls from 0.72 pu at 3 y50 to
    // 0.72 pu z / zr at 15 y50 and stays there.
    const double residual = ceiling * fDepthRatio;
    if (y >= 15.0 * fY50)
        return {residual, 0.0};
    // The slope is negative: with a ratio of 0.75 the resistance falls from 0.72 pu to 0.54 pu,
    // passing 0.63 pu at 9 y50.
    const double slope = (residual - ceiling) / (12.0 * fY50);
    return {ceiling + slope * (y - 3.0 * fY50), slope};
}

double TMatlockCurve::Ultimate() const {
    // The cyclic value is the peak, not the residual it may fall to.
    return fCyclic ? kCyclicCeiling * fUltimate : fUltimate;
}

std::vector<double> TMatlockCurve::Breakpoints() const {
    if (!fCyclic)
        return {8.0 * fY50};
    if (fDepthRatio >= 1.0)
        return {fCyclicCap, 3.0 * fY50};
    // These must stay in step with the branches of Positive.
    return {fCyclicCap, 3.0 * fY50, 15.0 * fY50};
}

std::unique_ptr<TSoilCurve> MakeMatlockCurve(const TSoilPoint& point, double strength,
                                             double e50, double j, bool cyclic) {
    return std::make_unique<TMatlockCurve>(MatlockUltimate(point, strength, j),
                                           2.5 * e50 * point.Width, cyclic,
                                           MatlockDepthRatio(point, strength, j));
}

std::unique_ptr<TSoilCurve> BuildSoftClay(const TSoilPoint& p, TBuildReport&) {
    return MakeMatlockCurve(p, p.Value(SoilColumn::Strength), p.Value(SoilColumn::Strain),
                            kMatlockJ, p.Cyclic);
}

std::unique_ptr<TSoilCurve> BuildSoftClayJ(const TSoilPoint& p, TBuildReport&) {
    return MakeMatlockCurve(p, p.Value(SoilColumn::Strength), p.Value(SoilColumn::Strain),
                            p.Value(SoilColumn::Index), p.Cyclic);
}

std::unique_ptr<TSoilCurve> BuildSoftClayInitialK(const TSoilPoint& p, TBuildReport& report) {
    // The line's slope takes TrueDepth, whereas pu takes Depth; the two are separate fields and
    // must not be swapped.
    return std::make_unique<TLowerCurve>(
        std::make_unique<TLinearCurve>(p.Value(SoilColumn::Modulus) * p.TrueDepth),
        BuildSoftClayJ(p, report));
}

double SoftClayUltimate(const TSoilPoint& p) {
    return MatlockUltimate(p, p.Value(SoilColumn::Strength), kMatlockJ);
}

double SoftClayJUltimate(const TSoilPoint& p) {
    return MatlockUltimate(p, p.Value(SoilColumn::Strength), p.Value(SoilColumn::Index));
}
