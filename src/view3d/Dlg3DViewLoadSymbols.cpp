// The symbols of loads, springs and specified displacements. Every kind is
// one row of a table (its options, size divisors, reference maximum, label
// offset and colours); the shapes are shared. A symbol works inside a pushed
// matrix, so the caller's matrix comes back unchanged whatever it drew.

#include "view3d/Dlg3DView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// DrawTorousZ uses its one section count both along the arc and around the tube, so a shaded half
// ring costs 40 * 40 = 1600 facets; raising this number raises that cost by its square.
constexpr int kSegments = 40;
constexpr double kPi = std::numbers::pi;
// Degrees in one radian: multiply to get the degrees that Rotate is given, divide to get back to
// radians.
constexpr double kRadian = 180.0 / kPi;
constexpr double kSurfaceAlpha = 0.6;
// Label offsets from the symbol, in pixels.
constexpr double kLabelPixels = 15.0;
constexpr double kSmallLabelPixels = 5.0;

using TRgb = std::array<double, 3>;

// Selects which of the view's two switches, shadeloading or shadesprings, decides between the
// solid and the wire form.
enum class TShade { Loading, Springs };

// One kind of symbol: where its options live in the record and how big it is.
struct TSymbolKind {
    // L / Base unscaled; L / ScaledBase * |V| / max scaled.
    double Base;
    // The two divisors may differ. With 8 and 6 and L = 24, an unscaled symbol has size 3, while a
    // scaled one at the reference maximum has size 4, both before the factor.
    double ScaledBase;
    // A value of 0 means sizes follow the value; any other value gives the fixed size. The members
    // are pointers into the record, so one table row can serve whichever view is being drawn.
    int T3DViewRecord::*Scale;
    double T3DViewRecord::*Max; // nullptr: the view's own reference (set apart)
    double T3DViewRecord::*Factor;
    bool T3DViewRecord::*Tip; // nullptr: no tip option
    bool T3DViewRecord::*Values;
    bool T3DViewRecord::*LabelColour;
    double LabelPixels;
    TShade Shade;
    // Drawn also for a value of 0 (and then at the unscaled size).
    bool DrawsZero;
    // The darker colours of specified values.
    bool Specified;
};

using R = T3DViewRecord;

// Kinds may share options yet scale apart: this row and kMoment read the same scale, factor and
// label options, but measure against FMax and MMax, so large moments do not shrink the forces.
constexpr TSymbolKind kForce{6, 6, &R::ShowConcLoadingScale, &R::FMax, &R::ConcLoadFactor,
                             &R::ShowTipLoading, &R::ShowConcLoadingValues, &R::ShowColorValues,
                             kLabelPixels, TShade::Loading, false, false};
constexpr TSymbolKind kNForce{6, 6, &R::ShowLoadNodesScale, &R::CFMax, &R::LoadNodesFactor,
                              &R::ShowTipLoadingNodes, &R::ShowLoadNodesValues,
                              &R::ShowColorLoadNodesValues, kLabelPixels, TShade::Loading,
                              false, false};
constexpr TSymbolKind kForceB{6, 6, &R::ShowConcBeamsScale, &R::FCMax, &R::ConcBeamsFactor,
                              &R::ShowTipConcLoadingBeams, &R::ShowConcBeamsValues,
                              &R::ShowColorConcLoadBeamsValues, kLabelPixels, TShade::Loading,
                              false, false};
// The divisor of 30 makes a distributed arrow a fifth the size of a concentrated one, whose
// divisor is 6, at the same factor and the same ratio of value to maximum.
constexpr TSymbolKind kDForce{30, 30, &R::ShowDistPlatesScale, &R::DFMax, &R::DistPlatesFactor,
                              &R::ShowTipLoadingPlates, &R::ShowDistPlatesValues,
                              &R::ShowColorLoadPlatesValues, kSmallLabelPixels, TShade::Loading,
                              false, false};
constexpr TSymbolKind kDForceB{30, 30, &R::ShowDistBeamsScale, &R::DBMax, &R::DistBeamsFactor,
                               &R::ShowTipLoadingBeams, &R::ShowDistBeamsValues,
                               &R::ShowColorLoadBeamsValues, kSmallLabelPixels,
                               TShade::Loading, false, false};
constexpr TSymbolKind kCSpring{30, 30, &R::ShowSpringNodesScale, &R::CSPFMax,
                               &R::SpringNodesFactor, nullptr, &R::ShowSpringNodesValues,
                               &R::ShowColorSpringNodesValues, kSmallLabelPixels,
                               TShade::Springs, false, false};
constexpr TSymbolKind kDSpring{30, 30, &R::ShowDistSpringPlatesScale, &R::SPFMax,
                               &R::DistSpringPlatesFactor, nullptr,
                               &R::ShowDistSpringPlatesValues, &R::ShowColorSpringPlatesValues,
                               kSmallLabelPixels, TShade::Springs, false, false};
constexpr TSymbolKind kDSpringB{30, 30, &R::ShowDistSpringBeamsScale, &R::BSPFMax,
                                &R::DistSpringBeamsFactor, nullptr,
                                &R::ShowDistSpringBeamsValues, &R::ShowColorSpringBeamsValues,
                                kSmallLabelPixels, TShade::Springs, false, false};
constexpr TSymbolKind kMoment{6, 6, &R::ShowConcLoadingScale, &R::MMax, &R::ConcLoadFactor,
                              nullptr, &R::ShowConcLoadingValues, &R::ShowColorValues,
                              kLabelPixels, TShade::Loading, false, false};
