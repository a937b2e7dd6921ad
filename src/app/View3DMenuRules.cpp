/*
 * Works out which menu items are visible, enabled and checked, and what some captions say, from
 * the state of the view, the model, the results and the select buttons. Nothing here touches a
 * menu: each public function fills a new TMenuStates keyed by item name and returns it for the
 * caller to apply. The options menu is built by a chain of helpers that write into one shared
 * record, while the submenus have small functions of their own. Item names are the only link to
 * the menus, so a name must be spelled the same wherever it is used.
 */
#include "app/View3DMenuRules.h"

#include "app/View3DCommands.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace {

using TNames = std::span<const std::string_view>;

// This overload serves named arrays such as ActiveViewItems; the one below lets a caller write the
// names in braces and forwards to it.
void SetVisible(TMenuStates& s, TNames names, bool value) {
    for (std::string_view name : names)
        s[name].Visible = value;
}
void SetVisible(TMenuStates& s, std::initializer_list<std::string_view> names, bool value) {
    // The span points into the list's own storage without copying. That holds because the list
    // outlives this call.
    SetVisible(s, TNames(names.begin(), names.size()), value);
}

void SetEnabled(TMenuStates& s, std::initializer_list<std::string_view> names, bool value) {
    for (std::string_view name : names)
        s[name].Enabled = value;
}

// An item shown with a check mark.
void Check(TMenuStates& s, std::string_view name, bool checked) {
    s[name].Checked = checked;
}

// The View menu's items of the active 3D view: directions, mouse modes,
// rotation values, zoom steps and the view history.
constexpr std::string_view ActiveViewItems[] = {"N44",
                                                "XYViewFront",
                                                "XYViewBack",
                                                "XZViewRight",
                                                "XZViewLeft",
                                                "YZViewTop",
                                                "YZViewBottom",
                                                "XYZViewIso",
                                                "XYZViewReverse",
                                                "N45",
                                                "PanningMenu",
                                                "ZoomingMenu",
                                                "ZoomWindowMenu",
                                                "RotatingMenu",
                                                "RotationValuesMenu",
                                                "ZoomInMenu",
                                                "ZoomOutMenu",
                                                "PreviousView",
                                                "NextView",
                                                "RestartViewMenu",
                                                "RefreshViewMenu"};

// The pile display items, usable while the piles are drawn.
void PileItems(TMenuStates& s, const TView3DMenuInput& in, const T3DViewRecord& v) {
    // Depends on the number of piles and not on ShowPiles. If it were disabled along with the
    // items below, hidden piles could not be switched on again from this menu.
    s["PilesOption"].Enabled = in.NumberPile > 0;
    Check(s, "PilesOption", v.ShowPiles);
    SetEnabled(s,
               {"Only1Row", "PileNumbersOption", "PilePropertiesOption", "WirePile",
                "PileLocalAxesOption", "PileHeadConnectionsOption"},
               v.ShowPiles);
    // Two conditions meet on this item: a 2-D model makes it visible, and shown piles make it
    // usable.
    s["Only1Row"].Visible = in.Tools.Is2D();
    Check(s, "Only1Row", v.ShowOnly1Row);
    Check(s, "PileNumbersOption", v.ShowPileNumbers);
    Check(s, "PilePropertiesOption", v.ShowPileProperties);
    // The caption names the style opposite to the current one: while piles are drawn as wires it
    // offers the shaded style.
    s["WirePile"].Caption = v.kodewirepile ? "P&ile Shade" : "P&ile Wire";
    Check(s, "PileLocalAxesOption", v.ShowPileLocalAxes);
    Check(s, "PileHeadConnectionsOption", v.ShowPileHeadConnections);
}

