// The colours of the model's objects, the axes and the pile-head connection
// symbols of the 3D view.

#include "ViewFixture.h"

#include "support/TopViewModel.h"

#include <cmath>

namespace {

using TColour = TGeometryGlWindow::TColour;

// Equality covers all four components, so alpha counts too: piles and beams are expected with
// alpha 0, while plates, nodes and axes further down expect 1 or 0.5.
constexpr TColour kRed{1, 0, 0, 0};
constexpr TColour kYellow{1, 1, 0, 0};
constexpr TColour kGreen{0, 1, 0, 0};
constexpr TColour kGrey{0.25, 0.25, 0.25, 0};
constexpr TColour kBlack{0, 0, 0, 0};

// The tests read colours back from the recorded GL calls, not from pixels: a helper calls one
// setter and returns the colour recorded last.
class Dlg3DViewColoursTest : public TViewFixture {
protected:
    // GoogleTest runs just this override, so the base SetUp has to be called here, before the
    // piles are set. Thirty piles give indexes 0 to 29: two full rounds of the twelve palette
    // colours and the start of a third at pile 24.
    void SetUp() override {
        TViewFixture::SetUp();
        std::vector<TTestPile> piles;
        for (int i = 0; i < 30; ++i)
            piles.push_back({static_cast<double>(i), 0.0});
        SetPiles3D(piles);
    }
    TColour PileColour(int i) {
        View().SetPileColor(i);
        return GL.LastColour();
    }
    // x is the depth at which the stretch is coloured. It matters when the colour depends on the
    // cross-section, so the other tests leave it at 0.
    TColour StretchColour(int i, double x = 0.0) {
        View().SetPileColorSect(1, i, x);
        return GL.LastColour();
    }
};

// Pile 3 carries all the marks at once. They are taken away from the strongest down, so that each
// step uncovers the next one: selection, highlight, edited pile, none.
TEST_F(Dlg3DViewColoursTest, SelectionThenHighlightThenTheEditedPileThenGrey) {
    View().Selection.SelectedPileFlags[3] = 1;
    View().Selection.i_highlightmode = 0;
    View().Selection.i_highlightpile = 3;
    View().Selection.i_layoutpile = 3;
    // Selection shows only while pile selection is on.
    EXPECT_EQ(PileColour(3), kYellow);
    View().Selection.SelectPilesEnabled = true;
    EXPECT_EQ(PileColour(3), kRed);
    EXPECT_EQ(StretchColour(3), kRed);
    View().Selection.SelectPilesEnabled = false;
    // Mode -1 switches highlighting off although i_highlightpile still names pile 3, and so lets
    // the green of i_layoutpile through.
    View().Selection.i_highlightmode = -1;
    EXPECT_EQ(PileColour(3), kGreen);
    View().Selection.i_layoutpile = -1;
    EXPECT_EQ(PileColour(3), kGrey);
    // Without a mark the two setters differ: the whole pile is grey, a stretch in the default
    // colouring is black.
    EXPECT_EQ(StretchColour(3), kBlack);
}

TEST_F(Dlg3DViewColoursTest, HighlightByFlagsOnlyAboveModeZeroAndNoneBelow) {
    View().Selection.highlightedpile[5] = 1;
    View().Selection.i_highlightpile = 5;
    View().Selection.i_highlightmode = 1;
    EXPECT_EQ(PileColour(5), kYellow);
    EXPECT_EQ(PileColour(4), kGrey);
    // Both marks of pile 5, its flag and i_highlightpile, stay in place; the mode alone has to
    // silence them for all 30 piles.
    View().Selection.i_highlightmode = -1;
    for (int i = 0; i < 30; ++i)
        EXPECT_NE(PileColour(i), kYellow) << i;
}

TEST_F(Dlg3DViewColoursTest, ByPileNumbersThePaletteRepeatsEveryTwelvePiles) {
    View().ShowPileColors = 3;
    // The palette index is the pile index modulo 12: 0, 12 and 24 all give entry 0, and pile 11
    // takes the last entry.
    for (const int i : {0, 12, 24})
        EXPECT_EQ(StretchColour(i), (TColour{0.5, 0, 0, 0})) << i;
    EXPECT_EQ(StretchColour(11), (TColour{0.2, 0.2, 0.2, 0}));
    EXPECT_EQ(StretchColour(8), (TColour{0, 0, 1, 0}));
    View().ShowPileColors = 0;
    EXPECT_EQ(StretchColour(0), kBlack);
}

TEST_F(Dlg3DViewColoursTest, WithoutACurveSetAPileStaysBlack) {
    View().ShowPileColors = 4;
    // Cells are addressed as (column, row): pile 1 gets set 3. Sets count from 1, so this is the
    // third palette colour, while pile 0 has no set.
    MainTables().PileGroup3D->SetIntValue(17, 1, 3);
    EXPECT_EQ(StretchColour(0), kBlack);
    EXPECT_EQ(StretchColour(1), (TColour{0.5, 0.5, 0, 0}));
    // In 2-D every pile has torque-rotation set entry 0.
    SetSubGroups({{0.0, 1}, {1.0, 1}});
    View().ShowPileColors = 5;
    EXPECT_EQ(StretchColour(1), (TColour{0.5, 0, 0, 0}));
}

TEST_F(Dlg3DViewColoursTest, ByCrossSectionsEachStretchTakesTheSectionAtItsDepth) {
    SetSectionDiameters({24.0, 24.0});
    TGridTable& types = *MainTables().PileType;
    types.SetRowCount(1);
    TGridTable& segments = *types.GetDataValue(0, 0);
    segments.SetRowCount(2);
    // Columns 0 and 1 hold the start and end of a segment, column 2 its section number, counted
    // from 1. The first segment ends at 5 and the second runs from 5 to 10.
    segments.SetFloatValue(1, 0, 5.0);
    segments.SetIntValue(2, 0, 1);
    segments.SetFloatValue(0, 1, 5.0);
    segments.SetFloatValue(1, 1, 10.0);
    segments.SetIntValue(2, 1, 2);
    View().ShowPileColors = 2;
    // Depths are in drawing units, 12 to one unit of the table without SI units. The segments
    // therefore end at 60 and 120: 30 lies in section 1 and 90 in section 2.
    EXPECT_EQ(StretchColour(0, 30.0), (TColour{0.5, 0, 0, 0}));
    EXPECT_EQ(StretchColour(0, 90.0), (TColour{0, 0.5, 0, 0}));
}

TEST_F(Dlg3DViewColoursTest, BeamsPlatesAndNodesHaveTheirOwnColours) {
    View().Selection.SelectBeamsEnabled = true;
    View().Selection.SelectedBeamFlags[0] = 1;
    View().SetBeamColorSect(1, 0, 0.0);
    EXPECT_EQ(GL.LastColour(), kRed);
    View().SetBeamColorSect(1, 1, 0.0);
    EXPECT_EQ(GL.LastColour(), (TColour{0, 0, 1, 0}));
    // For the same unselected beam the first argument picks the shade: 1 gives bright blue, 0 dark
    // blue.
    View().SetBeamColorSect(0, 1, 0.0);
    EXPECT_EQ(GL.LastColour(), (TColour{0, 0, 0.5, 0}));

    View().Selection.SelectPlatesEnabled = true;
    View().Selection.SelectedPlateFlags[0] = 1;
    View().SetElemColor(0);
    EXPECT_EQ(GL.LastColour(), (TColour{1, 0, 1, 1}));
    View().SetElemColor(1);
    EXPECT_EQ(GL.LastColour(), (TColour{0.5, 0.5, 0.5, 1}));
    View().ShowSpringNodes = true;
    View().SetElemColor(1);
    EXPECT_EQ(GL.LastColour(), (TColour{0.5, 0.5, 0.5, 0.5}));
    View().SetNodeColor(1);
    EXPECT_EQ(GL.LastColour(), (TColour{1, 0, 0, 0.5}));
    // Shown spring nodes make plates and nodes half transparent, so the switch must be off again
    // before the highlighted node can be expected opaque.
    View().ShowSpringNodes = false;
    View().Selection.i_highlightmode = 0;
    View().Selection.i_highlightFEMnode = 1;
    View().SetNodeColor(1);
    EXPECT_EQ(GL.LastColour(), (TColour{1, 1, 0, 1}));
}

TEST_F(Dlg3DViewColoursTest, TheAxesKeepTheirPixelLengthUnderAnyZoom) {
    View().FitScale = 0.5;
    View().ViewZoom = 1.0;
    View().DrawAxes();
    ASSERT_EQ(GL.Shapes.size(), 3u);
    // The drawn length is 80 pixels divided by FitScale * ViewZoom: 80 / (0.5 * 1) = 160 here and
    // 80 / (0.5 * 2) = 80 at zoom 2. The local axes are half as long, 40.
    EXPECT_DOUBLE_EQ(GL.Shapes[0].Points[1][0], 160.0);
    EXPECT_EQ(GL.Shapes[0].Colour, (TColour{0, 0, 1, 1}));
    EXPECT_EQ(GL.RasterPositions.size(), 3u);
    GL.ClearGeometry();
    View().ViewZoom = 2.0;
    View().DrawAxes();
    EXPECT_DOUBLE_EQ(GL.Shapes[2].Points[1][2], 80.0);
    GL.ClearGeometry();
    View().DrawAxesLocal(1);
    EXPECT_DOUBLE_EQ(GL.Shapes[0].Points[1][0], 40.0);
    EXPECT_EQ(GL.Shapes[0].Colour, (TColour{0, 0, 0, 1}));
}

TEST_F(Dlg3DViewColoursTest, FixedBothWaysShowsAGreenAndARedHatchedRectangle) {
    MainTables().PileGroup3D->SetIntValue(0, 0, 2);
    MainTables().PileGroup3D->SetIntValue(1, 0, 2);
    View().DrawPileHeadConnections(0);
    ASSERT_EQ(GL.Shapes.size(), 20u);
    // The first ten shapes lie in the plane z = 0 and the last ten in y = 0, so the two rectangles
    // stand at right angles along the X axis.
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(GL.Shapes[k].Colour, kGreen);
        EXPECT_EQ(GL.Shapes[k + 10].Colour, kRed);
        for (const auto& p : GL.Shapes[k].Points)
            EXPECT_EQ(p[2], 0.0);
        for (const auto& p : GL.Shapes[k + 10].Points)
            EXPECT_EQ(p[1], 0.0);
    }
    // A code the table does not know draws nothing.
    GL.ClearGeometry();
    MainTables().PileGroup3D->SetIntValue(0, 0, 0);
    MainTables().PileGroup3D->SetIntValue(1, 0, 7);
    View().DrawPileHeadConnections(0);
    EXPECT_TRUE(GL.Shapes.empty());
}

