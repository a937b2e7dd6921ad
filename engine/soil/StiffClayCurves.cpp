/*
 * Builds the resistance curves of stiff clay, with and without free water, for one point of a
 * pile. Each builder works out the ultimate resistance and the reference deflection y50 and hands
 * them to a curve class, which evaluates its branches in Raw or Positive and lists its kinks in
 * Breakpoints. The curves for free water soften after a peak and are clipped at 0, while the one
 * without free water rises to a constant. Two of the builders also combine the curve with a
 * straight line whose modulus grows with the true depth.
 */
#include "StiffClayCurves.h"

#include "CurveCombinations.h"
#include "SoilColumns.h"
#include "TableLookup.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Reese's chart of As and Ac against z / b, as digitised from the published
// figure; the deep values hold below the last depth.
constexpr std::array<double, 14> kChartDepths = {0.0,  0.25, 0.5, 0.75, 1.0, 1.25, 1.5,
                                                 1.75, 2.0,  2.5, 3.0,  3.5, 4.0,  4.5};
// Paired by position with kChartDepths: z / b = 0.5 gives 0.340. An entry added to one has to be
// added to the other.
constexpr std::array<double, 14> kStaticAs = {0.200, 0.270, 0.340, 0.395, 0.435, 0.470, 0.500,
                                              0.520, 0.535, 0.565, 0.580, 0.590, 0.595, 0.600};
constexpr std::array<double, 8> kCyclicDepths = {0.0, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75};
constexpr std::array<double, 8> kCyclicAc = {0.200, 0.235, 0.255, 0.270,
                                             0.285, 0.290, 0.300, 0.305};

// The softening term 0.055 ((y - As y50) / (As y50))^1.25 reaches its
// published 0.411 (rounded) at 6 As y50; its exact value keeps the curve
// continuous there.
const double kSofteningAtFall = 0.055 * std::pow(5.0, 1.25);
// The cyclic parabola 1 - |(y - 0.45 yp) / (0.45 yp)|^2.5 at 0.6 yp
// (published as 0.936).
const double kCyclicAtFall = 1.0 - std::pow(1.0 / 3.0, 2.5);

// The softening curves never pull: past their fall they hold at 0.
TCurveValue NotBelowZero(const TCurveValue& value) {
    // Replaces value and tangent together, so a clipped point does not keep the slope of the
    // falling branch.
    return value.P < 0 ? TCurveValue{} : value;
}

double DepthOverWidth(const TSoilPoint& p) {
    return p.Width > 0 ? p.Depth / p.Width : 0.0;
}

double WelchReeseY50(const TSoilPoint& p) {
    const double y50 = 2.5 * p.Value(SoilColumn::Strain) * p.Width;
    if (!p.Cyclic)
        return y50;
    // The method adds 9.6 (p / pu)^4 y50 log N to each deflection. On p / pu = 0.5 (y / y50)^0.25
    // that equals 0.6 y log N, so stretching y50 moves the whole curve: 100 cycles give a factor
    // of 2.2. Counts below 1 are raised to 1, which keeps the logarithm from turning negative.
    return y50 * (1.0 + 0.6 * std::log10(std::max(1.0, p.Cycles)));
}

} // namespace

double StaticFactorAs(double x) {
    return TableLookup(kChartDepths, kStaticAs, x);
}

double CyclicFactorAc(double x) {
    return TableLookup(kCyclicDepths, kCyclicAc, x);
}

double StiffClayUltimate(const TSoilPoint& p) {
    const double b = p.Width;
    const double ca = p.AverageStrength;
    // The wedge near the surface uses the average strength, the flow around the pile at depth the
    // strength at the point. With both at 100, a width of 1 and no stress, 200 + 283 z reaches
    // 1100 at z = 3.18, and the deep value governs below.
    const double shallow = 2.0 * ca * b + p.Stress * b + 2.83 * ca * p.Depth;
    return std::min(shallow, 11.0 * p.Value(SoilColumn::Strength) * b);
}

