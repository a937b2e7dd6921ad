// The solid shapes of the cap beams: round sections as eight-sided prisms,
// rectangles, I and H sections as prisms of their outlines, a rectangle's
// void inside, tapered, deflected and tilted with the deformed shape, shaded
// by the beam contour and closed by two end faces; with the undeformed shape
// laid over them as lines.

#include "view3d/CapBeamFrame.h"
#include "view3d/Dlg3DView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Ring, the side loop of DrawHalf and the face loop of DrawFace all count on this number, so round
// sides and their end faces meet at the same corners.
constexpr int kRoundSides = 8;

using TPoint = std::array<double, 3>;

// Corner j lies at j times 45 degrees; j = 8 gives the full turn, which Ring uses to close itself.
double Angle(int j) { return 2.0 * std::numbers::pi * j / kRoundSides; }

void Vertex(TglWindow& gl, const TPoint& p) { gl.Vertex3(p[0], p[1], p[2]); }

// One half of a body segment: from station a to station b, half h (1, 2) of
// segment k, coloured at its ends by the contour of its stations.
struct THalf {
    // Segment number from 1 to kBeamSegments; it lies between contour stations k - 1 and k.
    int k = 1;
    // 1 for the half from the segment's start to its middle, 2 for the half from there to its end.
    int h = 1;
    TBeamStation a;
    TBeamStation b;
};

// Draws one beam from its frame: each segment goes through DrawSegment, which either hands an end
// zone to DrawEndZoneRod or splits the segment at its middle and passes two halves to DrawHalf.
// The sides and faces are placed through the stations, which carry the deformed position, while
// the overlays use plain x, y and z in the frame. It keeps references to the view and the frame,
// so both must outlive it.
class TSolidBeam {
public:
    TSolidBeam(TDlg3DView& view, const TBeamFrame& frame) : fView(view), fGL(view.GL), f(frame) {}

    void Draw() {
        for (int k = 1; k <= kBeamSegments; ++k)
            DrawSegment(k);
        // The closing faces stand at e1 and L - e2, not at 0 and L. They take the first and last
        // contour stations.
        DrawFace(f.e1, 0, true);
        DrawFace(f.L - f.e2, kBeamSegments, false);
    }

private:
    int i() const { return f.Index; }
    double Diam(double x) const { return fView.GetBeamDiam(i(), x, f.L); }
    double VoidDiam(double x) const { return fView.GetBeamDiamInt(i(), x, f.L); }
    std::vector<TSectionPoint> Outline(TBeamShape shape, double x) const {
        return BeamOutline(shape, fView.GetBeamWidthS(i(), x, f.L),
                           fView.GetBeamDepthS(i(), x, f.L), fView.GetBeamWebth(i(), x, f.L),
                           fView.GetBeamFlangeTh(i(), x, f.L));
    }
    // The void of a hollow rectangle at x, empty when it has none.
    std::vector<TSectionPoint> Void(TBeamShape shape, double x) const {
        const double Wv = fView.GetBeamWidthSInt(i(), x, f.L);
        const double Dv = fView.GetBeamDepthSInt(i(), x, f.L);
        // Both dimensions must be positive: a void 0.3 wide with a depth of 0 counts as none.
        // Callers may pass the empty result on, as Sides and the overlay helpers then draw
        // nothing.
        if (shape != TBeamShape::Rectangle || !(Wv > 0.0 && Dv > 0.0))
            return {};
        return BeamOutline(TBeamShape::Rectangle, Wv, Dv, 0.0, 0.0);
    }
    // The contour colour of a vertex at the near (jp 1) or far (jp 2) end of
    // a half.
    void VertexColour(const THalf& half, int jp) {
        // Both halves of a segment name the same two stations; for segment 3 these are 2 at jp 1
        // and 3 at jp 2. Only h together with jp tells the segment's middle from its ends.
        fView.SetBeamContourColorInt(i(), jp == 1 ? half.k - 1 : half.k, fView.BeamContourType,
                                     fView.BeamContourSelected, half.h, jp);
    }

