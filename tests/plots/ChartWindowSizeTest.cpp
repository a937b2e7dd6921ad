/*
 * Checks how a chart window's least size follows from the screen, how a wanted size is raised to
 * it, and where the panel and the text lines land in the client area.
 */
#include "plots/ChartWindowSize.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartWindowSize, AWindowIsKeptAtLeast800By600WithinTheScreen) {
    const TPlotPoint least = ChartLeastSize(1024, 740);
    EXPECT_EQ(least.X, 800);
    EXPECT_EQ(least.Y, 600);
    // Width and height are raised independently of each other.
    const TPlotPoint size = ChartWindowSize(700, 500, least);
    EXPECT_EQ(size.X, 800);
    EXPECT_EQ(size.Y, 600);
    // The push-over window's 792 x 681 becomes 800 wide.
    const TPlotPoint push = ChartWindowSize(792, 681, least);
    EXPECT_EQ(push.X, 800);
    EXPECT_EQ(push.Y, 681);
    // A small screen cuts the least size.
    const TPlotPoint small = ChartLeastSize(640, 480);
    EXPECT_EQ(small.X, 640);
    EXPECT_EQ(small.Y, 480);
    // 500 already exceeds the reduced least height of 480, so it is kept.
    EXPECT_EQ(ChartWindowSize(700, 500, small).Y, 500);
}

TEST(ChartWindowSize, ThePanelAndTheLinesUnderItFollowTheClientSize) {
    const TChartWindowLayout layout = ChartWindowLayout(800, 600);
    EXPECT_EQ(layout.Panel.Left, 160);
    EXPECT_EQ(layout.Panel.Top, 8);
    // The panel leaves 180 of the width and 100 of the height: 800 - 180 = 620 and 600 - 100 =
    // 500.
    EXPECT_EQ(layout.Panel.Width(), 620);
    EXPECT_EQ(layout.Panel.Height(), 500);
    EXPECT_EQ(layout.TrackingTop, 520);
    EXPECT_EQ(layout.MinimumTop, 512);
    EXPECT_EQ(layout.MaximumTop, 528);
}

} // namespace
