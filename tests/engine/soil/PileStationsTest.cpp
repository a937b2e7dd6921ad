#include "SoilFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Where the stations of a pile meet the soil, their depths, and the
// multipliers of their curves.

namespace {

namespace C = SoilColumn;

TSoilInput Subgrade() {
    return SiInput({SoilLayer(17, 2, 12, {{C::Weight, 18}, {C::Modulus, 10000}})});
}

TEST(PileStations, SurfaceIsTheGroundLineOrTheTopOfTheSoil) {
    TPileSoilRequest pile = VerticalPile({0.0, 1.0, 3.0, 5.0, 13.0}, 0.5);
    pile.Head = 1.0;
    pile.GroundLine = 1.5;
    const TOnePile soil(Subgrade(), pile);
    // The soil starts at 2, below the ground line.
    EXPECT_EQ(soil.Pile.Surface(), 2.0);
    EXPECT_EQ(soil.Station(0).Curve(), nullptr);
    EXPECT_DOUBLE_EQ(soil.Station(2).TrueDepth(), 2.0);
    EXPECT_DOUBLE_EQ(soil.Station(2).Stress(), 36.0);
    // Below the deepest layer there is no soil.
    EXPECT_EQ(soil.Station(4).Curve(), nullptr);
    EXPECT_EQ(soil.Station(4).P(0.01), 0.0);
    pile.GroundLine = 4.0;
    const TOnePile lower(Subgrade(), pile);
    EXPECT_EQ(lower.Pile.Surface(), 4.0);
    EXPECT_EQ(lower.Station(1).Curve(), nullptr);
    EXPECT_EQ(lower.Station(2).TrueDepth(), 0.0);
    EXPECT_EQ(lower.Station(2).P(0.01), 0.0);
    EXPECT_DOUBLE_EQ(lower.Station(3).TrueDepth(), 2.0);
    EXPECT_DOUBLE_EQ(lower.Station(3).Stress(), 36.0);
}

// A battered pile takes the depths along its axis, or with the option the
// vertical depths.
TEST(PileStations, BatteredDepths) {
    TPileSoilRequest pile = VerticalPile({0.0, 4.0, 8.0}, 0.5);
    pile.Head = 2.0;
    pile.GroundLine = 2.0;
    pile.Vertical = std::cos(20.0 * std::numbers::pi / 180.0);
    TSoilInput input = Subgrade();
    const TOnePile along(input, pile);
    EXPECT_DOUBLE_EQ(along.Station(1).TrueDepth(), 4.0);
    EXPECT_DOUBLE_EQ(along.Station(1).Stress(), 18.0 * 4.0 * pile.Vertical);
    input.Options.BatterDepth = true;
    const TOnePile vertical(input, pile);
    EXPECT_DOUBLE_EQ(vertical.Station(1).TrueDepth(), 4.0 * pile.Vertical);
    EXPECT_DOUBLE_EQ(vertical.Curve(1).P(0.01), 10000 * 4.0 * pile.Vertical * 0.01);
}

TEST(PileStations, MultipliersAndDepthFactors) {
    TSoilInput input = Subgrade();
    input.Options.DepthFactors = true;
    input.DepthFactorSets = {{{0.0, 0.5, 1.0}, {4.0, 1.0, 2.0}}};
    TPileSoilRequest pile = VerticalPile({0.0, 2.0, 4.0, 6.0, 8.0}, 0.5);
    pile.Head = pile.GroundLine = 2.0;
    pile.Planes[0].PMultiplier = 0.8;
    pile.Planes[0].YMultiplier = 1.5;
    pile.Planes[0].DepthFactorSet = 1;
    TPilePlane second = pile.Planes[0];
    second.DepthFactorSet = 0;
    pile.Planes.push_back(second);
    const TOnePile soil(input, pile);
    ASSERT_FALSE(soil.Pile.Refused()) << JoinedText(soil.Pile.Refusals());
    // p = fp curve(y / fy); at 2 m the set gives P 0.75, Y 1.5.
    const TStationSoil& station = soil.Pile.Lateral(0, 1);
    EXPECT_DOUBLE_EQ(station.PMultiplier(), 0.8 * 0.75);
    EXPECT_DOUBLE_EQ(station.YMultiplier(), 1.5 * 1.5);
    const double y = 0.01, k = 10000 * 2.0;
    EXPECT_DOUBLE_EQ(station.P(y), 0.6 * k * y / 2.25);
    EXPECT_DOUBLE_EQ(station.Evaluate(y).Tangent, 0.6 * k / 2.25);
    // Below the set, its last factors.
    EXPECT_DOUBLE_EQ(soil.Pile.Lateral(0, 3).PMultiplier(), 0.8);
    // The second plane of the same widths shares the curve, with its own multipliers.
    const TStationSoil& other = soil.Pile.Lateral(1, 1);
    EXPECT_EQ(other.Curve(), station.Curve());
    EXPECT_DOUBLE_EQ(other.P(y), 0.8 * k * y / 1.5);
}

TEST(PileStations, FaultyRequestsAreRefused) {
    TSoilInput input = Subgrade();
    input.Options.DepthFactors = true;
    input.DepthFactorSets = {{{4.0, 1.0, 1.0}, {2.0, 1.0, 1.0}}};
    const auto refusal = [&](TPileSoilRequest pile) {
        pile.Head = pile.GroundLine = 2.0;
        const TOnePile soil(input, pile);
        return soil.Pile.Refused() ? soil.Pile.Refusals()[0].Text : std::string();
    };
    TPileSoilRequest pile = VerticalPile({0.0, 2.0}, 0.5);
    pile.Planes[0].YMultiplier = 0.0;
    EXPECT_EQ(refusal(pile),
              "pile 1: its p-multiplier is below 0 or its y-multiplier is not above 0");
    pile = VerticalPile({0.0, 2.0}, 0.0);
    EXPECT_EQ(refusal(pile), "pile 1: it has no width at station 0 in the soil");
    pile = VerticalPile({0.0, 2.0}, 0.5);
    pile.Planes[0].DepthFactorSet = 1;
    EXPECT_EQ(refusal(pile),
              "pile 1: the depths of set 1 of reduction factors along the depth do not increase");
    pile.Planes[0].DepthFactorSet = 2;
    EXPECT_EQ(refusal(pile), "pile 1: it names set 2 of reduction factors along the depth, "
                             "which does not exist");
    pile = VerticalPile({0.0, 2.0}, 0.5);
    pile.Vertical = 0.0;
    EXPECT_EQ(refusal(pile), "pile 1: it does not go down into the soil");
}

// A liquefied-sand curve outside the widths of its tests is noted; below the
// width at which its diameter factor vanishes it is refused.
TEST(PileStations, LiquefiedSandWidths) {
    const TSoilInput input = SiInput({SoilLayer(9, 0, 10, {{C::Weight, 9}})});
    const TOnePile wide(input, VerticalPile({0.0, 2.0, 4.0}, 1.5));
    ASSERT_FALSE(wide.Pile.Refused());
    ASSERT_EQ(wide.Pile.Notes().size(), 1u);
    EXPECT_EQ(wide.Pile.Notes()[0].Text,
              "pile 1, soil layer 1 (Liquefied Sand (Rollins)): the pile width of 1.5 m lies "
              "outside the 0.3 m to 1.0 m of the liquefied-sand tests; the curve's diameter "
              "factor is extrapolated.");
    const TOnePile narrow(input, VerticalPile({0.0, 2.0}, 0.2));
    ASSERT_TRUE(narrow.Pile.Refused());
    EXPECT_NE(narrow.Pile.Refusals()[0].Text.find("has no resistance for a pile width of 0.2 m"),
              std::string::npos);
}

} // namespace
