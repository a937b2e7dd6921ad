// The display toggles, the camera commands and the picture commands of the 3D view.

#include "view3d/Dlg3DView.h"

namespace {

// The entries of a recorded view, in this order.
enum TViewValue { kRotX, kRotY, kRotZ, kZoom, kPanX, kPanY, kPanZ, kViewValues };

} // namespace

// ---- Display toggles --------------------------------------------------------------

void TDlg3DView::Toggle(bool& flag, TRedraw redraw) {
    // The flag is a member passed by reference, and it is flipped before either redraw so that the
    // drawing already sees the new value. The caller picks the redraw: PileChanges goes through
    // ReDrawPileChanges, anything else through RedrawComplete.
    flag = !flag;
    if (redraw == TRedraw::PileChanges)
        ReDrawPileChanges();
    else
        RedrawComplete();
}

void TDlg3DView::ShowLocalAxesOption() {
    Toggle(ShowLocalAxes, TRedraw::Complete);
}

void TDlg3DView::ShowPileLocalAxesOption() {
    Toggle(ShowPileLocalAxes, TRedraw::PileChanges);
}

void TDlg3DView::ShowBeamLocalAxesOption() {
    Toggle(ShowBeamLocalAxes, TRedraw::PileChanges);
}

void TDlg3DView::ShowPileHeadConnectionsOption() {
    Toggle(ShowPileHeadConnections, TRedraw::PileChanges);
}

void TDlg3DView::ShowPilesOption() {
    Toggle(ShowPiles, TRedraw::Complete);
}

void TDlg3DView::ShowOnly1RowOption() {
    // Toggle is not used here because ResizeWindow has to run between the flip and the redraw: it
    // must see the new flag, and the redraw must see the new model box.
    ShowOnly1Row = !ShowOnly1Row;
    // One pile per row changes the model box.
    ResizeWindow();
    RedrawComplete();
}

