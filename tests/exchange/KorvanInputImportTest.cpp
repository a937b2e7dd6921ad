/*
 * Writes small Korvan input files to a temporary folder, imports them and checks the sections,
 * pile property, soil layers, curve sets, messages and refusals that follow. Import saves a text
 * and runs ImportSP12 on the global model, while the static accessors reach into the nested tables
 * of the result. Imported sections and the pile property are added after those of the model, so
 * tests find them by counting back from NSECTPR and NPILEPR; soil layers replace the ones there.
 * Tests with several cases call SetUp again so that imports do not add up. The strand catalogue
 * and the bar layouts are plain functions and are tested without a model.
 */
#include "exchange/KorvanBarLayouts.h"
#include "exchange/KorvanStrandCatalogue.h"
#include "exchange/KorvanVersion12Import.h"
#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/MainServices.h"
#include "section/NonlinearSectionColumns.h"
#include "support/FileModel.h"
#include "support/KorvanInputFiles.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

namespace R = KorvanRecord;

TEST(KorvanStrandCatalogue, GivesTheTableValuesInTheFileUnits) {
    struct TCase {
        double Value, Expected;
    };
    // Type and size count from 1, and a type or size that is not in the catalogue gives 0 instead
    // of an error. Only "SI" in capitals selects SI values: an empty unit and "si" give those of
    // the US table, here 1.375 and 0.5.
    const TCase cases[] = {
        {GetAreaStrand(8, 3, "SI"), 1019.3528}, {GetDiamStrand(6, 2, "US"), 1.25},
        {GetDiamStrand(4, 6, ""), 1.375},       {GetFuStrand(7, "US"), 157000},
        {GetAreaStrand(7, 2, "US"), 0},         {GetFuStrand(0, "SI"), 0},
        {GetAreaStrand(1, 3, "US"), 0.058},     {GetDiamStrand(2, 5, "SI"), 12.7},
        {GetAreaStrand(3, 6, "US"), 0},         {GetDiamStrand(9, 1, "US"), 0},
        {GetAreaStrand(2, 0, "US"), 0},         {GetFuStrand(5, "SI"), 160000 * 6.89475861501124},
        {GetDiamStrand(2, 4, "si"), 0.5},
    };
    // The tolerance is relative for values above 1 and absolute below. A purely relative one would
    // be zero for the cases that expect 0.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(cases[i].Value, cases[i].Expected, 1e-9 * std::max(1.0, cases[i].Expected))
            << "case " << i;
}

class KorvanInputImport : public ::testing::Test {
protected:
    // Also called by the tests themselves at the start of each case, to get a new model with the
    // flag cleared.
    void SetUp() override {
        GroupData = NewFileModel();
        MainServices().SetDataChanged(false);
    }
    void TearDown() override { GroupData.reset(); }

    static TGroupData& Model() { return *GroupData; }
    static TMainTables& T() { return MainTables(); }

    // The switches pile and soil choose which blocks are imported. The stream is a temporary,
    // closed at the end of its statement, so the text is on disk before ImportSP12 opens the file.
    // Binary mode keeps the line ends as the test wrote them. Refusal messages quote the file
    // name.
    TKorvanInputResult Import(const std::string& text, bool pile = true, bool soil = true) {
        const std::string name = fFolder.File("pile.kv12d");
        std::ofstream(name, std::ios::binary) << text;
        return ImportSP12(Model(), T(), {name, pile, soil, 1});
    }

    // The details of a section lie in a nested table that is read at row 0, which is why
    // RecordFloat takes no row.
    static TGridTable& Record(int section) {
        return NestedTable(*T().Sections, SectionColumn::Record, section);
    }
    static double RecordFloat(int section, int column) {
        return Record(section).GetFloatValue(column, 0);
    }
    // The segments of a pile property have their top in column 0, their bottom in column 1 and in
    // column 2 the number of the section they use, counted from 1.
    static TGridTable& Segments(int property) { return NestedTable(*T().PileType, 0, property); }
    // The properties of a soil layer are nested in column 3 and have two rows, row 0 for the top
    // of the layer and row 1 for its bottom.
    static TGridTable& LayerProperties(int layer) {
        return NestedTable(*T().NewerSoilLayer, 3, layer);
    }

    // A model of the given properties and sections, each section row named.
    static void ModelOf(int properties, int sections) {
        // The counters in the model and the rows of the tables are separate and have to agree.
        Model().NPILEPR = properties;
        T().PileType->SetRowCount(properties);
        Model().NSECTPR = sections;
        T().Sections->SetRowCount(sections);
    }

    TTempDir fFolder;
};

// ---- Units ----

