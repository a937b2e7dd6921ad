/*
 * Feeds the text of Korvan input files of versions 8 to 11 through the import functions and checks
 * what lands in the model and its tables. A test assembles sections and soil layers from record
 * builders, and the fixture writes the text to a temporary file and picks the import function from
 * the dialog filter index. Results are then read back from the global model, where sections are
 * found by counting back from the end of the last import. Since that state is global, tests that
 * import several files in a loop call SetUp again before each one. Many checks look at a value
 * that follows the record under test, because a record read with one line too many or too few
 * shows up there first.
 */
#include "exchange/KorvanInputImports.h"
#include "exchange/KorvanOlderInputImports.h"
#include "exchange/KorvanVersion12Import.h"
#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/MainServices.h"
#include "model/SectionColumns.h"
#include "section/NonlinearSectionColumns.h"
#include "support/FileModel.h"
#include "support/KorvanInputFiles.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

namespace R = KorvanRecord;

constexpr double kPi = 3.141592653589793;
// The factors of a "US" file read into an SI model.
constexpr double kF = 0.004448221599999244, kL = 0.025400045720092454, kD = kL * 12;

// Filter indexes of the open dialog.
constexpr int kV12 = 1, kV11 = 2, kV10 = 3, kV9 = 4, kV8 = 5;

// A record of the current versions without its two closing option lines,
// as versions 8 to 10 write it.
std::string WithoutOptions(std::string record) {
    const std::string options = "Compute Equivalent Elastoplastic\nAdjust curves\n";
    // The resize below cuts by length and does not look at the text, so this check is what ties
    // the cut to these two lines.
    EXPECT_TRUE(record.ends_with(options));
    record.resize(record.size() - options.size());
    return record;
}

// Concrete lines of every version.
std::string Concrete() {
    // Stands between the geometry and the bar lines in the older section records below.
    return KorvanLines({"4000", "Concrete model", "Default tensile strength", "Concrete end"});
}

// Older bar lines: a line, the layout, fy, Es, the bar count, then for bars
// in a circle the bundle count, diameter, area, cover and a line.
std::string OlderCircleBars(int n, double diameter, double area, double cover) {
    // std::to_string writes doubles with six decimals, so 0.79 becomes "0.790000"; the values used
    // here lose nothing by it.
    return KorvanLines({"Rebar", "Rebar in circle", "60000", "29000000", std::to_string(n), "1",
                        std::to_string(diameter), std::to_string(area), std::to_string(cover),
                        "end of bars"});
}
std::string OlderListedBars() {
    // The "2" is the bar count and has to agree with the number of bar lines after it. The tests
    // expect 0.79 back as the bar area.
    return KorvanLines({"Rebar", "Rebar in layout manual", "60000", "29000000", "2",
                        "1 1 1 0.79 5 0", "2 1 1 0.79 -5 0"});
}
// A cased section of the older records (code 3 or -3) with its core pipe.
std::string OlderCased(double length, double core, double wall) {
    // Here 36 is the outer diameter and 36000 the casing's yield stress, while 50000 belongs to
    // the core pipe. The steel columns of the imported record are expected to hold the core pipe's
    // values, not the casing's.
    return KorvanLines({std::to_string(length), "0", "36", "0.5", "36000", "29000000",
                        std::to_string(core), std::to_string(wall), "50000", "29000000"}) +
           Concrete() + OlderListedBars();
}

// Holds the steps shared by the tests: a new global model, one import from text, and accessors
// into the nested tables. The accessors are static and look the tables up on each call, so they
// follow the model that is current at that moment.
class KorvanOlderInputImport : public ::testing::Test {
protected:
    // Also called from within test bodies to start the next case on a new model. The changed flag
    // is cleared last, so that a flag found set later comes from the import and not from building
    // the model.
    void SetUp() override {
        GroupData = NewFileModel();
        MainServices().SetDataChanged(false);
    }
    void TearDown() override { GroupData.reset(); }

    static TGroupData& Model() { return *GroupData; }
    static TMainTables& T() { return MainTables(); }

