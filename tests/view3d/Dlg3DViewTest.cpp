/*
 * Checks the life of the 3D view and its commands: defaults, activation and closing, redraws,
 * toggles, preset views, zoom history, selection lists and labels. A recording control stands in
 * for the OpenGL window, and callbacks into the fixture stand in for the main window, so a test
 * calls a view method and then reads the view's fields, the control's record and the fixture's
 * counters. Two codes on the control carry redraw requests: the init code is 0 when the display
 * lists must be rebuilt, the other code is 1 when the figure must be repainted. Reading a code
 * resets it.
 */
#include "view3d/Dlg3DView.h"
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/RecordingGlWindow.h"
#include "tables/MainTables.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A view over the recording control, on a new current model, with the
// main window's answers and calls recorded.
class Dlg3DViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The model has to exist before the view, which sets up its selection lists from it when
        // it is constructed.
        GroupData = TGroupData::Create();
        fView = MakeView();
    }
    void TearDown() override {
        // The view goes before the model and the mesh it was built over.
        fView.reset();
        GroupData.reset();
        CapModel().ResetFEM();
    }

    std::unique_ptr<TDlg3DView> MakeView() {
        // The callbacks capture the fixture, so a test can change DrawGraph later and the existing
        // view gets the new answer. The last two callbacks are left empty.
        return std::make_unique<TDlg3DView>(GL, T3DViewHost{[this] { return DrawGraph; },
                                                            [this] { ++EnableAllButtons; },
                                                            [this] { ++Closed; }, {}, {}});
    }
    TDlg3DView& View() { return *fView; }
    // Closes and destroys the old view before the new one is constructed. Assigning straight away
    // would build the second view while the first still exists, though Dlg3DView() hands out a
    // single current one.
    void ReopenView() {
        fView->FormClose();
        fView.reset();
        fView = MakeView();
    }
    // The two tables get separate row counts because the number of piles drawn depends on both.
    static void SetPileRows(TGridTable& layout, int layoutRows, TGridTable& heads, int headRows) {
        layout.SetRowCount(layoutRows);
        heads.SetRowCount(headRows);
    }

    // Declared before the view, so the control outlives it; a test can also go on reading the
    // record after a view is closed.
    TRecordingGlWindow GL;
    bool DrawGraph = false;
    int EnableAllButtons = 0;
    int Closed = 0;

private:
    std::unique_ptr<TDlg3DView> fView;
};

