#include "model/ResultantLoads.h"
#include "loading/CaseLoadTables.h"
#include "model/GrpData.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using TResultant = std::array<double, 6>;

// One concentrated load: Fx, Fy, Mz, Fz, My, Mx, then Coord X, Y, Z.
using TConcLoad = std::array<double, 9>;

void SetConcLoads(int Case, const std::vector<TConcLoad>& loads) {
    TGridTable& t = CaseTable(Case, CaseCol::ConcLoadNumber, CaseCol::ConcLoads,
                              static_cast<int>(loads.size()));
    for (int row = 0; row < static_cast<int>(loads.size()); ++row)
        for (int column = 0; column < 9; ++column)
            t.SetFloatValue(column, row, loads[row][column]);
}

class ResultantLoads : public ::testing::Test {
protected:
    void SetUp() override {
        Model = TGroupData::Create();
        Model->NLCASES = 2;
        Model->NLCOMBS = 1;
        // Case 1: Fx 10 at Y 2; case 2: Fz 5 at X 1 and a moment My 3.
        SetConcLoads(1, {{10, 0, 0, 0, 0, 0, 0, 2, 0}});
        SetConcLoads(2, {{0, 0, 0, 5, 3, 0, 1, 0, 0}});
    }

    TResultant Resultant(const TLoadSelection& selection) {
        EquivConcLoadCaseComb(selection, *MainTables().LoadCases, *MainTables().LoadComb, *Model);
        return {Model->FV1, Model->FV2, Model->FV3, Model->FV4, Model->FV5, Model->FV6};
    }

    std::unique_ptr<TGroupData> Model;
};

TEST_F(ResultantLoads, EnglishLeverArmsAreInchesAndSIOnesMetres) {
    EXPECT_EQ(Resultant({1, 1, 0}), (TResultant{10, 0, -240, 0, 0, 0}));
    Model->SetSIUnits(true);
    SetConcLoads(1, {{10, 0, 0, 0, 0, 0, 0, 2, 0}}); // the switch converted the stored values
    EXPECT_EQ(Resultant({1, 1, 0}), (TResultant{10, 0, -20, 0, 0, 0}));
    SetConcLoads(2, {{0, 0, 0, 5, 0, 0, 1, 0, 0}});
    EXPECT_EQ(Resultant({1, 2, 0}), (TResultant{0, 0, 0, 5, -5, 0}));
}

TEST_F(ResultantLoads, EveryForceTakesItsMomentAboutTheOrigin) {
    Model->SetSIUnits(true);
    SetConcLoads(1, {{1, 2, 0.5, 3, 0.25, 0.125, 4, 5, 6}});
    // Mz + x Fy - y Fx, My + z Fx - x Fz, Mx + y Fz - z Fy.
    EXPECT_EQ(Resultant({1, 1, 0}),
              (TResultant{1, 2, 0.5 + 8 - 5, 3, 0.25 + 6 - 12, 0.125 + 15 - 12}));
}

TEST_F(ResultantLoads, ACombinationScalesTheLoadsButNotThePoints) {
    SetCombination(1, {{1, 1.5}, {2, -1.0}});
    EXPECT_EQ(Resultant({2, 0, 1}), (TResultant{15, 0, -360, -5, -3 + 60, 0}));

    double f[6];
    EquivConcLoadCase(*MainTables().LoadCases, false, 2, f[0], f[1], f[2], f[3], f[4], f[5], 2.0);
    EXPECT_EQ((TResultant{f[0], f[1], f[2], f[3], f[4], f[5]}),
              (TResultant{0, 0, 0, 10, 6 - 120, 0}));
}

TEST_F(ResultantLoads, CasesAndEntriesOutsideTheModelAddNothing) {
    Resultant({1, 1, 0});
    EXPECT_EQ(Resultant({1, 3, 0}), TResultant{});     // no third case
    EXPECT_EQ(Resultant({2, 0, 2}), TResultant{});     // no second combination
    EXPECT_EQ(Resultant({0, 1, 1}), TResultant{});     // nothing selected
    SetCombination(1, {{0, 1.0}, {3, 1.0}, {1, 1.0}}); // case 0 and case 3 are skipped
    EXPECT_EQ(Resultant({2, 0, 1}), (TResultant{10, 0, -240, 0, 0, 0}));

    Model->NLCASES = 1; // the table holds a row beyond the model's count
    SetCombination(1, {{2, 1.0}});
    EXPECT_EQ(Resultant({2, 0, 1}), TResultant{});
    Model->NLCOMBS = 0;
    SetCombination(1, {{1, 1.0}});
    EXPECT_EQ(Resultant({2, 0, 1}), TResultant{});
}

TEST_F(ResultantLoads, ACaseWhoseCountIsZeroAddsNothingAlthoughItsTableHoldsARow) {
    MainTables().LoadCases->SetIntValue(CaseCol::ConcLoadNumber, 0, 0);
    EXPECT_EQ(Resultant({1, 1, 0}), TResultant{});
    double f[6] = {1, 1, 1, 1, 1, 1};
    EquivConcLoadCase(*MainTables().LoadCases, false, 1, f[0], f[1], f[2], f[3], f[4], f[5], 1.0);
    EXPECT_EQ((TResultant{f[0], f[1], f[2], f[3], f[4], f[5]}), TResultant{});
}

} // namespace
