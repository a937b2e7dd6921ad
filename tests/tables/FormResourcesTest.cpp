/*
 * Reads the table definitions embedded as form resources and compares them with known counts,
 * names and values. A lookup class parses a resource once and indexes its tables by name; the
 * tests on the main form share one such instance, while the soil edit form gets its own. Some
 * tests check single values, others walk over the whole form and check rules that tables must keep
 * among themselves, such as unique identifiers and references that lead to an existing table.
 */
#include "tables/FormResources.h"
#include "tables/TableForm.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The tables of a form resource, read back through the stream readers.
class TFormTables {
public:
    explicit TFormTables(std::span<const std::uint8_t> resource) : fRoot(ReadTableForm(resource)) {
        for (const TFormObject& table : fRoot.Children) {
            // The map points into fRoot.Children, so fRoot must not change after construction, and
            // a copy of this object would still point into the original.
            fByName[table.Name] = &table;
            // Columns are decoded here for the whole form, so later lookups only read the map.
            fColumns[table.Name] = TableColumns(table);
        }
    }

    const TFormObject& Root() const { return fRoot; }
    const TFormObject& Table(const std::string& name) const {
        const auto found = fByName.find(name);
        // Throwing, instead of returning null, lets callers chain calls on the result and names
        // the missing table in the test output.
        if (found == fByName.end())
            throw std::runtime_error("no table " + name);
        return *found->second;
    }
    const TColumnDefinition& Columns(const std::string& name) const {
        // Called for its exception only: an unknown name is then reported by name and not as a
        // bare out_of_range from the map.
        Table(name);
        return fColumns.at(name);
    }
    const TColumnRecord& Column(const std::string& name, std::size_t index) const {
        // With at, a wrong index fails the test by exception and does not read past the end.
        return Columns(name).Columns.at(index);
    }
    // The table of a family by its stored identifier; null when none holds it.
    const TFormObject* ByIdentifier(bool chart, std::int32_t identifier) const {
        // The family has to match too, since a plain table and a chart table may carry the same
        // identifier. The first match is returned.
        for (const TFormObject& table : fRoot.Children)
            if (IsChartTableObject(table) == chart && Identifier(table) == identifier)
                return &table;
        return nullptr;
    }

    static std::int32_t Identifier(const TFormObject& table) {
        return Integer(table, "Identifier");
    }
    static std::int32_t Integer(const TFormObject& table, const char* property) {
        const TFormProperty* found = table.FindProperty(property);
        // A missing integer is an error here, unlike in Boolean, where a missing property reads as
        // false.
        if (!found)
            throw std::runtime_error(table.Name + " has no " + property);
        TReader reader(found->Data);
        return reader.ReadInteger();
    }
    static bool Boolean(const TFormObject& table, const char* property) {
        const TFormProperty* found = table.FindProperty(property);
        // Absence counts as false, so callers cannot tell an omitted property from a stored false.
        if (!found)
            return false;
        TReader reader(found->Data);
        return reader.ReadBoolean();
    }

private:
    TFormObject fRoot;
    std::map<std::string, const TFormObject*> fByName;
    std::map<std::string, TColumnDefinition> fColumns;
};

const TFormTables& MainForm() {
    // Parsed on first use and then shared. A resource that cannot be read therefore throws inside
    // the test that asks for it, not before the tests start.
    static const TFormTables tables(MainFormResource());
    return tables;
}

std::vector<std::string> PropertyNames(const TFormObject& table) {
    // Names keep their stored order, so comparing the lists checks the order as well as the
    // presence.
    std::vector<std::string> names;
    for (const TFormProperty& property : table.Properties)
        names.push_back(property.Name);
    return names;
}

