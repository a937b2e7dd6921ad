/*
 * Builds the toolbar's table of rows the first time it is asked for and finds rows in it by name.
 * One function per stretch of the toolbar appends its rows to a shared builder, so the order of
 * the calls is the order of the buttons. When the last row is in, the builder works out the
 * command of each row, for many of them by looking up a menu item in the menu table. Table and
 * name index are function-local statics that do not change once built, so the references and row
 * pointers handed out stay valid until the program ends.
 */
#include "app/MainToolBarButtons.h"

#include "app/MainMenuItems.h"

#include <unordered_map>

namespace {

// Exclusive groups of check buttons.
constexpr int UnitsButtons = 1;
// The numbers are compared across the whole toolbar, not within one toolbar group, so a new
// exclusive set needs a number of its own. 0 cannot be used, as it stands for a check button
// outside any set.
constexpr int AnalysisModeButtons = 2;
constexpr int CaseOrCombinationButtons = 3;
constexpr int MouseModeButtons = 4;

// Writes the table in toolbar order: Group sets the group of the rows that
// follow; the modifiers apply to the row written last.
class TToolBarBuilder {
public:
    // Stays in force until the next call and applies to separators as well. Rows already written
    // keep the group they were given.
    TToolBarBuilder& Group(TToolBarGroup group) {
        fGroup = group;
        return *this;
    }
    // A button that runs the command of the menu item twin.
    TToolBarBuilder& Button(const char* name, const char* hint, const char* twin) {
        // Add returns the stored row itself, so the twin is set in place. The command stays empty
        // until Take, which looks the twin up in the menu table.
        Add(name, hint, TToolButtonKind::Button).Twin = twin;
        return *this;
    }
    // A button with a command of its own.
    TToolBarBuilder& Own(const char* name, const char* hint) {
        // Twin stays empty, and that is what makes CommandOf use the button's own name as its
        // command.
        Add(name, hint, TToolButtonKind::Button);
        return *this;
    }
    TToolBarBuilder& Sep(const char* name) {
        // The kind matters for the command too: a separator has no twin, so without its kind
        // CommandOf would give it its own name as a command.
        Add(name, "", TToolButtonKind::Separator);
        return *this;
    }

    // Makes the last button a check button, in an exclusive group when group
    // is above 0.
    TToolBarBuilder& Check(int group = 0) {
        // Only the kind changes; a twin set by Button stays. Button("UnitsENToolButton", "English
        // Units", "EnglishUnits").Check(UnitsButtons) gives a check button of set 1 that still
        // runs the command of the menu item EnglishUnits.
        Last().Kind = TToolButtonKind::Check;
        Last().CheckGroup = group;
        return *this;
    }
    TToolBarBuilder& Hidden() {
        // Sets the state at creation only. Like Check and Disabled it needs a row already written,
        // so it is chained directly to the call that adds the row.
        Last().Hidden = true;
        return *this;
    }
    TToolBarBuilder& Disabled() {
        Last().Disabled = true;
        return *this;
    }

    // Ends the building and must be the last call: it fills in the commands, then gives the rows
    // away, leaving the builder without them. Rows added afterwards would not be in the table and
    // would have no command.
    std::vector<TToolButtonDef> Take() {
        // By reference, since the command has to be written into the stored row and not into a
        // copy.
        for (TToolButtonDef& button : fRows)
            button.Command = CommandOf(button);
        // fRows is a member, so a plain return would copy the whole table; the move hands over its
        // storage.
        return std::move(fRows);
    }

private:
    // The returned reference is good only until the next row is added, because push_back may move
    // all rows to new storage. The callers here use it at once and do not keep it.
    TToolButtonDef& Add(const char* name, const char* hint, TToolButtonKind kind) {
        // Fields not set below keep their defaults: shown, enabled, in no check group, without
        // twin or command.
        TToolButtonDef row;
        row.Name = name;
        row.Hint = hint;
        row.Group = fGroup;
        row.Kind = kind;
        fRows.push_back(std::move(row));
        return fRows.back();
    }
    TToolButtonDef& Last() { return fRows.back(); }

