/*
 * Tests which computation items are shown and enabled, which text file an item opens, and how
 * stepping moves through the results. The menu rules work on a plain input record, so most cases
 * set its fields by hand without any file. One test fills the record from a model and files in a
 * temporary folder, covering the step from disk to menu. File names and stepping are checked as
 * plain functions of their arguments.
 */
#include "app/ComputationMenuRules.h"
#include "app/ComputationTextFiles.h"
#include "app/ResultStepping.h"
#include "model/GrpData.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the caller checks for the file. An empty text still creates the file.
void WriteFile(const std::filesystem::path& name, const std::string& text) {
    std::ofstream(name) << text;
}

TEST(ComputationMenuRules, TextFileItemsAreEnabledByTheirFiles) {
    TComputationMenuInput in;
    in.NotesExists = true;
    in.OutputExists = true;
    in.ShowAnyOutputPush = true;
    const TMenuStates s = ComputationMenuStates(in);
    EXPECT_EQ(s.At("CompInput").Enabled, false);
    EXPECT_EQ(s.At("CompKernel").Enabled, true);
    EXPECT_EQ(s.At("AnalysisStatus").Enabled, true);
    EXPECT_EQ(s.At("CompOutput").Enabled, true);
    EXPECT_EQ(s.At("CompSummary").Enabled, false);
    EXPECT_EQ(s.At("SpecialPlots").Enabled, false);
    EXPECT_EQ(s.At("PushOverPlots").Enabled, true);
    // Without the results file neither plot dialog opens.
    in.OutputExists = false;
    // ShowAnyOutputPush is still set here, so the item needs both that flag and the results file.
    EXPECT_EQ(ComputationMenuStates(in).At("PushOverPlots").Enabled, false);
}

TEST(ComputationMenuRules, SelectionNeedsAChoiceAndAFormatAfter7) {
    struct TCase {
        bool VersionGT7;
        int NLCASES, NLCOMBS;
        bool Visible, Enabled;
    };
    // Cases and combinations are counted together: 1 + 0 leaves nothing to choose, while 2 + 0 and
    // 1 + 1 do. The format decides visibility alone, so in the last row the item is hidden
    // although its three cases keep it enabled.
    const TCase cases[] = {{true, 1, 0, true, false},
                           {true, 2, 0, true, true},
                           {true, 1, 1, true, true},
                           {false, 3, 0, false, true}};
    for (const TCase& c : cases) {
        TComputationMenuInput in;
        in.VersionGT7 = c.VersionGT7;
        in.NLCASES = c.NLCASES;
        in.NLCOMBS = c.NLCOMBS;
        const TMenuStates states = ComputationMenuStates(in);
        const auto& item = states.At("SelectLoadCaseorCombination1");
        EXPECT_EQ(item.Visible, c.Visible) << c.NLCASES << c.NLCOMBS;
        EXPECT_EQ(item.Enabled, c.Enabled) << c.NLCASES << c.NLCOMBS;
    }
}

TEST(ComputationMenuRules, FlexibleCapFilesShownForAFlexibleCap) {
    TComputationMenuInput in;
    TMenuStates s = ComputationMenuStates(in);
    for (const char* item : {"CompSlabFilesSep", "EditSlabEchoFile", "EditSlabOutputResultsFile",
                             "EditSlabSummaryResultsFile"})
        EXPECT_EQ(s.At(item).Visible, false) << item;
    // Only the kind of cap changes at first, so the echo and output items appear but stay disabled
    // until their files exist.
    in.FLEXCAP = 1;
    s = ComputationMenuStates(in);
    EXPECT_EQ(s.At("CompSlabFilesSep").Visible, true);
    EXPECT_EQ(s.At("EditSlabEchoFile").Visible, true);
    EXPECT_EQ(s.At("EditSlabEchoFile").Enabled, false);
    EXPECT_EQ(s.At("EditSlabEchoFile").Caption, "View Echo File (Flexible Cap)");
    EXPECT_EQ(s.At("EditSlabOutputResultsFile").Visible, true);
    EXPECT_EQ(s.At("EditSlabOutputResultsFile").Enabled, false);
    // The summary item is hidden, not disabled, while its file is missing.
    EXPECT_EQ(s.At("EditSlabSummaryResultsFile").Visible, false);
    in.SlabSummaryExists = true;
    in.SlabEchoExists = true;
    s = ComputationMenuStates(in);
    EXPECT_EQ(s.At("EditSlabSummaryResultsFile").Visible, true);
    EXPECT_EQ(s.At("EditSlabEchoFile").Enabled, true);
}

