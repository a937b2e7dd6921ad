#include "model/InputFileCells.h"
#include "model/InputFileReading.h"
#include "model/InputFileRows.h"
#include "model/InputFileSections.h"

#include <algorithm>
#include <span>

namespace {

// The output-variable row: the file has always held its first 25 switches;
// a load case's line also carries the last four, which older files lack.
constexpr int kStoredSwitches = 25;
constexpr int kCaseSwitches = 29;

// Columns of LoadCases and LoadComb alike.
constexpr int kStatus = 1;
constexpr int kName = 11;

// LoadCases columns.
constexpr int kFoundStiffNumber = 13;
constexpr int kFoundStiff = 21;
constexpr int kOutputVars = 30;
constexpr int kSpecifiedDisp = 31;
constexpr int kDispLoads = 32;
constexpr int kPushOverNumber = 35;
constexpr int kPushOverFactors = 36;

// LoadComb columns.
constexpr int kCombCaseCount = 14;
constexpr int kCombCases = 15;
constexpr int kCombOutputVars = 23;

// A count column of a load case, the table of rows it counts, and how a row
// of that table is written: its lines, each a list of columns in file order.
// The reference column names a pile, node, element or set as one word.
struct TCountedTable {
    int CountCol;
    int TableCol;
    const char* RowName;       // what one row is, for messages
    const char* ReferenceName; // what the reference column names
    int ReferenceCol;          // -1: none
    std::vector<TColumnList> Lines;
};

const TCountedTable& ConcentratedLoads() {
    static const TCountedTable table{16, 19, "concentrated load", "", -1, {ColumnRange(0, 8)}};
    return table;
}

const TCountedTable& DistributedLoads() {
    static const TCountedTable table{
        17, 20, "distributed load", "pile or set", 2, {{0, 1, 2}, ColumnRange(3, 8)}};
    return table;
}

const TCountedTable& SoilMovements() {
    static const TCountedTable table{
        45, 46, "soil movement", "pile or set", 2, {{0, 1, 2}, ColumnRange(3, 8)}};
    return table;
}

// The loads of a flexible cap, in file order.
std::span<const TCountedTable> FlexibleCapLoads() {
    static const TCountedTable tables[] = {
        {47,
         48,
         "nodal displacement",
         "node or set",
         0,
         {{0}, {1, 2, 3, 5, 7, 9, 11, 13, 4, 6, 8, 10, 12, 14}}},
        {49, 50, "plate load", "plate or set", 0, {{0}, ColumnRange(1, 8)}},
        {53, 54, "nodal load", "node or set", 0, {{0}, ColumnRange(1, 8)}},
        {57, 58, "beam load", "beam or set", 0, {{0}, ColumnRange(1, 9)}},
        {61, 62, "concentrated beam load", "beam or set", 0, {{0}, ColumnRange(1, 10)}},
    };
    return tables;
}

// The reference of a load row, upper-cased; refused unless it is one word.
std::string ReferenceText(const TGridTable& loads, int row, const TCountedTable& counted,
                          const TGridTable& cases, int caseRow) {
    return OneWordName(UpperCase(loads.GetStringValue(counted.ReferenceCol, row)),
                       "the " + std::string(counted.ReferenceName) + " of " + counted.RowName +
                           " " + std::to_string(row + 1) + " of load case " +
                           std::to_string(caseRow + 1) + " (\"" +
                           cases.GetStringValue(kName, caseRow) + "\")");
}

// The count line, then exactly that many rows: the count column rules, as
// for the reader, so that a table longer than its count cannot shift the file.
void WriteCountedTable(TInputFileWriter& Out, const TGridTable& cases, int caseRow,
                       const TCountedTable& counted) {
    const int count = cases.GetIntValue(counted.CountCol, caseRow);
    Out.B({IntToStr(count)});
    if (count <= 0)
        return;
    const TGridTable& loads = NestedTable(cases, counted.TableCol, caseRow);
    for (int row = 0; row < count; ++row)
        for (const TColumnList& line : counted.Lines) {
            TInputFileWriter::TValues texts;
            for (int col : line)
                texts.push_back(col == counted.ReferenceCol
                                    ? ReferenceText(loads, row, counted, cases, caseRow)
                                    : CellText(loads, col, row));
            Out.BB(texts);
        }
}

// The count line rules over the count column read before it: the writer
// writes as many rows as the column says, so a column that disagrees with
// the rows would lose them or fail the next save.
void ReadCountedTable(TWordReader& In, TGridTable& cases, int caseRow,
                      const TCountedTable& counted) {
    TGridTable& loads = NestedTable(cases, counted.TableCol, caseRow);
    ReadTableRows(
        In, loads,
        [&](int row) {
            for (const TColumnList& line : counted.Lines)
                ReadCells(In, loads, row, line);
        },
        {.SetCount = [&](int rows) { cases.SetIntValue(counted.CountCol, caseRow, rows); },
         .NameCol = counted.ReferenceCol});
}

// Until its count line is read, a counted table of the row holds nothing and
// its count column says so.
void ClearCountedTable(TGridTable& cases, int caseRow, int countCol, int tableCol) {
    cases.SetIntValue(countCol, caseRow, 0);
    NestedTable(cases, tableCol, caseRow).SetRowCount(0);
}

// Foundation-stiffness and push-over factors: the count is the table's row
// count when the option is on, else the option's value. Returns the count.
int WriteFactors(TInputFileWriter& Out, const TGridTable& cases, int caseRow, int optionCol,
                 int tableCol) {
    const int option = cases.GetIntValue(optionCol, caseRow);
    const TGridTable& factors = NestedTable(cases, tableCol, caseRow);
    const int count = option > 0 ? factors.RowCount() : option;
    Out.B({IntToStr(count)});
    for (int row = 0; row < count; ++row)
        Out.B({CellText(factors, 0, row)});
    return count;
}

// Reads the count and the factors; the count read.
int ReadFactors(TWordReader& In, TGridTable& cases, int caseRow, int tableCol) {
    TGridTable& factors = NestedTable(cases, tableCol, caseRow);
    return ReadTableRows(In, factors, [&](int row) { ReadCell(In, factors, 0, row); });
}

bool IsCountColumn(int col, std::span<const TCountedTable* const> counted) {
    return std::any_of(counted.begin(), counted.end(),
                       [col](const TCountedTable* table) { return table->CountCol == col; });
}

// The cells of a case's option lines. A count column's value is passed
// over (its count line rules); a factor option is checked before it is kept.
void ReadCaseCells(TWordReader& In, TGridTable& cases, int row, const TColumnList& cols,
                   std::span<const TCountedTable* const> counted) {
    for (int col : cols) {
        if (IsCountColumn(col, counted)) {
            In.ReadInteger(); // its count line rules
            continue;
        }
        if (col == kFoundStiffNumber || col == kPushOverNumber)
            ReadFactorOption(In, cases, col, row);
        else
            ReadCell(In, cases, col, row);
    }
}

// The output-variable row's count line, then its first `switches` switches.
void WriteOutputVars(TInputFileWriter& Out, const TGridTable& owner, int col, int row,
                     int switches) {
    const TGridTable& vars = NestedTable(owner, col, row);
    Out.B({IntToStr(vars.RowCount())});
    if (vars.RowCount() > 0)
        Out.B(CellTexts(vars, 0, ColumnRange(0, switches - 1)));
}

// The switch line of an output-variable table: always 25 switches, and for a
// load case the last four when the line holds them.
void ReadSwitches(TWordReader& In, TGridTable& vars, int switches) {
    if (vars.RowCount() < 1)
        vars.SetRowCount(1);
    ReadCells(In, vars, 0, ColumnRange(0, kStoredSwitches - 1));
    if (switches > kStoredSwitches && In.CurrentLineWordCount() >= switches)
        ReadCells(In, vars, 0, ColumnRange(kStoredSwitches, switches - 1));
}

// The count line is read whatever it holds: the switches always follow.
void ReadOutputVars(TWordReader& In, TGridTable& owner, int col, int row, int switches) {
    In.ReadInteger();
    ReadSwitches(In, NestedTable(owner, col, row), switches);
}

void WriteEnvelope(TInputFileWriter& Out, const TEnvelope& e, const TGridTable& envelopes) {
    Out.J({IntToStr(e.Count), IntToStr(e.Kode), IntToStr(e.Print), IntToStr(e.PrintInc),
           e.Kode < 1 ? "0" : "1"});
    if (e.Kode >= 1)
        Out.B(CellTexts(NestedTable(envelopes, e.EnvelopeCol, 0), 0,
                        ColumnRange(0, kStoredSwitches - 1)));
}

// Reads the first line and the envelope's switches and finishes the line; the
// count, checked against the table it counts, is returned: it is the model's
// once the table has its rows.
int ReadEnvelope(TWordReader& In, const TEnvelope& e, TGridTable& envelopes,
                 const TGridTable& counted) {
    const int count = ReadRowCount(In, counted);
    e.Kode = In.ReadInteger();
    e.Print = In.ReadInteger();
    e.PrintInc = In.ReadInteger();
    In.ReadInteger();
    if (e.Kode > 0)
        ReadSwitches(In, NestedTable(envelopes, e.EnvelopeCol, 0), kStoredSwitches);
    In.ReadLine();
    return count;
}

// The first lines of a load case's or a combination's block: seven integers,
// four reals, then the name on a line of its own.
void WriteBlockHead(TInputFileWriter& Out, const TGridTable& table, int row) {
    Out.BB(CellTexts(table, row, ColumnRange(0, 6)));
    Out.BB(CellTexts(table, row, ColumnRange(7, 10)));
    Out.B({table.GetStringValue(kName, row)});
}

void ReadBlockHead(TWordReader& In, TGridTable& table, int row) {
    ReadCells(In, table, row, ColumnRange(0, 6));
    ReadCells(In, table, row, ColumnRange(7, 10));
    In.ReadLine();
    table.SetStringValue(kName, row, TrimRight(In.ReadLine()));
}

// Line e of a load case. Version 11 added the push-over and soil-movement
// options, version 12 the counts of the flexible cap's loads.
TColumnList CaseOptionColumns(bool flexibleCap, int version) {
    TColumnList cols = ColumnRange(22, 29, {33});
    if (version >= 11)
        cols.insert(cols.end(), {34, kPushOverNumber, 45});
    if (flexibleCap)
        for (const TCountedTable& counted : FlexibleCapLoads())
            cols.push_back(counted.CountCol);
    return cols;
}

void WriteLoadCase(TInputFileWriter& Out, const TGridTable& cases, int row, bool flexibleCap) {
    WriteBlockHead(Out, cases, row);
    Out.BB(CellTexts(cases, row, ColumnRange(12, 18, {kSpecifiedDisp})));
    Out.BB(CellTexts(cases, row, CaseOptionColumns(flexibleCap, kCurrentFormatVersion)));
    WriteOutputVars(Out, cases, kOutputVars, row, kCaseSwitches);
    WriteCountedTable(Out, cases, row, ConcentratedLoads());
    WriteCountedTable(Out, cases, row, DistributedLoads());
    WriteFactors(Out, cases, row, kFoundStiffNumber, kFoundStiff);
    if (cases.GetIntValue(kSpecifiedDisp, row) > 0) {
        const TGridTable& disp = NestedTable(cases, kDispLoads, row);
        for (const TColumnList& cols :
             {ColumnRange(0, 5), ColumnRange(6, 11), ColumnRange(12, 17), ColumnRange(18, 20)})
            Out.BB(CellTexts(disp, 0, cols));
    }
    if (WriteFactors(Out, cases, row, kPushOverNumber, kPushOverFactors) > 0)
        Out.BB(CellTexts(cases, row, ColumnRange(37, 44)));
    WriteCountedTable(Out, cases, row, SoilMovements());
    if (flexibleCap)
        for (const TCountedTable& counted : FlexibleCapLoads())
            WriteCountedTable(Out, cases, row, counted);
}

// The counted tables of a case that a file of the version holds.
std::vector<const TCountedTable*> CaseCountedTables(bool flexibleCap, int version) {
    std::vector<const TCountedTable*> tables = {&ConcentratedLoads(), &DistributedLoads()};
    if (version >= 11)
        tables.push_back(&SoilMovements());
    if (flexibleCap)
        for (const TCountedTable& counted : FlexibleCapLoads())
            tables.push_back(&counted);
    return tables;
}

void ReadLoadCase(TWordReader& In, TGridTable& cases, int row, bool flexibleCap, int version) {
    const std::vector<const TCountedTable*> counted = CaseCountedTables(flexibleCap, version);
    for (const TCountedTable* table : counted)
        ClearCountedTable(cases, row, table->CountCol, table->TableCol);
    // The factor tables too hold nothing until their count lines are read:
    // rows they held before would be in the window but never in its save.
    for (int factorsCol : {kFoundStiff, kPushOverFactors})
        NestedTable(cases, factorsCol, row).SetRowCount(0);
    ReadBlockHead(In, cases, row);
    ReadCaseCells(In, cases, row, ColumnRange(12, 18, {kSpecifiedDisp}), counted);
    ReadCaseCells(In, cases, row, CaseOptionColumns(flexibleCap, version), counted);
    ReadOutputVars(In, cases, kOutputVars, row, kCaseSwitches);
    ReadCountedTable(In, cases, row, ConcentratedLoads());
    ReadCountedTable(In, cases, row, DistributedLoads());
    ReadFactors(In, cases, row, kFoundStiff);
    if (cases.GetIntValue(kSpecifiedDisp, row) > 0) {
        TGridTable& disp = NestedTable(cases, kDispLoads, row);
        if (disp.RowCount() < 1)
            disp.SetRowCount(1);
        ReadCells(In, disp, 0, ColumnRange(0, 20));
    }
    if (version >= 11) {
        if (ReadFactors(In, cases, row, kPushOverFactors) > 0)
            ReadCells(In, cases, row, ColumnRange(37, 44));
        ReadCountedTable(In, cases, row, SoilMovements());
    }
    if (flexibleCap)
        for (const TCountedTable& counted : FlexibleCapLoads())
            ReadCountedTable(In, cases, row, counted);
}

void WriteLoadComb(TInputFileWriter& Out, const TGridTable& combs, int row) {
    WriteBlockHead(Out, combs, row);
    Out.B(CellTexts(combs, row, ColumnRange(12, 14)));
    Out.BB(CellTexts(combs, row, ColumnRange(16, 22, {24})));
    WriteOutputVars(Out, combs, kCombOutputVars, row, kStoredSwitches);
    const int count = combs.GetIntValue(kCombCaseCount, row);
    Out.B({IntToStr(count)});
    if (count <= 0)
        return;
    const TGridTable& cases = NestedTable(combs, kCombCases, row);
    for (int caseRow = 0; caseRow < count; ++caseRow)
        Out.BB(CellTexts(cases, caseRow, {0, 1}));
}

void ReadLoadComb(TWordReader& In, TGridTable& combs, int row) {
    // As for the loads of a case: the count line rules.
    ClearCountedTable(combs, row, kCombCaseCount, kCombCases);
    ReadBlockHead(In, combs, row);
    ReadCells(In, combs, row, ColumnRange(12, 13));
    In.ReadInteger(); // the count of cases: their count line rules
    ReadCells(In, combs, row, ColumnRange(16, 22, {24}));
    ReadOutputVars(In, combs, kCombOutputVars, row, kStoredSwitches);
    TGridTable& cases = NestedTable(combs, kCombCases, row);
    ReadTableRows(
        In, cases, [&](int caseRow) { ReadCells(In, cases, caseRow, {0, 1}); },
        {.SetCount = [&](int rows) { combs.SetIntValue(kCombCaseCount, row, rows); }});
}

// Files before version 12 keep the status read; the upgrade to version 12
// gives it its current meaning.
TRowReading BlockRows(int& count, TGridTable& table, int version) {
    TRowReading how{.SetCount = [&count](int rows) { count = rows; }};
    if (version >= 12)
        how.Finish = [&table](int row) { table.SetIntValue(kStatus, row, 0); };
    return how;
}

} // namespace

