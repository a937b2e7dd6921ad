// The loads on the beams of a flexible cap for the current load case or
// combination: distributed loads and springs at five stations of every
// visible beam with their far ends joined, in global axes or in the beam's
// frame, and the concentrated loads at their positions.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/ViewSelection.h"
#include "loading/CapLoads.h"
#include "view3d/CapLoadDrawing.h"
#include "view3d/CapLoadSource.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kStations = 5;

// A beam as its loads are drawn: its ends (offset and, in the deformed view,
// displaced) and its frame.
struct TBeamGeometry {
    TCapPoint P1{}, P2{};
    double Length = 0.0, Angler = 0.0, Angler2 = 0.0, Angles = 0.0;

    // The point of natural coordinate psi, -1 at the first node.
    TCapPoint At(double psi) const {
        const double n1 = (1.0 - psi) / 2.0, n2 = (1.0 + psi) / 2.0;
        return {n1 * P1[0] + n2 * P2[0], n1 * P1[1] + n2 * P2[1], n1 * P1[2] + n2 * P2[2]};
    }
    // Into the beam's frame at p; Leave undoes it.
    void Enter(TglWindow& gl, const TCapPoint& p) const {
        gl.PushMatrix();
        gl.Translate(p[0], p[1], p[2]);
        gl.Rotate(Angler, 1.0, 0.0, 0.0);
        gl.Rotate(Angler2, 0.0, 0.0, 1.0);
        gl.Rotate(Angles, 1.0, 0.0, 0.0);
    }
    static void Leave(TglWindow& gl) { gl.PopMatrix(); }
};

TBeamGeometry BeamGeometry(const TDlg3DView& view, const TCapMesh& mesh, int b) {
    TBeamGeometry g;
    view.GetBeamParams(b, g.Length, g.Angler, g.Angler2, g.Angles);
    const auto& ends = mesh.BeamsConnect[static_cast<std::size_t>(b)];
    g.P1 = CapNodePosition(view, ends[0]);
    g.P2 = CapNodePosition(view, ends[1]);
    if (const auto* o = CapRow(mesh.BeamsOffset, b); o && view.ShowPileCapOffsets)
        for (std::size_t a = 0; a < 3; ++a) {
            g.P1[a] += view.AdjustDepth((*o)[a]);
            g.P2[a] += view.AdjustDepth((*o)[a]);
        }
    return g;
}

// The beams whose loads are drawn: visible, of a length, with a row.
bool BeamDrawn(const TDlg3DView& view, const TCapMesh& mesh, int b, int global, int local) {
    if (FlagOn(view.Selection.HiddenBeamFlags, b) || !CapRow(mesh.BeamsConnect, b) ||
        (global < 1 && local < 1))
        return false;
    double length = 0.0, angler = 0.0, angler2 = 0.0, angles = 0.0;
    view.GetBeamParams(b, length, angler, angler2, angles);
    // A beam whose ends coincide has no direction to lay its loads along.
    return length > 0.0;
}

enum class TBeamKind { Loads, Springs };

void DrawStation(TDlg3DView& view, TBeamKind kind, const TCapComponents& row, const TCapPoint& p,
                 bool showVal, TCapOffsets& offsets) {
    offsets.fill(0.0);
    for (int c = 0; c < 6; ++c) {
        const double v = row[static_cast<std::size_t>(c)];
        double& o = offsets[static_cast<std::size_t>(c)];
        const int axis = c < 3 ? c + 1 : c - 2;
        if (kind == TBeamKind::Springs && c >= 3) {
            // The rotational springs take the coil of the translational
            // ones, scaled against their own maximum.
            TBorrowedMaximum rotational(view.BSPFMax, view.BSPMMax);
            view.DrawDSpringB(axis, showVal, v, p[0], p[1], p[2], o);
        } else if (kind == TBeamKind::Springs) {
            view.DrawDSpringB(axis, showVal, v, p[0], p[1], p[2], o);
        } else if (c < 3) {
            view.DrawDForceB(axis, showVal, v, p[0], p[1], p[2], o);
        } else {
            view.DrawDMomentB(axis, showVal, v, p[0], p[1], p[2], o);
        }
    }
}

