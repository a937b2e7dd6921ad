// The Options menu: its drop-down handlers, the option switches, the unit,
// analysis-mode and cap-type switches, the templates and the user choices.
// The defaults dialogs are in MainFormLoadingDialogs.cpp, the text editor
// options in MainFormShell.cpp.
#include "app/AnalysisModeSwitch.h"
#include "app/CapTypeSwitch.h"
#include "app/EditOptionsMenuRules.h"
#include "app/OptionSwitches.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainMenus.h"
#include "model/GrpData.h"
#include "model/ModelTables.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"

namespace {

// The drop-down handlers of the Options submenus.
using TSubmenuRule = TMenuStates (*)(const TGroupData&);
struct TSubmenu {
    const char* Menu;
    TSubmenuRule Rule;
};
constexpr TSubmenu Submenus[] = {
    {"OptionsUnits", EditOptionsMenuRules::UnitsMenuStates},
    {"OptionsMode", EditOptionsMenuRules::ModeMenuStates},
    {"PileCapType", EditOptionsMenuRules::CapTypeMenuStates},
    {"SolverRigid", EditOptionsMenuRules::SolverMenuStates},
    {"GroupReductionFactor1", EditOptionsMenuRules::ReductionFactorMenuStates},
};

} // namespace

void TMainForm::BindOptionsCommands() {
    BindCommand("OptionsMenu", &TMainForm::OptionsMenuClick);
    for (const TSubmenu& submenu : Submenus)
        fCommands.Bind(submenu.Menu, [this, rule = submenu.Rule](const std::string&) {
            if (GroupData)
                fMenus->Apply(rule(*GroupData));
        });
    for (const TOptionSwitch& option : OptionSwitches())
        fCommands.Bind(std::string(option.Item),
                       [this, &option](const std::string&) { SwitchOption(option); });
    for (const TCurveOption& option : CurveOptions())
        fCommands.Bind(std::string(option.Item),
                       [this, &option](const std::string&) { SwitchCurve(option); });
    const std::pair<const char*, int> reductionFactors[] = {
        {"GRFIgnore", 0}, {"GRFAuto", 1}, {"GRFMan", 2}};
    for (const auto& [item, ifa] : reductionFactors)
        fCommands.Bind(item, [this, ifa](const std::string&) {
            GroupData->IFA = ifa;
            PileGroup2DTableVisibility();
            PileGroup3DTableVisibility();
            SetDataChanged(true);
        });
    // Each solver item chooses its solver; the chosen one stays.
    const std::pair<const char*, int> solvers[] = {{"PenaltyRigid", 0}, {"LagrangeMultiplier", 1}};
    for (const auto& [item, koderigid] : solvers)
        fCommands.Bind(item, [this, koderigid](const std::string&) {
            if (GroupData->KODERIGID == koderigid)
                return;
            GroupData->KODERIGID = koderigid;
            SetDataChanged(true);
        });
    for (const char* command : {"Units", "EnglishUnits", "SIUnits"})
        fCommands.Bind(command, [this](const std::string& sender) { UnitsClick(sender); });
    BindCommand("Options2D", &TMainForm::Options2DClick);
    BindCommand("Options3D", &TMainForm::Options3DClick);
    BindCommand("RigidCapOption", &TMainForm::RigidCapOptionClick);
    BindCommand("FlexibleCapOption", &TMainForm::FlexibleCapOptionClick);
    BindCommand("ModifyGroupLayout", &TMainForm::ModifyGroupLayoutClick);
    BindCommand("ModifyFlexibleCap", &TMainForm::ModifyFlexibleCapClick);
    BindCommand("OptionsReductionFactorsforLateralLoad1",
                &TMainForm::OptionsReductionFactorsforLateralLoad1Click);
    fCommands.Bind("PrintGeneratedpyCurves1", [this](const std::string&) {
        ShowStartUpDialog(*this, Dialogs["TDlgSoilResponse"], {});
    });
    // The user choices; the load-case text of the graphs follows them once
    // the results are read.
    const std::pair<const char*, bool TProgramSettings::*> choices[] = {
        {"OptionsCheckUpdates", &TProgramSettings::CheckUpdatesWeb},
        {"OptionsPlotCaseCombs", &TProgramSettings::PlotLoadCaseCombs},
        {"OptionsLimitActivePlots", &TProgramSettings::LimitActivePlots}};
    for (const auto& [item, choice] : choices)
        fCommands.Bind(item, [this, choice](const std::string&) {
            Settings.*choice = !(Settings.*choice);
            SetLoadCaseCombStr();
        });
}

void TMainForm::OptionsMenuClick() {
    if (GroupData)
        fMenus->Apply(EditOptionsMenuRules::OptionsMenuStates(*GroupData, Settings));
}