TEST_F(KorvanInputImport, ConvertsByTheUnitsLineThatComesBeforeEachBlock) {
    const double englishL = 39.370007874;
    const double usD = 0.30480054864110945;
    struct TCase {
        const char* Name;
        bool ModelSI;
        std::string Before, Between;
        double Length, Width, fc, Depth;
    };
    // The first case turns 3 m into 3 * 39.37 / 12 = 9.84 ft, 600 mm into 23.62 in and a strength
    // of 27579 into about 4000. In the third, the units line comes after the sections, so these
    // keep their numbers and only the soil depth is converted. A block with no units line before
    // it is taken in the units of the model.
    const TCase cases[] = {
        {"SI file, English model", false, "Units SI\n", "", 3 * englishL / 12,
         600 * englishL / 1000, 27579 * 224.808943871 / (englishL * englishL), 20 * englishL / 12},
        {"US file, SI model", true, "Units US\n", "", 3 * usD, 600 * usD / 12 * 1000,
         27579 * 0.004448221599999244 / (0.025400045720092454 * 0.025400045720092454), 20 * usD},
        {"units after the sections", true, "", "Units US\n", 3, 600, 27579, 20 * usD},
        {"US file, English model", false, "Units US\n", "", 3, 600, 27579, 20},
    };
    for (const TCase& c : cases) {
        SetUp();
        // Set before the import, because the factors depend on the model's units as well as the
        // file's.
        Model().SetSIUnits(c.ModelSI);
        const std::string text =
            c.Before + KorvanSectionsBlock({{0, R::Rectangular(3, 600, 800, 27579)}}) + c.Between +
            KorvanSoilBlock({{1, 20, 30, {"1 2 0.01", "1 2 0.01"}}}) + "END\n";
        const TKorvanInputResult result = Import(text);
        ASSERT_TRUE(result.Imported) << c.Name << ": " << result.Message;
        const int r = Model().NSECTPR - 1;
        const int p = Model().NPILEPR - 1;
        // The only segment starts at 0, so its bottom equals the converted length of the section.
        EXPECT_NEAR(Segments(p).GetFloatValue(1, 0), c.Length, 1e-9) << c.Name;
        EXPECT_NEAR(RecordFloat(r, NLCol::Width), c.Width, 1e-9) << c.Name;
        EXPECT_NEAR(RecordFloat(r, NLCol::fcConc), c.fc, 1e-9 * c.fc) << c.Name;
        EXPECT_NEAR(T().NewerSoilLayer->GetFloatValue(1, 0), c.Depth, 1e-9) << c.Name;
    }
    // These two lines check the arithmetic of the expected values themselves against written-out
    // numbers.
    EXPECT_NEAR(3 * englishL / 12, 9.8425019685, 1e-9);
    EXPECT_NEAR(600 * englishL / 1000, 23.6220047244, 1e-9);
}

// ---- Pile property and report ----

TEST_F(KorvanInputImport, AppendsOnePilePropertyOfOneSegmentPerSection) {
    // With 2 properties and 3 sections in place, the new property gets row 2 and the new sections
    // rows 3 to 5, which carry the numbers 4 to 6.
    ModelOf(2, 3);
    const TKorvanInputResult result = Import(
        KorvanSectionsBlock(
            {{1, R::Circular(4, 36)}, {1, R::Circular(6, 30)}, {0, R::Rectangular(8, 20, 20)}}),
        true, false);
    ASSERT_TRUE(result.Imported) << result.Message;
    EXPECT_EQ(Model().NPILEPR, 3);
    EXPECT_EQ(Model().NSECTPR, 6);
    EXPECT_EQ(T().PileType->RowCount(), 3);
    EXPECT_EQ(T().Sections->RowCount(), 6);
    EXPECT_TRUE(Model().KodeNprop);
    EXPECT_EQ(T().PileType->GetIntValue(1, 2), 100);
    EXPECT_DOUBLE_EQ(T().PileType->GetFloatValue(2, 2), 18);
    TGridTable& segments = Segments(2);
    ASSERT_EQ(segments.RowCount(), 3);
    // The segments follow one another without gaps: the lengths 4, 6 and 8 put the boundaries at
    // 4, 10 and 18, and the last is the length of the whole pile.
    const double tops[] = {0, 4, 10}, bottoms[] = {4, 10, 18};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(segments.GetFloatValue(0, k), tops[k]);
        EXPECT_DOUBLE_EQ(segments.GetFloatValue(1, k), bottoms[k]);
        // A segment refers to its section by number, not by row, so both columns must show 4 + k
        // for row 3 + k.
        EXPECT_EQ(segments.GetIntValue(2, k), 4 + k);
        EXPECT_EQ(T().Sections->GetIntValue(0, 3 + k), 4 + k);
        EXPECT_EQ(T().Sections->GetStringValue(2, 3 + k), "Section " + std::to_string(k + 1));
    }
    EXPECT_EQ(result.Message,
              "Section data was imported\r\rKorvan Section 1was imported to TORVI section 4\r"
              "Korvan Section 2was imported to TORVI section 5\r"
              "Korvan Section 3was imported to TORVI section 6\r"
              "Pile Properties were imported to index 3\r\r\rPlease check imported values");
    EXPECT_EQ(result.Outcome.Status, std::optional<std::string>("Status: Section Data imported"));
    EXPECT_TRUE(MainServices().DataChanged());
}

