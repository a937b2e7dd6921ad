// The piles of the 3D view: each placed at its head, turned by its batter and
// drawn down its own X axis as lines or as a solid that follows its sections,
// deformed and marked by the results, with its labels and head symbols; and
// the vertical reference line through every head.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "view3d/PileFrames.h"
#include "view3d/PileOutlines.h"
#include "view3d/SceneResults.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The sides of a round pile.
constexpr int kSectors = 8;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The longest label.
constexpr std::size_t kLabelLength = 10;
// The 3-D quantities (deflection z, moment y, shear z, soil reaction y) whose
// minimum is taken at the pile of their maximum.

bool Is2D() {
    // Dereferences GroupData without a test; DrawPiles returns early when it is null, before
    // ExtremeFilter gets here.
    return GroupData->K2D3D == 2;
}

using TPoint = TPilePoint;
using TTurn = TPileTurn;

// The deformed quantities at a point of the pile: axial offset, lateral
// offsets and the magnified section rotations.
struct TDeformed {
    // Offsets are already magnified and are added to coordinates in the pile's own axes, with X
    // running along the pile. The rotations are in radians.
    double a = 0.0;
    double uy = 0.0;
    double uz = 0.0;
    double pz = 0.0;
    double py = 0.0;
};

// Linear in every quantity: t = 0 gives p, t = 1 gives q, and t is not clamped.
TDeformed Between(const TDeformed& p, const TDeformed& q, double t) {
    return {p.a + t * (q.a - p.a), p.uy + t * (q.uy - p.uy), p.uz + t * (q.uz - p.uz),
            p.pz + t * (q.pz - p.pz), p.py + t * (q.py - p.py)};
}

// The deformed shape of pile i of length L; all zero unless the view shows
// the deformed shape.
class TPileDeformation {
public:
    // Keeps a reference to the view, which must outlive this object, but copies the switch and the
    // magnification, so later changes of those two are not seen.
    TPileDeformation(const TDlg3DView& view, int i, double L)
        : fView(view), fPile(i), fLength(L), fOn(view.ShowDeformedShape),
          fFactor(view.dFactor) {}

    // Linear between the head's and the tip's axial displacement; a pile of
    // length 0 has no axial offset.
    double Axial(double d) const {
        if (!fOn || fLength == 0.0)
            return 0.0;
        const double head = fView.DispX(fPile);
        const double tip = fView.DispXT(fPile);
        // With L = 10, head 0.02, tip 0.01 and factor 100, depth 5 gives (0.01 + 0.01 * 5 / 10) *
        // 100 = 1.5, between 2 at the head and 1 at the tip. A depth outside 0 to L continues the
        // same line, which DrawVerticalLines uses above the head.
        return (tip + (head - tip) * (fLength - d) / fLength) * fFactor;
    }
    // Station k at depth d.
    TDeformed At(int k, double d) const {
        if (!fOn)
            return {};
        // The slope is magnified, not the angle, so a section never turns past 90 degrees. A
        // rotation of 0.01 at factor 100 gives atan(1), about 0.785 or 45 degrees; at factor 1000
        // it is about 84 degrees, where a scaled angle would have gone round more than once.
        return {Axial(d), fView.DisplY(fPile, k) * fFactor, fView.DisplZ(fPile, k) * fFactor,
                std::atan(std::tan(-fView.RotatZZ(fPile, k)) * fFactor),
                std::atan(std::tan(-fView.RotatYY(fPile, k)) * fFactor)};
    }

private:
    const TDlg3DView& fView;
    int fPile;
    double fLength;
    bool fOn;
    double fFactor;
};

// The point of radius r at angle phi on the section at depth e.
TPoint RoundPoint(double e, const TDeformed& s, double r, double phi) {
    // The cosine part lies along Y and tilts with pz, the sine part along Z and tilts with py;
    // each tilt moves the point along X as well. With both rotations 0 this is a plain circle
    // around the offset axis.
    const double c = std::cos(phi);
    const double n = std::sin(phi);
    return {e + s.a + r * c * std::sin(s.pz) + r * n * std::sin(s.py), s.uy + r * c * std::cos(s.pz),
            s.uz + r * n * std::cos(s.py)};
}

