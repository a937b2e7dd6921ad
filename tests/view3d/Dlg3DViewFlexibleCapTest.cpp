// The flexible cap in the 3D view: plates, edges, nodes and their names, the
// beam-only cap and the display overrides of open result windows.

#include "CapScene.h"
#include "ViewFixture.h"
#include "support/TestSceneResults.h"

#include <algorithm>

using namespace CapScene;

namespace {

constexpr unsigned kQuads = 0x0007;

class Dlg3DViewFlexibleCapTest : public TViewFixture {
protected:
    void SetUp() override {
        TViewFixture::SetUp();
        GroupData->SetSIUnits(true);
        GroupData->FLEXCAP = 1;
        GroupData->FlexType = 0;
        MainTables().PlateSectionProps->SetRowCount(1);
        MainTables().PlateSectionProps->SetFloatValue(2, 0, 0.5);
    }
    TCapMesh& Mesh() { return CapModel().Mesh(); }
    // Two unit plates side by side along Y sharing the edge at Y = 1.
    void TwoPlates() {
        TCapMesh& m = Mesh();
        const int a = AddNode(m, 1, 0, 0, 0), b = AddNode(m, 2, 0, 1, 0);
        const int c = AddNode(m, 3, 0, 1, 1), d = AddNode(m, 4, 0, 0, 1);
        const int e = AddNode(m, 5, 0, 2, 0), f = AddNode(m, 6, 0, 2, 1);
        // Plate 0's edge 1 (b to c) is plate 1's edge 3 (c to b).
        AddPlate(m, 1, {a, b, c, d}, 1, {0, 1, 0, 0});
        AddPlate(m, 2, {b, e, f, c}, 1, {0, 0, 0, 2});
    }
    std::size_t Count(unsigned mode) const {
        return static_cast<std::size_t>(std::count_if(
            GL.Shapes.begin(), GL.Shapes.end(), [mode](const auto& s) { return s.Mode == mode; }));
    }
    std::size_t QuadVertices() const {
        std::size_t n = 0;
        for (const auto& shape : GL.Shapes)
            n += shape.Mode == kQuads ? shape.Points.size() : 0;
        return n;
    }
    // The edge line pieces lying on Y = y.
    int EdgePiecesAt(double y) const {
        int pieces = 0;
        for (const auto& shape : GL.Shapes)
            if (shape.Mode == GLC::LINES)
                for (std::size_t k = 0; k + 1 < shape.Points.size(); k += 2)
                    pieces += shape.Points[k][1] == y && shape.Points[k + 1][1] == y ? 1 : 0;
        return pieces;
    }
};

TEST_F(Dlg3DViewFlexibleCapTest, AboveAThousandPlatesEachSideHasFourCells) {
    EXPECT_EQ(TDlg3DView::PlateSubdivisions(1000), 10);
    EXPECT_EQ(TDlg3DView::PlateSubdivisions(1001), 4);
    TwoPlates();
    // A flat plate is one quadrilateral; a deformed one is cut into cells.
    View().DrawFlexibleCap();
    EXPECT_EQ(QuadVertices(), 2u * 4u);
    View().ShowDeformedShape = true;
    GL.ClearGeometry();
    View().DrawFlexibleCap();
    EXPECT_EQ(QuadVertices(), 2u * 10u * 10u * 4u);
    // So is a plate whose corners are not in one plane.
    View().ShowDeformedShape = false;
    Mesh().NodeCoords[3][0] = 0.5;
    GL.ClearGeometry();
    View().DrawFlexibleCap();
    EXPECT_EQ(QuadVertices(), 10u * 10u * 4u + 4u);
}

TEST_F(Dlg3DViewFlexibleCapTest, ASharedEdgeIsDrawnOnce) {
    TwoPlates();
    View().DrawFlexibleCap();
    EXPECT_EQ(EdgePiecesAt(1.0), 1);
    EXPECT_EQ(EdgePiecesAt(0.0), 1);
    EXPECT_EQ(EdgePiecesAt(2.0), 1);
}

TEST_F(Dlg3DViewFlexibleCapTest, WithThicknessOnlyOwnEdgesGetWalls) {
    TwoPlates();
    View().ShowPileCapThickness = true;
    View().DrawFlexibleCap();
    // Top and bottom faces, and a wall on each of the three own edges of
    // each plate.
    EXPECT_EQ(QuadVertices(), 2u * 8u + 6u * 4u);
    // The faces lie at X -/+ t/2.
    for (const auto& shape : GL.Shapes)
        if (shape.Mode == kQuads) {
            for (const auto& p : shape.Points)
                EXPECT_DOUBLE_EQ(std::abs(p[0]), 0.25);
        }
}

TEST_F(Dlg3DViewFlexibleCapTest, ABeamOnlyCapDrawsItsDefinitionLinesAndNoNames) {
    TwoPlates();
    GroupData->FlexType = 1;
    TGridTable& beams = *MainTables().BeamDefinition;
    beams.SetRowCount(2);
    for (int col = 0; col < 6; ++col) {
        beams.SetFloatValue(col, 0, col);
        beams.SetFloatValue(col, 1, -col);
    }
    View().Selection.SelectEnabled = true;
    View().ShowPileCapFEMNodes = true;
    GL.Calls.clear();
    View().DrawFlexibleCap();
    ASSERT_EQ(GL.Shapes.size(), 2u);
    EXPECT_EQ(GL.Shapes[0].Points[1], (TGeometryGlWindow::TPoint{3, 4, 5}));
    EXPECT_EQ(GL.Shapes[1].Colour, (TGeometryGlWindow::TColour{0.5, 0.5, 0.5, 1}));
    EXPECT_EQ(GL.Count("LoadName"), 0);
}

TEST_F(Dlg3DViewFlexibleCapTest, NodesAndPlatesCarryTheirPickNames) {
    // Two piles: nodes 4.., separator 2 + 6 + 2, plates from 2 + 6 + 3.
    MainTables().PileGroup3D->SetRowCount(2);
    MainTables().Pile3Dxyzt->SetRowCount(2);
    const int P = View().GetNumberPile();
    TwoPlates();
    View().ShowPileCapFEMNodes = true;
    View().Selection.SelectEnabled = true;
    GL.Calls.clear();
    View().DrawFlexibleCap();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GL.Count("LoadName " + std::to_string(i + P + 2)), 1) << i;
    EXPECT_EQ(GL.Count("LoadName " + std::to_string(P + 6 + 2)), 1);
    EXPECT_EQ(GL.Count("LoadName " + std::to_string(P + 6 + 3)), 1);
    EXPECT_EQ(GL.Count("LoadName " + std::to_string(P + 6 + 4)), 1);
    EXPECT_EQ(GL.Count("LoadName " + std::to_string(P + 6 + 2 + 3)), 1);
    EXPECT_EQ(Count(GLC::POINTS), 6u);
}

