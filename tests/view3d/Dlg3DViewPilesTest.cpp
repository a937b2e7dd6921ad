// The piles of the 3D view on the recording control: placement, copies of a
// 2-D sub-group, the solid and its sections, the deformed shape, labels,
// the max/min filter, pick names and the vertical reference lines.

#include "ViewFixture.h"

#include "support/TopViewModel.h"
#include "support/TestSceneResults.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// PileType: increments, total length. Sections: shape, diameter, void
// diameter, width, depth, void width and depth.
constexpr int kIncrements = 1;
constexpr int kLength = 2;
constexpr int kType = 1;
constexpr int kDiameter = 3;
constexpr int kVoidDiameter = 4;
constexpr int kWidth = 5;
constexpr int kDepth = 6;

// Every pile at every station rotated by rotation about local z.
void RotateEveryStation(TTestSceneResults& results, int piles, int stations, double rotation) {
    results.SizePiles(piles, stations);
    for (int i = 0; i < piles; ++i)
        for (int k = 0; k < stations; ++k)
            results.At(i, k, 26) = rotation;
}

// Every pile head displaced by head (the tip axially as the head).
void DisplaceHeads(int piles, const std::array<double, 3>& head) {
    TGridTable& displ = *MainTables().PileDispl;
    displ.SetRowCount(piles);
    for (int i = 0; i < piles; ++i) {
        for (int c = 0; c < 3; ++c)
            displ.SetFloatValue(c, i, head[static_cast<std::size_t>(c)]);
        displ.SetFloatValue(6, i, head[0]);
    }
}

class Dlg3DViewPilesTest : public TViewFixture {
protected:
    void TearDown() override {
        MainTables().PileDispl->SetRowCount(1);
        for (int c = 0; c < 7; ++c)
            MainTables().PileDispl->SetFloatValue(c, 0, 0.0);
        TViewFixture::TearDown();
    }
    // Pile properties of n increments and length L feet, each of one
    // section of the given shape and diameter (inches).
    static void SetProperties(int count, int n, double L, int shape = 0, double diameter = 24.0) {
        SetSectionDiameters({diameter});
        MainTables().Sections->SetIntValue(kType, 0, shape);
        SetPileTypeSections(std::vector<int>(static_cast<size_t>(count), 1));
        for (int row = 0; row < count; ++row) {
            MainTables().PileType->SetIntValue(kIncrements, row, n);
            MainTables().PileType->SetFloatValue(kLength, row, L);
        }
    }
    // Vertical 3-D piles at these (Y, Z) feet.
    static void SetVerticalPiles(const std::vector<TTestPile>& piles) {
        SetPiles3D(piles);
        for (int i = 0; i < MainTables().Pile3Dxyzt->RowCount(); ++i)
            MainTables().Pile3Dxyzt->SetFloatValue(4, i, 90.0);
    }
    int Fans(std::size_t points) const {
        return static_cast<int>(std::count_if(GL.Shapes.begin(), GL.Shapes.end(), [&](auto& s) {
            return s.Mode == GLC::TRIANGLE_FAN && s.Points.size() == points;
        }));
    }
    // The head translations: every other translation, from the first.
    std::vector<TGeometryGlWindow::TPoint> Heads() const {
        std::vector<TGeometryGlWindow::TPoint> heads;
        for (std::size_t k = 0; k < GL.Translations.size(); k += 2)
            heads.push_back(GL.Translations[k]);
        return heads;
    }
};

TEST_F(Dlg3DViewPilesTest, TenIncrementsInSolidFormGiveTwentyHalvesOfEightSidesAndTwoDiscs) {
    SetProperties(1, 10, 10.0);
    SetVerticalPiles({{0.0, 0.0}});
    View().DrawPiles();
    EXPECT_EQ(Fans(4), 20 * 8);
    EXPECT_EQ(Fans(10), 2);
    // Wire mode: one line an increment.
    GL.ClearGeometry();
    View().kodewirepile = true;
    View().DrawPiles();
    EXPECT_EQ(GL.Shapes.size(), 10u);
    EXPECT_TRUE(std::all_of(GL.Shapes.begin(), GL.Shapes.end(),
                            [](auto& s) { return s.Mode == GLC::LINES; }));
    EXPECT_DOUBLE_EQ(GL.Shapes.back().Points[1][0], 120.0);
}

