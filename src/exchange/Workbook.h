#pragma once

#include "platform/Exception.h"

#include <map>
#include <string_view>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A workbook as the program's exports build it: worksheets of text and number
// cells with formats and links to cells of the workbook's own sheets, and chart
// sheets holding one XY scatter chart each. The workbook is built in memory and
// written in one go (SaveWorkbook), so a file is written completely or not at
// all. Rows and columns count from 1, as the spreadsheet's Cells(row, column).

// A sheet name, cell or chart that the workbook format cannot hold.
class EWorkbookError : public Exception {
public:
    using Exception::Exception;
};

struct TCellFormat {
    bool Bold = false;
    bool VerticalCentre = false;
    std::string NumberFormat; // the spreadsheet's picture ("0.000E+00"); empty: General
    bool HorizontalCentre = false;

    bool IsDefault() const {
        return !Bold && !VerticalCentre && NumberFormat.empty() && !HorizontalCentre;
    }
    auto operator<=>(const TCellFormat&) const = default;
};

struct TCell {
    // Empty, text or number; of a formula cell its result as last computed.
    std::variant<std::monostate, std::string, double> Value;
    TCellFormat Format;
    // A link to a place of the workbook ("Legend!A1"), empty for none.
    std::string Link;
    // The formula as typed ("=IF(...)"), empty for a cell of a value.
    std::string Formula;

    const std::string* Text() const { return std::get_if<std::string>(&Value); }
    const double* Number() const { return std::get_if<double>(&Value); }
};

// A rectangle of cells of one worksheet, as "B2:C10" names it.
struct TCellBlock {
    int FirstRow = 1, FirstColumn = 1, LastRow = 1, LastColumn = 1;

    // "B2:C10", or "B2" for one cell; raises EWorkbookError for anything else.
    static TCellBlock Named(std::string_view name);
};

class TWorksheet {
public:
    explicit TWorksheet(std::string name) : fName(std::move(name)) {}

    const std::string& Name() const { return fName; }

    // Writing a cell again replaces its value (or formula); its format and
    // link stay.
    void SetText(int row, int column, std::string text);
    // A number that is not finite leaves the cell empty: the format holds none.
    void SetNumber(int row, int column, double value);
    // A formula as typed ("=IF(...)") with the result it gives in this
    // workbook, kept for readers that do not compute formulas.
    void SetFormula(int row, int column, std::string formula, std::string result);
    void SetFormat(int firstRow, int firstColumn, int lastRow, int lastColumn,
                   const TCellFormat& format);
    // One property of the format of every cell of a block, empty cells
    // included (they become formatted blanks); the cells' other properties stay.
    void SetBold(const TCellBlock& block);
    void CentreVertically(const TCellBlock& block);
    void CentreHorizontally(const TCellBlock& block);
    // Makes the cell a link to a cell of a sheet of this workbook. An empty
    // cell shows the place it leads to.
    void AddInternalLink(int row, int column, const std::string& sheet, const std::string& cell);
    // Widths of the columns fitted to the text they hold now (a formula's
    // result included), as the spreadsheet's AutoFit does.
    void FitColumns(int firstColumn, int lastColumn);

    // nullptr for a cell never written.
    const TCell* Cell(int row, int column) const;
    // Cells by (row, column).
    const std::map<std::pair<int, int>, TCell>& Cells() const { return fCells; }
    // Column widths set, in characters of the default font.
    const std::map<int, double>& ColumnWidths() const { return fWidths; }

private:
    TCell& At(int row, int column);
    template <class TChange>
    void ChangeFormat(const TCellBlock& block, TChange change);

    std::string fName;
    std::map<std::pair<int, int>, TCell> fCells;
    std::map<int, double> fWidths;
};

// A block of cells of a worksheet.
struct TCellRange {
    std::string Sheet;
    int FirstRow = 1, FirstColumn = 1, LastRow = 1, LastColumn = 1;

    // "=Page_1!$A$6:$A$20".
    std::string Formula() const;
};

struct TScatterSeries {
    std::string Name;
    TCellRange X, Y;
    bool Markers = true;
};

// An XY scatter chart whose points are joined by straight lines.
struct TScatterChart {
    // The most series the workbook format lets one chart hold.
    static constexpr int MaxSeries = 255;

    std::string Title;
    std::string XTitle, YTitle;
    bool MajorGridlines = true;
    // The Y axis runs downwards, as a depth plot reads.
    bool ReverseY = false;
    std::vector<TScatterSeries> Series;

    // Raises EWorkbookError beyond MaxSeries.
    TScatterSeries& AddSeries(TScatterSeries series);
};

class TWorkbook {
public:
    struct TSheet {
        std::string Name;
        std::unique_ptr<TWorksheet> Worksheet; // a worksheet, or
        std::unique_ptr<TScatterChart> Chart;  // a chart sheet
    };

    // Sheets are added after the last one. A name the format refuses (empty,
    // longer than 31 characters, holding one of []:*?/\, starting or ending
    // with an apostrophe, or the name of a sheet already there in any case)
    // raises EWorkbookError.
    TWorksheet& AddWorksheet(const std::string& name);
    TScatterChart& AddChartSheet(const std::string& name);
    // A worksheet that becomes sheet `position` (1 the first; at most one
    // past the last), the sheets from there on moving one place back: the
    // spreadsheet's Sheets.Add after sheet position - 1.
    TWorksheet& InsertWorksheet(int position, const std::string& name);

    const std::vector<TSheet>& Sheets() const { return fSheets; }
    int SheetCount() const { return int(fSheets.size()); }
    // nullptr when there is no worksheet of that name.
    TWorksheet* Worksheet(const std::string& name);
    const TWorksheet* Worksheet(const std::string& name) const;

    // The sheet shown when the workbook is opened (1 the first, the default);
    // it stays the same sheet when others are inserted before it.
    int ActiveSheet() const;
    // Raises EWorkbookError for a position that holds no sheet.
    void SetActiveSheet(int position);

private:
    TSheet& InsertSheet(std::size_t at, const std::string& name);

    std::vector<TSheet> fSheets;
    std::string fActive; // the name of the active sheet; empty: the first
};

// Writes the workbook as an .xlsx file. The file replaces an existing one only
// when it has been written completely; raises EFileError naming the file when
// it cannot be written, EWorkbookError when the workbook cannot be expressed.
void SaveWorkbook(const TWorkbook& workbook, const std::string& path);
