/*
 * Checks how cell handles and columns of a TGridTable behave when they are misused, moved, copied
 * or outlived. A handle taken with Data(column, row) is tied to its cell and not to the row
 * number, so it follows inserts and deletes of other rows and ends with its row, column or table.
 * A wrong kind raises EInvalidCast, while a handle or index without a cell raises EListError. The
 * later tests cover headings, cloning, choice names, controls and the row group.
 */
#include "TestColumns.h"

#include "tables/Column.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

namespace {

// FAIL returns from this helper alone, so the caller goes on with its next access. An exception of
// another type passes through and fails the test.
void ExpectWrongType(const std::function<void()>& access) {
    try {
        access();
        FAIL() << "no error";
    } catch (const EInvalidCast& e) {
        EXPECT_EQ(e.Message(), "Data of wrong type");
    }
}

TEST(CellHandle, AccessOfAKindTheColumnDoesNotHoldIsRefused) {
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    table.AddColumn(TFloatColumn::Class);
    table.AddColumn(TStringColumn::Class);
    table.SetRowCount(1);
    TData intCell = table.Data(0, 0);
    TData realCell = table.Data(1, 0);
    TData textCell = table.Data(2, 0);
    // The same message is required whether the access goes through a handle, the table or the
    // column. Nothing is converted: an integer is refused from a real cell as well as from a text
    // cell.
    const std::function<void()> refused[] = {
        [&] { realCell.Int(); },           [&] { realCell.SetInt(1); },
        [&] { intCell.Float(); },          [&] { intCell.SetFloat(1.0); },
        [&] { textCell.Data(); },          [&] { textCell.Int(); },
        [&] { table.GetIntValue(1, 0); },  [&] { table.GetFloatValue(0, 0); },
        [&] { table.GetDataValue(0, 0); }, [&] { table.Columns(2).GetObjValue(0); },
    };
    for (const auto& access : refused)
        ExpectWrongType(access);
    EXPECT_EQ(realCell.Float(), 0.0); // nothing was stored
}

// A nested table column has no text form, so reading and writing text is quietly accepted here,
// unlike the typed accessors above, which raise. Data is of the right kind and gives null in this
// new row.
TEST(CellHandle, TextOfAKindWithoutTextIsEmptyAndWritingItIsIgnored) {
    TGridTable table;
    table.AddColumn(TTableColumn::Class);
    table.SetRowCount(2);
    TData cell = table.Data(0, 1);
    EXPECT_EQ(cell.Value(), "");
    EXPECT_NO_THROW(cell.SetValue("12"));
    EXPECT_EQ(cell.Value(), "");
    EXPECT_EQ(cell.Data(), nullptr);
}

TEST(CellHandle, FollowsItsRowAcrossInsertsAndDeletesOfOtherRows) {
    TGridTable table;
    // The values are 10 * row + column, so a second column would hold 1, 11 and so on.
    FillIntTable(table, 1, 3); // 0 10 20
    TColumn& column = table.Columns(0);
    TData first = table.Data(0, 0);
    TData last = table.Data(0, 2);

    // Two rows go in before row 0, moving the first cell from 0 to 2 and the last from 2 to 4.
    // Deleting row 3 then moves the last cell to 3 and leaves the first alone.
    column.InsertRows(table, 0, 2);
    EXPECT_EQ(column.IndexOfData(first), 2);
    EXPECT_EQ(first.Int(), 0);
    EXPECT_EQ(column.IndexOfData(last), 4);

    column.DeleteRow(3); // the old row 1
    EXPECT_EQ(column.IndexOfData(last), 3);
    EXPECT_EQ(last.Int(), 20);
    last.SetInt(21);
    EXPECT_EQ(table.GetIntValue(0, 3), 21);
    EXPECT_EQ(column.IndexOfData(first), 2);
}

TEST(CellHandle, HandlesOfOneCellAreEqualAndOfOthersNot) {
    TGridTable table;
    FillIntTable(table, 2, 2);
    TData a = table.Data(0, 1);
    EXPECT_TRUE(a == table.Data(0, 1));
    EXPECT_FALSE(a == table.Data(0, 0));
    EXPECT_FALSE(a == table.Data(1, 1));
    TData copy = a;
    EXPECT_TRUE(copy == a);
    // A cell of another column and an empty handle both count as not found: the answer is -1 and
    // not an exception.
    EXPECT_EQ(table.Columns(1).IndexOfData(a), -1);
    EXPECT_EQ(table.Columns(0).IndexOfData(TData()), -1);
}

TEST(CellHandle, AHandleOfADeletedRowRefusesUse) {
    TGridTable table;
    FillIntTable(table, 1, 3);
    TData middle = table.Data(0, 1);
    // The copy has to lose its row together with the original, so a copy must not keep its own
    // idea of whether the row exists.
    TData copy = middle;
    table.DeleteRowGroup(1);
    EXPECT_EQ(middle.BaseCol(), nullptr);
    EXPECT_EQ(table.Columns(0).IndexOfData(middle), -1);
    // Float on this integer cell raises EListError and not EInvalidCast, so the missing row has to
    // be noticed before the wrong kind.
    const std::function<void()> uses[] = {[&] { middle.Int(); },   [&] { middle.SetInt(1); },
                                          [&] { copy.Value(); },   [&] { copy.SetValue("1"); },
                                          [&] { middle.Float(); }, [&] { middle.Data(); }};
    for (const auto& use : uses)
        EXPECT_THROW(use(), EListError);
    // The row that moved up into its place has a handle of its own.
    EXPECT_EQ(table.Data(0, 1).Int(), 20);
    EXPECT_EQ(IntColumnValues(table, 0), (std::vector<int>{0, 20}));
}

TEST(CellHandle, AHandleOutlivingItsTableRefusesUse) {
    // Declared outside the block so that it is still there after the table is destroyed.
    TData cell;
    {
        TGridTable table;
        FillIntTable(table, 1, 2);
        cell = table.Data(0, 1);
        EXPECT_EQ(cell.Int(), 10);
    }
    EXPECT_EQ(cell.BaseCol(), nullptr);
    EXPECT_THROW(cell.Int(), EListError);
    EXPECT_THROW(TData().Int(), EListError);
}

TEST(CellHandle, AHandleOfADeletedColumnRefusesUse) {
    TGridTable table;
    FillIntTable(table, 2, 2);
    TData cell = table.Data(0, 0);
    // Column 1 moves to index 0, but the old handle must not fall through to it: its values 1 and
    // 11 stay as they were.
    table.DeleteColumn(0);
    EXPECT_THROW(cell.SetInt(3), EListError);
    EXPECT_EQ(IntColumnValues(table, 0), (std::vector<int>{1, 11}));
}

TEST(CellHandle, RowsOutsideTheColumnRaiseTheListIndexError) {
    TGridTable table;
    FillIntTable(table, 1, 2);
    TColumn& column = table.Columns(0);
    EXPECT_THROW(column.GetCellData(2), EListError);
    EXPECT_THROW(column.GetCellData(-1), EListError);
    EXPECT_THROW(table.Data(1, 0), EListError);
    EXPECT_THROW(column.DeleteRow(2), EListError);
    // Row 3 would leave a gap after the two rows. The refused calls must leave the count at 2.
    EXPECT_THROW(column.InsertRows(table, 3, 1), EListError);
    EXPECT_EQ(column.Count(), 2);
}

TEST(Column, ChoiceNamesOnAnotherKindAreEmptyAndChangesDoNothing) {
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    TColumn& column = table.Columns(0);
    // Called through TColumn, where the kind need not be known. GetEnumStr(0) gives an empty text
    // although there is no name 0.
    column.AddEnumStr("Sand");
    column.SetEnumStr(0, "Clay");
    column.DelEnumStr(0);
    column.ClearEnumStr();
    EXPECT_EQ(column.GetEnumCount(), 0);
    EXPECT_EQ(column.GetEnumStr(0), "");
}

TEST(Column, CloneCopiesHeadingsAndVisibleButNotRowsOrSameGroup) {
    TGridTable table;
    FillIntTable(table, 1, 3);
    TIntColumn& source = IntColumn(table, 0);
    source.Heading() = {"Pile", "Number"};
    source.SetVisible(false);
    // Set to true so that false on the copy shows it was left out.
    source.SetSameGroup(true);
    source.SetDefault(4);
    TGridTable other;
    std::unique_ptr<TColumn> copy = source.Clone(other);
    EXPECT_EQ(&copy->ClassType(), &TIntColumn::Class);
    EXPECT_EQ(copy->Heading(), source.Heading());
    EXPECT_FALSE(copy->Visible());
    EXPECT_FALSE(copy->SameGroup());
    EXPECT_EQ(copy->Count(), 0);
    // The cast relies on the class comparison above.
    EXPECT_EQ(static_cast<TIntColumn&>(*copy).Default(), 4);
}

TEST(Column, MinimumWidthIsTheWidestHeadingLineWithTwoBlanks) {
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    TColumn& column = table.Columns(0);
    TFixedCanvas canvas;
    // The qualified call runs the base rule itself, even where a kind overrides it. Without
    // heading lines the width is 0, so the blanks are not counted on their own.
    EXPECT_EQ(column.TColumn::GetMinWidth(canvas), 0);
    column.Heading() = {"Top", "Depth,"};
    EXPECT_EQ(column.TColumn::GetMinWidth(canvas), 7 * 8);
    EXPECT_EQ(column.DisplayHeadingCount(), 2);
    EXPECT_EQ(column.GetDisplayHeadings(1), "Depth,");
    EXPECT_THROW(column.GetDisplayHeadings(2), EListError);
}

TEST(Column, KindsWithoutControlsRaiseTheAbstractError) {
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    TColumn& column = table.Columns(0);
    EXPECT_FALSE(column.HasControl());
    EXPECT_THROW(column.ControlsAllocated(), EAbstractError);
    EXPECT_THROW(column.GetControl(0), EAbstractError);
    // Allocating and releasing do nothing on this kind, even with a null parent, so they can be
    // called without asking HasControl first. The two queries above cannot.
    EXPECT_NO_THROW(column.AllocateControls(nullptr, 0, 1));
    EXPECT_NO_THROW(column.ReleaseControls());
}

TEST(Column, RowGroupIsTheTablesAndOneOutsideATable) {
    TGridTable table;
    table.SetRowGroup(3);
    // Created for the table but not added to it, so it reports 1 and not the table's 3. The added
    // column shows 3 and follows the later change to 2.
    std::unique_ptr<TColumn> loose = TIntColumn::Class.Create(table);
    EXPECT_EQ(loose->RowGroup(), 1);
    table.AddColumn(TIntColumn::Class);
    EXPECT_EQ(table.Columns(0).RowGroup(), 3);
    table.SetRowGroup(2);
    EXPECT_EQ(table.Columns(0).RowGroup(), 2);
}

} // namespace