TEST_F(Dlg3DViewTest, ANewViewHasTheDefaultsOfTheRecord) {
    const TDlg3DView& view = View();
    // The view registers itself as the current one on construction, without being shown or
    // activated.
    EXPECT_EQ(Dlg3DView(), &view);
    EXPECT_STREQ(TDlg3DView::Caption, "Torvi - 3D View");
    EXPECT_TRUE(view.ShowPiles && view.ShowPileCap && view.ShowLocalAxes);
    EXPECT_TRUE(view.ShowPileCapFEMEdges && view.ShowPileCapFEMElemns && view.ShowPileCapFEMBeams);
    EXPECT_TRUE(view.ShowContourLegend && view.ShowCapContourLegend && !view.ShowBeamContourLegend);
    EXPECT_TRUE(view.ShowTipLoadingPlates && view.ShowTipLoadingBeams && !view.ShowTipLoading);
    EXPECT_TRUE(view.ShowColorValues && view.ShowColorDispNodesValues);
    EXPECT_TRUE(view.ShowValuesCapResponse && view.ShowValuesCapResponseMaximums);
    EXPECT_TRUE(view.CapCutHorGrid && view.CapCutVertGrid);
    EXPECT_TRUE(view.shadesprings && view.shadeloading && view.kodewirebeam);
    EXPECT_TRUE(view.koderectangularcap);
    EXPECT_FALSE(view.kodewirepile || view.ShowSoilLayers || view.ShowLoading ||
                 view.Selection.copykode);
    EXPECT_EQ(view.dFactor, 1.0);
    EXPECT_EQ(view.BarLenghtFactor, 2.0);
    EXPECT_EQ(view.BarWidthFactor, 0.2);
    EXPECT_EQ(view.ConcLoadFactor, 1.0);
    EXPECT_EQ(view.BeamDiagramsFactor, 1.0);
    EXPECT_EQ(view.GridX, 5.0);
    EXPECT_EQ(view.GridZ, 5.0);
    EXPECT_EQ(view.CapResponseSelected, 1);
    EXPECT_EQ(view.CapContourInterType, 1);
    EXPECT_EQ(view.CapCutNinc, 100);
    EXPECT_EQ(view.framerate, 500);
    EXPECT_EQ(view.stepsanimate, 20);
    EXPECT_EQ(view.i_numbermode, 0);
    EXPECT_EQ(view.i_numberdigits, 3);
    // In these indices -1 means that nothing is chosen, since 0 is a valid position.
    for (int index : {view.Selection.i_highlightpile, view.Selection.i_highlightnode,
                      view.Selection.i_highlightFEMnode, view.Selection.i_highlightFEMelem,
                      view.Selection.i_highlightFEMBeam, view.Selection.i_layoutpile,
                      view.Selection.i_layoutFEMbeam, view.Selection.ReferPile})
        EXPECT_EQ(index, -1);
    EXPECT_EQ(view.ContourString, "Deflection");
    EXPECT_EQ(view.ContourUnitsString, "* in *");
    EXPECT_EQ(view.CapContourString, "Displacement_X");
    EXPECT_EQ(view.CapContourUnitsString, "* in *");
    EXPECT_TRUE(view.PileDiagramsString.empty() && view.CapResponseString.empty());
    // The history starts empty; the first painted frame or the first view command puts an entry in
    // it.
    EXPECT_EQ(view.nviewvals, 0);
    EXPECT_EQ(view.ViewZoom, 1.0);
    EXPECT_EQ(view.FitScale, 1.0);
    // The lists hold every row the tables can hold, and one more.
    EXPECT_EQ(view.Selection.selectedpile.size(), 2501u);
    EXPECT_EQ(view.Selection.highlightedpile.size(), 2501u);
    EXPECT_EQ(view.Selection.HiddenPileFlags.size(), 2501u);
    EXPECT_EQ(view.Selection.selectedFEMnodes.size(), 10001u);
    EXPECT_EQ(view.Selection.selectedFEMelemns.size(), 10001u);
    EXPECT_EQ(view.Selection.HiddenPlateFlags.size(), 10001u);
    EXPECT_EQ(view.Selection.selectedFEMbeams.size(), 10001u);
    EXPECT_EQ(view.Selection.SelectedBeamFlags.size(), 10001u);
    // The control.
    EXPECT_EQ(GL.GetWindowWidth(), 500);
    EXPECT_EQ(GL.GetWindowHeight(), 400);
    EXPECT_EQ(GL.FOV(), 45.0);
    EXPECT_EQ(GL.BackgroundColor(), clWhite);
    // The paint handler is attached on construction, so the control can ask for a frame before the
    // view is activated.
    EXPECT_TRUE(GL.OnPaint != nullptr);
}

TEST_F(Dlg3DViewTest, TheSelectionListsMarkTheExistingObjects) {
    SetPileRows(*MainTables().PileGroup3D, 3, *MainTables().Pile3Dxyzt, 3);
    CapModel().Mesh().nnodes = 2;
    // The lists are laid out when a view is constructed, and the fixture's view was built before
    // these rows and nodes were set.
    ReopenView();
    const TDlg3DView& view = View();
    // An existing object that is not selected holds -1, and the entry after the last object holds
    // 0: three piles give three times -1, then 0.
    EXPECT_EQ(std::vector<int>(view.Selection.selectedpile.begin(),
                               view.Selection.selectedpile.begin() + 4),
              (std::vector<int>{-1, -1, -1, 0}));
    EXPECT_EQ(std::vector<int>(view.Selection.selectedFEMnodes.begin(),
                               view.Selection.selectedFEMnodes.begin() + 3),
              (std::vector<int>{-1, -1, 0}));
    // The mesh has no plates, so the first entry is already past the end.
    EXPECT_EQ(view.Selection.selectedFEMelemns[0], 0);
    EXPECT_EQ(view.Selection.numberselectedpiles, 0);
}

