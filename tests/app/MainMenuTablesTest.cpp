/*
 * Checks the tables that describe the main menu and the tool bar against expected lists and
 * against rules that hold between rows. Rows refer to each other by name: a menu row names its
 * Parent and its Command, and a button may name a menu item as its Twin. The helpers select rows
 * by parent or look one up by name, and the tests then compare order, captions, flags and
 * commands. Renaming a row therefore means changing the rows that refer to it, and the lists here.
 */
#include "app/MainMenuItems.h"
#include "app/MainToolBarButtons.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TNames = std::vector<std::string>;

// The rows of one parent, in order.
std::vector<const TMenuItemDef*> ChildrenOf(const std::string& parent) {
    // Popup menus are left out, so an empty parent yields just the menus of the bar. The pointers
    // refer to the rows of the table itself, not to copies.
    std::vector<const TMenuItemDef*> rows;
    for (const TMenuItemDef& row : MainMenuItems())
        if (row.Parent == parent && row.Kind != TMenuKind::PopupMenu)
            rows.push_back(&row);
    return rows;
}

// A separator may have no name and then gives an empty string, which keeps its place in the list.
TNames NamesOf(const std::vector<const TMenuItemDef*>& rows) {
    TNames names;
    for (const TMenuItemDef* row : rows)
        names.push_back(row->Name);
    return names;
}

// Throws for an unknown name, so a renamed or removed item fails the test with that name in the
// message instead of a null dereference.
const TMenuItemDef& Item(const std::string& name) {
    const TMenuItemDef* row = FindMenuItem(name);
    if (!row)
        throw std::runtime_error("no menu item " + name);
    return *row;
}

// Counterpart of Item for the tool bar, with the same exception for an unknown name.
const TToolButtonDef& Button(const std::string& name) {
    const TToolButtonDef* row = FindToolButton(name);
    if (!row)
        throw std::runtime_error("no tool button " + name);
    return *row;
}

TEST(MainMenuItems, ElevenMenusOfTheMenuBarInOrder) {
    // Name and caption are collected as pairs in table order, so a single comparison covers both
    // texts and the sequence. The ampersand in a caption marks the access key.
    std::vector<std::pair<std::string, std::string>> menus;
    for (const TMenuItemDef* row : ChildrenOf(""))
        menus.emplace_back(row->Name, row->Caption);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"FileMenu", "&File"},
        {"DataMenu", "Da&ta"},
        {"EditMenu", "&Edit"},
        {"OptionsMenu", "&Options"},
        {"ViewMenu", "&View"},
        {"ComputationMenu", "&Computation"},
        {"ResultsMenu", "&Graphs"},
        {"View3DOptions", "&Show 3D View"},
        {"View3DResults", "3D View Results"},
        {"ArrangeMenu", "&Window"},
        {"HelpMenu", "&Help"}};
    EXPECT_EQ(menus, expected);
    // Only the two menus of the 3D view wait for it.
    for (const TMenuItemDef* row : ChildrenOf(""))
        EXPECT_EQ(row->Hidden, row->Name == "View3DOptions" || row->Name == "View3DResults")
            << row->Name;
}

TEST(MainMenuItems, NamesAreUniqueAndEveryRowFollowsItsMenu) {
    std::set<std::string> names;
    // The empty name is there from the start because it is the parent of the top-level menus. Any
    // other parent must have appeared in an earlier row, which lets the menu be built in one pass.
    std::set<std::string> menusSoFar{""};
    // A parent seen for the first time starts at 0.
    std::map<std::string, int> nextOrder;
    for (const TMenuItemDef& row : MainMenuItems()) {
        // Separators may go without a name, so only named rows have to be unique.
        if (!row.Name.empty()) {
            EXPECT_TRUE(names.insert(row.Name).second) << "twice: " << row.Name;
        }
        EXPECT_TRUE(menusSoFar.count(row.Parent)) << row.Name << " in " << row.Parent;
        if (row.Kind != TMenuKind::PopupMenu) {
            // Order counts the children of one parent without gaps, separators included:
            // FileSaveAs has 4, the unnamed separator after it 5 and SaveBitmap 6.
            EXPECT_EQ(row.Order, nextOrder[row.Parent]++) << row.Name;
        }
        // Only these two kinds can hold children; a row placed under a plain item would fail the
        // parent check above.
        if (row.Kind == TMenuKind::Menu || row.Kind == TMenuKind::PopupMenu)
            menusSoFar.insert(row.Name);
        // Every item runs a command; separators none.
        EXPECT_EQ(row.Command.empty(), row.Kind == TMenuKind::Separator) << row.Name;
    }
}