TEST(MainFormResource, HoldsTheCatalogueInBothFamilies) {
    const TFormObject& root = MainForm().Root();
    EXPECT_EQ(root.ClassName, "TMainForm");
    int plain = 0;
    int chart = 0;
    for (const TFormObject& table : root.Children) {
        // Stops at a foreign object, which the next line would otherwise count as a plain table.
        ASSERT_TRUE(IsTableObject(table)) << table.Name;
        (IsChartTableObject(table) ? chart : plain)++;
    }
    // The two counts together cover all 165 children of the form.
    EXPECT_EQ(plain, 83);
    EXPECT_EQ(chart, 82);
    // Form order starts with the pile layout and ends with the pile results.
    EXPECT_EQ(root.Children.front().Name, "PileGroup2D");
    EXPECT_EQ(root.Children.back().Name, "PileResults23D");
}

TEST(MainFormResource, PropertiesComeInTheClassOrderWithColLast) {
    const auto& form = MainForm();
    // The properties common to both lists, from Identifier to Col, keep the same relative order;
    // the others, such as HardwiredButton or GetDataFromFile, stand between them only where a
    // table stores them.
    EXPECT_EQ(
        PropertyNames(form.Table("PileGroup2D")),
        (std::vector<std::string>{"Identifier", "Caption", "MaxRows", "MinRows", "HardwiredButton",
                                  "RowGroup", "TopLeft", "Left", "Top", "Col"}));
    EXPECT_EQ(PropertyNames(form.Table("BarAreaCoordsChart")),
              (std::vector<std::string>{"Comments", "Identifier", "Caption", "MaxRows", "MinRows",
                                        "GetDataFromFile", "RowGroup", "Left", "Top", "Col"}));
}

TEST(MainFormResource, SpotValues) {
    const auto& form = MainForm();
    const auto integer = [&](const char* table, const char* property) {
        return TFormTables::Integer(form.Table(table), property);
    };
    EXPECT_EQ(form.Columns("Sections").Columns.size(), 59u);
    // Here and below std::get also checks the kind of column: another kind throws
    // bad_variant_access.
    const auto& nested = std::get<TTablePart>(form.Column("Sections", 45).Kind);
    // A nested column refers to its table by the stored identifier and not by name, so the
    // expected number is read from NLSections itself.
    EXPECT_EQ(nested.Templates, (std::vector<std::int32_t>{integer("NLSections", "Identifier")}));
    EXPECT_TRUE(form.Column("Sections", 45).Heading.empty());

    for (const char* table : {"PileGroup2D", "Pile2DXY", "PileGroup3D", "Pile3Dxyzt"})
        EXPECT_EQ(integer(table, "MinRows"), 2) << table;
    const auto& beta = std::get<TRealPart>(form.Column("Pile3Dxyzt", 4).Kind);
    EXPECT_EQ(beta.Default, 90.0);
    EXPECT_EQ(beta.UnitsString, "DEG");
    EXPECT_EQ(form.Column("PileGroup2D", 5).Heading,
              (std::vector<std::string>{"Rotational ", "Spring"}));

    const TColumnRecord& soilType = form.Column("NewerSoilLayer", 0);
    EXPECT_EQ(std::get<TChoicePart>(soilType.Kind).Names.size(), 18u);
    // Padding is part of the stored heading: 9 letters and spaces of text and 68 trailing spaces
    // make 77 characters, and the reader must not trim them.
    EXPECT_EQ(soilType.Heading, (std::vector<std::string>{"Soil Type" + std::string(68, ' ')}));
    EXPECT_TRUE(std::get<TRealPart>(form.Column("NewerSoilLayer", 1).Kind).TopDepth);
    const auto& layer = std::get<TTablePart>(form.Column("NewerSoilLayer", 3).Kind);
    // As many templates as there are soil type names in column 0. The check has to stop the test,
    // since front and back need a list that is not empty.
    ASSERT_EQ(layer.Templates.size(), 18u);
    EXPECT_EQ(form.ByIdentifier(true, layer.Templates.front())->Name, "NSoilSoftClay");
    EXPECT_EQ(form.ByIdentifier(true, layer.Templates.back())->Name, "NewSoilUser");
    // The trailer is optional, and an empty one would not equal a default TChartTrailer, so this
    // also shows that the table has a trailer.
    EXPECT_EQ(form.Columns("NewerSoilLayer").Chart, TChartTrailer{});

    // Choice names are kept as stored, with the tab after the first one and an empty last one.
    const auto& bars = std::get<TChoicePart>(form.Column("BarAreaCoords", 0).Kind).Names;
    EXPECT_EQ(bars.front(), "User-Defined\t");
    EXPECT_EQ(bars.back(), "");
    const auto& chartBars = std::get<TChoicePart>(form.Column("BarAreaCoordsChart", 0).Kind).Names;
    EXPECT_EQ(chartBars.size(), bars.size() + 1);
    // With one name more than the plain list, the empty name is now next to last: for n plain
    // names it stands at index n - 1 of n + 1, and one more entry follows it.
    EXPECT_EQ(chartBars[chartBars.size() - 2], "");

    EXPECT_EQ(form.Columns("LoadCases").Columns.size(), 63u);
    EXPECT_EQ(std::get<TTextPart>(form.Column("LoadCases", 11).Kind).Default, "Load Case");
    EXPECT_EQ(integer("FoundStiff", "MinRows"), 10);
    for (const char* table : {"NodeCoordinates", "PlateConnect", "BeamConnect"})
        EXPECT_EQ(integer(table, "MaxRows"), 10000) << table;
    for (const char* table :
         {"PileResults", "PileResultsX", "PileResultsY", "PileResultsZ", "PileResults23D"})
        EXPECT_EQ(integer(table, "MaxRows"), 252500) << table;
    const TChartTrailer curve{true, false, 0, 1, 0, 0};
    EXPECT_EQ(form.Columns("LSRCurve1").Chart, curve);
}

