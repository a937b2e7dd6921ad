/*
 * Checks what sets the column kinds of a grid table apart: their defaults, change reports, group
 * writes, handling of typed text, minimum widths and cloning. Most tests start from a fixture
 * whose columns 0 to 3 are choice, integer, real and text, and which logs each reported cell
 * change as "column,row". The width tests measure text on a fixed canvas, so the expected pixels
 * can be worked out by hand.
 */
#include "TestColumns.h"

#include <gtest/gtest.h>

namespace {

// A table with one column of each value kind: choice, integer, real, text.
struct TKindsFixture {
    TGridTable Table;
    std::vector<std::string> Changes;

    explicit TKindsFixture(int rows, int rowGroup = 1) {
        Table.SetRowGroup(rowGroup);
        // The order of the kinds fixes the column numbers that the tests use, so a new kind
        // belongs at the end.
        for (const TColumnClass* kind :
             {&TEnumColumn::Class, &TIntColumn::Class, &TFloatColumn::Class, &TStringColumn::Class})
            Table.AddColumn(*kind);
        for (const char* name : {"Sand", "Clay", "Rock"})
            Table.Columns(0).AddEnumStr(name);
        Table.SetRowCount(rows);
        Table.SetOnCellChange([this](int col, int row) {
            Changes.push_back(std::to_string(col) + "," + std::to_string(row));
        });
    }
};

TEST(ColumnKinds, NewRowsTakeTheDefaults) {
    TKindsFixture f(0);
    // The defaults are set while the table is empty, since they are expected in rows added
    // afterwards.
    IntColumn(f.Table, 1).SetDefault(4);
    FloatColumn(f.Table, 2).SetDefault(2.5);
    StringColumn(f.Table, 3).SetDefault("Load Case");
    f.Table.SetRowCount(2);
    for (int r = 0; r < 2; ++r) {
        // The choice column was given no default here; its new cells hold 1.
        EXPECT_EQ(f.Table.GetIntValue(0, r), 1);
        EXPECT_EQ(f.Table.GetIntValue(1, r), 4);
        EXPECT_EQ(f.Table.GetFloatValue(2, r), 2.5);
        EXPECT_EQ(f.Table.GetStringValue(3, r), "Load Case");
    }
    // Filling new rows is not reported as a change, although the callback is already installed.
    EXPECT_TRUE(f.Changes.empty());
}

TEST(ColumnKinds, OnlyTheChoiceColumnSkipsAWriteOfTheValueItHolds) {
    TKindsFixture f(2);
    for (int i = 0; i < 2; ++i) {
        f.Table.SetIntValue(0, 1, 2);
        f.Table.SetIntValue(1, 1, 2);
        f.Table.SetFloatValue(2, 1, 2.0);
        f.Table.SetStringValue(3, 1, "P1");
    }
    // The first round reports four changes. The second writes the same values again and reports
    // three, as "0,1" is missing.
    EXPECT_EQ(f.Changes,
              (std::vector<std::string>{"0,1", "1,1", "2,1", "3,1", "1,1", "2,1", "3,1"}));
}

TEST(ColumnKinds, SameGroupWritesTheWholeRowGroup) {
    TKindsFixture f(6, 3);
    for (int c = 0; c < 4; ++c)
        f.Table.Columns(c).SetSameGroup(true);
    // With groups of three, row 4 belongs to rows 3 to 5, so the write reaches those and leaves
    // rows 0 to 2 as they were.
    f.Table.SetIntValue(0, 4, 3);
    f.Table.SetIntValue(1, 4, 8);
    f.Table.SetStringValue(3, 4, "x");
    EXPECT_EQ(IntColumnValues(f.Table, 0), (std::vector<int>{1, 1, 1, 3, 3, 3}));
    EXPECT_EQ(IntColumnValues(f.Table, 1), (std::vector<int>{0, 0, 0, 8, 8, 8}));
    EXPECT_EQ(f.Table.GetStringValue(3, 2), "");
    EXPECT_EQ(f.Table.GetStringValue(3, 5), "x");
    // A group write reports every row it changes, in ascending order, and not just the row that
    // was addressed.
    EXPECT_EQ(f.Changes, (std::vector<std::string>{"0,3", "0,4", "0,5", "1,3", "1,4", "1,5", "3,3",
                                                   "3,4", "3,5"}));
    // Rows of the group that already hold the choice are left alone.
    f.Changes.clear();
    f.Table.SetIntValue(0, 0, 1);
    EXPECT_TRUE(f.Changes.empty());
}

TEST(ColumnKinds, TextIsStoredAsTyped) {
    TKindsFixture f(1);
    f.Table.SetStringValue(3, 0, " 2*3 ");
    EXPECT_EQ(f.Table.GetStringValue(3, 0), " 2*3 ");
    // The same text given to an integer column is worked out as an expression: 2*3 is stored and
    // read back as 6.
    f.Table.SetStringValue(1, 0, " 2*3 ");
    EXPECT_EQ(f.Table.GetStringValue(1, 0), "6");
}

TEST(ColumnKinds, MinimumWidthIsTheHeadingOrTheKindsOwnMinimum) {
    TGridTable table;
    for (const TColumnClass* kind : {&TEnumColumn::Class, &TIntColumn::Class, &TFloatColumn::Class,
                                     &TStringColumn::Class, &TTableColumn::Class})
        table.AddColumn(*kind);
    // The text column's minimum is set in units of 96 pixels, so 1.0 gives the 96 expected below.
    StringColumn(table, 3).SetMinWidth(1.0);
    TFixedCanvas canvas;
    const int ownMinimum[] = {144, 48, 48, 96, 192};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(table.Columns(c).GetMinWidth(canvas), ownMinimum[c]) << c;
    // A heading line 30 characters long (with two blanks 224 pixels) is wider.
    for (int c = 0; c < 5; ++c) {
        // The longest heading line counts, not the first: (30 + 2) x 7 = 224 pixels, more than the
        // largest own minimum of 192.
        table.Columns(c).Heading() = {"x", std::string(30, 'w')};
        EXPECT_EQ(table.Columns(c).GetMinWidth(canvas), 224) << c;
    }
    // The heading is still 224 pixels wide, but 2.6 x 96 now exceeds it, so the column's own
    // minimum decides.
    StringColumn(table, 3).SetMinWidth(2.6);
    EXPECT_EQ(table.Columns(3).GetMinWidth(canvas), 250); // 249.6 rounded
}

// A nested table's buttons show their captions whole: the column is as
// wide as the longest caption of its rows with the button's margins.
TEST(ColumnKinds, ANestedTableColumnIsWideEnoughForItsButtonsCaptions) {
    TGridTable table;
    table.AddColumn(TTableColumn::Class);
    auto& column = static_cast<TTableColumn&>(table.Columns(0));
    column.SetOnGetButtonCaption([](const TColumn&, int row, TCellObject*, std::string& caption) {
        // The long caption belongs to row 1, so it has no effect until the table has at least two
        // rows.
        caption = row == 1 ? std::string(40, 'w') : "x";
    });
    TFixedCanvas canvas;
    table.SetRowCount(1);
    // With row 0 alone the caption is "x", and the kind's own minimum of 192 holds.
    EXPECT_EQ(column.GetMinWidth(canvas), 192);
    table.SetRowCount(3);
    // "2: " and forty characters: 43 x 7 = 301 pixels, and 16 of margins.
    EXPECT_EQ(column.GetMinWidth(canvas), 301 + 16);
}

TEST(ColumnKinds, ACloneCarriesTheKindsSettingsButNoRows) {
    TGridTable table;
    for (const TColumnClass* kind :
         {&TEnumColumn::Class, &TIntColumn::Class, &TFloatColumn::Class, &TStringColumn::Class})
        table.AddColumn(*kind);
    table.SetRowCount(2);
    EnumColumn(table, 0).SetNames({"Pinned", "Fixed"});
    TIntColumn& integer = IntColumn(table, 1);
    integer.SetDefault(3);
    integer.SetMinimum(1);
    integer.SetMaximum(9);
    TFloatColumn& real = FloatColumn(table, 2);
    real.SetDefault(1.5);
    real.SetTopDepth(true);
    real.SetUnitsString("F-L");
    StringColumn(table, 3).SetDefault("P");
    StringColumn(table, 3).SetMinWidth(2.5);

    TGridTable other;
    // The copies are made for another table but not added to it. The local pointers own them and,
    // being declared after that table, are destroyed before it.
    auto copyOf = [&](int c) { return table.Columns(c).Clone(other); };
    auto choice = copyOf(0);
    // static_cast checks nothing at run time, so these casts count on a clone having the kind of
    // its source.
    EXPECT_EQ(static_cast<TEnumColumn&>(*choice).Names(),
              (std::vector<std::string>{"Pinned", "Fixed"}));
    auto intCopy = copyOf(1);
    auto& i = static_cast<TIntColumn&>(*intCopy);
    EXPECT_EQ(std::tuple(i.Default(), i.Minimum(), i.Maximum()), std::tuple(3, 1, 9));
    auto realCopy = copyOf(2);
    auto& r = static_cast<TFloatColumn&>(*realCopy);
    EXPECT_EQ(std::tuple(r.Default(), r.TopDepth(), r.UnitsString()),
              std::tuple(1.5, true, std::string("F-L")));
    auto textCopy = copyOf(3);
    auto& t = static_cast<TStringColumn&>(*textCopy);
    EXPECT_EQ(std::tuple(t.Default(), t.MinWidth()), std::tuple(std::string("P"), 2.5));
    // The source columns have two rows, so a count of 0 shows that the cells were not copied along
    // with the settings.
    for (auto* copy : {choice.get(), intCopy.get(), realCopy.get(), textCopy.get()})
        EXPECT_EQ(copy->Count(), 0);
}

} // namespace