    // Writes the text to a file and imports it. The stream is a temporary that closes at the end
    // of its statement, so the file is complete before the import opens it, and a later call
    // overwrites the same file. Newer versions have lower filter indexes: 1 goes to ImportSP12, 2
    // and 3 to ImportSP10, 4 and 5 to ImportSP.
    TKorvanInputResult Import(const std::string& text, int filter, bool pile = true,
                              bool soil = true) {
        const std::string name = fFolder.File("pile.kvd");
        std::ofstream(name, std::ios::binary) << text;
        const TKorvanInputRequest request{name, pile, soil, filter};
        if (filter <= kV12)
            return ImportSP12(Model(), T(), request);
        return filter <= kV10 ? ImportSP10(Model(), T(), request) : ImportSP(Model(), T(), request);
    }

    // The section of the k-th (0-based) Korvan section of the last import.
    static int Row(int k) { return Model().NSECTPR - static_cast<int>(Segments().RowCount()) + k; }
    // The record is a table nested in a cell of the section's row. Its scalar values are in row 0,
    // which is why the two helpers below take a column alone.
    static TGridTable& Record(int k) {
        return NestedTable(*T().Sections, SectionColumn::Record, Row(k));
    }
    static int RecordInt(int k, int column) { return Record(k).GetIntValue(column, 0); }
    static double RecordFloat(int k, int column) { return Record(k).GetFloatValue(column, 0); }
    // One row per section of the last pile property, with the start depth in column 0 and the end
    // depth in column 1. Row relies on its row count: with 5 sections in the model and 2 segments
    // here, section 0 of the import is row 3 and section 1 is row 4.
    static TGridTable& Segments() { return NestedTable(*T().PileType, 0, Model().NPILEPR - 1); }
    // Column 3 of the layer table nests the properties, one row for each property line of the
    // layer.
    static TGridTable& LayerProperties(int layer) {
        return NestedTable(*T().NewerSoilLayer, 3, layer);
    }
    // A property value; the test or rock type (column 7) is an integer.
    static double Property(int layer, int column, int row) {
        TGridTable& properties = LayerProperties(layer);
        return column == 7 ? properties.GetIntValue(column, row)
                           : properties.GetFloatValue(column, row);
    }

    TTempDir fFolder;
};

// ---- Option lines ----

TEST_F(KorvanOlderInputImport, OnlyVersion11RecordsCloseWithOptionLines) {
    const std::vector<std::pair<double, double>> curve = {{0, 0}, {100, 0.001}};
    const std::string userCurves = R::UserCurves(7, 36, {0}, {curve});
    // The four sections cover both options refused, the builder's own closing lines, a user curve
    // record that has no option lines, and a shortened wording of the options.
    const std::string version11 =
        KorvanSectionsBlock(
            {{1, WithoutOptions(R::Circular(4, 36)) +
                     "Do not Compute Equivalent Elastoplastic\nDo not Adjust curves\n"},
             {0, R::Rectangular(5, 20, 30)},
             {-13, userCurves},
             {1, WithoutOptions(R::Circular(6, 30)) + "Do not Compute\nAdjust\n"}}) +
        "END\n";
    ASSERT_TRUE(Import(version11, kV11, true, false).Imported);
    // The user curves at index 2 show the values used when a record has no option lines: no
    // elastoplastic equivalent, but smoothing on. The short "Do not Compute" and "Adjust" at index
    // 3 must count like the full sentences.
    const int equiv[] = {0, 1, 0, 0}, smooth[] = {0, 1, 1, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(RecordInt(k, NLCol::EquivElastoplastic), equiv[k]) << k;
        EXPECT_EQ(RecordInt(k, NLCol::Smooth), smooth[k]) << k;
    }
    // The section lengths 4, 5, 7 and 6 add up to 22, so the last segment ends there only if all
    // four records were read in step.
    EXPECT_DOUBLE_EQ(Segments().GetFloatValue(1, 3), 22);

    // Starts version 10 on a new model, so nothing of the version 11 import can satisfy the checks
    // below.
    SetUp();
    const std::string elastic =
        KorvanLines({"3", "3", "4000", "10", "8", "3", "2", "70", "50", "700", "500"});
    const std::string version10 =
        KorvanSectionsBlock({{1, WithoutOptions(R::Circular(4, 36))},
                             {0, WithoutOptions(R::Rectangular(5, 20, 30))},
                             {-13, userCurves},
                             {11, elastic},
                             {1, WithoutOptions(R::Circular(6, 30))}}) +
        "END\n";
    const TKorvanInputResult result = Import(version10, kV10, true, false);
    ASSERT_TRUE(result.Imported) << result.Message;
    // Index 3 is the elastic section, which is compared on its own further down.
    for (int k : {0, 1, 2, 4}) {
        EXPECT_EQ(RecordInt(k, NLCol::EquivElastoplastic), 0) << k;
        EXPECT_EQ(RecordInt(k, NLCol::Smooth), 1) << k;
    }
    // The last section follows the elastic record, so its diameter shows that the elastic lines
    // were consumed exactly. The end depth below is 4 + 5 + 7 + 3 + 6 = 25.
    EXPECT_DOUBLE_EQ(RecordFloat(4, NLCol::Diameter), 30);
    EXPECT_DOUBLE_EQ(Segments().GetFloatValue(1, 4), 25);
    // The elastic section reads as version 12 reads it.
    const int elasticRow = Row(3);
    // No SetUp comes before this import, so both elastic sections stay in the table and can be
    // compared. The first one's row had to be stored beforehand, because Row counts from the end
    // of the latest import.
    const std::string same = KorvanSectionsBlock({{11, elastic}}) + "END\n";
    ASSERT_TRUE(Import(same, kV12, true, false).Imported);
    for (int column : {SectionColumn::Type, SectionColumn::Tapered})
        EXPECT_EQ(T().Sections->GetIntValue(column, elasticRow),
                  T().Sections->GetIntValue(column, Row(0)))
            << column;
    for (int column : {SectionColumn::Diameter, 4, SectionColumn::Area, SectionColumn::InertiaYY,
                       SectionColumn::Young, 21, 22, 30, SectionColumn::InertiaYY1})
        EXPECT_DOUBLE_EQ(T().Sections->GetFloatValue(column, elasticRow),
                         T().Sections->GetFloatValue(column, Row(0)))
            << column;
    // A fixed value beside the comparisons, since two imports that both left the column unset
    // would agree as well.
    EXPECT_DOUBLE_EQ(T().Sections->GetFloatValue(22, elasticRow), 4);
}