// A point of a polygonal section: the section is not turned.
TPoint FlatPoint(double e, const TDeformed& s, const TOutlinePoint& p) {
    return {e + s.a, s.uy + p[0], s.uz + p[1]};
}

void Vertex(TglWindow& gl, const TPoint& p) {
    gl.Vertex3(p[0], p[1], p[2]);
}

// One pile drawn in its own axes, the pile's transformation applied.
class TPileDrawing {
public:
    // The number of increments must be positive, since the step is L / n; DrawPiles creates the
    // object only then.
    TPileDrawing(TDlg3DView& view, int i, int property, double L, int n)
        : V(view), GL(view.GL), fPile(i), fProperty(property), fLength(L), fIncrements(n),
          fStep(L / n), fShape(view, i, L) {}

    void Draw() {
        if (V.kodewirepile)
            DrawWire();
        else
            DrawSolid();
    }

private:
    // The highlighted node of the pile results window, -1 for none.
    int HighlightedStation() const {
        // The mark needs highlight mode 0, this very pile and an open lateral results window.
        // Otherwise -1 is returned, which matches no station.
        const bool shown = V.Selection.i_highlightmode == 0 &&
                           V.Selection.i_highlightpile == fPile && V.PileLateralResultsExists;
        return shown && V.Selection.i_highlightnode >= 0 ? V.Selection.i_highlightnode : -1;
    }
    // Stations run from 0 at the head to fIncrements at the tip, one more than there are
    // increments; increment k lies between stations k - 1 and k.
    TDeformed StationShape(int k) const { return fShape.At(k, k * fStep); }
    bool ShowsUndeformed() const { return V.ShowDeformedShape && V.ShowUndeformedModel; }

    void DrawWire() {
        // The contour colours every vertex: the plain colour would be
        // overwritten unseen.
        const bool contoured = V.ShowContourPlot && PileResultsShown();
        for (int k = 1; k <= fIncrements; ++k) {
            const double d0 = (k - 1) * fStep;
            const double d1 = k * fStep;
            if (!contoured)
                V.SetPileColorSect(k, fPile, (d0 + d1) / 2.0);
            // Neighbouring increments compute their shared station from the same index, so the
            // deformed line has no gaps.
            const TDeformed s0 = StationShape(k - 1);
            const TDeformed s1 = StationShape(k);
            GL.glBegins(GLC::LINES);
            // The colour is set again before the second vertex, so that each end shows the value
            // of its own station.
            V.SetContourColor(fPile, k - 1, V.ContourSelected);
            GL.Vertex3(d0 + s0.a, s0.uy, s0.uz);
            V.SetContourColor(fPile, k, V.ContourSelected);
            GL.Vertex3(d1 + s1.a, s1.uy, s1.uz);
            GL.glEnds();
            if (V.ShowUndeformedModel) {
                GL.Color(0.5, 0.5, 0.0, 1.0);
                V.DrawLine(d0, 0.0, 0.0, d1, 0.0, 0.0);
            }
        }
        const int t = HighlightedStation();
        if (t < 0)
            return;
        const TDeformed s = StationShape(t);
        const TPoint at{t * fStep + s.a, s.uy, s.uz};
        // The move is undone by hand below. Without that the head marks drawn next, and everything
        // after them, would be shifted.
        GL.Translate(at[0], at[1], at[2]);
        GL.Color(0.5, 0.0, 0.0, 1.0);
        V.DrawSolidCylinderX(fStep, fStep, fStep, kSectors);
        GL.Translate(-at[0], -at[1], -at[2]);
        // Brings back the pile's colour after the dark red of the mark.
        V.SetPileColor(fPile);
    }

