/*
 * Checks how requests to select, highlight and hide piles, plates, nodes and beams turn into
 * flags, counts and a status text. The tests write named sets or pass number lists to the view,
 * then read the results from view.Selection and from Status, which the selection host fills.
 * Selecting replaces what was selected before, while hiding adds to what is hidden. The view gets
 * a window that draws nothing, so no frame is examined here. Tables and mesh are filled before the
 * view is built, and the view is destroyed before they are reset.
 */
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/NamedSets.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Flags = std::vector<int>;

// Twelve piles and a mesh of four nodes, three plates and three beams
// numbered apart from their positions.
class Dlg3DViewSelectRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        MainTables().PileGroup3D->SetRowCount(12);
        MainTables().Pile3Dxyzt->SetRowCount(12);
        // Numbers and positions differ on purpose: plate number 12 is the second plate, and beam
        // number 8 the third beam. A mix-up of the two shows in the flags.
        NumberMesh(CapModel().Mesh(), {10, 20, 30, 40}, {7, 12, 3}, {5, 6, 8});
        T3DViewSelectionHost host;
        // Both callbacks write to the fixture, so the view that keeps them is destroyed in
        // TearDown, while the fixture still exists.
        host.ShowSelectionStatus = [this](const std::string& text) { Status = text; };
        host.UdpateCopyToolButtons = [this] { ++CopyButtonUpdates; };
        fView = std::make_unique<TDlg3DView>(fGL, T3DViewHost{});
        fView->SetSelectionHost(std::move(host));
    }
    void TearDown() override {
        fView.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }

    TDlg3DView& View() { return *fView; }
    // The flag arrays are longer than the number of objects, so only their first n entries are
    // compared; n must not exceed their size.
    static Flags First(const std::vector<int>& flags, int n) {
        return {flags.begin(), flags.begin() + n};
    }

    std::string Status;
    int CopyButtonUpdates = 0;

private:
    TNullGlWindow fGL;
    std::unique_ptr<TDlg3DView> fView;
};

