/*
 * Exports pile group layouts to xlsx files and reads them back to check sheets, captions,
 * formulas, links and data rows. A test fills the global model and its tables, calls Exported, and
 * compares the cells with literal texts or with the tables themselves. The export can also change
 * the model, bringing tables and counts into line, so one test checks the tables and the changed
 * mark after it. Rows and columns of a sheet count from 1 and data start in row 7, whereas the
 * grid tables count from 0.
 */
#include "exchange/CellReferences.h"
#include "exchange/LayoutWorkbook.h"
#include "exchange/WorkbookReader.h"
#include "model/GrpData.h"
#include "model/InputFileWriter.h"
#include "platform/Numbers.h"
#include "support/FileModel.h"
#include "support/LayoutWorkbookModels.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

namespace {

// GroupData is global, so SetUp installs a fresh model and TearDown drops it; otherwise one test's
// layout would leak into the next. The folder, the services and the message sink are members and
// are likewise new for each test.
class LayoutWorkbookExport : public ::testing::Test {
protected:
    void SetUp() override { GroupData = NewFileModel(); }
    void TearDown() override { GroupData.reset(); }

    static TGroupData& Model() { return *GroupData; }

    // Each call writes a file with a new number, so a test can export repeatedly without
    // overwriting. EXPECT is used because ASSERT cannot return from a function with a result;
    // after a failed export the reader is still tried on the path.
    TWorkbookReader Exported() {
        const std::string path = fDir.File("Layout" + std::to_string(++fFiles) + ".xlsx");
        EXPECT_TRUE(GroupLayoutToExcel(Model(), MainTables(), path));
        return TWorkbookReader(path);
    }

