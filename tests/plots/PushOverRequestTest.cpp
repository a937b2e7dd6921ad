/*
 * Checks the path from a user's choices to a push-over plot request, and the texts and visibility
 * that go with them. GetParamData turns positions in the offered lists into variable codes and
 * counts piles from 1. The lateral lists are shorter than the full ones, so a position there is
 * not a code and has to be translated. RequestedVariableName goes the other way, from the code to
 * the name.
 */
#include "plots/PileSelection.h"
#include "plots/PushOverRequest.h"

#include <gtest/gtest.h>

namespace {

// The position of an entry in a list.
int Position(std::span<const char* const> list, const std::string& entry) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (entry == list[i])
            return static_cast<int>(i);
    ADD_FAILURE() << entry << " is not in the list";
    return -1;
}

TEST(PushOverRequest, ListEntriesSendTheirFullCodes) {
    struct TCase {
        bool ThreeD;
        bool Axial;
        const char* Entry;
        int Code;
    };
    // A code means the same in both lists: Distributed Load z is 22 whether it is chosen from the
    // lateral or the full one.
    for (const TCase c : {TCase{false, false, "Bending Moment", 4},
                          TCase{false, false, "Flexural Rigidity", 9},
                          TCase{false, false, "Distributed Load", 10},
                          TCase{false, false, "Deflection y", 1},
                          TCase{true, false, "Soil Reaction z", 15},
                          TCase{true, false, "Total Stress", 18},
                          TCase{true, false, "Distributed Load z", 22},
                          TCase{true, true, "Total Shear", 13},
                          TCase{true, true, "Distributed Load z", 22},
                          TCase{false, true, "Axial Force", 7}}) {
        TPushOverChoices choices;
        choices.ThreeD = c.ThreeD;
        choices.iaxial = c.Axial;
        // The position holds for this list alone, so it must be stored in the matching field, the
        // one that iaxial makes GetParamData read.
        const int position = Position(
            c.Axial ? FullPileVariables(c.ThreeD) : LateralPileVariables(c.ThreeD), c.Entry);
        (c.Axial ? choices.FullVariable : choices.LateralVariable) = position;
        const TPushOverPlotRequest r = GetParamData(choices);
        EXPECT_EQ(r.nvar, c.Code) << c.Entry;
        // The lateral entry stands for the full entry of the same name.
        EXPECT_EQ(RequestedVariableName(r, c.ThreeD), c.Entry);
    }
}

TEST(PushOverRequest, AlongPilesSendsTheNodeOfThePileAndTheVerticalVariable) {
    TPushOverChoices c;
    c.ThreeD = true;
    c.codetype = kAtLocations;
    c.codeloc = kAlongPiles;
    // Position 2 is the third pile, sent as 3, while the node number passes unchanged.
    c.LocationPilePosition = 2;
    c.nnode = 7;
    c.AlongLateralVariable = Position(LateralPileVariables(true), "Distributed Load z");
    const TPushOverPlotRequest r = GetParamData(c);
    EXPECT_EQ(r.codeloc, 2);
    EXPECT_EQ(r.ncpile, 3);
    EXPECT_EQ(r.nnode, 7);
    // The choice goes to nvarv, and nvar, which serves the plots over distance, stays 0.
    EXPECT_EQ(r.nvar, 0);
    EXPECT_EQ(r.nvarv, 22);
    // At the pile heads with local axes the same field takes HeadVariable, and code 3 is named
    // Rotation x.
    c.codeloc = kAtPileHeads;
    c.global = false;
    c.HeadVariable = 3;
    EXPECT_EQ(GetParamData(c).nvarv, 3);
    EXPECT_EQ(RequestedVariableName(GetParamData(c), true), "Rotation x");
}

TEST(PushOverRequest, TheLateralListsOfferNoEmptyEntry) {
    EXPECT_EQ(FullPileVariables(true).size(), 23u);
    EXPECT_EQ(LateralPileVariables(true).size(), 17u);
    EXPECT_EQ(LateralPileVariables(false).size(), 7u);
    for (bool threeD : {false, true}) {
        const int count = static_cast<int>(LateralPileVariables(threeD).size());
        // Positions within the list must lead to a code, and the two just outside it give -1.
        for (int p = 0; p < count; ++p)
            EXPECT_GE(LateralVariableCode(threeD, p), 0) << p;
        EXPECT_EQ(LateralVariableCode(threeD, count), -1);
        EXPECT_EQ(LateralVariableCode(threeD, -1), -1);
    }
}

