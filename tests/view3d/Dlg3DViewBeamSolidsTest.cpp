// The solid shapes of the cap beams: prisms of their sections along the
// beam, with voids, end faces and the undeformed overlay.

#include "CapScene.h"
#include "ViewFixture.h"

#include "view3d/CapBeamShapes.h"

#include <cmath>
#include <numbers>

using namespace CapScene;

namespace {

using TShape = TGeometryGlWindow::TShape;

// Draws a single beam through the view and examines the shapes recorded in GL, telling sides from
// end faces by the number of points in each triangle fan.
class Dlg3DViewBeamSolidsTest : public TViewFixture {
protected:
    void SetUp() override {
        TViewFixture::SetUp();
        // With SI units the section table is in millimetres and the drawing in metres, so a
        // Diameter of 12000 is expected as a radius of 6.
        GroupData->SetSIUnits(true);
        View().kodewirebeam = false;
    }
    TCapMesh& Mesh() { return CapModel().Mesh(); }
    // One beam along Y of length L with this section (dimensions in mm).
    void Beam(const TBeamSection& section, double L = 16.0) {
        // Meant to be called once per test, as every call adds two more nodes and a beam. To draw
        // again after a change, a test calls ClearGeometry and DrawBeams itself.
        SetBeamSection(1, section);
        const int a = AddNode(Mesh(), 1, 0.0, 0.0, 0.0);
        const int b = AddNode(Mesh(), 2, 0.0, L, 0.0);
        AddBeam(Mesh(), 1, a, b);
        // Drops what was recorded earlier so that the counts cover this one drawing.
        GL.ClearGeometry();
        View().DrawBeams();
    }
    // The pointers refer into GL.Shapes, so they must not be used after the geometry is cleared or
    // drawn again.
    std::vector<const TShape*> Fans(std::size_t points) const {
        std::vector<const TShape*> found;
        for (const auto& shape : GL.Shapes)
            if (shape.Mode == GLC::TRIANGLE_FAN && shape.Points.size() == points)
                found.push_back(&shape);
        return found;
    }
};

TEST_F(Dlg3DViewBeamSolidsTest, ARoundBeamIsSixteenHalvesOfEightSidesClosedByTwoFans) {
    Beam({.Type = 0, .Diameter = 12000});
    // 16 halves * 8 sides = 128 quadrilaterals.
    EXPECT_EQ(Fans(4).size(), 128u);
    // A closing fan has ten points: the centre, the eight ring points and the first of them
    // repeated.
    const auto faces = Fans(10);
    ASSERT_EQ(faces.size(), 2u);
    // The start face at x 0 turns the other way round than the end face.
    EXPECT_NEAR(faces[0]->Points[0][0], 0.0, 1e-12);
    EXPECT_NEAR(faces[0]->Points[2][1], 6.0 * std::cos(-std::numbers::pi / 4), 1e-12);
    EXPECT_NEAR(faces[0]->Points[2][2], 6.0 * std::sin(-std::numbers::pi / 4), 1e-12);
    EXPECT_NEAR(faces[1]->Points[0][0], 16.0, 1e-12);
    EXPECT_NEAR(faces[1]->Points[2][2], 6.0 * std::sin(std::numbers::pi / 4), 1e-12);
    // Every side vertex lies on the ring of diameter 12.
    for (const TShape* side : Fans(4))
        for (const auto& p : side->Points)
            EXPECT_NEAR(std::hypot(p[1], p[2]), 6.0, 1e-12);
}

TEST_F(Dlg3DViewBeamSolidsTest, ATaperedRoundBeamTapersAtEveryVertex) {
    TGridTable& sections = *MainTables().Sections;
    Beam({.Type = 0, .Diameter = 12000});
    // Column 20 switches the taper on, and the end section's diameter sits 18 columns after the
    // start's, in column 21. The diameter then falls from 12 to 6 along the beam, so halfway, at x
    // = 8, the radius is 4.5.
    sections.SetIntValue(20, 0, 1);
    sections.SetFloatValue(3 + 18, 0, 6000);
    GL.ClearGeometry();
    View().DrawBeams();
    for (const TShape* side : Fans(4))
        for (const auto& p : side->Points)
            EXPECT_NEAR(std::hypot(p[1], p[2]), (12.0 - 6.0 * p[0] / 16.0) / 2.0, 1e-9);
}

TEST_F(Dlg3DViewBeamSolidsTest, TheIOutlineRunsRoundItsFlangesAndWeb) {
    // Width 10 and depth 12 put the corners at y = ±5 and z = ±6; the flange of 1 brings its inner
    // edge to z = ±5, and the web of 0.5 lies at y = ±0.25. The order matters, since the lists are
    // compared point by point.
    const std::vector<TSectionPoint> expected{{5, 6},     {-5, 6},     {-5, 5},  {-0.25, 5},
                                              {-0.25, -5}, {-5, -5},   {-5, -6}, {5, -6},
                                              {5, -5},    {0.25, -5}, {0.25, 5}, {5, 5}};
    EXPECT_EQ(BeamOutline(TBeamShape::I, 10, 12, 0.5, 1), expected);
    Beam({.Type = 3, .Width = 10000, .Depth = 12000, .Flange = 1000, .Web = 500});
    // Each of the twelve outline corners starts one side, drawn once per half.
    EXPECT_EQ(Fans(4).size(), 16u * 12u);
    // Each end face is the two flanges and the web.
    EXPECT_EQ(Fans(6).size(), 6u);
}

TEST_F(Dlg3DViewBeamSolidsTest, AHollowRectangleHasItsVoidInsideAndFacesOfBandsAndBlocks) {
    // The bands span the full width of 20 and are (10 - 6) / 2 = 2 deep; the blocks beside the
    // void are (20 - 16) / 2 = 2 wide and as deep as the void, 6. Bands and blocks alternate in
    // the result.
    const auto quads = BeamFaceQuads(TBeamShape::Rectangle, 20, 10, 0, 0, 16, 6);
    ASSERT_EQ(quads.size(), 4u);
    // Measures the bounding box, so the corner a quadrilateral starts from does not matter.
    const auto size = [](const TSectionQuad& q) {
        double ymin = 1e9, ymax = -1e9, zmin = 1e9, zmax = -1e9;
        for (const auto& p : q) {
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
            zmin = std::min(zmin, p.z);
            zmax = std::max(zmax, p.z);
        }
        return std::pair{ymax - ymin, zmax - zmin};
    };
    EXPECT_EQ(size(quads[0]), (std::pair{20.0, 2.0}));
    EXPECT_EQ(size(quads[1]), (std::pair{2.0, 6.0}));
    EXPECT_EQ(size(quads[2]), (std::pair{20.0, 2.0}));
    EXPECT_EQ(size(quads[3]), (std::pair{2.0, 6.0}));
    Beam({.Type = 2, .Width = 20000, .Depth = 10000, .VoidWidth = 16000, .VoidDepth = 6000});
    // Four outer and four inner sides per half; four quadrilaterals per face.
    EXPECT_EQ(Fans(4).size(), 16u * 8u);
    EXPECT_EQ(Fans(6).size(), 8u);
}

TEST_F(Dlg3DViewBeamSolidsTest, SteelShapesFollowTheirRoundFlagAndFamily) {
    // For type 5 the round flag is looked at first and the family only when it is 0: family 11
    // gives a rectangle, 3 an I. Types outside the known range give None, as 6 and -1 show.
    EXPECT_EQ(BeamShapeOf(5, 1, 0), TBeamShape::HollowRound);
    EXPECT_EQ(BeamShapeOf(5, 0, 11), TBeamShape::Rectangle);
    EXPECT_EQ(BeamShapeOf(5, 0, 3), TBeamShape::I);
    EXPECT_EQ(BeamShapeOf(4, 0, 0), TBeamShape::H);
    EXPECT_EQ(BeamShapeOf(6, 0, 0), TBeamShape::None);
    EXPECT_EQ(BeamShapeOf(-1, 0, 0), TBeamShape::None);
}

TEST_F(Dlg3DViewBeamSolidsTest, AHollowRoundFaceIsAnAnnulus) {
    Beam({.Type = 1, .Diameter = 12000, .VoidDiameter = 8000});
    // The 128 are the outer sides; the other 16 are eight quadrilaterals for the ring at each end.
    // No full disc is drawn, hence no ten-point fan.
    EXPECT_EQ(Fans(4).size(), 128u + 16u);
    EXPECT_TRUE(Fans(10).empty());
}

TEST_F(Dlg3DViewBeamSolidsTest, TheUndeformedOverlayIsDrawnOnlyWithTheDeformedShape) {
    View().ShowUndeformedModel = true;
    Beam({.Type = 2, .Width = 20000, .Depth = 10000});
    const auto overlay = [this] {
        int lines = 0;
        for (const auto& shape : GL.Shapes)
            lines += shape.Mode == GLC::LINES || shape.Mode == GLC::LINE_STRIP ? 1 : 0;
        return lines;
    };
    // The overlay flag alone draws no lines; ShowDeformedShape has to be on as well.
    EXPECT_EQ(overlay(), 0);
    View().ShowDeformedShape = true;
    GL.ClearGeometry();
    // 16 halves with one LINES shape each, plus one strip for each of the two faces, make 18.
    View().DrawBeams();
    // One line pair run per half and one strip per face, along the corners.
    EXPECT_EQ(overlay(), 18);
    for (const auto& shape : GL.Shapes)
        if (shape.Mode == GLC::LINES) {
            // Ten points are five separate lines: one for each of the four corners, with the first
            // corner repeated.
            EXPECT_EQ(shape.Points.size(), 10u);
        }
}

} // namespace
