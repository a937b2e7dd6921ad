// The contour colours and the legends: what the ramp paints, and that a
// selection without results paints nothing from its values.

#include "ResultSceneFixture.h"

#include "view3d/ContourRamp.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using TColour = TGeometryGlWindow::TColour;

// ContourRamp gives components from 0 to 255, GL takes 0 to 1. Alpha is 0 because the contour
// setters are expected to record it so.
TColour Ramp(double percent) {
    const auto c = ContourRamp(percent);
    return {c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, 0.0};
}

// Compares with a tolerance, since the percentages are computed; the text names the case when a
// component differs.
void ExpectColour(const TColour& actual, const TColour& expected, const std::string& what) {
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-9) << what << " component " << k;
}

class Dlg3DViewContoursTest : public TResultSceneFixture {
protected:
    // Quantity 4 reads results column 9. With the range 0 to 8, station j stands at 2j / 8, that
    // is 25 percent per station: station 3 has 6 and takes 75 percent. The final ClearGeometry
    // empties the recorded colours, which the tests for "no colour set" rely on.
    void SetUp() override {
        TResultSceneFixture::SetUp();
        // Moment z of pile 1 (row 0): 0, 2, 4, 6, 8 down the pile.
        for (int j = 0; j <= kIncrements; ++j)
            R.At(0, j, 9) = 2.0 * j;
        View().ContourSelected = 4;
        View().ContourMin = 0.0;
        View().ContourMax = 8.0;
        View().ShowContourPlot = true;
        GL.SetWindowSize(600, 400);
        GL.MakeContext();
        GL.ClearGeometry();
    }
    // The colours set that are the ramp's at the percentages pile 1's
    // stations and their means take.
    long RampColours() const {
        return std::count_if(GL.Colours.begin(), GL.Colours.end(), [](const TColour& c) {
            // Nine percentages, 12.5 apart: the five stations fall on the even k, the means of
            // neighbours on the odd ones, such as (2 + 4) / 2 = 3 at 37.5. The narrow tolerance
            // and the check on alpha keep other colours from being counted.
            for (int k = 0; k <= 8; ++k) {
                const TColour r = Ramp(12.5 * k);
                if (std::abs(c[0] - r[0]) < 1e-12 && std::abs(c[1] - r[1]) < 1e-12 &&
                    std::abs(c[2] - r[2]) < 1e-12 && c[3] == 0.0)
                    return true;
            }
            return false;
        });
    }
    // The pointers lead into GL.Shapes, so they hold only until the next drawing or ClearGeometry;
    // read them before either.
    std::vector<const TGeometryGlWindow::TShape*> Shapes(unsigned mode) const {
        std::vector<const TGeometryGlWindow::TShape*> shapes;
        for (const auto& s : GL.Shapes)
            if (s.Mode == mode)
                shapes.push_back(&s);
        return shapes;
    }
};

TEST_F(Dlg3DViewContoursTest, AStationTakesTheRampColourOfItsShareOfTheRange) {
    View().SetContourColor(0, 1, 4);
    ExpectColour(GL.LastColour(), Ramp(25.0), "station 1");
    View().SetContourColor(0, -1, 4);
    ExpectColour(GL.LastColour(), Ramp(0.0), "station -1");
    // The ends of the halves of increment 2..3.
    View().SetContourColorInt(0, 3, 4, 1, 2);
    ExpectColour(GL.LastColour(), Ramp(62.5), "mean of 2 and 3");
    View().SetContourColorInt(0, 2, 4, 2, 1);
    ExpectColour(GL.LastColour(), Ramp(62.5), "mean of 2 and 3");
    View().SetContourColorInt(0, 2, 4, 2, 2);
    ExpectColour(GL.LastColour(), Ramp(50.0), "station 2");
    // Station -1 beside station 0 reads station 0.
    View().SetContourColorInt(0, 0, 4, 1, 2);
    ExpectColour(GL.LastColour(), Ramp(0.0), "station 0");

    // Equal ends: everything dark blue.
    View().ContourMax = 0.0;
    // Station 4 holds 8, far above the range 0 to 0. A range without width gives no share to
    // compute, so the ramp's start is used.
    View().SetContourColor(0, 4, 4);
    ExpectColour(GL.LastColour(), Ramp(0.0), "equal ends");
}

