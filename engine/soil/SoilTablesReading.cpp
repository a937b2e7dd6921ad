/*
 * Copies the soil tables of a model into plain records, multiplying each number by the factor of
 * its column's units. ReadSoilInput drives the work: it reads the options, then the layers, then
 * the four groups of curve sets through small readers for nested tables. A nested table that is
 * absent or too narrow gives an empty record and no error, so judging the data is left to the code
 * that uses it. Row order is kept throughout, because layers and sets are known by their position.
 */
#include "SoilTablesReading.h"

#include "model/GrpData.h"
#include "tables/FloatColumn.h"
#include "tables/MainTables.h"

#include <algorithm>

namespace {

// The columns of the layer table and of the curve-set tables.
namespace LayerCol { // NewerSoilLayer
constexpr int Type = 0, Top = 1, Bottom = 2, Parameters = 3;
} // namespace LayerCol
namespace SetCol { // LSRSet1 in LSRData1; LSRCurve1 in LSRSet1; RedLatDepth
constexpr int Curves = 0, Depth = 0, Points = 1;
constexpr int Factors = 0, P = 1, Y = 2;
} // namespace SetCol

// Returns a reference, so the fallback for a column that is not a TFloatColumn is static; a local
// string would be gone by the time the caller reads it.
const std::string& UnitsOf(const TGridTable& table, int column) {
    static const std::string none;
    const auto* real = dynamic_cast<const TFloatColumn*>(&table.Columns(column));
    return real ? real->UnitsString() : none;
}

// Reads the columns of a table through their units.
class TColumnReader {
public:
    // Keeps a reference to the table, which has to outlive the reader.
    TColumnReader(const TGridTable& table, bool si) : fTable(table), fSI(si) {}

    int Rows() const { return fTable.RowCount(); }
    int Columns() const { return fTable.ColCount(); }
    double Value(int column, int row) const {
        return fTable.GetFloatValue(column, row) * EngineUnitsFactor(UnitsOf(fTable, column), fSI);
    }

private:
    const TGridTable& fTable;
    bool fSI;
};

TCurvePoints ReadPoints(const TGridTable* table, int xColumn, int yColumn, bool si) {
    TCurvePoints points;
    // The wider of the two columns decides whether the table can be read at all.
    if (!table || table->ColCount() <= std::max(xColumn, yColumn))
        return points;
    const TColumnReader reader(*table, si);
    for (int r = 0; r < reader.Rows(); ++r)
        points.push_back({reader.Value(xColumn, r), reader.Value(yColumn, r)});
    return points;
}

TSoilLayerData ReadLayer(const TGridTable& layers, int r, bool si) {
    const TColumnReader reader(layers, si);
    TSoilLayerData layer;
    // Layer numbers count from 1, as the messages show them.
    layer.Number = r + 1;
    layer.Type = layers.GetIntValue(LayerCol::Type, r);
    layer.Top = reader.Value(LayerCol::Top, r);
    layer.Bottom = reader.Value(LayerCol::Bottom, r);
    const TGridTable* parameters = layers.GetDataValue(LayerCol::Parameters, r);
    // The layer keeps its type and depths, and its parameters stay at their defaults.
    if (!parameters)
        return layer;
    const TColumnReader values(*parameters, si);
    // Columns beyond the known ones are ignored, and those a short table lacks keep their
    // defaults. Of the rows, only the first two count: top and bottom.
    const int columns = std::min(values.Columns(), SoilColumn::TableCount);
    const int rows = std::min(values.Rows(), 2);
    for (int c = 0; c < columns; ++c) {
        // Units are noted before choice columns are skipped, so each column read has an entry.
        layer.Units[c] = UnitsOf(*parameters, c);
        if (parameters->Columns(c).IsChoiceColumn())
            continue;
        for (int k = 0; k < rows; ++k)
            layer.Rows[k][c] = values.Value(c, k);
        // A table of one row holds the layer's values throughout.
        if (rows == 1)
            layer.Rows[1][c] = layer.Rows[0][c];
    }
    // The column count was cut above, so this also makes sure that the choice column exists in the
    // table.
    if (columns > SoilColumn::Choice && rows > 0) {
        const TColumn& choice = parameters->Columns(SoilColumn::Choice);
        layer.Choice = parameters->GetIntValue(SoilColumn::Choice, 0);
        // Written to both rows, so the value is the same at every depth of the layer.
        layer.Rows[0][SoilColumn::Choice] = layer.Rows[1][SoilColumn::Choice] = layer.Choice;
        // Choices count from 1 and their texts from 0: choice 2 takes text 1. A choice of 0 means
        // that nothing is chosen and leaves the text empty.
        if (choice.IsChoiceColumn() && layer.Choice >= 1)
            layer.ChoiceText = choice.GetEnumStr(layer.Choice - 1);
    }
    return layer;
}

TUserPySet ReadPySet(const TGridTable* set, bool si) {
    TUserPySet curves;
    if (!set || set->ColCount() <= SetCol::Points)
        return curves;
    const TColumnReader reader(*set, si);
    // A depth whose points table is missing still gets its entry, with an empty list of points.
    for (int r = 0; r < reader.Rows(); ++r)
        curves.push_back({reader.Value(SetCol::Depth, r),
                          ReadPoints(set->GetDataValue(SetCol::Points, r), 0, 1, si)});
    return curves;
}

TDepthFactorSet ReadFactors(const TGridTable* set, bool si) {
    TDepthFactorSet factors;
    // Y is the last column needed, so this one test covers all three.
    if (!set || set->ColCount() <= SetCol::Y)
        return factors;
    const TColumnReader reader(*set, si);
    for (int r = 0; r < reader.Rows(); ++r)
        factors.push_back({reader.Value(SetCol::Depth, r), reader.Value(SetCol::P, r),
                           reader.Value(SetCol::Y, r)});
    return factors;
}

// The nested tables of column 0 of a set table, one per row.
template <class TRead>
auto ReadSets(const TGridTable& sets, TRead read) {
    // The element type comes from what the reader returns; the call inside decltype is never run.
    // An empty set still takes its place in the list, otherwise the sets after it would move to a
    // lower number.
    std::vector<decltype(read(nullptr))> list;
    for (int r = 0; r < sets.RowCount(); ++r)
        list.push_back(read(sets.GetDataValue(SetCol::Curves, r)));
    return list;
}

} // namespace

