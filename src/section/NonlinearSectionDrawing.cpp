/*
 * Turns a nonlinear section into a list of drawing operations scaled to a client area. The drawer
 * first fixes the centre pixel and draws the lettered axes, which need no scale. If the section
 * has a finite, nonzero extent both ways, it then sets the scale and the canvas origin, paints
 * shapes, bars and strands in that order, and repeats the axes. The helpers share the centre, the
 * scale and one canvas whose pen, brush and origin persist from call to call, so each sets its
 * pens before drawing. Later operations cover earlier ones, which makes the order of calls part of
 * the picture.
 */
#include "section/NonlinearSectionDrawing.h"

#include "platform/PixelRound.h"
#include "section/NonlinearSection.h"

#include <algorithm>
#include <cmath>

namespace {

using TPenStyle = TSectionCanvas::TPenStyle;
namespace C = DrawColor;

constexpr int kMargin = 40; // pixels on every side

// A value that RoundPixel gives no pixel for becomes 0, so the coordinates stay defined.
int Round(double value) {
    return RoundPixel(value).value_or(0);
}

class TNonlinearDrawer {
public:
    TNonlinearDrawer(const TNonlinearSection& section, int w, int h) : s(section), W(w), H(h) {}

    TNonlinearDrawing Draw() {
        TNonlinearDrawing result;
        result.Drawing.Empty = false;
        // The centre must be set before the first Axes call, which starts both axes there.
        xcent = Round(W / 2.0);
        ycent = Round(H / 2.0);
        result.Drawing.xcent = xcent;
        result.Drawing.ycent = ycent;
        Axes(true);
        // Equal extents would divide by zero below, and an infinite or NaN extent would give a
        // useless scale. In these cases fact, xxc and yyc stay 0 and the axes alone are drawn.
        const bool sized = s.xxmax != s.xxmin && s.yymax != s.yymin &&
                           std::isfinite(s.xxmax - s.xxmin) && std::isfinite(s.yymax - s.yymin);
        if (sized) {
            // The smaller of the two scales lets both directions fit. For a 480 by 380 area, 400
            // by 300 pixels remain inside the margins; a section 20 wide and 30 high gives 20 and
            // 10, so fact is 10 and it covers 200 by 300 pixels.
            fact = std::min((W - 2.0 * kMargin) / (s.xxmax - s.xxmin),
                            (H - 2.0 * kMargin) / (s.yymax - s.yymin));
            result.xxc = (s.xxmax + s.xxmin) / 2;
            result.yyc = (s.yymax + s.yymin) / 2;
            // The canvas origin must be in place before Shapes, so that the middle of the extents
            // falls on the centre pixel.
            c.OriginX = result.xxc;
            c.OriginY = result.yyc;
            result.Drawing.fact = fact;
            result.Drawing.xmin = s.xxmin;
            result.Drawing.xmax = s.xxmax;
            result.Drawing.ymin = s.yymin;
            result.Drawing.ymax = s.yymax;
            Shapes();
            Bars();
            Strands();
            Axes(false);
        }
        result.Drawing.Ops = c.TakeOps();
        return result;
    }

private:
    // ---- Pens and brushes ----
    void Fill(TDrawColor color) {
        // The clear pen keeps the brush shape free of a border; the outline follows as an
        // operation of its own.
        c.PenStyle = TPenStyle::Clear;
        c.BrushColor = color;
    }
    void Outline() {
        c.PenStyle = TPenStyle::Solid;
        c.PenColor = C::Black;
    }
    void Pen(TDrawColor color) {
        c.PenStyle = TPenStyle::Solid;
        c.PenColor = color;
    }

