// The chart family: its registries and counter, its settings, its kinds and
// the carry-over of old values when a nested chart table is made anew.
#include "tables/ColumnTypesChart.h"

#include "FakeEditor.h"

#include <gtest/gtest.h>

namespace {

class ChartTables : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterColumnTypes();
        RegisterColumnChartTypes();
    }
};

TEST_F(ChartTables, ANewChartTableHasNoChartSettings) {
    TGridTableChart table;
    EXPECT_FALSE(table.VisibleChart());
    EXPECT_FALSE(table.RowsOption());
    EXPECT_EQ(table.Xcolumn(), 0);
    EXPECT_EQ(table.Ycolumn(), 0);
    EXPECT_EQ(table.X2column(), 0);
    EXPECT_EQ(table.Y2column(), 0);
    EXPECT_FALSE(table.GetDataFromFile());
    EXPECT_FALSE(table.OKCancelButtons());
    EXPECT_FALSE(table.InvertedXAxis());
    EXPECT_FALSE(table.InvertedYAxis());
}

TEST_F(ChartTables, TheFamiliesKeepSeparateRegistriesAndCounters) {
    TGridTableChart chart1;
    TGridTable plain1;
    TGridTable plain2;
    TGridTableChart chart2;
    TGridTable plain3;
    EXPECT_EQ(chart2.Identifier(), chart1.Identifier() + 1);
    EXPECT_EQ(plain2.Identifier(), plain1.Identifier() + 1);
    EXPECT_EQ(plain3.Identifier(), plain2.Identifier() + 1);
    EXPECT_EQ(TableRegistry().IndexOfTable(&chart1), -1);
    EXPECT_EQ(TableChartRegistry().IndexOfTable(&plain1), -1);
    EXPECT_GE(TableChartRegistry().IndexOfTable(&chart2), 0);

    // Writing an identifier moves only a holder of the same family.
    plain1.SetIdentifier(2000000006);
    chart1.SetIdentifier(2000000006);
    EXPECT_EQ(plain1.Identifier(), 2000000006);
    TGridTableListChart list;
    list.AddByIdent(2000000006);
    EXPECT_EQ(list.Elements(0), &chart1);
    TGridTableList plainList;
    plainList.AddByIdent(2000000006);
    EXPECT_EQ(plainList.Elements(0), &plain1);

    // Each family has its own kinds under the same type numbers.
    for (int id = 0; id < 5; ++id) {
        EXPECT_EQ(ColumnClassOf(id), ColumnTypes()[id]);
        EXPECT_EQ(ColumnChartTypeRegistry().ColumnClassOf(id), ColumnChartTypes()[id]);
        EXPECT_NE(ColumnTypes()[id], ColumnChartTypes()[id]);
    }
    EXPECT_EQ(&chart1.ColumnKinds(), &ColumnChartTypeRegistry());
    EXPECT_EQ(&plain1.ColumnKinds(), &ColumnTypeRegistry());
}

// A template with a choice column, a real column and a nested column of its own.
void MakeCurveTemplate(TGridTableChart& table) {
    table.SetCaption("Curve");
    table.SetComments("Points");
    table.SetMinRows(3);
    table.SetMaxRows(3);
    table.AddColumn(TEnumColumnChart::Class);
    table.AddColumn(TFloatColumnChart::Class);
    table.AddColumn(TTableColumnChart::Class);
    table.SetVisibleChart(true);
    table.SetRowsOption(true);
    table.SetXcolumn(1);
    table.SetYcolumn(2);
    table.SetX2column(3);
    table.SetY2column(4);
    table.SetGetDataFromFile(true);
    table.SetOKCancelButtons(true);
    table.SetInvertedXAxis(true);
    table.SetInvertedYAxis(true);
}