    void DrawSolid() {
        const int highlighted = HighlightedStation();
        for (int k = 1; k <= fIncrements; ++k) {
            const double d0 = (k - 1) * fStep;
            const TDeformed s0 = StationShape(k - 1);
            const TDeformed s1 = StationShape(k);
            // Each increment is drawn in two halves, so that a mark at a station covers half an
            // increment on either side of it and not two whole ones.
            for (int p = 1; p <= 2; ++p) {
                THalf half{k, p, d0 + (p - 1) * fStep / 2.0, d0 + p * fStep / 2.0, {}, {}};
                // Half 1 runs from t = 0 to 0.5, half 2 from 0.5 to 1, so both meet at the same
                // interpolated shape.
                half.Near = Between(s0, s1, (p - 1) / 2.0);
                half.Far = Between(s0, s1, p / 2.0);
                // The axial offset is taken from the depth itself, by the formula the end faces
                // use too.
                half.Near.a = fShape.Axial(half.e0);
                half.Far.a = fShape.Axial(half.e1);
                V.SetPileColorSect(k, fPile, d0 + fStep / 2.0);
                // For increment 3 the first half belongs to station 2 and the second to station 3.
                // An interior station is thus marked by the second half before it and the first
                // half after it.
                const int touched = p == 1 ? k - 1 : k;
                if (highlighted >= 0 && touched == highlighted)
                    GL.Color(0.5, 0.0, 0.0, 1.0);
                // Tested after the highlight, so a hinge's red replaces the highlight's colour at
                // the same station.
                if (V.ShowDeformedShape &&
                    (V.HingeZZ(fPile, touched) == 1 || V.HingeYY(fPile, touched) == 1))
                    GL.Color(1.0, 0.0, 0.0, 1.0);
                DrawHalf(half);
            }
        }
        // The end faces come last, at stations 0 and fIncrements; they close the surface that the
        // halves leave open.
        DrawEnd(0, 0.0, true);
        DrawEnd(fIncrements, fLength, false);
    }

    // Half p of increment k from depth e0 (near) to e1 (far).
    struct THalf {
        int k;
        // 1 for the half next to station k - 1, 2 for the half next to station k.
        int p;
        double e0;
        double e1;
        TDeformed Near;
        TDeformed Far;
    };

    void Colour(const THalf& h, bool far) {
        // The point in the middle of an increment is asked for from both sides: half 1 passes
        // station k with end 2, half 2 passes station k - 1 with end 1.
        V.SetContourColorInt(fPile, far ? h.k : h.k - 1, V.ContourSelected, h.p, far ? 2 : 1);
    }

    void DrawHalf(const THalf& h) {
        // The section is looked up at the middle of the half, so a half that spans a change of
        // section is drawn wholly as one of them.
        const TPileSection section = PileSection(V, fProperty, (h.e0 + h.e1) / 2.0);
        if (section.Round)
            DrawRoundHalf(h, section);
        else
            DrawFlatHalf(h, section);
    }

    void DrawRoundHalf(const THalf& h, const TPileSection& section) {
        // Separate radii at the two ends let a half taper, for instance from 0.5 to 0.4.
        const double r0 = V.GetDiam(fProperty, h.e0) / 2.0;
        const double r1 = V.GetDiam(fProperty, h.e1) / 2.0;
        RoundSurface(h, r0, r1, 1.0);
        const double i0 = V.GetDiamInt(fProperty, h.e0) / 2.0;
        const double i1 = V.GetDiamInt(fProperty, h.e1) / 2.0;
        // One positive inner radius is enough, so a bore may run out to a point within the half.
        const bool inner = section.Hollow && (i0 > 0.0 || i1 > 0.0);
        if (inner)
            RoundSurface(h, i0, i1, -1.0);
        if (!ShowsUndeformed())
            return;
        // The undeformed overlay uses plain depths and radii, without any offset from the shape.
        GL.Color(0.5, 0.5, 0.0, 1.0);
        for (const bool outer : {true, false}) {
            if (!outer && !inner)
                continue;
            const double a = outer ? r0 : i0;
            const double b = outer ? r1 : i1;
            GL.glBegins(GLC::LINES);
            for (int j = 0; j < kSectors; ++j) {
                const double phi = kTwoPi * j / kSectors;
                GL.Vertex3(h.e0, a * std::cos(phi), a * std::sin(phi));
                GL.Vertex3(h.e1, b * std::cos(phi), b * std::sin(phi));
            }
            GL.glEnds();
        }
    }

