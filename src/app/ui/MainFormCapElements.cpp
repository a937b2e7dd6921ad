// The cap node, plate and beam dialogs of the Edit menu: each opens without
// blocking, once, and takes the mode of the command that shows it.
#include "app/ui/MainForm.h"
#include "cap/CapLookups.h"
#include "view3d/Dlg3DView.h"

namespace {

struct TElementCommand {
    const char* Item;
    const char* Dialog;
    bool Nodes;
    TElementDialogStart (*Start)(const TDlg3DView* view);
};

int Selected(const TDlg3DView* view, int TViewSelection::*count) {
    return view ? view->Selection.*count : 0;
}

const TElementCommand kElementCommands[] = {
    {"AddNode", "TdlgNewNode", true, [](const TDlg3DView*) { return AddNodeStart(); }},
    {"EditNode", "TdlgNewNode", true,
     [](const TDlg3DView* v) {
         return EditNodeStart(Selected(v, &TViewSelection::numberselectedFEMNodes));
     }},
    {"AddElement", "TdlgNewPlate", false, [](const TDlg3DView*) { return AddPlateStart(); }},
    {"EditElement", "TdlgNewPlate", false,
     [](const TDlg3DView* v) {
         return EditPlateStart(Selected(v, &TViewSelection::numberselectedFEMElemns));
     }},
    {"AddBeam", "TdlgNewBeam", false, [](const TDlg3DView*) { return AddBeamStart(); }},
    {"EditBeam", "TdlgNewBeam", false,
     [](const TDlg3DView* v) {
         return EditBeamStart(Selected(v, &TViewSelection::numberselectedFEMBeams));
     }},
};

} // namespace

void TMainForm::BindCapElementCommands() {
    for (const TElementCommand& command : kElementCommands)
        fCommands.Bind(command.Item, [this, &command](const std::string&) {
            const TElementDialogStart start = command.Start(Dlg3DView());
            ShowElementDialog(command.Dialog, command.Nodes, start.kodeinsert, start.elemnumber,
                              start.elemindex);
        });
}

void TMainForm::ShowElementDialog(const std::string& name, bool nodes, int kodeinsert,
                                  int elemnumber, int elemindex) {
    TDialogSteps steps;
    steps.Modal = false;
    steps.Fields = {{"kodeinsert", kodeinsert},
                    {nodes ? "nodenumber" : "elemnumber", elemnumber},
                    {nodes ? "nodeindex" : "elemindex", elemindex}};
    ShowDialogOnFirstUse(*this, Dialogs[name], steps);
}