TEST_F(ChartTables, ACopyKeepsTheTenChartSettingsAndStaysInTheFamily) {
    TGridTableChart source;
    MakeCurveTemplate(source);
    TGridTableChart owner;
    const std::unique_ptr<TGridTableChart> copy = TGridTableChart::CreateCopy(&owner, source, 4);
    EXPECT_TRUE(copy->VisibleChart());
    EXPECT_TRUE(copy->RowsOption());
    EXPECT_EQ(copy->Xcolumn(), 1);
    EXPECT_EQ(copy->Ycolumn(), 2);
    EXPECT_EQ(copy->X2column(), 3);
    EXPECT_EQ(copy->Y2column(), 4);
    EXPECT_TRUE(copy->GetDataFromFile());
    EXPECT_TRUE(copy->OKCancelButtons());
    EXPECT_TRUE(copy->InvertedXAxis());
    EXPECT_TRUE(copy->InvertedYAxis());
    EXPECT_EQ(copy->RowCount(), 3);
    EXPECT_EQ(copy->ID(), 4);
    EXPECT_EQ(copy->Caption(), "Curve");
    EXPECT_GE(TableChartRegistry().IndexOfTable(copy.get()), 0);
    EXPECT_EQ(TableRegistry().IndexOfTable(copy.get()), -1);
    for (int i = 0; i < copy->ColCount(); ++i)
        EXPECT_EQ(&copy->Columns(i).ClassType(), &source.Columns(i).ClassType()) << i;

    // The plain entry point copies a chart table as a chart table too.
    const std::unique_ptr<TGridTable> viaPlain = TGridTable::CreateCopy(nullptr, source, 0);
    ASSERT_NE(dynamic_cast<TGridTableChart*>(viaPlain.get()), nullptr);
    EXPECT_TRUE(static_cast<TGridTableChart&>(*viaPlain).InvertedYAxis());
}

// The chart kinds read the same column records; the chart trailer closes the
// definition.
TEST_F(ChartTables, DefinitionsBuildChartKindsAndCarryTheTrailer) {
    TColumnDefinition definition;
    definition.Columns.resize(5);
    definition.Columns[0].Kind = TChoicePart{{"Sand"}};
    definition.Columns[1].Kind = TIntegerPart{};
    definition.Columns[2].Kind = TRealPart{false, "F/L2^3", 0.0};
    definition.Columns[3].Kind = TTablePart{{-1}};
    definition.Columns[4].Kind = TTextPart{};
    definition.Chart = TChartTrailer{true, false, 0, 1, 0, 0};
    TWriter writer;
    WriteColumnDefinition(writer, definition);
    const std::vector<std::uint8_t> bytes = writer.TakeBytes();

    TGridTableChart table;
    TReader reader(bytes);
    table.ReadCol(reader);
    EXPECT_TRUE(reader.AtEnd());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(&table.Columns(i).ClassType(), ColumnChartTypes()[i]) << i;
    EXPECT_TRUE(table.VisibleChart());
    EXPECT_EQ(table.Ycolumn(), 1);
    TWriter back;
    table.WriteCol(back);
    EXPECT_EQ(back.Bytes(), bytes);

    // Without the trailer the columns stay and the reader names the trailer.
    TGridTableChart cut;
    const std::vector<std::uint8_t> noTrailer(bytes.begin(), bytes.end() - 4);
    TReader cutReader(noTrailer);
    try {
        cut.ReadCol(cutReader);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Error reading graphic parameters");
    }
    EXPECT_EQ(cut.ColCount(), 5);
}

TEST_F(ChartTables, RealChartColumnsUseTheChartUnits) {
    TGridTableChart chart;
    chart.AddColumn(TFloatColumnChart::Class);
    chart.Columns(0).Heading() = {"Weight"};
    TFloatColumn& weight = static_cast<TFloatColumn&>(chart.Columns(0));
    weight.SetUnitsString("F/L2^3");
    EXPECT_EQ(chart.Columns(0).GetDisplayHeadings(0), "Weight (lbs/ft^3)  ");
    chart.SetUnits(2);
    EXPECT_EQ(chart.Columns(0).GetDisplayHeadings(0), "Weight (kN/m^3)  ");
    // F4 is no token of the chart units: the plain kind labels it otherwise.
    weight.SetUnitsString("F4");
    TGridTable plain;
    plain.AddColumn(TFloatColumn::Class);
    plain.Columns(0).Heading() = {"Mass"};
    static_cast<TFloatColumn&>(plain.Columns(0)).SetUnitsString("F4");
    EXPECT_EQ(plain.Columns(0).GetDisplayHeadings(0), "Mass (lb-sec2/in)  ");
    chart.SetUnits(1);
    EXPECT_EQ(chart.Columns(0).GetDisplayHeadings(0), "Weight (lbs4)  ");
}

