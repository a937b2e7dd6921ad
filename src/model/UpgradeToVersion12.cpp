#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/ModelTables.h"
#include "model/UpgradeTables.h"
#include "tables/MainTables.h"

#include <algorithm>

// Version 12 added the "ALL" sets, gave the status of cases and combinations
// a new meaning, printed by places (one decimal digit per place), and
// renumbered the soil models in a soil-layer table of its own.

namespace {

void ResetStatusAndPrinting(TGridTable& table, int count, int printCol) {
    for (int row = 0; row < std::min(count, table.RowCount()); ++row) {
        table.SetIntValue(1, row, 0);
        table.SetIntValue(printCol, row, CurrentPrintingCode(table.GetIntValue(printCol, row)));
    }
}

// Property columns 0 to 6 keep their places; the old 8 and 9 (ultimate side
// friction and tip resistance) moved to 15 and 16.
void CopySoilProperties(const TGridTable& old, TGridTable& props) {
    props.SetRowCount(old.RowCount());
    for (int row = 0; row < old.RowCount(); ++row) {
        for (int col = 0; col <= 6; ++col)
            props.SetFloatValue(col, row, old.GetFloatValue(col, row));
        props.SetFloatValue(15, row, old.GetFloatValue(8, row));
        props.SetFloatValue(16, row, old.GetFloatValue(9, row));
    }
}

void MoveSoilLayers(TGroupData& m, TMainTables& t) {
    const TGridTable& old = *t.NewSoilLayer;
    TGridTable& layers = *t.NewerSoilLayer;
    layers.SetRowCount(std::max(m.NSOILLY, 0));
    for (int row = 0; row < std::min(layers.RowCount(), old.RowCount()); ++row) {
        m.SOILTYPE = old.GetIntValue(0, row);
        m.NEWSOILTYPE = TGroupData::GetNewSoilType(m.SOILTYPE);
        // The soil type gives the row the property table of the new type.
        layers.SetIntValue(0, row, m.NEWSOILTYPE);
        layers.SetFloatValue(1, row, old.GetFloatValue(1, row));
        layers.SetFloatValue(2, row, old.GetFloatValue(2, row));
        // An old type without a property table leaves the new one's defaults.
        if (const TGridTable* props = old.GetDataValue(3, row))
            CopySoilProperties(*props, NestedTable(layers, 3, row));
    }
}

} // namespace

void TGroupData::ConvertToVersion12() {
    TMainTables& t = MainTables();
    ResetSetTables();
    ResetStatusAndPrinting(*t.LoadCases, NLCASES, 22);
    ResetStatusAndPrinting(*t.LoadComb, NLCOMBS, 16);
    KodeCOMBSEnvPrint = CurrentPrintingCode(KodeCOMBSEnvPrint);
    KodeCASESEnvPrint = CurrentPrintingCode(KodeCASESEnvPrint);
    MoveSoilLayers(*this, t);
}
