/*
 * Builds a workbook in memory as an ordered list of sheets, each holding a worksheet or a scatter
 * chart. Cell writes go through TWorksheet::At, which checks the place and creates the cell on
 * demand; new sheets go through InsertSheet, which checks the name before the list changes. Input
 * that is refused raises EWorkbookError. References to worksheets and charts stay valid while
 * sheets are added, because each object lives behind its own unique_ptr.
 */
#include "exchange/Workbook.h"

#include "exchange/CellReferences.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void CheckCell(int row, int column) {
    // Both limits are inclusive: row 1 and row MaxWorksheetRows pass, row 0 does not.
    if (row < 1 || row > MaxWorksheetRows || column < 1 || column > MaxWorksheetColumns)
        throw EWorkbookError("Cell (" + std::to_string(row) + ", " + std::to_string(column) +
                             ") lies outside a worksheet");
}

// The width a text takes in the default font, in its digit widths: blanks
// and narrow letters take less than a digit, capitals more.
double TextWidth(const std::string& text) {
    // "Pile 1" adds 1.15 for the P, 0.45 each for i, l and the blank, and 1.0 each for e and 1,
    // which makes 4.5.
    double width = 0;
    // Unsigned, so that the lead byte of a multibyte character compares above 'Z' and the whole
    // character counts 1.0.
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80)
            continue; // inside a UTF-8 character
        if (c == ' ' || c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == ':' ||
            c == '!' || c == '|' || c == '\'')
            width += 0.45;
        else if (c >= 'A' && c <= 'Z')
            width += 1.15;
        else
            width += 1.0;
    }
    return width;
}

std::string Lower(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

void CheckSheetName(const std::string& name) {
    // Throws, so a test below runs only when those before it passed; front() and back() rely on
    // the test for an empty name coming first.
    auto refuse = [&](const std::string& why) {
        throw EWorkbookError("The sheet name \"" + name + "\" " + why);
    };
    if (name.empty())
        refuse("is empty");
    if (name.size() > 31)
        refuse("is longer than 31 characters");
    if (name.find_first_of("[]:*?/\\") != std::string::npos)
        refuse("holds one of the characters []:*?/\\");
    if (name.front() == '\'' || name.back() == '\'')
        refuse("starts or ends with an apostrophe");
}

} // namespace

TCell& TWorksheet::At(int row, int column) {
    CheckCell(row, column);
    // Creates an empty cell when there is none, so even a format or link makes the cell exist.
    // Cell() looks up without adding anything.
    return fCells[{row, column}];
}

void TWorksheet::SetText(int row, int column, std::string text) {
    TCell& cell = At(row, column);
    // A formula left standing would make the new text count as its result.
    cell.Formula.clear();
    cell.Value = std::move(text);
}

void TWorksheet::SetNumber(int row, int column, double value) {
    TCell& cell = At(row, column);
    cell.Formula.clear();
    // NaN and infinity also erase a value written earlier, rather than leave it standing.
    if (std::isfinite(value))
        cell.Value = value;
    else
        cell.Value = std::monostate{};
}

void TWorksheet::SetFormula(int row, int column, std::string formula, std::string result) {
    TCell& cell = At(row, column);
    cell.Formula = std::move(formula);
    cell.Value = std::move(result);
}

// Replaces the whole format, number format included, so SetBold and the centring calls must come
// after it to keep their effect.
void TWorksheet::SetFormat(int firstRow, int firstColumn, int lastRow, int lastColumn,
                           const TCellFormat& format) {
    ChangeFormat({firstRow, firstColumn, lastRow, lastColumn},
                 [&](TCellFormat& f) { f = format; });
}

template <class TChange>
void TWorksheet::ChangeFormat(const TCellBlock& block, TChange change) {
    // Two opposite corners within the worksheet put every cell between them within it too. A block
    // whose last row or column lies before its first changes nothing.
    CheckCell(block.FirstRow, block.FirstColumn);
    CheckCell(block.LastRow, block.LastColumn);
    for (int r = block.FirstRow; r <= block.LastRow; ++r)
        for (int c = block.FirstColumn; c <= block.LastColumn; ++c)
            change(At(r, c).Format);
}

void TWorksheet::SetBold(const TCellBlock& block) {
    ChangeFormat(block, [](TCellFormat& f) { f.Bold = true; });
}

void TWorksheet::CentreVertically(const TCellBlock& block) {
    ChangeFormat(block, [](TCellFormat& f) { f.VerticalCentre = true; });
}

void TWorksheet::CentreHorizontally(const TCellBlock& block) {
    ChangeFormat(block, [](TCellFormat& f) { f.HorizontalCentre = true; });
}

void TWorksheet::AddInternalLink(int row, int column, const std::string& sheet,
                                 const std::string& cell) {
    TCell& target = At(row, column);
    // Neither the sheet nor the cell is looked up in the workbook, so a link may be set before the
    // sheet it leads to is added.
    target.Link = SheetReference(sheet) + "!" + cell;
    if (std::holds_alternative<std::monostate>(target.Value))
        target.Value = target.Link;
}

