// The Graphs menu: its drop-down, the result plot commands (their tool
// buttons run them), the moment-curvature diagrams, the graph export and
// the tick of the animation timer.
#include "app/GraphCommands.h"
#include "app/GraphsMenuRules.h"
#include "app/ToolBarSources.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainMenus.h"
#include "model/GrpData.h"
#include "platform/ui/ErrorReport.h"
#include "view3d/Dlg3DView.h"

#include <QAction>
#include <QTimer>

void TMainForm::BindGraphsCommands() {
    BindCommand("ResultsMenu", &TMainForm::ResultsMenuClick);
    BindCommand("CompMC1", &TMainForm::CompMC1Click);
    for (const TGraphCommand& command : GraphCommands())
        fCommands.Bind(std::string(command.Item), [this, &command](const std::string&) {
            ShowResultGraph(*this, Graphs.*command.Graph, command.Steps);
        });
    // One button for the K33 graph of either mode.
    fCommands.Bind("PileCapK33DeflectionZToolButton", [this](const std::string& sender) {
        const bool is2D = GroupData && GroupData->K2D3D == 2;
        fCommands.Run(is2D ? "PileCapK33vsRotationZ" : "PileCapK33vsDeflectionZ", sender);
    });
    fCommands.Bind("ExportGraphstoExcel1",
                   [this](const std::string&) { ShowStartUpDialog(*this, Dialogs["TDlgExport"], {}); });
    TimerAnimate = new QTimer(this);
    TimerAnimate->setObjectName(QStringLiteral("TimerAnimate"));
    connect(TimerAnimate, &QTimer::timeout, this, &TMainForm::TimerAnimateTimer);
}

TGraphsMenuInput TMainForm::GraphsMenuInputNow() {
    TGraphsMenuInput in;
    if (GroupData) {
        in.K2D3D = GroupData->K2D3D;
        in.KLP = GroupData->KLP;
        in.KAX = GroupData->KAX;
        in.KTM = GroupData->KTM;
        in.VersionGT7 = GroupData->VersionGT7();
    }
    in.ShowOutput = ShowOutput;
    in.ShowGener = ShowGener;
    in.ShowBend = ShowBend;
    in.ShowStiff = ShowStiff;
    in.ShowFlexi = ShowFlexi;
    in.ShowPush = ShowPush;
    in.ShowInter = ShowInter;
    in.GraphsWithData = GraphsWithData(Graphs);
    return in;
}

void TMainForm::ResultsMenuClick() {
    fMenus->Apply(GraphsMenuStates(GraphsMenuInputNow()));
}

bool TMainForm::GraphItemEnabled(const std::string& item) {
    // The state the menu shows when it next drops down: the items are set
    // only as it opens, so theirs may be older than the results.
    const TMenuStates states = GraphsMenuStates(GraphsMenuInputNow());
    const auto rule = states.Items().find(item);
    if (rule != states.Items().end() && rule->second.Enabled)
        return *rule->second.Enabled;
    const QAction* action = fMenus->Item(QString::fromStdString(item));
    return action && action->isEnabled();
}

void TMainForm::CompMC1Click() {
    // The diagrams come from the model's result tables, not from a report.
    const bool is3D = GroupData && GroupData->K2D3D == 3;
    const bool si = GroupData && GroupData->SIUnits();
    ShowStartUpDialog(*this, Dialogs["TPlotMCDlg"], {{"filename", std::string()},
                                              {"kodeunits", si ? 2 : 1},
                                              {"mzkodes", 1},
                                              {"mykodes", is3D ? 1 : 0},
                                              {"plotgener", true},
                                              {"plotStressStrain", false}});
}

void TMainForm::TimerAnimateTimer() {
    TDlg3DView* view = V3DExists ? Dlg3DView() : nullptr;
    // The view that ran the animation has closed: nothing is left to restore.
    if (!view) {
        TimerAnimate->stop();
        return;
    }
    try {
        view->TimerAnimate();
    } catch (...) {
        // Stopped before the report, which waits for the user while the
        // timer would go on failing.
        view->AnimateDeformedShape(false);
        ReportCurrentException();
    }
}
