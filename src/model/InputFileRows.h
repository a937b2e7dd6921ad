#pragma once

#include "model/InputFileWriter.h"
#include "tables/Table.h"
#include "tables/WordRead.h"

#include <span>
#include <string>

// Cells of table rows as values of the input file. A line's layout is given
// once as a list of column runs, so that its writer and its reader cannot
// disagree on the order or the kind of a value.

// How a cell is written: an integer or choice cell, a real in the general
// format with 8 significant digits, or a real in the 23-character form.
enum class TCellForm { Int, G8, S23 };

// Columns First to Last (inclusive) of one form.
struct TCellRun {
    TCellForm Form;
    int First;
    int Last;
};

using TCellRuns = std::span<const TCellRun>;

// The cells of the runs of one row, in order, appended to Values.
void AddCells(TInputFileWriter::TValues& Values, const TGridTable& Table, int Row, TCellRuns Runs);
TInputFileWriter::TValues RowCells(const TGridTable& Table, int Row, TCellRuns Runs);
// Reads the cells of the runs into one row: integers with ReadInteger, reals
// with ReadFloat.
void ReadCells(TWordReader& In, TGridTable& Table, int Row, TCellRuns Runs);

// Reads a row count for Table (checked against its MaxRows) and gives the
// table that many rows.
int ReadTableRows(TWordReader& In, TGridTable& Table);

// Finishes the line that holds the last value read, unless a whole-line read
// has finished it already.
void FinishLine(TWordReader& In);
// Finishes the current line as FinishLine does and passes the header line of
// the next section.
void PassHeader(TWordReader& In);
