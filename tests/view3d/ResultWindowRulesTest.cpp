// The rules of the pile lateral, plate and beam result windows that hold no
// window: the field tables, the node controls, the stepping over numbered
// plates and beams, the nine-point values and the beam chart's axis format.

#include "platform/Numbers.h"
#include "results/ResultState.h"
#include "view3d/CapResultRules.h"
#include "view3d/PileLateralFields.h"
#include "view3d/PileNodeControls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(PileNodeControls, TheTrackRunsFromNoNodeToTheTipWithTicksByTheIncrements) {
    // The ticks match increments / 20 rounded to the nearest whole number, with halves going to
    // the even one and 1 as the least: 30 gives 1.5 and so 2, 50 gives 2.5 and also 2, 70 gives
    // 3.5 and so 4.
    struct TCase {
        int Increments;
        int Ticks;
    } cases[] = {{10, 1}, {30, 2}, {40, 2}, {50, 2}, {70, 4}, {90, 4}, {100, 5}, {0, 1}};
    for (const TCase& c : cases) {
        const TNodeTrack track = PileNodeTrack(c.Increments);
        EXPECT_EQ(track.TickFrequency, c.Ticks) << c.Increments;
        EXPECT_EQ(track.LineStep, c.Ticks);
        EXPECT_EQ(track.PageStep, 2 * c.Ticks);
        EXPECT_EQ(track.Min, 0);
        // Position 0 means no node, so the nodes 0 to n take positions 1 to n + 1.
        EXPECT_EQ(track.Max, c.Increments + 1);
    }
    EXPECT_EQ(PileNodeEndText(40), "(41)");
}

TEST(PileNodeControls, TheDepthIsTheNodesShareOfThePileInFeetOrMetres) {
    // The depth is length * node / increments; outside SI the length is in inches and is divided
    // by 12. So 480 * 8 / 32 = 120 in is 10 ft. No node, or a pile of no increments, reads as
    // depth 0, without a division by zero.
    EXPECT_EQ(PileNodeDepthText(12.0, 16, 4, true), "(Depth:3 m)");
    EXPECT_EQ(PileNodeDepthText(480.0, 32, 8, false), "(Depth:10 ft)");
    EXPECT_EQ(PileNodeDepthText(360.0, 24, 24, false), "(Depth:30 ft)");
    EXPECT_EQ(PileNodeDepthText(360.0, 24, -1, false), "(Depth:0 ft)");
    EXPECT_EQ(PileNodeDepthText(360.0, 0, 3, false), "(Depth:0 ft)");
    // The number format is shared state, so it is put back for the tests that follow. Here 150 /
    // 12 = 12.5 is written with a comma.
    const TNumberFormat previous = UserNumberFormat();
    SetUserNumberFormat({',', ';'});
    EXPECT_EQ(PileNodeDepthText(150.0, 1, 1, false), "(Depth:12,5 ft)");
    SetUserNumberFormat(previous);
}

TEST(PileNodeControls, NodesStayOnThePile) {
    // Typed numbers count from 1, with 0 for no node: 32 increments have 33 nodes, so 33 is the
    // last valid one.
    EXPECT_TRUE(PileNodeNumberValid(33, 32));
    EXPECT_FALSE(PileNodeNumberValid(34, 32));
    EXPECT_TRUE(PileNodeNumberValid(0, 32));
    EXPECT_FALSE(PileNodeNumberValid(-1, 32));
    // Indices count from 0. One beyond a shorter pile is held at its tip, while -1, no node, is
    // kept.
    EXPECT_EQ(NodeIndexOnPile(30, 16), 16);
    EXPECT_EQ(NodeIndexOnPile(5, 16), 5);
    EXPECT_EQ(NodeIndexOnPile(-1, 16), -1);
    // "Head" puts 0 into the up-down, "Tip" -n; its arrows wrap past the ends.
    EXPECT_EQ(NodeIndexOfUpDown(0, 32), 0);
    // The up-down counts downwards, so the index is the negated value. The 33 nodes and "no node"
    // form a cycle: -33 and 1 both mean no node, and 2, one step further up, reaches the tip.
    EXPECT_EQ(NodeIndexOfUpDown(-32, 32), 32);
    EXPECT_EQ(NodeIndexOfUpDown(-33, 32), -1);
    EXPECT_EQ(NodeIndexOfUpDown(2, 32), 32);
    EXPECT_EQ(NodeIndexOfUpDown(1, 32), -1);
}