TEST(ComputationMenuRules, TheModelsFilesOnDiskEnableTheirItems) {
    TTempDir dir;
    // Four names, four outcomes: the input file is written below, the output file is named but
    // missing, the summary name is a folder, and the notes name is left empty.
    auto model = TGroupData::Create();
    model->FileName = (dir.Path() / "Abc.tv12d").string();
    model->FileNameOutp = (dir.Path() / "Abc.tv12o").string();
    model->FileNameSumm = dir.Path().string(); // a folder is no file
    WriteFile(model->FileName, "x");
    const TComputationMenuInput in = ComputationMenuModelInput(*model);
    EXPECT_TRUE(in.InputExists);
    EXPECT_FALSE(in.OutputExists);
    EXPECT_FALSE(in.SummaryExists);
    EXPECT_FALSE(in.NotesExists) << "an empty name";
}

TEST(ComputationMenuRules, BatchRunShownOnlyForAFirstIntegerOf1) {
    struct TCase {
        const char* Text; // nullptr: no file
        bool Shown;
    };
    // The whole leading integer is read, not its first character: "12" does not pass as 1, while
    // blanks before the number and text after it are accepted. An empty or missing file counts as
    // no.
    const TCase cases[] = {{"1", true},   {" 1 other\n", true}, {"0", false},
                           {"x", false},  {"", false},          {"12", false},
                           {nullptr, false}};
    for (const TCase& c : cases) {
        // A new folder for each case, since a batch file left by an earlier one would make the
        // case without a file meaningless.
        TTempDir dir;
        if (c.Text)
            WriteFile(dir.Path() / BatchFileName, c.Text);
        EXPECT_EQ(BatchRunEnabled(dir.Path().string()), c.Shown) << (c.Text ? c.Text : "none");
    }
}

TEST(ComputationTextFiles, ItemsOpenTheModelsFilesAndTheCurrentCasesFiles) {
    auto model = TGroupData::Create();
    model->FileName = "/data/Abc.tv12d";
    model->FileNameNote = "/data/Abc.tvn";
    model->FileSlabSumm = "/data/Abc.slabsum";
    EXPECT_EQ(TextFileOfItem("CompInput", *model, 3), "/data/Abc.tv12d");
    EXPECT_EQ(TextFileOfItem("CompKernel", *model, 3), "/data/Abc.tvn");
    EXPECT_EQ(TextFileOfItem("EditSlabSummaryResultsFile", *model, 3), "/data/Abc.slabsum");
    EXPECT_EQ(TextFileOfItem("CompKernel1", *model, 3), "/data/Abc_3.tvr");
    EXPECT_EQ(TextFileOfItem("CompOutput1", *model, 3), "/data/Abc_3.tv12o");
    EXPECT_EQ(TextFileOfItem("CompSummary1", *model, 12), "/data/Abc_12.tvt");
    EXPECT_EQ(TextFileItems().size(), 13u);
    EXPECT_EQ(TextFileOfItem("CompRun", *model, 3), "");
}

TEST(ResultStepping, StepsWrapAroundTheCasesCombinationsOrEnvelopes) {
    // The second argument picks the bound, 1 the first count (3) and 2 the second (5). With true
    // as the first argument the bound is 2, although the counts are 3 and 5.
    EXPECT_EQ(SteppingBound(false, 1, 3, 5), 3);
    EXPECT_EQ(SteppingBound(false, 2, 3, 5), 5);
    EXPECT_EQ(SteppingBound(true, 1, 3, 5), 2);
    // Selections run from 1 to the bound, not from 0: after 3 of 3 comes 1, and before 1 comes 3.
    EXPECT_EQ(NextLoadCaseComb(3, 3), 1);
    EXPECT_EQ(NextLoadCaseComb(1, 3), 2);
    EXPECT_EQ(PreviousLoadCaseComb(1, 3), 3);
    EXPECT_EQ(PreviousLoadCaseComb(3, 3), 2);
    // Envelopes alternate between the minimum and the maximum.
    int envelope = 1;
    // Each result is the next input, so 1 goes to 2, back to 1 and to 2 again.
    for (const int expected : {2, 1, 2}) {
        envelope = NextLoadCaseComb(envelope, 2);
        EXPECT_EQ(envelope, expected);
    }
    // Nothing to step through leaves the selection as it is.
    EXPECT_EQ(NextLoadCaseComb(1, 0), 1);
    EXPECT_EQ(PreviousLoadCaseComb(1, 0), 1);
}

} // namespace