TEST_F(Dlg3DViewFlexibleCapTest, AnOpenNodeResultsWindowShowsNodesWithoutThicknessMeanwhile) {
    TwoPlates();
    View().ShowPileCapThickness = true;
    View().ShowPileCapFEMNodes = false;
    View().CapNodeResultsExists = true;
    View().DrawFlexibleCap();
    EXPECT_EQ(Count(GLC::POINTS), 6u);
    EXPECT_EQ(QuadVertices(), 2u * 4u);
    EXPECT_TRUE(View().ShowPileCapThickness);
    EXPECT_FALSE(View().ShowPileCapFEMNodes);
}

TEST_F(Dlg3DViewFlexibleCapTest, HiddenPlatesAndPlatesWithoutSectionAreNotDrawn) {
    TwoPlates();
    Mesh().ElemMater[1] = 0;
    View().Selection.HiddenPlateFlags.assign(2, 0);
    View().DrawFlexibleCap();
    EXPECT_EQ(Count(kQuads), 1u);
    GL.ClearGeometry();
    View().Selection.HiddenPlateFlags[0] = 1;
    View().ShowPileCapFEMNodes = true;
    View().DrawFlexibleCap();
    EXPECT_EQ(Count(kQuads), 0u);
    // Every plate of a node hidden or not drawn: nodes 1 and 4 go, the
    // nodes of plate 1 (hidden by no flag) stay.
    EXPECT_EQ(Count(GLC::POINTS), 4u);
}

