#pragma once

#include <array>
#include <vector>

// The geometry of a cap beam as the 3D view draws it, in the beam's own
// frame: local x along the beam from end 1 (0) to end 2 (L), local y and z
// across its section. Plain numbers, no drawing.

// The eight segments of a beam of length L with rigid end zones e1 and e2
// (0: none): zones at the ends, the rest in equal pieces.
struct TBeamSegment {
    double Start = 0.0;
    double End = 0.0;
    // A rigid end zone, drawn as a thin rod.
    bool EndZone = false;
};
constexpr int kBeamSegments = 8;
std::array<TBeamSegment, kBeamSegments> BeamSegments(double L, double e1, double e2);

// The shapes the beam's section kind is drawn as.
enum class TBeamShape { Round, HollowRound, Rectangle, I, H, None };
// From the section kind t (0 general, 1 circular pipe, 2 rectangular pipe,
// 3 I, 4 I turned, 5 steel shape), the steel shape's round flag r and its
// family f; a kind outside 0 to 5 has no shape.
TBeamShape BeamShapeOf(int t, int r, int f);
inline bool IsRound(TBeamShape shape) {
    return shape == TBeamShape::Round || shape == TBeamShape::HollowRound;
}

// A point of the section: local y, local z.
struct TSectionPoint {
    double y = 0.0;
    double z = 0.0;
    bool operator==(const TSectionPoint&) const = default;
};
using TSectionQuad = std::array<TSectionPoint, 4>;

// The outline of a rectangle (4 corners) or an I or H (12 corners) of
// width W (along y), depth D (along z), web tw and flange tf, in order round
// the section; none for a round shape.
std::vector<TSectionPoint> BeamOutline(TBeamShape shape, double W, double D, double tw,
                                       double tf);
// The end face of a rectangle, I or H as convex quadrilaterals: the
// rectangle itself, or with a void Wv x Dv (both above 0) two bands and two
// blocks; the I and the H as two flanges and a web.
std::vector<TSectionQuad> BeamFaceQuads(TBeamShape shape, double W, double D, double tw,
                                        double tf, double Wv, double Dv);