TEST(MainMenuItems, TheFileMenuKeepsRoomForTheRecentFiles) {
    // The empty string stands for the unnamed separator. The others, N1 and N14, have names, so
    // the check below can look them up.
    EXPECT_EQ(NamesOf(ChildrenOf("FileMenu")),
              (TNames{"FileNew", "NewFromtemplate", "FileOpen", "FileSave", "FileSaveAs", "",
                      "SaveBitmap", "PageSetup", "Print3DView", "N1", "N14", "FileExit"}));
    // The 3D-view items and the separators around the recent files wait for
    // them.
    for (const char* name : {"SaveBitmap", "PageSetup", "Print3DView", "N1", "N14"})
        EXPECT_TRUE(Item(name).Hidden) << name;
}

TEST(MainMenuItems, OnlySixItemsHaveShortcuts) {
    // Collected over the whole table, so a shortcut added to any other item fails as surely as a
    // missing one.
    std::map<std::string, std::string> shortcuts;
    for (const TMenuItemDef& row : MainMenuItems())
        if (!row.Shortcut.empty())
            shortcuts[row.Name] = row.Shortcut;
    const std::map<std::string, std::string> expected = {
        {"FileNew", "Ctrl+N"},   {"FileOpen", "Ctrl+O"},  {"FileSave", "Ctrl+S"},
        {"SaveBitmap", "Ctrl+B"}, {"PageSetup", "Ctrl+G"}, {"Print3DView", "Ctrl+P"}};
    EXPECT_EQ(shortcuts, expected);
}

TEST(MainMenuItems, ThreeRadioGroupsOfSiblings) {
    // Group number 0 means that the item belongs to no radio group.
    std::map<int, TNames> groups;
    for (const TMenuItemDef& row : MainMenuItems())
        if (row.RadioGroup > 0)
            groups[row.RadioGroup].push_back(row.Name);
    // Comparing only the name lists leaves the group numbers free to change. Within one list the
    // table order still counts, so "SIUnits" before "EnglishUnits" would fail.
    std::set<TNames> sets;
    for (const auto& [group, names] : groups) {
        sets.insert(names);
        // Members of a group must share one parent; each is compared with the first.
        for (const std::string& name : names)
            EXPECT_EQ(Item(name).Parent, Item(names.front()).Parent) << name;
    }
    EXPECT_EQ(sets, (std::set<TNames>{{"EnglishUnits", "SIUnits"},
                                      {"GRFAuto", "GRFMan", "GRFIgnore"},
                                      {"Options2D", "Options3D"}}));
}

