/*
 * Runs soil layers through the profile and checks what comes out: a refusal for input that cannot
 * be used, or a note and a filled-in value where a zero has an estimate. Two tables drive the
 * parameterized tests, one layer per case, and single tests cover what needs several layers or the
 * full text of a note. The texts are compared literally, so rewording a message in the engine
 * means changing it here as well.
 */
#include "SoilFixture.h"

#include <gtest/gtest.h>

#include <string>

// What the profile refuses, naming the layer and the column, and the
// estimates it uses for zeros, each with one note.

namespace {

namespace C = SoilColumn;

// One faulty layer with the refusal it must cause. Column is compared whole, Text only as a part,
// so a case can leave out the end of a long message.
struct TRefusalCase {
    std::string Name;
    TSoilLayerData Layer;
    std::string Column;
    std::string Text; // a part of the refusal's text
};

// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// instead of the raw bytes.
void PrintTo(const TRefusalCase& c, std::ostream* out) {
    *out << c.Name;
}

// Each layer must give exactly one refusal, so a new case may hold only one fault. A column left
// out of the braces counts as 0 at the top and the bottom, which is how the cases without
// cohesion, friction or strength work. Zeros that have an estimate, such as the strain factor in
// StiffClayWithoutCohesion, add no refusal.
std::vector<TRefusalCase> RefusalCases() {
    return {
        {"Piedmont", SoilLayer(13, 0, 10, {{C::Weight, 18}, {C::BlowCount, 20}}), "Soil Type",
         "soil layer 1 (Piedmont Residual): soil model Piedmont Residual is not available in "
         "this engine: the correlations"},
        {"Loess", SoilLayer(15, 0, 10, {{C::Weight, 15}, {C::ConeTip, 2000}}), "Soil Type",
         "soil model Loess is not available in this engine: its constants"},
        {"MassiveRock",
         SoilLayer(14, 0, 10, {{C::Strength, 50000}, {C::Gsi, 60}, {C::Dilatometer, 2e7}}),
         "Soil Type", "soil model Massive Rock is not available in this engine: the initial modulus Ki"},
        {"HybridOptionOne", SoilLayer(10, 0, 10, {{C::Weight, 9}, {C::BlowCount, 12}}),
         "OPTION 2 - Residual Strength", "option 1 of the hybrid model"},
        {"HybridWithoutEpsilon", SoilLayer(10, 0, 10, {{C::Weight, 9}, {C::Residual, 10}}),
         "OPTION 2 - Epsilon 50", "OPTION 2 - Epsilon 50 is 0"},
        {"ClayWithoutCohesion", SoilLayer(1, 0, 10, {{C::Weight, 7}, {C::Strain, 0.01}}),
         "Undrained Cohesion, c",
         "soil layer 1 (Soft Clay (Matlock)): Undrained Cohesion, c is 0 at the top and the "
         "bottom of the layer; the model needs a value above 0 and has no estimate for it"},
        {"StiffClayWithoutCohesion", SoilLayer(4, 0, 10, {{C::Weight, 7}}), "Undrained Cohesion, c",
         "Undrained Cohesion, c is 0"},
        {"SandWithoutFriction", SoilLayer(7, 0, 10, {{C::Weight, 9}, {C::Modulus, 16300}}),
         "Friction Angle, (DEG.)", "Friction Angle, (DEG.) is 0"},
        {"RockWithoutStrength",
         SoilLayer(11, 0, 10, {{C::Young, 2e5}, {C::Strain, 5e-4}}),
         "Uniaxial Compressive Strength, qu", "Uniaxial Compressive Strength, qu is 0"},
        {"VuggyWithoutStrength", SoilLayer(12, 0, 10, {{C::Weight, 22}}),
         "Uniaxial Compressive Strength, qu", "is 0"},
        {"SubgradeWithoutModulus", SoilLayer(17, 0, 10, {{C::Strength, 20}}),
         "Elastic Subgrade Reaction", "Elastic Subgrade Reaction is 0"},
        {"SiltWithoutCohesion", SoilLayer(16, 0, 10, {{C::Friction, 30}, {C::Modulus, 2e4}}),
         "Undrained Cohesion, c", "is 0"},
        {"SiltWithoutFriction", SoilLayer(16, 0, 10, {{C::Strength, 20}, {C::Modulus, 2e4}}),
         "Friction Angle (DEG.)", "is 0"},
        {"NegativeWeight", SoilLayer(8, 0, 10, {{C::Weight, -9}, {C::Friction, 30}}),
         "Effective Unit Weight", "Effective Unit Weight is negative at the top and the bottom"},
        {"SteepFriction", SoilLayer(8, 0, 10, {{C::Weight, 9}, {C::Friction, 95}}),
         "Friction Angle (DEG.)", "is 90 degrees or more"},
        {"RqdAbove100",
         SoilLayer(11, 0, 10, {{C::Strength, 2000}, {C::Young, 2e5}, {C::Strain, 5e-4}, {C::Index, 120}}),
         "RQD, (%)", "lies above 100"},
        {"BottomAboveTop", SoilLayer(8, 10, 5, {{C::Weight, 9}, {C::Friction, 30}}),
         "Depth for Bottom of Soil Layer", "its bottom lies above its top"},
        {"UnknownType", SoilLayer(19, 0, 10, {}), "Soil Type", "the soil type 19 is unknown"},
    };
}

class ProfileRefusals : public testing::TestWithParam<TRefusalCase> {};

TEST_P(ProfileRefusals, NameTheLayerAndTheColumn) {
    const TRefusalCase& c = GetParam();
    const TSoilProfile profile(SiInput({c.Layer}));
    // Stops the test here if the list is empty, because its first element is read next.
    ASSERT_EQ(profile.Refusals().size(), 1u) << JoinedText(profile.Refusals());
    const TSoilRefusal& refusal = profile.Refusals()[0];
    EXPECT_EQ(refusal.Layer, 1);
    // The heading depends on the soil type: type 7 writes "Friction Angle, (DEG.)" with a comma,
    // types 8 and 16 without it.
    EXPECT_EQ(refusal.Column, c.Column);
    EXPECT_NE(refusal.Text.find(c.Text), std::string::npos) << refusal.Text;
    // Every pile's soil is refused with it, and has no curve.
    const TPileSoilProfile pile = BuildPileSoilProfile(profile, VerticalPile({0.0, 5.0}, 0.5), {});
    EXPECT_TRUE(pile.Refused());
    // Plane 0, station 1 lies at 5 m, inside most of the layers, so the missing curve comes from
    // the refusal and not from the depth.
    EXPECT_EQ(pile.Lateral(0, 1).Curve(), nullptr);
}

// The lambda turns Name into a part of the test's name, so names must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Layers, ProfileRefusals, testing::ValuesIn(RefusalCases()),
                         [](const auto& info) { return info.param.Name; });

