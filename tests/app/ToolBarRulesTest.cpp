/*
 * Gives made-up application states to the toolbar rules and checks the button states they return,
 * without any toolbar or window. A test fills a TToolBarInput, usually from NewModel, and either
 * gets a TToolBarStates for the whole bar from EnableAllButtons or passes an empty one to the rule
 * of a single group, which writes its buttons into it. Enabled, Visible and Down are optional
 * values: empty means that the rules left the property alone, and the tests tell this apart from
 * false. Many tests are tables whose rows each start from a fresh input and a fresh state.
 */
#include "app/ToolBarRules.h"
#include "app/MainToolBarButtons.h"
#include "app/ToolBarSources.h"
#include "plots/ResultGraphs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TButton = TToolBarStates::TButton;

// A three-dimensional model of the current format with every group shown,
// no results and no 3D view.
TToolBarInput NewModel() {
    TToolBarInput in;
    in.Model.Exists = true;
    in.Model.K2D3D = 3;
    in.Model.VersionGT7 = true;
    // One load case, selected as a case, is the plainest valid selection. A test overwrites just
    // the fields its rule depends on.
    in.Model.NLCASES = 1;
    in.CurrentCaseComb = 1;
    in.CurrentLoadCaseComb = 1;
    // Shown holds one flag for each toolbar group, indexed by the Group value of the rows. With
    // all of them on, a hidden button was hidden by its own rule.
    in.Shown.fill(true);
    return in;
}

// The 3D view open and in front.
TToolBarInput WithActiveView(TToolBarInput in, T3DViewRecord& view) {
    in.V3DExists = true;
    // Only the address is stored, so the view must outlive the returned input. Changes made to the
    // view afterwards still reach the rules, and the tests below rely on that.
    in.View = &view;
    view.FormActive = true;
    return in;
}

// An empty optional equals neither true nor false. Comparing the result with false therefore also
// fails when the rules never set the property.
std::optional<bool> Enabled(const TToolBarStates& s, const std::string& name) {
    return s.At(name).Enabled;
}
std::optional<bool> Visible(const TToolBarStates& s, const std::string& name) {
    return s.At(name).Visible;
}
std::optional<bool> Down(const TToolBarStates& s, const std::string& name) {
    return s.At(name).Down;
}

// Every button whose command needs the 3D view.
const std::vector<std::string> ViewButtons = {
    "SaveBitmapToolButton",     "PageSetupToolButton",       "Print3DViewToolButton",
    "XYViewToolButton",         "XY1ViewToolButton",         "XZViewToolButton",
    "XZ1ViewToolButton",        "YZViewToolButton",          "YZ1ViewToolButton",
    "XYZViewToolButton",        "XYZViewReverseToolButton",  "PanViewToolButton",
    "ZoomViewToolButton",       "ZoomWindowToolButton",      "RotationToolButton",
    "RotateWindowToolButton",   "ZoomInToolButton",          "ZoomOutToolButton",
    "PreviousViewToolButton",   "NextViewToolButton",        "RestartViewToolButton",
    "RefreshViewToolButton",    "SelectModeToolButton",      "SelectpilesToolButton",
    "SelectNodesToolButton",    "SelectPlatesToolButton",    "SelectBeamsToolButton",
    "PauseSelectToolButton",    "AddPileToolButton",         "PileLayoutToolButton",
    "DeletePileToolButton",     "MovePileToolButton",        "CopyPileToolButton",
    "PastePileToolButton",      "PasteArrayToolButton",      "DeformedShapeToolButton",
    "PileDiagramsToolButton",   "ContourPlotToolButton",     "CapResponseToolButton",
    "PileTopToolButton",        "PileLateralToolButton",     "CapContourPlotToolButton",
    "CapSectionCutToolButton",  "CapPlateResultsToolButton", "CapBeamDiagramsToolButton",
    "CapBeamResultsToolButton", "CapNodeResultsToolButton"};

// ---- The whole toolbar ----

TEST(ToolBarRules, EveryRowOfTheToolbarFollowsItsGroupsFlag) {
    // Hide All Toolbars hides everything; Help Contents is never touched and
    // stays hidden as created.
    TToolBarInput in = NewModel();
    // The model itself stays complete, so the flags alone are the reason for hiding the buttons.
    in.Shown.fill(false);
    const TToolBarStates hidden = ToolBarRules::EnableAllButtons(in);
    for (const TToolButtonDef& row : MainToolBarButtons()) {
        if (row.Name == "HelpContentsToolButton")
            EXPECT_FALSE(Visible(hidden, row.Name).has_value());
        else
            EXPECT_EQ(Visible(hidden, row.Name), false) << row.Name;
    }
    // With every flag on every row but Help Contents has its visibility set.
    const TToolBarStates shown = ToolBarRules::EnableAllButtons(NewModel());
    // Compares whether a visibility was set and not which one, since closing separators and some
    // plot buttons are set to false even while their group is shown.
    for (const TToolButtonDef& row : MainToolBarButtons())
        EXPECT_EQ(Visible(shown, row.Name).has_value(), row.Name != "HelpContentsToolButton")
            << row.Name;
}