    void DrawSegment(int k) {
        const TBeamSegment& segment = f.Segments[static_cast<std::size_t>(k - 1)];
        const TBeamStation a = BeamStationAt(fView, f, segment.Start);
        const TBeamStation b = BeamStationAt(fView, f, segment.End);
        // Set ahead of the end-zone test, since that branch returns before the colours of the
        // halves are set.
        fView.SetBeamColorSect(k, i(), (segment.Start + segment.End) / 2.0);
        if (segment.EndZone) {
            DrawEndZoneRod(fView, f, a, b);
            return;
        }
        // Both halves share this one station, so they meet without a gap at the middle of the
        // segment.
        const TBeamStation m = MeanStation(a, b);
        fView.SetBeamColorSect(k, i(), m.x);
        DrawHalf({k, 1, a, m});
        fView.SetBeamColorSect(k, i(), (a.x + m.x) / 2.0);
        DrawHalf({k, 2, m, b});
    }

    // The side quadrilateral of corners c and d between the half's ends.
    template <typename Place>
    void Side(const THalf& half, Place place, const TSectionPoint& c1, const TSectionPoint& d1,
              const TSectionPoint& c2, const TSectionPoint& d2) {
        // The corners run round the quadrilateral: b at c, a at c, a at d, b at d. Swapping c and
        // d turns the winding over, which is how a reversed corner list makes its sides face the
        // other way. The colour is set before each vertex because GL gives a vertex the colour
        // current when it is issued, and this shades the side from one end to the other.
        fGL.glBegins(GLC::TRIANGLE_FAN);
        VertexColour(half, 2);
        Vertex(fGL, place(half.b, c2));
        VertexColour(half, 1);
        Vertex(fGL, place(half.a, c1));
        VertexColour(half, 1);
        Vertex(fGL, place(half.a, d1));
        VertexColour(half, 2);
        Vertex(fGL, place(half.b, d2));
        fGL.glEnds();
    }

    // PlaceRound and PlaceOutline share one signature so that Side can serve both kinds of
    // section; sides and end faces of a kind must use the same placing to meet when the beam is
    // deformed.
    static TPoint PlaceRound(const TBeamStation& s, const TSectionPoint& p) {
        return RoundPoint(s, p.y, p.z);
    }
    static TPoint PlaceOutline(const TBeamStation& s, const TSectionPoint& p) {
        return OutlinePoint(s, p.y, p.z);
    }
    // Returns nine points for eight sides, the last repeating the first, so callers can take j + 1
    // without wrapping round. A sign of -1 runs the ring the other way. A diameter of 0 gives nine
    // points on the axis.
    static std::vector<TSectionPoint> Ring(double diameter, double sign = 1.0) {
        std::vector<TSectionPoint> ring;
        for (int j = 0; j <= kRoundSides; ++j)
            ring.push_back({diameter / 2.0 * std::cos(sign * Angle(j)),
                            diameter / 2.0 * std::sin(sign * Angle(j))});
        return ring;
    }

    // One corner list serves both ends, so an outlined half has parallel edges in its section,
    // whereas a round half can taper between two rings. The list is open: the modulo joins the
    // last corner to the first, and an empty list draws nothing.
    void Sides(const THalf& half, const std::vector<TSectionPoint>& corners) {
        const std::size_t n = corners.size();
        for (std::size_t j = 0; j < n; ++j) {
            const TSectionPoint& c = corners[j];
            const TSectionPoint& d = corners[(j + 1) % n];
            Side(half, PlaceOutline, c, d, c, d);
        }
    }