TEST_F(KorvanInputImport, AnAISCSectionAddsNoSegmentOfNoLength) {
    // The first line of a record is the length of the section, here 0.
    const std::string aisc =
        KorvanLines({"0", "0", "3", "W14X90", "14.5", "14", "0.71", "0.44", "26.5", "0", "0",
                     "50000", "29000000", "Compute Equivalent Elastoplastic"});
    const TKorvanInputResult result =
        Import(KorvanSectionsBlock({{1, R::Circular(10, 36)}, {18, aisc}}), true, false);
    ASSERT_TRUE(result.Imported) << result.Message;
    const int p = Model().NPILEPR - 1;
    // The section itself is added as the last row, but it gets no segment, since one from 10 to 10
    // would have no length. The pile stays 10 long, and the message asks the user to check the
    // property.
    EXPECT_EQ(Segments(p).RowCount(), 1);
    EXPECT_DOUBLE_EQ(T().PileType->GetFloatValue(2, p), 10);
    const int r = Model().NSECTPR - 1;
    EXPECT_EQ(Record(r).GetIntValue(NLCol::isection, 0), 9);
    EXPECT_EQ(Record(r).GetIntValue(NLCol::rotate, 0), 1);
    EXPECT_EQ(Record(r).GetIntValue(NLCol::AISCiType, 0), 0);
    EXPECT_EQ(Record(r).GetIntValue(NLCol::AISCiName, 0), 3);
    EXPECT_EQ(Record(r).GetStringValue(NLCol::AISCName, 0), "W14X90");
    EXPECT_DOUBLE_EQ(T().Sections->GetFloatValue(SectionColumn::Area, r), 26.5);
    EXPECT_NE(result.Message.find("Korvan section 2 has no length; please check the pile "
                                  "property\r"),
              std::string::npos)
        << result.Message;
}

// ---- Sections ----

TEST_F(KorvanInputImport, PlacesBarsByTheirLayout) {
    // The area of a bar of diameter 1, which fits the diameter given to the records below.
    const double barArea = 3.141592653589793 / 4;
    const TKorvanInputResult result = Import(
        KorvanSectionsBlock({{1, R::CircularWithBars(10, 36, 8, 1, 1, barArea, 3)},
                             {1, R::CircularWithBars(10, 36, 6, 3, 1, barArea, 3)},
                             {0, R::RectangularWithBars(10, 24, 30, 10, 4, 3, 1, barArea, 2)}}),
        true, false);
    ASSERT_TRUE(result.Imported) << result.Message;
    const int first = Model().NSECTPR - 3;
    EXPECT_NEAR(T().Sections->GetFloatValue(SectionColumn::Area, first), 1017.8760197630929, 1e-9);
    TGridTable& circle = NestedTable(Record(first), NLCol::CoordsReinf, 0);
    ASSERT_EQ(circle.RowCount(), 8);
    // The bars lie on a circle through their centres: half of 36, less the cover of 3 and half a
    // bar diameter, is 14.5.
    for (int j = 0; j < 8; ++j)
        EXPECT_NEAR(std::hypot(circle.GetFloatValue(BarCol::YCoord, j),
                               circle.GetFloatValue(BarCol::ZCoord, j)),
                    14.5, 1e-12);

    TGridTable& bundles = NestedTable(Record(first + 1), NLCol::CoordsReinf, 0);
    // The section's own values treat a bundle of 3 as one bar: three times the area, and the
    // diameter that gives this area, the square root of 3. The rows of the bar table keep the area
    // and diameter of a single bar.
    EXPECT_NEAR(RecordFloat(first + 1, NLCol::areareinf), 3 * barArea, 1e-12);
    EXPECT_NEAR(RecordFloat(first + 1, NLCol::diamreinf), std::sqrt(3.0), 1e-12);
    for (int j = 0; j < bundles.RowCount(); ++j) {
        EXPECT_DOUBLE_EQ(bundles.GetFloatValue(BarCol::Area, j), barArea);
        EXPECT_DOUBLE_EQ(bundles.GetFloatValue(BarCol::Diam, j), 1);
    }

    TGridTable& rectangle = NestedTable(Record(first + 2), NLCol::CoordsReinf, 0);
    ASSERT_EQ(rectangle.RowCount(), 10);
    // Half the distance between opposite bar centres: the side less one bar diameter and twice the
    // cover of 2, so (24 - 1 - 4) / 2 = 9.5 and (30 - 1 - 4) / 2 = 12.5.
    const double halfW = (24 - 1 - 4) / 2.0, halfH = (30 - 1 - 4) / 2.0;
    for (int j = 0; j < 10; ++j) {
        const double x = rectangle.GetFloatValue(BarCol::YCoord, j);
        const double y = rectangle.GetFloatValue(BarCol::ZCoord, j);
        // The ten bars stand on the outline only, so at least one coordinate has to be that of a
        // side.
        EXPECT_TRUE(std::abs(std::abs(x) - halfW) < 1e-12 || std::abs(std::abs(y) - halfH) < 1e-12)
            << j;
        // A coordinate on an axis must be exactly 0 and not a leftover of rounding such as 1e-16.
        for (double c : {x, y})
            EXPECT_TRUE(c == 0 || std::abs(c) >= 1e-14) << j;
    }
    // Of three rows the first takes 4 bars, so bar 4 is the first of the middle row, which lies on
    // the axis.
    EXPECT_EQ(rectangle.GetFloatValue(BarCol::ZCoord, 4), 0.0);
}

