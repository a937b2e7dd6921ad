/*
 * Checks how a designator text with an End and an Incr becomes a list of item indexes, for piles
 * numbered from 1 and for cap items with arbitrary mesh numbers. A resolver combines a range rule,
 * the item numbers and a table of named sets that AddSet fills. The tests pass tables of cases
 * through the fixture's Resolve and convert between user numbers and zero-based indexes before
 * comparing. The last test covers the report that turns a malformed designator into a message.
 */
#include "loading/Designators.h"
#include "model/GrpData.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Appends a named set with the given members to a set table (row 0 is the
// set "ALL" of a new model).
void AddSet(TGridTable& sets, const std::string& name, const std::vector<int>& members) {
    // The old row count is the index of the new row, so sets keep the order in which they were
    // added.
    const int row = sets.RowCount();
    sets.SetRowCount(row + 1);
    sets.SetStringValue(0, row, name);
    sets.SetIntValue(1, row, static_cast<int>(members.size()));
    // Column 2 holds a nested table with one member per row; column 1 repeats the member count, so
    // the two must agree.
    TGridTable& list = *sets.GetDataValue(2, row);
    list.SetRowCount(static_cast<int>(members.size()));
    for (int k = 0; k < static_cast<int>(members.size()); ++k)
        list.SetIntValue(0, k, members[k]);
}

class Designators : public ::testing::Test {
protected:
    void SetUp() override { Model = TGroupData::Create(); }

    std::vector<int> Resolve(const TDesignatorResolver& resolver, const std::string& designator,
                             int end, int incr) {
        std::vector<int> indexes;
        // A false result is recorded as a failure but does not stop the test, so the caller still
        // compares whatever indexes were found.
        EXPECT_TRUE(resolver.Resolve(designator, end, incr, indexes)) << designator;
        return indexes;
    }

    std::unique_ptr<TGroupData> Model;
    TGridTable& PileSets = *MainTables().PIleSets2;
    TGridTable& NodeSets = *MainTables().NOdeSets2;
};

struct TDesignatorCase {
    const char* Designator;
    int End;
    int Incr;
    std::vector<int> Numbers; // as the user numbers the items
};

// Twelve piles; the sets "Front" (piles 1, 12 and 99, which does not exist)
// and "FRONT" (pile 4) share a name.
TEST_F(Designators, PileDesignatorsSelectRangesAllAndSets) {
    AddSet(PileSets, "Front", {1, 12, 99});
    AddSet(PileSets, "Back", {5});
    AddSet(PileSets, "FRONT", {4});
    const TDesignatorResolver piles(TRangeRule::Piles, TItemNumbers::Consecutive(12), PileSets);

    // With piles, a range given backwards is swapped when the step is zero or positive: 7 to 3 by
    // 1 gives 3 to 7. A step of zero selects just the two ends. ALL and set names ignore End and
    // Incr, and names match without regard to case, so "front" collects both sets in table order
    // and drops pile 99.
    const TDesignatorCase cases[] = {
        {"ALL", 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"all", 5, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"3", 0, 0, {3}},
        {"2", 10, 0, {2, 10}},
        {"7", 3, 1, {3, 4, 5, 6, 7}},
        {"7", 3, 0, {3, 7}},
        {"3", 7, 2, {3, 5, 7}},
        {"10", 20, 1, {10, 11, 12}}, // past the last pile the walk stops
        {"13", 0, 0, {}},
        {"0", 0, 0, {}},
        {"0", 3, 1, {}}, // stops at the first number that is not a pile
        {"6", 6, -2, {6, 4, 2}},
        {"front", 0, 0, {1, 12, 4}},
        {"Back", 7, 1, {5}},
        {"Side", 0, 0, {}},
        {"", 0, 0, {}},
    };
    for (const TDesignatorCase& c : cases) {
        std::vector<int> expected;
        // Users count piles from 1 while the resolver returns zero-based indexes.
        for (int number : c.Numbers)
            expected.push_back(number - 1);
        EXPECT_EQ(Resolve(piles, c.Designator, c.End, c.Incr), expected)
            << c.Designator << " " << c.End << " " << c.Incr;
    }
}

