/*
 * Builds the program's menus once as a flat list of rows in menu order and serves them as a shared
 * read-only table. One function for each menu feeds a builder, which works out the parent, the
 * position among siblings and the default command from the order of the calls, so moving a call
 * moves the item. The tree exists only as parent names in the rows. The finished list is kept for
 * the life of the program, and a name index points into it. The flags in the rows are a starting
 * state.
 */
#include "app/MainMenuItems.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace {

// Writes the table in menu order: Menu starts a menu of the menu bar, Sub
// opens a submenu of the current menu and End closes it; the modifiers apply
// to the row written last.
class TMenuBuilder {
public:
    // Clearing the open stack first gives the row an empty parent and drops whatever the previous
    // menu left open, so a menu function needs no End for itself. The name is then pushed, and the
    // rows that follow become its children until the next Menu or Popup.
    TMenuBuilder& Menu(const char* name, const char* caption) {
        fOpen.clear();
        Add(name, caption, TMenuKind::Menu);
        fOpen.push_back(name);
        return *this;
    }
    // Works like Menu, but with an empty caption and a kind of its own. Both sorts of row have an
    // empty parent, so Parent alone does not tell a pop-up menu from a menu of the bar.
    TMenuBuilder& Popup(const char* name) {
        fOpen.clear();
        Add(name, "", TMenuKind::PopupMenu);
        fOpen.push_back(name);
        return *this;
    }
    TMenuBuilder& Sub(const char* name, const char* caption) {
        // Added before the name is pushed, so the row gets the enclosing menu as its parent. With
        // the two steps swapped the submenu would become its own parent.
        Add(name, caption, TMenuKind::Menu);
        fOpen.push_back(name);
        return *this;
    }
    TMenuBuilder& End() {
        // Needs an open submenu, as pop_back on an empty stack is undefined. End adds no row, so a
        // modifier chained after it would change the last item inside the submenu and not the
        // submenu itself.
        fOpen.pop_back();
        return *this;
    }
    TMenuBuilder& Item(const char* name, const char* caption) {
        Add(name, caption, TMenuKind::Item);
        return *this;
    }
    // Without a name the row cannot be found through FindMenuItem and differs from other unnamed
    // lines just by Parent and Order. A separator that has to be looked up needs a name, as N14 in
    // the File menu has.
    TMenuBuilder& Sep(const char* name = "") {
        Add(name, "-", TMenuKind::Separator);
        return *this;
    }

    // Marks one row and does not pass the flag down: the children of a hidden submenu keep their
    // own. The separator beside a hidden block needs its own call, or two lines would stand next
    // to each other.
    TMenuBuilder& Hidden() {
        Last().Hidden = true;
        return *this;
    }
    TMenuBuilder& Disabled() {
        Last().Disabled = true;
        return *this;
    }
    TMenuBuilder& Key(const char* shortcut) {
        Last().Shortcut = shortcut;
        return *this;
    }
    // The number ties the choices together, so rows that exclude one another share it and each
    // group takes a different one. GRFAuto, GRFMan and GRFIgnore, for example, carry 2.
    TMenuBuilder& Radio(int group) {
        Last().RadioGroup = group;
        return *this;
    }
    // The item runs the command of another item.
    TMenuBuilder& Runs(const char* command) {
        // Replaces the row's own name, which Add had set as the command. The text is not looked
        // up: both unit items run "Units", which is not the name of a row.
        Last().Command = command;
        return *this;
    }
    TMenuBuilder& Hint(const char* hint) {
        Last().Hint = hint;
        return *this;
    }

    // Moves the rows out but leaves the open stack and the counters as they are, so it has to be
    // the last call on a builder.
    std::vector<TMenuItemDef> Take() { return std::move(fRows); }

private:
    // Every row is made here. The parent is the innermost open menu, and the command starts as the
    // row's own name, so an item without Runs is handled under that name.
    void Add(const char* name, const char* caption, TMenuKind kind) {
        TMenuItemDef row;
        row.Name = name;
        row.Caption = caption;
        row.Parent = fOpen.empty() || kind == TMenuKind::PopupMenu ? "" : fOpen.back();
        row.Kind = kind;
        // Counts from 0 under each parent, as the map creates a new counter with zero. In the File
        // menu FileNew gets 0, NewFromtemplate 1 and FileOpen 2. Separators and hidden rows use up
        // numbers as well, so SaveBitmap gets 6 after the line at 5, and showing it later needs no
        // renumbering.
        row.Order = fCounts[row.Parent]++;
        // A separator runs nothing, so its command keeps the default of the row type even when it
        // has a name.
        if (kind != TMenuKind::Separator)
            row.Command = name;
        fRows.push_back(std::move(row));
    }
    // The reference is good until the next Add, which may move the rows to new storage, so the
    // modifiers use it at once. There must be a row already, as back() on an empty list is
    // undefined.
    TMenuItemDef& Last() { return fRows.back(); }

    std::vector<TMenuItemDef> fRows;
    // The names of the open menus, outermost first; the last one becomes the parent of the next
    // row.
    std::vector<std::string> fOpen;
    // The next position under each parent, keyed by the parent's name. Menus and pop-up menus
    // share the empty key. A counter outlives the closing of a submenu, so after End the parent's
    // numbering goes on where it stopped.
    std::map<std::string, int> fCounts;
};

// Radio groups.
constexpr int UnitsGroup = 1;
constexpr int ReductionFactorsGroup = 2;
constexpr int AnalysisModeGroup = 3;