constexpr TSymbolKind kMomentB{6, 6, &R::ShowConcBeamsScale, &R::MCMax, &R::ConcBeamsFactor,
                               nullptr, &R::ShowConcBeamsValues,
                               &R::ShowColorConcLoadBeamsValues, kLabelPixels, TShade::Loading,
                               false, false};
constexpr TSymbolKind kNMoment{6, 6, &R::ShowLoadNodesScale, &R::CMMax, &R::LoadNodesFactor,
                               nullptr, &R::ShowLoadNodesValues, &R::ShowColorLoadNodesValues,
                               kLabelPixels, TShade::Loading, false, false};
constexpr TSymbolKind kDMoment{30, 30, &R::ShowDistPlatesScale, &R::DMMax, &R::DistPlatesFactor,
                               nullptr, &R::ShowDistPlatesValues, &R::ShowColorLoadPlatesValues,
                               kLabelPixels, TShade::Loading, false, false};
constexpr TSymbolKind kDMomentB{30, 30, &R::ShowDistBeamsScale, &R::DMBMax, &R::DistBeamsFactor,
                                nullptr, &R::ShowDistBeamsValues, &R::ShowColorLoadBeamsValues,
                                kLabelPixels, TShade::Loading, false, false};
constexpr TSymbolKind kCMSpring{30, 30, &R::ShowSpringNodesScale, &R::CSPMMax,
                                &R::SpringNodesFactor, nullptr, &R::ShowSpringNodesValues,
                                &R::ShowColorSpringNodesValues, kLabelPixels, TShade::Loading,
                                false, false};
// There is no Max in this row because the reference, CapSpecRotMax, is handed over by
// DrawSpecRotation.
constexpr TSymbolKind kSpecRotation{8, 6, &R::ShowConcLoadingScale, nullptr, &R::ConcLoadFactor,
                                    nullptr, &R::ShowConcLoadingValues, &R::ShowColorValues,
                                    kLabelPixels, TShade::Loading, true, true};
constexpr TSymbolKind kSpecRotationNode{32, 32, &R::ShowSpecDispScale, &R::SPRMax,
                                        &R::SpecDispFactor, nullptr, &R::ShowSpecDispValues,
                                        &R::ShowColorDispNodesValues, kLabelPixels,
                                        TShade::Loading, true, true};
constexpr TSymbolKind kSpecDispla{8, 6, &R::ShowConcLoadingScale, nullptr, &R::ConcLoadFactor,
                                  nullptr, &R::ShowConcLoadingValues, &R::ShowColorValues,
                                  kLabelPixels, TShade::Loading, true, true};
constexpr TSymbolKind kSpecDisplaNode{32, 32, &R::ShowSpecDispScale, &R::SPDMax,
                                      &R::SpecDispFactor, nullptr, &R::ShowSpecDispValues,
                                      &R::ShowColorDispNodesValues, kLabelPixels,
                                      TShade::Loading, true, true};

// Axis 1 is blue, 2 green, and 3 or any other number red. Specified values use 0.8 instead of full
// intensity.
TRgb AxisColour(int axis, bool specified) {
    const double c = specified ? 0.8 : 1.0;
    switch (axis) {
    case 1:
        return {0.0, 0.0, c};
    case 2:
        return {0.0, c, 0.0};
    default:
        return {c, 0.0, 0.0};
    }
}

constexpr TRgb kMagenta{1.0, 0.0, 1.0};

// Turns the frame so that its X runs along the axis (forces, springs and
// specified displacements).
void TurnAlongAxis(TglWindow& gl, int axis) {
    // Turning 90 degrees about Z carries X onto Y, and -90 about Y carries X onto Z. Axis 1 needs
    // no turn, and an unknown axis is treated like it.
    if (axis == 2)
        gl.Rotate(90.0, 0.0, 0.0, 1.0);
    else if (axis == 3)
        gl.Rotate(-90.0, 0.0, 1.0, 0.0);
}

// Turns the frame so that its z runs along the axis (moment-type symbols).
void TurnAboutAxis(TglWindow& gl, int axis) {
    // Turning 90 degrees about Y carries z onto X, and -90 about X carries z onto Y; axis 3
    // already has z in place.
    if (axis == 1)
        gl.Rotate(90.0, 0.0, 1.0, 0.0);
    else if (axis == 2)
        gl.Rotate(-90.0, 1.0, 0.0, 0.0);
}

// Azimuth about Z and elevation out of the XY plane of a vector, degrees, as
// the resultant symbols turn by them.
std::array<double, 2> ResultantAngles(double x, double y, double z, double length) {
    // The length must not be 0, since it is a divisor below; both resultant methods return before
    // calling when it is.
    const double h = std::sqrt(x * x + y * y);
    double azimuth = 0.0;
    // A vector along Z has no azimuth. Leaving it at 0 avoids dividing by 0, and the elevation
    // alone then gives 90 or 270 degrees.
    if (h != 0.0) {
        // Rounding can push the ratio slightly past 1, where acos gives NaN, hence the clamp. As
        // acos covers only 0 to 180 degrees, the sign of y picks the other half: (1, -1, 0) gives
        // 45, then 315.
        azimuth = std::acos(std::clamp(x / h, -1.0, 1.0)) * kRadian;
        if (y < 0.0)
            azimuth = 360.0 - azimuth;
    }
    // The same folding is done with z: (3, 0, -4) has h = 3 and length 5, so acos(0.6) = 53.13
    // becomes 306.87 degrees, which turns the same way as -53.13.
    double elevation = std::acos(std::clamp(h / length, -1.0, 1.0)) * kRadian;
    if (z < 0.0)
        elevation = 360.0 - elevation;
    return {azimuth, elevation};
}

