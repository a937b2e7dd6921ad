/*
 * Checks how a TGridTable keeps its rows, columns, cells and nested tables in step, and what stays
 * unchanged when an operation fails. Most row tests start from a small filled table and compare
 * both the column contents and the number of major changes. Nested tables are copies of template
 * tables, so the tests set the templates first and add rows afterwards. Tables also enter a
 * registry shared by the whole program, which is why tests about lifetime compare its count before
 * and after instead of expecting a fixed number.
 */
#include "TestColumns.h"

#include "tables/Table.h"

#include <gtest/gtest.h>

namespace {

// A table with one integer column holding 0, 10, 20, ... whose new rows hold -1,
// counting its major changes.
struct TRowFixture {
    TGridTable Table;
    int MajorChanges = 0;

    // The order matters. The rows are filled before the default becomes -1, so old and new rows
    // can be told apart, and the handler is set last, so that building the table is not counted.
    // The handler holds this, so a fixture must stay where it was built.
    TRowFixture(int rowGroup, int rows) {
        Table.SetRowGroup(rowGroup);
        FillIntTable(Table, 1, rows);
        IntColumn(Table, 0).SetDefault(-1);
        Table.SetOnMajorChange([this] { ++MajorChanges; });
    }
    std::vector<int> Values() { return IntColumnValues(Table, 0); }
};

// A negative count is treated as 0. The two rows added after that hold -1, not 0 and 10, which
// shows that shrinking really drops the old values. Unlike the row group operations, SetRowCount
// raises no major change.
TEST(TableRows, RowCountIsNeverNegativeAndRaisesNoEvent) {
    TRowFixture f(1, 3);
    f.Table.SetRowCount(3);
    EXPECT_EQ(f.Values(), (std::vector<int>{0, 10, 20}));
    f.Table.SetRowCount(-5);
    EXPECT_EQ(f.Table.RowCount(), 0);
    EXPECT_EQ(f.Table.Columns(0).Count(), 0);
    f.Table.SetRowCount(2);
    EXPECT_EQ(f.Values(), (std::vector<int>{-1, -1}));
    EXPECT_EQ(f.MajorChanges, 0);
}

// The row may be any row of a group; the operation works on the whole group around it. With groups
// of 2, row 3 belongs to the group starting at row 2, so an insert puts two new rows before the
// value 20 and a delete removes 20 and 30. For Op::Add the row is not used.
TEST(TableRows, RowGroupOperations) {
    enum class Op { Insert, Delete, Add };
    struct Case {
        const char* name;
        int rowGroup;
        Op op;
        int row;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"insert before row 3", 1, Op::Insert, 3, {0, 10, 20, -1, 30, 40, 50}},
        {"insert before row 0", 1, Op::Insert, 0, {-1, 0, 10, 20, 30, 40, 50}},
        {"insert at the end", 1, Op::Insert, 6, {0, 10, 20, 30, 40, 50, -1}},
        {"delete row 3", 1, Op::Delete, 3, {0, 10, 20, 40, 50}},
        {"delete the last row", 1, Op::Delete, 5, {0, 10, 20, 30, 40}},
        {"add", 1, Op::Add, 0, {0, 10, 20, 30, 40, 50, -1}},
        {"group 2: insert into the group of row 3",
         2,
         Op::Insert,
         3,
         {0, 10, -1, -1, 20, 30, 40, 50}},
        {"group 2: delete the group of row 3", 2, Op::Delete, 3, {0, 10, 40, 50}},
        {"group 2: delete the group of row 0", 2, Op::Delete, 0, {20, 30, 40, 50}},
        {"group 2: add", 2, Op::Add, 0, {0, 10, 20, 30, 40, 50, -1, -1}},
    };
    for (const Case& c : cases) {
        // Each case gets a new table, so neither values nor event counts carry over from the case
        // before.
        TRowFixture f(c.rowGroup, 6);
        switch (c.op) {
        case Op::Insert:
            f.Table.InsertRowGroup(c.row);
            break;
        case Op::Delete:
            f.Table.DeleteRowGroup(c.row);
            break;
        case Op::Add:
            f.Table.AddRowGroup();
            break;
        }
        EXPECT_EQ(f.Values(), c.expected) << c.name;
        EXPECT_EQ(f.Table.RowCount(), static_cast<int>(c.expected.size())) << c.name;
        // One operation is one major change, also when a group of two rows is inserted or removed.
        EXPECT_EQ(f.MajorChanges, 1) << c.name;
    }
}