// The blank row of a new model (no type, no thickness) holds no soil.
TEST(ProfileRefusals, BlankLayerIsPassedOver) {
    const TSoilProfile profile(SiInput({SoilLayer(0, 0, 0, {}),
                                        SoilLayer(17, 0, 10, {{C::Modulus, 1000}})}));
    EXPECT_FALSE(profile.Refused()) << JoinedText(profile.Refusals());
    ASSERT_EQ(profile.Layers().size(), 1u);
    // Number is the row in the input counted from 1, not the index in Layers(): the blank row is
    // dropped, yet the subgrade stays number 2, so messages still point to the row the user filled
    // in.
    EXPECT_EQ(profile.Layers()[0].Number, 2);
}

TEST(ProfileRefusals, OverlappingLayers) {
    // The sand ends at 6 and the clay starts at 5, so they share one metre. The refusal goes to
    // the second layer and names the first. The sand's missing modulus has an estimate and so adds
    // no second refusal.
    const TSoilProfile profile(
        SiInput({SoilLayer(8, 0, 6, {{C::Weight, 9}, {C::Friction, 30}}),
                 SoilLayer(1, 5, 10, {{C::Weight, 7}, {C::Strength, 30}, {C::Strain, 0.01}})}));
    ASSERT_EQ(profile.Refusals().size(), 1u);
    EXPECT_EQ(profile.Refusals()[0].Text,
              "soil layer 2 (Soft Clay (Matlock)): it overlaps soil layer 1 (API Sand (O'Neil))");
}