// One symbol being drawn: its kind, size and colour, inside a pushed matrix.
class TSymbol {
public:
    // Construct the symbol before moving the frame. The constructor pushes and the destructor
    // pops, so translations and turns made in between are undone on leaving the scope; copying is
    // deleted because a copy would pop a second time.
    TSymbol(TDlg3DView& view, const TSymbolKind& kind, double value, double reference)
        : fView(view), fGL(view.GL), fKind(kind), fValue(value) {
        // The shorter side of the cap box sets the size, so symbols keep in proportion to the
        // model.
        const double L = std::min(view.CapBoxLength, view.CapBoxWidth);
        s = L / kind.Base;
        // A reference of 0 would be a zero divisor, and a zero value of a kind that draws zeros
        // would shrink to nothing; both fall back to the unscaled size.
        const bool scaled = view.*kind.Scale == 0 && reference != 0.0 &&
                            (!kind.DrawsZero || value != 0.0);
        // With L = 12, ScaledBase = 6, value -50 and reference 100, s is 12 / 6 * 50 / 100 = 1.
        // The sign is dropped here; the drawing functions turn it into a direction.
        if (scaled)
            s = L / kind.ScaledBase * std::abs(value) / reference;
        // The user's factor applies to scaled and unscaled symbols alike.
        s *= view.*kind.Factor;
        fGL.PushMatrix();
    }
    ~TSymbol() { fGL.PopMatrix(); }
    TSymbol(const TSymbol&) = delete;
    TSymbol& operator=(const TSymbol&) = delete;

    // The final size, in model units. The shapes take their dimensions as fractions of it, so it
    // has to be settled before anything is drawn.
    double s = 0.0;

    bool Shaded() const {
        return fKind.Shade == TShade::Springs ? fView.shadesprings : fView.shadeloading;
    }
    // Kinds without a tip option answer false, which places an arrow with its tail at the point.
    bool TipAtPoint() const { return fKind.Tip != nullptr && fView.*fKind.Tip; }
    void SetRgb(TRgb rgb) { fRgb = rgb; }
    // Lines and Surfaces set the current colour, which then stays in force. A shape must call the
    // right one again each time it changes between opaque outlines and translucent faces.
    void Lines() { fGL.Color(fRgb[0], fRgb[1], fRgb[2], 1.0); }
    void Surfaces() { fGL.Color(fRgb[0], fRgb[1], fRgb[2], kSurfaceAlpha); }

    // The value's label at (x, y, z) of the current frame, offsets of P
    // pixels given as multiples of o.
    double Offset() const { return fKind.LabelPixels * fView.PixelSize(); }
    // Needs both the caller's shown and the kind's Values option.
    void Label(double x, double y, double z, bool shown = true) {
        if (!shown || !(fView.*fKind.Values))
            return;
        // Without the depth test the text is not covered by solids in front of it. The test is
        // switched on again afterwards, whatever its state was before.
        fGL.Disable(GLC::DEPTH_TEST);
        // With the colour option on, the text takes whichever colour was set last, which after a
        // shaded symbol is the translucent surface colour.
        if (!(fView.*fKind.LabelColour))
            fGL.Color(0.0, 0.0, 0.0, 1.0);
        fGL.WriteText(x, y, z, fView.GetValueLabel(fValue));
        fGL.Enable(GLC::DEPTH_TEST);
    }
    void LabelValue(double value) { fValue = value; }

    // Runs draw with the origin moved to (x, y, z).
    template <class F> void At(double x, double y, double z, F draw) {
        // The push and pop make the shift local to draw, so successive calls each measure from the
        // symbol's own origin and do not add up.
        fGL.PushMatrix();
        fGL.Translate(x, y, z);
        draw();
        fGL.PopMatrix();
    }

private:
    TDlg3DView& fView;
    TglWindow& fGL;
    // Held by reference, so the kind must outlive the symbol; the rows of the table are namespace
    // constants and do.
    const TSymbolKind& fKind;
    double fValue;
    TRgb fRgb{0.0, 0.0, 0.0};
};

// The row's own maximum comes first, and own is used only when the row has none. If that is 0 too,
// the symbol falls back to its unscaled size.
double Reference(const TDlg3DView& view, const TSymbolKind& kind, double own) {
    return kind.Max != nullptr ? view.*kind.Max : own;
}

} // namespace

// ---- Solid primitives ----

namespace {

// Cosine and sine of 2 pi k / nSec for k = 0 to nSec. Every shaded symbol
// walks the same few section counts tens of times, so the circle is worked
// out once per count rather than per facet.
const std::vector<std::array<double, 2>>& UnitCircle(int nSec) {
    // Kept per thread, so no locking is needed. The count is the index and must not be negative.
    thread_local std::vector<std::vector<std::array<double, 2>>> circles;
    const auto n = static_cast<std::size_t>(nSec);
    // Growing the outer vector invalidates references returned earlier. Use a returned circle
    // before asking for another count, as DrawSideShaft2 does.
    if (circles.size() <= n)
        circles.resize(n + 1);
    std::vector<std::array<double, 2>>& circle = circles[n];
    if (circle.empty()) {
        circle.reserve(n + 1);
        // The loop includes k = nSec, giving nSec + 1 points whose last repeats the first up to
        // rounding. Facet k can therefore read k + 1 without wrapping round.
        for (int k = 0; k <= nSec; ++k) {
            const double t = 2.0 * kPi * k / nSec;
            circle.push_back({std::cos(t), std::sin(t)});
        }
    }
    return circle;
}

} // namespace

