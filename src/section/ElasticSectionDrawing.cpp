/*
 * Turns the dimensions of a section into an ordered list of pixel fills and lines that fits a
 * client area. DrawElasticSection rejects values that are not finite, computes the extents,
 * derives one scale and centre from them, and then lets a TPartDrawer draw the top part, the
 * bottom part or both onto a shared TSectionCanvas. The canvas keeps a current pen and brush that
 * the next primitives use, so a colour or style must be set before the call it is meant for.
 * Primitives append to the list in call order, and later elements lie over earlier ones.
 */
#include "section/ElasticSectionDrawing.h"

#include "platform/PixelRound.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using TPenStyle = TSectionCanvas::TPenStyle;

// Used by both the filled and the outlined circle, so their corners fall on the same angles and
// the outline follows the edge of the fill.
constexpr int kCircleLines = 32;
constexpr double kPi = 3.141592653589793;
constexpr int kMargin = 20; // pixels on each side of the extents

// Scales and rounds first, then adds the centre: x = 50 at 1.8 pixels per unit with xcent = 200
// gives 90 + 200 = 290. If either coordinate has no pixel value the whole point is empty, and
// callers must leave out what depends on it.
std::optional<TPixel> ToPixel(int xcent, int ycent, double fact, double x, double y) {
    const std::optional<int> px = RoundPixel(x * fact);
    const std::optional<int> py = RoundPixel(y * fact);
    if (!px || !py)
        return std::nullopt;
    return TPixel{*px + xcent, *py + ycent};
}

// The styles of the top part and of the bottom part drawn over it.
struct TPartStyle {
    TDrawColor Fill;
    TDrawColor Outline;
    TDrawColor Circle;
    TPenStyle Pen;
};
constexpr TPartStyle kTopStyle{DrawColor::Gray, DrawColor::Black, DrawColor::Red, TPenStyle::Solid};
// The dashed pen lets the solid outline of the top part show through where the two outlines
// coincide.
constexpr TPartStyle kBottomStyle{DrawColor::Navy, DrawColor::Blue, DrawColor::Maroon,
                                  TPenStyle::Dash};

// Tests all eight dimensions, including those the section type does not use, so a NaN in any of
// them leaves the drawing empty.
bool Finite(const TSectionShape& s) {
    for (double v : {s.EqDiameter, s.VoidDiameter, s.WidthEdit, s.Depth, s.VoidWidth, s.VoidDepth,
                     s.FlangeThickness, s.WebThickness})
        if (!std::isfinite(v))
            return false;
    return true;
}

// Widening by a length v: the limits take in -v/2 and v/2.
void Widen(double& lower, double& upper, double v) {
    // The limits can only move outwards: from -50 and 50, a length of 80 changes nothing and 120
    // gives -60 and 60.
    lower = std::min(lower, -v / 2);
    upper = std::max(upper, v / 2);
}

// The shape type a section is drawn as: a steel shape as the type of its
// kind; -1 for nothing.
int DrawnType(const TSectionDrawInput& input) {
    if (input.sectiontype != 5)
        return input.sectiontype;
    switch (input.SteelKind) {
    case 1:
        // Only the value 1 turns the shape, which puts its flanges at the left and right.
        return input.AISCrotate == 1 ? 4 : 3;
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        return -1;
    }
}

// One part of the section in its style: the fill of a valid shape, its
// outline (only the outer one for an invalid shape) and, for rectangular and
// I-shaped sections, the circle of the equivalent diameter.
class TPartDrawer {
public:
    // Copies the centre and scale, so they must be set in the drawing before this is built. The
    // canvas and the style are held by reference and must outlive the drawer.
    TPartDrawer(TSectionCanvas& canvas, const TSectionDrawing& at, const TPartStyle& style)
        : c(canvas), xc(at.xcent), yc(at.ycent), f(at.fact), fStyle(style) {}

