// The cap beams of the 3D view: their frames, segments, end-zone rods, pick
// names and the pass that passes over a beam without length.

#include "CapScene.h"
#include "ViewFixture.h"

#include "view3d/CapBeamShapes.h"

#include <algorithm>
#include <cmath>

using namespace CapScene;

namespace {

// Builds small meshes of cap beams, sets the view's switches and checks what the view then draws
// or calculates. Beams and nodes go into the shared cap mesh, DrawBeams turns them into calls on
// the recording window, and the tests read the recorded shapes, translations, names and text
// positions from GL. The records pile up from draw to draw, so a test that draws twice clears them
// in between or allows for the earlier ones. Beam lines are recorded in the beam's own frame, with
// local x along the beam, while offset connectors and the beam being added are in global
// coordinates.
class Dlg3DViewCapBeamsTest : public TViewFixture {
protected:
    void SetUp() override {
        TViewFixture::SetUp();
        // In SI units the node coordinates are drawn as given; English units would multiply them
        // by 12 and change the expected lengths.
        GroupData->SetSIUnits(true);
    }
    TCapMesh& Mesh() { return CapModel().Mesh(); }
    // A beam from the origin to (x, y, z), drawing units.
    int BeamTo(double x, double y, double z) {
        // Each beam gets two nodes of its own, so beams from the origin overlap there without
        // sharing a node. AddBeam takes the indices that AddNode returns, not the node numbers.
        const int a = AddNode(Mesh(), Mesh().nnodes + 1, 0.0, 0.0, 0.0);
        const int b = AddNode(Mesh(), Mesh().nnodes + 1, x, y, z);
        return AddBeam(Mesh(), Mesh().ntbeams + 1, a, b);
    }
    // The pointers refer into GL.Shapes, so fetch them again after a further draw or a clear.
    std::vector<const TGeometryGlWindow::TShape*> ShapesOf(unsigned mode) const {
        std::vector<const TGeometryGlWindow::TShape*> found;
        for (const auto& shape : GL.Shapes)
            if (shape.Mode == mode)
                found.push_back(&shape);
        return found;
    }
    // The largest distance of a vertex of a filled shape from local x.
    double LargestRadius() const {
        double r = 0.0;
        for (const auto& shape : GL.Shapes)
            if (shape.Mode != GLC::LINES)
                for (const auto& p : shape.Points)
                    r = std::max(r, std::hypot(p[1], p[2]));
        return r;
    }
};

TEST_F(Dlg3DViewCapBeamsTest, TheFrameAnglesTurnLocalXOntoTheBeam) {
    // The second angle is the one between the beam and global X, and the first is the direction of
    // its projection on the Y-Z plane, counted from 0 up to 360: (0, 0, -10) gives 270, not -90. A
    // beam along X has no projection, and its first angle is 0.
    struct {
        double x, y, z;
        double length, angler, angler2;
    } const cases[] = {{0, 10, 0, 10, 0, 90},  {0, -10, 0, 10, 180, 90}, {0, 0, 10, 10, 90, 90},
                       {0, 0, -10, 10, 270, 90}, {5, 0, 0, 5, 0, 0},    {-5, 0, 0, 5, 0, 180}};
    for (const auto& c : cases) {
        const int beam = BeamTo(c.x, c.y, c.z);
        double length = 0, angler = 0, angler2 = 0, angles = 0;
        View().GetBeamParams(beam, length, angler, angler2, angles);
        EXPECT_NEAR(length, c.length, 1e-12) << c.x << " " << c.y << " " << c.z;
        EXPECT_NEAR(angler, c.angler, 1e-12) << c.x << " " << c.y << " " << c.z;
        EXPECT_NEAR(angler2, c.angler2, 1e-12) << c.x << " " << c.y << " " << c.z;
        EXPECT_DOUBLE_EQ(angles, 90.0);
    }
    // The beam's own rotation is added to the fixed 90: 90 + 30 = 120.
    Mesh().BeamsRotation[0] = 30.0;
    double length = 0, angler = 0, angler2 = 0, angles = 0;
    View().GetBeamParams(0, length, angler, angler2, angles);
    EXPECT_DOUBLE_EQ(angles, 120.0);
}

TEST_F(Dlg3DViewCapBeamsTest, EnglishBeamEndsAreInInches) {
    GroupData->SetSIUnits(false);
    const int beam = BeamTo(10.0, 0.0, 0.0);
    double x = 0, y = 0, z = 0;
    // End 1 is the far node: 10 ft x 12 = 120 in.
    View().GetBeamCoord(beam, 1, x, y, z);
    EXPECT_DOUBLE_EQ(x, 120.0);
}

TEST_F(Dlg3DViewCapBeamsTest, EndZonesTakeTheEndsAndTheRestIsCutEvenly) {
    // Each case gives eight segments. For L = 20 with ends 2 and 6, the middle 20 - 2 - 6 = 12 is
    // cut into six of 2; with one end zone seven segments share the rest, and with none all eight
    // do.
    struct {
        double L, e1, e2;
        std::vector<double> ends;
        int zones;
    } const cases[] = {{20, 2, 6, {2, 4, 6, 8, 10, 12, 14, 20}, 2},
                       {16, 2, 0, {2, 4, 6, 8, 10, 12, 14, 16}, 1},
                       {16, 0, 0, {2, 4, 6, 8, 10, 12, 14, 16}, 0}};
    for (const auto& c : cases) {
        const auto segments = BeamSegments(c.L, c.e1, c.e2);
        int zones = 0;
        double start = 0.0;
        for (std::size_t k = 0; k < segments.size(); ++k) {
            EXPECT_NEAR(segments[k].Start, start, 1e-12) << c.L << " segment " << k;
            EXPECT_NEAR(segments[k].End, c.ends[k], 1e-12) << c.L << " segment " << k;
            // Each segment must start where the one before ended, so gaps and overlaps fail here.
            start = segments[k].End;
            zones += segments[k].EndZone ? 1 : 0;
        }
        EXPECT_EQ(zones, c.zones) << c.L;
        EXPECT_EQ(segments.front().EndZone, c.e1 > 0);
        EXPECT_EQ(segments.back().EndZone, c.e2 > 0);
    }
}

TEST_F(Dlg3DViewCapBeamsTest, TheEndZoneRodIsAQuarterOfTheSection) {
    View().ShowPileCapEndZones = true;
    // Section sizes are divided by 1000 for drawing: 12000 gives 12, and a quarter is 3. With
    // width and depth their mean counts: (20 + 10) / 2 = 15, and a quarter is 3.75.
    struct {
        TBeamSection section;
        double diameter;
    } const cases[] = {{{.Type = 0, .Diameter = 12000}, 3.0},
                       {{.Type = 2, .Width = 20000, .Depth = 10000}, 3.75}};
    for (const auto& c : cases) {
        Clear(Mesh());
        SetBeamSection(1, c.section);
        BeamTo(0.0, 20.0, 0.0);
        Mesh().BeamsEnds[0] = {2.0, 6.0};
        // Without this the six lines of the first case would be counted again in the second,
        // giving 12.
        GL.ClearGeometry();
        View().DrawBeams();
        EXPECT_NEAR(LargestRadius(), c.diameter / 2.0, 1e-9) << c.diameter;
        // Six segments between the rods are lines.
        EXPECT_EQ(ShapesOf(GLC::LINES).size(), 6u);
    }
}

TEST_F(Dlg3DViewCapBeamsTest, ABeamWithoutLengthIsPassedOverAloneAndEveryBeamIsNamed) {
    // Three piles, no plates: beam names begin at 3 + N + 0 + 4.
    MainTables().PileGroup3D->SetRowCount(0);
    for (int b = 0; b < 6; ++b)
        BeamTo(0.0, b == 3 ? 0.0 : 10.0 + b, 0.0);
    View().Selection.SelectEnabled = true;
    GL.Calls.clear();
    View().DrawBeams();
    const int N = Mesh().nnodes;
    // Beam 3 has no length but still takes its name, so the names of the beams after it keep in
    // step with their indices.
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ(GL.Count("LoadName " + std::to_string(b + N + 4)), 1) << b;
    // One name more than there are beams is loaded.
    EXPECT_EQ(GL.Count("LoadName " + std::to_string(6 + N + 4)), 1);
    // Five beams of eight lines each; the lines of beam 4 run to 14.
    const auto lines = ShapesOf(GLC::LINES);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_NEAR(lines[31]->Points[1][0], 14.0, 1e-12);
}

TEST_F(Dlg3DViewCapBeamsTest, NamesAreLoadedOnlyWhilePickingIsPossible) {
    BeamTo(0.0, 10.0, 0.0);
    GL.Calls.clear();
    View().DrawBeams();
    EXPECT_EQ(GL.Count("LoadName"), 0);
    View().MouseState = 3;
    View().DrawBeams();
    // One name for the beam and one beyond it. The first draw loaded none, so the calls need no
    // clearing in between.
    EXPECT_EQ(GL.Count("LoadName"), 2);
}

TEST_F(Dlg3DViewCapBeamsTest, AHiddenBeamIsDrawnOnlyWhenItHoldsTheShownExtreme) {
    BeamTo(0.0, 10.0, 0.0);
    BeamTo(0.0, 10.0, 5.0);
    View().Selection.HiddenBeamFlags.assign(2, 0);
    View().Selection.HiddenBeamFlags[1] = 1;
    View().DrawBeams();
    EXPECT_EQ(ShapesOf(GLC::LINES).size(), 8u);
    GL.ClearGeometry();
    View().ShowBeamContourPlot = true;
    View().ShowBeamContourPlotOnlyMaxs = true;
    // The extremes hold beam indices: both point to beam 1, the hidden one, so it is drawn and the
    // visible beam 0 is not.
    View().BeamExtremesAll.MaxBeam[0][0] = 1;
    View().BeamExtremesAll.MinBeam[0][0] = 1;
    View().DrawBeams();
    EXPECT_EQ(ShapesOf(GLC::LINES).size(), 8u);
    // Both beams would give eight lines, so the length tells them apart: the first segment ends at
    // about 1.398 for beam 1, but would end at 1.25 for beam 0.
    EXPECT_NEAR(ShapesOf(GLC::LINES)[0]->Points[1][0], std::hypot(10.0, 5.0) / 8.0, 1e-12);
}

TEST_F(Dlg3DViewCapBeamsTest, OffsetConnectorsJoinEachNodeToItsShiftedEnd) {
    BeamTo(0.0, 10.0, 0.0);
    Mesh().BeamsOffset[0] = {-1.0, 0.0, 0.0};
    View().ShowPileCapOffsets = true;
    View().DrawBeams();
    const auto lines = ShapesOf(GLC::LINES);
    // Eight lines for the beam itself, then one connector for each end.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8]->Points[0], (TGeometryGlWindow::TPoint{0, 0, 0}));
    EXPECT_EQ(lines[8]->Points[1], (TGeometryGlWindow::TPoint{-1, 0, 0}));
    EXPECT_EQ(lines[9]->Points[1], (TGeometryGlWindow::TPoint{-1, 10, 0}));
    EXPECT_EQ(lines[9]->Colour, (TGeometryGlWindow::TColour{0.2, 0.2, 0.2, 1}));
}

TEST_F(Dlg3DViewCapBeamsTest, TheBeamBeingAddedIsDrawnEvenWithBeamsOff) {
    AddNode(Mesh(), 7, 0.0, 0.0, 0.0);
    AddNode(Mesh(), 9, 0.0, 8.0, 0.0);
    View().ShowPileCapFEMBeams = false;
    View().Selection.addingbeams = true;
    // The ends are given by node number, not by index: the mesh holds just two nodes, numbered 7
    // and 9.
    View().Selection.addedbeamnode1 = 7;
    View().Selection.addedbeamnode2 = 9;
    View().DrawBeams();
    const auto lines = ShapesOf(GLC::LINES);
    ASSERT_EQ(lines.size(), 1u);
    // One shape holds eight segments as pairs of points, each segment 8 / 8 = 1 long.
    ASSERT_EQ(lines[0]->Points.size(), 16u);
    EXPECT_EQ(lines[0]->Points[1], (TGeometryGlWindow::TPoint{0, 1, 0}));
    EXPECT_EQ(lines[0]->Points[15], (TGeometryGlWindow::TPoint{0, 8, 0}));
    EXPECT_EQ(lines[0]->Colour, (TGeometryGlWindow::TColour{1, 1, 0, 1}));
}

TEST_F(Dlg3DViewCapBeamsTest, AKindOutsideTheShapesIsDrawnAsItsLineInSolidMode) {
    SetBeamSection(1, {.Type = 9, .Diameter = 12000});
    // Solid drawing is asked for, yet a kind with no shape of its own falls back to the eight
    // lines.
    View().kodewirebeam = false;
    BeamTo(0.0, 10.0, 0.0);
    View().DrawBeams();
    EXPECT_TRUE(ShapesOf(GLC::TRIANGLE_FAN).empty());
    EXPECT_EQ(ShapesOf(GLC::LINES).size(), 8u);
}

TEST_F(Dlg3DViewCapBeamsTest, TheNumberSitsAtTheMiddleOfTheShiftedBeam) {
    BeamTo(0.0, 10.0, 0.0);
    Mesh().BeamsIndex[0] = 42;
    Mesh().BeamsOffset[0] = {-1.0, 0.0, 0.0};
    View().ShowPileCapOffsets = true;
    View().ShowPileCapBeamNumbers = true;
    View().DrawBeams();
    ASSERT_EQ(GL.RasterPositions.size(), 1u);
    EXPECT_EQ(GL.RasterPositions[0], (TGeometryGlWindow::TPoint{-1, 5, 0}));
}

TEST_F(Dlg3DViewCapBeamsTest, BeamResultsAreInterpolatedBetweenTheirStations) {
    BeamTo(0.0, 10.0, 0.0);
    TCapMesh& mesh = Mesh();
    // A result row starts with the position along the beam; component 0 of the deflections is in
    // column 7.
    const auto station = [](double at, double value) {
        std::vector<double> row(13, 0.0);
        row[0] = at;
        row[7] = value;
        return row;
    };
    mesh.BeamResults = {{station(0, 1), station(5, 2), station(10, 4)}};
    mesh.nbeamip = 3;
    // Code 0 marks the beam as having no results, so the rows present are ignored and 0 comes
    // back.
    mesh.BeamResultsKode = {0};
    EXPECT_EQ(View().BeamDefInt(0, 0, 2.5), 0.0);
    mesh.BeamResultsKode = {1};
    // Between stations the value is linear: at 7.5 it is 2 + (4 - 2) x 2.5 / 5 = 3. Positions
    // before the first or after the last station take that station's value.
    struct {
        double x, value;
    } const cases[] = {{-1, 1}, {0, 1}, {2.5, 1.5}, {5, 2}, {7.5, 3}, {12, 4}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(View().BeamDefInt(0, 0, c.x), c.value) << c.x;
    // A component, beam or station out of range gives 0.
    EXPECT_EQ(View().BeamDefInt(0, 9, 2.5), 0.0);
    EXPECT_EQ(View().BeamDefInt(1, 0, 2.5), 0.0);
    EXPECT_DOUBLE_EQ(View().CapBeamPosX(0, 1), 5.0);
    EXPECT_EQ(View().CapBeamPosX(0, 3), 0.0);
}

TEST_F(Dlg3DViewCapBeamsTest, TheDeformedBeamMovesWithItsFirstNodeAndDeflectsFromIt) {
    BeamTo(0.0, 10.0, 0.0);
    TCapMesh& mesh = Mesh();
    mesh.NodeResults = {{0.5, 0, 0, 0, 0, 0}, {0.5, 0, 0, 0, 0, 0}};
    mesh.NodeResultsKode = {1, 1};
    std::vector<double> end1(13, 0.0), end2(13, 0.0);
    // The first end is not zero on purpose: without subtracting it the ends would be drawn at 0.5
    // and 2.5 instead of 0 and 2.
    end1[8] = 0.25;
    end2[0] = 10.0;
    end2[8] = 1.25;
    mesh.BeamResults = {{end1, end2}};
    mesh.nbeamip = 2;
    mesh.BeamResultsKode = {1};
    View().ShowDeformedShape = true;
    View().dFactor = 2.0;
    GL.Translations.clear();
    View().DrawBeams();
    // The frame moves by d1 x dFactor; the lines deflect by 2 x (1.25 - 0.25)
    // along local y at the far end.
    ASSERT_GE(GL.Translations.size(), 2u);
    EXPECT_EQ(GL.Translations[1], (TGeometryGlWindow::TPoint{1, 0, 0}));
    const auto lines = ShapesOf(GLC::LINES);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_DOUBLE_EQ(lines[0]->Points[0][1], 0.0);
    EXPECT_DOUBLE_EQ(lines[7]->Points[1][1], 2.0);
}

} // namespace
