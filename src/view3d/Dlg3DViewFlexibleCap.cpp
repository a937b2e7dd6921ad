// The flexible pile cap in the 3D view: its plates as surfaces (flat, with
// thickness, or coloured by a result contour) subdivided into cells, their
// edges, plate offsets, integration points, the beams and rigid links, the
// mesh nodes, the numbers and the section cut line. Plates and nodes carry
// their pick names; with the deformed shape every point moves by the
// magnified nodal displacements interpolated over its plate.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/CapNodePoints.h"
#include "view3d/ContourRamp.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using TPoint = std::array<double, 3>;

constexpr int kQuads = 0x0007; // GL_QUADS
constexpr int kPlateThicknessColumn = 2;
constexpr int kIntegrationPoints = 9;
// Above this many plates each side is cut into fewer cells.
constexpr int kFinePlateLimit = 1000;
// The percent of the contour range one cell of a contoured plate may span.
constexpr double kContourCellSpan = 2.5;
// The cut line is drawn this fraction longer beyond each end.
constexpr double kCutLineExtension = 0.2;

// The natural coordinates of the plate corners, in order round the plate.
constexpr std::array<std::array<double, 2>, 4> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

int FlagOf(const std::vector<int>& flags, int i) {
    return i >= 0 && i < static_cast<int>(flags.size()) ? flags[static_cast<std::size_t>(i)] : 0;
}

template <typename T>
T EntryOf(const std::vector<T>& values, int i, T otherwise) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)]
                                                         : otherwise;
}

// Faces of a plate drawn with thickness.
enum TFace { kTop = -1, kMid = 0, kBottom = 1 };

// The four corners of one plate, drawing units.
struct TPlateCorners {
    std::array<TPoint, 4> Position{};
    std::array<TPoint, 4> Disp{};
    std::array<TPoint, 4> Rot{};
    std::array<double, 4> Value{};
    std::array<int, 4> Node{-1, -1, -1, -1};
    // The plate's offset drawn, within Position.
    TPoint Offset{};
    double Thickness = 0.0;
};

// Switches the thickness off and the nodes on for the drawing while a result
// or load display needs them so; restores both however the drawing ends.
class TCapDisplayOverride {
public:
    explicit TCapDisplayOverride(TDlg3DView& view)
        : fView(view), fThickness(view.ShowPileCapThickness), fNodes(view.ShowPileCapFEMNodes) {
        if (view.CapNodeResultsExists || view.CapPlateResultsExists || view.ShowDistLoadingPlates ||
            view.ShowDistSpringPlates || view.ShowSpecDisp || view.ShowLoadNodes ||
            view.ShowSpringNodes)
            view.ShowPileCapThickness = false;
        if (view.CapNodeResultsExists)
            view.ShowPileCapFEMNodes = true;
    }
    ~TCapDisplayOverride() {
        fView.ShowPileCapThickness = fThickness;
        fView.ShowPileCapFEMNodes = fNodes;
    }
    TCapDisplayOverride(const TCapDisplayOverride&) = delete;
    TCapDisplayOverride& operator=(const TCapDisplayOverride&) = delete;

private:
    TDlg3DView& fView;
    bool fThickness;
    bool fNodes;
};

// One Begin-End run shared by consecutive primitives of one kind: a run is
// ended before anything that may not come between Begin and End (names,
// texts, state changes, other drawing).
class TPrimitiveRun {
public:
    explicit TPrimitiveRun(TglWindow& gl) : fGL(gl) {}
    ~TPrimitiveRun() { End(); }
    TPrimitiveRun(const TPrimitiveRun&) = delete;
    TPrimitiveRun& operator=(const TPrimitiveRun&) = delete;
    void Begin(int mode) {
        if (fMode == mode)
            return;
        End();
        fGL.glBegins(mode);
        fMode = mode;
    }
    void End() {
        if (fMode >= 0)
            fGL.glEnds();
        fMode = -1;
    }

private:
    TglWindow& fGL;
    int fMode = -1;
};

