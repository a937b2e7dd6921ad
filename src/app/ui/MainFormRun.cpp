// The analysis run as the main window starts it: the Computation menu's
// run, moment-curvature, status and batch commands, the option of generated
// axial curves and the window's side of a run.
#include "app/CommandPatterns.h"
#include "app/ModelFileNames.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainRunHost.h"
#include "model/GrpData.h"
#include "model/PileDifferences.h"
#include "model/ReportFolder.h"
#include "platform/Messages.h"
#include "results/ResultsReading.h"
#include "run/RunChecks.h"
#include "run/RunResultsReading.h"
#include "run/ui/AnalysisRunner.h"
#include "run/ui/DlgBatch.h"
#include "run/ui/RunCheckDialog.h"
#include "run/ui/DlgLoadStatus.h"

#include <QAction>

void TMainForm::BindRunCommands() {
    fRunHost = std::make_unique<TMainRunHost>(*this);
    fRunner = std::make_unique<TAnalysisRunner>(*fRunHost);
    BindCommand("CompRun", &TMainForm::CompRunClick);
    BindCommand("CompMC", &TMainForm::CompMCClick);
    BindCommand("AnalysisStatus", &TMainForm::AnalysisStatusClick);
    BindCommand("BatchAnalysis1", &TMainForm::BatchAnalysis1Click);
    BindCommand("GenerateAxialDispOption", &TMainForm::GenerateAxialDispOptionClick);
}

void TMainForm::CompRunClick() {
    DrawGraph = false;
    fRunner->Start(true);
}

void TMainForm::CompMCClick() {
    DrawGraph = false;
    if (!fRunner->ComputeMomentCurvature())
        return;
    ShowBend = ReadBend(ModelReportPath(GroupData.get(), GroupData->FileNameBend), true);
    EnableAllButtons();
    ShowInformation("Moment Curvature Computations Completed");
}

void TMainForm::AnalysisStatusClick() {
    DrawGraph = false;
    if (fLoadStatus.isNull())
        fLoadStatus = new TdlgLoadStatus(Tables(), this);
    fLoadStatus->exec();
    Refresh3DView();
    EnableLoadCaseCombButtons();
}

void TMainForm::BatchAnalysis1Click() {
    DrawGraph = false;
    if (fDlgBatch.isNull())
        fDlgBatch = new TDlgBatch(*fRunHost, *fRunner, this);
    fDlgBatch->exec();
}

TDlgBatch* TMainForm::DlgBatch() const {
    return fDlgBatch;
}

void TMainForm::GenerateAxialDispOptionClick() {
    if (GroupData)
        GenerateAxialDispOption(*GroupData);
}

bool TMainForm::AnyNonlinearSections() const {
    return ::AnyNonlinearSections(Tables());
}

std::vector<int> TMainForm::SelectedPiles() const {
    std::vector<int> piles;
    for (int i = 0; i < Getnumberselectedpiles(); ++i)
        piles.push_back(Getselectedpile(i));
    return piles;
}

int TMainForm::CheckPiles1(int ACol) const {
    return ::CheckPiles1(Tables(), GroupData && GroupData->K2D3D == 2, SelectedPiles(), ACol);
}

int TMainForm::CheckPiles2(int ACol) const {
    return ::CheckPiles2(Tables(), GroupData && GroupData->K2D3D == 2, SelectedPiles(), ACol);
}

int TMainForm::CheckPiles3(int ACol) const {
    return ::CheckPiles3(Tables(), GroupData && GroupData->K2D3D == 2, SelectedPiles(), ACol);
}

QWidget* TMainRunHost::RunParent() {
    return &fForm;
}

bool TMainRunHost::SaveModelForRun() {
    if (fBatch && !fForm.DataChanged())
        return true;
    fForm.filesaved = false;
    fForm.FileSaveClick();
    return fForm.filesaved;
}

bool TMainRunHost::RunDespiteRefusals(const std::vector<std::string>& lines) {
    return TDlgRunCheck::Ask(lines, &fForm);
}

void TMainRunHost::RunActiveChanged(bool active) {
    fForm.RunThreadActive = active;
    if (QAction* run = fForm.MenuItem(QStringLiteral("CompRun")))
        run->setEnabled(!active);
}

void TMainRunHost::RunFinished(const TRunEnd& end) {
    // The statuses and the current selection's results of the run just
    // ended; a batch goes on to its next model and reads none.
    if (end.ShowMessages)
        fForm.ReadResultsOnDisk();
    fForm.EnableAllButtons();
    fForm.EnableFileToolButtons();
}

void TMainRunHost::ShowRunNotes() {
    if (GroupData)
        ViewTextFile(fForm, GroupData->FileNameNote);
}

bool TMainRunHost::ConfirmReplaceModel() {
    return fForm.ConfirmAction();
}

bool TMainRunHost::OpenModelForBatch(const std::string& path) {
    fBatch = true;
    fForm.OpenFileName(path, false);
    return GroupData && GroupData->FileName == AbsoluteFileName(path);
}

void TMainRunHost::NewModelAfterBatch() {
    fBatch = false;
    fForm.OpenNewFile();
}
