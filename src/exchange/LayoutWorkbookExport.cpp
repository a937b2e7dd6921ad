#include "exchange/LayoutOptionResets.h"
#include "exchange/LayoutSheets.h"
#include "exchange/LayoutWorkbook.h"
#include "exchange/ModelWorkbook.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr int kLastNoteRow = 10; // the labels of column B centred down to it

const TWorkbookNote kNotes[] = {
    {"i", "Enter 1 for pinned connection"},
    {"", "Enter 2 for fixed connection"},
    {"", "Enter 3 for elastically restrained connection"},
    {"ii", "Enter soil resistance (p-y) set if defined; otherwise, enter 0"},
    {"iii", "Enter load-settlement set if defined; otherwise, enter 0"},
    {"iv", "Enter torque-rotation set if defined; otherwise, enter 0"},
    {"v", "Enter value of rotational spring if Elastically restrained connection is defined; "
          "otherwise, enter 0"},
    {"vi", "Enter value for specified p-multiplier (y-multiplier); otherwise, enter 1"},
    {"vii", "Enter value of reduction factor for axial load otherwise, enter 1"},
    {"viii", "Enter set for lateral reduction factor along depth; otherwise, enter 0"},
};

// Forces of an English model that shows kips are written in kips, as the
// captions (C4 "EN", C5 1) say.
double LoadDivisor(const TGroupData& model) {
    return !model.SIUnits() && model.UseKipsLoading == 1 ? 1000.0 : 1.0;
}

void WriteCellText(TWorksheet& sheet, const char* cell, const std::string& text) {
    const TCellBlock place = TCellBlock::Named(cell);
    sheet.SetText(place.FirstRow, place.FirstColumn, text);
}

// The sheet with its link back, its headings (fitted) and its titles.
TWorksheet& AddLayoutSheet(TModelWorkbook& book, const TLayoutSheet& def) {
    TWorksheet& sheet = book.AddSheet(def.Name);
    sheet.SetText(FirstHeadingRow, 1, def.NumberHeading);
    std::vector<TColumnHeading> headings;
    for (const TLayoutColumn& column : def.Columns)
        headings.push_back({column.SheetColumn, column.Heading});
    book.WriteHeadings(sheet, headings);
    std::optional<TCellBlock> fitted;
    if (def.Fitted)
        fitted = TCellBlock::Named(def.Fitted);
    TModelWorkbook::FormatHeadings(sheet, TCellBlock::Named(def.Headings), fitted);
    for (const TSheetTitle& title : def.Titles) {
        WriteCellText(sheet, title.Cell, title.Text);
        if (title.Bold)
            sheet.SetBold(TCellBlock::Named(title.Cell));
    }
    return sheet;
}

void WriteCount(TWorksheet& sheet, const TLayoutSheet& def, int count) {
    if (count <= 0)
        return;
    const TCellBlock place = TCellBlock::Named(def.CountCell);
    WriteInteger(sheet, place.FirstRow, place.FirstColumn, count);
}

void WriteRow(TWorksheet& sheet, const TLayoutSheet& def, TMainTables& tables, int row,
              double loadDivisor) {
    const int sheetRow = FirstDataRow + row;
    WriteRunningNumber(sheet, sheetRow, row + 1);
    for (const TLayoutColumn& column : def.Columns) {
        const TGridTable& table = column.Table(tables);
        switch (column.Cell) {
        case TLayoutCell::Real: {
            double value = table.GetFloatValue(column.TableColumn, row);
            if (column.Quantity && HoldsForce(*column.Quantity))
                value /= loadDivisor;
            WriteReal(sheet, sheetRow, column.SheetColumn, value);
            break;
        }
        case TLayoutCell::Integer:
        case TLayoutCell::Connection:
            WriteInteger(sheet, sheetRow, column.SheetColumn,
                         table.GetIntValue(column.TableColumn, row));
            break;
        case TLayoutCell::Text:
            WriteText(sheet, sheetRow, column.SheetColumn,
                      table.GetStringValue(column.TableColumn, row));
            break;
        }
    }
}

