/*
 * Checks the generated axial and torsion curves from the single curve up to the whole soil
 * profile. Curves made directly from a limit and a width fix the shapes, and the torsion curves
 * are derived from a side friction curve. Piles built from soil input then show the reduction
 * factor, and a profile shows the limits estimated for layers that enter none. The option for
 * generated axial curves is switched between builds, so each switch is followed by a new pile or
 * profile.
 */
#include "AxialCurves.h"
#include "SoilEstimates.h"
#include "SoilFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// The generated t-z, q-w and torsion curves and the estimates of their limits.

namespace {

namespace C = SoilColumn;

constexpr double kPi = std::numbers::pi;

TEST(AxialCurves, ClayAndSandShapes) {
    const TEngineUnits si{true};
    const double b = 0.6, f = 50;
    // Displacements scale with the width: full friction comes at 0.01 b = 6 mm, then softens to
    // 0.9 f. The curve is odd, so uplift is resisted equally.
    const auto clay = MakeSideFrictionCurve(TSideShape::Clay, f, b, si);
    EXPECT_DOUBLE_EQ(clay->P(0.0016 * b), 0.30 * f);
    EXPECT_DOUBLE_EQ(clay->P(0.0100 * b), f);
    EXPECT_DOUBLE_EQ(clay->P(0.0150 * b), 0.95 * f);
    EXPECT_DOUBLE_EQ(clay->P(0.5 * b), 0.9 * f);
    EXPECT_DOUBLE_EQ(clay->P(-0.0100 * b), -f);
    EXPECT_DOUBLE_EQ(clay->Ultimate(), f);
    const auto sand = MakeSideFrictionCurve(TSideShape::Sand, f, b, si);
    // Sand's displacements are absolute lengths, not fractions of b: 1.27 mm is half of the 2.54
    // mm to the peak.
    EXPECT_DOUBLE_EQ(sand->P(0.00127), 0.5 * f);
    EXPECT_DOUBLE_EQ(sand->P(0.1), f);
    // In inches the peak is at 0.1 in.
    const auto english = MakeSideFrictionCurve(TSideShape::Sand, f, 24.0, TEngineUnits{false});
    EXPECT_DOUBLE_EQ(english->P(0.05), 0.5 * f);
    const auto tip = MakeTipCurve(1000, b);
    EXPECT_DOUBLE_EQ(tip->P(0.002 * b), 250);
    EXPECT_DOUBLE_EQ(tip->P(0.073 * b), 900);
    EXPECT_DOUBLE_EQ(tip->P(b), 1000);
    // Unlike side friction, the tip gives nothing when it moves up.
    EXPECT_EQ(tip->P(-0.01), 0.0);
}

// Unconfirmed constants: the base torque of the generated torsion curve.
TEST(AxialCurvesUnconfirmedConstants, TorsionFromTheSideFriction) {
    const TEngineUnits si{true};
    const double b = 0.6, f = 50;
    const auto side = MakeSideFrictionCurve(TSideShape::Clay, f, b, si);
    const TTorsionCurve shaft(*side, b, false);
    const TTorsionCurve base(*side, b, true);
    const double theta = 0.004;
    // A twist moves the surface by theta b / 2 = 1.2 mm; the friction there acts on the perimeter
    // pi b at the arm b / 2.
    EXPECT_DOUBLE_EQ(shaft.P(theta), side->P(theta * b / 2) * kPi * b * b / 2);
    // Uniform friction f over a disc gives 2/3 f A r, here about 2.83.
    EXPECT_DOUBLE_EQ(base.Ultimate(), 2.0 / 3.0 * f * kPi * b * b / 4 * b / 2);
    // The second b / 2 is the chain rule's: surface displacement per unit of twist.
    EXPECT_DOUBLE_EQ(shaft.Tangent(theta), side->Tangent(theta * b / 2) * b / 2 * kPi * b * b / 2);
}

TEST(AxialCurves, AlongThePileWithTheReductionFactor) {
    TSoilInput input = SiInput({SoilLayer(1, 0, 10, {{C::Weight, 7}, {C::Strength, 30},
                                                    {C::Strain, 0.01}, {C::SideFriction, 20},
                                                    {C::TipResistance, 270}})});
    input.Options.GeneratedAxial = true;
    TPileSoilRequest pile = VerticalPile({0.0, 4.0, 8.0}, 0.5);
    // Both limits are entered, so the factor alone turns 20 into 16 and 270 into 216.
    pile.AxialReduction = 0.8;
    const TOnePile soil(input, pile);
    ASSERT_FALSE(soil.Pile.Refused());
    EXPECT_DOUBLE_EQ(soil.Pile.SideFriction(1)->Ultimate(), 16.0);
    EXPECT_DOUBLE_EQ(soil.Pile.TipResistance()->Ultimate(), 216.0);
    EXPECT_NE(soil.Pile.ShaftTorsion(2), nullptr);
    EXPECT_NE(soil.Pile.BaseTorsion(), nullptr);
    // Without the option none are built.
    input.Options.GeneratedAxial = false;
    const TOnePile without(input, pile);
    EXPECT_EQ(without.Pile.SideFriction(1), nullptr);
    EXPECT_EQ(without.Pile.TipResistance(), nullptr);
}

// A zero limit takes the estimate, one note per layer and column.
TEST(AxialCurves, EstimatedLimits) {
    TSoilInput input = SiInput(
        {SoilLayer(1, 0, 10, {{C::Weight, 8}, {C::Strength, 40}, {C::Strain, 0.01}}),
         SoilLayer(11, 10, 20, {{C::Weight, 20}, {C::Strength, 2000}, {C::Young, 2e5},
                                {C::Strain, 5e-4}})});
    input.Options.GeneratedAxial = true;
    const TSoilProfile profile(input);
    ASSERT_FALSE(profile.Refused());
    const TSoilLayer& clay = profile.Layers()[0];
    // At the bottom s'v = 80 kPa: psi = 0.5, alpha = 0.5 / sqrt(0.5).
    EXPECT_DOUBLE_EQ(clay.Rows[1][C::SideFriction], 0.5 / std::sqrt(0.5) * 40);
    // At the top s'v is 0 and c / s'v has no value; the friction must come out as 0.
    EXPECT_DOUBLE_EQ(clay.Rows[0][C::SideFriction], 0.0);
    // Nine times the strength of 40.
    EXPECT_DOUBLE_EQ(clay.Rows[1][C::TipResistance], 360.0);
    const TSoilLayer& rock = profile.Layers()[1];
    EXPECT_DOUBLE_EQ(rock.Rows[0][C::SideFriction], 0.65 * 101.3 * std::sqrt(2000 / 101.3));
    EXPECT_DOUBLE_EQ(rock.Rows[0][C::TipResistance], 5000.0);
    int notes = 0;
    for (const TSoilNote& note : profile.Notes())
        notes += note.Column == "Ultimate Unit Side Friction" ||
                 note.Column == "Ultimate Unit Tip Resistance";
    // Two layers times two columns; the top and bottom rows of a layer share a note.
    EXPECT_EQ(notes, 4);
    // Without generated curves nothing is estimated.
    input.Options.GeneratedAxial = false;
    EXPECT_TRUE(TSoilProfile(input).Notes().empty());
}

// Unconfirmed constants: the API limits of sand and its bearing factor.
TEST(AxialCurvesUnconfirmedConstants, SandLimits) {
    TEstimateBasis basis;
    basis.Units.SI = true;
    basis.Friction = 35;
    basis.Stress = 100;
    EXPECT_DOUBLE_EQ(SandSideFriction(basis), 0.8 * 100 * std::tan(30 * kPi / 180));
    EXPECT_DOUBLE_EQ(SandTipResistance(basis), 40.0 * 100);
    // Unlimited, this stress would give about 462 and 40000, so both caps govern.
    basis.Stress = 1000;
    EXPECT_DOUBLE_EQ(SandSideFriction(basis), 95.7);
    EXPECT_DOUBLE_EQ(SandTipResistance(basis), 9600.0);
    basis.Friction = 27.5;
    // Back to 100, so that the cap stays clear and the smaller bearing factor shows: 1600.
    basis.Stress = 100;
    EXPECT_DOUBLE_EQ(SandTipResistance(basis), 16.0 * 100);
}

} // namespace
