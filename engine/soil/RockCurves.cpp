/*
 * Builds two rock curves from the strength, stiffness and width at a soil point. For weak rock,
 * WeakRockConstants works out the ultimate resistance and the initial modulus, and TWeakRockCurve
 * joins the line, the power law and the plateau from them. The limestone curve needs only strength
 * and width.
 */
#include "RockCurves.h"

#include "SoilColumns.h"

#include <cmath>

TWeakRockConstants WeakRockConstants(const TSoilPoint& p) {
    TWeakRockConstants c;
    const double b = p.Width;
    const double xr = p.RockDepth;
    const double qu = p.Value(SoilColumn::Strength);
    // An index of 50 gives 0.667 and one of 100 gives 0.333.
    c.Reduction = 1.0 - (2.0 / 3.0) * p.Value(SoilColumn::Index) / 100.0;
    // The branches meet at a depth of 3 b, where 1 + 1.4 * 3 = 5.2; the initial factor likewise
    // reaches 500 there.
    c.Ultimate = xr <= 3.0 * b ? c.Reduction * qu * b * (1.0 + 1.4 * xr / b)
                               : 5.2 * c.Reduction * qu * b;
    c.InitialFactor = xr <= 3.0 * b ? 100.0 + 400.0 * xr / (3.0 * b) : 500.0;
    c.InitialModulus = c.InitialFactor * p.Value(SoilColumn::Young);
    c.Yrm = p.Value(SoilColumn::Strain) * b;
    c.LineEnd = std::pow(c.Ultimate / (2.0 * std::pow(c.Yrm, 0.25) * c.InitialModulus), 4.0 / 3.0);
    return c;
}

TWeakRockCurve::TWeakRockCurve(double initialModulus, double ultimate, double yrm)
    : fModulus(initialModulus), fUltimate(ultimate), fYrm(yrm),
      fLaw(0.5 * ultimate, yrm, 0.25, kTangentCapRatio * yrm) {
    // Solves Kir y = (pur / 2) (y / yrm)^(1/4) for y, the crossing of the line and the power law.
    fLineEnd = std::pow(ultimate / (2.0 * std::pow(yrm, 0.25) * initialModulus), 4.0 / 3.0);
    // At 16 yrm the law reaches pur, as 16^(1/4) = 2. A crossing at or past it means the line has
    // to run up to pur by itself.
    if (!(fLineEnd < 16.0 * yrm)) {
        fBilinear = true;
        fLineEnd = ultimate / initialModulus;
    }
}

TCurveValue TWeakRockCurve::Positive(double y) const {
    if (y <= fLineEnd)
        return {fModulus * y, fModulus};
    if (fBilinear || y >= 16.0 * fYrm)
        return {fUltimate, 0.0};
    return fLaw.At(y);
}

std::vector<double> TWeakRockCurve::Breakpoints() const {
    if (fBilinear)
        return {fLineEnd};
    return {fLineEnd, 16.0 * fYrm};
}

TVuggyLimestoneCurve::TVuggyLimestoneCurve(double strength, double width)
    : fSu(0.5 * strength), fWidth(width) {}

TCurveValue TVuggyLimestoneCurve::Positive(double y) const {
    const double first = 0.0004 * fWidth;
    if (y <= first)
        return {2000.0 * fSu * y, 2000.0 * fSu};
    // Beyond the end of the published curve the resistance is held at pu
    // rather than dropped, so that a case past it still has an answer.
    if (y >= 0.0024 * fWidth)
        return {fWidth * fSu, 0.0};
    // The first line ends at 2000 * 0.0004 = 0.8 su b; slope 100 su over a further 0.002 b adds
    // 0.2, which meets the plateau su b without a jump.
    return {0.8 * fSu * fWidth + 100.0 * fSu * (y - first), 100.0 * fSu};
}

std::vector<double> TVuggyLimestoneCurve::Breakpoints() const {
    return {0.0004 * fWidth, 0.0024 * fWidth};
}

std::unique_ptr<TSoilCurve> BuildWeakRock(const TSoilPoint& p, TBuildReport&) {
    const TWeakRockConstants c = WeakRockConstants(p);
    return std::make_unique<TWeakRockCurve>(c.InitialModulus, c.Ultimate, c.Yrm);
}

std::unique_ptr<TSoilCurve> BuildVuggyLimestone(const TSoilPoint& p, TBuildReport&) {
    return std::make_unique<TVuggyLimestoneCurve>(p.Value(SoilColumn::Strength), p.Width);
}