void FileMenu(TMenuBuilder& m) {
    m.Menu("FileMenu", "&File");
    m.Item("FileNew", "&New").Key("Ctrl+N");
    m.Item("NewFromtemplate", "New from &Template...");
    m.Item("FileOpen", "&Open...").Key("Ctrl+O");
    m.Item("FileSave", "&Save").Key("Ctrl+S");
    m.Item("FileSaveAs", "Save &As...");
    // Stays visible while the 3D-view items are hidden. N1 and N14 start hidden, so at first this
    // is the one line between the save items and Exit.
    m.Sep();
    // The three 3D-view items and the separator after them are shown while
    // the 3D view is open.
    m.Item("SaveBitmap", "Save &Bitmap (3D View)...").Key("Ctrl+B").Hidden();
    m.Item("PageSetup", "Pag&e Setup (3D View)...").Key("Ctrl+G").Hidden();
    m.Item("Print3DView", "&Print (3D View)...").Key("Ctrl+P").Hidden();
    m.Sep("N1").Hidden();
    // The recent files are inserted here; N14 is shown when there are any.
    m.Sep("N14").Hidden();
    // The row has order 11 in the table, but recent files inserted above it push it further down
    // on the screen, so Order is not a screen position here.
    m.Item("FileExit", "E&xit");
}

void DataMenu(TMenuBuilder& m) {
    // Captions repeat in this menu: three rows read "Pile &Head Coordinates". Rows have to be told
    // apart by name.
    m.Menu("DataMenu", "Da&ta");
    m.Item("DataTitle", "&Title");
    m.Sep();
    m.Item("PileSections", "Pile Cross &Sections");
    m.Item("DataPileProp", "Pile &Properties");
    m.Sep();
    m.Item("PileGroupsLayout", "Pile &Group Properties");
    m.Item("PileHeadCoordinates", "Pile &Head Coordinates");
    // This line and the next hidden one go with the 2-D and 3-D layout items below them. While
    // both blocks are hidden, the visible line after them is the one that divides the head
    // coordinates from the cap options.
    m.Sep().Hidden();
    m.Item("DataPileGroups", "Pile &Groups (2-D Layout)").Hidden();
    m.Item("DataPile2dxy", "Pile &Head Coordinates").Hidden();
    m.Sep().Hidden();
    m.Item("DataPileGroup3D", "Pile &Groups (3-D Layout)").Hidden();
    m.Item("DataPileGroups3D", "Pile &Groups (3-D Layout)").Hidden();
    m.Item("DataPile3Dxyz", "Pile &Head Coordinates").Hidden();
    m.Sep();
    m.Item("OptionsPileCap", "Pile-&Cap Options");
    // These eight hidden rows own the commands that the items of the three submenus below run.
    // Renaming one means changing the matching Runs call as well.
    m.Item("CapNodeCoord", "Node Coordinates (Pile-Cap)").Hidden();
    m.Item("CapPlateConn", "Plate Connectivity (Pile-Cap)").Hidden();
    m.Item("CapPlateOff", "Plate Offsets (Pile-Cap)").Hidden();
    m.Item("PlateSections", "Plate Sections (Pile-Cap)").Hidden();
    m.Item("CapBeamConn", "Beam Connectivity (Pile-Cap)").Hidden();
    m.Item("BeamOffset", "Beam Offsets (Pile-Cap)").Hidden();
    m.Item("BeamZones", "Beam End Rigid Zones (Pile-Cap)").Hidden();
    m.Item("BeamRotation", "Beam Section Rotation (Pile-Cap)").Hidden();
    m.Sub("NodeDataCap", "Node Data (Pile-Cap)").Hint("Node Data");
    m.Item("CapNodeCoord1", "Node Coordinates").Runs("CapNodeCoord");
    m.End();
    m.Sub("PlateDataCap", "Plate Data (Pile-Cap)").Hint("Plate Data");
    m.Item("CapPlateConn1", "Plate Connectivity").Runs("CapPlateConn");
    m.Item("CapPlateOff1", "Plate Offsets").Runs("CapPlateOff");
    m.Item("PlateSections1", "Plate Sections").Runs("PlateSections");
    m.End();
    // The submenu takes order 26 in the Data menu and its four children take 0 to 3 under their
    // own parent. After End the count of the Data menu goes on with 27 for RigidConstraint1.
    m.Sub("BeamDataCap", "Beam Data (Pile-Cap)").Hint("Beam Data");
    m.Item("CapBeamConn1", "Beam Connectivity").Runs("CapBeamConn");
    // The command has to be written out, since it does not always follow from the item's name by
    // dropping the 1: BeamOffsets1 runs BeamOffset, without the s.
    m.Item("BeamOffsets1", "Beam Offsets").Runs("BeamOffset");
    m.Item("BeamZones1", "Beam End Rigid Zones").Runs("BeamZones");
    m.Item("BeamRotation1", "Beam Section Rotation").Runs("BeamRotation");
    m.End();
    m.Item("RigidConstraint1", "Rigid Constraint");
    m.Sep();
    // Paired in the same way as the cap data: these three hidden rows own the commands, and the
    // items of SpringsAll run them under shorter captions.
    m.Item("SpringsNodes", "Concentrated Springs at Nodes (Pile-Cap)").Hidden();
    m.Item("SpringsPlates", "Distributed Springs at Plates (Pile-Cap)").Hidden();
    m.Item("SpringsBeams", "Distributed Springs at Beams (Pile-Cap)").Hidden();
    m.Sub("SpringsAll", "Springs (Pile-Cap)").Hint("Springs");
    m.Item("SpringsNodes1", "Concentrated Springs at Nodes").Runs("SpringsNodes");
    m.Item("SpringsPlates1", "Distributed Springs on Plates").Runs("SpringsPlates");
    m.Item("SpringsBeams1", "Distributed Springs on Beams").Runs("SpringsBeams");
    m.End();
    m.Sep();
    m.Item("DataLoading", "&Loading");
    m.Sep();
    m.Item("DataSoilLayers", "Soil L&ayers").Hidden();
    m.Item("DataSoilWeight", "Soil &Weight").Hidden();
    m.Item("DataSoilStrength", "Soil &Strength").Hidden();
    // Has the caption of the hidden DataSoilLayers but no Runs, so it sends its own name. The two
    // are separate commands.
    m.Item("SoilLayers1", "Soil L&ayers");
    m.Sep();
    m.Item("DataSoilRes", "Sets of Soil-&Resistance (p-y) Curves");
    m.Item("DataLoadDis", "Sets of Axial Load-&Displacement Curves");
    m.Item("DataTorqueRot", "Sets of &Torque-Rotation Curves");
    m.Item("SetRedLatDepth", "Sets of Red. Fact. Lateral Load along &Depth");
    // Disabled but not hidden, so this row and the two after it keep their places in the visible
    // menu. The two flags are independent of each other.
    m.Item("SetofNonlinearEI", "Sets of NonLinear &EI").Disabled();
    m.Item("LateralSoilMovements", "Sets of Lateral Soil &Movements Data").Disabled();
    m.Item("DataDistLoads", "Sets of D&istributed Lateral Loads").Disabled();
    m.Sep();
    m.Item("SetsofDataPrintpyCurves", "Sets of Data to Print generated p-y curves");
    m.Sep();
    m.Item("ImportSoilLayersfromSondrexSoilFile1", "Import Soil Layers from Sondrex Soil File");
    m.Item("ImportInputDataFromKorvan1", "Import Soil and Section Data from Korvan Model");
    m.Item("ImportpycurvesGeneratedbyKorvan1", "Import p-y curves Generated by Korvan");
    m.Item("ImportNonlinearEIGeneratedbyKorvan1", "Import Nonlinear EI Data Generated by Korvan");
    m.Sep();
    m.Item("ImportGroupLayoutfromExcelFile1", "Import Group Layout from Excel File");
    m.Item("ImportLoadingfromExcelFile1", "Import Loading from Excel File");
    m.Sep();
    m.Item("ExportGroupLayouttoExcelFile1", "Export Group Layout to Excel File");
    m.Item("ExportLoadingtoExcelFile1", "Export Loading to Excel File");
    // Hidden together with the two Excel items after it; otherwise the menu would end in a line
    // with nothing below it.
    m.Sep().Hidden();
    m.Item("ImportDatafromExcelFile1", "Import Data from Excel File").Hidden();
    m.Item("ExportDatatoExcelFile1", "Export Data to Excel File").Hidden();
}