// ---- Soil codes ----

TEST_F(KorvanOlderInputImport, SoilCodesOfEachVersionReadTheirOwnColumns) {
    // Code is the number in the file and SoilType the one expected in the model. Columns pairs a
    // property column with its expected value; Line is used for both property lines of the layer.
    struct TCase {
        const char* Name;
        int Filter, Code;
        std::string Line;
        int SoilType;
        std::vector<std::pair<int, double>> Columns;
    };
    // The same code means different soils in different versions: 9 is hybrid sand in versions 9
    // and 10 but vuggy limestone in version 8, and 15 is silt in version 11 but API soft clay in
    // version 8. Line layouts differ too: version 10 hybrid sand has one value where version 9 has
    // four, and version 8 Piedmont lacks the last value, which must then read as 0. Codes without
    // a soil of their own become type 1 and have no property lines.
    const TCase cases[] = {
        {"v10 stiff clay", kV10, 4, "110 800 0.02", 5, {{0, 110}, {1, 800}, {5, 0.02}, {3, 0}}},
        {"v11 silt", kV11, 15, "100 500 30 0.01 90", 16, {{1, 500}, {2, 30}, {5, 0.01}, {3, 90}}},
        {"v11 API soft clay", kV11, 2, "100 500 0.01 0.5", 2, {{6, 0.5}}},
        {"v10 hybrid sand", kV10, 9, "60", 10, {{0, 60}, {8, 0}}},
        {"v10 no code", kV10, 0, "", 1, {}},
        {"v10 code 18", kV10, 18, "", 1, {}},
        {"v9 hybrid sand", kV9, 9, "60 12 300 0.05", 10, {{8, 12}, {10, 300}, {11, 0.05}}},
        {"v9 Piedmont",
         kV9,
         12,
         "120 1 15 200 5000 7000",
         13,
         {{7, 1}, {8, 15}, {9, 200}, {13, 5000}, {14, 7000}}},
        {"v9 loess", kV9, 14, "95 300", 15, {{9, 300}}},
        {"v8 vuggy limestone", kV8, 9, "130 1000", 12, {{1, 1000}}},
        {"v8 Piedmont",
         kV8,
         10,
         "120 1 15 200 5000",
         13,
         {{7, 1}, {8, 15}, {9, 200}, {13, 5000}, {14, 0}}},
        {"v8 API soft clay", kV8, 15, "100 500 0.01 0.5", 2, {{6, 0.5}}},
        {"v8 silt", kV8, 11, "100 500 30 0.01 90", 16, {{2, 30}, {3, 90}}},
        {"v8 massive rock",
         kV8,
         16,
         "150 9000 3 0.25 50 700000 600000",
         14,
         {{1, 9000}, {7, 3}, {11, 0.25}, {12, 50}, {14, 600000}}},
        {"v8 code 17", kV8, 17, "", 1, {}},
    };
    for (const TCase& c : cases) {
        SetUp();
        std::vector<std::string> lines;
        // An empty Line means the layer has no property lines at all, which differs from two blank
        // ones.
        if (!c.Line.empty())
            lines = {c.Line, c.Line};
        // The second layer has different values in its two lines, so reading one line off gives
        // 801 instead of the 802 checked below.
        const std::string text = KorvanSoilBlock({{c.Code, 0, 10, lines},
                                                  {1, 10, 20, {"110 801 0.02", "111 802 0.03"}}}) +
                                 "END\n";
        const TKorvanInputResult result = Import(text, c.Filter, false, true);
        ASSERT_TRUE(result.Imported) << c.Name << ": " << result.Message;
        EXPECT_EQ(T().NewerSoilLayer->GetIntValue(0, 0), c.SoilType) << c.Name;
        for (const auto& [column, value] : c.Columns)
            for (int j = 0; j < 2; ++j)
                EXPECT_DOUBLE_EQ(Property(0, column, j), value) << c.Name << " column " << column;
        // The next layer follows in step.
        EXPECT_EQ(T().NewerSoilLayer->GetIntValue(0, 1), 1) << c.Name;
        EXPECT_DOUBLE_EQ(LayerProperties(1).GetFloatValue(1, 1), 802) << c.Name;
        EXPECT_DOUBLE_EQ(LayerProperties(1).GetFloatValue(5, 1), 0.03) << c.Name;
    }
}

