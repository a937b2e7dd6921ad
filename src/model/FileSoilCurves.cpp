/*
 * Writes and reads the soil and curve sections of the model's input file, with each writer
 * mirrored by a reader. A writer walks a grid table and puts a count ahead of its rows; the reader
 * takes that count and fills the same columns in the same order, mostly through shared cell runs.
 * Curves sit in nested tables, where a cell of a set, depth or axial-load row holds the next
 * level. KSYMEI, K2D3D and NSECTPR decide which tables are used and how much is stored, so they
 * must be in the model before the curve sections that depend on them are read. The file's version
 * changes the layout of some sections.
 */
#include "model/InputFileCells.h"
#include "model/InputFileReading.h"
#include "model/InputFileRows.h"
#include "model/InputFileSections.h"

namespace {

using enum TCellForm;

// The highest type number ReadSoilLayers accepts from version 12 on. It bounds the number as it
// stands in the file, before GetNewSoilType turns it into the one kept in the table.
constexpr int kSoilTypeCount = 18;
// The soil models of versions 8 to 11, in NewSoilLayer.
constexpr int kOldSoilTypeCount = 14;
// Property column 7 (the test type, the one choice column of every soil
// model) has no value in files before version 12.
constexpr int kTestTypeColumn = 7;

// A run gives the form, the first column and the last column, both included, so this one covers
// columns 1 and 2. Column 0 of a layer holds its type and column 3 its property table, and both
// are handled apart.
constexpr TCellRun kDepthsLine[] = {{G8, 1, 2}};
constexpr TCellRun kFirstReal[] = {{G8, 0, 0}};
constexpr TCellRun kFirstInt[] = {{Int, 0, 0}};
// A point of a user curve: the second column first (p before y, load before
// displacement, torque before rotation).
constexpr TCellRun kCurvePoint[] = {{G8, 1, 1}, {G8, 0, 0}};
// Unlike kCurvePoint, the columns go out in table order, 0 and then 1.
constexpr TCellRun kMomentCurvaturePoint[] = {{G8, 0, 1}};

// Every column of a property row by its kind: column 7 of every soil model
// (the test type, a choice) as an integer, the others as reals.
void WriteSoilProperties(TInputFileWriter& Out, const TGridTable& Properties) {
    // The list covers the full column count, which is the number WriteSoilLayers has just written
    // as the values per row. The two must stay equal, because the reader takes exactly that many
    // values from each row.
    const TColumnList columns = ColumnRange(0, Properties.ColCount() - 1);
    for (int row = 0; row < Properties.RowCount(); ++row)
        Out.BB(CellTexts(Properties, row, columns));
}

// The property column that value k of a row fills: files before version 12
// skip the test type, so that all their values are reals.
int PropertyColumn(int k, int Version) {
    // In a version 11 file value 6 goes to column 6, value 7 to column 8 and value 8 to column 9,
    // so column 7 gets no value. In a version 12 file value 7 goes to column 7.
    return Version >= 12 || k < kTestTypeColumn ? k : k + 1;
}

// A property row holds Values values, which must fit the layer's table.
void ReadSoilProperties(TWordReader& In, TGridTable& Properties, int Rows, int Values,
                        int Version) {
    // Counts how many values of a row find a column in this table. With 10 columns the result is
    // 10 from version 12 on, but 9 for version 11, since value 8 fills column 9 and value 9 would
    // need column 10.
    int capacity = 0;
    while (PropertyColumn(capacity, Version) < Properties.ColCount())
        ++capacity;
    // A row may hold fewer values than the table has room for; the columns beyond them are then
    // not filled here. Too many values would address columns that do not exist, so the check comes
    // before any column is listed.
    if (Values < 0 || Values > capacity)
        In.RaiseInvalidValue("The soil layer's properties have " + std::to_string(Values) +
                             " values a row; its soil model has " + std::to_string(capacity) + ".");
    // The mapping is the same for each row, so it is worked out once. Nine values of a version 11
    // file give the columns 0 to 6, 8 and 9.
    TColumnList columns;
    for (int k = 0; k < Values; ++k)
        columns.push_back(PropertyColumn(k, Version));
    ReadRows(Properties, Rows, [&](int row) { ReadCells(In, Properties, row, columns); });
}

// Sets of user curves with the set's index (0-based) and point count on one
// line, then one line per point: the axial load-displacement and
// torque-rotation sets.
void WriteCurveSets(TInputFileWriter& Out, const TGridTable& Sets) {
    Out.J({IntToStr(Sets.RowCount())});
    for (int set = 0; set < Sets.RowCount(); ++set) {
        const TGridTable& curve = *Sets.GetDataValue(0, set);
        Out.J({IntToStr(set), IntToStr(curve.RowCount())});
        for (int point = 0; point < curve.RowCount(); ++point)
            WriteCells(Out, TLineForm::BB, curve, point, kCurvePoint);
    }
}

// A list of pile indexes with generated curves.
void WritePileList(TInputFileWriter& Out, const TGridTable& Piles) {
    Out.J({IntToStr(Piles.RowCount())});
    for (int row = 0; row < Piles.RowCount(); ++row)
        WriteCells(Out, TLineForm::BB, Piles, row, kFirstInt);
}

// Finishes the line itself, so the two section readers that call it must not do so again.
void ReadPileList(TWordReader& In, TGridTable& Piles) {
    ReadTableRows(In, Piles, [&](int row) { ReadCells(In, Piles, row, kFirstInt); });
    FinishLine(In);
}

// A displacement list: a count line, then one line per displacement.
void WriteDisplacements(TInputFileWriter& Out, const TGridTable& Displacements) {
    Out.J({IntToStr(Displacements.RowCount())});
    for (int row = 0; row < Displacements.RowCount(); ++row)
        WriteCells(Out, TLineForm::B, Displacements, row, kFirstReal);
}

// Leaves the last line unfinished, because a second displacement list may follow;
// ReadSoilResponseInformation finishes the line once after both.
void ReadDisplacements(TWordReader& In, TGridTable& Displacements) {
    ReadTableRows(In, Displacements,
                  [&](int row) { ReadCells(In, Displacements, row, kFirstReal); });
}

// One moment-curvature curve: its 1-based number and point count, then its
// points.
void WriteMomentCurvature(TInputFileWriter& Out, int Number, const TGridTable& Curve) {
    Out.J({IntToStr(Number), IntToStr(Curve.RowCount())});
    for (int point = 0; point < Curve.RowCount(); ++point)
        WriteCells(Out, TLineForm::BB, Curve, point, kMomentCurvaturePoint);
}

// The stored number is read to get past it and then dropped. Where the curve belongs is settled by
// the caller, which passes the nested table of the current axial load.
void ReadMomentCurvature(TWordReader& In, TGridTable& Curve) {
    In.ReadInteger(); // the number
    ReadTableRows(In, Curve,
                  [&](int point) { ReadCells(In, Curve, point, kMomentCurvaturePoint); });
}

// The generated curves of the sections: which table holds them and which
// values an axial-load row carries before its curve, one value a line.
struct TGeneratedCurves {
    // A reference to one of the model's own tables: the struct owns nothing, and filling Table
    // fills the model.
    TGridTable& Table;
    TCellRuns Values;
    // The column of an axial-load row that holds the nested curve, right after the last column of
    // Values. The two-sided EP values end at column 4, for example, so their curve is in column 5.
    // A longer run needs this number moved along with it.
    int CurveCol;
};

constexpr TCellRun kOneSidedMC[] = {{G8, 0, 1}};
constexpr TCellRun kTwoSidedMC[] = {{G8, 0, 2}};
constexpr TCellRun kOneSidedEP[] = {{G8, 0, 1}, {Int, 2, 2}};
constexpr TCellRun kTwoSidedEP[] = {{G8, 0, 2}, {Int, 3, 4}};

// Writer and reader both choose the table here, so the same KSYMEI leads to the same layout on
// both sides. A value of 1 selects the two-sided table with three reals per load; other values
// select the one-sided table with two.
TGeneratedCurves GeneratedMC(TModelFile& File) {
    if (File.Model.KSYMEI == 1)
        return {*File.Tables.NonLinearEI3, kTwoSidedMC, 3};
    return {*File.Tables.NonLinearEI2, kOneSidedMC, 2};
}

TGeneratedCurves GeneratedEP(TModelFile& File) {
    if (File.Model.KSYMEI == 1)
        return {*File.Tables.NonLinearEI3_EP, kTwoSidedEP, 5};
    return {*File.Tables.NonLinearEI2_EP, kOneSidedEP, 3};
}

// The bending directions stored: the second only in three dimensions.
int Directions(const TGroupData& Model) {
    // The direction number is also the column of the section row that holds the axial loads:
    // column 0 in two dimensions, columns 0 and 1 in three.
    return Model.K2D3D == 3 ? 2 : 1;
}

// The section number is repeated for each direction, and the order alone tells the directions
// apart. Two sections in three dimensions give head lines numbered 1, 1, 2, 2, each with the load
// count of its own direction.
void WriteGeneratedCurves(TInputFileWriter& Out, const TGroupData& Model,
                          const TGeneratedCurves& Curves) {
    const TGridTable& table = Curves.Table;
    Out.J({IntToStr(table.RowCount())});
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int direction = 0; direction < Directions(Model); ++direction) {
            const TGridTable& loads = *table.GetDataValue(direction, row);
            Out.J({IntToStr(row + 1), IntToStr(loads.RowCount())});
            for (int load = 0; load < loads.RowCount(); ++load) {
                for (const std::string& value : RowCells(loads, load, Curves.Values))
                    Out.J({value});
                WriteMomentCurvature(Out, load + 1, *loads.GetDataValue(Curves.CurveCol, load));
            }
        }
    }
}

