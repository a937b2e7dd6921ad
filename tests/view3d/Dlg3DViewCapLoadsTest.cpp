// The loads of a flexible cap in the 3D view: plate and node symbols with
// their joining lines, hidden nodes, and the distributed and concentrated
// loads along the beams, drawn from what the main window's gatherers give.

#include "CapScene.h"
#include "TransformingGlWindow.h"
#include "ViewFixture.h"

#include "loading/CapLoads.h"
#include "support/TestSceneResults.h"
#include "view3d/CapLoadSource.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using TPoint = TGeometryGlWindow::TPoint;
using TColour = TGeometryGlWindow::TColour;

constexpr TColour kBlue{0.0, 0.0, 1.0, 1.0};
constexpr TColour kGreen{0.0, 1.0, 0.0, 1.0};
constexpr TColour kRed{1.0, 0.0, 0.0, 1.0};

// The gatherers as a test sets their results, counting the calls.
class TTestCapLoadSource : public ICapLoadSource {
public:
    TTestCapLoadSource() : fPrevious(SetCapLoadSource(this)) {}
    ~TTestCapLoadSource() override { SetCapLoadSource(fPrevious); }
    TTestCapLoadSource(const TTestCapLoadSource&) = delete;
    TTestCapLoadSource& operator=(const TTestCapLoadSource&) = delete;

    TCapLoads Loads;
    std::map<std::string, int> Calls;

    const TCapLoads& EquivDistLoadPlatesCaseComb() override { return Call("plates"); }
    const TCapLoads& EquivDistSpringsPlatesCase() override { return Call("plate springs"); }
    const TCapLoads& EquivSpecDispCase() override { return Call("displacements"); }
    const TCapLoads& EquivLoadNodesCaseComb() override { return Call("nodes"); }
    const TCapLoads& EquivSpringNodesCase() override { return Call("node springs"); }
    const TCapLoads& EquivDistLoadBeamsCaseComb() override { return Call("beams"); }
    const TCapLoads& EquivDistSpringsBeamsCase() override { return Call("beam springs"); }
    const TCapLoads& EquivConcLoadBeamsCaseComb() override { return Call("beam points"); }

private:
    const TCapLoads& Call(const std::string& kind) {
        ++Calls[kind];
        return Loads;
    }
    ICapLoadSource* fPrevious;
};

// Counts and fills the per-item rows of one kind.
template <class Rows> void Size(Rows& rows, std::vector<int>& counts, int n) {
    rows.assign(static_cast<std::size_t>(n), {});
    counts.assign(static_cast<std::size_t>(n), 0);
}

