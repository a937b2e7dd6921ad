/*
 * Pins the screen layout to exact pixels for an 800 by 600 window at 96 pixels per inch with a 14
 * pixel font, changing a few options at a time and comparing the edges that move.
 */
#include "plots/PlotLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr TPlotPoint k96{96, 96};

void ExpectRect(const TPlotRect& r, int left, int top, int right, int bottom) {
    EXPECT_EQ(r.Left, left);
    EXPECT_EQ(r.Top, top);
    EXPECT_EQ(r.Right, right);
    EXPECT_EQ(r.Bottom, bottom);
}

TEST(PlotLayout, TheFontKeepsItsPhysicalSizeOnEveryDevice) {
    EXPECT_EQ(PlotFontHeight(96, 10), 14);
    EXPECT_EQ(PlotFontHeight(96, 15), 21);
    EXPECT_EQ(PlotFontHeight(96, 25), 35);
    // 88 / 600 and 14 / 96 are both close to 0.146 inch: the pixel count follows the resolution,
    // the size on the device stays.
    EXPECT_EQ(PlotFontHeight(600, 10), 88);
    EXPECT_EQ(PlotFontHeight(120, 10), 18);
}

TEST(PlotLayout, TheGraphAreaLeavesRoomForLabelsAndTitles) {
    TLayoutOptions options;
    const TDrawArea top = ScreenLayout(options, 800, 600, k96, 14);
    ExpectRect(top.Bounds, 0, 0, 800, 600);
    // The label margin is 96 / 8 + 2 * 14 + 14 / 8 = 12 + 28 + 1 = 41, in integer division.
    ExpectRect(top.GraphArea, 41, 41, 769, 569);
    EXPECT_EQ(top.PixelsPerInch.X, 96);
    EXPECT_FALSE(top.MessedUp || top.PrintLegend);

    options.XOnTop = false;
    // With the X axis at the bottom the margins trade places: 31 at the top, 600 - 559 = 41 at the
    // bottom.
    ExpectRect(ScreenLayout(options, 800, 600, k96, 14).GraphArea, 41, 31, 769, 559);

    options.XOnTop = true;
    options.HasUserCaption = true;
    options.UserCaptionOnTop = true;
    EXPECT_EQ(ScreenLayout(options, 800, 600, k96, 14).GraphArea.Top, 56);
    options.UserCaptionOnTop = false;
    EXPECT_EQ(ScreenLayout(options, 800, 600, k96, 14).GraphArea.Bottom, 555);
}

TEST(PlotLayout, TheSoilStripAndTheThreeGraphsSplitTheArea) {
    TLayoutOptions options;
    options.ShowLayers = true;
    const TDrawArea layers = ScreenLayout(options, 800, 600, k96, 14);
    ExpectRect(layers.GraphArea, 41, 41, 673, 569);
    ExpectRect(layers.LayersArea, 692, 41, 769, 569);

    options.ShowLayers = false;
    options.ShowThree = true;
    const TDrawArea three = ScreenLayout(options, 800, 600, k96, 14);
    ExpectRect(three.GraphArea, 41, 41, 769, 569);
    // Three graphs of 208 with two gaps of 52 fill the single graph's width: 624 + 104 = 728 = 769
    // - 41.
    ExpectRect(three.GraphArea1, 41, 41, 249, 569);
    ExpectRect(three.GraphArea2, 301, 41, 509, 569);
    ExpectRect(three.GraphArea3, 561, 41, 769, 569);
}

} // namespace
