#pragma once

#include "exchange/Workbook.h"
#include "exchange/WorkbookQuantity.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

class TGroupData;

// The frame that the layout and the loading workbooks share, written into a
// workbook built in memory:
// - sheet 1 "Parameters": the model's version tag, analysis mode, units and
//   force unit in C2 to C5 with their labels and notes, and the summary block
//   from row 12 that lists every other sheet with a link to it;
// - data sheets, each added right after sheet 1 (so the newest is sheet 2),
//   with a link back to Parameters in A1, column headings in rows 4 to 6 and
//   one table row a sheet row from row 7, its running number in column A;
// - a "Comments" sheet of numbered notes;
// - unit captions as formulas on C4 and C5, so that they follow the units the
//   user types there later.
// Values of the model are written as numbers of 8 significant digits or as
// texts, which stay texts whatever they look like.

enum class TModelWorkbookKind { Layout, Loading };

// The rows of a data sheet.
inline constexpr int FirstHeadingRow = 4;
inline constexpr int FirstDataRow = 7;

// A line of a column heading: a text (empty: the cell stays empty) or the unit
// caption of a quantity.
using THeadingLine = std::variant<std::string, TWorkbookQuantity>;

struct TColumnHeading {
    int Column;
    std::vector<THeadingLine> Lines; // from row 4 down
};

// A note of the Comments sheet; a note that goes on over several rows has an
// empty label on the rows after its first.
struct TWorkbookNote {
    std::string Label; // "i", "ii", ...
    std::string Text;
};

class TModelWorkbook {
public:
    // A workbook holding only its Parameters sheet. The model's Version takes
    // the tag written in C2 (the program's update, "TORVI2022.12.6").
    TModelWorkbook(TModelWorkbookKind kind, TGroupData& model);

    TWorkbook& Workbook() { return fWorkbook; }
    const TWorkbook& Workbook() const { return fWorkbook; }
    TWorksheet& Parameters();

    // A data sheet that becomes sheet 2, with its link back in A1.
    TWorksheet& AddSheet(const std::string& name);
    // The Comments sheet (a data sheet) with its headings in B2 and C2; the
    // labels of column B are centred vertically down to lastCentredRow.
    TWorksheet& AddCommentsSheet(int lastCentredRow);
    // The notes from row 3 down, labels in column B, texts in column C.
    static void WriteNotes(TWorksheet& comments, std::span<const TWorkbookNote> notes);

    // The summary block on the Parameters sheet: every sheet after the first
    // with " None " and a link to its A1. Written once all sheets exist.
    void WriteSummary();
    // " Yes " in the summary row of the sheet of that name: it received data.
    // Raises EWorkbookError when the summary lists no such sheet.
    void MarkData(const std::string& name);

    // The unit caption of a quantity into a cell: its formula, with the result
    // for this workbook's units and force unit.
    void WriteCaption(TWorksheet& sheet, int row, int column, TWorkbookQuantity quantity) const;
    void WriteHeadings(TWorksheet& sheet, std::span<const TColumnHeading> headings) const;
    // The headings bold and centred both ways, and the entire columns of
    // `fitted` (the headings' own when not given) fitted to what they hold.
    static void FormatHeadings(TWorksheet& sheet, const TCellBlock& headings,
                               std::optional<TCellBlock> fitted = std::nullopt);

    // Shows the Parameters sheet on opening and writes the workbook (the
    // whole file or none: SaveWorkbook).
    void Save(const std::string& path);

private:
    void WriteParameters(TModelWorkbookKind kind, const TGroupData& model);

    TWorkbook fWorkbook;
    std::string fUnits; // "EN" or "SI", as C4
    bool fKips = false; // C5 1
    bool fSummaryWritten = false;
};

// Cells of data rows.
// The running number of a data row, in column A.
void WriteRunningNumber(TWorksheet& sheet, int row, int number);
// A real as the number its 8-significant-digit text gives (FloatToStrG8); a
// value that is not finite leaves the cell empty.
void WriteReal(TWorksheet& sheet, int row, int column, double value);
// An integer of the model: a code, a count, a set or element number.
void WriteInteger(TWorksheet& sheet, int row, int column, long long value);
// A text of the model (a name, a designator such as "ALL"): always a text cell.
void WriteText(TWorksheet& sheet, int row, int column, const std::string& text);
