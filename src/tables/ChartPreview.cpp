#include "tables/ChartPreview.h"

#include "platform/Numbers.h"
#include "tables/FloatColumn.h"
#include "tables/IntColumn.h"
#include "tables/TableChart.h"

#include <algorithm>
#include <cmath>

namespace {

// The value of a cell as a number; 0 for a column the table does not have
// and for cells that hold no number.
double CellNumber(const TGridTable& table, int col, int row) {
    if (col < 0 || col >= table.ColCount())
        return 0;
    const TColumn& column = table.Columns(col);
    if (row < 0 || row >= column.Count())
        return 0;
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

TAxisLabels AxisLabelsFor(double minimum, double maximum) {
    const double low = std::fabs(minimum);
    const double high = std::fabs(maximum);
    if (low == 0 && high == 0)
        return TAxisLabels::Plain;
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
    if (layout01 || layout10) {
        preview.Series1.Title = FirstHeading(table, 1);
        preview.Series2 = TPreviewCurve{FirstHeading(table, 2), {}};
    }

    // A flat curve is drawn with a slight rise, on an axis around its value.
    const double first = CellNumber(table, yColumn, 0);
    bool varied = rows == 1;
    for (int r = 0; r < rows && !varied; ++r)
        varied = CellNumber(table, yColumn, r) != first ||
                 (preview.Series2 && CellNumber(table, 2, r) != first);

    TRange xRange;
    TRange yRange;
    for (int r = 0; r < rows; ++r) {
        const double x = single ? r : CellNumber(table, xColumn, r);
        double y = CellNumber(table, yColumn, r);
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
        preview.Left.Minimum = std::min(first * 0.9, first * 1.1);
        preview.Left.Maximum = std::max(first * 0.9, first * 1.1);
    } else {
        // A flat curve at 0 still gets an axis that spans something.
        preview.Left.Minimum = -1;
        preview.Left.Maximum = 1;
    }
    preview.Left.Labels = AxisLabelsFor(preview.Left.Minimum, preview.Left.Maximum);
    preview.Bottom.Labels =
        single ? TAxisLabels::Whole : AxisLabelsFor(preview.Bottom.Minimum, preview.Bottom.Maximum);
    return preview;
}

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