void ReadGeneratedCurves(TWordReader& In, const TGroupData& Model, const TGeneratedCurves& Curves) {
    TGridTable& table = Curves.Table;
    // Three counts are nested here: sections, axial loads and curve points. Each inner count must
    // be read to its end before the next outer row starts, since nothing in the file marks where a
    // level ends.
    ReadTableRows(In, table, [&](int row) {
        for (int direction = 0; direction < Directions(Model); ++direction) {
            In.ReadInteger(); // the section's number
            TGridTable& loads = *table.GetDataValue(direction, row);
            ReadTableRows(In, loads, [&](int load) {
                ReadCells(In, loads, load, Curves.Values);
                ReadMomentCurvature(In, *loads.GetDataValue(Curves.CurveCol, load));
            });
        }
    });
    FinishLine(In);
}

// A table that already has the right number of rows gets no SetRowCount call, so writing a file
// does not touch it.
void SetRowCountWhereDifferent(TGridTable& Table, int Rows) {
    if (Table.RowCount() != Rows)
        Table.SetRowCount(Rows);
}

// The user's moment-curvature sets are kept in the form the user edits.
TGridTable& UserMomentCurvatureSets(TModelFile& File) {
    // The same choice serves writing and reading. After a read, ReadUserMCCurves converts from the
    // table picked here to the other form.
    return File.Model.KSYMEI == 1 ? *File.Tables.NonLinearEI4 : *File.Tables.NonLinearEI1;
}

