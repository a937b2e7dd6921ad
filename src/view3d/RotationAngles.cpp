#include "view3d/RotationAngles.h"

#include "view3d/PictureLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHalfTurn = 180.0;

} // namespace

double LimitRotationAngle(double angle) {
    return std::fabs(angle) > kHalfTurn ? std::copysign(kHalfTurn, angle) : angle;
}

int RotationBarPosition(double angle) {
    // A NaN has no position: the bar stays at the middle.
    if (std::isnan(angle))
        return 0;
    return RoundHalfEven(std::clamp(angle, -kHalfTurn, kHalfTurn));
}
