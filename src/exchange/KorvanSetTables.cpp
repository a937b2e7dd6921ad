/*
 * Places imported curve sets in the main window's tables, testing only the last set for being
 * blank, and fills curve tables from pairs of lists.
 */
#include "exchange/KorvanSetTables.h"

#include "model/InputFileCells.h"
#include "tables/Column.h"
#include "tables/Table.h"

#include <algorithm>

bool IsBlankEISet(const TGridTable& thrusts) {
    return thrusts.RowCount() == 1 && thrusts.GetFloatValue(0, 0) == 0.0 &&
           NestedTable(thrusts, 1, 0).RowCount() == 1;
}

bool IsBlankPYSet(const TGridTable& curves) {
    if (curves.RowCount() != 1 || curves.GetFloatValue(0, 0) != 0.0)
        return false;
    const TGridTable& points = NestedTable(curves, 1, 0);
    if (points.RowCount() > 2)
        return false;
    for (int p = 0; p < points.RowCount(); ++p)
        if (points.GetFloatValue(0, p) != 0.0)
            return false;
    return true;
}

int FirstImportedSet(TGridTable& sets, int nestedColumn, bool (*isBlank)(const TGridTable&)) {
    // Three sets with a blank last give 2, reusing that row; otherwise 3, one past the end. An
    // empty table gives 0 without calling isBlank.
    const int rows = sets.RowCount();
    return rows > 0 && isBlank(NestedTable(sets, nestedColumn, rows - 1)) ? rows - 1 : rows;
}

void WriteCurveRows(TGridTable& curve, std::span<const double> column0, double factor0,
                    std::span<const double> column1, double factor1) {
    // Extra values of the longer list are dropped, so neither is read past its end.
    const std::size_t n = std::min(column0.size(), column1.size());
    curve.SetRowCount(static_cast<int>(n));
    TColumn& first = curve.Columns(0);
    TColumn& second = curve.Columns(1);
    for (std::size_t p = 0; p < n; ++p) {
        first.SetFloatValue(static_cast<int>(p), column0[p] * factor0);
        second.SetFloatValue(static_cast<int>(p), column1[p] * factor1);
    }
}
