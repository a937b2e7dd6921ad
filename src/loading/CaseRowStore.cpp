#include "loading/CaseRowStore.h"

#include "tables/Table.h"

void TCaseRowStore::SetInt(int column, int value) {
    if (fLoadCases.GetIntValue(column, fRow) == value)
        return;
    fLoadCases.SetIntValue(column, fRow, value);
    fChanged = true;
}

void TCaseRowStore::SetFactors(int column, const std::vector<double>& values) {
    TGridTable* table = fLoadCases.GetDataValue(column, fRow);
    if (!table || table->ColCount() == 0)
        return;
    const int rows = static_cast<int>(values.size());
    if (table->RowCount() != rows) {
        table->SetRowCount(rows);
        fChanged = true;
    }
    for (int i = 0; i < rows; ++i) {
        if (table->GetFloatValue(0, i) == values[static_cast<size_t>(i)])
            continue;
        table->SetFloatValue(0, i, values[static_cast<size_t>(i)]);
        fChanged = true;
    }
}

std::vector<double> CaseFactors(const TGridTable& LoadCases, int row, int column, int count) {
    std::vector<double> values(static_cast<size_t>(count > 0 ? count : 0), 0.0);
    const TGridTable* table = LoadCases.GetDataValue(column, row);
    if (!table || table->ColCount() == 0)
        return values;
    for (int i = 0; i < count && i < table->RowCount(); ++i)
        values[static_cast<size_t>(i)] = table->GetFloatValue(0, i);
    return values;
}
