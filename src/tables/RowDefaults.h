#pragma once

class TGridTable;

// True when every value cell of the row (nested-table cells aside) holds what
// a new row of the table receives: the row as nobody has touched it. Rows
// that do not exist raise the list-index error.
bool RowHoldsDefaults(const TGridTable& Table, int Row);
