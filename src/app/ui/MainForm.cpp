#include "app/ui/MainForm.h"

#include "app/ModelFileNames.h"
#include "app/ui/Application.h"
#include "app/ui/FileDialogs.h"
#include "app/ui/MainMenus.h"
#include "app/ui/MainRunHost.h"
#include "app/ui/MainStatusBar.h"
#include "cap/ui/DividePlateDialog.h"
#include "exchange/ui/ChartGraphExport.h"
#include "exchange/ui/ExportDlg.h"
#include "exchange/ui/MCDiagramExportCommand.h"
#include "loading/ui/LoadingDialogs.h"
#include "model/GrpData.h"
#include "model/ModelTables.h"
#include "platform/ui/DocumentAreaReach.h"
#include "platform/ui/QtText.h"
#include "plots/ChartRequestGraph.h"
#include "run/ui/AnalysisRunner.h"
#include "section/ui/SectionDiagramDialog.h"
#include "tables/MainTables.h"
#include "tables/ui/TableFormFactory.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace {

TQtFileDialogs& DesktopFileDialogs() {
    static TQtFileDialogs dialogs;
    return dialogs;
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), fMdiArea(new QMdiArea(this)), fStatusBar(new TMainStatusBar(this)),
      fFileDialogs(&DesktopFileDialogs()), fPreviousServices(SetMainServices(this)),
      fPreviousCapModel(SetCapModel(&fCapModel)),
      fPreviousSceneResults(SetSceneResults(&fSceneResults)),
      fPreviousCapLoadSource(SetCapLoadSource(&fCapLoadSource)),
      fPreviousViewOptions(SetViewOptionServices(&fViewOptions)) {
    setWindowTitle(ApplicationTitle());
    // As in a desktop's document area, a child window larger than the area
    // (a table of many columns) is scrolled to, not squeezed, and never
    // widens the main window.
    fMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(fMdiArea);
    // A child window (a plot sized for the screen) never reaches past the
    // area, and so past the screen; a maximized one never widens the area.
    KeepChildWindowsInView(*fMdiArea);
    fMdiArea->setMinimumSize(1, 1);
    setAcceptDrops(true);
    setStatusBar(fStatusBar);
    resize(1024, 720);
    // Modeless table editors open as child windows of the document area.
    QtTableFormFactory().SetMdiArea(fMdiArea);
    SetSpecialPlotGraph(&Graphs.SpecialPlot);
    FormCreate();
}

TMainForm::~TMainForm() {
    // A run still going is stopped and waited for.
    fRunner.reset();
    // Child windows go before the model they show.
    HideAll();
    SetSpecialPlotGraph(nullptr);
    GroupData.reset();
    InstallLoadingDialogs(nullptr);
    InstallMCDiagramExport(false);
    InstallChartGraphExport(false);
    RegisterDlgExportWindow(nullptr);
    InstallPlotMCDlg(false);
    RegisterDividePlateDialog({});
    SetViewOptionServices(fPreviousViewOptions);
    SetCapLoadSource(fPreviousCapLoadSource);
    SetSceneResults(fPreviousSceneResults);
    SetCapModel(fPreviousCapModel);
    SetMainServices(fPreviousServices);
}

TMainTables& TMainForm::Tables() const {
    return MainTables();
}

void TMainForm::SetFileDialogs(IFileDialogs* dialogs) {
    fFileDialogs = dialogs ? dialogs : &DesktopFileDialogs();
}

void TMainForm::FormCreate() {
    RunThreadActive = false;
    DlgThreadActive = false;
    SelectLoadCaseActive = false;
    tempkodewirepile = 0;
    tempkodewirebeam = 0;
    CreateMenus();
    CreateToolBar();
    InstallPlotMCDlg(true);
    InstallMCDiagramExport(true);
    InstallChartGraphExport(true);
    RegisterDlgExportWindow(&Graphs);
    CurrentLoadCase = 0;
    CurrentStepPush = 0;
    DrawGraph = false;
    LoadCaseCombStr.clear();
    SetTableHelp();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!fShown) {
        fShown = true;
        FormShow();
    }
}

void TMainForm::FormShow() {
    ReadRegister();
    // A new model first, so that one exists whatever becomes of the file.
    OpenNewFile();
    if (!fArguments.isEmpty())
        OpenFileName(CommandLineFileName(FromQString(fArguments.first())), false);
    AskUpdateCheck();
    EnableAllButtons();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (!CanClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TMainForm::FormCloseQuery(bool& CanClose) {
    DeactivateActiveChild();
    CanClose = ConfirmAction();
}

void TMainForm::FormClose() {
    // The child windows close before the model they may still show is freed.
    HideAll();
    GroupData.reset();
    UpdateRegister();
}

void TMainForm::HideAll() {
    for (QMdiSubWindow* child : fMdiArea->subWindowList())
        child->close();
}

bool TMainForm::DataChanged() const {
    if (FChanged)
        return true;
    for (const TGridTable* table : MainTables().AllTables())
        if (table->Changed())
            return true;
    return false;
}

void TMainForm::SetDataChanged(bool value) {
    FChanged = value;
    if (!value)
        ClearTablesChanged();
}

void TMainForm::ResetFEM() {
    fCapModel.ResetFEM();
    fntlinks = 0;
}

void TMainForm::InitFEM(const TGroupData& Model) {
    fCapModel.InitFEM(Model);
}

void TMainForm::UpdateCapData() {
    if (GroupData)
        ::UpdateCapData(KeptCapData, *GroupData);
}

void TMainForm::InitStatusBar() {
    fStatusBar->InitStatusBar();
}
