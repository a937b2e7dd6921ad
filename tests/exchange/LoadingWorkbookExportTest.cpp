/*
 * Exports the load cases and combinations of a model to .xlsx and checks the sheets by reading the
 * saved workbook back. A test creates a model, sets the number of cases, fills the case tables and
 * calls Exported(), which writes the workbook and opens it. The case tables and the counts and
 * flags in LoadCases are separate global data, so a test has to set both where the export uses
 * both. Cells are mostly compared as the text the import would see, and directly where formula,
 * bold type, number type or absence matters.
 */
#include "exchange/CellReferences.h"
#include "exchange/ImportCells.h"
#include "exchange/LoadingWorkbook.h"
#include "exchange/WorkbookReader.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/FileModel.h"
#include "support/LoadingWorkbookModels.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

namespace {

class LoadingWorkbookExport : public ::testing::Test {
protected:
    void SetUp() override { GroupData = NewFileModel(); }
    void TearDown() override { GroupData.reset(); }

    static TGroupData& Model() { return *GroupData; }

    // The model is replaced before the settings are made, so nothing carries over from an earlier
    // model in the same test.
    static void NewModel(int mode, int flexCap = 0, bool kips = false) {
        GroupData = NewFileModel();
        Model().K2D3D = mode;
        Model().FLEXCAP = flexCap;
        Model().UseKipsLoading = kips ? 1 : 0;
    }

    // Writes Loading1.xlsx, Loading2.xlsx and so on, and leaves the export's remarks in fRemarks.
    // Sheets are taken from the reader by reference, so a caller keeps the returned reader in a
    // variable while it uses them.
    TWorkbookReader Exported() {
        const std::string path = fDir.File("Loading" + std::to_string(++fFiles) + ".xlsx");
        const std::optional<std::string> remarks = LoadingToExcel(Model(), MainTables(), path);
        EXPECT_TRUE(remarks);
        // EXPECT_TRUE does not stop the test, so a failed export still gets here, and value_or
        // avoids reading an optional that is empty.
        fRemarks = remarks.value_or("");
        return TWorkbookReader(path);
    }

