/*
 * Moves a staged single-pile input into the model and its tables in two steps. KorvanCommitRefusal
 * compares the resulting numbers of sections, pile properties and curve sets with the table limits
 * and writes nothing. CommitKorvanInput does the writing without repeating those checks, so it
 * should follow a check that returned no refusal. Pile properties, sections and curve sets are
 * added behind the existing ones, while soil layers replace those of the model. The model's
 * counters, not the tables' row counts, decide where new properties and sections go, and
 * TSectionsCommit carries the running curve set number from one section to the next.
 */
#include "exchange/KorvanInputCommit.h"

#include "exchange/KorvanSetTables.h"
#include "exchange/SoilLayerRows.h"
#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/SectionColumns.h"
#include "model/SectionParams.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

namespace {

// Columns of a pile property and of its segments.
constexpr int kSegments = 0, kIncrements = 1, kTotalLength = 2;
constexpr int kSegmentTop = 0, kSegmentBottom = 1, kSegmentSection = 2;
// Columns of the set tables: a set's nested table, a thrust's (depth's)
// value and curve.
constexpr int kSetRows = 0, kSetValue = 0, kSetCurve = 1;
constexpr int kSectionIndex = 0;

const std::string kNothing = "\rNothing was imported";

// Sections of all properties are added up because they share the one Sections table and the
// counter NSECTPR.
int SectionCount(const TStagedKorvanInput& staged) {
    int count = 0;
    for (const auto& property : staged.PileProperties)
        count += static_cast<int>(property.size());
    return count;
}

int EISetCount(const TStagedKorvanInput& staged) {
    int count = 0;
    for (const auto& property : staged.PileProperties)
        for (const TStagedSection& section : property)
            count += section.MakesSet ? 1 : 0;
    return count;
}

// The number passed as would is the total after the import, existing entries included, not the
// number being added.
std::string Limit(int would, const std::string& what, int most) {
    return "the import would make " + std::to_string(would) + " " + what +
           ", but the model holds at most " + std::to_string(most) + kNothing;
}

// Writes just the staged columns and leaves the others as they are, so the row should be fresh or
// old values would remain in it.
void WriteCells(TGridTable& table, int row, const TStagedCells& cells) {
    for (const auto& [column, value] : cells.Floats)
        table.SetFloatValue(column, row, value);
    for (const auto& [column, value] : cells.Ints)
        table.SetIntValue(column, row, value);
    for (const auto& [column, value] : cells.Texts)
        table.SetStringValue(column, row, value);
}

// An empty list returns before the nested table is touched, so no row is made for it.
void WriteBars(TGridTable& record, int column, const std::vector<TStagedBar>& bars) {
    if (bars.empty())
        return;
    TGridTable& table = NestedTable(record, column, 0);
    table.SetRowCount(static_cast<int>(bars.size()));
    for (int row = 0; row < table.RowCount(); ++row) {
        const TStagedBar& bar = bars[static_cast<std::size_t>(row)];
        table.SetIntValue(BarCol::Bar, row, 0);
        table.SetFloatValue(BarCol::Area, row, bar.Area);
        // The staged X goes to the Y column and the staged Y to the Z column, as the section's
        // plane is named Y-Z in this table.
        table.SetFloatValue(BarCol::YCoord, row, bar.X);
        table.SetFloatValue(BarCol::ZCoord, row, bar.Y);
        table.SetFloatValue(BarCol::Diam, row, bar.Diameter);
    }
}

// A new Sections row r for Korvan section k, its record and lists.
void WriteSection(TGridTable& sections, int r, int k, const TStagedSection& section, int set) {
    // A fresh row, whatever rows the table held beyond the model's count.
    sections.SetRowCount(r);
    sections.SetRowCount(r + 1);
    // Row r is counted from 0, while the stored index and the section numbers used elsewhere count
    // from 1.
    sections.SetIntValue(kSectionIndex, r, r + 1);
    sections.SetIntValue(SectionColumn::Nonlinear, r, section.Nonlinear ? 1 : 0);
    // The name counts within the pile property, so the first section of a second property is
    // "Section 1" again, whatever its row.
    sections.SetStringValue(SectionColumn::Name, r, "Section " + std::to_string(k + 1));
    WriteCells(sections, r, section.Row);
    if (section.Nonlinear) {
        TGridTable& record = NestedTable(sections, SectionColumn::Record, r);
        // Row 0 has to exist before the cells, bar lists and thrusts below are written into it.
        if (record.RowCount() < 1)
            record.SetRowCount(1);
        WriteCells(record, 0, section.Record);
        // The set is a number counted from 1. A section without curves of its own gets the set
        // filled last before it, or 0 when there was none.
        record.SetIntValue(NLCol::IndexZZ, 0, set);
        WriteBars(record, NLCol::CoordsReinf, section.Bars);
        WriteBars(record, NLCol::CoordsStrand, section.Strands);
        TGridTable& thrusts = NestedTable(record, NLCol::Thrusts, 0);
        thrusts.SetRowCount(static_cast<int>(section.Thrusts.size()));
        for (int t = 0; t < thrusts.RowCount(); ++t)
            thrusts.SetFloatValue(0, t, section.Thrusts[static_cast<std::size_t>(t)]);
    }
    // Comes last, when the row and its nested record are complete, and takes the section number
    // counted from 1.
    AdjustSectionParams(r + 1);
}

// The set is a row counted from 0. Sizing the table to set + 1 also cuts off rows behind it, so
// the caller must pass a place with nothing to keep after it.
void WriteEISet(TGridTable& sets, int set, const TStagedSection& section) {
    sets.SetRowCount(set + 1);
    TGridTable& thrusts = NestedTable(sets, kSetRows, set);
    thrusts.SetRowCount(static_cast<int>(section.Curves.size()));
    for (int t = 0; t < thrusts.RowCount(); ++t) {
        const TStagedCurve& curve = section.Curves[static_cast<std::size_t>(t)];
        thrusts.SetFloatValue(kSetValue, t, curve.Thrust);
        WriteCurveRows(NestedTable(thrusts, kSetCurve, t), curve.Moment, 1, curve.Curvature, 1);
    }
}

// Carries the state shared by the properties of one import. NextSet is a row counted from 0 and
// LastSet a number counted from 1, so the two are equal after a fill: filling row 2 leaves both at
// 3, where LastSet names the set just filled and NextSet the row after it.
struct TSectionsCommit {
    TGroupData& Model;
    TMainTables& Tables;
    TKorvanCommit& Done;
    // The next set of nonlinear EI to fill, and the number of the last one
    // filled (0 before any).
    int NextSet;
    int LastSet = 0;

