#pragma once

#include "app/CapTableCommands.h"
#include "app/CommandPatterns.h"
#include "app/Commands.h"
#include "app/ProgramSettings.h"
#include "app/ToolBarRules.h"
#include "app/View3DCommands.h"
#include "app/View3DMenuRules.h"
#include "app/AlongPileGraphs.h"
#include "app/SelectionResults.h"
#include "app/ui/MainCapLoadSource.h"
#include "app/ui/MainSceneResults.h"
#include "app/ui/MainViewOptions.h"
#include "app/ui/ShellWindows.h"
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/CapTemplate.h"
#include "cap/KeptCapData.h"
#include "cap/PileGrid.h"
#include "loading/CapLoads.h"
#include "loading/ControlOptions.h"
#include "loading/LoadingWindow.h"
#include "model/DialogFactories.h"
#include "model/MainServices.h"
#include "plots/RememberedPlots.h"
#include "plots/ResultGraphs.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IExcelExchange;
struct TSelectionModeHost;
class IFileDialogs;
class QMdiArea;
class QAction;
class QMenu;
class QTimer;
class TGridTable;
class TMainMenus;
class TMainStatusBar;
class TMainTables;
class TMainToolBar;
class TAnalysisRunner;
class TDlgBatch;
class TdlgLoadStatus;
class TMainRunHost;
class TSelectLoadCase;
struct TCurveOption;
struct TOptionSwitch;
struct TGraphsMenuInput;