    // Chooses among three cases. A separator gets no command, LoadNextToolButton without a twin
    // gets "LoadNextToolButton", and OpenFileToolButton gets whatever command the menu row
    // FileOpen names.
    static std::string CommandOf(const TToolButtonDef& button) {
        if (button.Kind == TToolButtonKind::Separator)
            return {};
        if (button.Twin.empty())
            return button.Name;
        // The menu row's Command is read instead of taking the twin's name as the command, because
        // a menu item may share the command of another item and the button has to follow it.
        const TMenuItemDef* twin = FindMenuItem(button.Twin);
        // If the menu table has no such row, the twin's name itself becomes the command. A
        // misspelled twin therefore raises no error here.
        return twin ? twin->Command : button.Twin;
    }

    std::vector<TToolButtonDef> fRows;
    TToolBarGroup fGroup = TToolBarGroup::General;
};

void GeneralButtons(TToolBarBuilder& t) {
    // Each of these functions sets its group before its first row, so none depends on the group
    // the previous one left behind.
    t.Group(TToolBarGroup::General);
    t.Sep("ToolButtonFileSepBeg");
    t.Button("NewFileToolButton", "New File", "FileNew");
    // The twin is a lookup key and has to match the menu row's name exactly, upper and lower case
    // included. The hint is display text and plays no part in finding the command.
    t.Button("NewFileFromTemplateToolButton", "New File from Template", "NewFromtemplate");
    t.Button("OpenFileToolButton", "Open File", "FileOpen");
    t.Button("SaveFileToolButton", "Save File", "FileSave");
    t.Button("SaveAsFileToolButton", "Save File As ...", "FileSaveAs");
    t.Sep("ToolButtonFileDiv1");
    t.Button("SaveBitmapToolButton", "Save Bitmap (3D View)", "SaveBitmap");
    t.Button("PageSetupToolButton", "Page Setup (3D View)", "PageSetup");
    t.Button("Print3DViewToolButton", "Print (3D View)", "Print3DView");
    t.Sep("ToolButtonFileDiv2");
    t.Button("ExitToolButton", "Exit", "FileExit");
    // The closing separators of the groups are hidden by the groups' refreshes.
    t.Sep("ToolButtonFileSepEnd").Hidden();
}

void DataInputButtons(TToolBarBuilder& t) {
    t.Group(TToolBarGroup::DataInput);
    t.Sep("ToolButtonDataSepBeg");
    t.Button("TitleToolButton", "Title", "DataTitle");
    t.Sep("ToolButtonDataDiv1");
    t.Button("PileSectionsToolButton", "Pile Cross Sections", "PileSections");
    t.Button("PilePropertiesToolButton", "Pile Properties", "DataPileProp");
    t.Sep("ToolButtonDataDiv2");
    t.Button("PileGroupLayoutToolButton", "Pile Groups Properties", "PileGroupsLayout");
    t.Button("PileHeadCoordToolButton", "Pile Head Coordinates", "PileHeadCoordinates");
    t.Sep("ToolButtonDataDiv3");
    t.Button("PileCapOptionsToolButton", "Pile-Cap Options", "OptionsPileCap");
    // The eight buttons from here to the next separator start disabled but not hidden, so they
    // hold their place in the toolbar until the state rules enable them.
    t.Button("NodeCoordinatesToolButton", "Node Coordinates", "CapNodeCoord").Disabled();
    t.Button("PlateConnecToolButton", "Plate Connectivity", "CapPlateConn").Disabled();
    t.Button("PlateOffsetToolButton", "", "CapPlateOff").Disabled();
    t.Button("PlatePropsToolButton", "Plate Properties", "PlateSections").Disabled();
    t.Button("BeamConnectToolButton", "Beam Connectivity", "CapBeamConn").Disabled();
    t.Button("BeamEndsToolButton", "Beam Rigid End Zones", "BeamZones").Disabled();
    t.Button("BeamOffsetsToolButton", "Beam Offsets", "BeamOffset").Disabled();
    t.Button("BeamRotationToolButton", "", "BeamRotation").Disabled();
    // The place of a row comes from the order of the calls, not from the number in its name.
    t.Sep("ToolButtonDataDiv3a");
    t.Button("LoadingToolButton", "Loading", "DataLoading");
    t.Sep("ToolButtonDataDiv4");
    t.Button("SoilLayersToolButton", "Soil Layers", "SoilLayers1");
    t.Button("LoadDisplacementToolButton", "Sets of Axial Load-Displacement Curves",
             "DataLoadDis");
    t.Button("SoilResistanceToolButton", "Set of Soil Resistance, p-y curves", "DataSoilRes");
    t.Button("TorqueRotationToolButton", "Sets of Torque-Rotation Curves", "DataTorqueRot");
    t.Sep("ToolButtonDataDiv5");
    t.Button("RedFactDepthToolButton", "Sets of Red. Fact. along Depth", "SetRedLatDepth");
    t.Button("NonlinearEIToolButton", "Sets of Nonlinear EI", "SetofNonlinearEI");
    t.Button("SoilMovementToolButton", "Soil Movements Data", "LateralSoilMovements");
    t.Button("DistributedLateralLoadsToolButton", "Sets of Distributed Lateral Loads",
             "DataDistLoads");
    t.Button("PrintpyToolButton", "Sets of Data to Print p-y curves", "SetsofDataPrintpyCurves");
    t.Sep("ToolButtonDataDiv6");
    t.Button("ImportDataKVToolButton", "Import Soil Layers, Sections from Korvan",
             "ImportInputDataFromKorvan1");
    t.Button("SoilResistanceKVToolButton", "Import p-y curves from Korvan",
             "ImportpycurvesGeneratedbyKorvan1");
    t.Button("NonlinearEIKVToolButton", "Import Nonlinear-EI from Korvan",
             "ImportNonlinearEIGeneratedbyKorvan1");
    t.Sep("ToolButtonDataSepEnd").Hidden();
}

void OptionsButtons(TToolBarBuilder& t) {
    t.Group(TToolBarGroup::Options);
    // Always hidden: the group is opened by the data group's separator.
    t.Sep("ToolButtonOptionSepBeg").Hidden();
    t.Button("UnitsENToolButton", "English Units", "EnglishUnits").Check(UnitsButtons);
    t.Button("UnitsSIToolButton", "SI Units", "SIUnits").Check(UnitsButtons);
    t.Sep("ToolButtonOptionDiv1");
    // A set number different from that of the units buttons, so choosing 2D or 3D releases only
    // the other analysis mode and leaves the units as they are.
    t.Button("Analysis2DToolButton", "2D Analysis", "Options2D").Check(AnalysisModeButtons);
    t.Button("Analysis3DToolButton", "3D Analysis", "Options3D").Check(AnalysisModeButtons);
    t.Sep("ToolButtonOptionSepEnd").Hidden();
}

void ComputationButtons(TToolBarBuilder& t) {
    t.Group(TToolBarGroup::Computations);
    t.Sep("ToolButtonCompSepBeg");
    t.Button("RunAnalysisToolButton", "Run Analysis", "CompRun");
    t.Sep("ToolButtonCompDiv1");
    // The result-selection buttons.
    t.Own("LoadCaseCombToolButton", "Select Load Case or Combination");
    t.Own("LoadCaseToolButton", "Select Load Cases").Check(CaseOrCombinationButtons);
    t.Own("LoadCombToolButton", "Select Load Combinations").Check(CaseOrCombinationButtons);
    // Check without a number leaves the group at 0, so pressing this button does not release the
    // load case and combination buttons above, which exclude each other.
    t.Own("LoadEnveToolButton", "Select Case/Comb Envelopes").Check();
    // Never shown; its state follows the current push-over case.
    t.Own("LoadIncrToolButton", "Select Incremental/PushOver Analysis").Check().Hidden();
    t.Own("LoadPrevToolButton", "Prev Load Case/Comb");
    t.Own("LoadNextToolButton", "Next Load Case/Comb");
    t.Sep("ToolButtonCompDiv2");
    t.Button("InputTextToolButton", "View Input File", "CompInput");
    t.Button("EchoPrintToolButton", "View Echo Print File", "CompEchoPrint");
    t.Button("RunNotesToolButton", "View Processor Run Notes", "CompKernel");
    t.Button("OutputTextToolButton", "View Output Results File", "CompOutput");
    t.Button("SummaryFileToolButton", "View Summary Results File", "CompSummary");
    t.Sep("ToolButtonCompDiv3");
    t.Button("SpecialPlotsToolButton", "Special Plots", "SpecialPlots");
    t.Button("PushOverPlotsToolButton", "PushOver Plots", "PushOverPlots");
    t.Sep("ToolButtonCompSepEnd").Hidden();
}

// Writes rows of two toolbar groups, because the Transform buttons stand between the view
// directions and the closing separator of the View group.
void ViewAndTransformButtons(TToolBarBuilder& t) {
    t.Group(TToolBarGroup::View);
    t.Sep("ToolButtonViewSepBeg");
    t.Button("View3DToolButton", "3D View", "View3D");
    t.Sep("ToolButtonViewDiv1");
    // The view directions: each then refreshes the transform buttons.
    t.Own("XYViewToolButton", "XY View (Front)");
    t.Own("XY1ViewToolButton", "XY View (Back)");
    t.Own("XZViewToolButton", "XZ View(Right)");
    t.Own("XZ1ViewToolButton", "XZ View (Left)");
    t.Own("YZViewToolButton", "YZ View (Top)");
    t.Own("YZ1ViewToolButton", "YZ View (Bottom)");
    // Shares its hint with View3DToolButton above but not its command: that one runs the command
    // of the menu item View3D, this one its own. Hints are therefore no key to a button; names
    // are.
    t.Own("XYZViewToolButton", "3D View");
    t.Own("XYZViewReverseToolButton", "3D View Reverse");
    t.Group(TToolBarGroup::Transform);
    // Written after the change of group, so this separator is shown and hidden with the Transform
    // buttons and not with the view directions before it.
    t.Sep("ToolButtonViewDiv2");
    // The mouse modes; their menu items press these buttons.
    t.Own("PanViewToolButton", "Panning").Check(MouseModeButtons);
    t.Own("ZoomViewToolButton", "Zooming").Check(MouseModeButtons);
    t.Own("ZoomWindowToolButton", "Zoom Window").Check(MouseModeButtons);
    t.Own("RotationToolButton", "Rotating").Check(MouseModeButtons);
    // A plain button outside the mouse-mode set: pressing it leaves the current mode button
    // pressed.
    t.Button("RotateWindowToolButton", "Rotation Window", "RotationValuesMenu");
    t.Button("ZoomInToolButton", "Zoom In", "ZoomInMenu");
    t.Button("ZoomOutToolButton", "Zoom Out", "ZoomOutMenu");
    t.Button("PreviousViewToolButton", "Previous View", "PreviousView");
    t.Button("NextViewToolButton", "Next View", "NextView");
    t.Button("RestartViewToolButton", "Restart View", "RestartViewMenu");
    t.Button("RefreshViewToolButton", "Refresh View", "RefreshViewMenu");
    // Back to View for the closing separator, which would otherwise count as part of Transform and
    // be left out when the View group is refreshed.
    t.Group(TToolBarGroup::View);
    t.Sep("ToolButtonViewSepEnd").Hidden();
}

void PileButtons(TToolBarBuilder& t) {
    t.Group(TToolBarGroup::Pile);
    t.Sep("ToolButtonEditSepBeg");
    // The selection and pile-editing commands of the cap model.
    t.Own("SelectModeToolButton", "Select Mode").Check();
    t.Own("SelectpilesToolButton", "Select Piles").Check();
    t.Own("SelectPlatesToolButton", "Select Plates").Check();
    t.Own("SelectBeamsToolButton", "Select Beams").Check();
    t.Own("SelectNodesToolButton", "Select Nodes").Check();
    t.Own("PauseSelectToolButton", "Pause Select").Check();
    t.Sep("ToolButtonEditDiv1");
    t.Own("AddPileToolButton", "Add Pile");
    t.Own("PileLayoutToolButton", "Pile Layout");
    t.Sep("ToolButtonEditDiv2");
    t.Own("CopyPileToolButton", "Copy Pile");
    t.Own("PastePileToolButton", "Paste Pile");
    t.Own("PasteArrayToolButton", "Paste Array");
    // This row and the next take their commands from the menu, while the other editing buttons
    // here run commands of their own.
    t.Button("DeletePileToolButton", "Delete Pile(s)", "DeleteMenu");
    t.Button("MovePileToolButton", "Move Pile", "MoveMenu");
    t.Sep("ToolButtonEditSepEnd").Hidden();
}

void OutputButtons(TToolBarBuilder& t) {
    t.Group(TToolBarGroup::Output);
    t.Sep("ToolButtonShowSepBeg");
    // Those with a command of their own call the 3D view without touching
    // the plot flag, unlike their menu twins.
    t.Own("DeformedShapeToolButton", "Deformed Shape");
    t.Own("ContourPlotToolButton", "Contour Plot");
    t.Button("PileDiagramsToolButton", "Pile Diagrams", "PileDiagrams");
    t.Own("CapResponseToolButton", "Pile-Heads Response");
    t.Own("PileTopToolButton", "Piles Top Effects");
    t.Own("PileLateralToolButton", "Pile Lateral Results");
    t.Own("CapContourPlotToolButton", "Plate Contour Plot");
    t.Own("CapSectionCutToolButton", "Plate Section Cut");
    t.Button("CapBeamDiagramsToolButton", "Beam Diagrams", "CapBeamDiagrams");
    t.Own("CapNodeResultsToolButton", "Flexible Cap Node Results");
    t.Own("CapPlateResultsToolButton", "Flexible Cap Plate Results");
    t.Button("CapBeamResultsToolButton", "Flexible Cap Beam Results", "CapBeamResults");
    t.Sep("ToolButtonShowSepEnd").Hidden();
}

void PlotsButtons(TToolBarBuilder& t) {
    t.Group(TToolBarGroup::Plots);
    t.Sep("ToolButtonResultSepBeg");
    t.Button("DeflectionYToolButton", "Deflection Y dir vs Depth", "CompDefDepY1");
    t.Button("DeflectionZToolButton", "Deflection Z dir vs Depth", "CompDefDepZ1");
    t.Button("MomentZToolButton", "Moment Z dir vs Depth", "CompMomDepZ1");
    t.Button("MomentYToolButton", "Moment Y dir vs Depth", "CompMomDepY1");
    t.Button("ShearYToolButton", "Shear Y dir vs Depth", "CompShearY1");
    t.Button("ShearZToolButton", "Shear Z dir vs Depth", "CompShearZ1");
    t.Button("SoilReactionYToolButton", "Soil Reaction Y dir vs Depth", "CompSoilY1");
    t.Button("SoilReactionZToolButton", "Soil Reaction Z dir vs Depth", "CompSoilZ1");
    t.Button("EIZToolButton", "EI Z dir vs Depth", "CompEIDepZ1");
    t.Button("EIYToolButton", "EI Y dir vs Depth", "CompEIDepY1");
    t.Button("EIToolButton", "EI vs Depth", "CompEIDep2");
    t.Button("DyMzVyToolButton", "Def. y, Mom. z, Shear y vs Depth", "CompDyMzVy");
    t.Button("DzMyVzToolButton", "Def. z, Mom. y, Shear z vs Depth", "CompDzMyVz");
    // The inner separators are hidden by the group's refresh.
    t.Sep("ToolButtonResultDiv1").Hidden();
    t.Button("DeflectionToolButton", "Total Deflection vs Depth", "CompDefDep1");
    t.Button("MomentToolButton", "Total Moment vs Depth", "CompMomDep1");
    t.Button("ShearToolButton", "Total Shear vs Depth", "CompShear1");
    t.Button("SoilReactionToolButton", "Total Soil Reaction vs Depth", "CompSoil1");
    t.Button("DMVToolButton", "Def., Mom., Shear vs Depth", "CompResDMV");
    t.Sep("ToolButtonResultDiv2").Hidden();
    t.Button("pyCurvesToolButton", "p-y Curves", "CompPYCurves1");
    t.Button("AxialLoadDisplToolButton", "Axial Load vs Displacement", "CompLS1");
    t.Button("TorquevsRotationToolButton", "Torque vs. Rotation", "CompTR1");
    t.Button("MomentCurvatureToolButton", "Moment Curvature ", "CompMC1");
    t.Sep("ToolButtonResultDiv3").Hidden();
    t.Button("PileCapLoadDeflectionXToolButton", "Pile-Cap Load vs Vertical Deflection",
             "CompPCLS1");
    t.Button("PileCapLoadDeflectionToolButton", "Pile-Cap Load vs Lateral Deflection",
             "CompPCLD1");
    t.Button("PileCapLoadRotationToolButton", "Pile-Cap Load vs Rotation", "CompPCLR1");
    t.Button("PileCapMomentDeflectionToolButton", "Pile-Cap Moment vs Deflection", "CompPCMD1");
    t.Button("PileCapMomentRotationToolButton", "Pile-Cap Moment vs Rotation", "CompPCMR1");
    // The trailing 1 keeps this name apart from PileCapLoadDeflectionXToolButton above. Names must
    // be unique, since the lookup can return only one row for each.
    t.Button("PileCapLoadDeflectionXToolButton1", "Pile-Cap Load vs Vertical Deflection X",
             "PileCapVerticalLoadDeflection");
    t.Button("PileCapLoadDeflectionYToolButton", "Pile-Cap Load vs Lateral Deflection Y",
             "PileCapLoadLateralDeflectionY");
    t.Button("PileCapLoadDeflectionZToolButton", "Pile-Cap Load vs Lateral Deflection Z",
             "PileCapLoadLateralDeflectionZ");
    t.Button("PileCapMomentRotationXToolButton", "Pile-Cap Moment vs Rotation X",
             "PileCapTorqueRotation");
    t.Button("PileCapMomentRotationYToolButton", "Pile-Cap Moment vs Rotation Y",
             "PileCapMomentRotationY");
    t.Button("PileCapMomentRotationZToolButton", "Pile-Cap Moment vs Rotation Z",
             "PileCapMomentRotationZ");
    t.Button("PileCapK11DeflectionXToolButton", "Pile-Cap K11 vs Deflection X",
             "PileCapK11vsDeflectionX");
    t.Button("PileCapK22DeflectionYToolButton", "Pile-Cap K22 vs Deflection Y",
             "PileCapK22vsDeflectionY");
    // K33 against the rotation in 2-D, against the deflection in 3-D.
    t.Own("PileCapK33DeflectionZToolButton", "Pile-Cap K33 vs Deflection Z");
    t.Button("PileCapK44RotationXToolButton", "Pile-Cap K44 vs Rotation X",
             "PileCapK44vsRotationX");
    t.Button("PileCapK55RotationYToolButton", "Pile-Cap K55 vs Rotation Y",
             "PileCapK55vsRotationY");
    t.Button("PileCapK66RotationZToolButton", "Pile-Cap K66 vs Rotation Z",
             "PileCapK66vsRotationZ");
    // No command.
    t.Own("PileTopAxialLoadMomentZToolButton", "Pile Top Axial Load vs Moment Z");
    // Like the rows before and after it, this one still gets its own name in Command, because only
    // separators are given an empty one.
    t.Own("PileTopAxialLoadMomentYToolButton", "Pile Top Axial Load vs Moment Y");
    t.Own("PileTopAxialLoadMomentToolButton", "Pile Top Axial Load vs Moment ");
    t.Sep("ToolButtonResultSepEnd").Hidden();
}

void HelpButtons(TToolBarBuilder& t) {
    t.Group(TToolBarGroup::Help);
    t.Sep("ToolButtonHelpSepBeg");
    // Being hidden has no effect on the command, which is worked out as for any other button, so
    // the row is complete if it is shown later.
    t.Button("HelpContentsToolButton", "Help Contents", "HelpContents").Hidden();
    t.Button("HelpUserToolButton", "User's Manual", "HelpUsers");
    t.Button("HelpExampleToolButton", "Examples Manual", "HelpExample");
    t.Button("HelpTechToolButton", "Technical Manual", "HelpTech");
    t.Button("HelpAboutToolButton", "Help About", "HelpAbout");
    t.Button("CheckUpdatesToolButton", "Check for Updates", "HelpCheck");
    t.Sep("ToolButtonHelpSepEnd").Hidden();
}

// The order of these calls is the order of the groups on the toolbar. Take comes last, since a
// command can be filled in only for rows that already exist.
std::vector<TToolButtonDef> BuildMainToolBarButtons() {
    TToolBarBuilder t;
    GeneralButtons(t);
    DataInputButtons(t);
    OptionsButtons(t);
    ComputationButtons(t);
    ViewAndTransformButtons(t);
    PileButtons(t);
    OutputButtons(t);
    PlotsButtons(t);
    HelpButtons(t);
    return t.Take();
}

} // namespace

const std::vector<TToolButtonDef>& MainToolBarButtons() {
    // Built on the first call, which the language makes safe even when several threads arrive
    // together. Being const, the vector never moves its rows, and the pointers kept by
    // FindToolButton rely on that.
    static const std::vector<TToolButtonDef> buttons = BuildMainToolBarButtons();
    return buttons;
}

// Looks names up in an index built on the first call, which also builds the table if nothing has
// asked for it yet. The match is exact, including case.
const TToolButtonDef* FindToolButton(const std::string& name) {
    static const std::unordered_map<std::string, const TToolButtonDef*> byName = [] {
        std::unordered_map<std::string, const TToolButtonDef*> map;
        // The loop variable has to be a reference: the map stores its address, and the address of
        // a copy would be dead after each pass. If two rows had the same name, emplace would keep
        // the first.
        for (const TToolButtonDef& button : MainToolBarButtons())
            map.emplace(button.Name, &button);
        return map;
    }();
    // Uses find because operator[] would insert a null entry for an unknown name and cannot be
    // called on a const map.
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}