TEST_F(KorvanOlderInputImport, RockStrengthsAreStressesSoilStrengthsNot) {
    // The two factors are 144 apart, because kD is 12 times kL: a strength of 1000 becomes about
    // 6894.7 as a rock stress and about 47.88 as a soil strength. Using the wrong one is therefore
    // far outside the tolerance.
    const double stress = kF / (kL * kL), soil = kF / (kD * kD);
    struct TCase {
        const char* Name;
        int Filter, Code;
        std::string Line;
        std::vector<std::pair<int, double>> Columns;
    };
    // Massive rock mixes both factors in one line: column 1 converts like a soil strength, columns
    // 13 and 14 like stresses. Unit weight divides by kD cubed, the sand value in column 3 by kL
    // cubed, and values such as 30 or 0.0005 pass unchanged.
    const TCase cases[] = {
        {"v8 vuggy limestone", kV8, 9, "0 1000", {{1, 1000 * stress}}},
        {"v10 vuggy limestone", kV10, 11, "0 1000", {{1, 1000 * stress}}},
        {"v10 weak rock",
         kV10,
         10,
         "120 1000 2000 30 0.0005",
         {{0, 120 * kF / (kD * kD * kD)},
          {1, 1000 * stress},
          {4, 2000 * stress},
          {6, 30},
          {5, 0.0005}}},
        {"v9 weak rock", kV9, 10, "0 1000 2000 30 0.0005", {{1, 1000 * stress}}},
        {"v10 massive rock",
         kV10,
         13,
         "0 1000 2 0.3 40 5000 6000",
         {{1, 1000 * soil}, {7, 2}, {13, 5000 * stress}, {14, 6000 * stress}}},
        {"v8 massive rock", kV8, 16, "0 1000 2 0.3 40 5000 6000", {{1, 1000 * soil}}},
        {"v11 soft clay", kV11, 1, "0 1000 0.02", {{1, 1000 * soil}}},
        {"v9 hybrid sand", kV9, 9, "0 10 1000 0.05", {{10, 1000 * soil}, {8, 10}}},
        {"v10 sand", kV10, 6, "0 30 90", {{3, 90 * kF / (kL * kL * kL)}, {2, 30}}},
    };
    for (const TCase& c : cases) {
        SetUp();
        // Has to follow SetUp, which replaces the model, and precede the import. Together with the
        // "Units US" line of the file it makes the conversion necessary.
        Model().SetSIUnits(true);
        const std::string text =
            "Units US\n" + KorvanSoilBlock({{c.Code, 10, 20, {c.Line, c.Line}}}) + "END\n";
        const TKorvanInputResult result = Import(text, c.Filter, false, true);
        ASSERT_TRUE(result.Imported) << c.Name << ": " << result.Message;
        // Depths convert with kD, so the layer bottom at 20 becomes about 6.096.
        EXPECT_NEAR(T().NewerSoilLayer->GetFloatValue(2, 0), 20 * kD, 1e-12) << c.Name;
        // The tolerance is relative for expected values above 1 and absolute below, so that large
        // stresses and small strains are both compared sensibly.
        for (const auto& [column, value] : c.Columns)
            EXPECT_NEAR(Property(0, column, 1), value, 1e-12 * std::max(1.0, std::abs(value)))
                << c.Name << " column " << column;
    }
}

