#include "exchange/Workbook.h"

#include "exchange/CellReferences.h"

#include <algorithm>
#include <cmath>

namespace {

void CheckCell(int row, int column) {
    if (row < 1 || row > MaxWorksheetRows || column < 1 || column > MaxWorksheetColumns)
        throw EWorkbookError("Cell (" + std::to_string(row) + ", " + std::to_string(column) +
                             ") lies outside a worksheet");
}

// The width a text takes in the default font, in its digit widths: blanks
// and narrow letters take less than a digit, capitals more.
double TextWidth(const std::string& text) {
    double width = 0;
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
    return fCells[{row, column}];
}

void TWorksheet::SetText(int row, int column, std::string text) {
    At(row, column).Value = std::move(text);
}

void TWorksheet::SetNumber(int row, int column, double value) {
    TCell& cell = At(row, column);
    if (std::isfinite(value))
        cell.Value = value;
    else
        cell.Value = std::monostate{};
}

void TWorksheet::SetFormat(int firstRow, int firstColumn, int lastRow, int lastColumn,
                           const TCellFormat& format) {
    CheckCell(firstRow, firstColumn);
    CheckCell(lastRow, lastColumn);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
            At(r, c).Format = format;
}

void TWorksheet::AddInternalLink(int row, int column, const std::string& sheet,
                                 const std::string& cell) {
    TCell& target = At(row, column);
    target.Link = SheetReference(sheet) + "!" + cell;
    if (std::holds_alternative<std::monostate>(target.Value))
        target.Value = target.Link;
}

void TWorksheet::FitColumns(int firstColumn, int lastColumn) {
    CheckCell(1, firstColumn);
    CheckCell(1, lastColumn);
    for (int c = firstColumn; c <= lastColumn; ++c) {
        double widest = 0;
        for (const auto& [place, cell] : fCells)
            if (place.second == c && cell.Text())
                widest = std::max(widest, TextWidth(*cell.Text()) * (cell.Format.Bold ? 1.1 : 1.0));
        if (widest > 0)
            fWidths[c] = std::min(255.0, std::ceil(widest + 1.0));
    }
}

const TCell* TWorksheet::Cell(int row, int column) const {
    const auto found = fCells.find({row, column});
    return found == fCells.end() ? nullptr : &found->second;
}

std::string TCellRange::Formula() const {
    return "=" + SheetReference(Sheet) + "!" + AbsoluteCellName(FirstRow, FirstColumn) + ":" +
           AbsoluteCellName(LastRow, LastColumn);
}

TScatterSeries& TScatterChart::AddSeries(TScatterSeries series) {
    if (int(Series.size()) >= MaxSeries)
        throw EWorkbookError("A chart holds at most " + std::to_string(MaxSeries) + " series");
    Series.push_back(std::move(series));
    return Series.back();
}

TWorkbook::TSheet& TWorkbook::AddSheet(const std::string& name) {
    CheckSheetName(name);
    const std::string lower = Lower(name);
    for (const TSheet& sheet : fSheets)
        if (Lower(sheet.Name) == lower)
            throw EWorkbookError("The workbook already has a sheet \"" + sheet.Name + "\"");
    fSheets.push_back(TSheet{name, nullptr, nullptr});
    return fSheets.back();
}

TWorksheet& TWorkbook::AddWorksheet(const std::string& name) {
    TSheet& sheet = AddSheet(name);
    sheet.Worksheet = std::make_unique<TWorksheet>(name);
    return *sheet.Worksheet;
}

TScatterChart& TWorkbook::AddChartSheet(const std::string& name) {
    TSheet& sheet = AddSheet(name);
    sheet.Chart = std::make_unique<TScatterChart>();
    return *sheet.Chart;
}

TWorksheet* TWorkbook::Worksheet(const std::string& name) {
    for (TSheet& sheet : fSheets)
        if (sheet.Name == name && sheet.Worksheet)
            return sheet.Worksheet.get();
    return nullptr;
}