    // The surface of radius r0 near and r1 far; sense -1 faces inward.
    void RoundSurface(const THalf& h, double r0, double r1, double sense) {
        for (int j = 0; j < kSectors; ++j) {
            // A sense of -1 runs the angles backwards. That reverses the order of the corners, and
            // with it the side the surface faces, as the wall of a bore needs. Each of the 8
            // sectors spans 45 degrees.
            const double phi0 = sense * kTwoPi * j / kSectors;
            const double phi1 = sense * kTwoPi * (j + 1) / kSectors;
            // The four vertices go far, near, near, far around one panel, and the colour is set
            // before each because OpenGL gives a vertex the colour current at that moment.
            GL.glBegins(GLC::TRIANGLE_FAN);
            Colour(h, true);
            Vertex(GL, RoundPoint(h.e1, h.Far, r1, phi0));
            Colour(h, false);
            Vertex(GL, RoundPoint(h.e0, h.Near, r0, phi0));
            Colour(h, false);
            Vertex(GL, RoundPoint(h.e0, h.Near, r0, phi1));
            Colour(h, true);
            Vertex(GL, RoundPoint(h.e1, h.Far, r1, phi1));
            GL.glEnds();
        }
    }

    void DrawFlatHalf(const THalf& h, const TPileSection& section) {
        const TOutline outer = OuterOutline(V, fProperty, section, h.e1);
        const TOutline inner = InnerOutline(V, fProperty, section, h.e0);
        FlatSurface(h, outer);
        // Reversing the corners turns the inner surface inward, as the negative sense does for
        // round piles. An empty outline draws nothing.
        std::vector<TOutlinePoint> reversed(inner.rbegin(), inner.rend());
        FlatSurface(h, reversed);
        if (!ShowsUndeformed())
            return;
        GL.Color(0.5, 0.5, 0.0, 1.0);
        GL.glBegins(GLC::LINES);
        for (const TOutline* outline : {&outer, static_cast<const TOutline*>(&inner)})
            for (const TOutlinePoint& p : *outline) {
                GL.Vertex3(h.e0, p[0], p[1]);
                GL.Vertex3(h.e1, p[0], p[1]);
            }
        GL.glEnds();
    }

    void FlatSurface(const THalf& h, const TOutline& outline) {
        const std::size_t n = outline.size();
        for (std::size_t j = 0; j < n; ++j) {
            const TOutlinePoint& p = outline[j];
            // The modulo joins the last corner to the first: with 4 corners, corner 3 is paired
            // with corner 0.
            const TOutlinePoint& q = outline[(j + 1) % n];
            GL.glBegins(GLC::TRIANGLE_FAN);
            Colour(h, true);
            Vertex(GL, FlatPoint(h.e1, h.Far, p));
            Colour(h, false);
            Vertex(GL, FlatPoint(h.e0, h.Near, p));
            Colour(h, false);
            Vertex(GL, FlatPoint(h.e0, h.Near, q));
            Colour(h, true);
            Vertex(GL, FlatPoint(h.e1, h.Far, q));
            GL.glEnds();
        }
    }

    // The head face (at depth 0, facing up the pile) or the tip face.
    void DrawEnd(int station, double depth, bool head) {
        const TDeformed s = fShape.At(station, depth);
        V.SetPileColorSect(1, fPile, depth);
        // The vertices of an end face set no colour of their own, so the colour left here covers
        // the whole face. The contour call must therefore come after the plain one.
        V.SetContourColor(fPile, station, V.ContourSelected);
        const TPileSection section = PileSection(V, fProperty, depth);
        if (section.Round)
            DrawRoundEnd(s, depth, head, section);
        else
            DrawFlatEnd(s, depth, head, section);
    }