// A soil-layer table: the soil type in column 0 chooses the nested parameter
// table in column 3; each parameter table has the rows top and bottom.
class SoilLayers : public ChartTables {
protected:
    void SetUp() override {
        ChartTables::SetUp();
        // Clay: weight (real), test type (choice), code (int), name (text), cohesion (real).
        MakeParameters(clay, "Clay",
                       {&TFloatColumnChart::Class, &TEnumColumnChart::Class,
                        &TIntColumnChart::Class, &TStringColumnChart::Class,
                        &TFloatColumnChart::Class});
        // Sand: the same up to column 2, then a real and a choice column.
        MakeParameters(sand, "Sand",
                       {&TFloatColumnChart::Class, &TEnumColumnChart::Class,
                        &TIntColumnChart::Class, &TFloatColumnChart::Class,
                        &TEnumColumnChart::Class});
        // Rock: one row only, and fewer columns.
        MakeParameters(rock, "Rock", {&TFloatColumnChart::Class, &TEnumColumnChart::Class});
        rock.SetMinRows(1);
        rock.SetMaxRows(1);

        layers.AddColumn(TEnumColumnChart::Class);
        static_cast<TEnumColumn&>(layers.Columns(0)).SetNames({"Clay", "Sand", "Rock"});
        layers.AddColumn(TFloatColumnChart::Class);
        static_cast<TFloatColumn&>(layers.Columns(1)).SetTopDepth(true);
        layers.AddColumn(TFloatColumnChart::Class);
        layers.AddColumn(TTableColumnChart::Class);
        TGridTableListChart& templates = Nested().Templates();
        templates.SetElements(0, &clay);
        templates.SetElements(1, &sand);
        templates.SetElements(2, &rock);
        layers.SetRowCount(4);
    }

    static void MakeParameters(TGridTableChart& table, const char* caption,
                               std::vector<const TColumnClass*> kinds) {
        table.SetCaption(caption);
        table.SetMinRows(2);
        table.SetMaxRows(2);
        for (const TColumnClass* kind : kinds)
            table.AddColumn(*kind);
    }

    TTableColumnChart& Nested() { return static_cast<TTableColumnChart&>(layers.Columns(3)); }
    TGridTableChart& Layer(int row) { return *layers.GetDataValue(3, row); }

    void FillClayLayer(int row) {
        TGridTableChart& layer = Layer(row);
        for (int r = 0; r < 2; ++r) {
            layer.SetFloatValue(0, r, 110.0 + r);
            layer.SetIntValue(1, r, 2 + r);
            layer.SetIntValue(2, r, 7);
            layer.SetStringValue(3, r, "soft");
            layer.SetFloatValue(4, r, 500.0 + r);
        }
    }

    TGridTableChart clay, sand, rock;
    TGridTableChart layers;
};

TEST_F(SoilLayers, ANewSoilTypeKeepsTheValuesWhoseKindsMatch) {
    FillClayLayer(2);
    layers.SetIntValue(0, 2, 2);
    TGridTableChart& layer = Layer(2);
    EXPECT_EQ(layer.Caption(), "Sand");
    EXPECT_EQ(layer.ID(), 3);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(layer.GetFloatValue(0, r), 110.0 + r); // real in both
        EXPECT_EQ(layer.GetIntValue(1, r), 2 + r);       // choice in both
        EXPECT_EQ(layer.GetIntValue(2, r), 0);           // integer: not carried
        EXPECT_EQ(layer.GetFloatValue(3, r), 0.0);       // text before
        EXPECT_EQ(layer.GetIntValue(4, r), 1);           // real before
    }
    // The other layers keep their tables.
    EXPECT_EQ(Layer(1).Caption(), "Clay");
    EXPECT_EQ(Layer(3).Caption(), "Clay");
}