// RowCount may be a number that is no multiple of the group, while the columns hold whole groups.
// Three rows in groups of 2 give columns of 4 cells.
TEST(TableRows, ALargerRowGroupGrowsColumnsByWholeGroups) {
    TRowFixture f(2, 0);
    f.Table.SetRowCount(3);
    EXPECT_EQ(f.Table.RowCount(), 3);
    EXPECT_EQ(f.Table.Columns(0).Count(), 4);
    // Row 2 starts the second group, so each column loses two cells, from 4 to 2, and RowCount
    // goes from 3 to 1.
    f.Table.DeleteRowGroup(2);
    EXPECT_EQ(f.Table.RowCount(), 1);
    EXPECT_EQ(f.Table.Columns(0).Count(), 2);
    // The last group of a count that is no multiple of the group: no negative count.
    f.Table.DeleteRowGroup(0);
    EXPECT_EQ(f.Table.RowCount(), 0);
    EXPECT_EQ(f.Table.Columns(0).Count(), 0);
}

TEST(TableRows, PositionsOutsideTheRowsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(TGridTable&)> op;
    };
    // An insert is allowed at row 6, directly behind the last row, but not at 7. A delete needs an
    // existing row, so 6 is already refused. The check has to come before the first change, since
    // values, count and event counter must all stay as they were.
    const Case cases[] = {
        {"delete row 6", [](TGridTable& t) { t.DeleteRowGroup(6); }},
        {"delete row -1", [](TGridTable& t) { t.DeleteRowGroup(-1); }},
        {"insert before row 7", [](TGridTable& t) { t.InsertRowGroup(7); }},
        {"insert before row -1", [](TGridTable& t) { t.InsertRowGroup(-1); }},
    };
    for (const Case& c : cases) {
        TRowFixture f(1, 6);
        EXPECT_THROW(c.op(f.Table), EListError) << c.name;
        EXPECT_EQ(f.Values(), (std::vector<int>{0, 10, 20, 30, 40, 50})) << c.name;
        EXPECT_EQ(f.Table.RowCount(), 6) << c.name;
        EXPECT_EQ(f.MajorChanges, 0) << c.name;
    }
}

TEST(TableRows, AColumnThatRefusesNewRowsLeavesEveryColumnAsItWas) {
    TRowFixture f(1, 2);
    f.Table.AddColumn(TStringColumn::Class);
    // Attached while the table has no rows, the refusing column starts empty.
    TGridTable& t = f.Table;
    t.SetRowCount(0);
    t.AddColumn(TRefusingColumn::Class);
    // All three ways of adding rows are tried. Row 0 is a valid position for an insert into an
    // empty table, so the error comes from the refusing column and not from a range check.
    const std::function<void()> ops[] = {[&] { t.SetRowCount(2); }, [&] { t.AddRowGroup(); },
                                         [&] { t.InsertRowGroup(0); }};
    for (const auto& op : ops) {
        EXPECT_THROW(op(), Exception);
        EXPECT_EQ(t.RowCount(), 0);
        // The refusing column is the last one, so columns before it may already have grown when it
        // throws. They must be brought back to 0 cells, or their lengths would no longer match
        // RowCount.
        for (int c = 0; c < t.ColCount(); ++c)
            EXPECT_EQ(t.Columns(c).Count(), 0);
    }
    // Attaching it to a table with rows fails and leaves the table's columns.
    t.DeleteColumn(2);
    t.SetRowCount(2);
    EXPECT_THROW(t.AddColumn(TRefusingColumn::Class), Exception);
    EXPECT_THROW(t.ReplaceColumn(0, TRefusingColumn::Class), Exception);
    EXPECT_EQ(t.ColCount(), 2);
    // A failed replacement keeps the old column in its place, so the new one must be complete
    // before the old one is given up.
    EXPECT_EQ(&t.Columns(0).ClassType(), &TIntColumn::Class);
}

