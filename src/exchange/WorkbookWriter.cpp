// Writes a TWorkbook as an .xlsx file through libxlsxwriter. The library
// writes the whole file when the workbook is closed; it writes into a private
// temporary file whose bytes then replace the target in one safe step.
#include "exchange/Workbook.h"

#include "platform/TextFile.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <map>
#include <unistd.h>
#include <utility>

namespace {

// Numbers written with "." on this thread whatever the user's locale, for as
// long as the library writes; the process's locale stays as it is.
class TCNumericOnThisThread {
public:
    // The C locale is laid over a copy of the global one, so that just the numeric category
    // differs and messages or character handling stay as they were. If newlocale fails, fC is
    // null, fPrevious stays null too and the thread keeps its locale.
    TCNumericOnThisThread()
        : fC(::newlocale(LC_NUMERIC_MASK, "C", ::duplocale(LC_GLOBAL_LOCALE))),
          fPrevious(fC ? ::uselocale(fC) : nullptr) {}
    ~TCNumericOnThisThread() {
        // The thread must leave the locale before it is freed; freeing one still in use is
        // undefined.
        if (fPrevious)
            ::uselocale(fPrevious);
        if (fC)
            ::freelocale(fC);
    }
    TCNumericOnThisThread(const TCNumericOnThisThread&) = delete;
    TCNumericOnThisThread& operator=(const TCNumericOnThisThread&) = delete;

private:
    // Declared before fPrevious because members are initialised in this order and fPrevious is
    // computed from fC.
    locale_t fC;
    locale_t fPrevious;
};

// A file of our own in the system's temporary folder, removed at the end.
class TPrivateFile {
public:
    // mkstemp creates the file and fills in the X's in the string itself, hence the writable
    // data(). The descriptor is closed at once, since the library is given the name and opens the
    // file itself.
    TPrivateFile() {
        std::string name =
            (std::filesystem::temp_directory_path() / "torvi-workbook-XXXXXX").string();
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            throw EFileError("Cannot create a temporary file for the workbook.");
        ::close(fd);
        fName = name;
    }
    ~TPrivateFile() { ::unlink(fName.c_str()); }
    // A copy would remove the same file a second time, and while the first object still relied on
    // it.
    TPrivateFile(const TPrivateFile&) = delete;
    TPrivateFile& operator=(const TPrivateFile&) = delete;
    const std::string& Name() const { return fName; }

private:
    std::string fName;
};

// Turns a library status into an exception such as "Cell of sheet Page_1: ...", so a failed call
// ends the save instead of leaving a gap in the sheet.
void Check(lxw_error error, const std::string& what) {
    if (error != LXW_NO_ERROR)
        throw EWorkbookError(what + ": " + lxw_strerror(error));
}

// The library reads a name that begins with "=" as a formula.
std::string LiteralName(const std::string& name) {
    // "=Total" becomes " =Total": the leading blank keeps it a text, and remains part of the
    // stored name.
    return !name.empty() && name.front() == '=' ? " " + name : name;
}

// Owns the library's workbook from construction to Close. Call Write first and then Close; an
// object destroyed without Close, for instance when Write throws, frees the workbook and writes no
// result.
class TXlsxWriter {
public:
    explicit TXlsxWriter(const std::string& path) {
        // Each sheet's rows go to a temporary file as they are written (the
        // cells come in row order), its texts as inline strings: faster than
        // the table of shared strings, and read back the same.
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        fWorkbook = workbook_new_opt(path.c_str(), &options);
        if (!fWorkbook)
            throw EFileError("Cannot create file \"" + path + "\".");
    }
    ~TXlsxWriter() {
        if (fWorkbook)
            lxw_workbook_free(fWorkbook);
    }
    TXlsxWriter(const TXlsxWriter&) = delete;
    TXlsxWriter& operator=(const TXlsxWriter&) = delete;

    void Write(const TWorkbook& workbook) {
        int position = 0;
        for (const TWorkbook::TSheet& sheet : workbook.Sheets()) {
            // The position is raised before it is compared, so ActiveSheet() counts from 1: with
            // 3, the third turn of the loop is the active one. An entry with neither a worksheet
            // nor a chart would still take up a position.
            const bool active = ++position == workbook.ActiveSheet();
            if (sheet.Worksheet)
                WriteWorksheet(*sheet.Worksheet, active);
            else if (sheet.Chart)
                WriteChartSheet(sheet.Name, *sheet.Chart, active);
        }
    }

    // Writes the file; false when it could not be written.
    bool Close() {
        // workbook_close frees the workbook even when it fails, so the pointer is given up first;
        // otherwise the destructor would free it again. Nothing can be written through this object
        // afterwards.
        lxw_workbook* workbook = std::exchange(fWorkbook, nullptr);
        return workbook_close(workbook) == LXW_NO_ERROR;
    }

private:
    // Cells of equal format share one library format, made at its first use, instead of adding one
    // to the workbook per cell. The workbook owns the formats and the map merely points to them.
    // Null stands for the default format.
    lxw_format* Format(const TCellFormat& format) {
        if (format.IsDefault())
            return nullptr;
        auto [found, added] = fFormats.try_emplace(format, nullptr);
        if (added) {
            lxw_format* f = workbook_add_format(fWorkbook);
            if (format.Bold)
                format_set_bold(f);
            // Both alignments go through the same call without undoing each other, as the library
            // keeps the vertical and the horizontal one apart.
            if (format.VerticalCentre)
                format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            if (format.HorizontalCentre)
                format_set_align(f, LXW_ALIGN_CENTER);
            if (!format.NumberFormat.empty())
                format_set_num_format(f, format.NumberFormat.c_str());
            found->second = f;
        }
        return found->second;
    }

