/*
 * Checks the load-case list: showing and editing rows, adding, inserting and deleting cases,
 * focus, and envelope choices. Edits wait in the list until AssignLoadCases, while adding,
 * inserting and deleting change the tables directly. Renumbering must keep three things in step:
 * the case rows with their nested tables, the case numbers inside combinations, and the stored
 * results, which become invalid. The fake window counts those invalidations.
 */
#include "LoadCaseListFixture.h"
#include "CaseLoadTables.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using TEntries = std::vector<std::pair<int, double>>;

// The model is a base class so that its tables exist before the List member, which is built from
// them.
class LoadCaseList : public ::testing::Test, protected TLoadCaseModel {
protected:
    TLoadCaseList List{Cases, Combs, *Model, Window};
    TRecordingMessageSink Messages;

    void Open(int cases) {
        MakeCases(cases);
        // Activate comes after the cases are made, since the list takes its rows from the tables
        // at that point.
        List.Activate();
    }

    // Reads every row of the nested table, regardless of the separate count column, so leftover or
    // missing rows show up. CombinationCount checks that column on its own.
    TEntries Combination(int m) const {
        TEntries entries;
        const TGridTable& table = *Combs.GetDataValue(CombCol::Cases, m - 1);
        for (int row = 0; row < table.RowCount(); ++row)
            entries.emplace_back(table.GetIntValue(CombCaseCol::Case, row),
                                 table.GetFloatValue(CombCaseCol::Factor, row));
        return entries;
    }
    int CombinationCount(int m) const { return Combs.GetIntValue(CombCol::CaseNumber, m - 1); }

    void SetCombinations(const std::vector<TEntries>& combinations) {
        Model->NLCOMBS = static_cast<int>(combinations.size());
        for (size_t m = 0; m < combinations.size(); ++m)
            SetCombination(static_cast<int>(m) + 1, combinations[m]);
        // Marks the first combination as having results, so that a test can see the mark being
        // cleared.
        Combs.SetIntValue(CombCol::Status, 0, 1);
    }
};

TEST_F(LoadCaseList, ShowsTheCasesOfTheModel) {
    Open(3);
    ASSERT_EQ(List.CaseCount(), 3);
    EXPECT_EQ(List.Row(2).Name, "C2");
    EXPECT_EQ(List.Row(2).LoadType, 1);
    EXPECT_EQ(List.Row(2).ScaleFactor, 2.0);
    // The column is coded in reverse: 0 runs the case and 1 skips it. SetRun(2, true) therefore
    // commits a 0.
    EXPECT_EQ(List.Row(2).RunAnalysis, 1);
    EXPECT_EQ(List.GroupCaption(), "Load Cases Definition (3)");
    EXPECT_EQ(List.FocusRow(), 1);
    EXPECT_EQ(LoadTypeNames().size(), 13u);
    EXPECT_EQ(LoadTypeNames()[12], "Special, Sp");
}