// The same value is handled in two ways: normally it raises an error and the old 3 stays, while
// during loading it is raised to 1, so that a stored 0 does not stop a table from being read.
TEST(TableProperties, MinRowsBelowOneIsRefusedOutsideLoading) {
    TGridTable table;
    table.SetMinRows(3);
    for (int value : {0, -2}) {
        try {
            table.SetMinRows(value);
            FAIL();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Value must be greater than 0");
        }
        EXPECT_EQ(table.MinRows(), 3);
    }
    table.SetLoading(true);
    table.SetMinRows(0);
    EXPECT_EQ(table.MinRows(), 1);
}

// Values below 1 are corrected without an error, in contrast to MinRows outside loading. The lower
// bound keeps later arithmetic with the group size away from zero.
TEST(TableProperties, RowGroupIsAtLeastOne) {
    TGridTable table;
    for (auto [value, expected] : {std::pair{0, 1}, {-4, 1}, {1, 1}, {4, 4}}) {
        table.SetRowGroup(value);
        EXPECT_EQ(table.RowGroup(), expected) << value;
    }
}

// New tables depend on these values elsewhere: MinRows 1 gives a copied table one row, and ID 0
// yields an empty ID text.
TEST(TableProperties, InitialValues) {
    TGridTable table;
    EXPECT_EQ(table.ID(), 0);
    EXPECT_EQ(table.MinRows(), 1);
    EXPECT_EQ(table.MaxRows(), 0);
    EXPECT_EQ(table.RowGroup(), 1);
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(table.Units(), 1);
    EXPECT_FALSE(table.Changed());
    EXPECT_EQ(table.ColCount(), 0);
    EXPECT_EQ(table.HeadingRows(), 0);
    EXPECT_EQ(table.GetIDText(), "");
}

TEST(TableColumns, InsertDeleteAndReplace) {
    TGridTable table;
    int majorChanges = 0;
    table.SetOnMajorChange([&] { ++majorChanges; });
    // Rows can exist before there is any column. Each column attached later is then filled to this
    // count, and setting it does not add to majorChanges.
    table.SetRowCount(2);
    table.AddColumn(TIntColumn::Class);
    table.InsertColumn(0, TStringColumn::Class);
    EXPECT_EQ(majorChanges, 2);
    EXPECT_EQ(&table.Columns(0).ClassType(), &TStringColumn::Class);
    EXPECT_EQ(table.Columns(1).Count(), 2); // filled up to RowCount with defaults
    EXPECT_EQ(table.IndexOf(&table.Columns(1)), 1);
    EXPECT_THROW(table.InsertColumn(3, TIntColumn::Class), EListError);
    EXPECT_THROW(table.Columns(2), EListError);
    EXPECT_THROW(table.DeleteColumn(2), EListError);
    // The three refused calls raised no event: a major change is reported only for a change that
    // took place.
    EXPECT_EQ(majorChanges, 2);

    TColumn& text = table.Columns(0);
    text.Heading() = {"Name", "of pile"};
    text.SetVisible(false);
    text.SetSameGroup(true);
    table.SetStringValue(0, 1, "P1");
    table.ReplaceColumn(0, TIntColumn::Class);
    // Fetched again because text refers to the column that was replaced. Heading, Visible and
    // SameGroup move over to the new column, but the cells do not: "P1" is gone and both rows hold
    // the integer default 0.
    TColumn& replaced = table.Columns(0);
    EXPECT_EQ(&replaced.ClassType(), &TIntColumn::Class);
    EXPECT_EQ(replaced.Heading(), (std::vector<std::string>{"Name", "of pile"}));
    EXPECT_FALSE(replaced.Visible());
    EXPECT_TRUE(replaced.SameGroup());
    EXPECT_EQ(IntColumnValues(table, 0), (std::vector<int>{0, 0}));
    EXPECT_EQ(majorChanges, 3);

    table.DeleteColumn(0);
    EXPECT_EQ(table.ColCount(), 1);
    // The column has left the table, so its address is found nowhere and the result is -1, as it
    // is for a null pointer. The search must compare addresses only and not read through the
    // pointer it is given.
    EXPECT_EQ(table.IndexOf(&replaced), -1);
    EXPECT_EQ(table.IndexOf(nullptr), -1);
    EXPECT_EQ(majorChanges, 4);
}