TEST(PileLateralFields, EachColumnHasOneFieldAndItsUnits) {
    std::set<int> ks;
    std::set<std::string> names;
    for (const TLateralField& f : LateralFields()) {
        // insert reports false for a value already in the set, so a repeated column or name fails
        // here. 2-D names share the set with the 3-D ones, and a field without one has a null
        // Name2D.
        EXPECT_TRUE(ks.insert(f.K).second) << f.K;
        EXPECT_TRUE(names.insert(f.Name3D).second) << f.Name3D;
        if (f.Name2D) {
            EXPECT_TRUE(names.insert(f.Name2D).second) << f.Name2D;
        }
    }
    EXPECT_EQ(ks.size(), 25u);
    // The two window columns together have as many entries as there are fields; in 2-D they list
    // 13, each of which needs a 2-D name.
    EXPECT_EQ(LateralColumn3D(false).size() + LateralColumn3D(true).size(), 25u);
    EXPECT_EQ(LateralColumn2D(false).size() + LateralColumn2D(true).size(), 13u);
    for (bool right : {false, true})
        for (int k : LateralColumn2D(right))
            EXPECT_NE(LateralField(k)->Name2D, nullptr) << k;
    EXPECT_STREQ(LateralField(20)->Caption3D, "Flex. Rig. y");
    EXPECT_STREQ(LateralField(16)->Caption3D, "Soil React. z");
    // The flag only changes the force symbol from F to F1, so a pure length stays L and a ratio
    // stays empty.
    EXPECT_EQ(LateralUnitsString(LateralField(20)->Units, true), "F1-L^2");
    EXPECT_EQ(LateralUnitsString(LateralField(16)->Units, false), "F/L");
    EXPECT_EQ(LateralUnitsString(LateralField(9)->Units, false), "F-L");
    EXPECT_EQ(LateralUnitsString(LateralField(19)->Units, true), "F1/L^2");
    EXPECT_EQ(LateralUnitsString(LateralField(1)->Units, true), "L");
    EXPECT_EQ(LateralUnitsString(LateralField(24)->Units, true), "");
    EXPECT_TRUE(LateralField(24)->Ratio && LateralField(25)->Ratio);
    // Columns run from 1 to 25. Other numbers give a null pointer, which callers have to check
    // before use.
    EXPECT_EQ(LateralField(26), nullptr);
    EXPECT_EQ(LateralField(0), nullptr);
}

TEST(CapResultRules, TheSpinButtonsWalkTheListAndTypedNumbersNameAnItem) {
    TCapItems plates;
    plates.Numbers = {7, 8, 20, 21};
    plates.MinNumber = 7;
    plates.MaxNumber = 21;
    // Steps follow the list and not the numbers, so 8 goes on to 20. The result is an index from
    // 0, here 2, while the position text counts from 1.
    const int fromEight = SteppedCapItem(plates, 8, true);
    EXPECT_EQ(plates.NumberAt(fromEight), 20);
    EXPECT_EQ(CapItemPositionText(fromEight, plates.Count()), "(3/4)");
    // At either end the step stays where it is and does not wrap round.
    EXPECT_EQ(plates.NumberAt(SteppedCapItem(plates, 7, false)), 7);
    EXPECT_EQ(plates.NumberAt(SteppedCapItem(plates, 21, true)), 21);
    // An entry that names no plate steps to the first.
    EXPECT_EQ(SteppedCapItem(plates, 15, true), 0);
    // There are three outcomes: an index for a known number, -1 for one between the smallest and
    // largest that names no plate, and nullopt for one outside that range.
    EXPECT_EQ(TypedCapItem(plates, 15), std::optional<int>(-1));
    EXPECT_EQ(CapItemPositionText(-1, 4), "(0/4)");
    EXPECT_EQ(TypedCapItem(plates, 30), std::nullopt);
    EXPECT_EQ(TypedCapItem(plates, 6), std::nullopt);
    EXPECT_EQ(TypedCapItem(plates, 21), std::optional<int>(3));
    EXPECT_EQ(plates.NumberAt(4), 0);
    // No plates: the steps stay at the first index.
    EXPECT_EQ(SteppedCapItem(TCapItems{}, 1, true), 0);
}

TEST(CapResultRules, AverageIsThePlainMeanOfTheNinePoints) {
    // The points are numbered from 0 here and hold 1 to 9, with the mean 45 / 9 = 5. Choice 0 is
    // the average and choice n reads point n - 1.
    auto value = [](int j) { return j + 1.0; };
    EXPECT_EQ(NinePointValue(value, 0), 5.0);
    EXPECT_EQ(NinePointValue(value, 4), 4.0);
    EXPECT_EQ(NinePointValue(value, 9), 9.0);
}

