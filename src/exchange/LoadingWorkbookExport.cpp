/*
 * Builds the loading workbook in memory from the model's load tables and, through LoadingToExcel,
 * saves it. A one-shot TLoadingExport adds the sheets first, then writes headings, cases and
 * combinations; that order matters because the writers look their sheets up by name. Whether the
 * cap is flexible decides which sheets exist, and the later steps branch on the same flag. Each
 * block sheet has its own next free row in a shared map, so the blocks of successive cases stack
 * up with an empty row between them. Most cells follow the sheet descriptions, while the stiffness
 * and incremental rows are placed by hand. Cases whose stiffness table cannot be laid out are
 * collected and returned with the workbook.
 */
#include "exchange/LayoutSheets.h"
#include "exchange/LoadingSheets.h"
#include "exchange/LoadingWorkbook.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace {

constexpr int kLastNoteRow = 13; // the labels of column B centred down to it

// The foundation-stiffness table: n factors (nonlinear option, at most 10
// rows), or n factors and the twelve rows of the equivalent elastic option.
constexpr int kMostNonlinearRows = 10;
// The row count alone tells the two options apart: 7 rows are seven nonlinear factors, 15 rows are
// three factors and these twelve. Eleven rows fit neither, being one too many for the first and
// one too few for the second.
constexpr int kElasticRows = 12;
constexpr int kStiffnessFactorColumn = 13;  // M: factor 1
constexpr int kLastPaddedFactorColumn = 22; // V: factor 10
constexpr int kPushOverFactorColumn = 11;   // K: factor 1
// Headings for 25 factors from column 11 reach column 35 (AI), which is where the heading block of
// the incremental sheet ends.
constexpr int kPushOverFactors = 25;

std::vector<TWorkbookNote> Notes(bool flexible) {
    return {
        {"i", "Follow template to enter loading data"},
        {"ii", "Excel template will not check consistency of data"},
        {"iii", "Program may crash if loading data is not consistent"},
        {"iv", "Do not leave a blank line (except at the end) for Load_Cases and Load_Comb pages"},
        {"v", "Leave a blank line to separate data for load cases in pages:"},
        {" ", flexible
                  ? "Conc.Loads, Spec.Disp, Stiffness, Incremental, Dist.Loads_Piles, Soil_Move, "
                    "Conc.Loads_Nodes, Dist.Loads_Plates, and Dist.Loads_Beams"
                  : "Conc.Loads, Spec.Disp, Stiffness, Incremental, Dist.Load_Piles and Soil_Move"},
        {"vi", "Leave a blank line to separate data for load combinations in page Comb_Factors"},
        {"vii", "Leave at least two blank lines to indicate end of data in pages:"},
        {" ", flexible
                  ? "Conc.Loads, Spec.Disp, Stiffness, Incremental, Dist.Load_Piles, Soil_Move "
                    "Conc.Loads_Nodes, Dist.Loads_Plates, Dist.Loads_Beams, and Comb_Factors"
                  : "Conc.Loads, Spec.Disp, Stiffness, Incremental, Dist.Load_Piles, Soil_Move and "
                    "Comb_Factors"},
        {"viii", "Data in some pages is optional, please see template example"},
        {"ix ", "Data in all pages start in Row 7"},
    };
}

void WriteTitles(TWorksheet& sheet, const std::vector<TLoadingTitle>& titles) {
    for (const TLoadingTitle& title : titles) {
        // A single cell name such as "D2" gives a block of one cell, so its first row and column
        // are the cell itself.
        const TCellBlock place = TCellBlock::Named(title.Cell);
        sheet.SetText(place.FirstRow, place.FirstColumn, title.Text);
        sheet.SetBold(place);
    }
}

std::vector<TColumnHeading> HeadingsOf(const std::vector<TLoadingColumn>& columns) {
    std::vector<TColumnHeading> headings;
    for (const TLoadingColumn& column : columns)
        headings.push_back({column.SheetColumn, column.Heading});
    return headings;
}

