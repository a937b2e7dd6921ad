/*
 * Reads the loading sheets of a model workbook into a staged copy and then writes that copy into
 * the LoadCases and LoadComb tables. Stage counts the cases and combinations, converts their own
 * columns, then lets the block sheets add nested tables to the staged rows by case or combination
 * number. A bad value throws during staging, before StoreLoading has written anything. Storing
 * then empties and refills the tables, updates the model's counts and marks the data changed. The
 * two phases must stay in that order, or a refused workbook would leave a half-replaced model.
 */
#include "exchange/LoadingSheets.h"
#include "exchange/LoadingWorkbook.h"
#include "exchange/ModelWorkbookImport.h"
#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int kMostRows = 200; // load cases, and load combinations

// The foundation-stiffness sheet: the load factors from column M, the
// twelve rows of the equivalent elastic option after them.
constexpr int kMostStiffnessFactors = 10;
// With the most factors allowed, an elastic case stores 10 + 12 = 22 rows.
constexpr int kElasticRows = 12;
// Sheet columns count from 1, so 13 is M, and ten factors reach column 22, V.
constexpr int kStiffnessFactorColumn = 13;
// The push-over sheet: the factors from column K.
constexpr int kMostPushOverFactors = 25;
// Column 11 is K; 25 factors fill columns 11 to 35, K to AI.
constexpr int kPushOverFactorColumn = 11;
constexpr int kPushOverConstants = 7; // D to J: LoadCases columns 37 to 43

// Every nested loading table of a case, emptied before the sheets fill them.
constexpr int kCaseTables[] = {CaseCol::ConcLoads,  CaseCol::DistLoads,       CaseCol::FoundStiff,
                               CaseCol::DispLoads,  CaseCol::PushOverFactors, CaseCol::SoilMoves,
                               CaseCol::NodalDisps, CaseCol::PlateLoads,      CaseCol::NodalLoads,
                               CaseCol::BeamLoads,  CaseCol::BeamConcLoads};
constexpr int kCombTables[] = {CombCol::Cases};

// Does not return, so callers need no path after it. The exception unwinds out of the staging.
[[noreturn]] void Refuse(const std::string& message) {
    throw EWorkbookRefused(message + "\rPlease check");
}

using TStagedValue = std::variant<int, double, std::string>;

// Cells of one row of a table, in the order they are stored: a later value
// of the same column replaces an earlier one.
struct TStagedCells {
    std::vector<std::pair<int, TStagedValue>> Cells;

    void Set(int column, TStagedValue value) { Cells.emplace_back(column, std::move(value)); }
};

// A nested table as the import will store it: its row count (rows not
// given keep the column defaults) and the count column of its case.
struct TStagedTable {
    int RowCount = 0;
    std::vector<TStagedCells> Rows;
    // At -1, StoreRows writes no count, because the reader has already put it among the cells of
    // the owning row.
    int CountColumn = -1;

    // Keeps RowCount and Rows the same length. New rows hold no cells, so a row the reader never
    // sets is stored with its defaults.
    void Resize(int rows) {
        RowCount = rows;
        Rows.resize(std::size_t(rows));
    }
};

// A row of LoadCases or LoadComb with its nested tables.
struct TStagedRow {
    TStagedCells Cells;
    // Keyed by the column of the owning table that holds the nested table. A case that no sheet
    // mentions has no entry, and its nested table stays empty after StoreRows.
    std::map<int, TStagedTable> Nested;
};

// Everything the import will store, converted and checked.
struct TStagedLoading {
    TWorkbookParameters Parameters;
    std::vector<TStagedRow> Cases;
    std::vector<TStagedRow> Combs;
};

// The filled cells of column A from row 7 down to the first empty one.
int CountRows(const TImportSheet& sheet, const char* what) {
    // Stops at the first gap, so a filled cell below an empty one is not counted. The limit is
    // tested on a filled cell before it is counted: 200 rows pass, and a filled 201st is refused.
    int rows = 0;
    while (!sheet.IsEmpty(FirstDataRow + rows, 1)) {
        if (rows == kMostRows) {
            const std::string limit = std::to_string(kMostRows);
            Refuse("There are more than " + limit + " " + what + " defined. Maximum allowed is " +
                   limit + ".");
        }
        ++rows;
    }
    return rows;
}