    TTempDir fDir;
    int fFiles = 0;
    TRecordingMainServices fServices;
    TRecordingMessageSink fMessages;
};

// The cells of rows 4 to 6 from column A, each column's lines joined by "|".
std::vector<std::string> HeadingsOf(const TReadSheet& sheet, int lastColumn) {
    std::vector<std::string> columns;
    // One column more than asked for is read. Its expected "||", three empty cells, shows that the
    // headings stop where they should.
    for (int column = 1; column <= lastColumn + 1; ++column) {
        std::string lines;
        // Rows without text still add their bar, so "X-Coordinate|(ft)|" means texts in rows 4 and
        // 5 and nothing in row 6.
        for (int row = 4; row <= 6; ++row)
            lines += (row > 4 ? "|" : "") + sheet.Text(row, column);
        columns.push_back(lines);
    }
    return columns;
}

// The order matters: it is the order of the sheets in the workbook and also that of the rows in
// the summary on Parameters.
const std::vector<std::string> kSheetsOfFlexibleCap = {
    "Parameters",          "3D_Layout",          "Node_Coordinates",
    "Plate_Connectivity",  "Beam_Connectivity",  "Conc.Springs_Nodes",
    "Dist.Springs_Plates", "Dist.Springs_Beams", "Comments"};

TEST_F(LayoutWorkbookExport, AFlexibleCapGivesNineSheetsAndTheSummaryMarksThoseWithData) {
    // The counts not named here give no beams and no springs, yet their sheets are expected in the
    // workbook all the same.
    FillFlexibleCap(Model(), {.Piles = 4, .Nodes = 12, .Plates = 6});
    const TWorkbookReader reader = Exported();
    ASSERT_EQ(reader.SheetNames(), kSheetsOfFlexibleCap);
    const TReadSheet& p = reader.Sheet("Parameters");
    EXPECT_EQ(p.Text(3, 3), "3D-Flex");
    const char* const data[] = {" Yes ",  " Yes ",  " Yes ",  " None ",
                                " None ", " None ", " None ", " Yes "};
    // i is the sheet's position counted from 1, and Parameters itself is skipped. Sheet 2 is
    // summarised in row 16 with data[0], sheet 9 in row 23 with data[7].
    for (int i = 2; i <= 9; ++i) {
        const std::string& name = kSheetsOfFlexibleCap[std::size_t(i - 1)];
        EXPECT_EQ(p.Text(14 + i, 2), name);
        EXPECT_EQ(p.Text(14 + i, 3), data[i - 2]) << name;
        // The links run both ways: column D of the summary leads to the sheet, and A1 of the sheet
        // leads back.
        EXPECT_EQ(p.Links.at(CellName(14 + i, 4)), SheetReference(name) + "!A1");
        EXPECT_EQ(reader.Sheet(name).Links.at("A1"), "Parameters!A1") << name;
    }
    for (const char* springs :
         {"Conc.Springs_Nodes", "Dist.Springs_Plates", "Dist.Springs_Beams"}) {
        const TReadSheet& sheet = reader.Sheet(springs);
        // Without rows the count cell is left out rather than written as 0, while its caption in
        // D1 stays.
        EXPECT_EQ(sheet.Cell(1, 5), nullptr) << springs;
        EXPECT_EQ(sheet.Text(1, 4), "Number of rows") << springs;
        EXPECT_EQ(sheet.Cell(7, 1), nullptr) << springs;
    }
    const TReadSheet& nodes = reader.Sheet("Node_Coordinates");
    EXPECT_EQ(nodes.Cell(1, 5)->Number, 12);
    // Twelve nodes fill rows 7 to 18, so row 19 must be empty.
    EXPECT_EQ(nodes.Cell(18, 1)->Number, 12);
    EXPECT_EQ(nodes.Cell(19, 1), nullptr);
    EXPECT_EQ(reader.Sheet("3D_Layout").Cell(1, 9)->Number, 4);
}

TEST_F(LayoutWorkbookExport, HeadingsTitlesAndCaptionsAreTheWorkbooksOwn) {
    FillFlexibleCap(Model(), {.Piles = 3,
                              .Nodes = 4,
                              .Plates = 1,
                              .Beams = 1,
                              .NodeSprings = 1,
                              .PlateSprings = 1,
                              .BeamSprings = 1});
    // Fixes the loading unit to pounds, on which the spring captions below depend.
    Model().UseKipsLoading = 0;
    const TWorkbookReader reader = Exported();
    struct TCase {
        const char* Sheet;
        const char* Headings; // the bold block, centred both ways
        std::vector<std::string> Columns;
        std::vector<std::pair<const char*, const char*>> Titles; // bold unless marked "plain"
    };
    const std::string deg = "|(Deg)", ft = "|(ft)";
    const std::vector<TCase> cases = {
        {"3D_Layout",
         "B4:V6",
         {"N||",
          "Pile-Top Vertical|X-Coordinates" + ft,
          "Pile-Top Horizontal|Y-Coordinates" + ft,
          "Pile-Top Horizontal|Z-Coordinates" + ft,
          "Angle Alpha|(0 vertical pile)" + deg,
          "Angle Beta|(90 vertical pile)" + deg,
          "Angle Theta|(section rotation)" + deg,
          "Vertical Distance|Pile Top to Ground Line" + ft,
          "Pile Head|Connection z-z (i)|",
          "Pile Head|Connection y-y (i)|",
          "Pile Property|Type|",
          "Soil Resistance (p-y)|Curve Set (ii)|",
          "Axial Load-Settle.|Curve Set (iii)|",
          "Torque-Rotation|Curve Set (iv)|",
          "Rotational Spring|(z-z)(v)|(lb-in/rad)",
          "Rotational Spring|(y-y)(v)|(lb-in/rad)",
          "P-Multiplier|(Y-dir)(vi)|",
          "Y-Multiplier|(Y-dir)(vi)|",
          "P-Multiplier|(Z-dir)(vi)|",
          "Y-Multiplier|(Z-dir)(vi)|",
          "Red. Factor|Axial Load (vii)|",
          "Set of Lateral Red. |Factor along Depth (vii)|",
          "||"},
         {{"E2", "Pile Head Coordinates"},
          {"P2", "Pile Group Properties"},
          {"H1", "Number of piles"}}},
        {"Node_Coordinates",
         "B4:E5",
         {"N||", "Node Number||", "X-Coordinate|(ft)|", "Y-Coordinate|(ft)|", "Z-Coordinate|(ft)|",
          "||"},
         {{"D1", "Number of nodes"}, {"C2", "Node Coordinates"}}},
        {"Plate_Connectivity",
         "B4:J5",
         {"N||", "Plate Number||", "Section Number||", "Node 1||", "Node 2||", "Node 3||",
          "Node 4||", "Offset-X|(ft)|", "Offset-Y|(ft)|", "Offset-Z|(ft)|", "||"},
         {{"D1", "Number of plates"}, {"C2", "Plate Connectivity "}}},
        {"Beam_Connectivity",
         "B4:K5",
         {"N||", "Beam Number||", "Section Number||", "Node 1||", "Node 2||", "End Zone 1|(ft)|",
          "End Zone 2|(ft)|", "Offset-X|(ft)|", "Offset-Y|(ft)|", "Offset-Z|(ft)|",
          "Section-Rotation|(degrees)|", "||"},
         {{"D1", "Number of beams"}, {"C2", "Beam Connectivity "}}},
        {"Conc.Springs_Nodes",
         "A4:J6",
         {"     N      ||", " Node Number ||", " End Node ||", " Node Incr. ||",
          " Spring X |(lb/in)|", " Spring Y |(lb/in)|", " Spring Z |(lb/in)|",
          " Spring RX |(lb-in)|", " Spring RY |(lb-in)|", " Spring RZ |(lb-in)|", "||"},
         {{"D1", "plain"}, {"H2", " Concentrated Springs on Nodes "}}},
        {"Dist.Springs_Plates",
         "A4:J6",
         {"     N      ||", " Plate Number ||", " End Plate ||", " Plate Incr. ||",
          " Dist. Spring X |(lb/in/in^2)|", " Dist. Spring Y |(lb/in/in^2)|",
          " Dist. Spring Z |(lb/in/in^2)|", " Dist. Spring RX |(lb-in/in^2)|",
          " Dist. Spring RY |(lb-in/in^2)|", " Dist. Spring RZ |(lb-in/in^2)|", "||"},
         {{"D1", "plain"}, {"H2", " Distributed Springs on Plates "}}},
        {"Dist.Springs_Beams",
         "A4:K6",
         {"     N      ||", " Direction ||", " Beam Number ||", " End Beam ||", " Beam Incr. ||",
          " Dist. Spring X |(lb/in/in)|", " Dist. Spring Y |(lb/in/in)|",
          " Dist. Spring Z |(lb/in/in)|", " Dist. Spring RX |(lb-in/in)|",
          " Dist. Spring RY |(lb-in/in)|", " Dist. Spring RZ |(lb-in/in)|", "||"},
         {{"D1", "plain"}, {"H2", " Distributed Springs on Beams "}}},
    };
    for (const TCase& c : cases) {
        const TReadSheet& sheet = reader.Sheet(c.Sheet);
        // The block's name gives the range to check for bold and centring, but the texts are read
        // from column A on. Where a block starts at B, the "N" in column A is therefore compared
        // as text only.
        const TCellBlock block = TCellBlock::Named(c.Headings);
        EXPECT_EQ(HeadingsOf(sheet, block.LastColumn), c.Columns) << c.Sheet;
        for (int row = block.FirstRow; row <= block.LastRow; ++row)
            for (int column = block.FirstColumn; column <= block.LastColumn; ++column) {
                const TReadCell* cell = sheet.Cell(row, column);
                // A cell that was not written comes back as null, so this has to stop the test
                // before the cell is used.
                ASSERT_NE(cell, nullptr) << c.Sheet << " " << CellName(row, column);
                EXPECT_TRUE(cell->Bold && cell->VerticalCentre && cell->HorizontalCentre)
                    << c.Sheet << " " << CellName(row, column);
            }
        for (const auto& [name, text] : c.Titles) {
            const TCellBlock at = TCellBlock::Named(name);
            const TReadCell* cell = sheet.Cell(at.FirstRow, at.FirstColumn);
            ASSERT_NE(cell, nullptr) << c.Sheet << " " << name;
            // For a title marked "plain" just the missing bold is checked, not its text; the test
            // of the nine sheets compares that caption.
            EXPECT_EQ(cell->Bold, std::string(text) != "plain") << c.Sheet << " " << name;
            if (std::string(text) != "plain") {
                EXPECT_EQ(cell->Text, text) << c.Sheet << " " << name;
            }
        }
        // Each heading column must carry a width of its own in the sheet.
        for (int column = block.FirstColumn; column <= block.LastColumn; ++column)
            EXPECT_TRUE(sheet.ColumnWidths.count(column)) << c.Sheet << " " << column;
    }
    const TReadSheet& layout = reader.Sheet("3D_Layout");
    // The texts compared above are the results stored with the formulas. The formulas matter too,
    // because they let a caption change when the units on Parameters are edited in the workbook.
    EXPECT_FALSE(layout.Cell(6, 2)->Formula.empty()); // captions follow C4 and C5
    // H5 is the unit of Spring RX. With "EN" in C4 and 0 in C5 the formula picks "(lb-in)", the
    // text expected for that column above.
    EXPECT_EQ(
        reader.Sheet("Conc.Springs_Nodes").Cell(5, 8)->Formula,
        R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb-in)","(kips-in)"),IF(Parameters!$C$4="SI","(kN-m)","Unknown")))f");
}