TEST_F(Dlg3DViewTest, ClosingTellsTheMainWindowAndAReopenedViewStartsAgain) {
    TDlg3DView& view = View();
    // Change one value of several kinds (camera, history, number format, selection, switches) so
    // that anything carried over to the next view would show.
    view.rotatex = 30.0;
    view.Zooming(1.4142);
    view.i_numberdigits = 5;
    view.Selection.numberselectedpiles = 2;
    view.Selection.selectedpile[0] = 0;
    view.ShowPiles = false;
    view.FormActivate();
    // Cleared so that the first recorded call is the first one closing makes: the context is
    // released before the control is used for anything else.
    GL.Calls.clear();
    view.FormClose();
    EXPECT_EQ(Closed, 1);
    EXPECT_EQ(Dlg3DView(), nullptr);
    EXPECT_EQ(GL.Calls.front(), "MakeNotCurrent");
    // Closing does not destroy the object; its fields can still be read until the fixture resets
    // it.
    EXPECT_FALSE(view.ViewInitialised);

    ReopenView();
    const TDlg3DView& reopened = View();
    EXPECT_EQ(Dlg3DView(), &reopened);
    EXPECT_EQ(reopened.rotatex, 0.0);
    EXPECT_EQ(reopened.ViewZoom, 1.0);
    EXPECT_EQ(reopened.nviewvals, 0);
    EXPECT_EQ(reopened.i_numberdigits, 3);
    // The new model's piles are not selected.
    ASSERT_GT(reopened.GetNumberPile(), 0);
    EXPECT_EQ(reopened.Selection.numberselectedpiles, 0);
    EXPECT_EQ(reopened.Selection.selectedpile[0], -1);
    EXPECT_TRUE(reopened.ShowPiles);
}

TEST_F(Dlg3DViewTest, TheFirstActivationBuildsTheFontOnce) {
    TDlg3DView& view = View();
    GL.Calls.clear();
    view.FormActivate();
    EXPECT_EQ(GL.Count("MakeCurrent"), 1);
    EXPECT_EQ(GL.Count("BuildFont"), 1);
    // The lists are asked for along with the font. This read also resets the code, which lets the
    // second activation show that it makes no request of its own.
    EXPECT_EQ(GL.getInitKode(), 0);
    EXPECT_EQ(GL.getOtherKode(), 1);
    EXPECT_EQ(GL.Calls.back(), "Invalidate");
    EXPECT_TRUE(view.FontSelected && view.ViewInitialised && view.FormActive);
    EXPECT_EQ(EnableAllButtons, 1);

    GL.Calls.clear();
    view.FormActivate();
    EXPECT_EQ(GL.Count("BuildFont"), 0);
    EXPECT_EQ(GL.getInitKode(), 1);
    // The toolbar is refreshed on every activation, unlike the font.
    EXPECT_EQ(EnableAllButtons, 2);

    // A context made again (the window moved to another screen or parent)
    // has no glyphs and no display lists.
    GL.Calls.clear();
    // The view is not activated again here; making the context is enough to rebuild the font and
    // ask for new lists.
    GL.MakeContext();
    EXPECT_EQ(GL.Count("BuildFont"), 1);
    EXPECT_TRUE(view.FontSelected);
    EXPECT_EQ(GL.getInitKode(), 0);
}

TEST_F(Dlg3DViewTest, TheActivationsGlStepsWaitForTheContext) {
    // Without a context no GL call may be made. The activation still marks the form active and
    // leaves the font for later, when making the context catches up without another activation.
    GL.Ready = false;
    TDlg3DView& view = View();
    view.FormActivate();
    EXPECT_EQ(GL.Count("BuildFont"), 0);
    EXPECT_FALSE(view.FontSelected);
    EXPECT_TRUE(view.FormActive);
    GL.Ready = true;
    GL.MakeContext();
    EXPECT_EQ(GL.Count("BuildFont"), 1);
    EXPECT_TRUE(view.FontSelected);
}

TEST_F(Dlg3DViewTest, WithoutAModelTheActivationLeavesToolbarAndTexts) {
    // SI units are set before the model goes away, so the inch text below shows that the
    // activation did not take its units from the old model.
    GroupData->SetSIUnits(true);
    GroupData.reset();
    View().FormActivate();
    EXPECT_EQ(EnableAllButtons, 0);
    EXPECT_EQ(View().ContourUnitsString, "* in *");
}

