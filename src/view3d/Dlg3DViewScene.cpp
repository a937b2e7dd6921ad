// The frame of the 3D view: projection, fit scale, the display lists of the
// scene, one frame with the camera, the grid lines and the picture drawn
// without lists.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"
#include "view3d/GridValues.h"

#include <algorithm>
#include <cmath>

namespace {

// The pixels left free around the model's depth range and Y range.
constexpr double kFitBorder = 50.0;
// The depth range of the projection, as a multiple of the window's half
// shorter side and the model's extents.
constexpr double kDepthFactor = 640.0;

// ImmediateMode is 1 only while the scope lives.
struct TImmediateScope {
    // Held by reference, so the constructor and destructor write straight to the view's own flag.
    int& mode;
    explicit TImmediateScope(int& value) : mode(value) { mode = 1; }
    // Writes 0 rather than the earlier value, so these scopes must not nest: an inner one would
    // end the mode for the outer.
    ~TImmediateScope() { mode = 0; }
    // A copy's destructor would clear the mode while the first scope still lives, hence no
    // copying.
    TImmediateScope(const TImmediateScope&) = delete;
    TImmediateScope& operator=(const TImmediateScope&) = delete;
};

} // namespace

// Set-up runs only while the control's init code is 0; otherwise the frame reuses the projection,
// fit scale and lists already there.
void TDlg3DView::glRender() {
    if (GL.getInitKode() == 0)
        glSetupRC();
    DrawFigure(GL.getOtherKode());
}

void TDlg3DView::glSetupRC() {
    GL.ClearErrors();
    GL.ClearColor(1.0, 1.0, 1.0, 1.0);
    GL.Clear(GLC::COLOR_BUFFER_BIT);
    GL.MatrixMode(GLC::PROJECTION);
    GL.LoadIdentity();
    SetOrtho();
    GL.MatrixMode(GLC::MODELVIEW);

    // Model X runs down the screen, so its range is fitted to the client height and Y to the
    // width. With 650 by 850 pixels (height by width) and ranges 30 and 100, fH is 20, fW is 8,
    // and the smaller keeps both inside. A zero range gives 1 instead of a division by zero.
    const double fH = ModelXRange != 0.0 ? (fClientHeight - kFitBorder) / ModelXRange : 1.0;
    const double fW = ModelYRange != 0.0 ? (fClientWidth - kFitBorder) / ModelYRange : 1.0;
    FitScale = std::min(fW, fH);
    // Immediate drawing needs just the projection and fit scale, so the compiled lists stay
    // untouched.
    if (ImmediateMode == 1)
        return;

    // DrawFigure takes the same branch when calling lists, so a change of ShowCapResponse needs
    // this set-up again before the other branch's lists are current.
    if (ShowCapResponse) {
        CompileList(SceneList::CapResponse, &TDlg3DView::DrawCapResponse);
    } else {
        CompileList(SceneList::Cap, &TDlg3DView::DrawCap);
        CompileList(SceneList::Piles, &TDlg3DView::DrawPiles);
    }
    CompileList(SceneList::SoilLayers, &TDlg3DView::DrawAllSoilLayers);
    CompileList(SceneList::Loading, &TDlg3DView::DrawLoading);
    CompileList(SceneList::DistLoad, &TDlg3DView::DrawDistLoad);
    CompileList(SceneList::DistLoadPlates, &TDlg3DView::DrawDistLoadPlates);
    CompileList(SceneList::DistLoadBeams, &TDlg3DView::DrawDistLoadBeams);
    CompileList(SceneList::ConcLoadBeams, &TDlg3DView::DrawConcLoadBeams);
    CompileList(SceneList::PileDiagrams, &TDlg3DView::DrawPileDiagrams);
    CompileList(SceneList::BeamDiagrams, &TDlg3DView::DrawBeamDiagrams);
    CompileList(SceneList::GridLines, &TDlg3DView::DrawGridLines);
}

