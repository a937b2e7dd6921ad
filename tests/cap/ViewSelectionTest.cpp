/*
 * Checks the selection state of the 3D view and the functions that reach it, with a recording
 * class in place of a real view. Open registers a selection together with its view, and
 * ViewSelection() then leads the cap's functions to it until it is closed or destroyed. The tests
 * fill the lists, counts and flags directly, call those functions, and compare both the state and
 * the recorded requests in their order.
 */
#include "cap/ViewSelection.h"

#include "cap/CapDeletion.h"
#include "cap/SetKinds.h"
#include "cap/ViewPlacement.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A view that only records what the selection's users ask of it.
class TRecordingView : public ISelectionView {
public:
    std::vector<std::string> Calls;
    // Indexed by kind of object and then by the numbers flag, where false is 0 for the objects and
    // true is 1 for their numbers.
    bool Switches[4][2] = {};
    double Grid[3] = {5.0, 5.0, 5.0};
    bool Snap = false;

    void RedrawComplete() override { Calls.push_back("RedrawComplete"); }
    void ReDrawPileChanges() override { Calls.push_back("ReDrawPileChanges"); }
    void ReDrawResetSelectPile() override { Calls.push_back("ReDrawResetSelectPile"); }
    void GetCapDims() override { Calls.push_back("GetCapDims"); }
    void GetMaxDims() override { Calls.push_back("GetMaxDims"); }
    void HighlightPiles(int ni, int np) override { Highlight("Piles", ni, np); }
    void HighlightElemns(int ni, int np) override { Highlight("Elemns", ni, np); }
    void HighlightNodes(int ni, int np) override { Highlight("Nodes", ni, np); }
    void HighlightBeams(int ni, int np) override { Highlight("Beams", ni, np); }
    bool Shows(TViewObject kind, bool numbers) const override {
        return Switches[static_cast<int>(kind)][numbers];
    }
    void SetShows(TViewObject kind, bool numbers, bool show) override {
        Switches[static_cast<int>(kind)][numbers] = show;
    }
    // Not recorded in Calls, like the other state accessors, so the lists of calls hold just the
    // requests to draw, measure, highlight or define sets.
    void GetGrid(double& x, double& y, double& z, bool& snap) const override {
        x = Grid[0];
        y = Grid[1];
        z = Grid[2];
        snap = Snap;
    }
    void SetGrid(double x, double y, double z, bool snap) override {
        Grid[0] = x;
        Grid[1] = y;
        Grid[2] = z;
        Snap = snap;
    }
    void DefineSets(int settype) override {
        Calls.push_back("DefineSets " + std::to_string(settype));
    }
    void DefineSetsClosed() override { Calls.push_back("DefineSetsClosed"); }

private:
    void Highlight(const char* kind, int ni, int np) {
        Calls.push_back(std::string("Highlight") + kind + " " + std::to_string(ni) + " " +
                        std::to_string(np));
    }
};

class ViewSelectionTest : public ::testing::Test {
protected:
    // Without this the free functions would find no selection and do nothing.
    void SetUp() override { Selection.Open(View); }
    // Declared before the selection and so destroyed after it: a selection still open at the end
    // of a test has a live view.
    TRecordingView View;
    TViewSelection Selection;
};

TEST(ViewSelectionRegistry, OnlyAnOpenSelectionIsReached) {
    TRecordingView view;
    // Also holds when other tests ran before, since their selections were removed when destroyed.
    EXPECT_EQ(ViewSelection(), nullptr);
    {
        TViewSelection selection;
        // Construction alone does not register a selection.
        EXPECT_EQ(ViewSelection(), nullptr);
        selection.Open(view);
        EXPECT_EQ(ViewSelection(), &selection);
        EXPECT_EQ(&ViewSelection()->View(), &view);
        selection.Close();
        EXPECT_EQ(ViewSelection(), nullptr);
        // Still open at the end of the scope, so the destructor has to take it out of the
        // registry; otherwise ViewSelection() would point to a dead object.
        selection.Open(view);
    }
    // A selection destroyed while open is not reached any more.
    EXPECT_EQ(ViewSelection(), nullptr);
    // Without a view the cap's editing finds nothing and asks nothing.
    EXPECT_TRUE(ViewPlacementSelection().Piles.empty());
    EXPECT_FALSE(ShowsSetObjects(0, false));
    // There is no result to compare: the call has to return without a view to ask.
    HighlightSet(0, true, 1);
}