TEST_F(LayoutWorkbookExport, TheTwoDimensionalSheetAndTheNotes) {
    // A two-dimensional layout exports three sheets; those for nodes, plates, beams and springs
    // are left out.
    FillLayout2D(Model(), 2);
    const TWorkbookReader reader = Exported();
    EXPECT_EQ(reader.SheetNames(),
              (std::vector<std::string>{"Parameters", "2D_Layout", "Comments"}));
    const TReadSheet& layout = reader.Sheet("2D_Layout");
    // The headings end at column P, the 16th; the last entry is the empty column after it.
    EXPECT_EQ(HeadingsOf(layout, 16),
              (std::vector<std::string>{
                  "N||", "Pile-Top Vertical|X-Coordinates|(ft)",
                  "Pile-Top Horizontal|Y-Coordinates|(ft)", "Batter Angle|(0 vertical pile)|(Deg)",
                  "Vertical Distance|Pile Top to Ground Line|(ft)", "Pile Head|Connection (i)|",
                  "  Number  |  of Piles  |", "Pile Property|Type|",
                  "Soil Resistance (p-y)|Curve Set (ii)|", "Axial Load-Settle.|Curve Set (iii)|",
                  "Rotational Spring|(v)|(lb-in/rad)", "Pile to Pile|Spacing|(ft)",
                  "P-Multiplier|(vi)|", "Y-Multiplier|(vi)|", "Red. Factor|Axial Load (vii)|",
                  "Set of Lateral Red. |Factor along Depth (vii)|", "||"}));
    for (const auto& [cell, text] :
         std::vector<std::pair<const char*, const char*>>{{"D2", "Pile Head Coordinates"},
                                                          {"J2", "Pile Group Properties"},
                                                          {"G1", "Number of pile groups"}}) {
        const TCellBlock at = TCellBlock::Named(cell);
        EXPECT_EQ(layout.Text(at.FirstRow, at.FirstColumn), text);
        EXPECT_TRUE(layout.Cell(at.FirstRow, at.FirstColumn)->Bold) << cell;
    }
    EXPECT_EQ(layout.Cell(1, 9)->Number, 2);
    const TReadSheet& p = reader.Sheet("Parameters");
    // Rows 16 and 17 belong to the second and third sheets, 2D_Layout and Comments.
    EXPECT_EQ(p.Text(16, 3), " Yes ");
    EXPECT_EQ(p.Text(17, 3), " Yes ");

    const TReadSheet& comments = reader.Sheet("Comments");
    // An empty first text marks a line that continues the note above it, as with the three choices
    // under "i".
    const std::vector<std::pair<std::string, std::string>> notes = {
        {"i", "Enter 1 for pinned connection"},
        {"", "Enter 2 for fixed connection"},
        {"", "Enter 3 for elastically restrained connection"},
        {"ii", "Enter soil resistance (p-y) set if defined; otherwise, enter 0"},
        {"iii", "Enter load-settlement set if defined; otherwise, enter 0"},
        {"iv", "Enter torque-rotation set if defined; otherwise, enter 0"},
        {"v", "Enter value of rotational spring if Elastically restrained connection is defined; "
              "otherwise, enter 0"},
        {"vi", "Enter value for specified p-multiplier (y-multiplier); otherwise, enter 1"},
        {"vii", "Enter value of reduction factor for axial load otherwise, enter 1"},
        {"viii", "Enter set for lateral reduction factor along depth; otherwise, enter 0"},
    };
    EXPECT_EQ(comments.Text(2, 2), "Note");
    EXPECT_EQ(comments.Text(2, 3), "Comment");
    // The notes start in row 3, so the ten lines end in row 12 and row 13 must be empty.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(comments.Text(int(i) + 3, 2), notes[i].first);
        EXPECT_EQ(comments.Text(int(i) + 3, 3), notes[i].second);
    }
    EXPECT_EQ(comments.Cell(13, 3), nullptr);
    // Row 10 holds the eighth line, note "vi".
    EXPECT_TRUE(comments.Cell(10, 2)->VerticalCentre);
}

