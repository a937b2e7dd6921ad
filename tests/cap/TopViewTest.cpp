/*
 * Checks how TTopView lays out piles and cap as seen from above and maps them to pixels. Rebuild
 * reads the model and fills the circles in Data, the cap's centre and size and the extents, or
 * returns a message if the layout is at fault. FitToClient then fits the window to the client
 * area, and WorldToPixels and PixelsToWorld convert through such a window. Plan x is the model's Y
 * and plan y its negated Z, in inches for English units and metres for SI. The last test covers
 * resolutions and circles for printing.
 */
#include "cap/TopView.h"

#include "model/GrpData.h"
#include "support/TopViewModel.h"
#include "support/UserNumberFormat.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

namespace {

// A new model in English units with two sections (diameters 12 and 24 in)
// and two pile property types, one on each.
class TopView : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        SetSectionDiameters({12, 24});
        SetPileTypeSections({1, 2});
    }
    void TearDown() override { GroupData.reset(); }

    // Keeps the order of Data, so the expected lists also fix the order in which piles are laid
    // out.
    static std::vector<double> Ys(const TTopView& view) {
        std::vector<double> ys;
        for (const TPlanCircle& c : view.Data)
            ys.push_back(c.y);
        return ys;
    }

    TTopView View;
};

} // namespace

TEST_F(TopView, ASubGroupLinesItsPilesUpAlongPlanYAtItsSpacing) {
    // 4 piles at 3 ft about plan y 0, at Y = 2 ft; 3 piles at 4 radii.
    SetSubGroups({{2, 4, 1, 3}, {-1, 3, 2, 0}});
    ASSERT_EQ(View.Rebuild(), "");
    // Four piles at 36 in reach 1.5 spacings to each side, from -54 to 54. The second group gives
    // spacing 0, so 4 radii are used: its type 2 has radius 12, hence 48.
    EXPECT_EQ(Ys(View), (std::vector<double>{-54, -18, 18, 54, -48, 0, 48}));
    EXPECT_DOUBLE_EQ(View.Data[0].x, 24);
    EXPECT_DOUBLE_EQ(View.Data[0].r, 6);
    EXPECT_DOUBLE_EQ(View.Data[4].x, -12);
    EXPECT_DOUBLE_EQ(View.Data[4].r, 12);
}

TEST_F(TopView, ASubGroupOfNoPilesEndsTheLayout) {
    // An entry is Y, number of piles, type and spacing. The third group has piles but comes after
    // the empty one, so it is not drawn. The first has two piles 12 in apart, at -6 and 6.
    SetSubGroups({{0, 2, 1, 1}, {5, 0}, {10, 3}});
    ASSERT_EQ(View.Rebuild(), "");
    EXPECT_EQ(Ys(View), (std::vector<double>{-6, 6}));
}

TEST_F(TopView, WithoutCapSizesTheCapSpansTheCentresAndTwoDiametersMore) {
    SetSubGroups({{0, 4, 1, 3}});
    ASSERT_EQ(View.Rebuild(), "");
    EXPECT_DOUBLE_EQ(View.xc, 0);
    EXPECT_DOUBLE_EQ(View.yc, 0);
    // All centres lie at x 0, so two diameters of 12 are the whole length.
    EXPECT_DOUBLE_EQ(View.CAPL1, 24);
    // Four piles at 36 in span 108 between the outer centres.
    EXPECT_DOUBLE_EQ(View.CAPW1, 108 + 24);
    // Dividing by 1.9 instead of 2 leaves a margin round the cap: about 12.6 here against an
    // outline at 12.
    EXPECT_DOUBLE_EQ(View.DLeft, -24 / 1.9);
    EXPECT_DOUBLE_EQ(View.DTop, 132 / 1.9);
    EXPECT_DOUBLE_EQ(View.DBottom, -132 / 1.9);
    const auto outline = View.CapOutline();
    ASSERT_EQ(outline.size(), 1u);
    // Four corners and a fifth point that closes the line; points 0 and 2 are opposite corners.
    ASSERT_EQ(outline[0].size(), 5u);
    EXPECT_DOUBLE_EQ(outline[0][0].x, -12);
    EXPECT_DOUBLE_EQ(outline[0][0].y, -66);
    EXPECT_DOUBLE_EQ(outline[0][2].x, 12);
    EXPECT_DOUBLE_EQ(outline[0][2].y, 66);
}

