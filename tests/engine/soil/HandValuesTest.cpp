/*
 * Checks the curves of four soil models, API sand, soft clay, elastic subgrade and weak rock, at
 * one depth each. Each test builds piles of two stations through the fixture, reads the curve of
 * the second station and works out the same numbers in its own body. Where a printed value exists,
 * it is compared with the engine or with the test's own formula at the loose bound, and the engine
 * is held to that formula at the tight one.
 */
#include "RockCurves.h"
#include "SandCurves.h"
#include "SoilFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// The hand-check values of the curves (kN, m), to their printed digits and to
// the equations evaluated here on their own.

namespace {

namespace C = SoilColumn;

// A relative bound that suits five printed digits: rounding can move 2.2813 by 0.00005, about
// 2.2e-5 of its value.
constexpr double kPrinted = 1e-4;
constexpr double kExact = 1e-9;

// The closed-form coefficients of sand, written out again.
struct TSand {
    double C1, C2, C3;
};
// Holds only below 90 degrees, where b - phi = 45 - phi / 2 stays above 0 and its tangent can
// divide. At 32 degrees b is 61 and b - phi is 29, so C2 = 1.8040 / 0.5543 - 0.3073 = 2.9473.
TSand SandCoefficients(double degrees) {
    const double phi = degrees * std::numbers::pi / 180.0;
    const double a = phi / 2, b = std::numbers::pi / 4 + phi / 2, k0 = 0.4;
    const double ka = std::pow(std::tan(std::numbers::pi / 4 - phi / 2), 2);
    return {k0 * std::tan(phi) * std::sin(b) / (std::tan(b - phi) * std::cos(a)) +
                std::pow(std::tan(b), 2) * std::tan(a) / std::tan(b - phi) +
                k0 * std::tan(b) * (std::tan(phi) * std::sin(b) - std::tan(a)),
            std::tan(b) / std::tan(b - phi) - ka,
            k0 * std::tan(phi) * std::pow(std::tan(b), 4) + ka * (std::pow(std::tan(b), 8) - 1)};
}

TEST(HandValues, ApiSand) {
    const TWedgeCoefficients c = WedgeCoefficients(32.0);
    EXPECT_LT(Relative(c.C1, 2.2813), kPrinted);
    EXPECT_LT(Relative(c.C2, 2.9473), kPrinted);
    EXPECT_LT(Relative(c.C3, 36.814), kPrinted);
    const TSand own = SandCoefficients(32.0);
    EXPECT_LT(Relative(c.C1, own.C1), kExact);
    EXPECT_LT(Relative(c.C2, own.C2), kExact);
    EXPECT_LT(Relative(c.C3, own.C3), kExact);

    const TOnePile soil(
        SiInput({SoilLayer(8, 0.0, 20.0, {{C::Weight, 9.5}, {C::Friction, 32.0},
                                          {C::Modulus, 16300.0}})}),
        VerticalPile({0.0, 2.5}, 0.5));
    ASSERT_FALSE(soil.Pile.Refused()) << JoinedText(soil.Pile.Refusals());
    EXPECT_DOUBLE_EQ(soil.Station(1).Stress(), 23.75);
    // The first, shallow term governs: (2.2813 * 2.5 + 2.9473 * 0.5) * 23.75 is about 170.45,
    // against about 437.2 for the C3 term.
    const double pu = std::min((own.C1 * 2.5 + own.C2 * 0.5) * 23.75, own.C3 * 0.5 * 23.75);
    // The depth factor max(0.9, 3 - 0.8 z / b) is at its floor here, since 3 - 0.8 * 2.5 / 0.5 =
    // -1.
    const double a = 0.9;
    EXPECT_LT(Relative(pu, 170.454), kPrinted);
    EXPECT_LT(Relative(soil.Curve(1).Ultimate(), a * pu), kExact);
    const double p = soil.Curve(1).P(0.008);
    EXPECT_LT(Relative(p, 149.09), kPrinted);
    EXPECT_LT(Relative(p, a * pu * std::tanh(16300.0 * 2.5 * 0.008 / (a * pu))), kExact);
}

TEST(HandValues, SoftClay) {
    const TOnePile soil(SiInput({SoilLayer(1, 0.0, 10.0, {{C::Weight, 7.0}, {C::Strength, 30.0},
                                                          {C::Strain, 0.01}})}),
                        VerticalPile({0.0, 1.5}, 0.5));
    ASSERT_FALSE(soil.Pile.Refused());
    const TSoilCurve& curve = soil.Curve(1);
    // The sum is 3 + 0.35 + 1.5 = 4.85, times 15 gives 72.75; the cap 135 = 9 * 30 * 0.5 is not
    // reached.
    const double pu = std::min((3.0 + 7.0 * 1.5 / 30.0 + 0.5 * 1.5 / 0.5) * 30.0 * 0.5, 135.0);
    const double y50 = 2.5 * 0.01 * 0.5;
    EXPECT_LT(Relative(pu, 72.75), kPrinted);
    EXPECT_LT(Relative(curve.Ultimate(), pu), kExact);
    EXPECT_LT(Relative(y50, 0.0125), kExact);
    EXPECT_LT(Relative(curve.P(y50), 36.375), kPrinted);
    EXPECT_LT(Relative(curve.P(y50 / 2), 28.871), kPrinted);
    EXPECT_LT(Relative(curve.P(y50 / 2), 0.5 * pu * std::cbrt(0.5)), kExact);
    // On p = 0.5 pu (y / y50)^(1/3) the cube root of 8 is 2, so pu is reached at 8 y50 and must
    // stay constant beyond.
    EXPECT_LT(Relative(curve.P(8 * y50), pu), kExact);
    EXPECT_LT(Relative(curve.P(20 * y50), pu), kExact);
}

TEST(HandValues, ElasticSubgrade) {
    // A limit of 0 means no limit: p = 10000 * 4 * 0.002 = 80. A limit of 20 caps it at 20 * 0.61
    // = 12.2.
    const auto layer = [](double limit) {
        return SiInput({SoilLayer(17, 0.0, 10.0, {{C::Modulus, 10000.0}, {C::Strength, limit}})});
    };
    const TOnePile free(layer(0.0), VerticalPile({0.0, 4.0}, 0.61));
    const TOnePile limited(layer(20.0), VerticalPile({0.0, 4.0}, 0.61));
    EXPECT_LT(Relative(free.Curve(1).P(0.002), 80.0), kExact);
    EXPECT_LT(Relative(limited.Curve(1).P(0.002), 12.2), kExact);
}

TEST(HandValues, WeakRock) {
    const TOnePile soil(
        SiInput({SoilLayer(11, 0.0, 10.0, {{C::Weight, 20.0}, {C::Strength, 2000.0},
                                           {C::Index, 50.0}, {C::Young, 2e5},
                                           {C::Strain, 0.0005}})}),
        VerticalPile({0.0, 0.61}, 0.61));
    ASSERT_FALSE(soil.Pile.Refused());
    // The cast to a reference throws if the layer got another kind of curve, which fails the test.
    const auto& curve = dynamic_cast<const TWeakRockCurve&>(soil.Curve(1));
    const double ar = 1.0 - 2.0 / 3.0 * 0.5;
    // The depth equals the width, so the depth term 1.4 x / b is just 1.4.
    const double pur = ar * 2000.0 * 0.61 * (1.0 + 1.4);
    const double kir = (100.0 + 400.0 / 3.0) * 2e5;
    const double yrm = 0.0005 * 0.61;
    // Here the line kir y meets pur / 2 (y / yrm)^0.25; solving for y gives the power 4/3.
    const double ya = std::pow(pur / (2.0 * std::pow(yrm, 0.25) * kir), 4.0 / 3.0);
    EXPECT_LT(Relative(pur, 1952.0), kExact);
    EXPECT_LT(Relative(curve.Ultimate(), pur), kExact);
    // Three printed digits are too few for kPrinted, hence the wider bound.
    EXPECT_LT(Relative(curve.LineEnd(), 8.56e-6), 0.01);
    EXPECT_LT(Relative(curve.LineEnd(), ya), kExact);
    EXPECT_LT(Relative(curve.P(ya / 2), kir * ya / 2), kExact);
}

} // namespace
