// The loads on the plates and at the nodes of a flexible cap for the current
// load case or combination: distributed loads and springs at nine points of
// every visible plate with their far ends joined, and the specified
// displacements, concentrated loads and springs at the visible nodes.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/ViewSelection.h"
#include "loading/CapLoads.h"
#include "view3d/CapLoadDrawing.h"
#include "view3d/CapLoadSource.h"

#include <array>
#include <vector>

namespace {

enum class TPlateKind { Loads, Springs };
enum class TNodeKind { Specified, Loads, Springs };

using TGrid = std::array<std::array<TCapPoint, 3>, 3>;
using TGridOffsets = std::array<std::array<TCapOffsets, 3>, 3>;

// The six components of a plate row at a point, each symbol's offset into
// its place.
void DrawPlatePoint(TDlg3DView& view, TPlateKind kind, const TCapComponents& row,
                    const TCapPoint& p, bool showVal, TCapOffsets& offsets) {
    offsets.fill(0.0);
    for (int c = 0; c < 6; ++c) {
        const double v = row[static_cast<std::size_t>(c)];
        double& o = offsets[static_cast<std::size_t>(c)];
        if (c < 3 && kind == TPlateKind::Loads)
            view.DrawDForce(c + 1, showVal, v, p[0], p[1], p[2], o);
        else if (c < 3)
            view.DrawDSpring(c + 1, showVal, v, p[0], p[1], p[2], o);
        else
            view.DrawDMoment(c - 2, showVal, v, p[0], p[1], p[2], o);
    }
}

// The corners of plate p as drawn: at its offset when the view shows them.
std::array<TCapPoint, 4> PlateCorners(const TDlg3DView& view, const TCapMesh& mesh, int p) {
    TCapPoint offset{0.0, 0.0, 0.0};
    if (const auto* o = CapRow(mesh.ElemOffset, p); o && view.ShowPileCapOffsets)
        offset = {view.AdjustDepth((*o)[0]), view.AdjustDepth((*o)[1]), view.AdjustDepth((*o)[2])};
    const auto& connect = mesh.ElemConnect[static_cast<std::size_t>(p)];
    std::array<TCapPoint, 4> corners{};
    for (std::size_t k = 0; k < 4; ++k) {
        corners[k] = CapNodePosition(view, connect[k]);
        for (std::size_t a = 0; a < 3; ++a)
            corners[k][a] += offset[a];
    }
    return corners;
}

// The lines between the far ends of two points of the grid, per component
// that either of them draws.
void JoinFarEnds(TDlg3DView& view, const TCapPoint& p0, const TCapOffsets& o0,
                 const TCapPoint& p1, const TCapOffsets& o1) {
    for (int c = 0; c < 6; ++c) {
        JoiningColour(view.GL, c);
        const auto cc = static_cast<std::size_t>(c);
        if (o0[cc] == 0.0 && o1[cc] == 0.0)
            continue;
        const TCapPoint e0 = CapFarEnd(p0, o0, c);
        const TCapPoint e1 = CapFarEnd(p1, o1, c);
        view.DrawLine(e0[0], e0[1], e0[2], e1[0], e1[1], e1[2]);
    }
}

// Symbols at the corners, edge midpoints and centre of every visible plate
// with a row, the value labels at the centre only.
void DrawPlateKind(TDlg3DView& view, TPlateKind kind, const std::vector<TCapComponents>& rows,
                   const std::vector<int>& counts) {
    if (!view.ShowPileCapFEMElemns)
        return;
    const TCapMesh& mesh = CapModel().Mesh();
    for (int p = 0; p < mesh.nelemns; ++p) {
        const TCapComponents* row = CapRow(rows, p);
        if (FlagOn(view.Selection.HiddenPlateFlags, p) || !row || !CapRow(mesh.ElemConnect, p) ||
            CapCount(counts, p) < 1)
            continue;
        // A plate's symbols reach GL as a few vertex arrays.
        const TBatchScope batch(view.GL);
        const std::array<TCapPoint, 4> corners = PlateCorners(view, mesh, p);
        TGrid points{};
        TGridOffsets offsets{};
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) {
                const auto N = TDlg3DView::shape4(i - 1.0, j - 1.0);
                for (std::size_t a = 0; a < 3; ++a)
                    points[i][j][a] = TDlg3DView::dmult4(
                        N, {corners[0][a], corners[1][a], corners[2][a], corners[3][a]});
                DrawPlatePoint(view, kind, *row, points[i][j], i == 1 && j == 1, offsets[i][j]);
            }
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 1; j < 3; ++j)
                JoinFarEnds(view, points[i][j], offsets[i][j], points[i][j - 1], offsets[i][j - 1]);
        for (std::size_t j = 0; j < 3; ++j)
            for (std::size_t i = 1; i < 3; ++i)
                JoinFarEnds(view, points[i][j], offsets[i][j], points[i - 1][j], offsets[i - 1][j]);
    }
}