TSoilInput ReadSoilInput(const TGroupData& g, const TMainTables& t) {
    TSoilInput input;
    const bool si = g.SIUnits();
    input.Units.SI = si;
    TSoilOptions& o = input.Options;
    // An option is on only when its field is exactly 1; any other value leaves it off.
    o.Layering = g.ILAYERING == 1;
    o.SameSoilUncorrected = g.ISAMESOIL == 1;
    o.BatterDepth = g.IBATT == 1;
    o.UserCurves = g.KLP == 1;
    o.MixedCurves = g.MIXPY == 1;
    o.DepthFactors = g.IFAD == 1;
    o.GeneratedAxial = g.IGENLD == 1;
    o.UserAxial = g.KAX == 1;
    o.UserTorsion = g.KTM == 1;
    o.ExtendHeadCurves = g.IEXTEND == 1;

    const TGridTable& layers = *t.NewerSoilLayer;
    // The model's count may not match the table: a negative count reads no layers, and one above
    // the row count stops at the last row.
    const int count = std::clamp(g.NSOILLY, 0, layers.RowCount());
    for (int r = 0; r < count; ++r)
        input.Layers.push_back(ReadLayer(layers, r, si));
    // The set tables are read over all their rows, without a count from the model.
    input.PySets = ReadSets(*t.LSRData1, [si](const TGridTable* s) { return ReadPySet(s, si); });
    input.AxialSets =
        ReadSets(*t.LDSetData1, [si](const TGridTable* s) { return ReadPoints(s, 0, 1, si); });
    input.TorsionSets =
        ReadSets(*t.TRSetData1, [si](const TGridTable* s) { return ReadPoints(s, 0, 1, si); });
    input.DepthFactorSets =
        ReadSets(*t.RedLatDepthSet, [si](const TGridTable* s) { return ReadFactors(s, si); });
    return input;
}
