/*
 * Computes the lateral resistance of sand and of soil with both friction and cohesion, and builds
 * their curves. WedgeCoefficients and SandResistance give the theoretical resistance, which the
 * Build functions scale with depth-dependent factors. Reese sand and silt share a backbone of
 * parabola, line and plateau paired with an initial line; the API sand is a single tanh curve.
 */
#include "SandCurves.h"

#include "CurveCombinations.h"
#include "PowerLaw.h"
#include "SoftClayCurves.h"
#include "SoilColumns.h"
#include "TableLookup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kK0 = 0.4;

// Reese's chart of A and B against z / b, as digitised from the published
// figure (the deep values are printed on it); they hold below z = 5 b.
constexpr std::array<double, 9> kDepths = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0};
// The rows pair with kDepths by position: at z / b = 1 the static A is 2.13 and the static B 1.56.
// A depth added there needs an entry in each row.
constexpr std::array<double, 9> kStaticA = {2.90, 2.54, 2.13, 1.77, 1.48, 1.24, 1.04, 0.88, 0.88};
constexpr std::array<double, 9> kCyclicA = {0.75, 0.91, 1.06, 1.08, 1.01, 0.97, 0.93, 0.88, 0.88};
constexpr std::array<double, 9> kStaticB = {2.20, 1.85, 1.56, 1.26, 1.05, 0.88, 0.70, 0.54, 0.50};
constexpr std::array<double, 9> kCyclicB = {0.50, 0.71, 0.84, 0.86, 0.82, 0.78, 0.69, 0.56, 0.55};

double DepthOverWidth(const TSoilPoint& p) {
    // A zero width gives ratio 0, and so the surface values of the factors, instead of a division
    // by zero.
    return p.Width > 0 ? p.Depth / p.Width : 0.0;
}

// Reese's deflections of the points m and u.
double DeflectionM(double b) {
    return b / 60.0;
}
double DeflectionU(double b) {
    return 3.0 * b / 80.0;
}

std::unique_ptr<TSoilCurve> UnderInitialLine(const TSoilPoint& p, double pm, double pu) {
    // The initial line takes the true depth below the surface, whereas the resistances behind pm
    // and pu take Depth, the depth of the curve's equations.
    return std::make_unique<TLowerCurve>(
        std::make_unique<TLinearCurve>(p.Value(SoilColumn::Modulus) * p.TrueDepth),
        std::make_unique<TSandBackbone>(pm, pu, DeflectionM(p.Width), DeflectionU(p.Width)));
}

// The cohesive ultimate resistance of the c-phi soil and its share of it at
// ym, from the Matlock curve of its e50 (at most 1).
struct TCohesivePart {
    double Ultimate = 0.0;
    double ShareAtM = 0.0;
};

TCohesivePart CohesivePart(const TSoilPoint& p) {
    TCohesivePart part;
    const double c = p.Value(SoilColumn::Strength);
    part.Ultimate = MatlockUltimate(p, c, kMatlockJ);
    const double y50 = 2.5 * p.Value(SoilColumn::Strain) * p.Width;
    // Matlock's 0.5 (y / y50)^(1/3) taken at ym. The width cancels: a strain of 0.01 gives ym /
    // y50 = 0.667 and a share of 0.437.
    part.ShareAtM = y50 > 0 ? std::min(1.0, 0.5 * std::cbrt(DeflectionM(p.Width) / y50)) : 1.0;
    return part;
}

} // namespace

// The angle comes in degrees. For 30 degrees, beta is 60 and ka 1/3, which gives C1 about 1.91, C2
// 2.67 and C3 28.7.
TWedgeCoefficients WedgeCoefficients(double frictionDegrees) {
    const double phi = frictionDegrees * kDegree;
    const double alpha = phi / 2.0;
    const double beta = std::numbers::pi / 4.0 + phi / 2.0;
    const double ka = std::pow(std::tan(std::numbers::pi / 4.0 - phi / 2.0), 2);
    const double tanPhi = std::tan(phi), tanBeta = std::tan(beta), tanAlpha = std::tan(alpha);
    const double tanBetaPhi = std::tan(beta - phi);
    TWedgeCoefficients c;
    c.C1 = kK0 * tanPhi * std::sin(beta) / (tanBetaPhi * std::cos(alpha)) +
           tanBeta * tanBeta * tanAlpha / tanBetaPhi +
           kK0 * tanBeta * (tanPhi * std::sin(beta) - tanAlpha);
    c.C2 = tanBeta / tanBetaPhi - ka;
    c.C3 = kK0 * tanPhi * std::pow(tanBeta, 4) + ka * (std::pow(tanBeta, 8) - 1.0);
    return c;
}

double SandResistance(const TSoilPoint& p, double frictionDegrees) {
    const TWedgeCoefficients c = WedgeCoefficients(frictionDegrees);
    const double b = p.Width;
    // The first term is the wedge near the surface, growing with depth; the second is the flow
    // around the pile at depth. At 30 degrees the second governs below about 13.6 widths.
    return std::min((c.C1 * p.Depth + c.C2 * b) * p.Stress, c.C3 * b * p.Stress);
}

