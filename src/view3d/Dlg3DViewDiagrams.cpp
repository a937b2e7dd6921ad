// The result diagrams along the piles and the cap beams: at every result
// station the value laid off across the member, so that each member carries
// a comb whose outline is the diagram, scaled so that the reference value
// reaches twice the largest pile diameter.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/ViewSelection.h"
#include "model/GrpData.h"
#include "view3d/PileFrames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Without group data the answer is false, so the 3-D styles apply.
bool Is2D() {
    return GroupData && GroupData->K2D3D == 2;
}

// The local axis along which ordinates are laid off. The member itself runs along local x, so
// these are the two directions across it.
enum class TAcross { Y, Z };
using TRgb = std::array<double, 3>;

constexpr TRgb kBlue{0.0, 0.0, 1.0};
constexpr TRgb kCyan{0.0, 1.0, 1.0};
constexpr TRgb kPurple{1.0, 0.0, 1.0};

struct TDiagramStyle {
    TAcross Across;
    TRgb Colour;
};

// The 3-D pile quantities: the lateral quantities about z run along local
// y, those about y along local z; axial and resultant quantities along y.
constexpr std::array<TDiagramStyle, 17> kPileStyles3D{{
    {TAcross::Y, kBlue},   {TAcross::Y, kCyan}, {TAcross::Z, kPurple}, {TAcross::Y, kBlue},
    {TAcross::Y, kCyan},   {TAcross::Z, kPurple}, {TAcross::Y, kBlue}, {TAcross::Y, kCyan},
    {TAcross::Z, kPurple}, {TAcross::Y, kBlue}, {TAcross::Y, kBlue},   {TAcross::Y, kCyan},
    {TAcross::Z, kPurple}, {TAcross::Y, kBlue}, {TAcross::Y, kBlue},   {TAcross::Y, kCyan},
    {TAcross::Z, kPurple},
}};
// The beam quantities by index, the same for both kinds.
constexpr std::array<TDiagramStyle, 6> kBeamStyles3D{{
    {TAcross::Z, kBlue},
    {TAcross::Y, kCyan},
    {TAcross::Z, kPurple},
    {TAcross::Z, kBlue},
    {TAcross::Z, kPurple},
    {TAcross::Y, kCyan},
}};

// In 2D the style is fixed and the user's direction and colour are ignored. In 3D the table gives
// the style, an index outside it falls back to blue along y, and the user's choices then replace
// the parts they name.
TDiagramStyle PileStyle(int q, int direction, int colour) {
    if (Is2D())
        return {TAcross::Y, kCyan};
    TDiagramStyle style = q >= 0 && q < static_cast<int>(kPileStyles3D.size())
                              ? kPileStyles3D[static_cast<std::size_t>(q)]
                              : TDiagramStyle{TAcross::Y, kBlue};
    // A direction of 0 keeps the one from the table, 1 means y and any other positive value means
    // z.
    if (direction > 0)
        style.Across = direction == 1 ? TAcross::Y : TAcross::Z;
    // A colour of 0 keeps the one from the table; 2 is cyan, 3 is purple, and any other positive
    // value is blue.
    if (colour > 0)
        style.Colour = colour == 2 ? kCyan : colour == 3 ? kPurple : kBlue;
    return style;
}

// Beams have no user override. In 2D, and for an index outside the table, the diagram is blue
// along z.
TDiagramStyle BeamStyle(int q) {
    if (Is2D() || q < 0 || q >= static_cast<int>(kBeamStyles3D.size()))
        return {TAcross::Z, kBlue};
    return kBeamStyles3D[static_cast<std::size_t>(q)];
}

// The values of one member at its stations, spaced evenly from its start.
struct TMemberValues {
    // An empty list marks a member without results, which the drawing passes leave out.
    std::vector<double> Values;
    double Spacing = 0.0;
};

// What one drawing of diagrams draws with.
struct TDiagramPlan {
    // Both drawing methods fill this struct by position, so a change in the order of its fields
    // must be made there too.
    TDiagramStyle Style;
    // The reference of "Scaled", and the largest pile diameter.
    double Overall = 0.0;
    double Diameter = 0.0;
    // When set, each member is scaled by its own extreme, so the diagrams of different members can
    // no longer be compared by size.
    bool OwnScale = false;
    // The user's enlargement: 2 doubles the ordinates, and 0 counts as no factor.
    double Factor = 1.0;
    bool Values = false;
};