TEST_F(Dlg3DViewColoursTest, TheSpringZigzagsAlongTheHypotenuseToItsFarEnd) {
    View().DrawSpring(1);
    // Two legs and nine strokes, joined end to end from (40, 0) to (0, 30).
    ASSERT_EQ(GL.Shapes.size(), 11u);
    EXPECT_NEAR(GL.Shapes[2].Points[0][0], 40.0, 1e-9);
    // Shapes 0 and 1 are the legs, so the chain begins with shape 2 and the first joint to compare
    // is at 3.
    for (size_t k = 3; k < GL.Shapes.size(); ++k) {
        EXPECT_NEAR(GL.Shapes[k].Points[0][0], GL.Shapes[k - 1].Points[1][0], 1e-9);
        EXPECT_NEAR(GL.Shapes[k].Points[0][1], GL.Shapes[k - 1].Points[1][1], 1e-9);
    }
    EXPECT_NEAR(GL.Shapes.back().Points[1][0], 0.0, 1e-9);
    EXPECT_NEAR(GL.Shapes.back().Points[1][1], 30.0, 1e-9);
}

TEST_F(Dlg3DViewColoursTest, ThePinShowsFourDashesAndADiscFilledFromBothSides) {
    View().DrawPinned(2);
    // Two legs, four dashes and the disc.
    ASSERT_EQ(GL.Shapes.size(), 7u);
    const auto& disc = GL.Shapes[6];
    EXPECT_EQ(disc.Mode, static_cast<unsigned>(GLC::TRIANGLE_FAN));
    ASSERT_EQ(disc.Points.size(), 1u + 2u * 17u);
    // The legs of 40 and 30 give a hypotenuse of 50, hence a radius of 6.25 about its midpoint
    // (20, 15). Point 0 is the centre of the fan and is left out of the loop.
    const double r = std::hypot(40.0, 30.0) / 8.0;
    for (size_t k = 1; k < disc.Points.size(); ++k)
        EXPECT_NEAR(std::hypot(disc.Points[k][0] - 20.0, disc.Points[k][2] - 15.0), r, 1e-9);
    EXPECT_EQ(disc.Colour, kRed);
}

} // namespace