double SandFactorA(double x, bool cyclic) {
    return TableLookup(kDepths, cyclic ? kCyclicA : kStaticA, x);
}

double SandFactorB(double x, bool cyclic) {
    return TableLookup(kDepths, cyclic ? kCyclicB : kStaticB, x);
}

TSandBackbone::TSandBackbone(double pm, double pu, double ym, double yu)
    : fPm(pm), fPu(pu), fYm(ym), fYu(yu) {
    fSlope = (pu - pm) / (yu - ym);
    // This n makes the parabola arrive at ym with the slope of the line that follows. With pm =
    // 156, pu = 213, ym = 0.01 and yu = 0.0225 the slope is 4560, n is 3.42 and the exponent
    // 0.292.
    const double n = fSlope > 0 ? pm / (fSlope * ym) : kUnlimited;
    // An n of 1 or less would bend the first part upwards, so a straight line to pm replaces it.
    fExponent = n > 1.0 ? 1.0 / n : 1.0;
}

TCurveValue TSandBackbone::Positive(double y) const {
    if (y >= fYu)
        return {fPu, 0.0};
    if (y >= fYm)
        return {fPm + fSlope * (y - fYm), fSlope};
    if (fExponent == 1.0)
        return {fPm * y / fYm, fPm / fYm};
    // The parabola starts with an infinite slope: below the cap deflection
    // its tangent is the secant through it, also at y = 0, where a slope of 0
    // would leave a pile at rest without support.
    const double cap = kTangentCapRatio * fYm;
    const double capSlope = fPm * std::pow(kTangentCapRatio, fExponent) / cap;
    if (y < cap)
        return {y > 0 ? capSlope * y : 0.0, capSlope};
    const double p = fPm * std::pow(y / fYm, fExponent);
    return {p, fExponent * p / y};
}

TApiSandCurve::TApiSandCurve(double limit, double initialSlope, double fallback)
    : fLimit(limit), fSlope(initialSlope), fFallback(fallback) {}

TCurveValue TApiSandCurve::Positive(double y) const {
    // Without a limit or a slope there is no resistance; the test also keeps the division by
    // fLimit from being 0 / 0.
    if (!(fLimit > 0) || !(fSlope > 0))
        return {0.0, 0.0};
    const double t = std::tanh(fSlope * y / fLimit);
    return {fLimit * t, fSlope * (1.0 - t * t)};
}

double TApiSandCurve::ReferenceDeflection() const {
    // The deflection at which the initial line would meet the limit; the curve itself has reached
    // tanh(1) = 0.76 of it there.
    return fSlope > 0 && fLimit > 0 ? fLimit / fSlope : fFallback;
}

double ApiSandUltimate(const TSoilPoint& p) {
    return SandResistance(p, p.Value(SoilColumn::Friction));
}

double ReeseSandUltimate(const TSoilPoint& p) {
    // The static factor is used whatever the loading of the point.
    return SandFactorA(DepthOverWidth(p), false) * SandResistance(p, p.Value(SoilColumn::Friction));
}

double SiltUltimate(const TSoilPoint& p) {
    return ReeseSandUltimate(p) + CohesivePart(p).Ultimate;
}

std::unique_ptr<TSoilCurve> BuildReeseSand(const TSoilPoint& p, TBuildReport&) {
    const double ps = SandResistance(p, p.Value(SoilColumn::Friction));
    const double x = DepthOverWidth(p);
    return UnderInitialLine(p, SandFactorB(x, p.Cyclic) * ps, SandFactorA(x, p.Cyclic) * ps);
}

std::unique_ptr<TSoilCurve> BuildApiSand(const TSoilPoint& p, TBuildReport&) {
    // The static factor falls from 3 at the surface to 2.2 at one width, and stays at 0.9 from
    // 2.625 widths down.
    const double a = p.Cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * DepthOverWidth(p));
    return std::make_unique<TApiSandCurve>(a * ApiSandUltimate(p),
                                           p.Value(SoilColumn::Modulus) * p.TrueDepth,
                                           DeflectionM(p.Width));
}

std::unique_ptr<TSoilCurve> BuildSilt(const TSoilPoint& p, TBuildReport&) {
    const double ps = SandResistance(p, p.Value(SoilColumn::Friction));
    const double x = DepthOverWidth(p);
    const TCohesivePart cohesive = CohesivePart(p);
    // The sand factors are the static ones under cyclic loading too. The cohesion counts in full
    // at u, but at m only with the share its own curve has reached by ym.
    const double pu = SandFactorA(x, false) * ps + cohesive.Ultimate;
    const double pm = SandFactorB(x, false) * ps + cohesive.ShareAtM * cohesive.Ultimate;
    return UnderInitialLine(p, pm, pu);
}
