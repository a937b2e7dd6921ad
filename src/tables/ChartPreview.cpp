/*
 * Turns the stored cells of a chart table into points, titles and axis settings that can be drawn
 * without the table. Cells are read through CellNumber, which answers 0 for missing columns and
 * rows and for texts that are no number, so the loops need no checks of their own.
 * BuildChartPreview gathers points and ranges in one pass, then settles the axes and derives the
 * label formats from them; AxisLabelText writes single values in such a format. ValueBounds and
 * RowSegments work separately on the same cells, and no state is kept between calls.
 */
#include "tables/ChartPreview.h"

#include "platform/Numbers.h"
#include "tables/FloatColumn.h"
#include "tables/IntColumn.h"
#include "tables/TableChart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The value of a cell as a number; 0 for a column the table does not have
// and for cells that hold no number.
double CellNumber(const TGridTable& table, int col, int row) {
    if (col < 0 || col >= table.ColCount())
        return 0;
    const TColumn& column = table.Columns(col);
    // Reading row 0 of a table without rows ends here with 0; BuildChartPreview relies on that
    // when it fetches its first value.
    if (row < 0 || row >= column.Count())
        return 0;
    // The kind is tested before the value is fetched, since the base column raises EInvalidCast
    // for a getter its kind does not provide.
    if (dynamic_cast<const TFloatColumn*>(&column))
        return column.GetFloatValue(row);
    if (column.IsChoiceColumn() || dynamic_cast<const TIntColumn*>(&column))
        return column.GetIntValue(row);
    double value = 0;
    return TryTextToFloat(column.GetStringValue(row), value) ? value : 0;
}

// The first heading line of a column, as the grid shows it.
std::string FirstHeading(const TGridTable& table, int col) {
    if (col < 0 || col >= table.ColCount())
        return std::string();
    const TColumn& column = table.Columns(col);
    return column.DisplayHeadingCount() > 0 ? column.GetDisplayHeadings(0) : std::string();
}

// Empty lets the first value set both bounds, so 0 does not slip into the range: adding 3 and then
// 5 gives 3 to 5, not 0 to 5. A range that got no value reads as 0 to 0.
struct TRange {
    double Minimum = 0;
    double Maximum = 0;
    bool Empty = true;

    void Add(double value) {
        Minimum = Empty ? value : std::min(Minimum, value);
        Maximum = Empty ? value : std::max(Maximum, value);
        Empty = false;
    }
};

void SetRange(TPreviewAxis& axis, const TRange& range) {
    axis.Minimum = range.Minimum;
    axis.Maximum = range.Maximum;
}

} // namespace

namespace {

// The digits of a whole number with the separator between its thousands.
std::string GroupedThousands(std::string_view digits, char separator) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: in "12345"
        // that is before the 3, giving "12,345". The test for i > 0 keeps "123" from starting with
        // one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

// Rounded to at most Decimals decimals (a tie away from zero), trailing
// zeros dropped.
std::string FixedLabel(double value, int decimals, const TNumberFormat& format) {
    const double scale = std::pow(10.0, decimals);
    double magnitude = std::fabs(value);
    // Rounding comes before to_chars, which takes an exact tie to the even digit: 2.5 without
    // decimals becomes 3 here, where to_chars alone would write 2. Products from 1e15 up are left
    // alone, as a double has hardly any digits left for a fraction there.
    if (magnitude * scale < 1e15)
        magnitude = std::round(magnitude * scale) / scale;
    // Large enough for the longest fixed text: 309 digits before the point, the point and three
    // decimals.
    char buffer[512];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    std::string label = GroupedThousands(whole, format.ThousandSeparator);
    if (!fraction.empty())
        label += format.DecimalSeparator + std::string(fraction);
    // A negative value that rounds to nothing loses its sign: -0.0004 with three decimals gives
    // "0", not "-0".
    const bool zero = whole == "0" && fraction.empty();
    return value < 0 && !zero ? "-" + label : label;
}

std::string ScientificLabel(double value, const TNumberFormat& format) {
    if (value == 0)
        return std::string("0") + format.DecimalSeparator + "0E0";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, 3)
                         .ptr;
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    // Stops at the last digit after the point, so one decimal remains: "1.500" becomes "1.5" and
    // "2.000" becomes "2.0".
    while (mantissa.back() == '0' && mantissa[mantissa.size() - 2] != '.')
        mantissa.remove_suffix(1);
    std::string label(mantissa);
    label[label.find('.')] = format.DecimalSeparator;
    // Passing the exponent through an integer drops its plus sign and leading zeros: "+05" becomes
    // "5" and "-04" becomes "-4".
    return label + "E" + std::to_string(std::stoi(std::string(text.substr(e + 1))));
}

} // namespace

std::string AxisLabelText(double value, TAxisLabels labels) {
    const TNumberFormat format = UserNumberFormat();
    switch (labels) {
    case TAxisLabels::Scientific:
        return ScientificLabel(value, format);
    case TAxisLabels::Whole:
        return FixedLabel(value, 0, format);
    case TAxisLabels::Plain:
        break;
    }
    return FixedLabel(value, 3, format);
}

