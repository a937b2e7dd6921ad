/*
 * Checks that a loading written to an Excel workbook comes back into the model through
 * LoadingFromExcel, and that a faulty workbook is refused without a trace. A test fills the
 * current model, saves it with Saved(), which may edit the workbook first, then alters or replaces
 * the model and calls Import() on the file. Model and tables are reached through the globals
 * GroupData and MainTables(), so the order matters: expected texts are taken before the model is
 * altered, and Import() writes into whichever model is current. The outcome is judged by the
 * returned bool, the last message, the data-changed flag and a text dump of the loading.
 */
#include "exchange/LoadingWorkbook.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/VersionTags.h"
#include "support/FileModel.h"
#include "support/LoadingWorkbookModels.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TEdit = std::function<void(TWorkbook&)>;
using TLoadingTexts = std::map<std::string, std::vector<std::vector<std::string>>>;

class LoadingWorkbookImport : public ::testing::Test {
protected:
    // Each test starts from a new global model, and TearDown drops it so that nothing carries over
    // into the next test.
    void SetUp() override { GroupData = NewFileModel(); }
    void TearDown() override { GroupData.reset(); }

    static TGroupData& Model() { return *GroupData; }

    // Replaces the global model, so a loading filled in earlier is gone and has to be filled again
    // after this call. The defaults give a rigid cap in pounds and English units.
    static void NewModel(int mode, int flexCap = 0, bool kips = false, bool si = false) {
        GroupData = NewFileModel();
        Model().SetSIUnits(si);
        Model().K2D3D = mode;
        Model().FLEXCAP = flexCap;
        Model().UseKipsLoading = kips ? 1 : 0;
    }

    // The workbook of the current model, changed by `edit`, saved.
    std::string Saved(const TEdit& edit = nullptr) {
        // The edit works on the workbook in memory after it was built, so the model itself keeps
        // its values.
        TLoadingWorkbook workbook = LoadingWorkbook(Model(), MainTables());
        if (edit)
            edit(workbook.Book.Workbook());
        // The counter gives every save in a test its own file, Loading1.xlsx, Loading2.xlsx and so
        // on, so a loop does not write over an earlier workbook.
        const std::string path = fDir.File("Loading" + std::to_string(++fFiles) + ".xlsx");
        workbook.Book.Save(path);
        return path;
    }

    // Flag and messages are cleared first, so that DataChanged() and Message() afterwards speak of
    // this import alone and not of the filling or saving before it.
    bool Import(const std::string& path) {
        fServices.SetDataChanged(false);
        fMessages.Clear();
        return LoadingFromExcel(Model(), MainTables(), path);
    }

    // The last message of the import, or an empty text if there was none; failed assertions print
    // it as the reason.
    std::string Message() const {
        return fMessages.Texts().empty() ? "" : fMessages.Texts().back();
    }

    TTempDir fDir;
    int fFiles = 0;
    TRecordingMainServices fServices;
    TRecordingMessageSink fMessages;
};

// The sheet must exist in the book, because the pointer is dereferenced at once. Rows and columns
// of a worksheet count from 1, row first: (7, 3) is cell C7.
TWorksheet& SheetOf(TWorkbook& book, const char* name) {
    return *book.Worksheet(name);
}

// Row `to` of the sheet := a copy of row `from`, column A := number.
void CopyRow(TWorksheet& sheet, int from, int to, int number) {
    // The cells are gathered first, so that the sheet is not written to while its cells are being
    // walked.
    std::vector<std::pair<int, TCell>> cells;
    for (const auto& [place, cell] : sheet.Cells())
        if (place.first == from)
            cells.emplace_back(place.second, cell);
    for (const auto& [column, cell] : cells) {
        if (const std::string* text = cell.Text())
            sheet.SetText(to, column, *text);
        else if (const double* number = cell.Number())
            sheet.SetNumber(to, column, *number);
    }
    // Comes last because the copied row brought along its own column A, which this number has to
    // replace.
    sheet.SetNumber(to, 1, number);
}

// Grid tables take the column first and then the row, both from 0, the reverse of the worksheets'
// order.
std::vector<std::string> TableTextsOfColumn0(const TGridTable& table) {
    std::vector<std::string> texts;
    for (int row = 0; row < table.RowCount(); ++row)
        texts.push_back(table.GetStringValue(0, row));
    return texts;
}

// What the loading holds after an import that should change nothing.
TLoadingTexts Unchanged(const TGroupData& model) {
    return LoadingTexts(model);
}