    void Draw(int type, const TSectionShape& s) {
        switch (type) {
        case 0:
            General(s);
            break;
        case 1:
            Round(s);
            break;
        case 2:
            Rectangular(s);
            break;
        case 3:
            IAcrossWidth(s);
            break;
        case 4:
            IAcrossDepth(s);
            break;
        default:
            return;
        }
        // Types 0 and 1 already have this circle as their outline. Unknown types have returned
        // above and draw nothing.
        if (type >= 2)
            EquivalentCircle(s.EqDiameter);
    }

private:
    // The clear pen suppresses the edges that the brush primitives also draw; otherwise each strip
    // or sector of the fill would show its own border. The pen stays clear until StartOutline or
    // EquivalentCircle sets it again.
    void StartFill() {
        c.PenStyle = TPenStyle::Clear;
        c.BrushColor = fStyle.Fill;
    }
    void StartOutline() {
        c.PenStyle = fStyle.Pen;
        c.PenColor = fStyle.Outline;
    }
    void EquivalentCircle(double diameter) {
        c.PenStyle = fStyle.Pen;
        c.PenColor = fStyle.Circle;
        c.DrawCircle(xc, yc, f, diameter);
    }
    void Rect(double x1, double y1, double x2, double y2) { c.DrawRect(xc, yc, f, x1, y1, x2, y2); }
    void BrushRect(double x1, double y1, double x2, double y2) {
        c.DrawBrushRect(xc, yc, f, x1, y1, x2, y2);
    }
    void OuterRect(const TSectionShape& s) {
        StartOutline();
        Rect(-s.WidthEdit / 2, -s.Depth / 2, s.WidthEdit / 2, s.Depth / 2);
    }
    // A closed outline through the points, one line per edge.
    void ClosedOutline(const std::vector<std::array<double, 2>>& points) {
        StartOutline();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& a = points[i];
            // The modulus joins the last point back to the first: with 12 points, edge 11 runs
            // from point 11 to point 0.
            const auto& b = points[(i + 1) % points.size()];
            c.DrawLine(xc, yc, f, a[0], a[1], b[0], b[1]);
        }
    }

    void General(const TSectionShape& s) {
        StartFill();
        // The inner diameter of 0 collapses each quadrilateral to a triangle at the centre, which
        // gives a solid disk.
        c.DrawBrushCircle(xc, yc, f, s.EqDiameter, 0);
        StartOutline();
        c.DrawCircle(xc, yc, f, s.EqDiameter);
    }

    void Round(const TSectionShape& s) {
        // A void as large as the section leaves no ring to fill, so only the outer circle is
        // drawn.
        const bool valid = s.VoidDiameter < s.EqDiameter;
        if (valid) {
            StartFill();
            c.DrawBrushCircle(xc, yc, f, s.EqDiameter, s.VoidDiameter);
        }
        StartOutline();
        c.DrawCircle(xc, yc, f, s.EqDiameter);
        if (valid)
            c.DrawCircle(xc, yc, f, s.VoidDiameter);
    }

    void Rectangular(const TSectionShape& s) {
        const double w = s.WidthEdit / 2, d = s.Depth / 2;
        const double vw = s.VoidWidth / 2, vd = s.VoidDepth / 2;
        // Both void dimensions must be strictly smaller; one that is not is enough to fall back to
        // the bare outer rectangle.
        if (!(s.VoidWidth < s.WidthEdit && s.VoidDepth < s.Depth)) {
            OuterRect(s);
            return;
        }
        StartFill();
        // Four strips surround the void without overlapping: left and right take the full depth,
        // the other two only the width of the void. With a width of 200 and a void width of 160,
        // the left strip spans x from -100 to -80 and the middle strips -80 to 80.
        BrushRect(-w, -d, -vw, d);
        BrushRect(vw, -d, w, d);
        BrushRect(-vw, -d, vw, -vd);
        BrushRect(-vw, vd, vw, d);
        StartOutline();
        Rect(-w, -d, w, d);
        Rect(-vw, -vd, vw, vd);
    }

    // Flanges across the width: at the top and the bottom of the depth.
    void IAcrossWidth(const TSectionShape& s) {
        const double w = s.WidthEdit / 2, d = s.Depth / 2;
        // The flange thickness stays whole because it is measured in from the edge, while the web
        // is halved because it lies centred on the axis.
        const double tf = s.FlangeThickness, tw = s.WebThickness / 2;
        // The flanges must leave room for a web between them, hence tf < d with d the half depth.
        // For a depth of 200 and tf = 10, the flanges cover y from -100 to -90 and from 90 to 100,
        // and the web fills the gap.
        DrawI(s, s.WebThickness < s.WidthEdit && tf < d,
              {{{-w, -d, w, -d + tf}, {-w, d - tf, w, d}, {-tw, -d + tf, tw, d - tf}}},
              {{-w, -d},
               {w, -d},
               {w, -d + tf},
               {tw, -d + tf},
               {tw, d - tf},
               {w, d - tf},
               {w, d},
               {-w, d},
               {-w, d - tf},
               {-tw, d - tf},
               {-tw, -d + tf},
               {-w, -d + tf}});
    }

    // Flanges across the depth: at the left and the right of the width.
    void IAcrossDepth(const TSectionShape& s) {
        const double w = s.WidthEdit / 2, d = s.Depth / 2;
        const double tf = s.FlangeThickness, tw = s.WebThickness / 2;
        // The same construction with the axes exchanged: the web is now limited by the depth and
        // the flanges by half the width.
        DrawI(s, s.WebThickness < s.Depth && tf < w,
              {{{-w, -d, -w + tf, d}, {w - tf, -d, w, d}, {-w + tf, -tw, w - tf, tw}}},
              {{-w, -d},
               {-w + tf, -d},
               {-w + tf, -tw},
               {w - tf, -tw},
               {w - tf, -d},
               {w, -d},
               {w, d},
               {w - tf, d},
               {w - tf, tw},
               {-w + tf, tw},
               {-w + tf, d},
               {-w, d}});
    }

    // An I section: its two flanges and web (rectangles by two corners) and
    // its outline, or the outer rectangle when it is not valid.
    void DrawI(const TSectionShape& s, bool valid,
               const std::array<std::array<double, 4>, 3>& parts,
               const std::vector<std::array<double, 2>>& outline) {
        if (!valid) {
            OuterRect(s);
            return;
        }
        // Filling comes before the outline, since a later fill would paint over the lines.
        StartFill();
        for (const auto& r : parts)
            BrushRect(r[0], r[1], r[2], r[3]);
        ClosedOutline(outline);
    }

    TSectionCanvas& c;
    int xc;
    int yc;
    double f;
    const TPartStyle& fStyle;
};

