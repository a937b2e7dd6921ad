// Picking: the pick of a click or a dragged box, the sums and resets of the
// four kinds of selection, the status texts and the rubber band.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/PickNames.h"
#include "view3d/SelectionStatus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// A click without drag in a box mode still picks this many pixels a side.
constexpr int kLeastBoxSide = 5;
// The side of the region a pick takes outside the box modes.
constexpr int kPointSide = 6;

// Indexed by the kind number, 0 to 3, in the same order as the cases of SelectionKind. The two
// must change together.
const char* const kKindWords[] = {"piles", "nodes", "plates", "beams"};

TPickCounts PickCountsOf(int piles) {
    const TCapMesh& mesh = CapModel().Mesh();
    return {piles, mesh.nnodes, mesh.nelemns, mesh.ntbeams};
}

} // namespace

// The flags, list, count and last pick of one kind; N objects exist.
struct TDlg3DView::TSelectionKind {
    // The four references alias the members of Selection, so a write through a TSelectionKind
    // changes the stored selection at once, and a copy of the struct still works on the same data.
    std::vector<int>& Flags;
    std::vector<int>& List;
    int& Count;
    int& LastPicked;
    bool Enabled;
    int N;

    // Only entries below the arrays' capacity have meaning.
    int Size() const {
        // N comes from the model and may differ from what the arrays hold. With N = 12 and arrays
        // of 10 the size is 10; a negative N gives 0, and the loops over it do nothing.
        return std::clamp(N, 0, static_cast<int>(std::min(Flags.size(), List.size())));
    }
    // Rebuilds the list from the flags: flags 0, 1, 0, 1 give Count = 2 and a list that starts
    // with 2, 4. Positions are 1-based. Entries from Count on keep their old values, so readers
    // must stop at Count.
    void Sum() {
        Count = 0;
        for (int i = 0; i < Size(); ++i)
            if (Flags[static_cast<std::size_t>(i)] > 0)
                List[static_cast<std::size_t>(Count++)] = i + 1;
    }
    // Views the list without copying it. Count must be current, so Sum has to run after the last
    // change of a flag.
    std::span<const int> Positions() const {
        return std::span<const int>(List).first(static_cast<std::size_t>(Count));
    }
};

// Ties a kind number to its members: 0 piles, 1 nodes, 2 plates, and any other value beams. N is
// read when the struct is made, so a struct kept over a change of the model holds an old count.
TDlg3DView::TSelectionKind TDlg3DView::SelectionKind(int kind) {
    const TCapMesh& mesh = CapModel().Mesh();
    switch (kind) {
    case 0:
        return {Selection.SelectedPileFlags,   Selection.selectedpile,
                Selection.numberselectedpiles, Selection.selectedFEMPile,
                Selection.SelectPilesEnabled,  GetNumberPile()};
    case 1:
        return {Selection.SelectedNodeFlags,      Selection.selectedFEMnodes,
                Selection.numberselectedFEMNodes, Selection.selectedFEMNode,
                Selection.SelectNodesEnabled,     mesh.nnodes};
    case 2:
        return {Selection.SelectedPlateFlags,      Selection.selectedFEMelemns,
                Selection.numberselectedFEMElemns, Selection.selectedFEMElemn,
                Selection.SelectPlatesEnabled,     mesh.nelemns};
    default:
        return {Selection.SelectedBeamFlags,      Selection.selectedFEMbeams,
                Selection.numberselectedFEMBeams, Selection.selectedFEMBeam,
                Selection.SelectBeamsEnabled,     mesh.ntbeams};
    }
}

// ---- The pick ---------------------------------------------------------------------