TEST_F(SoilLayers, TheCarryOverNeverWritesPastTheNewTablesLastRow) {
    FillClayLayer(1);
    layers.SetIntValue(0, 1, 3);
    TGridTableChart& layer = Layer(1);
    EXPECT_EQ(layer.Caption(), "Rock");
    ASSERT_EQ(layer.RowCount(), 1);
    EXPECT_EQ(layer.GetFloatValue(0, 0), 110.0);
    EXPECT_EQ(layer.GetIntValue(1, 0), 2);
}

// A carried choice is written as a choice is written: the new table makes the
// nested table of that choice.
TEST_F(ChartTables, CarriedChoicesRemakeTheirOwnNestedTables) {
    TGridTableChart inner1, inner2;
    inner1.SetCaption("Inner 1");
    inner2.SetCaption("Inner 2");
    // Two parameter tables whose column 0 chooses a nested table of their own.
    TGridTableChart first, second;
    for (TGridTableChart* parameters : {&first, &second}) {
        parameters->AddColumn(TEnumColumnChart::Class);
        static_cast<TEnumColumn&>(parameters->Columns(0)).SetNames({"a", "b"});
        parameters->AddColumn(TTableColumnChart::Class);
        auto& templates = static_cast<TTableColumnChart&>(parameters->Columns(1)).Templates();
        templates.SetElements(0, &inner1);
        templates.SetElements(1, &inner2);
    }
    second.SetCaption("Second");
    TGridTableChart layers;
    layers.AddColumn(TEnumColumnChart::Class);
    static_cast<TEnumColumn&>(layers.Columns(0)).SetNames({"First", "Second"});
    layers.AddColumn(TTableColumnChart::Class);
    auto& templates = static_cast<TTableColumnChart&>(layers.Columns(1)).Templates();
    templates.SetElements(0, &first);
    templates.SetElements(1, &second);
    layers.SetRowCount(1);
    layers.GetDataValue(1, 0)->SetIntValue(0, 0, 2);
    ASSERT_EQ(layers.GetDataValue(1, 0)->GetDataValue(1, 0)->Caption(), "Inner 2");

    layers.SetIntValue(0, 0, 2);
    TGridTableChart* layer = layers.GetDataValue(1, 0);
    EXPECT_EQ(layer->Caption(), "Second");
    EXPECT_EQ(layer->GetIntValue(0, 0), 2);
    EXPECT_EQ(layer->GetDataValue(1, 0)->Caption(), "Inner 2");
}

TEST_F(SoilLayers, NestedTablesAreChartTablesOfTheirTemplates) {
    TDataChart cell = layers.Data(3, 1);
    ASSERT_NE(cell.Data(), nullptr);
    EXPECT_EQ(cell.Data()->Caption(), "Clay");
    EXPECT_EQ(Nested().Templates().Elements(1), &sand);
    EXPECT_GE(TableChartRegistry().IndexOfTable(cell.Data()), 0);
}

TEST_F(SoilLayers, AButtonClickAlsoMovesTheCurrentCell) {
    TFakeFactory factory(0, 4);
    layers.Columns(0).Heading() = {"Soil", "Type"};
    layers.Show();
    TTableColumnChart& nested = Nested();
    ASSERT_TRUE(nested.ControlsAllocated());
    FakeControl(nested, 3).Click();
    EXPECT_TRUE(Layer(3).FormVisible());
    // Grid column 4 shows column 3; two heading rows come before row 3.
    EXPECT_EQ(factory.Log.Calls.back(), "Enter 4,5");
    layers.Hide();

    TFakeParent parent;

    // A count of 0 is accepted and leaves no button.
    nested.AllocateControls(&parent, 0, 0);
    EXPECT_EQ(nested.ControlCount(), 0);
    EXPECT_TRUE(nested.ControlsAllocated());
}

} // namespace