    void PileProperty(const std::vector<TStagedSection>& property);
};

// Appends one pile property with its sections and segments. Sections with a length are stacked
// from depth 0 downwards: lengths of 10 and 5 give segments 0 to 10 and 10 to 15 and a total
// length of 15. LastSet is not reset here, so it carries over into the next property.
void TSectionsCommit::PileProperty(const std::vector<TStagedSection>& property) {
    TGridTable& types = *Tables.PileType;
    TGridTable& sections = *Tables.Sections;
    // The old count is the new property's row; after the increment, NPILEPR is its number counted
    // from 1.
    const int p = Model.NPILEPR;
    Model.NPILEPR += 1;
    // A fresh row, whatever rows the table held beyond the model's count.
    types.SetRowCount(p);
    types.SetRowCount(Model.NPILEPR);
    int segments = 0;
    // The segments are counted beforehand because the segment table is sized before the loop. A
    // section without a length still gets its row in Sections, but no segment when others have
    // lengths.
    for (const TStagedSection& section : property)
        segments += section.HasLength ? 1 : 0;
    // A property of sections without lengths keeps one segment to complete.
    const bool noLength = segments == 0;
    TGridTable& segmentTable = NestedTable(types, kSegments, p);
    segmentTable.SetRowCount(noLength ? 1 : segments);
    types.SetIntValue(kIncrements, p, 100);
    double top = 0;
    int segment = 0;
    for (int k = 0; k < static_cast<int>(property.size()); ++k) {
        const TStagedSection& section = property[static_cast<std::size_t>(k)];
        const int r = Model.NSECTPR;
        Model.NSECTPR += 1;
        // The curve set is made before the section row, because WriteSection stores LastSet in the
        // section's record. The conversion takes the row counted from 0, so it has to run before
        // NextSet moves on.
        if (section.MakesSet) {
            WriteEISet(*Tables.NonLinearEI1, NextSet, section);
            Model.ConvertNLE1E4n(NextSet);
            LastSet = ++NextSet;
            Done.EISetMade = true;
            Done.SectionLog += "User Defined MC from section " + std::to_string(k + 1) +
                               " imported to set " + std::to_string(LastSet) + "\r";
        }
        WriteSection(sections, r, k, section, LastSet);
        // When no section has a length, the first one gets the single segment, with top and bottom
        // both 0.
        if (section.HasLength || (noLength && k == 0)) {
            const double length = section.HasLength ? section.Length : 0.0;
            segmentTable.SetFloatValue(kSegmentTop, segment, top);
            segmentTable.SetFloatValue(kSegmentBottom, segment, top + length);
            // NSECTPR was raised above, so it now equals r + 1, the number of the section being
            // written.
            segmentTable.SetIntValue(kSegmentSection, segment, Model.NSECTPR);
            ++segment;
            top += length;
        }
        Done.SectionLog += "Korvan Section " + std::to_string(k + 1) +
                           "was imported to TORVI section " + std::to_string(Model.NSECTPR) + "\r" +
                           section.Notes;
    }
    Done.SectionLog +=
        "Pile Properties were imported to index " + std::to_string(Model.NPILEPR) + "\r";
    // After the loop, top is the sum of the segment lengths.
    types.SetFloatValue(kTotalLength, p, top);
    Model.KodeNprop = true;
}

// Makes fresh property rows for the layer's soil type before filling them. Without a property
// table, just the depths are written.
void WriteLayer(TGridTable& layers, int i, const TStagedLayer& layer) {
    TGridTable* properties = FreshSoilLayerProperties(layers, i, layer.SoilType);
    // Top before bottom: the depth pairs keep each bottom equal to the next
    // layer's top.
    layers.SetFloatValue(SoilLayerColumn::TopDepth, i, layer.Top);
    layers.SetFloatValue(SoilLayerColumn::BottomDepth, i, layer.Bottom);
    if (!properties)
        return;
    // The two staged property lists fill rows 0 and 1 of the layer's table, with a value's
    // position in its list serving as its column.
    for (int j = 0; j < 2; ++j) {
        const auto& values = layer.Properties[static_cast<std::size_t>(j)];
        for (int column = 0; column < static_cast<int>(values.size()); ++column) {
            const double value = values[static_cast<std::size_t>(column)];
            // Column 7 is the test or rock type, a choice.
            if (column == 7)
                properties->SetIntValue(column, j, static_cast<int>(value));
            else
                properties->SetFloatValue(column, j, value);
        }
    }
}

// Fills one set with a row for each staged depth. The points are split into two parallel lists,
// deflections first, because WriteCurveRows takes a curve as separate columns.
void WritePYSet(TGridTable& sets, int set, const std::vector<TStagedPYCurve>& curves) {
    sets.SetRowCount(set + 1);
    TGridTable& depths = NestedTable(sets, kSetRows, set);
    depths.SetRowCount(static_cast<int>(curves.size()));
    for (int c = 0; c < depths.RowCount(); ++c) {
        const TStagedPYCurve& curve = curves[static_cast<std::size_t>(c)];
        depths.SetFloatValue(kSetValue, c, curve.Depth);
        std::vector<double> y, p;
        for (const auto& [deflection, resistance] : curve.Points) {
            y.push_back(deflection);
            p.push_back(resistance);
        }
        WriteCurveRows(NestedTable(depths, kSetCurve, c), y, 1, p, 1);
    }
}

} // namespace

