/*
 * Sets up a view record and the menu input by hand, asks View3DMenuRules for the states of a menu
 * and checks whether named items are visible, enabled, checked and how they are captioned.
 * TOpenView supplies the common starting point, and each test alters a few fields of it. States
 * are worked out at the call, so they are requested again after a change. Later steps of a test
 * often build on the fields that earlier steps set, so their order matters.
 */
#include "app/View3DMenuRules.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A 3-D model with a rigid cap and 10 piles, its view open and in front.
struct TOpenView {
    // In holds a pointer to this member. A copied TOpenView would still point at the View of the
    // one it was copied from, so the tests keep it as a local and change it in place.
    T3DViewRecord View;
    TView3DMenuInput In;
    // The input needs both signs of an open view: V3DExists in the tools and FormActive in the
    // record. All toolbar groups are shown, so a test that hides one can tell it from the others.
    TOpenView() {
        In.Tools.Model.Exists = true;
        In.Tools.Model.K2D3D = 3;
        In.Tools.V3DExists = true;
        In.Tools.View = &View;
        In.Tools.Shown.fill(true);
        In.NumberPile = 10;
        View.FormActive = true;
    }
    // Changes the cap code and nothing else, and returns the same object, not a copy, which keeps
    // the pointer to View valid.
    TOpenView& Flexible() {
        In.Tools.Model.FLEXCAP = 1;
        return *this;
    }
};

// Returns the optional itself, not a plain bool. An unset property equals neither true nor false,
// so an expectation of false also fails when the rules said nothing about the item. At throws for
// a name that has no entry, which ends the test.
std::optional<bool> Visible(const TMenuStates& s, const std::string& name) {
    return s.At(name).Visible;
}
std::optional<bool> Enabled(const TMenuStates& s, const std::string& name) {
    return s.At(name).Enabled;
}
std::optional<bool> Checked(const TMenuStates& s, const std::string& name) {
    return s.At(name).Checked;
}
// An unset caption reads as "(none)", so a comparison fails with a readable text and does not
// throw.
std::string Caption(const TMenuStates& s, const std::string& name) {
    return s.At(name).Caption.value_or("(none)");
}

// The items of a flexible cap's mesh, springs, loading and selection.
const std::vector<std::string> FlexibleCapItems = {"FEMNodesOption",
                                                   "NodeNumbers",
                                                   "FEMEdgesOption",
                                                   "FEMElemnsOption",
                                                   "CapThicknessOption",
                                                   "ElementNumbers",
                                                   "FEMBeamsOption",
                                                   "ShadeBeams",
                                                   "BeamNumbers",
                                                   "BeamLocalAxes",
                                                   "PlateBeamOffsets",
                                                   "BeamEndZones",
                                                   "SpringsFlexibleCap",
                                                   "ConcentratedSpringsNodes",
                                                   "DistributedSpringsPlates",
                                                   "LoadingFlexibleCap",
                                                   "SpecifiedDisplacementsNodes",
                                                   "ConcentratedLoadsNodes",
                                                   "DistributedLoadsPlates",
                                                   "ShowSpringOptions",
                                                   "HighLightAll",
                                                   "SelectAll",
                                                   "SelectPiles1",
                                                   "HighlightPiles1",
                                                   "SelectElemns",
                                                   "HighlightElemns",
                                                   "SelectBeams1",
                                                   "HighlightBeams",
                                                   "SelectNodes1",
                                                   "HighlightNodes1",
                                                   "RigidConstraints1"};
// The items of a rigid cap: its loads at the origin and the pile highlight.
const std::vector<std::string> RigidCapItems = {"Loading", "ConcLoadingOrigin", "DistLoading",
                                                "HighlightPile", "SelectAllPIles1"};

} // namespace

