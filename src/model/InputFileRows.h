#pragma once

#include "model/InputFileWriter.h"
#include "tables/Table.h"
#include "tables/WordRead.h"

#include <functional>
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
// The cells of the runs of one row written as one line of the given form,
// each value formatted straight into the file (the bytes of
// Out.J/B/BB(RowCells(...)), without a list of texts).
void WriteCells(TInputFileWriter& Out, TLineForm Form, const TGridTable& Table, int Row,
                TCellRuns Runs);
// Reads the cells of the runs into one row: integers with ReadInteger, reals
// with ReadFloat.
void ReadCells(TWordReader& In, TGridTable& Table, int Row, TCellRuns Runs);

// Reads a row count for Table (checked against its MaxRows) and gives the
// table that many rows.
int ReadTableRows(TWordReader& In, TGridTable& Table);

// How a reader fills the rows of one table, so that a stop anywhere (the word
// reader's error) leaves a model that saves and reads back the same: the
// count and the rows it counts always agree, and rows the file never began
// are not made up.
struct TRowReading {
    // Told the row count whenever it is set: the model's field or the count
    // column that the writer writes for the table.
    std::function<void(int Rows)> SetCount = {};
    // What the reader finishes once a row's values are in (a status it
    // resets, the derived columns of a section); runs after every row, also
    // after the row that a stop left incomplete.
    std::function<void(int Row)> Finish = {};
    // The column of the row's name: a row is kept only once its name is
    // read, as the file cannot store a row without one.
    int NameCol = -1;
};

// Gives Table Count rows and reads them one by one with ReadRow. When the
// reading stops inside them, the table keeps the rows begun (the one being
// read while it has its name), the last one is finished, the count follows,
// and the error passes on.
void ReadRows(TGridTable& Table, int Count, const std::function<void(int Row)>& ReadRow,
              const TRowReading& How = {});
// Reads the row count for Table first (checked against its MaxRows); returns it.
int ReadTableRows(TWordReader& In, TGridTable& Table, const std::function<void(int Row)>& ReadRow,
                  const TRowReading& How = {});

// Runs Read, then Finish: also when the reading stops inside Read (the word
// reader's error then passes on), so that what a reader derives from its
// values follows what was read.
void ReadThenFinish(const std::function<void()>& Read, const std::function<void()>& Finish);

// Finishes the line that holds the last value read, unless a whole-line read
// has finished it already.
void FinishLine(TWordReader& In);
// Finishes the current line as FinishLine does and passes the header line of
// the next section.
void PassHeader(TWordReader& In);