TEST_F(Dlg3DViewPilesTest, APipeHasAnInnerSurfaceAndAnnularEndsOnlyWithAVoid) {
    SetProperties(1, 10, 10.0, 1);
    SetVerticalPiles({{0.0, 0.0}});
    View().DrawPiles();
    EXPECT_EQ(Fans(4), 160);
    EXPECT_EQ(Fans(10), 2);
    GL.ClearGeometry();
    MainTables().Sections->SetFloatValue(kVoidDiameter, 0, 20.0);
    View().DrawPiles();
    EXPECT_EQ(Fans(4), 2 * 160 + 2 * 8);
    EXPECT_EQ(Fans(10), 0);
    // The inner surface lies at the void's radius.
    double least = 1e9;
    for (const auto& s : GL.Shapes)
        for (const auto& p : s.Points)
            least = std::min(least, std::hypot(p[1], p[2]));
    EXPECT_NEAR(least, 10.0, 1e-9);
}

TEST_F(Dlg3DViewPilesTest, ARectangleWithoutAVoidHasFourSidesAndPlainEnds) {
    SetProperties(1, 10, 10.0, 2);
    MainTables().Sections->SetFloatValue(kWidth, 0, 12.0);
    MainTables().Sections->SetFloatValue(kDepth, 0, 18.0);
    SetVerticalPiles({{0.0, 0.0}});
    View().DrawPiles();
    EXPECT_EQ(Fans(4), 20 * 4);
    // Mean, four corners, the first again.
    EXPECT_EQ(Fans(6), 2);
    // With a void: the inner faces and four rectangles on each end.
    GL.ClearGeometry();
    MainTables().Sections->SetFloatValue(7, 0, 6.0);
    MainTables().Sections->SetFloatValue(8, 0, 8.0);
    View().DrawPiles();
    EXPECT_EQ(Fans(4), 2 * 20 * 4);
    EXPECT_EQ(Fans(6), 2 * 4);
}

TEST_F(Dlg3DViewPilesTest, EachPolygonalShapeHasItsSidesAndEndPieces) {
    // Shape code, steel family, nonlinear kind; side faces a half; end-face
    // fans and their points.
    struct TCase {
        int Shape, Family, Kind;
        int Sides, EndPieces;
        std::size_t EndPoints;
    };
    const TCase cases[] = {
        {2, 0, 0, 4, 1, 6},   // rectangle
        {2, 0, 6, 8, 1, 10},  // octagonal prestressed
        {2, 0, 5, 8, 1, 10},  // square prestressed, chamfered corners
        {5, 11, 0, 4, 1, 6},  // HSS
        {3, 0, 0, 12, 3, 6},  // I, flanges across y
        {5, 0, 0, 12, 3, 6},  // W steel shape
        {4, 0, 0, 12, 3, 6},  // I, flanges across z
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Shape * 100 + c.Family * 10 + c.Kind);
        SetProperties(1, 10, 10.0, c.Shape);
        TGridTable& sections = *MainTables().Sections;
        sections.SetFloatValue(kWidth, 0, 12.0);
        sections.SetFloatValue(kDepth, 0, 12.0);
        sections.SetFloatValue(9, 0, 1.0);
        sections.SetFloatValue(10, 0, 0.5);
        sections.SetIntValue(40, 0, c.Family);
        TGridTable& record = *sections.GetDataValue(45, 0);
        record.SetRowCount(1);
        record.SetIntValue(0, 0, c.Kind);
        record.SetFloatValue(5, 0, 2.0);
        sections.SetIntValue(44, 0, c.Kind != 0 ? 1 : 0);
        SetVerticalPiles({{0.0, 0.0}});
        GL.ClearGeometry();
        View().DrawPiles();
        EXPECT_EQ(Fans(4), 20 * c.Sides);
        EXPECT_EQ(Fans(c.EndPoints), 2 * c.EndPieces);
    }
}