    // ---- Filled shapes, each filled and then outlined ----
    void Disc(double d, TDrawColor color) {
        Fill(color);
        c.DrawBrushCircle(xcent, ycent, fact, d, 0);
        Outline();
        c.DrawCircle(xcent, ycent, fact, d);
    }
    // The wall counts on both sides, so the inner diameter is d - 2t: with d = 24 and t = 0.5 it
    // is 23. The inside is left unpainted and shows what was drawn before.
    void Ring(double d, double t, TDrawColor color) {
        Fill(color);
        c.DrawBrushCircle(xcent, ycent, fact, d, d - 2 * t);
        Outline();
        c.DrawCircle(xcent, ycent, fact, d);
        c.DrawCircle(xcent, ycent, fact, d - 2 * t);
    }
    void Box(double x1, double y1, double x2, double y2, TDrawColor color) {
        Fill(color);
        c.DrawBrushRect(xcent, ycent, fact, x1, y1, x2, y2);
        Outline();
        c.DrawRect(xcent, ycent, fact, x1, y1, x2, y2);
    }
    void Outline(double x1, double y1, double x2, double y2) {
        Outline();
        c.DrawRect(xcent, ycent, fact, x1, y1, x2, y2);
    }
    // The corners come from the section's own coordx and coordy, so they must match the current
    // dimensions before the drawing is made.
    void Polygon(TDrawColor color) {
        Fill(color);
        c.DrawBrushPolygon(xcent, ycent, fact, s.nsides, s.coordx, s.coordy);
        Outline();
        c.DrawPolygon(xcent, ycent, fact, s.nsides, s.coordx, s.coordy);
    }

    // ---- Step 6: the section's shapes ----
    void Shapes() {
        // The tests run from the outside in, since each shape covers the one before: casing,
        // concrete, void, then embedded steel.
        const int k = s.isection;
        const double w = s.widthd, h = s.heightd;
        if (k == nkRectangularConcrete)
            Box(-w / 2, -h / 2, w / 2, h / 2, C::Silver);
        if (k == nkRoundCased)
            Ring(s.diametercasing, s.thicknesscasing, C::Gray);
        if (k == nkRoundConcrete || k == nkRoundCased || k == nkRoundPrestressed)
            Disc(s.diameter, C::Silver);
        if (k == nkSquarePrestressed || k == nkOctagonalPrestressed)
            Polygon(C::Silver);
        // The range test relies on the prestressed kinds having consecutive values. The void is a
        // white disc over the concrete, not a hole in it.
        if (k >= nkRoundPrestressed && k <= nkOctagonalPrestressed)
            Disc(s.voiddiameter, C::White);
        // The steel choice isteel counts only inside a round cased section; for other kinds its
        // value is ignored here.
        const bool embedded = k == nkRoundCased;
        const bool hollowCore = embedded && s.ifillcore == 0;
        if (k == nkSteelPipe || (embedded && s.isteel == esPipe))
            Pipe(hollowCore);
        if (k == nkSteelIH || (embedded && s.isteel == esIH))
            Polygon(C::Gray);
        if (k == nkSteelShape || (embedded && s.isteel == esShape))
            DatabaseShape(hollowCore);
    }

    void Pipe(bool hollowCore) {
        Ring(s.diametersteel, s.thicknesssteel, C::Gray);
        // The ring leaves its inside unpainted, so the concrete disc drawn earlier would show
        // there; a white disc hides it when the core is not filled. A bare steel pipe needs none.
        if (hollowCore)
            Disc(s.diametersteel - 2 * s.thicknesssteel, C::White);
    }

    void DatabaseShape(bool hollowCore) {
        const bool tube = s.AISCitype == sfHSS || s.AISCitype == sfPIPE;
        if (tube && s.AISCround) {
            Pipe(hollowCore);
            return;
        }
        // The walls are four strips that do not overlap, leaving the inside unpainted. With w = 8,
        // h = 6 and tw = tf = 0.5, the first strip spans y from -3 to -2.5 at full width, and the
        // side strips run from -2.5 to 2.5 between the two full-width ones.
        if (s.AISCitype == sfHSS) {
            const double w = s.widthd, h = s.heightd, tw = s.webthick, tf = s.flangethick;
            Fill(C::Gray);
            c.DrawBrushRect(xcent, ycent, fact, -w / 2, -h / 2, w / 2, -h / 2 + tf);
            c.DrawBrushRect(xcent, ycent, fact, -w / 2, -h / 2 + tf, -w / 2 + tw, h / 2 - tf);
            c.DrawBrushRect(xcent, ycent, fact, w / 2 - tw, -h / 2 + tf, w / 2, h / 2 - tf);
            c.DrawBrushRect(xcent, ycent, fact, -w / 2, h / 2 - tf, w / 2, h / 2);
            Outline(-w / 2, -h / 2, w / 2, h / 2);
            Outline(-w / 2 + tw, -h / 2 + tf, w / 2 - tw, h / 2 - tf);
            if (hollowCore)
                Box(-w / 2 + tw, -h / 2 + tf, w / 2 - tw, h / 2 - tf, C::White);
            return;
        }
        Polygon(C::Gray);
        // The line at x = 0 separates the two angles, which the polygon gives as one outline. With
        // heightd = 6 and yc = 1.5 it runs from -1.5 to 4.5.
        if (s.AISCitype == sf2L) {
            Outline();
            c.DrawLine(xcent, ycent, fact, 0, -s.yc, 0, s.heightd - s.yc);
        }
    }

