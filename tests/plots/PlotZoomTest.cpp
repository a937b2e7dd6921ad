/*
 * Checks the arithmetic of zooming a plot window in and out, and the mapping from a band dragged
 * on the device to logical coordinates. ZoomBand takes pixels, holds them inside the plot area and
 * yields a window, or nothing when the band or the window has no extent. A new window that would
 * leave the full range is shifted back into it, so its width is kept unless it exceeds that range.
 */
#include "plots/PlotZoom.h"

#include <gtest/gtest.h>


namespace {

TEST(PlotZoom, ABandNarrowerThanATwentiethOfTheFullRangeWidensAroundItsMiddle) {
    struct TCase {
        double FullLow, FullHigh, A, B, Low, High;
    };
    // The least width for 0 to 200 is 10, so 10 to 11 becomes 5.5 to 15.5. Around 197 it would be
    // 192 to 202, which is shifted back to 190 to 200. The band from 2 to 0 shows that the corners
    // may come in either order.
    for (const TCase c : {TCase{0, 200, 10, 11, 5.5, 15.5}, TCase{0, 200, 195, 199, 190, 200},
                          TCase{0, 100, 50, 52, 48.5, 53.5}, TCase{0, 100, 2, 0, 0, 5},
                          TCase{0, 100, 20, 60, 20, 60}, TCase{-40, 0, -1, -0.5, -2, 0}}) {
        const TFloatRect full{c.FullLow, c.FullHigh, c.FullLow, c.FullHigh};
        const TFloatRect zoomed = ZoomIn(full, {c.A, c.A}, {c.B, c.B});
        EXPECT_DOUBLE_EQ(zoomed.Left, c.Low) << c.A << " to " << c.B;
        EXPECT_DOUBLE_EQ(zoomed.Right, c.High) << c.A << " to " << c.B;
        EXPECT_DOUBLE_EQ(zoomed.Top, c.Low);
        EXPECT_DOUBLE_EQ(zoomed.Bottom, c.High);
    }
}

TEST(PlotZoom, ZoomingOutDoublesTheWindowAroundThePointWithinTheFullRange) {
    struct TCase {
        double FullLow, FullHigh, Low, High, At, NewLow, NewHigh;
    };
    // 60 to 80 doubles to a width of 40 around 75, giving 55 to 95. Around 190, the window 140 to
    // 240 is shifted to 100 to 200. In the last case a width of 160 is cut to the full 0 to 100.
    for (const TCase c : {TCase{0, 200, 60, 80, 75, 55, 95}, TCase{0, 200, 150, 200, 190, 100, 200},
                          TCase{0, 100, 40, 45, 42.5, 37.5, 47.5}, TCase{0, 100, 0, 10, 3, 0, 20},
                          TCase{0, 100, 10, 90, 50, 0, 100}}) {
        const TFloatRect full{c.FullLow, c.FullHigh, c.FullLow, c.FullHigh};
        const TFloatRect zoomed = ZoomOut(full, {c.Low, c.High, c.Low, c.High}, {c.At, c.At});
        EXPECT_DOUBLE_EQ(zoomed.Left, c.NewLow) << c.At;
        EXPECT_DOUBLE_EQ(zoomed.Right, c.NewHigh) << c.At;
        EXPECT_DOUBLE_EQ(zoomed.Top, c.NewLow);
        EXPECT_DOUBLE_EQ(zoomed.Bottom, c.NewHigh);
    }
}

TEST(PlotZoom, ABandOnTheDeviceZoomsOnItsClampedCorners) {
    // 200 logical units over 400 pixels either way; y grows downward.
    const TPlotRect area{100, 50, 500, 450};
    const TFloatRect full{0, 200, 0, 200};
    // A pixel is half a unit: (200 - 100) / 2 gives 50 and (350 - 50) / 2 gives 150.
    const std::optional<TFloatRect> zoomed = ZoomBand(area, full, full, true, {200, 150}, {300, 350});
    ASSERT_TRUE(zoomed);
    EXPECT_DOUBLE_EQ(zoomed->Left, 50);
    EXPECT_DOUBLE_EQ(zoomed->Right, 100);
    EXPECT_DOUBLE_EQ(zoomed->Top, 50);
    EXPECT_DOUBLE_EQ(zoomed->Bottom, 150);
    // Released past the area: held at its edge.
    const std::optional<TFloatRect> edge = ZoomBand(area, full, full, true, {300, 250}, {900, 900});
    ASSERT_TRUE(edge);
    EXPECT_DOUBLE_EQ(edge->Right, 200);
    EXPECT_DOUBLE_EQ(edge->Bottom, 200);
    // A band of no height or no width changes nothing.
    EXPECT_FALSE(ZoomBand(area, full, full, true, {200, 150}, {300, 150}));
    EXPECT_FALSE(ZoomBand(area, full, full, true, {200, 150}, {200, 300}));
    // A window that spans nothing cannot be zoomed.
    EXPECT_FALSE(ZoomBand(area, TFloatRect{}, TFloatRect{}, true, {200, 150}, {300, 350}));
    EXPECT_EQ(ClampInto(area, {10, 900}).X, 100);
    EXPECT_EQ(ClampInto(area, {10, 900}).Y, 450);
}

TEST(PlotZoom, TheReadOutWritesThePointWithFiveDigits) {
    EXPECT_EQ(PointerReadOut("Moment vs Distance", {}), "Moment vs Distance X: 0 Y: 0");
    EXPECT_EQ(PointerReadOut("PY Curves", {123.456789, -0.5}), "PY Curves X: 123.46 Y: -0.5");
}

} // namespace
