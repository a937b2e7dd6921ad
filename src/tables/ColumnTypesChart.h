#pragma once

#include "tables/ColumnTypes.h"
#include "tables/TableChart.h"

#include <memory>
#include <string>

// The column kinds of the chart tables. Each behaves as the plain kind it
// derives from, with the chart family in place of the plain one; the points
// in which they differ are stated with the kind.

class TEnumColumnChart : public TEnumColumn {
public:
    static const TColumnClass Class;
    explicit TEnumColumnChart(TGridTable& AOwner) : TEnumColumn(AOwner) {}
    const TColumnClass& ClassType() const override { return Class; }
};

class TIntColumnChart : public TIntColumn {
public:
    static const TColumnClass Class;
    explicit TIntColumnChart(TGridTable& AOwner) : TIntColumn(AOwner) {}
    const TColumnClass& ClassType() const override { return Class; }
};

// Labels and converts with the chart units, which know only the tokens F, F1,
// F2, L, L1 and L2.
class TFloatColumnChart : public TFloatColumn {
public:
    static const TColumnClass Class;
    explicit TFloatColumnChart(TGridTable& AOwner) : TFloatColumn(AOwner) {}
    const TColumnClass& ClassType() const override { return Class; }

protected:
    double UnitsFactorOf(int fromUnits, int toUnits) const override;
    std::string UnitsLabelOf(int units) const override;
};

// Nested chart tables from chart templates. When the choice of a row changes,
// the new nested table keeps the old one's real and choice values wherever
// the old table and the new template hold the same of these two kinds at a
// column position (written through the cells, so depth pairs stay linked),
// never past the new table's last row. A button click also makes the
// button's cell the current cell of the owning table's window, and a count
// of 0 buttons is accepted.
class TTableColumnChart : public TTableColumn {
public:
    static const TColumnClass Class;
    explicit TTableColumnChart(TGridTable& AOwner);
    const TColumnClass& ClassType() const override { return Class; }

    TGridTableListChart& Templates();
    const TGridTableListChart& Templates() const;

protected:
    std::unique_ptr<TGridTable> CreateNestedTable(TGridTable& AOwner, const TGridTable& Template,
                                                  int iRow, TCellObject* Previous) override;
    void ButtonClick(int iRow) override;
    bool AcceptsNoControls() const override { return true; }
};

class TStringColumnChart : public TStringColumn {
public:
    static const TColumnClass Class;
    explicit TStringColumnChart(TGridTable& AOwner) : TStringColumn(AOwner) {}
    const TColumnClass& ClassType() const override { return Class; }
};

// The kinds of the chart tables, by the type numbers of "Col".
const TColumnFamily& ColumnChartTypes();

// The chart family in ColumnChartTypeRegistry(), registered once.
void RegisterColumnChartTypes();
void UnregisterColumnChartTypes();
