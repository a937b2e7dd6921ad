/*
 * Keeps the layout table and the head table of an analysis mode at the same row count. Either
 * entry point looks up the pair for the mode, returns if a table is missing or the counts agree,
 * and otherwise resizes the second table to match the first. Only added heads need computed
 * values, which AddHeads takes from the rows already there.
 */
#include "app/PileHeadRows.h"

#include "model/PileTableColumns.h"
#include "tables/FloatColumn.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The head table's columns that place a head across the group: the one
// new heads are spread along, and the other one.
struct THeadAxes {
    int Along;
    int Across;
};

THeadAxes AxesOf(int analysisMode) {
    if (analysisMode == 3)
        return {Heads3DCol::Z, Heads3DCol::Y};
    // -1 marks that there is no second horizontal axis to take a spacing from.
    return {Heads2DCol::Y, -1};
}

// The smallest positive gap between the sorted distinct values, 0 when none.
double SmallestGap(std::vector<double> values) {
    std::ranges::sort(values);
    double gap = 0.0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double step = values[i] - values[i - 1];
        // Steps up to 1e-9 count as equal coordinates: 0, 3, 3, 8 has steps 3, 0 and 5 and gives
        // 3.
        if (step > 1e-9 && (gap == 0.0 || step < gap))
            gap = step;
    }
    return gap;
}

std::vector<double> ColumnValues(const TGridTable& table, int column, int rows) {
    std::vector<double> values;
    for (int r = 0; r < rows; ++r)
        values.push_back(table.GetFloatValue(column, r));
    return values;
}

double Spacing(const TGridTable& heads, THeadAxes axes, int rows) {
    double gap = SmallestGap(ColumnValues(heads, axes.Along, rows));
    // Heads in a single line across the group all share one Along value, so the gap comes from the
    // other axis.
    if (gap == 0.0 && axes.Across >= 0)
        gap = SmallestGap(ColumnValues(heads, axes.Across, rows));
    return gap > 0.0 ? gap : 1.0;
}

void AddHeads(TGridTable& heads, int analysisMode, int count) {
    const int old = heads.RowCount();
    const THeadAxes axes = AxesOf(analysisMode);
    const double spacing = Spacing(heads, axes, old);
    // Starting from minus infinity and not 0 keeps the right maximum when all coordinates are
    // negative.
    double farthest = -std::numeric_limits<double>::infinity();
    for (double v : ColumnValues(heads, axes.Along, old))
        farthest = std::max(farthest, v);
    heads.SetRowCount(count);
    // Heads at 0, 3 and 8 grown to five rows have spacing 3, so the new ones stand at 11 and 14.
    // An empty table starts at 0 with spacing 1.
    const double first = old > 0 ? farthest + spacing : 0.0;
    for (int r = old; r < count; ++r) {
        // Only float columns are copied, from the last old row; the cast skips columns of other
        // kinds.
        if (old > 0)
            for (int c = 0; c < heads.ColCount(); ++c)
                if (c != axes.Along && dynamic_cast<const TFloatColumn*>(&heads.Columns(c)))
                    heads.SetFloatValue(c, r, heads.GetFloatValue(c, old - 1));
        heads.SetFloatValue(axes.Along, r, first + (r - old) * spacing);
    }
}

TGridTable* LayoutOf(TMainTables& tables, int analysisMode) {
    // The null result for other modes is what makes both entry points do nothing there.
    return analysisMode == 3 ? tables.PileGroup3D : analysisMode == 2 ? tables.PileGroup2D : nullptr;
}

TGridTable* HeadsOf(TMainTables& tables, int analysisMode) {
    return analysisMode == 3 ? tables.Pile3Dxyzt : analysisMode == 2 ? tables.Pile2DXY : nullptr;
}

} // namespace

void HeadsFollowLayout(TMainTables& tables, int analysisMode) {
    TGridTable* layout = LayoutOf(tables, analysisMode);
    TGridTable* heads = HeadsOf(tables, analysisMode);
    if (!layout || !heads || heads->RowCount() == layout->RowCount())
        return;
    if (heads->RowCount() < layout->RowCount())
        AddHeads(*heads, analysisMode, layout->RowCount());
    else
        heads->SetRowCount(layout->RowCount());
    heads->SetChanged(true);
}

void LayoutFollowsHeads(TMainTables& tables, int analysisMode) {
    TGridTable* layout = LayoutOf(tables, analysisMode);
    TGridTable* heads = HeadsOf(tables, analysisMode);
    if (!layout || !heads || heads->RowCount() == layout->RowCount())
        return;
    layout->SetRowCount(heads->RowCount());
    layout->SetChanged(true);
}