TEST_F(KorvanInputImport, ElasticPipesAreTaperedWithTheirBottomValues) {
    const std::string shape = KorvanLines({"3", "29000000"});
    // The values come in pairs, top before bottom: diameter 24 and 20, wall 0.5 and 0.4, then
    // areas and moments of inertia.
    const std::string values =
        KorvanLines({"24", "20", "0.5", "0.4", "36.9", "24.6", "2549", "1190"});
    struct TCase {
        int Code;
        std::string Record;
    };
    // Code 12 has further lines after the length and after the shape. They must be read past, for
    // both codes have to give the same row.
    const TCase cases[] = {{11, "10\n" + shape + values},
                           {12, "10\n7\n8\n" + shape + "9\n9\n" + values}};
    for (const TCase& c : cases) {
        SetUp();
        const TKorvanInputResult result =
            Import(KorvanSectionsBlock({{c.Code, c.Record}, {1, R::Circular(5, 36)}}), true, false);
        ASSERT_TRUE(result.Imported) << c.Code << ": " << result.Message;
        const TGridTable& sections = *T().Sections;
        const int r = Model().NSECTPR - 2;
        EXPECT_EQ(sections.GetIntValue(SectionColumn::Nonlinear, r), 0) << c.Code;
        EXPECT_EQ(sections.GetIntValue(SectionColumn::Type, r), 1) << c.Code;
        EXPECT_EQ(sections.GetIntValue(SectionColumn::Tapered, r), 1) << c.Code;
        // The inner diameters are worked out: 24 - 2 * 0.5 = 23 at the top and 20 - 2 * 0.4 = 19.2
        // at the bottom. A bottom value stands 18 columns after its top value, as 21 after 3 and
        // 32 after 14.
        const std::pair<int, double> expected[] = {{3, 24},    {4, 23},    {12, 36.9},
                                                   {14, 2549}, {21, 20},   {22, 19.2},
                                                   {30, 24.6}, {32, 1190}, {38, 29000000}};
        for (const auto& [column, value] : expected)
            EXPECT_NEAR(sections.GetFloatValue(column, r), value, 1e-9) << c.Code << " " << column;
        // The next section's record starts where the elastic record ended.
        EXPECT_NEAR(T().Sections->GetFloatValue(SectionColumn::Area, r + 1), 1017.8760197630929,
                    1e-9)
            << c.Code;
    }
}

TEST_F(KorvanInputImport, SteelHSectionsTakeTheEditorsKindAndAxis) {
    const TKorvanInputResult result =
        Import(KorvanSectionsBlock({{15, R::SteelH(10, 14, 14.5, 0.71, 0.44)},
                                    {16, R::SteelH(10, 14, 14.5, 0.71, 0.44)}}),
               true, false);
    ASSERT_TRUE(result.Imported) << result.Message;
    // Codes 15 and 16 give the same kind of section and differ in the axis: code 16, about the
    // weak axis, has ihsection 1 and type 4 where code 15 has 0 and 3.
    const int weak = Model().NSECTPR - 1;
    for (int r : {weak - 1, weak})
        EXPECT_EQ(Record(r).GetIntValue(NLCol::isection, 0), 8);
    EXPECT_EQ(Record(weak - 1).GetIntValue(NLCol::ihsection, 0), 0);
    EXPECT_EQ(Record(weak).GetIntValue(NLCol::ihsection, 0), 1);
    EXPECT_EQ(T().Sections->GetIntValue(SectionColumn::Type, weak - 1), 3);
    EXPECT_EQ(T().Sections->GetIntValue(SectionColumn::Type, weak), 4);
    // The area is the enclosing rectangle less the room on both sides of the web: 203 - 14.06 *
    // 12.58 = 26.1252.
    EXPECT_NEAR(T().Sections->GetFloatValue(SectionColumn::Area, weak),
                14.5 * 14 - (14.5 - 0.44) * (14 - 2 * 0.71), 1e-12);
    EXPECT_NE(result.Message.find("Korvan section 2 was imported as a steel H section about its "
                                  "weak axis\r"),
              std::string::npos);
}