// Draws the side of a cone frustum along X, centred on the origin, with Diam1 at -Height / 2 and
// Diam2 at +Height / 2. Diameters 4 and 0 with height 6 give a cone from radius 2 at x = -3 to its
// apex at x = 3. The ends stay open, so callers add discs or rings themselves.
void TDlg3DView::DrawSideShaft2(double Diam1, double Diam2, double Height, int nSec, int dir) {
    if (nSec <= 0)
        return;
    const double h = Height / 2.0;
    const std::vector<std::array<double, 2>>& circle = UnitCircle(nSec);
    auto vertex = [&](double x, double d, int k) {
        const auto& [c, s] = circle[static_cast<std::size_t>(k)];
        GL.Vertex3(x, d / 2.0 * c, d / 2.0 * s);
    };
    for (int k = 0; k < nSec; ++k) {
        GL.glBegins(GLC::TRIANGLE_FAN);
        // Both branches list the same four corners but in opposite order, which reverses the
        // winding and so the side that OpenGL takes as the front.
        if (dir == 0) {
            vertex(h, Diam2, k);
            vertex(-h, Diam1, k);
            vertex(-h, Diam1, k + 1);
            vertex(h, Diam2, k + 1);
        } else {
            vertex(-h, Diam1, k);
            vertex(h, Diam2, k);
            vertex(h, Diam2, k + 1);
            vertex(-h, Diam1, k + 1);
        }
        GL.glEnds();
    }
}

// With a height of 0 both circles lie in the plane x = 0, and the side between them becomes a flat
// ring with a hole.
void TDlg3DView::DrawSolidRing(double Diam1, double Diam2, int nSec, int dir) {
    DrawSideShaft2(Diam1, Diam2, 0.0, nSec, dir);
}

// Builds the arc from nSec straight cylinders. Diam1 is used as the radius of the arc's centre
// line and Diam2 as the tube's diameter; the angles are in degrees, counted from +Y towards -X, so
// 0 to 180 covers the half with x < 0.
void TDlg3DView::DrawTorousZ(double Diam1, double Diam2, double Ang1, double Ang2, int nSec,
                             int dir) {
    if (nSec <= 0)
        return;
    const double step = (Ang2 - Ang1) / nSec;
    for (int i = 1; i <= nSec; ++i) {
        GL.PushMatrix();
        // Each piece is placed at the middle of its step, hence i - 0.5. The turn must come before
        // the shift, so that the shift goes out along the turned Y and the piece's X lies along
        // the tangent.
        GL.Rotate(Ang1 + (i - 0.5) * step, 0.0, 0.0, 1.0);
        GL.Translate(0.0, Diam1, 0.0);
        // Radius times angle in radians gives the piece's length: radius 2 and a step of 4.5
        // degrees give about 0.157.
        DrawSideShaft2(Diam2, Diam2, Diam1 * step / kRadian, nSec, dir);
        GL.PopMatrix();
    }
}

// ---- Arrows ----

namespace {

// The arrow of a force in its own coordinates: tip at 0, tail at -(s + h).
void DrawArrowShape(TDlg3DView& view, TSymbol& sym) {
    // The shaft is s long and the head s / 3, so the whole arrow measures 4s / 3. For s = 3 the
    // tail is at -4, the head's base at -1 and the tip at 0.
    const double s = sym.s;
    const double h = s / 3.0;
    sym.Lines();
    if (sym.Shaded()) {
        sym.At(-(s + h), 0.0, 0.0, [&] { view.DrawCircumference(s / 6.0, kSegments); });
        sym.At(-h, 0.0, 0.0, [&] {
            view.DrawCircumference(s / 6.0, kSegments);
            view.DrawCircumference(s / 2.0, kSegments);
        });
        sym.Surfaces();
        sym.At(-(s + h), 0.0, 0.0, [&] { view.DrawCircle(s / 6.0, kSegments, 1); });
        // DrawSideShaft2 is centred on its origin, so the origin goes to the middle of the shaft:
        // for s = 3, x = -2.5 spans -4 to -1.
        sym.At(-(h + s / 2.0), 0.0, 0.0,
               [&] { view.DrawSideShaft2(s / 6.0, s / 6.0, s, kSegments, 0); });
        // Closes the back of the head around the shaft: the ring's hole has the shaft's diameter s
        // / 6, its rim the cone's s / 2.
        sym.At(-h, 0.0, 0.0, [&] { view.DrawSolidRing(s / 2.0, s / 6.0, kSegments, 1); });
        sym.At(-h / 2.0, 0.0, 0.0, [&] { view.DrawSideShaft2(s / 2.0, 0.0, h, kSegments, 0); });
    } else {
        view.DrawLine(0.0, 0.0, 0.0, -(s + h), 0.0, 0.0);
        const double b = s / 2.0;
        view.DrawLine(0.0, 0.0, 0.0, -h, b, b);
        view.DrawLine(0.0, 0.0, 0.0, -h, -b, -b);
        view.DrawLine(0.0, 0.0, 0.0, -h, -b, b);
        view.DrawLine(0.0, 0.0, 0.0, -h, b, -b);
    }
}

// An arrow of a positive or negative value placed by the tip option, inside
// its own push so that the label is written in the axis frame.
void DrawPlacedArrow(TDlg3DView& view, TSymbol& sym, double value) {
    TglWindow& gl = view.GL;
    gl.PushMatrix();
    // The half turn precedes the shift, so the shift follows the value's direction. Without the
    // tip option the tail then sits on the point for either sign, and the tip lies 4s / 3 away.
    if (value < 0.0)
        gl.Rotate(180.0, 0.0, 0.0, 1.0);
    if (!sym.TipAtPoint())
        gl.Translate(sym.s + sym.s / 3.0, 0.0, 0.0);
    DrawArrowShape(view, sym);
    gl.PopMatrix();
}

// A force arrow of a kind; gives the far-end offset of the distributed ones.
double DrawForceOf(TDlg3DView& view, const TSymbolKind& kind, int axis, double Value,
                   std::array<double, 3> at, bool distributed, bool ShowVal) {
    // The 0 returned here tells DrawLineDForce that this end has no arrow.
    if (Value == 0.0)
        return 0.0;
    TSymbol sym(view, kind, Value, Reference(view, kind, 0.0));
    // The shift comes before the turn, because the point is given in the caller's axes, not in
    // those of the arrow.
    view.GL.Translate(at[0], at[1], at[2]);
    TurnAlongAxis(view.GL, axis);
    sym.SetRgb(AxisColour(axis, false));
    DrawPlacedArrow(view, sym, Value);
    const double s = sym.s;
    const double far = s + s / 3.0;
    const double sign = Value > 0.0 ? 1.0 : -1.0;
    const double o = sym.Offset();
    const bool tip = sym.TipAtPoint();
    // For s = 3 and a positive value the label is at 2.25 with the tail on the point, at -2.25
    // with the tip there, and at -4.8, past the tail at -4, for a distributed arrow with the tip
    // there.
    const double x = distributed && tip ? -1.2 * far * sign : (tip ? -0.75 : 0.75) * s * sign;
    sym.Label(x, o, o, ShowVal);
    // Minus the far end's X: the tail's side of a placed arrow.
    return tip ? far * sign : -far * sign;
}

} // namespace

