/*
 * Carries out the recurring kinds of main window command, each as a fixed order of steps around
 * calls to the host. Flags are set before a window is shown, and follow-up work runs after the
 * show call returns. Optional steps are empty functions and are tested before being called.
 * Dialogs come from a slot, and a slot that cannot create one leads to a message instead of a
 * window.
 */
#include "app/CommandPatterns.h"

#include "app/CommandCaption.h"
#include "platform/EditorFailure.h"
#include "platform/Messages.h"
#include "plots/GraphPlot.h"
#include "tables/Table.h"

namespace {

// The caller's step comes first, so the 3D view is redrawn with whatever that step changed.
void RunAfter(ICommandHost& host, IDialogWindow& dialog,
              const std::function<void(IDialogWindow&)>& after, bool refreshes3DView) {
    if (after)
        after(dialog);
    if (refreshes3DView)
        host.Refresh3DView();
}

// A command must never end without a word: no window and no message would
// look like a fault of the program.
IDialogWindow* SayUnavailable(const ICommandHost& host) {
    ShowInformation(CommandUnavailableText(host.RunningCommandCaption()));
    return nullptr;
}

void SetFields(IDialogWindow& dialog, const TDialogFields& fields) {
    for (const auto& [name, value] : fields)
        dialog.SetField(name, value);
}

} // namespace

void ShowResultGraph(ICommandHost& host, TGraphPlot& graph, const TPlotSteps& steps) {
    if (steps.SetsPlotFlag)
        host.SetDrawGraph(true);
    graph.Show();
    if (steps.RefreshesToolbars)
        host.EnableAllButtons();
}

void ViewTextFile(ICommandHost& host, const std::string& fileName) {
    // A successful start returns at once, with nothing read back from the editor.
    if (!host.StartTextEditor(fileName))
        ShowInformation(TextEditorFailureText(host.TextEditorName(), fileName));
}

void EditTable(ICommandHost& host, TGridTable& table, const TTableSteps& steps) {
    if (steps.ClearsPlotFlag)
        host.SetDrawGraph(false);
    if (steps.Before)
        steps.Before();
    // A table shown non-modally is still open when Show returns, so the steps after and the 3D
    // refresh are skipped.
    if (!steps.Modal) {
        table.Show();
        return;
    }
    table.ShowModal();
    if (steps.After)
        steps.After();
    if (steps.Refreshes3DView)
        host.Refresh3DView();
}

// For code 2, UnlessOne gives 1 and IfZero gives 0; for 0 and 1 both variants give the opposite
// value.
int SwitchedCode(int code, TSwitchVariant variant) {
    if (variant == TSwitchVariant::UnlessOne)
        return code == 1 ? 0 : 1;
    return code == 0 ? 1 : 0;
}

void SwitchModelOption(ICommandHost& host, int& code, const TOptionSteps& steps) {
    code = SwitchedCode(code, steps.Variant);
    // The new code is already stored here, so the follow-up can read it from the model.
    if (steps.FollowUp)
        steps.FollowUp();
    if (steps.MarksChanged)
        host.SetDataChanged(true);
}

IDialogWindow* ShowDialogOnFirstUse(ICommandHost& host, TDialogSlot& slot,
                                    const TDialogSteps& steps) {
    if (steps.ClearsPlotFlag)
        host.SetDrawGraph(false);
    IDialogWindow* dialog = slot.Exists() ? slot.Window() : nullptr;
    if (!dialog) {
        // Read before Create, because building the dialog may set the flag. Only creation is
        // covered: changes made by the fields or the steps after still count.
        const bool changed = host.DataChanged();
        dialog = slot.Create();
        if (!dialog)
            return SayUnavailable(host);
        if (steps.KeepsChangedFlag)
            host.SetDataChanged(changed);
    }
    // Fields are set at every showing, also on a reused dialog, and before it appears.
    SetFields(*dialog, steps.Fields);
    if (steps.Modal)
        dialog->ShowModal();
    else
        dialog->Show();
    // For a non-modal dialog this runs as soon as Show returns, not when the window closes.
    RunAfter(host, *dialog, steps.After, steps.Refreshes3DView);
    return dialog;
}

IDialogWindow* ShowStartUpDialog(ICommandHost& host, TDialogSlot& slot, const TDialogFields& fields,
                                 const std::function<void(IDialogWindow&)>& after) {
    // Any window the slot holds is reused, without the Exists test of ShowDialogOnFirstUse.
    IDialogWindow* dialog = slot.Window() ? slot.Window() : slot.Create();
    if (!dialog)
        return SayUnavailable(host);
    SetFields(*dialog, fields);
    dialog->ShowModal();
    if (after)
        after(*dialog);
    return dialog;
}

void Open3DToolWindow(ICommandHost& host, bool clearsPlotFlag,
                      const std::function<void()>& openWindow) {
    if (clearsPlotFlag)
        host.SetDrawGraph(false);
    openWindow();
}

void Switch3DDisplayOption(const std::function<void()>& switchOption,
                           const std::function<void()>& showCheck) {
    switchOption();
    if (showCheck)
        showCheck();
}

void Switch3DDisplayFlag(bool& flag, const std::function<void()>& before,
                         const std::function<void()>& redraw) {
    if (before)
        before();
    // Inverted between the two steps: before still sees the old value, redraw the new one. Unlike
    // before, redraw must not be empty.
    flag = !flag;
    redraw();
}

void SwitchToolbar(bool& flag, const std::function<void(bool)>& refresh) {
    flag = !flag;
    refresh(flag);
}