// Columns 0, 2 and 3 stay visible, so visible position 1 is column 2 and column 3 has visible
// position 2. The hidden column 1 has the longest heading with three lines, but HeadingRows counts
// visible columns only and gives 2.
TEST(TableColumns, VisibleColumnsAndHeadingRows) {
    TGridTable table;
    for (int i = 0; i < 4; ++i)
        table.AddColumn(TIntColumn::Class);
    table.Columns(0).Heading() = {"a"};
    table.Columns(1).Heading() = {"b", "b", "b"};
    table.Columns(1).SetVisible(false);
    table.Columns(2).Heading() = {"c", "c"};
    EXPECT_EQ(table.VisibleColumnCount(), 3);
    EXPECT_EQ(&table.VisibleColumn(1), &table.Columns(2));
    EXPECT_EQ(table.VisibleIndexOf(&table.Columns(3)), 2);
    EXPECT_EQ(table.VisibleIndexOf(&table.Columns(1)), -1);
    EXPECT_EQ(table.HeadingRows(), 2);
    // Position 3 would be valid among all four columns, but only 0 to 2 exist among the visible
    // ones.
    for (int n : {-1, 3, 4}) {
        try {
            table.VisibleColumn(n);
            FAIL() << n;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "Index out of bounds");
        }
    }
    for (int i = 0; i < 4; ++i)
        table.Columns(i).SetVisible(false);
    EXPECT_EQ(table.HeadingRows(), 0);
}

// Answers false for any position outside the table, negative ones included, where direct access
// such as Columns(2) would throw.
TEST(TableCells, CellExistsWithinTheColumnsRows) {
    TGridTable table;
    FillIntTable(table, 2, 3);
    struct Case {
        int col, row;
        bool expected;
    };
    const Case cases[] = {{0, 0, true},   {1, 2, true},  {0, 3, false},
                          {0, -1, false}, {2, 0, false}, {-1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(table.CellExists(c.col, c.row), c.expected) << c.col << "," << c.row;
}

TEST(TableCells, CellChangesReportTheColumnsPositionAmongAllColumns) {
    TGridTable table;
    FillIntTable(table, 3, 2);
    // Hiding column 0 separates the two ways of counting: column 2 is now at visible position 1,
    // but the event must still report 2.
    table.Columns(0).SetVisible(false);
    std::vector<std::pair<int, int>> changes;
    table.SetOnCellChange([&](int col, int row) { changes.emplace_back(col, row); });
    table.SetIntValue(2, 1, 5);
    // Writes through the cell object with a text, which must take the same route to the event as a
    // write through the table.
    table.Data(1, 0).SetValue("7");
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 1}, {1, 0}}));
    EXPECT_EQ(table.GetStringValue(1, 0), "7");
    EXPECT_FALSE(table.Changed()); // program writes never mark the table changed
}

TEST(TableUnits, ASwitchConvertsEveryRealColumnOnceAndNestedTablesFollow) {
    constexpr double kInchesPerMetre = 39.37007874;
    TGridTable templ;
    templ.AddColumn(TFloatColumn::Class);
    FloatColumn(templ, 0).SetUnitsString("L");
    TGridTable table;
    table.AddColumn(TFloatColumn::Class);
    table.AddColumn(TIntColumn::Class);
    table.AddColumn(TFloatColumn::Class);
    table.AddColumn(TTableColumn::Class);
    FloatColumn(table, 0).SetUnitsString("L");
    FloatColumn(table, 2).SetUnitsString("L2");
    // Column 0 offers no choices, so the template list has just the entry 0. It must be set before
    // the rows are added, because the nested tables are made from it.
    TableColumn(table, 3).Templates().SetElements(0, &templ);
    table.SetRowCount(2);
    table.SetFloatValue(0, 1, 3.0);
    table.SetFloatValue(2, 1, 3.0);
    // The nested table has a row 0 to write to because it starts with as many rows as its
    // template's MinRows, which is 1 by default.
    table.GetDataValue(3, 1)->SetFloatValue(0, 0, 10.0);
    int majorChanges = 0;
    table.SetOnMajorChange([&] { ++majorChanges; });

    // Setting the units already in force changes nothing: no event is raised and no value is
    // converted.
    table.SetUnits(1);
    EXPECT_EQ(majorChanges, 0);
    EXPECT_EQ(table.GetFloatValue(0, 1), 3.0);

    // The columns convert while the table still holds its old units (else the
    // factor would be 1).
    table.SetUnits(2);
    EXPECT_EQ(table.Units(), 2);
    EXPECT_EQ(majorChanges, 1);
    // 3.0 in "L" becomes about 0.0762. A second conversion would leave about 0.0019, so the exact
    // value also shows that each column was converted once. Column 2 has the units "L2" and uses
    // its own factor, which gives about 0.9144.
    EXPECT_DOUBLE_EQ(table.GetFloatValue(0, 1), 3.0 / kInchesPerMetre);
    EXPECT_DOUBLE_EQ(table.GetFloatValue(2, 1), 3.0 / 3.280839895);
    EXPECT_EQ(table.GetDataValue(3, 1)->Units(), 2);
    // The nested table converts its own cells when it follows the owner: 10.0 becomes about 0.254.
    EXPECT_DOUBLE_EQ(table.GetDataValue(3, 1)->GetFloatValue(0, 0), 10.0 / kInchesPerMetre);
}

