// The Computation menu: its drop-down, the engine's text files in the
// editor, the plot dialogs and the result-selection buttons of the toolbar.
// The run, the moment-curvature run, the analysis status and the batch run
// belong to the analysis run.
#include "app/ComputationMenuRules.h"
#include "app/ComputationTextFiles.h"
#include "app/ResultStepping.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainMenus.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "platform/ProgramFolder.h"

#include <QToolButton>

void TMainForm::BindComputationCommands() {
    BindCommand("ComputationMenu", &TMainForm::ComputationMenuClick);
    BindCommand("ReadResults", &TMainForm::ReadResultsClick);
    for (const std::string_view item : TextFileItems())
        fCommands.Bind(std::string(item), [this](const std::string& command) {
            if (GroupData)
                ViewTextFile(*this, TextFileOfItem(command, *GroupData, CurrentLoadCase));
        });
    fCommands.Bind("SpecialPlots", [this](const std::string&) {
        ShowStartUpDialog(*this, Dialogs["TDlgPlotSpc"],
                          {{"CurrentCaseComb", CurrentCaseComb},
                           {"CurrentLoadCaseComb", CurrentLoadCaseComb},
                           {"SomeResults", SomeResults}});
    });
    fCommands.Bind("PushOverPlots",
                   [this](const std::string&) { ShowStartUpDialog(*this, Dialogs["TDlgPlotPush"], {}); });
    BindCommand("LoadCaseToolButton", &TMainForm::LoadCaseToolButtonClick);
    BindCommand("LoadCombToolButton", &TMainForm::LoadCombToolButtonClick);
    BindCommand("LoadEnveToolButton", &TMainForm::LoadEnveToolButtonClick);
    BindCommand("LoadNextToolButton", &TMainForm::LoadNextToolButtonClick);
    BindCommand("LoadPrevToolButton", &TMainForm::LoadPrevToolButtonClick);
}

void TMainForm::ComputationMenuClick() {
    if (!GroupData)
        return;
    TComputationMenuInput in = ComputationMenuModelInput(*GroupData);
    in.ShowAnyOutput = ShowAnyOutput;
    in.ShowAnyOutputPush = ShowAnyOutputPush;
    in.ShowBend = ShowBend;
    in.AnyNonlinearSections = AnyNonlinearSections();
    in.BatchRun = BatchRunEnabled(ProgramFolder());
    fMenus->Apply(ComputationMenuStates(in));
}

void TMainForm::ReadResultsClick() {
    // The results files of the older versions are not read: nothing is read
    // and no flag changes.
}

void TMainForm::LoadCaseToolButtonClick() {
    CurrentCaseComb = 1;
    const bool enabled = SomeResults &&
                         fToolBar->Button(QStringLiteral("LoadCaseToolButton"))->isEnabled() &&
                         GroupData && GroupData->KodeCASESEnv > 0;
    fToolBar->Button(QStringLiteral("LoadEnveToolButton"))->setEnabled(enabled);
    UpdateLoadCaseCombButtons();
}

void TMainForm::LoadCombToolButtonClick() {
    CurrentCaseComb = 2;
    const bool enabled = SomeResults &&
                         fToolBar->Button(QStringLiteral("LoadCombToolButton"))->isEnabled() &&
                         GroupData && GroupData->KodeCOMBSEnv > 0;
    fToolBar->Button(QStringLiteral("LoadEnveToolButton"))->setEnabled(enabled);
    UpdateLoadCaseCombButtons();
}

void TMainForm::LoadEnveToolButtonClick() {
    UpdateLoadCaseCombButtons();
}

void TMainForm::LoadNextToolButtonClick() {
    StepLoadCaseComb(&NextLoadCaseComb);
}

void TMainForm::LoadPrevToolButtonClick() {
    StepLoadCaseComb(&PreviousLoadCaseComb);
}

void TMainForm::StepLoadCaseComb(int (*step)(int, int)) {
    const QToolButton* enve = fToolBar->Button(QStringLiteral("LoadEnveToolButton"));
    const bool envelopes = enve->isEnabled() && enve->isChecked();
    const int bound = SteppingBound(envelopes, CurrentCaseComb, GroupData ? GroupData->NLCASES : 0,
                                    GroupData ? GroupData->NLCOMBS : 0);
    CurrentLoadCaseComb = step(CurrentLoadCaseComb, bound);
    UpdateLoadCaseCombButtons();
}
