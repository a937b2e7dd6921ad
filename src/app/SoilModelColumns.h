#pragma once

// The soil-model tables themselves: SoilModelTables (tables/MainTables.h).
#include "tables/MainTables.h"

class TGridTable;

// Hides columns 1 to the last; column 0 keeps its state.
void HideAllColumns(TGridTable& tbl);

// Each soil-model table shows only the parameters its model uses. All share
// one column layout: 0 the effective unit weight, 15 and 16 the ultimate unit
// side friction and tip resistance, the others strength, modulus and test
// parameters.
void ShowSoilModelColumns(TMainTables& Tables);
