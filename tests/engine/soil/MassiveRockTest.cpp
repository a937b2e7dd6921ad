/*
 * Compares the rock-mass modulus, the Hoek-Brown constants and strength, and the hyperbolic curve
 * with their formulas written out in the tests, and checks how the material index is read from the
 * text of a rock type.
 */
#include "MassiveRock.h"

#include <gtest/gtest.h>

#include <cmath>

// The parts of the rock-mass criterion that are built: Hoek and Diederichs'
// modulus and the Hoek-Brown constants of undisturbed rock.

namespace {

// The expected value divides, so it must not be 0.
double Relative(double value, double expected) {
    return std::abs(value - expected) / std::abs(expected);
}

TEST(MassiveRock, RockMassModulusAndHoekBrownConstants) {
    for (const double gsi : {10.0, 45.0, 60.0, 85.0, 100.0}) {
        SCOPED_TRACE(gsi);
        const double ei = 20e6, mi = 17, sci = 60000;
        // At gsi = 60 the exponential is 1, so the modulus is 0.52 ei.
        EXPECT_LT(Relative(RockMassModulus(ei, gsi),
                           ei * (0.02 + 1 / (1 + std::exp((60 - gsi) / 11)))),
                  1e-9);
        const THoekBrown c = HoekBrownConstants(mi, gsi);
        EXPECT_LT(Relative(c.Mb, mi * std::exp((gsi - 100) / 28)), 1e-9);
        EXPECT_LT(Relative(c.S, std::exp((gsi - 100) / 9)), 1e-9);
        EXPECT_LT(Relative(c.A, 0.5 + (std::exp(-gsi / 15) - std::exp(-20.0 / 3)) / 6), 1e-9);
        const double s3 = 500;
        EXPECT_LT(Relative(HoekBrownStrength(c, sci, s3),
                           s3 + sci * std::pow(c.Mb * s3 / sci + c.S, c.A)),
                  1e-9);
    }
    // Intact rock: s = 1, a = 1/2, the modulus about Ei.
    EXPECT_DOUBLE_EQ(HoekBrownConstants(10, 100).S, 1.0);
    // A is a sum with two exponentials that cancel only up to rounding, so it gets a tolerance.
    EXPECT_NEAR(HoekBrownConstants(10, 100).A, 0.5, 1e-15);
}

TEST(MassiveRock, MaterialIndexOfTheRockType) {
    EXPECT_EQ(MaterialIndexOf("(igneous) granite, mi = 32"), 32.0);
    EXPECT_EQ(MaterialIndexOf("(igneous) tuff, mi = 13 "), 13.0);
    // Text that names mi without a number gives 0, which thus stands for no index.
    EXPECT_EQ(MaterialIndexOf("Select type of rock or value of mi"), 0.0);
    EXPECT_EQ(MaterialIndexOf(""), 0.0);
}

TEST(MassiveRock, HyperbolicCurve) {
    const THyperbolicCurve curve(1e6, 500);
    EXPECT_DOUBLE_EQ(curve.Tangent(0.0), 1e6);
    // At y = pu / k = 5e-4 both terms of the divisor are 1e-6, so p is 250, half the limit.
    EXPECT_DOUBLE_EQ(curve.P(5e-4), 5e-4 / (1e-6 + 5e-4 / 500));
    EXPECT_LT(curve.P(1.0), 500.0);
    EXPECT_GT(curve.P(1.0), 499.0);
    EXPECT_DOUBLE_EQ(curve.P(-5e-4), -curve.P(5e-4));
}

} // namespace