// Draws one member at a time for both piles and beams. The order matters: SizeExtremes first, then
// FindExtremes for a member, then Draw for it, because Draw takes its scale and labels from the
// extremes stored in the view.
class TDiagramDrawer {
public:
    TDiagramDrawer(TDlg3DView& view, const TDiagramPlan& plan) : fView(view), fPlan(plan) {}

    // Member i's largest and smallest value and where each occurs: the first
    // station of a tie keeps it.
    void FindExtremes(int i, const TMemberValues& m) {
        const auto at = static_cast<std::size_t>(i);
        // Starting from the first value and not from 0 keeps the maximum of an all-negative member
        // negative. For -3, -1, -2 at a spacing of 2 the maximum is -1 at 2 and the minimum -3 at
        // 0. An empty member gets zeros.
        double max = m.Values.empty() ? 0.0 : m.Values.front();
        double min = max;
        double maxAt = 0.0;
        double minAt = 0.0;
        for (std::size_t j = 0; j < m.Values.size(); ++j) {
            const double v = m.Values[j];
            if (v > max) {
                max = v;
                maxAt = static_cast<double>(j) * m.Spacing;
            }
            if (v < min) {
                min = v;
                minAt = static_cast<double>(j) * m.Spacing;
            }
        }
        fView.PileDiagramMaxValues[at] = max;
        fView.PileDiagramMaxDepths[at] = maxAt;
        fView.PileDiagramMinValues[at] = min;
        fView.PileDiagramMinDepths[at] = minAt;
    }

    // Member i in its own frame (the member along +x).
    void Draw(int i, const TMemberValues& m) {
        const double reference = Reference(i);
        // A reference of 0 means the member has nothing but zeros, and the division below would
        // fail.
        if (reference == 0.0)
            return;
        // With a diameter of 0.5 and a reference of 200 the scale is 0.005: a value of 200 is
        // drawn 1.0 long, two diameters, and -100 is drawn 0.5 long on the other side.
        const double scale = 2.0 * fPlan.Diameter / reference;
        const TRgb& c = fPlan.Style.Colour;
        TglWindow& gl = fView.GL;
        gl.BeginBatch();
        gl.Color(c[0], c[1], c[2], 0.0);
        for (std::size_t j = 0; j < m.Values.size(); ++j) {
            // The first station is its own predecessor, so its step shrinks to the single line
            // from the ordinate to the axis.
            const std::size_t before = j == 0 ? 0 : j - 1;
            const double v0 = m.Values[before];
            const double v1 = m.Values[j];
            // An exact 0 at either end leaves out the whole step, outline and tooth: of the values
            // 0, 5, 8 only the step from 5 to 8 is drawn.
            if (v0 == 0.0 || v1 == 0.0)
                continue;
            const double x1 = static_cast<double>(j) * m.Spacing;
            // One strip makes one step of the comb: along the outline from the previous ordinate
            // to this one, then down to the member's axis.
            gl.glBegins(GLC::LINE_STRIP);
            Vertex(static_cast<double>(before) * m.Spacing, v0 * scale);
            Vertex(x1, v1 * scale);
            Vertex(x1, 0.0);
            gl.glEnds();
        }
        gl.EndBatch();
        if (fPlan.Values) {
            const auto at = static_cast<std::size_t>(i);
            Label(fView.PileDiagramMaxValues[at], fView.PileDiagramMaxDepths[at]);
            Label(fView.PileDiagramMinValues[at], fView.PileDiagramMinDepths[at]);
        }
    }

private:
    // What the ordinate of twice the largest diameter stands for. A scope
    // whose extremes are all 0 gives no scale: the member's own takes over.
    double Reference(int i) const {
        const auto at = static_cast<std::size_t>(i);
        // The larger magnitude of both extremes, so that a member with mostly negative values is
        // scaled by its minimum.
        const double own = std::max(std::abs(fView.PileDiagramMaxValues[at]),
                                    std::abs(fView.PileDiagramMinValues[at]));
        double reference = fPlan.OwnScale || fPlan.Overall == 0.0 ? own : fPlan.Overall;
        // Dividing the reference enlarges the drawing: 200 with a factor of 2 becomes 100, and a
        // value of 200 then reaches four diameters.
        if (fPlan.Factor != 0.0)
            reference /= fPlan.Factor;
        return reference;
    }
    void Vertex(double x, double ordinate) {
        if (fPlan.Style.Across == TAcross::Y)
            fView.GL.Vertex3(x, ordinate, 0.0);
        else
            fView.GL.Vertex3(x, 0.0, ordinate);
    }
    // Zero values get no label. The colour follows the sign and not the role, so the maximum of an
    // all-negative member is written in red like its minimum.
    void Label(double value, double distance) {
        if (value == 0.0)
            return;
        TglWindow& gl = fView.GL;
        // With the depth test off, the text is not hidden by piles or cap parts in front of it. It
        // must be switched on again for what is drawn next.
        gl.Disable(GLC::DEPTH_TEST);
        if (value > 0.0)
            gl.Color(0.0, 0.0, 0.75, 1.0);
        else
            gl.Color(0.75, 0.0, 0.0, 1.0);
        gl.WriteText(distance, 0.0, 0.0, fView.GetValueLabel(value));
        gl.Enable(GLC::DEPTH_TEST);
    }

