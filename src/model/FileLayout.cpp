/*
 * Writes and reads four blocks of the model's text input file: distributed-load sets,
 * soil-movement sets, the pile layout and the pile property types. Rows live in the grid tables
 * and their counts in the group data, so both change together on reading. The same column-run
 * arrays drive the writer and the reader of a block, which keeps the order of values on a line
 * equal on both sides. The layout functions choose their tables by K2D3D and reset columns by
 * option flags such as IFA and RFAL, so those fields must hold their values before the layout is
 * read or written.
 */
#include "model/InputFileReading.h"
#include "model/InputFileRows.h"
#include "model/InputFileSections.h"

namespace {

using enum TCellForm;

// A set table whose rows each nest one table of two real columns: the
// distributed-load sets and the soil-movement sets.
void WritePointSets(TInputFileWriter& Out, TGridTable& Sets, int Count) {
    // A run gives a cell form, a first column and a last column, both inclusive: {G8, 0, 1} covers
    // the two reals of a point.
    static constexpr TCellRun point[] = {{G8, 0, 1}};
    // The count comes from the caller, not from the table, so Sets must hold at least Count rows;
    // the nested point counts below come from their own tables.
    Out.J({IntToStr(Count)});
    for (int set = 0; set < Count; ++set) {
        const TGridTable& points = *Sets.GetDataValue(0, set);
        Out.J({IntToStr(points.RowCount())});
        for (int row = 0; row < points.RowCount(); ++row)
            WriteCells(Out, TLineForm::J, points, row, point);
    }
}

void ReadPointSets(TWordReader& In, TGridTable& Sets, int& Count) {
    static constexpr TCellRun point[] = {{G8, 0, 1}};
    // The count is kept local at first. The caller's Count changes only through the SetCount
    // callback, along with the rows of the table.
    const int count = ReadRowCount(In, Sets);
    In.ReadLine();
    ReadRows(
        Sets, count,
        [&](int set) {
            TGridTable& points = *Sets.GetDataValue(0, set);
            ReadTableRows(In, points, [&](int row) { ReadCells(In, points, row, point); });
        },
        {.SetCount = [&](int rows) { Count = rows; }});
    FinishLine(In);
}

// The three lines of a pile of the layout: the options and curve sets, the
// springs and factors, the pile-head coordinates (of the companion table).
struct TLayout {
    // References, not copies: resizing or resetting through a layout changes the model's own
    // tables.
    TGridTable& Piles;
    TGridTable& Heads;
    TCellRuns Line1;
    TCellRuns Line2;
    TCellRuns Line3;
};

// File order differs from column order: the integer columns 10 and 12 share the first line with 0
// to 4, and the reals 5 to 9 follow on the second. Column 11 is in no run, so it is neither
// written nor read.
constexpr TCellRun kPile2DLine1[] = {{Int, 0, 4}, {Int, 10, 10}, {Int, 12, 12}};
constexpr TCellRun kPile2DLine2[] = {{G8, 5, 9}};
constexpr TCellRun kPile2DLine3[] = {{G8, 0, 3}};
// Columns 15 and 16 are in no run of the 3D lines, so the file carries no value for them.
constexpr TCellRun kPile3DLine1[] = {{Int, 0, 5}, {Int, 13, 14}, {Int, 17, 18}};
constexpr TCellRun kPile3DLine2[] = {{G8, 6, 12}};
constexpr TCellRun kPile3DLine3[] = {{G8, 0, 6}};

TLayout Layout2D(TMainTables& Tables) {
    return {*Tables.PileGroup2D, *Tables.Pile2DXY, kPile2DLine1, kPile2DLine2, kPile2DLine3};
}

TLayout Layout3D(TMainTables& Tables) {
    return {*Tables.PileGroup3D, *Tables.Pile3Dxyzt, kPile3DLine1, kPile3DLine2, kPile3DLine3};
}

void SetColumns(TGridTable& Table, int Row, int First, int Last, double Value) {
    for (int col = First; col <= Last; ++col)
        Table.SetFloatValue(col, Row, Value);
}

// Both tables of the layout end with the larger of their row counts.
int EqualiseLayoutRows(TLayout& Layout) {
    // Rows are only added, never removed. With 5 piles and 3 heads, the heads grow to 5 and the
    // second test fails; with 3 piles and 5 heads, the first test fails and the piles grow to 5.
    int count = Layout.Piles.RowCount();
    if (Layout.Heads.RowCount() < count)
        Layout.Heads.SetRowCount(count);
    if (Layout.Heads.RowCount() > count) {
        count = Layout.Heads.RowCount();
        Layout.Piles.SetRowCount(count);
    }
    return count;
}

// Both tables need at least Count rows, since each pile takes two lines from one and the third
// from the other; EqualiseLayoutRows ensures this beforehand.
void WriteLayoutRows(TInputFileWriter& Out, const TLayout& Layout, int Count) {
    Out.J({IntToStr(Count)});
    for (int row = 0; row < Count; ++row) {
        WriteCells(Out, TLineForm::BB, Layout.Piles, row, Layout.Line1);
        WriteCells(Out, TLineForm::BB, Layout.Piles, row, Layout.Line2);
        WriteCells(Out, TLineForm::BB, Layout.Heads, row, Layout.Line3);
    }
}

// The pile-head table has as many rows as the layout.
void ReadLayoutRows(TWordReader& In, TLayout& Layout,
                    void (*Reset)(const TGroupData&, TGridTable&, int), const TGroupData& Model,
                    int& Count) {
    ReadTableRows(
        In, Layout.Piles,
        [&](int row) {
            ReadCells(In, Layout.Piles, row, Layout.Line1);
            ReadCells(In, Layout.Piles, row, Layout.Line2);
            ReadCells(In, Layout.Heads, row, Layout.Line3);
        },
        {.SetCount =
             [&](int rows) {
                 // The rows being read are those of Piles, so the companion table is given the
                 // same number here for the third line of each pile to land in.
                 Layout.Heads.SetRowCount(rows);
                 Count = rows;
             },
         .Finish = [&](int row) { Reset(Model, Layout.Piles, row); }});
    FinishLine(In);
}

// A pile property type: its line of the index and the segment count, its
// line of increments, length and installation method, and one line per
// segment (top, bottom, cross-section index).
constexpr TCellRun kPropertyLine[] = {{Int, 1, 1}, {G8, 2, 2}, {Int, 3, 3}};
constexpr TCellRun kSegmentLine[] = {{G8, 0, 1}, {Int, 2, 2}};

} // namespace