void EditMenu(TMenuBuilder& m) {
    m.Menu("EditMenu", "&Edit");
    m.Item("CheckDuplicatePiles", "Check &Duplicate Piles");
    // The N names say nothing about position: N60 comes first here, then N40 and N19. The order of
    // the calls alone decides.
    m.Sep("N60");
    m.Item("SelectMenu", "&Select Point").Hidden();
    m.Item("SelectBoxMenu", "Select &Mode");
    // Five of the select items start hidden, this one among them, which leaves SelectBoxMenu and
    // PauseSelectMenu visible in the group.
    m.Item("SelectPiles", "Select Piles").Hidden();
    m.Item("SelectPlates", "Select Plates").Hidden();
    m.Item("SelectBeams", "Select Beams").Hidden();
    m.Item("SelectNodes", "Select Nodes").Hidden();
    m.Item("PauseSelectMenu", "Pause Select");
    m.Sep("N40");
    m.Item("InsertPile", "Add &Pile");
    m.Item("PileProperties", "Pile &Layout");
    m.Sep("N19");
    m.Item("DeleteMenu", "&Delete Pile(s)");
    m.Item("MoveMenu", "&Move Pile(s)");
    m.Item("CopyMenu", "&Copy Pile(s)");
    m.Item("PasteMenu", "Pas&te");
    m.Item("PasteArrayMenu", "Paste &Array");
    m.Sep("N20");
    // Element in these names means a plate, as the captions show. The name is the key for lookups
    // and the default command, so rewording a caption does not affect them, while renaming an item
    // does.
    m.Item("AddElement", "Add Plate");
    m.Item("EditElement", "Edit Plate(s)");
    m.Item("DeleteElement", "Delete Plate(s)");
    m.Item("DivideElement", "Divide Plate(s)");
    m.Sep("N58");
    m.Item("AddBeam", "Add Beam");
    m.Item("EditBeam", "Edit Beam(s)");
    m.Item("DeleteBeam", "Delete Beam(s)");
    m.Item("DivideBeam", "Divide Beam(s)");
    m.Sep("N59");
    m.Item("AddNode", "Add Node");
    m.Item("EditNode", "Edit Node(s)");
    m.Item("DeleteNode", "Delete Node(s)");
    m.Item("DeleteUnconnectNode", "Delete Unconnected Nodes");
    m.Sep("N69");
    m.Item("CopyNodeElemBeam", "Copy Node(s), Plate(s), Beam(s)");
    m.Item("MoveAllSelected", "Move All Selected");
    m.Item("CopyAllSelected", "Copy All Selected");
    m.Item("DeleteAllSelected", "Delete All Selected");
    m.Sep("N66");
    m.Item("PileSets1", "Pile Sets");
    m.Item("PlateSets1", "Plate Sets");
    m.Item("BeamSets1", "Beam Sets");
    m.Item("NodeSets1", "Node Sets");
}

