#include "cap/CapMeshBuild.h"
#include "cap/CapModel.h"
#include "exchange/CellReferences.h"
#include "exchange/LayoutOptionResets.h"
#include "exchange/LayoutSheets.h"
#include "exchange/LayoutWorkbook.h"
#include "exchange/ModelWorkbookImport.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

// Positions in CapSheets() (nodes, plates, beams, then the springs on nodes,
// plates and beams): the import counts the rows of the cap sheets, and so
// tests their limits, in the order nodes, beams, plates, then the springs on
// nodes, beams and plates, and reads them as beams, plates, nodes, then the
// springs in that order, so that of several faults the same one is named.
constexpr int kCountOrder[] = {0, 2, 1, 3, 5, 4};
constexpr int kReadOrder[] = {2, 1, 0, 3, 5, 4};

[[noreturn]] void Refuse(const std::string& message) {
    throw EWorkbookRefused(message + "\rPlease check");
}

using TStagedValue = std::variant<int, double, std::string>;

// A sheet of the workbook with its row count.
struct TFoundSheet {
    const TLayoutSheet* Def;
    TImportSheet Sheet;
    int Rows;
};

// The rows of a sheet converted into the values the tables will hold.
struct TStagedSheet {
    const TLayoutSheet* Def;
    int Rows;
    std::vector<TStagedValue> Values; // row after row, a value a column

    const TStagedValue& At(int row, std::size_t column) const {
        return Values[std::size_t(row) * Def->Columns.size() + column];
    }
};

// The filled cells of column A from row 7 down to the first empty one.
int CountRows(const TImportSheet& sheet, const TLayoutSheet& def) {
    int rows = 0;
    while (!sheet.IsEmpty(FirstDataRow + rows, 1)) {
        if (rows == def.Limit) {
            const std::string limit = std::to_string(def.Limit);
            Refuse("There are more than " + limit + " " + def.LimitNoun +
                   " defined. Maximum allowed is " + limit + ".");
        }
        ++rows;
    }
    return rows;
}

[[noreturn]] void RefuseCell(const TImportSheet& sheet, int row, int column, const char* what) {
    Refuse("The value \"" + sheet.Text(row, column) + "\" in cell " + CellName(row, column) +
           " of sheet " + sheet.Name() + " is " + what);
}

TStagedValue ReadCell(const TImportSheet& sheet, int row, const TLayoutColumn& column,
                      const TUnitFactors& factors) {
    const int at = column.SheetColumn;
    switch (column.Cell) {
    case TLayoutCell::Real: {
        const double value =
            sheet.Real(row, at) * (column.Quantity ? factors.Of(*column.Quantity) : 1.0);
        if (!std::isfinite(value))
            RefuseCell(sheet, row, at, "not a number");
        return value;
    }
    case TLayoutCell::Connection: {
        const int code = sheet.Integer(row, at);
        if (code < FirstConnectionCode || code > LastConnectionCode)
            RefuseCell(sheet, row, at, "not a pile-head connection code (1 to 3)");
        return code;
    }
    case TLayoutCell::Integer:
        return sheet.Integer(row, at);
    case TLayoutCell::Text:
        break;
    }
    return sheet.Text(row, at);
}

TStagedSheet Stage(const TFoundSheet& found, const TUnitFactors& factors) {
    TStagedSheet staged{found.Def, found.Rows, {}};
    staged.Values.reserve(std::size_t(found.Rows) * found.Def->Columns.size());
    for (int row = 0; row < found.Rows; ++row)
        for (const TLayoutColumn& column : found.Def->Columns)
            staged.Values.push_back(ReadCell(found.Sheet, FirstDataRow + row, column, factors));
    return staged;
}

// The piles that the rows of a layout hold in all.
long long PilesOf(const TStagedSheet& layout) {
    const std::vector<TLayoutColumn>& columns = layout.Def->Columns;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].SheetColumn == layout.Def->PilesOfRow) {
            long long piles = 0;
            for (int row = 0; row < layout.Rows; ++row)
                piles += std::get<int>(layout.At(row, c));
            return piles;
        }
    return layout.Rows;
}

// Everything the import will store, converted and checked.
struct TStagedLayout {
    TWorkbookParameters Parameters;
    TStagedSheet Layout;
    std::vector<TStagedSheet> Cap; // the cap sheets the workbook holds
};

