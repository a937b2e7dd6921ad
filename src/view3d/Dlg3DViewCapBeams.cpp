// The cap beams of a flexible cap in the 3D view: each drawn in a frame
// rotated onto its axis, as a line or a solid of its section, with rigid end
// zones and offsets, deformed shape, local axes, result-station markers and
// number, under its pick name; then the offset connectors and the beam being
// added.

#include "view3d/CapBeamFrame.h"
#include "view3d/CapNodePoints.h"
#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kRodSides = 8;
constexpr int kBeamStations = 9;

// An index outside the list counts as 0, so a beam that has no entry in the hidden flags is
// treated as visible.
int FlagOf(const std::vector<int>& flags, int i) {
    return i >= 0 && i < static_cast<int>(flags.size()) ? flags[static_cast<std::size_t>(i)] : 0;
}

bool InRange(int v, int n) { return v >= 0 && v < n; }

// The beams holding the extremes of the quantity shown by the beam diagrams
// or, over them, by the beam contour plot.
TDlg3DView::TExtremeObjects ExtremeBeams(const TDlg3DView& view) {
    TDlg3DView::TExtremeObjects extremes;
    // Leaves the extremes untouched when the type or the component is outside the result tables,
    // so a selection without a table entry neither indexes out of range nor wipes an earlier pick.
    const auto pick = [&view, &extremes](int onlyView, int component) {
        const int type = view.BeamContourType;
        if (InRange(type, CapResultTypes) && InRange(component, CapResultTypes)) {
            const TBeamExtremes& set = view.BeamExtremesOf(onlyView);
            const auto a = static_cast<std::size_t>(type);
            const auto b = static_cast<std::size_t>(component);
            extremes = {set.MaxBeam[a][b], set.MinBeam[a][b]};
        }
    };
    if (view.ShowBeamDiagrams)
        pick(view.ShowBeamDiagramsOnlyView, view.BeamDiagramsSelected);
    // Runs second on purpose of order: with both displays on, the contour plot's extremes replace
    // those of the diagrams.
    if (view.ShowBeamContourPlot)
        pick(view.ShowBeamContourPlotOnlyView, view.BeamContourSelected);
    return extremes;
}

bool IsExtreme(const TDlg3DView::TExtremeObjects& extremes, int i) {
    return i == extremes.Max || i == extremes.Min;
}

// Whether beam i is drawn: only the extreme beams (hidden or not) while the
// diagrams or the contour plot show only the extremes, else the beams not
// hidden.
bool BeamDrawn(const TDlg3DView& view, const TDlg3DView::TExtremeObjects& extremes, int i) {
    const bool visible = FlagOf(view.Selection.HiddenBeamFlags, i) == 0;
    // The diagrams decide first. While they are on, the contour plot's own switch for extremes
    // only is not consulted.
    if (view.ShowBeamDiagrams)
        return view.ShowBeamDiagramsOnlyMaxs ? IsExtreme(extremes, i) : visible;
    if (view.ShowBeamContourPlot && view.ShowBeamContourPlotOnlyMaxs)
        return IsExtreme(extremes, i);
    return visible;
}

// The node's displacements times the factor; 0 for a node without results.
std::array<double, 3> NodeShift(const TCapMesh& mesh, int node, double factor) {
    const std::array<double, 3> d = NodeDisplacement(mesh, node);
    return {d[0] * factor, d[1] * factor, d[2] * factor};
}

// Gives the node at end jj of beam i, where jj is 0 or 1 and is not checked. A beam without
// connectivity gives -1 instead of a read past the vector.
int BeamEnd(const TCapMesh& mesh, int i, int jj) {
    return InRange(i, static_cast<int>(mesh.BeamsConnect.size()))
               ? mesh.BeamsConnect[static_cast<std::size_t>(i)][static_cast<std::size_t>(jj)]
               : -1;
}

} // namespace

// ---- Beam geometry ---------------------------------------------------------------

