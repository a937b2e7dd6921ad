/*
 * Drives a grid table's window from opening to closing against fake forms, so no real window
 * appears. A test builds a TFakeFactory first, shows a table, then reads the form from Last and
 * the recorded calls and live-form count from Log. Where a window opens, the factory is declared
 * ahead of the tables and so is destroyed after them; a table's destructor can still reach the log
 * while it frees its form. The controls of the choice column and the change hooks are checked
 * together with the window, because they come and go with it.
 */
#include "FakeEditor.h"
#include "TestColumns.h"

#include "tables/Table.h"
#include "tables/TableEditor.h"

#include <gtest/gtest.h>

namespace {

// A table with a choice column (which has controls) and an integer column.
void MakeEditableTable(TGridTable& table) {
    // The order matters: Choice() takes column 0 for the choice column, and cell tests write
    // numbers to column 1.
    table.AddColumn(TEnumColumn::Class);
    table.AddColumn(TIntColumn::Class);
    table.SetRowCount(3);
}

// Valid only for a table whose column 0 is a TEnumColumn, since the cast behind it is not checked
// at run time.
TEnumColumn& Choice(TGridTable& table) {
    return EnumColumn(table, 0);
}

TEST(TableWindow, WithoutAFactoryOrVisibleColumnsNoWindowOpens) {
    TGridTable table;
    MakeEditableTable(table);
    // No factory exists yet, so all five calls must return quietly and leave size and modal state
    // at their empty values.
    table.Show();
    table.ShowModal();
    table.Update();
    table.Updater();
    table.Hide();
    EXPECT_FALSE(table.FormVisible());
    EXPECT_FALSE(table.IsModal());
    EXPECT_EQ(table.FormWidth(), 0);
    EXPECT_EQ(table.FormHeight(), 0);

    // Now a factory exists and the lack of a visible column is the one obstacle. Last staying null
    // shows that no form was made and then thrown away.
    TFakeFactory factory;
    TGridTable hidden;
    hidden.AddColumn(TIntColumn::Class);
    hidden.Columns(0).SetVisible(false);
    hidden.Show();
    hidden.ShowModal();
    EXPECT_FALSE(hidden.FormVisible());
    EXPECT_EQ(factory.Last, nullptr);
}

TEST(TableWindow, StyleFollowsTheWayOfShowingAndTheFormParent) {
    TFakeFactory factory;
    TFakeParent parent;
    struct Case {
        const char* name;
        bool modal;
        TWinControl* formParent;
        TFormStyle expected;
    };
    // A form parent decides the style before the way of showing does: with a parent, both ways
    // give Embedded. IsModal still reports how the table was shown.
    const Case cases[] = {{"modeless", false, nullptr, TFormStyle::MdiChild},
                          {"modal", true, nullptr, TFormStyle::Normal},
                          {"embedded modeless", false, &parent, TFormStyle::Embedded},
                          {"embedded modal", true, &parent, TFormStyle::Embedded}};
    for (const Case& c : cases) {
        TGridTable table;
        MakeEditableTable(table);
        table.SetFormParent(c.formParent);
        // With the fake's default settings ShowModal returns while the window is still open, which
        // lets the same checks serve both ways.
        c.modal ? table.ShowModal() : table.Show();
        ASSERT_TRUE(table.FormVisible()) << c.name;
        EXPECT_EQ(factory.Last->Style, c.expected) << c.name;
        EXPECT_EQ(factory.Last->Parent, c.formParent) << c.name;
        EXPECT_EQ(table.IsModal(), c.modal) << c.name;
        EXPECT_EQ(table.FormWidth(), 300) << c.name;
    }
    // The tables died at the end of their loop rounds, so zero live forms means that none of the
    // four styles leaks its window.
    EXPECT_EQ(factory.Log.Alive, 0);
}

TEST(TableWindow, ShowingAgainReusesTheWindow) {
    TFakeFactory factory;
    TGridTable table;
    MakeEditableTable(table);
    table.Show();
    ITableForm* first = table.Form();
    table.Show();
    EXPECT_EQ(table.Form(), first);
    // One live form rules out a second one opened beside the first.
    EXPECT_EQ(factory.Log.Alive, 1);
}

TEST(TableWindow, OpenWindowGetsControlsAndHooksAndHideTakesThemBack) {
    TFakeFactory factory;
    TGridTable table;
    MakeEditableTable(table);
    table.Show();
    TFakeForm* form = factory.Last;
    EXPECT_EQ(table.ColControlParent(), form);
    EXPECT_TRUE(Choice(table).ControlsAllocated());
    // Five controls for three rows: their number does not follow the row count.
    EXPECT_EQ(form->Made, 5);
    ASSERT_EQ(Choice(table).ControlCount(), 5);
    EXPECT_EQ(Choice(table).GetControl(0).Tag(), 2);

    // Column 1, row 2 is reported as "Cell 1,2", and the new row group as "Major". The whole log
    // is compared, so an extra notification would fail the test as well.
    table.SetIntValue(1, 2, 4);
    table.AddRowGroup();
    EXPECT_EQ(factory.Log.Calls, (std::vector<std::string>{"Show", "Cell 1,2", "Major"}));

    table.Hide();
    EXPECT_FALSE(table.FormVisible());
    EXPECT_EQ(factory.Log.Alive, 0);
    EXPECT_EQ(table.ColControlParent(), nullptr);
    EXPECT_FALSE(Choice(table).ControlsAllocated());
    // The form is already freed here, so a hook still set would let a later edit call into it.
    EXPECT_FALSE(table.OnCellChange());
    EXPECT_FALSE(table.OnMajorChange());
}

TEST(TableWindow, AColumnAddedWhileTheWindowIsOpenGetsItsControls) {
    TFakeFactory factory;
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    table.SetRowCount(3);
    table.Show();
    // Show is not called again, so AddColumn itself has to create the controls. The integer column
    // adds none to the count of five.
    table.AddColumn(TEnumColumn::Class);
    TEnumColumn& added = EnumColumn(table, 1);
    EXPECT_TRUE(added.ControlsAllocated());
    EXPECT_EQ(factory.Last->Made, 5);
    EXPECT_EQ(added.ControlCount(), 5);
}

TEST(TableWindow, TitleFollowsTheID) {
    TFakeFactory factory;
    TGridTable top;
    top.SetCaption("Soil Layers");
    MakeEditableTable(top);
    top.Show();
    top.SetID(0);
    EXPECT_EQ(factory.Last->Caption, "Soil Layers ");

    // Showing the nested table makes a second form, and Last moves on to it; the title check below
    // therefore reads the nested window.
    TGridTable nested(&top);
    nested.SetCaption("Layer");
    MakeEditableTable(nested);
    nested.Show();
    nested.SetID(3);
    EXPECT_EQ(factory.Last->Caption, "Layer  3");
}

TEST(TableWindow, EnteringAControlMovesTheGridToItsCell) {
    TFakeFactory factory;
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    MakeEditableTable(table); // columns: int (hidden below), choice, int
    table.Columns(0).SetVisible(false);
    table.Columns(1).Heading() = {"Pile-Head", "Connection"};
    table.Show();
    // The first control carries tag 2, yet entering it sends the grid to row 4. With the hidden
    // column and the two heading lines set before Show, the tag cannot be used as the grid row
    // directly.
    ASSERT_EQ(FakeControl(table.Columns(1), 0).Tag(), 2);
    FakeControl(table.Columns(1), 0).Enter();
    EXPECT_EQ(factory.Log.Calls.back(), "Enter 1,4");
}

TEST(TableWindow, HelpPictureChangesReachTheWindow) {
    TFakeFactory factory;
    TGridTable table;
    MakeEditableTable(table);
    table.SetHelpPicture(TPicture("before"));
    table.Show();
    // Set while the window is open, unlike the first picture, so it has to be passed on as a call
    // of its own.
    table.SetHelpPicture(TPicture("after"));
    EXPECT_EQ(factory.Log.Calls.back(), "Picture");
    EXPECT_EQ(table.HelpPicture(), TPicture("after"));
}

TEST(TableWindow, UpdateRebuildsAndUpdaterCloses) {
    TFakeFactory factory;
    TGridTable table;
    MakeEditableTable(table);
    table.Show();
    table.Update();
    // Two forms created but one alive: Update frees the old window before or while it replaces it.
    EXPECT_EQ(factory.Created, 2);
    EXPECT_TRUE(table.FormVisible());
    EXPECT_EQ(factory.Log.Alive, 1);

    factory.Last->RefuseClose = true; // a refused entry keeps the window open
    table.Updater();
    EXPECT_TRUE(table.FormVisible());

    factory.Last->RefuseClose = false;
    TFakeForm* closing = factory.Last;
    table.Updater();
    EXPECT_FALSE(table.FormVisible());
    EXPECT_TRUE(closing->Released);
    EXPECT_EQ(table.ColControlParent(), nullptr);
    // Unlike Hide, Updater releases the form without deleting it, so it can still be read above
    // and the test has to free it.
    delete closing;
}

TEST(TableWindow, AModalWindowThatClosesItselfLeavesTheTableWithoutWindow) {
    TFakeFactory factory;
    // The form closes during ShowModal, so the table must have dropped the window and its controls
    // by the time the call returns. The form object remains for the test to delete.
    factory.CloseOnModal = true;
    TGridTable table;
    MakeEditableTable(table);
    table.ShowModal();
    EXPECT_FALSE(table.FormVisible());
    EXPECT_FALSE(Choice(table).ControlsAllocated());
    delete factory.Last;
}

TEST(TableWindow, DestroyingTheTableTellsAndFreesTheWindow) {
    TFakeFactory factory;
    {
        TGridTable table;
        MakeEditableTable(table);
        table.Show();
    }
    EXPECT_EQ(factory.Log.Calls.back(), "TableDestroyed");
    EXPECT_EQ(factory.Log.Alive, 0);
}

TEST(TableWindow, HideAlsoHidesTheNestedTablesWindows) {
    TFakeFactory factory;
    TGridTable templ;
    MakeEditableTable(templ);
    TGridTable table;
    table.AddColumn(TTableColumn::Class);
    // The column is given the template's address, so templ is declared before the table and
    // outlives it.
    TableColumn(table, 0).Templates().SetElements(0, &templ);
    table.SetRowCount(2);
    TGridTable* nested = table.GetDataValue(0, 1);
    nested->Show();
    EXPECT_TRUE(nested->FormVisible());
    // Hide must therefore go through the nested tables even when there is no form of its own to
    // close.
    table.Hide(); // the table has no window of its own
    EXPECT_FALSE(nested->FormVisible());
}

} // namespace