void TDlg3DView::ProcessSelection(int X, int Y, int /*kode*/, TMouseButton Button,
                                  TShiftState Shift) {
    // The same counts size the buffer and later decode the names, so both steps work from one
    // picture of the model.
    const TPickCounts counts = PickCountsOf(GetNumberPile());
    // -1 means that this pick touched no object of the kind; HandPickedToWindows skips kinds with
    // a negative value.
    Selection.selectedFEMPile = -1;
    Selection.selectedFEMNode = -1;
    Selection.selectedFEMElemn = -1;
    Selection.selectedFEMBeam = -1;

    // A box over many objects may overflow the buffer: it grows and the
    // scene is picked again, so that an overflow never reads as a miss.
    std::vector<unsigned> buffer(SelectionBufferSize(counts));
    int width = 0;
    int height = 0;
    int hits = PickHits(X, Y, buffer, width, height);
    // A negative count reports an overflow. The names are recorded while the scene is drawn, so a
    // larger buffer alone would not help: PickHits has to draw everything again.
    for (int growth = 0; hits < 0 && growth < MaxSelectionBufferGrowths; ++growth) {
        buffer.assign(GrownSelectionBufferSize(buffer.size()), 0);
        hits = PickHits(X, Y, buffer, width, height);
    }

    // Drops the mouse button bits, so that the comparisons see the modifier keys alone. They ask
    // for exactly one key: Shift with Ctrl is neither adding nor toggling and acts like a plain
    // click.
    const TShiftState keys = Shift & (ssShift | ssCtrl | ssAlt);
    const bool adding = keys == ssShift;
    const bool toggling = keys == ssCtrl;
    if (hits > 0) {
        if (!adding && !toggling)
            ReDrawResetSelectPile();
        // Built once before the walk over the hits. The references inside let the lambda write
        // straight into Selection.
        std::array<TSelectionKind, 4> kinds = {SelectionKind(0), SelectionKind(1),
                                                SelectionKind(2), SelectionKind(3)};
        // The kind number is the enum value less one, so the None test has to come before the
        // index is formed. Positions are 1-based, hence a position equal to Size() is still valid
        // and the flag sits at Position - 1.
        ForEachHitName(buffer, hits, [&](unsigned name) {
            const TPickedObject picked = DecodePickName(name, counts);
            if (picked.Kind == TPickKind::None)
                return;
            TSelectionKind& kind = kinds[static_cast<std::size_t>(picked.Kind) - 1];
            if (!kind.Enabled || picked.Position > kind.Size())
                return;
            // Each accepted hit overwrites this, so with a box the last one in buffer order
            // remains. It is set even when the toggle switches the object off.
            kind.LastPicked = picked.Position;
            // The reference pile is 0-based, unlike the picked position. The first pile accepted
            // while none is set becomes the reference; SumSelectedPile checks afterwards that it
            // is still selected.
            if (picked.Kind == TPickKind::Pile && Selection.ReferPile == -1)
                Selection.ReferPile = picked.Position - 1;
            int& flag = kind.Flags[static_cast<std::size_t>(picked.Position - 1)];
            if (Button == TMouseButton::mbRight)
                flag = 1;
            else if (toggling)
                flag = flag == 1 ? 0 : 1;
            else
                flag = 1;
        });
    } else {
        // A miss resets whatever keys are held, so Shift or Ctrl does not keep the selection here.
        ReDrawResetSelectPile();
    }

    // The flags alone have changed so far. The counts must be summed before the total, the status
    // text and the copy state below read them.
    SumSelectedPile();
    SumSelectedFEMnodes();
    SumSelectedFEMelemns();
    SumSelectedFEMbeams();
    const int total = Selection.numberselectedpiles + Selection.numberselectedFEMElemns +
                      Selection.numberselectedFEMNodes + Selection.numberselectedFEMBeams;
    if (total == 0)
        Selection.copykode = false;
    ShowSelectionStatus(
        PickStatusText(Selection.numberselectedpiles, Selection.numberselectedFEMElemns,
                       Selection.numberselectedFEMNodes, Selection.numberselectedFEMBeams));
    // Has to follow the last PickHits, which leaves its narrow pick projection in place.
    RestoreAfterPick(width, height);
    RescanSelectedExtremes();
    if (fSelectionHost.UdpateCopyToolButtons)
        fSelectionHost.UdpateCopyToolButtons();
    HandPickedToWindows();
}

void TDlg3DView::RescanSelectedExtremes() {
    GetMaxContourSel();
    GetMaxCapContourSel();
    GetMaxBeamContourSel();
}

// Draws the scene once in selection mode and returns the hit count, negative if the buffer was too
// small. It also hands out the window size and leaves ImmediateMode at 1, so each series of calls
// must end with RestoreAfterPick.
int TDlg3DView::PickHits(int X, int Y, std::vector<unsigned>& buffer, int& width, int& height) {
    // OpenGL wants the selection buffer set before selection mode is entered.
    GL.SelectBuffer(static_cast<int>(buffer.size()), buffer);
    GL.MatrixMode(GLC::PROJECTION);
    GL.LoadIdentity();
    GL.RenderMode(GLC::SELECT);
    width = GL.GetWindowWidth();
    height = GL.GetWindowHeight();
    std::array<int, 4> viewport{};
    GL.GetViewPort(viewport);
    // The mouse gives window points; the viewport counts device pixels.
    const double ratio = width > 0 && viewport[2] > 0 ? viewport[2] / double(width) : 1.0;

    const bool box = Selection.SelectionAnyEnabled();
    double x = X;
    double y = Y;
    double dx = kPointSide;
    double dy = kPointSide;
    if (box) {
        // A drag from 100 to 140 gives |140 - 100 + 1| = 41 points around the centre 120. A click
        // without movement gives 1, which is raised to 5.
        dx = std::max(std::abs(X - MouseStartX + 1), kLeastBoxSide);
        dy = std::max(std::abs(Y - MouseStartY + 1), kLeastBoxSide);
        x = std::round((X + MouseStartX) / 2.0);
        y = std::round((Y + MouseStartY) / 2.0);
    }
    // OpenGL counts y from the bottom, so y is flipped after scaling: with ratio 2 and a viewport
    // 1200 high, window y 100 becomes 1200 - 200 = 1000. The pick matrix must precede SetOrtho,
    // since it narrows the projection that is multiplied in after it.
    GL.PickMatrix(x * ratio, viewport[3] - y * ratio, dx * ratio, dy * ratio, viewport);
    SetOrtho();
    GL.MatrixMode(GLC::MODELVIEW);
    GL.LoadIdentity();

    ImmediateMode = 1;
    SelectionBoxActive = false;
    DrawFigure(GL.getOtherKode());
    // Leaving selection mode is what yields the number of hit records; the buffer may be read only
    // from here on.
    const int hits = GL.RenderMode(GLC::RENDER);
    GL.MatrixMode(GLC::MODELVIEW);
    // The viewport as the pick found it, in device pixels.
    fPickViewport = viewport;
    return hits;
}