// The loading as an import gives it back: the Version takes the release.
TLoadingTexts AsImported(TLoadingTexts texts) {
    // Entry 3 of the first "counts" row is the version text. The parameter is a copy, so the
    // caller's texts stay as they were written.
    texts["counts"][0][3] = GetProgramVersionReleaseUpper();
    return texts;
}

// One model setting to send through the workbook. Mode goes into K2D3D as 2 or 3, and Name labels
// a failure.
struct TRoundTrip {
    const char* Name;
    int Mode;
    int FlexCap;
    bool Kips;
    bool SI;
};

// Compares complete text dumps from before the export and after the import, so a value that is
// lost, shifted or scaled in either direction shows up in one comparison.
TEST_F(LoadingWorkbookImport, AnExportedLoadingReadsBackCellForCell) {
    const TRoundTrip trips[] = {
        {"3-D rigid cap", 3, 0, false, false},       {"2-D", 2, 0, false, false},
        {"3-D flexible cap", 3, 1, false, false},    {"3-D in kips", 3, 0, true, false},
        {"flexible cap in kips", 3, 1, true, false}, {"SI", 3, 0, false, true}};
    for (const TRoundTrip& trip : trips) {
        NewModel(trip.Mode, trip.FlexCap, trip.Kips, trip.SI);
        FillLoading(Model(), {.Cases = 4,
                              .ConcLoads = 3,
                              .DistLoads = 2,
                              .SoilMoves = 2,
                              .CapLoads = 3,
                              .Combs = 3,
                              .CombFactors = 3});
        // Taken before the model is cut down below; afterwards the filled loading exists in the
        // workbook alone.
        const TLoadingTexts written = LoadingTexts(Model());
        const std::string path = Saved();
        // Leaves the model different from the workbook, so that an import which did nothing could
        // not pass the comparison.
        SetCaseCount(Model(), 1, 1);
        ASSERT_TRUE(Import(path)) << trip.Name << ": " << Message();
        EXPECT_EQ(LoadingTexts(Model()), AsImported(written)) << trip.Name;
        // Lines of a message are separated by \r. The 4 and the 3 are the Cases and Combs filled
        // in above.
        EXPECT_EQ(Message(), "Import of Loading from Excel is completed\rNumber of Load Cases : 4\r"
                             "Number of Load Comb. : 3\rPlease check Imported Loading");
        EXPECT_TRUE(fServices.DataChanged()) << trip.Name;
    }
}

// What an import stores, the input file saves and reads back the same.
TEST_F(LoadingWorkbookImport, AnImportedLoadingSavesAndReopens) {
    for (int flexCap : {0, 1}) {
        NewModel(3, flexCap);
        Model().FileName = fDir.File("Model.tv12d");
        FillLoading(Model(), {.Cases = 4, .ConcLoads = 2, .CapLoads = 2, .Combs = 2});
        const std::string path = Saved();
        SetCaseCount(Model(), 1, 1);
        ASSERT_TRUE(Import(path)) << Message();
        // Dumped before GroupData is replaced by the reopened model, since the dump reads the
        // current one.
        TLoadingTexts imported = LoadingTextsInUse(Model());
        // The model's file contents pass through a string, from which a second model is built
        // under the same name.
        const std::string text = Model().FileBytes();
        GroupData = TGroupData::CreateFromText(fDir.File("Model.tv12d"), text);
        ASSERT_TRUE(GroupData);
        TLoadingTexts reopened = LoadingTextsInUse(Model());
        // The "counts" entry is left out of the comparison; the numbers of cases and combinations
        // are checked by themselves below.
        imported.erase("counts");
        reopened.erase("counts");
        EXPECT_EQ(reopened, imported) << flexCap;
        EXPECT_EQ(Model().NLCASES, 4);
        EXPECT_EQ(Model().NLCOMBS, 2);
    }
}

TEST_F(LoadingWorkbookImport, ARigidCapWorkbookTakesTheFlexibleCapOff) {
    NewModel(3);
    FillLoading(Model(), {});
    const std::string path = Saved();
    // The receiving model has the flexible cap on, so the 0 expected after the import has to come
    // from the workbook.
    NewModel(3, 1);
    ASSERT_TRUE(Import(path)) << Message();
    EXPECT_EQ(Model().FLEXCAP, 0);
    EXPECT_EQ(CaseTable(1, CaseCol::FoundStiff).RowCount(), 3); // a rigid-cap sheet was read
}