TEST_F(ViewSelectionTest, TheSelectedAreTheCountedEntriesOfEachKind) {
    Selection.selectedpile = {4, 2, 9};
    Selection.selectedFEMnodes = {1, 3};
    Selection.selectedFEMelemns = {7};
    Selection.selectedFEMbeams = {5, 6};
    Selection.numberselectedpiles = 2;
    Selection.numberselectedFEMNodes = 5; // more than the list holds
    Selection.numberselectedFEMElemns = -1;
    Selection.numberselectedFEMBeams = 0;
    // The count is held between 0 and the length of the list. A count of 2 gives the first two of
    // three piles, 5 gives both nodes, and -1 gives no plates.
    EXPECT_EQ(Selection.Selected(TViewObject::Pile), (std::vector<int>{4, 2}));
    EXPECT_EQ(Selection.Selected(TViewObject::Node), (std::vector<int>{1, 3}));
    EXPECT_TRUE(Selection.Selected(TViewObject::Plate).empty());
    EXPECT_TRUE(Selection.Selected(TViewObject::Beam).empty());
}

TEST_F(ViewSelectionTest, ClearingTheMarksKeepsTheSelectionLists) {
    // Every mark starts out set, so one that is not cleared can be told from one that was never
    // used.
    for (std::vector<int>* flags :
         {&Selection.SelectedPileFlags, &Selection.SelectedNodeFlags, &Selection.SelectedPlateFlags,
          &Selection.SelectedBeamFlags, &Selection.HiddenPileFlags, &Selection.HiddenPlateFlags,
          &Selection.HiddenBeamFlags, &Selection.highlightedpile, &Selection.highlightedFEMnode,
          &Selection.highlightedFEMelem, &Selection.highlightedFEMbeam})
        flags->assign(3, 1);
    Selection.selectedpile = {1, 2, 3};
    Selection.numberselectedpiles = 3;
    Selection.numberhidepiles = Selection.numberhideFEMElemns = Selection.numberhideFEMBeams = 3;
    Selection.i_highlightmode = 2;
    Selection.i_highlightpile = Selection.i_highlightnode = Selection.i_highlightFEMnode = 1;
    Selection.i_highlightFEMelem = Selection.i_highlightFEMBeam = 1;
    RedrawAfterDeletion(Selection);
    // The lists keep their three entries, each set to 0, and are not emptied.
    for (const std::vector<int>* flags :
         {&Selection.SelectedPileFlags, &Selection.HiddenBeamFlags, &Selection.highlightedFEMbeam})
        EXPECT_EQ(*flags, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Selection.numberhidepiles + Selection.numberhideFEMElemns +
                  Selection.numberhideFEMBeams,
              0);
    EXPECT_EQ(Selection.i_highlightmode, 0);
    // No highlighted object is -1, not 0.
    for (int highlight : {Selection.i_highlightpile, Selection.i_highlightnode,
                          Selection.i_highlightFEMnode, Selection.i_highlightFEMelem,
                          Selection.i_highlightFEMBeam})
        EXPECT_EQ(highlight, -1);
    // The view's reset clears the lists of the objects that remain.
    EXPECT_EQ(Selection.numberselectedpiles, 3);
    // The dimensions are taken anew before the view redraws, as the deleted objects may have set
    // them.
    EXPECT_EQ(View.Calls, (std::vector<std::string>{"GetCapDims", "GetMaxDims",
                                                    "ReDrawResetSelectPile"}));
}

TEST_F(ViewSelectionTest, TheCapsEditingAsksTheRegisteredView) {
    // Kind 2 is the nodes and kind 3, below, the beams. Switching on sets mode 2, switching off
    // sets mode 0.
    HighlightSet(2, true, 3);
    EXPECT_EQ(Selection.i_highlightmode, 2);
    HighlightSet(3, false, 0);
    EXPECT_EQ(Selection.i_highlightmode, 0);
    // Kind 1 is the plates. Just the switch for their numbers goes on, and the one for the plates
    // themselves stays off.
    SetShowsSetObjects(1, true, true);
    EXPECT_TRUE(View.Shows(TViewObject::Plate, true));
    EXPECT_TRUE(ShowsSetObjects(1, true));
    EXPECT_FALSE(ShowsSetObjects(1, false));
    UpdateGridData({1.0, 2.0, 3.0, true});
    EXPECT_EQ(ViewGrid(), (TGridValues{1.0, 2.0, 3.0, true}));
    // Each of the four changing calls ends with a RedrawComplete, while reading the switches or
    // the grid adds none, which makes six entries.
    EXPECT_EQ(View.Calls,
              (std::vector<std::string>{"HighlightNodes 4 3", "RedrawComplete",
                                        "HighlightBeams 0 0", "RedrawComplete",
                                        "RedrawComplete", "RedrawComplete"}));
}

} // namespace
