// The result diagrams along the piles and the cap beams: their scale, their
// direction and colour, the members drawn and the value labels.

#include "ResultSceneFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// 3-D pile quantities and their results columns.
constexpr int kMomentZ = 4;      // column 9
constexpr int kMomentY = 5;      // column 10
constexpr int kTotalMoment = 6;  // column 11
constexpr int kShearZ = 8;       // column 13
constexpr int kMomentZColumn = 9;
constexpr int kMomentYColumn = 10;
constexpr int kTotalMomentColumn = 11;
constexpr int kShearZColumn = 13;
// The largest pile diameter of the fixture.
constexpr double kDiameter = 24.0;

using TPoint = TGeometryGlWindow::TPoint;
using TColour = TGeometryGlWindow::TColour;

constexpr TColour kBlue{0.0, 0.0, 1.0, 0.0};
constexpr TColour kCyan{0.0, 1.0, 1.0, 0.0};
constexpr TColour kPurple{1.0, 0.0, 1.0, 0.0};

class Dlg3DViewDiagramsTest : public TResultSceneFixture {
protected:
    void SetUp() override {
        TResultSceneFixture::SetUp();
        GL.MakeContext();
        View().ShowPileDiagrams = true;
    }
    void ScanPiles() {
        View().GetMaxContour();
        View().GetMaxContourView();
        View().GetMaxContourSel();
    }
    // Moment z: pile 1 peaks at 40, pile 2 dips to -80, pile 3 has none.
    void TwoMomentPiles() {
        SetAlong(0, kMomentZColumn, 20.0);
        R.At(0, 2, kMomentZColumn) = 40.0;
        SetAlong(1, kMomentZColumn, -40.0);
        R.At(1, 3, kMomentZColumn) = -80.0;
        View().PileDiagramsSelected = kMomentZ;
        ScanPiles();
    }
    void Draw() {
        GL.ClearGeometry();
        View().DrawPileDiagrams();
    }
    // The strips of the diagrams in drawing order: each ends on the member
    // axis at its station, the middle point is the station's ordinate.
    std::vector<TGeometryGlWindow::TShape> Strips() const {
        std::vector<TGeometryGlWindow::TShape> strips;
        for (const auto& shape : GL.Shapes)
            if (shape.Mode == GLC::LINE_STRIP)
                strips.push_back(shape);
        return strips;
    }
    // The ordinates (along local y or z) of the stations of the strips
    // [first, first + count).
    std::vector<double> Ordinates(int first, int count, int axis) const {
        const auto strips = Strips();
        std::vector<double> o;
        for (int s = first; s < first + count && s < static_cast<int>(strips.size()); ++s)
            o.push_back(strips[static_cast<std::size_t>(s)].Points[1][static_cast<std::size_t>(axis)]);
        return o;
    }
    static double Largest(const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
    }
    static double Smallest(const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
    }
};

TEST_F(Dlg3DViewDiagramsTest, TheReferenceValueReachesTwiceTheLargestDiameterTimesTheFactor) {
    TwoMomentPiles();
    const int stations = kIncrements + 1;
    const struct {
        int Scale;
        double Factor;
        double Pile1Max, Pile2Min;
    } cases[] = {
        {0, 1.0, 24.0, -48.0},  // one scale: 80 reaches 48
        {1, 1.0, 48.0, -48.0},  // each pile its own
        {0, 2.0, 48.0, -96.0},
        {0, 0.0, 24.0, -48.0},  // a factor of 0 acts as 1
    };
    for (const auto& c : cases) {
        View().ShowPileDiagramsScale = c.Scale;
        View().PileDiagramsFactor = c.Factor;
        Draw();
        // Pile 3 has only zeros: no strip of it.
        ASSERT_EQ(Strips().size(), static_cast<std::size_t>(2 * stations));
        EXPECT_DOUBLE_EQ(Largest(Ordinates(0, stations, 1)), c.Pile1Max) << c.Scale << " " << c.Factor;
        EXPECT_DOUBLE_EQ(Smallest(Ordinates(stations, stations, 1)), c.Pile2Min)
            << c.Scale << " " << c.Factor;
    }
    // Ordinates lie across the pile: along local y, none along z.
    for (const auto& strip : Strips())
        for (const TPoint& p : strip.Points)
            EXPECT_EQ(p[2], 0.0);
    // The matrix comes back as it was: as many pushes as pops.
    EXPECT_EQ(GL.Count("PushMatrix"), GL.Count("PopMatrix"));
}