// Case k is given k rows, so a block that lands in the wrong case is betrayed by its row count.
TEST_F(LoadingWorkbookImport, BlocksGoToTheirCases) {
    NewModel(3);
    SetCaseCount(Model(), 2);
    for (int k = 1; k <= 2; ++k) {
        TGridTable& t = CaseTable(k, CaseCol::SoilMoves);
        t.SetRowCount(k);
        // The row count of the table and the number kept in the load-case row are separate values,
        // and a filled case needs both.
        MainTables().LoadCases->SetIntValue(CaseCol::SoilMoveNumber, k - 1, k);
    }
    const std::string path = Saved();
    // The second case is taken away, so the import has to set it up again before it can store the
    // block of that case.
    SetCaseCount(Model(), 1);
    ASSERT_TRUE(Import(path)) << Message();
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(MainTables().LoadCases->GetIntValue(CaseCol::SoilMoveNumber, k - 1), k);
        EXPECT_EQ(CaseTable(k, CaseCol::SoilMoves).RowCount(), k);
        // Each row also carries its case number, which must agree with the case whose table holds
        // it.
        EXPECT_EQ(CaseTable(k, CaseCol::SoilMoves).GetIntValue(DistCol::Case, 0), k);
    }
}

TEST_F(LoadingWorkbookImport, TwoEmptyCellsInColumnAEndABlockSheetAndStrayCasesAreIgnored) {
    NewModel(3);
    FillLoading(Model(), {.Cases = 2, .ConcLoads = 2, .Combs = 0});
    // Case 1 in rows 7 and 8, case 2 in row 10; then rows of no case, and
    // after two empty rows one that is not read.
    const std::string path = Saved([](TWorkbook& book) {
        TWorksheet& conc = SheetOf(book, "Conc.Loads_3D");
        // With two cases, the numbers 9 and 0 in rows 12 and 13 belong to no case. Rows 9 and 11
        // are single gaps and do not end the reading, while rows 14 and 15 together do. Had row 16
        // been read, case 1 would show 3 rows instead of 2.
        CopyRow(conc, 7, 12, 9);
        CopyRow(conc, 7, 13, 0);
        CopyRow(conc, 7, 16, 1);
    });
    ASSERT_TRUE(Import(path)) << Message();
    EXPECT_EQ(MainTables().LoadCases->GetIntValue(CaseCol::ConcLoadNumber, 0), 2);
    EXPECT_EQ(MainTables().LoadCases->GetIntValue(CaseCol::ConcLoadNumber, 1), 1);
    EXPECT_EQ(CaseTable(1, CaseCol::ConcLoads).RowCount(), 2);
}

// The model keeps pounds although it is set to kips, so the 3000 must return as 3000; a factor of
// 1000 applied in one direction only would give 3 or 3000000.
TEST_F(LoadingWorkbookImport, ASpecifiedForceComesBackInPoundsAndTheConcentratedLoadStays) {
    NewModel(2, 0, true);
    SetCaseCount(Model(), 1);
    std::vector<double> record(21, 0.0);
    record[1] = 1;
    record[9] = 3000;
    SetCaseRows(1, CaseCol::DispLoads, CaseCol::SpecifiedDisp, {record}, DispLoadCol::Values);
    // A concentrated load in the same case shows that importing the specified force neither
    // replaces it nor counts towards it.
    SetCaseRows(1, CaseCol::ConcLoads, CaseCol::ConcLoadNumber, {{0, 500}});
    const std::string path = Saved();
    SetCaseCount(Model(), 1);
    ASSERT_TRUE(Import(path)) << Message();
    const TGridTable& disp = CaseTable(1, CaseCol::DispLoads);
    ASSERT_EQ(disp.RowCount(), 1);
    EXPECT_EQ(disp.GetIntValue(1, 0), 1);
    EXPECT_DOUBLE_EQ(disp.GetFloatValue(9, 0), 3000);
    EXPECT_EQ(MainTables().LoadCases->GetIntValue(CaseCol::SpecifiedDisp, 0), 1);
    EXPECT_EQ(MainTables().LoadCases->GetIntValue(CaseCol::ConcLoadNumber, 0), 1);
    EXPECT_DOUBLE_EQ(CaseTable(1, CaseCol::ConcLoads).GetFloatValue(1, 0), 500);
}