constexpr TCellRun kReductionFactorLine[] = {{G8, 0, 2}};
constexpr TCellRun kSoilMoveLine[] = {{G8, 0, 2}};

} // namespace

// Sets are stored in file order, whatever index the file gives them. The last line is left
// unfinished for the caller to finish.
void ReadUserCurveSets(TWordReader& In, TGridTable& Sets) {
    ReadTableRows(In, Sets, [&](int set) {
        In.ReadInteger(); // the index
        TGridTable& curve = NestedTable(Sets, 0, set);
        ReadTableRows(In, curve, [&](int point) { ReadCells(In, curve, point, kCurvePoint); });
    });
}

// One level deeper than ReadUserCurveSets: column 0 of a set holds its depths, and column 1 of a
// depth row holds the curve for that depth.
void ReadUserPyCurveSets(TWordReader& In, TGridTable& Sets) {
    ReadTableRows(In, Sets, [&](int set) {
        In.ReadInteger(); // the index
        TGridTable& depths = NestedTable(Sets, 0, set);
        ReadTableRows(In, depths, [&](int depth) {
            ReadCells(In, depths, depth, kFirstReal);
            TGridTable& curve = NestedTable(depths, 1, depth);
            ReadTableRows(In, curve,
                          [&](int point) { ReadCells(In, curve, point, kCurvePoint); });
        });
    });
}