void TWorksheet::FitColumns(int firstColumn, int lastColumn) {
    // Row 1 merely completes the call; the column numbers are what is tested.
    CheckCell(1, firstColumn);
    CheckCell(1, lastColumn);
    for (int c = firstColumn; c <= lastColumn; ++c) {
        double widest = 0;
        // The map is ordered by row first, so each column takes a pass over all cells. Numbers
        // have no Text() and do not count: a column of numbers alone keeps the width it had.
        for (const auto& [place, cell] : fCells)
            if (place.second == c && cell.Text())
                widest = std::max(widest, TextWidth(*cell.Text()) * (cell.Format.Bold ? 1.1 : 1.0));
        // One digit of margin, rounded up and capped at 255: a widest text of 4.5 gives 5.5 and so
        // a width of 6.
        if (widest > 0)
            fWidths[c] = std::min(255.0, std::ceil(widest + 1.0));
    }
}

const TCell* TWorksheet::Cell(int row, int column) const {
    const auto found = fCells.find({row, column});
    return found == fCells.end() ? nullptr : &found->second;
}

TCellBlock TCellBlock::Named(std::string_view name) {
    const std::size_t colon = name.find(':');
    const std::string_view first = name.substr(0, colon);
    // A name without a colon serves as both corners: "B2" gives row 2 to 2 and column 2 to 2.
    const std::string_view last = colon == std::string_view::npos ? first : name.substr(colon + 1);
    TCellBlock block;
    // The corners must run from top left to bottom right, so "C10:B2" is refused.
    if (!ParseCellName(first, block.FirstRow, block.FirstColumn) ||
        !ParseCellName(last, block.LastRow, block.LastColumn) || block.LastRow < block.FirstRow ||
        block.LastColumn < block.FirstColumn)
        throw EWorkbookError("\"" + std::string(name) + "\" names no block of cells");
    return block;
}

std::string TCellRange::Formula() const {
    return "=" + SheetReference(Sheet) + "!" + AbsoluteCellName(FirstRow, FirstColumn) + ":" +
           AbsoluteCellName(LastRow, LastColumn);
}

TScatterSeries& TScatterChart::AddSeries(TScatterSeries series) {
    if (int(Series.size()) >= MaxSeries)
        throw EWorkbookError("A chart holds at most " + std::to_string(MaxSeries) + " series");
    Series.push_back(std::move(series));
    // Points into the vector, so the next AddSeries may leave this reference dangling.
    return Series.back();
}

// The index counts from 0, and fSheets.size() appends. The new entry holds neither worksheet nor
// chart yet: the caller must fill in one at once, through a reference that the next insertion may
// invalidate.
TWorkbook::TSheet& TWorkbook::InsertSheet(std::size_t at, const std::string& name) {
    CheckSheetName(name);
    const std::string lower = Lower(name);
    for (const TSheet& sheet : fSheets)
        if (Lower(sheet.Name) == lower)
            throw EWorkbookError("The workbook already has a sheet \"" + sheet.Name + "\"");
    return *fSheets.insert(fSheets.begin() + std::ptrdiff_t(at), TSheet{name, nullptr, nullptr});
}

TWorksheet& TWorkbook::AddWorksheet(const std::string& name) {
    return InsertWorksheet(SheetCount() + 1, name);
}

TWorksheet& TWorkbook::InsertWorksheet(int position, const std::string& name) {
    if (position < 1 || position > SheetCount() + 1)
        throw EWorkbookError("A workbook of " + std::to_string(SheetCount()) +
                             " sheets has no place " + std::to_string(position));
    TSheet& sheet = InsertSheet(std::size_t(position - 1), name);
    sheet.Worksheet = std::make_unique<TWorksheet>(name);
    return *sheet.Worksheet;
}

TScatterChart& TWorkbook::AddChartSheet(const std::string& name) {
    TSheet& sheet = InsertSheet(fSheets.size(), name);
    sheet.Chart = std::make_unique<TScatterChart>();
    return *sheet.Chart;
}

TWorksheet* TWorkbook::Worksheet(const std::string& name) {
    // The const overload does the search; the cast only takes off the const that as_const added.
    return const_cast<TWorksheet*>(std::as_const(*this).Worksheet(name));
}

const TWorksheet* TWorkbook::Worksheet(const std::string& name) const {
    // The name must match exactly, case included, although InsertSheet compares names without
    // case. A chart sheet of that name gives nullptr.
    for (const TSheet& sheet : fSheets)
        if (sheet.Name == name && sheet.Worksheet)
            return sheet.Worksheet.get();
    return nullptr;
}

int TWorkbook::ActiveSheet() const {
    // Searching by name keeps the same sheet active when others move its position. An empty
    // fActive matches nothing, as no sheet may have an empty name, and so gives 1, which is also
    // the answer for a workbook without sheets.
    for (std::size_t i = 0; i < fSheets.size(); ++i)
        if (fSheets[i].Name == fActive)
            return int(i) + 1;
    return 1;
}

void TWorkbook::SetActiveSheet(int position) {
    if (position < 1 || position > SheetCount())
        throw EWorkbookError("The workbook has no sheet " + std::to_string(position));
    fActive = fSheets[std::size_t(position - 1)].Name;
}