void TDlg3DView::DrawForce(int axis, double Value, double cx, double cy, double cz) {
    DrawForceOf(*this, kForce, axis, Value, {cx, cy, cz}, false, true);
}

void TDlg3DView::DrawNForce(int axis, double Value, double cx, double cy, double cz) {
    DrawForceOf(*this, kNForce, axis, Value, {cx, cy, cz}, false, true);
}

void TDlg3DView::DrawForceB(int axis, double Value, double cx, double cy, double cz) {
    DrawForceOf(*this, kForceB, axis, Value, {cx, cy, cz}, false, true);
}

// Writes cxx on every call, 0 for a zero value, so it can be passed on to DrawLineDForce.
void TDlg3DView::DrawDForce(int axis, bool ShowVal, double Value, double cx, double cy,
                            double cz, double& cxx) {
    cxx = DrawForceOf(*this, kDForce, axis, Value, {cx, cy, cz}, true, ShowVal);
}

void TDlg3DView::DrawDForceB(int axis, bool ShowVal, double Value, double cx, double cy,
                             double cz, double& cxx) {
    cxx = DrawForceOf(*this, kDForceB, axis, Value, {cx, cy, cz}, true, ShowVal);
}

void TDlg3DView::DrawResForce(double Valuex, double Valuey, double Valuez, double cx, double cy,
                              double cz) {
    // The zero test below is needed for more than the empty symbol: the length is a divisor in
    // ResultantAngles.
    const double r = std::sqrt(Valuex * Valuex + Valuey * Valuey + Valuez * Valuez);
    if (r == 0.0)
        return;
    const auto [azimuth, elevation] = ResultantAngles(Valuex, Valuey, Valuez, r);
    TSymbol sym(*this, kForce, r, FMax);
    GL.Translate(cx, cy, cz);
    // The azimuth turns X within the XY plane, then the turn about -Y lifts it towards +Z.
    // Swapping the two would aim the arrow elsewhere.
    GL.Rotate(azimuth, 0.0, 0.0, 1.0);
    GL.Rotate(elevation, 0.0, -1.0, 0.0);
    sym.SetRgb(kMagenta);
    // The resultant is positive, so the half turn for negative values does not occur; its
    // direction is already in the two angles.
    DrawPlacedArrow(*this, sym, r);
    const double o = sym.Offset();
    sym.Label(-sym.s / 2.0, o, o);
}

// ---- Springs ----

namespace {

// A coil from the point along +X to s, whatever the value's sign.
double DrawSpringOf(TDlg3DView& view, const TSymbolKind& kind, int axis, double Value,
                    std::array<double, 3> at, bool ShowVal) {
    if (Value == 0.0)
        return 0.0;
    TSymbol sym(view, kind, Value, Reference(view, kind, 0.0));
    TglWindow& gl = view.GL;
    gl.Translate(at[0], at[1], at[2]);
    TurnAlongAxis(gl, axis);
    sym.SetRgb(AxisColour(axis, false));
    // The coil is laid out in ninths of s: one straight unit at each end and a zigzag of height u
    // between. For s = 9 it runs 0, 1, 1.5, 2.5 and so on up to 7.5, 8, 9.
    const double u = sym.s / 9.0;
    const std::array<std::array<double, 2>, 11> coil{{{0, 0},
                                                     {u, 0},
                                                     {1.5 * u, u},
                                                     {2.5 * u, -u},
                                                     {3.5 * u, u},
                                                     {4.5 * u, -u},
                                                     {5.5 * u, u},
                                                     {6.5 * u, -u},
                                                     {7.5 * u, u},
                                                     {8 * u, 0},
                                                     {9 * u, 0}}};
    sym.Lines();
    for (std::size_t i = 0; i + 1 < coil.size(); ++i) {
        const auto [x0, y0] = coil[i];
        const auto [x1, y1] = coil[i + 1];
        if (!sym.Shaded()) {
            view.DrawLine(x0, y0, 0.0, x1, y1, 0.0);
            continue;
        }
        // In the solid form each segment is a cylinder from its first point, turned to the next.
        // For u = 1 the segment from (1, 0) to (1.5, 1) is 1.118 long and turned by 63.43 degrees.
        const double length = std::hypot(x1 - x0, y1 - y0);
        const double angle = std::atan2(y1 - y0, x1 - x0) * kRadian;
        gl.PushMatrix();
        gl.Translate(x0, y0, 0.0);
        gl.Rotate(angle, 0.0, 0.0, 1.0);
        sym.Lines();
        view.DrawCircumference(u / 2.0, kSegments);
        sym.At(length, 0.0, 0.0, [&] { view.DrawCircumference(u / 2.0, kSegments); });
        sym.Surfaces();
        view.DrawCircle(u / 2.0, kSegments, 0);
        sym.At(length / 2.0, 0.0, 0.0,
               [&] { view.DrawSideShaft2(u / 2.0, u / 2.0, length, kSegments, 0); });
        sym.At(length, 0.0, 0.0, [&] { view.DrawCircle(u / 2.0, kSegments, 1); });
        gl.PopMatrix();
    }
    const double o = sym.Offset();
    sym.Label(1.2 * sym.s, o, o, ShowVal);
    // Minus the X of the coil's far end, the convention DrawForceOf uses too, but with no regard
    // to the value's sign.
    return -sym.s;
}

} // namespace