TEST_F(KorvanOlderInputImport, UserPYLayersOfEachVersionMakeOneSet) {
    // Version 8 uses code 14 for user curves, the other three use 17.
    for (const auto& [filter, code] : {std::pair{kV10, 17}, {kV11, 17}, {kV9, 17}, {kV8, 14}}) {
        SetUp();
        // Each curve opens with a property value and its number of points, here 2, followed by
        // that many points. The layer therefore has one curve for its top and one for its bottom.
        const std::vector<std::string> lines = {"60 2", "0 0", "1 100", "61 2", "0 0", "1 200"};
        const std::string text =
            KorvanSoilBlock({{code, 0, 5, lines}, {code, 5, 15, lines}}) + "END\n";
        const TKorvanInputResult result = Import(text, filter, false, true);
        ASSERT_TRUE(result.Imported) << filter << ": " << result.Message;
        EXPECT_EQ(T().NewerSoilLayer->GetIntValue(0, 1), 18) << filter;
        // Two layers, yet a single set: the curves of both are gathered under one row.
        ASSERT_EQ(T().LSRData1->RowCount(), 1) << filter;
        TGridTable& depths = NestedTable(*T().LSRData1, 0, 0);
        ASSERT_EQ(depths.RowCount(), 4) << filter;
        // The boundary at 5 appears twice, as the bottom of the first layer and the top of the
        // second, because each layer brings its own two curves.
        const double at[] = {0, 5, 5, 15};
        for (int c = 0; c < 4; ++c) {
            EXPECT_DOUBLE_EQ(depths.GetFloatValue(0, c), at[c]) << filter;
            EXPECT_EQ(NestedTable(depths, 1, c).RowCount(), 2) << filter;
        }
        EXPECT_DOUBLE_EQ(NestedTable(depths, 1, 3).GetFloatValue(1, 1), 200) << filter;
        EXPECT_DOUBLE_EQ(LayerProperties(1).GetFloatValue(0, 1), 61) << filter;
        EXPECT_EQ(Model().KLP, 1) << filter;
        // The carriage return is part of the search, so a message about set 10 or higher would not
        // match.
        EXPECT_NE(result.Message.find("User Defined p-y curves imported to set 1\r"),
                  std::string::npos)
            << filter;
    }
}

// ---- Sections of versions 8 and 9 ----