// The code that decides whether a column's value is carried, as the table
// holds it.
int CodeOf(const TLoadingColumn& column, const std::vector<TLoadingColumn>& columns,
           const TGridTable& table, int row) {
    // CodeColumn names a sheet column, so the description that stands there is found first and its
    // table column is read. For UX on the nodal displacement sheet, CodeColumn 6 leads to Code UX
    // and so to table column 3.
    for (const TLoadingColumn& code : columns)
        if (code.SheetColumn == column.CodeColumn)
            return table.GetIntValue(code.TableColumn, row);
    return 0;
}

bool Carried(const TLoadingColumn& column, const std::vector<TLoadingColumn>& columns,
             const TGridTable& table, int row) {
    if (column.CodeColumn == 0)
        return true;
    // Compares two truths: whether the code is 0 and whether 0 is what carries the value. With
    // CarriedOnZero set, code 0 gives true == true and the value is written, while code 1 gives
    // false == true and it is not. With it clear, the results swap.
    return (CodeOf(column, columns, table, row) == 0) == column.CarriedOnZero;
}

// Holds the workbook under construction and refers to the model and its tables, which must outlive
// it. One object serves one export, since Build moves the results out.
class TLoadingExport {
public:
    // Both load tables are dereferenced here, so they must exist. The dimension and cap flags are
    // read once, which keeps the sheet names the same from adding the sheets to filling them.
    TLoadingExport(TGroupData& model, TMainTables& tables)
        : fBook(TModelWorkbookKind::Loading, model), fModel(model), fCases(*tables.LoadCases),
          fCombs(*tables.LoadComb), fTwoD(IsTwoD(model)), fFlexible(HasFlexibleCap(model)) {}

    // The && lets it be called only on a temporary or a moved object, because the workbook and the
    // list of skipped cases are moved out and leave the object spent.
    TLoadingWorkbook Build() &&;

private:
    void AddSheets();
    void WriteHeadings();
    void WriteBlockHeadings(const TBlockSheet& def);
    void WriteStiffnessHeadings();
    void WriteIncrementalHeadings();
    void WriteCases();
    void WriteCombinations();
    void WriteRowSheetRow(const TRowSheet& def, const TGridTable& table, int row);
    void WriteBlock(const TBlockSheet& def, const TGridTable& owner, int row);
    void WriteStiffness(int row);
    void WriteIncremental(int row);
    void WriteValue(TWorksheet& sheet, int sheetRow, const TLoadingColumn& column,
                    const std::vector<TLoadingColumn>& columns, const TGridTable& table, int row);
    // Dereferences the lookup at once, so the name must be one that AddSheets has added for this
    // model.
    TWorksheet& Sheet(const char* name) { return *fBook.Workbook().Worksheet(name); }
    // The next free row of a block sheet, from row 7.
    int& NextRow(const char* name) {
        // try_emplace inserts the first data row only when the sheet has no entry yet; otherwise
        // it returns the row reached so far. References into a std::map survive later insertions,
        // so a writer can hold the result and advance it in place.
        return fNextRows.try_emplace(name, FirstDataRow).first->second;
    }

    TModelWorkbook fBook;
    TGroupData& fModel;
    TGridTable& fCases;
    TGridTable& fCombs;
    bool fTwoD;
    // Set, the five cap sheets exist; clear, the stiffness, incremental and specified-displacement
    // sheets do. AddSheets, WriteHeadings and WriteCases have to branch on it alike.
    bool fFlexible;
    // Keyed by sheet name as a std::string, so lookups compare the text and not the pointer passed
    // in.
    std::map<std::string, int> fNextRows;
    // Case numbers as the user sees them, from 1, not row indices.
    std::vector<int> fUnexportedStiffness;
};