// A zero e50 of a soft clay of 30 kPa takes 0.02, with one note.
TEST(ProfileEstimates, StrainFactorOfSoftClay) {
    const TOnePile soil(
        SiInput({SoilLayer(1, 0, 10, {{C::Weight, 7}, {C::Strength, 30}, {C::Strain, 0}})}),
        VerticalPile({0.0, 1.5}, 0.5));
    ASSERT_FALSE(soil.Profile.Refused());
    ASSERT_EQ(soil.Profile.Notes().size(), 1u);
    const TSoilNote& note = soil.Profile.Notes()[0];
    EXPECT_EQ(note.Layer, 1);
    EXPECT_EQ(note.Column, "Strain Factor E50");
    // The note carries the values as numbers besides its text, one for each end of the layer.
    EXPECT_EQ(note.Top, 0.02);
    EXPECT_EQ(note.Bottom, 0.02);
    EXPECT_EQ(note.Text, "soil layer 1 (Soft Clay (Matlock)): Strain Factor E50 is 0 at the top "
                         "and the bottom of the layer; the estimate 0.02 is used.");
    // This gives 0.025, which shows that the curve is built with the estimate and not with the
    // entered 0.
    const double y50 = 2.5 * 0.02 * 0.5;
    EXPECT_EQ(soil.Curve(1).ReferenceDeflection(), y50);
}

struct TEstimateCase {
    std::string Name;
    TSoilLayerData Layer;
    // The index of the checked column in a layer's Rows, from SoilColumn.
    int Column;
    double Top, Bottom; // the values used, engine units (SI)
};

void PrintTo(const TEstimateCase& c, std::ostream* out) {
    *out << c.Name;
}

// The columns under test are left at 0 so that the profile has to fill them.
std::vector<TEstimateCase> EstimateCases() {
    // A stiff clay whose strength grows from 80 to 150 kPa, from the surface.
    TSoilLayerData stiff = SoilLayer(4, 0, 10, {{C::Weight, 9}});
    // The mean from the surface down is 80 at the top and (80 + 160) / 2 = 120 at the bottom, so
    // the two ends expect different strain factors and moduli.
    SetValue(stiff, C::Strength, 80, 160);
    // Its average strength at the bottom is 120 kPa.
    TSoilLayerData soft = SoilLayer(1, 0, 10, {{C::Weight, 7}});
    // Each end takes its own estimate: 40 gives 0.02 and 100 gives 0.005, so one layer can hold
    // two values.
    SetValue(soft, C::Strength, 40, 100);
    // For the API sand the quadratic at 35 degrees gives 242305 - 358120 + 136820 = 21005. At 20
    // degrees it would give 11300, so the 5400 expected there shows that loose sand takes a fixed
    // value instead.
    return {
        {"SoftClayStrainByRange", soft, C::Strain, 0.02, 0.005},
        {"StiffClayStrainByAverage", stiff, C::Strain, 0.007, 0.005},
        {"StiffClayStaticModulus", stiff, C::Modulus, 135000, 270000},
        {"StiffClayCyclicModulus", stiff, C::CyclicModulus, 55000, 110000},
        {"WelchReeseStrain", SoilLayer(5, 0, 10, {{C::Weight, 18}, {C::Strength, 100}}), C::Strain,
         0.005, 0.005},
        {"SoftClayModulus", SoilLayer(3, 0, 10, {{C::Weight, 7}, {C::Strength, 20}, {C::Strain, 0.02}}),
         C::Modulus, 8100, 8100},
        {"ModifiedStiffClayModulus",
         SoilLayer(6, 0, 10, {{C::Weight, 18}, {C::Strength, 250}, {C::Strain, 0.005}}), C::Modulus,
         540000, 540000},
        {"ReeseSandMediumModulus", SoilLayer(7, 0, 10, {{C::Weight, 9}, {C::Friction, 33}}),
         C::Modulus, 16300, 16300},
        {"ReeseSandLooseModulus", SoilLayer(7, 0, 10, {{C::Weight, 9}, {C::Friction, 28}}),
         C::Modulus, 5400, 5400},
        {"ApiSandModulus", SoilLayer(8, 0, 10, {{C::Weight, 9}, {C::Friction, 35}}), C::Modulus,
         197.8 * 35 * 35 - 10232 * 35 + 136820, 197.8 * 35 * 35 - 10232 * 35 + 136820},
        {"ApiSandLooseModulus", SoilLayer(8, 0, 10, {{C::Weight, 9}, {C::Friction, 20}}),
         C::Modulus, 5400, 5400},
    };
}

