// The legends of the pile and cap contours, in window pixels: drawn after
// the scene with only the frame's turn of -90 degrees about the view axis
// applied, so a vertex's first coordinate runs down the window and its
// second to the right, from the window's centre.

#include "view3d/Dlg3DView.h"

#include "view3d/ContourRamp.h"
#include "view3d/PictureLayout.h"
#include "view3d/SceneResults.h"

#include <cmath>
#include <string>

namespace {

// The box's margins from the window's right and top edges.
constexpr int LegendMarginRight = 40;
constexpr int LegendMarginTop = 40;
constexpr int kLabelSpacing = 25;
constexpr int kStripTop = 45;

struct TLegendContent {
    double Min;
    double Inc;
    int Div;
    const std::string& Title;
    const std::string& Units;
};

// The extra width of labels with more digits than the box holds.
int ExtraWidth(int numbermode, int numberdigits) {
    if (numbermode == 1 && numberdigits > 6)
        return numberdigits - 7;
    if (numbermode == 2 && numberdigits > 2)
        return numberdigits - 3;
    return 0;
}

class TLegendDrawing {
public:
    TLegendDrawing(TDlg3DView& view, const TLegendContent& content)
        : v(view), gl(view.GL), c(content) {
        const int e = ExtraWidth(v.i_numbermode, v.i_numberdigits);
        fWidth = 140 + 6 * e;
        fHeight = kLabelSpacing * c.Div + 80;
        fCharWidth = (100.0 + 6 * e) / 16.0;
        fTop = LegendMarginTop - RoundHalfEven(gl.GetWindowHeight() / 2.0);
        fLeft = RoundHalfEven(gl.GetWindowWidth() / 2.0) - LegendMarginRight - fWidth;
    }

    void Draw() {
        gl.Color(0.0, 0.0, 0.0, 1.0);
        DrawBox();
        DrawCentred(15, c.Title);
        DrawCentred(30, c.Units);
        DrawLabels();
        DrawStrip();
    }

private:
    // A point d pixels below the box's top and r right of its left edge.
    void Vertex(double d, double r) { gl.Vertex3(fTop + d, fLeft + r, 0.0); }

    void DrawBox() {
        gl.glBegins(GLC::LINE_STRIP);
        Vertex(0, 0);
        Vertex(0, fWidth);
        Vertex(fHeight, fWidth);
        Vertex(fHeight, 0);
        Vertex(0, 0);
        gl.glEnds();
    }

    void DrawCentred(int below, const std::string& text) {
        const int centre = RoundHalfEven(fWidth / 2.0);
        const int half = RoundHalfEven(static_cast<double>(text.size()) * fCharWidth / 2.0);
        gl.WriteText(fTop + below, fLeft + centre - half, 0.0, text);
    }

    // The minimum at the top, then one increment a label downward.
    void DrawLabels() {
        double value = c.Min;
        for (int k = 0; k <= c.Div; ++k) {
            const int at = kStripTop + kLabelSpacing * k;
            gl.WriteText(fTop + at + 3, fLeft + 64, 0.0, v.GetValueLabel(value));
            gl.glBegins(GLC::LINES);
            Vertex(at, 50);
            Vertex(at, 56);
            gl.glEnds();
            value += c.Inc;
        }
    }

    // Quad k spans the percentages of labels k and k + 1, so the colour
    // beside a label is the colour its value gets in the scene.
    void DrawStrip() {
        for (int k = 0; k < c.Div; ++k) {
            const int upper = kStripTop + kLabelSpacing * k;
            const int lower = upper + kLabelSpacing;
            gl.glBegins(GLC::TRIANGLE_FAN);
            v.SetColorContours(100.0 * k / c.Div);
            Vertex(upper, 50);
            Vertex(upper, 10);
            v.SetColorContours(100.0 * (k + 1) / c.Div);
            Vertex(lower, 10);
            Vertex(lower, 50);
            gl.glEnds();
        }
    }

    TDlg3DView& v;
    TglWindow& gl;
    const TLegendContent& c;
    int fWidth = 0;
    int fHeight = 0;
    double fCharWidth = 0.0;
    int fTop = 0;
    int fLeft = 0;
};

} // namespace

void TDlg3DView::DrawContourLegend() {
    if (!PileResultsShown())
        return;
    TLegendDrawing(*this, {ContourMin, ContourInc, ContourDiv, ContourString, ContourUnitsString})
        .Draw();
}

void TDlg3DView::DrawCapContourLegend() {
    if (!CapResultsShown())
        return;
    TLegendDrawing(*this, {CapContourMin, CapContourInc, CapContourDiv, CapContourString,
                           CapContourUnitsString})
        .Draw();
}
