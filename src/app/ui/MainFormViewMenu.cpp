// The View menu: the 3D and side views, the view directions, mouse modes,
// zoom steps and view history of the 3D view, and the toolbar switches.
#include "app/CommandPatterns.h"
#include "app/ToolBarRules.h"
#include "app/ToolBarSources.h"
#include "app/View3DCommands.h"
#include "app/View3DMenuRules.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainMenus.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "view3d/Dlg3DView.h"

// Fills the command table for the View menu and its tool buttons. Handlers run long after the
// loops have ended, so each lambda copies the operation, mode or group it needs out of the row
// instead of referring to it. Work on the 3D view goes through OnOpenView rather than through a
// view pointer kept here, because the view can come and go after binding.
void TMainForm::BindViewMenuCommands() {
    BindCommand("ViewMenu", &TMainForm::ViewMenuClick);
    BindCommand("View3D", &TMainForm::View3DClick);
    BindCommand("ViewSide", &TMainForm::ViewSideClick);
    for (const TViewDirectionCommand& row : ViewDirectionCommands()) {
        const TViewOperation operation = row.Operation;
        fCommands.Bind(row.Item, [operation](const std::string&) {
            OnOpenView([&](TDlg3DView& v) { (v.*operation)(); });
        });
        // The tool button does the same turn of the view as the menu item, but its own checked
        // state may need correcting afterwards, hence the extra call.
        fCommands.Bind(row.Button, [this, operation](const std::string&) {
            OnOpenView([&](TDlg3DView& v) { (v.*operation)(); });
            CheckTransformButtons();
        });
    }
    // A mouse mode has two commands: the button's sets the mode, and the menu item's goes through
    // the button so that both show the same state.
    for (const TMouseModeCommand& row : MouseModeCommands()) {
        const QString button = QString::fromLatin1(row.Button);
        const int mode = row.Mode;
        fCommands.Bind(row.Button, [mode](const std::string&) {
            OnOpenView([&](TDlg3DView& v) { SetMouseMode(v, mode); });
        });
        // Pressing the button from code does not run its command, since the toolbar reacts to
        // clicked, which Qt does not emit for setChecked. The command is therefore run explicitly,
        // with the button's name as both command and sender.
        fCommands.Bind(row.Item,
                       [this, button, name = std::string(row.Button)](const std::string&) {
                           if (!fToolBar->Down(button))
                               fToolBar->SetDown(button, true);
                           fCommands.Run(name, name);
                       });
    }
    // The view-history and zoom commands, with their tool buttons.
    const std::pair<const char*, std::function<void(TDlg3DView&)>> steps[] = {
        {"ZoomInMenu", [](TDlg3DView& v) { v.Zooming(ZoomInFactor); }},
        {"ZoomOutMenu", [](TDlg3DView& v) { v.Zooming(ZoomOutFactor); }},
        {"PreviousView", [](TDlg3DView& v) { v.PreviousViewClick(); }},
        {"NextView", [](TDlg3DView& v) { v.NextViewClick(); }},
        {"RestartViewMenu", [](TDlg3DView& v) { v.RestartViewButtonClick(); }},
    };
    // The picture of the 3D view, from the File menu and the general tools.
    const std::pair<const char*, void (TDlg3DView::*)()> pictures[] = {
        {"SaveBitmap", &TDlg3DView::SaveBitmapButtonClick},
        {"PageSetup", &TDlg3DView::PageSetupButtonClick},
        {"Print3DView", &TDlg3DView::PrintButtonClick},
    };
    for (const auto& [command, operation] : pictures)
        fCommands.Bind(command, [operation](const std::string&) {
            OnOpenView([&](TDlg3DView& v) { (v.*operation)(); });
        });
    // The steps array is local to this method, so every handler takes its own copy of the
    // std::function; a reference would dangle after the return.
    for (const auto& [command, step] : steps)
        fCommands.Bind(command, [this, step](const std::string&) {
            OnOpenView(step);
            CheckTransformButtons();
        });
    fCommands.Bind("RefreshViewMenu", [](const std::string&) {
        OnOpenView([](TDlg3DView& v) {
            v.FormResize();
            v.RedrawComplete();
        });
    });
    fCommands.Bind("RotationValuesMenu", [this](const std::string&) {
        Open3DToolWindow(*this, true,
                         [] { OnOpenView([](TDlg3DView& v) { v.RotateViewWindow(); }); });
    });
    for (const TToolbarSwitchCommand& row : ToolbarSwitchCommands()) {
        const TToolBarGroup group = row.Group;
        fCommands.Bind(row.Item, [this, group](const std::string&) { SwitchToolbarGroup(group); });
    }
    fCommands.Bind("ShowAllToolbars", [this](const std::string&) { ShowAllToolbars(true); });
    fCommands.Bind("HideAllToolbars", [this](const std::string&) { ShowAllToolbars(false); });
}