TEST_F(Dlg3DViewPilesTest, ATwoDimensionalSubGroupStandsAboutZeroAndOneRowShowsTheMiddle) {
    SetProperties(1, 10, 10.0);
    SetSubGroups({{0.0, 3, 1, 3.0}});
    View().DrawPiles();
    const auto heads = Heads();
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_DOUBLE_EQ(heads[0][2], -36.0);
    EXPECT_DOUBLE_EQ(heads[1][2], 0.0);
    EXPECT_DOUBLE_EQ(heads[2][2], 36.0);
    GL.ClearGeometry();
    View().ShowOnly1Row = true;
    View().DrawPiles();
    ASSERT_EQ(Heads().size(), 1u);
    EXPECT_DOUBLE_EQ(Heads()[0][2], 0.0);
}

TEST_F(Dlg3DViewPilesTest, TheTurnsOfABatterAndOfTheAngles) {
    SetProperties(1, 10, 10.0);
    SetSubGroups({{0.0, 1}});
    MainTables().Pile2DXY->SetFloatValue(2, 0, 1e-15);
    View().DrawPiles();
    ASSERT_EQ(GL.Rotations.size(), 2u);
    EXPECT_EQ(GL.Rotations[0].Angle, 0.0);

    // 3-D: alpha about X, 90 - beta about Z (89.9 for beta 0), theta about X,
    // undone in reverse order.
    GL.ClearGeometry();
    SetPiles3D({{0.0, 0.0}});
    MainTables().Pile3Dxyzt->SetFloatValue(3, 0, 30.0);
    MainTables().Pile3Dxyzt->SetFloatValue(4, 0, 0.0);
    MainTables().Pile3Dxyzt->SetFloatValue(5, 0, 15.0);
    View().DrawPiles();
    ASSERT_EQ(GL.Rotations.size(), 6u);
    EXPECT_DOUBLE_EQ(GL.Rotations[0].Angle, 30.0);
    EXPECT_DOUBLE_EQ(GL.Rotations[1].Angle, 89.9);
    EXPECT_DOUBLE_EQ(GL.Rotations[1].Z, 1.0);
    EXPECT_DOUBLE_EQ(GL.Rotations[2].Angle, 15.0);
    EXPECT_DOUBLE_EQ(GL.Rotations[3].Angle, -15.0);
    EXPECT_DOUBLE_EQ(GL.Rotations[5].Angle, -30.0);
}

TEST_F(Dlg3DViewPilesTest, AMagnifiedStationRotationTurnsTheSectionAgainstItsSign) {
    SetProperties(1, 10, 10.0);
    SetVerticalPiles({{0.0, 0.0}});
    TTestSceneResults results;
    RotateEveryStation(results, 1, 11, 0.01);
    View().ShowDeformedShape = true;
    View().dFactor = 10.0;
    View().DrawPiles();
    // The far vertex at angle 0 of the first half (depth 6, radius 12).
    const auto& p = GL.Shapes.front().Points.front();
    const double turn = std::atan2(p[0] - 6.0, p[1]);
    EXPECT_NEAR(turn, -std::atan(std::tan(0.01) * 10.0), 1e-12);
    EXPECT_NEAR(turn, -0.0997, 1e-4);
}

TEST_F(Dlg3DViewPilesTest, TheLabelsNameThePileAndItsPropertyAtTheDisplacedHead) {
    SetProperties(3, 10, 10.0);
    std::vector<TTestPile> piles(12, {0.0, 0.0});
    piles[11].Type = 3;
    SetVerticalPiles(piles);
    GL.MakeContext();
    GL.ClearGeometry();
    View().ShowPileNumbers = true;
    View().ShowPileProperties = true;
    View().DrawPiles();
    ASSERT_EQ(GL.Texts.size(), 12u);
    EXPECT_EQ(GL.Texts[11], "12,3");
    EXPECT_EQ(GL.Texts[0], "1,1");

    // Properties alone; the head moved by its displacement times dFactor.
    GL.ClearGeometry();
    View().ShowPileNumbers = false;
    TTestSceneResults results;
    DisplaceHeads(12, {1.0, 2.0, 3.0});
    View().ShowDeformedShape = true;
    View().dFactor = 2.0;
    View().DrawPiles();
    EXPECT_EQ(GL.Texts[11], "3");
    EXPECT_FLOAT_EQ(static_cast<float>(GL.RasterPositions[11][2]), 6.0f);
}