class TLoadingImport {
public:
    TLoadingImport(const TModelWorkbookImport& workbook, const TGroupData& model)
        : fWorkbook(workbook), fFactors(workbook.Factors()), fTwoD(IsTwoD(model)),
          fFlexible(!fTwoD && workbook.Parameters().FlexibleCap) {}

    TStagedLoading Stage();

private:
    std::optional<TImportSheet> Find(const char* name) const;
    TStagedValue ReadValue(const TImportSheet& sheet, int row, const TLoadingColumn& column) const;
    TStagedCells ReadCells(const TImportSheet& sheet, int row,
                           const std::vector<TLoadingColumn>& columns) const;
    void ReadRows(const TImportSheet& sheet, const TRowSheet& def,
                  std::vector<TStagedRow>& rows) const;
    // Calls store(row, owner) for each row of a block sheet whose number in
    // column A is one of the owners (1 to `owners`), from row 7 until two
    // empty A cells.
    static void ForEachBlockRow(const TImportSheet& sheet, int owners,
                                const std::function<void(int row, int owner)>& store);
    void ReadBlocks(const TBlockSheet& def, std::vector<TStagedRow>& owners,
                    const std::function<void(const TImportSheet&, int row)>& check = nullptr) const;
    void ReadStiffness(const TImportSheet& sheet, int row, TStagedRow& staged) const;
    void ReadIncremental(const TImportSheet& sheet, int row, TStagedRow& staged) const;
    double Factor(TWorkbookQuantity quantity) const { return fFactors.Of(quantity); }

    // Held by reference, so the workbook must outlive this object.
    const TModelWorkbookImport& fWorkbook;
    TUnitFactors fFactors;
    // Must stay declared before fFlexible: members are initialised in declaration order, and
    // fFlexible's initialiser reads this one.
    bool fTwoD;
    bool fFlexible;
};

std::optional<TImportSheet> TLoadingImport::Find(const char* name) const {
    // An absent sheet is not an error here. The caller gets an empty optional and skips that part
    // of the loading; Load_Cases, which is required, is fetched directly in Stage instead.
    if (!fWorkbook.HasSheet(name))
        return std::nullopt;
    return fWorkbook.Sheet(name, "");
}

TStagedValue TLoadingImport::ReadValue(const TImportSheet& sheet, int row,
                                       const TLoadingColumn& column) const {
    const int at = column.SheetColumn;
    // A code cell decides whether the value applies. With CarriedOnZero set, the value is read
    // when the code is 0; without it, when the code is not 0. Otherwise zero is staged and the
    // value cell is not read, so whatever it contains cannot stop the import.
    if (column.CodeColumn != 0) {
        const bool zero = sheet.Integer(row, column.CodeColumn) == 0;
        if (zero != column.CarriedOnZero)
            return 0.0;
    }
    switch (column.Cell) {
    case TLoadingCell::Real: {
        const double value =
            sheet.Real(row, at) * (column.Quantity ? Factor(*column.Quantity) : 1.0);
        // Tested after the conversion, so a product that overflows is refused as well as a bad
        // cell.
        if (!std::isfinite(value))
            sheet.RefuseCell(row, at, "not a number");
        return value;
    }
    case TLoadingCell::Integer:
    case TLoadingCell::Flag:
        return sheet.Integer(row, at);
    case TLoadingCell::Text:
        break;
    }
    return sheet.Text(row, at);
}

TStagedCells TLoadingImport::ReadCells(const TImportSheet& sheet, int row,
                                       const std::vector<TLoadingColumn>& columns) const {
    TStagedCells cells;
    for (const TLoadingColumn& column : columns)
        cells.Set(column.TableColumn, ReadValue(sheet, row, column));
    return cells;
}

void TLoadingImport::ReadRows(const TImportSheet& sheet, const TRowSheet& def,
                              std::vector<TStagedRow>& rows) const {
    // Row i of the sheet becomes staged row i, which makes a case's number its position in the
    // sheet plus one, whatever column A says. The assignment replaces the whole cell list, so it
    // has to run before any reader that adds cells to the same rows.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].Cells = ReadCells(sheet, FirstDataRow + int(i), def.Columns);
}

