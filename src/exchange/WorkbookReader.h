#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Reads an .xlsx (or .xlsm) workbook back: its sheets in tab order with their
// cell values, the bold and alignment of the cells, column widths, links to
// places of the workbook, and the XY chart of a chart sheet with its series
// ranges. Rows and columns count from 1. The workbook's list of sheets is read
// when it is opened; a sheet's cells when the sheet is first asked for, each
// sheet once (so a reader is used by one thread at a time, as a const object
// too). Raises EFileError naming the file when it is no readable
// workbook (an older or binary Excel file, an OpenDocument spreadsheet, a
// damaged archive or part).

struct TReadCell {
    // Text cells (also a formula's text result, an error's text "#N/A" and a
    // truth value "1" or "0"); empty for a number.
    std::string Text;
    double Number = 0;
    bool IsNumber = false;
    bool IsError = false;
    // The formula as typed ("=IF(...)"); empty for a cell of a value.
    std::string Formula;
    bool Bold = false;
    bool VerticalCentre = false;
    bool HorizontalCentre = false;
};

struct TReadSeries {
    std::string Name;
    std::string XValues, Values; // the range formulas, "Page_1!$A$6:$A$20"
    bool Markers = true;
};

struct TReadChart {
    std::string Kind;  // the plot's element, "scatterChart"
    std::string Style; // its style, "lineMarker"
    std::string Title, XTitle, YTitle;
    bool XGridlines = false, YGridlines = false;
    // The orientation of the Y axis is "maxMin".
    bool YReversed = false;
    std::vector<TReadSeries> Series;
};

struct TReadSheet {
    std::string Name;
    bool IsChart = false;
    bool Hidden = false;
    std::map<std::pair<int, int>, TReadCell> Cells;
    // Links by cell ("D3") to the place they lead to ("Page_1!A1").
    std::map<std::string, std::string> Links;
    std::map<int, double> ColumnWidths;
    TReadChart Chart;

    // nullptr for an empty cell.
    const TReadCell* Cell(int row, int column) const;
    // The text of a cell, empty for an empty or number cell.
    std::string Text(int row, int column) const;
};

class TWorkbookReader {
public:
    explicit TWorkbookReader(const std::string& path);
    ~TWorkbookReader();
    TWorkbookReader(TWorkbookReader&&) noexcept;
    TWorkbookReader& operator=(TWorkbookReader&&) noexcept;

    const std::string& Path() const;
    // The sheets' names in tab order, chart and hidden sheets included.
    std::vector<std::string> SheetNames() const;
    // Every sheet, read.
    const std::vector<TReadSheet>& Sheets() const;
    // Sheet `position` (1 the first); raises EFileError outside the sheets.
    const TReadSheet& SheetAt(int position) const;
    // The first sheet of exactly that name; nullptr when there is none.
    const TReadSheet* FindSheet(const std::string& name) const;
    // Raises EFileError when the workbook has no sheet of that name.
    const TReadSheet& Sheet(const std::string& name) const;

private:
    struct TState;
    std::unique_ptr<TState> fState;
};
