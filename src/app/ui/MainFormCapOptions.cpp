// "Pile-Cap Options": the dialog opened on first use, read again when the
// model changes under it, and the 3D view's cap shape after it closes.
#include "app/ui/MainForm.h"
#include "cap/ui/CapSizeDialog.h"
#include "model/GrpData.h"
#include "view3d/Dlg3DView.h"

void TMainForm::OptionsPileCapClick() {
    TDialogSteps steps;
    steps.After = [](IDialogWindow&) {
        if (TDlg3DView* view = Dlg3DView(); view && GroupData)
            view->koderectangularcap = GroupData->KCAPRECT == 1;
    };
    steps.Refreshes3DView = true;
    ShowDialogOnFirstUse(*this, Dialogs["TDlgCapSize"], steps);
}

void TMainForm::DlgCapSizeFormActivate() {
    if (TDlgCapSize* dialog = DlgCapSize())
        dialog->FormActivate();
}
