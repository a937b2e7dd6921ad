/*
 * Exercises the row handling of TLoadGrid: adding, inserting, deleting and replacing rows, and
 * where the focus goes each time. Rows count from 1 and columns from 0, and a focus row of 0 means
 * that there are no rows. SmallGrid builds the grid, FillRows marks its rows with letters, and
 * Designators and Numbers read one column back, so that a test can see at once which row ended up
 * where.
 */
#include "tables/LoadGrid.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using E = TCellEditor;

// Row number, a direction list, a designator, an integer and a factor that
// new rows set to 1.
TLoadGrid SmallGrid(int rowLimit = 100) {
    return TLoadGrid({{"N", E::RowNumber, 45, "", {}},
                      {"Direction", E::Choice, 60, "0", {"Local", "Global"}},
                      {"Pile/Set", E::Text, 60, "0", {}},
                      {"End", E::Integer, 45, "0", {}},
                      {"Factor", E::Real, 70, "1", {}}},
                     rowLimit);
}

// Rows whose designators are "A", "B", ... with the row numbers as their ends.
void FillRows(TLoadGrid& grid, int rows) {
    grid.SetRows(rows);
    for (int row = 1; row <= rows; ++row) {
        grid.SetCell(2, row, std::string(1, static_cast<char>('A' + row - 1)));
        grid.SetCell(3, row, std::to_string(row));
    }
}

std::vector<std::string> Designators(const TLoadGrid& grid) {
    std::vector<std::string> texts;
    for (int row = 1; row <= grid.Rows(); ++row)
        texts.push_back(grid.Cell(2, row));
    return texts;
}

std::vector<std::string> Numbers(const TLoadGrid& grid) {
    std::vector<std::string> texts;
    for (int row = 1; row <= grid.Rows(); ++row)
        texts.push_back(grid.Cell(0, row));
    return texts;
}

using Texts = std::vector<std::string>;

TEST(LoadGrid, AnEmptyGridOnlyAdds) {
    TLoadGrid grid = SmallGrid();
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.FocusRow(), 0);
    EXPECT_TRUE(grid.CanAdd());
    EXPECT_FALSE(grid.CanInsert());
    EXPECT_FALSE(grid.CanDelete());
    EXPECT_FALSE(grid.CanCopy());
    // Called in spite of CanInsert being false, the operation reports false and changes nothing.
    EXPECT_FALSE(grid.InsertRow());
    EXPECT_FALSE(grid.DeleteRow());
    // The caption shows a row count only when there are rows.
    EXPECT_EQ(grid.GroupCaption("Loads"), "Loads");
}

TEST(LoadGrid, AddGivesTheNewRowTextsAndTheFocus) {
    TLoadGrid grid = SmallGrid();
    FillRows(grid, 2);
    grid.SetFocusRow(1);
    ASSERT_TRUE(grid.AddRow());
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.FocusRow(), 3);
    // RowValues leaves out the row number, so five columns give four texts.
    EXPECT_EQ(grid.RowValues(3), (Texts{"0", "0", "0", "1"}));
    EXPECT_EQ(grid.Cell(0, 3), "3");
    EXPECT_EQ(grid.GroupCaption("Loads"), "Loads (3)");
}

TEST(LoadGrid, InsertPutsTheNewRowAtTheFocusRow) {
    TLoadGrid grid = SmallGrid();
    FillRows(grid, 3);
    grid.SetFocusRow(2);
    ASSERT_TRUE(grid.InsertRow());
    // The new row takes position 2 and pushes B and C down; the row numbers follow the positions,
    // and the focus stays on 2, now the new row.
    EXPECT_EQ(Designators(grid), (Texts{"A", "0", "B", "C"}));
    EXPECT_EQ(grid.RowValues(2), (Texts{"0", "0", "0", "1"}));
    EXPECT_EQ(Numbers(grid), (Texts{"1", "2", "3", "4"}));
    EXPECT_EQ(grid.FocusRow(), 2);
}

TEST(LoadGrid, DeleteKeepsTheFocusWithinTheRows) {
    TLoadGrid grid = SmallGrid();
    FillRows(grid, 3);
    grid.SetFocusRow(2);
    ASSERT_TRUE(grid.DeleteRow());
    EXPECT_EQ(Designators(grid), (Texts{"A", "C"}));
    EXPECT_EQ(Numbers(grid), (Texts{"1", "2"}));
    // With B gone, row 2 is C and keeps the focus. Deleting C leaves row 2 without a row, so the
    // focus steps back to 1, and with the last row gone it becomes 0.
    EXPECT_EQ(grid.FocusRow(), 2);
    ASSERT_TRUE(grid.DeleteRow());
    EXPECT_EQ(grid.FocusRow(), 1);
    ASSERT_TRUE(grid.DeleteRow());
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.FocusRow(), 0);
    // The next row is a new one again.
    ASSERT_TRUE(grid.AddRow());
    // None of the deleted letters may come back: the row starts from the new-row texts.
    EXPECT_EQ(grid.RowValues(1), (Texts{"0", "0", "0", "1"}));
}

TEST(LoadGrid, TheRowLimitStopsAddAndInsertOnly) {
    TLoadGrid grid = SmallGrid(3);
    FillRows(grid, 3);
    grid.SetFocusRow(1);
    EXPECT_FALSE(grid.CanAdd());
    EXPECT_FALSE(grid.CanInsert());
    EXPECT_FALSE(grid.AddRow());
    EXPECT_FALSE(grid.InsertRow());
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_TRUE(grid.CanDelete());
    // Rows read from the model are never cut.
    grid.SetRows(5);
    EXPECT_EQ(grid.Rows(), 5);
}

TEST(LoadGrid, ReplacedRowsKeepTheirNumbersAndFocusTheFirst) {
    TLoadGrid grid = SmallGrid();
    FillRows(grid, 5);
    grid.SetFocusRow(4);
    // Each row is given without its number, in the shape RowValues returns. The focus moves from 4
    // to 1 even though two rows remain.
    grid.ReplaceRows({{"1", "ALL", "0", "2.5"}, {"0", "3", "9", "1"}});
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.FocusRow(), 1);
    EXPECT_EQ(grid.RowValues(1), (Texts{"1", "ALL", "0", "2.5"}));
    EXPECT_EQ(Numbers(grid), (Texts{"1", "2"}));
}

TEST(LoadGrid, RowNumbersAreNotWrittenAndPositionsAreChecked) {
    TLoadGrid grid = SmallGrid();
    FillRows(grid, 2);
    // Writing to the number column is ignored without an error, while a row or column outside the
    // grid throws.
    grid.SetCell(0, 1, "7");
    EXPECT_EQ(grid.Cell(0, 1), "1");
    EXPECT_THROW(grid.Cell(1, 0), EListError);
    EXPECT_THROW(grid.Cell(1, 3), EListError);
    EXPECT_THROW(grid.SetCell(5, 1, "x"), EListError);
    // A focus beyond the rows is no error either; it is brought back to the last row.
    grid.SetFocusRow(9);
    EXPECT_EQ(grid.FocusRow(), 2);
}

TEST(LoadGrid, NewColumnsLeaveNoRows) {
    TLoadGrid grid = SmallGrid();
    FillRows(grid, 2);
    grid.SetFocusRow(2);
    // New columns discard the rows, so a caller has to set the row count afterwards.
    grid.SetColumns({{"N", E::RowNumber, 45, "", {}}, {"X", E::Real, 45, "0", {}}});
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.FocusRow(), 0);
    EXPECT_EQ(grid.ColCount(), 2);
}

} // namespace
