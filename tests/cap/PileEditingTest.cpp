/*
 * Checks how pile values travel between TPileValues and the two grid tables, one for the layout
 * and one for the heads, with one row per pile in each. K2D3D selects the pair of tables and the
 * columns, so Model runs before the tables are used. Adding appends a row to both tables, showing
 * reads a row into a TPileEdit, and changing writes back the values whose marks say they changed.
 * Pile numbers count from 1 and table rows from 0. Successful edits also mark the data changed.
 */
#include "cap/PileEditing.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/PileDialog.h"
#include "model/GrpData.h"
#include "model/EditStatus.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::vector<std::string>>;

// Takes a copy of a whole table as text, indexed by row and then column, so a test can show that
// no other cell moved.
Cells CellsOf(const TGridTable& table) {
    Cells cells(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row)
        for (int col = 0; col < table.ColCount(); ++col)
            cells[row].push_back(table.GetStringValue(col, row));
    return cells;
}

// Every value different from its default and from the others.
TPileValues DistinctPile() {
    TPileValues p;
    p.i = {2, 3, 4, 5, -6, 7, 8, 9, 10};
    p.x = {11.5, 12.5, 13.5, 14.5, 15.5, 16.5, 17.5, 0.75};
    p.y = {1.25, 2.25, 3.25, 4.25, 5.25, 6.25, 7.25};
    return p;
}

// A pile at head Y = y with p-y set py.
TPileValues PileAt(double y, int py = 1) {
    TPileValues p;
    // The y array starts at CenterX, so a field's place in it is its index minus CenterX. The x
    // array starts at PileIntegerCount in the same way.
    p.y[PileField::CenterY - PileField::CenterX] = y;
    p.i[PileField::SoilResistance] = py;
    return p;
}

// A new model of the kind given, whose pile tables hold their placeholder
// rows, with a 3D view open, the messages, changed marks and status panel
// recorded.
class PileEditing : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        // The call returns the writer that was in place, which is kept so that TearDown can
        // restore it.
        fPreviousSink = SetEditStatusWriter([this](const std::string& t) { Status.push_back(t); });
    }
    void TearDown() override {
        fView.reset();
        // The recording writer captures this fixture and must not stay installed after the fixture
        // is gone.
        SetEditStatusWriter(fPreviousSink);
        GroupData.reset();
    }
    void Model(int k2d3d) {
        // The kind is set first, because Layout and Heads read it to choose their tables. With the
        // other order the rows would go to the wrong pair.
        GroupData->K2D3D = k2d3d;
        for (TGridTable* t : {Layout(), Heads()})
            t->SetRowCount(2);
    }
    // The view is made on first use, so tests that never ask for it run without one.
    TDlg3DView& View() {
        if (!fView)
            fView = std::make_unique<TDlg3DView>(fGL, T3DViewHost{});
        return *fView;
    }
    void Select(const std::vector<int>& piles) {
        TDlg3DView& view = View();
        // Fills the front of the view's array and then the count. Entries past the count keep old
        // values, so readers have to go by the count.
        for (std::size_t n = 0; n < piles.size(); ++n)
            view.Selection.selectedpile[n] = piles[n];
        view.Selection.numberselectedpiles = static_cast<int>(piles.size());
    }
    static TGridTable* Layout() {
        return GroupData->K2D3D == 2 ? MainTables().PileGroup2D : MainTables().PileGroup3D;
    }
    static TGridTable* Heads() {
        return GroupData->K2D3D == 2 ? MainTables().Pile2DXY : MainTables().Pile3Dxyzt;
    }
    // Counts the calls that mark the data as changed and passes over other services.
    int Changes() const {
        int n = 0;
        for (const std::string& call : Services.Calls)
            n += call == "SetDataChanged(1)";
        return n;
    }

    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    TCapMesh Mesh;
    TCapModel Cap{Mesh};
    std::vector<std::string> Status;

private:
    // Declared before the view that is built on it, so it is destroyed after the view.
    TNullGlWindow fGL;
    std::unique_ptr<TDlg3DView> fView;
    std::function<void(const std::string&)> fPreviousSink;
};