TEST_F(LayoutWorkbookExport, RowsHoldNumbersOfEightDigitsAndDesignatorsAsTexts) {
    FillFlexibleCap(
        Model(),
        {.Piles = 2, .Nodes = 4, .Plates = 1, .Beams = 2, .NodeSprings = 3, .BeamSprings = 2});
    TGridTable& springs = *MainTables().NodalConcSprings;
    const TWorkbookReader reader = Exported();
    const TReadSheet& sheet = reader.Sheet("Conc.Springs_Nodes");
    EXPECT_EQ(sheet.Cell(1, 5)->Number, 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(sheet.Cell(7 + row, 1)->Number, row + 1);
        // The designator has to arrive as a text cell even when it looks like a number, so its
        // type is checked as well as its content.
        const TReadCell& designator = *sheet.Cell(7 + row, 2);
        EXPECT_FALSE(designator.IsNumber) << row;
        EXPECT_EQ(designator.Text, springs.GetStringValue(0, row));
        EXPECT_EQ(sheet.Cell(7 + row, 3)->Number, springs.GetIntValue(1, row));
        // Grid columns 3 to 8 land in sheet columns 5 to 10: one step because the sheet counts
        // from 1, one for the leading row number. The expected value takes the same way through
        // the eight-digit text as the exported one, since the unrounded table value could differ.
        for (int column = 3; column <= 8; ++column)
            EXPECT_EQ(sheet.Cell(7 + row, column + 2)->Number,
                      TextToFloat(FloatToStrG8(springs.GetFloatValue(column, row))));
    }
    EXPECT_EQ(sheet.Text(8, 2), "3");
    // The beams' axes code leads their spring rows.
    const TReadSheet& beams = reader.Sheet("Dist.Springs_Beams");
    // The direction code takes column 2 here, which moves the beam designator to column 3.
    EXPECT_EQ(beams.Cell(8, 2)->Number, 1);
    EXPECT_EQ(beams.Text(8, 3), "3");
    // K8 is the section rotation of the second beam.
    EXPECT_EQ(reader.Sheet("Beam_Connectivity").Cell(8, 11)->Number, 12.5);
}

