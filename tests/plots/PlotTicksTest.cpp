/*
 * Checks the steps by which a graph's axis ticks are chosen: the text height gives a number of
 * intervals, their size is rounded to a major spacing, and the ticks come out as whole multiples
 * of a minor spacing. Start and Finish are such multiples, not values on the axis, so they have to
 * be multiplied by Minor to place a tick. The last test covers the text written for a value.
 */
#include "plots/PlotTicks.h"
#include "support/UserNumberFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotTicks, IntervalsFollowTheTextHeight) {
    // 480 / (6 * 16) gives 5, and 600 / (6 * 14) = 7.14 is cut to 7. A negative length counts like
    // its positive one, and a height of zero gives no intervals.
    EXPECT_EQ(TickIntervals(480, 6, 16), 5);
    EXPECT_EQ(TickIntervals(300, 4, 14), 5);
    EXPECT_EQ(TickIntervals(600, 6, 14), 7);
    EXPECT_EQ(TickIntervals(-600, 6, 14), 7);
    EXPECT_EQ(TickIntervals(600, 6, 0), 0);
}

TEST(PlotTicks, MajorSpacingIsOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double s, major;
    };
    // 8 falls to 5 and 4.99 to 2, but 9.5 goes up to 10.
    const Case cases[] = {{8, 5},   {1.142857, 1}, {0.3, 0.2},   {4.99, 2},  {9.5, 10},
                          {25, 20}, {1, 1},        {0.05, 0.05}, {150, 100}, {600, 500}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(MajorSpacing(c.s), c.major) << c.s;
}

TEST(PlotTicks, TicksOfASingleGraph) {
    // 480 pixels with H = 16 on 0 to 40: five intervals of 8, major 5, minor 1.
    const TTicks ticks = TickSpacing({41, 41, 521, 300}, {0, 40, -1.2, 0}, 6, 16);
    ASSERT_TRUE(ticks.Any);
    EXPECT_DOUBLE_EQ(ticks.X.Minor, 1);
    EXPECT_EQ(ticks.X.Start, 0);
    EXPECT_EQ(ticks.X.Finish, 40);
    // 259 pixels: 2 intervals of 0.6, major 0.5, minor 0.1.
    EXPECT_DOUBLE_EQ(ticks.Y.Minor, 0.1);
    EXPECT_EQ(ticks.Y.Start, -12);
    EXPECT_EQ(ticks.Y.Finish, 0);
    // 600 pixels with H = 14 on 0 to 8: seven intervals, major 1, minor 0.2.
    const TTicks wide = TickSpacing({0, 0, 600, 600}, {0, 8, 0, 8}, 6, 14);
    EXPECT_DOUBLE_EQ(wide.X.Minor, 0.2);
    EXPECT_EQ(wide.X.Finish, 40);
}

TEST(PlotTicks, EachOfThreeGraphsCountsItsOwnIntervals) {
    const TTicks ticks = TickSpacing({41, 41, 341, 569}, {-1, 3, 0, 50}, 4, 14);
    ASSERT_TRUE(ticks.Any);
    // 4 over 5 intervals: major 0.5.
    EXPECT_DOUBLE_EQ(ticks.X.Minor, 0.1);
    EXPECT_EQ(ticks.X.Start, -10);
    EXPECT_EQ(ticks.X.Finish, 30);
}

TEST(PlotTicks, AnAreaTooSmallForAnIntervalHasNoTicks) {
    // 80 pixels are fewer than the 6 * 14 = 84 that one interval takes.
    EXPECT_FALSE(TickSpacing({0, 0, 80, 600}, {0, 8, 0, 8}, 6, 14).Any);
    EXPECT_FALSE(TickSpacing({0, 0, 600, 600}, {0, 0, 0, 0}, 6, 14).Any);
}

TEST(PlotTicks, AWindowAwayFromTheOriginCountsFromZeroButDrawsOnlyItsOwnTicks) {
    // Counting starts at zero, so 45 is step 225 of 0.2; VisibleTicks then drops the steps before
    // 200, which is 40.
    const TTickAxis axis = TickAxis(40, 45, 5);
    EXPECT_DOUBLE_EQ(axis.Minor, 0.2);
    EXPECT_EQ(axis.Start, 0);
    EXPECT_EQ(axis.Finish, 225);
    const TTickAxis visible = VisibleTicks(axis, 40, 45);
    EXPECT_EQ(visible.Start, 200);
    EXPECT_EQ(visible.Finish, 225);
    const TTickAxis below = TickAxis(-45, -40, 5);
    EXPECT_EQ(below.Start, -225);
    EXPECT_EQ(below.Finish, 0);
}

TEST(PlotTicks, LabelsHaveFourSignificantDigitsAndTheUsersSeparator) {
    EXPECT_EQ(TickLabel(5 * 0.1), "0.5");
    EXPECT_EQ(TickLabel(3 * 0.1), "0.3");
    EXPECT_EQ(TickLabel(-1.2), "-1.2");
    EXPECT_EQ(TickLabel(25000), "2.5E04");
    EXPECT_EQ(TickLabel(0.00002), "0.00002");
    EXPECT_EQ(TickLabel(0), "0");
    // This object alone turns the separator into a comma; the calls below take no argument for it.
    TUserNumberFormat comma(',');
    EXPECT_EQ(TickLabel(-1.25), "-1,25");
    EXPECT_EQ(PlotNumberText(1.23456, 5), "1,2346");
}

} // namespace
