// The toolbar's state: the main window fills the state record of the rules
// (app/ToolBarRules.h) and sets the buttons and the 3D view's menu items as
// the rules say.
#include "app/ToolBarSources.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainMenus.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "platform/ui/QtText.h"
#include "view3d/Dlg3DView.h"

#include <QAction>
#include <QToolButton>
#include <filesystem>

namespace {

// Button states are worked out in three steps: the window's current state is gathered into a
// TToolBarInput, a rule fills a TToolBarStates from it, and ApplyToolBarStates carries the result
// to the widgets. The rules themselves touch no widget. The group and check methods differ only in
// the rule they pass to RefreshGroup or RefreshChecks. File buttons depend on which of the model's
// files are on disk, and an empty name, a folder or a failed lookup counts as no file.
bool FileExists(const std::string& name) {
    std::error_code ignored;
    return !name.empty() && std::filesystem::is_regular_file(name, ignored);
}

} // namespace

TToolBarInput TMainForm::ToolBarInput() {
    TToolBarInput in;
    in.Model = ToolBarModelOf(GroupData.get());
    // These flags are filled in by position, so their order must match the members of the record.
    in.Results = {ShowResults, ShowCapResults, ShowElemRes, ShowBeamRes, ShowGener,
                  ShowBend,    ShowStiff,      ShowFlexi,   ShowPush,    ShowInter};
    in.GraphsWithData = GraphsWithData(Graphs);
    in.CurrentCaseComb = CurrentCaseComb;
    in.CurrentLoadCaseComb = CurrentLoadCaseComb;
    in.CurrentCaseIncr = CurrentCaseIncr();
    // The pressed state is read back from the toolbar itself, so the rules see what the user last
    // clicked.
    in.LoadCaseDown = fToolBar->Down(QStringLiteral("LoadCaseToolButton"));
    in.LoadCombDown = fToolBar->Down(QStringLiteral("LoadCombToolButton"));
    in.LoadEnveDown = fToolBar->Down(QStringLiteral("LoadEnveToolButton"));
    in.V3DExists = V3DExists;
    in.SelectLoadCaseActive = SelectLoadCaseActive;
    // This is null while no view is open, so a rule has to test it before use.
    in.View = Dlg3DView();
    in.Shown = ToolBarGroupFlags(Settings);
    return in;
}

void TMainForm::ApplyToolBarStates(const TToolBarStates& states) {
    const std::vector<TToolButtonDef>& rows = MainToolBarButtons();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // States and button definitions are matched by index alone, so both lists must keep the
        // same order and length.
        const TToolBarStates::TButton& state = states.Buttons()[i];
        const QString name = ToQString(rows[i].Name);
        QWidget* item = fToolBar->Item(name);
        // Each property is optional, and an unset one leaves the widget as it is. A state holding
        // only Enabled = false greys the button but keeps its visibility, pressed state and hint.
        if (state.Visible)
            item->setVisible(*state.Visible);
        if (state.Enabled)
            item->setEnabled(*state.Enabled);
        // The pressed state goes through the toolbar by name, the same way ToolBarInput reads it.
        if (state.Down)
            fToolBar->SetDown(name, *state.Down);
        if (state.Hint) {
            item->setToolTip(ToQString(*state.Hint));
            item->setStatusTip(ToQString(*state.Hint));
        }
    }
    // This tests whether a value was given, not whether it is true: a given false enters the loop
    // and hides the items, while no value leaves them alone.
    if (states.ViewMenuItemsVisible)
        for (const std::string& name : ViewMenuItemNames())
            MenuItem(ToQString(name))->setVisible(*states.ViewMenuItemsVisible);
}

// The rule starts from an empty record, so only what it sets reaches the toolbar and other groups
// keep their state. The value is handed on as a request, and the rule weighs it against the
// current input.
void TMainForm::RefreshGroup(TGroupRule rule, bool value) {
    TToolBarStates states;
    rule(states, ToolBarInput(), value);
    ApplyToolBarStates(states);
}