TEST(CapResultRules, CaptionsAndUnitsFollowTheTypeAndTheModel) {
    // Type 2 is forces and type 3 stresses. Units stand either in the caption or in UnitsString as
    // symbols, so a field that has them in its caption leaves UnitsString empty.
    const auto forces = PlateResultFields(2, TResultUnits::SI);
    EXPECT_EQ(forces[1].Caption, "Moment zz (kN-m/m)");
    EXPECT_EQ(forces[3].Caption, "Force Qxy (kN/m)");
    EXPECT_TRUE(forces[1].UnitsString.empty());
    EXPECT_FALSE(forces[5].Shown);
    EXPECT_EQ(PlateResultFields(2, TResultUnits::Pounds)[4].Caption, "Force Qxz (lbs/ft)");
    const auto stresses = PlateResultFields(3, TResultUnits::Kips);
    EXPECT_EQ(stresses[4].Caption, "Sigma zz Bottom");
    EXPECT_EQ(stresses[4].UnitsString, "F1/L^2");
    EXPECT_TRUE(stresses[5].Shown);
    EXPECT_EQ(PlateResultFields(3, TResultUnits::SI)[0].UnitsString, "F/L^2");
    // Types 0 and 1 are shown as forces, type 2.
    EXPECT_EQ(PlateResultType(1), 2);
    EXPECT_EQ(PlateResultType(0), 2);
    EXPECT_EQ(PlateResultType(3), 3);

    const auto beamForces = BeamResultFields(0, TResultUnits::Kips);
    EXPECT_EQ(beamForces[4].Caption, "Moment y");
    EXPECT_EQ(beamForces[4].UnitsString, "F1-L");
    EXPECT_EQ(beamForces[0].UnitsString, "F1");
    // Beam type 0 is forces, type 1 displacements. Displacements carry their units in the caption,
    // and rotations are in radians.
    const auto displacements = BeamResultFields(1, TResultUnits::SI);
    EXPECT_EQ(displacements[0].Caption, "Displacement x (m)");
    EXPECT_EQ(displacements[3].Caption, "Rotation x (rad)");
    EXPECT_TRUE(displacements[1].UnitsString.empty());
    EXPECT_EQ(BeamResultFields(1, TResultUnits::Pounds)[2].Caption, "Displacement z (in)");
    EXPECT_EQ(BeamPositionText(1.5, false), "x = 1.5 ft");
    EXPECT_EQ(BeamPositionText(2, true), "x = 2 m");
    EXPECT_EQ(BeamChartBottomTitle(true), "Position along beam (m)");
}

TEST(CapResultRules, TheChartsAxisFormatFollowsTheLargestValue) {
    // The lower limits belong to the range above them: 0.001 starts the three-decimal format, 10
    // the one-decimal format and 100000 the scientific one. Zero lies below 0.001 and so is
    // scientific too.
    struct TCase {
        double Largest;
        const char* Format;
    } cases[] = {
        {0.0009, "#.00 E+0"}, {0.001, "###0.###"}, {9.99, "###0.###"}, {10, "#,##0.#"},
        {99999, "#,##0.#"},   {100000, "#.00 E+0"}, {0, "#.00 E+0"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(BeamChartAxisFormat(c.Largest), c.Format) << c.Largest;
}

TEST(PileLateralFields, AColumnIsListedUnlessThePilesResultsLeaveItOut) {
    TResultState results;
    // Fresh results hold no lists at all, and then each column counts as listed.
    EXPECT_TRUE(PileColumnListed(results, 0, 24));
    std::array<int, kPileResultColumns> listed{};
    // -1 marks a column that was left out; 0 is a valid entry, so the check must not treat it as
    // missing.
    listed.fill(-1);
    listed[9] = 0;
    results.kodeIndexDepthValues = {listed};
    EXPECT_TRUE(PileColumnListed(results, 0, 9));
    EXPECT_FALSE(PileColumnListed(results, 0, 24));
    // A pile beyond the lists, and a column beyond the row, read as listed.
    EXPECT_TRUE(PileColumnListed(results, 1, 24));
    EXPECT_TRUE(PileColumnListed(results, 0, 30));
    EXPECT_TRUE(PileColumnListed(results, -1, 24));
}