TEST_F(TopView, CapSizesAndCirclesSetTheExtents) {
    // A cap of 1 ft by 0.5 ft is smaller than the piles: the circles widen it.
    GroupData->CapL = 1;
    GroupData->CapW = 0.5;
    // An entry is Y, Z and pile type, which is 1 when left out. The first pile thus has radius 12
    // and the second radius 6.
    SetPiles3D({{0, 0, 2}, {1, 1}});
    ASSERT_EQ(View.Rebuild(), "");
    // Plan x is Y in inches, plan y the negated Z.
    EXPECT_DOUBLE_EQ(View.Data[1].x, 12);
    EXPECT_DOUBLE_EQ(View.Data[1].y, -12);
    // The centre is the middle of the pile centres: (0 + 12) / 2, and (0 - 12) / 2 for y.
    EXPECT_DOUBLE_EQ(View.xc, 6);
    EXPECT_DOUBLE_EQ(View.yc, -6);
    EXPECT_DOUBLE_EQ(View.CAPL1, 12);
    EXPECT_DOUBLE_EQ(View.CAPW1, 6);
    // The cap alone would reach 12 / 1.9, about 6.3, to each side of 6. The circles go further,
    // from 0 - 12 to 12 + 6, and so set the extents.
    EXPECT_DOUBLE_EQ(View.DLeft, -12); // pile 1, radius 12
    EXPECT_DOUBLE_EQ(View.DRight, 18); // pile 2 at 12, radius 6
    EXPECT_DOUBLE_EQ(View.DTop, 12);
    EXPECT_DOUBLE_EQ(View.DBottom, -18);
}

TEST_F(TopView, SIModelsDrawInMetres) {
    GroupData->SetSIUnits(true);
    // Diameters are in millimetres here while positions are in metres, so 600 becomes a radius of
    // 0.3.
    SetSectionDiameters({600});
    SetPiles3D({{2, -3}});
    ASSERT_EQ(View.Rebuild(), "");
    EXPECT_DOUBLE_EQ(View.Data[0].x, 2);
    EXPECT_DOUBLE_EQ(View.Data[0].y, 3);
    EXPECT_DOUBLE_EQ(View.Data[0].r, 0.3);
}

TEST_F(TopView, FaultsOfTheLayoutAreNamedAndDrawNoPiles) {
    // The fault sits in the second entry or in the pile types. TwoD chooses between sub-groups and
    // single 3-D piles, and TypeSections gives the section of each pile type.
    struct TCase {
        const char* Name;
        bool TwoD;
        int Type;
        std::vector<int> TypeSections;
        const char* Message;
    };
    const TCase cases[] = {
        {"a type beyond the types",
         true,
         3,
         {1, 2},
         "Invalid Pile Type Reference in Pile Group #2"},
        {"type 0", true, 0, {1, 2}, "Invalid Pile Type Reference in Pile Group #2"},
        {"a 3-D pile", false, 5, {1, 2}, "Invalid Pile Type Reference in Pile Group #2"},
        {"a type without sections",
         true,
         2,
         {1, 0},
         "One or more Pile Types does not have any sections"},
        {"a section that does not exist",
         false,
         2,
         {1, 7},
         "One or more Pile Types does not have any sections"},
    };
    for (const TCase& c : cases) {
        SetPileTypeSections(c.TypeSections);
        if (c.TwoD)
            SetSubGroups({{0, 2}, {1, 2, c.Type}});
        else
            SetPiles3D({{0, 0}, {1, 1, c.Type}});
        EXPECT_EQ(View.Rebuild(), c.Message) << c.Name;
        // The first entry is valid in each case, yet no circle of it may remain.
        EXPECT_TRUE(View.Data.empty()) << c.Name;
        // A fault is told by the message alone; the no-draw state belongs to layouts without any
        // extent.
        EXPECT_FALSE(View.GetNoDraw()) << c.Name;
    }
}

