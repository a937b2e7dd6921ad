/*
 * Checks the grid editors for nodal displacements and for plate, node and beam loads on a meshed
 * cap. As with the other load grids, showing a case fills the grid, buttons and pastes work on the
 * grid, and assigning writes it to the tables. One class, TPlateLoadsEditor, serves several load
 * types chosen by the number given to its constructor, and each has its own columns and clipboard
 * lines. The tests share the global GroupData and MainTables(), which the fixture resets.
 */
#include "loads/NodalDisps.h"
#include "loads/PlateLoads.h"
#include "tables/GridClipboard.h"

#include "loading/CaseLoadTables.h"
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/UserNumberFormat.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Case 2 of a three-dimensional English model, messages and changes recorded.
class CapMeshLoads : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Cases.SetRowCount(2);
        // The loop relies on each table column directly following its count column, hence col + 1.
        for (int col : {CaseCol::NodalDispNumber, CaseCol::NodalLoadNumber,
                        CaseCol::NodalSpringNumber, CaseCol::BeamConcLoadNumber})
            CaseTable(2, col, col + 1, 0);
        // These springs belong to the model and not to a case, so clearing the case tables does
        // not reach them.
        MainTables().NodalConcSprings->SetRowCount(0);
    }
    void TearDown() override { GroupData.reset(); }

    TGridTable& Cases = *MainTables().LoadCases;
    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    TUserNumberFormat Format{'.'};
};

std::string Lines(int n, const std::string& line) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += line + "\r\n";
    return text;
}

TEST_F(CapMeshLoads, NodalDispNewRowsCopyTheRowAbove) {
    TNodalDispEditor editor;
    editor.ShowLoadCaseValues(2);
    TLoadGrid& grid = editor.Grid();
    ASSERT_TRUE(editor.AddButtonClick());
    // The first row has no row above to copy, so its columns start at "0".
    for (int col = 1; col < grid.ColCount(); ++col)
        EXPECT_EQ(grid.Cell(col, 1), "0") << col;
    // Column 4 is the flag for the value in column 5. The value is disabled while the flag is "0"
    // and becomes enabled once the flag is set to "1".
    EXPECT_FALSE(editor.ValueEnabled(5, 1));
    grid.SetCell(1, 1, "ALL");
    grid.SetCell(4, 1, "1");
    grid.SetCell(5, 1, "0.25");
    EXPECT_TRUE(editor.ValueEnabled(5, 1));
    ASSERT_TRUE(editor.AddButtonClick());
    EXPECT_EQ(grid.RowValues(2), grid.RowValues(1));
    // Inserting at row 1 again finds no row above, so the new row is zeros and the two existing
    // rows move down to 2 and 3.
    grid.SetFocusRow(1);
    ASSERT_TRUE(editor.InsertButtonClick());
    EXPECT_EQ(grid.Cell(1, 1), "0");
    // The new row takes position 3 and copies row 2, which was just renamed "N2". The old row 3
    // moves down, and its label is renumbered to "4".
    grid.SetFocusRow(3);
    grid.SetCell(1, 2, "N2");
    ASSERT_TRUE(editor.InsertButtonClick());
    EXPECT_EQ(grid.Cell(1, 3), "N2");
    EXPECT_EQ(grid.Cell(0, 4), "4");
}

TEST_F(CapMeshLoads, NodalDispKeepsAnUncheckedValue) {
    TNodalDispEditor editor;
    editor.ShowLoadCaseValues(2);
    editor.AddButtonClick();
    editor.Grid().SetCell(1, 1, "NS1");
    editor.Grid().SetCell(5, 1, "0.5"); // Ux value, its flag 0
    editor.Grid().SetCell(10, 1, "1");  // Rx flag
    editor.AssignPlateLoadCaseValues(2);
    // Stored columns are one lower than grid columns: the value in grid column 5 is field 4, its
    // flag is field 3, and the Rx flag is field 9.
    const TGridTable& t = *Cases.GetDataValue(CaseCol::NodalDisps, 1);
    ASSERT_EQ(Cases.GetIntValue(CaseCol::NodalDispNumber, 1), 1);
    EXPECT_EQ(t.GetStringValue(0, 0), "NS1");
    EXPECT_EQ(t.GetIntValue(3, 0), 0);
    EXPECT_DOUBLE_EQ(t.GetFloatValue(4, 0), 0.5);
    EXPECT_EQ(t.GetIntValue(9, 0), 1);
    TNodalDispEditor again;
    // A second editor reads the stored row afresh, which shows that an unflagged value also
    // survives the way back into the grid.
    again.ShowLoadCaseValues(2);
    EXPECT_EQ(again.Grid().RowValues(1), editor.Grid().RowValues(1));
}