// The cap items: the outline of a rigid cap, the mesh of a flexible one.
void CapItems(TMenuStates& s, const TView3DMenuInput& in, const T3DViewRecord& v) {
    // A FLEXCAP above 0 counts as flexible throughout, but the rigid link item at the end asks for
    // exactly 1. With FLEXCAP 2, the mesh items are visible and RigidConstraints1 is not.
    const bool F = in.Tools.Model.FLEXCAP > 0;
    const bool cap = v.ShowPileCap;
    Check(s, "PileCapOption", cap);
    s["RectangularCap"].Visible = false;
    s["RectangularCap"].Enabled = cap;
    s["RectangularCap"].Caption = v.koderectangularcap ? "Ellipsoidal &Cap" : "Rectangular &Cap";

    SetVisible(s,
               {"FEMNodesOption", "NodeNumbers", "FEMEdgesOption", "FEMElemnsOption",
                "CapThicknessOption", "ElementNumbers", "FEMBeamsOption", "ShadeBeams",
                "BeamNumbers", "BeamLocalAxes", "PlateBeamOffsets", "BeamEndZones"},
               F);
    // The view's flags may still be set while the cap is rigid, so each is combined with F. With
    // FLEXCAP 0 and ShowPileCapFEMNodes true, nodes is false, FEMNodesOption has no check mark and
    // NodeNumbers is disabled.
    const bool nodes = F && v.ShowPileCapFEMNodes;
    const bool plates = F && v.ShowPileCapFEMElemns;
    const bool beams = F && v.ShowPileCapFEMBeams;
    Check(s, "FEMNodesOption", nodes);
    Check(s, "NodeNumbers", F && v.ShowPileCapNodeNumbers);
    Check(s, "FEMEdgesOption", F && v.ShowPileCapFEMEdges);
    Check(s, "FEMElemnsOption", plates);
    Check(s, "CapThicknessOption", F && v.ShowPileCapThickness);
    Check(s, "ElementNumbers", F && v.ShowPileCapElemnNumbers);
    Check(s, "FEMBeamsOption", beams);
    // The mark stands for shaded beams, hence the inverse of the wire flag.
    Check(s, "ShadeBeams", in.Tools.Model.FLEXCAP >= 1 && !v.kodewirebeam);
    Check(s, "BeamNumbers", F && v.ShowPileCapBeamNumbers);
    Check(s, "BeamLocalAxes", F && v.ShowBeamLocalAxes);
    Check(s, "PlateBeamOffsets", F && v.ShowPileCapOffsets);
    Check(s, "BeamEndZones", F && v.ShowPileCapEndZones);
    // These four depend on the cap alone, so each can be switched back on. The items that follow
    // also need their parent display: node numbers need the nodes, element numbers the plates.
    SetEnabled(s, {"FEMNodesOption", "FEMEdgesOption", "FEMElemnsOption", "FEMBeamsOption"}, cap);
    s["NodeNumbers"].Enabled = nodes && cap;
    s["ElementNumbers"].Enabled = plates && cap;
    SetEnabled(s, {"ShadeBeams", "BeamNumbers", "BeamLocalAxes", "BeamEndZones"}, beams && cap);
    // Offsets concern plates and beams alike, so either display is enough. With the cap shown,
    // plates off and beams on leave the item usable; with both off it is disabled.
    s["PlateBeamOffsets"].Enabled = (beams || plates) && cap;

    SetVisible(s, {"SpringsFlexibleCap", "ConcentratedSpringsNodes", "DistributedSpringsPlates"},
               F);
    // These marks follow the view's flags without the F test, because the items themselves are
    // hidden for a rigid cap.
    Check(s, "ConcentratedSpringsNodes", v.ShowSpringNodes);
    Check(s, "DistributedSpringsPlates", v.ShowDistSpringPlates);
    s["RigidConstraints1"].Visible = in.Tools.Model.FLEXCAP == 1;
}