TEST_F(KorvanInputImport, PrestressedStrandsComeFromTheCatalogue) {
    const TKorvanInputResult result =
        Import(KorvanSectionsBlock({{5, R::PrestressedCircular(10, 24, 1, 3, 6)}}), true, false);
    ASSERT_TRUE(result.Imported) << result.Message;
    const int r = Model().NSECTPR - 1;
    // The file counts strand types and sizes from 0 and the model from 1, so type 1 and size 3
    // become 2 and 4. Area and strength are then looked up in the catalogue, as the file gives
    // neither.
    EXPECT_EQ(Record(r).GetIntValue(NLCol::kodestrandtype, 0), 2);
    EXPECT_EQ(Record(r).GetIntValue(NLCol::kodestrand, 0), 4);
    EXPECT_DOUBLE_EQ(RecordFloat(r, NLCol::areastrand), 0.153);
    EXPECT_DOUBLE_EQ(RecordFloat(r, NLCol::fustrand), 270000);
    EXPECT_DOUBLE_EQ(RecordFloat(r, NLCol::initforce), 80000);
    TGridTable& strands = NestedTable(Record(r), NLCol::CoordsStrand, 0);
    ASSERT_EQ(strands.RowCount(), 6);
    // The circle of strands has the radius 12 less the cover of 3 and half the strand diameter of
    // 0.5, which is 8.75.
    EXPECT_NEAR(strands.GetFloatValue(BarCol::YCoord, 0), 12 - 3 - 0.25, 1e-12);
}

TEST_F(KorvanInputImport, ListedStrandsTakeTheirOwnSizes) {
    // The last number before the list, 0.2, is followed by one line for each strand, whose second
    // value is the size counted from 0 and whose last two are the coordinates. The two strands
    // have the sizes 2 and 3.
    const std::string record =
        KorvanLines({"10", "0", "24", "6000", "a", "b", "c", "Strands listed", "1", "2", "100000",
                     "0.2", "1 2 5 0", "2 3 -5 0", "Compute", "Adjust"});
    const TKorvanInputResult result = Import(KorvanSectionsBlock({{5, record}}), true, false);
    ASSERT_TRUE(result.Imported) << result.Message;
    const int r = Model().NSECTPR - 1;
    // The mean index 2.5 goes to the even neighbour.
    EXPECT_EQ(Record(r).GetIntValue(NLCol::kodestrand, 0), 3);
    // With mixed sizes the section gets the mean of area and diameter, while the rows of the
    // strand table keep the size of their own strand.
    EXPECT_DOUBLE_EQ(RecordFloat(r, NLCol::areastrand), (0.115 + 0.153) / 2);
    EXPECT_DOUBLE_EQ(RecordFloat(r, NLCol::diamstrand), (0.4375 + 0.5) / 2);
    TGridTable& strands = NestedTable(Record(r), NLCol::CoordsStrand, 0);
    ASSERT_EQ(strands.RowCount(), 2);
    EXPECT_DOUBLE_EQ(strands.GetFloatValue(BarCol::Area, 1), 0.153);
    EXPECT_DOUBLE_EQ(strands.GetFloatValue(BarCol::YCoord, 1), -5);
}

TEST(KorvanBarLayouts, SquareStrandsRunAroundTheSides) {
    // Eight strands in a square of half side 5 put two on a side, 5 apart, a corner counting for
    // the side that starts there. The second argument sets the direction: with 1 the strands go
    // from (-5, -5) along X, with 2 along Y.
    const std::vector<TBarPosition> eight = SquareStrandLayout(8, 1, 5);
    const double expected[8][2] = {{-5, -5}, {0, -5}, {5, -5}, {5, 0},
                                   {5, 5},   {0, 5},  {-5, 5}, {-5, 0}};
    ASSERT_EQ(eight.size(), 8u);
    for (int j = 0; j < 8; ++j) {
        EXPECT_DOUBLE_EQ(eight[j].X, expected[j][0]) << j;
        EXPECT_DOUBLE_EQ(eight[j].Y, expected[j][1]) << j;
    }
    EXPECT_DOUBLE_EQ(SquareStrandLayout(8, 2, 5)[1].X, -5);
    EXPECT_DOUBLE_EQ(SquareStrandLayout(8, 2, 5)[1].Y, 0);
    // The count is brought to the nearest multiple of 4 so that the sides are alike: 5 becomes 4,
    // 6 becomes 8, and 1 becomes 0, which gives an empty layout.
    EXPECT_EQ(SquareStrandLayout(5, 1, 5).size(), 4u);
    EXPECT_EQ(SquareStrandLayout(6, 1, 5).size(), 8u);
    EXPECT_TRUE(SquareStrandLayout(1, 1, 5).empty());
}

// ---- User moment-curvature curves ----

