/*
 * Checks how TSetMembers changes the member list of one pile, plate, node or beam set. Numbers
 * come from the 3D view's selection or from a typed list, and either replace the members or are
 * appended to them; the result is sorted and free of repeats. A set's table row holds the count in
 * column 1 and a nested member table in column 2, and the tests read both because they must agree.
 * Services shows whether the model was marked changed, Messages what was refused, and the view's
 * flags what is highlighted.
 */
#include "cap/SetMembers.h"

#include "cap/CapModel.h"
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

using Numbers = std::vector<int>;

// Set 2 of each kind (row 1 of its table) over a model of ten piles and a
// mesh numbered apart from its positions, with a 3D view open.
class SetMembersTest : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        MainTables().PileGroup3D->SetRowCount(10);
        MainTables().Pile3Dxyzt->SetRowCount(10);
        // Node, plate and beam numbers, listed by position. None equals its own position, so a
        // position stored in place of a number cannot pass.
        NumberMesh(CapModel().Mesh(), {101, 102, 123456}, {9, 8, 7, 12, 30}, {2, 1});
        fView = std::make_unique<TDlg3DView>(fGL, T3DViewHost{});
        for (int type = 0; type < 4; ++type)
            SetSets(Table(type), {{"S2", {}}});
        // Cleared last, so that a test sees the changes of its own calls and not those of the
        // set-up.
        Services.SetDataChanged(false);
    }
    // The view goes first, while the mesh and the group data it was opened over still exist.
    void TearDown() override {
        fView.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }

    // The order of the array is that of the type argument of TSetMembers. The type indexes it
    // directly and must be 0 to 3.
    static TGridTable& Table(int type) {
        TMainTables& t = MainTables();
        TGridTable* tables[] = {t.PIleSets2, t.ElemSets2, t.NOdeSets2, t.BeamSets2};
        return *tables[type];
    }
    // Entries past the count keep older values, so a shorter second selection also shows whether
    // the count is respected.
    void SelectPiles(const Numbers& piles) {
        for (std::size_t i = 0; i < piles.size(); ++i)
            fView->Selection.selectedpile[i] = piles[i];
        fView->Selection.numberselectedpiles = static_cast<int>(piles.size());
    }
    static void SetPileMembers(const Numbers& members) {
        SetSets(Table(0), {{"S2", members}});
    }
    static Numbers Members(int type = 0) { return SetMembers(Table(type), 1); }
    static int StoredCount(int type = 0) { return Table(type).GetIntValue(1, 1); }
    TDlg3DView& View() { return *fView; }

    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    // Kind, row counted from 0, and name.
    TSetMembers Piles{0, 1, "S2"};

private:
    // Declared before the view, which is constructed with it, and therefore destroyed after it.
    TNullGlWindow fGL;
    std::unique_ptr<TDlg3DView> fView;
};

TEST_F(SetMembersTest, TheCaptionNamesTheKindAndTheSet) {
    EXPECT_EQ(Piles.Caption(), "Edit Pile Set 2 ( S2 ) ");
    // The caption counts sets from 1, so row 4 is Set 5.
    EXPECT_EQ(TSetMembers(1, 4, "P").Caption(), "Edit Plate Set 5 ( P ) ");
    EXPECT_EQ(TSetMembers(2, 1, "N").Caption(), "Edit Node Set 2 ( N ) ");
    EXPECT_EQ(TSetMembers(3, 1, "B").Caption(), "Edit Beam Set 2 ( B ) ");
}

TEST_F(SetMembersTest, ReplaceTakesTheSelectionInOrder) {
    SetPileMembers({9, 2});
    SelectPiles({7, 3});
    EXPECT_TRUE(Piles.AddFromSelected(false));
    // The order is that of the numbers, not of the picking: 7 and 3 are stored as 3 and 7, and the
    // old 9 and 2 are gone.
    EXPECT_EQ(Members(), (Numbers{3, 7}));
    EXPECT_EQ(Piles.ObjectsLabel(), "Objects in Set: 2");
    // The count goes with the members: the file stores members only with it.
    EXPECT_EQ(StoredCount(), 2);
    EXPECT_TRUE(Services.DataChanged());

    // A second Replace leaves exactly the second selection.
    SelectPiles({5});
    EXPECT_TRUE(Piles.AddFromSelected(false));
    EXPECT_EQ(Members(), (Numbers{5}));
}

TEST_F(SetMembersTest, AppendKeepsTheMembersSortedOnce) {
    SetPileMembers({9, 2});
    // Pile 9 is a member already and must not be stored twice.
    SelectPiles({5, 9});
    EXPECT_TRUE(Piles.AddFromSelected(true));
    EXPECT_EQ(Members(), (Numbers{2, 5, 9}));
    EXPECT_EQ(StoredCount(), 3);
}

TEST_F(SetMembersTest, NothingSelected) {
    SetPileMembers({9, 2, 9, 0});
    SelectPiles({});
    EXPECT_TRUE(Piles.AddFromSelected(true)); // sorted, without repeats and 0
    EXPECT_EQ(Members(), (Numbers{2, 9}));
    // The list is now 2 9, so the next append has nothing to tidy. The cleared flag shows that
    // such a call does not mark the model changed.
    Services.SetDataChanged(false);
    EXPECT_FALSE(Piles.AddFromSelected(true)); // nothing left to change
    EXPECT_FALSE(Services.DataChanged());
    // Replacing with an empty selection empties the set, whereas appending one keeps it.
    EXPECT_TRUE(Piles.AddFromSelected(false));
    EXPECT_EQ(Members(), Numbers{});
    EXPECT_EQ(Piles.ObjectsLabel(), "Objects in Set: 0");
}