// Changed() reports the table's own flag or that of a nested table. SetChanged(false) is enough
// while only the own flag is set; a flag in a nested table is cleared from above by ResetChanged,
// which goes down into the cells.
TEST(TableChanged, OwnFlagOrANestedTablesFlag) {
    TGridTable templ;
    templ.AddColumn(TIntColumn::Class);
    TGridTable table;
    table.AddColumn(TTableColumn::Class);
    TableColumn(table, 0).Templates().SetElements(0, &templ);
    table.SetRowCount(2);
    EXPECT_FALSE(table.Changed());
    table.SetChanged(true);
    EXPECT_TRUE(table.Changed());
    table.SetChanged(false);
    EXPECT_FALSE(table.Changed());

    TGridTable* nested = table.GetDataValue(0, 1);
    nested->SetChanged(true);
    EXPECT_TRUE(table.Changed());
    table.ResetChanged();
    EXPECT_FALSE(nested->Changed());
    EXPECT_FALSE(table.Changed());
}

// The text is the owner's ID text followed by a space and the table's own ID. For deeper this
// gives " 3" from nested and then " 2". A table with ID 0 adds nothing, so top leaves no trace in
// the result.
TEST(TableIdentity, IDTextCarriesTheOwningTablesRowNumbers) {
    TGridTable top;
    TGridTable nested(&top);
    nested.SetID(3);
    TGridTable deeper(&nested);
    deeper.SetID(2);
    EXPECT_EQ(top.GetIDText(), "");
    EXPECT_EQ(nested.GetIDText(), " 3");
    EXPECT_EQ(deeper.GetIDText(), " 3 2");
}

TEST(TableIdentity, ANestedTableStartsInItsOwnersUnitsAndForgetsAGoneOwner) {
    auto owner = std::make_unique<TGridTable>();
    owner->SetUnits(2);
    TGridTable nested(owner.get());
    nested.SetID(4);
    EXPECT_EQ(nested.Units(), 2);
    EXPECT_EQ(nested.Owner(), owner.get());
    // The nested table outlives its owner here. Its link must be cleared when the owner goes,
    // since GetIDText follows the owner and would otherwise reach a destroyed table. After that
    // only its own ID remains in the text.
    owner.reset();
    EXPECT_EQ(nested.Owner(), nullptr);
    EXPECT_EQ(nested.GetIDText(), " 4");
}