// Works like RefreshGroup for rules that take no value and decide from the current input alone.
void TMainForm::RefreshChecks(TCheckRule rule) {
    TToolBarStates states;
    rule(states, ToolBarInput());
    ApplyToolBarStates(states);
}

void TMainForm::EnableGeneralButtons(bool value) {
    RefreshGroup(ToolBarRules::EnableGeneralButtons, value);
}
void TMainForm::EnableHelpButtons(bool value) {
    RefreshGroup(ToolBarRules::EnableHelpButtons, value);
}
void TMainForm::EnableDataInputButtons(bool value) {
    RefreshGroup(ToolBarRules::EnableDataInputButtons, value);
}
void TMainForm::EnableOptionsButtons(bool value) {
    RefreshGroup(ToolBarRules::EnableOptionsButtons, value);
}
void TMainForm::EnableComputationsButtons(bool value) {
    RefreshGroup(ToolBarRules::EnableComputationsButtons, value);
}
void TMainForm::EnablePlotsButtons(bool value) {
    RefreshGroup(ToolBarRules::EnablePlotsButtons, value);
}
void TMainForm::EnableOutputButtons(bool value) {
    RefreshGroup(ToolBarRules::EnableOutputButtons, value);
}
void TMainForm::EnableViewButtons(bool value) {
    RefreshGroup(ToolBarRules::EnableViewButtons, value);
}
void TMainForm::EnableTransformButtons(bool value) {
    RefreshGroup(ToolBarRules::EnableTransformButtons, value);
}
void TMainForm::EnablePileButtons(bool value) {
    RefreshGroup(ToolBarRules::EnablePileButtons, value);
}

void TMainForm::EnableLoadCaseCombButtons() {
    RefreshChecks(ToolBarRules::EnableLoadCaseCombButtons);
}
void TMainForm::CheckPileButtons() {
    RefreshChecks(ToolBarRules::CheckPileButtons);
}
void TMainForm::CheckViewButtons() {
    RefreshChecks(ToolBarRules::CheckViewButtons);
}
void TMainForm::CheckTransformButtons() {
    RefreshChecks(ToolBarRules::CheckTransformButtons);
}
void TMainForm::CheckOutputButtons() {
    RefreshChecks(ToolBarRules::CheckOutputButtons);
}

// This rule returns a complete record instead of adding to one, so it is applied directly.
void TMainForm::EnableAllButtons() {
    ApplyToolBarStates(ToolBarRules::EnableAllButtons(ToolBarInput()));
}

void TMainForm::Close3DViewButtons() {
    ApplyToolBarStates(ToolBarRules::Close3DViewButtons(ToolBarInput()));
}

void TMainForm::EnableFileToolButtons() {
    ToolBarRules::TFileButtonFiles files;
    // Without a model the record keeps its initial values and the rule still runs, so the file
    // buttons are updated in that case too.
    if (GroupData) {
        files.Input = FileExists(GroupData->FileName);
        files.EchoPrint = FileExists(GroupData->FileNamePrnt);
        files.Output = FileExists(GroupData->FileNameOutp);
        files.Summary = FileExists(GroupData->FileNameSumm);
        files.Notes = FileExists(GroupData->FileNameNote);
    }
    TToolBarStates states;
    // Files on disk are only part of the decision; the two flags for shown output are passed
    // separately.
    ToolBarRules::EnableFileButtons(states, files, ShowAnyOutput, ShowAnyOutputPush);
    ApplyToolBarStates(states);
}

void TMainForm::EnableCapToolButtons() {
    TToolBarStates states;
    // This rule needs just the model's summary, so the full input is not gathered.
    ToolBarRules::EnableCapButtons(states, ToolBarModelOf(GroupData.get()));
    ApplyToolBarStates(states);
}
