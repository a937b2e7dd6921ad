#pragma once

#include "model/InputFileWriter.h"
#include "platform/LetterCase.h"
#include "tables/Table.h"
#include "tables/WordRead.h"

#include <initializer_list>
#include <string>
#include <vector>

// Table cells in the input file, each by the kind of its column: integer and
// choice cells as their number, real cells in the G8 form (never the cell's
// text, which is in the user's decimal separator), text cells as one word.

using TColumnList = std::vector<int>;

// Columns first to last, then the extra ones in their order.
TColumnList ColumnRange(int first, int last, std::initializer_list<int> extra = {});

std::string CellText(const TGridTable& Table, int Col, int Row);
TInputFileWriter::TValues CellTexts(const TGridTable& Table, int Row, const TColumnList& Cols);

// A text cell is read as one word.
void ReadCell(TWordReader& In, TGridTable& Table, int Col, int Row);
void ReadCells(TWordReader& In, TGridTable& Table, int Row, const TColumnList& Cols);

// The table nested in a cell; raises EInvalidCast when the cell holds none.
TGridTable& NestedTable(const TGridTable& Table, int Col, int Row);

// The text without the blanks and control characters at its end.
std::string TrimRight(std::string text);