// Raises one flag at a time and looks for a shown button of another group. It does not ask for
// every button of the group to be shown, because some stay hidden under a raised flag.
TEST(ToolBarRules, EachFlagShowsOnlyItsOwnGroup) {
    for (int group = 0; group < ToolBarGroupCount; ++group) {
        TToolBarInput in = NewModel();
        in.Shown.fill(false);
        in.Shown[static_cast<std::size_t>(group)] = true;
        const TToolBarStates s = ToolBarRules::EnableAllButtons(in);
        for (const TToolButtonDef& row : MainToolBarButtons()) {
            // Help Contents has no visibility set, and an empty value is not equal to true, so
            // that row is passed over.
            if (Visible(s, row.Name) == true) {
                EXPECT_EQ(static_cast<int>(row.Group), group) << row.Name;
            }
        }
    }
}

TEST(ToolBarRules, ClosingSeparatorsAndTheIncrementButtonAreNeverShown) {
    // These names must come back as false and not as empty: the rules have to hide them actively,
    // whatever the flags of their groups say.
    const std::vector<std::string> neverShown = {
        "ToolButtonFileSepEnd",   "ToolButtonHelpSepEnd", "ToolButtonDataSepEnd",
        "ToolButtonOptionSepEnd", "ToolButtonCompSepEnd", "ToolButtonResultSepEnd",
        "ToolButtonShowSepEnd",   "ToolButtonViewSepEnd", "ToolButtonEditSepEnd",
        "ToolButtonResultDiv1",   "ToolButtonResultDiv2", "ToolButtonResultDiv3",
        "ToolButtonOptionSepBeg", "LoadIncrToolButton"};
    for (bool flag : {false, true}) {
        TToolBarInput in = NewModel();
        in.Shown.fill(flag);
        // An incremental selection is what enables LoadIncrToolButton in the load-case rules.
        // Setting it here shows that the button stays hidden even when it would be usable.
        in.CurrentCaseIncr = true;
        in.Results.ShowResults = true;
        const TToolBarStates s = ToolBarRules::EnableAllButtons(in);
        for (const std::string& name : neverShown)
            EXPECT_EQ(Visible(s, name), false) << name;
        // The opening separator does follow its flag, which proves that the second pass really
        // shows the file group.
        EXPECT_EQ(Visible(s, "ToolButtonFileSepBeg"), flag);
    }
}

// ---- The 3D view ----

TEST(ToolBarRules, TheViewButtonsNeedTheViewInFrontOrBehindTheSelectionDialog) {
    // The view counts as active when it exists and either its form or the Select Load Case dialog
    // is active. The second row has both of the latter but no view, and so gives false.
    struct TCase {
        bool V3DExists, FormActive, SelectLoadCaseActive, active;
    };
    const TCase cases[] = {
        {false, false, false, false},
        // A closed view's fields are not read.
        {false, true, true, false},
        // A plot window in front of the view.
        {true, false, false, false},
        // The view in front, or a dialog in front of it (its focus stays).
        {true, true, false, true},
        // The Select Load Case dialog shown from a command of the main window.
        {true, false, true, true},
    };
    for (const TCase& c : cases) {
        TToolBarInput in = NewModel();
        // From here on the model, the results and the view are filled so that each button's own
        // condition is met: a flexible cap, four piles, all results, a middle place in the view
        // history, selected piles and a copy. What is left to disable a button is the activity of
        // the view.
        in.Model.FLEXCAP = 1;
        in.Model.NPILEST = 4;
        in.Results = {true, true, true, true, true, true, true, true, true, true};
        T3DViewRecord view;
        // The pointer is set even where V3DExists is false, so the rules have to go by the flag
        // and not by whether a view is given.
        in.View = &view;
        in.V3DExists = c.V3DExists;
        view.FormActive = c.FormActive;
        in.SelectLoadCaseActive = c.SelectLoadCaseActive;
        view.ncurview = 1;
        view.nviewvals = 3;
        view.Selection.numberselectedpiles = 2;
        view.Selection.copykode = true;
        // A selection paused: the mouse modes are free.
        view.Selection.SelectPilesEnabled = true;
        view.Selection.PauseSelectEnabled = true;
        const TToolBarStates s = ToolBarRules::EnableAllButtons(in);
        // Pause Select follows the selection mode, not the view.
        for (const std::string& name : ViewButtons) {
            if (name != "PauseSelectToolButton") {
                EXPECT_EQ(Enabled(s, name), c.active) << name << " " << c.V3DExists;
            }
        }
        EXPECT_EQ(s.ViewMenuItemsVisible, c.active);
        // The 3D View button opens the view: the rules never disable it.
        EXPECT_FALSE(Enabled(s, "View3DToolButton").has_value());
    }
}