TLoadingWorkbook TLoadingExport::Build() && {
    AddSheets();
    fBook.WriteSummary();
    // The notes count as data whatever the model holds. The other sheets are marked only by the
    // writers that put rows into them, so a sheet with nothing but headings stays unmarked.
    fBook.MarkData(CommentsSheetName);
    WriteHeadings();
    WriteCases();
    WriteCombinations();
    return {std::move(fBook), std::move(fUnexportedStiffness)};
}

// Each sheet goes in as sheet 2, so the last added stands first.
void TLoadingExport::AddSheets() {
    TModelWorkbook::WriteNotes(fBook.AddCommentsSheet(kLastNoteRow), Notes(fFlexible));
    fBook.AddSheet(CombFactorsSheet().Name);
    fBook.AddSheet(LoadCombSheet().Name);
    // Reversed because of the insertion at the front: the five sheets end up in the order of
    // FlexibleCapSheets, nodal displacements first.
    if (fFlexible)
        for (const TBlockSheet& def : FlexibleCapSheets() | std::views::reverse)
            fBook.AddSheet(def.Name);
    fBook.AddSheet(SoilMoveSheet(fTwoD).Name);
    fBook.AddSheet(DistLoadsSheet(fTwoD).Name);
    if (!fFlexible) {
        fBook.AddSheet(IncrementalSheetName);
        fBook.AddSheet(StiffnessSheetName);
        fBook.AddSheet(SpecDispSheet(fTwoD).Name);
    }
    fBook.AddSheet(ConcLoadsSheet(fTwoD).Name);
    fBook.AddSheet(LoadCasesSheet().Name);
}

void TLoadingExport::WriteHeadings() {
    for (const TRowSheet* def : {&LoadCasesSheet(), &LoadCombSheet()}) {
        TWorksheet& sheet = Sheet(def->Name);
        sheet.SetText(FirstHeadingRow, 1, "N");
        std::vector<TColumnHeading> headings = HeadingsOf(def->Columns);
        // Comparing addresses works because the accessor returns the same static object each time.
        // Only the case sheet has the presence columns, and they are added here since def->Columns
        // leaves them out.
        if (def == &LoadCasesSheet())
            for (const TPresenceColumn& presence : LoadCasesPresence())
                headings.push_back(
                    {presence.SheetColumn, {presence.Heading[0], presence.Heading[1]}});
        fBook.WriteHeadings(sheet, headings);
        TModelWorkbook::FormatHeadings(sheet, TCellBlock::Named(def->Headings));
        WriteTitles(sheet, def->Titles);
    }
    // Sheets that every model has; the flag below adds the others. The order of this list has no
    // effect on the workbook, since each heading block goes to its sheet by name.
    std::vector<const TBlockSheet*> blocks{&ConcLoadsSheet(fTwoD), &DistLoadsSheet(fTwoD),
                                           &SoilMoveSheet(fTwoD), &CombFactorsSheet()};
    if (!fFlexible) {
        blocks.push_back(&SpecDispSheet(fTwoD));
        WriteStiffnessHeadings();
        WriteIncrementalHeadings();
    } else {
        for (const TBlockSheet& def : FlexibleCapSheets())
            blocks.push_back(&def);
    }
    for (const TBlockSheet* def : blocks)
        WriteBlockHeadings(*def);
}

void TLoadingExport::WriteBlockHeadings(const TBlockSheet& def) {
    TWorksheet& sheet = Sheet(def.Name);
    std::vector<TColumnHeading> headings{{1, {def.CaseHeading}}};
    // Without an index heading, column B is described in def.Columns instead, as the X kind of the
    // specified displacements is. Adding an entry here regardless would give that column two
    // headings.
    if (def.IndexHeading)
        headings.push_back({2, {def.IndexHeading}});
    // The range-for keeps the temporary vector alive for the whole loop, so its entries can be
    // moved out.
    for (TColumnHeading& heading : HeadingsOf(def.Columns))
        headings.push_back(std::move(heading));
    fBook.WriteHeadings(sheet, headings);
    TModelWorkbook::FormatHeadings(sheet, TCellBlock::Named(def.Headings));
    WriteTitles(sheet, def.Titles);
}