// Takes a snapshot of what the menu rules need, so that the rules themselves never touch the
// windows.
TView3DMenuInput TMainForm::View3DMenuInput() {
    TView3DMenuInput in;
    in.Tools = ToolBarInput();
    in.TopExists = TopExists();
    const TDlg3DView* view = Dlg3DView();
    // With no 3D view open the pile count is 0.
    in.NumberPile = view ? view->GetNumberPile() : 0;
    // The five flags are matched by position: select mode, piles, nodes, plates, beams. Reordering
    // them would feed the rules the wrong button. A button that does not exist counts as not
    // pressed.
    in.Down = {fToolBar->Down(QStringLiteral("SelectModeToolButton")),
               fToolBar->Down(QStringLiteral("SelectpilesToolButton")),
               fToolBar->Down(QStringLiteral("SelectNodesToolButton")),
               fToolBar->Down(QStringLiteral("SelectPlatesToolButton")),
               fToolBar->Down(QStringLiteral("SelectBeamsToolButton"))};
    return in;
}

// Gathers the state afresh on every call, lets the rules turn it into item states and has
// TMainMenus::Apply put these on the items.
void TMainForm::ViewMenuClick() {
    fMenus->Apply(View3DMenuRules::ViewMenuStates(View3DMenuInput()));
}

// Open3DView must come first: the next line dereferences the view it leaves open.
void TMainForm::View3DClick() {
    Open3DView(GroupData->KCAPRECT == 0);
    TDlg3DView& view = *Dlg3DView();
    // The limit itself still gives false; only a larger pile count switches the flag on. Each
    // click sets it anew, replacing an earlier value.
    view.kodewirepile = view.GetNumberPile() > WirePilesAboveOnView3D;
    EnableAllButtons();
}

void TMainForm::ViewSideClick() {
    // The side view's window registers itself with its subsystem; until then
    // nothing opens.
    TDialogSteps steps;
    steps.ClearsPlotFlag = false;
    steps.Modal = false;
    ShowDialogOnFirstUse(*this, Dialogs["TDlgSideView"], steps);
}

// ToolBarGroupFlag gives a pointer to the member of Settings that belongs to the group, so one
// method serves every group. The lambda brings the buttons in line with the flag.
void TMainForm::SwitchToolbarGroup(TToolBarGroup group) {
    SwitchToolbar(Settings.*ToolBarGroupFlag(group), [this, group](bool) {
        // The edit group's buttons follow every other group's.
        if (group == TToolBarGroup::Pile) {
            EnableAllButtons();
            return;
        }
        // For the other groups only the states of the switched group are worked out and applied.
        TToolBarStates states;
        ToolBarRules::EnableGroupButtons(states, ToolBarInput(), group);
        ApplyToolBarStates(states);
    });
}

// Sets all the flags first and refreshes the buttons once at the end, instead of once per group as
// repeated calls of SwitchToolbarGroup would.
void TMainForm::ShowAllToolbars(bool value) {
    for (const TToolbarSwitchCommand& row : ToolbarSwitchCommands())
        Settings.*ToolBarGroupFlag(row.Group) = value;
    EnableAllButtons();
}
