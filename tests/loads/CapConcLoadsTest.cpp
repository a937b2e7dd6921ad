/*
 * Checks the grid editor for concentrated loads on a pile cap, from the stored table to the cells
 * and back. ShowLoadCaseValues fills the grid, edits and pastes change the grid, and
 * AssignConLoadCaseValues writes it to the table, so the tests look at stored values after that
 * last step. Units and dimensions come from the global GroupData and the loads from the tables of
 * MainTables(), both of which the fixture prepares for each test. Messages, answers and the
 * changed mark go through recorders.
 */
#include "loads/CapConcLoads.h"

#include "loading/CaseLoadTables.h"
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/UserNumberFormat.h"
#include "tables/GridClipboard.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Grid columns.
constexpr int kFx = 1;
// Grid columns are one higher than the stored fields, as column 0 holds the row label: Fz is
// column 4 here and field 3 in the table. Grid rows count from 1 and table rows from 0.
constexpr int kFy = 2;
constexpr int kFz = 4;
constexpr int kXc = 7;
constexpr int kZc = 9;

// Case 2 of an English model, with the messages and the changed mark recorded.
class CapConcLoads : public ::testing::Test {
protected:
    // The case tables come from MainTables() and not from the fixture, so the count and the rows
    // of case 2 are cleared here to keep one test's loads out of the next.
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Cases.SetRowCount(2);
        Cases.SetIntValue(CaseCol::ConcLoadNumber, 1, 0);
        Cases.GetDataValue(CaseCol::ConcLoads, 1)->SetRowCount(0);
    }
    void TearDown() override { GroupData.reset(); }

    // Load r: Fx 1000 (r + 1), Fy 10, Mz 20, Fz 30, My 40, Mx 50, at (r, 2, 3).
    TGridTable& Loads(int rows) {
        // CaseTable takes the case number, counted from 1, while Stored reaches the same table
        // through row 1 of Cases.
        TGridTable& t = CaseTable(2, CaseCol::ConcLoadNumber, CaseCol::ConcLoads, rows);
        for (int r = 0; r < rows; ++r) {
            const double values[9] = {1000.0 * (r + 1), 10, 20, 30, 40, 50, double(r), 2, 3};
            for (int v = 0; v < 9; ++v)
                t.SetFloatValue(v, r, values[v]);
        }
        return t;
    }
    TGridTable& Stored() { return *Cases.GetDataValue(CaseCol::ConcLoads, 1); }
    std::string Cell(int col, int row) { return Editor.Grid().Cell(col, row); }

    TGridTable& Cases = *MainTables().LoadCases;
    // The recorders and the number format are declared before Editor, so they are constructed
    // before it and destroyed after it.
    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    TUserNumberFormat Format{'.'};
    TCapLoadsEditor Editor;
};

TEST_F(CapConcLoads, ShowsForcesInKipsAndStoresThemInPounds) {
    GroupData->UseKipsLoading = 1;
    TGridTable& t = Loads(1);
    t.SetFloatValue(0, 0, 25000);
    t.SetFloatValue(kXc - 1, 0, 3);
    t.SetFloatValue(2, 0, 1234.5678); // a moment that kips do not show exactly
    Editor.ShowLoadCaseValues(2);
    EXPECT_EQ(Editor.Grid().Column(kFx).Heading, "Fx\n(kips)");
    EXPECT_EQ(Editor.Grid().Column(3).Heading, "Mz\n(kips-in)");
    EXPECT_EQ(Editor.Grid().Column(kXc).Heading, "Xc\n(ft)");
    EXPECT_EQ(Cell(kFx, 1), "25");
    EXPECT_EQ(Cell(kXc, 1), "3");
    EXPECT_EQ(Editor.Grid().FocusRow(), 1);

    // No cell was edited, so the doubles must come back exactly, hence EXPECT_EQ without a
    // tolerance. Converting the shown text back to pounds would lose digits of 1234.5678 and mark
    // the model as changed.
    Editor.AssignConLoadCaseValues(2);
    EXPECT_EQ(t.GetFloatValue(0, 0), 25000);
    EXPECT_EQ(t.GetFloatValue(2, 0), 1234.5678);
    EXPECT_EQ(t.GetFloatValue(kXc - 1, 0), 3);
    EXPECT_FALSE(Services.DataChanged());

    // One edited cell is converted, 30 kips to 30000 lb, and this is enough to mark the data as
    // changed.
    Editor.Grid().SetCell(kFy, 1, "30");
    Editor.AssignConLoadCaseValues(2);
    EXPECT_EQ(t.GetFloatValue(1, 0), 30000);
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(CapConcLoads, HeadingsFollowTheUnits) {
    Editor.ShowLoadCaseValues(2);
    EXPECT_EQ(Editor.Grid().Column(kFx).Heading, "Fx\n(lb)");
    EXPECT_EQ(Editor.Grid().Column(6).Heading, "Mx\n(lb-in)");
    EXPECT_EQ(Editor.Grid().Column(0).Heading, "Concentrated\nLoad");
    GroupData->SetSIUnits(true);
    // The grid is shown again after the switch to SI, and the headings are then taken from the new
    // units.
    Editor.ShowLoadCaseValues(2);
    EXPECT_EQ(Editor.Grid().Column(kFx).Heading, "Fx\n(kN)");
    EXPECT_EQ(Editor.Grid().Column(5).Heading, "My\n(kN-m)");
    EXPECT_EQ(Editor.Grid().Column(kZc).Heading, "Zc\n(m)");
}

TEST_F(CapConcLoads, EmptyCellsAndTheCountAreWrittenBack) {
    Loads(2);
    Editor.ShowLoadCaseValues(2);
    // The blank cell belongs to load 2, whose Fz was 30; it is stored as 0 in row 1 of the table.
    Editor.Grid().SetCell(kFz, 2, "");
    // With the focus on row 1, the new row must still go to the end. Had it been put after row 1,
    // table row 2 would hold the values of the second load instead of nine zeros.
    Editor.Grid().SetFocusRow(1);
    ASSERT_TRUE(Editor.AddButtonClick());
    Editor.AssignConLoadCaseValues(2);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::ConcLoadNumber, 1), 3);
    ASSERT_EQ(Stored().RowCount(), 3);
    EXPECT_EQ(Stored().GetFloatValue(3, 1), 0);
    for (int v = 0; v < 9; ++v)
        EXPECT_EQ(Stored().GetFloatValue(v, 2), 0);
}