// The corners lie in one plane (within a millionth of the plate's size).
bool Planar(const std::array<TPoint, 4>& p) {
    TPoint d1{}, d2{};
    for (std::size_t a = 0; a < 3; ++a) {
        d1[a] = p[2][a] - p[0][a];
        d2[a] = p[3][a] - p[1][a];
    }
    const TPoint n{d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                   d1[0] * d2[1] - d1[1] * d2[0]};
    const double nn = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const double size = std::sqrt(d1[0] * d1[0] + d1[1] * d1[1] + d1[2] * d1[2]) +
                        std::sqrt(d2[0] * d2[0] + d2[1] * d2[1] + d2[2] * d2[2]);
    if (nn == 0.0)
        return true;
    // The two diagonals of a flat quadrilateral are coplanar: the distance
    // between their lines is 0.
    double gap = 0.0;
    for (std::size_t a = 0; a < 3; ++a)
        gap += (p[1][a] - p[0][a]) * n[a] / nn;
    return std::abs(gap) <= 1e-6 * size;
}

class TFlexibleCapDrawing {
public:
    TFlexibleCapDrawing(TDlg3DView& view, const TCapMesh& mesh)
        : v(view), gl(view.GL), mesh(mesh), m(TDlg3DView::PlateSubdivisions(mesh.nelemns)),
          fNaming(view.Selection.SelectionNoPauseEnabled() || view.MouseState == 3),
          fLoads(view.AnyLoadDisplay()), fContour(view.ShowCapContourPlot),
          P(view.GetNumberPile()) {}

    void Draw() {
        if (GroupData->FlexType == 1) {
            DrawBeamDefinitionLines();
            return;
        }
        if (fContour)
            fExtremes = ContourExtremes();
        if (fLoads) {
            gl.Enable(GLC::BLEND);
            gl.BlendFunc(GLC::SRC_ALPHA, GLC::ONE_MINUS_SRC_ALPHA);
        }
        {
            const TCapDisplayOverride override(v);
            if (v.ShowPileCapFEMEdges && !fContour)
                DrawEdges();
            if (v.ShowPileCapFEMElemns)
                DrawPlates();
            DrawBeamsAndLinks();
            if (v.ShowPileCapFEMNodes)
                DrawNodes();
        }
        if (v.CapSectionCutExists)
            DrawSectionCut();
        if (fLoads)
            gl.Disable(GLC::BLEND);
    }

private:
    int N() const { return mesh.nnodes; }
    int E() const { return mesh.nelemns; }
    bool Hidden(int i) const { return FlagOf(v.Selection.HiddenPlateFlags, i) != 0; }
    int Section(int i) const { return EntryOf(mesh.ElemMater, i, 0); }