TEST_F(TopView, ADegenerateLayoutDrawsAgainOnceItIsNot) {
    // One pile of diameter 0 gives extents of no width and no height, to which nothing can be
    // scaled. Rebuild does not treat this as an error.
    SetSectionDiameters({0});
    SetPileTypeSections({1});
    SetPiles3D({{1, 1}});
    ASSERT_EQ(View.Rebuild(), "");
    EXPECT_TRUE(View.GetNoDraw());
    View.FitToClient(200, 100);
    EXPECT_DOUBLE_EQ(View.Left, -10); // untouched
    EXPECT_FALSE(WorldToPixels(View.Extents(), View.Data[0], 200, 100));

    // The diameter is still 0, but two separate centres give the extents a size, and the same view
    // has to leave its no-draw state.
    SetPiles3D({{1, 1}, {2, 3}});
    ASSERT_EQ(View.Rebuild(), "");
    EXPECT_FALSE(View.GetNoDraw());
    EXPECT_EQ(View.Data.size(), 2u);
}

TEST_F(TopView, TheWindowKeepsCirclesRound) {
    // The order is left, right, top, bottom. Top is the larger value because plan y grows upwards,
    // while pixel rows grow downwards.
    const TWorldWindow square{-10, 10, 10, -10};
    // Twice as wide as high: the horizontal extent doubles about its middle.
    TWorldWindow w = FitWorldWindow({-5, 15, 10, -10}, 200, 100);
    // The middle is 5 and the half width grows from 10 to 20, giving -15 and 25.
    EXPECT_DOUBLE_EQ(w.Left, -15);
    EXPECT_DOUBLE_EQ(w.Right, 25);
    EXPECT_DOUBLE_EQ(w.Top, 10);
    EXPECT_DOUBLE_EQ(w.Bottom, -10);
    // Twice as high as wide: the vertical extent doubles.
    w = FitWorldWindow(square, 100, 200);
    EXPECT_DOUBLE_EQ(w.Left, -10);
    EXPECT_DOUBLE_EQ(w.Top, 20);
    EXPECT_DOUBLE_EQ(w.Bottom, -20);

    // A circle of radius 5 at the centre of a 200 x 100 client area.
    w = FitWorldWindow(square, 200, 100);
    const auto rect = WorldToPixels(w, {0, 0, 5}, 200, 100);
    ASSERT_TRUE(rect);
    // The window spans 40 by 20 units on 200 by 100 pixels, 5 pixels to a unit, so x from -5 to 5
    // falls on 75 to 125.
    EXPECT_EQ(rect->X1, 75);
    EXPECT_EQ(rect->X2, 125);
    EXPECT_EQ(rect->Y1, 75); // y - r is below the centre
    EXPECT_EQ(rect->Y2, 25);
    const TPlanPoint centre = PixelsToWorld(w, 100, 50, 200, 100);
    EXPECT_DOUBLE_EQ(centre.x, 0);
    EXPECT_DOUBLE_EQ(centre.y, 0);
    // A client area without width has no scale, so no rectangle is returned.
    EXPECT_FALSE(WorldToPixels(w, {0, 0, 5}, 0, 100));
}

TEST_F(TopView, TheCursorReadOutShowsYAndZWithOneDecimal) {
    SetPiles3D({{0, 0}, {1, 1}});
    ASSERT_EQ(View.Rebuild(), "");
    View.FitToClient(400, 400);
    const TPlanPoint p = PixelsToWorld(View.Window(), 10, 20, 400, 400);
    EXPECT_EQ(View.CursorCaption(10, 20, 400, 400),
              "Top View Y: " + FloatToTextFixed(p.x, 1) + " Z: " + FloatToTextFixed(-p.y, 1));
    // A hand-set window of 0.2 units a pixel. Pixel 150 is -20 + 30 = 10, and row 75 is 10 - 15 =
    // -5, which reads as Z 5 once negated.
    View.Left = -20;
    View.Right = 20;
    View.Top = 10;
    View.Bottom = -10;
    EXPECT_EQ(View.CursorCaption(0, 0, 200, 100), "Top View Y: -20.0 Z: -10.0");
    EXPECT_EQ(View.CursorCaption(150, 75, 200, 100), "Top View Y: 10.0 Z: 5.0");
    // The decimal comma comes into force here, after the captions that expect a point.
    const TUserNumberFormat comma(',');
    EXPECT_EQ(View.CursorCaption(155, 75, 200, 100), "Top View Y: 11,0 Z: 5,0");
}