void TLoadingImport::ForEachBlockRow(const TImportSheet& sheet, int owners,
                                     const std::function<void(int row, int owner)>& store) {
    // Blanks are counted consecutively and a filled cell resets the count. With A7 = 1, A8 empty,
    // A9 = 2 and A10 and A11 empty, rows 7 and 9 are offered and the walk ends at row 11.
    int blanks = 0;
    for (int row = FirstDataRow;; ++row) {
        if (sheet.IsEmpty(row, 1)) {
            if (++blanks == 2)
                return;
            continue;
        }
        blanks = 0;
        const int number = sheet.Integer(row, 1);
        // A number outside the range is passed over without an error. The owner handed to store is
        // zero-based, so 1 in the sheet becomes index 0.
        if (number >= 1 && number <= owners)
            store(row, number - 1);
    }
}

void TLoadingImport::ReadBlocks(
    const TBlockSheet& def, std::vector<TStagedRow>& owners,
    const std::function<void(const TImportSheet&, int row)>& check) const {
    const std::optional<TImportSheet> sheet = Find(def.Name);
    if (!sheet)
        return;
    // Rows of one owner need not be adjacent; they gather in its table in sheet order.
    ForEachBlockRow(*sheet, int(owners.size()), [&](int row, int owner) {
        if (check)
            check(*sheet, row);
        // Runs after the check, so a row that fails the check is refused before its cells are
        // converted.
        TStagedCells cells = ReadCells(*sheet, row, def.Columns);
        // The stored number is one-based again, to match the numbering used in the sheet.
        if (def.CaseNumberColumn >= 0)
            cells.Set(def.CaseNumberColumn, owner + 1);
        TStagedRow& staged = owners[std::size_t(owner)];
        TStagedTable& table = staged.Nested[def.TableColumn];
        // For a one-row table, a later row for the same owner replaces the earlier one instead of
        // adding to it. The count goes straight into the owner's cells, hence the -1 in the table.
        if (def.OneRow) {
            table = {1, {std::move(cells)}, -1};
            staged.Cells.Set(def.CountColumn, 1);
            return;
        }
        // Tested before adding, so exactly Limit rows are accepted and the next one is refused.
        if (table.RowCount == def.Limit) {
            // The definition is recognised by its address, so ReadBlocks must be given the object
            // CombFactorsSheet() returns, not a copy.
            const char* what = &def == &CombFactorsSheet() ? "load combination " : "load case ";
            Refuse("Row " + std::to_string(row) + " of sheet " + sheet->Name() + " gives " + what +
                   std::to_string(owner + 1) + " more than " + std::to_string(def.Limit) +
                   " rows (cell A" + std::to_string(row) + ")");
        }
        table.CountColumn = def.CountColumn;
        table.Rows.push_back(std::move(cells));
        table.RowCount = int(table.Rows.size());
    });
}

// Builds a fresh table for each sheet row, so a later row for the same case replaces the earlier
// factors entirely. Option 0 stores none, option 1 the n load factors, and option 2 those factors
// followed by the elastic rows.
void TLoadingImport::ReadStiffness(const TImportSheet& sheet, int row, TStagedRow& staged) const {
    const int option = sheet.Integer(row, 2);
    if (option < 0 || option > 2)
        sheet.RefuseCell(row, 2, "not a foundation-stiffness option (0, 1 or 2)");
    staged.Cells.Set(CaseCol::ComputeStiff, option);
    TStagedTable table;
    if (option == 0) {
        staged.Cells.Set(CaseCol::FoundStiffNumber, 0);
        staged.Nested[CaseCol::FoundStiff] = table;
        return;
    }
    staged.Cells.Set(CaseCol::DiagonalStiff, sheet.Integer(row, 3));
    const int n = sheet.Integer(row, 12);
    // Checked before the table is sized, since n sets both its length and how many columns are
    // read.
    if (n < 0 || n > kMostStiffnessFactors)
        sheet.RefuseCell(row, 12, "not a number of load factors (0 to 10)");
    const bool elastic = option == 2;
    // For n = 3 with the elastic option there are 15 rows: 0 to 2 the factors, 3 column E, 4
    // column G, 5 to 10 one for each possible target, and 11 to 14 columns J, K, D and F.
    table.Resize(elastic ? n + kElasticRows : n);
    const auto set = [&](int r, double value) { table.Rows[std::size_t(r)].Set(0, value); };
    for (int j = 0; j < n; ++j)
        set(j, sheet.Real(row, kStiffnessFactorColumn + j));
    if (elastic) {
        set(n, sheet.Real(row, 5));
        const double target = sheet.Real(row, 7);
        set(n + 1, target);
        // One of the six target rows is filled. With n = 3 and target 4, that is row 3 + 1 + 4 =
        // 8, taken from column I. Targets 1 to 3 use column H and are converted as lengths; 4 to 6
        // are stored unconverted. A target such as 2.5 fills none of the six.
        const int d = int(target);
        if (double(d) == target && d >= 1 && d <= 3)
            set(n + 1 + d, sheet.Real(row, 8) * Factor(TWorkbookQuantity::LengthInches));
        else if (double(d) == target && d >= 4 && d <= 6)
            set(n + 1 + d, sheet.Real(row, 9));
        set(n + 8, sheet.Real(row, 10));
        set(n + 9, sheet.Real(row, 11));
        set(n + 10, sheet.Real(row, 4));
        set(n + 11, sheet.Real(row, 6));
    }
    // The count includes the elastic rows, so it is n + 12 for option 2 and not the n typed in the
    // sheet.
    staged.Cells.Set(CaseCol::FoundStiffNumber, table.RowCount);
    staged.Nested[CaseCol::FoundStiff] = std::move(table);
}