    // The drawer refers to the view and writes the extremes into it, so it must not outlive the
    // view; the plan is a copy.
    TDlg3DView& fView;
    TDiagramPlan fPlan;
};

void SizeExtremes(TDlg3DView& view) {
    // Piles and beams share the four arrays, so they are sized for the larger count, and each
    // drawing replaces the extremes of the one before. The 0 guards against a negative count.
    const auto n = static_cast<std::size_t>(std::max({view.GetNumberPile(), view.GetNumberBeams(), 0}));
    for (auto* values : {&view.PileDiagramMaxValues, &view.PileDiagramMaxDepths,
                         &view.PileDiagramMinValues, &view.PileDiagramMinDepths})
        values->assign(n, 0.0);
}

TMemberValues PileValues(const TDlg3DView& view, int q, int i) {
    TMemberValues m;
    const int n = view.GetNumberIncr(i);
    if (n <= 0)
        return m;
    // A pile of n increments has n + 1 stations, both ends included: a length of 20 in 10
    // increments gives a spacing of 2 and 11 values.
    m.Spacing = view.GetPileLength(i) / n;
    m.Values.resize(static_cast<std::size_t>(n) + 1);
    for (int j = 0; j <= n; ++j)
        m.Values[static_cast<std::size_t>(j)] = view.GetContourValue(q, i, j);
    return m;
}

TMemberValues BeamValues(const TDlg3DView& view, int t, int q, int b) {
    TMemberValues m;
    const int n = CapModel().Mesh().nbeamip;
    // The stations include both beam ends, so there is one interval less than stations, and fewer
    // than two would leave nothing to divide by. A beam of length 6 with 5 stations has a spacing
    // of 1.5.
    if (n < 2)
        return m;
    double length = 0.0, angler = 0.0, angler2 = 0.0, angles = 0.0;
    view.GetBeamParams(b, length, angler, angler2, angles);
    m.Spacing = length / (n - 1);
    m.Values.resize(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        m.Values[static_cast<std::size_t>(j)] = view.GetCapBeamContourValue(t, q, b, j);
    return m;
}

// For extremes of 30 and -50 this gives 50, so the larger side of a diagram sets the common scale.
double LargerMagnitude(double a, double b) {
    return std::max(std::abs(a), std::abs(b));
}

} // namespace

