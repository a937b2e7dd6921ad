/*
 * Checks how an integer column turns typed text into a cell value: the text is evaluated as an
 * expression and rounded to an integer, and it is held against the column's limits only while the
 * table's editor window is open. Entries go in through the table's SetStringValue and are read
 * back from the same cell, which starts at 5 so that a refused entry can be told from a stored
 * one.
 */
#include "FakeEditor.h"
#include "TestColumns.h"

#include "tables/Evaluate.h"

#include <gtest/gtest.h>

namespace {

// One integer column limited to Minimum..Maximum, two rows holding 5.
struct TIntFixture {
    TGridTable Table;

    TIntFixture(int minimum, int maximum) {
        Table.AddColumn(TIntColumn::Class);
        IntColumn(Table, 0).SetMinimum(minimum);
        IntColumn(Table, 0).SetMaximum(maximum);
        Table.SetRowCount(2);
        // Only row 1 is set to 5; row 0 keeps the default 0, and a later test expects the pair {0,
        // 5}.
        Table.SetIntValue(0, 1, 5);
    }
};

// Stores text in row 1 and gives what the row holds then, or the refusal.
std::string Enter(TGridTable& table, const std::string& text) {
    try {
        table.SetStringValue(0, 1, text);
        return table.GetStringValue(0, 1);
    } catch (const EAssignError& e) {
        return "refused: " + e.Message();
    }
}

TEST(IntColumn, EntryIsValidatedOnlyWhileTheEditorWindowIsOpen) {
    struct Case {
        int minimum, maximum;
        const char* text;
        const char* withoutWindow;
        const char* withWindow;
    };
    // With the window open, the test for an integer lets 3.00000000001 pass but not 2.99999999999.
    // Without it both are simply rounded to 3, and 150 is stored despite the maximum of 100.
    const Case cases[] = {
        {-10, 10, "-2.5", "-2", "refused: Entry must be an integer."},
        {-10, 10, "2.99999999999", "3", "refused: Entry must be an integer."},
        {-10, 10, "3.00000000001", "3", "3"},
        {1, 100, "150", "150", "refused: Entry must be between 1 and 100."},
        {1, 100, "0", "0", "refused: Entry must be between 1 and 100."},
        {1, 100, "2*50", "100", "100"},
        {1, 100, "7", "7", "7"},
    };
    for (const Case& c : cases) {
        TIntFixture closed(c.minimum, c.maximum);
        EXPECT_EQ(Enter(closed.Table, c.text), c.withoutWindow) << c.text;

        // Stands before the table so that it exists when Show opens the window and is destroyed
        // after the table.
        TFakeFactory factory;
        TIntFixture open(c.minimum, c.maximum);
        open.Table.Show();
        ASSERT_TRUE(open.Table.FormVisible());
        EXPECT_EQ(Enter(open.Table, c.text), c.withWindow) << c.text;
        if (std::string(c.withWindow).starts_with("refused")) {
            EXPECT_EQ(open.Table.GetIntValue(0, 1), 5) << c.text; // the cell keeps its value
        }
    }
}

TEST(IntColumn, EntriesRoundHalvesToTheEvenNeighbour) {
    // Only exact halves go to the even side: 2.5 gives 2 and 3.5 gives 4, while 2.4999 and 2.5001
    // go to the nearest integer.
    const std::pair<const char*, int> cases[] = {{"2.5", 2},   {"3.5", 4},    {"-2.5", -2},
                                                 {"-3.5", -4}, {"2.4999", 2}, {"2.5001", 3}};
    for (auto [text, expected] : cases) {
        TIntFixture f(-10, 10);
        f.Table.SetStringValue(0, 1, text);
        EXPECT_EQ(f.Table.GetIntValue(0, 1), expected) << text;
    }
}

TEST(IntColumn, EntriesThatCannotBeStoredLeaveTheCell) {
    TIntFixture f(-10, 10);
    try {
        f.Table.SetStringValue(0, 1, "2+");
        FAIL();
    } catch (const EAssignError& e) {
        EXPECT_TRUE(e.Message().starts_with("Entry could not be evaluated:\r")) << e.Message();
    }
    // 3000000000 evaluates well but exceeds 2147483647, which is a range error and not a refusal.
    // Row 2 lies just past the two rows.
    EXPECT_THROW(f.Table.SetStringValue(0, 1, "3000000000"), ERangeError);
    EXPECT_THROW(f.Table.SetStringValue(0, 2, "1"), EListError);
    EXPECT_EQ(IntColumnValues(f.Table, 0), (std::vector<int>{0, 5}));
}

TEST(IntColumn, NewRowsTakeTheDefaultAndCellTextIsTheNumber) {
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    IntColumn(table, 0).SetDefault(-7);
    table.SetRowCount(2);
    EXPECT_EQ(IntColumnValues(table, 0), (std::vector<int>{-7, -7}));
    EXPECT_EQ(table.GetStringValue(0, 0), "-7");
    // Written as a difference because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(IntColumn(table, 0).Minimum(), -2147483647 - 1);
    EXPECT_EQ(IntColumn(table, 0).Maximum(), 2147483647);
}

} // namespace
