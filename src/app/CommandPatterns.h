#pragma once

#include "model/DialogFactories.h"

#include <functional>
#include <string>

// The shapes that nearly every command of the main window takes. A command
// names its pattern and gives what varies; the patterns hold the steps in
// their order. (Forwarding, the first pattern, is in the menu and toolbar
// tables: a twin runs its item's command.)

class TGraphPlot;
class TGridTable;

// What the patterns need of the main window.
class ICommandHost {
public:
    virtual ~ICommandHost() = default;
    // The plot flag: True while the last command showed a result graph, so
    // that the 3D view refreshes the toolbar when a plot window takes the
    // focus from it.
    virtual void SetDrawGraph(bool value) = 0;
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool value) = 0;
    // Refreshes every toolbar group.
    virtual void EnableAllButtons() = 0;
    // Fits the 3D view to its window and redraws it, when it is open.
    virtual void Refresh3DView() = 0;
    // Starts the user's text editor on the file without waiting (without
    // one, the desktop's application, else the program's text window);
    // false when the editor of the settings could not be started.
    virtual bool StartTextEditor(const std::string& fileName) = 0;
    // The editor of the settings, named when it cannot be started.
    virtual std::string TextEditorName() const = 0;
    // The name the user knows the running command by (app/CommandCaption.h).
    virtual std::string RunningCommandCaption() const = 0;
};

// 2. Plot: the plot flag set (unless the member leaves it), the graph's plot
// window shown, then for some members every toolbar refreshed.
struct TPlotSteps {
    bool SetsPlotFlag = true;
    bool RefreshesToolbars = false;
};
void ShowResultGraph(ICommandHost& host, TGraphPlot& graph, const TPlotSteps& steps = {});

// 3. Text file in the editor; a failed start is reported with the editor and
// the file. Whether the file exists is the editor's to tell.
void ViewTextFile(ICommandHost& host, const std::string& fileName);

// 4. Table editor: the steps before (caption, visible columns, entry flags),
// the editor modal or not, and after a modal editor closes the steps after
// (counts, mesh) and the 3D-view refresh.
struct TTableSteps {
    bool ClearsPlotFlag = false;
    bool Modal = true;
    std::function<void()> Before;
    std::function<void()> After;
    bool Refreshes3DView = false;
};
void EditTable(ICommandHost& host, TGridTable& table, const TTableSteps& steps);

// 5. Model option switch between 0 and 1. UnlessOne: 1 unless it is 1, then
// 0; IfZero: 1 if it is 0, else 0 (they differ only on other values).
enum class TSwitchVariant { UnlessOne, IfZero };
int SwitchedCode(int code, TSwitchVariant variant);
struct TOptionSteps {
    TSwitchVariant Variant = TSwitchVariant::UnlessOne;
    std::function<void()> FollowUp;
    bool MarksChanged = true;
};
void SwitchModelOption(ICommandHost& host, int& code, const TOptionSteps& steps);

// 6. Dialog on first use: the plot flag cleared (unless the member leaves
// it), the dialog made when its slot holds none that is open, its fields
// set, shown modally or not, then the steps after. The dialog is returned;
// nullptr, with no step after, while its subsystem has registered no
// factory: the user is then told that the command is not available.
struct TDialogSteps {
    bool ClearsPlotFlag = true;
    bool Modal = true;
    // Making the dialog leaves the model's changed flag as it was.
    bool KeepsChangedFlag = false;
    TDialogFields Fields;
    std::function<void(IDialogWindow&)> After;
    bool Refreshes3DView = false;
};
IDialogWindow* ShowDialogOnFirstUse(ICommandHost& host, TDialogSlot& slot,
                                    const TDialogSteps& steps);

// 7. Dialog made at start-up: made at its first showing and kept, its fields
// set, shown modally, then the steps after. nullptr as above.
IDialogWindow* ShowStartUpDialog(ICommandHost& host, TDialogSlot& slot, const TDialogFields& fields,
                                 const std::function<void(IDialogWindow&)>& after = {});

// 8. 3D tool window: the plot flag cleared (menu items; the tool buttons
// leave it), then the view opens its tool window.
void Open3DToolWindow(ICommandHost& host, bool clearsPlotFlag,
                      const std::function<void()>& openWindow);

// 9. 3D display switch: the view switches one option and redraws; the
// member's check mark then shows the new value, when it has one.
void Switch3DDisplayOption(const std::function<void()>& switchOption,
                           const std::function<void()>& showCheck = {});

// 10. 3D display flag: the steps before (equivalent loads), the flag
// inverted, the view redrawn.
void Switch3DDisplayFlag(bool& flag, const std::function<void()>& before,
                         const std::function<void()>& redraw);

// 11. Toolbar switch: the group's flag inverted and its refresh run with the
// new value.
void SwitchToolbar(bool& flag, const std::function<void(bool)>& refresh);