TAxisLabels AxisLabelsFor(double minimum, double maximum) {
    const double low = std::fabs(minimum);
    const double high = std::fabs(maximum);
    if (low == 0 && high == 0)
        return TAxisLabels::Plain;
    // The limits themselves stay plain: 0 to 100000 is plain, -200000 to 5 scientific. Both ends
    // must lie below 0.001 for the small case, so 0 to 0.0005 is scientific but 0 to 0.001 is not.
    if (low > 100000 || high > 100000 || (low < 0.001 && high < 0.001))
        return TAxisLabels::Scientific;
    return TAxisLabels::Plain;
}

TChartPreview BuildChartPreview(const TGridTableChart& table) {
    TChartPreview preview;
    const int rows = table.RowCount();
    const int xColumn = table.Xcolumn();
    const int yColumn = table.Ycolumn();
    const bool single = table.VisibleColumnCount() == 1;
    const bool three = table.VisibleColumnCount() == 3;
    const bool layout01 = three && xColumn == 0 && yColumn == 1;
    const bool layout10 = three && xColumn == 1 && yColumn == 0;
    // Series2 exists under just this condition; the point loop tests the same one before it
    // dereferences Series2.
    if (layout01 || layout10) {
        preview.Series1.Title = FirstHeading(table, 1);
        preview.Series2 = TPreviewCurve{FirstHeading(table, 2), {}};
    }

    // A flat curve is drawn with a slight rise, on an axis around its value.
    const double first = CellNumber(table, yColumn, 0);
    // A single row counts as varied, so its axis comes from its own values. Without rows the
    // result stays false and first is 0, which leads to the axis from -1 to 1.
    bool varied = rows == 1;
    for (int r = 0; r < rows && !varied; ++r)
        varied = CellNumber(table, yColumn, r) != first ||
                 (preview.Series2 && CellNumber(table, 2, r) != first);

    TRange xRange;
    TRange yRange;
    for (int r = 0; r < rows; ++r) {
        const double x = single ? r : CellNumber(table, xColumn, r);
        double y = CellNumber(table, yColumn, r);
        // Raising the second point is enough for a slope: a curve flat at 50 gets 50.05 there, on
        // an axis from 45 to 55. A curve at 0 stays flat.
        if (!varied && r == 1)
            y *= 1.001;
        preview.Series1.Points.emplace_back(x, y);
        xRange.Add(x);
        yRange.Add(y);
        if (layout01 || layout10) {
            const double other = CellNumber(table, 2, r);
            const auto point = layout01 ? std::make_pair(x, other) : std::make_pair(other, y);
            preview.Series2->Points.push_back(point);
            xRange.Add(point.first);
            yRange.Add(point.second);
        }
    }

    preview.Bottom.Title = single ? "N" : FirstHeading(table, xColumn);
    preview.Left.Title = FirstHeading(table, yColumn);
    preview.Bottom.Inverted = table.InvertedXAxis();
    preview.Left.Inverted = table.InvertedYAxis();
    SetRange(preview.Bottom, xRange);
    if (varied) {
        SetRange(preview.Left, yRange);
    } else if (first != 0) {
        // The order of the two products depends on the sign: for -10 they are -9 and -11, so min
        // and max sort them.
        preview.Left.Minimum = std::min(first * 0.9, first * 1.1);
        preview.Left.Maximum = std::max(first * 0.9, first * 1.1);
    } else {
        // A flat curve at 0 still gets an axis that spans something.
        preview.Left.Minimum = -1;
        preview.Left.Maximum = 1;
    }
    // The formats depend on the final ranges, so this must follow the setting of both axes.
    preview.Left.Labels = AxisLabelsFor(preview.Left.Minimum, preview.Left.Maximum);
    preview.Bottom.Labels =
        single ? TAxisLabels::Whole : AxisLabelsFor(preview.Bottom.Minimum, preview.Bottom.Maximum);
    return preview;
}

// A second column setting that names no column adds 0 to the range: x values from 5 to 9 then give
// bounds from 0 to 9.
std::optional<TValueBounds> ValueBounds(const TGridTableChart& table) {
    if (table.RowCount() < 1)
        return std::nullopt;
    TRange x;
    TRange y;
    for (int r = 0; r < table.RowCount(); ++r) {
        x.Add(CellNumber(table, table.Xcolumn(), r));
        x.Add(CellNumber(table, table.X2column(), r));
        y.Add(CellNumber(table, table.Ycolumn(), r));
        y.Add(CellNumber(table, table.Y2column(), r));
    }
    return TValueBounds{x.Minimum, x.Maximum, y.Minimum, y.Maximum};
}

// The end points come from fixed columns 0 to 3, while the label follows the column settings; x
// values 2 and 6 place it at 4.
std::vector<TRowSegment> RowSegments(const TGridTableChart& table) {
    std::vector<TRowSegment> segments;
    for (int r = 0; r < table.RowCount(); ++r) {
        const double meanX =
            (CellNumber(table, table.Xcolumn(), r) + CellNumber(table, table.X2column(), r)) / 2;
        const double meanY =
            (CellNumber(table, table.Ycolumn(), r) + CellNumber(table, table.Y2column(), r)) / 2;
        segments.push_back({CellNumber(table, 0, r), CellNumber(table, 1, r),
                            CellNumber(table, 2, r), CellNumber(table, 3, r), meanX, meanY});
    }
    return segments;
}