// The only load deleted leaves no row, and the count 0 is written back.
TEST_F(CapConcLoads, DeletingTheOnlyLoadLeavesNone) {
    Loads(1);
    Editor.ShowLoadCaseValues(2);
    // The answer has to be queued before the click, because the deletion asks its question during
    // the call.
    Messages.QueueAnswer(TMessageAnswer::Yes);
    ASSERT_TRUE(Editor.DeleteButtonClick(true));
    EXPECT_EQ(Messages.Texts(), Texts{"Do you want to delete load in row 1"});
    EXPECT_EQ(Editor.Grid().Rows(), 0);
    // With no loads the caption carries no count, whereas a filled grid adds it, as in "(100)".
    EXPECT_EQ(Editor.GroupCaption(), "Concentrated Loads at Pile Cap");
    // The deletion itself marks the change, before the grid is written back.
    EXPECT_TRUE(Services.DataChanged());
    Editor.AssignConLoadCaseValues(2);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::ConcLoadNumber, 1), 0);
    EXPECT_EQ(Stored().RowCount(), 0);
}

// In two dimensions the five values shown are copied and pasted; the hidden
// ones keep what was stored.
TEST_F(CapConcLoads, TwoDimensionalModelsCopyAndPasteFiveValues) {
    GroupData->K2D3D = 2;
    Loads(2);
    Editor.ShowLoadCaseValues(2);
    // Columns of the third dimension are hidden by a width of 0 and not removed, so the column
    // numbers stay the same in both kinds of model.
    EXPECT_EQ(Editor.Grid().Column(kFz).Width, 0);
    EXPECT_EQ(Editor.Grid().Column(kFx).Width, 90);
    std::string copied;
    Editor.ToClipButtonClick([&](const std::string& text) { copied = text; });
    // The five values are grid columns 1, 2, 3, 7 and 8; the second load therefore gives 2000, 10,
    // 20, then its position 1, 2.
    EXPECT_EQ(copied, "1000,10,20,0,2\r\n2000,10,20,1,2\r\n");
    EXPECT_EQ(Messages.Texts(), Texts{"Data was copied to the Clipboard"});

    Editor.AssignConLoadCaseValues(2);
    EXPECT_EQ(Stored().GetFloatValue(3, 1), 30); // Fz, not shown, kept

    // The first line has five values and is taken, the second has nine and is skipped, and the two
    // copied lines follow, which makes 3. The paste replaces the two rows that were shown, so 3
    // rows are stored and not 5.
    EXPECT_EQ(Editor.ClipButtonClick(std::string("10,5,100,1,2\r\n1,2,3,4,5,6,7,8,9\r\n") + copied),
              3);
    Editor.AssignConLoadCaseValues(2);
    ASSERT_EQ(Stored().RowCount(), 3);
    // The pasted 10, 5, 100, 1, 2 land in fields 0, 1, 2, 6 and 7; the four fields without a
    // column on screen are 0.
    const double expected[9] = {10, 5, 100, 0, 0, 0, 1, 2, 0};
    for (int v = 0; v < 9; ++v)
        EXPECT_EQ(Stored().GetFloatValue(v, 0), expected[v]) << v;
    EXPECT_EQ(Stored().GetFloatValue(0, 2), 2000);
    EXPECT_EQ(Stored().GetFloatValue(3, 2), 0); // pasted rows hold 0 where not shown
}