void TDlg3DView::GetBeamCoord(int i, int jj, double& Xc, double& Yc, double& Zc) const {
    // Looks up the end node in model units and converts afterwards, so lengths and angles derived
    // from these points are in drawing units.
    const TCapMesh& mesh = CapModel().Mesh();
    GetNodeCoords(mesh, BeamEnd(mesh, i, jj), Xc, Yc, Zc);
    Xc = AdjustDepth(Xc);
    Yc = AdjustDepth(Yc);
    Zc = AdjustDepth(Zc);
}

// Finds the turns that carry the local X axis onto the beam: angler about X picks the direction in
// the Y-Z plane, angler2 about Z tips the axis away from X, and angles then spins the section
// about the beam itself. They must be applied in that order, as DrawOneBeam does.
void TDlg3DView::GetBeamParams(int i, double& pLength, double& angler, double& angler2,
                               double& angles) const {
    double x1 = 0.0, y1 = 0.0, z1 = 0.0, x2 = 0.0, y2 = 0.0, z2 = 0.0;
    GetBeamCoord(i, 0, x1, y1, z1);
    GetBeamCoord(i, 1, x2, y2, z2);
    double dx = x2 - x1;
    double dy = y2 - y1;
    double dz = z2 - z1;
    pLength = std::sqrt(dx * dx + dy * dy + dz * dz);
    angler = 0.0;
    angler2 = 0.0;
    // Coinciding ends would divide by zero; they keep length 0 and both direction angles 0, and
    // DrawBeams skips such a beam by its length.
    if (pLength > 0.0) {
        dx /= pLength;
        dy /= pLength;
        dz /= pLength;
        if (dy != 0.0) {
            // The arctangent covers only -90 to 90 degrees, so the quadrant is restored from the
            // signs. A beam from the origin to (0, 3, -4) has dy = 0.6 and dz = -0.8: -53.13 + 360
            // = 306.87. With both at -0.6 it is 45 + 180 = 225.
            angler = std::atan(dz / dy) * kDegrees;
            if (dy < 0.0)
                angler += 180.0;
            else if (dz < 0.0)
                angler += 360.0;
        } else {
            // With dy = 0 the quotient has no value: the beam points along plus or minus Z, or
            // lies along X, where any turn would do and 0 is taken.
            angler = dz == 0.0 ? 0.0 : dz > 0.0 ? 90.0 : 270.0;
        }
        // This is the angle from the X axis: 0 for a beam along +X, 90 for one square to X, 180
        // for one along -X. The clamp catches a dx rounded just past 1, for which the arcsine is
        // not a number.
        angler2 = 90.0 - std::asin(std::clamp(dx, -1.0, 1.0)) * kDegrees;
    }
    // A beam without a stored rotation counts as 0, and the fixed 90 degrees are added in either
    // case.
    const std::vector<double>& rotations = CapModel().Mesh().BeamsRotation;
    angles = (InRange(i, static_cast<int>(rotations.size()))
                  ? rotations[static_cast<std::size_t>(i)]
                  : 0.0) +
             90.0;
}

// The displacement is given along the model axes while the matrix is turned onto the beam. So the
// three turns are undone in reverse, the shift is made, and the turns are put back. A kode of 0
// takes the displacement off and any other value adds it, so a call with 0 must be paired with one
// with 1.
void TDlg3DView::AdjustTrans(int kode, double angles, double angler2, double angler, double,
                             double, double, double tempdx, double tempdy, double tempdz, double,
                             double, double) {
    GL.Rotate(-angles, 1.0, 0.0, 0.0);
    GL.Rotate(-angler2, 0.0, 0.0, 1.0);
    GL.Rotate(-angler, 1.0, 0.0, 0.0);
    const double sign = kode == 0 ? -1.0 : 1.0;
    GL.Translate(sign * tempdx, sign * tempdy, sign * tempdz);
    GL.Rotate(angler, 1.0, 0.0, 0.0);
    GL.Rotate(angler2, 0.0, 0.0, 1.0);
    GL.Rotate(angles, 1.0, 0.0, 0.0);
}

// ---- Working values of one beam --------------------------------------------------