void ReadFactorOption(TWordReader& In, TGridTable& Cases, int Col, int Row) {
    const int value = In.ReadInteger();
    if (value < 0)
        In.RaiseInvalidValue("The " +
                             std::string(Col == kFoundStiffNumber ? "foundation-stiffness"
                                                                  : "push-over") +
                             " number " + std::to_string(value) + " of load case " +
                             std::to_string(Row + 1) + " lies below 0.");
    Cases.SetIntValue(Col, Row, value);
}

TEnvelope CasesEnvelope(TGroupData& m) {
    return {m.NLCASES, m.KodeCASESEnv, m.KodeCASESEnvPrint, m.KodeCASESEnvPrintInc, 0};
}

TEnvelope CombsEnvelope(TGroupData& m) {
    return {m.NLCOMBS, m.KodeCOMBSEnv, m.KodeCOMBSEnvPrint, m.KodeCOMBSEnvPrintInc, 1};
}

void WriteLoadCases(TInputFileWriter& Out, TModelFile& File) {
    TGroupData& m = File.Model;
    WriteEnvelope(Out, CasesEnvelope(m), *File.Tables.EnvelopesPrintTable);
    // Exactly NLCASES blocks, as the reader takes them.
    for (int row = 0; row < m.NLCASES; ++row)
        WriteLoadCase(Out, *File.Tables.LoadCases, row, m.FLEXCAP > 0);
}

