/*
 * Reads cells of an imported sheet as text, real or whole number, and refuses what does not fit by
 * throwing an exception with a message for the user. Integer builds on Real, and Real falls back
 * on the cell's text when the cell is not numeric. The sheet is held by reference and must outlive
 * the TImportSheet.
 */
#include "exchange/ImportCells.h"

#include "exchange/CellReferences.h"
#include "exchange/WorkbookReader.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

std::string ImportText(const TReadCell& cell) {
    if (!cell.IsNumber)
        return cell.Text;
    std::string text = FloatToText(cell.Number);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

const std::string& TImportSheet::Name() const {
    return fSheet.Name;
}

// Text made of blanks does not count as empty here, although Real refuses such a cell as empty.
bool TImportSheet::IsEmpty(int row, int column) const {
    const TReadCell* cell = fSheet.Cell(row, column);
    return !cell || (!cell->IsNumber && cell->Text.empty());
}

std::string TImportSheet::Text(int row, int column) const {
    const TReadCell* cell = fSheet.Cell(row, column);
    return cell ? ImportText(*cell) : "";
}

void TImportSheet::RefuseCell(int row, int column, const std::string& what) const {
    RefuseValue(row, column, Text(row, column), what);
}

void TImportSheet::RefuseValue(int row, int column, const std::string& text,
                               const std::string& what) const {
    throw EWorkbookRefused("The value \"" + text + "\" in cell " + CellName(row, column) +
                           " of sheet " + fSheet.Name + " is " + what + "\rPlease check");
}

double TImportSheet::Real(int row, int column) const {
    const TReadCell* cell = fSheet.Cell(row, column);
    if (cell && cell->IsNumber)
        return cell->Number;
    const std::string text = cell ? ImportText(*cell) : "";
    if (TrimBlanks(text).empty())
        throw EWorkbookRefused("Cell " + CellName(row, column) + " of sheet " + fSheet.Name +
                               " is empty\rPlease check");
    double value = 0;
    // The point is tried first, whatever the user's settings: "1.5" is read at once, while "1,5"
    // needs the second try and a comma as the user's separator.
    if (TryTextToFloat(text, value) ||
        TryTextToFloat(text, value, UserNumberFormat().DecimalSeparator))
        return value;
    RefuseValue(row, column, text, "not a number");
}

int TImportSheet::Integer(int row, int column) const {
    const double value = Real(row, column);
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined. 3.0 passes and 2.5 does not; a NaN fails the first comparison and an infinity the
    // range.
    if (value != std::floor(value) || value < double(INT_MIN) || value > double(INT_MAX))
        RefuseValue(row, column, Text(row, column), "not a whole number");
    return int(value);
}