// For set 1 with two axial loads the lines are "1 2", the first load, curve 1 with its points, the
// second load, then curve 2 with its points.
void WriteUserMomentCurvatureSet(TInputFileWriter& Out, int Number, const TGridTable& Loads) {
    Out.J({IntToStr(Number), IntToStr(Loads.RowCount())});
    for (int load = 0; load < Loads.RowCount(); ++load) {
        WriteCells(Out, TLineForm::J, Loads, load, kFirstReal);
        WriteMomentCurvature(Out, load + 1, NestedTable(Loads, 1, load));
    }
}

void ReadUserMomentCurvatureSet(TWordReader& In, TGridTable& Loads) {
    In.ReadInteger(); // the set's number
    ReadTableRows(In, Loads, [&](int load) {
        ReadCells(In, Loads, load, kFirstReal);
        ReadMomentCurvature(In, NestedTable(Loads, 1, load));
    });
}

void WriteSoilLayers(TInputFileWriter& Out, TModelFile& File) {
    TGroupData& model = File.Model;
    const TGridTable& layers = *File.Tables.NewerSoilLayer;
    // With KodeNsoil at 0 the section is a single count of 0, even when the table has rows. The
    // model's count is overwritten here, as are the type and column-count fields in the loop
    // below, which end up holding the last layer's values.
    model.NSOILLY = model.KodeNsoil ? layers.RowCount() : 0;
    Out.J({IntToStr(model.NSOILLY)});
    if (model.NSOILLY == 0)
        return;
    for (int row = 0; row < layers.RowCount(); ++row) {
        model.SOILTYPE = layers.GetIntValue(0, row);
        // The table keeps the new numbering and the file the old one, so the type is converted on
        // the way out; ReadSoilLayers converts it back.
        model.OLDSOILTYPE = TGroupData::GetOldSoilType(model.SOILTYPE);
        Out.BB({IntToStr(row), IntToStr(model.OLDSOILTYPE)});
        WriteCells(Out, TLineForm::BB, layers, row, kDepthsLine);
        const TGridTable& properties = *layers.GetDataValue(3, row);
        model.NVARSOIL = properties.ColCount();
        Out.B({IntToStr(properties.RowCount()), IntToStr(model.NVARSOIL)});
        WriteSoilProperties(Out, properties);
    }
}

// Up to version 11 the layers are kept in the old numbering of their own
// table, which the upgrade to version 12 carries across.
void ReadSoilLayers(TWordReader& In, TModelFile& File) {
    TGroupData& model = File.Model;
    const bool current = File.FormatVersion >= 12;
    TGridTable& layers = current ? *File.Tables.NewerSoilLayer : *File.Tables.NewSoilLayer;
    const int soilTypes = current ? kSoilTypeCount : kOldSoilTypeCount;
    const int count = ReadRowCount(In, layers);
    // Drops what is left of the count's line, so that the first layer is read from the line after
    // it.
    In.ReadLine();
    ReadRows(layers, count, [&](int row) {
        In.ReadInteger(); // the index
        model.SOILTYPE = In.ReadInteger();
        // Must come before the type is stored, because the stored type picks the property table
        // that the rest of the layer is read into.
        if (model.SOILTYPE < 1 || model.SOILTYPE > soilTypes)
            In.RaiseInvalidValue("The soil type " + std::to_string(model.SOILTYPE) +
                                 " is not one of 1 to " + std::to_string(soilTypes) + ".");
        // The choice of column 0 picks the kind of the layer's property table.
        layers.SetIntValue(0, row, model.SOILTYPE);
        // The converted type replaces the raw one before column 3 is fetched below. Fetching the
        // properties earlier would check and fill them against the table of the unconverted type.
        if (current) {
            model.NEWSOILTYPE = TGroupData::GetNewSoilType(model.SOILTYPE);
            layers.SetIntValue(0, row, model.NEWSOILTYPE);
        }
        ReadCells(In, layers, row, kDepthsLine);
        TGridTable& properties = *layers.GetDataValue(3, row);
        const int rows = ReadRowCount(In, properties);
        model.NVARSOIL = In.ReadInteger();
        ReadSoilProperties(In, properties, rows, model.NVARSOIL, File.FormatVersion);
    }, {.SetCount = [&](int rows) { model.NSOILLY = rows; }});
    FinishLine(In);
}

