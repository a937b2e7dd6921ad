// The load, spring and specified-displacement symbols: sizes, directions,
// senses, labels and the caller's matrix and depth test after each.

#include "TransformingGlWindow.h"
#include "ViewFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using TPoint = TGeometryGlWindow::TPoint;

double Distance(const TPoint& a, const TPoint& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TPoint Minus(const TPoint& a, const TPoint& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// Right-handed: X cross Y gives +Z. The moment test relies on this sign to tell the sense of
// turning.
TPoint Cross(const TPoint& a, const TPoint& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const TPoint& a, const TPoint& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Compares within a tolerance because the points have passed through rotations and translations
// and carry rounding.
void ExpectNear(const TPoint& a, const TPoint& b) {
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(a[c], b[c], 1e-9) << "component " << c;
}

// L = 120: the smaller cap box side; one display unit a pixel.
class LoadSymbols : public TViewFixtureOn<TTransformingGlWindow> {
protected:
    // The two box sides differ so that a size taken from the longer one would fail the checks.
    // Clearing last drops whatever the set-up recorded, since the helpers below look at the first
    // or the last shape drawn.
    void SetUp() override {
        TViewFixtureOn::SetUp();
        GL.MakeContext();
        View().CapBoxLength = 120.0;
        View().CapBoxWidth = 200.0;
        View().ViewZoom = 1.0;
        View().FitScale = 1.0;
        GL.ClearAll();
    }
    // The size helpers measure lines, so tests that use them call this first. Without it the
    // symbols are drawn shaded, as the moment test does before its own call.
    void Wire() {
        View().shadeloading = false;
        View().shadesprings = false;
    }
    // World points of the drawn shapes of one mode.
    std::vector<std::vector<TPoint>> ShapesOf(unsigned mode) const {
        // Shapes and WorldShapes run in parallel, so the mode found at an index in one selects the
        // points at the same index in the other. Drawing order is kept, and callers depend on it.
        std::vector<std::vector<TPoint>> out;
        for (std::size_t i = 0; i < GL.Shapes.size(); ++i)
            if (GL.Shapes[i].Mode == mode)
                out.push_back(GL.WorldShapes[i]);
        return out;
    }
    // The first line of a wire arrow runs from the tip to the tail, 4s/3.
    std::vector<TPoint> ArrowLine() const {
        // An undrawn arrow gives an empty list, so callers check for two points before they index.
        const auto lines = ShapesOf(GLC::LINES);
        return lines.empty() ? std::vector<TPoint>{} : lines.front();
    }
    // Turns the line's length back into s: 40 long gives 0.75 * 40 = 30. Returns 0 when there is
    // no such line, which fails a check of a positive size.
    double ArrowSize() const {
        const auto line = ArrowLine();
        return line.size() == 2 ? 0.75 * Distance(line[0], line[1]) : 0.0;
    }
    // A wire specified displacement is three lines from 0 to 5s/4.
    double DisplacementSize() const {
        // The three lines are measured as one, from the start of the first to the end of the last.
        // A length of 25 gives s = 0.8 * 25 = 20; a different number of lines gives 0.
        const auto lines = ShapesOf(GLC::LINES);
        return lines.size() == 3 ? 0.8 * Distance(lines[0][0], lines[2][1]) : 0.0;
    }
};

TEST_F(LoadSymbols, ForceSizeFollowsScalingMaximumAndFactor) {
    Wire();
    struct TCase {
        int Scale;
        double Max, Value, Factor, Size;
    };
    // With L = 120, L/6 is 20. The first row gives 20 * 1.5 = 30, and -4 against a maximum of 8
    // gives half, 15. Unscaled rows ignore the value, and a maximum of 0 must not be divided by.
    const TCase cases[] = {
        {0, 8.0, 8.0, 1.5, 30.0},  // the set's maximum: L/6 times the factor
        {0, 8.0, -4.0, 1.5, 15.0}, // half of it, either sign
        {1, 8.0, 8.0, 1.5, 30.0},  // "Not Scaled"
        {1, 8.0, 4.0, 1.5, 30.0},
        {0, 0.0, 4.0, 1.0, 20.0}, // nothing set the maximum: unscaled
    };
    for (const TCase& c : cases) {
        View().ShowConcLoadingScale = c.Scale;
        View().FMax = c.Max;
        View().ConcLoadFactor = c.Factor;
        // ArrowSize reads the first line recorded, so the previous case has to go first.
        GL.ClearAll();
        View().DrawForce(1, c.Value, 0.0, 0.0, 0.0);
        EXPECT_NEAR(ArrowSize(), c.Size, 1e-9) << c.Scale << " " << c.Value;
    }
}

TEST_F(LoadSymbols, DistributedArrowAndSpecifiedSizes) {
    Wire();
    double cxx = 0.0;
    // The size does not follow the value: 7 here and 1 in the far-end test both give an arrow of
    // 4.
    View().DrawDForce(2, true, 7.0, 0.0, 0.0, 0.0, cxx);
    EXPECT_NEAR(ArrowSize(), 4.0, 1e-9);
    GL.ClearAll();
    View().DrawSpecDisplaNode(1, 0.01, 0.0, 0.0, 0.0);
    EXPECT_NEAR(DisplacementSize(), 120.0 / 32.0, 1e-9) << "no node maximum set";
    GL.ClearAll();
    // Set before drawing so that a size scaled by it would differ from the expected 15.
    View().FMax = 50.0; // forces are no reference of a specified displacement
    View().DrawSpecDispla(1, 0.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(DisplacementSize(), 15.0, 1e-9) << "a zero drawn at L/8";
    GL.ClearAll();
    // Value and maximum are now equal, so the symbol has its full size, 120 / 6 = 20.
    View().CapSpecDispMax = 0.5;
    View().DrawSpecDispla(1, 0.5, 0.0, 0.0, 0.0);
    EXPECT_NEAR(DisplacementSize(), 20.0, 1e-9) << "the largest specified value: L/6";
}

TEST_F(LoadSymbols, ForceDirectionByTipOptionAndSign) {
    Wire();
    // Three different coordinates, so that a swapped axis or a missing offset shows.
    const TPoint at{1.0, 2.0, 3.0};
    // Tip off, negative along Y: the tail at the point, the tip along -Y.
    View().DrawForce(2, -5.0, at[0], at[1], at[2]);
    auto line = ArrowLine();
    ASSERT_EQ(line.size(), 2u);
    ExpectNear(line[1], at);
    // The size is 20, so the line is 4/3 * 20 = 80/3 long, all of it along Y.
    ExpectNear(line[0], {1.0, 2.0 - 80.0 / 3.0, 3.0});
    // Tip on, positive along Z: the tip touches the point from the -Z side.
    View().ShowTipLoading = true;
    // The first arrow must go, or ArrowLine would return it again.
    GL.ClearAll();
    View().DrawForce(3, 5.0, at[0], at[1], at[2]);
    line = ArrowLine();
    ASSERT_EQ(line.size(), 2u);
    ExpectNear(line[0], at);
    ExpectNear(line[1], {1.0, 2.0, 3.0 - 80.0 / 3.0});
}

TEST_F(LoadSymbols, DistributedArrowFarEndOffset) {
    Wire();
    // For a size of 4: the full line of 4s/3, written as the size plus a third of it.
    const double far = 4.0 + 4.0 / 3.0;
    struct TCase {
        bool Tip;
        double Value, Cxx;
    };
    for (const TCase& c : {TCase{false, 1.0, -far}, TCase{false, -1.0, far},
                           TCase{true, 1.0, far}, TCase{true, -1.0, -far}}) {
        View().ShowTipLoadingPlates = c.Tip;
        GL.ClearAll();
        // A value no case expects, which shows that the call writes cxx itself.
        double cxx = 99.0;
        View().DrawDForce(1, true, c.Value, 0.0, 0.0, 0.0, cxx);
        EXPECT_NEAR(cxx, c.Cxx, 1e-9) << c.Tip << " " << c.Value;
        // The far end lies at -cxx along the axis.
        const auto line = ArrowLine();
        ASSERT_EQ(line.size(), 2u);
        // Either the tip or the tail can sit at the load point at X = 0, depending on the option,
        // so the far end is picked by its distance from there.
        const double farX = std::abs(line[0][0]) > std::abs(line[1][0]) ? line[0][0] : line[1][0];
        EXPECT_NEAR(farX, -cxx, 1e-9);
    }
    double cxx = 99.0;
    GL.ClearAll();
    // A zero load draws nothing but still sets cxx to 0. DrawDMoment differs: it leaves cxx as it
    // was.
    View().DrawDForce(1, true, 0.0, 0.0, 0.0, 0.0, cxx);
    EXPECT_EQ(cxx, 0.0);
    EXPECT_TRUE(GL.Shapes.empty());
}

TEST_F(LoadSymbols, ResultantArrowTurnsAlongItsVector) {
    Wire();
    View().DrawResForce(3.0, 4.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_GE(GL.Rotations.size(), 2u);
    // The first turn is the angle in the XY plane, atan(4/3) = 53.13 degrees; the second lifts the
    // arrow out of that plane and is 0 here.
    EXPECT_NEAR(GL.Rotations[0].Angle, 53.13, 0.005);
    EXPECT_NEAR(GL.Rotations[1].Angle, 0.0, 1e-9);
    auto line = ArrowLine();
    ASSERT_EQ(line.size(), 2u);
    // From tail to tip. Divided by its length it must be (3, 4, 0) / 5.
    const TPoint along = Minus(line[0], line[1]);
    EXPECT_NEAR(along[0] / Distance(line[0], line[1]), 0.6, 1e-9);
    EXPECT_NEAR(along[1] / Distance(line[0], line[1]), 0.8, 1e-9);
    GL.ClearAll();
    // With no X or Y part there is no angle in the plane to compute. The first turn must come out
    // as 0, and the second alone points the arrow down Z.
    View().DrawResForce(0.0, 0.0, -5.0, 0.0, 0.0, 0.0);
    ASSERT_GE(GL.Rotations.size(), 2u);
    EXPECT_NEAR(GL.Rotations[0].Angle, 0.0, 1e-9);
    EXPECT_NEAR(GL.Rotations[1].Angle, 270.0, 1e-9);
    line = ArrowLine();
    ASSERT_EQ(line.size(), 2u);
    EXPECT_LT(line[0][2], line[1][2]) << "the tip lies further along -Z";
}

TEST_F(LoadSymbols, NegativeSpringDrawsTheSameCoilWithItsOwnLabel) {
    View().ShowSpringNodesValues = true;
    for (bool shaded : {true, false}) {
        View().shadesprings = shaded;
        GL.ClearAll();
        View().DrawCSpring(2, 5.0, 1.0, 1.0, 1.0);
        // A copy, since the recording is cleared before the negative spring is drawn.
        const auto positive = GL.WorldShapes;
        GL.ClearAll();
        View().DrawCSpring(2, -5.0, 1.0, 1.0, 1.0);
        // Compared exactly, without a tolerance: the sign may change the label but no point of the
        // coil.
        EXPECT_EQ(GL.WorldShapes, positive) << shaded;
        ASSERT_EQ(GL.Texts.size(), 1u);
        EXPECT_EQ(GL.Texts[0], "-5.000");
    }
}

// The sense of an arc symbol: the head's end point E and tip T about the
// centre C (right hand about the axis n is positive), and the arc's side.
struct TSense {
    // The part along n of (E - C) x (T - E); above 0 means right-handed.
    double Turn;
    // The arc's middle, seen from C, times the head's direction; below 0 means the head points
    // away from the arc.
    double ArcSide;
};

TEST_F(LoadSymbols, WireAndShadedMomentsShowTheSameSense) {
    const TPoint C{0.0, 0.0, 0.0};
    const TPoint n{0.0, 0.0, 1.0};
    // Shaded: the cone is the last 40 fans; their first vertex is the tip,
    // the next two lie on the base circle around E.
    View().DrawMoment(3, 2.0, 0.0, 0.0, 0.0);
    const auto fans = ShapesOf(GLC::TRIANGLE_FAN);
    ASSERT_GE(fans.size(), 40u);
    const TPoint T = fans.back()[0];
    TPoint E{0, 0, 0};
    // Two base vertices from each of 40 fans make 80 points, hence the division. Their mean is the
    // centre of the base circle, E.
    for (std::size_t k = fans.size() - 40; k < fans.size(); ++k)
        for (int c = 0; c < 3; ++c)
            E[c] += (fans[k][1][c] + fans[k][2][c]) / 80.0;
    // The tube's middle piece: the tube's 40 x 40 fans come before the
    // ring's 40 and the cone's 40.
    ASSERT_GE(fans.size(), 80u + 1600u);
    // Counted back from the end: 40 cone fans and 40 ring fans, then the 1600 of the tube. The
    // check above keeps this unsigned subtraction from wrapping around.
    const std::size_t tube = fans.size() - 80 - 1600;
    TPoint M{0, 0, 0};
    double count = 0.0;
    // Piece 20 of the 40 along the tube, at 40 fans a piece. The mean of its vertices stands for
    // the arc's middle.
    for (std::size_t k = tube + 20 * 40; k < tube + 21 * 40; ++k)
        for (const TPoint& p : fans[k]) {
            for (int c = 0; c < 3; ++c)
                M[c] += p[c];
            count += 1.0;
        }
    for (int c = 0; c < 3; ++c)
        M[c] /= count;
    const TSense shaded{Dot(Cross(Minus(E, C), Minus(T, E)), n), Dot(Minus(M, C), Minus(T, E))};

    GL.ClearAll();
    Wire();
    View().DrawMoment(3, 2.0, 0.0, 0.0, 0.0);
    const auto arc = ShapesOf(GLC::LINE_STRIP);
    const auto lines = ShapesOf(GLC::LINES);
    ASSERT_EQ(arc.size(), 1u);
    // 41 points bound 40 segments, so point 20 is the exact middle used below.
    ASSERT_EQ(arc[0].size(), 41u);
    ASSERT_EQ(lines.size(), 5u) << "the head and its four edges";
    // The head's first line runs from E to the tip T.
    const TPoint wE = lines[0][0], wT = lines[0][1];
    const TSense wire{Dot(Cross(Minus(wE, C), Minus(wT, wE)), n),
                      Dot(Minus(arc[0][20], C), Minus(wT, wE))};
    EXPECT_GT(shaded.Turn, 0.0) << "a positive moment turns right-handed";
    EXPECT_GT(wire.Turn, 0.0);
    EXPECT_LT(shaded.ArcSide, 0.0) << "the head points away from the arc's side";
    EXPECT_LT(wire.ArcSide, 0.0);
    // Beyond the same sense, both styles must place the head at the same two points.
    ExpectNear(wE, E);
    ExpectNear(wT, T);
}

TEST_F(LoadSymbols, ZeroMomentDrawsNothingAndKeepsTheDiameter) {
    // An odd starting value, so that an untouched cxx can be told from one set to 0.
    double cxx = 7.5;
    View().DrawDMoment(1, true, 0.0, 0.0, 0.0, 0.0, cxx);
    EXPECT_EQ(cxx, 7.5);
    EXPECT_TRUE(GL.Shapes.empty());
    View().DrawMoment(2, 0.0, 0.0, 0.0, 0.0);
    View().DrawResMoment(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    View().DrawCMSpring(3, 0.0, 0.0, 0.0, 0.0);
    EXPECT_TRUE(GL.Shapes.empty());
    View().DrawDMoment(1, true, 3.0, 0.0, 0.0, 0.0, cxx);
    // The drawn size is 4, and 4/3 * 4 = 5.33 replaces the 7.5.
    EXPECT_NEAR(cxx, 4.0 / 3.0 * 4.0, 1e-9) << "the arc diameter of a drawn one";
    // A specified rotation of 0 is drawn.
    GL.ClearAll();
    // Unlike a zero moment, a zero rotation is a real condition at the node, so it keeps its
    // symbol.
    View().DrawSpecRotation(1, 0.0, 0.0, 0.0, 0.0);
    EXPECT_FALSE(GL.Shapes.empty());
}

TEST_F(LoadSymbols, LabelColourFollowsItsOption) {
    View().ShowConcLoadingValues = true;
    View().DrawForce(1, 2.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(GL.Texts.size(), 1u);
    EXPECT_EQ(GL.Texts[0], "2.000");
    // The label's colour is the last one set by the call, which is why LastColour can stand for
    // it.
    EXPECT_EQ(GL.LastColour(), (TGeometryGlWindow::TColour{0.0, 0.0, 1.0, 0.6}));
    View().ShowColorValues = false;
    GL.ClearAll();
    View().DrawForce(1, 2.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(GL.LastColour(), (TGeometryGlWindow::TColour{0.0, 0.0, 0.0, 1.0}));
    // Beside the shaft, 3/4 s from the point, 15 pixels off the axis.
    ASSERT_EQ(GL.WorldTexts.size(), 1u);
    // The three equal numbers have two sources: X is 3/4 of the size 20, while Y and Z are the 15
    // pixels at one unit a pixel.
    ExpectNear(GL.WorldTexts[0], {15.0, 15.0, 15.0});
}

TEST_F(LoadSymbols, EverySymbolGivesBackTheMatrixWithDepthTestingOn) {
    using TDraw = std::function<void(TDlg3DView&)>;
    // Receives the offsets the distributed symbols write; its value is not checked here.
    double cxx = 0.0;
    // The loads are non-zero because several symbols draw nothing for 0, and the loop requires
    // shapes from each entry.
    const std::vector<std::pair<std::string, TDraw>> symbols = {
        {"DrawForce", [](TDlg3DView& v) { v.DrawForce(2, -3.0, 1, 2, 3); }},
        {"DrawNForce", [](TDlg3DView& v) { v.DrawNForce(3, 3.0, 1, 2, 3); }},
        {"DrawForceB", [](TDlg3DView& v) { v.DrawForceB(1, 3.0, 1, 2, 3); }},
        {"DrawResForce", [](TDlg3DView& v) { v.DrawResForce(1, -2, 3, 1, 2, 3); }},
        {"DrawDForce", [&](TDlg3DView& v) { v.DrawDForce(2, true, 3.0, 1, 2, 3, cxx); }},
        {"DrawDForceB", [&](TDlg3DView& v) { v.DrawDForceB(3, true, -3.0, 1, 2, 3, cxx); }},
        {"DrawCSpring", [](TDlg3DView& v) { v.DrawCSpring(1, 3.0, 1, 2, 3); }},
        {"DrawDSpring", [&](TDlg3DView& v) { v.DrawDSpring(2, true, 3.0, 1, 2, 3, cxx); }},
        {"DrawDSpringB", [&](TDlg3DView& v) { v.DrawDSpringB(3, true, 3.0, 1, 2, 3, cxx); }},
        {"DrawMoment", [](TDlg3DView& v) { v.DrawMoment(1, -3.0, 1, 2, 3); }},
        {"DrawMomentB", [](TDlg3DView& v) { v.DrawMomentB(2, 3.0, 1, 2, 3); }},
        {"DrawNMoment", [](TDlg3DView& v) { v.DrawNMoment(3, 3.0, 1, 2, 3); }},
        {"DrawDMoment", [&](TDlg3DView& v) { v.DrawDMoment(1, true, 3.0, 1, 2, 3, cxx); }},
        {"DrawDMomentB", [&](TDlg3DView& v) { v.DrawDMomentB(2, true, 3.0, 1, 2, 3, cxx); }},
        {"DrawCMSpring", [](TDlg3DView& v) { v.DrawCMSpring(3, 3.0, 1, 2, 3); }},
        {"DrawResMoment", [](TDlg3DView& v) { v.DrawResMoment(0, 0, -3, 1, 2, 3); }},
        {"DrawSpecRotation", [](TDlg3DView& v) { v.DrawSpecRotation(1, -0.1, 1, 2, 3); }},
        {"DrawSpecRotationNode", [](TDlg3DView& v) { v.DrawSpecRotationNode(2, 0.1, 1, 2, 3); }},
        {"DrawSpecDispla", [](TDlg3DView& v) { v.DrawSpecDispla(3, -0.1, 1, 2, 3); }},
        {"DrawSpecDisplaNode", [](TDlg3DView& v) { v.DrawSpecDisplaNode(1, 0.1, 1, 2, 3); }},
        {"DrawLineDForce",
         [](TDlg3DView& v) { v.DrawLineDForce(2, 30, 40, 50, 5, 0, 0, 0, 0, 0, 1.0, 2.0); }},
    };
    // Labels are switched on so that the matrix and depth test are also checked after the text is
    // drawn.
    View().ShowConcLoadingValues = View().ShowLoadNodesValues = View().ShowConcBeamsValues = true;
    View().ShowDistPlatesValues = View().ShowDistBeamsValues = true;
    View().ShowSpringNodesValues = View().ShowSpecDispValues = true;
    View().ShowDistSpringPlatesValues = View().ShowDistSpringBeamsValues = true;
    for (bool shaded : {true, false}) {
        View().shadeloading = View().shadesprings = shaded;
        for (const auto& [name, draw] : symbols) {
            GL.ClearAll();
            // Starts from a moved and turned matrix. A symbol that ended by resetting to the
            // identity would pass from an untouched start but fails here.
            GL.Translate(10.0, -4.0, 2.0);
            GL.Rotate(33.0, 1.0, 1.0, 0.0);
            GL.Enable(GLC::DEPTH_TEST);
            // A copy of the matrix, so that drawing cannot change the reference it is compared
            // with.
            const auto before = GL.Current();
            const int depth = GL.Depth();
            draw(View());
            EXPECT_FALSE(GL.Shapes.empty()) << name;
            // Equal depth shows that pushes and pops balance; the matrix itself is compared
            // separately, since a symbol could balance them and still leave a changed matrix.
            EXPECT_EQ(GL.Depth(), depth) << name;
            EXPECT_FALSE(GL.Underflow()) << name;
            for (int k = 0; k < 16; ++k)
                EXPECT_NEAR(GL.Current()[k], before[k], 1e-12) << name << " " << k;
            EXPECT_TRUE(GL.DepthTesting()) << name;
        }
    }
}

} // namespace