// Rebuilds the projection without the pick matrix, which would otherwise leave the view zoomed to
// the picked region. The window size serves only if the recorded viewport is empty, because it
// counts points and not device pixels.
void TDlg3DView::RestoreAfterPick(int width, int height) {
    ImmediateMode = 0;
    GL.ResetInitKode();
    if (fPickViewport[2] > 0 && fPickViewport[3] > 0)
        GL.SetViewPort(0, 0, fPickViewport[2], fPickViewport[3]);
    else
        GL.SetViewPort(0, 0, width, height);
    GL.MatrixMode(GLC::PROJECTION);
    GL.LoadIdentity();
    SetOrtho();
    GL.MatrixMode(GLC::MODELVIEW);
    GL.LoadIdentity();
    GL.Invalidate();
}

void TDlg3DView::HandPickedToWindows() {
    const TCapMesh& mesh = CapModel().Mesh();
    // The number of the object at 1-based position k of a mesh kind.
    const auto number = [](const std::vector<int>& numbers, int k) {
        // A position outside the index table stands for itself: with numbers 10, 20, 30 position 2
        // gives 20, but position 5 gives 5.
        return k >= 1 && k <= static_cast<int>(numbers.size())
                   ? numbers[static_cast<std::size_t>(k - 1)]
                   : k;
    };
    const auto show = [this](const char* instance, bool flag, int value) {
        if (!flag)
            return;
        if (IDialogWindow* window = CompanionWindow(instance)) {
            // The field has the same name in all the result windows, those of nodes, plates and
            // beams included.
            window->SetField("EditHighlightPile", value);
            window->Show();
        }
    };
    if (Selection.selectedFEMPile >= 0) {
        show("PileLateralResults", PileLateralResultsExists, Selection.selectedFEMPile);
        show("PileTopResults", PileTopResultsExists, Selection.selectedFEMPile);
        if (fSelectionHost.ObjectPicked)
            fSelectionHost.ObjectPicked(0, Selection.selectedFEMPile);
    }
    // This array and the one of windows run in parallel, in the order node, plate, beam. The index
    // plus one is the kind number passed to ObjectPicked, where 0 stands for piles.
    const std::pair<int, const std::vector<int>*> meshKinds[] = {
        {Selection.selectedFEMNode, &mesh.NodeIndex},
        {Selection.selectedFEMElemn, &mesh.ElemIndex},
        {Selection.selectedFEMBeam, &mesh.BeamsIndex}};
    const std::pair<const char*, bool> windows[] = {{"DlgNodeResults", CapNodeResultsExists},
                                                    {"DlgPlateResults", CapPlateResultsExists},
                                                    {"DlgBeamResults", CapBeamResultsExists}};
    for (int kind = 0; kind < 3; ++kind) {
        const int k = meshKinds[kind].first;
        if (k < 0)
            continue;
        const int n = number(*meshKinds[kind].second, k);
        show(windows[kind].first, windows[kind].second, n);
        if (fSelectionHost.ObjectPicked)
            fSelectionHost.ObjectPicked(kind + 1, n);
    }
}

void TDlg3DView::ShowSelectionStatus(const std::string& text) {
    SelectionStatus = text;
    if (fSelectionHost.ShowSelectionStatus)
        fSelectionHost.ShowSelectionStatus(text);
}

// ---- Sums, resets, summary -----------------------------------------------------------