TEST_F(Dlg3DViewContoursTest, TheColourStaysWithTheSwitchOffOrWithoutResults) {
    View().ShowContourPlot = false;
    View().SetContourColor(0, 1, 4);
    EXPECT_TRUE(GL.Colours.empty());
    View().ShowContourPlot = true;
    // No clearing is needed between the rounds: a single colour set by either call would stay in
    // the list and fail the check.
    for (const int status : {0, 3, 9}) {
        R.Status = status;
        View().SetContourColor(0, 1, 4);
        View().SetContourColorInt(0, 1, 4, 1, 2);
        EXPECT_TRUE(GL.Colours.empty()) << status;
    }
    R.Status = 2;
    View().SetContourColor(0, 1, 4);
    ExpectColour(GL.LastColour(), Ramp(25.0), "status 2");

    // The cap and the beams by their own flags.
    View().ShowCapContourPlot = true;
    View().CapContourMin = -1.0;
    View().CapContourMax = 1.0;
    // The cap has its own range: 0 within -1 to 1 is (0 + 1) / 2, or 50 percent.
    View().SetContourCapColor(0.0);
    ExpectColour(GL.LastColour(), Ramp(50.0), "cap");
    GL.ClearGeometry();
    R.Nodes = R.Plates = false;
    View().SetContourCapColor(0.0);
    EXPECT_TRUE(GL.Colours.empty());
    View().SetBeamContourColor(0, 0, 0, 0);
    EXPECT_TRUE(GL.Colours.empty());
}

TEST_F(Dlg3DViewContoursTest, APileIsPaintedFromTheRampOnlyWhenItsSelectionHasResults) {
    View().DrawPiles();
    EXPECT_GT(RampColours(), 0);
    // The count with results serves as the reference: status 2 has to set just as many colours as
    // the fixture's initial status.
    const auto solved = GL.Colours.size();
    for (const int status : {3, 0}) {
        GL.ClearGeometry();
        R.Status = status;
        View().DrawPiles();
        EXPECT_EQ(RampColours(), 0) << status;
    }
    GL.ClearGeometry();
    R.Status = 2;
    View().DrawPiles();
    EXPECT_EQ(GL.Colours.size(), solved);
}

TEST_F(Dlg3DViewContoursTest, TheContourChangesTheColoursOfTheWirePilesNotTheirLines) {
    View().kodewirepile = true;
    // Clears, draws and flattens the points of all shapes into one list. RampColours afterwards
    // sees just this drawing, so it must be called before the next one.
    const auto vertices = [&] {
        GL.ClearGeometry();
        View().DrawPiles();
        std::vector<TGeometryGlWindow::TPoint> points;
        for (const auto& shape : GL.Shapes)
            points.insert(points.end(), shape.Points.begin(), shape.Points.end());
        return points;
    };
    const auto contoured = vertices();
    EXPECT_GT(RampColours(), 0);
    View().ShowContourPlot = false;
    const auto plain = vertices();
    EXPECT_EQ(RampColours(), 0);
    EXPECT_EQ(contoured, plain);
    // Three piles with two points for each of the four increments make 24 points.
    EXPECT_EQ(plain.size(), 3u * 2u * kIncrements);
}