TEST_F(LoadCaseList, EditsReachTheTableWhenCommittedAndMarkTheModelChanged) {
    Open(2);
    // Committing with no edits must leave the changed flag alone, so values are compared before
    // they are written.
    List.AssignLoadCases();
    EXPECT_FALSE(Services.DataChanged()) << "an unchanged list changes nothing";

    List.SetName(2, "Wind");
    List.SetLoadType(2, 4);
    // Fifteen digits show that the factor passes through the list without being rounded to a
    // display format.
    List.SetScaleFactor(2, 0.123456789012345);
    List.SetRun(2, true);
    // Editing a row also moves the focus to it.
    EXPECT_EQ(List.FocusRow(), 2);
    EXPECT_EQ(Cases.GetStringValue(CaseCol::Name, 1), "C2") << "not before the commit";
    List.AssignLoadCases();
    EXPECT_EQ(Cases.GetStringValue(CaseCol::Name, 1), "Wind");
    EXPECT_EQ(Cases.GetIntValue(CaseCol::LoadType, 1), 4);
    EXPECT_EQ(Cases.GetFloatValue(CaseCol::ScaleFactor, 1), 0.123456789012345);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::RunAnalysis, 1), 0);
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(LoadCaseList, InsertingMovesTheCasesAndTheirCombinationReferencesDown) {
    Open(3);
    SetCombinations({{{1, 1.2}, {2, 1.6}, {3, 0.5}}});
    List.SetFocusRow(2);
    List.Insert();

    ASSERT_EQ(List.CaseCount(), 4);
    EXPECT_EQ(Model->NLCASES, 4);
    // Inserting at row 2 leaves case 1 in place and raises the references 2 and 3 to 3 and 4. The
    // factors stay with their cases, so 1.6 still applies to the case named C2.
    EXPECT_EQ(Combination(1), (TEntries{{1, 1.2}, {3, 1.6}, {4, 0.5}}));
    EXPECT_EQ(CombinationCount(1), 3);
    // The new case starts as a new one; the others keep their values.
    EXPECT_EQ(List.Row(2).Name, "Load Case 2i");
    EXPECT_EQ(List.Row(2).LoadType, 0);
    EXPECT_EQ(List.Row(2).ScaleFactor, 1.0);
    EXPECT_EQ(List.Row(2).RunAnalysis, 0);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::ConcLoadNumber, 1), 0);
    EXPECT_EQ(List.Row(3).Name, "C2");
    EXPECT_EQ(List.Row(3).ScaleFactor, 2.0);
    EXPECT_EQ(List.Row(3).RunAnalysis, 1);
    // Fx sits in a nested table, so this shows that the loads travel with the row and not just its
    // plain columns.
    EXPECT_EQ(Fx(3), 2.0);
    EXPECT_EQ(Fx(4), 3.0);
    // Results on disk belong to the old numbers.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Cases.GetIntValue(CaseCol::Status, row), 0);
    EXPECT_EQ(Combs.GetIntValue(CombCol::Status, 0), 0);
    // One insertion reports one invalidation, however many cases it moves.
    EXPECT_EQ(Window.Invalidated, 1);
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(LoadCaseList, InsertedCaseTakesTheColumnDefaultsNotTheDisplacedCase) {
    Open(2);
    Cases.SetIntValue(CaseCol::PrintingCode, 0, 1111);
    Cases.SetIntValue(CaseCol::PushOverKode, 0, 1);
    // A nested table is marked too, since resetting the plain columns alone would leave the
    // displaced case's output choices in the new one.
    Cases.GetDataValue(CaseCol::OutputVars, 0)->SetIntValue(0, 0, 1);
    List.SetFocusRow(1);
    List.Insert();
    EXPECT_EQ(Cases.GetIntValue(CaseCol::PrintingCode, 0), 1);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::PushOverKode, 0), 0);
    EXPECT_EQ(Cases.GetDataValue(CaseCol::OutputVars, 0)->GetIntValue(0, 0), 0);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::PrintingCode, 1), 1111) << "moved with its case";
}

// One deletion from four cases, with the combinations before and after. CountsAfter runs parallel
// to After and holds the count column, which must shrink with the rows.
struct TDeleteCase {
    const char* Name;
    int Deleted;
    std::vector<TEntries> Before;
    std::vector<TEntries> After;
    std::vector<int> CountsAfter;
};

// Deleting case d removes the entries for d and lowers higher numbers by one: without case 2, the
// entry {3, 0.5} becomes {2, 0.5}. An entry for case 0 is kept if the combination did not use the
// deleted case, and dropped if it did.
TEST_F(LoadCaseList, DeletingRenumbersTheCombinations) {
    const TDeleteCase cases[] = {
        {"a used case goes with its factor", 2,
         {{{1, 1.2}, {2, 1.6}, {3, 0.5}}},
         {{{1, 1.2}, {2, 0.5}}},
         {2}},
        {"an unused case renumbers and keeps every entry", 2,
         {{{1, 1.0}, {0, 2.0}, {3, 0.5}}},
         {{{1, 1.0}, {0, 2.0}, {2, 0.5}}},
         {3}},
        {"the only case of a combination leaves it empty", 3,
         {{{3, 1.5}}, {{1, 1.0}, {4, 2.0}}},
         {{}, {{1, 1.0}, {3, 2.0}}},
         {0, 2}},
        {"a 0 entry goes with a deleted case", 1,
         {{{1, 1.0}, {0, 2.0}, {4, 0.5}}},
         {{{3, 0.5}}},
         {1}},
    };
    for (const TDeleteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each pass starts from four fresh cases, because the pass before left three.
        Open(4);
        SetCombinations(c.Before);
        List.SetFocusRow(c.Deleted);
        ASSERT_TRUE(List.Delete(false));
        EXPECT_EQ(List.CaseCount(), 3);
        for (size_t m = 0; m < c.After.size(); ++m) {
            EXPECT_EQ(Combination(int(m) + 1), c.After[m]) << "combination " << m + 1;
            EXPECT_EQ(CombinationCount(int(m) + 1), c.CountsAfter[m]);
        }
    }
}