void TDlg3DView::ShowPileCapOption() {
    Toggle(ShowPileCap, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapThicknessOption() {
    Toggle(ShowPileCapThickness, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapFEMNodesOption() {
    Toggle(ShowPileCapFEMNodes, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapFEMEdgesOption() {
    Toggle(ShowPileCapFEMEdges, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapFEMElemnsOption() {
    Toggle(ShowPileCapFEMElemns, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapNodeNumbersOption() {
    Toggle(ShowPileCapNodeNumbers, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapElemnNumbersOption() {
    Toggle(ShowPileCapElemnNumbers, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapFEMBeamsOption() {
    Toggle(ShowPileCapFEMBeams, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapRigidLinksOption() {
    Toggle(ShowPileCapRigidLinks, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapBeamNumbersOption() {
    Toggle(ShowPileCapBeamNumbers, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapOffsetsOption() {
    Toggle(ShowPileCapOffsets, TRedraw::Complete);
}

void TDlg3DView::ShowPileCapEndZonesOption() {
    Toggle(ShowPileCapEndZones, TRedraw::Complete);
}

void TDlg3DView::ShowPileNumbersOption() {
    Toggle(ShowPileNumbers, TRedraw::Complete);
}

void TDlg3DView::ShowPilePropertiesOption() {
    Toggle(ShowPileProperties, TRedraw::Complete);
}

void TDlg3DView::ShowSoilLayersOption() {
    Toggle(ShowSoilLayers, TRedraw::Complete);
}

void TDlg3DView::ShowLayerLabelsOption() {
    Toggle(ShowLayerLabels, TRedraw::Complete);
}

void TDlg3DView::ShowLayerDepthLabelsOption() {
    Toggle(ShowLayerDepthLabels, TRedraw::Complete);
}

void TDlg3DView::ShowPileColorOption(int kode) {
    // The code is stored as given and not toggled, so choosing the same colouring twice keeps it.
    ShowPileColors = kode;
    RedrawComplete();
}

// ---- Camera and view history ----------------------------------------------------------

void TDlg3DView::AddViewVal(double RotX, double RotY, double RotZ, double zscal, double panx,
                            double pany, double panz) {
    // The views after the current one are dropped.
    nviewvals = nviewvals == 0 ? 1 : ncurview + 2;
    // Resizing both cuts and grows the list. With five views and ncurview at 2, nviewvals becomes
    // 4: views 3 and 4 go, and the new view takes index 3. With ncurview on the last view, the
    // list just grows by one. An empty history starts with one entry.
    viewvals.resize(static_cast<std::size_t>(nviewvals), std::vector<double>(kViewValues, 0.0));
    // The values must stand in the order of TViewValue, since ShowCurrentView reads them back by
    // those indices.
    viewvals.back() = {RotX, RotY, RotZ, zscal, panx, pany, panz};
    ncurview = nviewvals - 1;
}

// Call this after the camera members have their new values, because it stores them as they are at
// that moment.
void TDlg3DView::RecordView() {
    AddViewVal(rotatex, rotatey, rotatez, ViewZoom, ViewPanX, ViewPanY, ViewPanZ);
}

void TDlg3DView::SetRotationValues() {
    // The window's refresh reads the rotations.
    if (RotateViewExists)
        if (IDialogWindow* window = CompanionWindow("DlgRotateView"))
            window->SetField("UpdateWindows", true);
}

// The host supplies this callback; without one the call does nothing.
void TDlg3DView::CheckTransformButtons() {
    if (fHost.CheckTransformButtons)
        fHost.CheckTransformButtons();
}

// Only the rotations change; zoom and pan stay and are recorded with them. The rotations are
// assigned first because the rotation window's refresh, the recording and the drawing all read
// them.
void TDlg3DView::PresetView(double x, double y, double z) {
    rotatex = x;
    rotatey = y;
    rotatez = z;
    SetRotationValues();
    RecordView();
    RedrawFigure();
}

void TDlg3DView::XYViewClick() {
    PresetView(0.0, 0.0, 0.0);
}

void TDlg3DView::XYZViewClick() {
    PresetView(45.0, 20.0, -19.0);
}

void TDlg3DView::XYZViewReverseClick() {
    // Half a turn about x, brought to zero or below by taking off a full turn: 45 becomes 225 and
    // then -135, while -180 becomes 0 and stays. The y and z rotations are kept.
    double x = rotatex + 180.0;
    if (x > 0.0)
        x -= 360.0;
    PresetView(x, rotatey, rotatez);
}

void TDlg3DView::XY1ViewClick() {
    PresetView(180.0, 0.0, 0.0);
}

void TDlg3DView::XZViewClick() {
    PresetView(90.0, 0.0, 0.0);
}

void TDlg3DView::XZ1ViewClick() {
    PresetView(-90.0, 0.0, 0.0);
}

void TDlg3DView::YZViewClick() {
    PresetView(0.0, 90.0, 0.0);
}

void TDlg3DView::YZ1ViewClick() {
    PresetView(0.0, -90.0, 0.0);
}

void TDlg3DView::ShowCurrentView() {
    // After a restart the history is empty while ncurview is 0, so the upper bound is what stops
    // an access outside the list. The camera is then left alone and nothing is redrawn.
    if (ncurview < 0 || ncurview >= static_cast<int>(viewvals.size()))
        return;
    const std::vector<double>& view = viewvals[static_cast<std::size_t>(ncurview)];
    rotatex = view[kRotX];
    rotatey = view[kRotY];
    rotatez = view[kRotZ];
    ViewZoom = view[kZoom];
    ViewPanX = view[kPanX];
    ViewPanY = view[kPanY];
    ViewPanZ = view[kPanZ];
    // Stepping through the history does not call RecordView; recording here would drop the later
    // views that NextViewClick needs.
    SetRotationValues();
    RedrawFigure();
}

void TDlg3DView::PreviousViewClick() {
    // On the first view the index stays, and that view is applied again, which also undoes camera
    // changes that were not recorded.
    if (ncurview > 0)
        --ncurview;
    ShowCurrentView();
}

void TDlg3DView::NextViewClick() {
    // The last valid index is nviewvals - 1. With an empty history this is -1, so the index does
    // not move and ShowCurrentView returns at once.
    if (ncurview < nviewvals - 1)
        ++ncurview;
    ShowCurrentView();
}

void TDlg3DView::RestartViewButtonClick() {
    rotatex = rotatey = rotatez = 0.0;
    Selection.i_highlightmode = 0;
    Selection.i_highlightpile = Selection.i_highlightnode = Selection.i_highlightFEMnode =
        Selection.i_highlightFEMelem = Selection.i_highlightFEMBeam = -1;
    Selection.i_highlightIPnumber = Selection.i_highlightIPbeam = 0;
    Selection.i_layoutpile = Selection.i_layoutFEMbeam = -1;
    ViewZoom = 1.0;
    // The pan is the negated model centre in x and y, so the restarted view is centred on the
    // model and not on its origin.
    ViewPanX = -ModelCenterX;
    ViewPanY = -ModelCenterY;
    ViewPanZ = 0.0;
    PanningActive = false;
    // The next frame records the restarted view as the first.
    viewvals.clear();
    // A count of 0 makes the next AddViewVal start at one entry, whatever ncurview holds.
    nviewvals = ncurview = 0;
    RedrawFigure();
}

// Factors multiply: two steps of 1.25 give 1.5625 times the first zoom. Each step is recorded, so
// PreviousViewClick takes back one step at a time.
void TDlg3DView::Zooming(double factor) {
    ViewZoom *= factor;
    RecordView();
    RedrawFigure();
}

// ---- The picture ---------------------------------------------------------------------

void TDlg3DView::SaveBitmapButtonClick() {
    // The picture commands only forward to callbacks in fPicture; a callback that is not set makes
    // its command do nothing.
    if (fPicture.SaveBitmap)
        fPicture.SaveBitmap();
}

void TDlg3DView::PageSetupButtonClick() {
    if (fPicture.PageSetup)
        fPicture.PageSetup();
}

void TDlg3DView::PrintButtonClick() {
    if (fPicture.Print)
        fPicture.Print();
}