// The two item lists are checked in both directions: with a flexible cap the first must be visible
// and the second hidden, and with a rigid cap the reverse. An item added to either list is
// therefore tested for both caps.
TEST(Show3DViewMenu, ARigidCapShowsItsLoadsAndHidesTheMeshAndAFlexibleCapTheReverse) {
    for (const bool flexible : {false, true}) {
        TOpenView open;
        if (flexible)
            open.Flexible();
        const TMenuStates s = View3DMenuRules::View3DOptionsStates(open.In);
        for (const std::string& item : FlexibleCapItems)
            EXPECT_EQ(Visible(s, item), flexible) << item;
        for (const std::string& item : RigidCapItems)
            EXPECT_EQ(Visible(s, item), !flexible) << item;
        // Never shown, whatever the cap.
        EXPECT_EQ(Visible(s, "RectangularCap"), false);
        EXPECT_EQ(Visible(s, "PileCapGeometry"), false);
        // The five captions share this ending. A rigid cap has no plates or beams to hide, so just
        // the piles are named.
        const std::string kinds = flexible ? "Piles, Plates, Beams" : "Piles";
        EXPECT_EQ(Caption(s, "HidePile"), "Hide/Show " + kinds);
        EXPECT_EQ(Caption(s, "HideSelected"), "Hide Selected " + kinds);
        EXPECT_EQ(Caption(s, "HideExceptSelected"), "Hide Except Selected " + kinds);
        EXPECT_EQ(Caption(s, "ShowAll"), "Show All " + kinds);
        EXPECT_EQ(Caption(s, "HideVisible"), "Reverse Hiding " + kinds);
    }
}

TEST(Show3DViewMenu, RigidLinksAreOfferedOnlyForTheFlexibleCapCode1) {
    TOpenView open;
    // Code 2 still counts as a flexible cap, so the mesh items stay visible; the rigid links ask
    // for exactly 1.
    open.In.Tools.Model.FLEXCAP = 2;
    const TMenuStates s = View3DMenuRules::View3DOptionsStates(open.In);
    EXPECT_EQ(Visible(s, "FEMNodesOption"), true);
    EXPECT_EQ(Visible(s, "RigidConstraints1"), false);
}

TEST(Show3DViewMenu, CaptionsFollowTheDrawingStyle) {
    TOpenView open;
    TMenuStates s = View3DMenuRules::View3DOptionsStates(open.In);
    // The caption names the style that the command would switch to, not the current one: shaded
    // piles give "Wire" and piles drawn as wires give "Shade". The ampersand marks the access key
    // and is part of the compared text.
    EXPECT_EQ(Caption(s, "WirePile"), "P&ile Wire");
    // The caption is kept up to date although the item itself is hidden for both caps.
    EXPECT_EQ(Caption(s, "RectangularCap"), "Ellipsoidal &Cap");
    open.View.kodewirepile = true;
    open.View.koderectangularcap = false;
    s = View3DMenuRules::View3DOptionsStates(open.In);
    EXPECT_EQ(Caption(s, "WirePile"), "P&ile Shade");
    EXPECT_EQ(Caption(s, "RectangularCap"), "Rectangular &Cap");
}

TEST(Show3DViewMenu, OneRowIsOfferedIn2DOnlyAndWhilePilesAreDrawn) {
    TOpenView open;
    EXPECT_EQ(Visible(View3DMenuRules::View3DOptionsStates(open.In), "Only1Row"), false);
    // The view stays the same; the change from 3 to 2 alone makes the item visible.
    open.In.Tools.Model.K2D3D = 2;
    open.View.ShowOnly1Row = true;
    TMenuStates s = View3DMenuRules::View3DOptionsStates(open.In);
    EXPECT_EQ(Visible(s, "Only1Row"), true);
    EXPECT_EQ(Enabled(s, "Only1Row"), true);
    EXPECT_EQ(Checked(s, "Only1Row"), true);

    // ShowOnly1Row stays set from above, so the item is now disabled because the piles are hidden
    // and not because of its own flag.
    open.View.ShowPiles = false;
    s = View3DMenuRules::View3DOptionsStates(open.In);
    for (const char* item : {"Only1Row", "PileNumbersOption", "PilePropertiesOption", "WirePile",
                             "PileLocalAxesOption", "PileHeadConnectionsOption"})
        EXPECT_EQ(Enabled(s, item), false) << item;
    EXPECT_EQ(Checked(s, "PilesOption"), false);
    // Unchecked but enabled, otherwise the user could not bring hidden piles back. It is disabled
    // just when the model has no piles, as the next step shows.
    EXPECT_EQ(Enabled(s, "PilesOption"), true);
    open.In.NumberPile = 0;
    EXPECT_EQ(Enabled(View3DMenuRules::View3DOptionsStates(open.In), "PilesOption"), false);
}