    void DrawRoundEnd(const TDeformed& s, double depth, bool head, const TPileSection& section) {
        // Increasing angles make the face look along +X, down the pile, which suits the tip. The
        // head has to look the other way, so its angles run backwards.
        const double sense = head ? -1.0 : 1.0;
        const double r = V.GetDiam(fProperty, depth) / 2.0;
        const double ri = section.Hollow ? V.GetDiamInt(fProperty, depth) / 2.0 : 0.0;
        // A hollow pile gets a ring of 8 panels between the two radii; a solid one gets a single
        // fan around the centre.
        if (ri > 0.0) {
            for (int j = 0; j < kSectors; ++j) {
                const double phi0 = sense * kTwoPi * j / kSectors;
                const double phi1 = sense * kTwoPi * (j + 1) / kSectors;
                GL.glBegins(GLC::TRIANGLE_FAN);
                Vertex(GL, RoundPoint(depth, s, ri, phi0));
                Vertex(GL, RoundPoint(depth, s, r, phi0));
                Vertex(GL, RoundPoint(depth, s, r, phi1));
                Vertex(GL, RoundPoint(depth, s, ri, phi1));
                GL.glEnds();
            }
        } else {
            GL.glBegins(GLC::TRIANGLE_FAN);
            Vertex(GL, RoundPoint(depth, s, 0.0, 0.0));
            // Runs to kSectors inclusive: the ninth rim point repeats the first and closes the
            // disc.
            for (int j = 0; j <= kSectors; ++j)
                Vertex(GL, RoundPoint(depth, s, r, sense * kTwoPi * j / kSectors));
            GL.glEnds();
        }
        if (!ShowsUndeformed())
            return;
        GL.Color(0.5, 0.5, 0.0, 1.0);
        // An inner radius of 0, as in a solid pile, draws no second circle.
        for (const double radius : {r, ri}) {
            if (radius <= 0.0)
                continue;
            GL.glBegins(GLC::LINE_STRIP);
            for (int j = 0; j <= kSectors; ++j) {
                const double phi = kTwoPi * j / kSectors;
                GL.Vertex3(depth, radius * std::cos(phi), radius * std::sin(phi));
            }
            GL.glEnds();
        }
    }

    void DrawFlatEnd(const TDeformed& s, double depth, bool head, const TPileSection& section) {
        // Each piece is filled as a fan around the mean of its corners. That covers it properly
        // only if every edge can be seen from the mean, as in a convex piece.
        for (const TOutline& piece : EndFacePieces(V, fProperty, section, depth)) {
            const std::size_t n = piece.size();
            if (n == 0)
                continue;
            TOutlinePoint mean{0.0, 0.0};
            for (const TOutlinePoint& p : piece) {
                mean[0] += p[0] / static_cast<double>(n);
                mean[1] += p[1] / static_cast<double>(n);
            }
            GL.glBegins(GLC::TRIANGLE_FAN);
            Vertex(GL, FlatPoint(depth, s, mean));
            // With 4 corners the tip takes 0, 1, 2, 3, 0 and the head 0, 3, 2, 1, 0. The reversed
            // order makes the head face up the pile, and the repeated corner closes the fan.
            for (std::size_t j = 0; j <= n; ++j)
                Vertex(GL, FlatPoint(depth, s, piece[head ? (n - j % n) % n : j % n]));
            GL.glEnds();
        }
        if (!ShowsUndeformed())
            return;
        GL.Color(0.5, 0.5, 0.0, 1.0);
        for (const TOutline& outline : {OuterOutline(V, fProperty, section, depth),
                                        InnerOutline(V, fProperty, section, depth)}) {
            if (outline.empty())
                continue;
            GL.glBegins(GLC::LINE_STRIP);
            // Goes one past the last corner, and the modulo brings it back to the first, so the
            // strip closes.
            for (std::size_t j = 0; j <= outline.size(); ++j) {
                const TOutlinePoint& p = outline[j % outline.size()];
                GL.Vertex3(depth, p[0], p[1]);
            }
            GL.glEnds();
        }
    }

    TDlg3DView& V;
    TglWindow& GL;
    int fPile;
    int fProperty;
    double fLength;
    int fIncrements;
    double fStep;
    TPileDeformation fShape;
};