void OptionsMenu(TMenuBuilder& m) {
    m.Menu("OptionsMenu", "&Options");
    m.Sub("OptionsUnits", "&Units");
    // Both unit items send the one command "Units", so the command alone does not tell which
    // system was picked.
    m.Item("EnglishUnits", "&English Units").Radio(UnitsGroup).Runs("Units");
    m.Item("SIUnits", "&SI Units").Radio(UnitsGroup).Runs("Units");
    m.End();
    m.Item("UseKipforloadingOption", "Use Kips as Unit of Force");
    m.Sep();
    m.Sub("OptionsMode", "Analysis Mode");
    // Unlike the unit items, the two modes keep their own commands, so the command itself names
    // the mode. The radio number still joins them as one choice.
    m.Item("Options2D", "2-D Analysis").Radio(AnalysisModeGroup);
    m.Item("Options3D", "3-D Analysis").Radio(AnalysisModeGroup);
    m.End();
    m.Sep();
    m.Sub("PileCapType", "Pile-Cap Type");
    m.Item("RigidCapOption", "Rigid Pile-Cap");
    m.Item("FlexibleCapOption", "Flexible Pile-Cap");
    m.End();
    m.Sub("SolverRigid", "Solver Rigid Constraint");
    m.Item("PenaltyRigid", "Penalty Method");
    m.Item("LagrangeMultiplier", "Lagrange Multiplier");
    m.End();
    m.Sep();
    m.Item("BatterPilesOption", "Adjust Depth for Batter Piles");
    m.Item("GenerateAxialDispOption", "Generate Axial L-D (and T-R) Curves on Soil Profile");
    m.Item("ExtendLDCurvesOption", "Extend Interpolation for L-D (and T-R) Curves");
    m.Sep("N70");
    m.Item("IncludeShearDefOption", "Include Shear Deformation in Beam Elements");
    m.Item("IncludeSecondOrderOption", "Include Second Order Effects in Beam Elements");
    m.Sep();
    m.Item("UseLayeringCorrection", "Use Layering Correction (Method of Georgiadis)");
    m.Item("DonotUseifSoilofSameType",
           "Do not Compute Layering Correction if Soil Above is of Same Type");
    m.Sep();
    m.Item("ModifyGroupLayout", "Modify Group Layout using Template ...");
    m.Item("ModifyFlexibleCap", "Modify Flexible Cap Layout using Template ...");
    m.Item("ShiftPilesandSoilElevations1", "Shift Piles, Soil Elevations and Loading ...");
    m.Sep();
    m.Item("OptionsSoilRes", "Enter User-Defined Soil-&Resistance (p-y) Curves");
    m.Item("OptionsLoadSet", "Enter User-Defined Axial Load-&Displacement Curves");
    m.Item("OptionsTorqueSet", "Enter User-Defined Torque-Rotation Curves");
    m.Sep();
    // Hidden alone, as NonSymmNonlinearEI keeps this group from being empty. The separator after
    // that item is hidden along with OptionsSoilMovement, since otherwise two lines would meet.
    m.Item("OptionsNonlinearStiffness", "Nonlinear &EI").Hidden();
    m.Item("NonSymmNonlinearEI", "Consider Non-Symmetric Sections for Nonlinear &EI");
    m.Sep().Hidden();
    m.Item("OptionsSoilMovement", "Include &Load by Lateral Soil Movement").Hidden();
    m.Sep();
    // Hidden is called before the items are added, so it marks the submenu row; after End it would
    // mark GRFIgnore. The three choices carry no flag themselves and are out of reach just because
    // their parent is hidden.
    m.Sub("GroupReductionFactor1", "Reduction Factors for &Lateral Loads").Hidden();
    m.Item("GRFAuto", "&Automatically Generate").Radio(ReductionFactorsGroup);
    m.Item("GRFMan", "&Specify").Radio(ReductionFactorsGroup);
    m.Item("GRFIgnore", "&Ignore Effects").Radio(ReductionFactorsGroup);
    m.End();
    m.Item("OptionsReductionFactorsforLateralLoad1", "Reduction Factors for Lateral Loads ...");
    m.Item("OptionsGroupReductionFactor2", "Reduction Factors for Lateral Loads along &Depth");
    m.Item("OptionsALRF", "Reduction Factors for &Axial Loads");
    m.Sep();
    m.Item("OptionsPrint", "&Print Generated  p-y Curves");
    m.Item("PrintGeneratedpyCurves1", "&Soil Response File ...").Hidden();
    m.Sep();
    m.Item("ControlOptions", "Default Control &Options...");
    m.Item("DefaultOutputVariables", "Default Output &Variables...");
    m.Item("OptionsControl", "Text &Editor Options...");
    m.Sep();
    m.Item("OptionsCheckUpdates", "Check for Updates as the Program Starts");
    m.Item("OptionsPlotCaseCombs", "Include Load Case/Comb Number on Graphs");
    m.Item("OptionsLimitActivePlots", "Limit Active Curves on Graphs (20)");
    // The last four rows start hidden and have no separator of their own, so the visible menu ends
    // with OptionsLimitActivePlots and no loose line.
    m.Item("OptionsStiff", "Generate Data for &Foundation Stiffness").Hidden();
    m.Item("OptionsMixedpy", "Additional User-Defined p-y Curves").Hidden();
    m.Item("OptionsDist", "D&istributed-Lateral Loads").Hidden();
    m.Item("OptionsLateralStiffness", "Anisotropic &Lateral Stiffness ").Hidden();
}

void ViewMenu(TMenuBuilder& m) {
    m.Menu("ViewMenu", "&View");
    m.Item("ModelSummary", "Model Summary");
    m.Item("ViewTop", "Pile &Top");
    m.Item("ViewSide", "Pile &Side").Hidden();
    m.Item("View3D", "3D View");
    // N44 and N45 enclose the eight fixed views. Both have names, so the lines can be looked up
    // and switched together with the views.
    m.Sep("N44");
    m.Item("XYViewFront", "XY View (Front)");
    m.Item("XYViewBack", "XY View (Back)");
    m.Item("XZViewRight", "XZ View (Right)");
    m.Item("XZViewLeft", "XZ View (Left)");
    m.Item("YZViewTop", "YZ View (Top)");
    m.Item("YZViewBottom", "YZ View (Bottom)");
    m.Item("XYZViewIso", "XYZ View (Iso)");
    m.Item("XYZViewReverse", "XYZ View (Reverse)");
    m.Sep("N45");
    m.Item("PanningMenu", "Panning");
    m.Item("ZoomingMenu", "Zooming");
    m.Item("ZoomWindowMenu", "Zoom Window");
    m.Item("RotatingMenu", "Rotating");
    m.Item("RotationValuesMenu", "Rotation Values");
    m.Item("ZoomInMenu", "Zoom In");
    m.Item("ZoomOutMenu", "Zoom Out");
    m.Sep();
    m.Item("PreviousView", "Previous View");
    m.Item("NextView", "Next View");
    m.Item("RestartViewMenu", "Restart View");
    m.Item("RefreshViewMenu", "Refresh View");
    m.Sep();
    // Ten rows for single toolbars, then two for the whole lot. Names and captions can differ, as
    // with PileButtons, whose caption is that of the Edit toolbar, so a lookup has to use the
    // name.
    m.Item("GeneralButtons", "&General Toolbar");
    m.Item("DataInputButtons", "&Data Input Toolbar");
    m.Item("PileButtons", "&Edit Toolbar");
    m.Item("OptionsButtons", "&Options Toolbar");
    m.Item("ViewButtons", "&ViewToolbar");
    m.Item("TransformButtons", "&Transform Toolbar");
    m.Item("ComputationButtons", "&Computations Toolbar");
    m.Item("OutputButtons", "&Output Toolbar");
    m.Item("PlotsButtons", "&Plots Toolbar");
    m.Item("HelpButtons", "&Help Toolbar");
    m.Item("ShowAllToolbars", "Show All Toolbars");
    m.Item("HideAllToolbars", "Hide All Toolbars");
}