std::vector<TFoundSheet> CountCapSheets(const TModelWorkbookImport& workbook) {
    std::vector<TFoundSheet> found;
    for (int k : kCountOrder) {
        const TLayoutSheet& def = CapSheets()[std::size_t(k)];
        if (!workbook.HasSheet(def.Name))
            continue;
        TImportSheet sheet = workbook.Sheet(def.Name, "");
        const int rows = CountRows(sheet, def);
        found.push_back({&def, sheet, rows});
    }
    return found;
}

TStagedLayout StageLayout(const TModelWorkbookImport& workbook, const TGroupData& model) {
    const TLayoutSheet& def = LayoutSheetOf(model);
    const TImportSheet sheet =
        workbook.Sheet(def.Name, std::string("There is no ") + def.Name +
                                     " sheet in the currrent file\rPlease check");
    const bool flexible = model.K2D3D != 2 && workbook.Parameters().FlexibleCap;
    const TFoundSheet layout{&def, sheet, CountRows(sheet, def)};
    std::vector<TFoundSheet> cap;
    if (flexible)
        cap = CountCapSheets(workbook);
    if (layout.Rows == 0)
        Refuse("No piles are defined in the current file");
    TStagedLayout staged{workbook.Parameters(), Stage(layout, workbook.Factors()), {}};
    if (PilesOf(staged.Layout) < 2)
        Refuse("Only one pile is defined");
    for (int k : kReadOrder)
        for (const TFoundSheet& found : cap)
            if (found.Def == &CapSheets()[std::size_t(k)])
                staged.Cap.push_back(Stage(found, workbook.Factors()));
    return staged;
}

void StoreValue(TGridTable& table, int column, int row, const TStagedValue& value) {
    if (const int* i = std::get_if<int>(&value))
        table.SetIntValue(column, row, *i);
    else if (const double* x = std::get_if<double>(&value))
        table.SetFloatValue(column, row, *x);
    else
        table.SetStringValue(column, row, std::get<std::string>(value));
}

// The rows replace the tables' rows, exactly as many (the input file takes
// every row of a layout table for a pile); a sheet without rows leaves its
// tables with placeholder rows of defaults, not counted.
void Store(const TStagedSheet& staged, TGroupData& model, TMainTables& tables) {
    const TLayoutSheet& def = *staged.Def;
    for (TTableOfMain t : def.Tables) {
        TGridTable& table = t(tables);
        table.SetRowCount(staged.Rows);
        if (staged.Rows == 0)
            table.SetRowCount(table.MinRows());
    }
    for (int row = 0; row < staged.Rows; ++row)
        for (std::size_t c = 0; c < def.Columns.size(); ++c) {
            const TLayoutColumn& column = def.Columns[c];
            StoreValue(column.Table(tables), column.TableColumn, row, staged.At(row, c));
        }
    model.*def.Count = staged.Rows;
    model.*def.Entered = staged.Rows > 0;
}

void StoreLayout(const TStagedLayout& staged, TGroupData& model, TMainTables& tables) {
    StoreParameters(staged.Parameters, model);
    Store(staged.Layout, model, tables);
    TGridTable& properties = staged.Layout.Def->Tables.back()(tables);
    for (int row = 0; row < staged.Layout.Rows; ++row)
        ResetUnusedOptions(model, properties, row, TResetsOf::Import);
    if (model.K2D3D != 2 && model.FLEXCAP >= 1) {
        for (const TStagedSheet& sheet : staged.Cap)
            Store(sheet, model, tables);
        AutoFEM(CapModel().Mesh(), model);
    }
    MainServices().SetDataChanged(true);
}

std::string CompletionMessage(const TGroupData& model) {
    if (model.K2D3D == 2)
        return "Import of 2D Pile Layout from Excel is completed\rNumber of Pile Groups : " +
               std::to_string(model.NPILESG) + "\rPlease check Imported Pile Group Layout";
    std::string message = "Import of 3D Pile Layout from Excel is completed\rNumber of Piles : " +
                          std::to_string(model.NPILEST) + "\r";
    if (model.FLEXCAP >= 1)
        message += "Number of Nodes : " + std::to_string(model.NNODESC) + "\r" +
                   "Number of Plates : " + std::to_string(model.NPLATES) + "\r" +
                   "Number of Beams : " + std::to_string(model.NBEAMS) + "\r";
    return message + "Please check Imported Pile Group Layout";
}

} // namespace

bool GroupLayoutFromExcel(TGroupData& model, TMainTables& tables, const std::string& fileName) {
    return RunModelWorkbookImport(fileName, model, [&](const TModelWorkbookImport& workbook) {
        const TStagedLayout staged = StageLayout(workbook, model);
        StoreLayout(staged, model, tables);
        ShowInformation(CompletionMessage(model));
    });
}