TEST(MainMenuItems, CaptionsAndMarksAsListed) {
    // A sample of rows from the different menus. Hidden is the flag in the table, before any rule
    // at run time changes it.
    struct TCase {
        const char* Name;
        const char* Caption;
        const char* Parent;
        bool Hidden;
    };
    // Blanks are part of the captions.
    const TCase cases[] = {
        {"DataTitle", "&Title", "DataMenu", false},
        {"DataPileGroups", "Pile &Groups (2-D Layout)", "DataMenu", true},
        {"CapNodeCoord1", "Node Coordinates", "NodeDataCap", false},
        {"ExportDatatoExcelFile1", "Export Data to Excel File", "DataMenu", true},
        {"SelectMenu", "&Select Point", "EditMenu", true},
        {"SelectBoxMenu", "Select &Mode", "EditMenu", false},
        {"OptionsPrint", "&Print Generated  p-y Curves", "OptionsMenu", false},
        {"OptionsLateralStiffness", "Anisotropic &Lateral Stiffness ", "OptionsMenu", true},
        {"GroupReductionFactor1", "Reduction Factors for &Lateral Loads", "OptionsMenu", true},
        {"GRFIgnore", "&Ignore Effects", "GroupReductionFactor1", false},
        {"ViewSide", "Pile &Side", "ViewMenu", true},
        {"ViewButtons", "&ViewToolbar", "ViewMenu", false},
        {"GeneralPileCap", "Gene&ral Shape ", "PileCapGeometry", false},
        {"RectangularCap", "Ellipsoidal &Cap", "View3DOptions", true},
        {"HidePilePlates", "Hide/Show Pile, Plates", "View3DOptions", true},
        {"CapBeamResults", "Flexible Cap Beam Results", "View3DResults", false},
        {"EditSlabSummaryResultsFile", "View Summary Results File (Flexible Cap)",
         "ComputationMenu", true},
        {"CompPCMR", "Pile-Cap Moment vs Rotation", "ComputationMenu", true},
        {"SelectLoadCase1", "Select Load Case or Combination", "ResultsMenu", true},
        {"CompSummary1", "Edit &Summary Text", "ResultsMenu", true},
        {"PileCapK11vsDeflectionX", "Pile-Cap K11 vs.  Deflection X", "ResultsMenu", false},
        {"WindowArrange", "&Arrange Icons", "ArrangeMenu", false},
        {"HelpContents", "&Contents", "HelpMenu", true},
        {"HelpUsers", "&User's Manual ", "HelpDocs", false},
        {"ReverseHiding1", "Reverse Hiding Piles", "PopupMenu1", false},
    };
    for (const TCase& c : cases) {
        const TMenuItemDef& row = Item(c.Name);
        EXPECT_EQ(row.Caption, c.Caption) << c.Name;
        EXPECT_EQ(row.Parent, c.Parent) << c.Name;
        EXPECT_EQ(row.Hidden, c.Hidden) << c.Name;
    }
    // Disabled is a flag of its own, apart from Hidden.
    for (const char* name : {"SetofNonlinearEI", "LateralSoilMovements", "DataDistLoads"})
        EXPECT_TRUE(Item(name).Disabled) << name;
    EXPECT_EQ(Item("SpringsAll").Hint, "Springs");
    EXPECT_EQ(Item("PileCapGeometry").Hint, "Cap Geometry (Only for Graphics)");
}

TEST(MainMenuItems, TheGraphsMenuBlocksOfEachAnalysisMode) {
    const TNames graphs = NamesOf(ChildrenOf("ResultsMenu"));
    // Position of an item within the graphs menu. A name that is not found gives the size of the
    // list, one past the last position.
    const auto at = [&](const std::string& name) {
        return std::find(graphs.begin(), graphs.end(), name) - graphs.begin();
    };
    // 3-D block from N22 to CompResDMV, then the 2-D block from N43 to
    // CompAxialDepX2.
    EXPECT_EQ(at("N22") + 1, at("CompDefDepY1"));
    // The two blocks touch: the last 3-D item is directly followed by the separator that opens the
    // 2-D block. An item inserted between them would belong to neither and fails here.
    EXPECT_EQ(at("CompResDMV") + 1, at("N43"));
    EXPECT_EQ(at("CompAxialDepX2") + 1, at("N27"));
    EXPECT_EQ(at("N39") + 1, at("PileAxialLoadvsTopMomentZ"));
    // The export has to remain the last entry, so new graphs go in before it.
    EXPECT_EQ(graphs.back(), "ExportGraphstoExcel1");
}