// The pile number, the property number or both, as the labels show them.
std::string PileLabel(const TDlg3DView& view, int i, bool& green) {
    // Both indices are 0-based and shown from 1: index 2 with property index 1 reads "3,2" when
    // both are switched on.
    const std::string number = std::to_string(i + 1);
    const std::string property = std::to_string(view.GetPropertyIndex(i) + 1);
    // Green marks any label that holds the pile number; a property shown alone is drawn in cyan.
    green = view.ShowPileNumbers;
    std::string text;
    if (view.ShowPileNumbers && view.ShowPileProperties)
        text = number + "," + property;
    else if (view.ShowPileNumbers)
        text = number;
    else if (view.ShowPileProperties)
        text = property;
    // Cuts a long pair without a sign: "12345,123456" becomes "12345,1234". With both options off
    // the text is empty and no label is drawn.
    return text.substr(0, kLabelLength);
}

// The piles that the max/min option lets through: those of the extremes of
// the quantity shown by the diagrams or, over them, by the contours.
struct TExtremeFilter {
    // With On set, DrawPiles shows just the two piles below. Both are 0-based, and -1 matches no
    // pile.
    bool On = false;
    int MaxPile = -1;
    int MinPile = -1;
};

TExtremeFilter ExtremeFilter(const TDlg3DView& view) {
    TExtremeFilter filter;
    int quantity = -1;
    int scope = ResultScope::All;
    if (view.ShowPileDiagrams) {
        quantity = view.PileDiagramsSelected;
        scope = view.ShowPileDiagramsOnlyView;
    }
    // Comes after the diagrams, so the quantity and scope of the contours win when both are shown.
    if (view.ShowContourPlot) {
        quantity = view.ContourSelected;
        scope = view.ShowContourPlotOnlyView;
    }
    filter.On = view.ShowPileDiagrams ? view.ShowPileDiagramsOnlyMaxs
                                      : view.ShowContourPlot && view.ShowContourPlotOnlyMaxs;
    // Guards the array accesses below. If the filter is on, its two -1 entries then hide every
    // pile.
    if (quantity < 0 || quantity >= PileResultQuantities || scope < 0 || scope > 2)
        return filter;
    const TPileExtremes& extremes = view.PileExtremesOf(scope);
    filter.MaxPile = extremes.MaxPile[static_cast<std::size_t>(quantity)];
    filter.MinPile = extremes.MinPile[static_cast<std::size_t>(quantity)];
    // A quantity without a minimum shows the pile of its maximum alone.
    if (!PileQuantityHasMinimum(quantity, Is2D()))
        filter.MinPile = filter.MaxPile;
    return filter;
}

// A flag list shorter than the number of piles is allowed: piles beyond its end count as visible.
bool Hidden(const TDlg3DView& view, int i) {
    const std::vector<int>& flags = view.Selection.HiddenPileFlags;
    return i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)] == 1;
}

// The labels, local axes and connection symbols at the head of pile i.
void DrawPileHeadMarks(TDlg3DView& view, int i) {
    // Runs while the pile's translation and turns are still applied, so positions here are
    // relative to the head in the pile's own axes.
    TglWindow& GL = view.GL;
    bool green = true;
    const std::string label = PileLabel(view, i, green);
    if (!label.empty()) {
        // The depth test is off so that the pile's body cannot cover the text. It must be switched
        // on again for the piles that follow.
        GL.Disable(GLC::DEPTH_TEST);
        if (green)
            GL.Color(0.0, 1.0, 0.0, 1.0);
        else
            GL.Color(0.0, 1.0, 1.0, 1.0);
        // A factor of 0 keeps the label at the undeformed head when no deformed shape is shown.
        const double f = view.ShowDeformedShape ? view.dFactor : 0.0;
        GL.WriteText(view.DispX(i) * f, view.DispY(i) * f, view.DispZ(i) * f, label);
        GL.Enable(GLC::DEPTH_TEST);
    }
    if (view.ShowPileLocalAxes) {
        GL.Disable(GLC::DEPTH_TEST);
        view.DrawAxesLocal(0);
        GL.Enable(GLC::DEPTH_TEST);
    }
    if (view.ShowPileHeadConnections) {
        GL.Disable(GLC::DEPTH_TEST);
        view.DrawPileHeadConnections(i);
        GL.Enable(GLC::DEPTH_TEST);
    }
}

} // namespace