TEST_F(LayoutWorkbookExport, TheExportTidiesTheLayoutAndMarksTheModelOnlyWhenThatChangedIt) {
    // The reference is taken once but used after GroupData has been replaced for each case, so the
    // tables must stay valid when the model changes.
    TMainTables& t = MainTables();
    struct TCase {
        const char* Name;
        // Called within the loop, after the new model is in place. Model() looks up GroupData at
        // each call, so the lambda fills the model of its own case.
        std::function<void()> Arrange;
        const char* Sheet;
        int Rows;    // data rows written and the count in I1 (empty when 0)
        bool Marked; // the model marked changed
        std::function<void(const TReadSheet&)> Check;
    };
    const TCase cases[] = {
        {"fewer coordinates than sub-groups",
         [&] {
             FillLayout2D(Model(), 5);
             t.Pile2DXY->SetRowCount(3);
         },
         "2D_Layout", 5, true,
         [&](const TReadSheet& s) {
             // The shorter table grows to the longer one, whichever that is: 3 coordinates and 5
             // sub-groups give 5 rows in both, 4 and 3 give 4.
             EXPECT_EQ(t.Pile2DXY->RowCount(), 5);
             EXPECT_EQ(t.PileGroup2D->RowCount(), 5);
             EXPECT_EQ(Model().NPILESG, 5);
             // Row 11 is the fifth data row, one of the two added to the coordinates, and its X is
             // 0.
             EXPECT_EQ(s.Cell(11, 2)->Number, 0); // a default row
         }},
        {"more coordinates than sub-groups",
         [&] {
             FillLayout2D(Model(), 3);
             t.Pile2DXY->SetRowCount(4);
         },
         "2D_Layout", 4, true, [&](const TReadSheet&) { EXPECT_EQ(t.PileGroup2D->RowCount(), 4); }},
        {"no axial reduction factor",
         [&] {
             FillLayout3D(Model(), 3);
             Model().RFAL = 0;
             t.PileGroup3D->SetFloatValue(12, 1, 0.6);
         },
         "3D_Layout", 3, true,
         [&](const TReadSheet& s) {
             // The 0.6 set above is replaced in the table as well as in the sheet: with RFAL 0 the
             // factor becomes 1, which leaves the axial load unreduced.
             EXPECT_EQ(t.PileGroup3D->GetFloatValue(12, 1), 1);
             EXPECT_EQ(s.Cell(8, 21)->Number, 1);
         }},
        {"no multipliers",
         [&] {
             FillLayout3D(Model(), 3);
             Model().IFA = 0;
         },
         "3D_Layout", 3, true,
         [&](const TReadSheet& s) {
             // Columns 17 to 20 are the p- and y-multipliers in both directions; 1 has no effect.
             for (int column = 17; column <= 20; ++column)
                 EXPECT_EQ(s.Cell(7, column)->Number, 1);
         }},
        {"no curves of axial load or torque, no sets along depth",
         [&] {
             FillLayout3D(Model(), 2);
             Model().KAX = Model().KTM = Model().IFAD = 0;
         },
         "3D_Layout", 2, true,
         [&](const TReadSheet& s) {
             // These columns hold the axial load-settlement set, the torque-rotation set and the
             // set of reduction factors along depth; 0 means that none is assigned.
             for (int column : {13, 14, 22})
                 EXPECT_EQ(s.Cell(8, column)->Number, 0);
             EXPECT_EQ(t.PileGroup3D->GetIntValue(14, 1), 0);
         }},
        {"no axial curves in 2-D",
         [&] {
             FillLayout2D(Model(), 2);
             Model().KAX = 0;
         },
         "2D_Layout", 2, true, [&](const TReadSheet& s) { EXPECT_EQ(s.Cell(7, 10)->Number, 0); }},
        {"a tidy model", [&] { FillLayout3D(Model(), 3); }, "3D_Layout", 3, false,
         [](const TReadSheet&) {}},
        {"no piles",
         [&] {
             // Set by hand because no fill function is used here. Empty tables already agree, so
             // the export has nothing to tidy and leaves the mark alone.
             Model().K2D3D = 2;
             t.Pile2DXY->SetRowCount(0);
             t.PileGroup2D->SetRowCount(0);
         },
         "2D_Layout", 0, false, [&](const TReadSheet&) { EXPECT_EQ(Model().NPILESG, 0); }},
    };
    for (const TCase& c : cases) {
        GroupData = NewFileModel();
        c.Arrange();
        // Filling the model may itself set the mark. It is cleared just before the export, so that
        // what is read afterwards comes from the export alone.
        fServices.SetDataChanged(false);
        const TWorkbookReader reader = Exported();
        const TReadSheet& sheet = reader.Sheet(c.Sheet);
        EXPECT_EQ(fServices.DataChanged(), c.Marked) << c.Name;
        if (c.Rows > 0) {
            ASSERT_NE(sheet.Cell(1, 9), nullptr) << c.Name;
            EXPECT_EQ(sheet.Cell(1, 9)->Number, c.Rows) << c.Name;
            // Column A numbers the rows, so the last data row repeats the count: with 5 rows A11
            // holds 5, and A12 must be empty.
            EXPECT_EQ(sheet.Cell(6 + c.Rows, 1)->Number, c.Rows) << c.Name;
        } else {
            // As on the spring sheets, a count of none leaves its cell out.
            EXPECT_EQ(sheet.Cell(1, 9), nullptr) << c.Name;
        }
        EXPECT_EQ(sheet.Cell(7 + c.Rows, 1), nullptr) << c.Name;
        EXPECT_EQ(reader.Sheet("Parameters").Text(16, 3), c.Rows > 0 ? " Yes " : " None ")
            << c.Name;
        // Runs before the second export, so it sees the tables as the first one left them.
        c.Check(sheet);
        // Exported again, the model is tidy.
        fServices.SetDataChanged(false);
        // The returned reader is not needed. What counts is that a second export finds nothing
        // left to change; if it did, every export would mark the model as changed.
        Exported();
        EXPECT_FALSE(fServices.DataChanged()) << c.Name;
    }
    EXPECT_TRUE(fMessages.Texts().empty());
}

TEST_F(LayoutWorkbookExport, AWorkbookThatCannotBeWrittenIsReported) {
    FillLayout3D(Model(), 2);
    // The subfolder is not created beforehand, so the file cannot be written there.
    EXPECT_FALSE(GroupLayoutToExcel(Model(), MainTables(), fDir.File("missing/Layout.xlsx")));
    ASSERT_EQ(fMessages.Texts().size(), 1u);
    // rfind from position 0 compares the beginning only, which leaves the reason after the
    // carriage return open.
    EXPECT_EQ(fMessages.Texts().front().rfind("Export to Excel failed.\r", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(fDir.File("missing/Layout.xlsx")));
}

} // namespace
