/*
 * Pins the list that edits one type of named set at a time. Fill loads the sets of a type into a
 * grid; adding, inserting and deleting change the grid and the table together, while typed names
 * go back to the table with GetNewvalues or SwitchType. Set k is in grid row k but in table row k
 * - 1, and row 1 holds the fixed set "ALL". The focused row decides what insert, delete and the
 * highlight act on, and the changed mark of the recorded services shows whether the model was
 * touched.
 */
#include "cap/NamedSetList.h"

#include "cap/CapModel.h"
#include "cap/SetKinds.h"
#include "model/GrpData.h"
#include "support/NamedSets.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Names = std::vector<std::string>;
using Flags = std::vector<int>;
using L = TNamedSetList;

// The list over a new model of four piles, with a 3D view open, the main
// window's calls and the messages recorded.
class NamedSetListTest : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        // Four piles for the sets to name and the highlight to mark; both pile tables get the same
        // row count.
        MainTables().PileGroup3D->SetRowCount(4);
        MainTables().Pile3Dxyzt->SetRowCount(4);
        fView = std::make_unique<TDlg3DView>(fGL, T3DViewHost{});
        // Comes last, so that a changed mark seen in a test stems from the list and not from this
        // setup.
        Services.SetDataChanged(false);
    }
    void TearDown() override {
        fView.reset();
        GroupData.reset();
    }

    TGridTable& PileSets() { return *MainTables().PIleSets2; }
    TDlg3DView& View() { return *fView; }
    Names GridNames() const {
        Names names;
        for (int k = 1; k <= List.SetCount(); ++k)
            names.push_back(List.SetName(k));
        return names;
    }
    // Only the first four flags, one for each pile of the model.
    Flags Highlighted() const {
        return {fView->Selection.highlightedpile.begin(),
                fView->Selection.highlightedpile.begin() + 4};
    }

    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    TNamedSetList List;

private:
    TNullGlWindow fGL;
    std::unique_ptr<TDlg3DView> fView;
};

TEST_F(NamedSetListTest, AFreshModelShowsTheSetAllOnly) {
    List.Fill(0);
    EXPECT_EQ(List.Caption(), "Pile Sets Definition");
    EXPECT_EQ(List.GroupCaption(), "Sets Definition (1)");
    EXPECT_EQ(GridNames(), Names{"ALL"});
    EXPECT_EQ(List.Grid().Cell(L::EditColumn, 1), "Edit Set 1");
    EXPECT_EQ(List.Grid().Cell(L::CountColumn, 1), "0");
    EXPECT_EQ(List.FocusRow(), 1);
    EXPECT_FALSE(List.EditorEnabled(L::EditColumn, 1));
    EXPECT_FALSE(List.EditorEnabled(L::NameColumn, 1));
    EXPECT_TRUE(List.CanAdd());
    // A new set goes in before the focused one. The focus is on row 1 here, so inserting would
    // push "ALL" out of its fixed place.
    EXPECT_FALSE(List.CanInsert());
    EXPECT_FALSE(List.CanDelete());
    // Neither "ALL" is deleted nor a set inserted before it.
    EXPECT_FALSE(List.DeleteButtonClick(false));
    EXPECT_FALSE(List.InsertButtonClick());
    EXPECT_EQ(PileSets().RowCount(), 1);
    EXPECT_FALSE(Services.DataChanged());
}

TEST_F(NamedSetListTest, TheCaptionsFollowTheSetType) {
    const char* captions[] = {"Pile Sets Definition", "Plate Sets Definition",
                              "Node Sets Definition", "Beam Sets Definition"};
    for (int type = 0; type < SetTypeCount; ++type) {
        List.Fill(type);
        EXPECT_EQ(List.Caption(), captions[type]);
        // Compared by address: the list works on the model's own table and not on a copy.
        EXPECT_EQ(&List.CurTable(), &SetTable(type));
    }
}

