/*
 * Exercises the list of all load combinations, with its envelope options and factor files.
 * Activate loads names and run flags from the tables, and edits of these wait in the list until
 * AssignLoadCombs stores them. Insert, Delete and reading a file act on the tables at once,
 * because whole rows with their nested data have to move. Tests therefore compare three things:
 * the list rows, the stored columns, and the side effects on the change flag and on the window's
 * count of invalidations.
 */
#include "LoadCombFixture.h"
#include "loading/LoadCombList.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// List works on the tables of the base class and reports to its Window, whose Invalidated count
// shows how often an operation discarded earlier results. Messages stands in for the user when a
// delete asks for confirmation.
class LoadCombList : public ::testing::Test, protected TLoadCombModel {
protected:
    TLoadCombList List{Cases, Combs, *Model, Window};
    TRecordingMessageSink Messages;

    // A, B, C with run flags yes, no, yes over three cases.
    void OpenABC() {
        MakeCases(3);
        MakeCombinations({{"A", 0, {{1, 1.0}}}, {"B", 1, {{2, 2.0}}}, {"C", 0, {{3, 3.0}}}});
        List.Activate();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int m = 1; m <= List.CombCount(); ++m)
            names.push_back(List.Row(m).Name);
        return names;
    }
    // Returns the stored form of the flag, in which 0 means the combination is analysed and 1 that
    // it is left out.
    std::vector<int> Runs() const {
        std::vector<int> runs;
        for (int m = 1; m <= List.CombCount(); ++m)
            runs.push_back(List.Row(m).RunAnalysis);
        return runs;
    }
};