TEST(Show3DViewMenu, MeshItemsNeedTheCapAndTheirParts) {
    TOpenView open;
    open.Flexible();
    // Defaults: edges, plates and beams shown, nodes not.
    TMenuStates s = View3DMenuRules::View3DOptionsStates(open.In);
    // The numbers of a part can be switched on just while that part is drawn. Nodes are hidden at
    // first, so their numbers are disabled, while those of plates and beams are enabled.
    EXPECT_EQ(Enabled(s, "NodeNumbers"), false);
    EXPECT_EQ(Enabled(s, "ElementNumbers"), true);
    EXPECT_EQ(Enabled(s, "BeamNumbers"), true);
    EXPECT_EQ(Checked(s, "FEMEdgesOption"), true);
    // Beams drawn as wires by default: not shaded.
    EXPECT_EQ(Checked(s, "ShadeBeams"), false);

    // Hiding the beams disables the four items that describe beams alone.
    open.View.ShowPileCapFEMBeams = false;
    s = View3DMenuRules::View3DOptionsStates(open.In);
    for (const char* item : {"ShadeBeams", "BeamNumbers", "BeamLocalAxes", "BeamEndZones"})
        EXPECT_EQ(Enabled(s, item), false) << item;
    // Offsets belong to plates as well.
    EXPECT_EQ(Enabled(s, "PlateBeamOffsets"), true);
    // With beams hidden already, hiding the plates takes away the last part that has offsets.
    // Either part is enough: plates without beams left the item enabled above, and neither
    // disables it here.
    open.View.ShowPileCapFEMElemns = false;
    EXPECT_EQ(Enabled(View3DMenuRules::View3DOptionsStates(open.In), "PlateBeamOffsets"), false);

    // Nodes and plates are switched on again so that the hidden cap is the cause of what follows.
    // With plates drawn, the offsets would otherwise be enabled.
    open.View.ShowPileCapFEMElemns = open.View.ShowPileCapFEMNodes = true;
    open.View.ShowPileCap = false;
    s = View3DMenuRules::View3DOptionsStates(open.In);
    for (const char* item :
         {"FEMNodesOption", "NodeNumbers", "FEMEdgesOption", "FEMElemnsOption", "ElementNumbers",
          "FEMBeamsOption", "PlateBeamOffsets", "RectangularCap"})
        EXPECT_EQ(Enabled(s, item), false) << item;
    // The thickness is not tied to the cap's display.
    EXPECT_FALSE(s.At("CapThicknessOption").Enabled.has_value());
}

TEST(Show3DViewMenu, SoilLabelsAndTheOriginLoadFollowWhatIsShown) {
    TOpenView open;
    TMenuStates s = View3DMenuRules::View3DOptionsStates(open.In);
    EXPECT_EQ(Enabled(s, "LayerLabelsOption"), false);
    EXPECT_EQ(Enabled(s, "LayerDepthLabelsOption"), false);
    EXPECT_EQ(Enabled(s, "ConcLoadingOrigin"), false);
    // The labels depend on the soil layers and the origin load on the two loading flags. The three
    // are set together, so the checks below cover the combined state and not each flag alone.
    open.View.ShowSoilLayers = open.View.ShowLoading = open.View.ShowConcLoading = true;
    s = View3DMenuRules::View3DOptionsStates(open.In);
    EXPECT_EQ(Enabled(s, "LayerLabelsOption"), true);
    EXPECT_EQ(Enabled(s, "ConcLoadingOrigin"), true);
    EXPECT_EQ(Checked(s, "ConcLoadingOrigin"), true);
    EXPECT_EQ(Checked(s, "Loading"), true);
}