    TTempDir fDir;
    int fFiles = 0;
    std::string fRemarks;
    TRecordingMainServices fServices;
    TRecordingMessageSink fMessages;
};

// A cell as the import reads it ("3", "0.05", "ALL"); empty for none.
std::string At(const TReadSheet& sheet, const char* cell) {
    // "H10" is parsed to row 10, column 8. Reading through TImportSheet checks the cell in the
    // form the import would take it.
    int row = 0, column = 0;
    EXPECT_TRUE(ParseCellName(cell, row, column)) << cell;
    return TImportSheet(sheet).Text(row, column);
}

// Both column numbers count from 1 and are included, so columns 1 to 4 give four texts. A cell
// that is missing gives an empty text and so differs from a written "0".
std::vector<std::string> Row(const TReadSheet& sheet, int row, int first, int last) {
    std::vector<std::string> texts;
    for (int column = first; column <= last; ++column)
        texts.push_back(TImportSheet(sheet).Text(row, column));
    return texts;
}

// The case's soil movements: one row a factor Y, all piles.
void SetSoilMoves(int caseNumber, const std::vector<double>& factors) {
    // Case numbers start at 1, but the row of a case in LoadCases starts at 0, hence the
    // caseNumber - 1 below.
    TGridTable& t = CaseTable(caseNumber, CaseCol::SoilMoves);
    t.SetRowCount(int(factors.size()));
    for (int r = 0; r < t.RowCount(); ++r) {
        t.SetStringValue(DistCol::Piles, r, "ALL");
        t.SetFloatValue(DistCol::FactorY, r, factors[std::size_t(r)]);
    }
    // Keeps the count in LoadCases equal to the rows of the case's own table.
    MainTables().LoadCases->SetIntValue(CaseCol::SoilMoveNumber, caseNumber - 1, t.RowCount());
}

struct TOrderCase {
    int Mode;
    int FlexCap;
    std::vector<std::string> Sheets; // from sheet 2
};

TEST_F(LoadingWorkbookExport, TheSheetsStandInTheOrderOfTheModelsCap) {
    // The second case has the cap flag set in 2-D and still expects the rigid set of sheets: the
    // flag adds the node, plate and beam sheets only in 3-D.
    const TOrderCase cases[] = {
        {3,
         0,
         {"Load_Cases", "Conc.Loads_3D", "Spec.Disp._3D", "Stiffness", "Incremental",
          "Dist.Loads_Piles_3D", "Soil_Move._3D", "Load_Comb", "Comb_Factors", "Comments"}},
        {2,
         1,
         {"Load_Cases", "Conc.Loads_2D", "Spec.Disp._2D", "Stiffness", "Incremental",
          "Dist.Loads_Piles_2D", "Soil_Move._2D", "Load_Comb", "Comb_Factors", "Comments"}},
        {3,
         1,
         {"Load_Cases", "Conc.Loads_3D", "Dist.Loads_Piles_3D", "Soil_Move._3D", "Spec.Disp._Nodes",
          "Conc.Loads_Nodes", "Dist.Loads_Plates", "Dist.Loads_Beams", "Conc.Loads_Beams",
          "Load_Comb", "Comb_Factors", "Comments"}},
    };
    for (const TOrderCase& c : cases) {
        NewModel(c.Mode, c.FlexCap);
        const TWorkbookReader reader = Exported();
        std::vector<std::string> names = reader.SheetNames();
        ASSERT_EQ(names.front(), "Parameters");
        names.erase(names.begin());
        EXPECT_EQ(names, c.Sheets) << c.Mode << " " << c.FlexCap;
        const TReadSheet& p = reader.Sheet("Parameters");
        // Parameters lists the other sheets from row 16 down in column B, in workbook order, and
        // A1 of each sheet links back to it.
        for (std::size_t i = 0; i < c.Sheets.size(); ++i) {
            EXPECT_EQ(p.Text(16 + int(i), 2), c.Sheets[i]);
            EXPECT_EQ(reader.Sheet(c.Sheets[i]).Links.at("A1"), "Parameters!A1");
        }
    }
    // Loading3.xlsx is the third export of the loop, with the flexible cap. Its 12 sheets take
    // rows 16 to 27, so the last one stands in B27.
    EXPECT_EQ(At(TWorkbookReader(fDir.File("Loading3.xlsx")).Sheet("Parameters"), "B27"),
              "Comments");
}

TEST_F(LoadingWorkbookExport, AModelWithoutCasesGivesHeadingsOnly) {
    NewModel(3);
    SetCaseCount(Model(), 0, 0);
    const TWorkbookReader reader = Exported();
    const TReadSheet& p = reader.Sheet("Parameters");
    // Ten sheets are listed in rows 16 to 25. Without cases all are marked " None " except
    // Comments in row 25, which has content regardless of the model.
    for (int row = 16; row <= 25; ++row)
        EXPECT_EQ(p.Text(row, 3), row == 25 ? " Yes " : " None ") << p.Text(row, 2);
    for (const char* name : {"Load_Cases", "Load_Comb"}) {
        const TReadSheet& sheet = reader.Sheet(name);
        // With nothing to count, J1 is not written at all, and no data row starts in row 7, though
        // the headings are there.
        EXPECT_EQ(sheet.Cell(1, 10), nullptr) << name;
        EXPECT_EQ(sheet.Cell(7, 1), nullptr) << name;
        EXPECT_EQ(At(sheet, "A4"), "N");
    }
    EXPECT_EQ(At(reader.Sheet("Load_Cases"), "H1"), "Number of load cases");
    EXPECT_EQ(At(reader.Sheet("Conc.Loads_3D"), "C4"), "        FX        ");
    EXPECT_EQ(reader.Sheet("Conc.Loads_3D").Cell(7, 1), nullptr);
    // The ten factors of this sheet run from column M to V, and the 25 of the incremental sheet
    // from K to AI, so these are the last headings of each.
    EXPECT_EQ(At(reader.Sheet("Stiffness"), "V4"), "Factor 10");
    EXPECT_EQ(At(reader.Sheet("Incremental"), "AI4"), "Factor 25");
}

TEST_F(LoadingWorkbookExport, HeadingsCaptionsAndNotesAreTheWorkbooksOwn) {
    NewModel(3, 0, true);
    SetCaseCount(Model(), 1, 0);
    const TWorkbookReader reader = Exported();
    const TReadSheet& cases = reader.Sheet("Load_Cases");
    EXPECT_EQ(Row(cases, 4, 8, 11),
              (std::vector<std::string>{"Print", "Print", "Specify", "Foundation"}));
    EXPECT_EQ(Row(cases, 5, 11, 14),
              (std::vector<std::string>{"Stiffness", "Analysis", "Loads", "Movement"}));
    // Where row 5 carries a second heading line the caption stands in row 6.
    EXPECT_EQ(cases.Cell(6, 19)->Formula.rfind("=IF(Parameters!$C$4=\"EN\",\"(in)\"", 0), 0u);
    // This is the cell whose formula was checked above: rfind with position 0 tests only how the
    // formula starts. The stored result beside it must already be "(in)" for a reader that does
    // not calculate.
    EXPECT_EQ(At(cases, "S6"), "(in)");
    EXPECT_TRUE(cases.Cell(4, 2)->Bold);
    EXPECT_FALSE(cases.Cell(4, 25)->Bold); // Y stands outside the heading block
    EXPECT_EQ(At(reader.Sheet("Conc.Loads_3D"), "C5"), "(kips)");
    EXPECT_EQ(At(reader.Sheet("Conc.Loads_3D"), "I5"), "(ft)");
    // Radians are the same in either unit system, so this caption is plain text and not a formula
    // that switches on Parameters.
    EXPECT_EQ(At(reader.Sheet("Spec.Disp._3D"), "I5"), "(rad)");
    EXPECT_TRUE(reader.Sheet("Spec.Disp._3D").Cell(5, 9)->Formula.empty());
    const TReadSheet& comments = reader.Sheet("Comments");
    EXPECT_EQ(At(comments, "C8"),
              "Conc.Loads, Spec.Disp, Stiffness, Incremental, Dist.Load_Piles and Soil_Move");
    EXPECT_EQ(At(comments, "B13"), "ix ");
    EXPECT_EQ(At(comments, "C13"), "Data in all pages start in Row 7");
    EXPECT_EQ(At(reader.Sheet("Parameters"), "D3"),
              "(Enter 2D for 2D-Analysis, or 3D for 3D-Analysis)");
}

TEST_F(LoadingWorkbookExport, BlocksOfACaseFollowEachOtherWithOneEmptyRowAfter) {
    NewModel(3);
    FillLoading(
        Model(),
        {.Cases = 2, .ConcLoads = 1, .DistLoads = 0, .SoilMoves = 0, .Combs = 1, .CombFactors = 3});
    // Gives the cases different numbers of rows after FillLoading left them with none. Case 1
    // takes sheet row 7, row 8 stays empty, and case 2 takes rows 9 and 10.
    SetSoilMoves(1, {1.5});
    SetSoilMoves(2, {2.5, 3.5});
    const TWorkbookReader reader = Exported();
    const TReadSheet& soil = reader.Sheet("Soil_Move._3D");
    EXPECT_EQ(Row(soil, 7, 1, 4), (std::vector<std::string>{"1", "1", "0", "ALL"}));
    EXPECT_EQ(soil.Cell(8, 1), nullptr);
    EXPECT_EQ(Row(soil, 9, 1, 2), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Row(soil, 10, 1, 2), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(At(soil, "H10"), "3.5");
    EXPECT_EQ(soil.Cell(11, 1), nullptr);
    const TReadSheet& p = reader.Sheet("Parameters");
    // A sheet's row in the list is 14 plus its place in the workbook, with Parameters as the
    // first: Soil_Move._3D is the eighth sheet and stands in row 22.
    EXPECT_EQ(p.Text(14 + 8, 2), "Soil_Move._3D");
    EXPECT_EQ(p.Text(14 + 8, 3), " Yes ");
    EXPECT_EQ(p.Text(14 + 7, 3), " None "); // no distributed loads
    const TReadSheet& factors = reader.Sheet("Comb_Factors");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(Row(factors, 6 + n, 1, 2), (std::vector<std::string>{"1", std::to_string(n)}));
    EXPECT_EQ(At(reader.Sheet("Load_Cases"), "J1"), "2");
    EXPECT_EQ(At(reader.Sheet("Load_Comb"), "J1"), "1");
    // Column N holds a flag and not a count: case 2 has two soil movement rows and still shows 1.
    EXPECT_EQ(At(reader.Sheet("Load_Cases"), "N8"), "1"); // soil movements of case 2
    EXPECT_EQ(At(reader.Sheet("Load_Cases"), "M8"), "0");
}

TEST_F(LoadingWorkbookExport, ASpecifiedForceIsWrittenInKipsBesideZeroDisplacement) {
    NewModel(2, 0, true);
    SetCaseCount(Model(), 1);
    // One record holds flags, displacements, forces and other values at fixed places. The 0.25 is
    // set so that the test can tell whether a displacement is dropped when its flag asks for a
    // force.
    std::vector<double> record(21, 0.0);
    record[1] = 1;    // Y: a force
    record[8] = 0.25; // Y displacement, not in use
    record[9] = 3000;
    record[18] = 4.5;
    SetCaseRows(1, CaseCol::DispLoads, CaseCol::SpecifiedDisp, {record}, DispLoadCol::Values);
    const TWorkbookReader reader = Exported();
    const TReadSheet& disp = reader.Sheet("Spec.Disp._2D");
    // The flag 1 comes out in column E, the unused 0.25 as 0 in F, and the force 3000 as 3 kips in
    // G. The 4.5 in K is not scaled.
    EXPECT_EQ(Row(disp, 7, 1, 12), (std::vector<std::string>{"1", "0", "0", "0", "1", "0", "3", "0",
                                                             "0", "0", "4.5", "0"}));
    EXPECT_EQ(disp.Cell(8, 1), nullptr);
}

// The export tells the kind of stiffness by the number of rows in the case's table: 13 rows are
// the elastic option with one factor, 10 rows are ten plain factors.
TEST_F(LoadingWorkbookExport, TheStiffnessRowFollowsTheLayoutOfTheTable) {
    NewModel(3);
    SetCaseCount(Model(), 3);
    // Case 1: the equivalent elastic option of one factor, target Rot.y.
    std::vector<std::vector<double>> elastic{{1.5},   {0}, {5}, {0},  {0}, {0}, {0},
                                             {0.002}, {0}, {5}, {10}, {1}, {1}};
    SetCaseRows(1, CaseCol::FoundStiff, CaseCol::FoundStiffNumber, elastic);
    // Case 2: eleven rows fit neither layout; case 3: ten factors.
    SetCaseRows(2, CaseCol::FoundStiff, CaseCol::FoundStiffNumber,
                std::vector(11, std::vector{1.0}));
    std::vector<std::vector<double>> ten;
    for (int j = 1; j <= 10; ++j)
        ten.push_back({0.5 * j});
    SetCaseRows(3, CaseCol::FoundStiff, CaseCol::FoundStiffNumber, ten);
    const TWorkbookReader reader = Exported();
    const TReadSheet& s = reader.Sheet("Stiffness");
    // The table's order is not the sheet's: the factor 1.5, first in the table, is written last in
    // column M, and the 0.002 from its eighth row lands in I. Column L holds the number of
    // factors.
    EXPECT_EQ(Row(s, 7, 1, 13), (std::vector<std::string>{"1", "2", "0", "1", "0", "1", "5", "0",
                                                          "0.002", "5", "10", "1", "1.5"}));
    // Factor columns not in use are filled with zeros up to V, the tenth, and nothing follows
    // them.
    EXPECT_EQ(Row(s, 7, 14, 22), std::vector<std::string>(9, "0"));
    EXPECT_EQ(s.Cell(7, 23), nullptr);
    // Case 2 takes no row in the sheet. Row 8 is the empty one after case 1, and case 3 follows
    // directly in row 9.
    EXPECT_EQ(s.Cell(8, 1), nullptr);
    EXPECT_EQ(Row(s, 9, 1, 2), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(At(s, "L9"), "10");
    EXPECT_EQ(At(s, "V9"), "5");
    EXPECT_EQ(Row(s, 9, 4, 11), std::vector<std::string>(8, "0"));
    // The case that is left out does not fail the export; it is named in the remarks instead,
    // which end with a carriage return.
    EXPECT_EQ(fRemarks, "Foundation stiffness of load case(s) 2 could not be exported\r");
    EXPECT_EQ(At(reader.Sheet("Load_Cases"), "K7"), "1");
}

TEST_F(LoadingWorkbookExport, PushOverFactorsAreCountedFromTheTable) {
    NewModel(3);
    SetCaseCount(Model(), 1);
    SetCaseRows(1, CaseCol::PushOverFactors, CaseCol::PushOverNumber, {{0.5}, {1}, {1.5}});
    TGridTable& cases = *MainTables().LoadCases;
    cases.SetIntValue(CaseCol::PushOverKode, 0, 1);
    // The table has 3 rows, and the sheet must show 3 in column C and three factors from K on,
    // whatever this count says.
    cases.SetIntValue(CaseCol::PushOverNumber, 0, 7); // disagrees with the table
    // The third of the constant flags, two columns after ConstantUx, comes out in column F, two
    // after D.
    cases.SetIntValue(CaseCol::ConstantUx + 2, 0, 1);
    const TWorkbookReader reader = Exported();
    const TReadSheet& inc = reader.Sheet("Incremental");
    EXPECT_EQ(Row(inc, 7, 1, 13), (std::vector<std::string>{"1", "1", "3", "0", "0", "1", "0", "0",
                                                            "0", "0", "0.5", "1", "1.5"}));
    // Unlike the stiffness row, this one is not padded with zeros: it ends at the last factor.
    EXPECT_EQ(inc.Cell(7, 14), nullptr);
    EXPECT_TRUE(inc.Cell(7, 2)->IsNumber);
}

TEST_F(LoadingWorkbookExport, CapLoadsOfAKipsModelAreWrittenInKips) {
    NewModel(3, 1, true);
    SetCaseCount(Model(), 1);
    TGridTable& nodal = CaseTable(1, CaseCol::NodalLoads);
    nodal.SetRowCount(1);
    nodal.SetStringValue(0, 0, "ALL");
    nodal.SetFloatValue(5, 0, 12000);
    // The count in LoadCases is set with the table row, as both tables of this test need it to
    // match.
    MainTables().LoadCases->SetIntValue(CaseCol::NodalLoadNumber, 0, 1);
    TGridTable& beams = CaseTable(1, CaseCol::BeamLoads);
    beams.SetRowCount(1);
    beams.SetStringValue(0, 0, "4");
    // With kips in use, 50 is written as 0.05 per inch and the nodal 12000 above as 12, both
    // divided by 1000.
    beams.SetFloatValue(4, 0, 50);
    beams.SetIntValue(9, 0, 1);
    MainTables().LoadCases->SetIntValue(CaseCol::BeamLoadNumber, 0, 1);
    const TWorkbookReader reader = Exported();
    EXPECT_EQ(Row(reader.Sheet("Conc.Loads_Nodes"), 7, 1, 8),
              (std::vector<std::string>{"1", "1", "ALL", "0", "0", "0", "0", "12"}));
    EXPECT_EQ(Row(reader.Sheet("Dist.Loads_Beams"), 7, 1, 8),
              (std::vector<std::string>{"1", "1", "1", "4", "0", "0", "0", "0.05"}));
    EXPECT_EQ(At(reader.Sheet("Dist.Loads_Beams"), "G5"), "(kips/in)");
    const TReadSheet& p = reader.Sheet("Parameters");
    // With a flexible cap the same list rows belong to other sheets than with a rigid one: the
    // seventh sheet is now Conc.Loads_Nodes and the eighth Dist.Loads_Plates, which has no rows
    // here.
    EXPECT_EQ(p.Text(14 + 7, 3), " Yes ");  // Conc.Loads_Nodes
    EXPECT_EQ(p.Text(14 + 8, 3), " None "); // Dist.Loads_Plates
}

} // namespace