class ProfileEstimateCases : public testing::TestWithParam<TEstimateCase> {};

TEST_P(ProfileEstimateCases, ZeroTakesTheEstimate) {
    const TEstimateCase& c = GetParam();
    const TSoilProfile profile(SiInput({c.Layer}));
    ASSERT_FALSE(profile.Refused()) << JoinedText(profile.Refusals());
    const TSoilLayer& layer = profile.Layers()[0];
    // Row 0 is the top of the layer and row 1 the bottom. The tolerance scales with the expected
    // value, which must therefore be above 0, as one table holds both 0.005 and 540000.
    EXPECT_NEAR(layer.Rows[0][c.Column], c.Top, 1e-9 * c.Top);
    EXPECT_NEAR(layer.Rows[1][c.Column], c.Bottom, 1e-9 * c.Bottom);
    // Only the presence of a note is checked, because the stiff clay leaves several columns at 0
    // and can give more than one.
    EXPECT_FALSE(profile.Notes().empty());
}

INSTANTIATE_TEST_SUITE_P(Layers, ProfileEstimateCases, testing::ValuesIn(EstimateCases()),
                         [](const auto& info) { return info.param.Name; });

// The k of a stiff clay with free water is estimated static and cyclic,
// both in one note; an entered k serves both.
TEST(ProfileEstimates, StiffClayModulusNote) {
    // The strain factor is entered, so k is the only estimate left to report and the count of one
    // note holds.
    TSoilLayerData layer = SoilLayer(4, 0, 10, {{C::Weight, 9}, {C::Strength, 150}, {C::Strain, 0.005}});
    const TSoilProfile estimated(SiInput({layer}));
    ASSERT_EQ(estimated.Notes().size(), 1u);
    EXPECT_EQ(estimated.Notes()[0].Text,
              "soil layer 1 (Stiff Clay with Free Water (Reese)): p-y Modulus, k is 0 at the top "
              "and the bottom of the layer; the estimate 270000 kN/m^3 is used, and under cyclic "
              "loading the estimate 110000 kN/m^3 is used.");
    // The layer is changed only after the first profile has been checked; the second profile is
    // built from the changed layer.
    SetValue(layer, C::Modulus, 300000, 300000);
    const TSoilProfile entered(SiInput({layer}));
    EXPECT_TRUE(entered.Notes().empty());
    // The cyclic column was never entered, so its 300000 can only come from the entered k and not
    // from the estimate of 110000.
    EXPECT_EQ(entered.Layers()[0].Rows[0][C::CyclicModulus], 300000);
}

// The models whose construction is this engine's reading say so once.
TEST(ProfileEstimates, RemarksOncePerModel) {
    // Strength, modulus and strain factor are all entered, so no estimate adds a note and the
    // remark on the model stands alone.
    const auto clay = [](double top, double bottom) {
        return SoilLayer(3, top, bottom, {{C::Weight, 7}, {C::Strength, 30}, {C::Modulus, 27000},
                                          {C::Strain, 0.01}, {C::Index, 0.5}});
    };
    const TSoilProfile profile(SiInput({clay(0, 2), clay(2, 4)}));
    // Two layers of the same model give one remark, and its text names the model without a layer
    // number.
    ASSERT_EQ(profile.Notes().size(), 1u);
    EXPECT_EQ(profile.Notes()[0].Text,
              "Mod. Soft Clay with Initial K: its curve is this engine's reading of the method: "
              "the published curve below the initial line k z y, joining it where they meet.");
}

} // namespace