// Works in two passes: the first reads the values of every pile and stores its extremes, the
// second places and draws the piles to be shown. The quantity is checked first because it indexes
// the extremes.
void TDlg3DView::DrawPileDiagrams() {
    const int q = PileDiagramsSelected;
    if (!ShowPileDiagrams || !GroupData || q < 0 || q >= PileResultQuantities)
        return;
    const auto at = static_cast<std::size_t>(q);
    const TPileExtremes& set = PileExtremesOf(ShowPileDiagramsOnlyView);
    const int maxPile = set.MaxPile[at];
    // A quantity without a minimum worth naming shows only its maximum.
    const int minPile = PileQuantityHasMinimum(q, Is2D()) ? set.MinPile[at] : maxPile;
    const TDiagramPlan plan{PileStyle(q, ShowPileDiagramsDirection, ShowPileDiagramsColor),
                            LargerMagnitude(set.MaxValue[at], set.MinValue[at]),
                            GetMaxDiam(),
                            ShowPileDiagramsScale != 0,
                            PileDiagramsFactor,
                            ShowPileDiagramsValues};
    SizeExtremes(*this);
    const int piles = GetNumberPile();
    std::vector<TMemberValues> members(static_cast<std::size_t>(piles));
    TDiagramDrawer drawer(*this, plan);
    // Hidden piles are included, so the stored extremes cover every pile whatever is drawn.
    for (int i = 0; i < piles; ++i) {
        members[static_cast<std::size_t>(i)] = PileValues(*this, q, i);
        drawer.FindExtremes(i, members[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < piles; ++i) {
        // When only the extremes are asked for, the governing piles are chosen by index and the
        // hidden flags are not consulted.
        const bool drawn = ShowPileDiagramsOnlyMaxs ? i == maxPile || i == minPile
                                                    : !FlagOn(Selection.HiddenPileFlags, i);
        const TMemberValues& m = members[static_cast<std::size_t>(i)];
        if (!drawn || m.Values.empty())
            continue;
        const std::vector<TPileTurn> turns = PileTurns(i);
        // One pile row can stand for several heads. They share the same turns and values, so the
        // same diagram is repeated at each.
        for (const TPilePoint& head : PileHeads(*this, i)) {
            GL.PushMatrix();
            GL.Translate(head[0], head[1], head[2]);
            // The turns come after the translation, so they act about the pile head and bring
            // local x along the pile, as Draw expects.
            for (const TPileTurn& t : turns)
                GL.Rotate(t.Angle, t.X, t.Y, t.Z);
            drawer.Draw(i, m);
            GL.PopMatrix();
        }
    }
}

// The same two passes as for the piles, with the extremes chosen by result type and quantity
// together. Both indices are checked against CapResultTypes before they reach the tables.
void TDlg3DView::DrawBeamDiagrams() {
    const int t = BeamContourType;
    const int q = BeamDiagramsSelected;
    if (!ShowBeamDiagrams || !GroupData || t < 0 || t >= CapResultTypes || q < 0 ||
        q >= CapResultTypes)
        return;
    const auto a = static_cast<std::size_t>(t);
    const auto b = static_cast<std::size_t>(q);
    const TBeamExtremes& set = BeamExtremesOf(ShowBeamDiagramsOnlyView);
    const int maxBeam = set.MaxBeam[a][b];
    const int minBeam = set.MinBeam[a][b];
    const TDiagramPlan plan{BeamStyle(q),
                            LargerMagnitude(set.MaxValue[a][b], set.MinValue[a][b]),
                            GetMaxDiam(),
                            ShowBeamDiagramsScale != 0,
                            BeamDiagramsFactor,
                            ShowBeamDiagramsValues};
    SizeExtremes(*this);
    const int beams = GetNumberBeams();
    std::vector<TMemberValues> members(static_cast<std::size_t>(beams));
    TDiagramDrawer drawer(*this, plan);
    for (int i = 0; i < beams; ++i) {
        members[static_cast<std::size_t>(i)] = BeamValues(*this, t, q, i);
        drawer.FindExtremes(i, members[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < beams; ++i) {
        const bool drawn = ShowBeamDiagramsOnlyMaxs ? i == maxBeam || i == minBeam
                                                    : !FlagOn(Selection.HiddenBeamFlags, i);
        const TMemberValues& m = members[static_cast<std::size_t>(i)];
        if (!drawn || m.Values.empty())
            continue;
        double x = 0.0, y = 0.0, z = 0.0;
        // Point 0 is the beam's start, from which the stations are measured.
        GetBeamCoord(i, 0, x, y, z);
        double length = 0.0, angler = 0.0, angler2 = 0.0, angles = 0.0;
        GetBeamParams(i, length, angler, angler2, angles);
        GL.PushMatrix();
        GL.Translate(x, y, z);
        // The last rotation acts first on the vertices: angles turns the diagram about the beam's
        // own axis while it still lies along x, then angler2 and angler bring the beam into its
        // direction. Another order would tilt the diagrams off their beams.
        GL.Rotate(angler, 1.0, 0.0, 0.0);
        GL.Rotate(angler2, 0.0, 0.0, 1.0);
        GL.Rotate(angles, 1.0, 0.0, 0.0);
        drawer.Draw(i, m);
        GL.PopMatrix();
    }
}
