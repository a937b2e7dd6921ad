/*
 * Helpers for the table tests: a column that fails on row insertion, and functions that read or
 * fill whole columns through the table's own accessors.
 */
#include "TestColumns.h"

const TColumnClass TRefusingColumn::Class = ColumnKind<TRefusingColumn>("TRefusingColumn");

// Throws before changing a value, so the failure comes from the insertion itself.
void TRefusingColumn::InsertValues(TGridTable&, int, int) {
    throw Exception("no rows here");
}

std::vector<int> IntColumnValues(TGridTable& table, int iCol) {
    std::vector<int> values;
    for (int row = 0; row < table.Columns(iCol).Count(); ++row)
        values.push_back(table.GetIntValue(iCol, row));
    return values;
}

std::vector<double> FloatColumnValues(TGridTable& table, int iCol) {
    std::vector<double> values;
    for (int row = 0; row < table.Columns(iCol).Count(); ++row)
        values.push_back(table.GetFloatValue(iCol, row));
    return values;
}

void FillIntTable(TGridTable& table, int columns, int rows) {
    for (int c = 0; c < columns; ++c)
        table.AddColumn(TIntColumn::Class);
    table.SetRowCount(rows);
    // Column 2 of row 3 gets 32. Values stay distinct up to ten columns; column 10 of row 0 would
    // equal column 0 of row 1.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            table.SetIntValue(c, r, r * 10 + c);
}