TEST_F(KorvanOlderInputImport, OlderSectionRecordsReadInStep) {
    // Length 10, height 40 and width 16, with six bars of diameter 1 at cover 2.
    const std::string rectangular =
        KorvanLines({"10", "0", "40", "16"}) + Concrete() + OlderCircleBars(6, 1, 0.79, 2);
    // This record and the next share section code 11; their second line, 9 or 8, decides between a
    // tapered elastic section and an AISC shape.
    const std::string shape9 =
        KorvanLines({"5", "9", "3000", "20", "12", "300", "200", "900", "700"});
    const std::string shape8 = KorvanLines({"5", "8", "29000", "3", "7", "W14X90", "0", "0", "14.5",
                                            "14", "0.71", "0.44", "26.5", "999"});
    const std::string pipe = KorvanLines({"6", "0", "24", "0.5", "50000", "29000000"});
    for (int filter : {kV9, kV8}) {
        SetUp();
        // The same text is read as version 9 and as version 8 and must give the same result. The
        // soil block after the sections checks that the last section record ends where it should.
        const std::string text = KorvanSectionsBlock({{0, rectangular},
                                                      {3, OlderCased(8, 12, 0.375)},
                                                      {-3, OlderCased(4, 0, 0.375)},
                                                      {11, shape9},
                                                      {11, shape8},
                                                      {15, ""},
                                                      {4, pipe}}) +
                                 "SOIL LAYERS\n1\n1 0 10\n110 800 0.02\n110 800 0.02\nEND\n";
        const TKorvanInputResult result = Import(text, filter);
        ASSERT_TRUE(result.Imported) << filter << ": " << result.Message;
        const TGridTable& sections = *T().Sections;

        EXPECT_DOUBLE_EQ(RecordFloat(0, NLCol::Height), 40) << filter;
        EXPECT_DOUBLE_EQ(RecordFloat(0, NLCol::Width), 16) << filter;
        EXPECT_DOUBLE_EQ(sections.GetFloatValue(SectionColumn::Area, Row(0)), 640) << filter;
        // The first bar's position is half the width less the cover and half a bar diameter: 8 - 2
        // - 0.5 = 5.5. Taking the height instead would give 17.5.
        TGridTable& bars = NestedTable(Record(0), NLCol::CoordsReinf, 0);
        ASSERT_EQ(bars.RowCount(), 6) << filter;
        // Bars on a circle referred to the width.
        EXPECT_NEAR(bars.GetFloatValue(2, 0), 16.0 / 2 - 2 - 0.5, 1e-12) << filter;
        EXPECT_DOUBLE_EQ(RecordFloat(0, NLCol::coverreinf), 2) << filter;
        // The older records name no AISC shape.
        EXPECT_EQ(RecordInt(0, NLCol::AISCiType), 1) << filter;
        EXPECT_EQ(Record(0).GetStringValue(NLCol::AISCName, 0), "None") << filter;

        // The casing is 36 across and the core pipe 12, and the area expected below is the full
        // circle less the core circle, about 1017.9 - 113.1 = 904.8.
        EXPECT_EQ(RecordInt(1, NLCol::isteel), 1) << filter;
        EXPECT_EQ(RecordInt(1, NLCol::FillCore), 1) << filter;
        EXPECT_DOUBLE_EQ(RecordFloat(1, NLCol::DiameterSteel), 12) << filter;
        EXPECT_DOUBLE_EQ(RecordFloat(1, NLCol::ThicknessSteel), 0.375) << filter;
        EXPECT_DOUBLE_EQ(RecordFloat(1, NLCol::fySteel), 50000) << filter;
        EXPECT_NEAR(sections.GetFloatValue(SectionColumn::Area, Row(1)),
                    kPi * 36 * 36 / 4 - kPi * 12 * 12 / 4, 1e-9)
            << filter;
        EXPECT_EQ(NestedTable(Record(1), NLCol::CoordsReinf, 0).RowCount(), 2) << filter;
        EXPECT_DOUBLE_EQ(RecordFloat(1, NLCol::areareinf), 0.79) << filter;

        // This section has code -3 and a core diameter of 0, and both flags are expected to be
        // off.
        EXPECT_EQ(RecordInt(2, NLCol::isteel), 0) << filter;
        EXPECT_EQ(RecordInt(2, NLCol::FillCore), 0) << filter;

        // The two width values of the tapered shape, 20 and 12, go to separate columns of the same
        // section row.
        EXPECT_EQ(sections.GetIntValue(SectionColumn::Type, Row(3)), 0) << filter;
        EXPECT_EQ(sections.GetIntValue(SectionColumn::Tapered, Row(3)), 1) << filter;
        EXPECT_DOUBLE_EQ(sections.GetFloatValue(SectionColumn::Width, Row(3)), 20) << filter;
        EXPECT_DOUBLE_EQ(sections.GetFloatValue(23, Row(3)), 12) << filter;

        EXPECT_EQ(sections.GetIntValue(SectionColumn::Type, Row(4)), 5) << filter;
        EXPECT_EQ(sections.GetIntValue(SectionColumn::AISCType, Row(4)), 3) << filter;
        EXPECT_EQ(sections.GetIntValue(SectionColumn::AISCIndex, Row(4)), 7) << filter;
        EXPECT_EQ(sections.GetStringValue(SectionColumn::AISCName, Row(4)), "W14X90") << filter;

        // Code 15 holds no values in these files: a user moment-curvature
        // section of no length, and the pipe after it reads in step.
        EXPECT_EQ(RecordInt(5, NLCol::isection), 10) << filter;
        EXPECT_DOUBLE_EQ(Segments().GetFloatValue(1, 5) - Segments().GetFloatValue(0, 5), 0);
        EXPECT_DOUBLE_EQ(RecordFloat(6, NLCol::DiameterSteel), 24) << filter;
        EXPECT_DOUBLE_EQ(RecordFloat(6, NLCol::EsSteel), 29000000) << filter;
        // Indexes 3 and 4 are left out, being the tapered and AISC sections checked above through
        // the section table.
        for (int k : {0, 1, 2, 5, 6})
            EXPECT_EQ(RecordInt(k, NLCol::Smooth), 1) << filter << " " << k;
        // Total length 10 + 8 + 4 + 5 + 5 + 0 + 6 = 38, where the 0 is the section with code 15.
        EXPECT_DOUBLE_EQ(T().PileType->GetFloatValue(2, Model().NPILEPR - 1), 38) << filter;
        EXPECT_DOUBLE_EQ(LayerProperties(0).GetFloatValue(1, 0), 800) << filter;
    }
}