void TDlg3DView::SumSelectedPile() {
    TSelectionKind piles = SelectionKind(0);
    piles.Sum();
    // The list is read only when the new count is positive, as its first entry may be stale
    // otherwise.
    const int first = Selection.numberselectedpiles > 0 ? Selection.selectedpile[0] - 1 : -1;
    // A reference pile that is no longer selected gives way to the first selected one, or to -1 if
    // none is left. If pile index 1 is dropped and the list starts with 3, the reference becomes
    // 2. A reference of -1 stays as it is.
    if (Selection.ReferPile >= 0 &&
        (Selection.ReferPile >= piles.Size() ||
         Selection.SelectedPileFlags[static_cast<std::size_t>(Selection.ReferPile)] == 0))
        Selection.ReferPile = first;
    // Zeroed first, so that the early return leaves no old coordinates, and Z stays 0 in the 2-D
    // case, where just two columns are read.
    Selection.ReferX = Selection.ReferY = Selection.ReferZ = 0.0;
    if (Selection.ReferPile < 0 || !GroupData)
        return;
    const TMainTables& tables = MainTables();
    if (GroupData->K2D3D == 2) {
        Selection.ReferX = tables.Pile2DXY->GetFloatValue(0, Selection.ReferPile);
        Selection.ReferY = tables.Pile2DXY->GetFloatValue(1, Selection.ReferPile);
    } else {
        Selection.ReferX = tables.Pile3Dxyzt->GetFloatValue(0, Selection.ReferPile);
        Selection.ReferY = tables.Pile3Dxyzt->GetFloatValue(1, Selection.ReferPile);
        Selection.ReferZ = tables.Pile3Dxyzt->GetFloatValue(2, Selection.ReferPile);
    }
}

void TDlg3DView::SumSelectedFEMnodes() {
    SelectionKind(1).Sum();
}

void TDlg3DView::SumSelectedFEMelemns() {
    SelectionKind(2).Sum();
}

void TDlg3DView::SumSelectedFEMbeams() {
    SelectionKind(3).Sum();
}

// Called once a rule has set the flags. The kind must lie in 0 to 3, as it indexes kKindWords
// directly. Piles go through SumSelectedPile because their reference pile has to follow the new
// selection.
void TDlg3DView::FinishRuleSelection(int kind) {
    if (kind == 0)
        SumSelectedPile();
    else
        SelectionKind(kind).Sum();
    const TSelectionKind selection = SelectionKind(kind);
    if (selection.Count == 0)
        Selection.copykode = false;
    ShowSelectionStatus(RuleStatusText(kKindWords[kind], selection.Positions()));
    RescanSelectedExtremes();
    ReDrawPileChanges();
    if (fSelectionHost.UdpateCopyToolButtons)
        fSelectionHost.UdpateCopyToolButtons();
}

// Uses the stored counts without summing again, so they must be current when it is called.
void TDlg3DView::UpdateSelected() {
    const int picked = Selection.numberselectedpiles + Selection.numberselectedFEMElemns +
                       Selection.numberselectedFEMNodes;
    if (picked == 0)
        Selection.copykode = false;
    ShowSelectionStatus(ModeOffStatusText(Selection.numberselectedpiles,
                                          Selection.numberselectedFEMElemns,
                                          Selection.numberselectedFEMNodes));
}

// The four resets share one order: clear the kind, rescan the extremes over what is left, then
// redraw. ReDrawResetSelectPile, which a pick calls, is a different method despite its name.
void TDlg3DView::ReDrawResetSelectPiles() {
    ResetSelectPile();
    RescanSelectedExtremes();
    ReDrawPileChanges();
}

void TDlg3DView::ReDrawResetSelectNodes() {
    ResetSelectFEMnode();
    RescanSelectedExtremes();
    ReDrawPileChanges();
}

void TDlg3DView::ReDrawResetSelectPlates() {
    ResetSelectFEMelem();
    RescanSelectedExtremes();
    ReDrawPileChanges();
}

void TDlg3DView::ReDrawResetSelectBeams() {
    ResetSelectFEMbeam();
    RescanSelectedExtremes();
    ReDrawPileChanges();
}

// ---- The rubber band ------------------------------------------------------------------

void TDlg3DView::DrawSelectionBox() {
    // Turns window points into coordinates with the origin at the window's centre and y upward: in
    // a window of 800 by 600 the point (100, 50) becomes (-300, 250).
    const double w2 = GL.GetWindowWidth() / 2.0;
    const double h2 = GL.GetWindowHeight() / 2.0;
    const double left = MouseStartX - w2;
    const double right = MouseCurrentX - w2;
    const double top = h2 - MouseStartY;
    const double bottom = h2 - MouseCurrentY;
    GL.Color(0.0, 1.0, 0.0, 1.0);
    GL.glBegins(GLC::LINE_STRIP);
    GL.Vertex3(left, top, 0.0);
    GL.Vertex3(left, bottom, 0.0);
    GL.Vertex3(right, bottom, 0.0);
    GL.Vertex3(right, top, 0.0);
    // A line strip does not close itself, so the first corner is repeated to draw the fourth side.
    GL.Vertex3(left, top, 0.0);
    GL.glEnds();
}