void TDlg3DView::DrawCSpring(int axis, double Value, double cx, double cy, double cz) {
    DrawSpringOf(*this, kCSpring, axis, Value, {cx, cy, cz}, true);
}

void TDlg3DView::DrawDSpring(int axis, bool ShowVal, double Value, double cx, double cy,
                             double cz, double& cxx) {
    cxx = DrawSpringOf(*this, kDSpring, axis, Value, {cx, cy, cz}, ShowVal);
}

void TDlg3DView::DrawDSpringB(int axis, bool ShowVal, double Value, double cx, double cy,
                              double cz, double& cxx) {
    cxx = DrawSpringOf(*this, kDSpringB, axis, Value, {cx, cy, cz}, ShowVal);
}

// Joins the far ends of two neighbouring distributed symbols. The frame starts at the second
// point, and the angles must turn its X towards the first, which is then taken to lie at (d, 0,
// 0).
void TDlg3DView::DrawLineDForce(int axis, double angler, double angler2, double angles,
                                double cx, double cy, double cz, double cx1, double cy1,
                                double cz1, double cxx, double cxx1) {
    // Two zeros mean neither symbol was drawn. If just one is 0, the line still runs, ending on
    // that point itself.
    if (cxx == 0.0 && cxx1 == 0.0)
        return;
    const double d = std::sqrt((cx - cx1) * (cx - cx1) + (cy - cy1) * (cy - cy1) +
                               (cz - cz1) * (cz - cz1));
    const TRgb rgb = AxisColour(axis, false);
    GL.Color(rgb[0], rgb[1], rgb[2], 1.0);
    GL.PushMatrix();
    GL.Translate(cx1, cy1, cz1);
    GL.Rotate(angler, 1.0, 0.0, 0.0);
    GL.Rotate(angler2, 0.0, 0.0, 1.0);
    GL.Rotate(angles, 1.0, 0.0, 0.0);
    const std::array<double, 3> e{axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0,
                                  axis == 3 ? 1.0 : 0.0};
    // The offsets are minus the far ends' coordinates, so they are negated back here. With axis 3,
    // d = 10, cxx = -4 and cxx1 = -2 the line goes from (0, 0, 2) to (10, 0, 4).
    DrawLine(-cxx1 * e[0], -cxx1 * e[1], -cxx1 * e[2], d - cxx * e[0], -cxx * e[1], -cxx * e[2]);
    GL.PopMatrix();
}

// ---- Moments, rotational springs, specified rotations ----