TEST_F(KorvanOlderInputImport, OlderUserCurvesAndThrustListsKeepTheirSets) {
    const std::vector<std::pair<double, double>> curve = {{100, 50}, {200, 40}};
    // The first section closes with "No thrusts" and the second with a list of two. If either
    // ending were misread, the text after it would be out of step.
    const std::string text =
        "ComputeEIOnly YES\n" +
        KorvanSectionsBlock({{13, R::UserCurves(5, 36, {0}, {curve}) + "No thrusts\n"},
                             {1, KorvanLines({"10", "0", "30"}) + Concrete() + OlderListedBars() +
                                     KorvanLines({"AXIAL THRUST", "2", "1 100", "2 200"})}}) +
        "END\n";
    const TKorvanInputResult result = Import(text, kV8, true, false);
    ASSERT_TRUE(result.Imported) << result.Message;
    // Both indexes are 1 although the sections follow each other: the user curves and the thrust
    // list are numbered separately, so the second section does not move on to 2.
    EXPECT_EQ(RecordInt(0, NLCol::IndexZZ), 1);
    EXPECT_EQ(RecordInt(1, NLCol::IndexZZ), 1);
    EXPECT_EQ(RecordInt(1, NLCol::nthrust), 2);
    // The user curves were written for a single thrust, 0, which gives one row in the set.
    EXPECT_EQ(NestedTable(*T().NonLinearEI1, 0, 0).RowCount(), 1);
    EXPECT_NE(result.Message.find("User Defined MC from section 1 imported to set 1\r"),
              std::string::npos);
}

// ---- A file read in another version ----

