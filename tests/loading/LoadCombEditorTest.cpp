/*
 * Exercises the class that edits one load combination: its factor rows, cyclic choice, print
 * options and copying from another combination. Tests fill the shared tables through the base
 * class, then call Activate, which loads one combination into the editor. Row edits stay there
 * until AssignLoadCombValues writes them back, so checks on Editor show the working state and
 * checks through Entries or Combs the stored one. Copy reaches the tables without that commit.
 * Editor rows and combination numbers start at 1, table rows at 0.
 */
#include "LoadCombFixture.h"
#include "loading/LoadCombEditor.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace {

// Base classes are constructed before members, so Cases, Combs and Model exist by the time Editor
// is bound to them.
class LoadCombEditor : public ::testing::Test, protected TLoadCombModel {
protected:
    TLoadCombEditor Editor{Cases, Combs, *Model};
    TRecordingMessageSink Messages;

    // Three cases and three combinations: 1 holds cases 1 and 2, 2 case 3,
    // 3 case 2 with a cyclic model.
    void Open(int comb) {
        MakeCases(3);
        MakeCombinations({{"A", 0, {{1, 1.2}, {2, 1.6}}}, {"B", 0, {{3, 0.9}}}, {"C", 1, {{2, 2.0}}}});
        // Table row 2 is combination 3. The stored flag runs backwards: 0 means cyclic and 1
        // static. Both cells must be written before Activate, which reads them.
        Combs.SetIntValue(CombCol::Cyclic, 2, 0);
        Combs.SetIntValue(CombCol::NumberCycles, 2, 20);
        Editor.Activate(comb);
    }
    std::vector<TCombFactorRow> Rows() const {
        std::vector<TCombFactorRow> rows;
        for (int r = 1; r <= Editor.RowCount(); ++r)
            rows.push_back(Editor.Row(r));
        return rows;
    }
};

TEST_F(LoadCombEditor, ShowsTheCombinationAndItsCases) {
    Open(1);
    EXPECT_EQ(TLoadCombEditor::Caption(1, "A"), "Load Factors for Load Comb: 1 (A)");
    EXPECT_EQ(Editor.GroupCaption(), "Load Combination Factors (2)");
    EXPECT_EQ(Rows(), (std::vector<TCombFactorRow>{{1, 1.2}, {2, 1.6}}));
    EXPECT_EQ(Editor.CaseItems(),
              (std::vector<std::string>{"Case 1, C1(DL)", "Case 2, C2(LL)", "Case 3, C3(EQ)"}));
    EXPECT_EQ(TLoadCombEditor::LoadTypeAbbreviation(7), "(Hsl)");
    EXPECT_EQ(TLoadCombEditor::LoadTypeAbbreviation(12), "(Sp)");
    EXPECT_EQ(TLoadCombEditor::LoadTypeAbbreviation(40), "(Sp)");
    // Choice lists count from 0, so row 2, which holds case 2, shows item 1.
    EXPECT_EQ(Editor.CaseItem(2), 1);
    EXPECT_FALSE(Editor.Cyclic);
    EXPECT_EQ(Editor.FocusRow(), 1);
}

TEST_F(LoadCombEditor, ANewCombinationOpensEmptyAndStatic) {
    MakeCases(1);
    Model->NLCOMBS = 1;
    ::InitLoadCombValues(Combs, 0, TProgramSettings{}, false);
    Editor.Activate(1);
    EXPECT_EQ(Editor.RowCount(), 0);
    EXPECT_FALSE(Editor.Cyclic);
    EXPECT_EQ(Editor.MomentFactor, 1.0);
    EXPECT_EQ(Editor.ShearFactor, 1.0);
    EXPECT_FALSE(Editor.CopyEnabled()) << "one combination: nothing to copy";
}

