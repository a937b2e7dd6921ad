/*
 * Carries the 3D view through its life: construction hooks it to the GL control, activation
 * prepares the boxes, extremes and font once, and closing or destruction withdraws it from
 * Dlg3DView(). Painting is deferred: the redraw methods set the control's init code and invalidate
 * it, and the paint handler later decides from that code whether to rebuild the display lists. The
 * GL context may arrive before or after the first activation, and two flags, ViewInitialised and
 * FontSelected, make either order work. The selection arrays are sized to the tables at
 * construction, and the resets work within those sizes.
 */
#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "view3d/ValueLabel.h"

#include <algorithm>

namespace {

// Set as the last step of construction. Closing and destruction clear it only if it still points
// to the same view, so a late destructor cannot unregister a newer view.
TDlg3DView* gDlg3DView = nullptr;

// The creation defaults of the texts that an SI or a 3-D model changes.
const char* const kInchesUnits = "* in *";
const char* const kDeflection = "Deflection";

// Entries for every row the table can hold, and one more.
std::size_t ListSize(const TGridTable& table) {
    // The larger figure counts, so a table holding more rows than its maximum still fits: a
    // maximum of 100 with 120 rows gives 121 entries.
    return static_cast<std::size_t>(std::max(table.MaxRows(), table.RowCount())) + 1;
}

// Flags 0 and list entries -1 for the first count objects.
void ResetSelection(std::vector<int>& flags, std::vector<int>& list, int count) {
    // A negative count is raised to 0 before the cast; as an unsigned number it would be huge and
    // the whole list would be cleared. The list sizes cap the count, so a model larger than the
    // arrays cannot write past their ends.
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(count, 0)), flags.size(), list.size()});
    std::fill_n(flags.begin(), n, 0);
    std::fill_n(list.begin(), n, -1);
}

} // namespace

TDlg3DView* Dlg3DView() {
    return gDlg3DView;
}

TDlg3DView::TDlg3DView(TglWindow& gl, T3DViewHost host) : GL(gl), fHost(std::move(host)) {
    // Must come before the resets below: they clamp to the list sizes and would clear nothing in
    // empty lists.
    SizeSelectionLists();
    // The control's settings. A new context starts with blending and depth
    // testing off and smooth shading, which are the control's.
    GL.SetWindowSize(GLWidth, GLHeight);
    GL.SetBackgroundColor(clWhite);
    GL.SetFOV(45.0);
    // The handlers capture this, so they must be removed before the view is gone.
    GL.OnPaint = [this] { glRender(); };
    GL.OnContextReady = [this] { ContextReady(); };
    GL.OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
        OnMouseDown(button, shift, x, y);
    };
    GL.OnMouseMove = [this](TShiftState shift, int x, int y) { OnMouseMove(shift, x, y); };
    GL.OnMouseUp = [this](TMouseButton button, TShiftState shift, int x, int y) {
        OnMouseUp(button, shift, x, y);
    };
    GL.MakeCurrent();
    ResetSelectPile();
    ResetSelectFEMnode();
    ResetSelectFEMelem();
    ResetSelectFEMbeam();
    ResetHidingPiles();
    Selection.Open(*this);
    gDlg3DView = this;
}

TDlg3DView::~TDlg3DView() {
    // GL is a reference to a control owned elsewhere and can outlive the view; a handler left
    // installed would call into a destroyed object.
    GL.OnPaint = nullptr;
    GL.OnContextReady = nullptr;
    GL.OnMouseDown = nullptr;
    GL.OnMouseMove = nullptr;
    GL.OnMouseUp = nullptr;
    // Repeats the steps of FormClose for a view destroyed without having been closed.
    Selection.Close();
    if (gDlg3DView == this)
        gDlg3DView = nullptr;
}

// The lists of one kind share one size, so a row valid in its flags is valid in its other lists
// too. The four tables are dereferenced directly and must exist before the view is created.
void TDlg3DView::SizeSelectionLists() {
    const TMainTables& tables = MainTables();
    const std::size_t piles = ListSize(*tables.PileGroup3D);
    const std::size_t nodes = ListSize(*tables.NodeCoordinates);
    const std::size_t plates = ListSize(*tables.PlateConnect);
    const std::size_t beams = ListSize(*tables.BeamConnect);
    for (std::vector<int>* list : {&Selection.highlightedpile, &Selection.selectedpile,
                                   &Selection.SelectedPileFlags, &Selection.HiddenPileFlags})
        list->assign(piles, 0);
    for (std::vector<int>* list :
         {&Selection.selectedFEMnodes, &Selection.highlightedFEMnode, &Selection.SelectedNodeFlags})
        list->assign(nodes, 0);
    for (std::vector<int>* list : {&Selection.selectedFEMelemns, &Selection.highlightedFEMelem,
                                   &Selection.SelectedPlateFlags, &Selection.HiddenPlateFlags})
        list->assign(plates, 0);
    for (std::vector<int>* list : {&Selection.selectedFEMbeams, &Selection.highlightedFEMbeam,
                                   &Selection.SelectedBeamFlags, &Selection.HiddenBeamFlags})
        list->assign(beams, 0);
}

// ---- Window events --------------------------------------------------------------

