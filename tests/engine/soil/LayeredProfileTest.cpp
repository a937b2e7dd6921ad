#include "SandCurves.h"
#include "SoilFixture.h"

#include <gtest/gtest.h>

#include <cmath>

// The effective stress of a layered profile and the layering correction,
// against the closed forms of the equivalent depth.

namespace {

namespace C = SoilColumn;

constexpr double kB = 0.5;

TSoilLayerData Sand(double top, double bottom, double weight, double phi) {
    return SoilLayer(8, top, bottom, {{C::Weight, weight}, {C::Friction, phi}, {C::Modulus, 16300}});
}
TSoilLayerData Clay(double top, double bottom, double weight, double c) {
    return SoilLayer(1, top, bottom, {{C::Weight, weight}, {C::Strength, c}, {C::Strain, 0.01}});
}

TSoilInput Layered(std::vector<TSoilLayerData> layers, bool layering, bool sameSoil = false) {
    TSoilInput input = SiInput(std::move(layers));
    input.Options.Layering = layering;
    input.Options.SameSoilUncorrected = sameSoil;
    return input;
}

// The integral of the API sand's pu (gamma' z for the stress) from 0 to h.
double SandIntegral(double h, double g, double phi) {
    const TWedgeCoefficients c = WedgeCoefficients(phi);
    const double hr = kB * (c.C3 - c.C2) / c.C1;
    const auto shallow = [&](double z) { return g * c.C1 * z * z * z / 3 + g * c.C2 * kB * z * z / 2; };
    if (h <= hr)
        return shallow(h);
    return shallow(hr) + c.C3 * kB * g * (h * h - hr * hr) / 2;
}

// The integral of Matlock's pu (J = 0.5) from 0 to h, and its inverse.
double ClayTransition(double g, double c) {
    return 6 * c * kB / (g * kB + 0.5 * c);
}
double ClayIntegral(double h, double g, double c) {
    const double hr = ClayTransition(g, c);
    const auto shallow = [&](double z) { return (g * kB + 0.5 * c) * z * z / 2 + 3 * c * kB * z; };
    return h <= hr ? shallow(h) : shallow(hr) + 9 * c * kB * (h - hr);
}
double ClayEquivalentDepth(double f, double g, double c) {
    const double hr = ClayTransition(g, c);
    const double a = (g * kB + 0.5 * c) / 2, b = 3 * c * kB;
    if (f <= ClayIntegral(hr, g, c))
        return (-b + std::sqrt(b * b + 4 * a * f)) / (2 * a);
    return hr + (f - ClayIntegral(hr, g, c)) / (9 * c * kB);
}
// The sand's h: the smallest non-negative root of the cubic below hr, the
// square root beyond.
double SandEquivalentDepth(double f, double g, double phi) {
    const TWedgeCoefficients c = WedgeCoefficients(phi);
    const double hr = kB * (c.C3 - c.C2) / c.C1;
    if (f > SandIntegral(hr, g, phi))
        return std::sqrt(hr * hr + 2 * (f - SandIntegral(hr, g, phi)) / (c.C3 * kB * g));
    double lo = 0, hi = hr;
    for (int k = 0; k < 200; ++k)
        (SandIntegral(0.5 * (lo + hi), g, phi) < f ? lo : hi) = 0.5 * (lo + hi);
    return 0.5 * (lo + hi);
}

TEST(LayeredProfile, StressAtTheInterface) {
    const TOnePile soil(Layered({Sand(0, 3, 9, 32), Clay(3, 10, 7, 30)}, false),
                        VerticalPile({0.0, 3.0, 5.0}, kB));
    EXPECT_DOUBLE_EQ(soil.Station(1).Stress(), 9 * 3.0);
    EXPECT_DOUBLE_EQ(soil.Station(2).Stress(), 9 * 3.0 + 7 * 2.0);
    EXPECT_EQ(soil.Station(1).Layer(), 2);
    EXPECT_EQ(soil.Station(1).Depth(), 3.0);
}

// Sand over clay: the clay's h from the quadratic below hr and from the
// line beyond it; the clay's pu at the interface is its own pu at h.
TEST(LayeredProfile, ClayBelowSand) {
    struct TCase {
        double SandDepth, ClayStrength;
    };
    for (const TCase c : {TCase{1.0, 60.0}, TCase{6.0, 20.0}}) {
        SCOPED_TRACE(c.SandDepth);
        const double g = 7;
        const TOnePile soil(Layered({Sand(0, c.SandDepth, 9, 32), Clay(c.SandDepth, 20, g, c.ClayStrength)}, true),
                            VerticalPile({0.0, c.SandDepth, c.SandDepth + 1}, kB));
        ASSERT_FALSE(soil.Pile.Refused()) << JoinedText(soil.Pile.Refusals());
        const double f = SandIntegral(c.SandDepth, 9, 32);
        const double h = ClayEquivalentDepth(f, g, c.ClayStrength);
        EXPECT_LT(Relative(soil.Pile.EquivalentDepth(0, 2), h), 1e-6);
        EXPECT_LT(Relative(soil.Station(1).Depth(), h), 1e-6);
        EXPECT_LT(Relative(soil.Station(2).Depth(), h + 1), 1e-6);
        EXPECT_EQ(soil.Station(1).TrueDepth(), c.SandDepth);
        const double cu = c.ClayStrength;
        const double pu = std::min(3 * cu * kB + g * h * kB + 0.5 * cu * h, 9 * cu * kB);
        EXPECT_LT(Relative(soil.Curve(1).Ultimate(), pu), 1e-6);
    }
    // One case falls each side of the clay's transition depth.
    EXPECT_LT(ClayEquivalentDepth(SandIntegral(1.0, 9, 32), 7, 60), ClayTransition(7, 60));
    EXPECT_GT(ClayEquivalentDepth(SandIntegral(6.0, 9, 32), 7, 20), ClayTransition(7, 20));
}

// Clay over API sand: the sand's h from the cubic.
TEST(LayeredProfile, SandBelowClay) {
    const double g = 10, phi = 34;
    const TOnePile soil(Layered({Clay(0, 2, 7, 30), Sand(2, 20, g, phi)}, true),
                        VerticalPile({0.0, 2.0}, kB));
    ASSERT_FALSE(soil.Pile.Refused());
    const double h = SandEquivalentDepth(ClayIntegral(2.0, 7, 30), g, phi);
    EXPECT_LT(Relative(soil.Pile.EquivalentDepth(0, 2), h), 1e-6);
    const TWedgeCoefficients c = WedgeCoefficients(phi);
    EXPECT_LT(h, kB * (c.C3 - c.C2) / c.C1);
    // Its ultimate resistance at the interface is the sand's own at h.
    const double a = std::max(0.9, 3 - 0.8 * h / kB);
    const double pu = std::min((c.C1 * h + c.C2 * kB) * g * h, c.C3 * kB * g * h);
    EXPECT_LT(Relative(soil.Curve(1).Ultimate(), a * pu), 1e-6);
}

// With the option that skips it below the same soil, two sand layers are
// not corrected; without it the lower one is.
TEST(LayeredProfile, SameSoilUncorrected) {
    const std::vector<TSoilLayerData> sands = {Sand(0, 3, 9, 30), Sand(3, 20, 10, 36)};
    const TOnePile skipped(Layered(sands, true, true), VerticalPile({0.0, 3.0, 5.0}, kB));
    EXPECT_LT(skipped.Pile.EquivalentDepth(0, 2), 0.0);
    EXPECT_EQ(skipped.Station(2).Depth(), 5.0);
    EXPECT_EQ(skipped.Station(2).Stress(), 9 * 3.0 + 10 * 2.0);
    const TOnePile corrected(Layered(sands, true, false), VerticalPile({0.0, 3.0, 5.0}, kB));
    EXPECT_GT(corrected.Pile.EquivalentDepth(0, 2), 0.0);
    EXPECT_NE(corrected.Station(2).Depth(), 5.0);
}

// Without the option no layer is corrected.
TEST(LayeredProfile, NoCorrectionWithoutTheOption) {
    const TOnePile soil(Layered({Sand(0, 3, 9, 32), Clay(3, 10, 7, 30)}, false),
                        VerticalPile({0.0, 4.0}, kB));
    EXPECT_LT(soil.Pile.EquivalentDepth(0, 2), 0.0);
    EXPECT_EQ(soil.Station(1).Depth(), 4.0);
}

// An elastic subgrade without a limit above a layer leaves the correction
// without the resistance it integrates: refused, naming the layer.
TEST(LayeredProfile, UnlimitedResistanceAboveIsRefused) {
    const TOnePile soil(
        Layered({SoilLayer(17, 0, 3, {{C::Modulus, 10000}}), Clay(3, 10, 7, 30)}, true),
        VerticalPile({0.0, 4.0}, kB));
    ASSERT_TRUE(soil.Pile.Refused());
    EXPECT_EQ(soil.Pile.Refusals()[0].Layer, 2);
    EXPECT_NE(soil.Pile.Refusals()[0].Text.find("has no limit"), std::string::npos);
}

} // namespace