void TLoadingExport::WriteStiffnessHeadings() {
    TWorksheet& sheet = Sheet(StiffnessSheetName);
    std::vector<TColumnHeading> headings{
        {1, {" Load Case "}},
        {2, {" Compute ", " Stiffness "}},
        {3, {" Diagonal ", " Stiffness "}},
        {4, {"  Axial  ", "  Force  "}},
        {5, {" Load or ", "Deflection"}},
        {6, {" Scale ", "Only DOF"}},
        {7, {" Target ", "DOF"}},
        {8, {" Target ", "Disp.", TWorkbookQuantity::LengthInches}},
        {9, {" Target ", "Rotat.", "(rad)"}},
        {10, {"Tolerance"}},
        {11, {" Max. ", " Iter. "}},
        {12, {" Number ", "Points"}},
    };
    // Ten headings, Factor 1 in column 13 (M) to Factor 10 in 22 (V), which closes the block
    // A4:V6.
    for (int k = 0; k < kMostNonlinearRows; ++k)
        headings.push_back({kStiffnessFactorColumn + k, {"Factor " + std::to_string(k + 1)}});
    fBook.WriteHeadings(sheet, headings);
    TModelWorkbook::FormatHeadings(sheet, TCellBlock::Named("A4:V6"));
    WriteTitles(sheet, {{"B2", "NonLinear Option"}, {"G2", "Equivalent Elastic Option"}});
}

void TLoadingExport::WriteIncrementalHeadings() {
    TWorksheet& sheet = Sheet(IncrementalSheetName);
    std::vector<TColumnHeading> headings{
        {1, {" Load Case "}}, {2, {" Incremental ", " Analysis "}}, {3, {" Number ", "Points"}}};
    // The order is that of the seven consecutive LoadCases columns from ConstantUx, which
    // WriteIncremental copies by offset. Reordering one without the other would put values under
    // the wrong headings.
    const char* constants[] = {" Ux/Fx ", " Uy/Fy ", " Rz/Mz ", " Uz/Fz ",
                               " Ry/My ", " Rx/Mx ", " DL "};
    for (int k = 0; k < 7; ++k)
        headings.push_back({4 + k, {" Constant ", constants[k]}});
    for (int k = 0; k < kPushOverFactors; ++k)
        headings.push_back({kPushOverFactorColumn + k, {"Factor " + std::to_string(k + 1)}});
    fBook.WriteHeadings(sheet, headings);
    TModelWorkbook::FormatHeadings(sheet, TCellBlock::Named("A4:AI6"));
    sheet.SetBold(TCellBlock::Named("B2"));
    WriteTitles(sheet, {{"G2", "Incremental/Pushover Analysis"}});
}

void TLoadingExport::WriteValue(TWorksheet& sheet, int sheetRow, const TLoadingColumn& column,
                                const std::vector<TLoadingColumn>& columns, const TGridTable& table,
                                int row) {
    const int at = column.SheetColumn;
    // The table may still hold a number that its code does not select. It goes out as 0, so the
    // sheet shows only the value in force.
    if (!Carried(column, columns, table, row)) {
        WriteInteger(sheet, sheetRow, at, 0);
        return;
    }
    switch (column.Cell) {
    case TLoadingCell::Real: {
        double value = table.GetFloatValue(column.TableColumn, row);
        // Only quantities that contain a force pass through AdjustLoad: FX is adjusted, Coord. X
        // and a plain factor are written as the table holds them.
        if (column.Quantity && HoldsForce(*column.Quantity))
            value = fModel.AdjustLoad(value);
        WriteReal(sheet, sheetRow, at, value);
        return;
    }
    case TLoadingCell::Integer:
        WriteInteger(sheet, sheetRow, at, table.GetIntValue(column.TableColumn, row));
        return;
    case TLoadingCell::Flag:
        // Codes such as 2 or -1 also become 1.
        WriteInteger(sheet, sheetRow, at, table.GetIntValue(column.TableColumn, row) != 0 ? 1 : 0);
        return;
    case TLoadingCell::Text:
        // Stays text even when it looks like a number, because the same column can hold "ALL" or
        // the name of a set.
        WriteText(sheet, sheetRow, at, table.GetStringValue(column.TableColumn, row));
        return;
    }
}

