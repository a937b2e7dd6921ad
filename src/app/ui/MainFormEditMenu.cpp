// The Edit menu: its drop-down handler and the commands of the pile layout
// that the main window runs itself; the cap model's commands are bound by the
// cap model.
#include "app/EditOptionsMenuRules.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainMenus.h"
#include "cap/PileDialogOpeners.h"
#include "model/EditStatus.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/TableChart.h"
#include "view3d/Dlg3DView.h"

#include <QPointer>


// Handlers that need neither an argument nor extra state go through BindCommand; the others are
// bound as lambdas that capture what sets them apart. The lambdas hold this, so they rely on the
// form existing whenever a command runs.
void TMainForm::BindEditCommands() {
    BindCommand("EditMenu", &TMainForm::EditMenuClick);
    BindCommand("SelectMenu", &TMainForm::SelectMenuClick);
    // The second string is the flag that ShowPasteOptions switches on, so it has to match one of
    // the names listed there. The lambdas below keep only the pointer, which stays valid after
    // this local array is gone because it points to a string literal.
    const std::pair<const char*, const char*> placements[] = {
        {"MoveMenu", ""},
        {"ShiftPilesandSoilElevations1", "shifting"},
        {"PasteMenu", "pasting"},
        {"PastePileToolButton", "pasting"},
        {"CopyAllSelected", "copyobjects"},
        {"MoveAllSelected", "moveobjects"}};
    for (const auto& [item, mode] : placements)
        fCommands.Bind(item, [this, mode](const std::string&) { ShowPasteOptions(mode); });
    BindCommand("PasteArrayMenu", &TMainForm::ShowPasteArrayOptions);
    BindCommand("PasteArrayToolButton", &TMainForm::ShowPasteArrayOptions);
    BindCommand("GridOptions", &TMainForm::GridOptionsClick);
    BindCommand("CopyMenu", &TMainForm::CopyMenuClick);
    fCommands.Bind("CopyPileToolButton", [this](const std::string&) {
        // Without a 3D view there is no selection to mark, but the buttons are still brought up to
        // date. DrawGraph is left as it is here, unlike in CopyMenuClick.
        if (TDlg3DView* view = Dlg3DView())
            view->Selection.copykode = true;
        UdpateCopyToolButtons();
    });
    // The placement commands write their summary into the status bar.
    SetEditStatusWriter([form = QPointer<TMainForm>(this)](const std::string& text) {
        // The writer may be called after the window has been destroyed; the QPointer is null by
        // then and the text is dropped.
        if (form)
            form->ShowSelectionStatus(text);
    });
    BindCommand("DivideElement", &TMainForm::DivideElementClick);
    // The number goes unchanged through DefineSetsClick into the view's DefineSets, so these pairs
    // must follow the numbering used there.
    const std::pair<const char*, int> sets[] = {
        {"PileSets1", 0}, {"PlateSets1", 1}, {"NodeSets1", 2}, {"BeamSets1", 3}};
    for (const auto& [item, settype] : sets)
        fCommands.Bind(item, [this, settype](const std::string&) { DefineSetsClick(settype); });
    // The pile dialog, shown without blocking; the tool buttons do the same.
    for (const char* item : {"InsertPile", "AddPileToolButton"})
        fCommands.Bind(item, [this](const std::string&) {
            DrawGraph = false;
            InsertPileClick(Dialogs["TdlgNewPile"]);
        });
    // The menu item clears the plot flag, the tool button leaves it.
    for (const char* item : {"PileProperties", "PileLayoutToolButton"})
        fCommands.Bind(item, [this, menu = std::string(item) == "PileProperties"](
                                 const std::string&) {
            // Worked out once while binding, by comparing the text of the item name: true for
            // PileProperties, false for PileLayoutToolButton.
            if (menu)
                DrawGraph = false;
            PilePropertiesClick(Dialogs["TdlgNewPile"]);
        });
}

// Collects the model, the view and the row counts of the four set tables, lets the rules turn them
// into item states and applies these in one go. Without a model the items keep the states they
// had.
void TMainForm::EditMenuClick() {
    if (!GroupData)
        return;
    TMainTables& t = Tables();
    TEditMenuInput in;
    in.Model = GroupData.get();
    in.View = Dlg3DView();
    in.PileSetRows = t.PIleSets2->RowCount();
    in.NodeSetRows = t.NOdeSets2->RowCount();
    in.PlateSetRows = t.ElemSets2->RowCount();
    in.BeamSetRows = t.BeamSets2->RowCount();
    fMenus->Apply(EditOptionsMenuRules::EditMenuStates(in));
}

void TMainForm::SelectMenuClick() {
    TDlg3DView* view = Dlg3DView();
    if (!view)
        return;
    // Flips the mode first; the check mark and the test below both work on the new value. Turning
    // selection on while box selection is active only switches the box off. In the other cases,
    // such as turning selection off, the view is redrawn with its pile selection reset.
    view->Selection.SelectEnabled = !view->Selection.SelectEnabled;
    fMenus->SetChecked(QStringLiteral("SelectMenu"), view->Selection.SelectEnabled);
    // Point and box selection exclude each other.
    if (view->Selection.SelectEnabled && view->Selection.SelectBoxEnabled)
        view->Selection.SelectBoxEnabled = false;
    else
        view->ReDrawResetSelectPile();
}

void TMainForm::ShowPasteOptions(const std::string& mode) {
    TDialogSteps steps;
    steps.Modal = false;
    // All five flags are written at each opening, so one set for an earlier command cannot linger.
    // The whole text is compared: "copyobjects" sets copyobjects to true and leaves objects false.
    for (const char* flag : {"pasting", "shifting", "objects", "copyobjects", "moveobjects"})
        steps.Fields.emplace_back(flag, mode == flag);
    ShowDialogOnFirstUse(*this, Dialogs["TDlgPasteOptions"], steps);
}

void TMainForm::ShowPasteArrayOptions() {
    TDialogSteps steps;
    steps.Modal = false;
    ShowDialogOnFirstUse(*this, Dialogs["TDlgPasteArrayOptions"], steps);
}

void TMainForm::GridOptionsClick() {
    TDialogSteps steps;
    steps.Modal = false;
    ShowDialogOnFirstUse(*this, Dialogs["TdlgGridOptions"], steps);
}

void TMainForm::CopyMenuClick() {
    DrawGraph = false;
    // The flag is set before the buttons are updated, since their states are worked out from the
    // view.
    if (TDlg3DView* view = Dlg3DView())
        view->Selection.copykode = true;
    UdpateCopyToolButtons();
}

void TMainForm::DivideElementClick() {
    TDialogSteps steps;
    // Modal is not touched here, so this dialog opens with the default of TDialogSteps, unlike the
    // paste and grid dialogs, which clear it.
    steps.Fields = {{"kodebeam", false}};
    ShowDialogOnFirstUse(*this, Dialogs["TdlgDividePlate"], steps);
}

void TMainForm::DefineSetsClick(int settype) {
    DrawGraph = false;
    if (TDlg3DView* view = Dlg3DView())
        view->DefineSets(settype);
}

void TMainForm::UdpateCopyToolButtons() {
    // This is also reached with no 3D view open; the rule function then receives a null pointer.
    ApplyToolBarStates(EditOptionsMenuRules::CopyToolButtonStates(Dlg3DView()));
}