void TMainForm::SwitchOption(const TOptionSwitch& option) {
    TOptionSteps steps;
    steps.Variant = option.Variant;
    steps.FollowUp = [this, followUp = option.FollowUp] {
        if (followUp & LayoutColumns) {
            PileGroup2DTableVisibility();
            PileGroup3DTableVisibility();
        }
        if (followUp & SectionColumns)
            PileSectTableVisibility();
        if (followUp & SoilMoveColumn)
            SoilMoveTableVisibility(*GroupData);
        if (followUp & UpdateLayouts) {
            Tables().PileGroup2D->Update();
            Tables().PileGroup3D->Update();
        }
        if (followUp & DataToolbar)
            EnableDataInputButtons(Settings.ShowDataInputButtons);
    };
    SwitchModelOption(*this, (*GroupData).*option.Code, steps);
}

void TMainForm::SwitchCurve(const TCurveOption& option) {
    SwitchCurveOption(*GroupData, option);
    switch (option.Columns) {
    case TCurveColumns::Both:
        PileGroup2DTableVisibility();
        PileGroup3DTableVisibility();
        break;
    case TCurveColumns::ThreeD:
        PileGroup3DTableVisibility();
        break;
    case TCurveColumns::MixedPY:
        MixedPYTableVisibility(*GroupData);
        break;
    }
    EnableDataInputButtons(Settings.ShowDataInputButtons);
    SetDataChanged(true);
}

void TMainForm::OptionsLoadSetClick() {
    for (const TCurveOption& option : CurveOptions())
        if (option.Item == "OptionsLoadSet")
            SwitchCurve(option);
}

void TMainForm::UnitsClick(const std::string& sender) {
    const bool si = sender == "SIUnits" || sender == "UnitsSIToolButton";
    GroupData->SetSIUnits(si);
    Settings.DefSIUnits = GroupData->SIUnits() ? 2 : 1;
    EnableOptionsButtons(Settings.ShowOptionsButtons);
    if (GroupData->FLEXCAP > 0)
        CapModel().AutoFEM();
    SetDataChanged(true);
}

void TMainForm::AnalysisModeChanged() {
    PileSectTableVisibility();
    PileGroup2DTableVisibility();
    PileGroup3DTableVisibility();
    EnablePlotsButtons(Settings.ShowPlotsButtons);
    SoilMoveTableVisibility(*GroupData);
    SetDataChanged(true);
}

void TMainForm::Options2DClick() {
    TGroupData& m = *GroupData;
    if (m.K2D3D == 2)
        return;
    const TModeAnswer answer = AskModeConversion(m, 2);
    if (answer == TModeAnswer::Cancel) {
        // The mode buttons return to the current mode.
        EnableOptionsButtons(Settings.ShowOptionsButtons);
        return;
    }
    m.K2D3D = 2;
    if (answer == TModeAnswer::Convert)
        Convert3Dto2D();
    else
        EmptyLayout2D(m);
    AnalysisModeChanged();
    m.FLEXCAP = 0;
    EnableOptionsButtons(Settings.ShowOptionsButtons);
    EnableCapToolButtons();
}

void TMainForm::Options3DClick() {
    TGroupData& m = *GroupData;
    if (m.K2D3D == 3)
        return;
    const TModeAnswer answer = AskModeConversion(m, 3);
    // A layout the 3-D form cannot hold keeps the model in 2-D: the reason
    // has been shown.
    if (answer == TModeAnswer::Cancel || (answer == TModeAnswer::Convert && !Convert2Dto3D())) {
        EnableOptionsButtons(Settings.ShowOptionsButtons);
        return;
    }
    m.K2D3D = 3;
    if (answer == TModeAnswer::Empty)
        EmptyLayout3D(m);
    AnalysisModeChanged();
    EnableOptionsButtons(Settings.ShowOptionsButtons);
}

void TMainForm::SetCapTypeClick(int flexcap) {
    if (!SetCapType(*GroupData, flexcap))
        return;
    EnableCapToolButtons();
    SetDataChanged(true);
    if (TDlg3DView* view = Dlg3DView())
        view->ReDrawPileChanges();
}

void TMainForm::ModifyGroupLayoutClick() {
    ShowStartUpDialog(*this, Dialogs["TDlgTemplate"], {{"newmodel", false}},
                      [this](IDialogWindow& dialog) { TemplateDialogClosed(dialog); });
}

void TMainForm::ModifyFlexibleCapClick() {
    TDialogSteps steps;
    steps.Fields = {{"newmodel", false}};
    ShowDialogOnFirstUse(*this, Dialogs["TDlgCapPlate"], steps);
}

void TMainForm::OptionsReductionFactorsforLateralLoad1Click() {
    ShowStartUpDialog(*this, Dialogs["TDlgfactors"], {}, [this](IDialogWindow&) {
        PileGroup2DTableVisibility();
        PileGroup3DTableVisibility();
    });
}
