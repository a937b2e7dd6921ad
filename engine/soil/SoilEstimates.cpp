#include "SoilEstimates.h"

#include "TableLookup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// A value chosen by the range a strength (kPa) falls in: values[k] below
// limits[k], the last value above every limit.
template <size_t N>
double ByRange(double kPa, const std::array<double, N - 1>& limits,
               const std::array<double, N>& values) {
    for (size_t k = 0; k + 1 < N; ++k)
        if (kPa < limits[k])
            return values[k];
    return values.back();
}

double KiloPascals(double stress, const TEstimateBasis& basis) {
    return stress / basis.Units.KiloPascal();
}

constexpr double kDegree = std::numbers::pi / 180.0;

// The API table of sand by the friction angle between soil and pile,
// delta = phi - 5: limits of the side friction (kPa), the bearing factor Nq
// and its limit (MPa).
constexpr std::array<double, 5> kDelta = {15.0, 20.0, 25.0, 30.0, 35.0};
constexpr std::array<double, 5> kSideLimit = {47.8, 67.0, 81.3, 95.7, 114.8};
constexpr std::array<double, 5> kNq = {8.0, 12.0, 20.0, 40.0, 50.0};
constexpr std::array<double, 5> kTipLimit = {1.9, 2.9, 4.8, 9.6, 12.0};

// Reese's moduli of sand below the water table (MN/m^3): loose below 30
// degrees, medium about 33, dense above 36.
constexpr std::array<double, 3> kSandFriction = {30.0, 33.0, 36.0};
constexpr std::array<double, 3> kSandModulus = {5.4, 16.3, 33.9};

double Delta(const TEstimateBasis& basis) {
    return basis.Friction - 5.0;
}

} // namespace

double SoftClayStrain(const TEstimateBasis& b) {
    return ByRange<3>(KiloPascals(b.Strength, b), {48.0, 96.0}, {0.020, 0.010, 0.005});
}

double StiffClayNoWaterStrain(const TEstimateBasis& b) {
    return ByRange<4>(KiloPascals(b.Strength, b), {48.0, 96.0, 192.0},
                      {0.010, 0.007, 0.005, 0.004});
}

double StiffClayFreeWaterStrain(const TEstimateBasis& b) {
    return ByRange<3>(KiloPascals(b.AverageStrength, b), {100.0, 200.0}, {0.007, 0.005, 0.004});
}

double SoftClayModulus(const TEstimateBasis& b) {
    const double mn = ByRange<2>(KiloPascals(b.Strength, b), {24.0}, {8.1, 27.0});
    return mn * b.Units.MegaNewtonPerCubicMetre();
}

double StiffClayStaticModulus(const TEstimateBasis& b) {
    const double mn =
        ByRange<3>(KiloPascals(b.AverageStrength, b), {100.0, 200.0}, {135.0, 270.0, 540.0});
    return mn * b.Units.MegaNewtonPerCubicMetre();
}

double StiffClayCyclicModulus(const TEstimateBasis& b) {
    const double mn =
        ByRange<3>(KiloPascals(b.AverageStrength, b), {100.0, 200.0}, {55.0, 110.0, 217.0});
    return mn * b.Units.MegaNewtonPerCubicMetre();
}

double SandModulus(const TEstimateBasis& b) {
    const double mn = TableLookup(kSandFriction, kSandModulus, b.Friction);
    return mn * b.Units.MegaNewtonPerCubicMetre();
}

double ApiSandModulus(const TEstimateBasis& b) {
    // The fit falls to its least at 25.9 degrees and would rise again for
    // looser sand: it is used on its rising side only.
    const double phi = std::max(b.Friction, 10232.0 / (2.0 * 197.8));
    const double kn = std::max(197.8 * phi * phi - 10232.0 * phi + 136820.0, 5400.0);
    return kn * b.Units.KiloNewtonPerCubicMetre();
}

double ClaySideFriction(const TEstimateBasis& b) {
    if (!(b.Strength > 0))
        return 0.0;
    if (!(b.Stress > 0))
        return 0.0;
    const double psi = b.Strength / b.Stress;
    const double alpha = std::min(1.0, psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25));
    return alpha * b.Strength;
}

double SandSideFriction(const TEstimateBasis& b) {
    const double delta = Delta(b);
    const double friction = 0.8 * b.Stress * std::tan(std::max(0.0, delta) * kDegree);
    return std::min(friction, TableLookup(kDelta, kSideLimit, delta) * b.Units.KiloPascal());
}

double SiltSideFriction(const TEstimateBasis& b) {
    return ClaySideFriction(b) + SandSideFriction(b);
}

double RockSideFriction(const TEstimateBasis& b) {
    const double pa = b.Units.Atmosphere();
    return 0.65 * pa * std::sqrt(std::max(0.0, b.Strength) / pa);
}

double ClayTipResistance(const TEstimateBasis& b) {
    return 9.0 * b.Strength;
}

double SandTipResistance(const TEstimateBasis& b) {
    const double delta = Delta(b);
    const double limit = 1000.0 * TableLookup(kDelta, kTipLimit, delta) * b.Units.KiloPascal();
    return std::min(TableLookup(kDelta, kNq, delta) * b.Stress, limit);
}

double SiltTipResistance(const TEstimateBasis& b) {
    return ClayTipResistance(b) + SandTipResistance(b);
}

double RockTipResistance(const TEstimateBasis& b) {
    return 2.5 * b.Strength;
}
