// The current result selection: the step of the toolbar's selection buttons
// and the one operation that makes a load case, combination or envelope
// current. Reading the results of the selection belongs here too, with the
// results reading.
#include "app/ModelQueries.h"
#include "app/ResultSelection.h"
#include "app/UserCurveGraphs.h"
#include "cap/CapResultFiles.h"
#include "app/ui/MainStatusBar.h"
#include "results/ResultsReading.h"
#include "run/RunStatusFile.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "platform/ui/BusyCursor.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"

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

// The extremes of the results just read in the open 3D view and the pile
// contour range over them. Every scope is scanned: the selected items'
// extremes would otherwise still be those of the previous selection.
void RescanViewExtremes() {
    if (TDlg3DView* view = Dlg3DView()) {
        view->GetAllMaxContours();
        view->SetDefaultContourValues();
    }
}

// The view's extremes and the view's result windows that follow the
// selection.
void RefreshViewResults() {
    TDlg3DView* view = Dlg3DView();
    if (!view)
        return;
    RescanViewExtremes();
    view->UpdateOtherWindows();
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

void TMainForm::AdjustLoadGraphs() {
    if (GroupData)
        ::AdjustLoadGraphs(Graphs, GroupData->UseKipsLoad(), GroupData->SIUnits());
}

void TMainForm::SetLoadCaseCombStr() {
    ::SetLoadCaseCombStr(Graphs, LoadCaseCombStr, Settings.PlotLoadCaseCombs,
                         Settings.LimitActivePlots);
}

void TMainForm::NameSelection() {
    LoadCaseCombStr = LoadCaseCombName(CurrentCaseComb, CurrentLoadCaseComb, CurrentEnvelope > 0);
    SetLoadCaseCombStr();
}

void TMainForm::UserDefinedCurves() {
    ShowUser = ::UserDefinedCurves(Graphs, Tables());
}

// The flexible cap's node, plate and beam results of the selection, each
// file read only when it exists. The files hold load cases and
// combinations, no envelopes.
void TMainForm::ReadCapResults(bool ReportErrors) {
    if (GroupData->FLEXCAP <= 0 || CurrentEnvelope > 0)
        return;
    TCaseCombSelection selection{CurrentCaseComb, CurrentLoadCase, CurrentLoadComb,
                                 CurrentLoadCaseComb};
    const auto read = [&](auto reader, const std::string& file) {
        return FileExists(file) && reader(CapMesh, file, selection, ReportErrors);
    };
    ShowNodeRes = read(ReadCaseCombNodeResFile, GroupData->FileSlabNode);
    ShowCapResults = ShowNodeRes;
    ShowElemRes = read(ReadCaseCombElemResFile, GroupData->FileSlabElem);
    ShowBeamRes = read(ReadCaseCombBeamResFile, GroupData->FileSlabBeam);
    CurrentLoadCaseComb = selection.CurrentLoadCaseComb;
}

bool TMainForm::ReadAllResults(bool ReportErrors) {
    ShowResults = ShowOutput = ShowOutputPush = ShowStiff = ShowFlexi = ShowPush = false;
    ShowCapResults = ShowNodeRes = ShowElemRes = ShowBeamRes = ShowInter = false;
    NameSelection();
    // A selection's reason for showing nothing is its own (ReadSelection).
    SetEmptyTexts(Graphs, {});
    if (!GroupData || !FileExists(GroupData->FileNameAllP)) {
        Results.Clear();
        return false;
    }
    const TResultBlock block{CurrentCaseComb == 1 ? 1 : 2, CurrentLoadCaseComb,
                             CurrentEnvelope > 0};
    ShowResults =
        ReadSelectionResults(ResultsReader, GroupData->FileNameAllP, block, Results, ReportErrors);
    ShowOutput = ShowResults;
    // The labels follow the kips display the values were read in.
    AdjustLoadGraphs();
    // Without results the graphs along the piles are emptied; the curve
    // graphs keep the model's curves.
    AssignGeneralPLots(Graphs, Results.PileResults32D, ModelResultExpectation().Increments,
                       GetNdof() == 6, GroupData->SIUnits());
    if (ShowResults) {
        ShowStiff = Results.itypestiff > 0;
        ShowFlexi = Results.itypeflexi > 0;
        ShowPush = !Results.CapPushValues.empty();
        ShowOutputPush = ShowPush;
        ReadCapResults(ReportErrors);
    }
    RescanViewExtremes();
    return ShowResults;
}

void TMainForm::ReadResultsOnDisk() {
    if (!GroupData)
        return;
    const TGroupData& g = *GroupData;
    if (g.VersionNGT7()) {
        // Results of the older output files, which only older engines wrote.
        if (FileExists(g.FileNameOutp))
            ShowStiff = ReadStiffnessCases(g.FileNameOutp, false);
        if (FileExists(g.FileNamePlot))
            ShowOutput = ReadPlotData(g.FileNamePlot, false);
        if (FileExists(g.FileNameOutp))
            ShowResults = ReadResultsFile(g.FileNameOutp, false);
        SomeResults = ShowResults;
        return;
    }
    AdjustLoadGraphs();
    if (FileExists(g.FileNameAllP))
        ShowAxialLD = GetAllFileNewFormat(g.FileNameAllP, false);
    const bool read = FileExists(g.FileNameStat) &&
                      GetFirstResults(g.FileNameStat, *Tables().LoadCases, g.NLCASES,
                                      *Tables().LoadComb, g.NLCOMBS, ShowAnyOutput,
                                      ShowAnyOutputPush, true);
    if (read && FileExists(g.FileNameAllP)) {
        // The selection the model opened with (its first case).
        CurrentCaseComb = CurrentCaseComb == 2 ? 2 : 1;
        CurrentLoadCaseComb = std::max(CurrentCaseComb == 1 ? CurrentLoadCase : CurrentLoadComb, 1);
        CurrentSelectionStatus = StoredSelectionStatus(CurrentCaseComb, CurrentLoadCaseComb,
                                                       *Tables().LoadCases, *Tables().LoadComb);
        SomeResults = ReadAllResults(true);
        if (!SomeResults)
            ShowAnyOutput = ShowAnyOutputPush = false;
    }
    if (FileExists(g.FileNamePlot))
        ShowGener = ReadGenerated(g.FileNamePlot, Results.GeneratedLD, false);
    if (FileExists(g.FileNameBend))
        ShowBend = ReadBend(g.FileNameBend, false);
    UserDefinedCurves();
}

void TMainForm::SelectLoadCombCases(int combcase, int loadcase, int status, int envelopes,
                                    int pushkode, int pushstep) {
    if (combcase == 1)
        SelectLoadCases(loadcase, status, envelopes, pushkode, pushstep);
    else
        SelectLoadComb(loadcase, status, envelopes);
}

void TMainForm::SelectLoadCases(int loadcase, int status, int envelopes, int pushkode,
                                int pushstep) {
    CurrentCaseComb = 1;
    CurrentLoadCase = loadcase;
    CurrentLoadCaseComb = loadcase;
    CurrentEnvelope = envelopes;
    PushOverKode = pushkode;
    CurrentStepPush = pushstep;
    ReadSelection(status, envelopes);
}

void TMainForm::SelectLoadComb(int loadcomb, int status, int envelopes) {
    CurrentCaseComb = 2;
    CurrentLoadComb = loadcomb;
    CurrentLoadCaseComb = loadcomb;
    CurrentEnvelope = envelopes;
    PushOverKode = 0;
    CurrentStepPush = 0;
    ReadSelection(status, envelopes);
}

void TMainForm::ReadSelection(int status, int envelopes) {
    const bool some = SomeResults;
    CurrentSelectionStatus = envelopes > 0 ? 1 : status;
    ClearResultFlags();
    Results.Clear();
    // The plot windows take their bounds and legends from the data when
    // they open: closed before the graphs are refilled, opened again after.
    HideSome();
    AssignGeneralPLots(Graphs, {}, {}, false, false);
    NameSelection();
    if (GroupData && FileExists(GroupData->FileNameAllP)) {
        // Every selection says how its loading ended: a text left from the
        // one before would tell of another loading.
        std::string text = SelectionStatusText(status);
        if (text.empty() && (status == 1 || status == 2))
            text = RunStatusText(status);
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
    // The emptied graphs say why they show no curve.
    SetEmptyTexts(Graphs, ShowResults ? std::string() : NoResultsToShowText(status));
    if (GroupData && FileExists(GroupData->FileNamePlot))
        ShowGener = ReadGenerated(GroupData->FileNamePlot, Results.GeneratedLD, false);
    OpenPrevPlots();
    ShowActivePrevPlot();
    EnableAllButtons();
    RecomputeEquivalentLoads(*this);
    RefreshViewResults();
    Refresh3DView();
}
