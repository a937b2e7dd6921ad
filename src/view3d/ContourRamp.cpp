/*
 * Turns a value into a percentage of its range, and a percentage into a colour whose bands join
 * without a jump.
 */
#include "view3d/ContourRamp.h"

namespace {

constexpr double kLow = 100.0 / 3.0;
constexpr double kHigh = 200.0 / 3.0;
// The dark ends: from 160 at 0 (100) to full blue (red) here.
constexpr double kBlueEnd = 100.0 / 18.0;
constexpr double kRedStart = 100.0 - 100.0 / 18.0;

} // namespace

std::array<double, 3> ContourRamp(double temp) {
    if (temp <= kLow) {
        if (temp < 0.0)
            temp = 0.0;
        if (temp <= kBlueEnd)
            return {0.0, 0.0, 160.0 + 95.0 * temp / kBlueEnd};
        // Green climbs from 0 at kBlueEnd to 255 at kLow, where the middle band starts with the
        // same cyan.
        return {0.0, 255.0 * (temp - kBlueEnd) / (kLow - kBlueEnd), 255.0};
    }
    if (temp >= kHigh) {
        if (temp > 100.0)
            temp = 100.0;
        if (temp >= kRedStart)
            return {160.0 + 95.0 * (100.0 - temp) / (100.0 - kRedStart), 0.0, 0.0};
        return {255.0, 255.0 * (kRedStart - temp) / (kRedStart - kHigh), 0.0};
    }
    // Cyan through light green to yellow.
    const double s = (kHigh - temp) / (kHigh - kLow);
    const double w = 1.0 - s;
    return {255.0 * w * w, 255.0, 255.0 * s * s};
}

double RangePercent(double value, double min, double max) {
    return max != min ? (value - min) / (max - min) * 100.0 : 0.0;
}