TEST_F(CapConcLoads, ThreeDimensionalCopyThenPasteReproducesTheLoads) {
    Loads(3);
    Editor.ShowLoadCaseValues(2);
    std::string copied;
    Editor.ToClipButtonClick([&](const std::string& text) { copied = text; });
    EXPECT_EQ(copied.substr(0, copied.find('\r')), "1000,10,20,30,40,50,0,2,3");
    // The table and the grid are both emptied, so that the loads found afterwards can have come
    // from the pasted text alone.
    Cases.GetDataValue(CaseCol::ConcLoads, 1)->SetRowCount(0);
    Editor.Grid().SetRows(0);
    EXPECT_EQ(Editor.ClipButtonClick(copied), 3);
    Editor.AssignConLoadCaseValues(2);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Stored().GetFloatValue(0, r), 1000.0 * (r + 1));
    EXPECT_EQ(Stored().GetFloatValue(8, 2), 3);
    EXPECT_EQ(Messages.Texts().back(), "3 row(s) were copied from the Clipboard");
}

TEST_F(CapConcLoads, ACommaLocaleSeparatesValuesBySemicolons) {
    // With a comma as the decimal sign, values are separated by semicolons: "1,5;2" is read as 1.5
    // and 2. Copying writes the same form, so the text survives the round trip.
    TUserNumberFormat comma(',');
    Editor.ShowLoadCaseValues(2);
    EXPECT_EQ(Editor.ClipButtonClick(std::string("1,5;2;0;0;0;0;0;0;0\r\n")), 1);
    EXPECT_EQ(Cell(kFx, 1), "1,5");
    EXPECT_EQ(Cell(kFy, 1), "2");
    Editor.AssignConLoadCaseValues(2);
    EXPECT_EQ(Stored().GetFloatValue(0, 0), 1.5);
    std::string copied;
    Editor.ToClipButtonClick([&](const std::string& text) { copied = text; });
    EXPECT_EQ(copied, "1,5;2;0;0;0;0;0;0;0\r\n");
}

TEST_F(CapConcLoads, APasteKeepsAtMostOneHundredLoads) {
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += std::to_string(i) + ",0,0,0,0,0,0,0,0\r\n";
    Editor.ShowLoadCaseValues(2);
    // Of the 120 lines the first 100 are kept, so grid row 100 shows the value 99 of the line with
    // index 99. A full grid then refuses both adding and inserting.
    EXPECT_EQ(Editor.ClipButtonClick(text), 100);
    EXPECT_FALSE(Editor.Grid().CanAdd());
    EXPECT_FALSE(Editor.Grid().CanInsert());
    EXPECT_EQ(Cell(kFx, 100), "99");
    EXPECT_EQ(Editor.GroupCaption(), "Concentrated Loads at Pile Cap (100)");
}

TEST_F(CapConcLoads, ClipboardMessages) {
    Editor.ShowLoadCaseValues(2);
    bool set = false;
    // Without loads the callback is not called, which leaves whatever the clipboard holds
    // untouched.
    Editor.ToClipButtonClick([&](const std::string&) { set = true; });
    EXPECT_FALSE(set);
    // An empty optional stands for a clipboard without text. It returns 0 just like text without a
    // usable line, and the two differ in their message.
    EXPECT_EQ(Editor.ClipButtonClick(std::nullopt), 0);
    EXPECT_EQ(Editor.ClipButtonClick(std::string("Fx,Fy\r\n")), 0);
    EXPECT_EQ(Messages.Texts(), (Texts{"No data was copied to the Clipboard",
                                       "There is no text available on the Clipboard",
                                       "No data was copied from the Clipboard"}));
}

TEST_F(CapConcLoads, UpdateShowsOneLoadAgain) {
    GroupData->UseKipsLoading = 1;
    TGridTable& t = Loads(3);
    Editor.ShowLoadCaseValues(2);
    // The table is changed behind the grid, and the update rereads load 3: 7500 lb become "7.5".
    // Row 2 goes on showing its 10 lb as "0.01".
    t.SetFloatValue(1, 2, 7500);
    Editor.UpdateConcentratedLoad(2, 3);
    EXPECT_EQ(Cell(kFy, 3), "7.5");
    EXPECT_EQ(Cell(kFy, 2), "0.01");
    Editor.UpdateConcentratedLoad(2, 4); // no such load
    Editor.UpdateConcentratedLoad(5, 1); // no such case
}

TEST_F(CapConcLoads, ACaseThatDoesNotExistShowsAndStoresNothing) {
    // Case 7 lies beyond the two rows of Cases. Storing must not add rows to reach it, nor mark
    // the model.
    Editor.ShowLoadCaseValues(7);
    EXPECT_EQ(Editor.Grid().Rows(), 0);
    Editor.AssignConLoadCaseValues(7);
    EXPECT_EQ(Cases.RowCount(), 2);
    EXPECT_FALSE(Services.DataChanged());
}

} // namespace
