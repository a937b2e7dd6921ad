/*
 * Turns table cells into input-file words and back, choosing the form by the column's kind.
 * CellText and ReadCell switch on the same KindOf, so a column is written and read as the same
 * type; CellTexts and ReadCells apply them along one column list, whose order is the order of the
 * words in the file.
 */
#include "model/InputFileCells.h"

#include "model/InputFileReading.h"

namespace {

// The type numbers of the column kinds in table definitions.
enum TCellKind { kChoice = 0, kInteger = 1, kReal = 2, kNested = 3, kText = 4 };

int KindOf(const TGridTable& Table, int Col) {
    return Table.ColumnKinds().ColumnTypeIdOf(Table.Columns(Col).ClassType());
}

// Being noreturn, it lets CellText end in its default case without returning a value.
[[noreturn]] void RaiseNotAValueCell(const TGridTable& Table, int Col) {
    throw EInvalidCast("Column " + std::to_string(Col) + " of " + TableName(Table) +
                       " holds no value of the input file.");
}

} // namespace

TColumnList ColumnRange(int first, int last, std::initializer_list<int> extra) {
    TColumnList cols;
    for (int col = first; col <= last; ++col)
        cols.push_back(col);
    // The extras are neither sorted nor checked for duplicates: first 2, last 4, extra {0} gives
    // 2, 3, 4, 0.
    cols.insert(cols.end(), extra);
    return cols;
}

std::string CellText(const TGridTable& Table, int Col, int Row) {
    switch (KindOf(Table, Col)) {
    case kChoice:
    case kInteger:
        return IntToStr(Table.GetIntValue(Col, Row));
    case kReal:
        return FloatToStrG8(Table.GetFloatValue(Col, Row));
    case kText:
        return Table.GetStringValue(Col, Row);
    default:
        RaiseNotAValueCell(Table, Col);
    }
}

TInputFileWriter::TValues CellTexts(const TGridTable& Table, int Row, const TColumnList& Cols) {
    TInputFileWriter::TValues texts;
    texts.reserve(Cols.size());
    for (int col : Cols)
        texts.push_back(CellText(Table, col, Row));
    return texts;
}

void ReadCell(TWordReader& In, TGridTable& Table, int Col, int Row) {
    switch (KindOf(Table, Col)) {
    case kChoice:
    case kInteger:
        Table.SetIntValue(Col, Row, In.ReadInteger());
        break;
    case kReal:
        Table.SetFloatValue(Col, Row, In.ReadFloat());
        break;
    case kText:
        Table.SetStringValue(Col, Row, In.ReadWord());
        break;
    // A nested-table column raises before any word is taken from the reader.
    default:
        RaiseNotAValueCell(Table, Col);
    }
}

void ReadCells(TWordReader& In, TGridTable& Table, int Row, const TColumnList& Cols) {
    for (int col : Cols)
        ReadCell(In, Table, col, Row);
}

TGridTable& NestedTable(const TGridTable& Table, int Col, int Row) {
    TGridTable* nested = Table.GetDataValue(Col, Row);
    // Row counts from 0, but the message counts from 1.
    if (!nested)
        throw EInvalidCast("Row " + std::to_string(Row + 1) + " of " + TableName(Table) +
                           " holds no table in column " + std::to_string(Col) + ".");
    return *nested;
}

std::string TrimRight(std::string text) {
    // Without the unsigned cast, bytes of UTF-8 letters could compare as negative and be cut off
    // like blanks.
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.pop_back();
    return text;
}
