#include "model/InputFileCells.h"
#include "model/InputFileReading.h"
#include "model/Version9Layout.h"
#include "model/Version9SectionCopies.h"

namespace Version9Layout {

namespace {

using enum TCellForm;

// ---- Pile layout ----

// Word counts that tell the older forms of a pile's first line: the sets of
// reduction factors along the depth came later.
constexpr int kPile2DWordsWithoutDepthSet = 5;
constexpr int kPile3DWordsWithoutDepthSets = 6;

constexpr TCellRun kPile2DLine1[] = {{Int, 0, 4}};
constexpr TCellRun kPile2DDepthSet[] = {{Int, 10, 10}};
constexpr TCellRun kPile2DLine2[] = {{G8, 5, 9}};
constexpr TCellRun kPile2DHeads[] = {{G8, 0, 3}};
constexpr TCellRun kPile3DLine1[] = {{Int, 0, 5}};
constexpr TCellRun kPile3DDepthSets[] = {{Int, 13, 14}};
constexpr TCellRun kPile3DLine2[] = {{G8, 6, 12}};
constexpr TCellRun kPile3DHeads[] = {{G8, 0, 5}};

// The runs of the first line followed by the optional ones.
TInputFileWriter::TValues FirstLine(const TGridTable& Piles, int Row, TCellRuns Base,
                                    TCellRuns Optional) {
    TInputFileWriter::TValues values = RowCells(Piles, Row, Base);
    AddCells(values, Piles, Row, Optional);
    return values;
}

void ReadFirstLine(TWordReader& In, TGridTable& Piles, int Row, TCellRuns Base, int BaseWords,
                   TCellRuns Optional) {
    ReadCells(In, Piles, Row, Base);
    if (In.CurrentLineWordCount() > BaseWords)
        ReadCells(In, Piles, Row, Optional);
}

void WriteLayout2D(TInputFileWriter& Out, const TGroupData& m, const TMainTables& t) {
    const double length = StoredUnits(m).Length;
    Out.J({IntToStr(m.NPILESG)});
    for (int row = 0; row < m.NPILESG; ++row) {
        Out.BB(FirstLine(*t.PileGroup2D, row, kPile2DLine1, kPile2DDepthSet));
        Out.BB(ScaledCells(*t.PileGroup2D, row, kPile2DLine2,
                           [&](int col) { return col == 6 ? length : 1.0; }));
        Out.BB(ScaledCells(*t.Pile2DXY, row, kPile2DHeads,
                           [&](int col) { return col == 2 ? 1.0 : length; }));
    }
}

// The lines of a pile: the first with its optional depth sets, the second,
// and that of its head, in the companion table.
struct TPileLines {
    TCellRuns First;
    int FirstWords;
    TCellRuns DepthSets;
    TCellRuns Second;
    TCellRuns Head;
};

// The layout's count and its pile-head table follow the rows.
void ReadLayout(TWordReader& In, TGridTable& Piles, TGridTable& Heads, const TPileLines& Lines,
                int& Count, const std::function<void(int Row)>& Finish) {
    ReadTableRows(
        In, Piles,
        [&](int row) {
            ReadFirstLine(In, Piles, row, Lines.First, Lines.FirstWords, Lines.DepthSets);
            ReadCells(In, Piles, row, Lines.Second);
            ReadCells(In, Heads, row, Lines.Head);
        },
        {.SetCount =
             [&](int rows) {
                 Count = rows;
                 Heads.SetRowCount(rows);
             },
         .Finish = Finish});
}

void ReadLayout2D(TWordReader& In, TGroupData& m, TMainTables& t) {
    TGridTable& piles = *t.PileGroup2D;
    ReadLayout(In, piles, *t.Pile2DXY,
               {kPile2DLine1, kPile2DWordsWithoutDepthSet, kPile2DDepthSet, kPile2DLine2,
                kPile2DHeads},
               m.NPILESG, [&](int row) { ResetSwitchedOff2D(m, piles, row); });
}

void WriteLayout3D(TInputFileWriter& Out, const TGroupData& m, const TMainTables& t) {
    const double length = StoredUnits(m).Length;
    Out.J({IntToStr(m.NPILEST)});
    for (int row = 0; row < m.NPILEST; ++row) {
        Out.BB(FirstLine(*t.PileGroup3D, row, kPile3DLine1, kPile3DDepthSets));
        WriteCells(Out, TLineForm::BB, *t.PileGroup3D, row, kPile3DLine2);
        // The two angles keep their unit.
        Out.BB(ScaledCells(*t.Pile3Dxyz, row, kPile3DHeads,
                           [&](int col) { return col == 3 || col == 4 ? 1.0 : length; }));
    }
}

void ReadLayout3D(TWordReader& In, TGroupData& m, TMainTables& t) {
    TGridTable& piles = *t.PileGroup3D;
    ReadLayout(In, piles, *t.Pile3Dxyz,
               {kPile3DLine1, kPile3DWordsWithoutDepthSets, kPile3DDepthSets, kPile3DLine2,
                kPile3DHeads},
               m.NPILEST, [&](int row) {
                   piles.SetIntValue(15, row, 0); // status
                   ResetSwitchedOff3D(m, piles, row);
               });
}

// ---- Pile properties ----

// A type's value line holds the increments, the length and the installation
// method, and in older releases the modulus of the whole type before the
// method; later each segment line carries its own modulus.
constexpr int kTypeWordsWithModulus = 4;
constexpr int kSegmentWordsWithModulus = 6;
constexpr int kSegmentSection = 2;
constexpr int kSegmentModulus = 3;

constexpr TCellRun kSegmentHead[] = {{G8, 0, 1}, {Int, 2, 2}};
constexpr TCellRun kSegmentModulusRun[] = {{G8, kSegmentModulus, kSegmentModulus}};
constexpr TCellRun kSegmentSets[] = {{Int, 4, 5}};

// A segment names its section by the number it is written under.
void WritePileType(TInputFileWriter& Out, const TGridTable& Types, int Row, double Length,
                   const TVersion9Sections& Sections) {
    static constexpr TCellRun typeLine[] = {{Int, 1, 1}, {G8, 2, 2}, {Int, 3, 3}};
    static constexpr TCellRun segmentLine[] = {{G8, 0, 1}, {Int, 2, 2}, {G8, 3, 3}, {Int, 4, 5}};
    // The place of the section's number in the segment's line.
    constexpr std::size_t sectionWord = 2;
    const TGridTable& segments = NestedTable(Types, 0, Row);
    Out.B({IntToStr(Row), IntToStr(segments.RowCount())});
    Out.BB(ScaledCells(Types, Row, typeLine, [&](int) { return Length; }));
    for (int segment = 0; segment < segments.RowCount(); ++segment) {
        TInputFileWriter::TValues line = ScaledCells(
            segments, segment, segmentLine, [&](int col) { return col <= 1 ? Length : 1.0; });
        const int section = segments.GetIntValue(kSegmentSection, segment);
        if (section >= 1 && section <= static_cast<int>(Sections.Number.size()))
            line[sectionWord] = IntToStr(Sections.Number[section - 1]);
        Out.BB(line);
    }
}

// A segment stored without its modulus takes the type's, when the type has
// one; otherwise the segment keeps its default.
void ReadPileType(TWordReader& In, TGridTable& Types, int Row) {
    In.ReadInteger(); // the index; rows are filled in file order
    TGridTable& segments = NestedTable(Types, 0, Row);
    const int count = ReadRowCount(In, segments);
    In.ReadLine();
    const bool typeModulus = In.CurrentLineWordCount() >= kTypeWordsWithModulus;
    ReadCell(In, Types, 1, Row);
    ReadCell(In, Types, 2, Row);
    const double modulus = typeModulus ? In.ReadFloat() : 0.0;
    ReadCell(In, Types, 3, Row);
    In.ReadLine();
    const bool segmentModulus = count > 0 && In.CurrentLineWordCount() >= kSegmentWordsWithModulus;
    ReadRows(segments, count, [&](int segment) {
        ReadCells(In, segments, segment, kSegmentHead);
        if (segmentModulus)
            ReadCells(In, segments, segment, kSegmentModulusRun);
        else if (typeModulus)
            segments.SetFloatValue(kSegmentModulus, segment, modulus);
        ReadCells(In, segments, segment, kSegmentSets);
    });
}

// ---- Pile cross sections ----

constexpr int kTaperedCol = 20;
constexpr TCellRun kSectionHead[] = {{Int, 0, 1}};
constexpr TCellRun kSectionIndex[] = {{Int, 0, 0}};
constexpr TCellRun kSectionValues[] = {{G8, 3, 18}};
constexpr TCellRun kSectionFlags[] = {{Int, 19, kTaperedCol}};
constexpr TCellRun kSectionSecondEnd[] = {{G8, 21, 38}};

// The factor of a section column from the units of version 9 to those
// stored: dimensions, area and inertias (of either end of a tapered section).
double SectionFactor(int Col, const TStoredUnits& Units) {
    const int col = Col > kTaperedCol ? Col - 18 : Col;
    if (col >= 3 && col <= 10)
        return Units.Dimension;
    if (col == 12)
        return Units.Area;
    if (col >= 13 && col <= 15)
        return Units.Inertia;
    return 1.0;
}

TVersion9Sections WrittenSections(const TModelFile& File) {
    return Version9Sections(*File.Tables.Sections, File.Model.NSECTPR, *File.Tables.PileType);
}

} // namespace

void WritePileGroupConfiguration(TInputFileWriter& Out, TModelFile& File) {
    if (File.Model.K2D3D == 2)
        WriteLayout2D(Out, File.Model, File.Tables);
    else if (File.Model.K2D3D == 3)
        WriteLayout3D(Out, File.Model, File.Tables);
}

void ReadPileGroupConfiguration(TWordReader& In, TModelFile& File) {
    if (File.Model.K2D3D == 2)
        ReadLayout2D(In, File.Model, File.Tables);
    else if (File.Model.K2D3D == 3)
        ReadLayout3D(In, File.Model, File.Tables);
}

void WritePileProperties(TInputFileWriter& Out, TModelFile& File) {
    const int count = File.Model.NPILEPR;
    const double length = StoredUnits(File.Model).Length;
    const TVersion9Sections sections = WrittenSections(File);
    Out.J({IntToStr(count)});
    for (int row = 0; row < count; ++row)
        WritePileType(Out, *File.Tables.PileType, row, length, sections);
}

void ReadPileProperties(TWordReader& In, TModelFile& File) {
    TGridTable& types = *File.Tables.PileType;
    ReadTableRows(
        In, types, [&](int row) { ReadPileType(In, types, row); },
        {.SetCount = [&](int rows) { File.Model.NPILEPR = rows; }});
}

void WritePileCrossSections(TInputFileWriter& Out, TModelFile& File) {
    const TGridTable& sections = *File.Tables.Sections;
    const TStoredUnits units = StoredUnits(File.Model);
    const auto factor = [&](int col) { return SectionFactor(col, units); };
    const int count = WrittenSections(File).Count;
    Out.J({IntToStr(count)});
    for (int row = 0; row < count; ++row) {
        TInputFileWriter::TValues head = {IntToStr(row)};
        AddCells(head, sections, row, kSectionHead);
        Out.BB(head);
        Out.T(sections.GetStringValue(2, row));
        Out.BB(ScaledCells(sections, row, kSectionValues, factor));
        WriteCells(Out, TLineForm::BB, sections, row, kSectionFlags);
        if (sections.GetIntValue(kTaperedCol, row) > 0)
            Out.BB(ScaledCells(sections, row, kSectionSecondEnd, factor));
    }
}

void ReadPileCrossSections(TWordReader& In, TModelFile& File) {
    TGridTable& sections = *File.Tables.Sections;
    ReadTableRows(
        In, sections,
        [&](int row) {
            In.ReadInteger(); // the index; rows are filled in file order
            ReadCells(In, sections, row, kSectionIndex);
            ReadSectionType(In, sections, row);
            In.ReadLine();
            sections.SetStringValue(2, row, In.ReadLine());
            ReadCells(In, sections, row, kSectionValues);
            ReadCells(In, sections, row, kSectionFlags);
            if (sections.GetIntValue(kTaperedCol, row) > 0)
                ReadCells(In, sections, row, kSectionSecondEnd);
        },
        {.SetCount = [&](int rows) { File.Model.NSECTPR = rows; }});
}

} // namespace Version9Layout