TBeamStation BeamStationAt(const TDlg3DView& view, const TBeamFrame& frame, double x) {
    TBeamStation s;
    s.x = x;
    // Without the deformed shape only x is filled in and the deflections are not looked up.
    if (!frame.Deformed)
        return s;
    const int i = frame.Index;
    const double f = frame.dFactor;
    // DrawOneBeam has already moved the frame by the displacement of the first node, so the
    // deflection at x = 0 is subtracted here; otherwise that movement would count twice. A value
    // of 0.05 against a reference of 0.02, with a factor of 100, gives 3.
    s.d0 = (view.BeamDefInt(i, 0, x) - frame.Reference[0]) * f;
    s.d1 = (view.BeamDefInt(i, 1, x) - frame.Reference[1]) * f;
    s.d2 = (view.BeamDefInt(i, 2, x) - frame.Reference[2]) * f;
    // The slope is magnified, not the angle, so the result stays within a quarter turn however
    // large the factor. A slope of 0.01 times 100 is 1, which is 45 degrees. The angles are in
    // radians, unlike those handed to GL.
    s.phi4 = std::atan(std::tan(-view.BeamDefInt(i, 4, x)) * f);
    s.phi5 = std::atan(std::tan(-view.BeamDefInt(i, 5, x)) * f);
    return s;
}

TBeamStation MeanStation(const TBeamStation& a, const TBeamStation& b) {
    return {(a.x + b.x) / 2.0,       (a.d0 + b.d0) / 2.0,     (a.d1 + b.d1) / 2.0,
            (a.d2 + b.d2) / 2.0,     (a.phi4 + b.phi4) / 2.0, (a.phi5 + b.phi5) / 2.0};
}

// Places the section point (p, q) with the section tilted by the bending rotations: the sines move
// it along the beam and the cosines shorten its arms. With both angles 0 it equals OutlinePoint.
std::array<double, 3> RoundPoint(const TBeamStation& s, double p, double q) {
    return {s.x + s.d0 + p * std::sin(s.phi5) + q * std::sin(s.phi4),
            p * std::cos(s.phi5) + s.d1, q * std::cos(s.phi4) + s.d2};
}

// Shifts the section without tilting it, so the points of one station stay in a plane square to
// the local X axis.
std::array<double, 3> OutlinePoint(const TBeamStation& s, double p, double q) {
    return {s.x + s.d0, p + s.d1, q + s.d2};
}

TBeamShape BeamShapeAt(const TDlg3DView& view, const TBeamFrame& frame, double x) {
    const int i = frame.Index;
    return BeamShapeOf(view.GetBeamSectType(i, x, frame.L), view.GetBeamAISCRound(i, x, frame.L),
                       view.GetBeamAISCitype(i, x, frame.L));
}

// One representative size: the diameter of a round section, else the mean of width and depth, so
// 12 by 20 gives 16.
double BeamSizeAt(const TDlg3DView& view, const TBeamFrame& frame, double x) {
    const int i = frame.Index;
    if (IsRound(BeamShapeAt(view, frame, x)))
        return view.GetBeamDiam(i, x, frame.L);
    return (view.GetBeamWidthS(i, x, frame.L) + view.GetBeamDepthS(i, x, frame.L)) / 2.0;
}

// The rod is centred at the mean of its two stations and stays parallel to the local X axis, even
// when their deflections differ. Its length is the undeformed one and its thickness a quarter of
// the beam size.
void DrawEndZoneRod(TDlg3DView& view, const TBeamFrame& frame, const TBeamStation& a,
                    const TBeamStation& b) {
    const TBeamStation m = MeanStation(a, b);
    const double size = BeamSizeAt(view, frame, m.x);
    view.GL.Translate(m.x + m.d0, m.d1, m.d2);
    view.DrawSolidCylinderX(b.x - a.x, size / 4.0, size / 4.0, kRodSides);
    view.GL.Translate(-(m.x + m.d0), -m.d1, -m.d2);
}