void ComputationMenu(TMenuBuilder& m) {
    m.Menu("ComputationMenu", "&Computation");
    m.Item("CompRun", "&Run Analysis");
    // Hidden at first, like the three flexible-cap file items further down. They stand in
    // different groups and have separate flags, so showing this row does not bring up the others.
    m.Item("RunPlattix", "Run Flexible Cap with the Slab Program").Hidden();
    m.Item("ReadResults", "Read &Results").Hidden();
    m.Item("CompMC", "Run Moment &Curvature Calculations");
    m.Sep();
    m.Item("SelectLoadCaseorCombination1", "Select Load Case or Combination");
    m.Item("AnalysisStatus", "Analysis Status");
    m.Sep();
    m.Item("CompInput", "View &Input File");
    m.Item("CompEchoPrint", "View &Echo Print File");
    m.Item("CompKernel", "View &Processor Run Notes");
    m.Item("EditProcessorRunNotes1", "View &Load Case/Comb Status Notes").Hidden();
    m.Item("CompOutput", "View &Output Results File");
    m.Item("CompSummary", "View &Summary Results File");
    m.Item("CompMCFile", "View &Moment Curvature File");
    // Has a name, unlike the other separators of this menu, so it can be switched along with the
    // three items below it. Shown without them, it would stand directly against the next line.
    m.Sep("CompSlabFilesSep").Hidden();
    m.Item("EditSlabEchoFile", "View Echo File (Flexible Cap)").Hidden();
    m.Item("EditSlabOutputResultsFile", "View Output Results File (Flexible Cap)").Hidden();
    m.Item("EditSlabSummaryResultsFile", "View Summary Results File (Flexible Cap)").Hidden();
    m.Sep();
    m.Item("SpecialPlots", "Special Plots");
    m.Item("PushOverPlots", "Incremental/PushOver Results Plots");
    m.Sep();
    m.Item("BatchAnalysis1", "Multi-File Analysis (Batch Run)").Hidden();
    // Older plot items, never shown.
    m.Item("CompDefDepY", "Deflection Y dir vs Depth").Hidden();
    // The names come close to those in the Graphs menu, which end in 1, but they are different
    // commands: CompDefDepZ here, CompDefDepZ1 there. No Runs call in the table refers to these
    // hidden plot rows.
    m.Item("CompDefDepZ", "Deflection Z dir vs Depth").Hidden();
    m.Item("CompMomDepZ", "Moment Z dir vs Depth").Hidden();
    m.Item("CompMomDepY", "Moment Y dir vs Depth").Hidden();
    m.Item("CompShearY", "Shear Y dir vs Depth").Hidden();
    m.Item("CompShearZ", "Shear Z dir vs Depth").Hidden();
    m.Item("CompSoilY", "Soil Reaction Y dir vs Depth").Hidden();
    m.Item("CompSoilZ", "Soil Reaction Z dir vs Depth").Hidden();
    m.Sep().Hidden();
    m.Item("CompDefDep", "Total &Deflection vs Depth").Hidden();
    m.Item("CompMomDep", "Total &Moment vs Depth").Hidden();
    m.Item("CompShear", "Total &Shear vs Depth").Hidden();
    m.Item("CompSoil", "Total Soil &Reaction vs Depth").Hidden();
    m.Sep().Hidden();
    m.Item("CompLS", "&Axial Load vs Displacement").Hidden();
    m.Item("CompTR", "Torque vs. Rotation").Hidden();
    m.Item("CompPYCurves", "p-y &Curves").Hidden();
    m.Sep().Hidden();
    m.Item("CompPCLD", "Pile-Cap Load vs Lateral Deflection").Hidden();
    m.Item("CompPCLR", "Pile-Cap Load vs Rotation").Hidden();
    m.Item("CompPCMD", "Pile-Cap Moment vs Deflection").Hidden();
    m.Item("CompPCMR", "Pile-Cap Moment vs Rotation").Hidden();
}

