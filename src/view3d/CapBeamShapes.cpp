// The segments and section outlines of the cap beams in the 3D view.

#include "view3d/CapBeamShapes.h"

// The end zones keep their own lengths and the remaining segments share what is left, hence the
// divisors 8, 7 and 6. With L 9, e1 1 and e2 2, s is 6 / 6 = 1 and the segments end at 1, 2, 3, 4,
// 5, 6, 7 and 9. The zones together must be shorter than L for the pieces to have a positive
// length.
std::array<TBeamSegment, kBeamSegments> BeamSegments(double L, double e1, double e2) {
    double s = L / 8.0;
    if (e1 > 0.0 && e2 > 0.0)
        s = (L - e1 - e2) / 6.0;
    else if (e1 > 0.0)
        s = (L - e1) / 7.0;
    else if (e2 > 0.0)
        s = (L - e2) / 7.0;
    std::array<TBeamSegment, kBeamSegments> segments;
    double start = 0.0;
    for (int k = 0; k < kBeamSegments; ++k) {
        TBeamSegment& segment = segments[static_cast<std::size_t>(k)];
        segment.Start = start;
        if (k == 0 && e1 > 0.0) {
            segment.End = start + e1;
            segment.EndZone = true;
        } else if (k == kBeamSegments - 1 && e2 > 0.0) {
            segment.End = start + e2;
            segment.EndZone = true;
        } else {
            segment.End = start + s;
        }
        // Starting at the previous end leaves no gap between neighbours.
        start = segment.End;
    }
    return segments;
}

TBeamShape BeamShapeOf(int t, int r, int f) {
    constexpr int kBoxFamily = 11;
    switch (t) {
    case 0:
        return TBeamShape::Round;
    case 1:
        return TBeamShape::HollowRound;
    case 2:
        return TBeamShape::Rectangle;
    case 3:
        return TBeamShape::I;
    case 4:
        return TBeamShape::H;
    case 5:
        // The round flag is tested before the family, so it wins over the box family.
        if (r == 1)
            return TBeamShape::HollowRound;
        return f == kBoxFamily ? TBeamShape::Rectangle : TBeamShape::I;
    default:
        return TBeamShape::None;
    }
}

std::vector<TSectionPoint> BeamOutline(TBeamShape shape, double W, double D, double tw,
                                       double tf) {
    const double w = W / 2.0;
    const double d = D / 2.0;
    const double t = tw / 2.0;
    switch (shape) {
    case TBeamShape::Rectangle:
        return {{w, d}, {-w, d}, {-w, -d}, {w, -d}};
    case TBeamShape::I:
        return {{w, d},       {-w, d},      {-w, d - tf}, {-t, d - tf}, {-t, -d + tf}, {-w, -d + tf},
                {-w, -d},     {w, -d},      {w, -d + tf}, {t, -d + tf}, {t, d - tf},   {w, d - tf}};
    case TBeamShape::H:
        return {{w, d},       {w - tf, d},  {w - tf, t},  {-w + tf, t}, {-w + tf, d}, {-w, d},
                {-w, -d},     {-w + tf, -d}, {-w + tf, -t}, {w - tf, -t}, {w - tf, -d}, {w, -d}};
    default:
        return {};
    }
}

std::vector<TSectionQuad> BeamFaceQuads(TBeamShape shape, double W, double D, double tw,
                                        double tf, double Wv, double Dv) {
    const double w = W / 2.0;
    const double d = D / 2.0;
    const double t = tw / 2.0;
    switch (shape) {
    case TBeamShape::Rectangle: {
        // Both void sizes must be positive; otherwise the face is one solid quadrilateral.
        if (!(Wv > 0.0 && Dv > 0.0))
            return {{{{w, d}, {-w, d}, {-w, -d}, {w, -d}}}};
        const double wv = Wv / 2.0;
        const double dv = Dv / 2.0;
        // The bands span the full width and the blocks fill only the height of the void, so
        // nothing overlaps. With W 6, D 4, Wv 4 and Dv 2, the bands cover z from 1 to 2 and -2 to
        // -1, the blocks y from 2 to 3 and -3 to -2.
        return {{{{w, d}, {-w, d}, {-w, dv}, {w, dv}}},
                {{{-w, dv}, {-w, -dv}, {-wv, -dv}, {-wv, dv}}},
                {{{-w, -dv}, {-w, -d}, {w, -d}, {w, -dv}}},
                {{{w, dv}, {wv, dv}, {wv, -dv}, {w, -dv}}}};
    }
    case TBeamShape::I:
        return {{{{w, d}, {-w, d}, {-w, d - tf}, {w, d - tf}}},
                {{{-t, d - tf}, {-t, -d + tf}, {t, -d + tf}, {t, d - tf}}},
                {{{-w, -d + tf}, {-w, -d}, {w, -d}, {w, -d + tf}}}};
    case TBeamShape::H:
        return {{{{w, d}, {w - tf, d}, {w - tf, -d}, {w, -d}}},
                {{{w - tf, t}, {-w + tf, t}, {-w + tf, -t}, {w - tf, -t}}},
                {{{-w + tf, d}, {-w, d}, {-w, -d}, {-w + tf, -d}}}};
    default:
        return {};
    }
}