// Returns the text for the first limit that would be passed, or nothing when these checks succeed.
// A total equal to the limit is accepted: with room for 50 sections, 47 existing and 3 staged
// pass, and a fourth does not.
std::optional<std::string> KorvanCommitRefusal(const TStagedKorvanInput& staged,
                                               const TGroupData& model, const TMainTables& tables) {
    const int sections = model.NSECTPR + SectionCount(staged);
    if (sections > tables.Sections->MaxRows())
        return Limit(sections, "cross sections", tables.Sections->MaxRows());
    const int properties = model.NPILEPR + static_cast<int>(staged.PileProperties.size());
    if (properties > tables.PileType->MaxRows())
        return Limit(properties, "pile properties", tables.PileType->MaxRows());
    TGridTable& eiSets = *tables.NonLinearEI1;
    const int eiCount = EISetCount(staged);
    if (eiCount > 0) {
        // The first free row counted from 0 is also the number of rows before it, so adding the
        // new sets gives the total: row 2 and 3 sets make 5.
        const int sets = FirstImportedSet(eiSets, kSetRows, IsBlankEISet) + eiCount;
        if (sets > eiSets.MaxRows())
            return Limit(sets, "sets of nonlinear EI", eiSets.MaxRows());
    }
    TGridTable& pySets = *tables.LSRData1;
    if (!staged.PYCurves.empty()) {
        // The p-y curves of one input go into a single set, hence the 1; their number is checked
        // below as depths of that set.
        const int sets = FirstImportedSet(pySets, kSetRows, IsBlankPYSet) + 1;
        if (sets > pySets.MaxRows())
            return Limit(sets, "sets of p-y curves", pySets.MaxRows());
        const int depths = static_cast<int>(staged.PYCurves.size());
        if (depths > tables.LSRSet1->MaxRows())
            return "the import would give the set of p-y curves " + std::to_string(depths) +
                   " depths, but a set holds at most " + std::to_string(tables.LSRSet1->MaxRows()) +
                   kNothing;
    }
    return std::nullopt;
}