TEST(MainMenuItems, TwinItemsRunTheCommandOfTheItemTheyShare) {
    // Maps an item to the command it runs. CompDefDep2 of the 2-D block runs the command of its
    // 3-D twin CompDefDep1, so one handler serves both. The last two entries show the plain case,
    // in which a row runs the command of its own name; that holds for a menu such as FileMenu too.
    const std::map<std::string, std::string> shared = {
        {"EnglishUnits", "Units"},
        {"SIUnits", "Units"},
        {"CompDefDep2", "CompDefDep1"},
        {"CompMomDep2", "CompMomDep1"},
        {"CompShear2", "CompShear1"},
        {"CompSoil2", "CompSoil1"},
        {"CompDefDepX2", "CompDefDepX1"},
        {"CapPlateOff1", "CapPlateOff"},
        {"BeamOffsets1", "BeamOffset"},
        {"SpringsBeams1", "SpringsBeams"},
        {"ConcentLoadsatPileCap", "Loading"},
        {"HideSelectedPiles1", "HideSelected"},
        {"ReverseHidingPilesPlates1", "HideVisible"},
        {"FileNew", "FileNew"},
        {"FileMenu", "FileMenu"},
    };
    for (const auto& [name, command] : shared)
        EXPECT_EQ(Item(name).Command, command) << name;
    // A shared command is the command of an item of that name.
    for (const TMenuItemDef& row : MainMenuItems())
        if (!row.Command.empty() && row.Command != "Units") {
            // "Units" is exempt because EnglishUnits and SIUnits share it as a command name of its
            // own.
            EXPECT_NE(FindMenuItem(row.Command), nullptr) << row.Name;
        }
}

TEST(MainToolBarButtons, GroupsInOrderEachOpenedByItsSeparator) {
    // Collapses neighbouring buttons of one group into a single entry. A group that is interrupted
    // appears again, which is why View is expected both before and after Transform.
    std::vector<TToolBarGroup> groups;
    for (const TToolButtonDef& button : MainToolBarButtons())
        if (groups.empty() || groups.back() != button.Group)
            groups.push_back(button.Group);
    using G = TToolBarGroup;
    // The transform buttons sit inside the view group, whose closing separator
    // follows them.
    EXPECT_EQ(groups, (std::vector<G>{G::General, G::DataInput, G::Options, G::Computations,
                                      G::View, G::Transform, G::View, G::Pile, G::Output,
                                      G::Plots, G::Help}));
    // Each prefix gives a pair of names: "File" leads to ToolButtonFileSepBeg and
    // ToolButtonFileSepEnd.
    for (const char* prefix : {"File", "Data", "Option", "Comp", "View", "Edit", "Show", "Result",
                               "Help"}) {
        const std::string begin = std::string("ToolButton") + prefix + "SepBeg";
        const std::string end = std::string("ToolButton") + prefix + "SepEnd";
        EXPECT_EQ(Button(begin).Kind, TToolButtonKind::Separator) << begin;
        // The closing separators are hidden in the table, while of the opening ones only that of
        // the options is checked as hidden below.
        EXPECT_TRUE(Button(end).Hidden) << end;
        // Both ends must carry the same group, also for "View", where the transform buttons lie
        // between them.
        EXPECT_EQ(Button(begin).Group, Button(end).Group) << prefix;
    }
    for (const char* name : {"ToolButtonResultDiv1", "ToolButtonResultDiv2",
                             "ToolButtonResultDiv3", "ToolButtonOptionSepBeg"})
        EXPECT_TRUE(Button(name).Hidden) << name;
    // These are the visible breaks within the groups, checked for their kind only.
    for (const char* name : {"ToolButtonFileDiv1", "ToolButtonFileDiv2", "ToolButtonDataDiv1",
                             "ToolButtonDataDiv6", "ToolButtonDataDiv3a", "ToolButtonOptionDiv1",
                             "ToolButtonCompDiv3", "ToolButtonViewDiv1", "ToolButtonViewDiv2",
                             "ToolButtonEditDiv1", "ToolButtonEditDiv2"})
        EXPECT_EQ(Button(name).Kind, TToolButtonKind::Separator) << name;
}

