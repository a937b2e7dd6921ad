// The colour scale of the contours and legends.

#include "view3d/ContourRamp.h"

#include <gtest/gtest.h>

namespace {

TEST(ContourRamp, RunsFromDarkBlueToDarkRedContinuouslyAndClipsOutside) {
    struct TCase {
        double temp;
        std::array<double, 3> rgb;
    };
    // The outer bands and their neighbours are linear: 2.5 lies 0.45 into the first, so blue is
    // 160 + 0.45 * 95 = 202.75. The middle band is quadratic: 40 lies 0.2 into it, giving red 0.04
    // * 255 = 10.2 and blue 0.64 * 255 = 163.2.
    const TCase cases[] = {
        {0.0, {0, 0, 160}},           {2.5, {0, 0, 202.75}},
        {100.0 / 18.0, {0, 0, 255}},  {25.0, {0, 178.5, 255}},
        {100.0 / 3.0, {0, 255, 255}}, {40.0, {10.2, 255, 163.2}},
        {50.0, {63.75, 255, 63.75}},  {200.0 / 3.0, {255, 255, 0}},
        {80.0, {255, 132.6, 0}},      {100.0 - 100.0 / 18.0, {255, 0, 0}},
        {99.0, {177.1, 0, 0}},        {100.0, {160, 0, 0}},
        {-20.0, {0, 0, 160}},         {130.0, {160, 0, 0}},
    };
    for (const TCase& c : cases) {
        const std::array<double, 3> rgb = ContourRamp(c.temp);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(rgb[k] / 255.0, c.rgb[k] / 255.0, 1e-9) << c.temp << " component " << k;
    }
    // No jump at the band ends.
    for (const double edge : {100.0 / 18.0, 100.0 / 3.0, 200.0 / 3.0, 100.0 - 100.0 / 18.0}) {
        const auto below = ContourRamp(edge - 1e-9);
        const auto above = ContourRamp(edge + 1e-9);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(below[k], above[k], 1e-5) << edge;
    }
}

TEST(ContourRamp, APercentageOfEqualEndsIsZero) {
    EXPECT_DOUBLE_EQ(RangePercent(5.0, 0.0, 10.0), 50.0);
    // The percentage itself is not clipped, so values below the range come out negative;
    // ContourRamp does the clipping.
    EXPECT_DOUBLE_EQ(RangePercent(-5.0, 0.0, 10.0), -50.0);
    // Equal ends would divide by zero, hence the fixed result of 0.
    EXPECT_DOUBLE_EQ(RangePercent(7.0, 3.0, 3.0), 0.0);
}

} // namespace
