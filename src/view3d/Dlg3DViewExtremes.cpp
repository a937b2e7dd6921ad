// The nine scans of the result extremes (piles, cap, beams; all, visible and
// selected items) and the default contour ranges taken from them.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "view3d/SceneResults.h"

#include <vector>

namespace {

// Finds the largest and smallest result values of piles, cap and beams, and remembers the item at
// which each occurs. A scan clears its own set, walks the items its scope admits and passes each
// value to Visit, which updates the extremes and calls back to record the place. A negative item
// index in a cleared set means that no value has been recorded yet. The default contour ranges are
// read from the sets over all items, so those scans have to run before the ranges are set.
int FlagOf(const std::vector<int>& flags, int i, int absent) {
    return i >= 0 && static_cast<std::size_t>(i) < flags.size() ? flags[static_cast<std::size_t>(i)]
                                                                : absent;
}

// Which items a scan visits: every one, those whose hidden flag is 0 or
// below, those whose selected flag is set. An item the flags do not reach
// has not been sized by the view yet and is left out of the two scopes.
struct TScope {
    int Code;
    // Both flag lists are references into the view's selection, so a scope must not outlive the
    // scan that made it.
    const std::vector<int>& Hidden;
    const std::vector<int>& Selected;
    bool Visits(int i) const {
        if (Code == ResultScope::All)
            return true;
        // With three flags, item 5 gets the fallback 1, which counts as hidden.
        if (Code == ResultScope::View)
            return FlagOf(Hidden, i, 1) <= 0;
        // Every code other than All and View ends here and is treated as the selection.
        return FlagOf(Selected, i, 0) != 0;
    }
};

// One value of a quantity at an item: the first starts both extremes,
// later ones replace them only when strictly beyond, so a tie keeps the
// item visited first. started says whether a value was recorded before.
template <class Record>
void Visit(double value, bool started, double& max, double& min, Record record) {
    // The first value has to set both ends. Comparing against a starting 0 instead would report a
    // maximum of 0 for the values -5 and -3, where the right answer is -3.
    if (!started) {
        max = min = value;
        // The callback is told which end changed: true for the maximum, false for the minimum.
        record(true);
        record(false);
        return;
    }
    if (value > max) {
        max = value;
        record(true);
    }
    if (value < min) {
        min = value;
        record(false);
    }
}

// Nodes are read for types 0 to 3, while integration points supply only types 2 and 3.
constexpr int kCapNodeTypes = 4;
constexpr int kCapIndices = 6;
constexpr int kBeamTypes = 2;

} // namespace

// ---- Piles ----

namespace {

// Without group data the set keeps its old content. With group data but no results to show, it is
// left cleared.
void ScanPiles(TDlg3DView& v, TPileExtremes& set, int scopeCode) {
    if (!GroupData)
        return;
    // The view's pile count is refreshed even when no results are shown, and the loop below relies
    // on it.
    v.NumberOfPiles = v.GetNumberPile();
    // Clearing also resets the pile indices, which Visit's started argument depends on. Without
    // it, extremes of earlier results would survive.
    set = TPileExtremes{};
    if (!PileResultsShown())
        return;
    const TScope scope{scopeCode, v.Selection.HiddenPileFlags, v.Selection.SelectedPileFlags};
    // When K2D3D is 2 only quantities 0 to 7 are read, and the others stay in their cleared state.
    const int quantities = GroupData->K2D3D == 2 ? 8 : 17;
    for (int i = 0; i < v.NumberOfPiles; ++i) {
        if (!scope.Visits(i))
            continue;
        const int n = v.GetNumberIncr(i);
        // The upper bound is included because n increments have n + 1 stations: 10 increments give
        // stations 0 to 10.
        for (int station = 0; station <= n; ++station)
            for (int q = 0; q < quantities; ++q) {
                const auto at = static_cast<std::size_t>(q);
                // MaxPile alone can serve as the started test, since the first value records the
                // maximum and the minimum together.
                Visit(v.GetContourValue(q, i, station), set.MaxPile[at] >= 0, set.MaxValue[at],
                      set.MinValue[at],
                      [&](bool max) { (max ? set.MaxPile : set.MinPile)[at] = i; });
            }
    }
}

} // namespace

void TDlg3DView::GetMaxContour() {
    ScanPiles(*this, PileExtremesAll, ResultScope::All);
}
void TDlg3DView::GetMaxContourView() {
    ScanPiles(*this, PileExtremesView, ResultScope::View);
}
void TDlg3DView::GetMaxContourSel() {
    ScanPiles(*this, PileExtremesSel, ResultScope::Sel);
}

