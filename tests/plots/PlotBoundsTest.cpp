/*
 * Checks how a graph's logical window is found from its curves and how values map to device
 * positions and back. NiceStep picks a round step for a range, CurveBounds widens the data to hold
 * the origin and ends it on such steps, and SpansBothAxes tells whether the result can be drawn.
 * TAxisMapping turns values into pixels, and LogicalPointAt reads a pixel back in the graph area
 * that contains it. Rectangles of values list left, right, top, bottom, unlike device rectangles,
 * which list left, top, right, bottom.
 */
#include "plots/PlotBounds.h"
#include "plots/PlotMapping.h"
#include "support/PlotCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(PlotBounds, NiceStepsHoldTenToThirtyOrThreeToTenSteps) {
    // 2.5 / 0.1 makes 25 steps, while 40 / 10 makes 4 and 37 / 10 just under 4.
    EXPECT_DOUBLE_EQ(NiceStep(2.5), 0.1);
    EXPECT_DOUBLE_EQ(NiceStep(40), 10);
    EXPECT_DOUBLE_EQ(NiceStep(37), 10);
    EXPECT_DOUBLE_EQ(NiceStep(1.2), 0.1);
    EXPECT_DOUBLE_EQ(NiceStep(0.02), 0.001);
    // Zero serves as the answer for a range that has no step: empty, negative or not finite.
    EXPECT_EQ(NiceStep(0), 0);
    EXPECT_EQ(NiceStep(-1), 0);
    EXPECT_EQ(NiceStep(kInf), 0);
    EXPECT_EQ(NiceStep(kNaN), 0);
}

TEST(PlotBounds, TheWindowHoldsTheOriginAndEndsOnNiceSteps) {
    struct Case {
        std::vector<TLine> curves;
        TFloatRect bounds;
    };
    // In the first case x runs from 12 to 37; adding the origin gives 0 to 37, the step is 10, and
    // the end moves up to 40. If all points lie at the origin, or there are none, a small window
    // of 0.01 to each side keeps the axes from collapsing.
    const Case cases[] = {
        {MakeCurves({{{12, 1}, {37, 1}}}), {0, 40, 0, 1}},
        {MakeCurves({{{-0.45, 1}, {2.6, 1}}}), {-1, 3, 0, 1}},
        {MakeCurves({{{1, -3.7}, {1, -1.2}}}), {0, 1, -4, 0}},
        {MakeCurves({{{0, 0}, {0, 0}}}), {-0.01, 0.01, -0.01, 0.01}},
        {MakeCurves({}), {-0.01, 0.01, -0.01, 0.01}},
        {MakeCurves({{{0.3, -1.2}, {7.2, 0}}}), {0, 8, -1.2, 0}},
        {MakeCurves({{{5, 5}}, {{5, 5}}}), {0, 5, 0, 5}},
        // Points that are not finite take no part.
        {MakeCurves({{{12, 1}, {kNaN, 50}, {37, kInf}, {-kInf, -9}, {37, 1}}}), {0, 40, 0, 1}},
    };
    for (const Case& c : cases) {
        const TFloatRect b = CurveBounds(c.curves);
        // Steps such as 0.1 have no exact binary form, so the ends are compared with a tolerance.
        EXPECT_NEAR(b.Left, c.bounds.Left, 1e-12);
        EXPECT_NEAR(b.Right, c.bounds.Right, 1e-12);
        EXPECT_NEAR(b.Top, c.bounds.Top, 1e-12);
        EXPECT_NEAR(b.Bottom, c.bounds.Bottom, 1e-12);
        EXPECT_TRUE(SpansBothAxes(b));
    }
}