TEST(TableCopy, CopiesTheDefinitionWithDefaultRowsAndAFreshIdentifier) {
    TGridTable source;
    source.SetCaption("Pile Sections");
    source.SetComments("Note");
    source.SetTopLeft("Seg");
    source.SetHelpPicture(TPicture("image"));
    source.SetMinRows(3);
    source.SetMaxRows(20);
    source.SetRowGroup(2);
    source.SetHardwiredButton(true);
    source.AddColumn(TIntColumn::Class);
    source.AddColumn(TStringColumn::Class);
    IntColumn(source, 0).SetDefault(7);
    source.Columns(1).Heading() = {"Name"};
    source.SetRowCount(5);
    // Neither this 99 nor the five rows may reach the copy. It starts with MinRows rows, here 3,
    // each holding the column default 7.
    source.SetIntValue(0, 0, 99);
    source.SetChanged(true);

    TGridTable owner;
    owner.SetUnits(2);
    // The owner's units 2 win over the source's units 1, and the ID comes from the argument.
    // RowGroup and HardwiredButton are not taken over but start at 1 and false, although the
    // source has 2 and true.
    auto copy = TGridTable::CreateCopy(&owner, source, 4);
    EXPECT_EQ(copy->Caption(), "Pile Sections");
    EXPECT_EQ(copy->Comments(), "Note");
    EXPECT_EQ(copy->TopLeft(), "Seg");
    EXPECT_EQ(copy->HelpPicture(), TPicture("image"));
    EXPECT_EQ(copy->MinRows(), 3);
    EXPECT_EQ(copy->MaxRows(), 20);
    EXPECT_EQ(copy->RowGroup(), 1);
    EXPECT_FALSE(copy->HardwiredButton());
    EXPECT_FALSE(copy->Changed());
    EXPECT_EQ(copy->Units(), 2);
    EXPECT_EQ(copy->ID(), 4);
    // Templates are looked up by identifier, so a copy that shared its source's identifier would
    // make that lookup ambiguous.
    EXPECT_NE(copy->Identifier(), source.Identifier());
    EXPECT_EQ(copy->Owner(), &owner);
    ASSERT_EQ(copy->ColCount(), 2);
    EXPECT_EQ(copy->RowCount(), 3);
    EXPECT_EQ(IntColumnValues(*copy, 0), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(copy->Columns(1).Heading(), std::vector<std::string>{"Name"});
}

// The source accepts the refusing column because it has no rows. The copy needs MinRows rows, at
// least one, and fails on the first. The count is taken with source already registered, so a
// half-built copy left in the registry would show up as one more.
TEST(TableCopy, AFailingCopyLeavesNoTableBehind) {
    TGridTable source;
    source.AddColumn(TRefusingColumn::Class);
    int registered = TableRegistry().Count();
    EXPECT_THROW(TGridTable::CreateCopy(nullptr, source, 1), Exception);
    EXPECT_EQ(TableRegistry().Count(), registered);
}

// A table whose column 0 chooses among three templates for the nested column 1.
struct TNestedFixture {
    // Declared before Table, so the templates are destroyed after it and outlive the table that
    // refers to them.
    TGridTable Templates[3];
    TGridTable Table;

    TNestedFixture() {
        for (int i = 0; i < 3; ++i) {
            Templates[i].SetCaption("Template " + std::to_string(i + 1));
            Templates[i].AddColumn(TIntColumn::Class);
        }
        Table.AddColumn(TEnumColumn::Class);
        for (const char* name : {"Sand", "Clay", "Rock"})
            Table.Columns(0).AddEnumStr(name);
        Table.AddColumn(TTableColumn::Class);
        Table.AddColumn(TTableColumn::Class);
        // The three names were added to column 0 earlier, so entries 0 to 2 exist by now. Only
        // column 1 gets templates; column 2 keeps unset entries, and tests that need them fill
        // them in.
        for (int i = 0; i < 3; ++i)
            Nested(1).Templates().SetElements(i, &Templates[i]);
    }
    TTableColumn& Nested(int iCol) { return TableColumn(Table, iCol); }
};

TEST(TableTemplates, OneTemplateEntryPerChoiceOfColumnZero) {
    TNestedFixture f;
    EXPECT_EQ(f.Nested(1).Templates().Count(), 3);
    EXPECT_EQ(f.Nested(2).Templates().Count(), 3);
    // The template lists follow a choice added later. The fourth entry is new and unset, so its
    // index is -1, and the entries already there are not disturbed.
    f.Table.Columns(0).AddEnumStr("Silt");
    EXPECT_EQ(f.Nested(1).Templates().Count(), 4);
    EXPECT_EQ(f.Nested(1).Templates().GetTableIndex(3), -1);

    // Column 0 without choices: one entry each.
    TGridTable plain;
    plain.AddColumn(TIntColumn::Class);
    plain.AddColumn(TTableColumn::Class);
    EXPECT_EQ(TableColumn(plain, 1).Templates().Count(), 1);
}

TEST(TableTemplates, ANewChoiceInColumnZeroRecreatesTheFirstNestedColumnsCell) {
    TNestedFixture f;
    // Column 2 gets the same templates, so a recreated cell in it would be noticed. Without them
    // its cells would be null before and after.
    for (int i = 0; i < 3; ++i)
        f.Nested(2).Templates().SetElements(i, &f.Templates[i]);
    f.Table.SetRowCount(3);
    TGridTable* before = f.Table.GetDataValue(1, 2);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Caption(), "Template 1");
    // IDs count rows from 1, so the table in row 2 has ID 3. The recreated table must get the same
    // ID.
    EXPECT_EQ(before->ID(), 3);
    TGridTable* ofSecond = f.Table.GetDataValue(2, 2);

    // Choices are numbered from 1: value 3 selects "Rock" and with it the template entry 2,
    // "Template 3".
    f.Table.SetIntValue(0, 2, 3);
    // Fetched again, because the table that before points to has been replaced and must not be
    // used any more.
    TGridTable* after = f.Table.GetDataValue(1, 2);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Caption(), "Template 3");
    EXPECT_EQ(after->GetIDText(), " 3");
    // Only the first is told: the second keeps its table of the old choice.
    EXPECT_EQ(f.Table.GetDataValue(2, 2), ofSecond);
    EXPECT_EQ(ofSecond->Caption(), "Template 1");

    // A write to another column leaves the nested tables alone.
    f.Table.Columns(1).DoCellChange(2);
    EXPECT_EQ(f.Table.GetDataValue(1, 2), after);
}

