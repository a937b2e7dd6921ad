// The Edit menu's duplicate-pile check and node and plate dialogs, the Show
// 3D View menu's drawing switches and grid and spring windows, and the
// status panel of the edit summary.
#include "app/View3DCommands.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainStatusBar.h"
#include "cap/DuplicatePiles.h"
#include "cap/NodePlateDialogStarts.h"
#include "model/StatusSummary.h"
#include "platform/ui/QtText.h"
#include "view3d/Dlg3DView.h"

#include <QPointer>

namespace {

// The fields by which a node or plate dialog takes its start.
struct TObjectDialogFields {
    const char* Number;
    const char* Index;
};
constexpr TObjectDialogFields kNodeFields{"nodenumber", "nodeindex"};
constexpr TObjectDialogFields kPlateFields{"elemnumber", "elemindex"};

TDialogFields StartFields(const TCapObjectDialogStart& start, const TObjectDialogFields& names) {
    return {{"kodeinsert", start.kodeinsert},
            {names.Number, start.number},
            {names.Index, start.index}};
}

} // namespace

void TMainForm::BindPileEditingCommands() {
    SetStatusSummarySink([bar = QPointer<TMainStatusBar>(fStatusBar)](const std::string& text) {
        if (bar)
            bar->SetPanelText(0, ToQString(text));
    });
    fCommands.Bind("CheckDuplicatePiles", [](const std::string&) { CheckDuplicatePiles(); });
    fCommands.Bind("AddNode", [this](const std::string&) {
        OpenObjectDialog("TdlgNewNode", StartFields(AddNodeStart(), kNodeFields));
    });
    fCommands.Bind("AddElement", [this](const std::string&) {
        OpenObjectDialog("TdlgNewPlate", StartFields(AddPlateStart(), kPlateFields));
    });
    fCommands.Bind("EditNode", [this](const std::string&) {
        const TDlg3DView* view = Dlg3DView();
        const int selected = view ? view->numberselectedFEMNodes : 0;
        OpenObjectDialog("TdlgNewNode", StartFields(EditNodeStart(selected), kNodeFields));
    });
    fCommands.Bind("EditElement", [this](const std::string&) {
        const TDlg3DView* view = Dlg3DView();
        const int selected = view ? view->numberselectedFEMElemns : 0;
        OpenObjectDialog("TdlgNewPlate", StartFields(EditPlateStart(selected), kPlateFields));
    });

    fCommands.Bind("WirePile", [](const std::string&) {
        OnOpenView([](TDlg3DView& v) {
            v.kodewirepile = !v.kodewirepile;
            v.ReDrawPileChanges();
        });
    });
    fCommands.Bind("VerticalLines", [](const std::string&) {
        OnOpenView([](TDlg3DView& v) {
            v.kodeverticallines = !v.kodeverticallines;
            v.RedrawFigure();
        });
    });
    // The grid lines are in the display lists, which the redraw after pile
    // changes rebuilds.
    fCommands.Bind("ShowGrid", [](const std::string&) {
        OnOpenView([](TDlg3DView& v) {
            v.showgrid = !v.showgrid;
            v.ReDrawPileChanges();
        });
    });
    fCommands.Bind("GridOptions", [this](const std::string&) {
        TDialogSteps steps;
        steps.Modal = false;
        ShowDialogOnFirstUse(*this, Dialogs["TdlgGridOptions"], steps);
    });
    fCommands.Bind("ShowSpringOptions", [this](const std::string&) {
        DrawGraph = false;
        OnOpenView([](TDlg3DView& v) { v.DrawSpringWindow(); });
    });
}

void TMainForm::OpenObjectDialog(const std::string& name, const TDialogFields& fields) {
    TDialogSteps steps;
    steps.Modal = false;
    steps.Fields = fields;
    ShowDialogOnFirstUse(*this, Dialogs[name], steps);
}
