/*
 * Checks how curves entered by the user become soil curves: p-y sets along the pile, and axial and
 * torque sets as springs at its head. Each test builds an input with SiInput or UserInput, names a
 * set by number in the pile request, and reads the result or the refusals through TOnePile. The
 * expected numbers are worked by hand from the few points of each curve.
 */
#include "SoilFixture.h"

#include <gtest/gtest.h>

// User p-y sets and the head springs of the user axial and torque sets.

namespace {

namespace C = SoilColumn;

// Two curves, at 1 m and 3 m.
TUserPySet TwoCurves() {
    return {{1.0, {{0.0, 0.0}, {0.01, 10.0}, {0.05, 20.0}}},
            {3.0, {{0.0, 0.0}, {0.01, 30.0}, {0.05, 60.0}}}};
}

// One layer of type 18, which takes its p-y curves from a user set, with TwoCurves as set 1. With
// option false the set is still in the input, but its use is turned off.
TSoilInput UserInput(bool option = true) {
    TSoilInput input = SiInput({SoilLayer(18, 0, 10, {{C::Weight, 9}})});
    input.Options.UserCurves = option;
    input.PySets = {TwoCurves()};
    return input;
}

TEST(UserCurves, InterpolatedInDepthAtEqualDeflection) {
    TPileSoilRequest pile = VerticalPile({0.0, 0.5, 1.0, 2.0, 3.0, 5.0}, 0.5);
    pile.PyCurveSet = 1;
    const TOnePile soil(UserInput(), pile);
    ASSERT_FALSE(soil.Pile.Refused()) << JoinedText(soil.Pile.Refusals());
    // Halfway between the depths, the mean at equal y.
    EXPECT_DOUBLE_EQ(soil.Curve(3).P(0.01), 20.0);
    // Each curve is read at y first and the depths are weighted after: from 0.01 to 0.05 the upper
    // one rises 250 per metre, 10 + 0.02 * 250 = 15, and the lower one 750, 30 + 0.02 * 750 = 45.
    EXPECT_DOUBLE_EQ(soil.Curve(3).P(0.03), 0.5 * (15.0 + 45.0));
    EXPECT_DOUBLE_EQ(soil.Curve(3).Tangent(0.03), 0.5 * (250.0 + 750.0));
    // Above the first and below the last curve, the nearest curve.
    EXPECT_DOUBLE_EQ(soil.Curve(1).P(0.01), 10.0);
    EXPECT_DOUBLE_EQ(soil.Curve(5).P(0.01), 30.0);
    // Beyond the last point the last p; negative y the mirror.
    EXPECT_DOUBLE_EQ(soil.Curve(3).P(0.2), 40.0);
    EXPECT_DOUBLE_EQ(soil.Curve(3).Tangent(0.2), 0.0);
    EXPECT_DOUBLE_EQ(soil.Curve(3).P(-0.03), -30.0);
    // The mean of the last p of both curves, 20 and 60.
    EXPECT_DOUBLE_EQ(soil.Curve(3).Ultimate(), 40.0);
    // At rest the slope of the first segment, which a pile at rest on the
    // curves stands on.
    EXPECT_DOUBLE_EQ(soil.Curve(1).Tangent(0.0), 1000.0);
    // The first segments rise 10 / 0.01 = 1000 and 30 / 0.01 = 3000; the station at 2 m has their
    // mean.
    EXPECT_DOUBLE_EQ(soil.Curve(3).Tangent(0.0), 2000.0);
    // The surface station lies on the surface: the first curve.
    EXPECT_DOUBLE_EQ(soil.Curve(0).P(0.005), 5.0);
}

TEST(UserCurves, ImpliedOriginAndBlankRows) {
    TSoilInput input = UserInput();
    // The curve has no point at zero and ends in two rows of zeros, which would break the
    // increasing order if they were taken as points.
    input.PySets = {{{2.0, {{0.02, 8.0}, {0.04, 10.0}, {0.0, 0.0}, {0.0, 0.0}}}}};
    TPileSoilRequest pile = VerticalPile({0.0, 2.0}, 0.5);
    pile.PyCurveSet = -1;
    const TOnePile soil(input, pile);
    ASSERT_FALSE(soil.Pile.Refused()) << JoinedText(soil.Pile.Refusals());
    // On the line from the implied origin to (0.02, 8) the slope is 400, so 0.01 gives 4.
    EXPECT_DOUBLE_EQ(soil.Curve(1).P(0.01), 4.0);
    // The last point that counts is (0.04, 10); p stays at 10 beyond it and does not fall to the
    // zeros after it.
    EXPECT_DOUBLE_EQ(soil.Curve(1).P(1.0), 10.0);
}

// An input that must be refused: whether user curves are on, the set number the pile names, the
// curves of the only set, and the full text of the first refusal.
struct TSetCase {
    std::string Name;
    bool Option;
    int Set;
    TUserPySet Curves;
    std::string Text;
};

// GoogleTest finds this by the argument's type and prints the name of a failed case in place of
// its raw bytes.
void PrintTo(const TSetCase& c, std::ostream* out) {
    *out << c.Name;
}

class UserCurveRefusals : public testing::TestWithParam<TSetCase> {};

TEST_P(UserCurveRefusals, NameThePileAndTheSet) {
    const TSetCase& c = GetParam();
    TSoilInput input = UserInput(c.Option);
    input.PySets = {c.Curves};
    TPileSoilRequest pile = VerticalPile({0.0, 2.0}, 0.5);
    pile.PyCurveSet = c.Set;
    const TOnePile soil(input, pile);
    ASSERT_TRUE(soil.Pile.Refused());
    EXPECT_EQ(soil.Pile.Refusals()[0].Text, c.Text);
}

// The first three cases have sound curves and a wrong option or set number; the last three name
// the set properly and break one rule of the curves each: deflections that go back from 0.02 to
// 0.01, depths that go up from 3 m to 1 m, and a deflection below zero.
INSTANTIATE_TEST_SUITE_P(
    Sets, UserCurveRefusals,
    testing::Values(
        TSetCase{"OptionOff", false, 1, TwoCurves(),
                 "pile 1: soil layer 1 (User Input p-y Curves) takes its p-y curves from a user "
                 "set, and the option to enter user-defined p-y curves is off"},
        TSetCase{"NoSet", true, 0, TwoCurves(),
                 "pile 1: it names no set of p-y curves for soil layer 1 (User Input p-y Curves)"},
        TSetCase{"MissingSet", true, 2, TwoCurves(), "pile 1: p-y curve set 2 does not exist"},
        TSetCase{"Unordered", true, 1, {{1.0, {{0.0, 0.0}, {0.02, 5.0}, {0.01, 8.0}}}},
                 "pile 1: p-y curve set 1: curve 1: its points do not follow each other in "
                 "increasing order"},
        TSetCase{"DepthsUp", true, 1, {{3.0, {{0.01, 5.0}}}, {1.0, {{0.01, 5.0}}}},
                 "pile 1: p-y curve set 1: the depth of its curve 2 does not lie below that of "
                 "the curve before it"},
        TSetCase{"Negative", true, 1, {{1.0, {{-0.01, -5.0}, {0.0, 0.0}, {0.01, 5.0}}}},
                 "pile 1: p-y curve set 1: curve 1 has a negative deflection; the curves are "
                 "given for y >= 0 and mirrored"}),
    [](const auto& info) { return info.param.Name; });

// A positive set over the whole pile replaces the generated curves; a
// negative one serves the user layers only; mixed curves add the set.
TEST(UserCurves, WhereTheSetApplies) {
    TSoilInput input = SiInput(
        {SoilLayer(17, 0, 2, {{C::Modulus, 2000}}), SoilLayer(18, 2, 10, {{C::Weight, 9}})});
    input.Options.UserCurves = true;
    input.PySets = {TwoCurves()};
    TPileSoilRequest pile = VerticalPile({0.0, 1.0, 3.0}, 0.5);
    // The layer of type 17 gives p = modulus * depth * y, so 20 at 1 m and y 0.01. The set gives
    // 10 there, which tells the two sources apart.
    const double generated = 2000 * 1.0 * 0.01;
    pile.PyCurveSet = 1;
    const TOnePile whole(input, pile);
    EXPECT_DOUBLE_EQ(whole.Curve(1).P(0.01), 10.0);
    pile.PyCurveSet = -1;
    const TOnePile userLayers(input, pile);
    EXPECT_DOUBLE_EQ(userLayers.Curve(1).P(0.01), generated);
    // The station at 3 m lies in the user layer and on the lower curve, so the negative number
    // still finds the set here.
    EXPECT_DOUBLE_EQ(userLayers.Curve(2).P(0.01), 30.0);
}

// Unconfirmed constants: mixed curves add the set to the generated curve at
// equal y.
TEST(UserCurvesUnconfirmedConstants, MixedCurvesAddTheSet) {
    TSoilInput input = SiInput(
        {SoilLayer(17, 0, 2, {{C::Modulus, 2000}}), SoilLayer(18, 2, 10, {{C::Weight, 9}})});
    input.Options.UserCurves = input.Options.MixedCurves = true;
    input.PySets = {TwoCurves()};
    TPileSoilRequest pile = VerticalPile({0.0, 1.0, 3.0}, 0.5);
    pile.PyCurveSet = 1;
    const double generated = 2000 * 1.0 * 0.01;
    const TOnePile mixed(input, pile);
    EXPECT_DOUBLE_EQ(mixed.Curve(1).P(0.01), generated + 10.0);
    // The user layer has no generated curve to add to, so p is that of the set alone.
    EXPECT_DOUBLE_EQ(mixed.Curve(2).P(0.01), 30.0);
}

TEST(HeadSprings, UserSetsMirroredHeldOrExtended) {
    TSoilInput input = SiInput({SoilLayer(17, 0, 10, {{C::Modulus, 1000}})});
    input.Options.UserAxial = input.Options.UserTorsion = true;
    input.AxialSets = {{{0.0, 0.0}, {0.01, 100.0}, {0.03, 150.0}}};
    // The torque set starts at 0.001 without an origin; the line from zero to (0.001, 5) gives the
    // 2.5 expected at 0.0005.
    input.TorsionSets = {{{0.001, 5.0}, {0.004, 8.0}}};
    TPileSoilRequest pile = VerticalPile({0.0, 5.0}, 0.5);
    pile.AxialCurveSet = 1;
    pile.TorsionCurveSet = 1;
    const TOnePile held(input, pile);
    ASSERT_FALSE(held.Pile.Refused()) << JoinedText(held.Pile.Refusals());
    const TSoilCurve& axial = *held.Pile.AxialHeadSpring();
    // On the last segment the slope is (150 - 100) / (0.03 - 0.01) = 2500, so 0.02 gives 100 +
    // 0.01 * 2500.
    EXPECT_DOUBLE_EQ(axial.P(0.02), 125.0);
    EXPECT_DOUBLE_EQ(axial.P(-0.02), -125.0);
    EXPECT_DOUBLE_EQ(axial.P(0.1), 150.0);
    const TSoilCurve& torsion = *held.Pile.TorsionHeadSpring();
    EXPECT_DOUBLE_EQ(torsion.P(0.0005), 2.5);
    EXPECT_DOUBLE_EQ(torsion.P(1.0), 8.0);

    input.Options.ExtendHeadCurves = true;
    const TOnePile extended(input, pile);
    // With the option on, the last slope of 2500 goes on past 0.03 instead of p staying at 150,
    // and the spring has no ultimate value.
    EXPECT_DOUBLE_EQ(extended.Pile.AxialHeadSpring()->P(0.05), 150.0 + 2500.0 * 0.02);
    EXPECT_DOUBLE_EQ(extended.Pile.AxialHeadSpring()->Tangent(0.05), 2500.0);
    EXPECT_EQ(extended.Pile.AxialHeadSpring()->Ultimate(), kUnlimited);

    // Without the options, no springs.
    input.Options.UserAxial = input.Options.UserTorsion = false;
    const TOnePile none(input, pile);
    EXPECT_EQ(none.Pile.AxialHeadSpring(), nullptr);
    EXPECT_EQ(none.Pile.TorsionHeadSpring(), nullptr);
}

// The input has no axial sets at all, so set 3 cannot be found. The option has to be on for this,
// since without it the sets give no spring.
TEST(HeadSprings, MissingSetIsRefused) {
    TSoilInput input = SiInput({SoilLayer(17, 0, 10, {{C::Modulus, 1000}})});
    input.Options.UserAxial = true;
    TPileSoilRequest pile = VerticalPile({0.0, 5.0}, 0.5);
    pile.AxialCurveSet = 3;
    const TOnePile soil(input, pile);
    ASSERT_TRUE(soil.Pile.Refused());
    EXPECT_EQ(soil.Pile.Refusals()[0].Text,
              "pile 1: it names set 3 of axial load-displacement curves, which does not exist");
}

} // namespace