    // ---- Geometry ----
    TPoint NodePosition(int node) const {
        double x = 0.0, y = 0.0, z = 0.0;
        GetNodeCoords(mesh, node, x, y, z);
        return {v.AdjustDepth(x), v.AdjustDepth(y), v.AdjustDepth(z)};
    }
    // A node's displacements (or rotations); 0 for a node without results.
    TPoint NodeDisp(int node) const { return NodeDisplacement(mesh, node); }
    TPoint NodeRot(int node) const { return NodeRotation(mesh, node); }
    double Thickness(int i) const {
        const TGridTable& sections = *MainTables().PlateSectionProps;
        const int row = Section(i) - 1;
        return row >= 0 && row < sections.RowCount()
                   ? v.AdjustDepth(sections.GetFloatValue(kPlateThicknessColumn, row))
                   : 0.0;
    }
    TPlateCorners Corners(int i) const {
        TPlateCorners c;
        const std::array<int, 4> nodes = EntryOf(mesh.ElemConnect, i, std::array<int, 4>{-1, -1, -1, -1});
        TPoint offset{};
        if (v.ShowPileCapOffsets) {
            GetElemnOffsets(mesh, i, offset[0], offset[1], offset[2]);
            for (double& o : offset)
                o = v.AdjustDepth(o);
        }
        c.Offset = offset;
        for (std::size_t k = 0; k < 4; ++k) {
            c.Node[k] = nodes[k];
            c.Position[k] = NodePosition(nodes[k]);
            for (std::size_t a = 0; a < 3; ++a)
                c.Position[k][a] += offset[a];
            if (v.ShowDeformedShape) {
                c.Disp[k] = NodeDisp(nodes[k]);
                c.Rot[k] = NodeRot(nodes[k]);
            }
            if (fContour)
                c.Value[k] = v.GetCapContourValue(v.CapContourType, v.CapContourSelected, nodes[k]);
        }
        c.Thickness = Thickness(i);
        return c;
    }
    static double Interpolate(const std::array<double, 4>& N, const std::array<TPoint, 4>& p,
                              std::size_t a) {
        return TDlg3DView::dmult4(N, {p[0][a], p[1][a], p[2][a], p[3][a]});
    }
    // The point (psi, eta) of the plate on a face; undeformed on request.
    TPoint At(const TPlateCorners& c, double psi, double eta, TFace face,
              bool undeformed = false) const {
        const std::array<double, 4> N = TDlg3DView::shape4(psi, eta);
        TPoint p{Interpolate(N, c.Position, 0), Interpolate(N, c.Position, 1),
                 Interpolate(N, c.Position, 2)};
        const bool deformed = v.ShowDeformedShape && !undeformed;
        if (deformed)
            for (std::size_t a = 0; a < 3; ++a)
                p[a] += v.dFactor * Interpolate(N, c.Disp, a);
        if (face != kMid) {
            const double half = static_cast<int>(face) * c.Thickness / 2.0;
            p[0] += half;
            if (deformed) {
                p[1] += half * Interpolate(N, c.Rot, 2) * v.dFactor;
                p[2] += half * Interpolate(N, c.Rot, 1) * v.dFactor;
            }
        }
        return p;
    }
    void Vertex(const TPoint& p) { gl.Vertex3(p[0], p[1], p[2]); }
    void Line(const TPoint& a, const TPoint& b) {
        Vertex(a);
        Vertex(b);
    }

    // ---- The beam-only cap ----
    void DrawBeamDefinitionLines() {
        const TGridTable& beams = *MainTables().BeamDefinition;
        gl.Color(0.5, 0.5, 0.5, 1.0);
        for (int row = 0; row < beams.RowCount(); ++row) {
            const auto cell = [&](int col) { return v.AdjustDepth(beams.GetFloatValue(col, row)); };
            v.DrawLine(cell(0), cell(1), cell(2), cell(3), cell(4), cell(5));
        }
    }

    // ---- Contour extremes ----
    TDlg3DView::TExtremeObjects ContourExtremes() const {
        const int t = v.CapContourType;
        const int q = v.CapContourSelected;
        if (t < 0 || t > 3 || q < 0 || q > 5)
            return {};
        const TCapExtremes& set = v.CapExtremesOf(v.ShowCapContourPlotOnlyView);
        const auto a = static_cast<std::size_t>(t);
        const auto b = static_cast<std::size_t>(q);
        return {set.MaxNode[a][b], set.MinNode[a][b]};
    }

    // ---- Edges ----
    // An edge of a plate is straight, displaced or not (its two corners
    // alone move it): one line each, on the mid surface or on both faces.
    void DrawEdges() {
        gl.Color(1.0, 0.5, 0.0, 1.0);
        const bool thick = v.ShowPileCapThickness;
        TPrimitiveRun run(gl);
        for (int i = 0; i < E(); ++i) {
            if (Hidden(i) || Section(i) <= 0)
                continue;
            const TPlateCorners c = Corners(i);
            const std::array<int, 4> codes = EntryOf(mesh.EdgeCodes, i, std::array<int, 4>{});
            run.Begin(GLC::LINES);
            for (std::size_t k = 0; k < 4; ++k) {
                if (codes[k] >= 2)
                    continue;
                const auto& [ps, es] = kCorners[k];
                const auto& [pe, ee] = kCorners[(k + 1) % 4];
                if (thick && codes[k] == 0)
                    for (const auto& [pc, ec] : {kCorners[k], kCorners[(k + 1) % 4]})
                        Line(At(c, pc, ec, kTop), At(c, pc, ec, kBottom));
                if (thick) {
                    Line(At(c, ps, es, kTop), At(c, pe, ee, kTop));
                    Line(At(c, ps, es, kBottom), At(c, pe, ee, kBottom));
                } else {
                    Line(At(c, ps, es, kMid), At(c, pe, ee, kMid));
                }
            }
        }
    }

