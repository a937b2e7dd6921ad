// The drawing primitives of the 3D view over the geometry-recording control.

#include "ViewFixture.h"

#include <cmath>
#include <numbers>

namespace {

using TPoint = TGeometryGlWindow::TPoint;

// Exercises the view's drawing calls against GL, a control that records geometry. Most tests draw
// through View() and then read GL.Shapes in drawing order, checking mode, point count and
// positions. ClearGeometry() separates two drawings within a test, since shapes otherwise
// accumulate and their indices shift. ExpectPoint compares positions and FanNormal turns winding
// into a sign; the cap tests inherit both and first fill a nested table with a prism.
class Dlg3DViewPrimitivesTest : public TViewFixture {
protected:
    static void ExpectPoint(const TPoint& p, double x, double y, double z) {
        EXPECT_NEAR(p[0], x, 1e-9);
        EXPECT_NEAR(p[1], y, 1e-9);
        EXPECT_NEAR(p[2], z, 1e-9);
    }
    // The normal of a fan (centre, P0, P1, ...) by its first triangle.
    static TPoint FanNormal(const TGeometryGlWindow::TShape& fan) {
        // The cross product follows the right-hand rule: P0 = (0, 1, 0) and P1 = (0, 0, 1) about
        // the origin give (1, 0, 0). It isn't normalised, so use its sign or direction, not its
        // length. The fan needs three points, and a first triangle of no area gives zero, which
        // fails a greater-than and a less-than check alike.
        const TPoint& c = fan.Points[0];
        const TPoint& a = fan.Points[1];
        const TPoint& b = fan.Points[2];
        const TPoint u{a[0] - c[0], a[1] - c[1], a[2] - c[2]};
        const TPoint v{b[0] - c[0], b[1] - c[1], b[2] - c[2]};
        return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    }
};

TEST_F(Dlg3DViewPrimitivesTest, AnEllipseOfFourSegmentsIsADiamondClosedByAFifthPoint) {
    // The half axes are along Y and Z. Four segments put a point every 90 degrees in the plane X =
    // 0.
    View().DrawEllipse(2.0, 3.0, 4);
    ASSERT_EQ(GL.Shapes.size(), 1u);
    const auto& strip = GL.Shapes[0];
    EXPECT_EQ(strip.Mode, static_cast<unsigned>(GLC::LINE_STRIP));
    ASSERT_EQ(strip.Points.size(), 5u);
    ExpectPoint(strip.Points[0], 0, 2, 0);
    ExpectPoint(strip.Points[1], 0, 0, 3);
    ExpectPoint(strip.Points[2], 0, -2, 0);
    ExpectPoint(strip.Points[3], 0, 0, -3);
    ExpectPoint(strip.Points[4], 0, 2, 0);
    // A circle: every point at its radius; a diameter for the circumference.
    GL.ClearGeometry();
    View().DrawCircumference(10.0, 16);
    for (const TPoint& p : GL.Shapes[0].Points)
        EXPECT_NEAR(std::hypot(p[1], p[2]), 5.0, 1e-9);
}

TEST_F(Dlg3DViewPrimitivesTest, AFlatEllipseKeepsItsOtherHalfAxisWithoutNaN) {
    // A half axis of zero flattens the ellipse to a line along Y, where a radius computed as a
    // quotient could become 0 / 0.
    View().DrawEllipse(2.0, 0.0, 4);
    for (const TPoint& p : GL.Shapes[0].Points)
        EXPECT_FALSE(std::isnan(p[1]) || std::isnan(p[2]));
    ExpectPoint(GL.Shapes[0].Points[0], 0, 2, 0);
}

TEST_F(Dlg3DViewPrimitivesTest, ASolidEllipseWindsByItsDirection) {
    View().DrawSolidEllipse(1.0, 1.0, 8, 0);
    View().DrawSolidEllipse(1.0, 1.0, 8, 1);
    ASSERT_EQ(GL.Shapes.size(), 2u);
    // Ten points are the centre, eight on the rim and the first rim point again.
    EXPECT_EQ(GL.Shapes[0].Points.size(), 10u);
    EXPECT_GT(FanNormal(GL.Shapes[0])[0], 0.0);
    EXPECT_LT(FanNormal(GL.Shapes[1])[0], 0.0);
}

TEST_F(Dlg3DViewPrimitivesTest, AQuadrilateralIsAFanFromItsCentroidClosedOnItsFirstCorner) {
    // The arguments are four X, four Y and four Z: the corners (0,0,0), (0,2,0), (0,2,4) and
    // (0,0,4), whose mean is (0,1,2).
    View().DrawSolidRect(0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 4, 4);
    const auto& fan = GL.Shapes[0];
    EXPECT_EQ(fan.Mode, static_cast<unsigned>(GLC::TRIANGLE_FAN));
    ASSERT_EQ(fan.Points.size(), 6u);
    ExpectPoint(fan.Points[0], 0, 1, 2);
    ExpectPoint(fan.Points[1], 0, 0, 0);
    ExpectPoint(fan.Points[4], 0, 0, 4);
    ExpectPoint(fan.Points[5], 0, 0, 0);
}

TEST_F(Dlg3DViewPrimitivesTest, EveryFaceOfTheBoxFacesOutward) {
    View().DrawSolidPara3D(2.0, 4.0, 6.0);
    ASSERT_EQ(GL.Shapes.size(), 6u);
    for (const auto& face : GL.Shapes) {
        const TPoint& c = face.Points[0];
        const TPoint n = FanNormal(face);
        // The centre of a face lies away from the origin along its normal.
        EXPECT_GT(n[0] * c[0] + n[1] * c[1] + n[2] * c[2], 0.0);
    }
    GL.ClearGeometry();
    View().DrawPara3D(2.0, 4.0, 6.0);
    EXPECT_EQ(GL.Shapes.size(), 6u);
    for (const auto& outline : GL.Shapes)
        EXPECT_EQ(outline.Points.size(), 5u);
}

TEST_F(Dlg3DViewPrimitivesTest, AQuadrilateralCrossingTheBandIsDrawnOnlyWithItsMeanInside) {
    const auto draw = [this](double xmin, double xmax, int kodes) {
        GL.ClearGeometry();
        // The corners' X are 0, 0, 10 and 10, so the mean is 5. A band from 4 takes the face
        // although two corners lie below it; a band from 6 drops it although two corners lie
        // inside.
        View().DrawSolidRectDepth(0, 0, 10, 10, 0, 1, 1, 0, 0, 0, 0, 0, xmin, xmax, kodes);
        return GL.Shapes.size();
    };
    EXPECT_EQ(draw(4, 20, 0), 1u);
    EXPECT_EQ(draw(6, 20, 0), 0u);
    EXPECT_EQ(draw(11, 20, 0), 0u);
    // With kodes 1 a second shape follows, its X set to xmax. These shapes must stay recorded
    // until the copy has been checked.
    EXPECT_EQ(draw(-5, 20, 1), 2u);
    // The copy lies at the band's bottom, reversed.
    const auto& copy = GL.Shapes[1];
    ExpectPoint(copy.Points[1], 20, 0, 0);
    ExpectPoint(copy.Points[2], 20, 1, 0);
    ExpectPoint(copy.Points[4], 20, 0, 0);
    GL.ClearGeometry();
    View().DrawLineDepth(0, 0, 0, 10, 0, 0, 6, 20, 0);
    EXPECT_TRUE(GL.Shapes.empty());
    // The mean X of 5 lies between 4 and 8, so the line is drawn although its end at 10 passes
    // xmax.
    View().DrawLineDepth(0, 0, 0, 10, 0, 0, 4, 8, 1);
    ASSERT_EQ(GL.Shapes.size(), 2u);
    ExpectPoint(GL.Shapes[1].Points[0], 8, 0, 0);
}

TEST_F(Dlg3DViewPrimitivesTest, AnArcInThePlaneZRunsFromYTowardX) {
    // Angles are in degrees from the Y axis, so X goes with the sine and Y with the cosine.
    View().DrawArcZ(5.0, 0.0, 90.0, 6);
    const auto& arc = GL.Shapes[0];
    ASSERT_EQ(arc.Points.size(), 7u);
    ExpectPoint(arc.Points.front(), 0, 5, 0);
    ExpectPoint(arc.Points.back(), 5, 0, 0);
}

TEST_F(Dlg3DViewPrimitivesTest, TheDeformedAngleIsTheAngleItselfWithoutScaling) {
    for (const double x : {0.0, 0.3, -1.2, 1.5})
        EXPECT_NEAR(TDlg3DView::GetDefAngle(1.0, x), x * 180.0 / std::numbers::pi, 1e-9);
    // The expected values fit atan(factor * tan(angle)): a factor of 2 at 45 degrees gives
    // atan(2), about 63.43 degrees. At 90 degrees the tangent is so large that halving it changes
    // nothing.
    EXPECT_NEAR(TDlg3DView::GetDefAngle(2.0, std::numbers::pi / 4.0),
                std::atan(2.0) * 180.0 / std::numbers::pi, 1e-9);
    EXPECT_NEAR(TDlg3DView::GetDefAngle(0.5, std::numbers::pi / 2.0), 90.0, 1e-9);
}

TEST_F(Dlg3DViewPrimitivesTest, ACylinderHasItsEndsAtHalfItsLengthAndOneFacetMoreThanSegments) {
    View().DrawSolidCylinderX(10.0, 4.0, 4.0, 8);
    // The moves add up to zero, 5 - 10 + 5, so the origin ends where it began; without the last
    // one, later drawing would be shifted.
    ASSERT_EQ(GL.Translations.size(), 3u);
    EXPECT_DOUBLE_EQ(GL.Translations[0][0], 5.0);
    EXPECT_DOUBLE_EQ(GL.Translations[1][0], -10.0);
    EXPECT_DOUBLE_EQ(GL.Translations[2][0], 5.0);
    // Two end fans and nSec + 1 side facets.
    EXPECT_EQ(GL.Shapes.size(), 2u + 9u);
    EXPECT_GT(FanNormal(GL.Shapes[0])[0], 0.0);
    EXPECT_LT(FanNormal(GL.Shapes[1])[0], 0.0);
    GL.ClearGeometry();
    View().DrawWireCylinderX(10.0, 4.0, 4.0, 8);
    // Two end ellipses and five generator lines (four and the closing one).
    EXPECT_EQ(GL.Shapes.size(), 2u + 5u);
    ExpectPoint(GL.Shapes[2].Points[0], -5, 2, 0);
    ExpectPoint(GL.Shapes[2].Points[1], 5, 2, 0);
}

TEST_F(Dlg3DViewPrimitivesTest, ANodeIsASmoothPointOfSixPixels) {
    // Dropping earlier calls makes the counts below belong to DrawNode alone.
    GL.Calls.clear();
    View().DrawNode(1, 2, 3);
    EXPECT_EQ(GL.Count("PointSize"), 1);
    // Point smoothing on for the point only.
    EXPECT_EQ(GL.Count("Enable"), 1);
    EXPECT_EQ(GL.Count("Disable"), 1);
    ExpectPoint(GL.Shapes[0].Points[0], 1, 2, 3);
}

class GeneralShapeCapTest : public Dlg3DViewPrimitivesTest {
protected:
    // CapSurfaces row 0 with these (Y, Z) corners in feet, top X 0 and bottom
    // X 2 ft.
    static void SetPrism(const std::vector<std::array<double, 2>>& corners) {
        TGridTable& surfaces = *MainTables().CapSurfaces;
        surfaces.SetRowCount(1);
        // The corners sit in a table nested in column 0 of the surface row, so that row is made
        // before the table is fetched.
        TGridTable& table = *surfaces.GetDataValue(0, 0);
        table.SetRowCount(static_cast<int>(corners.size()));
        for (int k = 0; k < table.RowCount(); ++k) {
            table.SetFloatValue(0, k, corners[static_cast<size_t>(k)][0]);
            table.SetFloatValue(1, k, corners[static_cast<size_t>(k)][1]);
            table.SetFloatValue(2, k, 0.0);
            table.SetFloatValue(3, k, 2.0);
        }
    }
};

TEST_F(GeneralShapeCapTest, ARowOfTwoVerticesDrawsNothing) {
    SetPrism({{0, 0}, {1, 0}});
    View().DrawGeneralShapeWireCap();
    View().DrawGeneralShapeSolidCap();
    EXPECT_TRUE(GL.Shapes.empty());
}

TEST_F(GeneralShapeCapTest, ATriangularPrismShowsEveryFaceFromOutside) {
    // Corners counter-clockwise in the (Y, Z) plane.
    SetPrism({{0, 0}, {1, 0}, {0, 1}});
    View().DrawGeneralShapeSolidCap();
    ASSERT_EQ(GL.Shapes.size(), 2u + 3u);
    // The top fan starts and ends at the last vertex, the bottom at the first.
    ExpectPoint(GL.Shapes[0].Points.front(), 0, 0, 12);
    ExpectPoint(GL.Shapes[0].Points.back(), 0, 0, 12);
    ExpectPoint(GL.Shapes[1].Points.front(), 24, 0, 0);
    // The prism's centre: every face's normal points away from it.
    const TPoint centre{12.0, 4.0, 4.0};
    // Feet come out as inches, so the centre is at X = 24 / 2 and at Y = Z = (0 + 12 + 0) / 3. A
    // face's first point may be a corner, since any point of its plane gives the same sign.
    for (const auto& face : GL.Shapes) {
        const TPoint& a = face.Points[0];
        const TPoint n = FanNormal(face);
        const double outward =
            n[0] * (a[0] - centre[0]) + n[1] * (a[1] - centre[1]) + n[2] * (a[2] - centre[2]);
        EXPECT_GT(outward, 0.0);
    }
    GL.ClearGeometry();
    View().DrawGeneralShapeWireCap();
    // Top and bottom loops of four points, three verticals.
    ASSERT_EQ(GL.Shapes.size(), 2u + 3u);
    EXPECT_EQ(GL.Shapes[0].Points.size(), 4u);
    ExpectPoint(GL.Shapes[2].Points[1], 24, 0, 0);
}

} // namespace