void TDlg3DView::CompileList(int list, void (TDlg3DView::*drawer)()) {
    // COMPILE records without drawing, so whatever the drawer reads is frozen into the list until
    // it is compiled again.
    GL.NewList(list, GLC::COMPILE);
    (this->*drawer)();
    GL.EndList();
}

// One unit per pixel with the origin at the window's centre. For 800 by 600 and extents 100 and
// 20, s is 300 and d is 100 / 20 * 300 * 640 = 960000; with a zero minimum extent, d is 400.
void TDlg3DView::SetOrtho() {
    const double w = GL.GetWindowWidth();
    const double h = GL.GetWindowHeight();
    const double s = h >= w ? w / 2.0 : h / 2.0;
    const double d = ModelMinExtent != 0.0 ? ModelMaxExtent / ModelMinExtent * s * kDepthFactor
                                           : std::max(w, h) / 2.0;
    GL.Ortho(-w / 2.0, w / 2.0, -h / 2.0, h / 2.0, -d, d);
}

void TDlg3DView::DrawFigure(int /*kode*/) {
    GL.Clear(GLC::COLOR_BUFFER_BIT | GLC::DEPTH_BUFFER_BIT);
    GL.MatrixMode(GLC::MODELVIEW);
    GL.LoadIdentity();
    GL.ShadeModels(GLC::SMOOTH);
    GL.Enable(GLC::DEPTH_TEST);
    GL.Enable(GLC::CULL_FACE);

    // The model's X axis down the screen and Y to the right at rotations 0.
    GL.PushMatrix();
    GL.Rotate(-90.0, 0.0, 0.0, 1.0);
    GL.PushMatrix();
    GL.Rotate(rotatex, 1.0, 0.0, 0.0);
    GL.Rotate(rotatey, 0.0, 1.0, 0.0);
    GL.Rotate(rotatez, 0.0, 0.0, 1.0);
    // Splits the three angles into a length and a unit direction: 30, 40, 0 gives 50 and 0.6, 0.8,
    // 0. No rotation gives a zero axis, avoiding 0 / 0.
    rott = std::sqrt(rotatex * rotatex + rotatey * rotatey + rotatez * rotatez);
    rotax = rott > 0.0 ? rotatex / rott : 0.0;
    rotay = rott > 0.0 ? rotatey / rott : 0.0;
    rotaz = rott > 0.0 ? rotatez / rott : 0.0;

    GL.PushMatrix();
    GL.Enable(GLC::DEPTH_TEST);
    // OpenGL applies the last transform to a vertex first: pan, then scale, then rotate. The pan
    // is therefore in model units, and rotation turns about the panned origin.
    GL.Scale(ViewZoom, ViewZoom, ViewZoom);
    GL.Scale(FitScale, FitScale, FitScale);
    GL.Translate(ViewPanX, 0.0, 0.0);
    GL.Translate(0.0, ViewPanY, 0.0);
    GL.Translate(0.0, 0.0, ViewPanZ);
    if (nviewvals == 0)
        RecordView();
    // Must be read before the matrices are popped, while it still holds rotation, zoom, fit and
    // pan together.
    GL.GetDoubleV(GLC::MODELVIEW_MATRIX, ModelViewMatrix);
    GL.Enable(GLC::DEPTH_TEST);

    if (ImmediateMode == 0) {
        if (ShowCapResponse) {
            GL.CallList(SceneList::CapResponse);
        } else {
            for (const int list :
                 {SceneList::Loading, SceneList::DistLoad, SceneList::DistLoadPlates,
                  SceneList::DistLoadBeams, SceneList::ConcLoadBeams, SceneList::PileDiagrams,
                  SceneList::BeamDiagrams, SceneList::Cap, SceneList::Piles})
                GL.CallList(list);
        }
        GL.CallList(SceneList::SoilLayers);
        GL.CallList(SceneList::GridLines);
    } else {
        DrawSceneImmediate();
    }

    DrawVerticalLines();
    // From here on, axes, legends and boxes are painted over the scene whatever their depth; the
    // next frame turns the test on again.
    GL.Disable(GLC::DEPTH_TEST);
    // The axes change only with the zoom: the control may keep them.
    if (ShowLocalAxes)
        GL.DrawKept(0, PixelSize(), [this] { DrawAxes(); });
    // Two pops leave just the quarter turn for the legends; the third, after them, restores the
    // identity, so the selection box is drawn in centred window units.
    GL.PopMatrix();
    GL.PopMatrix();
    if (ShowContourPlot && ShowContourLegend)
        DrawContourLegend();
    if (ShowCapContourPlot && ShowCapContourLegend)
        DrawCapContourLegend();
    GL.PopMatrix();
    if (SelectionBoxActive)
        DrawSelectionBox();
    if (ZoomBoxActive)
        DrawSelectionBox();
}