TEST_F(Dlg3DViewSelectRulesTest, PilesBySetListEightPositionsAtMost) {
    SetSets(*MainTables().PIleSets2, {{"TWELVE", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                      {"EIGHT", {12, 1, 2, 3, 4, 5, 6, 7}},
                                      {"ODD", {0, -3, 99, 13}}});
    TDlg3DView& view = View();
    view.Selection.copykode = true;
    // Rule 5 selects by set. Number 1 means all objects, so the first named set is number 2.
    view.SelectPiles(5, 2);
    EXPECT_EQ(Status, "12 piles selected ( 1, 2, 3, 4, 5, 6, 7, 8,..... ) ");
    EXPECT_TRUE(view.Selection.copykode);
    view.SelectPiles(5, 3);
    // The set names 12 first, but the status lists the piles in ascending order. Exactly eight fit
    // without the dots.
    EXPECT_EQ(Status, "8 piles selected ( 1, 2, 3, 4, 5, 6, 7, 12 ) ");
    // Members no pile has are ignored; a set that names none empties it.
    view.SelectPiles(5, 4);
    EXPECT_EQ(Status, "0 piles selected");
    EXPECT_FALSE(view.Selection.copykode);
    // There is no set 9; the selection becomes empty.
    view.SelectPiles(5, 9);
    EXPECT_EQ(view.Selection.numberselectedpiles, 0);
    // The host is told once per call, also when nothing ends up selected.
    EXPECT_EQ(CopyButtonUpdates, 4);
}

TEST_F(Dlg3DViewSelectRulesTest, SetOneAndAllSelectEveryObject) {
    TDlg3DView& view = View();
    view.SelectPiles(5, 1);
    view.SelectElemns(5, 1);
    view.SelectNodes(5, 1);
    view.SelectBeams(5, 1);
    EXPECT_EQ(view.Selection.numberselectedpiles, 12);
    EXPECT_EQ(view.Selection.numberselectedFEMElemns, 3);
    EXPECT_EQ(view.Selection.numberselectedFEMNodes, 4);
    EXPECT_EQ(view.Selection.numberselectedFEMBeams, 3);
    view.ReDrawResetSelectPile();
    // Rule 2 selects all nodes and ignores the second argument.
    view.SelectNodes(2, 0);
    EXPECT_EQ(Status, "4 nodes selected ( 1, 2, 3, 4 ) ");
    // One object; rules a kind does not have leave its flags.
    view.SelectNodes(0, 3);
    EXPECT_EQ(First(view.Selection.SelectedNodeFlags, 4), (Flags{0, 0, 1, 0}));
    // Rule 1 does not exist for nodes, so node 3 stays selected. Position 0 under rule 0 does
    // apply, and empties the selection.
    view.SelectNodes(1, 1);
    EXPECT_EQ(First(view.Selection.SelectedNodeFlags, 4), (Flags{0, 0, 1, 0}));
    view.SelectNodes(0, 0);
    EXPECT_EQ(view.Selection.numberselectedFEMNodes, 0);
}

TEST_F(Dlg3DViewSelectRulesTest, MeshSetMembersAreNumbers) {
    SetSets(*MainTables().ElemSets2, {{"P", {12, 4}}});
    SetSets(*MainTables().BeamSets2, {{"B", {8, 5}}});
    TDlg3DView& view = View();
    // Number 12 is the second plate; no plate has number 4, so that member is ignored.
    view.SelectElemns(5, 2);
    EXPECT_EQ(First(view.Selection.SelectedPlateFlags, 3), (Flags{0, 1, 0}));
    view.SelectBeams(5, 2);
    // The set holds the numbers 8 and 5, but the status shows the positions, 3 and 1, in ascending
    // order.
    EXPECT_EQ(Status, "2 beams selected ( 1, 3 ) ");
    // Plates by section.
    CapModel().Mesh().ElemMater = {2, 1, 2};
    // Rule 1 compares the section: plates 1 and 3 have section 2. No plate has section 0, which
    // empties the selection.
    view.SelectElemns(1, 2);
    EXPECT_EQ(First(view.Selection.SelectedPlateFlags, 3), (Flags{1, 0, 1}));
    view.SelectElemns(1, 0);
    EXPECT_EQ(view.Selection.numberselectedFEMElemns, 0);
}

TEST_F(Dlg3DViewSelectRulesTest, NumberLists) {
    TDlg3DView& view = View();
    struct TCase {
        const char* List;
        Flags Expected;
    };
    // Entries are single numbers, first:last or first:last:step, both ends included: 2:8:3 gives
    // 2, 5 and 8. An unreadable entry, a reversed range or a step of 0 adds nothing, and the other
    // entries still count. Ranges are cut to the twelve piles, so the huge ones give the same
    // result as 1:12 and 1:2.
    const TCase cases[] = {
        {"5:3", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"x,4", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"4:x", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"2:8:3", {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {"1,3:5,10:20:5", {1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0}},
        {"1:9:0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"1:2000000000", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"-2000000000:2", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const TCase& t : cases) {
        view.SelectPileNumbers(0, t.List);
        EXPECT_EQ(First(view.Selection.SelectedPileFlags, 12), t.Expected) << t.List;
        view.HighlightPileNumbers(0, t.List);
        EXPECT_EQ(First(view.Selection.highlightedpile, 12), t.Expected) << t.List;
    }
    // Entries beyond the objects are never marked.
    EXPECT_EQ(view.Selection.SelectedPileFlags[12], 0);

    view.HighlightPileNumbers(0, "1");
    // A new highlight replaces the last one; pile 1 goes dark again.
    view.HighlightPileNumbers(0, "2");
    EXPECT_EQ(First(view.Selection.highlightedpile, 3), (Flags{0, 1, 0}));
    // Rule 1 leaves the highlight as it is.
    view.HighlightPileNumbers(1, "3");
    EXPECT_EQ(First(view.Selection.highlightedpile, 3), (Flags{0, 1, 0}));

    view.SelectBeamNumbers(0, "2:3");
    EXPECT_EQ(First(view.Selection.SelectedBeamFlags, 3), (Flags{0, 1, 1}));
    EXPECT_EQ(Status, "2 beams selected ( 2, 3 ) ");
    view.SelectNodeNumbers(0, "4,1");
    // This array holds the positions of the selected nodes in ascending order, not one flag per
    // node.
    EXPECT_EQ(First(view.Selection.selectedFEMnodes, 2), (Flags{1, 4}));
    view.SelectElemNumbers(0, "3:1");
    EXPECT_EQ(Status, "0 plates selected");
    view.HighlightNodeNumbers(0, "2:9");
    EXPECT_EQ(First(view.Selection.highlightedFEMnode, 4), (Flags{0, 1, 1, 1}));
}

TEST_F(Dlg3DViewSelectRulesTest, SummaryAfterAModeWasSwitchedOff) {
    TDlg3DView& view = View();
    view.SelectPileNumbers(0, "1:3");
    view.SelectElemNumbers(0, "1,2");
    view.SelectNodeNumbers(0, "1:4");
    view.SelectBeamNumbers(0, "1");
    view.Selection.copykode = true;
    view.UpdateSelected();
    // One beam is selected too, but the summary counts only piles, plates and nodes.
    EXPECT_EQ(Status, " 3 piles selected, 2 plates selected, 4 nodes selected");
    view.ReDrawResetSelectPiles();
    view.ReDrawResetSelectNodes();
    view.UpdateSelected();
    // The plates' part brings its own comma, which stays when no piles come before it.
    EXPECT_EQ(Status, " , 2 plates selected");
    view.ReDrawResetSelectPlates();
    view.Selection.copykode = true;
    view.UpdateSelected();
    EXPECT_EQ(Status, " ");
    // The selected beam does not keep the copy mode on, as the summary has no part for it.
    EXPECT_FALSE(view.Selection.copykode);
    EXPECT_EQ(view.Selection.numberselectedFEMBeams, 1);
}

TEST_F(Dlg3DViewSelectRulesTest, HidingAccumulatesReversesAndShows) {
    TDlg3DView& view = View();
    view.SelectPileNumbers(0, "1,2");
    view.HideSelectedPiles();
    view.SelectPileNumbers(0, "5");
    view.HideSelectedPiles();
    EXPECT_EQ(First(view.Selection.HiddenPileFlags, 6), (Flags{1, 1, 0, 0, 1, 0}));
    // Reversing flips each flag, so the three hidden piles appear and the others disappear.
    view.ReverseHidingPiles();
    EXPECT_EQ(First(view.Selection.HiddenPileFlags, 6), (Flags{0, 0, 1, 1, 0, 1}));
    view.HideExceptSelectedPiles();
    // Only the selection decides here, not what was hidden before: pile 5 is shown and the rest
    // are hidden. Pile 5 also stays selected.
    EXPECT_EQ(First(view.Selection.HiddenPileFlags, 6), (Flags{1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(view.Selection.numberselectedpiles, 1);
    view.ShowAllPiles();
    EXPECT_EQ(First(view.Selection.HiddenPileFlags, 12), Flags(12, 0));

    view.SelectElemNumbers(0, "2");
    view.HideExceptSelectedElemns();
    // Hiding sets flags only; this call counts them. With plate 2 kept, two of the three are
    // hidden.
    view.SumHideFEMelemns();
    EXPECT_EQ(view.Selection.numberhideFEMElemns, 2);
    view.SelectBeamNumbers(0, "1,3");
    view.HideSelectedBeams();
    view.ReverseHidingBeams();
    view.SumHideFEMbeams();
    EXPECT_EQ(First(view.Selection.HiddenBeamFlags, 3), (Flags{0, 1, 0}));
    EXPECT_EQ(view.Selection.numberhideFEMBeams, 1);
    view.ShowAllElemns();
    view.ShowAllBeams();
    // The counts are zero without another summing call, so showing all resets them as well.
    EXPECT_EQ(view.Selection.numberhideFEMElemns + view.Selection.numberhideFEMBeams, 0);
}

} // namespace