TEST(MainFormResource, ChartSettingsCounts) {
    int preview = 0, file = 0, inverted = 0, rows = 0;
    for (const TFormObject& table : MainForm().Root().Children) {
        if (!IsChartTableObject(table))
            continue;
        const auto trailer = MainForm().Columns(table.Name).Chart;
        // Has to stop the test, because the lines below read through the optional.
        ASSERT_TRUE(trailer.has_value()) << table.Name;
        // Each flag adds 1 when set, so the sums are numbers of chart tables.
        preview += trailer->VisibleChart;
        rows += trailer->RowsOption;
        file += TFormTables::Boolean(table, "GetDataFromFile");
        inverted += TFormTables::Boolean(table, "InvertedYAxis");
        // The two flags checked here must be false or absent in every chart table, so they need no
        // counter.
        EXPECT_FALSE(TFormTables::Boolean(table, "InvertedXAxis"));
        EXPECT_FALSE(TFormTables::Boolean(table, "OKCancelButtons"));
    }
    EXPECT_EQ(preview, 9);
    EXPECT_EQ(file, 28);
    EXPECT_EQ(inverted, 4);
    EXPECT_EQ(rows, 0);
}

TEST(MainFormResource, StructuralRulesHoldForEveryTable) {
    const auto& form = MainForm();
    // Identifiers have to be unique within a family only, so the key pairs the number with the
    // family.
    std::set<std::pair<bool, std::int32_t>> identifiers;
    for (const TFormObject& table : form.Root().Children) {
        const bool chart = IsChartTableObject(table);
        // The second part of insert's result is false when the pair is already in the set.
        EXPECT_TRUE(identifiers.insert({chart, TFormTables::Identifier(table)}).second)
            << "identifier used twice: " << table.Name;
        const auto& columns = form.Columns(table.Name).Columns;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto* real = std::get_if<TRealPart>(&columns[i].Kind);
            // The same rule that the table enforces when rows are added: a top column needs a real
            // column right after it. The index is tested first, so a top column in last place
            // fails the check without reading past the end.
            if (real && real->TopDepth) {
                EXPECT_TRUE(i + 1 < columns.size() && columns[i + 1].TypeNumber() == ctReal)
                    << table.Name << " column " << i;
            }
            const auto* nested = std::get_if<TTablePart>(&columns[i].Kind);
            if (!nested)
                continue;
            // An entry of -1 is accepted without a lookup. Any other must name a table of the same
            // family as the one that holds the column, so a chart table cannot refer to a plain
            // one.
            for (std::int32_t identifier : nested->Templates)
                EXPECT_TRUE(identifier == -1 || form.ByIdentifier(chart, identifier))
                    << table.Name << " column " << i << " template " << identifier;
        }
    }
}

