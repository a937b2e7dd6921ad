// The files and checks of a run on the program's side: the status file into
// the status columns, the batch list and log, the input name check, the
// working folder around the engine call and a library that cannot be loaded.

#include "model/LoadTableColumns.h"
#include "model/SectionColumns.h"
#include "platform/TextFile.h"
#include "run/BatchList.h"
#include "run/EngineCall.h"
#include "run/RunChecks.h"
#include "run/RunStatusFile.h"
#include "section/MCEngine.h"
#include "support/FileModel.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The count promises three cases, but lines follow for 1, 2 and 7 only. The PUSHOVER 2 line
// carries STATUS 1 for a single step; it must not overwrite the 9 that case 2 got from its own
// line.
constexpr char kStatus[] = "TORVI ENGINE STATUS\r\nFORMAT 1\r\nRUN COMPLETED\r\nDIMENSION 3\r\n"
                           "LOAD CASES 3\r\nCASE 1 STATUS 1 PRINT 111 STEPS 0\r\n"
                           "CASE 2 STATUS 9 PRINT 1 STEPS 0\r\n"
                           "PUSHOVER 2 STEP 1 FACTOR 5.0E-001 STATUS 1\r\n"
                           "CASE 7 STATUS 1 PRINT 1 STEPS 0\r\n"
                           "LOAD COMBINATIONS 1\r\nCOMB 1 STATUS 9 PRINT 111\r\n"
                           "ENVELOPE CASES STATUS 1 PRINT 111\r\nEND\r\n";

TEST(RunStatusFile, StatusesGoIntoTheStatusColumns) {
    TTempDir dir;
    WriteFileBytesAtomically(dir.File("m.tv12s"), kStatus);
    TRunStatus status;
    std::string error;
    ASSERT_TRUE(ReadRunStatus(dir.File("m.tv12s"), status, error));
    EXPECT_TRUE(status.Completed());
    // Case 3 has no line (0); the line of a case 7 the count does not hold is
    // passed over.
    EXPECT_EQ(status.Cases, (std::vector<int>{1, 9, 0}));
    EXPECT_EQ(status.Combinations, (std::vector<int>{9}));
    // Case 1 is the one analysed. The two not performed are case 2 and combination 1, both of
    // status 9; the 0 of case 3 counts in neither total.
    EXPECT_EQ(status.Analysed(), 1);
    EXPECT_EQ(status.NotPerformed(), 2);

    auto model = NewFileModel(dir.File("m.tv12d"));
    TGridTable& cases = *MainTables().LoadCases;
    TGridTable& combs = *MainTables().LoadComb;
    // One row more than the three statuses read: the table may be longer than the list, and the
    // row left over must show 0.
    cases.SetRowCount(4);
    combs.SetRowCount(1);
    // Clears the flag after the rows are set up, so that the check further down sees only what
    // ApplyRunStatus does.
    cases.SetChanged(false);
    ApplyRunStatus(MainTables(), status);
    EXPECT_EQ(cases.GetIntValue(CaseCol::Status, 0), 1);
    EXPECT_EQ(cases.GetIntValue(CaseCol::Status, 1), 9);
    EXPECT_EQ(cases.GetIntValue(CaseCol::Status, 2), 0);
    EXPECT_EQ(cases.GetIntValue(CaseCol::Status, 3), 0);
    EXPECT_EQ(combs.GetIntValue(CombCol::Status, 0), 9);
    // What a run found is no edit of the model.
    EXPECT_FALSE(cases.Changed());
    // Row 1 held 9 until here, so reading 0 shows that the column was really reset.
    ClearRunStatus(MainTables());
    EXPECT_EQ(cases.GetIntValue(CaseCol::Status, 1), 0);
}

TEST(RunStatusFile, TheCasesNotPerformedAreNamed) {
    // A status that was never read holds no cases and gives an empty text.
    TRunStatus status;
    EXPECT_EQ(NotPerformedNames(status), "");
    // Names count from 1 while the lists count from 0: the 9s at indexes 1 and 3 become load cases
    // 2 and 4. Case 3, with 0, is not named, and cases come before combinations.
    status.Cases = {1, 9, 0, 9};
    status.Combinations = {1, 9};
    EXPECT_EQ(NotPerformedNames(status), "load case 2, load case 4, combination 2");
    status.Cases = {1};
    status.Combinations = {9};
    EXPECT_EQ(NotPerformedNames(status), "combination 1");
}

