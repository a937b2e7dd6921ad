/*
 * Brings the engine's output files into the main tables and the flags and texts that windows show.
 * The status file is parsed by ReadStatusFile, checked against the model's counts by StoreStatuses
 * and then written to the loading tables, after which GetFirstResults derives from the same parsed
 * data which kinds of output exist. Generated axial curves come from the plot-data file and go
 * both to a plain list of fixed-length curves and to nested grid tables. Those tables have row
 * limits of their own, so data is cut or padded to fit them.
 */
#include "results/ResultsReading.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/PileCounts.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "results/PlotDataFile.h"
#include "results/ResultsFile.h"
#include "results/StatusFile.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <algorithm>
#include <filesystem>

namespace {

bool Prints(const TCaseStatus& s) {
    return HasResults(s.Status) && s.Print > 0;
}

// Steps are matched to factor rows by position. A case without steps, or a table without the
// nested factor column, is passed over silently.
void StorePushSteps(const TCaseStatus& status, TGridTable& LoadCases, int row) {
    if (status.Steps.empty() || LoadCases.ColCount() <= CaseCol::PushOverFactors)
        return;
    TGridTable* factors = LoadCases.GetDataValue(CaseCol::PushOverFactors, row);
    if (!factors || factors->ColCount() < 2)
        return;
    // The shorter of the two lists decides: five steps against three factor rows store three
    // statuses, and rows beyond the last step keep the value they had.
    const int steps = std::min<int>(static_cast<int>(status.Steps.size()), factors->RowCount());
    for (int s = 0; s < steps; ++s)
        factors->SetIntValue(1, s, status.Steps[s].Status);
}

} // namespace