TEST_F(LoadingWorkbookImport, TheEquivalentElasticOptionComesBackWithItsTarget) {
    NewModel(3);
    SetCaseCount(Model(), 1);
    // Thirteen rows of one value each. Row 7, counted from 0, holds the target 0.002, and rows 3
    // to 6 and 8 are zeros that must come back as zeros.
    SetCaseRows(1, CaseCol::FoundStiff, CaseCol::FoundStiffNumber,
                {{1.5}, {1}, {5}, {0}, {0}, {0}, {0}, {0.002}, {0}, {5}, {10}, {1}, {1}});
    const std::string path = Saved();
    SetCaseCount(Model(), 1);
    ASSERT_TRUE(Import(path)) << Message();
    const TGridTable& table = CaseTable(1, CaseCol::FoundStiff);
    ASSERT_EQ(table.RowCount(), 13);
    EXPECT_DOUBLE_EQ(table.GetFloatValue(0, 7), 0.002);
    for (int row : {3, 4, 5, 6, 8})
        EXPECT_EQ(table.GetFloatValue(0, row), 0) << row;
    EXPECT_EQ(MainTables().LoadCases->GetIntValue(CaseCol::FoundStiffNumber, 0), 13);
    // The test does not set ComputeStiff directly; the 2 has to result from the helper, the export
    // and the import.
    EXPECT_EQ(MainTables().LoadCases->GetIntValue(CaseCol::ComputeStiff, 0), 2);
}

TEST_F(LoadingWorkbookImport, PushOverFactorsComeBackCounted) {
    NewModel(3);
    SetCaseCount(Model(), 1);
    SetCaseRows(1, CaseCol::PushOverFactors, CaseCol::PushOverNumber, {{0.5}, {1}, {1.5}});
    // SetCaseRows is given the table and its number column, so this code is set separately.
    MainTables().LoadCases->SetIntValue(CaseCol::PushOverKode, 0, 1);
    const std::string path = Saved();
    SetCaseCount(Model(), 1);
    ASSERT_TRUE(Import(path)) << Message();
    EXPECT_EQ(MainTables().LoadCases->GetIntValue(CaseCol::PushOverNumber, 0), 3);
    // Compared as texts, so the whole factor must read "1" and not "1.0".
    EXPECT_EQ(TableTextsOfColumn0(CaseTable(1, CaseCol::PushOverFactors)),
              (std::vector<std::string>{"0.5", "1", "1.5"}));
}

// One nodal and one beam load, each with its own number in the load-case row. With kips in the
// workbook, a missed conversion on the way back would turn 12000 into 12 and 50 into 0.05.
TEST_F(LoadingWorkbookImport, CapLoadsOfAKipsWorkbookComeBackInPounds) {
    NewModel(3, 1, true);
    SetCaseCount(Model(), 1);
    TGridTable& nodal = CaseTable(1, CaseCol::NodalLoads);
    nodal.SetRowCount(1);
    nodal.SetFloatValue(5, 0, 12000);
    MainTables().LoadCases->SetIntValue(CaseCol::NodalLoadNumber, 0, 1);
    TGridTable& beams = CaseTable(1, CaseCol::BeamLoads);
    beams.SetRowCount(1);
    beams.SetFloatValue(4, 0, 50);
    MainTables().LoadCases->SetIntValue(CaseCol::BeamLoadNumber, 0, 1);
    const std::string path = Saved();
    SetCaseCount(Model(), 1);
    ASSERT_TRUE(Import(path)) << Message();
    EXPECT_DOUBLE_EQ(CaseTable(1, CaseCol::NodalLoads).GetFloatValue(5, 0), 12000);
    EXPECT_DOUBLE_EQ(CaseTable(1, CaseCol::BeamLoads).GetFloatValue(4, 0), 50);
}

// The workbook comes from an SI model and goes into an English one, so the units have to be those
// of the workbook and not of the receiving model.
TEST_F(LoadingWorkbookImport, AnSIWorkbookIsConvertedIntoAnEnglishModel) {
    NewModel(3, 0, false, true);
    FillLoading(Model(), {.Cases = 1, .ConcLoads = 1, .DistLoads = 1, .Combs = 0});
    const std::string path = Saved([](TWorkbook& book) {
        // Known SI numbers are put straight into the cells, which makes the expected results
        // independent of the export. The last one, 0.75, is a factor without a unit and must
        // arrive unconverted.
        SheetOf(book, "Load_Cases").SetNumber(7, 19, 0.001);
        SheetOf(book, "Conc.Loads_3D").SetNumber(7, 9, 2);
        SheetOf(book, "Conc.Loads_3D").SetNumber(7, 3, 1);
        SheetOf(book, "Dist.Loads_Piles_3D").SetNumber(7, 8, 0.75);
    });
    NewModel(3);
    ASSERT_TRUE(Import(path)) << Message();
    EXPECT_NEAR(MainTables().LoadCases->GetFloatValue(CaseCol::TolCapDeflection, 0), 0.039370007874,
                1e-15);
    EXPECT_NEAR(CaseTable(1, CaseCol::ConcLoads).GetFloatValue(ConcLoadCol::PointX, 0), 6.561667979,
                1e-12);
    EXPECT_NEAR(CaseTable(1, CaseCol::ConcLoads).GetFloatValue(0, 0), 224.808943871, 1e-9);
    EXPECT_EQ(CaseTable(1, CaseCol::DistLoads).GetFloatValue(DistCol::FactorY, 0), 0.75);
}