    // ---- Steps 7 and 8: bars, confinement, strands ----
    // A disc of diameter d about the model point (x, y), placed by its
    // centre's pixel.
    void SmallDisc(double x, double y, double d, TDrawColor color) {
        const int px = xcent + Round(x * fact);
        const int py = ycent + Round(y * fact);
        const double ox = c.OriginX, oy = c.OriginY;
        // The pixel centre is already final, so the origin is zeroed to keep the canvas from
        // shifting the disc again. It must be restored afterwards, because the confining steel is
        // drawn with it after the bars.
        c.OriginX = c.OriginY = 0;
        Fill(color);
        c.DrawBrushCircle(px, py, fact, d, 0);
        Outline();
        c.DrawCircle(px, py, fact, d);
        c.OriginX = ox;
        c.OriginY = oy;
    }

    void Bars() {
        const int k = s.isection;
        if (!(k == nkRectangularConcrete || k == nkRoundConcrete || k == nkRoundCased))
            return;
        // Written as a negated comparison, the area test also turns away NaN.
        if (s.nreinf <= 0 || !(s.areareinf > 0))
            return;
        const int n = Count(s.nreinf, {&s.coordxreinf, &s.coordyreinf, &s.diambreinf});
        for (int i = 0; i < n; ++i)
            SmallDisc(s.coordxreinf[i], s.coordyreinf[i], s.diambreinf[i], C::Red);
        if (s.kodeconfined != 1 || s.nreinftrans <= 0)
            return;
        // The hoop's inner face lies at the cover. With diameter 30, cover 3 and hoop bar 0.5 the
        // outer diameter is 25 and the inner 24. A round cased section gets no confinement drawn.
        if (k == nkRectangularConcrete)
            RectangularConfinement();
        else if (k == nkRoundConcrete)
            Ring(s.diameter - 2 * s.coverreinf + 2 * s.diamreinftrans, s.diamreinftrans, C::Olive);
    }

    void Leg(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, C::Olive); }

    void RectangularConfinement() {
        const double cv = s.coverreinf, d = s.diamreinf, t = s.diamreinftrans;
        const double w = s.widthd, h = s.heightd;
        const int nx = s.nreinftransX, ny = s.nreinftransY;
        // With two or more legs each way, the outer legs join into one closed hoop. The first and
        // last strips include the corners, so the side strips run just between them.
        if (nx >= 2 && ny >= 2) {
            Fill(C::Olive);
            c.DrawBrushRect(xcent, ycent, fact, -w / 2 + cv - t, -h / 2 + cv - t, w / 2 - cv + t,
                            -h / 2 + cv);
            c.DrawBrushRect(xcent, ycent, fact, -w / 2 + cv - t, -h / 2 + cv, -w / 2 + cv,
                            h / 2 - cv);
            c.DrawBrushRect(xcent, ycent, fact, w / 2 - cv, -h / 2 + cv, w / 2 - cv + t,
                            h / 2 - cv);
            c.DrawBrushRect(xcent, ycent, fact, -w / 2 + cv - t, h / 2 - cv, w / 2 - cv + t,
                            h / 2 - cv + t);
            Outline(-w / 2 + cv - t, -h / 2 + cv - t, w / 2 - cv + t, h / 2 - cv + t);
            Outline(-w / 2 + cv, -h / 2 + cv, w / 2 - cv, h / 2 - cv);
            // The hoop already stands for the two outer legs, so nx - 2 remain, evenly spaced.
            // With w = 22, cv = 2 and nx = 4, x is -3 and 3; for d = 1 and t = 0.5 the first leg
            // spans -4 to -3.5, beside the bar instead of across it.
            for (int j = 1; j <= nx - 2; ++j) {
                const double x = -w / 2 + cv + j * (w - 2 * cv) / (nx - 1);
                Leg(x - d / 2 - t, -h / 2 + cv - t, x - d / 2, h / 2 - cv + t);
            }
            for (int j = 1; j <= ny - 2; ++j) {
                const double y = -h / 2 + cv + j * (h - 2 * cv) / (ny - 1);
                Leg(-w / 2 + cv - t, y - d / 2 - t, w / 2 - cv + t, y - d / 2);
            }
            return;
        }
        // Without a hoop each leg stands alone. A single leg goes to the middle, which also avoids
        // dividing by nx - 1 = 0; a count of 0 draws none.
        for (int j = 0; j < nx; ++j) {
            const double x = nx == 1 ? 0.0 : -w / 2 + cv + j * (w - 2 * cv) / (nx - 1);
            // The last leg lies on the far side of its bar, mirroring the first. With w = 22, cv =
            // 2, d = 1, t = 0.5 and nx = 2, the legs span -10 to -9.5 and 9.5 to 10.
            if (nx >= 2 && j == nx - 1)
                Leg(x + d / 2, -h / 2 + cv - t, x + d / 2 + t, h / 2 - cv + t);
            else
                Leg(x - d / 2 - t, -h / 2 + cv - t, x - d / 2, h / 2 - cv + t);
        }
        for (int j = 0; j < ny; ++j) {
            const double y = ny == 1 ? 0.0 : -h / 2 + cv + j * (h - 2 * cv) / (ny - 1);
            if (ny >= 2 && j == ny - 1)
                Leg(-w / 2 + cv - t, y + d / 2, w / 2 - cv + t, y + d / 2 + t);
            else
                Leg(-w / 2 + cv - t, y - d / 2 - t, w / 2 - cv + t, y - d / 2);
        }
    }