TEST_F(Dlg3DViewDiagramsTest, TheStripsReachTheTipAndAZeroStationBreaksTheOutline) {
    SetAlong(0, kMomentZColumn, 10.0);
    R.At(0, 2, kMomentZColumn) = 0.0;
    View().PileDiagramsSelected = kMomentZ;
    ScanPiles();
    Draw();
    // Stations 0, 1, 3 and 4 carry strips; 2 and the strip ending at 3 none.
    const auto strips = Strips();
    ASSERT_EQ(strips.size(), 3u);
    const double dz = View().GetPileLength(0) / kIncrements;
    // The strip at the head is the line from the axis to the diagram.
    EXPECT_EQ(strips[0].Points[0][0], 0.0);
    EXPECT_EQ(strips[0].Points[2][0], 0.0);
    EXPECT_DOUBLE_EQ(strips[1].Points[1][0], dz);
    EXPECT_DOUBLE_EQ(strips[2].Points[0][0], 3 * dz);
    EXPECT_DOUBLE_EQ(strips[2].Points[1][0], View().GetPileLength(0));
}

TEST_F(Dlg3DViewDiagramsTest, EachQuantityHasItsDirectionAndColourUnlessChosen) {
    SetAlong(0, kShearZColumn, 3.0);
    SetAlong(0, kMomentZColumn, 3.0);
    ScanPiles();
    const struct {
        int Quantity, Direction, Colour;
        int Axis;
        TColour Expected;
    } cases[] = {
        {kShearZ, 0, 0, 2, kPurple},
        {kShearZ, 1, 0, 1, kPurple},  // along y, still purple
        {kShearZ, 0, 2, 2, kCyan},
        {kMomentZ, 0, 0, 1, kCyan},
        {kMomentZ, 2, 1, 2, kBlue},
    };
    for (const auto& c : cases) {
        View().PileDiagramsSelected = c.Quantity;
        View().ShowPileDiagramsDirection = c.Direction;
        View().ShowPileDiagramsColor = c.Colour;
        Draw();
        const auto strips = Strips();
        ASSERT_FALSE(strips.empty());
        const int other = c.Axis == 1 ? 2 : 1;
        EXPECT_DOUBLE_EQ(strips[1].Points[1][static_cast<std::size_t>(c.Axis)], 2.0 * kDiameter)
            << c.Quantity << " " << c.Direction;
        EXPECT_EQ(strips[1].Points[1][static_cast<std::size_t>(other)], 0.0);
        EXPECT_EQ(strips[1].Colour, c.Expected) << c.Quantity << " " << c.Colour;
    }
}

TEST_F(Dlg3DViewDiagramsTest, ATwoDimensionalModelDrawsAlongYInCyanWhateverIsChosen) {
    SetSubGroups({{0.0, 3, 1, 0.0}});
    R.SizePiles(1, kIncrements + 2);
    SetAlong(0, 9, 5.0); // 2-D "Moment"
    View().PileDiagramsSelected = 2;
    View().ShowPileDiagramsDirection = 2;
    View().ShowPileDiagramsColor = 3;
    ScanPiles();
    Draw();
    const auto strips = Strips();
    // Three piles of the row, each with every station.
    ASSERT_EQ(strips.size(), static_cast<std::size_t>(3 * (kIncrements + 1)));
    for (const auto& strip : strips) {
        EXPECT_EQ(strip.Colour, kCyan);
        EXPECT_DOUBLE_EQ(strip.Points[1][1], 2.0 * kDiameter);
        EXPECT_EQ(strip.Points[1][2], 0.0);
    }
}