TEST(PlotBounds, InactiveCurvesCountUnlessOnlyTheActiveOnesAreAsked) {
    std::vector<TLine> curves = MakeCurves({{{1, 1}}, {{90, -7}}});
    // The curve is made both inactive and invisible, to show that neither state keeps it out of
    // the default bounds.
    curves[1].SetActive(false);
    curves[1].SetVisible(false);
    const TFloatRect all = CurveBounds(curves);
    EXPECT_DOUBLE_EQ(all.Right, 90);
    EXPECT_DOUBLE_EQ(all.Top, -7);
    const TFloatRect active = CurveBounds(curves, true);
    EXPECT_DOUBLE_EQ(active.Right, 1);
    EXPECT_DOUBLE_EQ(active.Top, 0);
}

TEST(PlotBounds, ARangeWithoutANiceStepSpansNothing) {
    // The range of 3e308 exceeds the largest double and becomes infinite, so it has no nice step.
    const TFloatRect huge = CurveBounds(MakeCurves({{{1, -1.5e308}, {1, 1.5e308}}}));
    EXPECT_FALSE(SpansBothAxes(huge));
    // At the other end, 1e-323 is so close to the smallest double that it leaves hardly any room
    // for a smaller step.
    const TFloatRect tiny = CurveBounds(MakeCurves({{{1, 0}, {1, 1e-323}}}));
    EXPECT_FALSE(SpansBothAxes(tiny));
}

TEST(PlotMapping, DevicePositionsRoundHalvesToEvenAndFollowTheAxisDirection) {
    // One unit is one pixel in x, so 2.5 falls on 42.5 and rounds to the even 42, while 3.5 falls
    // on 43.5 and rounds to 44. The last argument makes y grow downwards.
    const TAxisMapping down{{40, 40, 140, 240}, {0, 100, 0, 40}, true};
    EXPECT_EQ(down.X(0), 40);
    EXPECT_EQ(down.X(100), 140);
    EXPECT_EQ(down.X(2.5), 42);
    EXPECT_EQ(down.X(3.5), 44);
    EXPECT_EQ(down.Y(0), 40);
    EXPECT_EQ(down.Y(40), 240);
    const TAxisMapping up{{40, 40, 140, 240}, {0, 100, 0, 40}, false};
    EXPECT_EQ(up.Y(0), 240);
    EXPECT_EQ(up.Y(40), 40);
    // Far outside, never a range error; nothing for a value that is not finite.
    EXPECT_EQ(down.X(1e300), 40 + (1 << 24));
    EXPECT_FALSE(down.X(kNaN).has_value());
}

TEST(PlotMapping, DevicePositionsReadBackInTheGraphUnderThePointer) {
    TDrawArea area;
    area.GraphArea = {0, 0, 400, 100};
    area.GraphArea1 = {0, 0, 100, 100};
    area.GraphArea2 = {150, 0, 250, 100};
    area.GraphArea3 = {300, 0, 400, 100};
    const TFloatRect bounds[3] = {{0, 10, 0, 1}, {-5, 5, 0, 1}, {0, 100, 0, 1}};
    const TFloatPoint single = LogicalPointAt(area, bounds, false, true, 100, 25);
    // In the single graph 100 of 400 pixels is a quarter of 0 to 10, so x is 2.5.
    EXPECT_DOUBLE_EQ(single.x, 2.5);
    EXPECT_DOUBLE_EQ(single.y, 0.25);
    const TFloatPoint second = LogicalPointAt(area, bounds, true, false, 200, 25);
    // Pixel 200 is the middle of the second area, 150 to 250, and so of its range -5 to 5. With y
    // growing upwards, 25 pixels from the top reads as 0.75.
    EXPECT_DOUBLE_EQ(second.x, 0);
    EXPECT_DOUBLE_EQ(second.y, 0.75);
    // Pixel 120 lies between the first area, which ends at 100, and the second, which starts at
    // 150, so both coordinates read as 0.
    const TFloatPoint gap = LogicalPointAt(area, bounds, true, true, 120, 25);
    EXPECT_EQ(gap.x, 0);
    EXPECT_EQ(gap.y, 0);
    // One pixel past the right edge at 400 already counts as outside.
    const TFloatPoint outside = LogicalPointAt(area, bounds, false, true, 401, 25);
    EXPECT_EQ(outside.x, 0);
}

} // namespace