TEST(ToolBarRules, ClosingTheViewDisablesItsButtonsAndHidesItsMenus) {
    TToolBarInput in = NewModel();
    // With results present, the output buttons in the list can only go off because the view is
    // closed.
    in.Results.ShowResults = true;
    const TToolBarStates s = ToolBarRules::Close3DViewButtons(in);
    for (const std::string& name : ViewButtons)
        EXPECT_EQ(Enabled(s, name), false) << name;
    EXPECT_EQ(s.ViewMenuItemsVisible, false);
    // Closing the view must not change which groups are on show, so no button may receive a
    // visibility here.
    for (const TButton& button : s.Buttons())
        EXPECT_FALSE(button.Visible.has_value());
}

TEST(ToolBarRules, MouseModesWaitWhileASelectionHoldsTheMouse) {
    struct TCase {
        bool select, pause, enabled;
    };
    // The modes are blocked only by a selection that is on and not paused, which is the middle
    // row. In the last row the pause gives the mouse back although the selection mode is still on.
    for (const TCase& c :
         {TCase{false, false, true}, TCase{true, false, false}, TCase{true, true, true}}) {
        T3DViewRecord view;
        TToolBarInput in = WithActiveView(NewModel(), view);
        view.Selection.SelectBoxEnabled = c.select;
        view.Selection.PauseSelectEnabled = c.pause;
        TToolBarStates s;
        ToolBarRules::EnableTransformButtons(s, in, true);
        for (const char* name : {"PanViewToolButton", "ZoomViewToolButton", "ZoomWindowToolButton",
                                 "RotationToolButton"})
            EXPECT_EQ(Enabled(s, name), c.enabled) << name;
        // Zoom In is not one of the waiting modes and stays enabled in all three rows.
        EXPECT_EQ(Enabled(s, "ZoomInToolButton"), true);
        // The selection mode presses its button, and Pause Select waits for
        // a selection mode.
        ToolBarRules::EnablePileButtons(s, in, true);
        EXPECT_EQ(Down(s, "SelectModeToolButton"), c.select);
        EXPECT_EQ(Enabled(s, "PauseSelectToolButton"), c.select);
        EXPECT_EQ(Down(s, "PauseSelectToolButton"), c.pause);
    }
}

TEST(ToolBarRules, TheMouseModePressesItsButtonOnlyInTheFullRefresh) {
    // The order matters: position b stands for mouseoption b + 1, so 1 is pan, 2 zoom, 3 rotation
    // and 4 the zoom window. An option of 0 leaves all four unpressed.
    const char* buttons[] = {"PanViewToolButton", "ZoomViewToolButton", "RotationToolButton",
                             "ZoomWindowToolButton"};
    for (int option = 0; option <= 4; ++option) {
        T3DViewRecord view;
        TToolBarInput in = WithActiveView(NewModel(), view);
        view.mouseoption = option;
        TToolBarStates s;
        ToolBarRules::EnableTransformButtons(s, in, true);
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(Down(s, buttons[b]), option == b + 1) << buttons[b];
        // A second, empty state is used so that a Down value in it could come from
        // CheckTransformButtons alone. That rule leaves the pressed state as it is.
        TToolBarStates check;
        ToolBarRules::CheckTransformButtons(check, in);
        for (const char* name : buttons)
            EXPECT_FALSE(Down(check, name).has_value());
    }
}

