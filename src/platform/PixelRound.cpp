/*
 * Rounds a coordinate to a whole pixel, bounding large values before the cast to int, which could
 * not hold them.
 */
#include "platform/PixelRound.h"

#include <cmath>

std::optional<int> RoundPixel(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    if (value >= kFarPixel)
        return kFarPixel;
    if (value <= -kFarPixel)
        return -kFarPixel;
    const double below = std::floor(value);
    const double rest = value - below;
    double rounded = rest < 0.5 ? below : below + 1;
    // 2.5 lies above the even 2 and gives 2; 3.5 lies above the odd 3 and stays 4.
    if (rest == 0.5 && std::fmod(below, 2.0) == 0.0)
        rounded = below;
    return static_cast<int>(rounded);
}
