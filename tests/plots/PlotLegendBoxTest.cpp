/*
 * Follows the legend box from its font to its place in the window. The size factor gives the font
 * and row height, the rows and the widest text give the box, and the box is then put in the
 * graph's lower right corner, pushed back inside the window or moved by a drag.
 */
#include "plots/PlotLegendBox.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotLegendBox, TheFontFollowsTheSizeFactorAndTheRowsItsHeight) {
    struct TCase {
        int SizeFont;
        int Points;
        int RowHeight;
    };
    // Both steps drop the fraction, and the row height starts from the shortened points: factor 15
    // gives 11 * 15 / 10 = 16, then 16 * 3 / 2 = 24.
    for (const TCase c : {TCase{10, 11, 16}, TCase{15, 16, 24}, TCase{20, 22, 33},
                          TCase{25, 27, 40}, TCase{40, 44, 66}}) {
        const TLegendFont font = LegendFontFor(c.SizeFont, 11);
        EXPECT_EQ(font.Points, c.Points) << c.SizeFont;
        EXPECT_EQ(font.RowHeight, c.RowHeight) << c.SizeFont;
    }
    // 20 rows of 24 plus 3 pixels; the 3 remain when there are no rows.
    EXPECT_EQ(LegendHeight(24, 20), 483);
    EXPECT_EQ(LegendHeight(16, 0), 3);
}

TEST(PlotLegendBox, TheWidthGrowsToTheWidestRowAndAQuarterInch) {
    // 70 + 96 / 4 = 94. A box that is already wider, such as 120, does not shrink.
    EXPECT_EQ(LegendWidth(kLegendLeastWidth, 70, 96), 94);
    EXPECT_EQ(LegendWidth(120, 70, 96), 120);
    EXPECT_EQ(LegendWidth(kLegendLeastWidth, 0, 96), 24);
}

TEST(PlotLegendBox, TheLegendStaysInsideTheWindow) {
    const TPlotRect graph{41, 41, 769, 569};
    const TPlotRect placed = LegendAtBottomRight(graph, 90, 51);
    EXPECT_EQ(placed.Left, 679);
    EXPECT_EQ(placed.Top, 518);
    EXPECT_EQ(placed.Right, 769);
    EXPECT_EQ(placed.Bottom, 569);
    struct TCase {
        TPlotRect Legend;
        int Left;
        int Top;
    };
    // The box is shifted, never resized: a right edge of 850 moves 50 to the left, so 760 becomes
    // 710.
    for (const TCase c : {TCase{{700, 550, 790, 601}, 700, 549},
                          TCase{{760, 10, 850, 61}, 710, 10},
                          TCase{{-20, -5, 70, 46}, 0, 0},
                          // Larger than the window: its top left stays in it.
                          TCase{{100, 100, 1000, 800}, 0, 0}}) {
        const TPlotRect inside = LegendInside(c.Legend, 800, 600);
        EXPECT_EQ(inside.Left, c.Left);
        EXPECT_EQ(inside.Top, c.Top);
        EXPECT_EQ(inside.Width(), c.Legend.Width());
        EXPECT_EQ(inside.Height(), c.Legend.Height());
    }
    // The second point is where the box was grabbed, so its corner goes to (785, -15) and is then
    // held at (800 - 90, 0).
    const TPlotPoint dragged = DraggedLegend({795, 5}, {10, 20}, 90, 51, 800, 600);
    EXPECT_EQ(dragged.X, 710);
    EXPECT_EQ(dragged.Y, 0);
    const TPlotPoint within = DraggedLegend({300, 200}, {10, 20}, 90, 51, 800, 600);
    EXPECT_EQ(within.X, 290);
    EXPECT_EQ(within.Y, 180);
}

} // namespace
