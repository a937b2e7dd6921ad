// Placing on the CPU: the vertices and raster positions land where the GL
// matrix calls would have put them, and no matrix call reaches GL.

#include "TransformingGlWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TPoint = TGeometryGlWindow::TPoint;

// Two nested frames each with a shape, a label and a pop past the frame
// the shapes were drawn in.
void DrawNestedFrames(TglWindow& gl) {
    gl.PushMatrix();
    gl.Translate(10.0, -4.0, 2.5);
    gl.Rotate(90.0, 0.0, 0.0, 1.0);
    gl.glBegins(GLC::LINE_STRIP);
    gl.Vertex3(1.0, 0.0, 0.0);
    gl.Vertex3(0.0, 2.0, 0.0);
    gl.glEnds();
    gl.PushMatrix();
    gl.Rotate(-30.0, 1.0, 2.0, 0.5);
    gl.Scale(0.5, 2.0, 3.0);
    gl.Translate(1.0, 1.0, 1.0);
    gl.glBegins(GLC::TRIANGLE_FAN);
    gl.Vertex3(0.0, 0.0, 0.0);
    gl.Vertex3(1.0, 0.5, -1.0);
    gl.Vertex3(-2.0, 0.25, 4.0);
    gl.glEnds();
    gl.WriteText(0.5, 0.5, 0.5, "5");
    gl.PopMatrix();
    gl.glBegins(GLC::LINES);
    gl.Vertex3(3.0, 3.0, 3.0);
    gl.Vertex3(-1.0, 0.0, 7.0);
    gl.glEnds();
    gl.PopMatrix();
}

std::vector<TPoint> Flatten(const TTransformingGlWindow& gl) {
    std::vector<TPoint> points;
    for (const auto& shape : gl.WorldShapes)
        points.insert(points.end(), shape.begin(), shape.end());
    points.insert(points.end(), gl.WorldTexts.begin(), gl.WorldTexts.end());
    return points;
}

// Raster positions reach GL in single precision, placed or not.
void ExpectSamePoints(const std::vector<TPoint>& placed, const std::vector<TPoint>& byGl) {
    ASSERT_EQ(placed.size(), byGl.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t a = 0; a < 3; ++a)
            EXPECT_NEAR(placed[i][a], byGl[i][a], 1e-6) << "point " << i << " axis " << a;
}

TEST(GlWindowPlacingTest, PlacedPointsLandWhereTheGlMatrixPutsThem) {
    // Each control starts in a frame of its own, which placing is relative to.
    auto draw = [](TTransformingGlWindow& gl, bool placing) {
        gl.MakeContext();
        gl.Translate(-7.0, 1.0, 0.0);
        gl.Rotate(45.0, 0.0, 1.0, 0.0);
        if (placing) {
            const TPlacingScope scope(gl);
            DrawNestedFrames(gl);
        } else {
            DrawNestedFrames(gl);
        }
    };
    TTransformingGlWindow byGl;
    draw(byGl, false);
    TTransformingGlWindow placed;
    draw(placed, true);
    ExpectSamePoints(Flatten(placed), Flatten(byGl));
    // Only the two calls before the placing reached GL.
    EXPECT_EQ(placed.Count("Translate"), 1);
    EXPECT_EQ(placed.Count("Rotate"), 1);
    EXPECT_EQ(placed.Count("PushMatrix") + placed.Count("PopMatrix") + placed.Count("Scale"), 0);
    EXPECT_EQ(placed.Depth(), 1);
    EXPECT_FALSE(placed.Placing());
}

TEST(GlWindowPlacingTest, AnExtraPopKeepsTheFrameThePlacingBeganIn) {
    TTransformingGlWindow gl;
    gl.MakeContext();
    gl.Translate(5.0, 0.0, 0.0);
    {
        const TPlacingScope scope(gl);
        gl.PopMatrix();
        gl.Translate(0.0, 1.0, 0.0);
        gl.glBegins(GLC::POINTS);
        gl.Vertex3(0.0, 0.0, 1.0);
        gl.glEnds();
    }
    ExpectSamePoints(Flatten(gl), {{5.0, 1.0, 1.0}});
    EXPECT_FALSE(gl.Underflow());
}

TEST(GlWindowPlacingTest, AnInnerScopeLeavesTheOuterPlacingOn) {
    TTransformingGlWindow gl;
    gl.MakeContext();
    const TPlacingScope outer(gl);
    gl.Translate(2.0, 0.0, 0.0);
    { const TPlacingScope inner(gl); }
    EXPECT_TRUE(gl.Placing());
    gl.glBegins(GLC::POINTS);
    gl.Vertex3(1.0, 0.0, 0.0);
    gl.glEnds();
    ExpectSamePoints(Flatten(gl), {{3.0, 0.0, 0.0}});
}

} // namespace