// Returns true only when it has shifted the matrix, and the caller must then call
// EndUndeformedOverlay; skipping that would leave the rest of the beam at the undeformed place. It
// also leaves its own colour set.
bool BeginUndeformedOverlay(TDlg3DView& view, const TBeamFrame& frame) {
    if (!(view.ShowDeformedShape && view.ShowUndeformedModel))
        return false;
    view.AdjustTrans(0, frame.angles, frame.angler2, frame.angler, frame.Offset[0],
                     frame.Offset[1], frame.Offset[2], frame.Shift1[0], frame.Shift1[1],
                     frame.Shift1[2], frame.P1[0], frame.P1[1], frame.P1[2]);
    view.GL.Color(0.5, 0.5, 0.0, 1.0);
    return true;
}

void EndUndeformedOverlay(TDlg3DView& view, const TBeamFrame& frame) {
    view.AdjustTrans(1, frame.angles, frame.angler2, frame.angler, frame.Offset[0],
                     frame.Offset[1], frame.Offset[2], frame.Shift1[0], frame.Shift1[1],
                     frame.Shift1[2], frame.P1[0], frame.P1[1], frame.P1[2]);
}

namespace {

// The frame of beam i; its length is 0 when its ends coincide.
TBeamFrame BeamFrame(const TDlg3DView& view, const TCapMesh& mesh, int i) {
    // Collects all that drawing one beam needs. Offsets and end zones are read only when their
    // display is on; otherwise they keep the frame's defaults.
    TBeamFrame f;
    f.Index = i;
    f.Deformed = view.ShowDeformedShape;
    f.dFactor = view.dFactor;
    view.GetBeamCoord(i, 0, f.P1[0], f.P1[1], f.P1[2]);
    view.GetBeamCoord(i, 1, f.P2[0], f.P2[1], f.P2[2]);
    if (f.Deformed) {
        f.Shift1 = NodeShift(mesh, BeamEnd(mesh, i, 0), f.dFactor);
        f.Shift2 = NodeShift(mesh, BeamEnd(mesh, i, 1), f.dFactor);
        // The unscaled deflections at the start of the beam, which BeamStationAt subtracts before
        // it applies the factor.
        for (int c = 0; c < 3; ++c)
            f.Reference[static_cast<std::size_t>(c)] = view.BeamDefInt(i, c, 0.0);
    }
    if (view.ShowPileCapOffsets) {
        double x = 0.0, y = 0.0, z = 0.0;
        GetBeamOffsets(mesh, i, x, y, z);
        f.Offset = {view.AdjustDepth(x), view.AdjustDepth(y), view.AdjustDepth(z)};
    }
    if (view.ShowPileCapEndZones) {
        double zone1 = 0.0, zone2 = 0.0;
        GetBeamEndZones(mesh, i, zone1, zone2);
        f.e1 = view.AdjustDepth(zone1);
        f.e2 = view.AdjustDepth(zone2);
    }
    view.GetBeamParams(i, f.L, f.angler, f.angler2, f.angles);
    // Comes last because the division into segments needs the length from GetBeamParams and both
    // end zones.
    f.Segments = BeamSegments(f.L, f.e1, f.e2);
    return f;
}

// The beam as lines, end zones as rods, shaded by the contour along it.
void DrawWireBeam(TDlg3DView& view, const TBeamFrame& f) {
    const int i = f.Index;
    // k counts from 1: segment k is stored at k - 1 and runs between contour stations k - 1 and k,
    // so adjoining segments take the same station at their common point.
    for (int k = 1; k <= kBeamSegments; ++k) {
        const TBeamSegment& segment = f.Segments[static_cast<std::size_t>(k - 1)];
        const TBeamStation a = BeamStationAt(view, f, segment.Start);
        const TBeamStation b = BeamStationAt(view, f, segment.End);
        view.SetBeamColorSect(k, i, (segment.Start + segment.End) / 2.0);
        if (segment.EndZone) {
            DrawEndZoneRod(view, f, a, b);
        } else {
            view.GL.glBegins(GLC::LINES);
            // A colour is set before each vertex, so each end of the line carries the contour
            // value of its own station.
            view.SetBeamContourColor(i, k - 1, view.BeamContourType, view.BeamContourSelected);
            view.GL.Vertex3(a.x + a.d0, a.d1, a.d2);
            view.SetBeamContourColor(i, k, view.BeamContourType, view.BeamContourSelected);
            view.GL.Vertex3(b.x + b.d0, b.d1, b.d2);
            view.GL.glEnds();
        }
        // Drawn inside the loop, segment by segment; the next pass sets its colour afresh through
        // SetBeamColorSect.
        if (BeginUndeformedOverlay(view, f)) {
            view.DrawLine(segment.Start, 0.0, 0.0, segment.End, 0.0, 0.0);
            EndUndeformedOverlay(view, f);
        }
    }
    // Gives the beam its own colour back after the section, contour or overlay colours of the
    // loop.
    view.SetBeamColor(i);
}

// The markers of the result stations of the beam the beam results window
// shows: one station, or all nine.
void DrawStationMarkers(TDlg3DView& view, int i) {
    view.GL.Color(0.25, 0.25, 0.25, 0.0);
    // Lets the markers show through the solid beam around them. The test must be switched on again
    // below, or later objects would ignore depth.
    view.GL.Disable(GLC::DEPTH_TEST);
    const auto marker = [&view, i](int j) {
        // Markers lie on the straight local axis, so they do not follow the deflected line between
        // the ends.
        view.DrawNode(view.AdjustDepth(view.CapBeamPosX(i, j)), 0.0, 0.0);
    };
    // The highlighted station counts from 1 and 0 stands for none: a value of 3 marks station
    // index 2.
    if (view.Selection.i_highlightIPbeam != 0) {
        marker(view.Selection.i_highlightIPbeam - 1);
    } else {
        for (int j = 0; j < kBeamStations; ++j)
            marker(j);
    }
    view.GL.Enable(GLC::DEPTH_TEST);
}

// Beam i in its frame, with its axes, markers and number.
void DrawOneBeam(TDlg3DView& view, const TBeamFrame& f) {
    TglWindow& gl = view.GL;
    const int i = f.Index;
    view.SetBeamColor(i);
    // The matrix is saved here and restored before the number is written, so the beam's turns do
    // not reach the next beam.
    gl.PushMatrix();
    gl.Translate(f.P1[0], f.P1[1], f.P1[2]);
    if (f.Deformed)
        gl.Translate(f.Shift1[0], f.Shift1[1], f.Shift1[2]);
    // The displacement and the offset come before the turns because both are given along the model
    // axes; after the turns they would act along the beam.
    gl.Translate(f.Offset[0], f.Offset[1], f.Offset[2]);
    // The same three turns, in the same order, that AdjustTrans takes apart and puts back. A
    // change here has to be made there too.
    gl.Rotate(f.angler, 1.0, 0.0, 0.0);
    gl.Rotate(f.angler2, 0.0, 0.0, 1.0);
    gl.Rotate(f.angles, 1.0, 0.0, 0.0);
    // A section kind without a solid shape shows as the beam's line.
    if (view.kodewirebeam || BeamShapeAt(view, f, f.L / 2.0) == TBeamShape::None)
        DrawWireBeam(view, f);
    else
        DrawSolidBeam(view, f);
    if (view.ShowBeamLocalAxes) {
        gl.Disable(GLC::DEPTH_TEST);
        gl.Translate(f.L / 2.0, 0.0, 0.0);
        view.DrawAxesLocal(1);
        gl.Translate(-f.L / 2.0, 0.0, 0.0);
        gl.Enable(GLC::DEPTH_TEST);
    }
    // Needs the beam's matrix, as the markers are placed by their distance along the local axis;
    // hence before PopMatrix.
    if (view.CapBeamResultsExists && i == view.Selection.i_highlightFEMBeam)
        DrawStationMarkers(view, i);
    gl.PopMatrix();

    if (view.ShowPileCapBeamNumbers) {
        // At the middle of the (offset, displaced) beam.
        std::array<double, 3> at{};
        // The matrix is back in model axes here, so the middle is worked out from the end points,
        // the offset and the mean of the two end displacements.
        for (std::size_t c = 0; c < 3; ++c)
            at[c] = (f.P1[c] + f.P2[c]) / 2.0 + f.Offset[c] +
                    (f.Deformed ? (f.Shift1[c] + f.Shift2[c]) / 2.0 : 0.0);
        gl.Disable(GLC::DEPTH_TEST);
        gl.Color(0.0, 1.0, 0.0, 1.0);
        const std::vector<int>& numbers = CapModel().Mesh().BeamsIndex;
        // The label is the number stored for the beam, not its index i; 0 is written when none is
        // stored.
        const int number =
            InRange(i, static_cast<int>(numbers.size())) ? numbers[static_cast<std::size_t>(i)] : 0;
        gl.WriteText(at[0], at[1], at[2], std::to_string(number));
        gl.Enable(GLC::DEPTH_TEST);
    }
}

// The lines from each end node to the beam's shifted end.
void DrawOffsetConnectors(TDlg3DView& view, const TBeamFrame& f) {
    // Both ends use the same offset, and each moves with the displacement of its own node, so the
    // connectors follow the deformed beam.
    for (const auto& [P, shift] : {std::pair{f.P1, f.Shift1}, std::pair{f.P2, f.Shift2}})
        view.DrawLine(P[0] + shift[0], P[1] + shift[1], P[2] + shift[2],
                      P[0] + f.Offset[0] + shift[0], P[1] + f.Offset[1] + shift[1],
                      P[2] + f.Offset[2] + shift[2]);
}

} // namespace