    // ---- Plates ----
    bool PlateDrawn(int i, const TPlateCorners& c) const {
        if (!(fContour && v.ShowCapContourPlotOnlyMaxs))
            return true;
        bool extreme = false;
        for (const int node : c.Node)
            extreme = extreme || (node >= 0 && (node == fExtremes.Max || node == fExtremes.Min));
        if (!extreme)
            return false;
        if (v.ShowCapContourPlotOnlyView == 1)
            return !Hidden(i);
        if (v.ShowCapContourPlotOnlyView == 2)
            return FlagOf(v.Selection.SelectedPlateFlags, i) != 0;
        return true;
    }
    // The plate passes the hiding and section tests of its faces.
    bool PlateShown(int i) const {
        if (Section(i) <= 0)
            return false;
        return (fContour && v.ShowCapContourPlotOnlyMaxs) || !Hidden(i);
    }

    // The cells per side of plate c: a flat undeformed plate is drawn whole,
    // a curved or deformed one (or a contour) in m x m cells.
    int Cells(const TPlateCorners& c) const {
        return fContour || v.ShowDeformedShape || !Planar(c.Position) ? m : 1;
    }

    void DrawPlates() {
        // The mid surface (without thickness, and any contour) shows from
        // both sides.
        const bool twoSided = !v.ShowPileCapThickness || fContour;
        if (twoSided)
            gl.Disable(GLC::CULL_FACE);
        TPrimitiveRun run(gl);
        for (int i = 0; i < E(); ++i) {
            if (!PlateShown(i))
                continue;
            const TPlateCorners c = Corners(i);
            if (fNaming) {
                run.End();
                gl.LoadName(i + P + N() + 3);
            }
            if (!PlateDrawn(i, c))
                continue;
            v.SetElemColor(i);
            if (fContour)
                DrawContourFace(run, i, c);
            else
                DrawFace(run, c);
            if (v.ShowPileCapThickness && !fContour) {
                v.SetElemColor(i);
                DrawSideWalls(run, i, c);
            }
            if (v.ShowPileCapElemnNumbers) {
                run.End();
                gl.Disable(GLC::DEPTH_TEST);
                gl.Color(1.0, 0.0, 0.0, 1.0);
                const TPoint at = At(c, 0.0, 0.0, v.ShowPileCapThickness ? kTop : kMid);
                gl.WriteText(at[0], at[1], at[2], std::to_string(EntryOf(mesh.ElemIndex, i, 0)));
                gl.Enable(GLC::DEPTH_TEST);
            }
        }
        run.End();
        if (twoSided)
            gl.Enable(GLC::CULL_FACE);
        if (fNaming)
            gl.LoadName(P + N() + E() + 3);
        if (v.CapPlateResultsExists)
            DrawIntegrationPoints();
        if (v.ShowPileCapOffsets)
            DrawPlateOffsets();
        if (v.Selection.addingelemns && v.Selection.addedelemnode1 > 0 &&
            v.Selection.addedelemnode2 > 0 && v.Selection.addedelemnode3 > 0 &&
            v.Selection.addedelemnode4 > 0)
            v.DrawAddingElem(v.Selection.addedelemnode1, v.Selection.addedelemnode2,
                             v.Selection.addedelemnode3, v.Selection.addedelemnode4);
    }

    // The mid surface (seen from both sides), or the top and the bottom
    // face.
    void DrawFace(TPrimitiveRun& run, const TPlateCorners& c) {
        const bool thick = v.ShowPileCapThickness;
        const int cells = Cells(c);
        const double d = 2.0 / cells;
        run.Begin(kQuads);
        for (int a = 0; a < cells; ++a) {
            for (int b = 0; b < cells; ++b) {
                const double psi = -1.0 + a * d;
                const double eta = -1.0 + b * d;
                const TFace first = thick ? kTop : kMid;
                Vertex(At(c, psi, eta, first));
                Vertex(At(c, psi + d, eta, first));
                Vertex(At(c, psi + d, eta + d, first));
                Vertex(At(c, psi, eta + d, first));
                if (!thick)
                    continue;
                Vertex(At(c, psi, eta, kBottom));
                Vertex(At(c, psi, eta + d, kBottom));
                Vertex(At(c, psi + d, eta + d, kBottom));
                Vertex(At(c, psi + d, eta, kBottom));
            }
        }
    }