TEST_F(TopView, AGeneralCapIsOutlinedByItsSurfaces) {
    GroupData->KCAPGEN = 1;
    TGridTable& surfaces = *MainTables().CapSurfaces;
    // A row is a surface with its own nested table of vertices, Y in column 0 and Z in column 1,
    // both in feet.
    surfaces.SetRowCount(2);
    TGridTable& first = *surfaces.GetDataValue(0, 0);
    first.SetRowCount(3);
    const double vertices[3][2] = {{0, 0}, {2, 0}, {1, 1}};
    for (int v = 0; v < 3; ++v) {
        first.SetFloatValue(0, v, vertices[v][0]);
        first.SetFloatValue(1, v, vertices[v][1]);
    }
    surfaces.GetDataValue(0, 1)->SetRowCount(2); // a line: no outline
    SetPiles3D({{0, 0}, {1, 1}});
    ASSERT_EQ(View.Rebuild(), "");
    const auto outline = View.CapOutline();
    ASSERT_EQ(outline.size(), 1u);
    // Three vertices and the first one again to close the line. Y of 2 ft becomes x 24, and Z of 1
    // ft becomes y -12.
    ASSERT_EQ(outline[0].size(), 4u);
    EXPECT_DOUBLE_EQ(outline[0][1].x, 24);
    EXPECT_DOUBLE_EQ(outline[0][2].y, -12);
    EXPECT_DOUBLE_EQ(outline[0][3].x, 0);
}

TEST(TopViewPrinting, ResolutionsAndCircles) {
    // The pairs stand on both sides of each step: up to 75 gives 75, up to 125 gives 100, up to
    // 225 gives 150, up to 449 gives 300, up to 899 gives 600, and more gives 1200.
    const std::pair<int, int> snaps[] = {{0, 75},    {75, 75},   {76, 100},   {125, 100},
                                         {126, 150}, {225, 150}, {226, 300},  {449, 300},
                                         {450, 600}, {899, 600}, {900, 1200}, {5000, 1200}};
    for (const auto& [nominal, snapped] : snaps)
        EXPECT_EQ(SnapResolution(nominal), snapped) << nominal;
    // The page counts as 11 by 8.5 inches: 6600 / 11 and 5100 / 8.5 are both 600.
    const TPageResolution landscape = PageResolution(6600, 5100, true);
    EXPECT_EQ(landscape.Horizontal, 600);
    EXPECT_EQ(landscape.Vertical, 600);
    // Upright, the sides change places: 1100 / 8.5 is about 129 and snaps to 150, 3400 / 11 is
    // about 309 and snaps to 300.
    const TPageResolution portrait = PageResolution(1100, 3400, false);
    EXPECT_EQ(portrait.Horizontal, 150);
    EXPECT_EQ(portrait.Vertical, 300);

    // The square is 50 pixels wide, so the radius is 25. The vertical radius is doubled because
    // the page has twice as many dots that way, which keeps the circle round on paper.
    const TPrintedCircle c = PrintedCircle({75, 75, 125, 25}, {100, 200});
    EXPECT_EQ(c.cx, 100);
    EXPECT_EQ(c.cy, 50);
    EXPECT_EQ(c.rx, 25);
    EXPECT_EQ(c.ry, 50);
    // The smaller side of a square stretched by the mapping.
    const TPrintedCircle flat = PrintedCircle({0, 31, 80, 0}, {300, 300});
    // Half of the smaller side, 31, in whole numbers.
    EXPECT_EQ(flat.rx, 15);
    EXPECT_EQ(flat.ry, 15);
}
