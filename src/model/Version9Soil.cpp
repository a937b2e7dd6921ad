/*
 * Writes a model's soil data in the version 9 layout and reads back the soil layers and the
 * moment-curvature sets. Nested tables are written after the row that holds them, and depths, unit
 * weights and stresses are multiplied by the factors of StoredUnits; the layer reader stores
 * values as they come. OneSoilMovementProfile must hold before WriteSoilMovementData runs, since
 * that writer does not check the sets itself.
 */
#include "model/InputFileCells.h"
#include "model/InputFileReading.h"
#include "model/Version9Layout.h"

namespace Version9Layout {

namespace {

using enum TCellForm;

constexpr TCellRun kDepths[] = {{G8, 1, 2}};
constexpr TCellRun kFirstReal[] = {{G8, 0, 0}};
constexpr TCellRun kFirstThreeReals[] = {{G8, 0, 2}};
// A point of a p-y curve: p before y.
constexpr TCellRun kCurvePoint[] = {{G8, 1, 1}, {G8, 0, 0}};

// The property tables hold the test type in column 7, which this layout
// does not store: the values of a row skip it.
constexpr int kTestTypeCol = 7;

// Positions 0 to 6 are the columns of the same number; position 7 is column 8 and position 8 is
// column 9.
int PropertyCol(int Position) {
    return Position < kTestTypeCol ? Position : Position + 1;
}

// The load case's soil movements.
constexpr int kCaseSoilMoveNumber = 45;
constexpr int kCaseSoilMoves = 46;

// Rock keeps its compressive strength (column 1) in its own unit.
constexpr int kVuggyLimestone = 6;
constexpr int kWeakRock = 9;

// Col is the table's column, not the position in the line, so PropertyCol comes first. Outside SI
// a stress of 1440 is written as 10.
double PropertyFactor(int Col, int SoilType, const TStoredUnits& Units) {
    if (Col == 0)
        return Units.UnitWeight;
    if (Col == 1 && SoilType != kVuggyLimestone && SoilType != kWeakRock)
        return Units.Stress;
    if (Col == 8 || Col == 9)
        return Units.Stress;
    return 1.0;
}

void WriteLayerProperties(TInputFileWriter& Out, const TGridTable& Properties, int SoilType,
                          const TStoredUnits& Units) {
    // The test type is left out of the count: a table of 10 columns gives 9 values a row.
    const int values = Properties.ColCount() - 1;
    Out.B({IntToStr(Properties.RowCount()), IntToStr(values)});
    for (int row = 0; row < Properties.RowCount(); ++row) {
        TInputFileWriter::TValues line;
        for (int position = 0; position < values; ++position) {
            const int col = PropertyCol(position);
            line.push_back(FloatToStrG8(Properties.GetFloatValue(col, row) *
                                        PropertyFactor(col, SoilType, Units)));
        }
        Out.BB(line);
    }
}

// A row may have fewer values than the table has columns; the remaining cells and the test type
// are not set here. NVARSOIL is left with the count of the last layer read.
void ReadLayerProperties(TWordReader& In, TGroupData& m, TGridTable& Properties) {
    const int rows = ReadRowCount(In, Properties);
    m.NVARSOIL = In.ReadInteger();
    // Checked before the rows, so that no value goes to a column the table lacks. With 10 columns
    // a count of 9 ends at column 9 and passes, while 10 would reach column 10. A count of 0 is
    // accepted.
    if (m.NVARSOIL < 0 || (m.NVARSOIL > 0 && PropertyCol(m.NVARSOIL - 1) >= Properties.ColCount()))
        In.RaiseInvalidValue("The soil layer's properties have " + std::to_string(m.NVARSOIL) +
                             " values a row; its soil model has " +
                             std::to_string(Properties.ColCount() - 1) + ".");
    ReadRows(Properties, rows, [&](int row) {
        for (int position = 0; position < m.NVARSOIL; ++position)
            Properties.SetFloatValue(PropertyCol(position), row, In.ReadFloat());
    });
}

} // namespace

// NSOILLY sets the number of layers written, so the table must have at least that many rows.
void WriteSoilLayers(TInputFileWriter& Out, TModelFile& File) {
    const TGridTable& layers = *File.Tables.NewSoilLayer;
    const TStoredUnits units = StoredUnits(File.Model);
    Out.J({IntToStr(File.Model.NSOILLY)});
    for (int row = 0; row < File.Model.NSOILLY; ++row) {
        const int soilType = layers.GetIntValue(0, row);
        Out.BB({IntToStr(row), IntToStr(soilType)});
        Out.BB(ScaledCells(layers, row, kDepths, [&](int) { return units.Length; }));
        WriteLayerProperties(Out, NestedTable(layers, 3, row), soilType, units);
    }
}

// The soil types are those of this table, in the numbering of the file; the
// type chooses the layer's property table.
void ReadSoilLayers(TWordReader& In, TModelFile& File) {
    TGroupData& m = File.Model;
    TGridTable& layers = *File.Tables.NewSoilLayer;
    // The upper bound follows the choices of the type column, so a type added there is accepted
    // here too.
    const int soilTypes = layers.Columns(0).GetEnumCount();
    const int count = ReadRowCount(In, layers);
    ReadRows(layers, count, [&](int row) {
        In.ReadInteger(); // the index; rows are filled in file order
        m.SOILTYPE = In.ReadInteger();
        if (m.SOILTYPE < 1 || m.SOILTYPE > soilTypes)
            In.RaiseInvalidValue("The soil type " + std::to_string(m.SOILTYPE) +
                                 " is not one of 1 to " + std::to_string(soilTypes) + ".");
        // Must come before the nested table is fetched below, or the properties would be checked
        // against, and stored in, the table of another type.
        layers.SetIntValue(0, row, m.SOILTYPE);
        ReadCells(In, layers, row, kDepths);
        ReadLayerProperties(In, m, NestedTable(layers, 3, row));
    }, {.SetCount = [&](int rows) { m.NSOILLY = rows; }});
}

void WritePrintPyCurves(TInputFileWriter& Out, TModelFile& File) {
    static constexpr TCellRun depthLine[] = {{Int, 0, 0}, {G8, 1, 1}};
    const TGridTable& depths = *File.Tables.PYDepth2;
    const double length = StoredUnits(File.Model).Length;
    Out.J({IntToStr(depths.RowCount())});
    for (int row = 0; row < depths.RowCount(); ++row) {
        // ScaledCells applies the factor to real cells only, so the integer in column 0 keeps its
        // value.
        Out.BB(ScaledCells(depths, row, depthLine, [&](int) { return length; }));
        const TGridTable& displacements = NestedTable(depths, 2, row);
        Out.J({IntToStr(displacements.RowCount())});
        // A depth without displacements has its count of 0 and no line of values.
        if (displacements.RowCount() == 0)
            continue;
        TInputFileWriter::TValues values;
        for (int d = 0; d < displacements.RowCount(); ++d)
            AddCells(values, displacements, d, kFirstReal);
        Out.BB(values);
    }
}

// Sets are numbered from 0 here, while the moment-curvature sets and the reduction factors start
// at 1. Only the depths are scaled; the curve points keep their values.
void WriteUserPyCurves(TInputFileWriter& Out, TModelFile& File) {
    const TGridTable& sets = *File.Tables.LSRData1;
    const double length = StoredUnits(File.Model).Length;
    Out.J({IntToStr(sets.RowCount())});
    for (int set = 0; set < sets.RowCount(); ++set) {
        const TGridTable& depths = NestedTable(sets, 0, set);
        Out.J({IntToStr(set), IntToStr(depths.RowCount())});
        for (int depth = 0; depth < depths.RowCount(); ++depth) {
            Out.J({FloatToStrG8(depths.GetFloatValue(0, depth) * length)});
            const TGridTable& curve = NestedTable(depths, 1, depth);
            Out.J({IntToStr(curve.RowCount())});
            for (int point = 0; point < curve.RowCount(); ++point)
                WriteCells(Out, TLineForm::BB, curve, point, kCurvePoint);
        }
    }
}

// The user's moment-curvature sets, one-sided, each set and curve numbered
// from 1.
void WriteUserMCCurves(TInputFileWriter& Out, TModelFile& File) {
    const TGridTable& sets = *File.Tables.NonLinearEI1;
    Out.J({IntToStr(sets.RowCount())});
    for (int set = 0; set < sets.RowCount(); ++set)
        WriteUserMomentCurvatureSet(Out, set + 1, NestedTable(sets, 0, set));
}

void ReadUserMCCurves(TWordReader& In, TModelFile& File) {
    TGridTable& sets = *File.Tables.NonLinearEI1;
    ReadTableRows(In, sets,
                  [&](int set) { ReadUserMomentCurvatureSet(In, NestedTable(sets, 0, set)); });
}

// Column 0 is the depth and the only one scaled. A set without rows still has its line, with a
// count of 0.
void WriteReductionFactorsAlongDepth(TInputFileWriter& Out, TModelFile& File) {
    const TGridTable& sets = *File.Tables.RedLatDepthSet;
    const double length = StoredUnits(File.Model).Length;
    Out.J({IntToStr(sets.RowCount())});
    for (int set = 0; set < sets.RowCount(); ++set) {
        const TGridTable& factors = NestedTable(sets, 0, set);
        Out.J({IntToStr(set + 1), IntToStr(factors.RowCount())});
        for (int row = 0; row < factors.RowCount(); ++row)
            Out.BB(ScaledCells(factors, row, kFirstThreeReals,
                               [&](int col) { return col == 0 ? length : 1.0; }));
    }
}

// WriteAnalysisParameters stores the answer as MSOIL. The layout has room for a single profile, so
// one load case that uses the sets differently makes the result false; a model without load cases
// passes on its sets alone.
bool OneSoilMovementProfile(const TGroupData& Model, const TMainTables& Tables) {
    const bool threeD = Model.K2D3D == 3;
    const int count = threeD ? 2 : 1;
    const TGridTable& sets = *Tables.SoilMoveDataSet;
    if (Model.NSMSETS != count || sets.RowCount() != count)
        return false;
    const TGridTable& y = NestedTable(sets, 0, 0);
    if (y.RowCount() == 0)
        return false;
    if (threeD) {
        const TGridTable& z = NestedTable(sets, 0, 1);
        if (z.RowCount() != y.RowCount())
            return false;
        // A line of the profile has one depth for both directions, so the depths of the two sets
        // must be exactly equal, row by row.
        for (int row = 0; row < y.RowCount(); ++row)
            if (z.GetFloatValue(0, row) != y.GetFloatValue(0, row))
                return false;
    }
    const TGridTable& cases = *Tables.LoadCases;
    const std::string piles = std::to_string(threeD ? Model.NPILEST : Model.NPILESG);
    for (int r = 0; r < cases.RowCount(); ++r) {
        if (cases.GetIntValue(kCaseSoilMoveNumber, r) != 1)
            return false;
        const TGridTable& moves = NestedTable(cases, kCaseSoilMoves, r);
        // The one row that applies the profile to every pile.
        const TInputFileWriter::TValues expected = {
            IntToStr(r + 1), "0", "1", piles, "1", "1", "1", threeD ? "2" : "0", "1"};
        // The cells are compared as text. For load case 1 of a 3D model with 4 piles they must
        // read 1, 0, 1, 4, 1, 1, 1, 2, 1; in 2D the eighth is 0.
        if (moves.RowCount() != 1 || CellTexts(moves, 0, ColumnRange(0, 8)) != expected)
            return false;
    }
    return true;
}

// The profile from the sets, which OneSoilMovementProfile found to be one.
void WriteSoilMovementData(TInputFileWriter& Out, TModelFile& File) {
    const TGridTable& sets = *File.Tables.SoilMoveDataSet;
    const bool threeD = File.Model.K2D3D == 3;
    const TGridTable& y = NestedTable(sets, 0, 0);
    const double length = StoredUnits(File.Model).Length;
    Out.J({IntToStr(y.RowCount())});
    // The second set is read by the row index of the first, which relies on their equal row
    // counts. Outside SI a depth of 10 with movements 0.5 and 0.2 becomes 120, 0.5, 0.2; in 2D the
    // last value is 0.
    for (int row = 0; row < y.RowCount(); ++row)
        Out.BB({FloatToStrG8(y.GetFloatValue(0, row) * length), FloatToStrG8(y.GetFloatValue(1, row)),
                FloatToStrG8(threeD ? NestedTable(sets, 0, 1).GetFloatValue(1, row) : 0.0)});
}

} // namespace Version9Layout
