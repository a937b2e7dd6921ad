#pragma once

#include "tables/Table.h"
#include "tables/WordRead.h"

#include <string>

// Shared checks of the input-file readers: a value that reads as a number but
// cannot be taken is invalid data, reported like any other reading error (the
// reader's EInOutError: the message is shown, reading stops and what was read
// is kept), never a huge allocation or an out-of-range access.

// The largest row count a table with no MaxRows of its own may be given.
inline constexpr int kLargestRowCount = 1000000;

// The largest row count the table may be given: its MaxRows, or
// kLargestRowCount when it has none. Every count read from a file that sizes
// rows of the table is bounded by it before anything is allocated.
int RowLimit(const TGridTable& Table);

// The most increments a pile property may have (the Maximum of the
// Increments column of the pile properties): what a pile's stations are
// sized by in the analysis and in its results.
int LargestPileIncrements();

// The table as messages name it: its caption; a nested table by the heading
// of its column, its row and the table that holds it.
std::string TableName(const TGridTable& Table);

// Reads a row count for Table: refused when negative or above the table's
// MaxRows (kLargestRowCount when it has none).
int ReadRowCount(TWordReader& In, const TGridTable& Table);

// Reads a 1-based row number that must name one of Rows rows (0 allowed when
// zeroAllowed: "none").
int ReadRowNumber(TWordReader& In, int Rows, bool zeroAllowed = false);