TEST_F(KorvanInputImport, UserCurvesBecomeASetFromTheOrigin) {
    // The model starts with one blank set. Two imported sets leave 2 rows and not 3, so the first
    // of them has taken its place.
    ASSERT_EQ(T().NonLinearEI1->RowCount(), 1);
    const TKorvanInputResult result = Import(
        KorvanSectionsBlock({{-13, R::UserCurves(10, 36, {0}, {{{50, 0.001}, {100, 0.003}}})},
                             {13, R::UserCurves(10, 36, {100}, {{{200, 400}}})}}),
        true, false);
    ASSERT_TRUE(result.Imported) << result.Message;
    ASSERT_EQ(T().NonLinearEI1->RowCount(), 2);
    // Three levels lead to a curve: the row of the set, the row of the thrust, then the points.
    // The 2 points from the file follow an origin that the import adds.
    TGridTable& first = NestedTable(NestedTable(*T().NonLinearEI1, 0, 0), 1, 0);
    ASSERT_EQ(first.RowCount(), 3);
    const double moments[] = {0, 50, 100}, curvatures[] = {0, 0.001, 0.003};
    for (int p = 0; p < 3; ++p) {
        EXPECT_DOUBLE_EQ(first.GetFloatValue(0, p), moments[p]);
        EXPECT_DOUBLE_EQ(first.GetFloatValue(1, p), curvatures[p]);
    }
    TGridTable& second = NestedTable(NestedTable(*T().NonLinearEI1, 0, 1), 1, 0);
    ASSERT_EQ(second.RowCount(), 2);
    // Code 13 gives a stiffness with the moment where code -13 gives a curvature, so the curvature
    // is the quotient, 200 / 400 = 0.5.
    EXPECT_DOUBLE_EQ(second.GetFloatValue(1, 1), 0.5);
    const int r = Model().NSECTPR - 2;
    EXPECT_EQ(Record(r).GetIntValue(NLCol::isection, 0), 10);
    // IndexZZ names the curve set by its number from 1, so the first section points at row 0 of
    // the set table.
    EXPECT_EQ(Record(r).GetIntValue(NLCol::IndexZZ, 0), 1);
    EXPECT_EQ(Record(r + 1).GetIntValue(NLCol::IndexZZ, 0), 2);
    EXPECT_EQ(Model().NEISETS, 2);
    // The outcome tells its caller what to switch on through optional values, and here the value
    // must be present as well as true.
    EXPECT_EQ(result.Outcome.EISetsEnabled, std::optional<bool>(true));
    EXPECT_NE(result.Message.find("User Defined MC from section 1 imported to set 1\r"),
              std::string::npos);
    EXPECT_EQ(T().NonLinearEI4->RowCount(), 2);
}

// ---- Soil ----

TEST_F(KorvanInputImport, SoilLayersReplaceTheModelsFromTheirTemplates) {
    // Five layers are there before and three in the file. Ending with three shows that soil layers
    // are replaced, not added as sections are.
    T().NewerSoilLayer->SetRowCount(5);
    Model().NSOILLY = 5;
    // The soft clay replaced keeps values beyond column 14 from earlier edits.
    T().NewerSoilLayer->SetIntValue(0, 1, 1);
    LayerProperties(1).SetFloatValue(15, 0, 77);
    // A layer is given by its code, its top and bottom depth, and a line of properties for either
    // end. The layer with code 25 has no such lines and is expected as type 1.
    const std::string text = KorvanSoilBlock(
        {{14, 0, 10, {"120 5000 2 0.3 50 900000 800000", "121 5001 2 0.3 51 900001 800001"}},
         {1, 10, 20, {"110 800 0.02", "111 801 0.02"}},
         {25, 20, 30, {}}});
    const TKorvanInputResult result = Import(text, false, true);
    ASSERT_TRUE(result.Imported) << result.Message;
    EXPECT_EQ(T().NewerSoilLayer->RowCount(), 3);
    EXPECT_EQ(Model().NSOILLY, 3);
    EXPECT_TRUE(Model().KodeNsoil);
    EXPECT_EQ(T().NewerSoilLayer->GetIntValue(0, 0), 14);
    EXPECT_EQ(T().NewerSoilLayer->GetIntValue(0, 1), 1);
    EXPECT_EQ(T().NewerSoilLayer->GetIntValue(0, 2), 1);
    TGridTable& rock = LayerProperties(0);
    // Values of the file do not go to neighbouring columns: the third one, 2, lands in column 7
    // and the fourth, 0.3, in column 11.
    EXPECT_EQ(rock.GetIntValue(7, 0), 2);
    EXPECT_DOUBLE_EQ(rock.GetFloatValue(11, 1), 0.3);
    EXPECT_DOUBLE_EQ(rock.GetFloatValue(14, 1), 800001);
    TGridTable& clay = LayerProperties(1);
    EXPECT_DOUBLE_EQ(clay.GetFloatValue(1, 1), 801);
    EXPECT_EQ(clay.GetIntValue(7, 0), 0);
    for (int column = 8; column <= 14; ++column)
        EXPECT_EQ(clay.GetFloatValue(column, 0), 0.0) << column;
    // The 77 put into this layer beforehand must be gone: the properties start from a template for
    // the soil type and not from the row that was there.
    EXPECT_EQ(clay.GetFloatValue(15, 0), 0.0);
    EXPECT_EQ(result.Outcome.Status, std::optional<std::string>("Status: Soil Data imported"));
}