struct TBeamRows {
    const std::vector<TCapComponents>& Global;
    const std::vector<int>& GlobalCounts;
    const std::vector<TCapComponents>& Local;
    const std::vector<int>& LocalCounts;
};

void DrawDistributedKind(TDlg3DView& view, TBeamKind kind, const TBeamRows& rows) {
    if (!view.ShowPileCapFEMBeams)
        return;
    const TCapMesh& mesh = CapModel().Mesh();
    TglWindow& gl = view.GL;
    for (int b = 0; b < mesh.ntbeams; ++b) {
        const TCapComponents* global =
            CapCount(rows.GlobalCounts, b) >= 1 ? CapRow(rows.Global, b) : nullptr;
        const TCapComponents* local =
            CapCount(rows.LocalCounts, b) >= 1 ? CapRow(rows.Local, b) : nullptr;
        if (!BeamDrawn(view, mesh, b, global ? 1 : 0, local ? 1 : 0))
            continue;
        // A beam's symbols reach GL as a few vertex arrays.
        const TBatchScope batch(gl);
        const TBeamGeometry g = BeamGeometry(view, mesh, b);
        std::array<TCapPoint, kStations> points{};
        std::array<TCapOffsets, kStations> globalOffsets{}, localOffsets{};
        for (int s = 0; s < kStations; ++s) {
            const auto at = static_cast<std::size_t>(s);
            points[at] = g.At(-1.0 + 0.5 * s);
            const bool showVal = s == kStations / 2;
            if (global)
                DrawStation(view, kind, *global, points[at], showVal, globalOffsets[at]);
            if (local) {
                g.Enter(gl, points[at]);
                DrawStation(view, kind, *local, {0.0, 0.0, 0.0}, showVal, localOffsets[at]);
                TBeamGeometry::Leave(gl);
            }
        }
        for (std::size_t s = 1; s < kStations; ++s)
            for (int c = 0; c < 6; ++c) {
                const auto cc = static_cast<std::size_t>(c);
                if (global && (globalOffsets[s][cc] != 0.0 || globalOffsets[s - 1][cc] != 0.0)) {
                    JoiningColour(gl, c);
                    const TCapPoint e0 = CapFarEnd(points[s], globalOffsets[s], c);
                    const TCapPoint e1 = CapFarEnd(points[s - 1], globalOffsets[s - 1], c);
                    view.DrawLine(e0[0], e0[1], e0[2], e1[0], e1[1], e1[2]);
                }
            }
        if (!local)
            continue;
        for (std::size_t s = 1; s < kStations; ++s)
            for (int c = 0; c < 6; ++c) {
                const TCapPoint& p = points[s];
                const TCapPoint& q = points[s - 1];
                view.DrawLineDForce(c % 3 + 1, g.Angler, g.Angler2, g.Angles, p[0], p[1], p[2], q[0],
                                    q[1], q[2], localOffsets[s][static_cast<std::size_t>(c)],
                                    localOffsets[s - 1][static_cast<std::size_t>(c)]);
            }
    }
}

void DrawConcentrated(TDlg3DView& view, const TCapComponents& row, const TCapPoint& p) {
    for (int c = 0; c < 6; ++c) {
        const double v = row[static_cast<std::size_t>(c)];
        if (c < 3)
            view.DrawForceB(c + 1, v, p[0], p[1], p[2]);
        else
            view.DrawMomentB(c - 2, v, p[0], p[1], p[2]);
    }
}

// The natural coordinate of a load at position (model length units from the
// first node); false for a position off the beam.
bool PositionOnBeam(const TDlg3DView& view, const TBeamGeometry& g, double position, double& psi) {
    const double x = view.AdjustDepth(position);
    constexpr double kTolerance = 1e-9;
    if (x < -kTolerance * g.Length || x > g.Length * (1.0 + kTolerance))
        return false;
    psi = 2.0 * x / g.Length - 1.0;
    return true;
}

} // namespace

