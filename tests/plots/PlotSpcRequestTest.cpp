/*
 * Checks the rules behind the choices for a special plot, from the lists offered to the request
 * that is sent. Positions in lists count from 0, while piles, cases and combinations in a request
 * or caption count from 1. A shorter variable list is used when axial variation is absent, and its
 * positions are translated into the codes of the full list. The remaining tests cover solved
 * cases, list captions and the line that reports cases without results.
 */
#include "plots/PlotSpcRequest.h"

#include "model/LoadTableColumns.h"
#include "tables/IntColumn.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

namespace {

TEST(SpecialPlotRequest, TheRequestOfEachPlotType) {
    struct TCase {
        const char* Name;
        TSpecialPlotChoices Choices;
        TSpecialPlotRequest Request;
    };
    TSpecialPlotChoices cap;
    cap.Type = TSpecialPlotType::Cap;
    cap.Vertical = 4;   // Moment Y
    cap.Horizontal = 3; // Rotation X
    // Meant to be ignored: a cap plot has no pile or case to choose, and its request carries the
    // vertical component 4 instead.
    cap.OneOfPosition = 7;
    TSpecialPlotChoices piles;
    piles.Combinations = true;
    // Position 2 becomes combination 3 in the request.
    piles.OneOfPosition = 2;
    piles.FullPosition = 13;
    TSpecialPlotChoices reduced;
    reduced.ThreeD = false;
    reduced.Type = TSpecialPlotType::Cases;
    reduced.AxialVariationUsed = false;
    // A decoy: without axial variation the reduced position decides. Its entry 5 in the plane list
    // is code 9, which is what the request must carry.
    reduced.FullPosition = 1;
    reduced.ReducedPosition = 5; // Flexural Rigidity
    reduced.Envelopes = true;
    const TCase cases[] = {
        {"cap", cap, {2, 4, 1, 4, 3, 0}},
        {"piles of combination 3", piles, {0, 3, 2, 3, 13, 0}},
        {"reduced 2-D list at a pile", reduced, {1, 1, 1, 1, 9, 1}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SpecialPlotRequest(c.Choices), c.Request) << c.Name;
}

TEST(SpecialPlotRequest, ListsAndTheReducedCodes) {
    EXPECT_EQ(SpecialFullVariables(true, false).size(), 23u);
    // The second flag adds the two demand/capacity ratios at the end, so the codes before them do
    // not move: 23 entries end at code 22 and the ratios are 23 and 24.
    EXPECT_EQ(SpecialFullVariables(true, true).size(), 25u);
    EXPECT_EQ(SpecialFullVariables(false, true).size(), 11u);
    EXPECT_EQ(SpecialReducedVariables(true, false).size(), 17u);
    EXPECT_EQ(SpecialReducedVariables(true, true).size(), 19u);
    EXPECT_EQ(SpecialReducedVariables(false, true).size(), 7u);
    EXPECT_STREQ(SpecialFullVariables(true, true)[24], "Dem/Cap Shear");
    // Each reduced entry reads the full entry of its name.
    for (bool threeD : {false, true}) {
        const auto reducedList = SpecialReducedVariables(threeD, true);
        for (int p = 0; p < static_cast<int>(reducedList.size()); ++p) {
            const int code = ReducedVariableCode(threeD, p);
            // The entries are C strings, so their text is compared and not their addresses.
            EXPECT_STREQ(reducedList[p], SpecialFullVariables(threeD, true)[code]);
            // Going back from the code must return the position it came from, or a change of list
            // would select another variable.
            EXPECT_EQ(ReducedVariablePosition(threeD, code), p);
        }
    }
    EXPECT_EQ(ReducedVariableCode(true, 12), 18); // Total Stress
    EXPECT_EQ(ReducedVariableCode(false, 4), 8);
    // The plane list has 7 entries, 0 to 6; a position past its end gives -1.
    EXPECT_EQ(ReducedVariableCode(false, 7), -1);
    EXPECT_EQ(ReducedVariablePosition(true, 17), -1); // the axial force is left out
    EXPECT_EQ(SpecialCapForces(false).size(), 3u);
    EXPECT_STREQ(SpecialCapMovements(true)[3], "Rotation X");
}

TEST(SpecialPlotRequest, AxialVariationAndSolvedCases) {
    TGridTable cases, combs;
    // The bound is inclusive because the AxialPiles column itself is written below.
    for (int c = 0; c <= CaseCol::AxialPiles; ++c)
        cases.AddColumn(TIntColumn::Class);
    for (int c = 0; c <= CombCol::AxialPiles; ++c)
        combs.AddColumn(TIntColumn::Class);
    cases.SetRowCount(3);
    combs.SetRowCount(2);
    EXPECT_FALSE(AxialVariationUsed(cases, 3, combs, 2));
    // A row beyond the counts does not count.
    cases.SetIntValue(CaseCol::AxialPiles, 2, 1);
    EXPECT_FALSE(AxialVariationUsed(cases, 2, combs, 2));
    EXPECT_TRUE(AxialVariationUsed(cases, 3, combs, 2));
    cases.SetIntValue(CaseCol::AxialPiles, 2, 0);
    // The flag on a combination is enough, with the cases cleared again.
    combs.SetIntValue(CombCol::AxialPiles, 1, 1);
    EXPECT_TRUE(AxialVariationUsed(cases, 3, combs, 2));

    for (auto [status, solved] : {std::pair{1, true}, {2, true}, {0, false}, {3, false}, {9, false}}) {
        cases.SetIntValue(CaseCol::Status, 1, status);
        // Case number 2 is table row 1, where the status was just set. Statuses 1 and 2 count as
        // solved, the other three tried here do not.
        EXPECT_EQ(CaseCombSolved(cases, 2), solved) << status;
    }
    // Numbers start at 1 and the table has 3 rows, so 0 and 4 are outside it and count as unsolved
    // instead of being read.
    EXPECT_FALSE(CaseCombSolved(cases, 0));
    EXPECT_FALSE(CaseCombSolved(cases, 4));
}

TEST(SpecialPlotRequest, ListsOfThePlotTypes) {
    using T = TSpecialPlotType;
    // The numbers are 5 piles, 3 cases and 2 combinations, all different, so the size of a list
    // shows which count it used.
    const TSpecialCurveList envelopes = SpecialCurveList(T::Cases, false, true, 5, 3, 2);
    EXPECT_EQ(envelopes.Caption, "Select Envelope");
    EXPECT_EQ(envelopes.Label, "Env:");
    EXPECT_EQ(envelopes.Entries, (std::vector<std::string>{"Min. Env.", "Max. Env."}));
    const TSpecialCurveList combs = SpecialCurveList(T::Cases, true, false, 5, 3, 2);
    EXPECT_EQ(combs.Label, "Combs:");
    EXPECT_EQ(combs.Entries, (std::vector<std::string>{"1", "2"}));
    // When the curves are piles, the two flags do not affect the number of entries.
    EXPECT_EQ(SpecialCurveList(T::Piles, true, true, 5, 3, 2).Entries.size(), 5u);

    // This caption and the next differ by the full stop alone, which depends on the last argument.
    EXPECT_EQ(SpecialOneOfList(T::Piles, true, false, 5, 3, 2, false).Caption, "Select Load Comb");
    EXPECT_EQ(SpecialOneOfList(T::Piles, true, false, 5, 3, 2, true).Caption, "Select Load Comb.");
    EXPECT_EQ(SpecialOneOfList(T::Piles, true, true, 5, 3, 2, true).Caption, "Select Env. Load Comb.");
    EXPECT_EQ(SpecialOneOfList(T::Piles, false, true, 5, 3, 2, true).Entries.size(), 2u);
    // For the cap the list falls back to the piles, even with combinations and envelopes on.
    const TSpecialOneOfList piles = SpecialOneOfList(T::Cap, true, true, 5, 3, 2, true);
    EXPECT_EQ(piles.Caption, "Select piles");
    EXPECT_EQ(piles.Entries.size(), 5u);
}

TEST(SpecialPlotRequest, UserCaptionsAndTheLineOfCasesWithoutResults) {
    using T = TSpecialPlotType;
    // The spacing around # differs between cases and combinations, and the comparison is exact.
    EXPECT_EQ(SpecialPlotUserCaption(T::Piles, false, false, 2, true), "Load Case # 3");
    EXPECT_EQ(SpecialPlotUserCaption(T::Piles, true, false, 1, true), "Load Comb #2");
    EXPECT_EQ(SpecialPlotUserCaption(T::Piles, true, true, 0, true), "Minimum Envelope, Load Combinations");
    EXPECT_EQ(SpecialPlotUserCaption(T::Piles, false, true, 1, true), "Maximum Envelope, Load Cases");
    // Turning the number off removes the whole caption for a pile plot, but the cap's caption
    // below names no number and stays.
    EXPECT_EQ(SpecialPlotUserCaption(T::Piles, false, false, 1, false), "");
    EXPECT_EQ(SpecialPlotUserCaption(T::Cases, false, true, 3, true), "Pile #4");
    EXPECT_EQ(SpecialPlotUserCaption(T::Cap, false, false, 3, false), "Pile Cap");

    // The first argument tells cases (1) from combinations (2).
    EXPECT_EQ(NoResultsLine(1, false, {2, 4}), "No results: Load Case 2, 4");
    EXPECT_EQ(NoResultsLine(2, false, {3}), "No results: Load Comb. 3");
    // For envelopes the number selects the envelope by name, 1 being the minimum.
    EXPECT_EQ(NoResultsLine(1, true, {1}), "No results: Minimum Envelope, Load Cases");
    // No numbers give an empty line, without the leading words.
    EXPECT_EQ(NoResultsLine(1, false, {}), "");
}

} // namespace