void ComputeExtents(const TSectionDrawInput& in, TSectionDrawing& d) {
    const int type = in.sectiontype;
    // Starts from the equivalent circle, which is drawn for every type that is drawn at all.
    d.xmin = d.ymin = -in.Top.EqDiameter / 2;
    d.xmax = d.ymax = in.Top.EqDiameter / 2;
    // A round steel shape, kind 3, is drawn from its diameters alone, so its width and depth do
    // not count.
    if (type == 2 || type == 3 || type == 4 || (type == 5 && in.SteelKind < 3)) {
        Widen(d.xmin, d.xmax, in.Top.WidthEdit);
        Widen(d.ymin, d.ymax, in.Top.Depth);
    }
    // Both parts count whichever one is chosen for display, so switching between them does not
    // change the scale.
    if (in.sectiontapered > 0) {
        Widen(d.xmin, d.xmax, in.Bottom.EqDiameter);
        Widen(d.ymin, d.ymax, in.Bottom.EqDiameter);
        if (type > 1) {
            Widen(d.xmin, d.xmax, in.Bottom.WidthEdit);
            Widen(d.ymin, d.ymax, in.Bottom.Depth);
        }
    }
}

} // namespace

TSectionDrawing DrawElasticSection(const TSectionDrawInput& input, int clientWidth,
                                   int clientHeight) {
    TSectionDrawing drawing;
    if (!Finite(input.Top) || !Finite(input.Bottom))
        return drawing;
    ComputeExtents(input, drawing);
    // A zero extent would be a division by zero in the scale below. Returning here leaves Empty at
    // its default of true.
    if (drawing.xmax == drawing.xmin || drawing.ymax == drawing.ymin)
        return drawing;
    // The smaller ratio makes both directions fit. In a 400 by 300 area with extents of 200 by
    // 100, the ratios are 360 / 200 = 1.8 and 260 / 100 = 2.6, so the scale is 1.8.
    drawing.fact = std::min((clientWidth - 2.0 * kMargin) / (drawing.xmax - drawing.xmin),
                            (clientHeight - 2.0 * kMargin) / (drawing.ymax - drawing.ymin));
    drawing.xcent = RoundPixel(clientWidth / 2.0).value_or(0);
    drawing.ycent = RoundPixel(clientHeight / 2.0).value_or(0);
    drawing.Empty = false;

    // A steel shape has one part only, whatever the choice.
    const bool steel = input.sectiontype == 5;
    const bool tapered = input.sectiontapered > 0 && !steel;
    const int type = DrawnType(input);
    TSectionCanvas canvas;
    // Choosing the bottom leaves out the top and choosing the top leaves out the bottom; with
    // neither chosen the bottom goes over the top. A section that is not tapered shows its top
    // values whatever the choice.
    if (!(tapered && input.BottomChosen))
        TPartDrawer(canvas, drawing, kTopStyle).Draw(type, input.Top);
    if (tapered && !input.TopChosen)
        TPartDrawer(canvas, drawing, kBottomStyle).Draw(type, input.Bottom);
    // Moves the list out of the canvas, so this must follow the last drawing call.
    drawing.Ops = canvas.TakeOps();
    return drawing;
}