double Distance(const TPoint& a, const TPoint& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// An English model (feet, drawn in inches); one display unit a pixel; the
// symbols in wire; the load size from a cap box of 120 x 120.
class Dlg3DViewCapLoadsTest : public TViewFixtureOn<TTransformingGlWindow> {
protected:
    void SetUp() override {
        TViewFixtureOn::SetUp();
        GL.MakeContext();
        GroupData->FLEXCAP = 1;
        CapScene::Clear(Mesh());
        View().CapBoxLength = 120.0;
        View().CapBoxWidth = 120.0;
        View().shadeloading = false;
        View().shadesprings = false;
    }
    void TearDown() override {
        CapScene::Clear(Mesh());
        TViewFixtureOn::TearDown();
    }
    TCapMesh& Mesh() { return CapModel().Mesh(); }

    // Plate 0 on a 10 ft square in the Y-Z plane; plate 1 beside it.
    void TwoPlates() {
        TCapMesh& m = Mesh();
        for (const auto& [y, z] : std::vector<std::pair<double, double>>{
                 {0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 0}, {20, 10}})
            CapScene::AddNode(m, m.nnodes + 1, 0.0, y, z);
        CapScene::AddPlate(m, 1, {0, 1, 2, 3});
        CapScene::AddPlate(m, 2, {1, 4, 5, 2});
        View().Selection.HiddenPlateFlags.assign(2, 0);
        Size(Source.Loads.ElemLoads, Source.Loads.ElemLoadskode, 2);
    }
    void Draw(void (TDlg3DView::*drawer)()) {
        GL.ClearAll();
        (View().*drawer)();
    }
    // The world segments of one colour.
    std::vector<std::vector<TPoint>> Lines(const TColour& colour) const {
        std::vector<std::vector<TPoint>> out;
        for (std::size_t i = 0; i < GL.Shapes.size(); ++i)
            if (GL.Shapes[i].Mode == GLC::LINES && GL.Shapes[i].Colour == colour)
                out.push_back(GL.WorldShapes[i]);
        return out;
    }
    // Of those, the ones of a length.
    int LinesOfLength(const TColour& colour, double length) const {
        int n = 0;
        for (const auto& line : Lines(colour))
            if (line.size() == 2 && std::abs(Distance(line[0], line[1]) - length) < 1e-6)
                ++n;
        return n;
    }
    // The lines of a colour parallel to a global axis.
    std::vector<std::vector<TPoint>> Along(const TColour& colour, int axis) const {
        std::vector<std::vector<TPoint>> out;
        for (const auto& line : Lines(colour)) {
            bool parallel = line.size() == 2 && Distance(line[0], line[1]) > 1e-9;
            for (int a = 0; a < 3 && parallel; ++a)
                if (a != axis && std::abs(line[0][a] - line[1][a]) > 1e-9)
                    parallel = false;
            if (parallel)
                out.push_back(line);
        }
        return out;
    }

    TTestCapLoadSource Source;
};

TEST_F(Dlg3DViewCapLoadsTest, APlateLoadShowsNineArrowsJoinedInAGrid) {
    TwoPlates();
    Source.Loads.ElemLoads[0] = {4.0, -4.0, 0.0, 0.0, 0.0, 0.0};
    Source.Loads.ElemLoadskode[0] = 2;
    Source.Loads.ForceMaxs = 4.0;
    View().ShowDistLoadingPlates = true;
    View().ShowDistPlatesValues = true;
    Draw(&TDlg3DView::DrawDistLoadPlates);
    // Corners, edge midpoints and centre 60 in apart: 12 joining segments a
    // component.
    EXPECT_EQ(LinesOfLength(kBlue, 60.0), 12);
    EXPECT_EQ(LinesOfLength(kGreen, 60.0), 12);
    EXPECT_EQ(LinesOfLength(kRed, 60.0), 0);
    // Nine arrows a component, of one length (the joining lines along Y are
    // the green ones 60 long).
    const auto x = Along(kBlue, 0);
    ASSERT_EQ(x.size(), 9u);
    std::vector<double> green;
    for (const auto& line : Along(kGreen, 1))
        if (std::abs(Distance(line[0], line[1]) - 60.0) > 1e-6)
            green.push_back(Distance(line[0], line[1]));
    ASSERT_EQ(green.size(), 9u);
    for (const auto& line : x)
        EXPECT_NEAR(Distance(line[0], line[1]), green.front(), 1e-9);
    // One label a component, at the centre.
    ASSERT_EQ(GL.Texts.size(), 2u);
    for (const TPoint& at : GL.WorldTexts)
        EXPECT_NEAR(std::hypot(at[1] - 60.0, at[2] - 60.0), 0.0, 30.0);
    EXPECT_EQ(View().DFMax, 4.0);
    EXPECT_EQ(Source.Calls["plates"], 1);
    EXPECT_EQ(Source.Calls["plate springs"], 0);
}

TEST_F(Dlg3DViewCapLoadsTest, HiddenOrUnloadedPlatesDrawNothingButTheMaximaAreKept) {
    TwoPlates();
    Source.Loads.ElemLoads[1] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    Source.Loads.ElemLoadskode[1] = 0;
    Source.Loads.ElemLoads[0] = {0.0, 0.0, -10.0, 0.0, 0.0, 0.0};
    Source.Loads.ElemLoadskode[0] = 1;
    Source.Loads.ForceMaxs = 10.0;
    View().ShowDistLoadingPlates = true;
    View().Selection.HiddenPlateFlags[0] = 1;
    Draw(&TDlg3DView::DrawDistLoadPlates);
    EXPECT_TRUE(GL.Shapes.empty());
    View().Selection.HiddenPlateFlags[0] = 0;
    View().ShowPileCapFEMElemns = false;
    View().DFMax = 0.0;
    Draw(&TDlg3DView::DrawDistLoadPlates);
    EXPECT_TRUE(GL.Shapes.empty());
    EXPECT_EQ(View().DFMax, 10.0);
}

TEST_F(Dlg3DViewCapLoadsTest, ANodeIsHiddenOnlyWhenEveryElementAtItIs) {
    TwoPlates();
    TCapMesh& m = Mesh();
    const int lone = CapScene::AddNode(m, 7, 0.0, 30.0, 0.0);
    const int free = CapScene::AddNode(m, 8, 0.0, 40.0, 0.0);
    CapScene::AddBeam(m, 1, 4, lone);
    View().Selection.HiddenBeamFlags.assign(1, 0);
    // Nothing hidden.
    for (int n = 0; n < m.nnodes; ++n)
        EXPECT_FALSE(View().HiddenNode(n)) << n;
    // One plate hidden: its own corners go, the shared ones and the node on
    // the beam alone stay.
    View().Selection.HiddenPlateFlags[0] = 1;
    EXPECT_TRUE(View().HiddenNode(0));
    EXPECT_FALSE(View().HiddenNode(1));
    EXPECT_FALSE(View().HiddenNode(lone));
    EXPECT_FALSE(View().HiddenNode(free));
    // Node 4 meets plate 1 and the beam: hidden once both are.
    View().Selection.HiddenPlateFlags[1] = 1;
    EXPECT_FALSE(View().HiddenNode(4));
    View().Selection.HiddenBeamFlags[0] = 1;
    EXPECT_TRUE(View().HiddenNode(4));
    EXPECT_TRUE(View().HiddenNode(lone));
    // A node on no element is never hidden.
    EXPECT_FALSE(View().HiddenNode(free));

    // A node load follows it.
    Size(Source.Loads.NodeLoads, Source.Loads.NodeLoadsKode, m.nnodes);
    Source.Loads.NodeLoads[static_cast<std::size_t>(lone)] = {5.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    Source.Loads.NodeLoadsKode[static_cast<std::size_t>(lone)] = 1;
    View().ShowLoadNodes = true;
    Draw(&TDlg3DView::DrawDistLoadPlates);
    EXPECT_TRUE(GL.Shapes.empty());
    View().Selection.HiddenBeamFlags[0] = 0;
    Draw(&TDlg3DView::DrawDistLoadPlates);
    EXPECT_FALSE(Along(kBlue, 0).empty());
}

TEST_F(Dlg3DViewCapLoadsTest, OnlyThePrescribedComponentsOfANodeAreDrawn) {
    TwoPlates();
    Size(Source.Loads.NodeSpecDisp, Source.Loads.NodeSpecDispKode, Mesh().nnodes);
    Source.Loads.NodeSpecDispsKodes.assign(static_cast<std::size_t>(Mesh().nnodes), {});
    Source.Loads.NodeSpecDispsKodes[0] = {0, 1, 0, 1, 0, 0};
    Source.Loads.NodeSpecDisp[0] = {0.0, 0.0, 0.0, 0.002, 0.0, 0.0};
    Source.Loads.NodeSpecDispKode[0] = 2;
    View().ShowSpecDisp = true;
    Draw(&TDlg3DView::DrawDistLoadPlates);
    // Specified values are drawn in the darker axis colours: Y and about X.
    const TColour darkGreen{0.0, 0.8, 0.0, 1.0};
    const TColour darkBlue{0.0, 0.0, 0.8, 1.0};
    const TColour darkRed{0.8, 0.0, 0.0, 1.0};
    auto shapesIn = [&](const TColour& c) {
        return std::count_if(GL.Shapes.begin(), GL.Shapes.end(),
                             [&](const auto& s) { return s.Colour == c; });
    };
    EXPECT_GT(shapesIn(darkGreen), 0);
    EXPECT_GT(shapesIn(darkBlue), 0);
    EXPECT_EQ(shapesIn(darkRed), 0);
    // The displacement of 0 at its base size, L/32: three lines 5/4 of it.
    const auto lines = Lines(darkGreen);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(0.8 * Distance(lines[0][0], lines[2][1]), 120.0 / 32.0, 1e-9);
}

TEST_F(Dlg3DViewCapLoadsTest, NodeAndPlateSymbolsFollowTheDeformedCap) {
    TwoPlates();
    TTestSceneResults results;
    TCapMesh& m = Mesh();
    m.NodeResults.assign(static_cast<std::size_t>(m.nnodes), std::vector<double>(23, 0.0));
    m.NodeResultsKode.assign(static_cast<std::size_t>(m.nnodes), 1);
    for (auto& row : m.NodeResults)
        row[0] = 0.5; // every node moved 0.5 along X
    View().ShowDeformedShape = true;
    View().dFactor = 5.0;
    Size(Source.Loads.NodeLoads, Source.Loads.NodeLoadsKode, m.nnodes);
    Source.Loads.NodeLoads[1] = {0.0, 2.0, 0.0, 0.0, 0.0, 0.0};
    Source.Loads.NodeLoadsKode[1] = 1;
    View().ShowLoadNodes = true;
    Draw(&TDlg3DView::DrawDistLoadPlates);
    const auto arrows = Along(kGreen, 1);
    ASSERT_FALSE(arrows.empty());
    // At node 1, (0, 10, 0) ft: 120 in along Y, 2.5 along X, values
    // unconverted.
    EXPECT_NEAR(arrows.front()[0][0], 2.5, 1e-9);
    EXPECT_NEAR(arrows.front()[0][2], 0.0, 1e-9);
    EXPECT_TRUE(std::abs(arrows.front()[0][1] - 120.0) < 1e-9 ||
                std::abs(arrows.front()[1][1] - 120.0) < 1e-9);
}

// Beams along Y: beam 0 of zero length (both ends at node 0), beam 1 of
// 10 ft from node 0 to node 1.
class Dlg3DViewBeamLoadsTest : public Dlg3DViewCapLoadsTest {
protected:
    void SetUp() override {
        Dlg3DViewCapLoadsTest::SetUp();
        TCapMesh& m = Mesh();
        CapScene::AddNode(m, 1, 0.0, 0.0, 0.0);
        CapScene::AddNode(m, 2, 0.0, 10.0, 0.0);
        CapScene::AddBeam(m, 1, 0, 0);
        CapScene::AddBeam(m, 2, 0, 1);
        View().Selection.HiddenBeamFlags.assign(2, 0);
        TCapLoads& l = Source.Loads;
        Size(l.BeamLoads, l.BeamLoadskode, 2);
        Size(l.BeamLocalLoads, l.BeamLocalLoadskode, 2);
    }
};

TEST_F(Dlg3DViewBeamLoadsTest, AGlobalBeamLoadShowsFiveArrowsAndFourJoins) {
    TCapLoads& l = Source.Loads;
    // The beam of zero length has a load too: it is skipped alone.
    l.BeamLoads[0] = {0.0, 3.0, 0.0, 0.0, 0.0, 0.0};
    l.BeamLoadskode[0] = 1;
    l.BeamLoads[1] = {0.0, 3.0, 0.0, 0.0, 0.0, 0.0};
    l.BeamLoadskode[1] = 1;
    l.BeamForceMaxs = 3.0;
    View().ShowDistLoadingBeams = true;
    View().ShowDistBeamsValues = true;
    Draw(&TDlg3DView::DrawDistLoadBeams);
    // Stations 30 in apart along the beam; the arrows along Y too.
    EXPECT_EQ(LinesOfLength(kGreen, 30.0), 4);
    const double arrow = 4.0 / 3.0 * 120.0 / 30.0;
    EXPECT_EQ(LinesOfLength(kGreen, arrow), 5);
    ASSERT_EQ(GL.Texts.size(), 1u);
    EXPECT_NEAR(GL.WorldTexts[0][1], 60.0, 30.0);
    EXPECT_EQ(GL.Depth(), 1);
}

TEST_F(Dlg3DViewBeamLoadsTest, LocalLoadsAreDrawnInTheBeamFrameOnTheScaleOfTheLargest) {
    TCapLoads& l = Source.Loads;
    l.BeamLocalLoads[1] = {0.0, 3.0, 0.0, 0.0, 0.0, 0.0};
    l.BeamLocalLoadskode[1] = 1;
    l.BeamLocalForceMaxs = 3.0;
    View().ShowDistLoadingBeams = true;
    Draw(&TDlg3DView::DrawDistLoadBeams);
    // Only local loads: the largest is drawn full size, L/30.
    EXPECT_EQ(View().DBMax, 3.0);
    // Local axis 2 of a beam along +Y lies across it; five arrows and four
    // joining lines a loaded component, through DrawLineDForce.
    const double arrow = 4.0 / 3.0 * 120.0 / 30.0;
    EXPECT_EQ(LinesOfLength(kGreen, arrow), 5);
    EXPECT_EQ(LinesOfLength(kGreen, 30.0), 4);
    for (const auto& line : Lines(kGreen)) {
        if (std::abs(Distance(line[0], line[1]) - arrow) < 1e-6) {
            EXPECT_NEAR(std::abs(line[1][1] - line[0][1]), 0.0, 1e-9);
        }
    }
    EXPECT_EQ(GL.Depth(), 1);
}

TEST_F(Dlg3DViewBeamLoadsTest, ConcentratedLoadsStandWhereTheirPositionSays) {
    TCapLoads& l = Source.Loads;
    l.BeamConcLoads.assign(2, {});
    l.BeamConcLoadsPos.assign(2, {});
    l.BeamConcLoadskode.assign(2, 0);
    l.BeamConcLocalLoadskode.assign(2, 0);
    l.BeamConcLoads[1][0] = {5.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    l.BeamConcLoadsPos[1][0] = 2.5;
    l.BeamConcLoads[1][1] = {5.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    l.BeamConcLoadsPos[1][1] = 12.0; // beyond the 10 ft beam
    l.BeamConcLoadskode[1] = 2;
    l.BeamConcForceMaxs = 5.0;
    View().ShowConcLoadingBeams = true;
    Draw(&TDlg3DView::DrawConcLoadBeams);
    const auto arrows = Along(kBlue, 0);
    ASSERT_FALSE(arrows.empty());
    for (const auto& line : arrows)
        EXPECT_NEAR(line[0][1], 30.0, 1e-9); // a quarter of 120 in
    EXPECT_EQ(Source.Calls["beam points"], 1);
    // Switched off: no gathering, nothing drawn.
    View().ShowConcLoadingBeams = false;
    Draw(&TDlg3DView::DrawConcLoadBeams);
    EXPECT_TRUE(GL.Shapes.empty());
    EXPECT_EQ(Source.Calls["beam points"], 1);
}

} // namespace