TEST_F(KorvanOlderInputImport, AFileReadInAnotherVersionChangesNothing) {
    // Valid in itself and part of all the files below, so a refusal must also hold back soil
    // layers that could have been read.
    const std::string soil = KorvanSoilBlock({{1, 0, 10, {"110 800 0.02", "110 800 0.02"}}});
    const std::string version10 =
        KorvanSectionsBlock({{1, WithoutOptions(R::Circular(4, 36))}}) + soil + "END\n";
    const std::string version10Two =
        KorvanSectionsBlock({{1, WithoutOptions(R::Circular(4, 36))},
                             {0, WithoutOptions(R::Rectangular(5, 20, 30))}}) +
        soil + "END\n";
    const std::string version11 =
        KorvanSectionsBlock({{1, R::Circular(4, 36)}, {1, R::Circular(6, 30)}}) + soil + "END\n";
    const std::string version8 = KorvanSectionsBlock({{1, KorvanLines({"10", "0", "30"}) +
                                                              Concrete() + OlderListedBars()}}) +
                                 soil + "END\n";
    struct TCase {
        const char* Name;
        std::string Text;
        int Filter;
        std::string Says;
    };
    // Versions 10 and 11 differ by the two option lines after a section. With a second section
    // behind it the reading goes off inside the file, and the message quotes the text found at
    // that point; "Adjust curves" is such a leftover when version 11 is read as 10. The remaining
    // cases expect the general message, which names the product year of the chosen type.
    const TCase cases[] = {
        {"version 10 as 11", version10, kV11,
         "The file does not read as a Korvan 2019 input file\rPlease check the file type chosen"},
        {"two sections of version 10 as 11", version10Two, kV11,
         "holds \"Concrete model\" in line"},
        {"version 11 as 10", version11, kV10, "holds \"Adjust curves\" in line"},
        {"version 8 as 12", version8, kV12,
         "The file does not read as a Korvan 2022 input file\rPlease check the file type chosen"},
        {"version 10 as 8", version10, kV8,
         "The file does not read as a Korvan 2015 input file\rPlease check the file type chosen"},
    };
    for (const TCase& c : cases) {
        SetUp();
        // Gives the model two soil layers beforehand, so that a refused import which cleared or
        // replaced them would be noticed.
        T().NewerSoilLayer->SetRowCount(2);
        Model().NSOILLY = 2;
        const int sections = T().Sections->RowCount();
        const int properties = Model().NPILEPR;
        const TKorvanInputResult result = Import(c.Text, c.Filter);
        EXPECT_TRUE(result.Refused) << c.Name;
        EXPECT_FALSE(result.Imported) << c.Name;
        // General messages are compared whole. The others are searched for a fragment, since the
        // full text also says where in the file the line stands.
        if (c.Says.starts_with("The file"))
            EXPECT_EQ(result.Message, c.Says) << c.Name;
        else
            EXPECT_NE(result.Message.find(c.Says), std::string::npos)
                << c.Name << ": " << result.Message;
        EXPECT_EQ(T().Sections->RowCount(), sections) << c.Name;
        EXPECT_EQ(Model().NSECTPR, 0) << c.Name;
        EXPECT_EQ(Model().NPILEPR, properties) << c.Name;
        EXPECT_EQ(T().NewerSoilLayer->RowCount(), 2) << c.Name;
        // Depends on SetUp having cleared the flag for this case.
        EXPECT_FALSE(MainServices().DataChanged()) << c.Name;
        EXPECT_FALSE(result.Outcome.Status) << c.Name;
    }
}

TEST_F(KorvanOlderInputImport, TheDialogFindsTheOlderImports) {
    // Empties both slots first and keeps what was registered, so the functions found below can
    // only come from RegisterKorvanOlderInputImports.
    const auto v10 = RegisterKorvanInputImport(TKorvanInputImport::Versions10To11, {});
    const auto v8 = RegisterKorvanInputImport(TKorvanInputImport::Versions8To9, {});
    RegisterKorvanOlderInputImports();
    // Has to exist before the import runs, as the message is collected while the import function
    // is at work.
    TRecordingMessageSink messages;
    const TKorvanInputImportFunction* import = KorvanInputImport(InputImportOfFilter(kV10));
    ASSERT_TRUE(import);
    const std::string name = fFolder.File("pile.kv10d");
    std::ofstream(name, std::ios::binary)
        << KorvanSoilBlock({{11, 0, 10, {"130 1000", "130 1000"}}}) + "END\n";
    // Both piles and soil are requested, but the file has soil only, so the status names soil data
    // alone. Code 11 is vuggy limestone in version 10 and becomes soil type 12.
    const TKorvanInputOutcome outcome = (*import)({name, true, true, kV10});
    EXPECT_EQ(outcome.Status, std::optional<std::string>("Status: Soil Data imported"));
    EXPECT_EQ(T().NewerSoilLayer->GetIntValue(0, 0), 12);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].starts_with("Soil data was imported\r"));
    EXPECT_TRUE(KorvanInputImport(InputImportOfFilter(kV8)));
    // Puts the former functions back, because the registration is shared and outlasts this test.
    RegisterKorvanInputImport(TKorvanInputImport::Versions10To11, v10);
    RegisterKorvanInputImport(TKorvanInputImport::Versions8To9, v8);
}

} // namespace
