// The extremes of the results scene by scope and their labels, and the
// default contour ranges over them.

#include "ResultSceneFixture.h"

#include "platform/Numbers.h"

#include <string>

namespace {

// This is the value ContourSelected takes and the index into the extremes arrays, not the result
// column. The step between the two is not constant: quantity 4 is column 9 here, but quantity 0 is
// column 1 in the tie test.
constexpr int kMomentZ = 4; // column 9
constexpr int kShearY = 7;  // column 12

// Three piles with known peaks and dips. A pass stores the extremes of all quantities for its
// scope and the label getters pick from them, so the tests repeat a pass after changing a pile
// flag but not after changing the selected quantity.
class Dlg3DViewExtremesTest : public TResultSceneFixture {
protected:
    void SetUp() override {
        TResultSceneFixture::SetUp();
        // Moment z: pile 1 (row 0) 1 with 5 at station 2, pile 2 peaks at
        // 12.5, pile 3 dips to -3.
        SetAlong(0, 9, 1.0);
        // At takes pile row, station and column. Only one station is raised, so pile 1 alone has a
        // maximum of 5 and a minimum of 1.
        R.At(0, 2, 9) = 5.0;
        R.At(1, 3, 9) = 12.5;
        R.At(2, 4, 9) = -3.0;
        // Shear y negative everywhere.
        SetAlong(0, 12, -1.0);
        // A different value for each pile makes -1 (pile 1) the maximum and -4 (pile 3) the
        // minimum. A scan that started from 0 would report a maximum of 0 instead.
        SetAlong(1, 12, -2.0);
        SetAlong(2, 12, -4.0);
        View().ContourSelected = kMomentZ;
    }
    // One pass for each scope: the whole model, the visible piles and the selected piles.
    void Scan() {
        View().GetMaxContour();
        View().GetMaxContourView();
        View().GetMaxContourSel();
    }
    // The tests index this by position: 0 and 1 are the whole model, 2 and 3 the visible piles, 4
    // and 5 the selected ones, with the maximum first in each pair.
    std::array<std::string, 6> PileLabels() {
        return {View().GetContourMaxLabels(),     View().GetContourMinLabels(),
                View().GetContourMaxLabelsView(), View().GetContourMinLabelsView(),
                View().GetContourMaxLabelsSel(),  View().GetContourMinLabelsSel()};
    }
};

TEST_F(Dlg3DViewExtremesTest, TheLabelsNameThePileRowOfEachExtremeByScope) {
    Scan();
    // The peak was written to row 1; the label counts piles from 1, hence pile 2.
    EXPECT_EQ(View().GetContourMaxLabels(), "Max: 12.5, Pile: 2");
    EXPECT_EQ(View().GetContourMinLabels(), "Min: -3, Pile: 3");
    EXPECT_EQ(View().GetContourMaxLabelsView(), "Max: 12.5, Pile: 2");
    // Nothing selected: the Sel pair is empty.
    EXPECT_EQ(View().GetContourMaxLabelsSel(), "");
    EXPECT_EQ(View().GetContourMinLabelsSel(), "");

    // The diagrams' labels follow their own quantity.
    View().PileDiagramsSelected = kShearY;
    // No pass is repeated after the switch to shear y: the earlier scan already holds its
    // extremes.
    EXPECT_EQ(View().GetMaxLabels(), "Max: -1, Pile: 1");
    EXPECT_EQ(View().GetMinLabels(), "Min: -4, Pile: 3");

    // The format is shared beyond this test, so it is saved and put back. The checks between are
    // EXPECTs, which do not leave the test on failure, so the restore is still reached.
    const TNumberFormat previous = UserNumberFormat();
    SetUserNumberFormat({',', ';'});
    EXPECT_EQ(View().GetContourMaxLabels(), "Max: 12,5, Pile: 2");
    SetUserNumberFormat(previous);
}

TEST_F(Dlg3DViewExtremesTest, HidingAndSelectingChangeOnlyTheirOwnScope) {
    Scan();
    // Taken before a flag changes, as the reference for the scopes that must stay as they are.
    const auto before = PileLabels();
    View().Selection.HiddenPileFlags[1] = 1;
    // Only the visible scope is scanned again. Without pile 2 its maximum falls from 12.5 to pile
    // 1's 5, while the minimum of -3 belongs to pile 3 and stays.
    View().GetMaxContourView();
    auto after = PileLabels();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], "Max: 5, Pile: 1");
    EXPECT_EQ(after[3], "Min: -3, Pile: 3");
    EXPECT_EQ(after[4], "");

    // The first visible pile starts the extremes: an all-negative quantity
    // keeps a negative maximum.
    View().Selection.HiddenPileFlags[0] = 1;
    View().Selection.HiddenPileFlags[1] = 0;
    // Now pile 1 is hidden and pile 2 is back, leaving shears of -2 and -4, so the maximum is -2.
    View().GetMaxContourView();
    View().PileDiagramsSelected = kShearY;
    EXPECT_EQ(View().GetMaxLabelsView(), "Max: -2, Pile: 2");

    // Pile 1 is still hidden at this point. The selected scope counts it all the same and finds
    // its 5 and 1.
    View().Selection.SelectedPileFlags[0] = 1;
    View().GetMaxContourSel();
    EXPECT_EQ(View().GetContourMaxLabelsSel(), "Max: 5, Pile: 1");
    EXPECT_EQ(View().GetContourMinLabelsSel(), "Min: 1, Pile: 1");
    EXPECT_EQ(View().GetContourMaxLabels(), before[0]);
}

