// New from Template and the template builders' steps on the 3D view.
#include "app/TemplateFields.h"
#include "app/ui/MainForm.h"
#include "model/GrpData.h"
#include "view3d/Dlg3DView.h"

// A model or a pile cap is built from template data and then shown in the 3D view. The menu
// command first starts an empty model, then the dialog's closing step reads its flags and either
// builds a new model or adjusts the present one. Caps arrive through a registered callback, and
// both building paths end in ShowTemplateModel.
void TMainForm::BindTemplateCommands() {
    BindCommand("NewFromtemplate", &TMainForm::NewFromtemplateClick);
    SetCapFromTemplateCommand([this](const TCapTemplate& cap) { NewPileCapFromTemplateProc(cap); });
    // The registered function holds a pointer to this window, so it is cleared when the window
    // goes.
    connect(this, &QObject::destroyed, [] { SetCapFromTemplateCommand({}); });
}

void TMainForm::NewFromtemplateClick() {
    if (!ConfirmAction())
        return;
    // The old model is replaced before the dialog opens, hence the confirmation above.
    OpenNewFile();
    EnableOptionsButtons(Settings.ShowOptionsButtons);
    // Cancelled, the new empty model stays.
    ShowStartUpDialog(*this, Dialogs["TDlgTemplate"], {{"newmodel", true}},
                      [this](IDialogWindow& dialog) { TemplateDialogClosed(dialog); });
}

void TMainForm::TemplateDialogClosed(IDialogWindow& dialog) {
    if (!DialogFlag(dialog, "PressOK"))
        return;
    if (DialogFlag(dialog, "newmodel"))
        NewFromTemplateProc();
    else
        AdjustFromTemplateProc();
}

void TMainForm::NewFromTemplateProc() {
    IDialogWindow* dialog = Dialogs["TDlgTemplate"].Window();
    if (!dialog || !GroupData)
        return;
    const TModelTemplate layout = ReadTemplateFields(*dialog);
    if (!NewFromTemplate(layout))
        return;
    // Section type 2 alone turns the rectangular cap off: type 1 gives true, type 2 gives false.
    if (TDlg3DView* view = Dlg3DView())
        view->koderectangularcap = layout.SectionType != 2;
    ShowTemplateModel(true);
}

void TMainForm::NewPileCapFromTemplateProc(const TCapTemplate& cap) {
    if (!GroupData || !NewPileCapFromTemplate(cap))
        return;
    ShowTemplateModel(false);
}

void TMainForm::ShowTemplateModel(bool setsDrawing) {
    Open3DView(GroupData->KCAPRECT == 0);
    if (TDlg3DView* view = Dlg3DView()) {
        // Only a new model resets the pile drawing; a new cap keeps the user's choice. The test is
        // strict, so a pile count equal to the limit leaves the wire flag off.
        if (setsDrawing)
            view->kodewirepile = view->GetNumberPile() > WirePilesAboveOnView3D;
        view->FormResize();
        view->RedrawComplete();
    }
    // This comes after the view is opened, because the button rules take the view as input.
    EnableAllButtons();
}