TEST_F(SetMembersTest, CapObjectsAreStoredByTheirNumbers) {
    TDlg3DView& view = View();
    view.Selection.selectedFEMelemns[0] = 4; // the plate at position 4 is number 12
    view.Selection.selectedFEMelemns[1] = 6; // no such position
    view.Selection.numberselectedFEMElemns = 2;
    // Position 3 is node 123456 and position 1 is node 101; they are stored by number, not in this
    // order.
    view.Selection.selectedFEMnodes[0] = 3;
    view.Selection.selectedFEMnodes[1] = 1;
    view.Selection.numberselectedFEMNodes = 2;
    view.Selection.selectedFEMbeams[0] = 1;
    view.Selection.numberselectedFEMBeams = 1;
    TSetMembers(1, 1, "P").AddFromSelected(false);
    TSetMembers(2, 1, "N").AddFromSelected(false);
    TSetMembers(3, 1, "B").AddFromSelected(false);
    // Position 6 lies beyond the five plates and is left out without spoiling the rest.
    EXPECT_EQ(Members(1), (Numbers{12}));
    // Numbers of any size, also beyond the typed lists' bound.
    EXPECT_EQ(Members(2), (Numbers{101, 123456}));
    EXPECT_EQ(Members(3), (Numbers{2}));
    EXPECT_EQ(StoredCount(2), 2);
}

TEST_F(SetMembersTest, TypedLists) {
    struct Case {
        const char* List;
        Numbers Before;
        bool Append;
        Numbers After;
    };
    // The first list is a range with a step, 1 4 7 10, and then 20. Numbers from 1 to 99999 count,
    // so 0 and 100000 drop out and the replaced set is empty. An unreadable first entry refuses
    // the list, but after a good one the 5 is still taken. The range 4:2 holds nothing and so also
    // empties the set.
    for (const Case& c : {
             Case{"1:10:3,20", {8}, false, {1, 4, 7, 10, 20}},
             Case{"0,100000", {8}, false, {}},
             Case{"x,5", {8}, false, {8}}, // refused as a whole
             Case{"5,x", {8}, false, {5}},
             Case{"", {8}, false, {8}},
             Case{"3,99999", {8, 3}, true, {3, 8, 99999}},
             Case{"4:2", {8}, false, {}},
         }) {
        SetPileMembers(c.Before);
        Piles.AddFromInputList(c.List, c.Append);
        EXPECT_EQ(Members(), c.After) << c.List;
        // The count must be right for refused lists too, where the members stay as they were.
        EXPECT_EQ(StoredCount(), static_cast<int>(c.After.size())) << c.List;
    }
}

TEST_F(SetMembersTest, ASetHoldsAtMostTenThousandObjects) {
    SetPileMembers({1});
    // One number over the limit refuses the whole list before the set is touched, so member 1
    // stays. Exactly 10000 are accepted.
    EXPECT_FALSE(Piles.AddFromInputList("1:10001", false));
    EXPECT_EQ(Messages.Texts(),
              std::vector<std::string>{
                  "A set holds at most 10000 objects; these are 10001.\rPlease check!"});
    EXPECT_EQ(Members(), (Numbers{1}));
    EXPECT_TRUE(Piles.AddFromInputList("1:10000", false));
    EXPECT_EQ(Piles.getObjectsInSet(), 10000);
}

TEST_F(SetMembersTest, ClearAndASingleZeroHoldNoObjects) {
    SetPileMembers({4, 6});
    Piles.ClearSet();
    EXPECT_EQ(Table(0).GetDataValue(2, 1)->RowCount(), 0);
    EXPECT_EQ(Piles.ObjectsLabel(), "Objects in Set: 0");
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_TRUE(Services.DataChanged());
    // A lone 0 is a row in the member table but not an object, so rows must not simply be counted.
    SetPileMembers({0});
    EXPECT_EQ(Piles.ObjectsLabel(), "Objects in Set: 0");
}

TEST_F(SetMembersTest, AnEditedListIsCountedAndMarksTheModelChanged) {
    SetPileMembers({4, 6});
    // A count that disagrees with the two members shows that MembersEdited writes it afresh.
    Table(0).SetIntValue(1, 1, 0);
    // Must be taken before the edit: MembersEdited tells a change by comparing these numbers with
    // the present ones. Equal lists correct the count without marking the model changed.
    const Numbers before = Piles.MemberNumbers();
    Piles.MembersEdited(before);
    EXPECT_EQ(StoredCount(), 2);
    EXPECT_FALSE(Services.DataChanged());
    // Column 0 of row 1 is the second member, which goes from 6 to 7.
    Table(0).GetDataValue(2, 1)->SetIntValue(0, 1, 7);
    Piles.MembersEdited(before);
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(SetMembersTest, HighlightingTheSetFollowsItsMembers) {
    SetPileMembers({2});
    Piles.HighlightCheckBoxClick(true);
    EXPECT_EQ(View().Selection.i_highlightmode, 2);
    // The flags start at 0, so pile 2 is entry 1.
    EXPECT_EQ(View().Selection.highlightedpile[1], 1);
    SelectPiles({3});
    Piles.AddFromSelected(false);
    // Moves the highlight to the new members. The flag of pile 2 has to be cleared as well as that
    // of pile 3 set.
    Piles.RenewHighlight();
    EXPECT_EQ(View().Selection.highlightedpile[1], 0);
    EXPECT_EQ(View().Selection.highlightedpile[2], 1);
    Piles.HighlightCheckBoxClick(false);
    EXPECT_EQ(View().Selection.i_highlightmode, 0);
    EXPECT_EQ(View().Selection.highlightedpile[2], 0);
}

} // namespace