// Must draw the same parts as the lists do: a drawer added to glSetupRC and DrawFigure belongs
// here too, or pictures and picking will lack it.
void TDlg3DView::DrawSceneImmediate() {
    if (ShowCapResponse) {
        DrawCapResponse();
    } else {
        // Picking draws under the names the drawers load.
        if (Selection.SelectionNoPauseEnabled() || MouseState == 3) {
            // OpenGL lets a name be loaded only onto a non-empty stack, so a 0 is pushed as the
            // slot the drawers overwrite.
            GL.InitNames();
            GL.PushName(0);
        }
        DrawCap();
        DrawPiles();
    }
    DrawAllSoilLayers();
    DrawLoading();
    DrawDistLoad();
    DrawDistLoadPlates();
    DrawDistLoadBeams();
    DrawConcLoadBeams();
    DrawPileDiagrams();
    DrawBeamDiagrams();
    DrawGridLines();
}

void TDlg3DView::DrawPicture() {
    // Has to precede glSetupRC, which would otherwise recompile every list; the mode returns to 0
    // after Finish has waited for the drawing to complete.
    TImmediateScope immediate(ImmediateMode);
    glSetupRC();
    DrawFigure(GL.getOtherKode());
    GL.Finish();
}

// ---- Grid lines -----------------------------------------------------------------

void TDlg3DView::DrawGridLines() {
    if (!GroupData || !showgrid)
        return;
    // The maximum is passed before the minimum, and the increment is converted by AdjustDepth
    // first.
    const TGridAxisValues xs = GetGridMaxs(ModelXMax, ModelXMin, GroupData->AdjustDepth(GridX));
    const TGridAxisValues ys = GetGridMaxs(ModelYMax, ModelYMin, GroupData->AdjustDepth(GridY));
    const TGridAxisValues zs = GetGridMaxs(ModelZMax, ModelZMin, GroupData->AdjustDepth(GridZ));
    // An increment of 0 or below has no grid values: nothing is drawn.
    if (xs.vnum == 0 || ys.vnum == 0 || zs.vnum == 0)
        return;
    GL.Color(1.0, 0.5, 0.5, 0.5);
    // Lines along Z and Y for each X value, then those along X below. With 3, 4 and 5 values that
    // makes 12 + 15 + 20 = 47 lines.
    for (int i = 0; i < xs.vnum; ++i) {
        const double a = xs.Value(i);
        for (int j = 0; j < ys.vnum; ++j)
            DrawLine(a, ys.Value(j), zs.First(), a, ys.Value(j), zs.Last());
        for (int k = 0; k < zs.vnum; ++k)
            DrawLine(a, ys.First(), zs.Value(k), a, ys.Last(), zs.Value(k));
    }
    for (int j = 0; j < ys.vnum; ++j)
        for (int k = 0; k < zs.vnum; ++k)
            DrawLine(xs.First(), ys.Value(j), zs.Value(k), xs.Last(), ys.Value(j), zs.Value(k));
}

// Sets no colour, so the line takes the one current at the call.
void TDlg3DView::DrawLine(double x, double y, double z, double x1, double y1, double z1) {
    GL.glBegins(GLC::LINES);
    GL.Vertex3(x, y, z);
    GL.Vertex3(x1, y1, z1);
    GL.glEnds();
}