TEST_F(LoadCaseList, DeletingMovesTheLaterCasesUp) {
    Open(3);
    List.SetFocusRow(2);
    ASSERT_TRUE(List.Delete(false));
    EXPECT_EQ(Model->NLCASES, 2);
    EXPECT_EQ(Cases.RowCount(), 2);
    EXPECT_EQ(List.Row(2).Name, "C3");
    EXPECT_EQ(Fx(2), 3.0);
    EXPECT_EQ(Window.Invalidated, 1);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::Status, 0), 0);
}

TEST_F(LoadCaseList, WithoutCombinationsTheCombinationTableStaysAsItIs) {
    Open(3);
    Model->NLCOMBS = 0;
    SetCombination(1, {{2, 1.0}});
    // Zeroed again after SetCombination, so that the number of combinations is 0 whatever that
    // helper does to it.
    Model->NLCOMBS = 0;
    List.SetFocusRow(1);
    // With combinations in use, this would turn the reference 2 into 3, and the deletion of row 3
    // would then remove the entry.
    List.Insert();
    List.SetFocusRow(3);
    List.Delete(false);
    EXPECT_EQ(Combination(1), (TEntries{{2, 1.0}}));
}

TEST_F(LoadCaseList, ACombinationWithNoCasesInUseIsLeftAlone) {
    Open(3);
    SetCombinations({{{2, 1.0}}});
    // The row remains but the count says no case is in use. The count decides, so even deleting
    // case 2 leaves the row untouched.
    Combs.SetIntValue(CombCol::CaseNumber, 0, 0);
    List.SetFocusRow(2);
    List.Delete(false);
    EXPECT_EQ(Combination(1), (TEntries{{2, 1.0}}));
    EXPECT_EQ(CombinationCount(1), 0);
}

TEST_F(LoadCaseList, DeletionAsksWhenConfirmationIsOn) {
    Open(3);
    List.SetFocusRow(3);
    // One refusal is queued. The second deletion finds no queued answer and goes ahead, so the
    // sink's default reply counts as consent.
    Messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_FALSE(List.Delete(true));
    EXPECT_EQ(List.CaseCount(), 3);
    EXPECT_FALSE(Services.DataChanged());
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_EQ(Messages.Texts()[0], "Do you want to delete load case in row 3");

    EXPECT_TRUE(List.Delete(true));
    EXPECT_EQ(List.CaseCount(), 2);
    EXPECT_EQ(List.FocusRow(), 2) << "lowered to the last case";
}

TEST_F(LoadCaseList, TheListHoldsAtMostTheCasesTheTableAllows) {
    // The limit is 200 cases: Add at the limit does nothing, and one deletion makes room again.
    Open(200);
    EXPECT_FALSE(List.CanAdd());
    EXPECT_FALSE(List.CanInsert());
    List.Add();
    EXPECT_EQ(List.CaseCount(), 200);
    List.Delete(false);
    EXPECT_TRUE(List.CanAdd());
    EXPECT_TRUE(List.CanInsert());

    Open(0);
    // The table has a row while the model has no cases; the model's number decides what belongs to
    // the list.
    Cases.SetRowCount(1); // as in a new model
    List.AssignLoadCases();
    EXPECT_FALSE(Services.DataChanged()) << "a row beyond the cases is not stored";
    EXPECT_TRUE(List.CanAdd());
    EXPECT_FALSE(List.CanInsert());
    EXPECT_FALSE(List.CanDelete());
    EXPECT_FALSE(List.Delete(false));
    // A focus of 0 means that no row is focused, which is also why inserting and deleting are not
    // possible.
    EXPECT_EQ(List.FocusRow(), 0);
}