// The run notes give each loading solved in part the fraction it reached;
// a case and a combination of the same number are told apart, and one the
// notes do not mention is named without a fraction.
TEST(RunStatusFile, TheLoadingsSolvedInPartAreNamedWithTheirFractions) {
    // Case 12 stands before case 1 on purpose: a search for "Load case 1" that ignored what
    // follows the number would stop at case 12 and give 0.5 where 0.75 is right.
    const std::string notes =
        "Torvi engine: run notes\r\n"
        "Load case 12 (Wind): part of the load solved: the load fraction 0.5 was reached; beyond "
        "it the piles buckle.\r\n"
        "Load case 1 (Dead): part of the load solved: the load fraction 0.75 was reached; beyond "
        "it the piles buckle.\r\n"
        "Load combination 1 (All): part of the load solved: the load fraction 0.25 was reached; "
        "beyond it the piles buckle.\r\n";
    TRunStatus status;
    // Status 2 marks a loading solved in part: case 1 and combinations 1 and 2 make three.
    // Combination 2 has no line in the notes, so it is named without a fraction. Case 3, with 9,
    // belongs to the other list.
    status.Cases = {2, 1, 9};
    status.Combinations = {2, 2};
    EXPECT_EQ(status.SolvedInPart(), 3);
    EXPECT_EQ(SolvedInPartNames(status, notes),
              "load case 1 to the load fraction 0.75, combination 1 to the load fraction 0.25, "
              "combination 2");
    EXPECT_EQ(NotPerformedNames(status), "load case 3");
    // The notes still speak of case 1, but its status is now 1, so nothing is named: the status
    // decides which loadings are listed, the notes only supply the fractions.
    status.Cases = {1};
    status.Combinations = {};
    EXPECT_EQ(SolvedInPartNames(status, notes), "");
    EXPECT_EQ(RunStatusText(2), "Part of the load solved");
}

// Both files give false with an empty error text. A caller can so tell "no status here" from a
// status file that was refused, which gives false together with a message.
TEST(RunStatusFile, MissingOrForeignFileIsNoStatus) {
    TTempDir dir;
    TRunStatus status;
    std::string error;
    EXPECT_FALSE(ReadRunStatus(dir.File("none.tv12s"), status, error));
    // A line the format knows, but without the title line before it, does not make a status file.
    WriteFileBytesAtomically(dir.File("other.txt"), "RUN COMPLETED\r\n");
    EXPECT_FALSE(ReadRunStatus(dir.File("other.txt"), status, error));
    EXPECT_EQ(error, "");
}

// A count beyond the rows of its table is refused, naming its line, before
// anything is sized by it; what was held stays.
TEST(RunStatusFile, ACountBeyondItsTableIsAnErrorNamingTheLine) {
    const struct {
        std::string Text;
        std::string Error;
    } cases[] = {
        {"LOAD CASES 2147483647\r\nLOAD COMBINATIONS 2147483647\r\n",
         "line 4: the count 2147483647 of load cases lies outside 0 to 200"},
        {"LOAD CASES 2\r\nLOAD COMBINATIONS 2147483647\r\n",
         "line 5: the count 2147483647 of load combinations lies outside 0 to 200"},
        {"LOAD CASES -3\r\n", "line 4: the count -3 of load cases lies outside 0 to 200"},
        {"LOAD CASES many\r\n", "line 4: the count many of load cases lies outside 0 to 200"},
    };
    TTempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error);
        WriteFileBytesAtomically(dir.File("m.tv12s"),
                                 "TORVI ENGINE STATUS\r\nFORMAT 1\r\nRUN COMPLETED\r\n" + c.Text +
                                     "END\r\n");
        TRunStatus status;
        // Filled beforehand to show that a refused read leaves it alone. That matters most for the
        // second entry, where the good count of 2 cases must not have replaced this list before
        // the combinations are refused.
        status.Cases = {1};
        std::string error;
        EXPECT_FALSE(ReadRunStatus(dir.File("m.tv12s"), status, error));
        EXPECT_EQ(error, c.Error);
        EXPECT_EQ(status.Cases, std::vector<int>{1});
    }
}