void TLoadingExport::WriteRowSheetRow(const TRowSheet& def, const TGridTable& table, int row) {
    TWorksheet& sheet = Sheet(def.Name);
    // Table row and sheet row match one to one, row 0 on the first data row, so these sheets need
    // no entry in fNextRows and have no empty rows between cases.
    const int sheetRow = FirstDataRow + row;
    WriteRunningNumber(sheet, sheetRow, row + 1);
    for (const TLoadingColumn& column : def.Columns)
        WriteValue(sheet, sheetRow, column, def.Columns, table, row);
}

void TLoadingExport::WriteBlock(const TBlockSheet& def, const TGridTable& owner, int row) {
    const int rows = RowsInUse(owner, row, def);
    if (rows <= 0)
        return;
    // A positive result from RowsInUse guarantees that the nested table is there, so the early
    // return above must stay ahead of this line.
    const TGridTable& table = *owner.GetDataValue(def.TableColumn, row);
    TWorksheet& sheet = Sheet(def.Name);
    int& next = NextRow(def.Name);
    for (int r = 0; r < rows; ++r) {
        // Every row repeats the number of its case, counted from 1, and does not leave it to the
        // first row of the block.
        WriteInteger(sheet, next + r, 1, row + 1);
        if (def.IndexHeading)
            WriteInteger(sheet, next + r, 2, r + 1);
        for (const TLoadingColumn& column : def.Columns)
            WriteValue(sheet, next + r, column, def.Columns, table, r);
    }
    // The extra 1 leaves the empty row that separates blocks. A first case with 3 rows fills rows
    // 7 to 9, and the next block starts at 7 + 3 + 1 = 11. A case without rows returns earlier and
    // uses up none.
    next += rows + 1;
    fBook.MarkData(def.Name);
}

// The rows of a case's push-over or foundation-stiffness factors in use:
// all the table holds while the case's option is on.
int FactorRows(const TGridTable& cases, int row, int optionColumn, int tableColumn) {
    // Unlike in RowsInUse, the option column is only a switch and does not limit the rows: an
    // option of 1 over a table of 15 rows gives 15.
    const TGridTable* table = cases.GetDataValue(tableColumn, row);
    return table && cases.GetIntValue(optionColumn, row) > 0 ? table->RowCount() : 0;
}