TEST_F(Dlg3DViewDiagramsTest, AnEmptyScopeScalesEachPileByItsOwnValues) {
    TwoMomentPiles();
    // Nothing selected: the Sel extremes hold no pile and no value.
    View().ShowPileDiagramsOnlyView = 2;
    View().ShowPileDiagramsScale = 0;
    Draw();
    const int stations = kIncrements + 1;
    const std::vector<double> first = Ordinates(0, stations, 1);
    const std::vector<double> second = Ordinates(stations, stations, 1);
    for (double o : first)
        EXPECT_TRUE(std::isfinite(o));
    EXPECT_DOUBLE_EQ(Largest(first), 2.0 * kDiameter);
    EXPECT_DOUBLE_EQ(Smallest(second), -2.0 * kDiameter);
    // Only the piles of the extremes, of which there are none: nothing.
    View().ShowPileDiagramsOnlyMaxs = true;
    Draw();
    EXPECT_TRUE(Strips().empty());
}

TEST_F(Dlg3DViewDiagramsTest, OnlyMaxMinDrawsOnlyTheMaximumOfAResultant) {
    // Resultant and component with the maximum at pile 1 and the minimum at
    // pile 3.
    for (int column : {kTotalMomentColumn, kMomentYColumn}) {
        SetAlong(0, column, 9.0);
        SetAlong(1, column, 5.0);
        SetAlong(2, column, 1.0);
    }
    ScanPiles();
    View().ShowPileDiagramsOnlyMaxs = true;
    const int stations = kIncrements + 1;
    View().PileDiagramsSelected = kTotalMoment;
    Draw();
    EXPECT_EQ(Strips().size(), static_cast<std::size_t>(stations));
    View().PileDiagramsSelected = kMomentY;
    Draw();
    EXPECT_EQ(Strips().size(), static_cast<std::size_t>(2 * stations));
    // A hidden pile of an extreme is still drawn; without the option a
    // hidden pile is not.
    View().Selection.HiddenPileFlags[0] = 1;
    Draw();
    EXPECT_EQ(Strips().size(), static_cast<std::size_t>(2 * stations));
    View().ShowPileDiagramsOnlyMaxs = false;
    Draw();
    EXPECT_EQ(Strips().size(), static_cast<std::size_t>(2 * stations));
}

TEST_F(Dlg3DViewDiagramsTest, TheValuesStandAtTheFirstStationOfEachExtreme) {
    SetAlong(0, kMomentZColumn, 2.0);
    R.At(0, 1, kMomentZColumn) = 7.0;
    R.At(0, 3, kMomentZColumn) = 7.0;
    R.At(0, 4, kMomentZColumn) = -1.5;
    View().PileDiagramsSelected = kMomentZ;
    View().ShowPileDiagramsValues = true;
    ScanPiles();
    Draw();
    const double dz = View().GetPileLength(0) / kIncrements;
    ASSERT_EQ(GL.Texts.size(), 2u);
    EXPECT_EQ(GL.Texts[0], View().GetValueLabel(7.0));
    EXPECT_DOUBLE_EQ(GL.RasterPositions[0][0], dz);
    EXPECT_EQ(GL.Texts[1], View().GetValueLabel(-1.5));
    EXPECT_DOUBLE_EQ(GL.RasterPositions[1][0], 4 * dz);
    EXPECT_EQ(View().PileDiagramMaxValues[0], 7.0);
    EXPECT_DOUBLE_EQ(View().PileDiagramMinDepths[0], 4 * dz);
    // A pile of zeros writes nothing, not even with values shown.
    SetAlong(0, kMomentZColumn, 0.0);
    ScanPiles();
    Draw();
    EXPECT_TRUE(GL.Texts.empty());
    EXPECT_TRUE(Strips().empty());
}