void GraphsMenu(TMenuBuilder& m) {
    // The menu is named ResultsMenu although its caption reads Graphs. The 3-D and the 2-D items
    // both start unhidden; GraphsMenuStates gives the state that fits the model, and rows it does
    // not name keep the flags set here.
    m.Menu("ResultsMenu", "&Graphs");
    m.Item("SelectLoadCase1", "Select Load Case or Combination").Hidden();
    m.Sep("N26").Hidden();
    // In the three curve pairs below, the ending 1 stands for generated curves and 2 for
    // user-defined ones, with a separate command for each. In the blocks further down the same
    // endings divide the 3-D items from the 2-D ones.
    m.Item("CompPYCurves1", "Generated p-y &Curves");
    m.Item("CompLS1", "Generated &Axial Load vs. Displacement");
    m.Item("CompTR1", "Generated Torque vs. Rotation");
    m.Item("CompPYCurves2", "User-Defined p-y Curves");
    m.Item("CompLS2", "User-Defined Axial Load vs. Displacement");
    m.Item("CompTR2", "User Defined Torque vs. Rotation");
    m.Item("CompMC1", "Moment Curvature");
    m.Sep("N25").Hidden();
    m.Item("CompKernel1", "Edit &Processor Run Notes").Hidden();
    m.Item("CompOutput1", "Edit &Output Text").Hidden();
    m.Item("CompSummary1", "Edit &Summary Text").Hidden();
    // The 3-D block, from N22 to CompResDMV.
    m.Sep("N22").Hidden();
    // With N22 and N23 the block takes up 21 rows, orders 13 to 33. A new 3-D graph has to be
    // added between its two end rows to count as part of it.
    m.Item("CompDefDepY1", "Deflection y dir vs. Distance");
    m.Item("CompDefDepZ1", "Deflection z dir vs. Distance");
    m.Item("CompMomDepZ1", "Moment z dir vs. Distance");
    m.Item("CompMomDepY1", "Moment y dir vs. Distance");
    m.Item("CompShearY1", "Shear y dir vs. Distance");
    m.Item("CompShearZ1", "Shear z dir vs. Distance");
    m.Item("CompSoilY1", "Soil Reaction y dir vs. Distance");
    m.Item("CompSoilZ1", "Soil Reaction z dir vs. Distance");
    m.Item("CompEIDepZ1", "Bending Stiffness z dir vs. Distance");
    m.Item("CompEIDepY1", "Bending Stiffness y dir vs. Distance");
    // The combined graphs pair deflection y with moment z and shear y, and deflection z with
    // moment y and shear z, because bending towards one lateral axis turns about the other.
    m.Item("CompDyMzVy", "Def. y, Mom. z, Shear y vs. Distance");
    m.Item("CompDzMyVz", "Def. z, Mom. y, Shear z vs. Distance");
    m.Item("CompDefDepX1", "Deflection x dir vs. Distance");
    m.Item("CompAxialDepX1", "Axial Force vs. Distance");
    m.Sep("N23");
    m.Item("CompDefDep1", "Resultant &Deflection vs. Distance");
    m.Item("CompMomDep1", "Resultant &Moment vs. Distance");
    m.Item("CompShear1", "Resultant &Shear vs. Distance");
    m.Item("CompSoil1", "Resultant Soil &Reaction vs. Distance");
    m.Item("CompResDMV", "Res. Def., Mom., Shear vs. Distance");
    // The 2-D block, from N43 to CompAxialDepX2.
    m.Sep("N43");
    // Six of the eight 2-D items run commands of the 3-D block under captions of their own, so a
    // change to the handling of CompDefDep1 shows in both. CompEIDep2 and CompDMV are the
    // exceptions and send their own names.
    m.Item("CompDefDep2", "&Deflection vs. Distance").Runs("CompDefDep1");
    m.Item("CompMomDep2", "Bending &Moment vs. Distance").Runs("CompMomDep1");
    m.Item("CompShear2", "&Shear vs. Distance").Runs("CompShear1");
    m.Item("CompSoil2", "Soil &Reaction vs. Distance").Runs("CompSoil1");
    m.Item("CompEIDep2", "Bending Stiffness vs. Distance");
    m.Item("CompDMV", "Def., Mom., Shear vs. Distance");
    m.Item("CompDefDepX2", "Deflection x dir vs. Distance").Runs("CompDefDepX1");
    m.Item("CompAxialDepX2", "Axial Force vs. Distance").Runs("CompAxialDepX1");
    m.Sep("N27");
    m.Item("CompPCLS1", "Pile-Cap Vertical Load vs. Deflection");
    m.Item("CompPCLD1", "Pile-Cap Load vs. Lateral Deflection");
    m.Item("CompPCLR1", "Pile-Cap Load vs. Rotation");
    m.Item("CompPCMD1", "Pile-Cap Moment vs. Deflection");
    m.Item("CompPCMR1", "Pile-Cap Moment vs. Rotation");
    m.Sep();
    // These six items name the axis X, Y or Z in their captions, while the five before the
    // separator leave it open. The two sets share no commands.
    m.Item("PileCapVerticalLoadDeflection", "Pile-Cap Vertical Load vs. Deflection X");
    m.Item("PileCapLoadLateralDeflectionY", "Pile-Cap Lateral Load vs. Deflection Y");
    m.Item("PileCapLoadLateralDeflectionZ", "Pile-Cap Lateral Load vs. Deflection Z");
    m.Item("PileCapTorqueRotation", "Pile-Cap Moment vs. Rotation X");
    m.Item("PileCapMomentRotationY", "Pile-Cap Moment vs. Rotation Y");
    m.Item("PileCapMomentRotationZ", "Pile-Cap Moment vs. Rotation Z");
    m.Sep("N29");
    m.Item("PileCapK11vsDeflectionX", "Pile-Cap K11 vs.  Deflection X");
    m.Item("PileCapK22vsDeflectionY", "Pile-Cap K22 vs.  Deflection Y");
    // K33 occurs twice, here against rotation z and in the next row against deflection z. They are
    // separate commands, so K33 alone does not identify a graph.
    m.Item("PileCapK33vsRotationZ", "Pile-Cap K33 vs.  Rotation Z");
    m.Item("PileCapK33vsDeflectionZ", "Pile-Cap K33 vs.  Deflection Z");
    m.Item("PileCapK44vsRotationX", "Pile-Cap K44 vs.  Rotation X");
    m.Item("PileCapK55vsRotationY", "Pile-Cap K55 vs.  Rotation Y");
    m.Item("PileCapK66vsRotationZ", "Pile-Cap K66 vs.  Rotation Z");
    m.Sep("N39");
    m.Item("PileAxialLoadvsTopMomentZ", "Pile Axial Load vs. Top Moment z");
    m.Item("PileAxialLoadvsTopMomentY", "Pile Axial Load vs. Top Moment y");
    m.Item("PileAxialLoadvsTopMoment", "Pile Axial Load vs. Top Moment");
    m.Sep();
    m.Item("ExportGraphstoExcel1", "Export Graphs to Excel");
}