void WritePrintPyCurves(TInputFileWriter& Out, TModelFile& File) {
    static constexpr TCellRun depthLine[] = {{Int, 0, 0}, {G8, 1, 1}};
    const TGridTable& depths = *File.Tables.PYDepth2;
    Out.J({IntToStr(depths.RowCount())});
    for (int row = 0; row < depths.RowCount(); ++row) {
        WriteCells(Out, TLineForm::BB, depths, row, depthLine);
        const TGridTable& displacements = *depths.GetDataValue(2, row);
        // Starts as true, so a depth without displacements is treated like one whose displacements
        // are all zero.
        bool allZero = true;
        for (int d = 0; d < displacements.RowCount(); ++d)
            allZero = allZero && displacements.GetFloatValue(0, d) == 0.0;
        // Three displacements of 0 are written as a count of 0 and no values, while 0, 0.5 and 1
        // are written as a count of 3 with the zero kept.
        const int count = allZero ? 0 : displacements.RowCount();
        Out.J({IntToStr(count)});
        if (count == 0)
            continue;
        // The values of one depth are gathered and handed over in one call, unlike
        // WriteDisplacements, which writes them row by row.
        TInputFileWriter::TValues values;
        for (int d = 0; d < count; ++d)
            AddCells(values, displacements, d, kFirstReal);
        Out.BB(values);
    }
}

void ReadPrintPyCurves(TWordReader& In, TModelFile& File) {
    static constexpr TCellRun depthLine[] = {{Int, 0, 0}, {G8, 1, 1}};
    TGridTable& depths = *File.Tables.PYDepth2;
    ReadTableRows(In, depths, [&](int row) {
        ReadCells(In, depths, row, depthLine);
        TGridTable& displacements = *depths.GetDataValue(2, row);
        ReadTableRows(In, displacements,
                      [&](int d) { ReadCells(In, displacements, d, kFirstReal); });
    });
    FinishLine(In);
}

void WriteUserPyCurves(TInputFileWriter& Out, TModelFile& File) {
    const TGridTable& sets = *File.Tables.LSRData1;
    Out.J({IntToStr(sets.RowCount())});
    for (int set = 0; set < sets.RowCount(); ++set) {
        const TGridTable& depths = *sets.GetDataValue(0, set);
        Out.J({IntToStr(set), IntToStr(depths.RowCount())});
        for (int depth = 0; depth < depths.RowCount(); ++depth) {
            // The depth and its point count are written separately, in the order
            // ReadUserPyCurveSets takes them: the depth first, then the count that opens the
            // curve.
            WriteCells(Out, TLineForm::J, depths, depth, kFirstReal);
            const TGridTable& curve = *depths.GetDataValue(1, depth);
            Out.J({IntToStr(curve.RowCount())});
            for (int point = 0; point < curve.RowCount(); ++point)
                WriteCells(Out, TLineForm::BB, curve, point, kCurvePoint);
        }
    }
}

void ReadUserPyCurves(TWordReader& In, TModelFile& File) {
    ReadUserPyCurveSets(In, *File.Tables.LSRData1);
    FinishLine(In);
}

void WriteGeneratedLDCurves(TInputFileWriter& Out, TModelFile& File) {
    WritePileList(Out, *File.Tables.GenerLDCurve);
}

void ReadGeneratedLDCurves(TWordReader& In, TModelFile& File) {
    ReadPileList(In, *File.Tables.GenerLDCurve);
}

void WriteGeneratedTRCurves(TInputFileWriter& Out, TModelFile& File) {
    WritePileList(Out, *File.Tables.GenerTRCurve);
}

void ReadGeneratedTRCurves(TWordReader& In, TModelFile& File) {
    ReadPileList(In, *File.Tables.GenerTRCurve);
}