void TDlg3DView::DrawBeams() {
    // Without a model there is nothing to draw.
    if (!GroupData)
        return;
    const TCapMesh& mesh = CapModel().Mesh();
    if (ShowPileCapFEMBeams) {
        maxincr = GetMaxIncr();
        NumberOfPiles = GetNumberPile();
        // Pick names are loaded only while selecting or in mouse state 3.
        const bool naming = Selection.SelectionNoPauseEnabled() || MouseState == 3;
        // Beam names follow a block sized by the piles, mesh nodes and elements, plus 4. With 10
        // piles, 50 nodes and 36 elements the first beam is named 100 and beam index 5 is 105.
        // Whoever decodes a pick must use the same sum.
        const int firstName = NumberOfPiles + mesh.nnodes + mesh.nelemns + 4;
        const TExtremeObjects extremes = ExtremeBeams(*this);
        for (int i = 0; i < mesh.ntbeams; ++i) {
            // Loaded even for a beam that is then skipped, so the name depends on the index alone
            // and not on what is hidden.
            if (naming)
                GL.LoadName(i + firstName);
            if (!BeamDrawn(*this, extremes, i))
                continue;
            const TBeamFrame frame = BeamFrame(*this, mesh, i);
            // A beam whose ends coincide has no frame: it alone is passed over.
            if (frame.L > 0.0)
                DrawOneBeam(*this, frame);
        }
        // The connectors (and the rigid links drawn next) name no object.
        if (naming)
            GL.LoadName(mesh.ntbeams + firstName);
        if (ShowPileCapOffsets) {
            GL.Color(0.2, 0.2, 0.2, 1.0);
            // A second pass, so that the connectors come after the last beam name. It makes no
            // length test: a beam with coinciding ends still shows its connectors.
            for (int i = 0; i < mesh.ntbeams; ++i)
                if (BeamDrawn(*this, extremes, i))
                    DrawOffsetConnectors(*this, BeamFrame(*this, mesh, i));
        }
    }
    // Stands outside the beam display switch, so the beam being added appears even while the
    // others are not shown. Both nodes must be 1 or more before anything is drawn.
    if (Selection.addingbeams && Selection.addedbeamnode1 >= 1 && Selection.addedbeamnode2 >= 1)
        DrawAddingBeam(Selection.addedbeamnode1, Selection.addedbeamnode2);
}