namespace {

// The solid form draws Pyramid and Line alike, as a cone; they differ only in the wire form, where
// Line leaves out the four edges.
enum class TArcHead { Pyramid, Line, Block };

// The half ring of radius R on the x < 0 side of the plane frame from
// (0, R, 0) to (0, -R, 0), its head at (0, -R, 0) for a positive sense and at
// (0, R, 0) otherwise, pointing +x; the wire form lies on the same side with
// the same sense as the shaded one.
void DrawArcSymbol(TDlg3DView& view, TSymbol& sym, double R, bool positive, TArcHead head) {
    const double s = sym.s;
    const double tube = s / 6.0;
    const double headY = positive ? -R : R;
    sym.Lines();
    if (!sym.Shaded()) {
        view.DrawArcZ(R, 360.0, 180.0, kSegments);
        const double tip = s / 3.0;
        view.DrawLine(0.0, headY, 0.0, tip, headY, 0.0);
        if (head == TArcHead::Pyramid) {
            const double b = s / 2.0;
            for (const auto [dy, dz] : {std::array<double, 2>{b, b}, {-b, -b}, {-b, b}, {b, -b}})
                view.DrawLine(0.0, headY + dy, dz, tip, headY, 0.0);
        }
        return;
    }
    // The block marks the end opposite the head, so it changes ends with the sign as well.
    const double blockY = -headY;
    sym.At(0.0, -R, 0.0, [&] { view.DrawCircumference(tube, kSegments); });
    sym.At(0.0, R, 0.0, [&] { view.DrawCircumference(tube, kSegments); });
    if (head == TArcHead::Block) {
        sym.At(0.0, blockY, 0.0, [&] { view.DrawCircumference(s / 2.0, kSegments); });
        sym.At(s / 6.0, blockY, 0.0, [&] { view.DrawCircumference(s / 2.0, kSegments); });
    }
    sym.Surfaces();
    sym.At(0.0, -R, 0.0, [&] { view.DrawCircle(tube, kSegments, 1); });
    sym.At(0.0, R, 0.0, [&] { view.DrawCircle(tube, kSegments, 1); });
    if (head == TArcHead::Block) {
        sym.At(0.0, blockY, 0.0, [&] { view.DrawCircle(s / 2.0, kSegments, 1); });
        // The block is s / 6 thick between the discs at 0 and s / 6, so its side is centred at s /
        // 12.
        sym.At(s / 12.0, blockY, 0.0,
               [&] { view.DrawSideShaft2(s / 2.0, s / 2.0, s / 6.0, kSegments, 0); });
        sym.At(s / 6.0, blockY, 0.0, [&] { view.DrawCircle(s / 2.0, kSegments, 2); });
    }
    view.DrawTorousZ(R, tube, 0.0, 180.0, kSegments, 1);
    sym.Lines();
    sym.At(0.0, headY, 0.0, [&] { view.DrawCircumference(s / 2.0, kSegments); });
    sym.Surfaces();
    sym.At(0.0, headY, 0.0, [&] { view.DrawSolidRing(s / 2.0, tube, kSegments, 1); });
    // The cone is s / 3 long and centred at s / 6, which puts its base on the arc's end and its
    // apex at x = s / 3, where the wire form has its tip too.
    sym.At(s / 6.0, headY, 0.0, [&] { view.DrawSideShaft2(s / 2.0, 0.0, s / 3.0, kSegments, 0); });
}

// The arc symbol in the axis frame already set: the plane turn, the shape,
// the label (the plane turn undone).
void DrawInAxisFrame(TDlg3DView& view, TSymbol& sym, double D, bool positive, TArcHead head) {
    // The quarter turn moves the arc from x < 0 to y < 0, with its middle at (0, -D / 2, 0). A
    // positive head ends up at (D / 2, 0, 0) pointing to +y, counterclockwise about z. The pop
    // lets callers place the label in the axis frame.
    view.GL.PushMatrix();
    view.GL.Rotate(90.0, 0.0, 0.0, 1.0);
    DrawArcSymbol(view, sym, D / 2.0, positive, head);
    view.GL.PopMatrix();
}

// Callers fill this by position, as in {false, true, true} for a spring, so reordering the fields
// would silently change their meaning. Specified takes precedence over Spring when the head is
// chosen.
struct TArcOptions {
    bool Specified = false;
    bool Spring = false;
    bool ShowVal = true;
};

// A moment-type symbol of a kind about an axis; gives its arc diameter (0
// when nothing was drawn).
double DrawArcOf(TDlg3DView& view, const TSymbolKind& kind, int axis, double Value,
                 std::array<double, 3> at, double reference, TArcOptions options) {
    // A specified rotation of 0 is still drawn, since it is a prescribed value like any other, and
    // it gets the unscaled size.
    if (Value == 0.0 && !options.Specified)
        return 0.0;
    TSymbol sym(view, kind, Value, reference);
    view.GL.Translate(at[0], at[1], at[2]);
    TurnAboutAxis(view.GL, axis);
    sym.SetRgb(AxisColour(axis, options.Specified));
    // For s = 12 a specified rotation has an arc of diameter 9, other kinds one of 16.
    const double D = options.Specified ? 3.0 * sym.s / 4.0 : 4.0 * sym.s / 3.0;
    const TArcHead head = options.Specified ? TArcHead::Block
                          : options.Spring  ? TArcHead::Line
                                            : TArcHead::Pyramid;
    DrawInAxisFrame(view, sym, D, options.Specified ? Value >= 0.0 : Value > 0.0, head);
    const double p = sym.Offset();
    sym.Label(p, -D / 2.0, p, options.ShowVal);
    return D;
}

} // namespace

// The reference is handed over here, and DrawArcOf does not look at the row's Max; changing only
// the row would leave the scale as it is.
void TDlg3DView::DrawMoment(int axis, double Value, double cx, double cy, double cz) {
    DrawArcOf(*this, kMoment, axis, Value, {cx, cy, cz}, MMax, {});
}

void TDlg3DView::DrawMomentB(int axis, double Value, double cx, double cy, double cz) {
    DrawArcOf(*this, kMomentB, axis, Value, {cx, cy, cz}, MCMax, {});
}

void TDlg3DView::DrawNMoment(int axis, double Value, double cx, double cy, double cz) {
    DrawArcOf(*this, kNMoment, axis, Value, {cx, cy, cz}, CMMax, {});
}

void TDlg3DView::DrawDMoment(int axis, bool ShowVal, double Value, double cx, double cy,
                             double cz, double& cxx) {
    const double D =
        DrawArcOf(*this, kDMoment, axis, Value, {cx, cy, cz}, DMMax, {false, false, ShowVal});
    // For a zero value cxx keeps what the caller had in it, unlike DrawDForce, which sets it to 0.
    if (Value != 0.0)
        cxx = D;
}

void TDlg3DView::DrawDMomentB(int axis, bool ShowVal, double Value, double cx, double cy,
                              double cz, double& cxx) {
    const double D =
        DrawArcOf(*this, kDMomentB, axis, Value, {cx, cy, cz}, DMBMax, {false, false, ShowVal});
    if (Value != 0.0)
        cxx = D;
}

void TDlg3DView::DrawCMSpring(int axis, double Value, double cx, double cy, double cz) {
    DrawArcOf(*this, kCMSpring, axis, Value, {cx, cy, cz}, CSPMMax, {false, true, true});
}

