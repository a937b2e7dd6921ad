/*
 * Normalised tables are scaled by pile width and unit resistance into point curves for side
 * friction and tip resistance. TTorsionCurve then reuses a side friction curve for twist: it turns
 * the angle into a tangential displacement, evaluates that curve and turns the friction back into
 * torque. It holds only a reference, so the friction curve must outlive it.
 */
#include "AxialCurves.h"

#include <array>
#include <numbers>

namespace {

constexpr std::array<double, 7> kClayDisplacement = {0.0,    0.0016, 0.0031, 0.0057,
                                                     0.0080, 0.0100, 0.0200};
// Paired by index with the displacements. The peak 1.00 comes before the last point, so it is the
// residual 0.90 that is held beyond the table.
constexpr std::array<double, 7> kClayFriction = {0.0, 0.30, 0.50, 0.75, 0.90, 1.00, 0.90};
constexpr double kSandPeakInches = 0.1;

constexpr std::array<double, 6> kTipDisplacement = {0.0, 0.002, 0.013, 0.042, 0.073, 0.100};
constexpr std::array<double, 6> kTipResistance = {0.0, 0.25, 0.50, 0.75, 0.90, 1.00};

// The shared N makes tables of unequal length a compile error. With sx = 0.5 and sy = 40, the clay
// point (0.0031, 0.50) becomes (0.00155, 20).
template <size_t N>
TCurvePoints Scaled(const std::array<double, N>& x, const std::array<double, N>& y, double sx,
                    double sy) {
    TCurvePoints points;
    for (size_t k = 0; k < N; ++k)
        points.push_back({x[k] * sx, y[k] * sy});
    return points;
}

} // namespace

// The width scales the clay displacements only; the sand peak is a fixed length, converted from
// inches through metres to the engine's unit.
std::unique_ptr<TPointCurve> MakeSideFrictionCurve(TSideShape shape, double sideFriction,
                                                   double width, const TEngineUnits& units) {
    TCurvePoints points;
    if (shape == TSideShape::Clay)
        points = Scaled(kClayDisplacement, kClayFriction, width, sideFriction);
    else
        points = {{0.0, 0.0}, {kSandPeakInches * 0.0254 * units.Metre(), sideFriction}};
    return std::make_unique<TPointCurve>(std::move(points), TBeyondLast::Hold, TBelowZero::Mirror);
}

std::unique_ptr<TPointCurve> MakeTipCurve(double tipResistance, double width) {
    return std::make_unique<TPointCurve>(
        Scaled(kTipDisplacement, kTipResistance, width, tipResistance), TBeyondLast::Hold,
        TBelowZero::Zero);
}

TTorsionCurve::TTorsionCurve(const TSoilCurve& sideFriction, double width, bool base)
    : fSide(sideFriction), fLever(0.5 * width) {
    // Area times lever: the shaft's perimeter pi b per length, the base's
    // two thirds of pi b^2 / 4.
    const double area = base ? (2.0 / 3.0) * std::numbers::pi * width * width / 4.0
                             : std::numbers::pi * width;
    // For width 2 the lever is 1, giving 2 pi on the shaft and 2 pi / 3 at the base.
    fFactor = area * fLever;
}

// The lever enters the tangent twice: once inside the factor for torque, once as the chain rule's
// displacement per twist.
TCurveValue TTorsionCurve::Positive(double theta) const {
    const TCurveValue t = fSide.Evaluate(theta * fLever);
    return {fFactor * t.P, fFactor * t.Tangent * fLever};
}

double TTorsionCurve::Ultimate() const {
    return fFactor * fSide.Ultimate();
}

// Displacement becomes twist by dividing by the lever, here and in Breakpoints, so the width must
// not be zero.
double TTorsionCurve::ReferenceDeflection() const {
    return fSide.ReferenceDeflection() / fLever;
}

std::vector<double> TTorsionCurve::Breakpoints() const {
    std::vector<double> points = fSide.Breakpoints();
    for (double& point : points)
        point /= fLever;
    return points;
}