void DrawNodeComponent(TDlg3DView& view, TNodeKind kind, int c, double v, const TCapPoint& p) {
    const int axis = c < 3 ? c + 1 : c - 2;
    switch (kind) {
    case TNodeKind::Specified:
        if (c < 3)
            view.DrawSpecDisplaNode(axis, v, p[0], p[1], p[2]);
        else
            view.DrawSpecRotationNode(axis, v, p[0], p[1], p[2]);
        break;
    case TNodeKind::Loads:
        if (c < 3)
            view.DrawNForce(axis, v, p[0], p[1], p[2]);
        else
            view.DrawNMoment(axis, v, p[0], p[1], p[2]);
        break;
    case TNodeKind::Springs:
        if (c < 3)
            view.DrawCSpring(axis, v, p[0], p[1], p[2]);
        else
            view.DrawCMSpring(axis, v, p[0], p[1], p[2]);
        break;
    }
}

// Symbols at every visible node with a row; specified values only where a
// component is prescribed (0 included).
void DrawNodeKind(TDlg3DView& view, TNodeKind kind, const std::vector<TCapComponents>& rows,
                  const std::vector<int>& counts,
                  const std::vector<std::array<int, 6>>* prescribed = nullptr) {
    const TCapMesh& mesh = CapModel().Mesh();
    for (int n = 0; n < mesh.nnodes; ++n) {
        const TCapComponents* row = CapRow(rows, n);
        if (!row || CapCount(counts, n) < 1 || view.HiddenNode(n))
            continue;
        const std::array<int, 6>* flags = prescribed ? CapRow(*prescribed, n) : nullptr;
        const TCapPoint p = CapNodePosition(view, n);
        for (int c = 0; c < 6; ++c) {
            if (prescribed && (!flags || (*flags)[static_cast<std::size_t>(c)] < 1))
                continue;
            DrawNodeComponent(view, kind, c, (*row)[static_cast<std::size_t>(c)], p);
        }
    }
}

} // namespace

bool TDlg3DView::HiddenNode(int nn) const {
    const TCapMesh& mesh = CapModel().Mesh();
    bool met = false;
    // Whether one of the elements listed at the node is not hidden.
    auto visibleAmong = [&](const std::vector<int>& number,
                            const std::vector<std::vector<int>>& indices,
                            const std::vector<int>& hidden) {
        const int n = CapCount(number, nn);
        const std::vector<int>* list = CapRow(indices, nn);
        for (int k = 0; list && k < n && k < static_cast<int>(list->size()); ++k) {
            met = true;
            if (!FlagOn(hidden, (*list)[static_cast<std::size_t>(k)]))
                return true;
        }
        return false;
    };
    if (visibleAmong(mesh.NodeElemNumber, mesh.NodeElemIndex, Selection.HiddenPlateFlags) ||
        visibleAmong(mesh.NodeBeamNumber, mesh.NodeBeamIndex, Selection.HiddenBeamFlags))
        return false;
    return met;
}

void TDlg3DView::DrawDistLoadPlates() {
    // Thousands of symbols each in its own frame: placed on the CPU they
    // reach the list as runs of vertices, not a matrix change per piece.
    const TPlacingScope placing(GL);
    ICapLoadSource* source = CapLoadSource();
    if (!source)
        return;
    if (ShowDistLoadingPlates) {
        const TCapLoads& loads = source->EquivDistLoadPlatesCaseComb();
        DFMax = loads.ForceMaxs;
        DMMax = loads.MomentMaxs;
        DrawPlateKind(*this, TPlateKind::Loads, loads.ElemLoads, loads.ElemLoadskode);
    }
    if (ShowDistSpringPlates) {
        const TCapLoads& springs = source->EquivDistSpringsPlatesCase();
        SPFMax = springs.SpringMaxs;
        SPMMax = springs.SpringMMaxs;
        // The rotational springs share the plate moments' symbol but not
        // their units: they scale against the springs' own maximum.
        TBorrowedMaximum rotational(DMMax, SPMMax);
        DrawPlateKind(*this, TPlateKind::Springs, springs.ElemSprings, springs.ElemSpringskode);
    }
    if (ShowSpecDisp) {
        const TCapLoads& disp = source->EquivSpecDispCase();
        SPDMax = disp.SpecDispMaxs;
        SPRMax = disp.SpecDispRMaxs;
        DrawNodeKind(*this, TNodeKind::Specified, disp.NodeSpecDisp, disp.NodeSpecDispKode,
                     &disp.NodeSpecDispsKodes);
    }
    if (ShowLoadNodes) {
        const TCapLoads& loads = source->EquivLoadNodesCaseComb();
        CFMax = loads.ForceNodeMaxs;
        CMMax = loads.MomentNodeMaxs;
        DrawNodeKind(*this, TNodeKind::Loads, loads.NodeLoads, loads.NodeLoadsKode);
    }
    if (ShowSpringNodes) {
        const TCapLoads& springs = source->EquivSpringNodesCase();
        CSPFMax = springs.SpringNodeMaxs;
        CSPMMax = springs.SpringNodeRMaxs;
        DrawNodeKind(*this, TNodeKind::Springs, springs.NodeSprings, springs.NodeSpringsKode);
    }
}