// Puts fixed values in the columns of options that are off: 1.0 in the reals 7 to 9, 0 in the
// integer 10. Reading and writing both apply it, so a value left in such a column does not survive
// a save or a load.
void ResetSwitchedOff2D(const TGroupData& Model, TGridTable& Piles, int Row) {
    if (Model.IFA == 0)
        SetColumns(Piles, Row, 7, 8, 1.0);
    if (Model.RFAL == 0)
        Piles.SetFloatValue(9, Row, 1.0);
    if (Model.IFAD == 0)
        Piles.SetIntValue(10, Row, 0);
}

// The same rule as in 2D with other columns: the reals 8 to 12 get 1.0, and the integers 13 and 14
// share one flag.
void ResetSwitchedOff3D(const TGroupData& Model, TGridTable& Piles, int Row) {
    if (Model.IFA == 0)
        SetColumns(Piles, Row, 8, 11, 1.0);
    if (Model.RFAL == 0)
        Piles.SetFloatValue(12, Row, 1.0);
    if (Model.IFAD == 0) {
        Piles.SetIntValue(13, Row, 0);
        Piles.SetIntValue(14, Row, 0);
    }
}

void WriteDistributedLoadSets(TInputFileWriter& Out, TModelFile& File) {
    WritePointSets(Out, *File.Tables.DistLoadDataSet, File.Model.NDLSETS);
}

void ReadDistributedLoadSets(TWordReader& In, TModelFile& File) {
    ReadPointSets(In, *File.Tables.DistLoadDataSet, File.Model.NDLSETS);
}

void WriteSoilMovementSets(TInputFileWriter& Out, TModelFile& File) {
    WritePointSets(Out, *File.Tables.SoilMoveDataSet, File.Model.NSMSETS);
}

void ReadSoilMovementSets(TWordReader& In, TModelFile& File) {
    ReadPointSets(In, *File.Tables.SoilMoveDataSet, File.Model.NSMSETS);
}