// A flexible cap of many beams along Y on three piles.
class Dlg3DViewBeamDiagramsTest : public Dlg3DViewDiagramsTest {
protected:
    static constexpr int kBeams = 40;
    static constexpr int kStations = 3;

    void SetUp() override {
        Dlg3DViewDiagramsTest::SetUp();
        GroupData->FLEXCAP = 1;
        TCapMesh& m = Mesh();
        CapScene::Clear(m);
        for (int n = 0; n <= kBeams; ++n)
            CapScene::AddNode(m, 100 + n, 0.0, n, 0.0);
        for (int b = 0; b < kBeams; ++b)
            CapScene::AddBeam(m, 200 + b, b, b + 1);
        m.nbeamip = kStations;
        m.BeamResults.assign(kBeams, std::vector<std::vector<double>>(
                                         kStations, std::vector<double>(13, 0.0)));
        m.BeamResultsKode.assign(kBeams, 1);
        // Axial force (kind 0, index 0): beam b carries b + 1.
        for (int b = 0; b < kBeams; ++b)
            for (int j = 0; j < kStations; ++j)
                m.BeamResults[static_cast<std::size_t>(b)][static_cast<std::size_t>(j)][1] = b + 1.0;
        View().Selection.HiddenBeamFlags.assign(kBeams, 0);
        View().Selection.SelectedBeamFlags.assign(kBeams, 0);
        View().ShowPileDiagrams = false;
        View().ShowBeamDiagrams = true;
        View().GetMaxBeamContour();
    }
};

TEST_F(Dlg3DViewBeamDiagramsTest, MoreBeamsThanPilesAreAllDrawn) {
    View().DrawBeamDiagrams();
    const auto strips = Strips();
    ASSERT_EQ(strips.size(), static_cast<std::size_t>(kBeams * kStations));
    // Axial force runs along local z in blue; the largest beam reaches twice
    // the largest pile diameter.
    double largest = 0.0;
    for (const auto& strip : strips) {
        EXPECT_EQ(strip.Colour, kBlue);
        EXPECT_EQ(strip.Points[1][1], 0.0);
        largest = std::max(largest, strip.Points[1][2]);
    }
    EXPECT_DOUBLE_EQ(largest, 2.0 * kDiameter);
    EXPECT_EQ(View().PileDiagramMaxValues.size(), static_cast<std::size_t>(kBeams));
    // Only the beams of the extremes.
    View().ShowBeamDiagramsOnlyMaxs = true;
    GL.ClearGeometry();
    View().DrawBeamDiagrams();
    EXPECT_EQ(Strips().size(), static_cast<std::size_t>(2 * kStations));
}

TEST_F(Dlg3DViewBeamDiagramsTest, TwoDimensionalBeamDiagramsRunAlongZInBlue) {
    // Shear Y of a 3-D model runs along y in cyan, of a 2-D one along z.
    for (int b = 0; b < kBeams; ++b)
        for (int j = 0; j < kStations; ++j)
            Mesh().BeamResults[static_cast<std::size_t>(b)][static_cast<std::size_t>(j)][2] = 4.0;
    View().GetMaxBeamContour();
    View().BeamDiagramsSelected = 1;
    View().DrawBeamDiagrams();
    ASSERT_FALSE(Strips().empty());
    EXPECT_EQ(Strips()[0].Colour, kCyan);
    EXPECT_NE(Strips()[0].Points[1][1], 0.0);
    GroupData->K2D3D = 2;
    GL.ClearGeometry();
    View().DrawBeamDiagrams();
    ASSERT_FALSE(Strips().empty());
    EXPECT_EQ(Strips()[0].Colour, kBlue);
    EXPECT_EQ(Strips()[0].Points[1][1], 0.0);
    EXPECT_NE(Strips()[0].Points[1][2], 0.0);
}

} // namespace