// ---- The primitives ----

void TSectionCanvas::DrawLine(int xcent, int ycent, double fact, double x1, double y1, double x2,
                              double y2) {
    // The origin is subtracted here, so primitives that call DrawLine must pass plain model
    // coordinates or the offset would be applied twice.
    const auto a = ToPixel(xcent, ycent, fact, x1 - OriginX, y1 - OriginY);
    const auto b = ToPixel(xcent, ycent, fact, x2 - OriginX, y2 - OriginY);
    if (a && b)
        DrawPixelLine(*a, *b);
}

void TSectionCanvas::DrawPixelLine(TPixel a, TPixel b) {
    // The lines of every primitive end up here, so this one test makes a clear pen suppress all
    // edges.
    if (PenStyle == TPenStyle::Clear)
        return;
    TSectionDrawOp op;
    op.Kind = TSectionDrawOp::TKind::Line;
    op.Color = PenColor;
    op.Dashed = PenStyle == TPenStyle::Dash;
    op.Points[0] = a;
    op.Points[1] = b;
    fOps.push_back(op);
}

void TSectionCanvas::DrawPolygon(int xcent, int ycent, double fact, int nsides,
                                 const std::vector<double>& xx, const std::vector<double>& yy) {
    // Limits the count to the coordinates present in both vectors. With zero or fewer sides the
    // loop does not run, so the modulus by n never divides by zero.
    const int n = std::min<int>(nsides, static_cast<int>(std::min(xx.size(), yy.size())));
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        DrawLine(xcent, ycent, fact, xx[i], yy[i], xx[j], yy[j]);
    }
}

void TSectionCanvas::DrawBrushPolygon(int xcent, int ycent, double fact, int nsides,
                                      const std::vector<double>& xx,
                                      const std::vector<double>& yy) {
    const int n = std::min<int>(nsides, static_cast<int>(std::min(xx.size(), yy.size())));
    if (n < 1)
        return;
    TSectionDrawOp op;
    op.Kind = TSectionDrawOp::TKind::Polygon;
    op.Color = BrushColor;
    for (int i = 0; i < n; ++i) {
        const auto p = ToPixel(xcent, ycent, fact, xx[i] - OriginX, yy[i] - OriginY);
        // One vertex without a pixel drops the whole polygon, edges included, because nothing has
        // been added to the list yet.
        if (!p)
            return;
        op.Vertices.push_back(*p);
    }
    fOps.push_back(std::move(op));
    DrawPolygon(xcent, ycent, fact, nsides, xx, yy);
}