bool StoreStatuses(const TEngineStatus& status, TGridTable& LoadCases, int NLCASES,
                   TGridTable& LoadComb, int NLCOMBS) {
    const int cases = static_cast<int>(status.Cases.size());
    const int combs = static_cast<int>(status.Combs.size());
    // The whole check comes before the first write, so a refused status file leaves both tables as
    // they were.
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
    // Cleared before anything can fail, so a caller that gets false does not see flags from an
    // earlier run.
    ShALoad = ShAPush = false;
    std::string error;
    const std::optional<TEngineStatus> status = ReadStatusFile(StatFile, error);
    if (status && !StoreStatuses(*status, LoadCases, NLCASES, LoadComb, NLCOMBS))
        error = "its load cases and combinations are not those of this model";
    // Two failures meet here: a file that could not be parsed leaves status empty, while a parsed
    // file of another model has a status but also the error text set just above.
    if (!status || !error.empty()) {
        if (ReportErrors)
            ShowError("The results of the analysis cannot be read: " + error + ".");
        return false;
    }
    bool any = false;
    // A step has no print setting of its own, so its output counts only when its case prints. The
    // step's own status is what is tested, so ShAPush can be set although the case as a whole has
    // no results.
    for (const std::vector<TCaseStatus>* list : {&status->Cases, &status->Combs})
        for (const TCaseStatus& s : *list) {
            any = any || HasResults(s.Status);
            ShALoad = ShALoad || Prints(s);
            for (const TPushStepStatus& step : s.Steps)
                ShAPush = ShAPush || (HasResults(step.Status) && s.Print > 0);
        }
    // Envelopes are optional in the status file. One that is present can make the run count as
    // having results and set ShALoad, but it does not affect ShAPush.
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
    // A missing report is an ordinary false without a message; only a file that exists but fails
    // to be read is reported.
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

namespace {

// One generated axial curve as GroupAxialLD holds it: a row per point (head
// load, head displacement) with the axial load and displacement along the
// pile in its nested table.
void StoreAxialCurve(const TPlotCurve& curve, double loadScale, TGridTable& table) {
    const int points = static_cast<int>(curve.Points.size());
    // The table's own limits win over the number of points. With 4 points and a minimum of 10
    // rows, rows 4 to 9 are filled with zeros; points beyond the maximum are dropped.
    table.SetRowCount(std::clamp(points, table.MinRows(), table.MaxRows()));
    for (int p = 0; p < table.RowCount(); ++p) {
        const bool given = p < points;
        table.SetFloatValue(0, p, given ? curve.Points[p][0] * loadScale : 0.0);
        table.SetFloatValue(1, p, given ? curve.Points[p][1] : 0.0);
        TGridTable* along = table.GetDataValue(2, p);
        if (!along)
            continue;
        // The stations are a list parallel to the points and may be shorter, so a point without an
        // entry gets no stations and its nested table is zeroed.
        const int stations =
            given && p < static_cast<int>(curve.Stations.size())
                ? static_cast<int>(curve.Stations[p].size())
                : 0;
        along->SetRowCount(std::clamp(stations, along->MinRows(), along->MaxRows()));
        for (int s = 0; s < along->RowCount(); ++s) {
            const bool station = s < std::min(stations, along->RowCount());
            for (int c = 0; c < along->ColCount(); ++c) {
                double value = 0.0;
                // Only the first three columns come from the file, and column 1 is the load, the
                // one that needs scaling. Further columns of the nested table are set to zero.
                if (station && c < 3)
                    value = curve.Stations[p][s][c] * (c == 1 ? loadScale : 1.0);
                along->SetFloatValue(c, s, value);
            }
        }
    }
}

void StoreSetCurves(const std::vector<TPlotCurve>& curves, double loadScale, TGridTable& table) {
    // Sets beyond the table's maximum are dropped. When there are fewer than its minimum, the
    // surplus rows are still written below with neutral values, so nothing of an earlier read
    // remains in them.
    const int sets = std::min(static_cast<int>(curves.size()), table.MaxRows());
    table.SetRowCount(std::max(sets, table.MinRows()));
    for (int r = 0; r < table.RowCount(); ++r) {
        const TPlotCurve* curve = r < sets ? &curves[r] : nullptr;
        const int pile = curve ? curve->Pile : 0;
        // Property numbers start at 1 here: a row without a curve, a curve without a pile, or a
        // pile whose property comes back below 1 gets 1.
        table.SetIntValue(0, r, pile > 0 ? std::max(1, GetPileProp(pile)) : 1);
        table.SetIntValue(1, r, curve ? static_cast<int>(curve->Points.size()) : 0);
        // The first point's station count stands for the whole curve, and the table receives at
        // least 1 even when there are none.
        const int stations =
            curve && !curve->Stations.empty() ? static_cast<int>(curve->Stations[0].size()) : 0;
        table.SetIntValue(2, r, std::max(1, stations));
        // Passing an empty curve for a surplus row clears its nested table by the same path that
        // fills it.
        if (TGridTable* nested = table.GetDataValue(3, r))
            StoreAxialCurve(curve ? *curve : TPlotCurve{}, loadScale, *nested);
    }
}

} // namespace

bool ReadGenerated(const std::string& PlotFile, std::vector<TGeneratedLDCurve>& GeneratedLD,
                   bool ReportErrors) {
    GeneratedLD.clear();
    TPlotData data;
    std::string error;
    std::error_code ec;
    // When the file does not exist the reader is not called and error stays empty, which is why
    // the message below appears only for a file that is there but cannot be read.
    const bool read = std::filesystem::is_regular_file(PlotFile, ec) &&
                      ReadPlotDataFile(PlotFile, data, error);
    if (!read && !error.empty() && ReportErrors)
        ShowError("The generated curves cannot be read: " + error + ".");
    // Loads as the model shows them.
    const double loadScale = GroupData && GroupData->UseKipsLoad() ? 0.001 : 1.0;
    for (const TPlotCurve& curve : data.Axial) {
        TGeneratedLDCurve points{};
        // Each curve must have exactly kGeneratedLDPoints points, so a shorter one repeats its
        // last point and a longer one is cut. With 19 points wanted and 12 given, entries 0 to 11
        // are the curve and 12 to 18 all equal point 11. A curve without points stays all zeros.
        for (int p = 0; p < kGeneratedLDPoints && !curve.Points.empty(); ++p) {
            const auto& point =
                curve.Points[std::min<std::size_t>(p, curve.Points.size() - 1)];
            points[p] = {point[0] * loadScale, point[1]};
        }
        GeneratedLD.push_back(points);
    }
    // The tables are written even when nothing was read, so that curves of a previous run do not
    // stay on show.
    TMainTables& t = MainTables();
    StoreAxialCurve(data.Axial.empty() ? TPlotCurve{} : data.Axial.front(), loadScale,
                    *t.GroupAxialLD);
    StoreSetCurves(data.Axial, loadScale, *t.SetAxialLD);
    // A file that was read but holds no axial curves also gives false.
    return read && !data.Axial.empty();
}

// Any CaseComb other than 1 is named as combinations, and any envelope number other than 1 as the
// maximum.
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
