#include "results/ResultsReading.h"

#include "model/LoadTableColumns.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "results/ResultsFile.h"
#include "results/StatusFile.h"
#include "tables/Table.h"

#include <filesystem>

namespace {

bool Prints(const TCaseStatus& s) {
    return HasResults(s.Status) && s.Print > 0;
}

void StorePushSteps(const TCaseStatus& status, TGridTable& LoadCases, int row) {
    if (status.Steps.empty() || LoadCases.ColCount() <= CaseCol::PushOverFactors)
        return;
    TGridTable* factors = LoadCases.GetDataValue(CaseCol::PushOverFactors, row);
    if (!factors || factors->ColCount() < 2)
        return;
    const int steps = std::min<int>(static_cast<int>(status.Steps.size()), factors->RowCount());
    for (int s = 0; s < steps; ++s)
        factors->SetIntValue(1, s, status.Steps[s].Status);
}

} // namespace

bool StoreStatuses(const TEngineStatus& status, TGridTable& LoadCases, int NLCASES,
                   TGridTable& LoadComb, int NLCOMBS) {
    const int cases = static_cast<int>(status.Cases.size());
    const int combs = static_cast<int>(status.Combs.size());
    if (cases != NLCASES || combs != NLCOMBS || cases > LoadCases.RowCount() ||
        combs > LoadComb.RowCount())
        return false;
    for (int i = 0; i < cases; ++i) {
        LoadCases.SetIntValue(CaseCol::Status, i, status.Cases[i].Status);
        StorePushSteps(status.Cases[i], LoadCases, i);
    }
    for (int i = 0; i < combs; ++i)
        LoadComb.SetIntValue(CombCol::Status, i, status.Combs[i].Status);
    return true;
}

bool GetFirstResults(const std::string& StatFile, TGridTable& LoadCases, int NLCASES,
                     TGridTable& LoadComb, int NLCOMBS, bool& ShALoad, bool& ShAPush,
                     bool ReportErrors) {
    ShALoad = ShAPush = false;
    std::string error;
    const std::optional<TEngineStatus> status = ReadStatusFile(StatFile, error);
    if (status && !StoreStatuses(*status, LoadCases, NLCASES, LoadComb, NLCOMBS))
        error = "its load cases and combinations are not those of this model";
    if (!status || !error.empty()) {
        if (ReportErrors)
            ShowError("The results of the analysis cannot be read: " + error + ".");
        return false;
    }
    bool any = false;
    for (const std::vector<TCaseStatus>* list : {&status->Cases, &status->Combs})
        for (const TCaseStatus& s : *list) {
            any = any || HasResults(s.Status);
            ShALoad = ShALoad || Prints(s);
            for (const TPushStepStatus& step : s.Steps)
                ShAPush = ShAPush || (HasResults(step.Status) && s.Print > 0);
        }
    for (const std::optional<TCaseStatus>* e : {&status->CaseEnvelopes, &status->CombEnvelopes})
        if (*e) {
            any = any || HasResults((*e)->Status);
            ShALoad = ShALoad || Prints(**e);
        }
    return any;
}

std::string SelectionStatusText(int status) {
    switch (status) {
    case 0: return "Not Analyzed";
    case 3: return "Error in Analysis";
    case 9: return "Analysis not performed";
    default: return {};
    }
}

std::string NoResultsToShowText(int status) {
    const std::string reason = SelectionStatusText(status);
    return reason.empty() ? std::string("No results to show.") : "No results to show: " + reason;
}

bool GetAllFileNewFormat(const std::string& AllPFile, bool /*ReportErrors*/) {
    return TResultsFileReader::HasCurrentFormat(AllPFile);
}

bool ReadBend(const std::string& BendFile, bool ReportErrors) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(BendFile, ec))
        return false;
    try {
        return ReadTextFile(BendFile).find("Computations") != std::string::npos;
    } catch (const std::exception& e) {
        if (ReportErrors)
            ShowError(e.what());
        return false;
    }
}

bool ReadGenerated(const std::string&, bool) {
    return false;
}

std::string LoadCaseCombName(int CaseComb, int number, bool envelope) {
    const bool cases = CaseComb == 1;
    if (envelope)
        return std::string(number == 1 ? "Minimum" : "Maximum") + " Envelope, " +
               (cases ? "Load Cases" : "Load Combinations");
    return (cases ? "Load Case " : "Load Comb. ") + std::to_string(number);
}

bool ReadStiffnessCases(const std::string&, bool) {
    return false;
}

bool ReadPlotData(const std::string&, bool) {
    return false;
}

bool ReadResultsFile(const std::string&, bool) {
    return false;
}
