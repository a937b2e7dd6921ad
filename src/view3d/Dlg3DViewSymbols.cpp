// The axes and the pile-head connection symbols of the 3D view. Their sizes
// are in screen pixels, so that they keep their size under any zoom.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kAxisPixels = 80.0;
constexpr double kLocalAxisPixels = 40.0;
// A connection symbol: along the pile and across it.
constexpr double kSymbolLength = 40.0;
constexpr double kSymbolWidth = 30.0;
constexpr int kDiscSteps = 16;
// Pile-head connection codes.
constexpr int kPinned = 1;
constexpr int kFixed = 2;
constexpr int kSpring = 3;

// Draws a connection symbol in the plane of the local X axis and the Y axis
// (ikode 1, green) or the Z axis (ikode 2, red): a point is (along X, along
// the second axis); L and W are the symbol's sizes in drawing units.
struct TSymbolPlane {
    TDlg3DView& View;
    int ikode;
    double L;
    double W;

    // Sets the symbol's colour.
    TSymbolPlane(TDlg3DView& view, int kode)
        : View(view), ikode(kode), L(kSymbolLength * view.PixelSize()),
          W(kSymbolWidth * view.PixelSize()) {
        if (ikode == 2)
            View.GL.Color(1.0, 0.0, 0.0, 0.0);
        else
            View.GL.Color(0.0, 1.0, 0.0, 0.0);
    }
    void Line(double a0, double b0, double a1, double b1) const {
        if (ikode == 2)
            View.DrawLine(a0, 0.0, b0, a1, 0.0, b1);
        else
            View.DrawLine(a0, b0, 0.0, a1, b1, 0.0);
    }
    void Vertex(double a, double b) const {
        if (ikode == 2)
            View.GL.Vertex3(a, 0.0, b);
        else
            View.GL.Vertex3(a, b, 0.0);
    }
    // The two legs of the pin and the spring.
    void Legs() const {
        Line(L, 0.0, 0.0, 0.0);
        Line(0.0, 0.0, 0.0, W);
    }
};

} // namespace

double TDlg3DView::PixelSize() const {
    const double scale = ViewZoom * FitScale;
    return scale != 0.0 ? 1.0 / scale : 1.0;
}

void TDlg3DView::DrawAxes() {
    const double l = kAxisPixels * PixelSize();
    GL.Color(0.0, 0.0, 1.0, 1.0);
    DrawLine(0.0, 0.0, 0.0, l, 0.0, 0.0);
    GL.WriteText(l, 0.0, 0.0, "X");
    GL.Color(0.0, 1.0, 0.0, 0.0);
    DrawLine(0.0, 0.0, 0.0, 0.0, l, 0.0);
    GL.WriteText(0.0, l, 0.0, "Y");
    GL.Color(1.0, 0.0, 0.0, 0.0);
    DrawLine(0.0, 0.0, 0.0, 0.0, 0.0, l);
    GL.WriteText(0.0, 0.0, l, "Z");
}

void TDlg3DView::DrawAxesLocal(int kode) {
    const double l = kLocalAxisPixels * PixelSize();
    if (kode == 1)
        GL.Color(0.0, 0.0, 0.0, 1.0);
    else
        GL.Color(0.0, 0.0, 1.0, 1.0);
    DrawLine(0.0, 0.0, 0.0, l, 0.0, 0.0);
    GL.Color(0.0, 1.0, 0.0, 0.0);
    DrawLine(0.0, 0.0, 0.0, 0.0, l, 0.0);
    GL.Color(1.0, 0.0, 0.0, 0.0);
    DrawLine(0.0, 0.0, 0.0, 0.0, 0.0, l);
}

void TDlg3DView::DrawPileHeadConnections(int np) {
    const auto draw = [this](int code, int ikode) {
        switch (code) {
        case kPinned:
            DrawPinned(ikode);
            break;
        case kFixed:
            DrawFixed(ikode);
            break;
        case kSpring:
            DrawSpring(ikode);
            break;
        default:
            break;
        }
    };
    if (!GroupData)
        return;
    if (GroupData->K2D3D == 2) {
        draw(GetConnection2D(np), 1);
    } else {
        draw(GetConnection3Dz(np), 1);
        draw(GetConnection3Dy(np), 2);
    }
}

void TDlg3DView::DrawFixed(int ikode) {
    const TSymbolPlane plane(*this, ikode);
    const double L = plane.L;
    const double W = plane.W;
    plane.Line(0.0, 0.0, L, 0.0);
    plane.Line(L, 0.0, L, W);
    plane.Line(L, W, 0.0, W);
    plane.Line(0.0, W, 0.0, 0.0);
    plane.Line(L / 4.0, 0.0, 0.0, W / 3.0);
    plane.Line(2.0 * L / 4.0, 0.0, 0.0, 2.0 * W / 3.0);
    plane.Line(3.0 * L / 4.0, 0.0, 0.0, W);
    plane.Line(L, 0.0, L / 4.0, W);
    plane.Line(L, W / 3.0, 2.0 * L / 4.0, W);
    plane.Line(L, 2.0 * W / 3.0, 3.0 * L / 4.0, W);
}

void TDlg3DView::DrawPinned(int ikode) {
    const TSymbolPlane plane(*this, ikode);
    const double L = plane.L;
    const double W = plane.W;
    plane.Legs();
    // The hypotenuse dashed over its eighths 0-1, 2-3, 5-6 and 7-8.
    const auto at = [L, W](double eighths) {
        const double f = eighths / 8.0;
        return std::array<double, 2>{L - f * L, f * W};
    };
    constexpr std::array<std::array<double, 2>, 4> kDashes{{{0, 1}, {2, 3}, {5, 6}, {7, 8}}};
    for (const auto& dash : kDashes) {
        const auto p = at(dash[0]);
        const auto q = at(dash[1]);
        plane.Line(p[0], p[1], q[0], q[1]);
    }
    // The disc at the middle of the hypotenuse, wound both ways so that it
    // shows from either side.
    const double r = std::hypot(L, W) / 8.0;
    const double ca = L / 2.0;
    const double cb = W / 2.0;
    GL.glBegins(GLC::TRIANGLE_FAN);
    plane.Vertex(ca, cb);
    for (const int sense : {1, -1})
        for (int k = 0; k <= kDiscSteps; ++k) {
            const double t = sense * 2.0 * std::numbers::pi * k / kDiscSteps;
            plane.Vertex(ca + r * std::sin(t), cb + r * std::cos(t));
        }
    GL.glEnds();
}

void TDlg3DView::DrawSpring(int ikode) {
    const TSymbolPlane plane(*this, ikode);
    const double L = plane.L;
    const double W = plane.W;
    plane.Legs();
    // A zigzag along the hypotenuse from (L, 0) to (0, W): eight steps s with
    // side moves p perpendicular to it.
    const double sa = -L / 8.0, sb = W / 8.0;
    const double pa = W / 8.0, pb = L / 8.0;
    double a = L, b = 0.0;
    const auto stroke = [&](double steps, double side) {
        const double a1 = a + steps * sa + side * pa;
        const double b1 = b + steps * sb + side * pb;
        plane.Line(a, b, a1, b1);
        a = a1;
        b = b1;
    };
    stroke(1.0, 0.0);
    stroke(0.5, 0.5);
    for (int k = 0; k < 5; ++k)
        stroke(1.0, k % 2 == 0 ? -1.0 : 1.0);
    stroke(0.5, 0.5);
    stroke(1.0, 0.0);
}