// A button gets its command in one of three ways: a separator has none, a button without a twin
// runs the command of its own name, and a button with a twin runs whatever that menu item runs.
TEST(MainToolBarButtons, EveryButtonReachesItsTwinsCommand) {
    std::set<std::string> names;
    for (const TToolButtonDef& button : MainToolBarButtons()) {
        EXPECT_TRUE(names.insert(button.Name).second) << "twice: " << button.Name;
        if (button.Kind == TToolButtonKind::Separator) {
            EXPECT_TRUE(button.Command.empty()) << button.Name;
            continue;
        }
        if (button.Twin.empty()) {
            EXPECT_EQ(button.Command, button.Name);
            continue;
        }
        const TMenuItemDef* twin = FindMenuItem(button.Twin);
        // ASSERT ends the test here, because the next lines dereference the twin.
        ASSERT_NE(twin, nullptr) << button.Name << " mirrors " << button.Twin;
        // The twin has to be a plain item; a submenu or a separator would not do.
        EXPECT_EQ(twin->Kind, TMenuKind::Item) << button.Name;
        // The command is compared with that of the twin, not with the name of the twin. The two
        // differ where items share a command, as with "Units".
        EXPECT_EQ(button.Command, twin->Command) << button.Name;
    }
    // Concrete names pin what the loop checks only as a relation: if a button and its twin were
    // changed together, the loop would still pass.
    EXPECT_EQ(Button("NewFileToolButton").Command, "FileNew");
    EXPECT_EQ(Button("UnitsSIToolButton").Command, "Units");
    EXPECT_EQ(Button("DeletePileToolButton").Command, "DeleteMenu");
    EXPECT_EQ(Button("EIToolButton").Command, "CompEIDep2");
    // Unlike their menu twins, these call the 3D view themselves.
    EXPECT_EQ(Button("DeformedShapeToolButton").Command, "DeformedShapeToolButton");
    EXPECT_EQ(Button("XYViewToolButton").Command, "XYViewToolButton");
}

TEST(MainToolBarButtons, CheckButtonsAndTheirGroups) {
    // Returns the check group and verifies on the way that the button is a check button. EXPECT is
    // needed here, since the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    const auto groupOf = [](const char* name) {
        const TToolButtonDef& button = Button(name);
        EXPECT_EQ(button.Kind, TToolButtonKind::Check) << name;
        return button.CheckGroup;
    };
    // Rules out 0, the number of a button that toggles on its own. Otherwise the equal numbers
    // below could simply mean that neither button has a group.
    EXPECT_GT(groupOf("UnitsENToolButton"), 0);
    EXPECT_EQ(groupOf("UnitsENToolButton"), groupOf("UnitsSIToolButton"));
    EXPECT_EQ(groupOf("Analysis2DToolButton"), groupOf("Analysis3DToolButton"));
    EXPECT_EQ(groupOf("LoadCaseToolButton"), groupOf("LoadCombToolButton"));
    EXPECT_EQ(groupOf("PanViewToolButton"), groupOf("RotationToolButton"));
    EXPECT_EQ(groupOf("ZoomViewToolButton"), groupOf("ZoomWindowToolButton"));
    // One button stands for each of four pairs. Four distinct numbers prove that pressing a button
    // of one pair cannot release a button of another.
    const std::set<int> groups = {groupOf("UnitsENToolButton"), groupOf("Analysis2DToolButton"),
                                  groupOf("LoadCaseToolButton"), groupOf("PanViewToolButton")};
    EXPECT_EQ(groups.size(), 4u);
    // These toggle independently of each other, so they carry group 0.
    for (const char* single : {"LoadEnveToolButton", "LoadIncrToolButton", "SelectModeToolButton",
                               "SelectpilesToolButton", "SelectPlatesToolButton",
                               "SelectNodesToolButton"})
        EXPECT_EQ(groupOf(single), 0) << single;
    EXPECT_TRUE(Button("LoadIncrToolButton").Hidden);
    EXPECT_TRUE(Button("HelpContentsToolButton").Hidden);
    // The buttons for the details of the cap are disabled in the table, while the one for the cap
    // options, checked last, is not.
    for (const char* cap : {"NodeCoordinatesToolButton", "PlateConnecToolButton",
                            "PlateOffsetToolButton", "PlatePropsToolButton",
                            "BeamConnectToolButton", "BeamEndsToolButton", "BeamOffsetsToolButton",
                            "BeamRotationToolButton"})
        EXPECT_TRUE(Button(cap).Disabled) << cap;
    EXPECT_FALSE(Button("PileCapOptionsToolButton").Disabled);
}

} // namespace