    void DrawHalf(const THalf& half) {
        const double x1 = half.a.x;
        const double x2 = half.b.x;
        // The shape is taken at the middle of the half and then holds for all of it, even though
        // the sizes are read at its ends.
        const TBeamShape shape = BeamShapeAt(fView, f, (x1 + x2) / 2.0);
        if (shape == TBeamShape::None)
            return;
        if (IsRound(shape)) {
            const std::vector<TSectionPoint> near = Ring(Diam(x1));
            const std::vector<TSectionPoint> far = Ring(Diam(x2));
            for (int j = 0; j < kRoundSides; ++j)
                Side(half, PlaceRound, near[static_cast<std::size_t>(j)],
                     near[static_cast<std::size_t>(j + 1)], far[static_cast<std::size_t>(j)],
                     far[static_cast<std::size_t>(j + 1)]);
        } else {
            Sides(half, Outline(shape, x2));
            std::vector<TSectionPoint> hollow = Void(shape, x1);
            // Reversed, so that the void's sides face inwards.
            std::reverse(hollow.begin(), hollow.end());
            Sides(half, hollow);
        }
        // EndUndeformedOverlay is called only after a Begin that returned true. The overlay gets
        // bare x1 and x2 instead of the stations, so it stays at the undeformed place.
        if (BeginUndeformedOverlay(fView, f)) {
            HalfOverlay(shape, x1, x2);
            EndUndeformedOverlay(fView, f);
        }
    }

    // Lines along the undeformed surface edges of a half.
    void HalfOverlay(TBeamShape shape, double x1, double x2) {
        const auto lines = [this, x1, x2](const std::vector<TSectionPoint>& near,
                                          const std::vector<TSectionPoint>& far) {
            if (near.empty())
                return;
            fGL.glBegins(GLC::LINES);
            // Each pass issues one separate line, from corner j at x1 to corner j at x2; the
            // shorter list sets the count.
            for (std::size_t j = 0; j < near.size() && j < far.size(); ++j) {
                fGL.Vertex3(x1, near[j].y, near[j].z);
                fGL.Vertex3(x2, far[j].y, far[j].z);
            }
            fGL.glEnds();
        };
        const auto closed = [](std::vector<TSectionPoint> corners) {
            if (!corners.empty())
                corners.push_back(corners.front());
            return corners;
        };
        if (IsRound(shape)) {
            // Drops the point with which Ring repeats its start, so that the first edge is not
            // laid twice.
            const auto without = [](std::vector<TSectionPoint> ring) {
                ring.pop_back();
                return ring;
            };
            lines(without(Ring(Diam(x1))), without(Ring(Diam(x2))));
            // One open end is enough: with a void diameter of 0 at x1 and 0.4 at x2, the lines run
            // from the axis out to a radius of 0.2.
            if (shape == TBeamShape::HollowRound && (VoidDiam(x2) > 0.0 || VoidDiam(x1) > 0.0))
                lines(without(Ring(VoidDiam(x1))), without(Ring(VoidDiam(x2))));
            return;
        }
        const std::vector<TSectionPoint> outline = closed(Outline(shape, x2));
        lines(outline, outline);
        const std::vector<TSectionPoint> hollow = closed(Void(shape, x1));
        lines(hollow, hollow);
    }