TEST_F(KorvanInputImport, SoilCodesMapToTheCurrentSoilTypes) {
    const std::string text = KorvanSoilBlock({{3, 0, 10, {"110 800 0.02 500", "110 800 0.02 500"}},
                                              {7, 10, 20, {"60 30 90", "60 30 90"}},
                                              {25, 20, 30, {}}});
    ASSERT_TRUE(Import(text, false, true).Imported);
    // Codes 3 and 7 move up by one to types 4 and 8, whereas codes 1 and 14 in the test above keep
    // their numbers.
    EXPECT_EQ(T().NewerSoilLayer->GetIntValue(0, 0), 4);
    EXPECT_EQ(T().NewerSoilLayer->GetIntValue(0, 1), 8);
    EXPECT_EQ(T().NewerSoilLayer->GetIntValue(0, 2), 1);
    // For this soil the second value of the line, 30, goes to column 2, while for the clay above
    // it goes to column 1: the columns depend on the type.
    EXPECT_DOUBLE_EQ(LayerProperties(1).GetFloatValue(2, 0), 30);
}

TEST_F(KorvanInputImport, UserPYLayersMakeOneSet) {
    // The layer from 5 to 15 carries two curves, for its top and its bottom. A curve starts with a
    // line that ends in its number of points, here 3, followed by the points.
    const std::string text = KorvanSoilBlock(
        {{18, 5, 15, {"60 3", "0 0", "0.5 100", "1 150", "61 3", "0 0", "0.5 200", "1 250"}}});
    const TKorvanInputResult result = Import(text, false, true);
    ASSERT_TRUE(result.Imported) << result.Message;
    ASSERT_EQ(T().LSRData1->RowCount(), 1);
    TGridTable& depths = NestedTable(*T().LSRData1, 0, 0);
    // The single layer makes one set with two depths, the top and bottom of the layer.
    ASSERT_EQ(depths.RowCount(), 2);
    EXPECT_DOUBLE_EQ(depths.GetFloatValue(0, 0), 5);
    EXPECT_DOUBLE_EQ(depths.GetFloatValue(0, 1), 15);
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(NestedTable(depths, 1, c).RowCount(), 3);
    EXPECT_DOUBLE_EQ(NestedTable(depths, 1, 1).GetFloatValue(1, 2), 250);
    // A p-y layer in the input file sets KLP to 1, while the import of p-y curves from a report
    // leaves it at 0.
    EXPECT_EQ(Model().KLP, 1);
    EXPECT_EQ(result.Outcome.PYSetsEnabled, std::optional<bool>(true));
    EXPECT_NE(result.Message.find("User Defined p-y curves imported to set 1\r"),
              std::string::npos);
}

// ---- Refusals ----