    // The cells per side of plate c's contour: as many as its colours need.
    // The ramp is all but linear over a few percent of the range, so a flat
    // undeformed plate whose values span little of it needs few cells (a
    // cap of thousands of plates mostly one each); refined values (the
    // section cut's) and a bent or deformed plate get them all.
    int ContourCells(const TPlateCorners& c) const {
        if (v.CapSectionCutExists || v.ShowDeformedShape || !Planar(c.Position))
            return m;
        const auto [lo, hi] = std::minmax_element(c.Value.begin(), c.Value.end());
        const double span = std::abs(RangePercent(*hi, v.CapContourMin, v.CapContourMax) -
                                     RangePercent(*lo, v.CapContourMin, v.CapContourMax));
        return std::clamp(static_cast<int>(std::ceil(span / kContourCellSpan)), 1, m);
    }

    // The contour over the mid surface (seen from both sides): per cell a
    // fan round its centre, as triangles.
    void DrawContourFace(TPrimitiveRun& run, int i, const TPlateCorners& c) {
        const int cells = ContourCells(c);
        const double d = 2.0 / cells;
        // The refinement measures from the plate's integration points,
        // which do not move with the drawn offset.
        std::array<std::array<double, 4>, 3> corner{};
        for (std::size_t k = 0; k < 4; ++k)
            for (std::size_t a = 0; a < 3; ++a)
                corner[a][k] = c.Position[k][a] - c.Offset[a];
        const auto value = [&](double psi, double eta) {
            const std::array<double, 4> N = TDlg3DView::shape4(psi, eta);
            return v.getnewval(i, TDlg3DView::dmult4(N, c.Value), TDlg3DView::dmult4(N, corner[0]),
                               TDlg3DView::dmult4(N, corner[1]), TDlg3DView::dmult4(N, corner[2]),
                               corner[0], corner[1], corner[2], c.Value);
        };
        const auto coloured = [&](double psi, double eta, double val) {
            v.SetContourCapColor(val);
            Vertex(At(c, psi, eta, kMid));
        };
        run.Begin(GLC::TRIANGLES);
        for (int a = 0; a < cells; ++a) {
            for (int b = 0; b < cells; ++b) {
                const double psi = -1.0 + a * d;
                const double eta = -1.0 + b * d;
                const std::array<std::array<double, 2>, 4> cell{
                    {{psi, eta}, {psi + d, eta}, {psi + d, eta + d}, {psi, eta + d}}};
                std::array<double, 4> vals{};
                for (std::size_t k = 0; k < 4; ++k)
                    vals[k] = value(cell[k][0], cell[k][1]);
                const double cp = psi + d / 2.0, ce = eta + d / 2.0;
                const double centre = value(cp, ce);
                for (std::size_t k = 0; k < 4; ++k) {
                    const std::size_t next = (k + 1) % 4;
                    coloured(cp, ce, centre);
                    coloured(cell[k][0], cell[k][1], vals[k]);
                    coloured(cell[next][0], cell[next][1], vals[next]);
                }
            }
        }
    }

    // The walls of the plate's own edges, joining its top and bottom faces.
    void DrawSideWalls(TPrimitiveRun& run, int i, const TPlateCorners& c) {
        const std::array<int, 4> codes = EntryOf(mesh.EdgeCodes, i, std::array<int, 4>{});
        // An undeformed wall is flat; a deformed one twists along the edge.
        const int steps = v.ShowDeformedShape ? m : 1;
        const double step = 2.0 / steps;
        run.Begin(kQuads);
        for (std::size_t k = 0; k < 4; ++k) {
            if (codes[k] != 0)
                continue;
            const auto& [ps, es] = kCorners[k];
            const auto& [pe, ee] = kCorners[(k + 1) % 4];
            const double dpsi = (pe - ps) / 2.0 * step;
            const double deta = (ee - es) / 2.0 * step;
            for (int s = 0; s < steps; ++s) {
                const double p0 = ps + s * dpsi, e0 = es + s * deta;
                Vertex(At(c, p0, e0, kTop));
                Vertex(At(c, p0, e0, kBottom));
                Vertex(At(c, p0 + dpsi, e0 + deta, kBottom));
                Vertex(At(c, p0 + dpsi, e0 + deta, kTop));
            }
        }
    }