void TDlg3DView::DrawSpecRotation(int axis, double Value, double cx, double cy, double cz) {
    DrawArcOf(*this, kSpecRotation, axis, Value, {cx, cy, cz}, CapSpecRotMax, {true, false, true});
}

void TDlg3DView::DrawSpecRotationNode(int axis, double Value, double cx, double cy, double cz) {
    DrawArcOf(*this, kSpecRotationNode, axis, Value, {cx, cy, cz}, SPRMax, {true, false, true});
}

void TDlg3DView::DrawResMoment(double Valuex, double Valuey, double Valuez, double cx, double cy,
                               double cz) {
    const double m = std::sqrt(Valuex * Valuex + Valuey * Valuey + Valuez * Valuez);
    if (m == 0.0)
        return;
    const auto [azimuth, elevation] = ResultantAngles(Valuex, Valuey, Valuez, m);
    TSymbol sym(*this, kMoment, m, MMax);
    GL.Translate(cx, cy, cz);
    // The first turn lays z along X. After it the frame's -x points along the old Z, so the
    // azimuth is turned about -x, and the turn about -y then lifts the axis towards +Z.
    GL.Rotate(90.0, 0.0, 1.0, 0.0);
    GL.Rotate(azimuth, -1.0, 0.0, 0.0);
    GL.Rotate(elevation, 0.0, -1.0, 0.0);
    sym.SetRgb(kMagenta);
    const double D = 4.0 * sym.s / 3.0;
    // The sense is fixed as positive, because the resultant's direction is carried by its axis.
    DrawInAxisFrame(*this, sym, D, true, TArcHead::Pyramid);
    const double p = sym.Offset();
    sym.Label(p, -D / 2.0, p);
}

// ---- Specified displacements ----

namespace {

// Block, rod and cone follow one another along +X. For s = 12 the block spans 0 to 2, the rod 2 to
// 11 and the cone 11 to 15, which is 5s / 4; the wire form is a single line of that length.
void DrawDisplacementShape(TDlg3DView& view, TSymbol& sym) {
    const double s = sym.s;
    const double block = s / 6.0;
    const double head = 11.0 * s / 12.0;
    sym.Lines();
    if (!sym.Shaded()) {
        view.DrawLine(0.0, 0.0, 0.0, block, 0.0, 0.0);
        view.DrawLine(block, 0.0, 0.0, head, 0.0, 0.0);
        view.DrawLine(head, 0.0, 0.0, 5.0 * s / 4.0, 0.0, 0.0);
        return;
    }
    view.DrawCircumference(s / 2.0, kSegments);
    sym.At(block, 0.0, 0.0, [&] {
        view.DrawCircumference(s / 2.0, kSegments);
        view.DrawCircumference(s / 6.0, kSegments);
    });
    sym.At(head, 0.0, 0.0, [&] {
        view.DrawCircumference(s / 6.0, kSegments);
        view.DrawCircumference(s / 2.0, kSegments);
    });
    sym.Surfaces();
    view.DrawCircle(s / 2.0, kSegments, 1);
    sym.At(block / 2.0, 0.0, 0.0,
           [&] { view.DrawSideShaft2(s / 2.0, s / 2.0, block, kSegments, 0); });
    sym.At(block, 0.0, 0.0, [&] {
        view.DrawCircle(s / 2.0, kSegments, 2);
        view.DrawCircle(s / 6.0, kSegments, 1);
    });
    // The rod's side is centred, so it goes midway between the block's front and the cone's base:
    // 6.5 for s = 12, with a length of 9.
    sym.At((block + head) / 2.0, 0.0, 0.0,
           [&] { view.DrawSideShaft2(s / 6.0, s / 6.0, head - block, kSegments, 0); });
    sym.At(head, 0.0, 0.0, [&] { view.DrawSolidRing(s / 2.0, s / 6.0, kSegments, 1); });
    sym.At(head + s / 6.0, 0.0, 0.0,
           [&] { view.DrawSideShaft2(s / 2.0, 0.0, s / 3.0, kSegments, 0); });
}

void DrawDisplacementOf(TDlg3DView& view, const TSymbolKind& kind, int axis, double Value,
                        std::array<double, 3> at, double reference) {
    // There is no early return for 0: a displacement of 0 is drawn at the unscaled size, pointing
    // along the positive axis.
    TSymbol sym(view, kind, Value, reference);
    TglWindow& gl = view.GL;
    gl.Translate(at[0], at[1], at[2]);
    TurnAlongAxis(gl, axis);
    sym.SetRgb(AxisColour(axis, true));
    gl.PushMatrix();
    if (Value < 0.0)
        gl.Rotate(180.0, 0.0, 0.0, 1.0);
    DrawDisplacementShape(view, sym);
    // Popping first undoes the half turn of negative values, so the label stays at -3s / 8 on the
    // axis for either sign.
    gl.PopMatrix();
    const double p = sym.Offset();
    sym.Label(-3.0 * sym.s / 8.0, p, p);
}

} // namespace

// The row for this kind has no Max, so the scale depends on the CapSpecDispMax given here.
void TDlg3DView::DrawSpecDispla(int axis, double Value, double cx, double cy, double cz) {
    DrawDisplacementOf(*this, kSpecDispla, axis, Value, {cx, cy, cz}, CapSpecDispMax);
}

void TDlg3DView::DrawSpecDisplaNode(int axis, double Value, double cx, double cy, double cz) {
    DrawDisplacementOf(*this, kSpecDisplaNode, axis, Value, {cx, cy, cz}, SPDMax);
}
