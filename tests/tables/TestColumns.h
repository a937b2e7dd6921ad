#pragma once

#include "tables/ColumnTypes.h"
#include "tables/Table.h"

#include <vector>

// A column whose row insertion always fails.
class TRefusingColumn : public TIntColumn {
public:
    static const TColumnClass Class;
    explicit TRefusingColumn(TGridTable& AOwner) : TIntColumn(AOwner) {}
    const TColumnClass& ClassType() const override { return Class; }

protected:
    void InsertValues(TGridTable& AOwner, int atRow, int count) override;
};

// Every character 7 pixels wide on a 96 pixels-per-inch screen.
class TFixedCanvas : public ICanvas {
public:
    int TextWidth(const std::string& text) const override {
        return 7 * static_cast<int>(text.size());
    }
    int PixelsPerInch() const override { return 96; }
};

// The integer values of one column, row by row.
std::vector<int> IntColumnValues(TGridTable& table, int iCol);
// The real values of one column, row by row.
std::vector<double> FloatColumnValues(TGridTable& table, int iCol);
// A table with the given integer columns, each filled with rows
// row * 10 + column for rows 0..rows-1.
void FillIntTable(TGridTable& table, int columns, int rows);

// The kinds of the columns by their classes.
inline TIntColumn& IntColumn(TGridTable& table, int iCol) {
    return static_cast<TIntColumn&>(table.Columns(iCol));
}
inline TFloatColumn& FloatColumn(TGridTable& table, int iCol) {
    return static_cast<TFloatColumn&>(table.Columns(iCol));
}
inline TEnumColumn& EnumColumn(TGridTable& table, int iCol) {
    return static_cast<TEnumColumn&>(table.Columns(iCol));
}
inline TTableColumn& TableColumn(TGridTable& table, int iCol) {
    return static_cast<TTableColumn&>(table.Columns(iCol));
}
inline TStringColumn& StringColumn(TGridTable& table, int iCol) {
    return static_cast<TStringColumn&>(table.Columns(iCol));
}
