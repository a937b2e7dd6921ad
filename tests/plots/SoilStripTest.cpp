#include "plots/SoilStrip.h"
#include "support/PlotCurves.h"

#include <gtest/gtest.h>

namespace {

// The strip of an 800 x 600 window at 96 pixels per inch, depths 0 to 40
// growing downward: a depth d lies at row 41 + 13.2 d.
const TPlotRect kStrip{692, 41, 769, 569};
const TAxisMapping kDepths{kStrip, {0, 1, 0, 40}, true};

struct TBox {
    int Left, Top, Right, Bottom, Code;
    bool Wall;
    const char* Label;
};

void ExpectBoxes(const std::vector<TLayerBox>& boxes, const std::vector<TBox>& expected) {
    ASSERT_EQ(boxes.size(), expected.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const TLayerBox& b = boxes[i];
        const TBox& e = expected[i];
        EXPECT_EQ(b.Rect.Left, e.Left) << i;
        EXPECT_EQ(b.Rect.Top, e.Top) << i;
        EXPECT_EQ(b.Rect.Right, e.Right) << i;
        EXPECT_EQ(b.Rect.Bottom, e.Bottom) << i;
        EXPECT_EQ(b.Code, e.Code) << i;
        EXPECT_EQ(b.Wall, e.Wall) << i;
        EXPECT_EQ(b.Label, e.Label) << i;
    }
}

std::vector<TLine> ThreeLayers() {
    std::vector<TLine> layers = MakeCurves({{{1, 10}}, {{5, 25}}, {{9, 40}}});
    layers[0].SetLineName("Sand");
    layers[1].SetLineName("Clay");
    layers[2].SetLineName("Rock");
    return layers;
}

TEST(SoilStrip, LayersFollowOneAnotherFromTheTopOfTheStrip) {
    ExpectBoxes(LayerBoxes(ThreeLayers(), {}, kDepths, kStrip),
                {{692, 41, 769, 173, 1, false, "Sand"},
                 {692, 173, 769, 371, 5, false, "Clay"},
                 {692, 371, 769, 569, 9, false, "Rock"}});
    // Points of one line are layers under one name; depths beyond the
    // window are held at the strip's edge.
    std::vector<TLine> one = MakeCurves({{{2, 5}, {3, 60}}});
    one[0].SetLineName("Fill");
    ExpectBoxes(LayerBoxes(one, {0, false, 2.5}, kDepths, kStrip),
                {{692, 74, 769, 107, 2, false, "Fill"}, {692, 107, 769, 569, 3, false, "Fill"}});
}

TEST(SoilStrip, NothingWithoutLayersOrWithoutAPointInTheFirst) {
    EXPECT_TRUE(LayerBoxes({}, {}, kDepths, kStrip).empty());
    EXPECT_TRUE(LayerBoxes(MakeCurves({{}, {{1, 10}}}), {}, kDepths, kStrip).empty());
}

std::vector<TLine> WallFixture(double bottom, double far) {
    // Soil (line 0), the wall (line 1) down to 20, the far ground (line 2).
    std::vector<TLine> layers = MakeCurves({{{3, bottom}}, {{0, 20}}, {{0, far}}});
    layers[0].SetLineName("Sand");
    return layers;
}

TEST(SoilStrip, WithoutTheWallShownTheWallAndTheFarGroundAreNotLayers) {
    ExpectBoxes(LayerBoxes(WallFixture(30, 10), {1, false, 0}, kDepths, kStrip),
                {{692, 41, 769, 437, 3, false, "Sand"}});
}

TEST(SoilStrip, BesideTheWallTheLayersAreCutAndCarryNoLabel) {
    const TSoilStripOptions wall{1, true, 0};
    // The far ground at 10 is higher than the layer's bottom at 30.
    ExpectBoxes(LayerBoxes(WallFixture(30, 10), wall, kDepths, kStrip),
                {{722, 41, 737, 305, 0, true, ""},
                 {692, 41, 723, 437, 3, false, ""},
                 {738, 173, 768, 437, 3, false, ""}});
    // The far ground deeper than the layer: only the near part.
    ExpectBoxes(LayerBoxes(WallFixture(5, 10), wall, kDepths, kStrip),
                {{722, 41, 737, 305, 0, true, ""}, {692, 41, 723, 107, 3, false, ""}});
}

TEST(SoilStrip, LaterLayersBesideTheWallStartAtTheOneBefore) {
    std::vector<TLine> layers = MakeCurves({{{1, 5}}, {{2, 30}}, {{0, 20}}, {{0, 10}}});
    const TSoilStripOptions wall{2, true, 0};
    // Line 1 from 5 to 30 with the far ground at 10, below its top.
    ExpectBoxes(LayerBoxes(layers, wall, kDepths, kStrip), {{722, 41, 737, 305, 0, true, ""},
                                                            {692, 41, 723, 107, 1, false, ""},
                                                            {692, 107, 723, 437, 2, false, ""},
                                                            {738, 173, 769, 437, 2, false, ""}});
    // The far ground at 2, above the top of line 1: line 1 is one box
    // across the strip, line 0 is cut.
    layers[3].Data(0).y = 2;
    ExpectBoxes(LayerBoxes(layers, wall, kDepths, kStrip), {{722, 41, 737, 305, 0, true, ""},
                                                            {692, 41, 723, 107, 1, false, ""},
                                                            {738, 67, 768, 107, 1, false, ""},
                                                            {692, 107, 768, 437, 2, false, ""}});
}

TEST(SoilStrip, CodesChooseHatchesPatternsOrNoFill) {
    EXPECT_EQ(SoilFill(1), TSoilFill::BackwardDiagonal);
    EXPECT_EQ(SoilFill(6), TSoilFill::Vertical);
    EXPECT_EQ(SoilFill(7), TSoilFill::Pattern);
    EXPECT_EQ(SoilFill(12), TSoilFill::Pattern);
    EXPECT_EQ(SoilFill(0), TSoilFill::None);
    EXPECT_EQ(SoilFill(13), TSoilFill::None);
    for (int code = 7; code <= 12; ++code) {
        const TSoilPattern screen = SoilPattern(code, false);
        const TSoilPattern print = SoilPattern(code, true);
        int screenBits = 0, printBits = 0;
        for (std::size_t r = 0; r < 8; ++r) {
            screenBits += __builtin_popcount(screen[r]);
            printBits += __builtin_popcount(print[r]);
            // The print weight covers the screen weight.
            EXPECT_EQ(print[r] & screen[r], screen[r]) << code;
        }
        EXPECT_GT(screenBits, 0) << code;
        EXPECT_GT(printBits, screenBits) << code;
    }
    EXPECT_EQ(SoilPattern(3, false), TSoilPattern{});
}

} // namespace