void TLoadingImport::ReadIncremental(const TImportSheet& sheet, int row, TStagedRow& staged) const {
    const int perform = sheet.Integer(row, 2);
    staged.Cells.Set(CaseCol::PushOverKode, perform);
    TStagedTable table;
    // Any value other than 0 goes on to read the points and constants.
    if (perform == 0) {
        staged.Cells.Set(CaseCol::PushOverNumber, 0);
        staged.Nested[CaseCol::PushOverFactors] = table;
        return;
    }
    const int m = sheet.Integer(row, 3);
    if (m < 0 || m > kMostPushOverFactors)
        sheet.RefuseCell(row, 3, "not a number of push-over points (0 to 25)");
    staged.Cells.Set(CaseCol::PushOverNumber, m);
    // Relies on the table columns from ConstantUx on being consecutive and in the same order as
    // sheet columns D to J.
    for (int k = 0; k < kPushOverConstants; ++k)
        staged.Cells.Set(CaseCol::ConstantUx + k, sheet.Integer(row, 4 + k));
    table.Resize(m);
    for (int j = 0; j < m; ++j)
        table.Rows[std::size_t(j)].Set(0, sheet.Real(row, kPushOverFactorColumn + j));
    staged.Nested[CaseCol::PushOverFactors] = std::move(table);
}

TStagedLoading TLoadingImport::Stage() {
    const TImportSheet cases = fWorkbook.Sheet(
        LoadCasesSheet().Name, "There is no Load_Cases sheet in the currrent file\rPlease check");
    const std::optional<TImportSheet> combs = Find(LoadCombSheet().Name);
    // Counted first, because n sizes the staged rows, bounds the case numbers accepted in the
    // block sheets and limits the cases a combination may name.
    const int n = CountRows(cases, "load cases");
    if (n == 0)
        Refuse("No load cases are defined in the current file");
    const int m = combs ? CountRows(*combs, "load combinations") : 0;

    TStagedLoading staged{fWorkbook.Parameters(), std::vector<TStagedRow>(std::size_t(n)),
                          std::vector<TStagedRow>(std::size_t(m))};
    // Has to come before the block sheets: it overwrites each row's cells, while they append
    // counts and options. Appended values are stored later and so win over a Load_Cases value for
    // the same column.
    ReadRows(cases, LoadCasesSheet(), staged.Cases);
    ReadBlocks(ConcLoadsSheet(fTwoD), staged.Cases);
    // With a flexible cap, the displacement, stiffness and push-over sheets are ignored even if
    // present, and the flexible-cap sheets further down are read instead.
    if (!fFlexible) {
        ReadBlocks(SpecDispSheet(fTwoD), staged.Cases);
        using TRead = void (TLoadingImport::*)(const TImportSheet&, int, TStagedRow&) const;
        const std::pair<const char*, TRead> options[] = {
            {StiffnessSheetName, &TLoadingImport::ReadStiffness},
            {IncrementalSheetName, &TLoadingImport::ReadIncremental}};
        for (const auto& option : options) {
            const std::optional<TImportSheet> sheet = Find(option.first);
            const TRead read = option.second;
            if (sheet)
                ForEachBlockRow(*sheet, n, [&](int row, int owner) {
                    (this->*read)(*sheet, row, staged.Cases[std::size_t(owner)]);
                });
        }
    }
    ReadBlocks(DistLoadsSheet(fTwoD), staged.Cases);
    ReadBlocks(SoilMoveSheet(fTwoD), staged.Cases);
    if (fFlexible)
        for (const TBlockSheet& def : FlexibleCapSheets())
            ReadBlocks(def, staged.Cases);
    // Again before the factors sheet, for the same reason. Without a combinations sheet m is 0, so
    // no factor row finds an owner.
    if (combs)
        ReadRows(*combs, LoadCombSheet(), staged.Combs);
    ReadBlocks(CombFactorsSheet(), staged.Combs,
               [n](const TImportSheet& sheet, int row) {
                   // Column C must name a case that was counted; with n = 5, both 0 and 6 are
                   // refused. Rows whose combination number is out of range never reach this test.
                   const int c = sheet.Integer(row, 3);
                   if (c < 1 || c > n)
                       sheet.RefuseCell(row, 3, "not a load case (1 to " + std::to_string(n) + ")");
               });
    return staged;
}

