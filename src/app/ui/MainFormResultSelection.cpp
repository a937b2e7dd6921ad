// The current result selection: the step of the toolbar's selection buttons
// and the one operation that makes a load case, combination or envelope
// current. Reading the results of the selection belongs here too, with the
// results reading.
#include "app/ModelQueries.h"
#include "app/ResultSelection.h"
#include "app/ui/MainStatusBar.h"
#include "results/ResultsReading.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "platform/ui/BusyCursor.h"
#include "tables/MainTables.h"

#include <QToolButton>

#include <algorithm>
#include <filesystem>

namespace {

bool FileExists(const std::string& name) {
    std::error_code ec;
    return !name.empty() && std::filesystem::is_regular_file(name, ec);
}

// The equivalent loads of the current selection, which the 3D view draws.
void RecomputeEquivalentLoads(TMainForm& form) {
    form.EquivDistLoadCaseComb2();
    form.EquivConcLoadCaseComb();
    form.EquivDistLoadPlatesCaseComb();
    form.EquivDistSpringsPlatesCase();
    form.EquivDistLoadBeamsCaseComb();
    form.EquivDistSpringsBeamsCase();
    form.EquivConcLoadBeamsCaseComb();
    form.EquivSpecDispCase();
    form.EquivLoadNodesCaseComb();
    form.EquivSpringNodesCase();
}

} // namespace

bool TMainForm::CurrentCaseIncr() const {
    return ::CurrentCaseIncr(GroupData != nullptr, CurrentCaseComb, CurrentLoadCaseComb,
                             *Tables().LoadCases);
}

void TMainForm::UpdateLoadCaseCombButtons() {
    const QToolButton* enve = fToolBar->Button(QStringLiteral("LoadEnveToolButton"));
    const bool envelopes = enve->isEnabled() && enve->isChecked();
    const int cases = GroupData ? GroupData->NLCASES : 0;
    const int combs = GroupData ? GroupData->NLCOMBS : 0;
    const std::optional<TLoadCaseCombRequest> request =
        LoadCaseCombRequest(envelopes, CurrentCaseComb, CurrentLoadCaseComb, cases, combs,
                            *Tables().LoadCases, *Tables().LoadComb);
    if (!request)
        return;
    TBusyCursor busy;
    SelectLoadCombCases(request->combcase, request->loadcase, request->status, request->envelopes,
                        request->pushkode, request->pushstep);
}

void TMainForm::ClearResultFlags() {
    SomeResults = ShowResults = ShowOutput = ShowOutputPush = false;
    ShowCapResults = ShowNodeRes = ShowElemRes = ShowBeamRes = false;
    ShowStiff = ShowFlexi = ShowPush = ShowInter = false;
}

bool TMainForm::ReadAllResults(bool ReportErrors) {
    ShowResults = ShowOutput = ShowOutputPush = ShowStiff = ShowFlexi = ShowPush = false;
    ShowCapResults = ShowNodeRes = ShowElemRes = ShowBeamRes = ShowInter = false;
    if (!GroupData || !FileExists(GroupData->FileNameAllP)) {
        Results.Clear();
        return false;
    }
    const TResultBlock block{CurrentCaseComb == 1 ? 1 : 2, CurrentLoadCaseComb,
                             CurrentEnvelope > 0};
    ShowResults =
        ReadSelectionResults(ResultsReader, GroupData->FileNameAllP, block, Results, ReportErrors);
    ShowOutput = ShowResults;
    if (ShowResults)
        AssignGeneralPLots(Graphs, Results.PileResults32D, ModelResultExpectation().Increments,
                           GetNdof() == 6, GroupData->SIUnits());
    else
        InitGraphs();
    if (ShowResults) {
        ShowStiff = Results.itypestiff > 0;
        ShowFlexi = Results.itypeflexi > 0;
        ShowPush = !Results.CapPushValues.empty();
        ShowOutputPush = ShowPush;
    }
    // The flexible cap's node, plate and beam results are not read yet.
    return ShowResults;
}

void TMainForm::ReadResultsOnDisk() {
    if (!GroupData)
        return;
    if (FileExists(GroupData->FileNameAllP))
        ShowAxialLD = GetAllFileNewFormat(GroupData->FileNameAllP, false);
    const bool read = FileExists(GroupData->FileNameStat) &&
                      GetFirstResults(GroupData->FileNameStat, *Tables().LoadCases,
                                      GroupData->NLCASES, *Tables().LoadComb, GroupData->NLCOMBS,
                                      ShowAnyOutput, ShowAnyOutputPush, true);
    if (!read || !FileExists(GroupData->FileNameAllP))
        return;
    // The selection the model opened with (its first case).
    CurrentCaseComb = CurrentCaseComb == 2 ? 2 : 1;
    CurrentLoadCaseComb = std::max(CurrentCaseComb == 1 ? CurrentLoadCase : CurrentLoadComb, 1);
    SomeResults = ReadAllResults(true);
    if (!SomeResults)
        ShowAnyOutput = ShowAnyOutputPush = false;
}

void TMainForm::SelectLoadCombCases(int combcase, int loadcase, int status, int envelopes,
                                    int pushkode, int pushstep) {
    if (combcase == 1) {
        CurrentCaseComb = 1;
        CurrentLoadCase = loadcase;
        PushOverKode = pushkode;
        CurrentStepPush = pushstep;
    } else {
        CurrentCaseComb = 2;
        CurrentLoadComb = loadcase;
        PushOverKode = 0;
        CurrentStepPush = 0;
    }
    CurrentLoadCaseComb = loadcase;
    CurrentEnvelope = envelopes;
    const bool some = SomeResults;
    ClearResultFlags();
    Results.Clear();
    if (GroupData && FileExists(GroupData->FileNameAllP)) {
        const std::string text = SelectionStatusText(status);
        if (!text.empty() && envelopes == 0) {
            fStatusBar->SetPanelText(0, QString());
            fStatusBar->SetPanelText(1, QString::fromStdString(text));
            fStatusBar->SetPanelText(2, QString());
        }
        if (status > 0 || envelopes > 0)
            ReadAllResults(true);
    }
    SomeResults = some || ShowResults;
    ShowOutput = ShowResults;
    EnableAllButtons();
    RecomputeEquivalentLoads(*this);
    Refresh3DView();
}