void TDlg3DView::DrawDistLoadBeams() {
    // Thousands of symbols each in its own frame: placed on the CPU they
    // reach the list as runs of vertices, not a matrix change per piece.
    const TPlacingScope placing(GL);
    ICapLoadSource* source = CapLoadSource();
    if (!source)
        return;
    if (ShowDistLoadingBeams) {
        const TCapLoads& l = source->EquivDistLoadBeamsCaseComb();
        // Global and local rows are drawn on one scale.
        DBMax = std::max(l.BeamForceMaxs, l.BeamLocalForceMaxs);
        DMBMax = std::max(l.BeamMomentMaxs, l.BeamLocalMomentMaxs);
        DrawDistributedKind(*this, TBeamKind::Loads,
                            {l.BeamLoads, l.BeamLoadskode, l.BeamLocalLoads, l.BeamLocalLoadskode});
    }
    if (ShowDistSpringBeams) {
        const TCapLoads& l = source->EquivDistSpringsBeamsCase();
        BSPFMax = std::max(l.BeamSpringMaxs, l.BeamLocalSpringMaxs);
        BSPMMax = std::max(l.BeamSpringMMaxs, l.BeamLocalSpringMMaxs);
        DrawDistributedKind(
            *this, TBeamKind::Springs,
            {l.BeamSprings, l.BeamSpringskode, l.BeamLocalSprings, l.BeamLocalSpringskode});
    }
}

void TDlg3DView::DrawConcLoadBeams() {
    // Thousands of symbols each in its own frame: placed on the CPU they
    // reach the list as runs of vertices, not a matrix change per piece.
    const TPlacingScope placing(GL);
    ICapLoadSource* source = CapLoadSource();
    if (!source || !ShowConcLoadingBeams)
        return;
    const TCapLoads& l = source->EquivConcLoadBeamsCaseComb();
    FCMax = std::max(l.BeamConcForceMaxs, l.BeamConcLocalForceMaxs);
    MCMax = std::max(l.BeamConcMomentMaxs, l.BeamConcLocalMomentMaxs);
    if (!ShowPileCapFEMBeams)
        return;
    const TCapMesh& mesh = CapModel().Mesh();
    for (int b = 0; b < mesh.ntbeams; ++b) {
        const int global = std::min(CapCount(l.BeamConcLoadskode, b), kBeamConcSlots);
        const int local = std::min(CapCount(l.BeamConcLocalLoadskode, b), kBeamConcSlots);
        if (!BeamDrawn(*this, mesh, b, global, local))
            continue;
        const TBeamGeometry g = BeamGeometry(*this, mesh, b);
        for (int k = 0; k < global; ++k) {
            const auto* slots = CapRow(l.BeamConcLoads, b);
            const auto* positions = CapRow(l.BeamConcLoadsPos, b);
            double psi = 0.0;
            if (slots && positions &&
                PositionOnBeam(*this, g, (*positions)[static_cast<std::size_t>(k)], psi))
                DrawConcentrated(*this, (*slots)[static_cast<std::size_t>(k)], g.At(psi));
        }
        for (int k = 0; k < local; ++k) {
            const auto* slots = CapRow(l.BeamConcLocalLoads, b);
            const auto* positions = CapRow(l.BeamConcLocalLoadsPos, b);
            double psi = 0.0;
            if (!slots || !positions ||
                !PositionOnBeam(*this, g, (*positions)[static_cast<std::size_t>(k)], psi))
                continue;
            g.Enter(GL, g.At(psi));
            DrawConcentrated(*this, (*slots)[static_cast<std::size_t>(k)], {0.0, 0.0, 0.0});
            TBeamGeometry::Leave(GL);
        }
    }
}
