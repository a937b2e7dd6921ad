/*
 * Checks that MatchCaseCount brings a case's stored load count into line with the rows of its
 * nested table and returns that count. The calls use the 1-based case 2, while the helpers read
 * the same case at row 1. The changed flag shows whether a call altered the data.
 */
#include "loading/CaseLoadCounts.h"

#include "loading/LoadCaseListFixture.h"

#include <gtest/gtest.h>

namespace {

class CaseLoadCounts : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture.MakeCases(2);
        Fixture.Window.InitLoadCaseValues(1);
        // Cleared last, so that a flag set later comes from the test itself.
        Fixture.Services.SetDataChanged(false);
    }
    int Count(int column) const { return Fixture.Cases.GetIntValue(column, 1); }
    TGridTable& Table(int column) { return *Fixture.Cases.GetDataValue(column, 1); }

    TLoadCaseModel Fixture;
};

TEST_F(CaseLoadCounts, TheRowOfDefaultsANewCaseKeepsCountsAsNone) {
    EXPECT_EQ(MatchCaseCount(Fixture.Cases, 2, CaseCol::ConcLoadNumber, CaseCol::ConcLoads), 0);
    EXPECT_EQ(Table(CaseCol::ConcLoads).RowCount(), 1);
    EXPECT_FALSE(Fixture.Services.DataChanged());

    Table(CaseCol::NodalLoads).SetRowCount(1);
    EXPECT_EQ(MatchCaseCount(Fixture.Cases, 2, CaseCol::NodalLoadNumber, CaseCol::NodalLoads), 0);
}

TEST_F(CaseLoadCounts, TheCountFollowsTheRowsEntered) {
    // One value that differs from the defaults is enough to make the lone row count as a load.
    Table(CaseCol::ConcLoads).SetFloatValue(6, 0, 2.5);
    EXPECT_EQ(MatchCaseCount(Fixture.Cases, 2, CaseCol::ConcLoadNumber, CaseCol::ConcLoads), 1);
    EXPECT_EQ(Count(CaseCol::ConcLoadNumber), 1);
    EXPECT_TRUE(Fixture.Services.DataChanged());

    // Several rows count in full, though nothing is entered in them here.
    Table(CaseCol::PlateLoads).SetRowCount(3);
    EXPECT_EQ(MatchCaseCount(Fixture.Cases, 2, CaseCol::PlateLoadNumber, CaseCol::PlateLoads), 3);
    Table(CaseCol::PlateLoads).SetRowCount(0);
    EXPECT_EQ(MatchCaseCount(Fixture.Cases, 2, CaseCol::PlateLoadNumber, CaseCol::PlateLoads), 0);
    EXPECT_EQ(Count(CaseCol::PlateLoadNumber), 0);
}

TEST_F(CaseLoadCounts, ACaseThatDoesNotExistHasNone) {
    EXPECT_EQ(MatchCaseCount(Fixture.Cases, 3, CaseCol::ConcLoadNumber, CaseCol::ConcLoads), 0);
    EXPECT_EQ(MatchCaseCount(Fixture.Cases, 0, CaseCol::ConcLoadNumber, CaseCol::ConcLoads), 0);
}

} // namespace