TEST_F(Dlg3DViewTest, AnSIOrThreeDimensionalModelLabelsItsContours) {
    GroupData->SetSIUnits(true);
    GroupData->K2D3D = 3;
    TDlg3DView& view = View();
    // A cap unit text that differs from the default must survive the activation, even in SI units.
    view.CapContourUnitsString = "* kN *";
    view.FormActivate();
    EXPECT_EQ(view.ContourUnitsString, "* m *");
    EXPECT_EQ(view.CapContourUnitsString, "* kN *");
    EXPECT_EQ(view.ContourString, "Deflection_y");
    EXPECT_EQ(view.CapContourString, "Displacement_X");

    GroupData->SetSIUnits(false);
    GroupData->K2D3D = 2;
    // A new view starts from the default texts; on the old one the metre and Deflection_y texts
    // would still be there.
    ReopenView();
    View().FormActivate();
    EXPECT_EQ(View().ContourUnitsString, "* in *");
    EXPECT_EQ(View().ContourString, "Deflection");
}

TEST_F(Dlg3DViewTest, LosingTheFocusCountsOnlyWhileAGraphIsDrawn) {
    TDlg3DView& view = View();
    view.FormActivate();
    // Remember the count after activation, so that the checks see just what losing the focus adds.
    const int refreshed = EnableAllButtons;
    view.FormDeActivate();
    EXPECT_TRUE(view.FormActive);
    EXPECT_EQ(EnableAllButtons, refreshed);
    DrawGraph = true;
    view.FormDeActivate();
    EXPECT_FALSE(view.FormActive);
    EXPECT_EQ(EnableAllButtons, refreshed + 1);
}

TEST_F(Dlg3DViewTest, RedrawsMarkTheDisplayListsOrOnlyRepaint) {
    TDlg3DView& view = View();
    // Reading resets the init code to 1. If it is still 1 after RedrawFigure, that call left the
    // display lists alone and asked for a repaint.
    GL.getInitKode();
    view.RedrawFigure();
    EXPECT_EQ(GL.getInitKode(), 1);
    EXPECT_EQ(GL.getOtherKode(), 1);
    view.RedrawComplete();
    EXPECT_EQ(GL.getInitKode(), 0);
    EXPECT_EQ(GL.getOtherKode(), 1);
    // Set by hand to show that a pile change switches it off, marks the lists and invalidates
    // once, without setting the other code.
    view.ImmediateMode = 1;
    GL.Calls.clear();
    view.ReDrawPileChanges();
    EXPECT_EQ(view.ImmediateMode, 0);
    EXPECT_EQ(GL.getInitKode(), 0);
    EXPECT_EQ(GL.getOtherKode(), 0);
    EXPECT_EQ(GL.Calls, std::vector<std::string>{"Invalidate"});

    view.SetClientSize(640, 480);
    // Takes the client size over to the control and marks the lists, as they were built for the
    // old size.
    view.ResizeWindow();
    EXPECT_EQ(GL.GetWindowWidth(), 640);
    EXPECT_EQ(GL.GetWindowHeight(), 480);
    EXPECT_EQ(GL.getInitKode(), 0);
}