// Shown while the 3D view is open.
void Show3DViewMenu(TMenuBuilder& m) {
    // The flag sits on the menu's own row. Showing the menu does not show the rows that carry
    // Hidden themselves, such as FEMNodesOption; those need their own switch.
    m.Menu("View3DOptions", "&Show 3D View").Hidden();
    m.Item("PilesOption", "&Piles");
    m.Item("Only1Row", "Show Only 1 Row");
    m.Item("PileNumbersOption", "Pile &Numbers");
    m.Item("PilePropertiesOption", "Pile &Properties");
    m.Item("WirePile", "Pile &Wire");
    m.Item("PileLocalAxesOption", "Pile Local A&xes");
    m.Item("PileHeadConnectionsOption", "Pile Head Connec&tions");
    m.Sep();
    m.Item("PileCapOption", "P&ile Cap");
    m.Item("RectangularCap", "Ellipsoidal &Cap").Hidden();
    m.Item("FEMNodesOption", "FEM Nodes").Hidden();
    m.Item("NodeNumbers", "Node Numbers").Hidden();
    m.Item("FEMEdgesOption", "FEM Edges").Hidden();
    m.Item("FEMElemnsOption", "FEM Plates").Hidden();
    m.Item("CapThicknessOption", "Plate Thickness").Hidden();
    m.Item("ElementNumbers", "Plate Numbers").Hidden();
    m.Item("FEMBeamsOption", "FEM Beams").Hidden();
    // ShadeBeams, like BeamLocalAxes below, starts unhidden between hidden rows, so the items from
    // RectangularCap to BeamEndZones do not share one starting state.
    m.Item("ShadeBeams", "Shade Beams");
    m.Item("BeamNumbers", "Beam Numbers").Hidden();
    m.Item("BeamLocalAxes", "Beam Local Axes");
    m.Item("PlateBeamOffsets", "Plate/Beams Offsets").Hidden();
    m.Item("BeamEndZones", "Beam End Zones").Hidden();
    m.Sub("SpringsFlexibleCap", "Springs").Hint("Springs");
    m.Item("ConcentratedSpringsNodes", "Concentrated Springs at Nodes");
    m.Item("DistributedSpringsPlates", "Distributed Springs on Plates");
    m.Item("DistributedSpringsBeams", "Distributed Springs on Beams");
    m.End();
    m.Item("RigidConstraints1", "Rigid Constraints");
    m.Sep();
    m.Item("SoilLayersOption", "&Soil Layers");
    m.Item("LayerLabelsOption", "&Layer Labels");
    m.Item("LayerDepthLabelsOption", "La&yer Depth Labels");
    m.Sep();
    m.Item("Loading", "Concent. &Loads at Pile Cap");
    m.Item("ConcLoadingOrigin", "Only Equiv. Conc. Load at Origin").Hidden();
    m.Item("DistLoading", "Distributed Loads on Piles");
    // Offers the pile loads again beside those of the flexible cap: the first two items run
    // Loading and DistLoading from above, and the other five have commands of their own.
    m.Sub("LoadingFlexibleCap", "Loading").Hint("Loading");
    m.Item("ConcentLoadsatPileCap", "Concent. &Loads at Pile Cap").Runs("Loading");
    m.Item("DistributedLoadsonPiles", "Distributed Loads on Piles").Runs("DistLoading");
    m.Item("SpecifiedDisplacementsNodes", "Specified Displacements at Nodes");
    m.Item("ConcentratedLoadsNodes", "Concentrated Loads at Nodes");
    m.Item("DistributedLoadsPlates", "Distributed Loads on Plates");
    m.Item("DistributedLoadsBeams", "Distributed Loads on Beams");
    m.Item("ConcentratedLoadsBeams", "Concentrated Loads on Beams");
    m.End();
    m.Sep();
    // The hint is given separately because it can say more than the caption: here it adds that the
    // geometry serves the graphics only.
    m.Sub("PileCapGeometry", "Pile Cap &Geometry").Hint("Cap Geometry (Only for Graphics)");
    m.Item("RectangularorEllipsoidal", "Rectangular or Ellip&soidal");
    m.Item("GeneralPileCap", "Gene&ral Shape ");
    m.End();
    m.Item("LocalAxesOption", "Global &Axes");
    m.Item("VerticalLines", "&Vertical Lines at Piles");
    m.Item("DrawLoadingOptions", "Show Loading Options");
    m.Item("ShowSpringOptions", "Show Springs Options");
    m.Item("DisplayValuesOptions", "Display Values Options");
    m.Item("ShowGrid", "Show &Grid");
    m.Item("GridOptions", "Grid &Options");
    m.Sep();
    m.Sub("PileColorMenu", "Pile Color");
    m.Item("Default1", "Default");
    m.Item("ByPileProperties1", "By Pile Properties");
    m.Item("ByCrossSections1", "By Cross Sections");
    m.Item("ByPileNumbers1", "By Pile Numbers");
    m.Item("ByGeneratedLDCurves1", "By Generated LD Curves");
    m.Item("ByGeneratedTRCurves1", "By Generated TR Curves");
    m.End();
    m.Item("HighlightPile", "&Highlight Piles");
    m.Item("SelectAllPIles1", "Select Piles");
    m.Sub("HighLightAll", "HighLight Piles, Plates, Beams");
    m.Item("HighlightPiles1", "&Highlight Piles").Runs("HighlightPile");
    m.Item("HighlightElemns", "Highlight Plates");
    m.Item("HighlightBeams", "Highlight Beams");
    m.Item("HighlightNodes1", "Highlight Nodes");
    m.End();
    m.Sub("SelectAll", "Select Piles, Plates, Beams");
    // Reads the same as SelectAllPIles1 above but has no Runs, so the two are separate commands.
    // HighlightPiles1 and HighlightPile, by contrast, share one.
    m.Item("SelectPiles1", "Select Piles");
    m.Item("SelectElemns", "Select Plates");
    m.Item("SelectBeams1", "Select Beams");
    m.Item("SelectNodes1", "Select Nodes");
    m.End();
    m.Sub("HidePile", "Hide/Show Pile");
    // The four rows here own the hiding commands. HidePilePlates and the pop-up menu each have
    // items that run them, so renaming one means changing two Runs calls as well.
    m.Item("HideSelected", "Hide Selected Piles");
    m.Item("HideExceptSelected", "Hide Except Selected Piles");
    m.Item("ShowAll", "Show All Piles");
    m.Item("HideVisible", "Reverse Hiding Piles");
    m.End();
    // Starts hidden beside HidePile, as both lead to the same four commands and differ in their
    // captions. Shown together, they would offer each command twice.
    m.Sub("HidePilePlates", "Hide/Show Pile, Plates").Hidden();
    m.Item("HideSelectedPilesPlates1", "Hide Selected Piles, Plates").Runs("HideSelected");
    m.Item("HideExceptSelectedPilesPlates1", "Hide Except Selected Piles, Plates")
        .Runs("HideExceptSelected");
    m.Item("ShowAllPilesPlates1", "Show All Piles, Plates").Runs("ShowAll");
    m.Item("ReverseHidingPilesPlates1", "Reverse Hiding Piles/Plates").Runs("HideVisible");
    m.End();
}