TEST_F(CapMeshLoads, RowLimitAndPasteLimit) {
    TNodalDispEditor editor;
    editor.ShowLoadCaseValues(2);
    // The grid is full at 1000 rows, so neither adding nor inserting is possible.
    editor.Grid().SetRows(1000);
    EXPECT_FALSE(editor.Grid().CanAdd());
    EXPECT_FALSE(editor.Grid().CanInsert());
    const std::string line = "ALL,0,0,1,0.5,0,0,0,0,0,0,0,0,0,0";
    // A paste has its own, lower limit: of 150 valid lines of fifteen values, 100 are taken.
    EXPECT_EQ(editor.ClipButtonClick(Lines(150, line)), 100);
    EXPECT_EQ(Messages.Texts().back(), "100 row(s) were copied from Clipboard");
    // Sixteen values, and a flag of 2, are refused.
    EXPECT_EQ(editor.ClipButtonClick(Lines(2, line + ",7") + Lines(1, "ALL,0,0,2,0.5,0,0,0,0,0,0,0,0,0,0")), 0);
    EXPECT_EQ(Messages.Texts().back(), "No data was copied from Clipboard");
}

TEST_F(CapMeshLoads, BeamModesTakeTheirOwnLines) {
    TPlateLoadsEditor plates(0);
    plates.ShowValues(2);
    plates.AddButtonClick();
    std::string copied;
    plates.ToClipButtonClick([&](const std::string& text) { copied = text; });
    TPlateLoadsEditor beams(4);
    beams.ShowValues(2);
    // The text copied by mode 0 does not have the line form of mode 4, so it is refused as a
    // whole.
    EXPECT_EQ(beams.ClipButtonClick(copied), 0);
    EXPECT_EQ(Messages.Texts().back(), "No data was copied from Clipboard");
    // The first value is a code that is checked for its range: 1 is accepted and kept as a number
    // in the cell, while 2 refuses the line.
    EXPECT_EQ(beams.ClipButtonClick("1,B1,0,0,1,2,3,4,5,6\r\n"), 1);
    EXPECT_EQ(beams.Grid().Cell(1, 1), "1"); // "Global"
    EXPECT_EQ(beams.ClipButtonClick("2,B1,0,0,1,2,3,4,5,6\r\n"), 0);
}

TEST_F(CapMeshLoads, KipsShowAndStoreAsPounds) {
    GroupData->UseKipsLoading = 1;
    TGridTable& t = CaseTable(2, CaseCol::BeamConcLoadNumber, CaseCol::BeamConcLoads, 1);
    // The stored order differs from the order on screen: the force in field 3 appears in column 6,
    // and the position in field 10 appears in column 5. Kips scale the force, 25000 to "25", but
    // not the position.
    t.SetFloatValue(3, 0, 25000);
    t.SetFloatValue(10, 0, 3);
    TPlateLoadsEditor editor(6);
    editor.ShowValues(2);
    EXPECT_EQ(editor.Grid().Cell(5, 1), "3");  // Pos
    EXPECT_EQ(editor.Grid().Cell(6, 1), "25"); // Fx
    editor.Grid().SetCell(7, 1, "2");          // Fy
    editor.AssignValues(2);
    EXPECT_DOUBLE_EQ(t.GetFloatValue(3, 0), 25000);
    EXPECT_DOUBLE_EQ(t.GetFloatValue(4, 0), 2000);
    EXPECT_DOUBLE_EQ(t.GetFloatValue(10, 0), 3);
}

TEST_F(CapMeshLoads, ModelSpringsLeaveTheCasesAlone) {
    // The second argument selects the springs of the model. Their count goes to NSPRNODE and their
    // rows to NodalConcSprings, and the case number passed in leaves case 2 untouched.
    TPlateLoadsEditor model(3, true);
    EXPECT_EQ(model.WindowCaption(2, "Dead"), "Concentrated Springs at Nodes");
    model.ShowValues(2);
    model.AddButtonClick();
    model.AddButtonClick();
    model.AssignValues(2);
    EXPECT_EQ(GroupData->NSPRNODE, 2);
    EXPECT_EQ(MainTables().NodalConcSprings->RowCount(), 2);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::NodalSpringNumber, 1), 0);

    // The same mode without that argument stores into case 2, and the two springs of the model
    // must remain.
    TPlateLoadsEditor perCase(3);
    perCase.ShowValues(2);
    perCase.AddButtonClick();
    perCase.AssignValues(2);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::NodalSpringNumber, 1), 1);
    EXPECT_EQ(GroupData->NSPRNODE, 2);
    EXPECT_EQ(MainTables().NodalConcSprings->RowCount(), 2);
}

TEST_F(CapMeshLoads, UnchangedRowsDoNotMarkTheModel) {
    TGridTable& t = CaseTable(2, CaseCol::NodalLoadNumber, CaseCol::NodalLoads, 1);
    t.SetFloatValue(3, 0, 0.1);
    TPlateLoadsEditor editor(2);
    editor.ShowValues(2);
    // Calls made while showing are dropped, so that the check sees just those made by
    // AssignValues.
    Services.Calls.clear();
    editor.AssignValues(2);
    EXPECT_TRUE(Services.Calls.empty());
    EXPECT_DOUBLE_EQ(t.GetFloatValue(3, 0), 0.1);
}

} // namespace
