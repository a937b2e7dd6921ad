/*
 * Writes a layer's soil type before fetching its property table, then resizes that table through
 * zero so both rows are recreated.
 */
#include "exchange/SoilLayerRows.h"

#include "tables/Table.h"

TGridTable* FreshSoilLayerProperties(TGridTable& layers, int row, int soilType) {
    layers.SetIntValue(SoilLayerColumn::SoilType, row, soilType);
    TGridTable* properties = layers.GetDataValue(SoilLayerColumn::Properties, row);
    if (properties) {
        properties->SetRowCount(0);
        properties->SetRowCount(2);
    }
    return properties;
}