// The main window: the frame of the multiple-document area in which the table
// editors, plot windows and the 3D view open, and for as long as the program
// runs the owner of the model (GroupData with the tables, MainTables()), the
// program defaults, the current result selection and the flags that say which
// results are available. It serves the model as its IMainServices and the
// commands as their ICommandHost.
class TMainForm : public QMainWindow,
                  public IMainServices,
                  public ICommandHost,
                  public ILoadingWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    QMdiArea* MdiArea() const { return fMdiArea; }
    TMainStatusBar* StatusBar1() const { return fStatusBar; }
    QMenu* FileMenu() const { return fFileMenu; }
    // The tables of the model: every tabular input and result.
    TMainTables& Tables() const;

    // The program's arguments after its name; FormShow opens the first.
    void SetCommandLineArguments(const QStringList& arguments) { fArguments = arguments; }
    // Tests answer the file dialogs; nullptr restores the desktop's.
    void SetFileDialogs(IFileDialogs* dialogs);

    // ---- What the model needs of the window ----
    // Closes every child window of the document area, in its order.
    void HideAll() override;
    // True when the window's own flag is set or any table reports a change;
    // writing False clears the flag of the window and of every table.
    bool DataChanged() const override;
    void SetDataChanged(bool value) override;
    int DefSIUnits() const override { return Settings.DefSIUnits; }
    double DefTOLFD1() const override { return Settings.DefTOLFD1; }
    double DefTOLFD2() const override { return Settings.DefTOLFD2; }
    int ntlinks() const override { return fntlinks; }
    void Setntlinks(int value) override { fntlinks = value; }
    // The counts of the flexible-cap mesh to 0, and no rigid links.
    void ResetFEM() override;
    // Builds the flexible-cap mesh (and the sections beams may use) from the
    // cap tables of the model read.
    void InitFEM(const TGroupData& Model) override;
    bool LoadExists() const override { return Dialogs.Exists("TdlgLoadCases"); }
    bool CapSizeExists() const override { return Dialogs.Exists("TDlgCapSize"); }
    bool OptionsExists() const override { return fOptionsExists; }
    bool TopExists() const override { return fTopExists; }
    bool SideExists() const override { return Dialogs.Exists("TDlgSideView"); }
    // The dialogs and views these refresh do not exist yet, so their
    // existence flags stay False and nothing calls these.
    void DlgLoadFormActivate() override {}
    // The open pile-cap options read the model again (MainFormCapOptions.cpp).
    void DlgCapSizeFormActivate() override;
    void DlgOptionsFormActivate() override {}
    void DlgSideViewFormActivate() override {}
    // The top view builds its plan again (MainFormTopView.cpp).
    void DlgTopViewFormActivate() override;

    // ---- File commands ----
    void FileNewClick();
    void FileOpenClick();
    // Where the file dialogs start (app/ModelFileNames.h).
    QString DialogFolder() const;
    void FileSaveClick();
    void FileSaveAsClick();
    void FileExitClick();
    // Replaces the model with a new empty one.
    void OpenNewFile();
    // Opens an input file: a missing file or a refused version tag is shown
    // and the current model stays; otherwise the model is read from the file
    // (dialogopen: the kind of file is the open dialog's file type, else its
    // extension's) and the file goes to the top of the recent files. The name
    // is taken by value: it may be the model's own, which the model goes with.
    void OpenFileName(std::string filename, bool dialogopen);
    // Fills the recent-file items each time the File menu drops down.
    void FileMenuClick();
    // The recent-file item of list entry index was chosen.
    void MyFilePopupHandler(int index);
    // Puts a file at the top of the recent files and writes the settings.
    void UpdatePrevFile(const std::string& newfile);
    // Files dropped on the window: the model of the first one opens.
    void FilesDropped(const QStringList& names);
    QAction* RecentFileItem(int index) const { return fRecentFileItems.at(index); }
    // The save question before the model is dropped: true when the caller may
    // go on (nothing changed, No, or Yes and the model was saved).
    bool ConfirmAction();
    // The caption: the program's version and the model's short name.
    void SetCaption();

    // ---- Shell dialogs, help and the model summary (MainFormShell.cpp) ----
    // Data menu "Title": Project Description, shown without blocking.
    void DataTitleClick();
    // Options menu "Text Editor Options...", shown without blocking.
    void OptionsControlClick();
    // View menu "Model Summary": the size of the model in a message.
    void ModelSummaryClick();
    // Help menu: the About box (modal), the help file and the three manuals
    // of the program's folder and the update-check page, each handed to the
    // desktop.
    void HelpAboutClick();
    void HelpContentsClick();
    void HelpUsersClick();
    void HelpExampleClick();
    void HelpTechClick();
    void HelpCheckClick();
    // True while the dialog is open.
    bool TitleExists() const { return !fShellWindows.dlgTitle.isNull(); }
    bool OptionsEditorExists() const { return !fShellWindows.DlgEditorOptions.isNull(); }
    const TShellWindows& ShellWindows() const { return fShellWindows; }

    // ---- Pile layout, soil and curve tables (the Data menu) ----
    // Each edits its table modally; in a model that shows forces in kips the
    // force-bearing values are shown in kips while the editor is open.
    void SoilLayers1Click() override;
    void DataSoilResClick() override;
    void DataLoadDisClick();
    void DataTorqueRotClick();
    void DataPileGroup2DClick();
    void DataPileGroup3DClick();
    QMenu* DataMenu() const { return fDataMenu; }
    // Hides columns 1 to the last of a (chart) table.
    void HideAllColumns(TGridTable& tbl);
    // The columns of the layout and segment tables that the model's options
    // use.
    void PileGroup2DTableVisibility();
    void PileGroup3DTableVisibility();
    void PileSectTableVisibility();
    // The pile layout converted to the form of the other analysis mode. The
    // 3-D form may not hold all the piles of the sub-groups: then the reason
    // is shown, nothing changes and the result is false.
    bool Convert2Dto3D();
    void Convert3Dto2D();

    // ---- The other Data menu commands (MainFormData.cpp) ----
    // The drop-down handler: items by the model's options, sets and cap.
    void DataMenuClick();
    // The tables of the pile properties and of the layout and pile heads of
    // the analysis mode, modally; the first two refresh the 3D view.
    void DataPilePropClick() override;
    void PileGroupsLayoutClick();
    void PileHeadCoordinatesClick();
    void DataPile2dxyClick();
    void DataPileGroups3DClick();
    void DataPile3DxyzClick();
    // "Pile-Cap Options": the cap-size dialog, modal, on first use.
    void OptionsPileCapClick();
    // The older soil tables, without blocking.
    void DataSoilLayersClick();
    void DataSoilWeightClick();
    void DataSoilStrengthClick();
    // The set tables, modally; the sets counted afterwards.
    void SetRedLatDepthClick();
    void SetofNonlinearEIClick() override;
    void LateralSoilMovementsClick();
    void DataDistLoadsClick();
    void SetsofDataPrintpyCurvesClick();
    // The import dialogs, made once and shown modally.
    void ImportSoilLayersfromSondrexSoilFile1Click();
    void ImportInputDataFromKorvan1Click();
    void ImportpycurvesGeneratedbyKorvan1Click();
    void ImportNonlinearEIGeneratedbyKorvan1Click();

    // ---- The flexible cap's tables (MainFormCap.cpp) ----
    // One of the cap table commands: caption and columns, the table modally,
    // then the counts, the mesh and the 3D view.
    void CapTableClick(const TCapTableCommand& command);
    // "Plate Sections (Pile-Cap)", with kips display.
    void PlateSectionsClick();
    // The end of the beam table commands.
    void EndBeamData();
    // "Rigid Constraint": the rigid links, modally, then their count.
    void RigidConstraint1Click();
    // The global springs of the cap (loadtype 3 nodes, 1 plates, 5 beams).
    void SpringsClick(int loadtype);
    // The pile-head grid of the current piles into PileGrid.
    void ComputePileGridsYZ();
    TPileGrid PileGrid;
    int nmater() const { return CapMesh.nmater; }

    // ---- Templates (MainFormTemplate.cpp) ----
    // "New from Template...": a new model, then the template dialog; its OK
    // builds the layout.
    void NewFromtemplateClick();
    // The template dialog's layout (new model or modified layout), then the
    // 3D view opened on it.
    void NewFromTemplateProc();
    void AdjustFromTemplateProc() { NewFromTemplateProc(); }
    // The cap-plate dialog's flexible cap, then the 3D view.
    void NewPileCapFromTemplateProc(const TCapTemplate& cap);
    void AdjustPileCapFromTemplateProc(const TCapTemplate& cap) { NewPileCapFromTemplateProc(cap); }

    // ---- Excel workbooks (MainFormExcel.cpp) ----
    void ImportGroupLayoutfromExcelFile1Click();
    void ImportLoadingfromExcelFile1Click();
    void ExportGroupLayouttoExcelFile1Click();
    void ExportLoadingtoExcelFile1Click();

    // ---- Cross sections (MainFormSections.cpp) ----
    // "Pile Cross Sections": the list of cross sections, modally; then the 3D
    // view refreshed.
    void PileSectionsClick() override;
    // The list is open.
    bool SectionsExists() const { return Dialogs.Exists("TdlgSectDef"); }

    // ---- Status bar ----
    void InitStatusBar();

    // ---- The 3D view (MainForm3DView.cpp) ----
    // Opens the 3D view when it is not open (a circular cap when kodecirc),
    // shows it and fits the drawing to its window.
    void Open3DView(bool kodecirc);
    // The view has closed.
    void Close3DView();
    // View menu "Pile &Top": opens the top view on first use and shows it
    // (MainFormTopView.cpp).
    void ViewTopClick();

    // ---- The 3D view's menus (MainFormViewMenu.cpp, MainFormShow3DView.cpp) ----
    // View menu "3D View" and its tool button: the view opened, its piles
    // drawn as wires in a large group.
    void View3DClick();
    // View menu "Pile &Side" (a hidden item): the side view, made on first use.
    void ViewSideClick();
    // The drop-down handlers of the View, Show 3D View and 3D View Results
    // menus.
    void ViewMenuClick();
    void View3DOptionsClick();
    void View3DResultsClick();
    // Show 3D View: beams drawn shaded or as wires, the outline of a rigid
    // cap (rectangular or elliptical, or its general shape).
    void ShadeBeamsClick();
    void SetGeneralShapeCap(bool general);
    void RectangularCapClick();
    // What the rules of these menus read.
    TView3DMenuInput View3DMenuInput();

    // ---- The Edit menu (MainFormEditMenu.cpp) ----
    // The drop-down handler: the pile and mesh commands by the open 3D view,
    // its selection and the kind of cap.
    void EditMenuClick();
    // The 3D view's point selection switched.
    void SelectMenuClick();
    // The paste-options dialog, without blocking, to move the selected piles
    // or (shifting) to shift piles, soil and loading.
    // The placement dialog with the named mode flag set (none: move piles).
    void ShowPasteOptions(const std::string& mode);
    void ShowPasteArrayOptions();
    void GridOptionsClick();
    // A copy of the selected piles is pending.
    void CopyMenuClick();
    void DivideElementClick();
    // The 3D view's named sets of a kind (0 piles, 1 plates, 2 nodes, 3 beams).
    void DefineSetsClick(int settype);
    // The pile-editing buttons after a change of the 3D view's selection.
    void UdpateCopyToolButtons();

    // ---- Dividing and deleting (MainFormCapEditing.cpp) ----
    // The 3D view's selected plates into ny by nz pieces, beams into n.
    void DivideElements(int ny, int nz);
    void DivideBeams(int ny);
    void DivideBeamClick();
    // The Edit menu's deletions of the 3D view's selection, after the
    // confirmation; the view then shows no selection, hiding or highlight.
    void DeleteMenuClick();
    void DeleteNodeClick();
    void DeleteUnconnectNodeClick();
    void DeleteElementClick();
    void DeleteBeamClick();
    void DeleteAllSelectedClick();

    // ---- The selection modes (MainFormSelectModes.cpp) ----
    void BindSelectModeCommands();
    TSelectionModeHost SelectionModeHost();
    // Panel 0 of the status bar: the 3D view's selection and the placement summaries.
    void ShowSelectionStatus(const std::string& text);

    // ---- The cap node, plate and beam dialogs (MainFormCapElements.cpp) ----
    // "Add Node", "Edit Node(s)", "Add Plate", "Edit Plate(s)", "Add Beam",
    // "Edit Beam(s)": the kind's dialog, modeless, in the mode the command
    // and the 3D view's selection give.
    void BindCapElementCommands();
    void ShowElementDialog(const std::string& name, bool nodes, int kodeinsert, int elemnumber,
                           int elemindex);

    // ---- The Options menu (MainFormOptionsMenu.cpp) ----
    // The drop-down handler: the options of the model and the user choices.
    void OptionsMenuClick();
    // The unit switch: SI when the sender is the SI item or button.
    void UnitsClick(const std::string& sender);
    // The analysis mode switched, the layout converted or emptied after the
    // user's answer; Cancel changes nothing.
    void Options2DClick();
    void Options3DClick();
    // The cap made flexible or rigid; a cap of that type stays as it is.
    void FlexibleCapOptionClick() { SetCapTypeClick(1); }
    void RigidCapOptionClick() { SetCapTypeClick(0); }
    void SetCapTypeClick(int flexcap);
    // The user-defined axial load-displacement curves switched.
    void OptionsLoadSetClick();
    void ModifyGroupLayoutClick();
    void ModifyFlexibleCapClick();
    void OptionsReductionFactorsforLateralLoad1Click();

    // ---- Menus, toolbar and commands (MainFormMenus.cpp) ----
    // Every item and tool button runs a command of this table by name.
    TCommandTable& Commands() { return fCommands; }
    // The handler runs whenever the command runs (its item, the item's twins
    // and the tool buttons that mirror it).
    void BindCommand(const std::string& command, void (TMainForm::*handler)());
    // An item, separator or submenu's item, and a menu, submenu or pop-up
    // menu, by name; nullptr for none.
    QAction* MenuItem(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    TMainMenus& Menus() const { return *fMenus; }
    TMainToolBar* GeneralToolBar() const { return fToolBar; }
    void SetDrawGraph(bool value) override { DrawGraph = value; }
    bool StartTextEditor(const std::string& fileName) override;
    std::string TextEditorName() const override;
    std::string RunningCommandCaption() const override;

    // ---- Toolbar state (MainFormToolBar.cpp; the rules are app/ToolBarRules.h) ----
    // The refresh of each group of the toolbar, with the group's flag.
    void EnableGeneralButtons(bool value);
    void EnableHelpButtons(bool value);
    void EnableDataInputButtons(bool value);
    void EnableOptionsButtons(bool value);
    void EnableComputationsButtons(bool value);
    void EnablePlotsButtons(bool value);
    void EnableOutputButtons(bool value);
    void EnableViewButtons(bool value);
    void EnableTransformButtons(bool value);
    void EnablePileButtons(bool value);
    // The load-case selection buttons.
    void EnableLoadCaseCombButtons();
    // The enabled and pressed states of a group, its visibility left alone.
    void CheckPileButtons();
    void CheckViewButtons();
    void CheckTransformButtons();
    void CheckOutputButtons();
    // Every group with its flag, then the 3D view's menu items shown exactly
    // while the view is active.
    void EnableAllButtons() override;
    // The 3D view has closed: its menu items hidden and every button that
    // needs it disabled.
    void Close3DViewButtons();
    // The text-file buttons by their files, the special and push-over plot
    // buttons by the output on disk, the envelope and push-over selection
    // released: the steps of New, Open and Save As.
    void EnableFileToolButtons();
    // The pile-cap data buttons by the kind of cap.
    void EnableCapToolButtons();
    // What the rules read: the model, the result flags and graphs, the
    // selection, the 3D view and the groups' flags.
    TToolBarInput ToolBarInput();

    // ---- Result selection (MainFormResultSelection.cpp) ----
    // The current selection is a solved load case with a push-over analysis.
    bool CurrentCaseIncr() const;
    // After the selection buttons changed CurrentCaseComb or
    // CurrentLoadCaseComb: makes their case, combination or envelope
    // current; with none to select nothing happens.
    void UpdateLoadCaseCombButtons();
    // Makes a load case (combcase 1) or a combination current: loadcase is
    // its 1-based number (the envelope, 1 or 2, when envelopes is 1); a
    // combination takes no push-over code or step. Then the toolbar, the
    // equivalent loads of the selection and the 3D view follow it.
    void SelectLoadCombCases(int combcase, int loadcase, int status, int envelopes, int pushkode,
                             int pushstep);
    // The load case (or envelope, or push-over step) and the combination.
    void SelectLoadCases(int loadcase, int status, int envelopes, int pushkode, int pushstep);
    void SelectLoadComb(int loadcomb, int status, int envelopes);
    // Computation menu "Select Load Case or Combination" (plot flag
    // cleared), its hidden twin of the Graphs menu and the toolbar button
    // (MainFormSelectLoadCase.cpp): the selection dialog, modal, with
    // SelectLoadCaseActive set while it shows.
    void SelectLoadCaseorCombination1Click();
    void SelectLoadCase1Click();
    void LoadCaseCombToolButtonClick();

    // ---- Analysis run (MainFormRun.cpp) ----
    // Computation menu "&Run Analysis": the model saved and checked, the
    // curves of its nonlinear sections computed, the engine run on its thread
    // with the run window; the end of the run comes back by a queued signal.
    void CompRunClick();
    void CompMCClick();
    // "Analysis Status": the status of the cases and combinations, modal.
    void AnalysisStatusClick();
    // "Multi-File Analysis (Batch Run)": the batch dialog, modal.
    void BatchAnalysis1Click();
    // Options menu: the generation of axial L-D curves switched.
    void GenerateAxialDispOptionClick();
    bool AnyNonlinearSections() const;
    // Whether the piles selected in the 3D view differ in a column of the
    // layout table (integer, real) or of the coordinate table: 1 or 0.
    int CheckPiles1(int ACol) const;
    int CheckPiles2(int ACol) const;
    int CheckPiles3(int ACol) const;
    TAnalysisRunner& Runner() const { return *fRunner; }
    bool AnalysisStatusExists() const { return !fLoadStatus.isNull(); }
    TDlgBatch* DlgBatch() const;
    // ---- Computation and Graphs menus (MainFormComputationMenu.cpp,
    // MainFormGraphsMenu.cpp) ----
    // The drop-downs: text files by the files on disk, plots by the graphs
    // that hold data and the result flags.
    void ComputationMenuClick();
    void ResultsMenuClick();
    // What the Graphs menu's drop-down rule reads of the model and results.
    TGraphsMenuInput GraphsMenuInputNow();
    bool GraphItemEnabled(const std::string& item) override;
    // The moment-curvature diagrams of the model's result tables.
    void CompMC1Click();
    // Older-format results: stops until the results reading is built.
    void ReadResultsClick();
    // The result-selection buttons: cases or combinations, envelopes, and
    // the steps through them.
    void LoadCaseToolButtonClick();
    void LoadCombToolButtonClick();
    void LoadEnveToolButtonClick();
    void LoadNextToolButtonClick();
    void LoadPrevToolButtonClick();
    // A tick of TimerAnimate: the 3D view's animation advances one frame.
    void TimerAnimateTimer();
    // Made disabled; the 3D view's deformed-shape window starts and stops it.
    QTimer* TimerAnimate = nullptr;

    // ---- Child windows (MainFormWindows.cpp) ----
    // Lets the active child window commit what is being edited.
    void DeactivateActiveChild();
    // Remembers the open plot windows and closes every child window but the
    // 3D view; with no child window open the remembered list is emptied.
    void HideSome();
    // Reopen the plot windows HideSome remembered; bring the one that was
    // active to the front.
    void OpenPrevPlots();
    void ShowActivePrevPlot();
    void WindowCascadeClick();
    // Lines the minimised child windows up along the bottom of the area.
    void WindowArrangeClick();

    // Settings and program defaults: read when the window is first shown,
    // written when it closes.
    TProgramSettings Settings;
    // Which control-option defaults SetControlOptionsAllLoads copies; not stored.
    TControlOptionMarks ControlOptionMarks;

    // ---- Rows of the load cases and combinations (0-based) ----
    // The defaults of a new case or combination, from the program defaults
    // in the model's units.
    void InitLoadCaseValues(int i) override;
    void InitLoadCombValues(int i);
    // Row i := row j.
    void CopyLoadCasesValues(int i, int j);
    void CopyLoadCombValues(int i, int j);
    // Every marked control-option default into every case and combination row.
    void SetControlOptionsAllLoads() override;
    TProgramSettings& ControlDefaults() override { return Settings; }
    TControlOptionMarks& ControlMarks() override { return ControlOptionMarks; }

    // ---- The loading dialogs ----
    // Data menu "&Loading": the Loading Definition dialog, modal.
    void DataLoadingClick();
    // Options menu "Default Output &Variables...": the output variables in
    // the defaults mode, modal.
    void DefaultOutputVariablesClick();
    // Options menu "Default Control &Options...": the control options in the
    // defaults mode, modal.
    void ControlOptionsClick();
    // The load cases were renumbered: the results read are no longer shown.
    void CaseResultsInvalidated() override;

    // ---- Which results can be shown (set by the results reading) ----
    bool SomeResults = false; // results of some case or combination
    bool ShowResults = false; // the current case or combination was read
    bool ShowOutput = false;
    bool ShowOutputPush = false;
    bool ShowAnyOutput = false;     // some case or combination has output
    bool ShowAnyOutputPush = false; // some push-over step has output
    bool ShowCapResults = false;
    bool ShowNodeRes = false; // flexible-cap results at nodes, plates, beams
    bool ShowElemRes = false;
    bool ShowBeamRes = false;
    bool ShowBend = false;    // the moment-curvature report exists
    bool ShowGener = false;   // generated curves were read
    bool ShowUser = false;    // user-defined curve graphs were filled
    bool ShowAxialLD = false; // the results file has the current format
    bool ShowStiff = false;
    bool ShowFlexi = false;
    bool ShowPush = false;
    bool ShowInter = false; // never set: the readers only clear it
    // The results of the current selection and the reader of the results file.
    TResultState Results;
    TResultsFileReader ResultsReader;
    // Reads the current selection's results; sets ShowResults and ShowOutput.
    bool ReadAllResults(bool ReportErrors);
    // The statuses of the model's result files into the loading tables and
    // the results of the current selection (the first case of a model just
    // opened): when a model opens and when a run ends.
    void ReadResultsOnDisk();
    // All result flags False.
    void ClearResultFlags();
    // The graphs' unit labels for the model's units and kips display.
    void AdjustLoadGraphs();
    // LoadCaseCombStr into the graphs' captions when PlotLoadCaseCombs.
    void SetLoadCaseCombStr();
    // LoadCaseCombStr named after the current selection, into the captions.
    void NameSelection();
    // The user-curve graphs from the curve tables; sets ShowUser.
    void UserDefinedCurves();
    // The flexible cap's results of the selection; sets the cap flags.
    void ReadCapResults(bool ReportErrors);
    // The results of the selection just made, of its status, and what
    // follows them.
    void ReadSelection(int status, int envelopes);

    // ---- The current result selection ----
    int CurrentCaseComb = 0; // 1 a load case, 2 a combination
    int CurrentLoadCase = 0;
    int CurrentLoadComb = 0;
    int CurrentLoadCaseComb = 0;
    int CurrentEnvelope = 0;
    int CurrentStepPush = 0;
    int PushOverKode = 0;
    // The analysis status of the selection (1 solved, 2 part of the load;
    // an envelope counts as 1).
    int CurrentSelectionStatus = 0;
    std::string LoadCaseCombStr; // the name put into graph captions
    bool SelectLoadCaseActive = false;

    // ---- Window interplay ----
    // Set by the commands that show a result graph, cleared by those that
    // open a dialog: the 3D view refreshes the toolbar on losing the focus
    // only while it is set.
    bool DrawGraph = false;
    // Set by Save and Save As when the file was written.
    bool filesaved = false;
    // The 3D view is open.
    bool V3DExists = false;
    // The analysis run's threads are running.
    bool RunThreadActive = false;
    bool DlgThreadActive = false;
    // 1 while showing distributed loads has switched the 3D view to wire
    // piles (beams).
    int tempkodewirepile = 0;
    int tempkodewirebeam = 0;

    // The result graphs, the plot windows HideSome remembered, and the
    // dialogs the commands open.
    TResultGraphs Graphs;
    TRememberedPlots PrevPlots;
    TDialogSlots Dialogs;

    // The in-memory flexible-cap mesh with its results; the window's cap
    // model (CapModel()) edits and rebuilds it.
    TCapMesh CapMesh;
    // The cap definition as it stood when the file was opened.
    TKeptCapData KeptCapData;
    // The loads, springs and specified displacements of the current
    // selection on the items of the mesh (the EquivX operations below).
    TCapLoads CapLoads;

    // ---- Equivalent loads of the current selection (loading/Equivalent*.h) ----
    // Distributed loads along piles, per station, into DistLoadCasesDataSet.
    void EquivDistLoadCaseComb2() override;
    void InitEquivDistLoadCaseComb2();
    void EquivDistLoadCase2(int loadcase, double factor);
    void UpdateEquivDistLoadCase(int l, int laxes, int setly, int setlz, double facty,
                                 double factz);
    double InterpolateDistLoadCaseSet(int setl, double xp) const;
    // The resultant at the origin of the concentrated loads at the cap, into
    // FV1 .. FV6 of the model; and that of one case.
    void EquivConcLoadCaseComb();
    void EquivConcLoadCase(int loadcase, double& FFV1, double& FFV2, double& FFV3, double& FFV4,
                           double& FFV5, double& FFV6, double factor) const;
    // The flexible cap, into CapLoads: a rebuild for the selection and the
    // addition of one case (lc 1-based) times lfact, per quantity.
    void EquivDistLoadPlatesCaseComb();
    void EquivDistLoadPlatesCaseComb2(int lc, double lfact);
    void EquivDistSpringsPlatesCase();
    void EquivDistSpringsPlatesCase2(int lc, double lfact);
    void EquivDistLoadBeamsCaseComb();
    void EquivDistLoadBeamsCaseComb2(int lc, double lfact);
    void EquivDistSpringsBeamsCase();
    void EquivDistSpringsBeamsCase2(int lc, double lfact);
    void EquivConcLoadBeamsCaseComb();
    void EquivConcLoadBeamsCaseComb2(int lc, double lfact);
    void EquivSpecDispCase();
    void EquivSpecDispCase2(int lc, double lfact);
    void EquivLoadNodesCaseComb();
    void EquivLoadNodesCaseComb2(int lc, double lfact);
    void EquivSpringNodesCase();
    void EquivSpringNodesCase2(int lc, double lfact);
    void AddConcLoadCase(const TCapComponents& ConcLoads, double xpos, int jj, int ilocal);

    // ---- Model queries (see app/ModelQueries.h, cap/CapMeshQueries.h) ----
    // Counts and envelope codes of the model.
    int GetNLCases() const;
    void SetNLCases(int n);
    int GetNLCombs() const;
    void SetNLCombs(int n);
    void SetNDLSets(int n);
    void SetNSMSets(int n);
    void SetNEISets(int n) override;
    int GetNSectPr() const;
    // Also the sections known to the mesh.
    void SetNSectPr(int n);
    int GetKodeCasesEnv() const;
    void SetKodeCasesEnv(int n);
    int GetKodeCombsEnv() const;
    void SetKodeCombsEnv(int n);
    int GetKodeCasesEnvPrint() const;
    void SetKodeCasesEnvPrint(int n);
    int GetKodeCasesEnvPrintInc() const;
    void SetKodeCasesEnvPrintInc(int n);
    int GetKodeCombsEnvPrint() const;
    void SetKodeCombsEnvPrint(int n);
    int GetKodeCombsEnvPrintInc() const;
    void SetKodeCombsEnvPrintInc(int n);
    int GetNElastSectPr() const;
    // Foundation stiffness and push-over of the load cases.
    int GetNLCasesStiff() const;
    int GetNLCasesIncr() const;
    int GetCaseStiff(int n) const;
    int GetCaseIncr(int n) const;
    int GetCaseStiffNumber(int n) const;
    int GetCaseIncrNumber(int n) const;
    bool GetCasePush(int icase) const;
    int GetNumberPush(int icase) const;
    double GetFactorsPush(int icase, int irow) const;
    bool FindPushCase() const;
    // Piles.
    int GetNumberPiles() const;
    int GetNumberPile() const;
    int GetNpiles() const;
    int GetNdof() const;
    int GetPileProp(int i) const;
    int GetPileNincr(int i) const;
    int GetNincr(int ipile) const;
    double GetPileLength(int i) const;
    int GetMaxNincr() const;
    double GetCapBottom() const;
    bool GetShowAxialDisp(int ipile) const;
    // The piles picked in the 3D view: none (and no pile is -1) while it is
    // not open.
    int Getnumberselectedpiles() const;
    int Getselectedpile(int i) const;
    // Items of the flexible-cap mesh.
    void GetNodeCoords(int inode, double& x, double& y, double& z) const;
    void GetNodeDisps(int inode, double& x, double& y, double& z) const;
    void GetNodeRots(int inode, double& x, double& y, double& z) const;
    void GetElemnConnect(int ielem, int& n1, int& n2, int& n3, int& n4) const;
    void GetElemnOffsets(int ielem, double& x, double& y, double& z) const;
    void GetElemnMater(int ielem, int& mater) const;
    void GetBeamConnect(int ielem, int& n1, int& n2) const;
    void GetBeamOffsets(int ielem, double& x, double& y, double& z) const;
    void GetBeamEndZones(int ielem, double& zone1, double& zone2) const;
    void GetBeamSection(int ielem, int& section) const;
    void GetBeamRotation(int ielem, double& rotation) const;
    int GetNodeIndex(int inode) const;
    int GetElemIndex(int ielem) const;
    int GetBeamIndex(int ielem) const;
    int FindElem(int n) const;
    int FindBeam(int n) const;
    bool IsNumber(const std::string& AString, int& iNumber) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    // The menus and the toolbar from their tables, then the commands of each
    // menu bound.
    void CreateMenus();
    void CreateToolBar();
    void CreateFileMenu();
    void CreateDataMenu();
    // The commands of the loading dialogs, and the dialogs as the commands find them.
    void CreateLoadingCommands();
    void CreateWindowMenu();
    // The help texts and pictures of the tables and the columns of the soil
    // models.
    void SetTableHelp();
    void FormShow();
    void FormCloseQuery(bool& CanClose);
    void FormClose();
    // The settings are read when the window is first shown and written when
    // it closes.
    void ReadRegister();
    void UpdateRegister();
    // The stored placement, fitted on the desktop, when one is stored.
    void ApplyWindowPlacement();
    // Writes the model to its file; false, with the error shown, when it
    // could not be written (the file and the changed flag stay).
    bool SaveModel();
    // Deletes the result files of the model's name (never the input file).
    void DeleteResultFiles() const;
    // Reads the model from the file; on an error that the reader does not
    // handle itself the error is shown and the model is a new one.
    bool ReadModel(const std::string& filename, int TorviPrev);
    // The name Save As writes to, asked until it is one the model may have;
    // empty when the user cancelled.
    std::string AskSaveName();

    // Every result graph emptied.
    void InitGraphs() { ::InitGraphs(Graphs); }
    // Sets the buttons as the toolbar state rules say.
    void ApplyToolBarStates(const TToolBarStates& states);
    using TGroupRule = void (*)(TToolBarStates&, const TToolBarInput&, bool);
    using TCheckRule = void (*)(TToolBarStates&, const TToolBarInput&);
    void RefreshGroup(TGroupRule rule, bool value);
    void RefreshChecks(TCheckRule rule);
    // Keeps the model's cap definition.
    void UpdateCapData();
    // Resizes and redraws the 3D view when it is open.
    void Refresh3DView() override;

    QMdiArea* fMdiArea;
    TMainStatusBar* fStatusBar;
    TCommandTable fCommands;
    // Goes before the window's widgets, and with it what it connected.
    std::unique_ptr<TMainMenus> fMenus;
    TMainToolBar* fToolBar = nullptr;
    QMenu* fFileMenu = nullptr;
    QMenu* fDataMenu = nullptr;
    std::array<QAction*, TRecentFiles::NumberMaxPrevFile> fRecentFileItems{};
    QAction* fRecentFilesEnd = nullptr;
    // The file type chosen in the open dialog (1 to 8).
    int fOpenFileTypeIndex = 1;
    IFileDialogs* fFileDialogs;
    IMainServices* fPreviousServices;
    TCapModel fCapModel{CapMesh};
    ICapModel* fPreviousCapModel;
    // What the 3D view reads of the selection's results.
    TMainSceneResults fSceneResults{*this};
    const ISceneResults* fPreviousSceneResults;
    // What the 3D view gathers of the flexible cap's loads.
    TMainCapLoadSource fCapLoadSource{*this};
    ICapLoadSource* fPreviousCapLoadSource;
    // What the 3D view's option windows use of the window.
    TMainViewOptions fViewOptions{*this};
    IViewOptionServices* fPreviousViewOptions;
    QStringList fArguments;
    bool fShown = false;
    bool FChanged = false;
    // The model's file was read with errors: Save goes to Save As.
    bool fReadWithErrors = false;
    int fntlinks = 0;
    bool fOptionsExists = false;
    bool fTopExists = false;
    // The commands of the shell dialogs, the help and the model summary.
    void BindShellCommands();
    void BindSectionCommands();
    void BindSelectLoadCaseCommands();
    void ShowSelectLoadCase();
    void BindComputationCommands();
    void BindGraphsCommands();
    void StepLoadCaseComb(int (*step)(int, int));
    // Made on first use, kept for the whole run.
    QPointer<TSelectLoadCase> fSelectLoadCase;
    // The Data menu's commands beyond the pile layout and soil tables, the
    // cap tables, the templates and the workbooks.
    void BindDataCommands();
    void BindCapCommands();
    void BindTemplateCommands();
    void BindExcelCommands();
    // The Edit and Options menus' commands.
    void BindEditCommands();
    void BindCapEditingCommands();
    // The duplicate-pile check and the view's drawing switches and springs
    // window (MainFormPileEditing.cpp).
    void BindPileEditingCommands();
    void BindOptionsCommands();
    // The template dialog closed: its layout built when OK was pressed.
    void TemplateDialogClosed(IDialogWindow& dialog);
    // An option switch or user-curve option and the steps that follow it.
    void SwitchOption(const TOptionSwitch& option);
    void SwitchCurve(const TCurveOption& option);
    // The refreshes after the analysis mode changed.
    void AnalysisModeChanged();
    // The 3D view opened on the layout or cap a template built.
    void ShowTemplateModel(bool setsDrawing);
    // The Excel import of a layout or loading after the user's answers.
    void ImportFromExcel(const char* question, bool (IExcelExchange::*import)(const std::string&));
    void ExportToExcel(const char* title,
                       std::optional<std::string> (IExcelExchange::*export_)(const std::string&));
    // The commands of the View, Show 3D View and 3D View Results menus.
    void BindViewMenuCommands();
    void BindShow3DViewCommands();
    // A load or spring display of the view switched, with its equivalent
    // loads and the wire drawing of its members.
    void SwitchDisplayFlag(const TDisplayFlagCommand& command);
    // The View menu's toolbar switches.
    void SwitchToolbarGroup(TToolBarGroup group);
    void ShowAllToolbars(bool value);
    // The opened view's tool buttons and menu items.
    void Open3DViewItems(const TDlg3DView& view);
    // The 3D view's hiding menu at the cursor, with the view's captions.
    void PopupHidingMenu(const std::array<std::string, 4>& captions);
    // Start-up: when the user wants it, asks whether to check for updates.
    void AskUpdateCheck();
    // Opens a file of the program's folder with the desktop's application.
    void OpenProgramFile(const char* name);
    // The commands of the analysis run and the window's side of the run.
    void BindRunCommands();
    std::vector<int> SelectedPiles() const;
    std::unique_ptr<TMainRunHost> fRunHost;
    std::unique_ptr<TAnalysisRunner> fRunner;
    QPointer<TdlgLoadStatus> fLoadStatus;
    QPointer<TDlgBatch> fDlgBatch;
    // Last, so that the dialogs go first of all when the window goes.
    TShellWindows fShellWindows;
};