void StoreCells(TGridTable& table, int row, const TStagedCells& cells) {
    // Written in the order they were set, which is what makes a later value for a column win.
    for (const auto& [column, value] : cells.Cells) {
        if (const int* i = std::get_if<int>(&value))
            table.SetIntValue(column, row, *i);
        else if (const double* x = std::get_if<double>(&value))
            table.SetFloatValue(column, row, *x);
        else
            table.SetStringValue(column, row, std::get<std::string>(value));
    }
}

// The rows replace the table's rows; a table without rows keeps its MinRows
// rows of defaults, none of them counted.
void StoreRows(TGridTable& table, const std::vector<TStagedRow>& rows,
               std::span<const int> nestedColumns) {
    // Going through zero drops the old rows first, so columns the import does not set cannot keep
    // values from the previous loading.
    table.SetRowCount(0);
    table.SetRowCount(rows.empty() ? table.MinRows() : int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = int(r);
        for (int column : nestedColumns)
            NestedTable(table, column, row).SetRowCount(0);
        for (const auto& [column, staged] : rows[r].Nested) {
            TGridTable& nested = NestedTable(table, column, row);
            // The rows must exist before their cells are written.
            nested.SetRowCount(staged.RowCount);
            for (std::size_t k = 0; k < staged.Rows.size(); ++k)
                StoreCells(nested, int(k), staged.Rows[k]);
            if (staged.CountColumn >= 0)
                table.SetIntValue(staged.CountColumn, row, staged.RowCount);
        }
        StoreCells(table, row, rows[r].Cells);
    }
}

void StoreLoading(const TStagedLoading& staged, TGroupData& model, TMainTables& tables) {
    StoreParameters(staged.Parameters, model);
    StoreRows(*tables.LoadCases, staged.Cases, kCaseTables);
    // The number of imported rows, not the table's row count: with no combinations the table keeps
    // its minimum rows while NLCOMBS is 0.
    model.NLCASES = int(staged.Cases.size());
    StoreRows(*tables.LoadComb, staged.Combs, kCombTables);
    model.NLCOMBS = int(staged.Combs.size());
    MainServices().SetDataChanged(true);
}

std::string CompletionMessage(const TGroupData& model) {
    return "Import of Loading from Excel is completed\rNumber of Load Cases : " +
           std::to_string(model.NLCASES) + "\r" +
           "Number of Load Comb. : " + std::to_string(model.NLCOMBS) + "\r" +
           "Please check Imported Loading";
}

} // namespace

bool LoadingFromExcel(TGroupData& model, TMainTables& tables, const std::string& fileName) {
    return RunModelWorkbookImport(fileName, model, [&](const TModelWorkbookImport& workbook) {
        // Stage returns only when the sheets have been read and checked. A refusal leaves this
        // lambda here, before the tables are changed or the completion message is shown.
        const TStagedLoading staged = TLoadingImport(workbook, model).Stage();
        StoreLoading(staged, model, tables);
        ShowInformation(CompletionMessage(model));
    });
}
