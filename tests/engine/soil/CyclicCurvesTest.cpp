#include "LiquefiedSandCurves.h"
#include "SoilFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace C = SoilColumn;

// Matlock's cyclic curve: near the surface (z < zr) the resistance falls to
// 0.72 pu z / zr at 15 y50; at and below zr it holds 0.72 pu.
TEST(CyclicCurves, SoftClayAboveAndBelowTheTransitionDepth) {
    const double c = 30, g = 7, e50 = 0.01, b = 0.5, j = 0.5;
    const double zr = 6 * c * b / (g * b + j * c);
    const TOnePile soil(
        SiInput({SoilLayer(1, 0, 40, {{C::Weight, g}, {C::Strength, c}, {C::Strain, e50}})}),
        VerticalPile({0.0, 0.5 * zr, 2 * zr}, b), {true, 1.0});
    ASSERT_FALSE(soil.Pile.Refused());
    const double y50 = 2.5 * e50 * b;
    const auto pu = [&](double z) { return std::min(3 * c * b + g * z * b + j * c * z, 9 * c * b); };
    const double shallow = 0.5 * zr;
    EXPECT_LT(Relative(soil.Curve(1).P(15 * y50), 0.72 * pu(shallow) * shallow / zr), 1e-9);
    EXPECT_LT(Relative(soil.Curve(1).P(40 * y50), 0.72 * pu(shallow) * shallow / zr), 1e-9);
    EXPECT_LT(Relative(soil.Curve(1).P(3 * y50), 0.72 * pu(shallow)), 1e-9);
    EXPECT_LT(Relative(soil.Curve(2).P(10 * y50), 0.72 * pu(2 * zr)), 1e-9);
    EXPECT_LT(Relative(soil.Curve(2).P(100 * y50), 0.72 * pu(2 * zr)), 1e-9);
}

// Welch and Reese under N cycles stretch the static deflection by
// 1 + 0.6 log10 N: 2.2 at 100 cycles.
TEST(CyclicCurves, StiffClayWithoutFreeWaterStretchesTheDeflection) {
    const TSoilInput input = SiInput(
        {SoilLayer(5, 0, 20, {{C::Weight, 18}, {C::Strength, 100}, {C::Strain, 0.007}})});
    const TPileSoilRequest pile = VerticalPile({0.0, 2.0}, 0.6);
    const TOnePile statics(input, pile, {false, 1.0});
    const TOnePile cyclic(input, pile, {true, 100.0});
    const double y50 = 2.5 * 0.007 * 0.6;
    EXPECT_LT(Relative(cyclic.Curve(1).P(3 * y50), statics.Curve(1).P(3 * y50 / 2.2)), 1e-12);
    EXPECT_EQ(cyclic.Curve(1).Ultimate(), statics.Curve(1).Ultimate());
    // Fewer than one cycle count as one.
    const TOnePile none(input, pile, {true, 0.0});
    EXPECT_EQ(none.Curve(1).P(3 * y50), statics.Curve(1).P(3 * y50));
}

// Rollins' liquefied sand ends at 150 mm, where the tests end: p is held.
TEST(CyclicCurves, LiquefiedSandHeldBeyond150mm) {
    const TOnePile soil(SiInput({SoilLayer(9, 0, 10, {{C::Weight, 9}})}),
                        VerticalPile({0.0, 1.0, 4.0}, 0.6));
    // At 1 m the curve still rises at 150 mm; at 4 m it has reached its cap.
    EXPECT_GT(soil.Curve(1).P(0.150), soil.Curve(1).P(0.149));
    EXPECT_LT(soil.Curve(2).Breakpoints().front(), 0.150);
    for (int station : {1, 2}) {
        const TSoilCurve& curve = soil.Curve(station);
        const double end = curve.P(0.150);
        EXPECT_EQ(curve.P(0.2), end);
        EXPECT_EQ(curve.P(1.0), end);
        EXPECT_EQ(curve.Tangent(0.2), 0.0);
        EXPECT_DOUBLE_EQ(curve.EndOfCurve(), 0.150);
    }
}

// The liquefied-sand curve has the paper's constants; near the surface it
// starts with a zero slope.
TEST(CyclicCurves, LiquefiedSandConstants) {
    const TEngineUnits si{true};
    const double z = 2.0, b = 0.6, y = 50.0; // y in mm
    const TLiquefiedSandCurve curve(z, b, si);
    const double a = 3e-7 * std::pow(z + 1, 6.05), bb = 2.80 * std::pow(z + 1, 0.11);
    const double c = 2.85 * std::pow(z + 1, -0.41), pd = 3.81 * std::log(b) + 5.6;
    EXPECT_LT(Relative(curve.P(y / 1000), pd * a * std::pow(bb * y, c)), 1e-12);
    EXPECT_GT(curve.Exponent(), 1.0);
    EXPECT_EQ(curve.Tangent(0.0), 0.0);
    EXPECT_NEAR(LiquefiedSandDiameterFactor(0.3), 1.0, 0.02);
}

// Unconfirmed constants: the liquefied-sand curve is capped at 15 kN/m times
// its diameter factor, the largest resistance of the tests.
TEST(CyclicCurvesUnconfirmedConstants, LiquefiedSandCap) {
    const TEngineUnits si{true};
    const TLiquefiedSandCurve curve(4.0, 0.6, si);
    const double pd = LiquefiedSandDiameterFactor(0.6);
    EXPECT_DOUBLE_EQ(curve.Ultimate(), 15 * pd);
    EXPECT_DOUBLE_EQ(curve.P(0.1), 15 * pd);
    EXPECT_LT(curve.Breakpoints().front(), 0.1);
}

// The models without a cyclic variant keep their static curve and say so
// once per model.
TEST(CyclicCurves, StaticCurveOfModelsWithoutACyclicVariant) {
    const TSoilInput input =
        SiInput({SoilLayer(17, 0, 5, {{C::Modulus, 10000}}), SoilLayer(17, 5, 8, {{C::Modulus, 10000}}),
                 SoilLayer(12, 8, 20, {{C::Strength, 8000}})});
    const TSoilProfile profile(input);
    EXPECT_TRUE(profile.LoadingNotes({false, 1}).empty());
    const TSoilNotes notes = profile.LoadingNotes({true, 10});
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].Text, "Elastic Subgrade: the model has no cyclic variant; its static "
                             "curve is used under cyclic loading.");
    EXPECT_EQ(notes[1].Layer, 3);
    const TPileSoilRequest pile = VerticalPile({0.0, 3.0, 10.0}, 0.6);
    const TOnePile statics(input, pile, {false, 1});
    const TOnePile cyclic(input, pile, {true, 10});
    for (int station : {1, 2})
        EXPECT_EQ(cyclic.Curve(station).P(0.001), statics.Curve(station).P(0.001));
}

} // namespace
