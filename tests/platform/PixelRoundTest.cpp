/*
 * Checks that RoundPixel sends ties to the even pixel, holds huge finite values at plus or minus
 * kFarPixel, and gives a result that tests false for infinities and NaN.
 */
#include "platform/PixelRound.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(PixelRound, HalvesGoToTheEvenPixel) {
    const std::pair<double, int> cases[] = {{0.5, 0},    {1.5, 2},     {2.5, 2},     {-0.5, 0},
                                            {-1.5, -2},  {-2.5, -2},   {0.49, 0},    {0.51, 1},
                                            {-0.51, -1}, {129.5, 130}, {130.5, 130}, {7.0, 7}};
    for (const auto& [value, pixel] : cases)
        EXPECT_EQ(RoundPixel(value), pixel) << value;
}

TEST(PixelRound, FarValuesAreHeldFarOutsideAndOthersGiveNoPixel) {
    EXPECT_EQ(RoundPixel(1e300), kFarPixel);
    EXPECT_EQ(RoundPixel(-1e300), -kFarPixel);
    EXPECT_EQ(RoundPixel(3e9), kFarPixel);
    // One below the limit passes unchanged, so the clamp begins no earlier than kFarPixel.
    EXPECT_EQ(RoundPixel(kFarPixel - 1.0), kFarPixel - 1);
    EXPECT_FALSE(RoundPixel(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(RoundPixel(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(RoundPixel(std::nan("")));
}