TEST(PushOverRequest, PointsWithResultsAndTheirSummaries) {
    // Status 9 leaves a point out and the numbers count from 1, so the third status gives 3.
    const std::vector<int> points = PointsWithResults(std::vector<int>{1, 9, 1});
    EXPECT_EQ(points, (std::vector<int>{1, 3}));
    const std::vector<std::string> texts = {"1", "3"};
    EXPECT_EQ(EntryCountText(2), "( 2 )");
    EXPECT_EQ(FirstLastText(texts), "1-3");
    EXPECT_EQ(SelectionCount({true, true}), "2/2");
    EXPECT_EQ(SelectedTexts(texts, {false, false}), "");
    EXPECT_EQ(SelectionCount({false, false}), "0/2");
    EXPECT_EQ(SelectedTexts(texts, {false, true}), "3");
    // Status 2 counts as having results too.
    EXPECT_EQ(PointsWithResults(std::vector<int>{1, 1, 9, 2, 1}), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(FirstLastText({}), "");
}

TEST(PushOverRequest, VisibilityOfTheGroups) {
    // The third argument chooses global axes and the last one the full list of variables.
    const TPushOverVisibility localHeads = PushOverVisibility(kAtLocations, kAtPileHeads, false, true);
    EXPECT_TRUE(localHeads.HeadLocalVariable);
    EXPECT_FALSE(localHeads.HeadGlobalVariable);
    EXPECT_TRUE(localHeads.HeadAxes);
    EXPECT_FALSE(localHeads.Nodes);
    EXPECT_EQ(localHeads.NumberCaption, "Show Pile Number");

    const TPushOverVisibility along = PushOverVisibility(kAtLocations, kAlongPiles, true, false);
    EXPECT_TRUE(along.AlongLateralVariable);
    EXPECT_FALSE(along.AlongFullVariable);
    EXPECT_TRUE(along.Nodes);
    EXPECT_FALSE(along.HeadAxes);
    EXPECT_EQ(along.NumberCaption, "Show Pile, Node");

    // A plot at the cap belongs to no single pile, so the number box and its caption both go.
    const TPushOverVisibility cap = PushOverVisibility(kAtLocations, kAtPileCap, true, true);
    EXPECT_FALSE(cap.NumberCheck);
    EXPECT_TRUE(cap.CapVariable);
    EXPECT_FALSE(cap.LocationPile);
    EXPECT_TRUE(cap.NumberCaption.empty());

    // The location is passed but has no effect for a plot of various piles: the cap variable stays
    // hidden.
    const TPushOverVisibility piles = PushOverVisibility(kVariousPiles, kAtPileCap, true, false);
    EXPECT_TRUE(piles.Piles);
    EXPECT_TRUE(piles.LateralVariables);
    EXPECT_FALSE(piles.Locations || piles.CapVariable || piles.Increments);
    EXPECT_EQ(piles.NumberCaption, "Show Incr. Number");

    const TPushOverVisibility incs = PushOverVisibility(kVariousIncrements, kAlongPiles, true, true);
    EXPECT_TRUE(incs.Increments && incs.FullVariables);
    EXPECT_FALSE(incs.AlongFullVariable || incs.LocationPile);
}

TEST(PushOverRequest, UserCaptionOfTheTickedNumberBox) {
    // The caption names what is held fixed: here the increment, as r starts out as a plot of
    // various piles.
    TPushOverPlotRequest r;
    r.nincr = 4;
    EXPECT_EQ(PushOverUserCaption(r, true), "Incr. # 4");
    EXPECT_EQ(PushOverUserCaption(r, false), "");
    r.codetype = kAtLocations;
    r.codeloc = kAlongPiles;
    r.ncpile = 2;
    r.nnode = 5;
    EXPECT_EQ(PushOverUserCaption(r, true), "Pile #2, Node #5");
    r.codeloc = kAtPileCap;
    EXPECT_EQ(PushOverUserCaption(r, true), "");
}

} // namespace