void WriteUserLDCurves(TInputFileWriter& Out, TModelFile& File) {
    WriteCurveSets(Out, *File.Tables.LDSetData1);
}

void ReadUserLDCurves(TWordReader& In, TModelFile& File) {
    ReadUserCurveSets(In, *File.Tables.LDSetData1);
    FinishLine(In);
}

void WriteUserTRCurves(TInputFileWriter& Out, TModelFile& File) {
    WriteCurveSets(Out, *File.Tables.TRSetData1);
}

void ReadUserTRCurves(TWordReader& In, TModelFile& File) {
    ReadUserCurveSets(In, *File.Tables.TRSetData1);
    FinishLine(In);
}

void WriteUserMCCurves(TInputFileWriter& Out, TModelFile& File) {
    // The count comes from NEISETS but the sets come from the table's rows, so the two must agree;
    // ReadUserMCCurves sets the field from the rows it reads.
    const int count = File.Model.NEISETS;
    Out.J({IntToStr(count)});
    if (count <= 0)
        return;
    const TGridTable& sets = UserMomentCurvatureSets(File);
    for (int set = 0; set < sets.RowCount(); ++set)
        WriteUserMomentCurvatureSet(Out, set + 1, NestedTable(sets, 0, set));
}

// Version 10 stored the sets in the one-sided form only, with the first set
// right after the count.
void ReadUserMCCurves(TWordReader& In, TModelFile& File) {
    TGroupData& model = File.Model;
    const int version = File.FormatVersion;
    TGridTable& sets = UserMomentCurvatureSets(File);
    const int count = ReadRowCount(In, sets);
    // Cleared first, so that a section with no sets does not keep the count of an earlier model.
    model.NEISETS = 0;
    // From version 11 on the rest of the count's line is passed over. Doing so for version 10
    // would lose the start of the first set, which may stand on that line.
    if (version >= 11)
        In.ReadLine();
    if (count <= 0)
        return;
    ReadThenFinish(
        [&] {
            ReadRows(
                sets, count,
                [&](int set) { ReadUserMomentCurvatureSet(In, NestedTable(sets, 0, set)); },
                {.SetCount = [&](int rows) { model.NEISETS = rows; }});
            FinishLine(In);
        },
        [&] {
            if (version <= 10)
                return;
            // The direction follows the table just filled: KSYMEI 1 has read NonLinearEI4, other
            // values NonLinearEI1. It must run after the rows are in.
            if (model.KSYMEI == 1)
                model.ConvertNLE4E1();
            else
                model.ConvertNLE1E4();
        });
}

void WriteGeneratedMCCurves(TInputFileWriter& Out, TModelFile& File) {
    const int sections = File.Model.NSECTPR;
    // The EP tables are brought to the section count here as well, though this section does not
    // write them. WriteGeneratedEPCurves takes its count from the table's rows and does no sizing
    // of its own.
    for (TGridTable* table : {File.Tables.NonLinearEI3, File.Tables.NonLinearEI2,
                              File.Tables.NonLinearEI3_EP, File.Tables.NonLinearEI2_EP})
        SetRowCountWhereDifferent(*table, sections);
    WriteGeneratedCurves(Out, File.Model, GeneratedMC(File));
}

// Version 10 had the one-sided moment-curvature curves only.
void ReadGeneratedMCCurves(TWordReader& In, TModelFile& File) {
    const int sections = File.Model.NSECTPR;
    const int version = File.FormatVersion;
    // The one-sided table is sized for every version, the other three from version 11 on. This
    // happens before the read, so the table that is not read already has a row per section when
    // the conversion runs.
    File.Tables.NonLinearEI2->SetRowCount(sections);
    if (version >= 11)
        for (TGridTable* table :
             {File.Tables.NonLinearEI3, File.Tables.NonLinearEI3_EP, File.Tables.NonLinearEI2_EP})
            table->SetRowCount(sections);
    ReadThenFinish([&] { ReadGeneratedCurves(In, File.Model, GeneratedMC(File)); },
                   [&] {
                       if (version <= 10)
                           return;
                       // Converts from the table GeneratedMC picked for the same KSYMEI; testing
                       // another field here would convert from a table this read has not filled.
                       if (File.Model.KSYMEI == 1)
                           File.Model.ConvertNLE3E2();
                       else
                           File.Model.ConvertNLE2E3();
                   });
}