// The largest number of combinations that is accepted; one more is refused in the test of refused
// workbooks.
TEST_F(LoadingWorkbookImport, TwoHundredCombinationsImport) {
    NewModel(3);
    FillLoading(Model(), {.Cases = 2, .Combs = 1, .CombFactors = 1});
    const std::string path = Saved([](TWorkbook& book) {
        // Combination k stands in row 6 + k, so the 200th is in row 206. CopyRow changes column A
        // alone, which is why the last combination still bears the name "Comb 1".
        for (int k = 2; k <= 200; ++k)
            CopyRow(SheetOf(book, "Load_Comb"), 7, 6 + k, k);
    });
    ASSERT_TRUE(Import(path)) << Message();
    EXPECT_EQ(Model().NLCOMBS, 200);
    EXPECT_EQ(MainTables().LoadComb->RowCount(), 200);
    EXPECT_EQ(MainTables().LoadComb->GetStringValue(CombCol::Name, 199), "Comb 1");
}

// One way to spoil a good workbook, with the exact message the import must then give.
struct TRefusal {
    const char* Name;
    TEdit Edit;
    std::string Message;
};

TEST_F(LoadingWorkbookImport, ARefusedWorkbookNamesTheFaultAndChangesNothing) {
    // Each edit is applied to a freshly built workbook of five cases, so a case meets its own
    // fault and no other. The messages name the cell by its Excel address: SetText(10, 4) is
    // reported as D10.
    const TRefusal refusals[] = {
        {"201 combinations",
         [](TWorkbook& book) {
             for (int k = 2; k <= 201; ++k)
                 CopyRow(SheetOf(book, "Load_Comb"), 7, 6 + k, k);
         },
         "There are more than 200 load combinations defined. Maximum allowed is 200.\rPlease "
         "check"},
        {"201 cases",
         [](TWorkbook& book) {
             // Starts at 6 because the filled loading already has cases 1 to 5 in rows 7 to 11.
             // Case 201 lands in row 207.
             for (int k = 6; k <= 201; ++k)
                 CopyRow(SheetOf(book, "Load_Cases"), 7, 6 + k, k);
         },
         "There are more than 200 load cases defined. Maximum allowed is 200.\rPlease check"},
        {"no cases", [](TWorkbook& book) { SheetOf(book, "Load_Cases").SetText(7, 1, ""); },
         "No load cases are defined in the current file\rPlease check"},
        {"a text for a number",
         [](TWorkbook& book) { SheetOf(book, "Conc.Loads_3D").SetText(10, 4, "x"); },
         "The value \"x\" in cell D10 of sheet Conc.Loads_3D is not a number\rPlease check"},
        {"a stiffness option 3",
         [](TWorkbook& book) { SheetOf(book, "Stiffness").SetNumber(7, 2, 3); },
         "The value \"3\" in cell B7 of sheet Stiffness is not a foundation-stiffness option (0, "
         "1 or 2)\rPlease check"},
        {"a factor of case 6 of 5",
         [](TWorkbook& book) { SheetOf(book, "Comb_Factors").SetNumber(8, 3, 6); },
         "The value \"6\" in cell C8 of sheet Comb_Factors is not a load case (1 to 5)\rPlease "
         "check"},
        {"101 distributed loads of a case",
         [](TWorkbook& book) {
             // Row 7 is the first row of case 1, so rows 7 to 107 make 101 rows, and the fault is
             // reported at the last one, row 107.
             TWorksheet& dist = SheetOf(book, "Dist.Loads_Piles_3D");
             for (int row = 8; row <= 107; ++row)
                 CopyRow(dist, 7, row, 1);
         },
         "Row 107 of sheet Dist.Loads_Piles_3D gives load case 1 more than 100 rows (cell "
         "A107)\rPlease check"},
        {"a whole number of 2.5",
         [](TWorkbook& book) { SheetOf(book, "Load_Cases").SetNumber(7, 3, 2.5); },
         "The value \"2.5\" in cell C7 of sheet Load_Cases is not a whole number\rPlease check"},
        {"an empty cell", [](TWorkbook& book) { SheetOf(book, "Load_Comb").SetText(8, 8, ""); },
         "Cell H8 of sheet Load_Comb is empty\rPlease check"},
    };
    NewModel(3);
    FillLoading(Model(),
                {.Cases = 5, .ConcLoads = 2, .DistLoads = 2, .Combs = 2, .CombFactors = 2});
    for (const TRefusal& refusal : refusals) {
        // Must run while the model holds the five cases, since the edits count on their rows.
        const std::string path = Saved(refusal.Edit);
        // The model the workbook goes into holds another loading.
        FillLoading(Model(), {.Cases = 2, .Combs = 1});
        Model().FLEXCAP = 0;
        // A fixed version text. A successful import stores the release here, so an import that did
        // this before finding the fault would differ from `before`.
        Model().Version = "TORVI2022.12.6";
        const TLoadingTexts before = Unchanged(Model());
        EXPECT_FALSE(Import(path)) << refusal.Name;
        EXPECT_EQ(Message(), refusal.Message) << refusal.Name;
        EXPECT_EQ(LoadingTexts(Model()), before) << refusal.Name;
        EXPECT_FALSE(fServices.DataChanged()) << refusal.Name;
        // Brings back the five cases for the next workbook; without it, edits such as the factor
        // of case 6 of 5 would meet a loading of two cases and give other messages.
        FillLoading(Model(),
                    {.Cases = 5, .ConcLoads = 2, .DistLoads = 2, .Combs = 2, .CombFactors = 2});
    }
}