// ---- The flexible cap ----

namespace {

// Reads GroupData without a check, so callers test it for null first.
bool FlexibleCap() {
    return GroupData->FLEXCAP > 0;
}

void ScanCapNodes(TDlg3DView& v, const TCapMesh& mesh, TCapExtremes& set, const TScope& scope) {
    const auto node = [&](int n) {
        // A negative index stands for no node. Recording it would also make the quantity look as
        // if it had not started.
        if (n < 0)
            return;
        for (int t = 0; t < kCapNodeTypes; ++t)
            for (int q = 0; q < kCapIndices; ++q) {
                const auto a = static_cast<std::size_t>(t);
                const auto b = static_cast<std::size_t>(q);
                Visit(v.GetCapContourValue(t, q, n), set.MaxNode[a][b] >= 0, set.MaxValue[a][b],
                      set.MinValue[a][b],
                      [&](bool max) { (max ? set.MaxNode : set.MinNode)[a][b] = n; });
            }
    };
    // Going over the nodes directly also reaches those that belong to no plate.
    if (scope.Code == ResultScope::All) {
        for (int n = 0; n < mesh.nnodes; ++n)
            node(n);
        return;
    }
    // A node is visited once for every plate of the scope that has it.
    const int corners = std::min(mesh.nnodepelem, 4);
    // Repeated visits to a shared node do no harm, because an equal value never replaces an
    // extreme.
    for (int e = 0; e < mesh.nelemns && static_cast<std::size_t>(e) < mesh.ElemConnect.size(); ++e)
        if (scope.Visits(e))
            for (int k = 0; k < corners; ++k)
                node(mesh.ElemConnect[static_cast<std::size_t>(e)][static_cast<std::size_t>(k)]);
}

// The slab forces and stresses at the integration points, afresh.
void ScanCapPoints(TDlg3DView& v, const TCapMesh& mesh, TCapExtremes& set, const TScope& scope) {
    // Separate flags are needed because the node scan may already have filled types 2 and 3. The
    // first point value must replace the node value, not compete with it: with a node maximum of 9
    // and point values 4 and 6, the result is 6.
    std::array<std::array<bool, kCapIndices>, kCapNodeTypes> started{};
    for (int e = 0; e < mesh.nelemns; ++e) {
        if (!scope.Visits(e))
            continue;
        for (int p = 0; p < mesh.nelemip; ++p)
            for (int t = 2; t < kCapNodeTypes; ++t)
                for (int q = 0; q < kCapIndices; ++q) {
                    const auto a = static_cast<std::size_t>(t);
                    const auto b = static_cast<std::size_t>(q);
                    Visit(v.GetCapElemContourValue(t, q, e, p), started[a][b], set.MaxValue[a][b],
                          set.MinValue[a][b], [&](bool max) {
                              (max ? set.MaxPlate : set.MinPlate)[a][b] = e;
                              (max ? set.MaxPoint : set.MinPoint)[a][b] = p;
                          });
                    // Set only after Visit, which must still see false for the first value.
                    started[a][b] = true;
                }
    }
}

void ScanCap(TDlg3DView& v, TCapExtremes& set, int scopeCode) {
    if (!GroupData)
        return;
    set = TCapExtremes{};
    if (!FlexibleCap())
        return;
    const TCapMesh& mesh = CapModel().Mesh();
    const TScope scope{scopeCode, v.Selection.HiddenPlateFlags, v.Selection.SelectedPlateFlags};
    // Nodes go first so that the point values, where they are wanted, end up in the set for types
    // 2 and 3.
    if (CapNodeResultsShown())
        ScanCapNodes(v, mesh, set, scope);
    if (v.CapContourInterType >= 1 && CapPlateResultsShown())
        ScanCapPoints(v, mesh, set, scope);
}

void ScanBeams(TDlg3DView& v, TBeamExtremes& set, int scopeCode) {
    if (!GroupData)
        return;
    set = TBeamExtremes{};
    if (!FlexibleCap() || !BeamResultsShown())
        return;
    const TCapMesh& mesh = CapModel().Mesh();
    const TScope scope{scopeCode, v.Selection.HiddenBeamFlags, v.Selection.SelectedBeamFlags};
    for (int i = 0; i < mesh.ntbeams; ++i) {
        if (!scope.Visits(i))
            continue;
        for (int j = 0; j < mesh.nbeamip; ++j)
            for (int t = 0; t < kBeamTypes; ++t)
                for (int q = 0; q < kCapIndices; ++q) {
                    const auto a = static_cast<std::size_t>(t);
                    const auto b = static_cast<std::size_t>(q);
                    // Beam and station are recorded together, so the stored pair always names the
                    // place where the value was found.
                    Visit(v.GetCapBeamContourValue(t, q, i, j), set.MaxBeam[a][b] >= 0,
                          set.MaxValue[a][b], set.MinValue[a][b], [&](bool max) {
                              (max ? set.MaxBeam : set.MinBeam)[a][b] = i;
                              (max ? set.MaxStation : set.MinStation)[a][b] = j;
                          });
                }
    }
}

} // namespace