TEST(ToolBarRules, TheViewHistoryStepsWithinItsLength) {
    // The current view counts from 0, so stepping back needs ncurview above 0 and stepping on
    // needs it below nviewvals - 1. With three views, place 1 allows both and place 2 only the way
    // back, while a history of one or no view allows neither.
    struct TCase {
        int ncurview, nviewvals;
        bool previous, next;
    };
    for (const TCase& c :
         {TCase{0, 0, false, false}, TCase{0, 1, false, false}, TCase{0, 3, false, true},
          TCase{1, 3, true, true}, TCase{2, 3, true, false}}) {
        T3DViewRecord view;
        TToolBarInput in = WithActiveView(NewModel(), view);
        view.ncurview = c.ncurview;
        view.nviewvals = c.nviewvals;
        TToolBarStates s;
        ToolBarRules::CheckTransformButtons(s, in);
        EXPECT_EQ(Enabled(s, "PreviousViewToolButton"), c.previous) << c.ncurview;
        EXPECT_EQ(Enabled(s, "NextViewToolButton"), c.next) << c.ncurview;
    }
}

TEST(ToolBarRules, PileEditingNeedsPilesASelectionAndACopy) {
    // The layout needs piles in either of the two counts, as rows two and three show. Moving,
    // copying and deleting need a selected pile, and pasting needs a selected pile as well as a
    // copy: the last row has a copy but no selection, so pasting stays off.
    struct TCase {
        int NPILESG, NPILEST, selected;
        bool copied;
        bool layout, move, paste;
    };
    const TCase cases[] = {
        {0, 0, 0, false, false, false, false}, {1, 0, 0, false, true, false, false},
        {0, 1, 1, false, true, true, false},   {0, 5, 2, true, true, true, true},
        {0, 5, 0, true, true, false, false},
    };
    for (const TCase& c : cases) {
        T3DViewRecord view;
        TToolBarInput in = WithActiveView(NewModel(), view);
        in.Model.NPILESG = c.NPILESG;
        in.Model.NPILEST = c.NPILEST;
        view.Selection.numberselectedpiles = c.selected;
        view.Selection.copykode = c.copied;
        TToolBarStates s;
        ToolBarRules::CheckPileButtons(s, in);
        EXPECT_EQ(Enabled(s, "PileLayoutToolButton"), c.layout);
        for (const char* name :
             {"MovePileToolButton", "CopyPileToolButton", "DeletePileToolButton"})
            EXPECT_EQ(Enabled(s, name), c.move) << name;
        for (const char* name : {"PastePileToolButton", "PasteArrayToolButton"})
            EXPECT_EQ(Enabled(s, name), c.paste) << name;
        // Adding a pile has no such condition and is possible even in the first row, where the
        // model has no piles at all.
        EXPECT_EQ(Enabled(s, "AddPileToolButton"), true);
        // CheckPileButtons only refreshes what is enabled. A visibility set here would interfere
        // with the flags of the groups.
        for (const TButton& button : s.Buttons())
            EXPECT_FALSE(button.Visible.has_value());
    }
}

TEST(ToolBarRules, OutputButtonsFollowTheResultsOfPilesPlatesAndBeams) {
    // Pile output needs ShowResults alone and node output ShowCapResults alone. Plates and beams
    // need ShowCapResults together with their own flag, so the second row, with both flags set but
    // no cap results, enables pile output only.
    struct TCase {
        bool results, cap, elem, beam;
        bool pile, plate, beams, node;
    };
    const TCase cases[] = {
        {false, false, false, false, false, false, false, false},
        {true, false, true, true, true, false, false, false},
        {false, true, false, false, false, false, false, true},
        {false, true, true, false, false, true, false, true},
        {false, true, false, true, false, false, true, true},
    };
    for (const TCase& c : cases) {
        T3DViewRecord view;
        TToolBarInput in = WithActiveView(NewModel(), view);
        in.Results.ShowResults = c.results;
        in.Results.ShowCapResults = c.cap;
        in.Results.ShowElemRes = c.elem;
        in.Results.ShowBeamRes = c.beam;
        TToolBarStates s;
        ToolBarRules::CheckOutputButtons(s, in);
        for (const char* name :
             {"DeformedShapeToolButton", "PileDiagramsToolButton", "ContourPlotToolButton",
              "CapResponseToolButton", "PileTopToolButton", "PileLateralToolButton"})
            EXPECT_EQ(Enabled(s, name), c.pile) << name;
        for (const char* name :
             {"CapContourPlotToolButton", "CapSectionCutToolButton", "CapPlateResultsToolButton"})
            EXPECT_EQ(Enabled(s, name), c.plate) << name;
        for (const char* name : {"CapBeamDiagramsToolButton", "CapBeamResultsToolButton"})
            EXPECT_EQ(Enabled(s, name), c.beams) << name;
        EXPECT_EQ(Enabled(s, "CapNodeResultsToolButton"), c.node);
    }
}

// ---- The pile cap ----