void WritePileGroupConfiguration(TInputFileWriter& Out, TModelFile& File) {
    TGroupData& model = File.Model;
    // For a K2D3D other than 2 or 3 nothing is written, not even a count line; the reader branches
    // the same way and consumes nothing.
    if (model.K2D3D == 2) {
        TLayout layout = Layout2D(File.Tables);
        // Rows must be equalised before the resets and the output, and the model's count is
        // replaced by the result. The resets change the tables themselves, not just the text
        // written.
        model.NPILESG = EqualiseLayoutRows(layout);
        for (int row = 0; row < model.NPILESG; ++row) {
            ResetSwitchedOff2D(model, layout.Piles, row);
            if (model.KAX == 0)
                layout.Piles.SetIntValue(4, row, 0);
        }
        WriteLayoutRows(Out, layout, model.NPILESG);
    } else if (model.K2D3D == 3) {
        TLayout layout = Layout3D(File.Tables);
        model.NPILEST = EqualiseLayoutRows(layout);
        for (int row = 0; row < model.NPILEST; ++row) {
            ResetSwitchedOff3D(model, layout.Piles, row);
            if (model.KAX == 0)
                layout.Piles.SetIntValue(4, row, 0);
            if (model.KTM == 0)
                layout.Piles.SetIntValue(5, row, 0);
        }
        WriteLayoutRows(Out, layout, model.NPILEST);
    }
}

void ReadPileGroupConfiguration(TWordReader& In, TModelFile& File) {
    TGroupData& model = File.Model;
    if (model.K2D3D == 2) {
        TLayout layout = Layout2D(File.Tables);
        ReadLayoutRows(In, layout, ResetSwitchedOff2D, model, model.NPILESG);
    } else if (model.K2D3D == 3) {
        TLayout layout = Layout3D(File.Tables);
        ReadLayoutRows(
            In, layout,
            [](const TGroupData& m, TGridTable& piles, int row) {
                // No 3D line holds this column, so it has to be set here. The lambda captures
                // nothing, which lets it convert to the plain function pointer that ReadLayoutRows
                // takes.
                piles.SetIntValue(15, row, 0); // status
                ResetSwitchedOff3D(m, piles, row);
            },
            model, model.NPILEST);
    }
}

void WritePileProperties(TInputFileWriter& Out, TModelFile& File) {
    TGroupData& model = File.Model;
    const TGridTable& types = *File.Tables.PileType;
    // With KodeNprop at zero the count becomes 0 and the block is a single count line, while the
    // table keeps its rows.
    model.NPILEPR = model.KodeNprop ? types.RowCount() : 0;
    Out.J({IntToStr(model.NPILEPR)});
    if (model.NPILEPR == 0)
        return;
    for (int row = 0; row < types.RowCount(); ++row) {
        // Column 0 holds the nested segment table, which is why the property line starts at column
        // 1.
        const TGridTable& segments = *types.GetDataValue(0, row);
        Out.B({IntToStr(row), IntToStr(segments.RowCount())});
        WriteCells(Out, TLineForm::BB, types, row, kPropertyLine);
        for (int segment = 0; segment < segments.RowCount(); ++segment)
            WriteCells(Out, TLineForm::BB, segments, segment, kSegmentLine);
    }
}

void ReadPileProperties(TWordReader& In, TModelFile& File) {
    TGroupData& model = File.Model;
    TGridTable& types = *File.Tables.PileType;
    const int count = ReadRowCount(In, types);
    In.ReadLine();
    ReadRows(
        types, count,
        [&](int row) {
            In.ReadInteger(); // the index; rows are filled in file order
            TGridTable& segments = *types.GetDataValue(0, row);
            // The segment count stands on the index line, ahead of the property line, so it is
            // held until the segment rows are reached.
            const int segmentCount = ReadRowCount(In, segments);
            In.ReadLine();
            ReadCells(In, types, row, kPropertyLine);
            In.ReadLine();
            ReadRows(segments, segmentCount,
                     [&](int segment) { ReadCells(In, segments, segment, kSegmentLine); });
        },
        {.SetCount = [&](int rows) { model.NPILEPR = rows; }});
    FinishLine(In);
}