TEST_F(LoadCaseList, AddedCaseIsNewAtTheEndAndFocused) {
    Open(2);
    // A row the table holds beyond the cases is no case.
    Cases.SetRowCount(3);
    // Leaves a stale value in the row that the added case will take. Add must reset it to the
    // default 1 rather than adopt 1111.
    Cases.SetIntValue(CaseCol::PrintingCode, 2, 1111);
    List.Add();
    ASSERT_EQ(List.CaseCount(), 3);
    EXPECT_EQ(List.FocusRow(), 3);
    EXPECT_EQ(List.Row(3).Name, "Load Case 3");
    EXPECT_EQ(List.Row(3).ScaleFactor, 1.0);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::PrintingCode, 2), 1);
    EXPECT_EQ(Model->NLCASES, 3);
    EXPECT_EQ(Window.Invalidated, 0) << "no case changed its number";
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(LoadCaseList, RunHeadingMarksEveryCaseAnalysedThenSkipped) {
    Open(4);
    // The cases start mixed, with 1 and 3 run and 2 and 4 skipped. The first call makes all of
    // them run, and each further call flips them together.
    for (int expected : {0, 1, 0}) {
        List.RunAll();
        List.AssignLoadCases();
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(Cases.GetIntValue(CaseCol::RunAnalysis, row), expected);
    }
}

TEST_F(LoadCaseList, FocusedCaseOutlivesAReactivation) {
    Open(5);
    List.SetFocusRow(4);
    List.Activate();
    EXPECT_EQ(List.FocusRow(), 4);
    // With two cases left, the focus on row 4 is lowered to the last row. SetFocusRow instead
    // ignores a row that does not exist and keeps the current one.
    MakeCases(2);
    List.Activate();
    EXPECT_EQ(List.FocusRow(), 2);
    List.SetFocusRow(7);
    EXPECT_EQ(List.FocusRow(), 2) << "no such case";
}

TEST_F(LoadCaseList, EnvelopeChoicesAreCommittedAsCodes) {
    MakeCases(3);
    Model->KodeCASESEnv = 1;
    // Coded by digits like the print choices of a case; the hundreds digit is 0, so printing along
    // the piles is off and the increment is disabled. The commit must still write back the same
    // code.
    Model->KodeCASESEnvPrint = 1011;
    Model->KodeCASESEnvPrintInc = 5;
    List.Activate();
    const TEnvelopeOptions& envelope = List.Envelope();
    EXPECT_TRUE(envelope.Calculate());
    EXPECT_TRUE(envelope.Print().AtPileCapElements);
    EXPECT_FALSE(envelope.Print().AlongPiles);
    EXPECT_FALSE(envelope.IncrementEnabled());
    List.AssignLoadCases();
    EXPECT_EQ(Model->KodeCASESEnvPrint, 1011);
    EXPECT_FALSE(Services.DataChanged());

    // With one case left, no envelopes.
    List.Delete(false);
    List.Delete(false);
    List.AssignLoadCases();
    EXPECT_EQ(Model->KodeCASESEnv, 0);
}

TEST_F(LoadCaseList, OneCaseComputesNoEnvelopes) {
    MakeCases(1);
    Model->KodeCASESEnv = 1;
    List.Activate();
    EXPECT_FALSE(List.Envelope().Enabled());
    List.AssignLoadCases();
    EXPECT_EQ(Model->KodeCASESEnv, 0);
    // The user edited nothing, but the commit replaces the stored 1 by 0, and that counts as a
    // change.
    EXPECT_TRUE(Services.DataChanged()) << "the stored code changed";
}

TEST_F(LoadCaseList, CombinationsNeedACaseWithoutSpecifiedDisplacements) {
    Open(2);
    EXPECT_TRUE(List.CombinationsAllowed());
    for (int row = 0; row < 2; ++row)
        Cases.SetIntValue(CaseCol::SpecifiedDisp, row, 1);
    // Every case now has specified displacements, so none is left to combine. The columns are read
    // at the time of the call, without another Activate.
    EXPECT_FALSE(List.CombinationsAllowed());
    Open(0);
    EXPECT_FALSE(List.CombinationsAllowed());
}

} // namespace