// A column knows only its row and data when it relays an event. The table adds itself and the
// column's position, here 1, before it calls the handler.
TEST(TableRelays, NestedObjectEventsReachTheTableWithTheColumnsPosition) {
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    table.AddColumn(TTableColumn::Class);
    TColumn& nested = table.Columns(1);
    TGridTable object;
    std::vector<std::string> calls;
    table.SetOnButtonClick([&](TGridTable& sender, int col, int row, TCellObject* data) {
        EXPECT_EQ(&sender, &table);
        EXPECT_EQ(data, &object);
        calls.push_back("click " + std::to_string(col) + "," + std::to_string(row));
    });
    table.SetOnGetButtonCaption(
        [&](TGridTable&, int col, int row, TCellObject*, std::string& caption) {
            // The caption goes in and out through the same string, so the handler appends to the
            // "2: " already there and does not replace it.
            caption += "Loads " + std::to_string(col) + "," + std::to_string(row);
        });
    table.SetOnInitRow(
        [&](TGridTable&, int, int, int enumType, std::unique_ptr<TCellObject>& data) {
            // The handler passes the new object through the owning pointer it was given, so it
            // ends up in made and belongs to the caller of RelayInitRow.
            data = std::make_unique<TGridTable>();
            calls.push_back("init " + std::to_string(enumType));
        });
    table.RelayButtonClick(nested, 2, &object);
    std::string caption = "2: ";
    table.RelayGetButtonCaption(nested, 1, nullptr, caption);
    std::unique_ptr<TCellObject> made;
    table.RelayInitRow(nested, 0, 3, made);
    bool changed = false;
    table.RelayGetChanged(nested, 0, nullptr, changed); // not assigned: nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"click 1,2", "init 3"}));
    EXPECT_EQ(caption, "2: Loads 1,1");
    EXPECT_NE(made, nullptr);
    EXPECT_FALSE(changed);
}

TEST(TableLifetime, DestroyingATableFreesItsNestedTablesAndLeavesTheRegistry) {
    int registered = TableRegistry().Count();
    {
        TNestedFixture f;
        f.Table.SetRowCount(4);
        // The fixture has 4 tables, three templates and the main one. Four rows give 4 nested
        // tables in column 1 and none in column 2, whose templates are unset. All of them must
        // leave the registry when the block ends.
        EXPECT_EQ(TableRegistry().Count(), registered + 4 + 4 + 0);
    }
    EXPECT_EQ(TableRegistry().Count(), registered);
}

} // namespace