void WriteGeneratedEPCurves(TInputFileWriter& Out, TModelFile& File) {
    WriteGeneratedCurves(Out, File.Model, GeneratedEP(File));
}

// The conversion runs for every version that gets here, without the version test of the
// moment-curvature reader.
void ReadGeneratedEPCurves(TWordReader& In, TModelFile& File) {
    ReadThenFinish([&] { ReadGeneratedCurves(In, File.Model, GeneratedEP(File)); },
                   [&] {
                       if (File.Model.KSYMEI == 1)
                           File.Model.ConvertNLE3E2_EP();
                       else
                           File.Model.ConvertNLE2E3_EP();
                   });
}

void WriteReductionFactorsAlongDepth(TInputFileWriter& Out, TModelFile& File) {
    const TGridTable& sets = *File.Tables.RedLatDepthSet;
    Out.J({IntToStr(sets.RowCount())});
    for (int set = 0; set < sets.RowCount(); ++set) {
        const TGridTable& factors = *sets.GetDataValue(0, set);
        // Sets are numbered from 1 here, while WriteCurveSets numbers its sets from 0. The reader
        // drops the number in both cases and goes by order.
        Out.J({IntToStr(set + 1), IntToStr(factors.RowCount())});
        for (int row = 0; row < factors.RowCount(); ++row)
            WriteCells(Out, TLineForm::BB, factors, row, kReductionFactorLine);
    }
}

void ReadReductionFactorsAlongDepth(TWordReader& In, TModelFile& File) {
    TGridTable& sets = *File.Tables.RedLatDepthSet;
    ReadTableRows(In, sets, [&](int set) {
        In.ReadInteger(); // the set's number
        TGridTable& factors = *sets.GetDataValue(0, set);
        ReadTableRows(In, factors,
                      [&](int row) { ReadCells(In, factors, row, kReductionFactorLine); });
    });
    FinishLine(In);
}

void WriteSoilMovementData(TInputFileWriter& Out, TModelFile& File) {
    const TGridTable& movements = *File.Tables.SoilMove;
    Out.J({IntToStr(movements.RowCount())});
    for (int row = 0; row < movements.RowCount(); ++row)
        WriteCells(Out, TLineForm::BB, movements, row, kSoilMoveLine);
}

void ReadSoilMovementData(TWordReader& In, TModelFile& File) {
    TGridTable& movements = *File.Tables.SoilMove;
    ReadTableRows(In, movements, [&](int row) { ReadCells(In, movements, row, kSoilMoveLine); });
    FinishLine(In);
}

void WriteSoilResponseInformation(TInputFileWriter& Out, TModelFile& File) {
    const TGroupData& model = File.Model;
    Out.J({" " + IntToStr(model.NodeSoilR), IntToStr(model.KodeLatR), IntToStr(model.KodeAxiR)});
    // A list is written only for a code of exactly 1, and the reader tests the same values. If the
    // tests differed, the reader would take the words of one list, or of the next section, for
    // another.
    if (model.KodeLatR == 1)
        WriteDisplacements(Out, *File.Tables.LateralResponseDisp);
    if (model.KodeAxiR == 1)
        WriteDisplacements(Out, *File.Tables.AxialResponseDisp);
}

void ReadSoilResponseInformation(TWordReader& In, TModelFile& File) {
    TGroupData& model = File.Model;
    // The three codes are read before either list, since they tell which lists follow. With
    // KodeLatR 0 and KodeAxiR 1 the next count belongs to the axial list.
    model.NodeSoilR = In.ReadInteger();
    model.KodeLatR = In.ReadInteger();
    model.KodeAxiR = In.ReadInteger();
    if (model.KodeLatR == 1)
        ReadDisplacements(In, *File.Tables.LateralResponseDisp);
    if (model.KodeAxiR == 1)
        ReadDisplacements(In, *File.Tables.AxialResponseDisp);
    FinishLine(In);
}