void TSectionCanvas::DrawRect(int xcent, int ycent, double fact, double x1, double y1, double x2,
                              double y2) {
    // Each side is a separate line, so a corner without a pixel removes just the two sides that
    // meet there.
    DrawLine(xcent, ycent, fact, x1, y1, x1, y2);
    DrawLine(xcent, ycent, fact, x1, y2, x2, y2);
    DrawLine(xcent, ycent, fact, x2, y2, x2, y1);
    DrawLine(xcent, ycent, fact, x2, y1, x1, y1);
}

void TSectionCanvas::DrawBrushQuad(int xcent, int ycent, double fact, double x1, double y1,
                                   double x2, double y2, double x3, double y3, double x4,
                                   double y4) {
    // All four corners are converted before anything is added, so a failing corner leaves out the
    // fill and its edges together.
    const std::array<std::optional<TPixel>, 4> corners = {
        ToPixel(xcent, ycent, fact, x1 - OriginX, y1 - OriginY),
        ToPixel(xcent, ycent, fact, x2 - OriginX, y2 - OriginY),
        ToPixel(xcent, ycent, fact, x3 - OriginX, y3 - OriginY),
        ToPixel(xcent, ycent, fact, x4 - OriginX, y4 - OriginY)};
    TSectionDrawOp op;
    op.Kind = TSectionDrawOp::TKind::Fill;
    op.Color = BrushColor;
    for (int i = 0; i < 4; ++i) {
        if (!corners[i])
            return;
        op.Points[i] = *corners[i];
    }
    // The fill is added before its edges so that they lie on top of it.
    fOps.push_back(op);
    DrawLine(xcent, ycent, fact, x1, y1, x2, y2);
    DrawLine(xcent, ycent, fact, x2, y2, x3, y3);
    DrawLine(xcent, ycent, fact, x3, y3, x4, y4);
    DrawLine(xcent, ycent, fact, x4, y4, x1, y1);
}

void TSectionCanvas::DrawBrushRect(int xcent, int ycent, double fact, double x1, double y1,
                                   double x2, double y2) {
    // The corners go round the rectangle in sequence; a diagonal order would make the
    // quadrilateral cross itself.
    DrawBrushQuad(xcent, ycent, fact, x1, y1, x1, y2, x2, y2, x2, y1);
}

void TSectionCanvas::DrawCircle(int xcent, int ycent, double fact, double Diameter) {
    const double r = Diameter / 2;
    for (int k = 0; k < kCircleLines; ++k) {
        // Each step is 11.25 degrees. With a radius of 100 the first line runs from (100, 0) to
        // about (98.08, 19.51), and the last one ends back at the start.
        const double a = k * 2 * kPi / kCircleLines;
        const double b = (k + 1) * 2 * kPi / kCircleLines;
        DrawLine(xcent, ycent, fact, r * std::cos(a), r * std::sin(a), r * std::cos(b),
                 r * std::sin(b));
    }
}

void TSectionCanvas::DrawBrushCircle(int xcent, int ycent, double fact, double Diameter,
                                     double Diameteri) {
    const double r = Diameter / 2;
    const double ri = Diameteri / 2;
    for (int k = 0; k < kCircleLines; ++k) {
        const double a = k * 2 * kPi / kCircleLines;
        const double b = (k + 1) * 2 * kPi / kCircleLines;
        // Goes out to in along angle a and in to out along angle b. Neighbouring sectors compute
        // their shared side from the same angle, so they meet on the same pixels without a gap.
        DrawBrushQuad(xcent, ycent, fact, r * std::cos(a), r * std::sin(a), ri * std::cos(a),
                      ri * std::sin(a), ri * std::cos(b), ri * std::sin(b), r * std::cos(b),
                      r * std::sin(b));
    }
}