    // The integration points of the plate the plate results window shows,
    // only for a plate that has results.
    void DrawIntegrationPoints() {
        const int plate = v.Selection.i_highlightFEMelem;
        if (plate < 0 || plate >= E() || EntryOf(mesh.ElemResultsKode, plate, 0) != 1)
            return;
        gl.Disable(GLC::DEPTH_TEST);
        gl.Color(0.25, 0.25, 0.25, 0.0);
        const auto marker = [&](int j) {
            v.DrawNode(v.AdjustDepth(v.CapElemXc(plate, j)), v.AdjustDepth(v.CapElemYc(plate, j)),
                       v.AdjustDepth(v.CapElemZc(plate, j)));
        };
        const int only = v.Selection.i_highlightIPnumber;
        if (only == 0) {
            for (int j = 0; j < kIntegrationPoints; ++j)
                marker(j);
        } else if (only >= 1 && only <= kIntegrationPoints) {
            marker(only - 1);
        }
        gl.Enable(GLC::DEPTH_TEST);
    }

    // From each corner node to the plate's offset corner.
    void DrawPlateOffsets() {
        gl.Color(0.2, 0.2, 0.2, 1.0);
        for (int i = 0; i < E(); ++i) {
            if (!PlateShown(i))
                continue;
            const TPlateCorners c = Corners(i);
            for (std::size_t k = 0; k < 4; ++k) {
                TPoint node = NodePosition(c.Node[k]);
                TPoint corner = c.Position[k];
                if (v.ShowDeformedShape)
                    for (std::size_t a = 0; a < 3; ++a) {
                        node[a] += c.Disp[k][a] * v.dFactor;
                        corner[a] += c.Disp[k][a] * v.dFactor;
                    }
                v.DrawLine(node[0], node[1], node[2], corner[0], corner[1], corner[2]);
            }
        }
    }

    // ---- Beams and links ----
    void DrawBeamsAndLinks() {
        const bool opaque = v.kodewirebeam && fLoads;
        if (opaque)
            gl.Disable(GLC::BLEND);
        v.DrawBeams();
        v.DrawRigidLinks();
        if (opaque) {
            gl.Enable(GLC::BLEND);
            gl.BlendFunc(GLC::SRC_ALPHA, GLC::ONE_MINUS_SRC_ALPHA);
        }
    }

    // ---- Nodes ----
    static int CountHidden(const std::vector<int>& flags, int n) {
        int count = 0;
        for (int i = 0; i < n; ++i)
            count += FlagOf(flags, i) == 1 ? 1 : 0;
        return count;
    }
    // With plates or beams hidden, a node shows while one of its plates or
    // beams does.
    bool NodeDrawn(int i, bool anyHidden) const {
        if (!anyHidden)
            return true;
        for (const int plate : EntryOf(mesh.NodeElemIndex, i, std::vector<int>{}))
            if (!Hidden(plate))
                return true;
        for (const int beam : EntryOf(mesh.NodeBeamIndex, i, std::vector<int>{}))
            if (FlagOf(v.Selection.HiddenBeamFlags, beam) == 0)
                return true;
        return false;
    }