void SoilAndLoadItems(TMenuStates& s, const TView3DMenuInput& in, const T3DViewRecord& v) {
    const bool F = in.Tools.Model.FLEXCAP > 0;
    Check(s, "SoilLayersOption", v.ShowSoilLayers);
    // Layer labels are usable only while the layers are drawn, yet their check marks below keep
    // the stored choice.
    SetEnabled(s, {"LayerLabelsOption", "LayerDepthLabelsOption"}, v.ShowSoilLayers);
    Check(s, "LayerLabelsOption", v.ShowLayerLabels);
    Check(s, "LayerDepthLabelsOption", v.ShowLayerDepthLabels);

    // A rigid cap carries its loads at the origin; a flexible cap has its own
    // loading submenu.
    SetVisible(s, {"Loading", "ConcLoadingOrigin", "DistLoading"}, !F);
    Check(s, "Loading", v.ShowLoading);
    // The concentrated loads need the main loading display to be on, whereas DistLoading does not
    // depend on it.
    s["ConcLoadingOrigin"].Enabled = v.ShowLoading;
    Check(s, "ConcLoadingOrigin", v.ShowConcLoading);
    Check(s, "DistLoading", v.ShowDistLoading);
    SetVisible(s,
               {"LoadingFlexibleCap", "SpecifiedDisplacementsNodes", "ConcentratedLoadsNodes",
                "DistributedLoadsPlates", "ShowSpringOptions"},
               F);
    // LoadingFlexibleCapStates sets the same three marks from the same flags for the submenu, so a
    // change to one of them belongs in both places.
    Check(s, "SpecifiedDisplacementsNodes", v.ShowSpecDisp);
    Check(s, "ConcentratedLoadsNodes", v.ShowLoadNodes);
    Check(s, "DistributedLoadsPlates", v.ShowDistLoadingPlates);

    s["PileCapGeometry"].Visible = false;
    Check(s, "LocalAxesOption", v.ShowLocalAxes);
    Check(s, "VerticalLines", v.kodeverticallines);
    Check(s, "ShowGrid", v.showgrid);
}

void PileColorItems(TMenuStates& s, const TView3DMenuInput& in, const T3DViewRecord& v) {
    // The position in this array is the colour code compared with ShowPileColors, in the order of
    // kPileColors. A value from 0 to 5 checks exactly one item and another value checks none.
    constexpr std::string_view colors[] = {
        "Default1",       "ByPileProperties1",    "ByCrossSections1",
        "ByPileNumbers1", "ByGeneratedLDCurves1", "ByGeneratedTRCurves1"};
    for (int code = 0; code < 6; ++code)
        Check(s, colors[code], v.ShowPileColors == code);
    const bool results = in.Tools.Results.ShowResults;
    s["ByGeneratedLDCurves1"].Enabled = results;
    // Needs K2D3D equal to 3 besides the results. With results present and K2D3D 2, the LD item is
    // usable and the TR item is not.
    s["ByGeneratedTRCurves1"].Enabled = results && in.Tools.Model.K2D3D == 3;
}

// Highlighting and selecting exclude each other: an item of one is usable
// while the selection mode of its kind is off, the other while it is on.
void HighlightAndSelectItems(TMenuStates& s, const TView3DMenuInput& in) {
    const bool F = in.Tools.Model.FLEXCAP > 0;
    const TSelectButtonsDown& down = in.Down;
    // Either of two buttons puts piles in selection mode, while plates, beams and nodes have one
    // button each.
    const bool piles = down.SelectMode || down.Selectpiles;
    // A rigid cap has piles alone to pick from and gets this short pair; a flexible cap gets the
    // longer set with one entry per kind.
    SetVisible(s, {"HighlightPile", "SelectAllPIles1"}, !F);
    s["HighlightPile"].Enabled = !piles;
    s["SelectAllPIles1"].Enabled = piles;
    SetVisible(s,
               {"HighLightAll", "SelectAll", "SelectPiles1", "HighlightPiles1", "SelectElemns",
                "HighlightElemns", "SelectBeams1", "HighlightBeams", "SelectNodes1",
                "HighlightNodes1"},
               F);
    s["SelectPiles1"].Enabled = piles;
    s["SelectElemns"].Enabled = down.SelectPlates;
    s["SelectBeams1"].Enabled = down.SelectBeams;
    s["SelectNodes1"].Enabled = down.SelectNodes;
    // Taken from the submenu's own function so that both menus agree. Only Enabled is copied,
    // because copying whole items would overwrite the visibility set above. With SelectPlates
    // down, SelectElemns is enabled and HighlightElemns is disabled.
    TMenuStates highlights = View3DMenuRules::HighLightAllStates(down);
    for (const auto& [name, item] : highlights.Items())
        s[name].Enabled = item.Enabled;
}

