/*
 * Turns the model's counts and files on disk into the states of a menu's items.
 * ComputationMenuModelInput fills the part of the input that comes from the model and leaves the
 * plot, bend, nonlinear-section and batch flags at false, so a caller that needs them sets them
 * afterwards. ComputationMenuStates then works from that input alone and looks at no file.
 */
#include "app/ComputationMenuRules.h"

#include "model/GrpData.h"

#include <filesystem>
#include <fstream>

namespace {

// The error_code overload makes a path that can't be examined count as missing instead of
// throwing; a directory doesn't count either.
bool FileExists(const std::string& name) {
    std::error_code error;
    return !name.empty() && std::filesystem::is_regular_file(name, error);
}

} // namespace

TComputationMenuInput ComputationMenuModelInput(const TGroupData& model) {
    TComputationMenuInput in;
    in.InputExists = FileExists(model.FileName);
    in.NotesExists = FileExists(model.FileNameNote);
    in.OutputExists = FileExists(model.FileNameOutp);
    in.SummaryExists = FileExists(model.FileNameSumm);
    in.EchoExists = FileExists(model.FileNamePrnt);
    in.SlabEchoExists = FileExists(model.FileSlabEcho);
    in.SlabOutputExists = FileExists(model.FileSlabOupt);
    in.SlabSummaryExists = FileExists(model.FileSlabSumm);
    in.VersionGT7 = model.VersionGT7();
    in.NLCASES = model.NLCASES;
    in.NLCOMBS = model.NLCOMBS;
    in.FLEXCAP = model.FLEXCAP;
    return in;
}

TMenuStates ComputationMenuStates(const TComputationMenuInput& in) {
    TMenuStates s;
    s["CompInput"].Enabled = in.InputExists;
    s["CompKernel"].Enabled = in.NotesExists;
    s["CompOutput"].Enabled = in.OutputExists;
    s["CompSummary"].Enabled = in.SummaryExists;
    s["CompEchoPrint"].Enabled = in.EchoExists;
    s["AnalysisStatus"].Enabled = in.NotesExists;
    s["SpecialPlots"].Enabled = in.OutputExists && in.ShowAnyOutput;
    s["PushOverPlots"].Enabled = in.OutputExists && in.ShowAnyOutputPush;
    s["SelectLoadCaseorCombination1"].Visible = in.VersionGT7;
    // A single load case leaves nothing to select: NLCASES 1 with NLCOMBS 0 disables the item,
    // while 2 with 0 or 1 with 1 enables it.
    s["SelectLoadCaseorCombination1"].Enabled = in.NLCASES > 1 || in.NLCOMBS > 0;
    s["CompMC"].Enabled = in.AnyNonlinearSections;
    s["CompMCFile"].Enabled = in.ShowBend;
    const bool flexible = in.FLEXCAP > 0;
    s["CompSlabFilesSep"].Visible = flexible;
    s["EditSlabEchoFile"].Visible = flexible;
    s["EditSlabOutputResultsFile"].Visible = flexible;
    if (flexible) {
        s["EditSlabEchoFile"].Caption = "View Echo File (Flexible Cap)";
        s["EditSlabEchoFile"].Enabled = in.SlabEchoExists;
        s["EditSlabOutputResultsFile"].Enabled = in.SlabOutputExists;
    }
    s["EditSlabSummaryResultsFile"].Visible = flexible && in.SlabSummaryExists;
    s["BatchAnalysis1"].Visible = in.BatchRun;
    return s;
}

bool BatchRunEnabled(const std::string& folder) {
    std::ifstream file(std::filesystem::path(folder) / BatchFileName);
    if (!file)
        return false;
    int first = 0;
    // Whatever follows the first integer is ignored, so "1 0" gives true and "0 1" gives false.
    if (!(file >> first))
        return false;
    return first == 1;
}
