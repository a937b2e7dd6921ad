// The soil layers of the 3D view on the recording control: which layers are
// drawn, as boxes or following the ground, and their labels.

#include "ViewFixture.h"

#include "support/TopViewModel.h"

#include <algorithm>
#include <string>

namespace {

// The soil type whose label the tests expect to read "Sand".
constexpr int kSand = 7;

// One soil layer between two depths, measured downwards, so Bottom is the larger number.
struct TLayer {
    double Top, Bottom;
    int Type = kSand;
};

class Dlg3DViewSoilTest : public TViewFixture {
protected:
    void SetUp() override {
        TViewFixture::SetUp();
        GL.MakeContext();
        // Drop whatever making the context recorded, so that the first and last calls and the
        // shapes a test looks at come from its own drawing.
        GL.ClearGeometry();
        GL.Calls.clear();
        View().ShowSoilLayers = true;
        View().ShowLayerLabels = true;
        View().ShowLayerDepthLabels = true;
        // A box 20 wide in Y and Z, centred on the X axis; boxes are then expected at Y 0 and Z 0
        // and labels at its edges.
        View().ModelYMin = View().ModelZMin = -10.0;
        View().ModelYMax = View().ModelZMax = 10.0;
    }
    static void SetLayers(const std::vector<TLayer>& layers) {
        TGridTable& table = *MainTables().NewerSoilLayer;
        table.SetRowCount(static_cast<int>(layers.size()));
        for (int row = 0; row < table.RowCount(); ++row) {
            const TLayer& layer = layers[static_cast<size_t>(row)];
            // The column comes before the row in these calls: column 0 holds the type, 1 the top
            // and 2 the bottom.
            table.SetIntValue(0, row, layer.Type);
            table.SetFloatValue(1, row, layer.Top);
            table.SetFloatValue(2, row, layer.Bottom);
        }
    }
    // 3-D piles at these (Y, Z) with the ground at these depths below X 0.
    static void SetGround(const std::vector<std::array<double, 3>>& piles) {
        std::vector<TTestPile> layout;
        for (const auto& p : piles)
            layout.push_back({p[0], p[1]});
        SetPiles3D(layout);
        // Column 6 holds the ground distance. It is filled after the piles are laid out, because
        // that gives the table its rows; row i belongs to pile i.
        for (int i = 0; i < MainTables().Pile3Dxyzt->RowCount(); ++i)
            MainTables().Pile3Dxyzt->SetFloatValue(6, i, piles[static_cast<size_t>(i)][2]);
    }
    // Expected texts go through the view's own number format, so a change of the default digits
    // does not break these tests.
    std::string Label(double value) { return View().GetValueLabel(value); }
    // X is the depth axis, so the first coordinate of a text's raster position is the depth it is
    // written at.
    std::vector<double> TextDepths() const {
        std::vector<double> depths;
        for (const auto& p : GL.RasterPositions)
            depths.push_back(p[0]);
        return depths;
    }
};

TEST_F(Dlg3DViewSoilTest, InLevelGroundALayerAboveIsLeftOutAndTheOthersAreBoxesCutAtTheGround) {
    GroupData->SetSIUnits(true);
    SetGround({{{0.0, 0.0, 5.0}}});
    // With the ground at 5 the first layer ends above it and is dropped. The second is cut to 5 to
    // 8, which puts its middle at 6.5; the third keeps 8 to 20, with its middle at 14.
    SetLayers({{0.0, 3.0}, {3.0, 8.0}, {8.0, 20.0}});
    View().DrawAllSoilLayers();
    // Two boxes: 5 to 8 and 8 to 20, each twice the model box wide.
    ASSERT_EQ(GL.Translations.size(), 4u);
    EXPECT_EQ(GL.Translations[0], (TGeometryGlWindow::TPoint{6.5, 0.0, 0.0}));
    EXPECT_EQ(GL.Translations[2], (TGeometryGlWindow::TPoint{14.0, 0.0, 0.0}));
    // A layer writes its top depth and then its name at its middle. The last one also writes its
    // bottom before the name, so a boundary shared by two layers is labelled once.
    EXPECT_EQ(GL.Texts, (std::vector<std::string>{Label(5.0), "Sand", Label(8.0), Label(20.0),
                                                  "Sand"}));
    EXPECT_EQ(TextDepths(), (std::vector<double>{5.0, 6.5, 8.0, 20.0, 14.0}));
    // Labels stand at the smallest Y and the largest Z of the model box.
    EXPECT_EQ(GL.RasterPositions[0][1], -10.0);
    EXPECT_EQ(GL.RasterPositions[0][2], 10.0);
    // Faces at alpha 0.5 in the Sand colour, blending on only meanwhile.
    EXPECT_TRUE(std::any_of(GL.Colours.begin(), GL.Colours.end(), [](auto& c) {
        return c == TGeometryGlWindow::TColour{0.4, 0.4, 0.55, 0.5};
    }));
    EXPECT_EQ(GL.Calls.front(), "Enable 3042");
    EXPECT_EQ(GL.Calls.back(), "Disable 3042");
}

TEST_F(Dlg3DViewSoilTest, EachLabelSwitchActsAlone) {
    GroupData->SetSIUnits(true);
    SetGround({{{0.0, 0.0, 0.0}}});
    SetLayers({{0.0, 3.0, 12}});
    View().ShowLayerLabels = false;
    View().DrawAllSoilLayers();
    EXPECT_EQ(GL.Texts, (std::vector<std::string>{Label(0.0), Label(3.0)}));
    // The recorded texts add up from one drawing to the next, so they are cleared before the
    // switches change.
    GL.ClearGeometry();
    View().ShowLayerLabels = true;
    View().ShowLayerDepthLabels = false;
    View().DrawAllSoilLayers();
    EXPECT_EQ(GL.Texts, (std::vector<std::string>{"Rock"}));
    // Nothing at all when the layers are off.
    GL.ClearGeometry();
    View().ShowSoilLayers = false;
    View().DrawAllSoilLayers();
    EXPECT_TRUE(GL.Shapes.empty());
}

TEST_F(Dlg3DViewSoilTest, AnEnglishLayerIsDrawnInInchesAndLabelledInFeet) {
    SetGround({{{0.0, 0.0, 0.0}}});
    SetLayers({{10.0, 20.0}});
    View().DrawAllSoilLayers();
    ASSERT_FALSE(GL.Translations.empty());
    // Depths in feet are multiplied by 12: 10 and 20 become 120 and 240, with the middle at 180.
    // The label texts keep the feet.
    EXPECT_EQ(GL.Translations[0][0], 180.0);
    EXPECT_EQ(GL.Texts, (std::vector<std::string>{Label(10.0), Label(20.0), "Sand"}));
    EXPECT_EQ(TextDepths(), (std::vector<double>{120.0, 240.0, 180.0}));
}

TEST_F(Dlg3DViewSoilTest, OnSlopingGroundTheTopFollowsTheGroundBelowTheLayerTop) {
    GroupData->SetSIUnits(true);
    // The ground runs from 4 to 6 across the box and so crosses the layer top at 5. Where it is
    // shallower the top stays flat at 5; where it is deeper the top follows the ground.
    SetGround({{{-10.0, -10.0, 4.0}}, {{10.0, 10.0, 6.0}}, {{-10.0, 10.0, 5.0}},
               {{10.0, -10.0, 5.0}}});
    SetLayers({{5.0, 10.0}});
    View().DrawAllSoilLayers();
    EXPECT_TRUE(GL.Translations.empty());
    EXPECT_EQ(GL.Texts.front(), Label(5.0));
    int flat = 0;
    int following = 0;
    for (const auto& s : GL.Shapes) {
        if (s.Mode != GLC::TRIANGLE_FAN)
            continue;
        const auto& p = s.Points;
        // Sort the fans by shape: a wall keeps one Y or one Z in all its points, the bottom lies
        // at X 10 throughout, and what is left is a cell of the top.
        const bool wall = std::all_of(p.begin(), p.end(), [&](auto& q) { return q[1] == p[1][1]; }) ||
                          std::all_of(p.begin(), p.end(), [&](auto& q) { return q[2] == p[1][2]; });
        const bool bottom = std::all_of(p.begin(), p.end(), [](auto& q) { return q[0] == 10.0; });
        if (wall || bottom)
            continue;
        // A top cell: none lies wholly above the layer top.
        EXPECT_TRUE(std::any_of(p.begin() + 1, p.end(), [](auto& q) { return q[0] >= 5.0; }));
        // The first point of a fan is its hub, so the corners start at the second.
        if (std::all_of(p.begin() + 1, p.end(), [](auto& q) { return q[0] == 5.0; }))
            ++flat;
        else
            ++following;
    }
    // Both kinds must occur, or the loop would also pass on a top that is flat throughout or
    // follows the ground throughout.
    EXPECT_GT(flat, 0);
    EXPECT_GT(following, 0);

    // A layer from the surface starts at the shallowest ground.
    GL.ClearGeometry();
    SetLayers({{0.0, 10.0}});
    View().DrawAllSoilLayers();
    EXPECT_EQ(GL.Texts.front(), Label(4.0));
}

TEST_F(Dlg3DViewSoilTest, EachSoilTypeHasItsLabelAndAnUnknownTypeIsSoftClay) {
    SetLayers({{0, 1, 1}, {1, 2, 11}, {2, 3, 18}, {3, 4, 99}});
    // The argument is the row of the layer, not its type: row 1 holds type 11.
    EXPECT_EQ(View().GetLayerLabel(0), "Soft_clay");
    EXPECT_EQ(View().GetLayerLabel(1), "Weak_Rock");
    EXPECT_EQ(View().GetLayerLabel(2), "User-defined_p-y_curves");
    EXPECT_EQ(View().GetLayerLabel(3), "Soft_clay");
    // The second argument comes back as the alpha of the colour.
    View().SetColorLayer(1, 0.25);
    EXPECT_EQ(GL.LastColour(), (TGeometryGlWindow::TColour{0.15, 0.15, 0.45, 0.25}));
}

} // namespace