TStiffClayStaticCurve::TStiffClayStaticCurve(double pc, double y50, double as)
    : fPc(pc), fY50(y50), fAs(as), fLaw(0.5 * pc, y50, 0.5, kTangentCapRatio * y50) {
    // The resistance at 6 As y50, where the straight fall begins. From there it loses 0.0625 pc
    // per y50 over 12 As y50, which is 0.75 pc As. As = 0.6 leaves 0.538 - 0.45 = 0.088 pc, but As
    // = 0.2 ends at -0.014 pc and is clipped.
    fStartOfFall = 0.5 * pc * std::sqrt(6.0 * as) - kSofteningAtFall * pc;
    fResidual = fStartOfFall - 0.75 * pc * as;
    // The softening branch is concave: its slope falls through zero once,
    // between As y50 (where it is positive) and 6 As y50 (where it is not
    // for any As of the chart).
    double lo = as * y50, hi = 6.0 * as * y50;
    // If the branch still rises at its end, the peak is that end; setting lo to hi makes the mean
    // below return it.
    if (Softening(hi).Tangent >= 0) {
        lo = hi;
    } else {
        // Halves the interval around the zero of the slope until it is narrow relative to hi; the
        // count bounds the loop.
        for (int k = 0; k < 200 && hi - lo > 1e-14 * hi; ++k) {
            const double mid = 0.5 * (lo + hi);
            (Softening(mid).Tangent > 0 ? lo : hi) = mid;
        }
    }
    fPeakDeflection = 0.5 * (lo + hi);
    fPeak = std::max(0.0, Softening(fPeakDeflection).P);
}

// Valid only from As y50 on: below it the excess is negative and its root is NaN.
TCurveValue TStiffClayStaticCurve::Softening(double y) const {
    const double x = y / fY50;
    const double excess = (x - fAs) / fAs;
    const double root = std::sqrt(x);
    const double fourth = std::sqrt(std::sqrt(excess)); // excess^0.25
    const double p = 0.5 * fPc * root - 0.055 * fPc * excess * fourth;
    // The derivative of the line above, with 0.06875 = 0.055 * 1.25; dividing by y50 turns the
    // slope per x into one per deflection.
    const double slope = fPc / fY50 * (0.25 / root - 0.06875 / fAs * fourth);
    return {p, slope};
}

// May go below 0 on the fall; Positive clips it. The tests run in ascending order, each relying on
// the one before.
TCurveValue TStiffClayStaticCurve::Raw(double y) const {
    const double x = y / fY50;
    if (x <= fAs)
        return fLaw.At(y);
    if (x <= 6.0 * fAs)
        return Softening(y);
    if (x <= 18.0 * fAs)
        return {fStartOfFall - 0.0625 * fPc * (x - 6.0 * fAs), -0.0625 * fPc / fY50};
    return {fResidual, 0.0};
}

TCurveValue TStiffClayStaticCurve::Positive(double y) const {
    return NotBelowZero(Raw(y));
}

std::vector<double> TStiffClayStaticCurve::Breakpoints() const {
    std::vector<double> points = {fAs * fY50, 6.0 * fAs * fY50, 18.0 * fAs * fY50};
    // Where the fall reaches 0, when the residual lies below it.
    if (fResidual < 0)
        points.push_back((6.0 * fAs + fStartOfFall / (0.0625 * fPc)) * fY50);
    return MergedBreakpoints(points, {});
}

TStiffClayCyclicCurve::TStiffClayCyclicCurve(double pc, double y50, double ac)
    : fPc(pc), fY50(y50), fAc(ac), fYp(4.1 * ac * y50) {
    // The fall runs from 0.6 yp to 1.8 yp. With yp = 4.1 Ac y50 it takes 0.418 Ac pc off 0.936 Ac
    // pc and leaves about 0.518 Ac pc.
    fResidual = kCyclicAtFall * ac * pc - 0.085 / y50 * pc * (1.2 * fYp);
}