void TDlg3DView::DrawPiles() {
    if (!GroupData || !ShowPiles)
        return;
    const int N = GetNumberPile();
    const TExtremeFilter extremes = ExtremeFilter(*this);
    const bool naming =
        Selection.SelectionNoPauseEnabled() || MouseState == 3 || Selection.SelectPileEnabled;
    const int properties = MainTables().PileType->RowCount();
    for (int i = 0; i < N; ++i) {
        // Names are 1-based, like the positions a pick works with. The name is loaded before the
        // tests that skip a pile, and everything drawn for the pile, its head marks included,
        // falls under it.
        if (naming)
            GL.LoadName(i + 1);
        // While the max/min option is on, the hidden flags are not consulted: an extreme pile
        // appears even if it is hidden.
        const bool drawn = extremes.On ? i == extremes.MaxPile || i == extremes.MinPile
                                       : !Hidden(*this, i);
        const int property = GetPropertyIndex(i);
        // A property index outside the table has no section to draw, so the pile is skipped with
        // its marks.
        if (!drawn || property < 0 || property >= properties)
            continue;
        const int n = GetNumberIncr(i);
        const double L = GetPileLength(i);
        const std::vector<TTurn> turns = PileTurns(i);
        // The pile is drawn in full at each head position returned, every time with the same turns
        // and under the same name.
        for (const TPoint& head : PileHeads(*this, i)) {
            // The move comes before the turns because OpenGL applies the last one to the vertices
            // first: the pile is turned about its own head and then carried to its place.
            GL.Translate(head[0], head[1], head[2]);
            for (const TTurn& t : turns)
                GL.Rotate(t.Angle, t.X, t.Y, t.Z);
            // The body of a pile, solid or wire, reaches GL as one batch.
            GL.BeginBatch();
            SetPileColor(i);
            // Without increments no body is drawn, which also keeps the step from a division by
            // zero; the head marks still appear.
            if (n > 0)
                TPileDrawing(*this, i, property, L, n).Draw();
            GL.EndBatch();
            DrawPileHeadMarks(*this, i);
            // The turns are undone in reverse order with opposite angles, then the move. Another
            // order would leave a rest that shifts every later pile.
            for (auto t = turns.rbegin(); t != turns.rend(); ++t)
                GL.Rotate(-t->Angle, t->X, t->Y, t->Z);
            GL.Translate(-head[0], -head[1], -head[2]);
        }
    }
    // Leaves the last pile's name, so that what is drawn next is not recorded as a hit on that
    // pile.
    if (naming)
        GL.LoadName(N + 1);
}

void TDlg3DView::DrawVerticalLines() {
    if (!GroupData || !ShowPiles || !kodeverticallines)
        return;
    GL.Color(0.5, 0.5, 0.5, 1.0);
    // With the cap shown the line starts half its thickness above the head: a thickness of 2 gives
    // -1, negative X being above the head.
    const double f = ShowPileCap ? -CapBoxThickness / 2.0 : 0.0;
    const int N = GetNumberPile();
    for (int i = 0; i < N; ++i) {
        const double L = GetPileLength(i);
        const TPileDeformation shape(*this, i, L);
        // The lateral offset of the head serves for both ends of the line, so it stays straight
        // and does not follow the bent pile.
        const TDeformed head = shape.At(0, 0.0);
        for (const TPoint& at : PileHeads(*this, i)) {
            // Only the move is applied, not the pile's turns, so the line keeps the scene's X
            // direction even at a battered pile. Its length is still the full length of the pile.
            GL.Translate(at[0], at[1], at[2]);
            DrawLine(f + shape.Axial(f), head.uy, head.uz, L + shape.Axial(L), head.uy, head.uz);
            GL.Translate(-at[0], -at[1], -at[2]);
        }
    }
}