TEST_F(Dlg3DViewPilesTest, AHiddenPileIsDrawnWithTheMaxMinOptionOnlyWhenItHoldsTheExtreme) {
    SetProperties(1, 10, 10.0);
    SetVerticalPiles({{0.0, 0.0}, {10.0, 0.0}, {20.0, 0.0}});
    View().Selection.HiddenPileFlags[1] = 1;
    View().DrawPiles();
    EXPECT_EQ(Heads().size(), 2u);

    View().ShowContourPlot = true;
    View().ShowContourPlotOnlyMaxs = true;
    View().ContourSelected = 0;
    View().PileExtremesAll.MaxPile[0] = 1;
    View().PileExtremesAll.MinPile[0] = 2;
    GL.ClearGeometry();
    View().DrawPiles();
    ASSERT_EQ(Heads().size(), 2u);
    EXPECT_DOUBLE_EQ(Heads()[0][1], 120.0);
    EXPECT_DOUBLE_EQ(Heads()[1][1], 240.0);

    // The total moment in 3-D, a resultant without a minimum: only the pile
    // of the maximum; moment y has both.
    View().ContourSelected = 6;
    View().PileExtremesAll.MaxPile[6] = 1;
    View().PileExtremesAll.MinPile[6] = 2;
    GL.ClearGeometry();
    View().DrawPiles();
    ASSERT_EQ(Heads().size(), 1u);
    EXPECT_DOUBLE_EQ(Heads()[0][1], 120.0);
    View().ContourSelected = 5;
    View().PileExtremesAll.MaxPile[5] = 1;
    View().PileExtremesAll.MinPile[5] = 2;
    GL.ClearGeometry();
    View().DrawPiles();
    EXPECT_EQ(Heads().size(), 2u);
}

TEST_F(Dlg3DViewPilesTest, EveryPileLoadsItsNameAndTheSeparatorFollowsTheLast) {
    SetProperties(1, 10, 10.0);
    SetVerticalPiles({{0.0, 0.0, 1}, {10.0, 0.0, 5}, {20.0, 0.0, 1}});
    View().Selection.HiddenPileFlags[0] = 1;
    View().DrawPiles();
    EXPECT_EQ(GL.Count("LoadName"), 0);
    EXPECT_EQ(Heads().size(), 1u);

    View().Selection.SelectPilesEnabled = true;
    GL.Calls.clear();
    View().DrawPiles();
    std::vector<std::string> names;
    for (const std::string& call : GL.Calls)
        if (call.rfind("LoadName", 0) == 0)
            names.push_back(call);
    EXPECT_EQ(names, (std::vector<std::string>{"LoadName 1", "LoadName 2", "LoadName 3",
                                               "LoadName 4"}));
}

TEST_F(Dlg3DViewPilesTest, AHighlightedHeadNodeColoursOnlyTheFirstHalf) {
    SetProperties(1, 10, 10.0);
    SetVerticalPiles({{0.0, 0.0}});
    View().Selection.i_highlightpile = 0;
    View().Selection.i_highlightnode = 0;
    View().PileLateralResultsExists = true;
    View().DrawPiles();
    const auto marked = std::count_if(GL.Shapes.begin(), GL.Shapes.end(), [](auto& s) {
        return s.Colour == TGeometryGlWindow::TColour{0.5, 0.0, 0.0, 1.0};
    });
    EXPECT_EQ(marked, 8);
}

TEST_F(Dlg3DViewPilesTest, ABatteredPilesReferenceLineStaysVerticalAndEndsLBelowTheHead) {
    SetProperties(1, 10, 10.0);
    SetPiles3D({{1.0, 2.0}});
    MainTables().Pile3Dxyzt->SetFloatValue(4, 0, 60.0);
    View().ShowPileCap = false;
    View().kodeverticallines = true;
    View().DrawVerticalLines();
    EXPECT_TRUE(GL.Rotations.empty());
    ASSERT_EQ(GL.Shapes.size(), 1u);
    EXPECT_EQ(GL.Shapes[0].Points, (std::vector<TGeometryGlWindow::TPoint>{{0, 0, 0}, {120, 0, 0}}));
    EXPECT_EQ(GL.Translations[0], (TGeometryGlWindow::TPoint{0.0, 12.0, 24.0}));
    // Off unless asked for.
    GL.ClearGeometry();
    View().kodeverticallines = false;
    View().DrawVerticalLines();
    EXPECT_TRUE(GL.Shapes.empty());
}

} // namespace