TEST_F(KorvanInputImport, RefusesABadFileAndChangesNothing) {
    std::string sections21;
    {
        std::vector<TKorvanTestSection> many(21, {1, R::Circular(1, 36)});
        sections21 = KorvanSectionsBlock(many);
    }
    // The record announces 4 bars and lists one, so the reader meets the end of the file inside
    // the list.
    std::string cutBars = KorvanSectionsBlock(
        {{1, KorvanLines({"10", "0", "36", "4000", "a", "b", "c", "Rebar", "Other layout", "60000",
                          "29000000", "4", "0 0 1 0.79 3 3"})}});
    std::string badWidth = KorvanSectionsBlock({{0, R::Rectangular(10, 20, 20)}});
    // The offset of 4 steps over a line break, the first 20 and the next line break, so that the
    // second 20 is the one replaced.
    badWidth.replace(badWidth.find("\n20\n20\n") + 4, 2, "abc");
    std::vector<TKorvanTestLayer> layers(21, {1, 0, 1, {"1 2 0.01", "1 2 0.01"}});
    struct TCase {
        const char* Name;
        std::string Text;
        int Sections;
        std::string Says;
    };
    // Several cases lie just past a limit: 97 sections and 4 more make 101, and 3 rows of 4 bars
    // hold 4 + 2 + 4 = 10 on the outline, not 12. The curve announced with 51 points has none
    // after it, so the count must be refused before points are read, or the message would be about
    // the end of the file. Strand type 8 is reported as 9, counted from 1.
    const TCase cases[] = {
        {"a word where a width is read", badWidth, 0, "\"abc\" in line 8"},
        {"a file ending inside a bar list", cutBars, 0, "ends before all its data were read"},
        {"21 sections", sections21, 0, "21 sections"},
        {"97 sections and 4 more",
         KorvanSectionsBlock(std::vector<TKorvanTestSection>(4, {1, R::Circular(1, 36)})), 97,
         "101 cross sections, but the model holds at most 100"},
        {"21 soil layers", KorvanSoilBlock(layers), 0, "21 soil layers"},
        {"strand type 9", KorvanSectionsBlock({{5, R::PrestressedCircular(10, 24, 8, 0, 6)}}), 0,
         "strands of type 9"},
        {"a user curve of no points",
         KorvanSectionsBlock({{-13, R::UserCurves(10, 36, {0}, {{}})}}), 0,
         "0 points of a user curve, but at least 1 are needed"},
        {"a p-y curve of one point", KorvanSoilBlock({{18, 0, 5, {"60 1", "0 0", "60 1", "0 0"}}}),
         0, "1 points of a p-y curve, but at least 2 are needed"},
        {"a p-y curve of too many points", KorvanSoilBlock({{18, 0, 5, {"60 51"}}}), 0,
         "line 4: 51 points of a p-y curve"},
        {"more bars than the rows hold",
         KorvanSectionsBlock({{0, R::RectangularWithBars(10, 24, 30, 12, 4, 3, 1, 0.79, 2)}}), 0,
         "Korvan section 1 places 12 bars in 3 rows of 4, which hold only 10"},
        {"a thrust list that differs from the curves",
         "ComputeEIOnly YES\n" +
             KorvanSectionsBlock({{13, R::UserCurves(10, 36, {100}, {{{200, 400}}}) +
                                           "AXIAL THRUST\n2\n1 100\n2 200\n"}}),
         0, "Korvan section 1 lists 2 axial thrusts but has 1 user curves"},
    };
    for (const TCase& c : cases) {
        SetUp();
        if (c.Sections > 0)
            ModelOf(1, c.Sections);
        // Two soil layers are put in place, so that a soil block refused half way would show as a
        // change in their number.
        T().NewerSoilLayer->SetRowCount(2);
        Model().NSOILLY = 2;
        // Counts are noted after the preparation and before the import. A new model is not empty
        // throughout, as the curve set table starts with one blank row, so comparing with 0 would
        // not do.
        const int sections = T().Sections->RowCount();
        const int properties = T().PileType->RowCount();
        const int sets = T().NonLinearEI1->RowCount();
        const bool propertiesDefined = Model().KodeNprop;
        const int pileProperties = Model().NPILEPR;
        const int pySets = T().LSRData1->RowCount();
        const TKorvanInputResult result = Import(c.Text);
        EXPECT_FALSE(result.Imported) << c.Name;
        EXPECT_TRUE(result.Refused) << c.Name;
        EXPECT_NE(result.Message.find(c.Says), std::string::npos)
            << c.Name << ": " << result.Message;
        EXPECT_NE(result.Message.find("pile.kv12d"), std::string::npos) << c.Name;
        EXPECT_EQ(T().Sections->RowCount(), sections) << c.Name;
        EXPECT_EQ(T().PileType->RowCount(), properties) << c.Name;
        EXPECT_EQ(T().NonLinearEI1->RowCount(), sets) << c.Name;
        EXPECT_EQ(T().NewerSoilLayer->RowCount(), 2) << c.Name;
        EXPECT_EQ(Model().NSECTPR, c.Sections) << c.Name;
        EXPECT_EQ(Model().NSOILLY, 2) << c.Name;
        EXPECT_EQ(Model().NPILEPR, pileProperties) << c.Name;
        EXPECT_EQ(T().LSRData1->RowCount(), pySets) << c.Name;
        EXPECT_EQ(Model().KLP, 0) << c.Name;
        EXPECT_EQ(Model().KodeNprop, propertiesDefined) << c.Name;
        EXPECT_FALSE(MainServices().DataChanged()) << c.Name;
        // A refusal leaves the status without a value, so the caller has no new text to show. A
        // file without blocks, in the next test, does give one.
        EXPECT_FALSE(result.Outcome.Status) << c.Name;
    }
}

TEST_F(KorvanInputImport, AFileWithoutTheBlocksImportsNothing) {
    // The text is readable but has no block to import. This ends in a plain message and the status
    // "none", not in one that quotes a line of the file.
    const TKorvanInputResult result = Import("Korvan input\nnothing here\n");
    EXPECT_FALSE(result.Imported);
    EXPECT_EQ(result.Message,
              "Neither soil data nor section data were imported\rPlease check and try again");
    EXPECT_EQ(result.Outcome.Status, std::optional<std::string>("Status: none"));
    // The optional has to hold false, which is different from holding no value: the outcome states
    // that importing is to be switched off.
    EXPECT_EQ(result.Outcome.ImportDataEnabled, std::optional<bool>(false));
}

} // namespace