// The units switch converts these tables, in this order; all of them are
// tables of the main window's form.
TEST(MainFormResource, HoldsEveryTableOfTheUnitsSwitch) {
    const char* const kSwitched[] = {"Pile3Dxyzt",
                                     "Pile2DXY",
                                     "PileGroup3D",
                                     "PileGroup2D",
                                     "PileType",
                                     "PileSect",
                                     "Sections",
                                     "PYDepth",
                                     "PYdispl",
                                     "PYDepth2",
                                     "PYDispl2",
                                     "NewSoilLayer",
                                     "NewerSoilLayer",
                                     "NSoilSoftClay",
                                     "NSoilStiffClaywFree",
                                     "NSoilStiffClaywoFree",
                                     "NewSoilSand",
                                     "NewSoilUser",
                                     "NewSoilVuggy",
                                     "NewSoilSilt",
                                     "NewSoilAPISand",
                                     "NewSoilWeakRock",
                                     "NSoilClaywoFreeInitK",
                                     "NewSoilLiqSand",
                                     "LSRData1",
                                     "LSRSet1",
                                     "LSRCurve1",
                                     "LDSetData1",
                                     "LDSetCurve1",
                                     "TRSetData1",
                                     "TRSetCurve1",
                                     "NonLinearEI1",
                                     "NonLinearEI4",
                                     "SetMomentCurvature1",
                                     "MomentCurvature1",
                                     "RedLatDepthSet",
                                     "SoilMove",
                                     "DistLoadDataSet",
                                     "DistLoad1D",
                                     "DistLoadCasesDataSet",
                                     "DistLoadCase1D",
                                     "SoilMoveDataSet",
                                     "ConLoadCases",
                                     "DistLoadCases",
                                     "CombCase",
                                     "LoadCases",
                                     "LoadComb",
                                     "FoundStiff",
                                     "PYDepths",
                                     "SoilLayers",
                                     "SoilWeight",
                                     "SoilStrength",
                                     "DLSetData",
                                     "CapCoordinates",
                                     "CapSurfaces",
                                     "GridCoordinatesY",
                                     "GridCoordinatesZ",
                                     "GridBeamCoordY",
                                     "GridBeamCoordZ",
                                     "BeamDefinition",
                                     "NodeCoordinates",
                                     "BeamConnect",
                                     "PlateConnect",
                                     "PlateSectionProps",
                                     "DistLoadPlate"};
    // Pins the length of the list, so a name dropped or added by mistake is noticed. The order is
    // not checked here.
    EXPECT_EQ(std::size(kSwitched), 65u);
    // Table throws for an unknown name, and the loop goes on, so one run reports all the missing
    // ones.
    for (const char* name : kSwitched)
        EXPECT_NO_THROW(MainForm().Table(name)) << name;
}

TEST(SoilEditFormResource, HoldsItsOwnTable) {
    // Read afresh from a second resource, so nothing here depends on the main form.
    const TFormTables form(SoilEditFormResource());
    EXPECT_EQ(form.Root().ClassName, "TSoilEditForm");
    // Has to stop the test, because the next line takes the first child without a check.
    ASSERT_EQ(form.Root().Children.size(), 1u);
    const TFormObject& table = form.Root().Children[0];
    EXPECT_EQ(table.Name, "tblStrProps");
    EXPECT_FALSE(IsChartTableObject(table));
    EXPECT_EQ(TFormTables::Identifier(table), 0);
    EXPECT_TRUE(TFormTables::Boolean(table, "HardwiredButton"));
    const auto& columns = form.Columns("tblStrProps").Columns;
    ASSERT_EQ(columns.size(), 8u);
    // The empty second line is stored and must be kept, so the heading counts two lines.
    EXPECT_EQ(columns[0].Heading, (std::vector<std::string>{"Unit Weight", ""}));
    EXPECT_EQ(std::get<TRealPart>(columns[1].Kind).UnitsString, "F/L^3");
}

} // namespace