TEST_F(LoadCombEditor, AddedRowsAreKeptAndRowsWithoutACaseDropped) {
    Open(2);
    Editor.AddRow();
    // AddRow starts with case 1 and factor 0, InsertRow with case 0. Only a missing case drops a
    // row at the commit, a zero factor does not, so {0, 0}, {3, 0.9}, {1, 0} is stored as two
    // entries.
    EXPECT_EQ(Editor.Row(2), (TCombFactorRow{1, 0.0}));
    EXPECT_EQ(Editor.FocusRow(), 2);
    Editor.SetFocusRow(1);
    Editor.InsertRow();
    EXPECT_EQ(Rows(), (std::vector<TCombFactorRow>{{0, 0.0}, {3, 0.9}, {1, 0.0}}));
    EXPECT_EQ(Editor.CaseItem(1), -1) << "the inserted row shows no case";
    Editor.AssignLoadCombValues(2);
    EXPECT_EQ(Entries(2), (TCombEntries{{3, 0.9}, {1, 0.0}}));
    EXPECT_EQ(Combs.GetDataValue(CombCol::Cases, 1)->RowCount(), 2);
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(LoadCombEditor, AStoredCaseZeroShowsNoCaseAndIsDropped) {
    MakeCases(2);
    MakeCombinations({{"A", 0, {{0, 1.0}, {2, 1.5}}}});
    Editor.Activate(1);
    EXPECT_EQ(Editor.CaseItem(1), -1);
    Editor.AssignLoadCombValues(1);
    EXPECT_EQ(Entries(1), (TCombEntries{{2, 1.5}}));
    // Loading again makes the former row 2 the first row. Item 0 in ChooseCase then means case 1,
    // not "no case".
    Editor.Activate(1);
    Editor.ChooseCase(1, 0);
    Editor.SetFactor(1, 0.5);
    Editor.AssignLoadCombValues(1);
    EXPECT_EQ(Entries(1), (TCombEntries{{1, 0.5}}));
}

TEST_F(LoadCombEditor, DeleteAsksAndClampsTheFocusedRow) {
    Open(1);
    Editor.SetFocusRow(2);
    Messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_FALSE(Editor.DeleteRow(true));
    EXPECT_EQ(Editor.RowCount(), 2);
    // The one queued answer is used up, and this second request goes through. Focus was on row 2
    // and falls back to 1, the last row left.
    EXPECT_TRUE(Editor.DeleteRow(true));
    EXPECT_EQ(Rows(), (std::vector<TCombFactorRow>{{1, 1.2}}));
    EXPECT_EQ(Editor.FocusRow(), 1);
    EXPECT_TRUE(Editor.DeleteRow(false));
    EXPECT_FALSE(Editor.CanDelete());
    Editor.AssignLoadCombValues(1);
    EXPECT_EQ(Combs.GetIntValue(CombCol::CaseNumber, 0), 0);
}

TEST_F(LoadCombEditor, HoldsAtMostAHundredFactorRows) {
    Open(2);
    while (Editor.CanAdd())
        Editor.AddRow();
    EXPECT_EQ(Editor.RowCount(), 100);
    EXPECT_FALSE(Editor.CanInsert());
}

TEST_F(LoadCombEditor, CopyListsTheOtherCombinationsAndCopiesTheChosenOne) {
    Open(2);
    EXPECT_EQ(Editor.CopyItems(), (std::vector<std::string>{"Comb 1,A", "Comb 3,C"}));
    Editor.Cyclic = true;
    // The open combination 2 is left out of the list, so item 1 stands for combination 3.
    Editor.ChooseCopyItem(1);
    EXPECT_EQ(Editor.CopySource(), 3);
    Editor.Copy();
    EXPECT_EQ(Name(2), "C");
    EXPECT_EQ(RunFlag(2), 1);
    EXPECT_EQ(Rows(), (std::vector<TCombFactorRow>{{2, 2.0}}));
    EXPECT_TRUE(Editor.Cyclic);
    EXPECT_EQ(Editor.Cycles, 20);
    EXPECT_TRUE(Services.DataChanged());
    Editor.ChooseCopyItem(-1);
    EXPECT_FALSE(Editor.CanCopy());
}

TEST_F(LoadCombEditor, CopyingAStaticCombinationStoresStatic) {
    Open(3);
    EXPECT_TRUE(Editor.Cyclic);
    Editor.ChooseCopyItem(0);
    Editor.Copy();
    EXPECT_FALSE(Editor.Cyclic);
    Editor.AssignLoadCombValues(3);
    EXPECT_EQ(Combs.GetIntValue(CombCol::Cyclic, 2), 1);
}

TEST_F(LoadCombEditor, PrintCodeAndOptionsRoundTrip) {
    Open(1);
    Combs.SetIntValue(CombCol::PrintingCode, 0, 1010);
    Combs.SetIntValue(CombCol::PrintingIncrement, 0, 5);
    Editor.Activate(1);
    // The decimal digits of the code carry the choices: 1010 has two digits set and turns two
    // options on.
    EXPECT_TRUE(Editor.Print.AtPileHeads);
    EXPECT_TRUE(Editor.Print.AtPileCapElements);
    EXPECT_FALSE(Editor.Print.AtPileCap);
    EXPECT_FALSE(Editor.Print.AlongPiles);
    EXPECT_FALSE(Editor.PrintIncrementEnabled());
    // Clearing the flag here makes it show whether the commit alone changed anything.
    Services.SetDataChanged(false);
    Editor.AssignLoadCombValues(1);
    EXPECT_EQ(Combs.GetIntValue(CombCol::PrintingCode, 0), 1010);
    EXPECT_FALSE(Services.DataChanged());

    Editor.Cyclic = true;
    Editor.SetCycles(0);
    Editor.StepPrintIncrement(200);
    Editor.ShearFactor = 0.75;
    Editor.AssignLoadCombValues(1);
    // Out-of-range input has been limited by now: 0 cycles is stored as 1, and a step of 200 from
    // an increment of 5 stops at 100.
    EXPECT_EQ(Combs.GetIntValue(CombCol::Cyclic, 0), 0);
    EXPECT_EQ(Combs.GetIntValue(CombCol::NumberCycles, 0), 1);
    EXPECT_EQ(Combs.GetIntValue(CombCol::PrintingIncrement, 0), 100);
    EXPECT_EQ(Combs.GetFloatValue(CombCol::ShearFactor, 0), 0.75);
    EXPECT_TRUE(Services.DataChanged());
}

} // namespace
