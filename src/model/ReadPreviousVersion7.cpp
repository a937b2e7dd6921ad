#include "model/GrpData.h"
#include "model/OlderInputFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// A pile axis whose angle with the horizontal plane is this close to 90
// degrees is vertical: its angle alpha is 0.
constexpr double kVerticalCosine = 1e-12;

// Version 6 has tags; older files have the units code in the tag's place.
// The later version-6 releases added the nonlinear bending stiffness, then
// the rock quality, then the nonlinear-EI set of 2-D sections.
TOlderFileLayout LayoutOf(const std::string& Tag, bool ShortLayout) {
    const bool version6 =
        Tag == "TORVI6" || Tag == "TORVI6.01" || Tag == "TORVI6.02" || Tag == "TORVI6.03";
    if (!version6)
        return {.Version = 5,
                .ShortLayout = ShortLayout,
                .NonlinearEI = false,
                .EISetOf2DSection = false,
                .RockQuality = false,
                .ZMultipliers = false};
    return {.Version = 6,
            .ShortLayout = ShortLayout,
            .NonlinearEI = Tag != "TORVI6",
            .EISetOf2DSection = Tag == "TORVI6.03",
            .RockQuality = Tag == "TORVI6.02" || Tag == "TORVI6.03",
            .ZMultipliers = false};
}

} // namespace

void TGroupData::ReadPreviousVersion7(TWordReader& Reader, bool IsTorvi4) {
    ReadOlderInputFile(Reader, *this, LayoutOf(Version, !IsTorvi4));
}

// Cosines that cannot belong to one axis (their squares summing above 1) and
// rounding of a ratio beyond -1 or 1 are clamped, so that no angle is NaN: a
// pair that sums above 1 gives a horizontal pile.
TPileAngles PileAnglesFromAxis(double a, double b) {
    const double s = std::min(1.0, std::cos(a) * std::cos(a) + std::cos(b) * std::cos(b));
    const double t = std::acos(std::sqrt(1.0 - s));
    const double beta = std::asin(std::cos(t));
    const double cosBeta = std::cos(beta);
    if (std::fabs(cosBeta) < kVerticalCosine)
        return {0.0, beta * kDegreesPerRadian};
    double alpha = std::acos(std::clamp(std::cos(b) / cosBeta, -1.0, 1.0)) * kDegreesPerRadian;
    if (std::cos(a) / cosBeta < 0.0)
        alpha = 360.0 - alpha;
    return {alpha, beta * kDegreesPerRadian};
}
