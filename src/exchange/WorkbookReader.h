#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// Reads an .xlsx workbook back: its sheets in order with their cell values,
// the bold and vertical alignment of the cells, column widths, links to places
// of the workbook, and the XY chart of a chart sheet with its series ranges.
// Rows and columns count from 1. Raises EFileError naming the file when it is
// no readable workbook.

struct TReadCell {
    std::string Text; // text cells; empty for a number
    double Number = 0;
    bool IsNumber = false;
    bool Bold = false;
    bool VerticalCentre = false;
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
    std::vector<TReadSeries> Series;
};

struct TReadSheet {
    std::string Name;
    bool IsChart = false;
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

    const std::vector<TReadSheet>& Sheets() const { return fSheets; }
    // Raises EFileError when the workbook has no sheet of that name.
    const TReadSheet& Sheet(const std::string& name) const;

private:
    std::string fPath;
    std::vector<TReadSheet> fSheets;
};
