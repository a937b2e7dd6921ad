#include "model/InputFileReading.h"
#include "model/InputFileRows.h"
#include "model/InputFileSections.h"
#include "model/SectionParams.h"

namespace {

using enum TCellForm;

// Columns of Sections and of its nested nonlinear record.
constexpr int kNonlinearCol = 44;
constexpr int kRecordCol = 45;
constexpr int kTaperedCol = 20;
constexpr int kRecordKindCol = 0;
constexpr int kRecordSteelCol = 17;
constexpr int kRecordShapeNameCol = 21;
constexpr int kBarCountCol = 26;
constexpr int kStrandCountCol = 48;
constexpr int kThrustCountCol = 55;
constexpr int kBarsCol = 74;
constexpr int kStrandsCol = 75;
constexpr int kThrustsCol = 60;
constexpr int kStrandModulusCol = 78;
constexpr int kEquivalentElastoPlasticCol = 79;

constexpr TCellRun kHeadLine[] = {{Int, 0, 1}, {Int, kNonlinearCol, kNonlinearCol}};
constexpr TCellRun kIndex[] = {{Int, 0, 0}};
constexpr TCellRun kNonlinearFlag[] = {{Int, kNonlinearCol, kNonlinearCol}};

// Section types: 0 general, 1 circular, 2 rectangular, 3 I, 4 H, 5 a steel
// shape of the catalogue.
constexpr int kLastSectionType = 5;

// The perimeter of a section, which version 11 added.
constexpr TCellRun kPerimeter[] = {{G8, 49, 49}};

// A nonlinear section: its elastic summary, then the record.
constexpr TCellRun kNonlinearSummary[] = {{G8, 3, 3}, {G8, 12, 14}, {G8, 16, 18}, {G8, 38, 38}};
constexpr TCellRun kNonlinearCapacities[] = {{G8, 52, 52}, {G8, 54, 54}};
constexpr TCellRun kRecordLine4[] = {{Int, 0, 0}, {G8, 1, 10}};
constexpr TCellRun kRecordLine5[] = {{G8, 11, 16}, {Int, 17, 20}};
// Lines 7, 9 and 10 hold the counts of the bar, strand and thrust lists;
// the reader checks each against its list.
constexpr TCellRun kRecordLine7Head[] = {{Int, 22, 25}};
constexpr TCellRun kRecordLine7Tail[] = {{G8, 27, 31}, {Int, 32, 32}};
constexpr TCellRun kRecordLine8[] = {{Int, 33, 38}, {G8, 39, 42}};
constexpr TCellRun kRecordLine9Head[] = {{Int, 44, 47}};
constexpr TCellRun kRecordLine9Tail[] = {{G8, 49, 53}};
constexpr TCellRun kRecordLine10Tail[] = {{Int, 56, 57}, {G8, 58, 59}};
constexpr TCellRun kRecordLine11[] = {{Int, 61, 68}, {G8, 69, 71}};
constexpr TCellRun kRecordPrestress[] = {{Int, 72, 72}, {G8, 76, 77}};
constexpr TCellRun kRecordLine11Tail[] = {
    {G8, kStrandModulusCol, kStrandModulusCol},
    {Int, kEquivalentElastoPlasticCol, kEquivalentElastoPlasticCol}};
constexpr TCellRun kBarLine[] = {{Int, 0, 0}, {G8, 1, 4}};
constexpr TCellRun kThrustLine[] = {{G8, 0, 0}};

// Up to version 10 a bar or strand was stored as its coordinates alone (the
// kind, area and diameter being the record's), in lists of their own that the
// upgrade to version 11 carries into the bar and strand tables.
constexpr int kBarCoordsCol = 43;
constexpr int kStrandCoordsCol = 54;
constexpr TCellRun kCoordLine[] = {{G8, 0, 1}};

struct TReinforcementLists {
    int BarsCol;
    int StrandsCol;
    TCellRuns Line;
};

TReinforcementLists ReinforcementLists(int Version) {
    if (Version <= 10)
        return {kBarCoordsCol, kStrandCoordsCol, kCoordLine};
    return {kBarsCol, kStrandsCol, kBarLine};
}

// An elastic section. Line 4 gained values within the versions 11 and 12:
// its reader tests the word count for them.
constexpr TCellRun kElasticLine3[] = {{G8, 3, 10}};
constexpr TCellRun kElasticLine4Base[] = {{G8, 11, 18}, {G8, 38, 38}, {Int, 19, 19}};
constexpr TCellRun kElasticCapacities[] = {{Int, 51, 51}, {G8, 52, 52}, {G8, 54, 54}};
constexpr TCellRun kElasticPoisson[] = {{Int, 56, 56}, {G8, 57, 57}};
constexpr TCellRun kTaperedFlag[] = {{Int, kTaperedCol, kTaperedCol}};
constexpr TCellRun kTaperedLine5[] = {{G8, 21, 28}};
constexpr TCellRun kTaperedLine6[] = {{G8, 29, 37}, {Int, 39, 39}};
// The bottom's perimeter and capacities (version 11), and its Poisson's
// ratio (version 12).
constexpr TCellRun kTaperedBottomCapacities[] = {{G8, 50, 50}, {G8, 53, 53}, {G8, 55, 55}};
constexpr TCellRun kTaperedPoisson[] = {{G8, 58, 58}};
constexpr TCellRun kElasticLine7[] = {{Int, 40, 41}, {G8, 43, 43}, {Int, 46, 47}};
constexpr TCellRun kRotation[] = {{Int, 48, 48}};
constexpr int kSteelShapeType = 5;
constexpr int kSteelShapeNameCol = 42;

// The steel-shape designation line of a nonlinear record.
std::string ShapeDesignation(const TGridTable& Record) {
    const int kind = Record.GetIntValue(kRecordKindCol, 0);
    const std::string name = Record.GetStringValue(kRecordShapeNameCol, 0);
    const std::string shape = name.empty() ? "AISC" : name;
    if (kind == 9)
        return shape;
    if (kind == 3) {
        const int steel = Record.GetIntValue(kRecordSteelCol, 0);
        if (steel == 0)
            return "None";
        if (steel == 1)
            return "Pipe";
        return shape;
    }
    return "None";
}

// A line of the record with the count of one of its lists between Head and
// Tail.
TInputFileWriter::TValues CountLine(const TGridTable& Record, TCellRuns Head, int CountCol,
                                    TCellRuns Tail) {
    TInputFileWriter::TValues values = RowCells(Record, 0, Head);
    values.push_back(IntToStr(Record.GetIntValue(CountCol, 0)));
    AddCells(values, Record, 0, Tail);
    return values;
}

// Reads such a line; the count, which must fit the list nested in ListCol, is
// returned: it is the record's once the list is read.
int ReadCountLine(TWordReader& In, TGridTable& Record, TCellRuns Head, int ListCol,
                  TCellRuns Tail) {
    ReadCells(In, Record, 0, Head);
    const int count = ReadRowCount(In, *Record.GetDataValue(ListCol, 0));
    ReadCells(In, Record, 0, Tail);
    return count;
}

// The rows of a list nested in the record, as many as its count column says.
void WriteRecordList(TInputFileWriter& Out, const TGridTable& Record, int CountCol, int ListCol,
                     TCellRuns Line) {
    const int count = Record.GetIntValue(CountCol, 0);
    const TGridTable& list = *Record.GetDataValue(ListCol, 0);
    for (int row = 0; row < count; ++row)
        WriteCells(Out, TLineForm::BB, list, row, Line);
}

// The count column is set with the rows of its list; the list keeps its rows
// when the count is 0.
void ReadRecordList(TWordReader& In, TGridTable& Record, int Count, int CountCol, int ListCol,
                    TCellRuns Line) {
    Record.SetIntValue(CountCol, 0, Count);
    if (Count <= 0)
        return;
    TGridTable& list = *Record.GetDataValue(ListCol, 0);
    ReadRows(
        list, Count, [&](int row) { ReadCells(In, list, row, Line); },
        {.SetCount = [&](int rows) { Record.SetIntValue(CountCol, 0, rows); }});
}

TGridTable& RecordOf(const TGridTable& Sections, int Row) {
    TGridTable& record = *Sections.GetDataValue(kRecordCol, Row);
    if (record.RowCount() < 1)
        record.SetRowCount(1);
    return record;
}

void WriteNonlinear(TInputFileWriter& Out, const TGridTable& Sections, int Row) {
    TInputFileWriter::TValues summary = RowCells(Sections, Row, kNonlinearSummary);
    AddCells(summary, Sections, Row, kPerimeter);
    AddCells(summary, Sections, Row, kNonlinearCapacities);
    Out.BB(summary);
    const TGridTable& record = RecordOf(Sections, Row);
    WriteCells(Out, TLineForm::BB, record, 0, kRecordLine4);
    WriteCells(Out, TLineForm::BB, record, 0, kRecordLine5);
    Out.T(ShapeDesignation(record));
    Out.BB(CountLine(record, kRecordLine7Head, kBarCountCol, kRecordLine7Tail));
    WriteCells(Out, TLineForm::BB, record, 0, kRecordLine8);
    WriteRecordList(Out, record, kBarCountCol, kBarsCol, kBarLine);
    Out.BB(CountLine(record, kRecordLine9Head, kStrandCountCol, kRecordLine9Tail));
    WriteRecordList(Out, record, kStrandCountCol, kStrandsCol, kBarLine);
    Out.BB(CountLine(record, {}, kThrustCountCol, kRecordLine10Tail));
    WriteRecordList(Out, record, kThrustCountCol, kThrustsCol, kThrustLine);
    TInputFileWriter::TValues last = RowCells(record, 0, kRecordLine11);
    AddCells(last, record, 0, kRecordPrestress);
    AddCells(last, record, 0, kRecordLine11Tail);
    Out.BB(last);
}

// The strand modulus of line 11, which records written before it was stored
// lack.
void ReadStrandModulus(TWordReader& In, const TGroupData& Model, TGridTable& Record) {
    const int words = In.CurrentLineWordCount();
    if (words < 15) {
        Record.SetFloatValue(kStrandModulusCol, 0, DefaultStrandModulus(Model.SIUnits()));
    } else {
        Record.SetFloatValue(kStrandModulusCol, 0, In.ReadFloat());
        if (words > 15)
            Record.SetIntValue(kEquivalentElastoPlasticCol, 0, In.ReadInteger());
    }
}

void ReadNonlinear(TWordReader& In, TModelFile& File, TGridTable& Sections, int Row) {
    const int version = File.FormatVersion;
    ReadCells(In, Sections, Row, kNonlinearSummary);
    if (version >= 11) {
        ReadCells(In, Sections, Row, kPerimeter);
        if (In.CurrentLineWordCount() > 9)
            ReadCells(In, Sections, Row, kNonlinearCapacities);
    }
    TGridTable& record = RecordOf(Sections, Row);
    ReadCells(In, record, 0, kRecordLine4);
    ReadCells(In, record, 0, kRecordLine5);
    In.ReadLine();
    record.SetStringValue(kRecordShapeNameCol, 0, In.ReadLine());
    const TReinforcementLists lists = ReinforcementLists(version);
    // Until its list is read, a count counts nothing.
    for (int countCol : {kBarCountCol, kStrandCountCol, kThrustCountCol})
        record.SetIntValue(countCol, 0, 0);
    const int bars = ReadCountLine(In, record, kRecordLine7Head, lists.BarsCol, kRecordLine7Tail);
    ReadCells(In, record, 0, kRecordLine8);
    ReadRecordList(In, record, bars, kBarCountCol, lists.BarsCol, lists.Line);
    const int strands =
        ReadCountLine(In, record, kRecordLine9Head, lists.StrandsCol, kRecordLine9Tail);
    ReadRecordList(In, record, strands, kStrandCountCol, lists.StrandsCol, lists.Line);
    const int thrusts = ReadCountLine(In, record, {}, kThrustsCol, kRecordLine10Tail);
    ReadRecordList(In, record, thrusts, kThrustCountCol, kThrustsCol, kThrustLine);
    ReadCells(In, record, 0, kRecordLine11);
    // Version 10's line ends with the record's column 71.
    if (version >= 11) {
        ReadCells(In, record, 0, kRecordPrestress);
        ReadStrandModulus(In, File.Model, record);
    }
    In.ReadLine();
}

void WriteElastic(TInputFileWriter& Out, const TGridTable& Sections, int Row) {
    WriteCells(Out, TLineForm::BB, Sections, Row, kElasticLine3);
    TInputFileWriter::TValues line4 = RowCells(Sections, Row, kElasticLine4Base);
    AddCells(line4, Sections, Row, kPerimeter);
    AddCells(line4, Sections, Row, kElasticCapacities);
    AddCells(line4, Sections, Row, kElasticPoisson);
    AddCells(line4, Sections, Row, kTaperedFlag);
    Out.BB(line4);
    if (Sections.GetIntValue(kTaperedCol, Row) > 0) {
        WriteCells(Out, TLineForm::BB, Sections, Row, kTaperedLine5);
        TInputFileWriter::TValues line6 = RowCells(Sections, Row, kTaperedLine6);
        AddCells(line6, Sections, Row, kTaperedBottomCapacities);
        AddCells(line6, Sections, Row, kTaperedPoisson);
        Out.BB(line6);
    }
    TInputFileWriter::TValues line7 = RowCells(Sections, Row, kElasticLine7);
    AddCells(line7, Sections, Row, kRotation);
    Out.BB(line7);
    Out.T(Sections.GetIntValue(1, Row) == kSteelShapeType
              ? Sections.GetStringValue(kSteelShapeNameCol, Row)
              : std::string("None"));
}

void ReadElastic(TWordReader& In, int Version, TGridTable& Sections, int Row) {
    ReadCells(In, Sections, Row, kElasticLine3);
    ReadCells(In, Sections, Row, kElasticLine4Base);
    if (Version >= 11) {
        ReadCells(In, Sections, Row, kPerimeter);
        const int words = In.CurrentLineWordCount();
        if (words > 12)
            ReadCells(In, Sections, Row, kElasticCapacities);
        if (Version >= 12 && words > 15)
            ReadCells(In, Sections, Row, kElasticPoisson);
    }
    ReadCells(In, Sections, Row, kTaperedFlag);
    if (Sections.GetIntValue(kTaperedCol, Row) > 0) {
        ReadCells(In, Sections, Row, kTaperedLine5);
        ReadCells(In, Sections, Row, kTaperedLine6);
        if (Version >= 11)
            ReadCells(In, Sections, Row, kTaperedBottomCapacities);
        if (Version >= 12)
            ReadCells(In, Sections, Row, kTaperedPoisson);
    }
    ReadCells(In, Sections, Row, kElasticLine7);
    if (Version >= 11)
        ReadCells(In, Sections, Row, kRotation);
    In.ReadLine();
    Sections.SetStringValue(kSteelShapeNameCol, Row, In.ReadLine());
}

// The steel-shape names of a section as its save writes them: the name line
// of a section that does not use it, or that the reading stopped before,
// holds what the file gives back, not what the line or the defaults said.
void FinishShapeNames(TGridTable& Sections, int Row) {
    if (Sections.GetIntValue(kNonlinearCol, Row) != 0) {
        TGridTable& record = RecordOf(Sections, Row);
        record.SetStringValue(kRecordShapeNameCol, 0, ShapeDesignation(record));
    } else if (Sections.GetIntValue(1, Row) != kSteelShapeType) {
        Sections.SetStringValue(kSteelShapeNameCol, Row, "None");
    }
}

// The derived columns of a section follow its record once it is read, also
// when the reading stopped inside it.
TRowReading SectionRows(TGridTable& Sections, int& Count) {
    return {.SetCount = [&Count](int rows) { Count = rows; },
            .Finish =
                [&Sections](int row) {
                    FinishShapeNames(Sections, row);
                    AdjustSectionParams(row + 1);
                }};
}

} // namespace