TEST_F(LoadCombList, ShowsAndCommitsNamesRunFlagsAndEnvelopeCodes) {
    OpenABC();
    EXPECT_EQ(List.GroupCaption(), "Load Combinations Definition (3)");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(List.FocusRow(), 1);
    List.AssignLoadCombs();
    EXPECT_FALSE(Services.DataChanged()) << "an unchanged list changes nothing";

    List.SetName(2, "Wind");
    List.SetRun(3, false);
    // Naming row 2 and then switching row 3 leaves FocusRow at 2 but CombNumber at 3, so the two
    // are separate positions and must not be used for each other.
    EXPECT_EQ(List.FocusRow(), 2);
    EXPECT_EQ(List.CombNumber(), 3);
    EXPECT_EQ(Name(2), "B") << "edits wait for the commit";
    List.AssignLoadCombs();
    EXPECT_EQ(Name(2), "Wind");
    // SetRun takes true for "run", while the column stores the opposite: false became 1.
    EXPECT_EQ(RunFlag(3), 1);
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(LoadCombList, PrintCode1111RoundTripsInAFlexibleCapModel) {
    OpenABC();
    Model->FLEXCAP = 1;
    Model->KodeCOMBSEnv = 1;
    Model->KodeCOMBSEnvPrint = 1111;
    Model->KodeCOMBSEnvPrintInc = 7;
    // OpenABC has already activated the list with the old model values, so it has to be activated
    // again to load the envelope settings.
    List.Activate();
    const TPrintChoices& print = List.Envelope().Print();
    EXPECT_TRUE(print.AtPileCap && print.AtPileHeads && print.AlongPiles && print.AtPileCapElements);
    EXPECT_TRUE(List.Envelope().Calculate());
    List.AssignLoadCombs();
    EXPECT_EQ(Model->KodeCOMBSEnvPrint, 1111);
    EXPECT_EQ(Model->KodeCOMBSEnvPrintInc, 7);
    EXPECT_EQ(Model->KodeCOMBSEnv, 1);
    EXPECT_FALSE(Services.DataChanged());
}

TEST_F(LoadCombList, InsertGivesANewCombinationAndMovesTheOthersWithTheirData) {
    OpenABC();
    List.SetFocusRow(2);
    List.Insert();
    // The new row goes in front of the focused row 2. B and C become 3 and 4 and must take their
    // entries and run flags along.
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Load Comb 2i", "B", "C"}));
    EXPECT_EQ(Runs(), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(Model->NLCOMBS, 4);
    EXPECT_EQ(Entries(1), (TCombEntries{{1, 1.0}}));
    EXPECT_EQ(Entries(2), TCombEntries{}) << "a new combination holds no case";
    EXPECT_EQ(Combs.GetFloatValue(CombCol::MomentFactor, 1), 1.0);
    EXPECT_EQ(Combs.GetIntValue(CombCol::Cyclic, 1), 1);
    EXPECT_EQ(Entries(3), (TCombEntries{{2, 2.0}}));
    EXPECT_EQ(Entries(4), (TCombEntries{{3, 3.0}}));
    // The fixture set Status to 1 for the existing combinations. An insert resets it for all of
    // them, including A, which did not move.
    for (int m = 1; m <= 4; ++m)
        EXPECT_EQ(Combs.GetIntValue(CombCol::Status, m - 1), 0) << m;
    EXPECT_EQ(Window.Invalidated, 1);
    EXPECT_TRUE(Services.DataChanged());
    // The commit must match list rows to the shifted table rows: B's run flag 1 now belongs in
    // combination 3, not 2.
    List.AssignLoadCombs();
    EXPECT_EQ(RunFlag(3), 1);
    EXPECT_EQ(Name(2), "Load Comb 2i");
}

TEST_F(LoadCombList, DeleteAsksAndMovesTheFollowingCombinationsUp) {
    OpenABC();
    List.SetFocusRow(2);
    Messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_FALSE(List.Delete(true));
    EXPECT_EQ(List.CombCount(), 3);
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_EQ(Messages.Texts()[0], "Do you want to delete load combination in row 2");

    EXPECT_TRUE(List.Delete(true));
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Entries(2), (TCombEntries{{3, 3.0}}));
    EXPECT_EQ(Combs.RowCount(), 2);
    // Only the confirmed delete invalidates; the refused one before it left the count at 0.
    EXPECT_EQ(Window.Invalidated, 1);
    EXPECT_TRUE(List.Delete(false));
    EXPECT_TRUE(List.Delete(false));
    // Focus 0 means that no row is left. Insert needs a row to go in front of, so it is
    // unavailable on an empty list, whereas Add is not.
    EXPECT_EQ(List.FocusRow(), 0);
    EXPECT_FALSE(List.CanDelete());
    EXPECT_FALSE(List.CanInsert());
}

TEST_F(LoadCombList, EnvelopesNeedTwoCombinations) {
    MakeCases(1);
    MakeCombinations({{"A", 0, {{1, 1.0}}}});
    Model->KodeCOMBSEnv = 1;
    List.Activate();
    EXPECT_FALSE(List.Envelope().Enabled());
    EXPECT_FALSE(List.Envelope().Calculate());
    // Reaching two combinations enables the envelope again, but the 1 stored in the model does not
    // bring the check mark back.
    List.Add();
    EXPECT_EQ(List.Row(2).Name, "Load Comb 2");
    EXPECT_EQ(List.FocusRow(), 2);
    EXPECT_TRUE(List.Envelope().Enabled());
    EXPECT_FALSE(List.Envelope().Calculate()) << "enabled, not checked";
    List.Envelope().SetCalculate(true);
    // Dropping to one combination clears the choice made just before, and the commit then stores 0
    // in the model.
    List.Delete(false);
    EXPECT_FALSE(List.Envelope().Calculate());
    List.AssignLoadCombs();
    EXPECT_EQ(Model->KodeCOMBSEnv, 0);
}

TEST_F(LoadCombList, HoldsAtMostAHundredCombinations) {
    MakeCases(1);
    List.Activate();
    EXPECT_TRUE(List.CanAdd());
    EXPECT_FALSE(List.CanInsert());
    for (int m = 1; m <= TLoadCombList::MaxListed; ++m)
        List.Add();
    EXPECT_EQ(List.CombCount(), 100);
    EXPECT_FALSE(List.CanAdd());
    EXPECT_FALSE(List.CanInsert());
    // At the limit both calls leave the list and the table unchanged, so a caller that skips
    // CanAdd or CanInsert does not exceed 100 rows.
    List.Add();
    List.Insert();
    EXPECT_EQ(List.CombCount(), 100);
    EXPECT_EQ(Combs.RowCount(), 100);
}

TEST_F(LoadCombList, RunHeadingAlternatesBetweenAllAndNone) {
    OpenABC();
    // Starting from the mixed flags 0, 1, 0 the first call selects all; only a list that is fully
    // selected is switched off.
    List.RunAll();
    EXPECT_EQ(Runs(), (std::vector<int>{0, 0, 0}));
    List.RunAll();
    EXPECT_EQ(Runs(), (std::vector<int>{1, 1, 1}));
    List.RunAll();
    EXPECT_EQ(Runs(), (std::vector<int>{0, 0, 0}));
}

TEST_F(LoadCombList, FilesWriteAndReadBackThroughTheList) {
    OpenABC();
    TTempDir dir;
    const std::string path = dir.File("model.Comb");
    List.SetName(1, "Dead + Live");
    List.AssignLoadCombs();
    ASSERT_TRUE(List.WriteFactorFile(TLoadFactorFileKind::Comb, path, "Load Combinations"));
    // Changed after the file was written. The file does not carry this column, so reading must
    // replace 11 by the column default rather than keep it.
    Combs.SetIntValue(CombCol::PrintingCode, 0, 11);

    Services.SetDataChanged(false);
    ASSERT_TRUE(List.ReadFactorFile(TLoadFactorFileKind::Comb, path));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Dead + Live", "B", "C"}));
    // B was stored with flag 1, but run flags are not part of the file, so each combination read
    // back is analysed.
    EXPECT_EQ(Runs(), (std::vector<int>{0, 0, 0})) << "every one analysed";
    EXPECT_EQ(Entries(2), (TCombEntries{{2, 2.0}}));
    EXPECT_EQ(Combs.GetIntValue(CombCol::PrintingCode, 0), 1) << "the column default";
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(Window.Invalidated, 1);
}

TEST_F(LoadCombList, AFileThatCannotBeReadChangesNothing) {
    OpenABC();
    TTempDir dir;
    // The error is reported through the message sink and a false result, with no exception
    // reaching the caller. The existing combinations must survive, so nothing may be replaced
    // before the file has been read.
    EXPECT_FALSE(List.ReadFactorFile(TLoadFactorFileKind::LRFD, dir.File("missing.LRFD")));
    ASSERT_EQ(Messages.Records().size(), 1u);
    EXPECT_EQ(Messages.Records()[0].Kind, TMessageKind::Error);
    EXPECT_EQ(List.CombCount(), 3);
    EXPECT_EQ(Model->NLCOMBS, 3);
    EXPECT_EQ(Entries(3), (TCombEntries{{3, 3.0}}));
    EXPECT_FALSE(Services.DataChanged());
}

} // namespace