// Where each value goes, in both kinds of model: the property-table column,
// or the head-table column, -1 where the kind keeps no such value.
TEST_F(PileEditing, EachValueGoesToTheColumnOfTheModelsKind) {
    struct TCase {
        int K2D3D;
        std::vector<int> LayoutColumns; // fields 0 to 16
        std::vector<int> HeadColumns;   // fields 17 to 23
    };
    // Fields 0 to 16 go to the layout table and 17 to 23 to the head table. Field 5, the axial
    // set, goes to column 4 in both kinds. Field 2 goes to column 1 in 2-D and has no column in
    // 3-D.
    const TCase cases[] = {
        {3, {0, 1, -1, 2, 3, 4, 5, 13, 14, 6, 7, -1, 8, 9, 10, 11, 12}, {0, 1, 2, 3, 4, 5, 6}},
        {2, {0, -1, 1, 2, 3, 4, -1, 10, -1, 5, -1, 6, 7, 8, -1, -1, 9}, {0, 1, -1, 2, -1, -1, 3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.K2D3D);
        Model(c.K2D3D);
        const TPileValues pile = DistinctPile();
        ASSERT_TRUE(AddDataPile(pile));
        // The two placeholder rows are gone and the new pile is the only row.
        ASSERT_EQ(Layout()->RowCount(), 1);
        ASSERT_EQ(Heads()->RowCount(), 1);
        for (int field = 0; field < PileValueCount; ++field) {
            const bool head = field >= PileField::CenterX;
            const int column = head ? c.HeadColumns[field - PileField::CenterX]
                                    : c.LayoutColumns[field];
            if (column < 0)
                continue;
            const TGridTable& table = head ? *Heads() : *Layout();
            const double stored = field < PileIntegerCount ? table.GetIntValue(column, 0)
                                                           : table.GetFloatValue(column, 0);
            EXPECT_EQ(stored, PileValue(pile, field)) << "field " << field;
        }
        // Read back: the values the kind stores, the defaults elsewhere.
        TPileEdit shown;
        ASSERT_TRUE(ShowEditPile(1, shown));
        for (int field = 0; field < PileValueCount; ++field) {
            // Where the kind has no column, the pile's distinct value was dropped on saving, so
            // the default must come back.
            const bool stored = PileColumn(field, c.K2D3D == 2).Column >= 0;
            EXPECT_EQ(PileValue(shown.Values, field),
                      PileValue(stored ? pile : TPileValues{}, field))
                << "field " << field;
        }
        EXPECT_EQ(shown.Marks, TPileMarks{});
        // The next pass needs KodeNpile false again; otherwise its pile would be appended after
        // rows that count as real.
        GroupData = TGroupData::Create();
    }
}

TEST_F(PileEditing, TheFirstPileReplacesThePlaceholderRows) {
    Model(3);
    View().Selection.numberpilescopied = 0;
    ASSERT_FALSE(GroupData->KodeNpile);
    Layout()->SetIntValue(15, 0, 4); // a status left in a placeholder row
    Heads()->SetFloatValue(2, 0, 9);
    EXPECT_TRUE(AddDataPile(PileAt(5)));
    // The new row starts clean. If it reused the placeholder's cells, the pile would inherit the
    // status 4 and the coordinate 9.
    EXPECT_EQ(Layout()->GetIntValue(15, 0), 0);
    EXPECT_EQ(Heads()->GetFloatValue(2, 0), 0);
    EXPECT_EQ(Layout()->RowCount(), 1);
    EXPECT_EQ(Heads()->RowCount(), 1);
    EXPECT_TRUE(GroupData->KodeNpile);
    EXPECT_EQ(GroupData->NPILEST, 1);
    EXPECT_EQ(Changes(), 1);
    EXPECT_EQ(Status, (std::vector<std::string>{"1 piles added"}));
    EXPECT_EQ(View().Selection.numberpilescopied, 0);

    // KodeNpile is now true, so this pile is appended and the first one keeps its row.
    EXPECT_TRUE(AddDataPile(PileAt(10)));
    EXPECT_EQ(Layout()->RowCount(), 2);
    EXPECT_EQ(Heads()->GetFloatValue(1, 0), 5);
    EXPECT_EQ(Heads()->GetFloatValue(1, 1), 10);
    EXPECT_EQ(GroupData->NPILEST, 2);
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(PileEditing, AFullLayoutRefusesAPileAndKeepsItsRows) {
    Model(2);
    // Makes the rows count as real piles, so the table is full. With the flag false they would be
    // replaced as placeholders and the pile would be accepted.
    GroupData->KodeNpile = true;
    const int most = Layout()->MaxRows();
    ASSERT_GT(most, 0);
    Layout()->SetRowCount(most);
    Heads()->SetRowCount(most);
    EXPECT_FALSE(AddDataPile(PileAt(1)));
    EXPECT_EQ(Layout()->RowCount(), most);
    EXPECT_EQ(Messages.Texts(),
              (std::vector<std::string>{
                  "Can not add 1 piles, since it will exceed the maximum number allowed, " +
                  std::to_string(most)}));
    // A refusal must not mark the data as changed.
    EXPECT_EQ(Changes(), 0);
}

// Editing one pile and changing only its head Y writes that cell only.
TEST_F(PileEditing, OnlyTheValuesMarkedChangedAreWritten) {
    Model(3);
    AddDataPile(DistinctPile());
    AddDataPile(DistinctPile());
    const Cells layout = CellsOf(*Layout());
    Cells heads = CellsOf(*Heads());

    TPileEdit edit;
    ASSERT_TRUE(ShowEditPile(2, edit));
    // Every other value differs and is marked 1, as in edit-all mode.
    for (int field = 0; field < PileValueCount; ++field) {
        // Gives every field a new value, so that any cell written by mistake shows up in the
        // comparison of the tables.
        SetPileValue(edit.Values, field, 99);
        PileMark(edit.Marks, field) = 1;
    }
    // Mark 3 means differing and then changed. It is the one mark here that asks for a write,
    // since 1 only says that the piles differ.
    PileMark(edit.Marks, PileField::CenterY) = 3;
    EXPECT_TRUE(ChangeDataPile(2, edit));
    EXPECT_EQ(CellsOf(*Layout()), layout);
    // Takes the new text from the table, because the number is checked separately below; all the
    // other cells are still compared with the old copy.
    heads[1][1] = Heads()->GetStringValue(1, 1);
    EXPECT_EQ(Heads()->GetFloatValue(1, 1), 99);
    EXPECT_EQ(CellsOf(*Heads()), heads);
    // Two added piles and one change make three.
    EXPECT_EQ(Changes(), 3);

    // There are two piles, so 3 is past the end and 0 comes before the first. Both are refused
    // without a changed mark.
    EXPECT_FALSE(ChangeDataPile(3, edit));
    EXPECT_FALSE(ChangeDataPile(0, edit));
    EXPECT_EQ(Changes(), 3);
}

// A 2-D model keeps the p-y set in column 3 and the axial set in column 4 of
// PileGroup2D, the distance to the ground line in column 3 of Pile2DXY.
TEST_F(PileEditing, A2DPileIsWrittenAndReadInItsOwnColumns) {
    Model(2);
    TPileValues pile;
    pile.i[PileField::SoilResistance] = 2;
    pile.i[PileField::AxialLoad] = 3;
    pile.y[PileField::Distance - PileField::CenterX] = 4.5;
    AddDataPile(pile);
    EXPECT_EQ(Layout()->GetIntValue(3, 0), 2);
    EXPECT_EQ(Layout()->GetIntValue(4, 0), 3);
    EXPECT_EQ(Heads()->GetFloatValue(3, 0), 4.5);

    TPileEdit edit{pile, {}};
    edit.Values.i[PileField::SoilResistance] = -1;
    edit.Values.y[PileField::Distance - PileField::CenterX] = 8;
    PileMark(edit.Marks, PileField::SoilResistance) = 2;
    PileMark(edit.Marks, PileField::Distance) = 2;
    ASSERT_TRUE(ChangeDataPile(1, edit));
    TPileEdit shown;
    ASSERT_TRUE(ShowEditPile(1, shown));
    EXPECT_EQ(shown.Values.i[PileField::SoilResistance], -1);
    // The axial set carried no mark, so it keeps the value from when the pile was added.
    EXPECT_EQ(shown.Values.i[PileField::AxialLoad], 3);
    EXPECT_EQ(shown.Values.y[PileField::Distance - PileField::CenterX], 8);
}

// Three selected piles with p-y sets 1, 1 and 2: the p-y value is marked as
// differing; a new p-multiplier goes into all three and their sets stay.
TEST_F(PileEditing, EditAllMarksWhatDiffersAndWritesOnlyWhatChanged) {
    Model(3);
    // Gives piles 1 and 2 head Y 10 with set 1, and pile 3 head Y 20 with set 2.
    for (const int py : {1, 1, 2})
        AddDataPile(PileAt(10.0 * py, py));
    AddDataPile(PileAt(40, 7)); // not selected
    Select({1, 2, 3});
    ICapModel& cap = Cap;

    TPileEdit edit;
    ASSERT_TRUE(cap.EditSelectedPile(edit));
    // The values on show are those of the first selected pile and not averages.
    EXPECT_EQ(edit.Values, PileAt(10, 1));
    TPileMarks differ;
    differ.k[PileField::SoilResistance] = 1;
    differ.g[PileField::CenterY - PileField::CenterX] = 1;
    EXPECT_EQ(edit.Marks, differ);

    edit.Values.x[PileField::PMultiplier - PileIntegerCount] = 0.5;
    PileMark(edit.Marks, PileField::PMultiplier) = 2;
    ASSERT_TRUE(cap.ChangeDataPiles(edit));
    for (int row = 0; row < 4; ++row) {
        const TPileValues pile = ReadPileRow(row);
        // The fourth pile was not selected and keeps the default multiplier 1.0. The selected ones
        // keep their own p-y sets and head Y, whose mark 1 does not cause a write.
        EXPECT_EQ(pile.x[PileField::PMultiplier - PileIntegerCount], row < 3 ? 0.5 : 1.0);
        EXPECT_EQ(pile.i[PileField::SoilResistance], (std::vector<int>{1, 1, 2, 7}[row]));
        EXPECT_EQ(pile.y[PileField::CenterY - PileField::CenterX],
                  (std::vector<double>{10, 10, 20, 40}[row]));
    }
}

// The reduction-factor sets are not compared; without a selection, or with
// an entry that is no pile, the first pile is shown unmarked.
TEST_F(PileEditing, EditAllLeavesTheReductionSetsUnmarked) {
    Model(3);
    TPileValues a = PileAt(1), b = PileAt(1);
    b.i[PileField::RedFactDepthY] = 2;
    b.i[PileField::RedFactDepthZ] = 3;
    AddDataPile(a);
    AddDataPile(b);
    TPileEdit edit;
    // Pile 2 is selected first, so its values are shown, which tells the order of selection from
    // the order of rows.
    Select({2, 1});
    ASSERT_TRUE(EditSelectedPile(ViewSelectedPiles(), edit));
    EXPECT_EQ(edit.Values, b);
    EXPECT_EQ(edit.Marks, TPileMarks{});

    // Neither an empty selection nor the number 0 names a pile, so pile 1 is shown and the call
    // still succeeds.
    for (const std::vector<int>& selected : {std::vector<int>{}, std::vector<int>{0}}) {
        ASSERT_TRUE(EditSelectedPile(selected, edit));
        EXPECT_EQ(edit.Values, a);
    }
    EXPECT_FALSE(Cap.ShowEditPile(3, edit));
}

TEST_F(PileEditing, RedrawingTheViewsPileChangesRebuildsItsLists) {
    Model(3);
    AddDataPile(PileAt(100));
    TDlg3DView& view = View();
    // Starts from 1 so that the 0 after the redraw shows that the mode was reset.
    view.ImmediateMode = 1;
    Cap.RedrawPileChanges();
    EXPECT_EQ(view.ImmediateMode, 0);
    // The model's extent must reach the pile at Y 100, which it does only if the redraw took in
    // the current tables.
    EXPECT_GE(view.ModelYMax, 100);
}

} // namespace
