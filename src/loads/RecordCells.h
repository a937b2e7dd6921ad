#pragma once

#include "tables/LoadGrid.h"

#include <vector>

class TGridTable;

// How one column of a table of records shows in a load grid: its grid
// column, its table column and how the number is held. Load values are
// stored in pounds (English) and shown in kips where the model loads in
// kips; the others are shown as stored.
struct TRecordCell {
    enum TKind { Text, Integer, Real, Load };
    int GridCol;
    int TableCol;
    TKind Kind;
};

// The first count rows of the table (at most the rows it has) as grid rows,
// the focus row 1 when there are any.
void ShowRecords(TLoadGrid& grid, const TGridTable& table, int count,
                 const std::vector<TRecordCell>& cells);

// The grid rows into the table, which is given exactly that many rows: each
// mapped column the cell's value, its column default where the cell is empty
// or does not read; a cell that still shows the stored value keeps it
// exactly. Columns not mapped keep their values. True when the table then
// holds other values or rows than before.
bool StoreRecords(const TLoadGrid& grid, TGridTable& table, const std::vector<TRecordCell>& cells);
