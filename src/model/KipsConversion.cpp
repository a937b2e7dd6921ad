/*
 * Switches force columns between pounds and kips around an edit. WithKipsDisplay calls the given
 * Convert before and after Edit; ConvertForceColumns and ConvertCurveSets do the work on plain
 * tables and on tables nested in sets. Labels are derived afresh from the pound units, but values
 * are scaled in place, so each conversion to kips must be paired with exactly one back.
 */
#include "model/KipsConversion.h"

#include "model/GrpData.h"
#include "tables/FloatColumn.h"
#include "tables/Table.h"

std::string KipsUnits(const std::string& PoundUnits) {
    // Only a leading F is a force token: "F/L2^2" becomes "F1/L2^2", while "L" stays as it is.
    if (PoundUnits.empty() || PoundUnits[0] != 'F')
        return PoundUnits;
    return "F1" + PoundUnits.substr(1);
}

void RelabelForceColumns(TGridTable& table, std::span<const TForceColumn> columns, bool isKips) {
    for (const TForceColumn& force : columns) {
        if (force.Column >= table.ColCount())
            continue;
        if (auto* column = dynamic_cast<TFloatColumn*>(&table.Columns(force.Column)))
            column->SetUnitsString(isKips ? KipsUnits(force.PoundUnits) : force.PoundUnits);
    }
}

void ConvertForceColumns(TGridTable& table, std::span<const TForceColumn> columns, bool isKips) {
    RelabelForceColumns(table, columns, isKips);
    // The global model must exist here, as it is dereferenced unchecked.
    const TGroupData& model = *GroupData;
    for (const TForceColumn& force : columns) {
        if (force.Column >= table.ColCount() ||
            !dynamic_cast<TFloatColumn*>(&table.Columns(force.Column)))
            continue;
        for (int row = 0; row < table.RowCount(); ++row) {
            const double value = table.GetFloatValue(force.Column, row);
            table.SetFloatValue(force.Column, row,
                                isKips ? model.AdjustLoad(value) : model.ReAdjustLoad(value));
        }
    }
}

void ConvertCurveSets(TGridTable& sets, int setColumn, TGridTable& curveTemplate,
                      std::span<const TForceColumn> columns, bool isKips) {
    RelabelForceColumns(curveTemplate, columns, isKips);
    for (int row = 0; row < sets.RowCount(); ++row)
        if (TGridTable* curve = sets.GetDataValue(setColumn, row))
            ConvertForceColumns(*curve, columns, isKips);
}

void WithKipsDisplay(const std::function<void(bool isKips)>& Convert,
                     const std::function<void()>& Edit) {
    if (!GroupData || !GroupData->UseKipsLoad()) {
        Edit();
        return;
    }
    // Outside the try: if this conversion raises, no conversion back is attempted.
    Convert(true);
    try {
        Edit();
    } catch (...) {
        Convert(false);
        throw;
    }
    Convert(false);
}