void TDlg3DView::GetMaxCapContour() {
    ScanCap(*this, CapExtremesAll, ResultScope::All);
}
void TDlg3DView::GetMaxCapContourView() {
    ScanCap(*this, CapExtremesView, ResultScope::View);
}
void TDlg3DView::GetMaxCapContourSel() {
    ScanCap(*this, CapExtremesSel, ResultScope::Sel);
}
void TDlg3DView::GetMaxBeamContour() {
    ScanBeams(*this, BeamExtremesAll, ResultScope::All);
}
void TDlg3DView::GetMaxBeamContourView() {
    ScanBeams(*this, BeamExtremesView, ResultScope::View);
}
void TDlg3DView::GetMaxBeamContourSel() {
    ScanBeams(*this, BeamExtremesSel, ResultScope::Sel);
}

// Each scan fills its own set. Hiding items affects only the View sets, and selecting items only
// the Sel sets.
void TDlg3DView::GetAllMaxContours() {
    GetMaxContour();
    GetMaxContourView();
    GetMaxContourSel();
    GetMaxCapContour();
    GetMaxCapContourView();
    GetMaxCapContourSel();
    GetMaxBeamContour();
    GetMaxBeamContourView();
    GetMaxBeamContourSel();
}

// Returns the view's own set, not a copy, so a later scan changes what the caller sees. Codes
// other than All and View give the selection.
const TPileExtremes& TDlg3DView::PileExtremesOf(int scope) const {
    return scope == ResultScope::All    ? PileExtremesAll
           : scope == ResultScope::View ? PileExtremesView
                                        : PileExtremesSel;
}
const TCapExtremes& TDlg3DView::CapExtremesOf(int scope) const {
    return scope == ResultScope::All    ? CapExtremesAll
           : scope == ResultScope::View ? CapExtremesView
                                        : CapExtremesSel;
}
const TBeamExtremes& TDlg3DView::BeamExtremesOf(int scope) const {
    return scope == ResultScope::All    ? BeamExtremesAll
           : scope == ResultScope::View ? BeamExtremesView
                                        : BeamExtremesSel;
}

// ---- Default ranges ----

void TDlg3DView::SetDefaultContourValues() {
    const int q = ContourSelected;
    // An invalid selection leaves the current range untouched.
    if (q < 0 || q >= PileResultQuantities)
        return;
    // The range spans all piles whatever is hidden or selected, so colours stay comparable when
    // the visible items change.
    ContourMax = PileExtremesAll.MaxValue[static_cast<std::size_t>(q)];
    ContourMin = PileExtremesAll.MinValue[static_cast<std::size_t>(q)];
    ContourDiv = 10;
    // One step is a tenth of the range: 5 to 25 gives 2. Equal extremes give a step of 0.
    ContourInc = (ContourMax - ContourMin) / 10.0;
}

void TDlg3DView::SetDefaultCapContourValues() {
    const int t = CapContourType;
    const int q = CapContourSelected;
    if (t < 0 || t >= CapResultTypes || q < 0 || q >= CapResultTypes)
        return;
    // For types 2 and 3 these are integration point values if the last scan read the points,
    // otherwise node values.
    CapContourMax =
        CapExtremesAll.MaxValue[static_cast<std::size_t>(t)][static_cast<std::size_t>(q)];
    CapContourMin =
        CapExtremesAll.MinValue[static_cast<std::size_t>(t)][static_cast<std::size_t>(q)];
    CapContourDiv = 10;
    CapContourInc = (CapContourMax - CapContourMin) / 10.0;
}