// The position of an item in the list is its colour code. Code 2, for instance, must check
// ByCrossSections1 and leave the other five unchecked, so the marks behave like radio buttons.
TEST(Show3DViewMenu, PileColoursAreMarkedByCodeAndTheCurveColoursNeedResults) {
    TOpenView open;
    const char* const items[] = {"Default1",       "ByPileProperties1",    "ByCrossSections1",
                                 "ByPileNumbers1", "ByGeneratedLDCurves1", "ByGeneratedTRCurves1"};
    for (int code = 0; code < 6; ++code) {
        open.View.ShowPileColors = code;
        const TMenuStates s = View3DMenuRules::View3DOptionsStates(open.In);
        for (int item = 0; item < 6; ++item)
            EXPECT_EQ(Checked(s, items[item]), item == code) << items[item];
    }
    // The loop leaves code 5 in the view, so ByGeneratedTRCurves1 is the chosen colouring here and
    // is still disabled while there are no results.
    TMenuStates s = View3DMenuRules::View3DOptionsStates(open.In);
    EXPECT_EQ(Enabled(s, "ByGeneratedLDCurves1"), false);
    EXPECT_EQ(Enabled(s, "ByGeneratedTRCurves1"), false);
    open.In.Tools.Results.ShowResults = true;
    s = View3DMenuRules::View3DOptionsStates(open.In);
    EXPECT_EQ(Enabled(s, "ByGeneratedLDCurves1"), true);
    EXPECT_EQ(Enabled(s, "ByGeneratedTRCurves1"), true);
    // Torque-rotation curves exist in 3-D only.
    open.In.Tools.Model.K2D3D = 2;
    EXPECT_EQ(Enabled(View3DMenuRules::View3DOptionsStates(open.In), "ByGeneratedTRCurves1"),
              false);
}

// Highlighting and selecting are alternatives: for each kind of part one of the two is enabled and
// the other is not, depending on the selection buttons that are down.
TEST(Show3DViewMenu, HighlightingAndSelectingFollowTheSelectionButtons) {
    TOpenView open;
    TMenuStates s = View3DMenuRules::View3DOptionsStates(open.In);
    EXPECT_EQ(Enabled(s, "HighlightPile"), true);
    EXPECT_EQ(Enabled(s, "SelectAllPIles1"), false);
    // A single button swaps the two pile items of the rigid cap.
    open.In.Down.Selectpiles = true;
    s = View3DMenuRules::View3DOptionsStates(open.In);
    EXPECT_EQ(Enabled(s, "HighlightPile"), false);
    EXPECT_EQ(Enabled(s, "SelectAllPIles1"), true);

    open.Flexible();
    // Clears the button pressed for the rigid cap, so that it cannot influence the flexible cap's
    // items.
    open.In.Down = {};
    open.In.Down.SelectMode = true;
    open.In.Down.SelectBeams = true;
    s = View3DMenuRules::View3DOptionsStates(open.In);
    // The eight items form four opposite pairs. With SelectMode and SelectBeams down, piles and
    // beams can be selected but not highlighted; plates and nodes have no button down and get the
    // reverse.
    const std::pair<const char*, bool> expected[] = {
        {"SelectPiles1", true},    {"HighlightPiles1", false}, {"SelectElemns", false},
        {"HighlightElemns", true}, {"SelectBeams1", true},     {"HighlightBeams", false},
        {"SelectNodes1", false},   {"HighlightNodes1", true}};
    for (const auto& [item, enabled] : expected)
        EXPECT_EQ(Enabled(s, item), enabled) << item;
    // The submenu's own drop-down agrees.
    const TMenuStates sub = View3DMenuRules::HighLightAllStates(open.In.Down);
    for (const char* item :
         {"HighlightPiles1", "HighlightElemns", "HighlightBeams", "HighlightNodes1"})
        EXPECT_EQ(Enabled(sub, item), Enabled(s, item)) << item;
}

