#include "LiquefiedSandCurves.h"

#include "CurveCombinations.h"
#include "FormatValue.h"
#include "PowerLaw.h"
#include "SoftClayCurves.h"
#include "SoilColumns.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLargestTestResistance = 15.0; // kN/m, of the 0.3 m pile
constexpr double kEndOfTests = 150.0;            // mm
// The widths of the tests, m.
constexpr double kNarrowest = 0.3;
constexpr double kWidest = 1.0;

// The width at which the diameter factor reaches 0 (3.81 ln b + 5.6 = 0).
const double kNoResistanceWidth = std::exp(-5.6 / 3.81);

// A width outside the tests is an extrapolation of the diameter factor; a
// width below the one at which the factor vanishes has no curve at all.
bool CheckWidth(double width, const TEngineUnits& units, TBuildReport& report) {
    const double metres = width / units.Metre();
    if (metres <= kNoResistanceWidth) {
        report.Refusal = "the liquefied-sand curve has no resistance for a pile width of " +
                         FormatMetres(metres) + " (its diameter factor is 0 at " +
                         FormatMetres(kNoResistanceWidth) + ")";
        return false;
    }
    if (metres < kNarrowest || metres > kWidest)
        report.Notes.push_back("the pile width of " + FormatMetres(metres) +
                               " lies outside the 0.3 m to 1.0 m of the liquefied-sand tests; "
                               "the curve's diameter factor is extrapolated");
    return true;
}

} // namespace

double LiquefiedSandDiameterFactor(double widthMetres) {
    return 3.81 * std::log(widthMetres) + 5.6;
}

TLiquefiedSandCurve::TLiquefiedSandCurve(double depth, double width, const TEngineUnits& units) {
    const double z = depth / units.Metre() + 1.0;
    const double a = 3e-7 * std::pow(z, 6.05);
    const double b = 2.80 * std::pow(z, 0.11);
    fC = 2.85 * std::pow(z, -0.41);
    fPd = LiquefiedSandDiameterFactor(width / units.Metre());
    const double millimetre = units.Metre() / 1000.0;
    const double force = units.KiloNewton() / units.Metre();
    // p = Pd A B^C (y / mm)^C kN/m.
    fScale = fPd * a * std::pow(b, fC) * force;
    fCap = kLargestTestResistance * fPd * force;
    fEnd = kEndOfTests * millimetre;
    fCapAt = fScale > 0 ? std::pow(fCap / fScale, 1.0 / fC) * millimetre : kUnlimited;
    const double cap = kTangentCapRatio * fEnd;
    fSlopeCap = Law(cap) / cap;
}

double TLiquefiedSandCurve::Law(double y) const {
    const double millimetre = fEnd / kEndOfTests;
    return fScale * std::pow(y / millimetre, fC);
}

TCurveValue TLiquefiedSandCurve::Positive(double y) const {
    const double held = std::min(y, fEnd);
    if (held >= fCapAt)
        return {fCap, 0.0};
    if (!(held > 0))
        return {0.0, fC < 1.0 ? fSlopeCap : 0.0};
    // Deep enough for C < 1 the slope is infinite at y = 0: below the cap
    // deflection the curve is the secant line through it.
    if (fC < 1.0 && y < kTangentCapRatio * fEnd)
        return {fSlopeCap * y, fSlopeCap};
    const double p = Law(held);
    if (y >= fEnd)
        return {p, 0.0};
    return {p, fC * p / y};
}

double TLiquefiedSandCurve::Ultimate() const {
    return std::min(fCap, Law(fEnd));
}

std::vector<double> TLiquefiedSandCurve::Breakpoints() const {
    if (fCapAt < fEnd)
        return {fCapAt, fEnd};
    return {fEnd};
}

std::unique_ptr<TSoilCurve> BuildLiquefiedSand(const TSoilPoint& p, TBuildReport& report) {
    if (!CheckWidth(p.Width, p.Units, report))
        return nullptr;
    return std::make_unique<TLiquefiedSandCurve>(p.Depth, p.Width, p.Units);
}

std::unique_ptr<TSoilCurve> BuildHybridLiquefiedSand(const TSoilPoint& p, TBuildReport& report) {
    std::unique_ptr<TSoilCurve> sand = BuildLiquefiedSand(p, report);
    if (!sand)
        return nullptr;
    // The residual strength as the undrained strength of a soft clay with
    // the e50 of the layer; its static curve.
    return std::make_unique<TLowerCurve>(
        std::move(sand), MakeMatlockCurve(p, p.Value(SoilColumn::Residual),
                                          p.Value(SoilColumn::Poisson), kMatlockJ, false));
}