TEST_F(Dlg3DViewTest, EachToggleInvertsItsFlagAndRebuildsTheLists) {
    // A command, the switch it inverts and whether it redraws completely. The flag pointers name
    // members of T3DViewRecord and work on the view because it derives from that record. A new
    // toggle needs a row here.
    struct TToggle {
        void (TDlg3DView::*Command)();
        bool T3DViewRecord::*Flag;
        bool Complete;
    };
    const TToggle toggles[] = {
        {&TDlg3DView::ShowLocalAxesOption, &T3DViewRecord::ShowLocalAxes, true},
        {&TDlg3DView::ShowPileLocalAxesOption, &T3DViewRecord::ShowPileLocalAxes, false},
        {&TDlg3DView::ShowBeamLocalAxesOption, &T3DViewRecord::ShowBeamLocalAxes, false},
        {&TDlg3DView::ShowPileHeadConnectionsOption, &T3DViewRecord::ShowPileHeadConnections,
         false},
        {&TDlg3DView::ShowPilesOption, &T3DViewRecord::ShowPiles, true},
        {&TDlg3DView::ShowOnly1RowOption, &T3DViewRecord::ShowOnly1Row, true},
        {&TDlg3DView::ShowPileCapOption, &T3DViewRecord::ShowPileCap, true},
        {&TDlg3DView::ShowPileCapThicknessOption, &T3DViewRecord::ShowPileCapThickness, true},
        {&TDlg3DView::ShowPileCapFEMNodesOption, &T3DViewRecord::ShowPileCapFEMNodes, true},
        {&TDlg3DView::ShowPileCapFEMEdgesOption, &T3DViewRecord::ShowPileCapFEMEdges, true},
        {&TDlg3DView::ShowPileCapFEMElemnsOption, &T3DViewRecord::ShowPileCapFEMElemns, true},
        {&TDlg3DView::ShowPileCapNodeNumbersOption, &T3DViewRecord::ShowPileCapNodeNumbers, true},
        {&TDlg3DView::ShowPileCapElemnNumbersOption, &T3DViewRecord::ShowPileCapElemnNumbers, true},
        {&TDlg3DView::ShowPileCapFEMBeamsOption, &T3DViewRecord::ShowPileCapFEMBeams, true},
        {&TDlg3DView::ShowPileCapRigidLinksOption, &T3DViewRecord::ShowPileCapRigidLinks, true},
        {&TDlg3DView::ShowPileCapBeamNumbersOption, &T3DViewRecord::ShowPileCapBeamNumbers, true},
        {&TDlg3DView::ShowPileCapOffsetsOption, &T3DViewRecord::ShowPileCapOffsets, true},
        {&TDlg3DView::ShowPileCapEndZonesOption, &T3DViewRecord::ShowPileCapEndZones, true},
        {&TDlg3DView::ShowPileNumbersOption, &T3DViewRecord::ShowPileNumbers, true},
        {&TDlg3DView::ShowPilePropertiesOption, &T3DViewRecord::ShowPileProperties, true},
        {&TDlg3DView::ShowSoilLayersOption, &T3DViewRecord::ShowSoilLayers, true},
        {&TDlg3DView::ShowLayerLabelsOption, &T3DViewRecord::ShowLayerLabels, true},
        {&TDlg3DView::ShowLayerDepthLabelsOption, &T3DViewRecord::ShowLayerDepthLabels, true},
    };
    TDlg3DView& view = View();
    for (const TToggle& toggle : toggles) {
        const bool before = view.*toggle.Flag;
        // Both codes are read to reset them, so that the values checked below come from this
        // command and not from the one before.
        GL.getInitKode();
        GL.getOtherKode();
        (view.*toggle.Command)();
        EXPECT_NE(view.*toggle.Flag, before);
        EXPECT_EQ(GL.getInitKode(), 0);
        // A complete redraw also asks for the repaint of the figure.
        EXPECT_EQ(GL.getOtherKode(), toggle.Complete ? 1 : 0);
        (view.*toggle.Command)();
        EXPECT_EQ(view.*toggle.Flag, before);
    }
    // The colour option stores the value it is given instead of inverting a flag.
    view.ShowPileColorOption(3);
    EXPECT_EQ(view.ShowPileColors, 3);
    EXPECT_EQ(GL.getInitKode(), 0);
}

TEST_F(Dlg3DViewTest, ShowingOneRowRefitsTheDrawing) {
    TDlg3DView& view = View();
    // Setting the client size does not reach the control by itself; the command has to resize the
    // window for the new size to show there.
    view.SetClientSize(700, 350);
    view.ShowOnly1RowOption();
    EXPECT_TRUE(view.ShowOnly1Row);
    EXPECT_EQ(GL.GetWindowWidth(), 700);
    EXPECT_EQ(GL.GetWindowHeight(), 350);
}