TEST_F(NamedSetListTest, AddGivesANewEmptySetUpToOneHundred) {
    std::vector<TSetRow> sets;
    // Sets 2 to 99 and "ALL" make 99, one below the limit, so exactly one more can be added.
    for (int k = 2; k <= 99; ++k)
        sets.push_back({"S" + std::to_string(k), {1}});
    SetSets(PileSets(), sets);
    List.Fill(0);
    EXPECT_TRUE(List.CanAdd());
    EXPECT_TRUE(List.AddButtonClick());
    EXPECT_EQ(List.SetCount(), 100);
    EXPECT_EQ(List.SetName(100), "S100");
    EXPECT_EQ(List.Grid().Cell(L::CountColumn, 100), "0");
    EXPECT_EQ(List.Grid().Cell(L::EditColumn, 100), "Edit Set 100");
    EXPECT_EQ(List.FocusRow(), 100);
    EXPECT_EQ(List.GroupCaption(), "Sets Definition (100)");
    ASSERT_EQ(PileSets().RowCount(), 100);
    EXPECT_EQ(PileSets().GetStringValue(0, 99), "S100");
    // The sets S2 to S99 hold pile 1, so a count of 0 shows that the new set takes no members from
    // them.
    EXPECT_EQ(ObjectsInSet(*PileSets().GetDataValue(2, 99)), 0);
    EXPECT_FALSE(List.CanAdd());
    EXPECT_FALSE(List.CanInsert());
    EXPECT_FALSE(List.AddButtonClick());
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(NamedSetListTest, InsertMovesTheSetsWithTheirMembers) {
    SetSets(PileSets(), {{"S2", {1, 2}}, {"S3", {3}}});
    List.Fill(0);
    List.SetFocusRow(2);
    ASSERT_TRUE(List.CanInsert());
    EXPECT_TRUE(List.InsertButtonClick());
    // The new set takes its name from the new total, S4 for four sets, although it lands in row 2.
    // The edit captions go by row instead, so S3 in row 4 shows "Edit Set 4".
    EXPECT_EQ(GridNames(), (Names{"ALL", "S4", "S2", "S3"}));
    EXPECT_EQ(SetNames(PileSets()), (Names{"ALL", "S4", "S2", "S3"}));
    EXPECT_EQ(SetMembers(PileSets(), 1), std::vector<int>{});
    EXPECT_EQ(SetMembers(PileSets(), 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(SetMembers(PileSets(), 3), (std::vector<int>{3}));
    EXPECT_EQ(List.Grid().Cell(L::CountColumn, 2), "0");
    EXPECT_EQ(List.Grid().Cell(L::CountColumn, 3), "2");
    EXPECT_EQ(List.Grid().Cell(L::EditColumn, 4), "Edit Set 4");
    EXPECT_EQ(List.FocusRow(), 2);
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(NamedSetListTest, DeleteAsksAndMovesTheFocusToTheNewLastSet) {
    SetSets(PileSets(), {{"S2", {1}}, {"S3", {2, 3}}});
    List.Fill(0);
    List.HighlightCheckBoxClick(true);
    List.SetFocusRow(3);
    // One answer is queued and it refuses the first delete. The second runs with the sink's
    // default, which lets it go ahead.
    Messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_FALSE(List.DeleteButtonClick(true));
    EXPECT_EQ(Messages.Texts(), Names{"Do you want to delete set in row 3"});
    EXPECT_EQ(List.SetCount(), 3);
    EXPECT_FALSE(Services.DataChanged());

    EXPECT_TRUE(List.DeleteButtonClick(true));
    EXPECT_EQ(GridNames(), (Names{"ALL", "S2"}));
    EXPECT_EQ(SetNames(PileSets()), (Names{"ALL", "S2"}));
    // The focus was on row 3, which is gone, so it falls back to the last set.
    EXPECT_EQ(List.FocusRow(), 2);
    // The new focus is highlighted: set 2 holds pile 1.
    EXPECT_EQ(Highlighted(), (Flags{1, 0, 0, 0}));
    EXPECT_EQ(View().Selection.i_highlightmode, 2);
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(NamedSetListTest, DeletingASetInTheMiddleMovesTheLaterOnesUp) {
    SetSets(PileSets(), {{"S2", {1}}, {"S3", {2, 3}}, {"S4", {4}}});
    List.Fill(0);
    List.SetFocusRow(2);
    EXPECT_TRUE(List.DeleteButtonClick(false));
    EXPECT_EQ(SetNames(PileSets()), (Names{"ALL", "S3", "S4"}));
    EXPECT_EQ(SetMembers(PileSets(), 1), (std::vector<int>{2, 3}));
    EXPECT_EQ(List.Grid().Cell(L::EditColumn, 3), "Edit Set 3");
    // Row 2 still exists, so the focus stays there and now stands on S3.
    EXPECT_EQ(List.FocusRow(), 2);
}

TEST_F(NamedSetListTest, TheNameChecksRunOneByOneOverEverySet) {
    struct Case {
        Names Sets; // after "ALL"
        std::string Message;
    };
    const std::string check = "\rPlease check!";
    // Each case gives one message at most, which shows the order of the checks. A missing name
    // comes before blanks and equal names, and a leading digit in Set 4 before a blank in Set 3,
    // so one check runs over the sets before the next starts. Names are compared without regard to
    // case, "ALL" included. Equal pairs go by the lower set: for A, B, B, a the message names 2
    // and 5, not 3 and 4.
    for (const Case& c : {
             Case{{"s1", "S1"}, "Names are the same for Sets 2 and 3" + check},
             Case{{"2a"}, "Name Set should not start with a number, review Set 2" + check},
             Case{{"A B"}, "Name Set should not contain a blank character, review Set 2" + check},
             Case{{"A\tB"}, "Name Set should not contain a blank character, review Set 2" + check},
             Case{{"s1", "S1", "A B", ""}, "There is no name defined for Set 5" + check},
             Case{{"S1", "A B", "2a"},
                  "Name Set should not start with a number, review Set 4" + check},
             Case{{"all"}, "Names are the same for Sets 1 and 2" + check},
             Case{{"A", "B", "a", "b"}, "Names are the same for Sets 2 and 4" + check},
             Case{{"A", "B", "B", "a"}, "Names are the same for Sets 2 and 5" + check},
             Case{{"A", "B"}, ""},
         }) {
        std::vector<TSetRow> rows;
        for (const std::string& name : c.Sets)
            rows.push_back({name, {}});
        SetSets(PileSets(), rows);
        List.Fill(0);
        Messages.Clear();
        EXPECT_EQ(List.CheckValues(), c.Message.empty()) << c.Message;
        EXPECT_EQ(Messages.Texts(), c.Message.empty() ? Names{} : Names{c.Message});
    }
}

TEST_F(NamedSetListTest, NamesGoBackAndARenameMarksTheModelChanged) {
    SetSets(PileSets(), {{"S2", {1, 2}}});
    List.Fill(0);
    // Writing back names that did not change must not mark the model changed.
    List.GetNewvalues();
    EXPECT_FALSE(Services.DataChanged());
    List.Grid().SetCell(L::NameColumn, 2, "EDGE");
    List.GetNewvalues();
    EXPECT_EQ(SetNames(PileSets()), (Names{"ALL", "EDGE"}));
    // A rename leaves the member count in column 1 as it was.
    EXPECT_EQ(PileSets().GetIntValue(1, 1), 2);
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(NamedSetListTest, TheFocusedSetIsHighlightedWhileTheBoxIsChecked) {
    SetSets(PileSets(), {{"S2", {2, 4}}, {"S3", {3}}});
    List.Fill(0);
    List.SetFocusRow(2);
    List.HighlightObjects(); // not highlighting: nothing
    EXPECT_EQ(View().Selection.i_highlightmode, 0);
    EXPECT_EQ(Highlighted(), (Flags{0, 0, 0, 0}));

    List.HighlightCheckBoxClick(true);
    EXPECT_EQ(View().Selection.i_highlightmode, 2);
    EXPECT_EQ(Highlighted(), (Flags{0, 1, 0, 1}));
    List.SetFocusRow(3);
    List.HighlightObjects();
    EXPECT_EQ(Highlighted(), (Flags{0, 0, 1, 0}));
    List.SetFocusRow(1);
    List.HighlightObjects(); // "ALL"
    // The set "ALL" lights all four piles, although no members were listed for it.
    EXPECT_EQ(Highlighted(), (Flags{1, 1, 1, 1}));

    List.HighlightCheckBoxClick(false);
    EXPECT_EQ(View().Selection.i_highlightmode, 0);
    EXPECT_EQ(Highlighted(), (Flags{0, 0, 0, 0}));
}

TEST_F(NamedSetListTest, AnotherTypeWritesTheListBackAndShowsItsSets) {
    SetSets(PileSets(), {{"S2", {2}}});
    SetSets(*MainTables().NOdeSets2, {{"N2", {}}, {"N3", {}}});
    List.Fill(0);
    List.HighlightCheckBoxClick(true);
    List.Grid().SetCell(L::NameColumn, 2, "PILES");
    // The name typed above is so far only in the grid. The switch has to store it before the node
    // sets fill the grid, and it clears the highlight of the piles as well.
    List.SwitchType(2);
    EXPECT_EQ(SetNames(PileSets()), (Names{"ALL", "PILES"}));
    EXPECT_EQ(Highlighted(), (Flags{0, 0, 0, 0}));
    EXPECT_EQ(List.Caption(), "Node Sets Definition");
    EXPECT_EQ(GridNames(), (Names{"ALL", "N2", "N3"}));
    EXPECT_EQ(&List.CurTable(), MainTables().NOdeSets2);
}

TEST_F(NamedSetListTest, TheCountFollowsTheMembers) {
    SetSets(PileSets(), {{"S2", {}}});
    List.Fill(0);
    TGridTable& members = *PileSets().GetDataValue(2, 1);
    members.SetRowCount(3);
    List.DefineSetUpdate(2);
    // Three rows count as 3 with no numbers filled in, and the count goes to both the grid and the
    // table.
    EXPECT_EQ(List.Grid().Cell(L::CountColumn, 2), "3");
    EXPECT_EQ(PileSets().GetIntValue(1, 1), 3);
    members.SetRowCount(1);
    members.SetIntValue(0, 0, 0); // one row holding 0: no objects
    List.DefineSetUpdate(2);
    EXPECT_EQ(List.Grid().Cell(L::CountColumn, 2), "0");
}

} // namespace