void TLoadingExport::WriteStiffness(int row) {
    const int rows = FactorRows(fCases, row, CaseCol::FoundStiffNumber, CaseCol::FoundStiff);
    if (rows <= 0)
        return;
    // Checked before a sheet row is taken, so a skipped case leaves no gap on the sheet; its
    // number goes into the completion note instead.
    if (rows == kMostNonlinearRows + 1) {
        fUnexportedStiffness.push_back(row + 1);
        return;
    }
    const TGridTable& table = *fCases.GetDataValue(CaseCol::FoundStiff, row);
    const auto at = [&](int r) { return table.GetFloatValue(0, r); };
    const bool elastic = rows > kMostNonlinearRows;
    // n counts the factors alone: 15 rows give 15 - 12 = 3, and 7 rows are taken whole.
    const int n = elastic ? rows - kElasticRows : rows;
    TWorksheet& sheet = Sheet(StiffnessSheetName);
    int& next = NextRow(StiffnessSheetName);
    const int r = next;
    WriteInteger(sheet, r, 1, row + 1);
    WriteInteger(sheet, r, 2, elastic ? 2 : 1);
    WriteInteger(sheet, r, 3, fCases.GetIntValue(CaseCol::DiagonalStiff, row));
    // Zeros first, so that a nonlinear row has values in all the elastic columns. The elastic
    // branch then overwrites them, except for the target column its degree of freedom does not
    // use.
    for (int c = 4; c <= 11; ++c)
        WriteInteger(sheet, r, c, 0);
    if (elastic) {
        // The twelve rows after the factors are not in sheet order. With n = 3, row 3 is the load
        // or deflection choice, 4 the target degree of freedom, 5 to 10 the six target values, 11
        // the tolerance, 12 the iterations, 13 the axial force and 14 the scale option.
        WriteReal(sheet, r, 4, at(n + 10));
        WriteReal(sheet, r, 5, at(n));
        WriteReal(sheet, r, 6, at(n + 11));
        const double target = at(n + 1);
        WriteReal(sheet, r, 7, target);
        const int d = int(target);
        // The target is stored as a real, so it must be a whole number from 1 to 6 before it can
        // pick a row. A 2.5 truncates to 2, differs from it, and leaves both target cells with
        // empty text in place of the zeros.
        if (double(d) != target || d < 1 || d > 6) {
            sheet.SetText(r, 8, "");
            sheet.SetText(r, 9, "");
        } else {
            // Targets 1 to 3 are displacements (column 8), 4 to 6 rotations (column 9). With n = 3
            // and target 5, row 3 + 1 + 5 = 9 goes to column 9 and column 8 keeps its 0.
            WriteReal(sheet, r, d <= 3 ? 8 : 9, at(n + 1 + d));
        }
        WriteReal(sheet, r, 10, at(n + 8));
        WriteReal(sheet, r, 11, at(n + 9));
    }
    WriteInteger(sheet, r, 12, n);
    for (int j = 0; j < n; ++j)
        WriteReal(sheet, r, kStiffnessFactorColumn + j, at(j));
    // Pads the unused factor columns up to V: with n = 4, columns 17 to 22 get 0. With ten or more
    // factors the loop does not run.
    for (int c = kStiffnessFactorColumn + n; c <= kLastPaddedFactorColumn; ++c)
        WriteInteger(sheet, r, c, 0);
    next += 2;
    fBook.MarkData(StiffnessSheetName);
}

void TLoadingExport::WriteIncremental(int row) {
    // The same conditions as in FactorRows with the push-over columns, so a case gets a row here
    // exactly when its push-over presence mark is 1, provided the cap is not flexible.
    if (fCases.GetIntValue(CaseCol::PushOverKode, row) <= 0)
        return;
    const TGridTable* table = fCases.GetDataValue(CaseCol::PushOverFactors, row);
    const int m = table ? table->RowCount() : 0;
    if (m <= 0)
        return;
    TWorksheet& sheet = Sheet(IncrementalSheetName);
    int& next = NextRow(IncrementalSheetName);
    const int r = next;
    WriteInteger(sheet, r, 1, row + 1);
    // Constant, because a case whose option is off has already returned.
    WriteInteger(sheet, r, 2, 1);
    WriteInteger(sheet, r, 3, m);
    for (int k = 0; k < 7; ++k)
        WriteInteger(sheet, r, 4 + k, fCases.GetIntValue(CaseCol::ConstantUx + k, row));
    for (int j = 0; j < m; ++j)
        WriteReal(sheet, r, kPushOverFactorColumn + j, table->GetFloatValue(0, j));
    next += 2;
    fBook.MarkData(IncrementalSheetName);
}