// Each case lists the items its results enable, and all the others of the twelve must be disabled.
// The cap in the view is rigid throughout, so the items for cap results follow the results and not
// the kind of cap.
TEST(View3DResultsMenu, EachWindowNeedsItsResults) {
    struct TCase {
        TToolBarResults Results;
        std::vector<std::string> Enabled;
    };
    const std::vector<std::string> pileItems = {"DeformedShapeOption", "ContourPlot",
                                                "PileDiagrams",        "PileCapResponse1",
                                                "PileTopResponse",     "PileLateralResponse"};
    const std::vector<std::string> all = {
        "DeformedShapeOption", "ContourPlot",         "PileDiagrams",    "PileCapResponse1",
        "PileTopResponse",     "PileLateralResponse", "CapContourPlot",  "CapSectionCut",
        "CapBeamDiagrams",     "CapNodeResults",      "CapPlateResults", "CapBeamResults"};
    TToolBarResults piles;
    piles.ShowResults = true;
    TToolBarResults nodes;
    nodes.ShowCapResults = true;
    // Plates and beams start as copies of nodes, so ShowCapResults is set in them too. That is why
    // CapNodeResults appears in all three cap cases, with the plate or beam items added to it.
    TToolBarResults plates = nodes;
    plates.ShowElemRes = true;
    TToolBarResults beams = nodes;
    beams.ShowBeamRes = true;
    const TCase cases[] = {
        {{}, {}},
        {piles, pileItems},
        {nodes, {"CapNodeResults"}},
        {plates, {"CapNodeResults", "CapContourPlot", "CapSectionCut", "CapPlateResults"}},
        {beams, {"CapNodeResults", "CapBeamDiagrams", "CapBeamResults"}},
    };
    for (const TCase& c : cases) {
        TOpenView open;
        open.In.Tools.Results = c.Results;
        const TMenuStates menu = View3DMenuRules::View3DResultsStates(c.Results);
        const TMenuStates options = View3DMenuRules::View3DOptionsStates(open.In);
        for (const std::string& item : all) {
            const bool enabled =
                std::find(c.Enabled.begin(), c.Enabled.end(), item) != c.Enabled.end();
            // The results menu and the options menu must give the same answer for the same
            // results.
            EXPECT_EQ(Enabled(menu, item), enabled) << item;
            EXPECT_EQ(Enabled(options, item), enabled) << item;
        }
        // Items without results are disabled but stay visible, even in the case with no results at
        // all.
        EXPECT_EQ(Visible(menu, "CapBeamResults"), true);
    }
}

// The view commands need an existing view and either its own form or the load case window active.
// The second row has just the load case window active and still shows them; the last has both
// active but no view, and hides them.
TEST(ViewMenu, TheViewCommandsAreShownWhileTheViewIsActive) {
    TOpenView open;
    const char* const viewItems[] = {
        "N44",         "XYViewFront",        "XYZViewReverse", "N45",
        "PanningMenu", "RotationValuesMenu", "ZoomOutMenu",    "PreviousView",
        "NextView",    "RestartViewMenu",    "RefreshViewMenu"};
    struct TCase {
        bool Exists, FormActive, SelectLoadCaseActive, Shown;
    };
    const TCase cases[] = {{true, true, false, true},
                           {true, false, true, true},
                           {true, false, false, false},
                           {false, true, true, false}};
    for (const TCase& c : cases) {
        open.In.Tools.V3DExists = c.Exists;
        open.View.FormActive = c.FormActive;
        open.In.Tools.SelectLoadCaseActive = c.SelectLoadCaseActive;
        const TMenuStates s = View3DMenuRules::ViewMenuStates(open.In);
        for (const char* item : viewItems)
            EXPECT_EQ(Visible(s, item), c.Shown) << item;
        EXPECT_EQ(Checked(s, "View3D"), c.Exists);
        // The item that opens the view stays enabled without one, or there would be no way to open
        // it; its check mark tells whether the view exists.
        EXPECT_EQ(Enabled(s, "View3D"), true);
    }
}