// A bare name gets the folder of the list; a name with its own path is kept, less the spaces
// around it. Neither model file exists here, so reading the list does not check for them.
TEST(BatchList, NamesAreTakenFromTheListsFolderAndBlankLinesPassedOver) {
    TTempDir dir;
    const std::string other = (dir.Path() / "sub" / "b.tv12d").string();
    WriteFileBytesAtomically(dir.File("runs.tvb"), "a.tv12d\r\n\r\n   \r\n  " + other + "  \r\n");
    EXPECT_EQ(ReadBatchList(dir.File("runs.tvb")),
              (std::vector<std::string>{dir.File("a.tv12d"), other}));
    // A list that is missing raises an error, so it cannot be mistaken for an empty one.
    EXPECT_THROW(ReadBatchList(dir.File("none.tvb")), EFileError);
    EXPECT_EQ(BatchLogName(dir.File("runs.tvb")), dir.File("runs.tvm"));

    // The file is read while the log object is still alive: each added line must have reached the
    // disk by the time Add returns.
    TBatchLog log(dir.File("runs.tvm"));
    log.Add("first");
    log.Add("second");
    EXPECT_EQ(ReadTextFile(dir.File("runs.tvm")), "first\r\nsecond\r\n");
    // A new log starts empty.
    TBatchLog again(dir.File("runs.tvm"));
    // Creating the log is enough to empty the file, before any line is added.
    EXPECT_EQ(ReadTextFile(dir.File("runs.tvm")), "");
}

TEST(RunChecks, AnInputFileThatIsItsOwnCompanionIsRefused) {
    TTempDir dir;
    struct TCase {
        const char* Name;
        bool Refused;
    };
    for (const TCase& c : {TCase{"Model.txt", true}, TCase{"Model.tv12d", false},
                           TCase{"Model.tv8a", true}, TCase{"Model", true}}) {
        auto model = NewFileModel(dir.File(c.Name));
        model->GetFilenames();
        // InputNameRefusal gives the reason as text, and an empty text means that the name is
        // accepted.
        EXPECT_EQ(!InputNameRefusal(*model).empty(), c.Refused) << c.Name;
    }
}

// Two things must hold for a section to count: its nonlinear flag is set and its kind is not
// nkUserEI. The steps below add one at a time, and only the last gives true.
TEST(RunChecks, NonlinearSectionsOtherThanUserEIAreFound) {
    auto model = NewFileModel();
    TGridTable& sections = *MainTables().Sections;
    sections.SetRowCount(1);
    EXPECT_FALSE(AnyNonlinearSections(MainTables()));
    sections.SetIntValue(SectionColumn::Nonlinear, 0, 1);
    // The record is a table nested in the row of the section; its first cell holds the kind.
    TGridTable& record = *sections.GetDataValue(SectionColumn::Record, 0);
    record.SetRowCount(1);
    record.SetIntValue(0, 0, nkUserEI);
    EXPECT_FALSE(AnyNonlinearSections(MainTables()));
    record.SetIntValue(0, 0, nkUserEI - 1);
    EXPECT_TRUE(AnyNonlinearSections(MainTables()));
}

// Load does not throw: it returns false and keeps the reason in Error. Call made after that
// throws, since no library is open.
TEST(EngineCall, ALibraryThatCannotBeLoadedIsReportedAndNothingIsWritten) {
    TTempDir dir;
    TEngineFileNames names;
    names.Input = dir.File("m.tv12d");
    names.Companions['y'] = dir.File("m.tv12y");
    TEngineCall missing(dir.File("none.so"), names);
    EXPECT_FALSE(missing.Load());
    EXPECT_NE(missing.Error().find("was not found"), std::string::npos);
    EXPECT_THROW(missing.Call(), EDLLNotOpenError);
    WriteFileBytesAtomically(dir.File("text.so"), "no library");
    TEngineCall text(dir.File("text.so"), names);
    EXPECT_FALSE(text.Load());
    EXPECT_NE(text.Error().find("could not be loaded"), std::string::npos);
    // Neither the names file nor the companion may appear after a failed load, so a run that never
    // started leaves no files that look like its output.
    EXPECT_FALSE(std::filesystem::exists(dir.File("Names.dat")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("m.tv12y")));
}

TEST(EngineCall, TheWorkingFolderChangesOnlyWhileTheFolderObjectLives) {
    TTempDir dir;
    const auto before = std::filesystem::current_path();
    {
        TCurrentFolder folder(dir.Path().string());
        // The system may report the working folder with symbolic links resolved, so the temporary
        // folder is resolved too before the two are compared.
        EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(dir.Path()));
    }
    EXPECT_EQ(std::filesystem::current_path(), before);
    // When a constructor throws, the destructor does not run and nothing would be restored, so a
    // folder that cannot be entered must leave the working folder as it was.
    EXPECT_THROW(TCurrentFolder(dir.File("none")), EFileError);
    EXPECT_EQ(std::filesystem::current_path(), before);
}

} // namespace