// A cap sheet with its rows, which are the table's when the model counts
// any.
void WriteCapSheet(TModelWorkbook& book, const TLayoutSheet& def, const TGroupData& model,
                   TMainTables& tables) {
    TWorksheet& sheet = AddLayoutSheet(book, def);
    const int count = model.*def.Count;
    if (count <= 0)
        return;
    WriteCount(sheet, def, count);
    const int rows = def.Tables.front()(tables).RowCount();
    for (int row = 0; row < rows; ++row)
        WriteRow(sheet, def, tables, row, LoadDivisor(model));
}

// Both layout tables take the larger of their row counts, which becomes
// the model's count of piles (or sub-groups); true when a table grew.
bool EqualiseLayoutRows(const TLayoutSheet& def, TGroupData& model, TMainTables& tables) {
    int count = 0;
    for (TTableOfMain table : def.Tables)
        count = std::max(count, table(tables).RowCount());
    bool grew = false;
    for (TTableOfMain table : def.Tables) {
        TGridTable& t = table(tables);
        if (t.RowCount() < count) {
            t.SetRowCount(count);
            grew = true;
        }
    }
    model.*def.Count = count;
    return grew;
}

// The layout rows, each tidied first; true when the tidying changed the
// model's tables.
bool WriteLayoutRows(TWorksheet& sheet, const TLayoutSheet& def, TGroupData& model,
                     TMainTables& tables) {
    bool changed = EqualiseLayoutRows(def, model, tables);
    const int count = model.*def.Count;
    WriteCount(sheet, def, count);
    TGridTable& properties = def.Tables.back()(tables);
    for (int row = 0; row < count; ++row) {
        changed = ResetUnusedOptions(model, properties, row, TResetsOf::Export) || changed;
        WriteRow(sheet, def, tables, row, LoadDivisor(model));
    }
    return changed;
}

bool HasFlexibleCap(const TGroupData& model) {
    return model.K2D3D != 2 && model.FLEXCAP >= 1;
}

// The sheets in the order that leaves them, after Parameters, as the layout,
// the cap sheets and Comments; true when the tidying changed the model.
bool WriteSheets(TModelWorkbook& book, TGroupData& model, TMainTables& tables) {
    TModelWorkbook::WriteNotes(book.AddCommentsSheet(kLastNoteRow), kNotes);
    const bool flexible = HasFlexibleCap(model);
    // Each sheet goes in as sheet 2, so the last added stands first.
    if (flexible)
        for (const TLayoutSheet& def : CapSheets() | std::views::reverse)
            WriteCapSheet(book, def, model, tables);
    const TLayoutSheet& layout = LayoutSheetOf(model);
    TWorksheet& sheet = AddLayoutSheet(book, layout);
    book.WriteSummary();
    const bool changed = WriteLayoutRows(sheet, layout, model, tables);
    if (model.*layout.Count > 0)
        book.MarkData(layout.Name);
    if (flexible)
        for (const TLayoutSheet& def : CapSheets())
            if (model.*def.Count > 0)
                book.MarkData(def.Name);
    book.MarkData("Comments");
    return changed;
}

} // namespace

TModelWorkbook LayoutWorkbook(TGroupData& model, TMainTables& tables) {
    TModelWorkbook book(TModelWorkbookKind::Layout, model);
    if (WriteSheets(book, model, tables))
        MainServices().SetDataChanged(true);
    return book;
}

bool GroupLayoutToExcel(TGroupData& model, TMainTables& tables, const std::string& fileName) {
    try {
        LayoutWorkbook(model, tables).Save(fileName);
        return true;
    } catch (const Exception& error) {
        ShowError("Export to Excel failed.\r" + error.Message() + "\rPlease check and try again");
        return false;
    }
}