TEST_F(Dlg3DViewTest, ZoomingInAndOutAndMovingInTheHistory) {
    TDlg3DView& view = View();
    view.Zooming(1.4142);
    // The factor multiplies the current zoom: 1.4142 * 0.70711356 is 1 to within rounding, hence
    // the tolerance. Each zoom adds one entry, and ncurview counts from 0, so two entries leave it
    // at 1.
    view.Zooming(0.7071135624381276);
    EXPECT_NEAR(view.ViewZoom, 1.0, 1e-12);
    EXPECT_EQ(view.nviewvals, 2);
    EXPECT_EQ(view.ncurview, 1);
    view.PreviousViewClick();
    EXPECT_EQ(view.ncurview, 0);
    EXPECT_DOUBLE_EQ(view.ViewZoom, 1.4142);
    // At the first view Previous shows it again.
    view.PreviousViewClick();
    EXPECT_EQ(view.ncurview, 0);
    view.NextViewClick();
    // The second step forward has nowhere to go and stays on the last entry.
    view.NextViewClick();
    EXPECT_EQ(view.ncurview, 1);
    EXPECT_NEAR(view.ViewZoom, 1.0, 1e-12);

    // Stepping back and recording a view drops the later ones.
    view.XZViewClick();
    view.PreviousViewClick();
    view.PreviousViewClick();
    view.Zooming(2.0);
    EXPECT_EQ(view.nviewvals, 2);
    EXPECT_EQ(view.ncurview, 1);
    EXPECT_EQ(view.viewvals.size(), 2u);
    // The first three values are the rotations and the fourth is the zoom. The rotation of 90
    // about X from the XZ view is gone, because stepping back restored the rotations of entry 0.
    EXPECT_EQ(view.viewvals[1], (std::vector<double>{0, 0, 0, 1.4142 * 2.0, 0, 0, 0}));
}

TEST_F(Dlg3DViewTest, PresetViewsSetTheRotationsAndRecordTheView) {
    struct TPreset {
        void (TDlg3DView::*Command)();
        double X, Y, Z;
    };
    const TPreset presets[] = {
        {&TDlg3DView::XYZViewClick, 45, 20, -19}, {&TDlg3DView::XYViewClick, 0, 0, 0},
        {&TDlg3DView::XY1ViewClick, 180, 0, 0},   {&TDlg3DView::XZViewClick, 90, 0, 0},
        {&TDlg3DView::XZ1ViewClick, -90, 0, 0},   {&TDlg3DView::YZViewClick, 0, 90, 0},
        {&TDlg3DView::YZ1ViewClick, 0, -90, 0},
    };
    TDlg3DView& view = View();
    int recorded = 0;
    // The presets run on one view without a reset, so each must set all three angles itself and
    // add exactly one entry to the history.
    for (const TPreset& preset : presets) {
        (view.*preset.Command)();
        EXPECT_EQ(view.rotatex, preset.X);
        EXPECT_EQ(view.rotatey, preset.Y);
        EXPECT_EQ(view.rotatez, preset.Z);
        EXPECT_EQ(view.nviewvals, ++recorded);
    }
    // Reversed: half a turn about X, kept at or below 0.
    view.XYZViewClick();
    view.XYZViewReverseClick();
    // 45 + 180 = 225 lies above 0, so a full turn comes off and leaves -135. The turns about Y and
    // Z stay as they were.
    EXPECT_EQ(view.rotatex, 45.0 + 180.0 - 360.0);
    EXPECT_EQ(view.rotatey, 20.0);
    view.XY1ViewClick();
    // -200 + 180 = -20 is already below 0, so no full turn is taken off.
    view.rotatex = -200.0;
    view.XYZViewReverseClick();
    EXPECT_EQ(view.rotatex, -20.0);
}

TEST_F(Dlg3DViewTest, RestartForgetsTheCameraTheHighlightsAndTheHistory) {
    TDlg3DView& view = View();
    // Two commands fill the history, so the empty history below is the work of the restart, which
    // does not record the view it returns to.
    view.XYZViewClick();
    view.Zooming(3.0);
    view.ViewPanX = 4.0;
    view.PanningActive = true;
    view.Selection.i_highlightmode = 2;
    view.Selection.i_highlightpile = 3;
    view.Selection.i_highlightIPnumber = 4;
    view.Selection.i_layoutpile = 5;
    view.RestartViewButtonClick();
    EXPECT_EQ(view.rotatex, 0.0);
    EXPECT_EQ(view.rotatez, 0.0);
    EXPECT_EQ(view.ViewZoom, 1.0);
    EXPECT_EQ(view.ViewPanX, 0.0);
    EXPECT_FALSE(view.PanningActive);
    EXPECT_EQ(view.Selection.i_highlightmode, 0);
    EXPECT_EQ(view.Selection.i_highlightpile, -1);
    // This number goes back to 0, unlike the indices, which go back to -1.
    EXPECT_EQ(view.Selection.i_highlightIPnumber, 0);
    EXPECT_EQ(view.Selection.i_layoutpile, -1);
    EXPECT_EQ(view.nviewvals, 0);
    EXPECT_EQ(view.ncurview, 0);
    EXPECT_TRUE(view.viewvals.empty());
}

