#include "tables/RowDefaults.h"

#include "tables/Table.h"

bool RowHoldsDefaults(const TGridTable& Table, int Row) {
    // A blank copy of the definition holds the defaults in its first row.
    const auto blank = TGridTable::CreateCopy(nullptr, Table, 0);
    if (blank->RowCount() == 0)
        blank->SetRowCount(1);
    for (int column = 0; column < Table.ColCount(); ++column) {
        if (Table.Columns(column).IsNestedTableColumn())
            continue;
        if (Table.GetStringValue(column, Row) != blank->GetStringValue(column, 0))
            return false;
    }
    return true;
}
