/*
 * Pins the removal of piles that equal an earlier pile. DuplicatePileMarks finds them,
 * PlanDuplicateDeletion turns such marks into rows to delete, and CheckDuplicatePiles is tested as
 * the whole command: it asks, deletes, and reports two equal piles that remain. The tests of the
 * command fill the pile tables through Piles, queue an answer if the question is to be refused,
 * and then compare messages, rows and recorded calls.
 */
#include "cap/DuplicatePiles.h"

#include "cap/CapModel.h"
#include "cap/PileDialog.h"
#include "cap/PileEditing.h"
#include "cap/SetKinds.h"
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

const std::string kNone = "No duplicate pile(s) were found";
const std::string kTwo = "The two piles defined are duplicate to each other\rPlease check";

std::string Question(int count) {
    return "There are " + std::to_string(count) +
           " duplicate pile(s)\rClick OK if you want to delete duplicate pile(s)";
}

// A pile whose head is at Y = y.
TPileValues PileAt(double y) {
    TPileValues pile;
    // The y part of TPileValues starts at CenterX, so the index is the field less that start.
    pile.y[PileField::CenterY - PileField::CenterX] = y;
    return pile;
}

// A 3-D model of the piles given, with the messages and changed marks
// recorded.
class DuplicatePiles : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override {
        fView.reset();
        GroupData.reset();
    }
    // Adds to the piles already in the model, so a second call in a test makes the list longer.
    // Messages and calls are cleared last, so that only what the tested command records is seen.
    void Piles(const std::vector<TPileValues>& piles, int k2d3d = 3) {
        GroupData->K2D3D = k2d3d;
        for (const TPileValues& pile : piles)
            AddDataPile(pile);
        Messages.Clear();
        Services.Calls.clear();
    }
    static TGridTable& Layout() {
        return GroupData->K2D3D == 2 ? *MainTables().PileGroup2D : *MainTables().PileGroup3D;
    }
    static std::vector<double> HeadY() {
        std::vector<double> y;
        for (int row = 0; row < Layout().RowCount(); ++row)
            y.push_back(ReadPileRow(row).y[PileField::CenterY - PileField::CenterX]);
        return y;
    }
    TDlg3DView& View() {
        fView = std::make_unique<TDlg3DView>(fGL, T3DViewHost{});
        return *fView;
    }
    // Any recorded call counts as a change, which works because Piles empties the list first.
    bool Changed() const { return !Services.Calls.empty(); }

    TRecordingMainServices Services;
    TRecordingMessageSink Messages;

private:
    TNullGlWindow fGL;
    std::unique_ptr<TDlg3DView> fView;
};

TEST_F(DuplicatePiles, TheMarksNameTheFirstPileOfEachKind) {
    // A mark is the 1-based number of the first equal pile, or 0 if no earlier pile is equal. The
    // sixth pile is marked 1 and not 3, its nearest twin.
    Piles({PileAt(1), PileAt(2), PileAt(1), PileAt(2), PileAt(3), PileAt(1)});
    EXPECT_EQ(DuplicatePileMarks(), (std::vector<int>{0, 0, 1, 2, 0, 1}));
}

// The rows deleted, from the last, and whether the least row count stopped
// the deletion with a marked row left.
TEST_F(DuplicatePiles, TheDeletionStopsAtTwoPiles) {
    struct TCase {
        std::vector<int> Marks;
        int Count;
        std::vector<int> Rows;
        bool Stops;
    };
    // Marks count from 1 but rows from 0. In the first case four piles lose rows 3 and 2; that
    // leaves two, so row 1 stays though marked. In the second, both marked rows go and exactly two
    // unmarked ones are left, so nothing was stopped.
    const TCase cases[] = {
        {{0, 1, 1, 1}, 3, {3, 2}, true},
        {{0, 1, 0, 3}, 2, {3, 1}, false},
        {{0, 0, 1}, 1, {2}, false},
        {{0, 1}, 1, {}, true},
        {{0, 0, 0}, 0, {}, false},
    };
    for (const TCase& c : cases) {
        const TDuplicateDeletion plan = PlanDuplicateDeletion(c.Marks);
        EXPECT_EQ(plan.Count, c.Count);
        EXPECT_EQ(plan.Rows, c.Rows);
        EXPECT_EQ(plan.StopsAtMinimum, c.Stops);
    }
}

