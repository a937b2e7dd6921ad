// The cross sections of the Data menu: the command that opens their list,
// which the windows that show sections on the way run too.
#include "app/ui/MainForm.h"
#include "section/SectionListCommand.h"

void TMainForm::BindSectionCommands() {
    BindCommand("PileSections", &TMainForm::PileSectionsClick);
    SetPileSectionsCommand([this] { PileSectionsClick(); });
    connect(this, &QObject::destroyed, [] { SetPileSectionsCommand({}); });
}

void TMainForm::PileSectionsClick() {
    TDialogSteps steps;
    steps.Refreshes3DView = true;
    ShowDialogOnFirstUse(*this, Dialogs["TdlgSectDef"], steps);
}
