/*
 * Defines the class objects of the chart column kinds and gathers them into a family that is
 * registered in a registry separate from the plain one. The real column also gets its unit
 * conversion and label from the chart units.
 */
#include "tables/ColumnTypesChart.h"

#include "tables/Units.h"

const TColumnClass TEnumColumnChart::Class = ColumnKind<TEnumColumnChart>("TEnumColumnChart");
const TColumnClass TIntColumnChart::Class = ColumnKind<TIntColumnChart>("TIntColumnChart");
const TColumnClass TFloatColumnChart::Class = ColumnKind<TFloatColumnChart>("TFloatColumnChart");
const TColumnClass TTableColumnChart::Class = ColumnKind<TTableColumnChart>("TTableColumnChart");
const TColumnClass TStringColumnChart::Class = ColumnKind<TStringColumnChart>("TStringColumnChart");

// The column's own units text decides the factor; the two unit numbers only select between which
// systems to convert.
double TFloatColumnChart::UnitsFactorOf(int fromUnits, int toUnits) const {
    return ChartUnitsFactor(fromUnits, toUnits, UnitsString());
}

std::string TFloatColumnChart::UnitsLabelOf(int units) const {
    return ChartUnitsLabel(UnitsString(), units);
}

const TColumnFamily& ColumnChartTypes() {
    // Position is the type number, so the order must stay that of ColumnTypes().
    static const TColumnFamily family{&TEnumColumnChart::Class, &TIntColumnChart::Class,
                                      &TFloatColumnChart::Class, &TTableColumnChart::Class,
                                      &TStringColumnChart::Class};
    return family;
}

void RegisterColumnChartTypes() {
    RegisterColumnFamily(ColumnChartTypeRegistry(), ColumnChartTypes());
}

void UnregisterColumnChartTypes() {
    UnregisterColumnFamily(ColumnChartTypeRegistry(), ColumnChartTypes());
}