void TDlg3DView::FormActivate() {
    if (!ViewInitialised) {
        GetCapDims();
        GetMaxDims();
        // The extremes come before the default contour range, which is taken from them.
        GetAllMaxContours();
        SetDefaultContourValues();
        InitSectionCut();
        InitialiseContext();
    }
    ViewInitialised = true;
    RedrawFigure();
    FormActive = true;
    if (GroupData) {
        fHost.EnableAllButtons();
        SetModelTextDefaults();
    }
}

void TDlg3DView::InitialiseContext() {
    // Without a context yet, the context's arrival does these steps.
    if (!GL.ContextReady())
        return;
    GL.MakeCurrent();
    GL.ResetInitKode();
    if (!FontSelected) {
        GL.SelectFont();
        FontSelected = true;
    }
}

void TDlg3DView::ContextReady() {
    // The new context holds no glyphs; its init code is 0 already.
    FontSelected = false;
    // Before the first activation the font is left to InitialiseContext, which finds FontSelected
    // false. Afterwards, this is the one place that rebuilds it for a new context.
    if (ViewInitialised) {
        GL.SelectFont();
        FontSelected = true;
    }
}

void TDlg3DView::SetModelTextDefaults() {
    // Runs at each activation with a model, so it replaces a text only while that still equals its
    // creation default; a text changed by the user survives. GroupData must not be null.
    if (GroupData->SIUnits()) {
        if (ContourUnitsString == kInchesUnits)
            ContourUnitsString = "* m *";
        if (CapContourUnitsString == kInchesUnits)
            CapContourUnitsString = "* m *";
    }
    if (GroupData->K2D3D == 3 && ContourString == kDeflection)
        ContourString = "Deflection_y";
}

void TDlg3DView::FormDeActivate() {
    if (!fHost.DrawGraph())
        return;
    FormActive = false;
    if (GroupData)
        fHost.EnableAllButtons();
}

void TDlg3DView::FormClose() {
    GL.MakeNotCurrent();
    ViewInitialised = false;
    Selection.Close();
    if (gDlg3DView == this)
        gDlg3DView = nullptr;
    // Comes last, when the view is already unregistered, because the main window drops its hold on
    // the view here.
    fHost.Close3DView();
}

void TDlg3DView::SetClientSize(int width, int height) {
    fClientWidth = width;
    fClientHeight = height;
}

void TDlg3DView::FormResize() {
    GetCapDims();
    GetMaxDims();
    // Uses the size stored by SetClientSize, which therefore has to be called first. The lists are
    // marked for rebuilding since the boxes they are drawn from were just recomputed.
    GL.SetWindowSize(fClientWidth, fClientHeight);
    GL.ResetInitKode();
}

// ---- Redraws --------------------------------------------------------------------

void TDlg3DView::RedrawFigure() {
    GL.SetOtherKode();
    GL.Invalidate();
}

void TDlg3DView::RedrawComplete() {
    GL.ResetInitKode();
    RedrawFigure();
}

void TDlg3DView::ReDrawPileChanges() {
    // Back to display lists, since glSetupRC compiles none while this is 1.
    ImmediateMode = 0;
    GL.ResetInitKode();
    GL.Invalidate();
}

void TDlg3DView::ReDrawResetSelectPile() {
    // The four kinds are cleared first, so a single rebuild covers them together.
    ResetSelectPile();
    ResetSelectFEMnode();
    ResetSelectFEMelem();
    ResetSelectFEMbeam();
    ReDrawPileChanges();
}

std::string TDlg3DView::GetValueLabel(double Value) const {
    // The :: is needed: without it the member of the same name hides the free function, and the
    // call with three arguments would not compile.
    return ::GetValueLabel(Value, i_numbermode, i_numberdigits);
}

// ---- Selections -------------------------------------------------------------------

void TDlg3DView::ResetSelectPile() {
    // Entries beyond the current pile count keep their values, so this has to run while the count
    // still covers the piles that were selected.
    ResetSelection(Selection.SelectedPileFlags, Selection.selectedpile, GetNumberPile());
    Selection.numberselectedpiles = 0;
    Selection.copykode = false;
    Selection.ReferPile = -1;
}

void TDlg3DView::ResetSelectFEMnode() {
    ResetSelection(Selection.SelectedNodeFlags, Selection.selectedFEMnodes,
                   CapModel().Mesh().nnodes);
    Selection.numberselectedFEMNodes = 0;
}

void TDlg3DView::ResetSelectFEMelem() {
    ResetSelection(Selection.SelectedPlateFlags, Selection.selectedFEMelemns,
                   CapModel().Mesh().nelemns);
    Selection.numberselectedFEMElemns = 0;
}

void TDlg3DView::ResetSelectFEMbeam() {
    ResetSelection(Selection.SelectedBeamFlags, Selection.selectedFEMbeams,
                   CapModel().Mesh().ntbeams);
    Selection.numberselectedFEMBeams = 0;
}

void TDlg3DView::ResetHidingPiles() {
    // Unlike the selection resets, this clears the full array whatever the pile count, so rows
    // added later do not start out hidden.
    std::fill(Selection.HiddenPileFlags.begin(), Selection.HiddenPileFlags.end(), 0);
    Selection.numberhidepiles = 0;
}