void WritePileCrossSections(TInputFileWriter& Out, TModelFile& File) {
    const TGridTable& sections = *File.Tables.Sections;
    Out.J({IntToStr(File.Model.NSECTPR)});
    if (File.Model.NSECTPR <= 0)
        return;
    for (int row = 0; row < sections.RowCount(); ++row) {
        TInputFileWriter::TValues head = {IntToStr(row)};
        AddCells(head, sections, row, kHeadLine);
        Out.BB(head);
        Out.T(sections.GetStringValue(2, row));
        if (sections.GetIntValue(kNonlinearCol, row) != 0)
            WriteNonlinear(Out, sections, row);
        else
            WriteElastic(Out, sections, row);
    }
}

void ReadSectionType(TWordReader& In, TGridTable& Sections, int Row) {
    const int type = In.ReadInteger();
    if (type < 0 || type > kLastSectionType)
        In.RaiseInvalidValue("The section type " + std::to_string(type) + " is not one of 0 to " +
                             std::to_string(kLastSectionType) + ".");
    Sections.SetIntValue(1, Row, type);
}

void ReadPileCrossSections(TWordReader& In, TModelFile& File) {
    TGridTable& sections = *File.Tables.Sections;
    const int count = ReadRowCount(In, sections);
    In.ReadLine();
    ReadRows(
        sections, count,
        [&](int row) {
            In.ReadInteger(); // the index; rows are filled in file order
            ReadCells(In, sections, row, kIndex);
            ReadSectionType(In, sections, row);
            ReadCells(In, sections, row, kNonlinearFlag);
            In.ReadLine();
            sections.SetStringValue(2, row, In.ReadLine());
            if (sections.GetIntValue(kNonlinearCol, row) != 0)
                ReadNonlinear(In, File, sections, row);
            else
                ReadElastic(In, File.FormatVersion, sections, row);
        },
        SectionRows(sections, File.Model.NSECTPR));
}