TEST(ToolBarRules, TheKindOfCapChoosesItsDataAndSelectionButtons) {
    // These buttons are hidden without a flexible cap, while the data buttons in the next list
    // stay in place and are only disabled. Selecting piles makes sense for both kinds of cap and
    // is shown either way.
    const std::vector<std::string> meshSelection = {"SelectModeToolButton", "SelectNodesToolButton",
                                                    "SelectPlatesToolButton",
                                                    "SelectBeamsToolButton"};
    const std::vector<std::string> flexibleData = {
        "NodeCoordinatesToolButton", "PlateConnecToolButton", "PlateOffsetToolButton",
        "PlatePropsToolButton",      "BeamConnectToolButton", "BeamOffsetsToolButton",
        "BeamEndsToolButton",        "BeamRotationToolButton"};
    for (int flexcap : {0, 1}) {
        TToolBarInput in = NewModel();
        in.Model.FLEXCAP = flexcap;
        const TToolBarStates s = ToolBarRules::EnableAllButtons(in);
        for (const std::string& name : meshSelection)
            EXPECT_EQ(Visible(s, name), flexcap == 1) << name;
        EXPECT_EQ(Visible(s, "SelectpilesToolButton"), true);
        for (const std::string& name : flexibleData)
            EXPECT_EQ(Enabled(s, name), flexcap == 1) << name;
        // The cap options work the other way round from the flexible data: they are open only
        // while FLEXCAP is 0.
        EXPECT_EQ(Enabled(s, "PileCapOptionsToolButton"), flexcap == 0);
        EXPECT_EQ(s.At("PileSectionsToolButton").Hint,
                  flexcap == 1 ? "Pile/Beam Cross Sections" : "Pile Cross Sections");
    }
}

TEST(ToolBarRules, DataButtonsFollowTheirSwitchesOrTheirCountsOfSets) {
    struct TCase {
        // A pointer to a member lets each row name the one model field it changes, so a single
        // loop can serve switches and counts alike.
        int TToolBarModel::*field;
        int value;
        std::vector<std::string> enabled;
    };
    // A switch enables its buttons at exactly 1, so KLP at 2 enables none. A count of sets enables
    // them at higher values too, as NEISETS with 2 and NDLSETS with 3 show. KLP governs two
    // buttons at once.
    const TCase cases[] = {
        {&TToolBarModel::KLP, 1, {"SoilResistanceToolButton", "SoilResistanceKVToolButton"}},
        {&TToolBarModel::KAX, 1, {"LoadDisplacementToolButton"}},
        {&TToolBarModel::KTM, 1, {"TorqueRotationToolButton"}},
        {&TToolBarModel::KNLEI, 1, {"NonlinearEIKVToolButton"}},
        {&TToolBarModel::NEISETS, 2, {"NonlinearEIToolButton"}},
        {&TToolBarModel::NSMSETS, 1, {"SoilMovementToolButton"}},
        {&TToolBarModel::NDLSETS, 3, {"DistributedLateralLoadsToolButton"}},
        {&TToolBarModel::IFAD, 1, {"RedFactDepthToolButton"}},
        {&TToolBarModel::KPYOP, 1, {"PrintpyToolButton"}},
        // A switch of 2 is not on.
        {&TToolBarModel::KLP, 2, {}},
    };
    // Every row is checked against all ten names, so a field that also enabled another field's
    // button would be noticed.
    const std::vector<std::string> governed = {
        "SoilResistanceToolButton",   "SoilResistanceKVToolButton",
        "LoadDisplacementToolButton", "TorqueRotationToolButton",
        "NonlinearEIKVToolButton",    "NonlinearEIToolButton",
        "SoilMovementToolButton",     "DistributedLateralLoadsToolButton",
        "RedFactDepthToolButton",     "PrintpyToolButton"};
    for (const TCase& c : cases) {
        TToolBarInput in = NewModel();
        // The member access c.field binds before the .* operator, so this sets the field the row
        // points to in this row's own copy of the model.
        in.Model.*c.field = c.value;
        TToolBarStates s;
        ToolBarRules::EnableDataInputButtons(s, in, true);
        for (const std::string& name : governed) {
            const bool expected =
                std::find(c.enabled.begin(), c.enabled.end(), name) != c.enabled.end();
            EXPECT_EQ(Enabled(s, name), expected) << name << " " << c.value;
        }
        // Import depends on no switch and is enabled in each row. The title button gets no value
        // at all, which means that the rule leaves it as it is.
        EXPECT_EQ(Enabled(s, "ImportDataKVToolButton"), true);
        EXPECT_FALSE(Enabled(s, "TitleToolButton").has_value());
    }
}

