/*
 * Checks how a step through the load results is turned into a request for one case, combination or
 * envelope, and when a selection counts as incremental. The fixture gives each test a fresh
 * GroupData and writes the status of each row into the shared case and combination tables. The
 * tests then pass these tables, together with counts and a one-based number, to
 * LoadCaseCombRequest or CurrentCaseIncr and compare the results.
 */
#include "app/ResultSelection.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

class ResultSelection : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    // One row per status; column 34 marks the push-over cases.
    static void SetRows(TGridTable& table, int statusColumn, std::initializer_list<int> statuses) {
        // The row count is set first so that each SetIntValue below writes to an existing row. An
        // empty list leaves a table without rows.
        table.SetRowCount(static_cast<int>(statuses.size()));
        int row = 0;
        for (int status : statuses)
            table.SetIntValue(statusColumn, row++, status);
    }

    // Both references are bound when gtest constructs the fixture, which happens before it calls
    // SetUp.
    TGridTable& Cases = *MainTables().LoadCases;
    TGridTable& Combs = *MainTables().LoadComb;
};

TEST_F(ResultSelection, TheStepAsksForACaseCombinationOrEnvelopeTheModelHolds) {
    SetRows(Cases, CaseCol::Status, {1, 2, 5});
    SetRows(Combs, CombCol::Status, {9, 1});
    struct TCase {
        const char* what;
        bool envelopes;
        int comb, number, NLCASES, NLCOMBS;
        TLoadCaseCombRequest expected;
    };
    // A number outside the range is pulled back into it, and the status is read from row number -
    // 1. Case 7 of 3 becomes case 3 with status 5, and case 0 becomes case 1 with status 1. An
    // envelope number stops at 2, and its request carries 1 in the fourth field and 0 as the
    // status.
    const TCase cases[] = {
        {"envelope 2 of a number too large", true, 1, 5, 3, 2, {1, 2, 0, 1, 0, 0}},
        {"the minimum envelope of the combinations", true, 2, 1, 3, 2, {2, 1, 0, 1, 0, 0}},
        {"the last case after the combinations", false, 1, 7, 3, 2, {1, 3, 5, 0, 0, 0}},
        {"a case", false, 1, 2, 3, 2, {1, 2, 2, 0, 0, 0}},
        {"a combination", false, 2, 1, 3, 2, {2, 1, 9, 0, 0, 0}},
        {"the first case before case 1", false, 1, 0, 3, 2, {1, 1, 1, 0, 0, 0}},
        // More cases counted than the table holds: its last row.
        {"a count beyond the table", false, 2, 4, 3, 6, {2, 2, 1, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        const std::optional<TLoadCaseCombRequest> request =
            LoadCaseCombRequest(c.envelopes, c.comb, c.number, c.NLCASES, c.NLCOMBS, Cases, Combs);
        ASSERT_TRUE(request.has_value()) << c.what;
        EXPECT_EQ(*request, c.expected) << c.what;
    }
}

TEST_F(ResultSelection, WithoutACaseOrCombinationTheStepSelectsNothing) {
    SetRows(Cases, CaseCol::Status, {1});
    SetRows(Combs, CombCol::Status, {});
    // Either limit alone is enough for an empty result: no combinations counted, then three
    // counted over an empty table, then no cases counted over a table of one row.
    EXPECT_FALSE(LoadCaseCombRequest(false, 2, 1, 1, 0, Cases, Combs).has_value());
    EXPECT_FALSE(LoadCaseCombRequest(false, 2, 1, 1, 3, Cases, Combs).has_value());
    EXPECT_FALSE(LoadCaseCombRequest(false, 1, 1, 0, 0, Cases, Combs).has_value());
}

TEST_F(ResultSelection, OnlyASolvedPushOverCaseIsAnIncrementalSelection) {
    // Cases 1 and 2 pass with status 1 and 2. Cases 3 and 4 are marked as push-over but fail with
    // status 0 and 5, while case 5 has status 1 but no mark.
    SetRows(Cases, CaseCol::Status, {1, 2, 0, 5, 1});
    for (int row : {0, 1, 2, 3})
        Cases.SetIntValue(CaseCol::PushOverKode, row, 1);
    struct TCase {
        bool exists;
        int comb, number;
        bool incr;
    };
    const TCase cases[] = {
        {true, 1, 1, true},  {true, 1, 2, true},  {true, 1, 3, false},
        {true, 1, 4, false}, {true, 1, 5, false}, {true, 2, 1, false},
        {true, 1, 0, false}, {true, 1, 6, false}, {false, 1, 1, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CurrentCaseIncr(c.exists, c.comb, c.number, Cases), c.incr)
            << c.comb << " " << c.number;
}

} // namespace
