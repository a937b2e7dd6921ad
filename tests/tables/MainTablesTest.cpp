// The tables of the main window's form as the program builds them, and the
// soil editor's table.
#include "tables/MainTables.h"
#include "FakeEditor.h"
#include "tables/ColumnTypesChart.h"
#include "tables/Evaluate.h"
#include "tables/FormResources.h"
#include "tables/SoilEditTables.h"
#include "tables/TableForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// MainTables returns the same object on each call, and the tests of this program share it. Tests
// that only look use this const view; those that change a table call MainTables directly and must
// bear in mind that rows they leave behind are seen by later tests.
const TMainTables& Tables() {
    return MainTables();
}

// The chart class derives from the plain one, so a pointer to a plain table may well point to a
// chart table; only the object itself tells the family.
bool IsChart(const TGridTable* table) {
    return dynamic_cast<const TGridTableChart*>(table) != nullptr;
}

TEST(MainTables, EveryTableOfTheFormIsAFieldOfItsName) {
    const TMainTables& tables = Tables();
    EXPECT_EQ(&MainTables(), &tables);
    EXPECT_EQ(tables.GridTables().size(), 83u);
    EXPECT_EQ(tables.ChartTables().size(), 82u);
    int fields = 0;
// The list is included with this macro in force, so the checks are expanded once per table. #Name
// is the name as text for the lookup, and typeid of the dereferenced pointer gives the class of
// the object, which would expose a plain field holding a chart table. The null check comes first
// because of that dereference.
#define TORVI_FORM_TABLE(Class, Name)                                                              \
    ++fields;                                                                                      \
    ASSERT_NE(tables.Name, nullptr) << #Name;                                                      \
    EXPECT_EQ(tables.Name, tables.FindTable(#Name)) << #Name;                                      \
    EXPECT_EQ(typeid(*tables.Name), typeid(Class)) << #Name;
#include "forms/MainFormTables.inc"
#undef TORVI_FORM_TABLE
    // 83 plain and 82 chart tables; a table added to the form changes this sum and one of the two
    // counts above.
    EXPECT_EQ(fields, 165);
    // This name belongs to the soil editor's own set of tables and must not turn up here.
    EXPECT_EQ(tables.FindTable("tblStrProps"), nullptr);
}

// All plain tables, then all chart tables, each family in form order.
TEST(MainTables, TheWalkTakesThePlainTablesFirstInFormOrder) {
    const TFormObject form = ReadTableForm(MainFormResource());
    std::vector<const TGridTable*> expected;
    // Two passes over the form's children, first for plain and then for chart tables, give the
    // expected order straight from the stored form, so it needs no list kept by hand.
    for (bool chart : {false, true})
        for (const TFormObject& object : form.Children)
            if (IsChartTableObject(object) == chart)
                expected.push_back(Tables().FindTable(object.Name));
    const std::vector<TGridTable*> walked = Tables().AllTables();
    // The vectors differ in the constness of their pointers and cannot be compared with ==. The
    // form of equal with both end iterators also fails on different lengths.
    EXPECT_TRUE(std::equal(walked.begin(), walked.end(), expected.begin(), expected.end()));
    EXPECT_EQ(walked.front(), Tables().PileGroup2D);
}

// The built tables hold what the form resource stores: the published
// properties, and columns that write back the stored "Col" data byte for byte
// (kinds, settings and every template resolved).
TEST(MainTables, EveryTableHoldsItsStoredPropertiesAndColumns) {
    const TFormObject form = ReadTableForm(MainFormResource());
    for (const TFormObject& object : form.Children) {
        SCOPED_TRACE(object.Name);
        TGridTable* table = Tables().FindTable(object.Name);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(IsChart(table), IsChartTableObject(object));
        // Goes by the stored properties, so one that the form leaves out is not checked. A name
        // without a branch of its own ends in the last one and fails unless it is Left or Top,
        // which makes a new property in the resource show up here.
        for (const TFormProperty& property : object.Properties) {
            // Each property has its own data, so each gets a new reader. MinRows and RowGroup are
            // raised to at least 1 in the table, and a stored 0 is expected as 1, while MaxRows is
            // taken as stored.
            TReader reader(property.Data);
            const std::string& name = property.Name;
            if (name == "Identifier")
                EXPECT_EQ(table->Identifier(), reader.ReadInteger());
            else if (name == "Caption")
                EXPECT_EQ(table->Caption(), reader.ReadString());
            else if (name == "Comments")
                EXPECT_EQ(table->Comments(), reader.ReadString());
            else if (name == "TopLeft")
                EXPECT_EQ(table->TopLeft(), reader.ReadString());
            else if (name == "MinRows")
                EXPECT_EQ(table->MinRows(), std::max(1, reader.ReadInteger()));
            else if (name == "MaxRows")
                EXPECT_EQ(table->MaxRows(), reader.ReadInteger());
            else if (name == "RowGroup")
                EXPECT_EQ(table->RowGroup(), std::max(1, reader.ReadInteger()));
            else if (name == "HardwiredButton")
                EXPECT_EQ(table->HardwiredButton(), reader.ReadBoolean());
            else if (name == "GetDataFromFile")
                EXPECT_EQ(static_cast<TGridTableChart*>(table)->GetDataFromFile(),
                          reader.ReadBoolean());
            else if (name == "InvertedYAxis")
                EXPECT_EQ(static_cast<TGridTableChart*>(table)->InvertedYAxis(),
                          reader.ReadBoolean());
            else if (name == "Col") {
                // Writing the columns again and comparing the bytes covers settings that have no
                // check of their own: one that was read but not kept would change the output.
                TWriter writer;
                table->WriteCol(writer);
                EXPECT_EQ(writer.Bytes(), property.Data);
            } else
                EXPECT_TRUE(name == "Left" || name == "Top") << name;
        }
        // A table still marked as loading would mean that its construction was not brought to an
        // end.
        EXPECT_FALSE(table->Loading());
    }
}

struct TSpot {
    const char* name;
    bool chart;
    // Unique only within a family, so it identifies a table together with the chart flag.
    int identifier;
    const char* caption;
    int minRows;
    int maxRows;
    int columns;
};

// A few tables of each family from every group of the catalogue.
TEST(MainTables, SpotValuesPerTable) {
    // Copied values, independent of the form resource, unlike the test above that reads its
    // expectations from it. A deliberate change to the form therefore has to be repeated here.
    const TSpot spots[] = {
        {"PileGroup2D", false, 46, "Pile Sub-Groups", 2, 2500, 13},
        {"Sections", false, 45, "", 1, 100, 59},
        {"BarAreaCoordsChart", true, 43, "Input Rebar Coordinates", 1, 1000, 5},
        {"MomentCurvature1", true, 15, "Moment Curvature Data", 1, 400, 2},
        {"MomentCurvature", false, 26, "Moment Curvature Data", 1, 10, 2},
        {"NewerSoilLayer", true, 64, "Soil Layers", 1, 20, 4},
        {"NewSoilLayers", false, 35, "Soil Layers", 1, 10, 4},
        {"NSoilSoftClay", true, 21, "Soft Clay", 2, 2, 18},
        {"LSRData1", true, 7, "Sets of Soil-Resistance (p-y) Curves", 1, 50, 1},
        {"GenerLDCurve", false, 65, "", 1, 2500, 1},
        {"LoadCases", false, 99, "", 1, 200, 63},
        {"StiffnessRun", true, 238, "", 1, 0, 1},
        {"DistLoadDataSet", true, 10, "Sets of Distributed Loads", 1, 2500, 1},
        {"DistLoadCases", false, 68, "", 1, 100, 9},
        {"CapCoordinates", false, 32, "Pile Cap Coordinates", 1, 10, 4},
        {"GridCoordinatesY", true, 57, "Grid Coordinates Y", 1, 1000, 2},
        {"PileDispl", false, 21, "", 1, 2500, 7},
    };
    for (const TSpot& spot : spots) {
        SCOPED_TRACE(spot.name);
        const TGridTable* table = Tables().FindTable(spot.name);
        // Stops the test at a name that is not found, before the pointer is used.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(IsChart(table), spot.chart);
        EXPECT_EQ(table->Identifier(), spot.identifier);
        EXPECT_EQ(table->Caption(), spot.caption);
        EXPECT_EQ(table->MinRows(), spot.minRows);
        EXPECT_EQ(table->MaxRows(), spot.maxRows);
        EXPECT_EQ(table->ColCount(), spot.columns);
        EXPECT_EQ(table->RowGroup(), 1);
    }
}

TEST(MainTables, SpotValuesPerColumn) {
    const TMainTables& t = Tables();
    // The casts in this test are not checked at run time. They hold as long as the column at that
    // index is of the named kind, so inserting a column into one of these tables means correcting
    // the indices here.
    const auto& sections = static_cast<const TTableColumn&>(t.Sections->Columns(45));
    ASSERT_EQ(sections.Templates().Count(), 1);
    // Compares pointers: the template has to be the catalogue's own table, not one that merely
    // looks like it.
    EXPECT_EQ(sections.Templates().Elements(0), t.NLSections);
    for (const TGridTable* layout : {t.PileGroup2D, t.Pile2DXY, t.PileGroup3D, t.Pile3Dxyzt})
        EXPECT_EQ(layout->MinRows(), 2);
    const auto& beta = static_cast<const TFloatColumn&>(t.Pile3Dxyzt->Columns(4));
    EXPECT_EQ(beta.Default(), 90.0);
    EXPECT_EQ(beta.UnitsString(), "DEG");

    const auto& loadCaseName = static_cast<const TStringColumn&>(t.LoadCases->Columns(11));
    EXPECT_EQ(loadCaseName.Default(), "Load Case");
    EXPECT_EQ(t.FoundStiff->MinRows(), 10);
    for (const TGridTable* mesh : {t.NodeCoordinates, t.PlateConnect, t.BeamConnect})
        EXPECT_EQ(mesh->MaxRows(), 10000);
    for (const TGridTable* results :
         {t.PileResults, t.PileResultsX, t.PileResultsY, t.PileResultsZ, t.PileResults23D})
        EXPECT_EQ(results->MaxRows(), 252500);
    const auto& bars = static_cast<const TEnumColumn&>(t.BarAreaCoords->Columns(0)).Names();
    // The names are compared as stored, including the trailing tab here and the empty entry that
    // closes the list.
    EXPECT_EQ(bars.front(), "User-Defined\t");
    EXPECT_EQ(bars.back(), "");
    EXPECT_TRUE(t.LSRCurve1->VisibleChart());
    EXPECT_EQ(t.LSRCurve1->Ycolumn(), 1);
}

TEST(MainTables, NewerSoilLayerChoosesItsParametersBySoilType) {
    const TMainTables& t = Tables();
    const TGridTableChart& layers = *t.NewerSoilLayer;
    EXPECT_EQ(layers.Columns(0).Heading(),
              (std::vector<std::string>{"Soil Type" + std::string(68, ' ')}));
    // The order matters as much as the texts: the position of a name selects the parameter table
    // at the same position in the list further down.
    const std::vector<std::string> soils{"Soft Clay (Matlock)",
                                         "API Soft Clay with User-def. J",
                                         "Mod. Soft Clay with Initial K",
                                         "Stiff Clay with Free Water (Reese)",
                                         "Stiff Clay w/o Free Water (Reese)",
                                         "Mod. Stiff Clay w/o Free Water",
                                         "Sand (Reese)",
                                         "API Sand (O'Neil)",
                                         "Liquefied Sand (Rollins)",
                                         "Liquefied Sand Hybrid Model",
                                         "Weak Rock (Reese)",
                                         "Strong Rock (Vuggy Limestone)",
                                         "Piedmont Residual",
                                         "Massive Rock",
                                         "Loess",
                                         "Silt (cemented c-phi)",
                                         "Elastic Subgrade",
                                         "User Input p-y Curves"};
    EXPECT_EQ(static_cast<const TEnumColumn&>(layers.Columns(0)).Names(), soils);
    // Column 1 is the top of a depth pair, and column 2 next to it holds the bottom.
    EXPECT_TRUE(static_cast<const TFloatColumn&>(layers.Columns(1)).TopDepth());
    // Runs parallel to the soil names above. A soil type inserted in one list only would give all
    // later types the parameters of their neighbour.
    const TGridTableChart* const parameters[] = {
        t.NSoilSoftClay,        t.NSoilSoftClayJ,       t.NSoilModSoftClayJ, t.NSoilStiffClaywFree,
        t.NSoilStiffClaywoFree, t.NSoilClaywoFreeInitK, t.NewSoilSand,       t.NewSoilAPISand,
        t.NewSoilLiqSand,       t.NewSoilHybridLiqSand, t.NewSoilWeakRock,   t.NewSoilVuggy,
        t.NewSoilPiedmont,      t.NewSoilMassiveRock,   t.NewSoilLoess,      t.NewSoilSilt,
        t.NSoilElasticSubgrade, t.NewSoilUser};
    const auto& nested = static_cast<const TTableColumnChart&>(layers.Columns(3));
    // Must hold before the loop, which asks for each of the 18 choices.
    ASSERT_EQ(nested.Templates().Count(), 18);
    // Choices count from 1 and the array from 0: choice 7, "Sand (Reese)", has to give
    // parameters[6], the NewSoilSand table.
    for (int choice = 1; choice <= 18; ++choice)
        EXPECT_EQ(nested.TemplateOf(choice), parameters[choice - 1]) << choice;
}

TEST(MainTables, ChartSettingsOverTheChartTables) {
    int preview = 0, file = 0, invertedY = 0, other = 0;
    for (const TGridTableChart* table : Tables().ChartTables()) {
        // Each flag adds 0 or 1, so the sums are the numbers of tables that have it set. The three
        // flags summed in other must be off in all chart tables.
        preview += table->VisibleChart();
        file += table->GetDataFromFile();
        invertedY += table->InvertedYAxis();
        other += table->InvertedXAxis() + table->OKCancelButtons() + table->RowsOption();
    }
    EXPECT_EQ(preview, 9);
    EXPECT_EQ(file, 28);
    EXPECT_EQ(invertedY, 4);
    EXPECT_EQ(other, 0);
}

// Identifiers are unique per family, every template resolves to a table of
// the catalogue in the same family (or is stored as none), and every top
// column of a depth pair is followed by a real column.
TEST(MainTables, StructuralRulesHoldForEveryTable) {
    const std::vector<TGridTable*> all = Tables().AllTables();
    // The family is part of the key because a plain and a chart table may carry the same
    // identifier. The second member of insert's result is false when the pair was already there.
    std::set<std::pair<bool, int>> identifiers;
    for (const TGridTable* table : all) {
        const bool chart = IsChart(table);
        EXPECT_TRUE(identifiers.insert({chart, table->Identifier()}).second)
            << "identifier used twice: " << table->Caption() << " " << table->Identifier();
        for (int i = 0; i < table->ColCount(); ++i) {
            const TColumn& column = table->Columns(i);
            if (const auto* real = dynamic_cast<const TFloatColumn*>(&column);
                real && real->TopDepth()) {
                // The bound is tested first, so the next column is not asked for when the top
                // depth column is the last one.
                EXPECT_TRUE(i + 1 < table->ColCount() &&
                            dynamic_cast<const TFloatColumn*>(&table->Columns(i + 1)))
                    << table->Identifier() << " column " << i;
            }
            // Catches the chart variant as well, since it derives from the plain table column; the
            // check after it then demands that the variant fits the family of the table.
            const auto* nested = dynamic_cast<const TTableColumn*>(&column);
            if (!nested)
                continue;
            EXPECT_EQ(dynamic_cast<const TTableColumnChart*>(nested) != nullptr, chart);
            for (int k = 0; k < nested->Templates().Count(); ++k) {
                // Entry gives the stored identifier and Elements the table found for it. An entry
                // of -1 stands for no template and has no table to look for.
                const TIntWrapper& entry = nested->Templates().Entry(k);
                if (entry.value == -1)
                    continue;
                const TGridTable* found = nested->Templates().Elements(k);
                ASSERT_NE(found, nullptr) << table->Identifier() << " column " << i;
                EXPECT_EQ(IsChart(found), chart);
                // The table found must be one of the form's own, not a copy or a table registered
                // from elsewhere.
                EXPECT_NE(std::find(all.begin(), all.end(), found), all.end());
            }
        }
    }
}

// The units switch sets these tables, in this order.
TEST(MainTables, UnitsSwitchTablesInTheirOrder) {
    const TMainTables& t = Tables();
    // The whole sequence is compared, so moving a table is as much a failure as leaving one out.
    // These are 65 of the form's 165 tables; a table new to the form does not join them by itself.
    const std::vector<TGridTable*> expected{t.Pile3Dxyzt,
                                            t.Pile2DXY,
                                            t.PileGroup3D,
                                            t.PileGroup2D,
                                            t.PileType,
                                            t.PileSect,
                                            t.Sections,
                                            t.PYDepth,
                                            t.PYdispl,
                                            t.PYDepth2,
                                            t.PYDispl2,
                                            t.NewSoilLayer,
                                            t.NewerSoilLayer,
                                            t.NSoilSoftClay,
                                            t.NSoilStiffClaywFree,
                                            t.NSoilStiffClaywoFree,
                                            t.NewSoilSand,
                                            t.NewSoilUser,
                                            t.NewSoilVuggy,
                                            t.NewSoilSilt,
                                            t.NewSoilAPISand,
                                            t.NewSoilWeakRock,
                                            t.NSoilClaywoFreeInitK,
                                            t.NewSoilLiqSand,
                                            t.LSRData1,
                                            t.LSRSet1,
                                            t.LSRCurve1,
                                            t.LDSetData1,
                                            t.LDSetCurve1,
                                            t.TRSetData1,
                                            t.TRSetCurve1,
                                            t.NonLinearEI1,
                                            t.NonLinearEI4,
                                            t.SetMomentCurvature1,
                                            t.MomentCurvature1,
                                            t.RedLatDepthSet,
                                            t.SoilMove,
                                            t.DistLoadDataSet,
                                            t.DistLoad1D,
                                            t.DistLoadCasesDataSet,
                                            t.DistLoadCase1D,
                                            t.SoilMoveDataSet,
                                            t.ConLoadCases,
                                            t.DistLoadCases,
                                            t.CombCase,
                                            t.LoadCases,
                                            t.LoadComb,
                                            t.FoundStiff,
                                            t.PYDepths,
                                            t.SoilLayers,
                                            t.SoilWeight,
                                            t.SoilStrength,
                                            t.DLSetData,
                                            t.CapCoordinates,
                                            t.CapSurfaces,
                                            t.GridCoordinatesY,
                                            t.GridCoordinatesZ,
                                            t.GridBeamCoordY,
                                            t.GridBeamCoordZ,
                                            t.BeamDefinition,
                                            t.NodeCoordinates,
                                            t.BeamConnect,
                                            t.PlateConnect,
                                            t.PlateSectionProps,
                                            t.DistLoadPlate};
    // Guards the list above: a line lost from it is reported as such and not only as a difference
    // between two long vectors.
    EXPECT_EQ(expected.size(), 65u);
    EXPECT_EQ(t.UnitsSwitchTables(), expected);
}

// A new soil type keeps the layer's real and choice values at top and bottom
// wherever the old and the new parameter table hold the same of these kinds.
TEST(MainTables, ANewSoilTypeKeepsTheMatchingParameterValues) {
    TGridTableChart& layers = *MainTables().NewerSoilLayer;
    // Empties the shared table on the way out. A destructor does this even when an ASSERT leaves
    // the test early, where a call at the end would be skipped.
    struct TEmptyAgain {
        TGridTableChart& table;
        ~TEmptyAgain() { table.SetRowCount(0); }
    } emptyAgain{layers};
    // The test works on row 2, the last one, with its depths in columns 1 and 2 and its parameter
    // table in column 3.
    layers.SetRowCount(3);
    layers.SetFloatValue(1, 2, 10.0);
    layers.SetFloatValue(2, 2, 25.0);
    // Refers to the table inside the cell. A new soil type gives that cell another table, so this
    // reference is not used after the type changes and the cell is asked again.
    TGridTableChart& old = *layers.GetDataValue(3, 2);
    // A new row starts with the first soil type, soft clay.
    ASSERT_EQ(old.Caption(), MainTables().NSoilSoftClay->Caption());
    for (int r = 0; r < old.RowCount(); ++r)
        for (int k = 0; k < old.ColCount(); ++k) {
            // Choices get entry 2, and reals a number that names their cell: row 1, column 3 holds
            // 203. A value carried to the wrong row or column cannot pass as the right one.
            if (old.Columns(k).IsChoiceColumn())
                old.SetIntValue(k, r, 2);
            else if (dynamic_cast<TFloatColumn*>(&old.Columns(k)))
                old.SetFloatValue(k, r, 100.0 * (r + 1) + k);
        }
    // Keeps the old contents beyond the change of type. The loop copies the cell texts itself, so
    // the comparison does not rest on which values CreateCopy takes along.
    const std::unique_ptr<TGridTable> oldValues = TGridTable::CreateCopy(nullptr, old, 0);
    for (int r = 0; r < old.RowCount(); ++r)
        for (int k = 0; k < old.ColCount(); ++k)
            oldValues->SetStringValue(k, r, old.GetStringValue(k, r));

    const TGridTableChart& sand = *MainTables().NewSoilSand;
    // A fresh copy of the sand template shows what a cell must hold where nothing is carried over.
    const std::unique_ptr<TGridTable> defaults = TGridTable::CreateCopy(nullptr, sand, 0);
    // Choice 7 is "Sand (Reese)", and setting it is the step under test: the nested table is
    // exchanged here.
    layers.SetIntValue(0, 2, 7);
    const TGridTableChart& layer = *layers.GetDataValue(3, 2);
    EXPECT_EQ(layer.Caption(), sand.Caption());
    EXPECT_EQ(layer.ID(), 3);
    ASSERT_EQ(layer.RowCount(), 2);
    int carried = 0;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < layer.ColCount(); ++k) {
            const TColumn& was = oldValues->Columns(k);
            const TColumn& now = layer.Columns(k);
            // A value moves only between columns of the same kind, real to real or choice to
            // choice. For a mixed pair the new table's default is expected.
            const bool real =
                dynamic_cast<const TFloatColumn*>(&was) && dynamic_cast<const TFloatColumn*>(&now);
            const bool choice = was.IsChoiceColumn() && now.IsChoiceColumn();
            carried += real || choice;
            const TGridTable& expected = real || choice ? *oldValues : *defaults;
            // Compared as texts, which works for each kind of column alike.
            EXPECT_EQ(layer.GetStringValue(k, r), expected.GetStringValue(k, r))
                << "row " << r << " column " << k;
        }
    // 18 matching columns in each of the two rows, 36 in all. Without this count the loop would
    // also pass if no pair matched and each cell just held its default.
    EXPECT_EQ(carried, 2 * 18);
    // The layer keeps its depths.
    EXPECT_EQ(layers.GetFloatValue(1, 2), 10.0);
    EXPECT_EQ(layers.GetFloatValue(2, 2), 25.0);
}

// A pile length of zero or less typed in any table of pile properties is
// refused, the cell keeping its value; a file holding one still opens.
TEST(MainTables, APileLengthOfZeroOrLessIsRefusedWhereTyped) {
    for (TGridTable* table : {MainTables().PileType, MainTables().PileTypes, MainTables().PileTypeBack}) {
        SCOPED_TRACE(table->Caption());
        table->SetRowCount(1);
        // A valid length to start from, so that a refused entry can be seen to leave the cell
        // alone.
        table->SetFloatValue(2, 0, 60.0);
        {
            // The factory lives only in this block, and the window is closed by Hide before the
            // block ends.
            TFakeFactory factory(0, 1);
            table->Show();
            ASSERT_TRUE(table->FormVisible());
            // Zero itself is refused, not only what lies below it.
            for (const char* text : {"-60", "0"}) {
                EXPECT_THROW(table->SetStringValue(2, 0, text), EAssignError) << text;
                EXPECT_EQ(table->GetFloatValue(2, 0), 60.0) << text;
            }
            table->SetStringValue(2, 0, "75");
            EXPECT_EQ(table->GetFloatValue(2, 0), 75.0);
            table->Hide();
        }
        // The window is closed now, and the very text refused above is stored, the way a file's
        // value arrives.
        table->SetStringValue(2, 0, "-60");
        EXPECT_EQ(table->GetFloatValue(2, 0), -60.0);
    }
}

// A pile property or a cross section is an index into another table: typed,
// it must name one of that table's rows as they stand now.
TEST(MainTables, AnIndexThatNamesNoRowIsRefusedWhereTyped) {
    TMainTables& t = MainTables();
    // The two row counts are the upper limits in the messages below: 3 pile properties and 2
    // sections.
    t.PileType->SetRowCount(3);
    t.Sections->SetRowCount(2);
    struct TCase {
        TGridTable* Table;
        int Column;
        const char* Refused;
        const char* Taken;
        const char* Message;
    };
    // The lower limits differ: a pile property starts at 1, while a cross section may also be 0.
    const TCase cases[] = {
        {t.PileGroup3D, 2, "4", "3", "Entry must be between 1 and 3."},
        {t.PileGroup2D, 2, "4", "3", "Entry must be between 1 and 3."},
        {t.PileSect, 2, "3", "2", "Entry must be between 0 and 2."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Table->Caption());
        // Raises the row count where needed but does not drop rows a table already has.
        c.Table->SetRowCount(std::max(c.Table->RowCount(), 2));
        c.Table->SetIntValue(c.Column, 0, 1);
        {
            TFakeFactory factory(0, 1);
            c.Table->Show();
            ASSERT_TRUE(c.Table->FormVisible());
            try {
                c.Table->SetStringValue(c.Column, 0, c.Refused);
                // Records the failure without leaving the test, so the window is still closed and
                // the remaining cases still run.
                ADD_FAILURE() << "taken";
            } catch (const EAssignError& e) {
                EXPECT_EQ(e.Message(), c.Message);
            }
            // The refused index left the 1 stored before.
            EXPECT_EQ(c.Table->GetIntValue(c.Column, 0), 1);
            c.Table->SetStringValue(c.Column, 0, c.Taken);
            EXPECT_EQ(c.Table->GetStringValue(c.Column, 0), c.Taken);
            c.Table->Hide();
        }
        // A file's index is read as it stands.
        c.Table->SetStringValue(c.Column, 0, c.Refused);
        // After Hide the limit no longer applies, and the index is kept although no such row
        // exists.
        EXPECT_EQ(c.Table->GetStringValue(c.Column, 0), c.Refused);
    }
    // The pile segments of a property are copies of the template: they ask
    // the same of the sections.
    t.PileType->SetRowCount(1);
    // The nested table belongs to the cell in row 0, so it exists only while that row does.
    TGridTable* segments = t.PileType->GetDataValue(0, 0);
    ASSERT_NE(segments, nullptr);
    segments->SetRowCount(1);
    TFakeFactory factory(0, 1);
    segments->Show();
    // With two sections, index 3 is refused. The next step adds a third while the window stays
    // open, and the same text is taken: the limit is worked out at each entry and not fixed when
    // the window opens.
    EXPECT_THROW(segments->SetStringValue(2, 0, "3"), EAssignError);
    t.Sections->SetRowCount(3);
    EXPECT_NO_THROW(segments->SetStringValue(2, 0, "3"));
    segments->Hide();
}

// A soil model's moduli (its p-y modulus k among them) cannot be negative.
TEST(MainTables, ANegativeSoilModulusIsRefusedWhereTyped) {
    TGridTable& clay = *MainTables().NSoilSoftClay;
    // -1 stands for not found and also ends the loop at the first column that matches. Looking for
    // the heading keeps the test independent of the column's position.
    int modulus = -1;
    for (int c = 0; c < clay.ColCount() && modulus < 0; ++c)
        for (const std::string& line : clay.Columns(c).Heading())
            if (line.find("p-y Modulus") != std::string::npos)
                modulus = c;
    // Without this stop a changed heading would lead to column -1 in the calls below.
    ASSERT_GE(modulus, 0);
    clay.SetRowCount(2);
    clay.SetFloatValue(modulus, 0, 100.0);
    TFakeFactory factory(0, 1);
    clay.Show();
    ASSERT_TRUE(clay.FormVisible());
    EXPECT_THROW(clay.SetStringValue(modulus, 0, "-100"), EAssignError);
    EXPECT_EQ(clay.GetFloatValue(modulus, 0), 100.0);
    // Unlike a pile length, a modulus may be zero; only values below it are refused.
    EXPECT_NO_THROW(clay.SetStringValue(modulus, 0, "0"));
    clay.Hide();
}

TEST(SoilEditTables, TheSoilEditorHasItsOwnTable) {
    // A set of tables of its own, built here and separate from MainTables, so nothing done to the
    // one shows in the other.
    const TSoilEditTables soilEdit;
    ASSERT_NE(soilEdit.tblStrProps, nullptr);
    EXPECT_EQ(soilEdit.GridTables(), std::vector<TGridTable*>{soilEdit.tblStrProps});
    EXPECT_TRUE(soilEdit.ChartTables().empty());
    const TGridTable& table = *soilEdit.tblStrProps;
    EXPECT_EQ(table.Identifier(), 0);
    EXPECT_TRUE(table.HardwiredButton());
    // Stops here if the count differs, before columns 0 and 1 are taken apart and one of them is
    // cast.
    ASSERT_EQ(table.ColCount(), 8);
    EXPECT_EQ(table.Columns(0).Heading(), (std::vector<std::string>{"Unit Weight", ""}));
    EXPECT_EQ(static_cast<const TFloatColumn&>(table.Columns(1)).UnitsString(), "F/L^3");
    // The form brings columns but no rows; whoever uses the table sets the row count.
    EXPECT_EQ(table.RowCount(), 0);
}

// A form resource that names a class or a property the tables do not have
// builds no table.
TEST(FormTables, AnUnknownClassOrPropertyBuildsNothing) {
    // Puts a valid table named First before the faulty one, so that one table is already built
    // when the error occurs. The faulty table gets a single property, which holds the integer 1
    // whatever its name.
    const auto resource = [](const char* className, const char* property) {
        TFormObject root{"TForm", "Form", {}, {}};
        TFormObject table{className, "T", {}, {}};
        table.AddProperty(property, [](TWriter& w) { w.WriteInteger(1); });
        root.Children.push_back(TFormObject{"TGridTable", "First", {}, {}});
        root.Children.push_back(table);
        return WriteFormStream(root);
    };
    // Taken before the cases run and compared after each: tables built before the error must have
    // left the registry again.
    const int registered = TableRegistry().Count();
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // GetDataFromFile is a property of chart tables, so a plain table must not know it. The empty
    // message of the last case means that any Exception will do and its text is not compared.
    const Case cases[] = {
        {resource("TButton", "MinRows"), "Class TButton not found"},
        {resource("TGridTable", "Width"), "Error reading T.Width: Property Width does not exist"},
        {resource("TGridTable", "GetDataFromFile"),
         "Error reading T.GetDataFromFile: Property GetDataFromFile does not exist"},
        {resource("TGridTable", "Caption"), ""}, // an integer where a text belongs
    };
    for (const Case& c : cases) {
        try {
            TFormTables tables(c.bytes);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Exception& e) {
            // Tests the first character, which is the terminating zero for an empty message.
            if (*c.message) {
                EXPECT_EQ(e.Message(), c.message);
            }
        }
        EXPECT_EQ(TableRegistry().Count(), registered);
    }
}

} // namespace