TEST_F(Dlg3DViewExtremesTest, ATieKeepsTheLowerRow) {
    // Row 2 has its 7 at an earlier station than row 0. The row decides the tie, not the station.
    R.At(0, 1, 1) = 7.0;
    R.At(2, 0, 1) = 7.0;
    Scan();
    View().ContourSelected = 0;
    EXPECT_EQ(View().GetContourMaxLabels(), "Max: 7, Pile: 1");
    // Everywhere else 0: the first station visited.
    EXPECT_EQ(View().GetContourMinLabels(), "Min: 0, Pile: 1");
}

TEST_F(Dlg3DViewExtremesTest, AResultantHasNoMinimumLabelInA3DModelOnly) {
    R.At(1, 2, 11) = 9.0; // total moment
    Scan();
    // With all three piles selected the Sel extremes are filled. Otherwise their minimum labels
    // would be empty for want of a selection and the checks below would prove nothing.
    View().Selection.SelectedPileFlags.assign(3, 1);
    View().GetMaxContourSel();
    for (const int q : {3, 6, 9, 13}) {
        View().ContourSelected = q;
        View().PileDiagramsSelected = q;
        EXPECT_FALSE(View().GetContourMaxLabels().empty()) << q;
        for (const std::string& label :
             {View().GetContourMinLabels(), View().GetContourMinLabelsView(),
              View().GetContourMinLabelsSel(), View().GetMinLabels(), View().GetMinLabelsView(),
              View().GetMinLabelsSel()})
            EXPECT_EQ(label, "") << q;
    }
    // Quantities with a sign keep their minimum label in the same 3D model.
    for (const int q : {2, 5, 8, 11}) {
        View().ContourSelected = q;
        View().PileDiagramsSelected = q;
        EXPECT_FALSE(View().GetContourMinLabels().empty()) << q;
        EXPECT_FALSE(View().GetMinLabelsView().empty()) << q;
    }
    // The same quantity gets a minimum label once the model is not 3D. No pass is repeated, so the
    // minimum was stored before and only its label was held back.
    GroupData->K2D3D = 2;
    View().ContourSelected = 3;
    EXPECT_FALSE(View().GetContourMinLabels().empty());
}