void TLoadingExport::WriteCases() {
    // NLCASES and the table can disagree. With NLCASES 5 and 3 table rows, three cases are
    // written, and the count cell says 3 too.
    const int cases = std::clamp(fModel.NLCASES, 0, fCases.RowCount());
    const TRowSheet& def = LoadCasesSheet();
    if (cases > 0) {
        const TCellBlock count = TCellBlock::Named(def.CountCell);
        WriteInteger(Sheet(def.Name), count.FirstRow, count.FirstColumn, cases);
    }
    for (int row = 0; row < cases; ++row) {
        WriteRowSheetRow(def, fCases, row);
        TWorksheet& sheet = Sheet(def.Name);
        const int stiffness =
            FactorRows(fCases, row, CaseCol::FoundStiffNumber, CaseCol::FoundStiff);
        const int pushOver =
            FactorRows(fCases, row, CaseCol::PushOverKode, CaseCol::PushOverFactors);
        // Must stay in the order of LoadCasesPresence, since the loop below takes the sheet column
        // of mark k from its entry k.
        const int presence[] = {stiffness, pushOver, RowsInUse(fCases, row, DistLoadsSheet(fTwoD)),
                                RowsInUse(fCases, row, SoilMoveSheet(fTwoD))};
        for (std::size_t k = 0; k < std::size(presence); ++k)
            WriteInteger(sheet, FirstDataRow + row, LoadCasesPresence()[k].SheetColumn,
                         presence[k] > 0 ? 1 : 0);
        fBook.MarkData(def.Name);
        // The order of the sheets within a case is free, as each keeps its own next row. What puts
        // the blocks in case order is the outer loop.
        WriteBlock(ConcLoadsSheet(fTwoD), fCases, row);
        WriteBlock(DistLoadsSheet(fTwoD), fCases, row);
        WriteBlock(SoilMoveSheet(fTwoD), fCases, row);
        if (fFlexible) {
            for (const TBlockSheet& cap : FlexibleCapSheets())
                WriteBlock(cap, fCases, row);
        } else {
            WriteStiffness(row);
            WriteIncremental(row);
            WriteBlock(SpecDispSheet(fTwoD), fCases, row);
        }
    }
}

void TLoadingExport::WriteCombinations() {
    const int combs = std::clamp(fModel.NLCOMBS, 0, fCombs.RowCount());
    if (combs <= 0)
        return;
    const TRowSheet& def = LoadCombSheet();
    const TCellBlock count = TCellBlock::Named(def.CountCell);
    WriteInteger(Sheet(def.Name), count.FirstRow, count.FirstColumn, combs);
    for (int row = 0; row < combs; ++row) {
        WriteRowSheetRow(def, fCombs, row);
        // The owner is the combination table, so column A of the factor sheet holds the number of
        // the combination.
        WriteBlock(CombFactorsSheet(), fCombs, row);
    }
    fBook.MarkData(def.Name);
}

} // namespace

TLoadingWorkbook LoadingWorkbook(TGroupData& model, TMainTables& tables) {
    // Build runs on the temporary, as its && requires; the workbook leaves by move before the
    // temporary is destroyed.
    return TLoadingExport(model, tables).Build();
}

std::string UnexportedStiffnessNote(const std::vector<int>& cases) {
    // An empty note still means a successful export; LoadingToExcel signals failure with nullopt,
    // so callers must tell the two apart.
    if (cases.empty())
        return "";
    std::string list;
    // The comma goes in front of every number but the first: cases 2 and 5 give "2, 5".
    for (int c : cases)
        list += (list.empty() ? "" : ", ") + std::to_string(c);
    return "Foundation stiffness of load case(s) " + list + " could not be exported\r";
}

std::optional<std::string> LoadingToExcel(TGroupData& model, TMainTables& tables,
                                          const std::string& fileName) {
    // Covers both building and saving. An Exception from either is shown to the user and turned
    // into nullopt, while exceptions of unrelated types pass on to the caller.
    try {
        TLoadingWorkbook workbook = LoadingWorkbook(model, tables);
        workbook.Book.Save(fileName);
        return UnexportedStiffnessNote(workbook.UnexportedStiffness);
    } catch (const Exception& error) {
        ShowError("Export to Excel failed.\r" + error.Message() + "\rPlease check and try again");
        return std::nullopt;
    }
}
