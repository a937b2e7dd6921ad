/*
 * Writes and reads the load cases and load combinations of the layout shared by versions 8 and 9,
 * and writes its distributed load sets. For cases and combinations, the envelope line comes first
 * and gives the row count; then one function per row moves the plain values and after them the
 * nested tables. Values are found by their position, so a writer and its reader must change
 * together. The readers tell older forms of a line by its word count, which they must ask for
 * while that line is still the current one.
 */
#include "model/InputFileCells.h"
#include "model/InputFileReading.h"
#include "model/MainServices.h"
#include "model/UpgradeTables.h"
#include "model/Version9Layout.h"
#include "model/VersionTags.h"
#include "platform/Numbers.h"

namespace Version9Layout {

namespace {

using enum TCellForm;

// The output-variable switches stored for an envelope, a case or a
// combination.
constexpr int kSwitches = 25;

// LoadCases columns.
constexpr int kCaseProcessors = 2;
constexpr int kFoundStiffNumber = 13;
constexpr int kCasePrinting = 22;
constexpr int kConcLoadCount = 16;
constexpr int kDistLoadCount = 17;
constexpr int kCaseName = 11;
constexpr int kConcLoads = 19;
constexpr int kDistLoads = 20;
constexpr int kFoundStiff = 21;
constexpr int kCaseOutputVars = 30;
// A value above 0 means that the lines of specified displacements end the case; writer and reader
// both test it.
constexpr int kSpecifiedDisp = 31;
constexpr int kDispLoads = 32;

// LoadComb columns.
constexpr int kCombProcessors = 2;
constexpr int kCombCaseCount = 14;
constexpr int kCombPrinting = 16;
constexpr int kCombName = 11;
constexpr int kCombCases = 15;
constexpr int kCombOutputVars = 23;

// Word counts that tell the older forms of a case's and a combination's
// lines: the specified displacements came after the seven integers of a case,
// the tolerances and output variables after the first value of the solution
// line.
constexpr int kCaseWordsWithDisplacements = 8;
constexpr int kWordsWithTolerances = 5;

// The point coordinates of a specified displacement are stored times 12 in
// both units systems.
constexpr double kDisplacementPointFactor = 12.0;
constexpr int kFirstPointCol = 18;
constexpr int kLastPointCol = 20;

// The first pile of a distributed load is a text column that this layout
// stores as an integer.
constexpr int kFirstPile = 2;

// Switches and displacements live in row 0 of their nested table. An empty table gets that row,
// even while writing, which is why the writers take these tables as non-const; existing rows stay
// as they are.
TGridTable& WithFirstRow(TGridTable& Table) {
    if (Table.RowCount() < 1)
        Table.SetRowCount(1);
    return Table;
}

void WriteSwitches(TInputFileWriter& Out, TGridTable& Vars) {
    Out.B(CellTexts(WithFirstRow(Vars), 0, ColumnRange(0, kSwitches - 1)));
}

void ReadSwitches(TWordReader& In, TGridTable& Vars) {
    ReadCells(In, WithFirstRow(Vars), 0, ColumnRange(0, kSwitches - 1));
}

// A nested table as its row count and one line per row.
void WriteRows(TInputFileWriter& Out, const TGridTable& Table, const TColumnList& Cols) {
    Out.B({IntToStr(Table.RowCount())});
    for (int row = 0; row < Table.RowCount(); ++row)
        Out.BB(CellTexts(Table, row, Cols));
}

// The rows read set the count column of Owner that the current file keeps
// for them, as the current reader does: the count line rules.
void ReadRows(TWordReader& In, TGridTable& Table, const TColumnList& Cols,
              const TRowReading& How = {}) {
    ReadTableRows(In, Table, [&](int row) { ReadCells(In, Table, row, Cols); }, How);
}

// The callback holds Owner by reference, so it must be used while that table exists.
TRowReading CountColumn(TGridTable& Owner, int CountCol, int Row) {
    return {.SetCount = [&Owner, CountCol, Row](int rows) {
        Owner.SetIntValue(CountCol, Row, rows);
    }};
}

// Until its rows are read, a nested table holds nothing and its count column
// says so.
void ClearCounted(TGridTable& Owner, int Row, int CountCol, int TableCol) {
    Owner.SetIntValue(CountCol, Row, 0);
    NestedTable(Owner, TableCol, Row).SetRowCount(0);
}

// Columns 12 to 18 of a case: the values of the count columns are passed
// over (the count lines of their rows rule).
void ReadCaseOptions(TWordReader& In, TGridTable& Cases, int Row) {
    for (int col = 12; col <= 18; ++col) {
        // The two counts still have to be read, though not stored: skipping them would shift every
        // later value of the line.
        if (col == kConcLoadCount || col == kDistLoadCount)
            In.ReadInteger();
        else if (col == kFoundStiffNumber)
            ReadFactorOption(In, Cases, col, Row);
        else
            ReadCell(In, Cases, col, Row);
    }
}

// The cells of the columns, the printing code among them in the form of this
// layout, which the upgrade to version 12 maps again.
TInputFileWriter::TValues CellsWithPrintingCode(const TGridTable& Table, int Row,
                                                const TColumnList& Cols, int PrintCol) {
    TInputFileWriter::TValues values = CellTexts(Table, Row, Cols);
    // The texts stand in the order of Cols, so index i means the same cell in both lists.
    for (size_t i = 0; i < Cols.size(); ++i)
        if (Cols[i] == PrintCol)
            values[i] = IntToStr(OldPrintingCode(Table.GetIntValue(PrintCol, Row)));
    return values;
}

void WriteEnvelope(TInputFileWriter& Out, const TEnvelope& e, TGridTable& Envelopes) {
    // The fifth value announces the switches line, which is written under the same condition, Kode
    // above 0.
    Out.J({IntToStr(e.Count), IntToStr(e.Kode), IntToStr(OldPrintingCode(e.Print)),
           IntToStr(e.PrintInc),
           e.Kode > 0 ? "1" : "0"});
    if (e.Kode > 0)
        WriteSwitches(Out, NestedTable(WithFirstRow(Envelopes), e.EnvelopeCol, 0));
}

// The count is returned: it is the model's once the table has its rows.
int ReadEnvelope(TWordReader& In, const TEnvelope& e, TGridTable& Envelopes,
                 const TGridTable& Counted) {
    const int count = ReadRowCount(In, Counted);
    // Kode, Print and PrintInc are assigned through a const TEnvelope, so they must refer to
    // values held outside it.
    e.Kode = In.ReadInteger();
    e.Print = In.ReadInteger();
    e.PrintInc = In.ReadInteger();
    // A line of up to four words has no switches flag, and no switches are read after it.
    if (In.CurrentLineWordCount() <= 4)
        return count;
    // The flag is passed over because Kode decides: the writer puts 1 there exactly when Kode is
    // above 0.
    In.ReadInteger();
    if (e.Kode > 0)
        ReadSwitches(In, NestedTable(Envelopes, e.EnvelopeCol, 0));
    return count;
}

// Lines of older releases without tolerances: the program's defaults.
void SetDefaultTolerances(TGridTable& Table, int Row, int FirstCol) {
    // Fills three columns in a row: FirstCol 26 sets 26 and 27 to the tolerances and 28 to 0.
    Table.SetFloatValue(FirstCol, Row, MainServices().DefTOLFD1());
    Table.SetFloatValue(FirstCol + 1, Row, MainServices().DefTOLFD2());
    Table.SetIntValue(FirstCol + 2, Row, 0);
}

// The column is text and may hold something other than a number, which this layout cannot express.
// The exception comes while the case is being written, after its earlier lines have gone to Out.
// The message counts loads and cases from 1.
int FirstPileNumber(const TGridTable& Loads, int Row, int CaseRow) {
    int number = 0;
    if (!TryTextToInt(Loads.GetStringValue(kFirstPile, Row), number))
        throw EConvertError("The model cannot be saved in the layout of version 9: the first "
                            "pile of distributed load " +
                            std::to_string(Row + 1) + " of load case " +
                            std::to_string(CaseRow + 1) + " is not a pile number.");
    return number;
}

void WriteDistLoads(TInputFileWriter& Out, const TGridTable& Loads, int CaseRow) {
    Out.B({IntToStr(Loads.RowCount())});
    for (int row = 0; row < Loads.RowCount(); ++row) {
        TInputFileWriter::TValues values = CellTexts(Loads, row, {0, 1});
        // The checked number takes the place of column 2, so the line keeps the column order 0 to
        // 8 that ReadDistLoads expects.
        values.push_back(IntToStr(FirstPileNumber(Loads, row, CaseRow)));
        for (const std::string& value : CellTexts(Loads, row, ColumnRange(3, 8)))
            values.push_back(value);
        Out.BB(values);
    }
}

// How is taken by value so that the name column can be added to the caller's count callback
// without changing the caller's object.
void ReadDistLoads(TWordReader& In, TGridTable& Loads, TRowReading How) {
    How.NameCol = kFirstPile;
    ReadTableRows(
        In, Loads,
        [&](int row) {
            ReadCells(In, Loads, row, {0, 1});
            Loads.SetStringValue(kFirstPile, row, IntToStr(In.ReadInteger()));
            ReadCells(In, Loads, row, ColumnRange(3, 8));
        },
        How);
}

// Writes columns 0 to 17 as three lines of six and then the point: a coordinate of 2 is written as
// 24, and ReadDisplacements divides it back to 2.
void WriteDisplacements(TInputFileWriter& Out, TGridTable& Disp) {
    static constexpr TCellRun points[] = {{G8, kFirstPointCol, kLastPointCol}};
    WithFirstRow(Disp);
    for (const TColumnList& cols : {ColumnRange(0, 5), ColumnRange(6, 11), ColumnRange(12, 17)})
        Out.BB(CellTexts(Disp, 0, cols));
    Out.BB(ScaledCells(Disp, 0, points, [](int) { return kDisplacementPointFactor; }));
}

void ReadDisplacements(TWordReader& In, TGridTable& Disp) {
    WithFirstRow(Disp);
    // The 18 values are read as one run, although the writer spreads them over three lines.
    ReadCells(In, Disp, 0, ColumnRange(0, kFirstPointCol - 1));
    for (int col = kFirstPointCol; col <= kLastPointCol; ++col)
        Disp.SetFloatValue(col, 0, In.ReadFloat() / kDisplacementPointFactor);
}

void WriteLoadCase(TInputFileWriter& Out, TGridTable& Cases, int Row, const TStoredUnits& Units) {
    static constexpr TCellRun concLoad[] = {{G8, 0, 8}};
    Out.BB(CellTexts(Cases, Row, ColumnRange(0, 6)));
    Out.BB(CellTexts(Cases, Row, ColumnRange(7, 10)));
    Out.T(Cases.GetStringValue(kCaseName, Row));
    // Columns 12 to 18 and the displacement flag make eight words, the count by which ReadLoadCase
    // recognises that the flag is there.
    Out.BB(CellTexts(Cases, Row, ColumnRange(12, 18, {kSpecifiedDisp})));
    Out.BB(CellsWithPrintingCode(Cases, Row, ColumnRange(22, 29), kCasePrinting));
    // The switches are written for every case, so this value is constant; the reader passes over
    // it.
    Out.B({"1"});
    WriteSwitches(Out, NestedTable(Cases, kCaseOutputVars, Row));
    const TGridTable& conc = NestedTable(Cases, kConcLoads, Row);
    Out.B({IntToStr(conc.RowCount())});
    // Columns 6 to 8 are lengths and go back to the stored unit, so 2 ft becomes 24 in; columns 0
    // to 5 are written unscaled.
    for (int load = 0; load < conc.RowCount(); ++load)
        Out.BB(ScaledCells(conc, load, concLoad,
                           [&](int col) { return col >= 6 ? Units.Length : 1.0; }));
    WriteDistLoads(Out, NestedTable(Cases, kDistLoads, Row), Row);
    WriteRows(Out, NestedTable(Cases, kFoundStiff, Row), {0});
    if (Cases.GetIntValue(kSpecifiedDisp, Row) > 0)
        WriteDisplacements(Out, NestedTable(Cases, kDispLoads, Row));
}

void ReadLoadCase(TWordReader& In, TGridTable& Cases, int Row, bool Version8) {
    // Rows and counts are emptied before anything is read, so a case whose reading breaks off
    // keeps no loads from earlier contents.
    ClearCounted(Cases, Row, kConcLoadCount, kConcLoads);
    ClearCounted(Cases, Row, kDistLoadCount, kDistLoads);
    ReadCells(In, Cases, Row, ColumnRange(0, 6));
    // Version 8 has a value in this place too. It is read with the other columns to keep the
    // position and then replaced by 1, so this must follow the read.
    if (Version8)
        Cases.SetIntValue(kCaseProcessors, Row, 1);
    ReadCells(In, Cases, Row, ColumnRange(7, 10));
    // The first ReadLine finishes the line of numbers; the second takes the whole next line as the
    // name, inner blanks included.
    In.ReadLine();
    Cases.SetStringValue(kCaseName, Row, TrimRight(In.ReadLine()));
    ReadCaseOptions(In, Cases, Row);
    // Seven words are the older form without the flag. The flag is then set to 0 explicitly, since
    // a leftover value above 0 would make the end of this function read displacements that are not
    // in the file.
    if (In.CurrentLineWordCount() >= kCaseWordsWithDisplacements)
        ReadCell(In, Cases, kSpecifiedDisp, Row);
    else
        Cases.SetIntValue(kSpecifiedDisp, Row, 0);
    // These three values are read first so that the word count below is that of the solution line:
    // four words in the older form, eight (columns 22 to 29) in the newer.
    ReadCells(In, Cases, Row, ColumnRange(22, 24));
    if (In.CurrentLineWordCount() < kWordsWithTolerances) {
        // The older form has no switches line either, so the next thing read is the count of
        // concentrated loads.
        ReadCell(In, Cases, 25, Row);
        SetDefaultTolerances(Cases, Row, 26);
    } else {
        ReadCells(In, Cases, Row, ColumnRange(25, 29));
        In.ReadInteger();
        ReadSwitches(In, NestedTable(Cases, kCaseOutputVars, Row));
    }
    ReadRows(In, NestedTable(Cases, kConcLoads, Row), ColumnRange(0, 8),
             CountColumn(Cases, kConcLoadCount, Row));
    ReadDistLoads(In, NestedTable(Cases, kDistLoads, Row),
                  CountColumn(Cases, kDistLoadCount, Row));
    // No count callback here: the number in column 13 belongs to the options line and is not set
    // from these rows.
    ReadRows(In, NestedTable(Cases, kFoundStiff, Row), {0});
    if (Cases.GetIntValue(kSpecifiedDisp, Row) > 0)
        ReadDisplacements(In, NestedTable(Cases, kDispLoads, Row));
}

void WriteLoadComb(TInputFileWriter& Out, TGridTable& Combs, int Row) {
    Out.BB(CellTexts(Combs, Row, ColumnRange(0, 6)));
    Out.BB(CellTexts(Combs, Row, ColumnRange(7, 10)));
    Out.T(Combs.GetStringValue(kCombName, Row));
    // Column 14 is the count of cases, which is written again as the count line of the nested
    // rows; on reading, that second one is used.
    Out.B(CellTexts(Combs, Row, ColumnRange(12, 14)));
    Out.BB(CellsWithPrintingCode(Combs, Row, ColumnRange(16, 22), kCombPrinting));
    Out.B({"1"});
    WriteSwitches(Out, NestedTable(Combs, kCombOutputVars, Row));
    WriteRows(Out, NestedTable(Combs, kCombCases, Row), {0, 1});
}

// Follows the same course as ReadLoadCase, with other columns and no displacements: clear, read
// the plain values, tell the form of the solution line, then read the nested cases.
void ReadLoadComb(TWordReader& In, TGridTable& Combs, int Row, bool Version8) {
    ClearCounted(Combs, Row, kCombCaseCount, kCombCases);
    ReadCells(In, Combs, Row, ColumnRange(0, 6));
    if (Version8)
        Combs.SetIntValue(kCombProcessors, Row, 1);
    ReadCells(In, Combs, Row, ColumnRange(7, 10));
    In.ReadLine();
    Combs.SetStringValue(kCombName, Row, TrimRight(In.ReadLine()));
    ReadCells(In, Combs, Row, ColumnRange(12, 13));
    In.ReadInteger(); // the count of cases: their count line rules
    // The older line has four words: columns 16, 17 and 18 and one that is dropped. The newer has
    // seven, columns 16 to 22.
    ReadCells(In, Combs, Row, ColumnRange(16, 17));
    if (In.CurrentLineWordCount() < kWordsWithTolerances) {
        ReadCell(In, Combs, 18, Row);
        In.ReadFloat(); // a value of older releases, not kept
        SetDefaultTolerances(Combs, Row, 19);
    } else {
        ReadCells(In, Combs, Row, ColumnRange(18, 22));
        In.ReadInteger();
        ReadSwitches(In, NestedTable(Combs, kCombOutputVars, Row));
    }
    ReadRows(In, NestedTable(Combs, kCombCases, Row), {0, 1},
             CountColumn(Combs, kCombCaseCount, Row));
}

} // namespace

void WriteLoadCases(TInputFileWriter& Out, TModelFile& File) {
    TGroupData& m = File.Model;
    WriteEnvelope(Out, CasesEnvelope(m), *File.Tables.EnvelopesPrintTable);
    // Worked out once, as the factors are the same for every case of the model.
    const TStoredUnits units = StoredUnits(m);
    for (int row = 0; row < m.NLCASES; ++row)
        WriteLoadCase(Out, *File.Tables.LoadCases, row, units);
}

void ReadLoadCases(TWordReader& In, TModelFile& File) {
    TGroupData& m = File.Model;
    TGridTable& cases = *File.Tables.LoadCases;
    // ReadEnvelope looks up a table nested in row 0, so the rows must exist before it is called.
    File.Tables.EnvelopesPrintTable->SetRowCount(2);
    const int count = ReadEnvelope(In, CasesEnvelope(m), *File.Tables.EnvelopesPrintTable, cases);
    const bool version8 = CheckVersion8(m.Version);
    // This ReadRows takes a count that has already been read, unlike the one above, which reads
    // the count line itself. NLCASES is set through the callback and not straight from the count
    // in the file.
    ReadRows(
        cases, count, [&](int row) { ReadLoadCase(In, cases, row, version8); },
        {.SetCount = [&](int rows) { m.NLCASES = rows; }});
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
    // The envelope table is not sized here: row 0 must already exist, as it does after
    // ReadLoadCases.
    const int count = ReadEnvelope(In, CombsEnvelope(m), *File.Tables.EnvelopesPrintTable, combs);
    const bool version8 = CheckVersion8(m.Version);
    ReadRows(
        combs, count, [&](int row) { ReadLoadComb(In, combs, row, version8); },
        {.SetCount = [&](int rows) { m.NLCOMBS = rows; }});
}

void WriteDistributedLoadSets(TInputFileWriter& Out, TModelFile& File) {
    static constexpr TCellRun point[] = {{G8, 0, 1}};
    const TGridTable& sets = *File.Tables.DistLoadDataSet;
    const double length = StoredUnits(File.Model).Length;
    Out.J({IntToStr(File.Model.NDLSETS)});
    for (int set = 0; set < File.Model.NDLSETS; ++set) {
        const TGridTable& points = NestedTable(sets, 0, set);
        Out.J({IntToStr(points.RowCount())});
        for (int row = 0; row < points.RowCount(); ++row)
            Out.J(
                ScaledCells(points, row, point, [&](int col) { return col == 0 ? length : 1.0; }));
    }
}

} // namespace Version9Layout