TEST(ToolBarRules, OptionButtonsShowTheUnitsAndTheAnalysisMode) {
    struct TCase {
        int K2D3D;
        bool SIUnits;
    };
    // The third row has neither analysis mode, and then neither mode button is pressed. Of the two
    // unit buttons one is always down, because SIUnits has no third state.
    for (const TCase& c : {TCase{2, false}, TCase{3, true}, TCase{0, false}}) {
        TToolBarInput in = NewModel();
        in.Model.K2D3D = c.K2D3D;
        in.Model.SIUnits = c.SIUnits;
        TToolBarStates s;
        // The last argument hides the group. The pressed states are written all the same, so they
        // are right when the group is shown again.
        ToolBarRules::EnableOptionsButtons(s, in, false);
        EXPECT_EQ(Down(s, "Analysis2DToolButton"), c.K2D3D == 2);
        EXPECT_EQ(Down(s, "Analysis3DToolButton"), c.K2D3D == 3);
        EXPECT_EQ(Down(s, "UnitsSIToolButton"), c.SIUnits);
        EXPECT_EQ(Down(s, "UnitsENToolButton"), !c.SIUnits);
        EXPECT_EQ(Visible(s, "UnitsSIToolButton"), false);
    }
}

// ---- The load-case selection buttons ----

TEST(ToolBarRules, SelectionButtonsFollowTheCasesCombinationsAndEnvelopes) {
    // An envelope needs results and the envelope count of the selected kind. In "one combination"
    // there are results and envCases is 1, but comb 2 looks at envCombs, which is 0, so the
    // envelope button stays off.
    struct TCase {
        const char* what;
        // V7 is handed to VersionGT7, so it is false for the version-7 file. That row and the one
        // without a model have plenty of cases, combinations and envelopes, yet every button is
        // disabled.
        bool exists, V7;
        int NLCASES, NLCOMBS;
        bool incr;
        int comb;
        bool results;
        int envCases, envCombs;
        bool enveDown;
        // Enabled: selection dialog, cases, combinations, envelopes, increments,
        // previous and next.
        bool dialog, cases, combs, enve, incrOn, stepping;
    };
    // Stepping needs a second item to go to: another case or combination of the selected kind, or
    // an envelope button that is both pressed and usable. This is why one case steps with envelope
    // results and the button down, but not when the results are missing or the button is up.
    const TCase cases[] = {
        {"one case", true, true, 1, 0, false, 1, false, 0, 0, false, false, true, false, false,
         false, false},
        {"one case, envelope pressed without results", true, true, 1, 0, false, 1, false, 1, 0,
         true, false, true, false, false, false, false},
        {"one case with envelope results", true, true, 1, 0, false, 1, true, 1, 0, true, false,
         true, false, true, false, true},
        {"envelope results, not pressed", true, true, 1, 0, false, 1, true, 1, 0, false, false,
         true, false, true, false, false},
        {"two cases", true, true, 2, 0, false, 1, false, 0, 0, false, true, true, false, false,
         false, true},
        {"a solved push-over case", true, true, 1, 0, true, 1, true, 0, 0, false, true, true, false,
         false, true, false},
        {"one combination", true, true, 1, 1, false, 2, true, 1, 0, false, true, true, true, false,
         true, false},
        {"combination envelopes", true, true, 1, 1, false, 2, true, 0, 1, true, true, true, true,
         true, true, true},
        {"two combinations", true, true, 0, 2, false, 2, false, 0, 0, false, true, false, true,
         false, true, true},
        {"a version-7 file", true, false, 5, 5, true, 1, true, 1, 1, true, false, false, false,
         false, false, false},
        {"no model", false, true, 5, 5, false, 1, true, 1, 1, true, false, false, false, false,
         false, false},
    };
    for (const TCase& c : cases) {
        TToolBarInput in = NewModel();
        in.Model.Exists = c.exists;
        in.Model.VersionGT7 = c.V7;
        in.Model.NLCASES = c.NLCASES;
        in.Model.NLCOMBS = c.NLCOMBS;
        in.Model.KodeCASESEnv = c.envCases;
        in.Model.KodeCOMBSEnv = c.envCombs;
        in.CurrentCaseIncr = c.incr;
        in.CurrentCaseComb = c.comb;
        in.Results.ShowResults = c.results;
        // Whether the envelope button is down is an input here, because the previous and next
        // buttons depend on it.
        in.LoadEnveDown = c.enveDown;
        TToolBarStates s;
        ToolBarRules::EnableLoadCaseCombButtons(s, in);
        EXPECT_EQ(Enabled(s, "LoadCaseCombToolButton"), c.dialog) << c.what;
        EXPECT_EQ(Enabled(s, "LoadCaseToolButton"), c.cases) << c.what;
        EXPECT_EQ(Enabled(s, "LoadCombToolButton"), c.combs) << c.what;
        EXPECT_EQ(Enabled(s, "LoadEnveToolButton"), c.enve) << c.what;
        EXPECT_EQ(Enabled(s, "LoadIncrToolButton"), c.incrOn) << c.what;
        EXPECT_EQ(Enabled(s, "LoadPrevToolButton"), c.stepping) << c.what;
        EXPECT_EQ(Enabled(s, "LoadNextToolButton"), c.stepping) << c.what;
        // The pressed state follows the selected kind even when the button is disabled. The
        // version-7 row still expects the case button to be down.
        EXPECT_EQ(Down(s, "LoadCaseToolButton"), c.comb == 1) << c.what;
        EXPECT_EQ(Down(s, "LoadCombToolButton"), c.comb == 2) << c.what;
    }
}