    // The face at x closing the beam at station `station` (0 or 8); the
    // start face winds the other way.
    void DrawFace(double x, int station, bool start) {
        const TBeamStation s = BeamStationAt(fView, f, x);
        fView.SetBeamColorSect(1, i(), x);
        fView.SetBeamContourColor(i(), station, fView.BeamContourType, fView.BeamContourSelected);
        const TBeamShape shape = BeamShapeAt(fView, f, x);
        if (shape == TBeamShape::None)
            return;
        // The two faces look in opposite directions along the beam, so the start face runs its
        // ring backwards, and the quads of an outlined face are reversed for the same reason.
        const double sign = start ? -1.0 : 1.0;
        if (IsRound(shape)) {
            const std::vector<TSectionPoint> rim = Ring(Diam(x), sign);
            if (shape == TBeamShape::HollowRound && VoidDiam(x) > 0.0) {
                const std::vector<TSectionPoint> inner = Ring(VoidDiam(x), sign);
                // The ring between void and rim is covered by eight quadrilaterals, which leaves
                // the hole open; a single fan from the centre would fill it.
                for (std::size_t j = 0; j < kRoundSides; ++j) {
                    fGL.glBegins(GLC::TRIANGLE_FAN);
                    Vertex(fGL, RoundPoint(s, inner[j].y, inner[j].z));
                    Vertex(fGL, RoundPoint(s, rim[j].y, rim[j].z));
                    Vertex(fGL, RoundPoint(s, rim[j + 1].y, rim[j + 1].z));
                    Vertex(fGL, RoundPoint(s, inner[j + 1].y, inner[j + 1].z));
                    fGL.glEnds();
                }
            } else {
                fGL.glBegins(GLC::TRIANGLE_FAN);
                // The centre of the fan is the axis point moved by the station's displacement. The
                // nine rim points then close the fan without an extra vertex.
                fGL.Vertex3(x + s.d0, s.d1, s.d2);
                for (const TSectionPoint& p : rim)
                    Vertex(fGL, RoundPoint(s, p.y, p.z));
                fGL.glEnds();
            }
        } else {
            const int i0 = i();
            for (TSectionQuad quad : BeamFaceQuads(
                     shape, fView.GetBeamWidthS(i0, x, f.L), fView.GetBeamDepthS(i0, x, f.L),
                     fView.GetBeamWebth(i0, x, f.L), fView.GetBeamFlangeTh(i0, x, f.L),
                     fView.GetBeamWidthSInt(i0, x, f.L), fView.GetBeamDepthSInt(i0, x, f.L))) {
                if (start)
                    std::reverse(quad.begin(), quad.end());
                TSectionPoint centre;
                // The mean of the four corners is the fan's centre.
                for (const TSectionPoint& p : quad) {
                    centre.y += p.y / 4.0;
                    centre.z += p.z / 4.0;
                }
                fGL.glBegins(GLC::TRIANGLE_FAN);
                Vertex(fGL, OutlinePoint(s, centre.y, centre.z));
                // Five rim vertices, the index wrapping from 4 to 0, make four triangles round the
                // centre.
                for (std::size_t j = 0; j <= quad.size(); ++j)
                    Vertex(fGL, OutlinePoint(s, quad[j % 4].y, quad[j % 4].z));
                fGL.glEnds();
            }
        }
        if (BeginUndeformedOverlay(fView, f)) {
            FaceOverlay(shape, x);
            EndUndeformedOverlay(fView, f);
        }
    }

    void FaceOverlay(TBeamShape shape, double x) {
        // Takes its corners by value because it may append the first one to close the strip. Rings
        // pass false, as they already end where they start; outlines and voids are open and pass
        // true.
        const auto strip = [this, x](std::vector<TSectionPoint> corners, bool close) {
            if (corners.empty())
                return;
            if (close)
                corners.push_back(corners.front());
            fGL.glBegins(GLC::LINE_STRIP);
            for (const TSectionPoint& p : corners)
                fGL.Vertex3(x, p.y, p.z);
            fGL.glEnds();
        };
        if (IsRound(shape)) {
            strip(Ring(Diam(x)), false);
            if (shape == TBeamShape::HollowRound && VoidDiam(x) > 0.0)
                strip(Ring(VoidDiam(x)), false);
            return;
        }
        strip(Outline(shape, x), true);
        strip(Void(shape, x), true);
    }

    TDlg3DView& fView;
    TglWindow& fGL;
    const TBeamFrame& f;
};

} // namespace

// The temporary lives until Draw returns, so the references it holds to the view and the frame
// stay valid throughout.
void DrawSolidBeam(TDlg3DView& view, const TBeamFrame& frame) { TSolidBeam(view, frame).Draw(); }
