// The flexible cap's table commands of the Data menu, its plate sections,
// rigid constraints and springs, and the grid of the pile heads the cap
// dialogs align the mesh with.
#include "app/KipsDisplay.h"
#include "app/ui/MainForm.h"
#include "tables/MainTables.h"

void TMainForm::BindCapCommands() {
    for (const TCapTableCommand& command : CapTableCommands())
        fCommands.Bind(command.Item, [this, &command](const std::string&) { CapTableClick(command); });
    BindCommand("PlateSections", &TMainForm::PlateSectionsClick);
    BindCommand("RigidConstraint1", &TMainForm::RigidConstraint1Click);
    const std::pair<const char*, int> springs[] = {
        {"SpringsNodes", 3}, {"SpringsPlates", 1}, {"SpringsBeams", 5}};
    for (const auto& [item, loadtype] : springs)
        fCommands.Bind(item, [this, loadtype](const std::string&) { SpringsClick(loadtype); });
}

void TMainForm::CapTableClick(const TCapTableCommand& command) {
    TTableSteps steps;
    steps.Before = [&] { SetCapTableLooks(CapTableOf(Tables(), command.Table), command); };
    if (command.Table == TCapTable::Beams) {
        steps.After = [this] { EndBeamData(); };
    } else {
        steps.After = [&] { EndCapTableData(command.Table); };
        steps.Refreshes3DView = true;
    }
    EditTable(*this, CapTableOf(Tables(), command.Table), steps);
}

void TMainForm::EndBeamData() {
    EndCapTableData(TCapTable::Beams);
    Refresh3DView();
}

void TMainForm::PlateSectionsClick() {
    EditWithKipsDisplay(TKipsTable::PlateSections, [this] { Tables().PlateSectionProps->ShowModal(); });
    EndPlateSections();
    Refresh3DView();
}

void TMainForm::RigidConstraint1Click() {
    Tables().RigidSet->ShowModal();
    EndRigidConstraints();
}

void TMainForm::SpringsClick(int loadtype) {
    TDialogSteps steps;
    steps.ClearsPlotFlag = false;
    steps.Fields = {{"springstype", true}, {"loadtype", loadtype}};
    ShowDialogOnFirstUse(*this, Dialogs["TdlgPlateLoads"], steps);
}

void TMainForm::ComputePileGridsYZ() {
    PileGrid = ::ComputePileGridsYZ();
}