    void DrawNodes() {
        v.Selection.numberhideFEMElemns = CountHidden(v.Selection.HiddenPlateFlags, E());
        v.Selection.numberhideFEMBeams = CountHidden(v.Selection.HiddenBeamFlags, mesh.ntbeams);
        const bool anyHidden =
            v.Selection.numberhideFEMElemns > 0 || v.Selection.numberhideFEMBeams > 0;
        if (!v.ShowPileCapNodeNumbers)
            return DrawBareNodes(anyHidden);
        for (int i = 0; i < N(); ++i) {
            if (!NodeDrawn(i, anyHidden))
                continue;
            if (fNaming)
                gl.LoadName(i + P + 2);
            const TPoint at = NodeDrawingPosition(v, mesh, i);
            v.SetNodeColor(i);
            gl.Disable(GLC::DEPTH_TEST);
            v.DrawNode(at[0], at[1], at[2]);
            gl.Enable(GLC::DEPTH_TEST);
            if (v.ShowPileCapNodeNumbers) {
                gl.Disable(GLC::DEPTH_TEST);
                gl.Color(0.0, 0.0, 1.0, 1.0);
                gl.WriteText(at[0], at[1], at[2], std::to_string(EntryOf(mesh.NodeIndex, i, 0)));
                gl.Enable(GLC::DEPTH_TEST);
            }
        }
        if (fNaming)
            gl.LoadName(P + N() + 2);
    }

    // Without numbers every node is drawn in the same state, set once, and
    // the points reach GL as one batch.
    void DrawBareNodes(bool anyHidden) {
        gl.Disable(GLC::DEPTH_TEST);
        v.BeginNodePoints();
        gl.BeginBatch();
        for (int i = 0; i < N(); ++i) {
            if (!NodeDrawn(i, anyHidden))
                continue;
            if (fNaming)
                gl.LoadName(i + P + 2);
            const TPoint at = NodeDrawingPosition(v, mesh, i);
            v.SetNodeColor(i);
            v.DrawNodePoint(at[0], at[1], at[2]);
        }
        gl.EndBatch();
        v.EndNodePoints();
        gl.Enable(GLC::DEPTH_TEST);
        if (fNaming)
            gl.LoadName(P + N() + 2);
    }

    // ---- Section cut ----
    void CutLine(TPoint a, TPoint b) {
        for (double& x : a)
            x = v.AdjustDepth(x);
        for (double& x : b)
            x = v.AdjustDepth(x);
        TPoint s{}, e{};
        for (std::size_t k = 0; k < 3; ++k) {
            const double d = (b[k] - a[k]) * kCutLineExtension;
            s[k] = a[k] - d;
            e[k] = b[k] + d;
        }
        v.DrawLine(s[0], s[1], s[2], e[0], e[1], e[2]);
    }
    void DrawSectionCut() {
        gl.Color(0.25, 0.25, 0.25, 0.5);
        CutLine({v.CapCutStartX0, v.CapCutStartY0, v.CapCutStartZ0},
                {v.CapCutEndX0, v.CapCutEndY0, v.CapCutEndZ0});
        gl.Color(0.25, 0.25, 0.25, 1.0);
        CutLine({v.CapCutStartX, v.CapCutStartY, v.CapCutStartZ},
                {v.CapCutEndX, v.CapCutEndY, v.CapCutEndZ});
        const double f = v.CapCutTotalDist != 0.0 ? v.CapCutPosition / v.CapCutTotalDist : 0.0;
        const TPoint a{v.AdjustDepth(v.CapCutStartX), v.AdjustDepth(v.CapCutStartY),
                       v.AdjustDepth(v.CapCutStartZ)};
        const TPoint b{v.AdjustDepth(v.CapCutEndX), v.AdjustDepth(v.CapCutEndY),
                       v.AdjustDepth(v.CapCutEndZ)};
        gl.Disable(GLC::DEPTH_TEST);
        gl.Color(0.5, 0.0, 0.0, 1.0);
        v.DrawNode(a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f, a[2] + (b[2] - a[2]) * f);
        gl.Enable(GLC::DEPTH_TEST);
    }

    TDlg3DView& v;
    TglWindow& gl;
    const TCapMesh& mesh;
    const int m;
    const bool fNaming;
    const bool fLoads;
    const bool fContour;
    const int P;
    TDlg3DView::TExtremeObjects fExtremes;
};

} // namespace

int TDlg3DView::PlateSubdivisions(int nelemns) { return nelemns > kFinePlateLimit ? 4 : 10; }

void TDlg3DView::DrawFlexibleCap() {
    if (!ShowPileCap || !GroupData)
        return;
    // The runs of plates and edges between state changes reach GL as
    // batches of shared vertices.
    GL.BeginBatch();
    TFlexibleCapDrawing(*this, CapModel().Mesh()).Draw();
    GL.EndBatch();
}