TEST_F(Dlg3DViewFlexibleCapTest, OnlyMaximaDrawThePlatesTouchingTheExtremeNodes) {
    TwoPlates();
    View().ShowCapContourPlot = true;
    View().ShowCapContourPlotOnlyMaxs = true;
    View().CapExtremesAll.MaxNode[0][0] = 4;
    View().CapExtremesAll.MinNode[0][0] = 4;
    View().Selection.HiddenPlateFlags.assign(2, 1);
    View().DrawFlexibleCap();
    ASSERT_EQ(Count(GLC::TRIANGLES), 1u);
    GL.ClearGeometry();
    View().ShowCapContourPlotOnlyView = 2;
    View().CapExtremesSel.MaxNode[0][0] = 4;
    View().CapExtremesSel.MinNode[0][0] = 4;
    View().DrawFlexibleCap();
    EXPECT_EQ(Count(GLC::TRIANGLES), 0u);
}

TEST_F(Dlg3DViewFlexibleCapTest, IntegrationPointsOnlyForAPlateWithResults) {
    TwoPlates();
    View().CapPlateResultsExists = true;
    View().Selection.i_highlightFEMelem = -1;
    View().DrawFlexibleCap();
    EXPECT_EQ(Count(GLC::POINTS), 0u);
    Mesh().ElemResultsKode = {0, 1, 0};
    View().Selection.i_highlightFEMelem = 1;
    GL.ClearGeometry();
    View().DrawFlexibleCap();
    EXPECT_EQ(Count(GLC::POINTS), 9u);
    View().Selection.i_highlightIPnumber = 3;
    GL.ClearGeometry();
    View().DrawFlexibleCap();
    EXPECT_EQ(Count(GLC::POINTS), 1u);
}

TEST_F(Dlg3DViewFlexibleCapTest, TheCutMarkerLiesOnTheDrawnCutLine) {
    GroupData->SetSIUnits(false);
    View().CapSectionCutExists = true;
    View().CapCutStartY = 0.0;
    View().CapCutEndY = 10.0;
    View().CapCutTotalDist = 10.0;
    View().CapCutPosition = 5.0;
    View().DrawFlexibleCap();
    ASSERT_EQ(Count(GLC::POINTS), 1u);
    const auto& line = GL.Shapes[1];
    EXPECT_DOUBLE_EQ(line.Points[0][1], -24.0);
    EXPECT_DOUBLE_EQ(line.Points[1][1], 144.0);
    EXPECT_DOUBLE_EQ(GL.Shapes[2].Points[0][1], 60.0);
}

} // namespace

namespace {

// A contoured plate is cut into as many cells as its colours need: one for
// values within a sliver of the range, all ten per side for a wide span,
// and all of them whenever the plate is deformed.
TEST_F(Dlg3DViewFlexibleCapTest, AContouredPlateHasTheCellsItsSpanOfTheRangeNeeds) {
    TwoPlates();
    TTestSceneResults results;
    TCapMesh& m = Mesh();
    m.NodeResults.assign(7, std::vector<double>(23, 0.0));
    m.NodeResultsKode.assign(7, 1);
    View().ShowCapContourPlot = true;
    View().CapContourType = 0;
    View().CapContourSelected = 0;
    View().CapContourMin = 0.0;
    View().CapContourMax = 100.0;
    const auto vertices = [&] {
        GL.ClearGeometry();
        View().DrawFlexibleCap();
        std::size_t n = 0;
        for (const auto& shape : GL.Shapes)
            n += shape.Mode == GLC::TRIANGLES ? shape.Points.size() : 0;
        return n;
    };
    struct TCase {
        double corner; // the value of plate 0's node 4, plate 1 all 0
        std::size_t cells;
    };
    for (const TCase c : {TCase{1.0, 1}, TCase{2.5, 1}, TCase{6.0, 3}, TCase{60.0, 10}}) {
        m.NodeResults[3][0] = c.corner;
        EXPECT_EQ(vertices(), 12 * (c.cells * c.cells + 1)) << c.corner;
    }
    View().ShowDeformedShape = true;
    m.NodeResults[3][0] = 1.0;
    EXPECT_EQ(vertices(), 12u * 200u);
}

} // namespace
