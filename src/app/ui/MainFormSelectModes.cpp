// The selection modes of the 3D view (Edit menu and the selection tool
// buttons) and the Show 3D View items that open the select windows and the
// values format window.
#include "app/CommandPatterns.h"
#include "app/SelectionModeCommands.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainStatusBar.h"
#include "app/ui/MainToolBar.h"
#include "platform/ui/QtText.h"
#include "view3d/Dlg3DView.h"

#include <QApplication>
#include <QWidget>

namespace {

using SelectionModes::TKind;

// Handlers are bound from two tables, one pairing a menu item with a tool button for a kind of
// object, the other pairing an item with a window-opening method of the view. A mode handler looks
// up the 3D view when the command runs and passes it to the SelectionModes functions together with
// a TSelectionModeHost, whose callbacks reach the main window's buttons and status bar. The select
// windows go through Open3DToolWindow instead. Handlers live longer than the binding call, so they
// hold copies of whatever they need from it.
struct TKindCommand {
    const char* Item;
    const char* Button;
    TKind Kind;
};

constexpr TKindCommand kKindCommands[] = {
    {"SelectPiles", "SelectpilesToolButton", TKind::Piles},
    {"SelectPlates", "SelectPlatesToolButton", TKind::Plates},
    {"SelectBeams", "SelectBeamsToolButton", TKind::Beams},
    {"SelectNodes", "SelectNodesToolButton", TKind::Nodes},
};

// Holding the window as a pointer to member lets one loop bind every row, and two items may name
// the same method, as both pile items do.
struct TSelectWindowCommand {
    const char* Item;
    void (TDlg3DView::*Open)();
};

constexpr TSelectWindowCommand kSelectWindows[] = {
    {"SelectAllPIles1", &TDlg3DView::SelectPileWindow},
    {"SelectPiles1", &TDlg3DView::SelectPileWindow},
    {"SelectElemns", &TDlg3DView::SelectElemWindow},
    {"SelectBeams1", &TDlg3DView::SelectBeamWindow},
    {"SelectNodes1", &TDlg3DView::SelectNodeWindow},
    {"DisplayValuesOptions", &TDlg3DView::OptionValuesWindow},
};

// The hourglass while a tool button switches a mode.
struct TWaitCursor {
    // Qt stacks override cursors, so each one set needs exactly one restore. The destructor gives
    // it on every way out, an exception included.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore a cursor it never set and take an outer hourglass away too early.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace

// The callbacks capture the main window by pointer, so a host must not be kept beyond the window's
// life. The handlers build a new one for each command.
TSelectionModeHost TMainForm::SelectionModeHost() {
    TSelectionModeHost host;
    host.EnableAllButtons = [this] { EnableAllButtons(); };
    host.UdpateCopyToolButtons = [this] { UdpateCopyToolButtons(); };
    host.SetStatusText = [this](const std::string& text) { ShowSelectionStatus(text); };
    host.SetPauseButtonEnabled = [this](bool enabled) {
        if (QWidget* button = fToolBar->Item(QStringLiteral("PauseSelectToolButton")))
            button->setEnabled(enabled);
    };
    return host;
}

void TMainForm::ShowSelectionStatus(const std::string& text) {
    fStatusBar->SetPanelText(0, ToQString(text));
    // Repainting at once shows the text even while a long step keeps the event loop from running.
    fStatusBar->repaint();
}

void TMainForm::BindSelectModeCommands() {
    // The view can open or close between two commands, so it is looked up on each run; with no
    // view the command does nothing.
    const auto onView = [this](const std::function<void(TDlg3DView&, const TSelectionModeHost&)>& step) {
        if (TDlg3DView* view = Dlg3DView())
            step(*view, SelectionModeHost());
    };
    fCommands.Bind("SelectBoxMenu", [onView](const std::string&) {
        onView(SelectionModes::ToggleSelectMode);
    });
    fCommands.Bind("SelectModeToolButton", [onView](const std::string&) {
        const TWaitCursor wait;
        onView(SelectionModes::SelectModeButton);
    });
    const auto pause = [onView](const std::string&) { onView(SelectionModes::TogglePause); };
    fCommands.Bind("PauseSelectMenu", pause);
    fCommands.Bind("PauseSelectToolButton", [pause](const std::string& sender) {
        const TWaitCursor wait;
        pause(sender);
    });
    for (const TKindCommand& row : kKindCommands) {
        const TKind kind = row.Kind;
        fCommands.Bind(row.Item, [onView, kind](const std::string&) {
            onView([kind](TDlg3DView& view, const TSelectionModeHost& host) {
                SelectionModes::ToggleKind(view, kind, host);
            });
        });
        // Item and button of one kind run different operations, ToggleKind and KindButton, so a
        // change to one does not reach the other.
        fCommands.Bind(row.Button, [onView, kind](const std::string&) {
            const TWaitCursor wait;
            onView([kind](TDlg3DView& view, const TSelectionModeHost& host) {
                SelectionModes::KindButton(view, kind, host);
            });
        });
    }
    for (const TSelectWindowCommand& row : kSelectWindows) {
        const auto open = row.Open;
        fCommands.Bind(row.Item, [this, open](const std::string&) {
            // The view is fetched inside the step, not before Open3DToolWindow is called, so the
            // pointer is the one current when the step runs.
            Open3DToolWindow(*this, true, [open] {
                if (TDlg3DView* view = Dlg3DView()) {
                    // The nodes selected are shown.
                    if (open == &TDlg3DView::SelectNodeWindow)
                        view->ShowPileCapFEMNodes = true;
                    (view->*open)();
                }
            });
        });
    }
}