TCurveValue TStiffClayCyclicCurve::Raw(double y) const {
    if (y <= 0.6 * fYp) {
        const double a = 0.45 * fYp;
        // Runs from -1 at no deflection, where the resistance is 0, through 0 at the peak to 1/3
        // at 0.6 yp, where it meets kCyclicAtFall.
        const double t = (y - a) / a;
        const double magnitude = std::abs(t);
        const double p = fAc * fPc * (1.0 - std::pow(magnitude, 2.5));
        // The magnitude loses the side of the peak, so the sign is put back here: rising before
        // 0.45 yp, falling after it.
        const double slope = -fAc * fPc * 2.5 * std::pow(magnitude, 1.5) * (t < 0 ? -1.0 : 1.0) / a;
        return {p, slope};
    }
    if (y <= 1.8 * fYp)
        return {kCyclicAtFall * fAc * fPc - 0.085 / fY50 * fPc * (y - 0.6 * fYp),
                -0.085 / fY50 * fPc};
    return {fResidual, 0.0};
}

TCurveValue TStiffClayCyclicCurve::Positive(double y) const {
    return NotBelowZero(Raw(y));
}

std::vector<double> TStiffClayCyclicCurve::Breakpoints() const {
    std::vector<double> points = {0.45 * fYp, 0.6 * fYp, 1.8 * fYp};
    if (fResidual < 0) {
        const double start = kCyclicAtFall * fAc * fPc;
        points.push_back(0.6 * fYp + start / (0.085 / fY50 * fPc));
    }
    return MergedBreakpoints(points, {});
}

double StiffClayNoWaterUltimate(const TSoilPoint& p) {
    const double b = p.Width;
    const double ca = p.AverageStrength;
    const double shallow = 3.0 * ca * b + p.Stress * b + 0.5 * ca * p.Depth;
    return std::min(shallow, 9.0 * p.Value(SoilColumn::Strength) * b);
}

TStiffClayNoWaterCurve::TStiffClayNoWaterCurve(double ultimate, double y50)
    : fUltimate(ultimate), fY50(y50),
      fLaw(0.5 * ultimate, y50, 0.25, kTangentCapRatio * y50) {}

TCurveValue TStiffClayNoWaterCurve::Positive(double y) const {
    // The quarter-power law reaches the ultimate value exactly here, as 0.5 * 16^0.25 = 1, so the
    // curve goes flat without a jump.
    if (y >= 16.0 * fY50)
        return {fUltimate, 0.0};
    return fLaw.At(y);
}

std::unique_ptr<TSoilCurve> BuildStiffClayFreeWater(const TSoilPoint& p, TBuildReport&) {
    const double pc = StiffClayUltimate(p);
    const double y50 = p.Value(SoilColumn::Strain) * p.Width;
    // The chart is entered with Depth, which the layering correction may have changed, while the
    // line below takes TrueDepth.
    const double x = DepthOverWidth(p);
    std::unique_ptr<TSoilCurve> curve;
    if (p.Cyclic)
        curve = std::make_unique<TStiffClayCyclicCurve>(pc, y50, CyclicFactorAc(x));
    else
        curve = std::make_unique<TStiffClayStaticCurve>(pc, y50, StaticFactorAs(x));
    const double k = p.Value(p.Cyclic ? SoilColumn::CyclicModulus : SoilColumn::Modulus);
    return std::make_unique<TLowerCurve>(std::make_unique<TLinearCurve>(k * p.TrueDepth),
                                         std::move(curve));
}

std::unique_ptr<TSoilCurve> BuildStiffClayNoWater(const TSoilPoint& p, TBuildReport&) {
    return std::make_unique<TStiffClayNoWaterCurve>(StiffClayNoWaterUltimate(p), WelchReeseY50(p));
}

std::unique_ptr<TSoilCurve> BuildStiffClayInitialK(const TSoilPoint& p, TBuildReport& report) {
    return std::make_unique<TLowerCurve>(
        std::make_unique<TLinearCurve>(p.Value(SoilColumn::Modulus) * p.TrueDepth),
        BuildStiffClayNoWater(p, report));
}
