// The rigid cap of the 3D view on the recording control: box, cylinder and
// the cap whose bottom follows the pile heads.

#include "ViewFixture.h"

#include "support/TopViewModel.h"

#include <algorithm>
#include <cmath>

namespace {

class Dlg3DViewCapTest : public TViewFixture {
protected:
    // 3-D piles at (Y, Z) with their head X.
    void SetHeads(const std::vector<std::array<double, 3>>& heads) {
        std::vector<TTestPile> piles;
        for (const auto& h : heads)
            piles.push_back({h[0], h[1]});
        SetPiles3D(piles);
        for (int i = 0; i < MainTables().Pile3Dxyzt->RowCount(); ++i)
            MainTables().Pile3Dxyzt->SetFloatValue(0, i, heads[static_cast<size_t>(i)][2]);
        GroupData->CapD = 1.0;
        GroupData->CapL = 10.0;
        GroupData->CapW = 10.0;
        View().GetCapDims();
    }
    int Fans() const {
        return static_cast<int>(std::count_if(GL.Shapes.begin(), GL.Shapes.end(),
                                              [](auto& s) { return s.Mode == GLC::TRIANGLE_FAN; }));
    }
    // The largest distance from the X axis of a drawn point.
    double Radius() const {
        double r = 0.0;
        for (const auto& s : GL.Shapes)
            for (const auto& p : s.Points)
                r = std::max(r, std::hypot(p[1], p[2]));
        return r;
    }
};

TEST_F(Dlg3DViewCapTest, HeadsAtOneLevelGiveTheBoxAndHeadsApartTheCapThatFollowsThem) {
    GroupData->SetSIUnits(true);
    SetHeads({{0, 0, 0.0}, {5, 0, 0.0}, {0, 5, 0.0}, {5, 5, 1e-13}});
    View().DrawCap();
    EXPECT_EQ(Fans(), 6);
    // The box from X -1 to 0 about the plan centre.
    EXPECT_NEAR(GL.Translations[0][0], 0.0, 1e-12);
    EXPECT_EQ(GL.Translations[1], (TGeometryGlWindow::TPoint{-0.5, 0.0, 0.0}));

    GL.ClearGeometry();
    SetHeads({{0, 0, 0.0}, {5, 0, 0.0}, {0, 5, 0.0}, {5, 5, 0.5}});
    View().DrawCap();
    // 20 x 20 bottom cells, 4 x 20 wall cells and the top.
    EXPECT_EQ(Fans(), 400 + 80 + 1);
    const auto& top = GL.Shapes.back().Points;
    EXPECT_TRUE(std::all_of(top.begin(), top.end(), [](auto& p) { return p[0] == -1.0; }));
    // The bottom touches the heads: 0 at the first corner, 0.5 at the last.
    double deepest = 0.0;
    for (const auto& s : GL.Shapes)
        for (const auto& p : s.Points)
            deepest = std::max(deepest, p[0]);
    EXPECT_NEAR(deepest, 0.5, 1e-9);
}

TEST_F(Dlg3DViewCapTest, AnEmbeddedCircularCapTakesTheDiagonalOrItsEquivalentDiameter) {
    GroupData->SetSIUnits(true);
    GroupData->KCAP = 1;
    GroupData->KCAPRECT = 0;
    View().koderectangularcap = false;
    SetHeads({{0, 0, 0.0}, {5, 5, 0.0}});
    View().DrawCap();
    EXPECT_NEAR(2.0 * Radius(), std::sqrt(200.0), 1e-9);

    // Not embedded: the plan's length and width.
    GL.ClearGeometry();
    GroupData->KCAP = 0;
    View().DrawCap();
    EXPECT_NEAR(2.0 * Radius(), 10.0, 1e-9);
}

TEST_F(Dlg3DViewCapTest, AnEquivalentDiameterIsInDrawingUnits) {
    GroupData->KCAP = 1;
    GroupData->CapEQD = 6.0;
    View().koderectangularcap = false;
    SetHeads({{0, 0, 0.0}, {5, 5, 0.0}});
    View().DrawCap();
    EXPECT_NEAR(2.0 * Radius(), 72.0, 1e-9);
}

TEST_F(Dlg3DViewCapTest, TheCapIsOrangeOutsideGreyInsideAndTranslucentWithLoadsShown) {
    GroupData->SetSIUnits(true);
    SetHeads({{0, 0, 0.0}, {5, 5, 0.0}});
    View().DrawCap();
    ASSERT_FALSE(GL.Shapes.empty());
    EXPECT_EQ(GL.Shapes.front().Colour, (TGeometryGlWindow::TColour{1.0, 0.5, 0.0, 1.0}));
    EXPECT_EQ(GL.Shapes.back().Colour, (TGeometryGlWindow::TColour{0.5, 0.5, 0.5, 1.0}));
    EXPECT_EQ(GL.Count("Enable 3042"), 0);

    GL.ClearGeometry();
    GL.Calls.clear();
    View().ShowLoading = true;
    View().DrawCap();
    EXPECT_EQ(GL.Shapes.back().Colour, (TGeometryGlWindow::TColour{0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(GL.Calls.front(), "Enable 3042");
    EXPECT_EQ(GL.Calls.back(), "Disable 3042");

    // The cap switched off draws nothing but still learns its shape.
    GL.ClearGeometry();
    View().ShowPileCap = false;
    GroupData->KCAPGEN = 1;
    View().DrawCap();
    EXPECT_TRUE(GL.Shapes.empty());
    EXPECT_TRUE(View().kodegeneralshapecap);
}

TEST_F(Dlg3DViewCapTest, AFlexibleCapOfAnyPositiveKindHasNoRigidCapBox) {
    GroupData->SetSIUnits(true);
    GroupData->FLEXCAP = 2;
    SetHeads({{0, 0, 0.0}, {5, 5, 0.5}});
    // The mesh's extent (none here), not the cap size.
    EXPECT_EQ(View().CapBoxLength, 0.0);
    View().DrawCap();
    EXPECT_TRUE(GL.Shapes.empty());
}

} // namespace