// Writes the staged input and returns the logs and flags of what was made. Existing properties,
// sections and sets keep their places.
TKorvanCommit CommitKorvanInput(const TStagedKorvanInput& staged, TGroupData& model,
                                TMainTables& tables) {
    TKorvanCommit done;
    // The first free set is looked up once, before anything is written; from then on NextSet
    // advances with the sets that are filled.
    TSectionsCommit sections{model, tables, done,
                             FirstImportedSet(*tables.NonLinearEI1, kSetRows, IsBlankEISet)};
    for (const auto& property : staged.PileProperties)
        sections.PileProperty(property);
    // Layers are written only for status 1; with another status the model keeps its own layers and
    // their count.
    if (staged.SoilStatus == 1) {
        TGridTable& layers = *tables.NewerSoilLayer;
        const int n = static_cast<int>(staged.Layers.size());
        model.NSOILLY = n;
        layers.SetRowCount(n);
        for (int i = 0; i < n; ++i)
            WriteLayer(layers, i, staged.Layers[static_cast<std::size_t>(i)]);
        model.KodeNsoil = true;
    }
    if (!staged.PYCurves.empty()) {
        TGridTable& sets = *tables.LSRData1;
        const int set = FirstImportedSet(sets, kSetRows, IsBlankPYSet);
        WritePYSet(sets, set, staged.PYCurves);
        done.PYSetMade = true;
        // The set is a row counted from 0, and the message names it counted from 1.
        done.PYLog += "User Defined p-y curves imported to set " + std::to_string(set + 1) + "\r";
    }
    return done;
}