// Nodes numbered 101, 103, 105, 107 and 5, in that order of the mesh.
TEST_F(Designators, CapDesignatorsWalkTheNumbersTheMeshHolds) {
    AddSet(NodeSets, "Corners", {107, 5, 500});
    const TDesignatorResolver nodes(TRangeRule::CapItems,
                                    TItemNumbers::Numbered({101, 103, 105, 107, 5}, 5), NodeSets);
    // The order of the result follows the walk, not the mesh: from 1 upward, node 5 comes first
    // although it is last in the mesh. With a negative step the End of 200 does not stop the walk,
    // and 107 reaches 5 after 51 steps of 2.
    const TDesignatorCase cases[] = {
        {"101", 107, 2, {101, 103, 105, 107}},
        {"101", 107, 1, {101, 103, 105, 107}}, // the numbers between are no nodes
        {"101", 0, 0, {101}},
        {"105", 105, 0, {105}}, // named once
        {"101", 107, 0, {101, 107}},
        {"107", 101, 0, {107, 101}},
        {"107", 101, 2, {}}, // no swap with a step
        {"5", 0, 0, {5}},
        {"999", 0, 0, {}},
        {"1", 2000000000, 1, {5, 101, 103, 105, 107}},
        {"107", 200, -2, {107, 105, 103, 101, 5}}, // down to the smallest number
        {"ALL", 0, 0, {101, 103, 105, 107, 5}},
        {"corners", 0, 0, {107, 5}},
    };
    const std::vector<int> numbers = {101, 103, 105, 107, 5};
    for (const TDesignatorCase& c : cases) {
        std::vector<int> got;
        // An index is a position in the mesh order, so it is turned back into a node number; at()
        // throws on an index outside the list.
        for (int index : Resolve(nodes, c.Designator, c.End, c.Incr))
            got.push_back(numbers.at(index));
        EXPECT_EQ(got, c.Numbers) << c.Designator << " " << c.End << " " << c.Incr;
    }
}

TEST_F(Designators, ItemsBeyondTheCountOrWithARepeatedNumberAreNotFound) {
    // Four numbers but three items in use; the number 8 twice.
    const TItemNumbers items = TItemNumbers::Numbered({8, 6, 8, 4}, 3);
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Find(8), 0);
    EXPECT_EQ(items.Find(6), 1);
    EXPECT_EQ(items.Find(4), -1);
    EXPECT_TRUE(TItemNumbers::Numbered({}, 0).Empty());
    const TDesignatorResolver none(TRangeRule::CapItems, TItemNumbers::Numbered({}, 0), NodeSets);
    EXPECT_TRUE(Resolve(none, "1", 100, 1).empty());
    EXPECT_TRUE(Resolve(none, "ALL", 0, 0).empty());
}

TEST_F(Designators, ADesignatorThatStartsWithADigitButIsNoNumberSelectsNothing) {
    const TDesignatorResolver piles(TRangeRule::Piles, TItemNumbers::Consecutive(12), PileSets);
    // False means the text is malformed. A well-formed number or name that matches nothing, such
    // as "13" or "Side" above, returns true with an empty list.
    for (const char* designator : {"12a", "3.5", "1 2"}) {
        std::vector<int> indexes;
        EXPECT_FALSE(piles.Resolve(designator, 0, 0, indexes)) << designator;
        EXPECT_TRUE(indexes.empty());
    }
}

TEST_F(Designators, TheReportShowsTheFirstNotedDesignatorOnce) {
    TRecordingMessageSink messages;
    TBadDesignatorReport report;
    report.Show();
    EXPECT_TRUE(messages.Texts().empty());
    // The row is printed as passed, so callers give it counted from 1. Only the first note is
    // kept, and showing it once uses it up.
    report.Note("Load Case 2, plate loads", 3, "12a");
    report.Note("Load Case 2, plate loads", 5, "7b");
    report.Show();
    report.Show();
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0],
              "Load Case 2, plate loads, row 3: \"12a\" is not a whole number, so the row adds "
              "nothing.");
}

} // namespace