// Only the wording depends on the cap: RunHiding performs the pile, plate and beam steps in either
// case. A flexible cap gives, for example, "Hide Selected Piles, Plates, Beams".
void HidingCaptions(TMenuStates& s, bool flexible) {
    const std::string k = flexible ? "Piles, Plates, Beams" : "Piles";
    s["HidePile"].Caption = "Hide/Show " + k;
    s["HideSelected"].Caption = "Hide Selected " + k;
    s["HideExceptSelected"].Caption = "Hide Except Selected " + k;
    s["ShowAll"].Caption = "Show All " + k;
    s["HideVisible"].Caption = "Reverse Hiding " + k;
}

// Sets Enabled only and leaves visibility to the callers. The cap windows need cap results plus
// the results of their own kind: with ShowCapResults and ShowBeamRes true but ShowElemRes false,
// the beam and node windows are usable and the plate windows are not.
void ResultItems(TMenuStates& s, const TToolBarResults& r) {
    SetEnabled(s,
               {"DeformedShapeOption", "ContourPlot", "PileDiagrams", "PileCapResponse1",
                "PileTopResponse", "PileLateralResponse"},
               r.ShowResults);
    SetEnabled(s, {"CapContourPlot", "CapSectionCut", "CapPlateResults"},
               r.ShowCapResults && r.ShowElemRes);
    SetEnabled(s, {"CapBeamDiagrams", "CapBeamResults"}, r.ShowCapResults && r.ShowBeamRes);
    s["CapNodeResults"].Enabled = r.ShowCapResults;
}

} // namespace

