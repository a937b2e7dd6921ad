/*
 * Checks the editor of a single load case: its cycle and print choices, copying from another case,
 * the switch to a specified-loads record, and the exclusion between foundation stiffness and
 * push-over. Cycle and print choices stay in the editor until Commit, while copying and switching
 * act on the tables at once. Activate loads a case by its number from 1, whereas table rows count
 * from 0.
 */
#include "loading/LoadCaseEditor.h"

#include "loading/CaseLoadTables.h"
#include "loading/LoadCaseListFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Four cases "C1" ... "C4" (TLoadCaseModel), case k with one concentrated
// load Fx = k.
class LoadCaseEditor : public ::testing::Test {
protected:
    void SetUp() override { Fixture.MakeCases(4); }

    TLoadCaseModel Fixture;
    TGridTable& Cases = Fixture.Cases;
    TLoadCaseEditor Editor{Fixture.Cases, *Fixture.Model};

    bool Changed() const { return Fixture.Services.DataChanged(); }
    // Takes the case number and reads the row before it, so tests can name cases as the editor
    // does.
    int Int(int column, int k) const { return Cases.GetIntValue(column, k - 1); }
};

TEST_F(LoadCaseEditor, ANewCaseShowsOneCycleAndStoresIt) {
    Fixture.Window.InitLoadCaseValues(1);
    Editor.Activate(2);
    EXPECT_FALSE(Editor.Cyclic);
    EXPECT_FALSE(Editor.CyclesEnabled());
    EXPECT_EQ(Editor.Cycles, 1);
    Editor.Commit();
    EXPECT_EQ(Int(CaseCol::NumberCycles, 2), 1);
    // The column is coded the other way round from the property: 1 means not cyclic and 0 cyclic.
    EXPECT_EQ(Int(CaseCol::Cyclic, 2), 1);
    EXPECT_TRUE(Changed());
}

TEST_F(LoadCaseEditor, ValuesGoBackAsTheColumnsCodeThem) {
    Cases.SetIntValue(CaseCol::Cyclic, 0, 0);
    Cases.SetIntValue(CaseCol::NumberCycles, 0, 40);
    // Each decimal digit is one choice, units first: 1011 gives true, true, false, true. The
    // hundreds digit is AlongPiles, and while it is 0 the increment is disabled.
    Cases.SetIntValue(CaseCol::PrintingCode, 0, 1011);
    Cases.SetIntValue(CaseCol::PrintingIncrement, 0, 0);
    Editor.Activate(1);
    EXPECT_TRUE(Editor.Cyclic);
    EXPECT_EQ(Editor.Cycles, 40);
    EXPECT_EQ(Editor.Print, (TPrintChoices{true, true, false, true}));
    EXPECT_FALSE(Editor.PrintIncrementEnabled());
    EXPECT_EQ(Editor.PrintIncrement, 1);
    // Unchanged values store nothing new.
    Cases.SetIntValue(CaseCol::PrintingIncrement, 0, 1);
    Editor.Commit();
    EXPECT_FALSE(Changed());

    Editor.Cyclic = false;
    Editor.Print.AtPileHeads = false;
    Editor.Print.AlongPiles = true;
    Editor.StepPrintIncrement(200);
    Editor.Commit();
    EXPECT_EQ(Int(CaseCol::Cyclic, 1), 1);
    // Clearing the tens digit and setting the hundreds digit turns 1011 into 1101.
    EXPECT_EQ(Int(CaseCol::PrintingCode, 1), 1101);
    // Stepping by 200 from 1 stops at the upper limit of 100.
    EXPECT_EQ(Int(CaseCol::PrintingIncrement, 1), 100);
    EXPECT_TRUE(Changed());
}

TEST_F(LoadCaseEditor, TheCopyListSkipsTheCaseEdited) {
    Editor.Activate(2);
    EXPECT_EQ(Editor.CopyItems(),
              (std::vector<std::string>{"Case 1,C1", "Case 3,C3", "Case 4,C4"}));
    EXPECT_FALSE(Editor.CanCopy());
    Editor.ChooseCopyItem(0);
    EXPECT_EQ(Editor.CopySource(), 1);
    // Item indexes start at 0 and leave out the edited case, so with case 2 active, item 1 is case
    // 3 and item 0 is case 1.
    Editor.ChooseCopyItem(1);
    EXPECT_EQ(Editor.CopySource(), 3);
    EXPECT_EQ(Editor.CopySourceItem(), 1);
    // Activated again, the list holds each other case once and the source stays.
    Editor.Activate(2);
    EXPECT_EQ(Editor.CopyItems().size(), 3u);
    EXPECT_EQ(Editor.CopySource(), 3);
    Editor.ChooseCopyItem(-1);
    EXPECT_FALSE(Editor.CanCopy());

    Fixture.MakeCases(1);
    Editor.Activate(1);
    EXPECT_TRUE(Editor.CopyItems().empty());
}

TEST_F(LoadCaseEditor, CopyTakesTheWholeSourceCase) {
    Cases.SetIntValue(CaseCol::NumberCycles, 2, 7);
    Cases.SetIntValue(CaseCol::Cyclic, 2, 0);
    Editor.Activate(2);
    Editor.ChooseCopyItem(1);
    Editor.Copy();
    // The name is copied along with the loads, so the list then has two cases called "C3".
    EXPECT_EQ(Cases.GetStringValue(CaseCol::Name, 1), "C3");
    EXPECT_EQ(Fixture.Fx(2), 3.0);
    // Copy also reloads the editor; otherwise the next Commit would write the old choices over the
    // copied ones.
    EXPECT_TRUE(Editor.Cyclic);
    EXPECT_EQ(Editor.Cycles, 7);
    EXPECT_TRUE(Changed());
}