TEST_F(Dlg3DViewContoursTest, TheLegendBoxLabelsAndStripFollowTheDivisions) {
    View().ContourDiv = 4;
    View().ContourInc = 2.0;
    View().ContourString = "Moment_z";
    View().DrawContourLegend();
    const auto boxes = Shapes(GLC::LINE_STRIP);
    ASSERT_EQ(boxes.size(), 1u);
    // The top right corner 40 pixels in from the window's (300, 200): down
    // is the first coordinate, right the second.
    const std::vector<TGeometryGlWindow::TPoint> corners{
        {-160, 120, 0}, {-160, 260, 0}, {20, 260, 0}, {20, 120, 0}, {-160, 120, 0}};
    EXPECT_EQ(boxes[0]->Points, corners);
    ExpectColour(boxes[0]->Colour, {0, 0, 0, 1}, "outline");

    // Two text lines, then 5 labels 25 pixels apart, the minimum on top.
    ASSERT_EQ(GL.Texts.size(), 7u);
    EXPECT_EQ(GL.Texts[0], "Moment_z");
    EXPECT_EQ(GL.RasterPositions[0][0], -145.0);
    EXPECT_EQ(GL.RasterPositions[0][1], 120 + 70 - 25);
    EXPECT_EQ(GL.Texts[2], View().GetValueLabel(0.0));
    // The last label is the minimum plus four increments: 0 + 4 * 2 = 8.
    EXPECT_EQ(GL.Texts[6], View().GetValueLabel(8.0));
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(GL.RasterPositions[2 + k][0], -160 + 48 + 25.0 * k);
        EXPECT_EQ(GL.RasterPositions[2 + k][1], 184.0);
    }
    EXPECT_EQ(Shapes(GLC::LINES).size(), 5u);

    // Four quads from the ramp at 0 to the ramp at 100 percent.
    const auto strip = Shapes(GLC::TRIANGLE_FAN);
    ASSERT_EQ(strip.size(), 4u);
    EXPECT_EQ(strip.front()->Points.front()[0], -115.0);
    EXPECT_EQ(strip.back()->Points.back()[0], -15.0);
    ASSERT_GE(GL.Colours.size(), 8u);
    // Each quad sets two colours, one for its top and one for its bottom edge, so the strip owns
    // the last eight. Counting from the end skips the colours of outline and text. The first quad
    // runs from 0 to 25 percent, the last ends at 100.
    ExpectColour(GL.Colours[GL.Colours.size() - 8], Ramp(0.0), "top of the strip");
    ExpectColour(GL.Colours[GL.Colours.size() - 7], Ramp(25.0), "below the first label");
    ExpectColour(GL.Colours.back(), Ramp(100.0), "bottom of the strip");
}

TEST_F(Dlg3DViewContoursTest, LongerNumbersWidenTheLegend) {
    struct TCase {
        int mode, digits, width;
    };
    // In mode 1 the ninth digit adds 6 pixels, from 146 to 152. In mode 2 six digits add 18 to the
    // basic 140, while two digits do not make the box narrower than that. Mode 0 stays at 140 even
    // with nine.
    for (const TCase c : {TCase{2, 6, 158}, TCase{1, 8, 146}, TCase{1, 9, 152}, TCase{0, 9, 140},
                          TCase{2, 2, 140}}) {
        GL.ClearGeometry();
        View().i_numbermode = c.mode;
        View().i_numberdigits = c.digits;
        View().ContourDiv = 10;
        View().DrawContourLegend();
        const auto box = Shapes(GLC::LINE_STRIP);
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box[0]->Points[1][1] - box[0]->Points[0][1], c.width) << c.mode << c.digits;
        EXPECT_EQ(box[0]->Points[2][0] - box[0]->Points[0][0], 330.0);
        // The right edge stays where it was, so a wider box grows to the left.
        EXPECT_EQ(box[0]->Points[1][1], 260.0);
    }
}

TEST_F(Dlg3DViewContoursTest, NoLegendWithoutResultsAndTheCapLegendAfterThePiles) {
    View().ContourDiv = 4;
    View().CapContourDiv = 2;
    View().ShowCapContourPlot = true;
    View().ShowLocalAxes = false;
    View().DrawFigure(0);
    auto boxes = Shapes(GLC::LINE_STRIP);
    ASSERT_EQ(boxes.size(), 2u);
    // The heights tell the legends apart: 80 + 4 * 25 = 180 for the four divisions of the piles,
    // drawn first, and 80 + 2 * 25 = 130 for the two of the cap.
    EXPECT_EQ(boxes[0]->Points[2][0] - boxes[0]->Points[0][0], 180.0);
    EXPECT_EQ(boxes[1]->Points[2][0] - boxes[1]->Points[0][0], 130.0);

    GL.ClearGeometry();
    // Status 3 removes both legends, although both contour switches are still on.
    R.Status = 3;
    View().DrawFigure(0);
    EXPECT_TRUE(Shapes(GLC::LINE_STRIP).empty());
    EXPECT_TRUE(Shapes(GLC::TRIANGLE_FAN).empty());
}

} // namespace
