#include "tables/SpinLadder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct TRung {
    double Value;
    double Up;
    double Down;
};

// Every result is compared to a relative hair: the rungs are products of a
// digit and a decade, as the fields show them with 15 digits.
void ExpectStep(double expected, double actual, double from) {
    EXPECT_NEAR(expected, actual, 1e-12 * std::max(1.0, std::abs(expected))) << "from " << from;
}

TEST(SpinLadder, StepsOnOneSignificantDigitBothWaysAndBothSigns) {
    const TRung rungs[] = {
        {0, 1, 1},        {1, 2, 0.9},      {2, 3, 1},        {9, 10, 8},
        {10, 20, 9},      {11, 20, 9},      {3.7, 4, 2},      {150, 200, 90},
        {0.25, 0.3, 0.1}, {0.1, 0.2, 0.09}, {0.7, 0.8, 0.6},  {0.3, 0.4, 0.2},
        {100, 200, 90},   {0.01, 0.02, 0.009}, {1e-3, 2e-3, 9e-4}, {-1, -0.9, -2},
        {-3, -2, -4},     {-10, -9, -20},   {-0.7, -0.6, -0.8}, {-150, -90, -200},
    };
    for (const TRung& r : rungs) {
        ExpectStep(r.Up, UpDownSpinButtonValue(true, r.Value), r.Value);
        ExpectStep(r.Down, UpDownSpinButtonValue(false, r.Value), r.Value);
        ExpectStep(r.Up, UpDownValue(TUDBtnType::btNext, r.Value), r.Value);
        ExpectStep(r.Down, UpDownValue(TUDBtnType::btPrev, r.Value), r.Value);
    }
}

// Stepped repeatedly, a value walks the rungs without sticking, however the
// products of digit and decade round.
TEST(SpinLadder, RepeatedStepsNeverStandStill) {
    for (double start : {0.07, 1.0, 42.0, -5.0}) {
        double up = start;
        double down = start;
        for (int i = 0; i < 60; ++i) {
            const double nextUp = UpDownSpinButtonValue(true, up);
            const double nextDown = UpDownSpinButtonValue(false, down);
            ASSERT_GT(nextUp, up) << "up from " << up;
            ASSERT_LT(nextDown, down) << "down from " << down;
            up = nextUp;
            down = nextDown;
        }
    }
}

TEST(SpinLadder, AFactorOfZeroOrBelowStepsToOne) {
    for (double factor : {0.0, -2.0, -1e-9}) {
        EXPECT_EQ(1.0, UpDownFactorValue(true, factor)) << factor;
        EXPECT_EQ(1.0, UpDownFactorValue(false, factor)) << factor;
    }
    ExpectStep(2, UpDownFactorValue(true, 1), 1);
    ExpectStep(0.9, UpDownFactorValue(false, 1), 1);
    ExpectStep(20, UpDownFactorValue(true, 10), 10);
}

// A value a rounding error below a power of ten steps as the power itself.
TEST(SpinLadder, AHairBelowAPowerOfTenStepsAsThePower) {
    const double nearly = 100.0 * (1 - 1e-15);
    ExpectStep(200, UpDownSpinButtonValue(true, nearly), nearly);
    ExpectStep(90, UpDownSpinButtonValue(false, nearly), nearly);
}

} // namespace