    void Strands() {
        if (s.isection < nkRoundPrestressed || s.isection > nkOctagonalPrestressed)
            return;
        if (s.nstrand <= 0 || !(s.areastrand > 0))
            return;
        const int n = Count(s.nstrand, {&s.coordxstrand, &s.coordystrand, &s.diambstrand});
        for (int i = 0; i < n; ++i)
            SmallDisc(s.coordxstrand[i], s.coordystrand[i], s.diambstrand[i], C::Maroon);
    }

    // A count no larger than the arrays that hold its items.
    static int Count(int count, std::initializer_list<const std::vector<double>*> arrays) {
        // The shortest array sets the limit: a count of 8 with six diameters gives 6, so the
        // caller's loop cannot index past an end.
        for (const std::vector<double>* a : arrays)
            count = std::min(count, static_cast<int>(a->size()));
        return count;
    }

    // ---- Steps 3 and 9: the axes ----
    void Line(int x1, int y1, int x2, int y2) { c.DrawPixelLine({x1, y1}, {x2, y2}); }

    // Works in pixels alone, without fact or the canvas origin, so it can run before a scale
    // exists and for a section without size.
    void Axes(bool letters) {
        Pen(C::Green);
        Line(xcent, ycent, W - 10, ycent);
        Line(W - 10, ycent, W - 20, ycent + 10);
        Line(W - 10, ycent, W - 20, ycent - 10);
        if (letters) {
            // The letter Y is a long stroke and a short one that meets it at its midpoint, (W -
            // 13, ycent + 20).
            Line(W - 16, ycent + 25, W - 10, ycent + 15);
            Line(W - 16, ycent + 15, W - 13, ycent + 20);
        }
        Pen(C::Red);
        Line(xcent, ycent, xcent, H - 10);
        Line(xcent, H - 10, xcent + 10, H - 20);
        Line(xcent, H - 10, xcent - 10, H - 20);
        if (letters) {
            Line(xcent + 15, H - 18, xcent + 21, H - 18);
            Line(xcent + 21, H - 18, xcent + 15, H - 10);
            Line(xcent + 15, H - 10, xcent + 21, H - 10);
        }
    }

    const TNonlinearSection& s;
    const int W;
    const int H;
    int xcent = 0;
    int ycent = 0;
    // Pixels per model unit; 0 until Draw has found a usable extent.
    double fact = 0;
    TSectionCanvas c;
};

} // namespace

TNonlinearDrawing DrawNonlinearSection(const TNonlinearSection& section, int clientWidth,
                                       int clientHeight) {
    return TNonlinearDrawer(section, clientWidth, clientHeight).Draw();
}