namespace View3DMenuRules {

TMenuStates ViewMenuStates(const TView3DMenuInput& in) {
    TMenuStates s;
    const TToolBarInput& tools = in.Tools;
    s["View3D"].Enabled = true;
    Check(s, "View3D", tools.V3DExists);
    Check(s, "ViewTop", in.TopExists);
    // Driven by the command table, so a row added there gets its check mark here. Shown is indexed
    // by the group's number.
    for (const TToolbarSwitchCommand& item : ToolbarSwitchCommands())
        Check(s, item.Item, tools.Shown[static_cast<std::size_t>(item.Group)]);

    SetVisible(s, ActiveViewItems, tools.ViewActive());
    // The fields are read whether or not a view exists, which is why the two history items below
    // test V3DExists as well.
    const T3DViewRecord& v = tools.ViewFields();
    s["PreviousView"].Enabled = tools.V3DExists && v.ncurview > 0;
    // ncurview counts from 0. With nviewvals 5, position 4 disables NextView and position 0
    // disables PreviousView; with a single stored view both are disabled.
    s["NextView"].Enabled = tools.V3DExists && v.ncurview < v.nviewvals - 1;
    Check(s, "PanningMenu", v.mouseoption == 1);
    Check(s, "ZoomingMenu", v.mouseoption == 2);
    Check(s, "RotatingMenu", v.mouseoption == 3);
    Check(s, "ZoomWindowMenu", v.mouseoption == 4);
    return s;
}

// The helpers write to separate items, so their order does not matter now. It would start to
// matter if two of them set the same property of one item, as the later write would win.
TMenuStates View3DOptionsStates(const TView3DMenuInput& in) {
    TMenuStates s;
    const T3DViewRecord& v = in.Tools.ViewFields();
    PileItems(s, in, v);
    CapItems(s, in, v);
    SoilAndLoadItems(s, in, v);
    PileColorItems(s, in, v);
    HighlightAndSelectItems(s, in);
    ResultItems(s, in.Tools.Results);
    HidingCaptions(s, in.Tools.Model.FLEXCAP > 0);
    return s;
}

// The six cap windows are made visible whatever the results hold; ResultItems alone decides which
// can be used.
TMenuStates View3DResultsStates(const TToolBarResults& results) {
    TMenuStates s;
    ResultItems(s, results);
    SetVisible(s,
               {"CapContourPlot", "CapSectionCut", "CapBeamDiagrams", "CapNodeResults",
                "CapPlateResults", "CapBeamResults"},
               true);
    return s;
}

// The beam springs are marked only here, while the node and plate springs also get their marks in
// CapItems.
TMenuStates SpringsFlexibleCapStates(const T3DViewRecord& view) {
    TMenuStates s;
    Check(s, "ConcentratedSpringsNodes", view.ShowSpringNodes);
    Check(s, "DistributedSpringsPlates", view.ShowDistSpringPlates);
    Check(s, "DistributedSpringsBeams", view.ShowDistSpringBeams);
    return s;
}

// ShowLoading and ShowDistLoading appear here under the flexible cap's item names;
// SoilAndLoadItems marks the same flags as Loading and DistLoading for a rigid cap.
TMenuStates LoadingFlexibleCapStates(const T3DViewRecord& view) {
    TMenuStates s;
    Check(s, "ConcentLoadsatPileCap", view.ShowLoading);
    Check(s, "DistributedLoadsonPiles", view.ShowDistLoading);
    Check(s, "SpecifiedDisplacementsNodes", view.ShowSpecDisp);
    Check(s, "ConcentratedLoadsNodes", view.ShowLoadNodes);
    Check(s, "DistributedLoadsPlates", view.ShowDistLoadingPlates);
    Check(s, "DistributedLoadsBeams", view.ShowDistLoadingBeams);
    Check(s, "ConcentratedLoadsBeams", view.ShowConcLoadingBeams);
    return s;
}

// One flag drives both marks, so exactly one of the two items is checked.
TMenuStates PileCapGeometryStates(const T3DViewRecord& view) {
    TMenuStates s;
    Check(s, "GeneralPileCap", view.kodegeneralshapecap);
    Check(s, "RectangularorEllipsoidal", !view.kodegeneralshapecap);
    return s;
}

// Each kind can be highlighted only while its selection is off. HighlightAndSelectItems reuses
// this result, so a change here reaches the options menu too.
TMenuStates HighLightAllStates(const TSelectButtonsDown& down) {
    TMenuStates s;
    s["HighlightPiles1"].Enabled = !(down.SelectMode || down.Selectpiles);
    s["HighlightElemns"].Enabled = !down.SelectPlates;
    s["HighlightBeams"].Enabled = !down.SelectBeams;
    s["HighlightNodes1"].Enabled = !down.SelectNodes;
    return s;
}

// Only ever sets items visible and hides none.
TMenuStates Open3DViewStates(bool soilLayersTicked) {
    TMenuStates s;
    SetVisible(s,
               {"Print3DView", "PageSetup", "SaveBitmap", "N1", "View3DOptions", "View3DResults",
                "PileNumbersOption", "SoilLayersOption", "LocalAxesOption"},
               true);
    // Without the tick the two label items are left out of the record, not set to hidden.
    if (soilLayersTicked)
        SetVisible(s, {"LayerLabelsOption", "LayerDepthLabelsOption"}, true);
    return s;
}

} // namespace View3DMenuRules