TEST(ToolBarRules, AnUnknownKindOfSelectionKeepsTheButtonsPressed) {
    TToolBarInput in = NewModel();
    in.Model.NLCASES = 3;
    // The value 0 is neither a case (1) nor a combination (2), so the rule has nothing to derive
    // the pressed button from and has to go by LoadCaseDown.
    in.CurrentCaseComb = 0;
    in.LoadCaseDown = true;
    TToolBarStates s;
    ToolBarRules::EnableLoadCaseCombButtons(s, in);
    EXPECT_FALSE(Down(s, "LoadCaseToolButton").has_value());
    EXPECT_FALSE(Down(s, "LoadCombToolButton").has_value());
    // The pressed case button steps through the cases.
    EXPECT_EQ(Enabled(s, "LoadNextToolButton"), true);
}

// ---- The result plots ----

TEST(ToolBarRules, PlotButtonsShowByAnalysisModeFileVersionAndInteraction) {
    // The same button appears in several rows that differ in one condition. K33 in 3-D is shown
    // only with V7 set, and the axial load and moment Z button in 3-D only with inter set. Of the
    // load-deflection buttons, the one ending in 1 is for 3-D, and the other two are for 2-D with
    // and without V7.
    struct TCase {
        const char* button;
        int K2D3D;
        bool V7, inter, visible;
    };
    const TCase cases[] = {
        {"DeflectionYToolButton", 3, false, false, true},
        {"DeflectionYToolButton", 2, true, false, false},
        {"PileCapK33DeflectionZToolButton", 2, true, false, true},
        {"PileCapK33DeflectionZToolButton", 3, true, false, true},
        {"PileCapK33DeflectionZToolButton", 3, false, false, false},
        {"PileCapK44RotationXToolButton", 2, true, false, false},
        {"PileCapLoadDeflectionXToolButton1", 3, false, false, false},
        {"PileCapLoadDeflectionXToolButton1", 3, true, false, true},
        {"PileCapLoadDeflectionXToolButton", 2, true, false, true},
        {"PileCapLoadDeflectionXToolButton", 2, false, false, false},
        {"PileCapLoadDeflectionToolButton", 2, false, false, true},
        {"PileCapLoadDeflectionToolButton", 3, true, false, false},
        {"PileTopAxialLoadMomentZToolButton", 3, true, false, false},
        {"PileTopAxialLoadMomentZToolButton", 3, true, true, true},
        {"PileTopAxialLoadMomentToolButton", 2, true, true, true},
        {"PileTopAxialLoadMomentToolButton", 3, true, true, false},
        {"EIToolButton", 3, false, false, true},
        {"MomentCurvatureToolButton", 2, false, false, true},
    };
    for (const TCase& c : cases) {
        TToolBarInput in = NewModel();
        in.Model.K2D3D = c.K2D3D;
        in.Model.VersionGT7 = c.V7;
        in.Results.ShowInter = c.inter;
        TToolBarStates s;
        ToolBarRules::EnablePlotsButtons(s, in, true);
        EXPECT_EQ(Visible(s, c.button), c.visible) << c.button << " " << c.K2D3D;
        // With the group switched off, each button must be set to false, even in the rows that
        // show it otherwise. A separate state keeps the first result from hiding a missing value.
        TToolBarStates hidden;
        ToolBarRules::EnablePlotsButtons(hidden, in, false);
        EXPECT_EQ(Visible(hidden, c.button), false) << c.button;
    }
}

