// The commands that open the loading dialogs, and what those dialogs need of
// the main window.
#include "app/ui/MainForm.h"

#include "app/CommandPatterns.h"
#include "loading/ui/LoadingDialogs.h"

void TMainForm::CreateLoadingCommands() {
    // The dialogs are installed while the commands are being bound, so they are in place before a
    // handler looks one up by name in Dialogs.
    InstallLoadingDialogs(this);
    BindCommand("DataLoading", &TMainForm::DataLoadingClick);
    BindCommand("DefaultOutputVariables", &TMainForm::DefaultOutputVariablesClick);
    BindCommand("ControlOptions", &TMainForm::ControlOptionsClick);
}

void TMainForm::DataLoadingClick() {
    TDialogSteps steps;
    // Set only for this dialog: edited load cases can change both the drawing and the buttons,
    // while the two dialogs below get no After step.
    steps.After = [this](IDialogWindow&) {
        Refresh3DView();
        // The load-case selection buttons of the toolbar.
        EnableAllButtons();
    };
    ShowDialogOnFirstUse(*this, Dialogs["TdlgLoadCases"], steps);
}

void TMainForm::DefaultOutputVariablesClick() {
    TDialogSteps steps;
    steps.KeepsChangedFlag = true;
    // Both default-value commands set defvalues to true; envelopes is a field of this dialog only
    // and is written as false explicitly.
    steps.Fields = {{"defvalues", true}, {"envelopes", false}};
    ShowDialogOnFirstUse(*this, Dialogs["TDlgOutputVariables"], steps);
}

void TMainForm::ControlOptionsClick() {
    TDialogSteps steps;
    steps.KeepsChangedFlag = true;
    steps.Fields = {{"defvalues", true}};
    ShowDialogOnFirstUse(*this, Dialogs["TDlgOptions"], steps);
}

void TMainForm::CaseResultsInvalidated() {
    // Only flags are cleared; no result data is removed here. EnableAllButtons comes last so that
    // it works with the cleared flags. ShowBend and ShowGener keep their values.
    SomeResults = ShowResults = ShowOutput = ShowOutputPush = false;
    ShowAnyOutput = ShowAnyOutputPush = ShowStiff = ShowFlexi = ShowPush = false;
    ShowCapResults = ShowNodeRes = ShowElemRes = ShowBeamRes = false;
    EnableAllButtons();
}