TEST(ViewMenu, HistoryMouseModeAndToolbarItemsFollowTheirState) {
    TOpenView open;
    // Three stored views give the positions 0 to 2. The first has no previous view, the last has
    // no next one, and position 1 has both.
    open.View.nviewvals = 3;
    struct TCase {
        int Position;
        bool Previous, Next;
    };
    for (const TCase& c : {TCase{0, false, true}, TCase{1, true, true}, TCase{2, true, false}}) {
        open.View.ncurview = c.Position;
        const TMenuStates s = View3DMenuRules::ViewMenuStates(open.In);
        EXPECT_EQ(Enabled(s, "PreviousView"), c.Previous) << c.Position;
        EXPECT_EQ(Enabled(s, "NextView"), c.Next) << c.Position;
    }
    const char* const modes[] = {"PanningMenu", "ZoomingMenu", "RotatingMenu", "ZoomWindowMenu"};
    // Mode numbers start at 1 for the first item, so mode 3 checks RotatingMenu. Mode 0 matches no
    // item and must leave all four unchecked.
    for (int mode = 0; mode <= 4; ++mode) {
        open.View.mouseoption = mode;
        const TMenuStates s = View3DMenuRules::ViewMenuStates(open.In);
        for (int item = 0; item < 4; ++item)
            EXPECT_EQ(Checked(s, modes[item]), item + 1 == mode) << modes[item];
    }
    // Shown is indexed by the toolbar group. One group is hidden and the others keep the true they
    // were filled with, so a rule that read the wrong index would show up in the two checks below.
    open.In.Tools.Shown[static_cast<std::size_t>(TToolBarGroup::Transform)] = false;
    open.In.TopExists = true;
    const TMenuStates s = View3DMenuRules::ViewMenuStates(open.In);
    EXPECT_EQ(Checked(s, "TransformButtons"), false);
    EXPECT_EQ(Checked(s, "ViewButtons"), true);
    EXPECT_EQ(Checked(s, "ViewTop"), true);

    // With no view the history of a closed view is not read.
    open.In.Tools.V3DExists = false;
    // Position 1 of 3 enabled both commands above, so the missing view is what disables them now.
    open.View.ncurview = 1;
    const TMenuStates closed = View3DMenuRules::ViewMenuStates(open.In);
    EXPECT_EQ(Enabled(closed, "PreviousView"), false);
    EXPECT_EQ(Enabled(closed, "NextView"), false);
}

// These submenus are worked out from the view record alone. One flag is set for each, and a
// neighbouring item is checked as well to show that its mark does not come on with it.
TEST(Show3DViewSubmenus, CheckTheirItemsFromTheView) {
    T3DViewRecord view;
    view.ShowDistSpringBeams = true;
    view.ShowConcLoadingBeams = true;
    const TMenuStates springs = View3DMenuRules::SpringsFlexibleCapStates(view);
    EXPECT_EQ(Checked(springs, "DistributedSpringsBeams"), true);
    EXPECT_EQ(Checked(springs, "ConcentratedSpringsNodes"), false);
    const TMenuStates loading = View3DMenuRules::LoadingFlexibleCapStates(view);
    EXPECT_EQ(Checked(loading, "ConcentratedLoadsBeams"), true);
    EXPECT_EQ(Checked(loading, "ConcentLoadsatPileCap"), false);
    TMenuStates geometry = View3DMenuRules::PileCapGeometryStates(view);
    EXPECT_EQ(Checked(geometry, "RectangularorEllipsoidal"), true);
    // One flag moves the mark from one cap shape to the other, and the record's other fields stay
    // as they were.
    view.kodegeneralshapecap = true;
    geometry = View3DMenuRules::PileCapGeometryStates(view);
    EXPECT_EQ(Checked(geometry, "GeneralPileCap"), true);
    EXPECT_EQ(Checked(geometry, "RectangularorEllipsoidal"), false);
}

// The argument tells whether the soil layers are shown. Without them the label items get no entry
// at all, which differs from an entry that says hidden: At throws, and whoever applies the states
// finds nothing to change for them.
TEST(Open3DViewItems, TheLayerLabelsAreShownWithTheSoilLayers) {
    TMenuStates s = View3DMenuRules::Open3DViewStates(false);
    EXPECT_EQ(Visible(s, "View3DOptions"), true);
    EXPECT_EQ(Visible(s, "N1"), true);
    EXPECT_THROW(s.At("LayerLabelsOption"), std::out_of_range);
    s = View3DMenuRules::Open3DViewStates(true);
    EXPECT_EQ(Visible(s, "LayerDepthLabelsOption"), true);
}

// The index operator checks the name against the menus, so a misspelt item fails at once. A known
// name is accepted even in an empty set, whereas At also throws for a known name that has no entry
// yet.
TEST(MenuStates, RefusesANameTheMenusDoNotHave) {
    TMenuStates s;
    EXPECT_THROW(s["NoSuchItem"], std::out_of_range);
    EXPECT_NO_THROW(s["WirePile"]);
}