// Shown while the 3D view is open.
void View3DResultsMenu(TMenuBuilder& m) {
    // None of the rows below carries Hidden, so the flag on the menu row alone keeps them from
    // view, the flexible-cap results included.
    m.Menu("View3DResults", "3D View Results").Hidden();
    m.Item("DeformedShapeOption", "&Deformed Shape");
    m.Item("ContourPlot", "Pile &Contour Plot");
    m.Item("PileDiagrams", "Pile Diagrams");
    m.Item("PileCapResponse1", "Pile Heads &Response");
    m.Item("PileTopResponse", "Piles &Top Effects");
    m.Item("PileLateralResponse", "Lateral &Effects in Piles");
    m.Sep();
    m.Item("CapContourPlot", "Flexible Cap Plate Contour Plot");
    m.Item("CapSectionCut", "Flexible Cap Plate Section Cut");
    m.Item("CapBeamDiagrams", "Flexible Cap Beam Diagrams");
    m.Item("CapNodeResults", "Flexible Cap Node Results");
    m.Item("CapPlateResults", "Flexible Cap Plate Results");
    m.Item("CapBeamResults", "Flexible Cap Beam Results");
}

// The open child windows are listed below these items.
void WindowMenu(TMenuBuilder& m) {
    m.Menu("ArrangeMenu", "&Window");
    m.Item("WindowCascade", "&Cascade");
    m.Item("WindowArrange", "&Arrange Icons");
    // Has to stay the last row, as it divides the fixed items from the window list. An item added
    // after it would stand on the side of the windows.
    m.Sep();
}

void HelpMenu(TMenuBuilder& m) {
    m.Menu("HelpMenu", "&Help");
    m.Item("HelpContents", "&Contents").Hidden();
    // HelpDocs is the first visible row although it has order 1, because the hidden HelpContents
    // holds 0.
    m.Sub("HelpDocs", "&Documentation");
    m.Item("HelpUsers", "&User's Manual ");
    m.Item("HelpExample", "&Examples Manual");
    m.Item("HelpTech", "&Technical Manual ");
    m.End();
    m.Sep();
    m.Item("HelpAbout", "&About...");
    m.Sep();
    // A command apart from OptionsCheckUpdates in the Options menu, which concerns the check at
    // program start.
    m.Item("HelpCheck", "Check for Updates");
}

// Opened by the 3D view on a right-button press; the view sets the captions.
void PileHidingPopupMenu(TMenuBuilder& m) {
    // Gets order 11, since it shares the empty-parent counter with the eleven menus built before
    // it. Built earlier, it would leave a gap in the numbers of the menu bar.
    m.Popup("PopupMenu1");
    m.Item("HideSelectedPiles1", "Hide Selected Piles").Runs("HideSelected");
    m.Item("HideExceptSelectedPiles1", "Hide Except Selected Piles").Runs("HideExceptSelected");
    // Reversing stands before Show All here, the other way round than in the HidePile submenu. The
    // two lists can be matched by command but not by position.
    m.Item("ReverseHiding1", "Reverse Hiding Piles").Runs("HideVisible");
    m.Item("ShowAllPiles1", "Show All Piles").Runs("ShowAll");
}

std::vector<TMenuItemDef> BuildMainMenuItems() {
    TMenuBuilder m;
    // The calls fix the order on the menu bar, from FileMenu with 0 to HelpMenu with 10. The two
    // hidden 3D menus hold 7 and 8, so they belong between Graphs and Window when shown.
    FileMenu(m);
    DataMenu(m);
    EditMenu(m);
    OptionsMenu(m);
    ViewMenu(m);
    ComputationMenu(m);
    GraphsMenu(m);
    Show3DViewMenu(m);
    View3DResultsMenu(m);
    WindowMenu(m);
    HelpMenu(m);
    PileHidingPopupMenu(m);
    return m.Take();
}

} // namespace

const std::vector<TMenuItemDef>& MainMenuItems() {
    // Built on the first call and then kept; a local static is initialised once even when several
    // threads call. The list is const and does not grow, so pointers to its rows stay valid while
    // it exists.
    static const std::vector<TMenuItemDef> items = BuildMainMenuItems();
    return items;
}

const TMenuItemDef* FindMenuItem(const std::string& name) {
    // Stores pointers to the rows and no copies of them. The initialiser calls MainMenuItems, so
    // the list is complete before the index and is destroyed after it.
    static const std::unordered_map<std::string, const TMenuItemDef*> byName = [] {
        std::unordered_map<std::string, const TMenuItemDef*> map;
        // Unnamed separators are left out, as they would share the empty key. Should a name occur
        // twice, emplace keeps the first row in menu order, and a lookup would not reach the later
        // one.
        for (const TMenuItemDef& item : MainMenuItems())
            if (!item.Name.empty())
                map.emplace(item.Name, &item);
        return map;
    }();
    const auto found = byName.find(name);
    // An unknown name, the empty name or a different letter case gives null, so callers have to
    // test the result. "N14" finds a separator, while "Units" gives null although two items run it
    // as their command.
    return found == byName.end() ? nullptr : found->second;
}