// Four identical piles: the count is 3, the last two go, and the two left
// are reported.
TEST_F(DuplicatePiles, FourIdenticalPilesLeaveTwoAndSaySo) {
    Piles({PileAt(5), PileAt(5), PileAt(5), PileAt(5)});
    MainTables().PileGroup3D->SetIntValue(16, 3, 4); // a scratch value left over
    // Set to a wrong count on purpose, to show that the deletion sets it again from the rows left.
    GroupData->NPILEST = 0;
    TDlg3DView& view = View();
    // The flags go by row and these piles are about to go, so the hidden flag and both counts are
    // expected back at 0.
    view.Selection.HiddenPileFlags[3] = 1;
    view.Selection.numberhidepiles = 1;
    view.Selection.SelectedPileFlags[2] = 1;
    view.Selection.numberselectedpiles = 1;

    CheckDuplicatePiles();
    EXPECT_EQ(Messages.Texts(), (Texts{Question(3), kTwo}));
    EXPECT_EQ(Layout().RowCount(), 2);
    EXPECT_EQ(MainTables().Pile3Dxyzt->RowCount(), 2);
    EXPECT_EQ(GroupData->NPILEST, 2);
    EXPECT_EQ(view.Selection.HiddenPileFlags[3], 0);
    EXPECT_EQ(view.Selection.numberhidepiles, 0);
    EXPECT_EQ(view.Selection.numberselectedpiles, 0);
    EXPECT_TRUE(Changed());
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(Layout().GetIntValue(16, row), 0);
}

TEST_F(DuplicatePiles, TwoIdenticalPilesAreReportedAndKept) {
    Piles({PileAt(5), PileAt(5)});
    // With only two piles none may be deleted, so the question is skipped and only the report is
    // shown.
    CheckDuplicatePiles();
    EXPECT_EQ(Messages.Texts(), (Texts{kTwo}));
    EXPECT_EQ(Layout().RowCount(), 2);
    EXPECT_FALSE(Changed());
}

// The sets of lateral reduction factors take no part: piles differing only
// in them are duplicates; any other value makes them differ.
TEST_F(DuplicatePiles, PilesDifferingInReductionSetsOnlyAreDuplicates) {
    for (const int k2d3d : {3, 2}) {
        SCOPED_TRACE(k2d3d);
        // A new model for each pass, so that the second does not start with the piles of the
        // first.
        GroupData = TGroupData::Create();
        TPileValues a = PileAt(5), b = PileAt(5), c = PileAt(5);
        b.i[PileField::RedFactDepthY] = 2;
        b.i[PileField::RedFactDepthZ] = 3;
        c.x[PileField::RedAxialLoad - PileIntegerCount] = 0.9;
        Piles({a, b, c, PileAt(6)}, k2d3d);
        CheckDuplicatePiles();
        EXPECT_EQ(Messages.Texts(), (Texts{Question(1)}));
        EXPECT_EQ(HeadY(), (std::vector<double>{5, 5, 6}));
        // The head positions cannot tell b from c. The 0.9 shows that c was kept and that b, the
        // duplicate of a, was deleted.
        EXPECT_EQ(ReadPileRow(1).x[PileField::RedAxialLoad - PileIntegerCount], 0.9);
    }
}

TEST_F(DuplicatePiles, CancelOrNoDuplicatesChangeNothing) {
    Piles({PileAt(1), PileAt(2), PileAt(3)});
    CheckDuplicatePiles();
    EXPECT_EQ(Messages.Texts(), (Texts{kNone}));

    // Makes four piles with the first one repeated, as the three above are still there.
    Piles({PileAt(1)});
    Messages.QueueAnswer(TMessageAnswer::Cancel);
    CheckDuplicatePiles();
    EXPECT_EQ(Messages.Texts(), (Texts{Question(1)}));
    EXPECT_EQ(Layout().RowCount(), 4);
    EXPECT_FALSE(Changed());
}

// A pile set naming a pile the deletion renumbers is listed in the question.
TEST_F(DuplicatePiles, TheQuestionListsThePileSetsThatWouldNameOtherPiles) {
    // Deleting pile 2 would turn pile 3 into pile 2, so a set that holds 3 would no longer name
    // it.
    Piles({PileAt(1), PileAt(1), PileAt(2)});
    TGridTable& sets = SetTable(0);
    sets.SetRowCount(2);
    sets.SetStringValue(SetColumn::Name, 1, "Back row");
    TGridTable& members = *sets.GetDataValue(SetColumn::Members, 1);
    members.SetRowCount(1);
    members.SetIntValue(0, 0, 3);
    Messages.QueueAnswer(TMessageAnswer::Cancel);
    CheckDuplicatePiles();
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_NE(Messages.Texts()[0].find("Pile set 2 (Back row)"), std::string::npos);
}

} // namespace