TEST_F(LoadCaseEditor, SwitchingToTheRecordAndBackKeepsTheLoading) {
    // This reference is kept through both switches, so the row removed and later rebuilt is seen
    // in the same nested table.
    TGridTable& loads = CaseTable(1, CaseCol::ConcLoadNumber, CaseCol::ConcLoads, 1);
    loads.SetFloatValue(0, 0, 0.0);
    loads.SetFloatValue(1, 0, 10.0);
    loads.SetFloatValue(6, 0, 5.0);
    Editor.Activate(1);
    Editor.SetSpecifiedLoads(true);
    EXPECT_TRUE(Changed());
    EXPECT_TRUE(Editor.SpecifiedLoads());
    EXPECT_EQ(Int(CaseCol::ConcLoadNumber, 1), 0);
    EXPECT_EQ(loads.RowCount(), 0);
    const TGridTable& record = *Cases.GetDataValue(CaseCol::DispLoads, 0);
    // The loading is moved to other columns, not copied by position: column 1 goes to 9 and column
    // 6 to 18.
    EXPECT_EQ(record.GetFloatValue(9, 0), 10.0);
    EXPECT_EQ(record.GetFloatValue(18, 0), 5.0);
    EXPECT_FALSE(Editor.ConcLoadsEnabled());
    EXPECT_TRUE(Editor.DispLoadsEnabled());
    EXPECT_FALSE(Editor.FoundStiffEnabled());

    // The concentrated row was deleted, so its values can come back from the record alone.
    Editor.SetSpecifiedLoads(false);
    EXPECT_FALSE(Editor.SpecifiedLoads());
    EXPECT_EQ(Int(CaseCol::ConcLoadNumber, 1), 1);
    ASSERT_EQ(loads.RowCount(), 1);
    EXPECT_EQ(loads.GetFloatValue(1, 0), 10.0);
    EXPECT_EQ(loads.GetFloatValue(6, 0), 5.0);
    EXPECT_TRUE(Editor.ConcLoadsEnabled());
}

// Guards columns against loss: Commit may clear the stiffness after a switch made in this editor,
// but not because the record is merely in use.
TEST_F(LoadCaseEditor, TheCommitClearsStiffnessOnlyAfterTheSwitchWasTurnedOnHere) {
    CaseTable(1, CaseCol::FoundStiffNumber, CaseCol::FoundStiff, 3);
    Editor.Activate(1);
    Editor.SetSpecifiedLoads(true);
    Editor.Commit();
    EXPECT_EQ(Int(CaseCol::FoundStiffNumber, 1), 0);
    EXPECT_EQ(Cases.GetDataValue(CaseCol::FoundStiff, 0)->RowCount(), 0);

    // A case that arrives with the record in use keeps its columns.
    CaseTable(2, CaseCol::FoundStiffNumber, CaseCol::FoundStiff, 3);
    Cases.SetIntValue(CaseCol::SpecifiedDisp, 1, 1);
    // A second editor starts without the switch made above, so what it commits depends on case 2
    // alone.
    TLoadCaseEditor other(Cases, *Fixture.Model);
    other.Activate(2);
    EXPECT_TRUE(other.SpecifiedLoads());
    other.SetSpecifiedLoads(true); // already in use: nothing is converted
    other.Commit();
    EXPECT_EQ(Int(CaseCol::FoundStiffNumber, 2), 3);
    EXPECT_EQ(Int(CaseCol::ConcLoadNumber, 2), 1);
    EXPECT_EQ(Fixture.Fx(2), 2.0);

    // So does one that a copy brings.
    Editor.ChooseCopyItem(0);
    Editor.Copy();
    Editor.Commit();
    EXPECT_EQ(Int(CaseCol::FoundStiffNumber, 1), 3);
    EXPECT_EQ(Int(CaseCol::ConcLoadNumber, 1), 1);
}

TEST_F(LoadCaseEditor, FoundationStiffnessAndPushOverExcludeEachOther) {
    Editor.Activate(1);
    EXPECT_TRUE(Editor.FoundStiffEnabled());
    EXPECT_TRUE(Editor.PushOverEnabled());
    // Written straight to the table after Activate: the enabled states and indicators are read
    // from the columns on each call, not remembered.
    Cases.SetIntValue(CaseCol::FoundStiffNumber, 0, 4);
    EXPECT_FALSE(Editor.PushOverEnabled());
    EXPECT_TRUE(Editor.Indicator(CaseCol::FoundStiffNumber));
    Cases.SetIntValue(CaseCol::PushOverNumber, 0, 9);
    EXPECT_FALSE(Editor.FoundStiffEnabled());

    // When both columns are filled, the dialog that has just returned wins, and the other's count
    // is set to 0.
    Editor.FoundStiffReturned();
    EXPECT_EQ(Int(CaseCol::PushOverNumber, 1), 0);
    EXPECT_EQ(Int(CaseCol::FoundStiffNumber, 1), 4);
    Cases.SetIntValue(CaseCol::PushOverNumber, 0, 9);
    Editor.PushOverReturned();
    EXPECT_EQ(Int(CaseCol::FoundStiffNumber, 1), 0);
    EXPECT_FALSE(Editor.FoundStiffEnabled());
    EXPECT_TRUE(Editor.PushOverEnabled());
}

TEST(LoadCaseEditorCaption, NamesTheCase) {
    EXPECT_EQ(TLoadCaseEditor::Caption(3, "Wind"), "Loading for Load Case: 3 (Wind)");
}

} // namespace
