#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class TGridTableChart;

// The x-y preview that the chart table editor shows above its grid, computed
// from the table's stored values and its chart settings (VisibleChart,
// RowsOption, Xcolumn, Ycolumn, X2column, Y2column, InvertedXAxis,
// InvertedYAxis). Column indexes count all columns; a setting that names no
// column of the table reads as values of 0.

// How an axis writes its values.
enum class TAxisLabels {
    Plain,      // #,##0.###
    Scientific, // #.0##E-0
    Whole,      // #,##0
};

// A value as an axis label of that format, with the user's decimal and
// thousands separators: "#,##0.###" groups the thousands and shows up to three
// decimals ("12,345.5"); "#.0##E-0" one digit, one to three decimals and the
// exponent without plus sign ("1.5E5", "2.0E-4"); "#,##0" the grouped whole
// number.
std::string AxisLabelText(double value, TAxisLabels labels);

struct TPreviewAxis {
    std::string Title;
    bool Inverted = false;
    // The range the axis spans.
    double Minimum = 0;
    double Maximum = 0;
    TAxisLabels Labels = TAxisLabels::Plain;
};

struct TPreviewCurve {
    std::string Title;
    // (x, y) in row order.
    std::vector<std::pair<double, double>> Points;
};

struct TChartPreview {
    TPreviewCurve Series1;
    // The second curve of the two-curve layouts (three columns, with the
    // first curve's x and y in columns 0 and 1): column 2 against the x
    // values, or the y values against column 2 (depth profiles). Shown with
    // a legend.
    std::optional<TPreviewCurve> Series2;
    TPreviewAxis Bottom;
    TPreviewAxis Left;
};

TChartPreview BuildChartPreview(const TGridTableChart& table);

// Scientific labels when the range reaches beyond 100000 or lies within
// 0.001 of 0 (but not at 0 itself), plain ones otherwise.
TAxisLabels AxisLabelsFor(double minimum, double maximum);

struct TValueBounds {
    double XMin, XMax, YMin, YMax;
};

// The smallest and largest x over the columns Xcolumn and X2column and y over
// Ycolumn and Y2column, over all rows; nothing for a table without rows.
std::optional<TValueBounds> ValueBounds(const TGridTableChart& table);

// One row of the rows-option preview: a segment from (column 0, column 1) to
// (column 2, column 3), labelled with the row number at the means of the x
// columns and of the y columns.
struct TRowSegment {
    double X1, Y1, X2, Y2;
    double LabelX, LabelY;
};

std::vector<TRowSegment> RowSegments(const TGridTableChart& table);