TEST_F(Dlg3DViewTest, TheFrameClearsToWhiteAndRecordsTheFirstView) {
    TDlg3DView& view = View();
    GL.Calls.clear();
    GL.Paint();
    EXPECT_EQ(GL.Count("ClearColor"), 1);
    EXPECT_EQ(GL.Count("Clear 16640"), 1);
    EXPECT_EQ(view.nviewvals, 1);
    // The second frame adds no entry: painting records a view just when the history is still
    // empty.
    GL.Paint();
    EXPECT_EQ(view.nviewvals, 1);
}

TEST_F(Dlg3DViewTest, LabelsFollowTheNumberFormatOfTheView) {
    TDlg3DView& view = View();
    // Mode 0 writes a fixed number and mode 2 an exponent, both with the three digits that
    // i_numberdigits holds by default.
    EXPECT_EQ(view.GetValueLabel(12.5), "12.500");
    view.i_numbermode = 2;
    EXPECT_EQ(view.GetValueLabel(12.5), "1.250E+01");
}

TEST_F(Dlg3DViewTest, TheNumberOfPilesDrawnIsTheSmallerTable) {
    TMainTables& tables = MainTables();
    // A pile needs a row in both tables: 12 and 11 give 11, and for the two-dimensional pair 4 and
    // 5 give 4. The shorter table differs between the pairs, so taking one fixed table would fail.
    SetPileRows(*tables.PileGroup3D, 12, *tables.Pile3Dxyzt, 11);
    SetPileRows(*tables.PileGroup2D, 4, *tables.Pile2DXY, 5);
    GroupData->K2D3D = 3;
    EXPECT_EQ(View().GetNumberPile(), 11);
    GroupData->K2D3D = 2;
    EXPECT_EQ(View().GetNumberPile(), 4);
    GroupData.reset();
    // Without a model there is no dimension to choose the tables by, and the count is 0 although
    // they still have rows.
    EXPECT_EQ(View().GetNumberPile(), 0);
}

TEST_F(Dlg3DViewTest, SelectionModes) {
    TDlg3DView& view = View();
    EXPECT_FALSE(view.Selection.SelectionAnyEnabled());
    // SelectEnabled by itself counts for SelectionNoPauseEnabled but not for SelectionAnyEnabled;
    // beam selection does count for the latter.
    view.Selection.SelectEnabled = true;
    EXPECT_FALSE(view.Selection.SelectionAnyEnabled());
    EXPECT_TRUE(view.Selection.SelectionNoPauseEnabled());
    view.Selection.SelectEnabled = false;
    view.Selection.SelectBeamsEnabled = true;
    EXPECT_TRUE(view.Selection.SelectionAnyEnabled());
    view.Selection.PauseSelectEnabled = true;
    // The pause wins although beam selection is still on.
    EXPECT_FALSE(view.Selection.SelectionNoPauseEnabled());
}

TEST_F(Dlg3DViewTest, ResettingThePileSelectionForgetsCopiedPiles) {
    SetPileRows(*MainTables().PileGroup3D, 2, *MainTables().Pile3Dxyzt, 2);
    TDlg3DView& view = View();
    view.Selection.selectedpile[0] = 1;
    // The list holds pile positions in order of selection and the flags are indexed by pile, so
    // the reset has to clear both or they would disagree.
    view.Selection.SelectedPileFlags[1] = 1;
    view.Selection.numberselectedpiles = 1;
    view.Selection.copykode = true;
    view.Selection.ReferPile = 1;
    // The reset of the piles also drops the count of selected beams.
    view.Selection.numberselectedFEMBeams = 2;
    view.ReDrawResetSelectPile();
    EXPECT_EQ(view.Selection.selectedpile[0], -1);
    EXPECT_EQ(view.Selection.SelectedPileFlags[1], 0);
    EXPECT_EQ(view.Selection.numberselectedpiles, 0);
    EXPECT_FALSE(view.Selection.copykode);
    EXPECT_EQ(view.Selection.ReferPile, -1);
    EXPECT_EQ(view.Selection.numberselectedFEMBeams, 0);
}

} // namespace
