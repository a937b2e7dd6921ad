/*
 * Checks how numbers on a diagram's axes are written and where the ticks stand. The largest value
 * on an axis picks one of three formats, FormatAxisValue writes each value in it with the user's
 * separators, and RoundAxisTicks gives evenly spaced values that enclose the range. The tests call
 * these functions separately, so none depends on another's result.
 */
#include "section/AxisLabelFormat.h"

#include "support/UserNumberFormat.h"

#include <gtest/gtest.h>

namespace {

struct TCase {
    double Value;
    std::string_view Format;
    const char* Expected;
};

TEST(AxisLabelFormat, TheThreeFormatsOfTheDiagrams) {
    const TCase cases[] = {
        {0, AxisFormat::Curvature, "0"},
        {0.000012, AxisFormat::Curvature, "0.000012"},
        {0.0000123456789, AxisFormat::Curvature, "0.000012"},
        {0.0005, AxisFormat::Curvature, "0.0005"},
        {1234567.5, AxisFormat::Curvature, "1,234,567.5"},
        {-0.25, AxisFormat::Curvature, "-0.25"},
        {-0.0000001, AxisFormat::Curvature, "0"}, // rounds to zero: no minus
        {0, AxisFormat::Plain, "0"},
        {999999.9996, AxisFormat::Plain, "1,000,000"},
        {12345.6789, AxisFormat::Plain, "12,345.679"},
        {-2500, AxisFormat::Plain, "-2,500"},
        {100, AxisFormat::Plain, "100"},
        {1234567, AxisFormat::Exponent, "1.23 E+6"},
        {1000000, AxisFormat::Exponent, "1.00 E+6"},
        {9.996e7, AxisFormat::Exponent, "1.00 E+8"}, // rounded up to the next power
        {0.0000045, AxisFormat::Exponent, "4.50 E-6"},
        {-3.2e9, AxisFormat::Exponent, "-3.20 E+9"},
        {0, AxisFormat::Exponent, "0.00 E+0"},
        {5e-12, AxisFormat::Exponent, "5.00 E-12"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatAxisValue(c.Value, c.Format), c.Expected) << c.Value << " as " << c.Format;
}

TEST(AxisLabelFormat, TheUsersDecimalSeparatorWithTheOtherGroupingMark) {
    // With a comma for decimals the period marks the thousands, so the two can't be confused.
    TUserNumberFormat comma(',');
    EXPECT_EQ(FormatAxisValue(12345.5, AxisFormat::Plain), "12.345,5");
    EXPECT_EQ(FormatAxisValue(2.5e6, AxisFormat::Exponent), "2,50 E+6");
}

// The limits are exact: 0.00001 still has the curvature format and anything smaller, zero
// included, the exponent. For other values the exponent starts at 1000000, whatever the sign.
TEST(AxisLabelFormat, FormatsChosenByTheLargestValue) {
    EXPECT_EQ(CurvatureAxisFormat(0.00001), AxisFormat::Curvature);
    EXPECT_EQ(CurvatureAxisFormat(0.0000099), AxisFormat::Exponent);
    EXPECT_EQ(CurvatureAxisFormat(0), AxisFormat::Exponent);
    EXPECT_EQ(ValueAxisFormat(1000000), AxisFormat::Exponent);
    EXPECT_EQ(ValueAxisFormat(999999), AxisFormat::Plain);
    EXPECT_EQ(ValueAxisFormat(-2e6), AxisFormat::Exponent);
}

TEST(AxisLabelFormat, RoundTicksCoverTheValues) {
    const std::vector<double> ticks = RoundAxisTicks(0, 0.00023);
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_DOUBLE_EQ(ticks.front(), 0);
    EXPECT_GE(ticks.back(), 0.00023);
    const double step = ticks[1] - ticks[0];
    // Five steps of 0.00005 reach 0.00025, the first tick not below 0.00023.
    EXPECT_NEAR(step, 0.00005, 1e-15);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i] - ticks[i - 1], step, step * 1e-9);

    const std::vector<double> around = RoundAxisTicks(-35, 120);
    EXPECT_LE(around.front(), -35);
    EXPECT_GE(around.back(), 120);
    // The search compares exactly, so the tick at zero must be 0 and not a rounding residue such
    // as 1e-15.
    EXPECT_NE(std::find(around.begin(), around.end(), 0.0), around.end());

    // Values beyond what a step can cover still give the two ends.
    EXPECT_EQ(RoundAxisTicks(-1e308, 1e308).size(), 2u);
    // One value still gives an axis.
    const std::vector<double> single = RoundAxisTicks(5, 5);
    EXPECT_LT(single.front(), 5);
    EXPECT_GT(single.back(), 5);
}

} // namespace