// The analysis mode the workbook states takes effect only with the loading.
TEST_F(LoadingWorkbookImport, ARefusedFlexibleCapWorkbookLeavesTheRigidCap) {
    NewModel(3, 1);
    // One row more than the 1000 a case may have. Data starts in row 7, so the 1001st row is row
    // 1007, the one named in the message.
    FillLoading(Model(), {.Cases = 2, .CapLoads = 1001, .Combs = 0});
    const std::string path = Saved();
    NewModel(3);
    FillLoading(Model(), {.Cases = 1, .Combs = 0});
    Model().Version = "TORVI2022.12.6";
    const TLoadingTexts before = LoadingTexts(Model());
    EXPECT_FALSE(Import(path));
    EXPECT_EQ(Message(), "Row 1007 of sheet Spec.Disp._Nodes gives load case 1 more than 1000 rows "
                         "(cell A1007)\rPlease check");
    EXPECT_EQ(Model().FLEXCAP, 0);
    EXPECT_EQ(LoadingTexts(Model()), before);
}

TEST_F(LoadingWorkbookImport, AWorkbookWithoutLoadCasesIsRefused) {
    NewModel(3);
    FillLoading(Model(), {});
    const TLoadingTexts before = LoadingTexts(Model());
    const std::string path = fDir.File("Frame.xlsx");
    // Saved without going through LoadingWorkbook, so the file has no Load_Cases sheet.
    TModelWorkbook(TModelWorkbookKind::Loading, Model()).Save(path);
    // Puts back the version recorded in `before`, so that the comparison at the end concerns the
    // import alone.
    Model().Version = before.at("counts")[0][3];
    EXPECT_FALSE(Import(path));
    EXPECT_EQ(Message(), "There is no Load_Cases sheet in the currrent file\rPlease check");
    EXPECT_EQ(LoadingTexts(Model()), before);
}

TEST_F(LoadingWorkbookImport, AWorkbookWithoutCombinationsEmptiesThem) {
    NewModel(3);
    FillLoading(Model(), {.Cases = 2, .Combs = 0});
    const std::string path = Saved();
    // Three combinations are present before the import, so a count of 0 afterwards shows that they
    // were removed and not just left alone.
    FillLoading(Model(), {.Cases = 2, .Combs = 3});
    ASSERT_TRUE(Import(path)) << Message();
    EXPECT_EQ(Model().NLCOMBS, 0);
    // Besides the count, the first table row must not keep the case number of a former
    // combination.
    EXPECT_EQ(MainTables().LoadComb->GetIntValue(CombCol::CaseNumber, 0), 0);
}

} // namespace