TEST_F(Dlg3DViewExtremesTest, ASelectionWithoutResultsScansNothingAndStatusTwoIsSolved) {
    // Fills the extremes first, so that the loop shows a pass without results clearing old values
    // and not merely leaving empty ones.
    Scan();
    for (const int status : {0, 3, 9}) {
        R.Status = status;
        View().Selection.SelectedPileFlags.assign(3, 1);
        Scan();
        for (const std::string& label : PileLabels())
            EXPECT_EQ(label, "") << status;
        // Row -1 means no pile was found; the value goes back to 0 with it.
        EXPECT_EQ(View().PileExtremesAll.MaxPile[kMomentZ], -1);
        EXPECT_EQ(View().PileExtremesAll.MaxValue[kMomentZ], 0.0);
    }
    // The flags set in the loop are still on, so the selected scope covers all three piles.
    R.Status = 2;
    Scan();
    EXPECT_EQ(View().GetContourMaxLabelsSel(), "Max: 12.5, Pile: 2");
    R.Status = 1;
    // A solved status is not enough: without pile results the labels stay empty.
    R.Piles = false;
    Scan();
    EXPECT_EQ(View().GetContourMaxLabels(), "");
    EXPECT_EQ(View().NoResultsText(), "No results to show.");
    // The text follows the status directly, with no scan between, and adds the reason for this
    // one.
    R.Status = 9;
    EXPECT_EQ(View().NoResultsText(), "No results to show: Analysis not performed");
    R.Piles = true;
    R.Status = 2;
    EXPECT_EQ(View().NoResultsText(), "");
}

TEST_F(Dlg3DViewExtremesTest, TheDefaultRangeIsTheAllScopeRangeOfTheQuantity) {
    Scan();
    // Hiding pile 2 lowers the visible maximum to 5, so a default range taken from the wrong scope
    // would show up in the checks.
    View().Selection.HiddenPileFlags[1] = 1;
    View().GetMaxContourView();
    View().SetDefaultContourValues();
    EXPECT_EQ(View().ContourMax, 12.5);
    EXPECT_EQ(View().ContourMin, -3.0);
    EXPECT_EQ(View().ContourDiv, 10);
    // (12.5 - (-3)) / 10 divisions = 1.55.
    EXPECT_DOUBLE_EQ(View().ContourInc, 1.55);
    // A quantity outside the tables leaves the range.
    View().ContourSelected = 27;
    View().SetDefaultContourValues();
    EXPECT_EQ(View().ContourMax, 12.5);
    // Equal extremes: no increment.
    View().ContourSelected = 16;
    View().SetDefaultContourValues();
    EXPECT_EQ(View().ContourInc, 0.0);
}

// ---- The flexible cap ----

class Dlg3DViewCapExtremesTest : public TResultSceneFixture {
protected:
    void SetUp() override {
        TResultSceneFixture::SetUp();
        BuildCap();
        // Slab moment yy: nodes 22 (position 1) 4, node 26 (position 5) -2;
        // at the points of plate 12 (position 1) 6 and -3.5.
        Mesh().NodeResults[1][12] = 4.0;
        Mesh().NodeResults[5][12] = -2.0;
        Mesh().ElemResults[1][1][3] = 6.0;
        Mesh().ElemResults[1][2][3] = -3.5;
        // Displacement x only at node 24 (position 3, plate 11 alone).
        Mesh().NodeResults[3][0] = 8.0;
        // Beam position 0, station 2. Column 6 is read back as quantity 5 of type 0.
        Mesh().BeamResults[0][2][6] = -9.0;
        View().CapContourType = 2;
        View().CapContourSelected = 0;
    }
    void Scan() {
        View().GetMaxCapContour();
        View().GetMaxCapContourView();
        View().GetMaxCapContourSel();
        View().GetMaxBeamContour();
        View().GetMaxBeamContourView();
        View().GetMaxBeamContourSel();
    }
};

TEST_F(Dlg3DViewCapExtremesTest, SlabQuantitiesAtThePointsNameThePlateByItsNumber) {
    View().CapContourInterType = 1;
    Scan();
    EXPECT_EQ(View().GetCapContourMaxLabels(), "Max: 6, Plate: 12");
    EXPECT_EQ(View().GetCapContourMinLabels(), "Min: -3.5, Plate: 12");
    // The extremes store the point's index, here the one holding -3.5.
    EXPECT_EQ(View().CapExtremesAll.MinPoint[2][0], 2);
    // The node pass still names its nodes for the drawings.
    EXPECT_EQ(View().CapExtremesAll.MaxNode[2][0], 1);

    View().CapContourInterType = 0;
    Scan();
    // The stored node position 1 is turned into the node's number, 22, for the label.
    EXPECT_EQ(View().GetCapContourMaxLabels(), "Max: 4, Node: 22");
    EXPECT_EQ(View().GetCapContourMinLabels(), "Min: -2, Node: 26");
    // Displacements always name nodes.
    View().CapContourType = 0;
    View().CapContourInterType = 1;
    EXPECT_EQ(View().GetCapContourMaxLabels(), "Max: 8, Node: 24");
}