void ReadLoadCases(TWordReader& In, TModelFile& File) {
    TGroupData& m = File.Model;
    TGridTable& cases = *File.Tables.LoadCases;
    File.Tables.EnvelopesPrintTable->SetRowCount(2);
    const int count = ReadEnvelope(In, CasesEnvelope(m), *File.Tables.EnvelopesPrintTable, cases);
    // Files before version 12 hold no loads of a flexible cap.
    const bool flexibleCap = m.FLEXCAP > 0 && File.FormatVersion >= 12;
    ReadRows(
        cases, count,
        [&](int row) { ReadLoadCase(In, cases, row, flexibleCap, File.FormatVersion); },
        BlockRows(m.NLCASES, cases, File.FormatVersion));
}

void WriteLoadCombinations(TInputFileWriter& Out, TModelFile& File) {
    TGroupData& m = File.Model;
    WriteEnvelope(Out, CombsEnvelope(m), *File.Tables.EnvelopesPrintTable);
    for (int row = 0; row < m.NLCOMBS; ++row)
        WriteLoadComb(Out, *File.Tables.LoadComb, row);
}

void ReadLoadCombinations(TWordReader& In, TModelFile& File) {
    TGroupData& m = File.Model;
    TGridTable& combs = *File.Tables.LoadComb;
    const int count = ReadEnvelope(In, CombsEnvelope(m), *File.Tables.EnvelopesPrintTable, combs);
    ReadRows(
        combs, count, [&](int row) { ReadLoadComb(In, combs, row); },
        BlockRows(m.NLCOMBS, combs, File.FormatVersion));
}
