/*
 * Checks how a chart table turns into a drawable preview: which columns become curves, how far the
 * axes reach and how their labels are written. The tests fill a table through MakeChart, choose
 * its columns and compare the result of BuildChartPreview. Later tests call the label and segment
 * functions directly, without a preview.
 */
#include "tables/ChartPreview.h"
#include "tables/ColumnTypesChart.h"

#include "support/UserNumberFormat.h"

#include <gtest/gtest.h>

namespace {

using TPoints = std::vector<std::pair<double, double>>;

// A chart table of real columns headed "C0", "C1", ..., cell (c, r) from values[r][c].
void MakeChart(TGridTableChart& table, const std::vector<std::vector<double>>& values) {
    // The column count comes from the first row, so there must be at least one row, and no later
    // row may be shorter.
    const size_t columns = values.front().size();
    for (size_t c = 0; c < columns; ++c) {
        table.AddColumn(TFloatColumnChart::Class);
        // The axis and curve titles expected below are "C1" or "C2" alone, so the second heading
        // line must not show up in them.
        table.Columns(static_cast<int>(c)).Heading() = {"C" + std::to_string(c), "second line"};
    }
    table.SetRowCount(static_cast<int>(values.size()));
    for (size_t r = 0; r < values.size(); ++r)
        for (size_t c = 0; c < columns; ++c)
            table.SetFloatValue(static_cast<int>(c), static_cast<int>(r), values[r][c]);
}

TEST(ChartPreview, CurveOfTheChosenColumns) {
    TGridTableChart table;
    MakeChart(table, {{1, 10, 7}, {2, 20, 8}, {3, 15, 9}, {4, 30, 1}});
    table.SetXcolumn(2);
    table.SetYcolumn(1);
    table.SetInvertedYAxis(true);
    const TChartPreview preview = BuildChartPreview(table);
    // The points stay in row order and are not sorted by x: the last row, with x = 1, comes last.
    EXPECT_EQ(preview.Series1.Points, (TPoints{{7, 10}, {8, 20}, {9, 15}, {1, 30}}));
    // A third column is not enough for a second curve; with x taken from column 2 and y from
    // column 1, column 0 is left out.
    EXPECT_FALSE(preview.Series2);
    EXPECT_EQ(preview.Bottom.Title, "C2");
    EXPECT_EQ(preview.Left.Title, "C1");
    EXPECT_FALSE(preview.Bottom.Inverted);
    EXPECT_TRUE(preview.Left.Inverted);
    EXPECT_EQ(preview.Bottom.Minimum, 1);
    EXPECT_EQ(preview.Bottom.Maximum, 9);
    EXPECT_EQ(preview.Left.Minimum, 10);
    EXPECT_EQ(preview.Left.Maximum, 30);
    EXPECT_EQ(preview.Left.Labels, TAxisLabels::Plain);
}

TEST(ChartPreview, TwoCurveLayoutsOfThreeColumns) {
    const std::vector<std::vector<double>> values{{0, 1, 5}, {10, 2, 6}};
    TGridTableChart loads;
    MakeChart(loads, values);
    loads.SetXcolumn(0);
    loads.SetYcolumn(1);
    TChartPreview preview = BuildChartPreview(loads);
    ASSERT_TRUE(preview.Series2);
    EXPECT_EQ(preview.Series1.Title, "C1");
    EXPECT_EQ(preview.Series2->Title, "C2");
    EXPECT_EQ(preview.Series2->Points, (TPoints{{0, 5}, {10, 6}}));
    // The y axis must cover both curves: C1 ends at 2, but C2 reaches 6.
    EXPECT_EQ(preview.Left.Maximum, 6);

    // A depth profile: both curves share the y column.
    TGridTableChart profile;
    // The same values with the axes swapped: column 0 is now y, and columns 1 and 2 give the x
    // values of the two curves.
    MakeChart(profile, values);
    profile.SetXcolumn(1);
    profile.SetYcolumn(0);
    preview = BuildChartPreview(profile);
    ASSERT_TRUE(preview.Series2);
    EXPECT_EQ(preview.Series1.Points, (TPoints{{1, 0}, {2, 10}}));
    EXPECT_EQ(preview.Series2->Points, (TPoints{{5, 0}, {6, 10}}));
    // The shared x axis starts at the 1 of C1 and ends at the 6 of C2.
    EXPECT_EQ(preview.Bottom.Minimum, 1);
    EXPECT_EQ(preview.Bottom.Maximum, 6);

    // With a hidden column the grid has two columns: one curve.
    profile.Columns(2).SetVisible(false);
    EXPECT_FALSE(BuildChartPreview(profile).Series2);
}

TEST(ChartPreview, FlatCurveRisesSlightlyOnAnAxisAroundItsValue) {
    TGridTableChart table;
    MakeChart(table, {{0, 5}, {1, 5}, {2, 5}});
    table.SetYcolumn(1);
    TChartPreview preview = BuildChartPreview(table);
    // The middle point of a flat curve is raised by a thousandth of its value, 5 x 1.001 = 5.005,
    // while the last point keeps its 5.
    EXPECT_DOUBLE_EQ(preview.Series1.Points[1].second, 5.005);
    EXPECT_EQ(preview.Series1.Points[2].second, 5);
    // The axis reaches a tenth of the value to either side: 5 - 0.5 and 5 + 0.5.
    EXPECT_DOUBLE_EQ(preview.Left.Minimum, 4.5);
    EXPECT_DOUBLE_EQ(preview.Left.Maximum, 5.5);

    for (int r = 0; r < 3; ++r)
        table.SetFloatValue(1, r, -2);
    preview = BuildChartPreview(table);
    // The margin comes from the magnitude, 0.2 for -2, so the minimum stays below the maximum for
    // negative values too.
    EXPECT_DOUBLE_EQ(preview.Left.Minimum, -2.2);
    EXPECT_DOUBLE_EQ(preview.Left.Maximum, -1.8);

    for (int r = 0; r < 3; ++r)
        table.SetFloatValue(1, r, 0);
    preview = BuildChartPreview(table);
    // A tenth of zero would leave the axis without length, so the test asks just for a range that
    // is not empty.
    EXPECT_LT(preview.Left.Minimum, preview.Left.Maximum);
}

TEST(ChartPreview, OneColumnIsPlottedAgainstTheRowIndex) {
    TGridTableChart table;
    MakeChart(table, {{4}, {8}, {6}});
    const TChartPreview preview = BuildChartPreview(table);
    // The x values count the rows from 0, which is why the axis gets whole-number labels.
    EXPECT_EQ(preview.Series1.Points, (TPoints{{0, 4}, {1, 8}, {2, 6}}));
    EXPECT_EQ(preview.Bottom.Title, "N");
    EXPECT_EQ(preview.Bottom.Labels, TAxisLabels::Whole);
}

TEST(ChartPreview, SettingsThatNameNoColumnReadAsZero) {
    TGridTableChart table;
    MakeChart(table, {{1, 2}, {3, 4}});
    table.SetXcolumn(7);
    table.SetYcolumn(-1);
    const TChartPreview preview = BuildChartPreview(table);
    // Column 7 is past the end and -1 before the start. Both coordinates become 0, yet there is
    // still one point for each of the two rows.
    EXPECT_EQ(preview.Series1.Points, (TPoints{{0, 0}, {0, 0}}));
    EXPECT_EQ(preview.Bottom.Title, "");
}

// The three label formats of the axes, with the user's separators.
TEST(ChartPreview, AxisLabelTexts) {
    // Plain labels round to three decimals and drop trailing zeros, and -0.0004 loses its sign as
    // it rounds to 0. Scientific ones keep one to three decimals, so 150000 gives 1.5E5 and
    // 0.000123456 gives 1.235E-4. Whole ones round to an integer, 1234.5 to 1,235.
    const struct {
        double Value;
        TAxisLabels Labels;
        const char* Point;  // with "." and ","
        const char* Comma;  // with "," and "."
    } cases[] = {
        {0, TAxisLabels::Plain, "0", "0"},
        {1234567.25, TAxisLabels::Plain, "1,234,567.25", "1.234.567,25"},
        {-0.0004, TAxisLabels::Plain, "0", "0"},
        {-12.34567, TAxisLabels::Plain, "-12.346", "-12,346"},
        {100, TAxisLabels::Plain, "100", "100"},
        {150000, TAxisLabels::Scientific, "1.5E5", "1,5E5"},
        {0.000123456, TAxisLabels::Scientific, "1.235E-4", "1,235E-4"},
        {-2e-7, TAxisLabels::Scientific, "-2.0E-7", "-2,0E-7"},
        {0, TAxisLabels::Scientific, "0.0E0", "0,0E0"},
        {1234.5, TAxisLabels::Whole, "1,235", "1.235"},
        {-999.4, TAxisLabels::Whole, "-999", "-999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Point);
        EXPECT_EQ(AxisLabelText(c.Value, c.Labels), c.Point);
        // The first comparison relies on the point format being in force. This object ends with
        // the loop body and puts that format back for the next case.
        TUserNumberFormat comma(',');
        EXPECT_EQ(AxisLabelText(c.Value, c.Labels), c.Comma);
    }
}

TEST(ChartPreview, AxisLabelsFollowTheRange) {
    struct Case {
        double minimum, maximum;
        TAxisLabels labels;
    };
    // The end with the larger magnitude decides: -150000 makes the range up to 5 scientific, and
    // 0.0005 does so for a range starting at 0, while 0.002 stays plain. An all-zero range is
    // plain as well.
    const Case cases[] = {
        {0, 0, TAxisLabels::Plain},
        {1, 10, TAxisLabels::Plain},
        {0, 200000, TAxisLabels::Scientific},
        {-150000, 5, TAxisLabels::Scientific},
        {0.0001, 0.0005, TAxisLabels::Scientific},
        {0, 0.0005, TAxisLabels::Scientific},
        {0, 0.002, TAxisLabels::Plain},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AxisLabelsFor(c.minimum, c.maximum), c.labels) << c.minimum << " " << c.maximum;
}

TEST(ChartPreview, RowSegmentsAndTheirBounds) {
    TGridTableChart table;
    MakeChart(table, {{0, 0, 4, 2}, {-1, 3, 1, 5}});
    table.SetXcolumn(0);
    table.SetYcolumn(1);
    table.SetX2column(2);
    table.SetY2column(3);
    // The bounds take in both ends of the segments: x from columns 0 and 2 (0, -1, 4, 1), y from
    // columns 1 and 3 (0, 3, 2, 5).
    const std::optional<TValueBounds> bounds = ValueBounds(table);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->XMin, -1);
    EXPECT_EQ(bounds->XMax, 4);
    EXPECT_EQ(bounds->YMin, 0);
    EXPECT_EQ(bounds->YMax, 5);
    const std::vector<TRowSegment> segments = RowSegments(table);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[1].X1, -1);
    EXPECT_EQ(segments[1].Y2, 5);
    // The label sits at the middle of the segment from (-1, 3) to (1, 5), which is (0, 4).
    EXPECT_EQ(segments[1].LabelX, 0);
    EXPECT_EQ(segments[1].LabelY, 4);

    // A column without rows has no values to bound, so the result is an empty optional and not a
    // range of zeros.
    TGridTableChart empty;
    empty.AddColumn(TFloatColumnChart::Class);
    EXPECT_FALSE(ValueBounds(empty));
    EXPECT_TRUE(RowSegments(empty).empty());
}

} // namespace