    void WriteWorksheet(const TWorksheet& sheet, bool active) {
        lxw_worksheet* ws = workbook_add_worksheet(fWorkbook, sheet.Name().c_str());
        if (!ws)
            throw EWorkbookError("The sheet \"" + sheet.Name() + "\" cannot be added");
        if (active)
            worksheet_activate(ws);
        // The model counts columns from 1 and the library from 0. First and last column are the
        // same, so a width for column 3 sets index 2 alone.
        for (const auto& [column, width] : sheet.ColumnWidths())
            Check(worksheet_set_column(ws, lxw_col_t(column - 1), lxw_col_t(column - 1), width,
                                       nullptr),
                  "Column width of sheet " + sheet.Name());
        // In constant memory mode a row is flushed once a later one begins and can't be written to
        // again, so this loop depends on Cells() giving its rows in ascending order.
        for (const auto& [place, cell] : sheet.Cells())
            WriteCell(ws, sheet.Name(), lxw_row_t(place.first - 1), lxw_col_t(place.second - 1),
                      cell);
    }

    // The order of the branches decides what a cell becomes: a link comes before a formula, a
    // formula before its text, a text before a number. A cell with none of these is written just
    // to carry its format, and skipped when that is the default.
    void WriteCell(lxw_worksheet* ws, const std::string& sheet, lxw_row_t row, lxw_col_t col,
                   const TCell& cell) {
        lxw_format* format = Format(cell.Format);
        const std::string where = "Cell of sheet " + sheet;
        if (!cell.Link.empty()) {
            // The prefix tells the library that the target is a place in this workbook:
            // "Page_1!A1" is passed as "internal:Page_1!A1".
            const std::string url = "internal:" + cell.Link;
            const std::string* text = cell.Text();
            Check(worksheet_write_url_opt(ws, row, col, url.c_str(), format,
                                          text ? text->c_str() : nullptr, nullptr),
                  where);
            // Without a text the library shows the link's target in the cell. Writing the number
            // afterwards replaces that value, while the link, kept apart from the cell values,
            // remains; the reverse order would lose the number.
            if (const double* number = cell.Number())
                Check(worksheet_write_number(ws, row, col, *number, format), where);
        } else if (!cell.Formula.empty()) {
            // The text of a formula cell is its stored result, shown by programs that don't
            // recalculate.
            const std::string* result = cell.Text();
            Check(worksheet_write_formula_str(ws, row, col, cell.Formula.c_str(), format,
                                              result ? result->c_str() : ""),
                  where);
        } else if (const std::string* text = cell.Text()) {
            // Always a text, whatever it looks like ("=A1", "1E3", "007").
            Check(worksheet_write_string(ws, row, col, text->c_str(), format), where);
        } else if (const double* number = cell.Number()) {
            Check(worksheet_write_number(ws, row, col, *number, format), where);
        } else if (format) {
            Check(worksheet_write_blank(ws, row, col, format), where);
        }
    }

    void WriteChartSheet(const std::string& name, const TScatterChart& chart, bool active) {
        // Tested before anything is added to the workbook, as a chart without series can't be
        // saved.
        if (chart.Series.empty())
            throw EWorkbookError("The chart of sheet \"" + name + "\" has no series");
        lxw_chartsheet* cs = workbook_add_chartsheet(fWorkbook, name.c_str());
        if (!cs)
            throw EWorkbookError("The chart sheet \"" + name + "\" cannot be added");
        if (active)
            chartsheet_activate(cs);
        lxw_chart* c = workbook_add_chart(fWorkbook, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
        for (const TScatterSeries& s : chart.Series) {
            const std::string x = s.X.Formula(), y = s.Y.Formula();
            lxw_chart_series* series = chart_add_series(c, x.c_str(), y.c_str());
            if (!series)
                throw EWorkbookError("A series of chart \"" + name + "\" cannot be added");
            chart_series_set_name(series, LiteralName(s.Name).c_str());
            // The chart type gives its series markers by default, so they are switched off one by
            // one where not wanted.
            if (!s.Markers)
                chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
        }
        if (!chart.Title.empty())
            chart_title_set_name(c, LiteralName(chart.Title).c_str());
        for (auto [axis, title] : {std::pair{c->x_axis, &chart.XTitle}, {c->y_axis, &chart.YTitle}}) {
            if (!title->empty())
                chart_axis_set_name(axis, LiteralName(*title).c_str());
            // Set in both cases, because the library's defaults differ between the axes and would
            // otherwise show through.
            chart_axis_major_gridlines_set_visible(axis, chart.MajorGridlines ? LXW_TRUE : LXW_FALSE);
        }
        Check(chartsheet_set_chart(cs, c), "The chart of sheet " + name);
    }

    lxw_workbook* fWorkbook = nullptr;
    std::map<TCellFormat, lxw_format*> fFormats;
};

} // namespace

// The target is touched by the last statement alone, so an exception before it leaves an existing
// file as it was. Errors name the target path and not the temporary one.
void SaveWorkbook(const TWorkbook& workbook, const std::string& path) {
    TPrivateFile file;
    {
        // Declared before the writer so that it outlives it: the numbers are formatted both while
        // cells are written and in Close.
        TCNumericOnThisThread numbers;
        TXlsxWriter writer(file.Name());
        writer.Write(workbook);
        if (!writer.Close())
            throw EFileError("Cannot write file \"" + path + "\".");
    }
    // The block above has ended, so the library has let go of the file, while the temporary file
    // itself lives until the function returns.
    WriteFileBytesAtomically(path, ReadFileBytes(file.Name()));
}