TEST(ToolBarRules, APlotButtonNeedsItsFlagsAndAGraphWithData) {
    TResultGraphs graphs;
    // One curve of one point draws nothing.
    graphs.DepDefPlot.SetLineCount(1);
    graphs.DepDefPlot.SetCount(1);
    // One curve with two points is enough to count as data, just above the single point of the
    // graph before it.
    graphs.XMPlot.SetLineCount(1);
    graphs.XMPlot.SetCount(2);
    // Only the rotation graph of K33 is filled and its deflection graph stays empty, so the K33
    // button has data in 2-D and none in 3-D.
    graphs.K33RZ.SetLineCount(1);
    graphs.K33RZ.SetCount(5);
    graphs.EIPlot.SetLineCount(2);
    graphs.EIPlot.SetCount(10);
    struct TCase {
        const char* button;
        int K2D3D;
        bool results, stiff, enabled;
    };
    // A plot needs its results flag and its graph together. The moment has a graph but goes off
    // without results, K33 also needs ShowStiff, and the shear has both flags but an empty graph.
    const TCase cases[] = {
        {"DeflectionToolButton", 3, true, false, false},
        {"MomentToolButton", 3, true, false, true},
        {"MomentToolButton", 3, false, false, false},
        // K33 against the rotation in 2-D, against the deflection in 3-D.
        {"PileCapK33DeflectionZToolButton", 2, true, true, true},
        {"PileCapK33DeflectionZToolButton", 3, true, true, false},
        {"PileCapK33DeflectionZToolButton", 2, true, false, false},
        // The total EI of a 3-D model is shown but not usable.
        {"EIToolButton", 3, true, false, false},
        {"EIToolButton", 2, true, false, true},
        {"ShearToolButton", 2, true, true, false},
    };
    for (const TCase& c : cases) {
        TToolBarInput in = NewModel();
        in.Model.K2D3D = c.K2D3D;
        in.Results.ShowResults = c.results;
        in.Results.ShowStiff = c.stiff;
        // The rules do not see the graphs themselves, only which of them hold enough to draw, so
        // this must be taken after the graphs are filled.
        in.GraphsWithData = GraphsWithData(graphs);
        TToolBarStates s;
        ToolBarRules::EnablePlotsButtons(s, in, true);
        EXPECT_EQ(Enabled(s, c.button), c.enabled) << c.button << " " << c.K2D3D;
    }
    // The moment-curvature diagrams come from the report, not from a graph.
    TToolBarInput in = NewModel();
    // ShowBend is the only result flag set and no graph has data. The p-y button, checked next to
    // it, stays off under the same input.
    in.Results.ShowBend = true;
    TToolBarStates s;
    ToolBarRules::EnablePlotsButtons(s, in, true);
    EXPECT_EQ(Enabled(s, "MomentCurvatureToolButton"), true);
    EXPECT_EQ(Enabled(s, "pyCurvesToolButton"), false);
}

// ---- The buttons of a new, opened or saved model ----

TEST(ToolBarRules, TextFileButtonsFollowTheirFiles) {
    // Two of the text files exist and the others keep their default, so the checks below show that
    // each button looks at its own file.
    ToolBarRules::TFileButtonFiles files;
    files.Input = true;
    files.Summary = true;
    TToolBarStates s;
    // The two flags are those of the special plots and the push-over plots, in this order. They
    // are given different values so that an exchange of the two would be noticed.
    ToolBarRules::EnableFileButtons(s, files, false, true);
    EXPECT_EQ(Enabled(s, "InputTextToolButton"), true);
    EXPECT_EQ(Enabled(s, "SummaryFileToolButton"), true);
    for (const char* name : {"OutputTextToolButton", "EchoPrintToolButton", "RunNotesToolButton"})
        EXPECT_EQ(Enabled(s, name), false) << name;
    EXPECT_EQ(Enabled(s, "SpecialPlotsToolButton"), false);
    EXPECT_EQ(Enabled(s, "PushOverPlotsToolButton"), true);
    // The same rule releases the envelope and increment buttons. It writes false and does not
    // leave the value empty, so an earlier press does not remain.
    EXPECT_EQ(Down(s, "LoadEnveToolButton"), false);
    EXPECT_EQ(Down(s, "LoadIncrToolButton"), false);
}

TEST(ToolBarRules, AnUnknownButtonNameIsAnError) {
    TToolBarStates s;
    // Buttons are addressed by name, so a misspelt name has to throw and must not quietly add a
    // state that belongs to no button.
    EXPECT_THROW(s["NoSuchToolButton"], std::out_of_range);
}

} // namespace