TEST_F(Dlg3DViewCapExtremesTest, TheScopesGoByThePlatesFlags) {
    View().CapContourInterType = 0;
    View().CapContourType = 0;
    // Plate 11 is hidden and plate 12 selected, so both narrower scopes see plate 12 alone.
    View().Selection.HiddenPlateFlags[0] = 1;
    View().Selection.SelectedPlateFlags[1] = 1;
    Scan();
    EXPECT_EQ(View().GetCapContourMaxLabels(), "Max: 8, Node: 24");
    // Node 24 is on the hidden plate only.
    EXPECT_EQ(View().GetCapContourMaxLabelsView(), "Max: 0, Node: 22");
    // The nodes of plate 12 all have a displacement of 0, and the first one visited, node 22,
    // keeps the tie.
    EXPECT_EQ(View().GetCapContourMaxLabelsSel(), "Max: 0, Node: 22");
    View().CapContourType = 2;
    View().CapContourInterType = 1;
    Scan();
    EXPECT_EQ(View().GetCapContourMinLabelsView(), "Min: -3.5, Plate: 12");
    // With nothing selected, the repeated pass must clear the label that the earlier selection
    // left.
    View().Selection.SelectedPlateFlags[1] = 0;
    View().GetMaxCapContourSel();
    EXPECT_EQ(View().GetCapContourMinLabelsSel(), "");
}

TEST_F(Dlg3DViewCapExtremesTest, BeamsAreNamedByPositionAndARigidCapResetsBoth) {
    View().BeamContourType = 0;
    View().BeamDiagramsSelected = 5;
    Scan();
    // Beams have no number of their own in the label: position 0 becomes beam 1.
    EXPECT_EQ(View().GetBeamMinLabels(), "Min: -9, Beam: 1");
    EXPECT_EQ(View().BeamExtremesAll.MinStation[0][5], 2);
    EXPECT_EQ(View().GetBeamMinLabelsSel(), "");

    // The passes must run again for the rigid cap to clear what the flexible one stored.
    GroupData->FLEXCAP = 0;
    Scan();
    EXPECT_EQ(View().GetBeamMinLabels(), "");
    EXPECT_EQ(View().GetCapContourMinLabels(), "");
}

TEST_F(Dlg3DViewCapExtremesTest, ANodeNumberedZeroGivesNoLabelAndMissingResultsNoExtremes) {
    View().CapContourInterType = 0;
    // Position 1 holds the maximum of 4, so the extreme is found but has no number to be named by.
    Mesh().NodeIndex[1] = 0;
    Scan();
    EXPECT_EQ(View().GetCapContourMaxLabels(), "");
    R.Nodes = false;
    R.Plates = false;
    R.Beams = false;
    Scan();
    EXPECT_EQ(View().CapExtremesAll.MaxNode[2][0], -1);
    EXPECT_EQ(View().BeamExtremesAll.MaxBeam[0][5], -1);
    // Node results without plate results: the points are not scanned.
    R.Nodes = true;
    View().CapContourInterType = 1;
    Scan();
    EXPECT_EQ(View().GetCapContourMinLabels(), "");
    // The node pass still ran and found the -2 at position 5.
    EXPECT_EQ(View().CapExtremesAll.MinNode[2][0], 5);
}

TEST_F(Dlg3DViewCapExtremesTest, TheCapDefaultRangeComesFromTheAllScope) {
    // The range follows the points, 6 to -3.5, giving an increment of 9.5 / 10 = 0.95. The node
    // values would give 4 to -2.
    View().CapContourInterType = 1;
    Scan();
    View().SetDefaultCapContourValues();
    EXPECT_EQ(View().CapContourMax, 6.0);
    EXPECT_EQ(View().CapContourMin, -3.5);
    EXPECT_EQ(View().CapContourDiv, 10);
    EXPECT_DOUBLE_EQ(View().CapContourInc, 0.95);
}

} // namespace
