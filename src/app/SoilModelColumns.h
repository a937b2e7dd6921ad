#pragma once

#include <array>

class TGridTable;
class TGridTableChart;
class TMainTables;

// The eighteen soil-model parameter tables, the templates of the soil layers'
// property tables, in the order of the soil types (type k is entry k - 1).
std::array<TGridTableChart*, 18> SoilModelTables(TMainTables& Tables);

// Hides columns 1 to the last; column 0 keeps its state.
void HideAllColumns(TGridTable& tbl);

// Each soil-model table shows only the parameters its model uses. All share
// one column layout: 0 the effective unit weight, 15 and 16 the ultimate unit
// side friction and tip resistance, the others strength, modulus and test
// parameters.
void ShowSoilModelColumns(TMainTables& Tables);
