/*
 * Keeps the 3D view's menu commands as constant tables of item names, codes and member pointers,
 * and hands them out as spans over static arrays, which stay valid for the whole run. A caller
 * applies a row's member pointer to the open view or to its record. The remaining functions hold
 * the rules that need logic: the mouse mode, the hiding sequence, the drawing style of an opened
 * model and the wire drawing of members. For the wires, ApplyDisplayWires picks the flags of the
 * command's members and SwitchWiresForDisplay updates them together with the caller's memory.
 */
#include "app/View3DCommands.h"

namespace {

using V = TDlg3DView;
using R = T3DViewRecord;

// The opposite side of each plane carries a 1 in its button and operation but not in its menu
// item: XZViewLeft runs XZ1ViewClick.
constexpr TViewDirectionCommand kViewDirections[] = {
    {"XYViewFront", "XYViewToolButton", &V::XYViewClick},
    {"XYViewBack", "XY1ViewToolButton", &V::XY1ViewClick},
    {"XZViewRight", "XZViewToolButton", &V::XZViewClick},
    {"XZViewLeft", "XZ1ViewToolButton", &V::XZ1ViewClick},
    {"YZViewTop", "YZViewToolButton", &V::YZViewClick},
    {"YZViewBottom", "YZ1ViewToolButton", &V::YZ1ViewClick},
    {"XYZViewIso", "XYZViewToolButton", &V::XYZViewClick},
    {"XYZViewReverse", "XYZViewReverseToolButton", &V::XYZViewReverseClick},
};

// The codes are shared: SetMouseMode tests for 4, and ViewMenuStates compares mouseoption with 1
// to 4 for the check marks. Renumbering a row means changing both.
constexpr TMouseModeCommand kMouseModes[] = {
    {"PanningMenu", "PanViewToolButton", 1},
    {"ZoomingMenu", "ZoomViewToolButton", 2},
    {"RotatingMenu", "RotationToolButton", 3},
    {"ZoomWindowMenu", "ZoomWindowToolButton", 4},
};

// Each row carries its own group, so the order of the rows need not follow the numbering of
// TToolBarGroup.
constexpr TToolbarSwitchCommand kToolbarSwitches[] = {
    {"GeneralButtons", TToolBarGroup::General},
    {"DataInputButtons", TToolBarGroup::DataInput},
    {"PileButtons", TToolBarGroup::Pile},
    {"OptionsButtons", TToolBarGroup::Options},
    {"ViewButtons", TToolBarGroup::View},
    {"TransformButtons", TToolBarGroup::Transform},
    {"ComputationButtons", TToolBarGroup::Computations},
    {"OutputButtons", TToolBarGroup::Output},
    {"PlotsButtons", TToolBarGroup::Plots},
    {"HelpButtons", TToolBarGroup::Help},
};

// A row with nullptr names no check field, so a caller has to test Check before applying it to a
// record.
constexpr TDisplaySwitchCommand kDisplaySwitches[] = {
    {"PilesOption", &V::ShowPilesOption, &R::ShowPiles},
    // One row of a 2-D layout; the view also fits the drawing to the window.
    {"Only1Row", &V::ShowOnly1RowOption, &R::ShowOnly1Row},
    {"PileNumbersOption", &V::ShowPileNumbersOption, nullptr},
    {"PilePropertiesOption", &V::ShowPilePropertiesOption, nullptr},
    {"PileLocalAxesOption", &V::ShowPileLocalAxesOption, nullptr},
    {"PileHeadConnectionsOption", &V::ShowPileHeadConnectionsOption, nullptr},
    {"PileCapOption", &V::ShowPileCapOption, &R::ShowPileCap},
    {"FEMNodesOption", &V::ShowPileCapFEMNodesOption, &R::ShowPileCapFEMNodes},
    {"NodeNumbers", &V::ShowPileCapNodeNumbersOption, &R::ShowPileCapNodeNumbers},
    {"ElementNumbers", &V::ShowPileCapElemnNumbersOption, &R::ShowPileCapElemnNumbers},
    {"FEMEdgesOption", &V::ShowPileCapFEMEdgesOption, &R::ShowPileCapFEMEdges},
    {"FEMElemnsOption", &V::ShowPileCapFEMElemnsOption, &R::ShowPileCapFEMElemns},
    {"CapThicknessOption", &V::ShowPileCapThicknessOption, &R::ShowPileCapThickness},
    {"FEMBeamsOption", &V::ShowPileCapFEMBeamsOption, &R::ShowPileCapFEMBeams},
    {"BeamNumbers", &V::ShowPileCapBeamNumbersOption, &R::ShowPileCapBeamNumbers},
    {"BeamLocalAxes", &V::ShowBeamLocalAxesOption, nullptr},
    {"PlateBeamOffsets", &V::ShowPileCapOffsetsOption, &R::ShowPileCapOffsets},
    {"BeamEndZones", &V::ShowPileCapEndZonesOption, &R::ShowPileCapEndZones},
    // The rigid links of a flexible cap.
    {"RigidConstraints1", &V::ShowPileCapRigidLinksOption, &R::ShowPileCapRigidLinks},
    {"SoilLayersOption", &V::ShowSoilLayersOption, nullptr},
    {"LayerLabelsOption", &V::ShowLayerLabelsOption, nullptr},
    {"LayerDepthLabelsOption", &V::ShowLayerDepthLabelsOption, &R::ShowLayerDepthLabels},
    {"LocalAxesOption", &V::ShowLocalAxesOption, nullptr},
};

// PileColorItems in the menu rules lists the same items by position, so code 3 must stay
// ByPileNumbers1 in both places.
constexpr TPileColorCommand kPileColors[] = {
    {"Default1", 0},       {"ByPileProperties1", 1},    {"ByCrossSections1", 2},
    {"ByPileNumbers1", 3}, {"ByGeneratedLDCurves1", 4}, {"ByGeneratedTRCurves1", 5},
};

using E = TEquivalentLoads;
using W = TWireMembers;
// The two beam rows name each other's flag in the last column, because both displays draw the same
// beams as wires. A row with W::Beams must fill that column, since ApplyDisplayWires applies the
// pointer for such rows.
constexpr TDisplayFlagCommand kDisplayFlags[] = {
    {"Loading", &R::ShowLoading, E::AtCap, W::None, nullptr},
    {"ConcLoadingOrigin", &R::ShowConcLoading, E::AtCap, W::None, nullptr},
    {"DistLoading", &R::ShowDistLoading, E::AlongPiles, W::Piles, nullptr},
    {"SpecifiedDisplacementsNodes", &R::ShowSpecDisp, E::None, W::None, nullptr},
    {"ConcentratedLoadsNodes", &R::ShowLoadNodes, E::None, W::None, nullptr},
    {"DistributedLoadsPlates", &R::ShowDistLoadingPlates, E::None, W::None, nullptr},
    {"DistributedLoadsBeams", &R::ShowDistLoadingBeams, E::None, W::Beams, &R::ShowDistSpringBeams},
    {"ConcentratedLoadsBeams", &R::ShowConcLoadingBeams, E::None, W::None, nullptr},
    {"ConcentratedSpringsNodes", &R::ShowSpringNodes, E::None, W::None, nullptr},
    {"DistributedSpringsPlates", &R::ShowDistSpringPlates, E::None, W::None, nullptr},
    {"DistributedSpringsBeams", &R::ShowDistSpringBeams, E::None, W::Beams,
     &R::ShowDistLoadingBeams},
};

// The columns are piles, plates, beams. All three operations share one signature, so a swapped
// pair would still compile but run before the wrong extremes.
constexpr THidingCommand kHiding[] = {
    {"HideSelected", &V::HideSelectedPiles, &V::HideSelectedElemns, &V::HideSelectedBeams},
    {"HideExceptSelected", &V::HideExceptSelectedPiles, &V::HideExceptSelectedElemns,
     &V::HideExceptSelectedBeams},
    {"HideVisible", &V::ReverseHidingPiles, &V::ReverseHidingElemns, &V::ReverseHidingBeams},
    {"ShowAll", &V::ShowAllPiles, &V::ShowAllElemns, &V::ShowAllBeams},
};

// The item names are also the keys under which ResultItems enables these windows, so a renamed
// item has to be renamed there too.
constexpr TResultWindowCommand kResultWindows[] = {
    {"DeformedShapeOption", "DeformedShapeToolButton", &V::DeformedShapeWindow},
    {"ContourPlot", "ContourPlotToolButton", &V::ContourPlotWindow},
    {"PileDiagrams", "PileDiagramsToolButton", &V::PileDiagramsWindow},
    {"PileCapResponse1", "CapResponseToolButton", &V::CapResponseWindow},
    {"PileTopResponse", "PileTopToolButton", &V::PileTopWindow},
    {"PileLateralResponse", "PileLateralToolButton", &V::PileLateralWindow},
    {"CapContourPlot", "CapContourPlotToolButton", &V::CapContourPlotWindow},
    {"CapSectionCut", "CapSectionCutToolButton", &V::CapSectionCutWindow},
    {"CapBeamDiagrams", "CapBeamDiagramsToolButton", &V::BeamDiagramsWindow},
    {"CapNodeResults", "CapNodeResultsToolButton", &V::CapNodeResultsWindow},
    {"CapPlateResults", "CapPlateResultsToolButton", &V::CapPlateResultsWindow},
    {"CapBeamResults", "CapBeamResultsToolButton", &V::CapBeamResultsWindow},
};

constexpr THighlightCommand kHighlights[] = {
    {"HighlightPile", &V::HighLightPileWindow},
    {"HighlightElemns", &V::HighLightElemWindow},
    {"HighlightBeams", &V::HighLightBeamWindow},
    {"HighlightNodes1", &V::HighLightNodeWindow},
};

} // namespace

void OnOpenView(const std::function<void(TDlg3DView&)>& step) {
    // The view is looked up when the command runs, not when it is bound, and step receives a
    // reference it need not test for null.
    if (TDlg3DView* view = Dlg3DView())
        step(*view);
}

std::span<const TViewDirectionCommand> ViewDirectionCommands() {
    return kViewDirections;
}

std::span<const TMouseModeCommand> MouseModeCommands() {
    return kMouseModes;
}

void SetMouseMode(T3DViewRecord& view, int mode) {
    view.mouseoption = mode;
    // Written for every mode, so that going from mode 4 to mode 1, for example, also turns the
    // zoom box off.
    view.Selection.ZoomWindowBoxEnabled = mode == 4;
}

std::span<const TToolbarSwitchCommand> ToolbarSwitchCommands() {
    return kToolbarSwitches;
}

std::span<const TDisplaySwitchCommand> DisplaySwitchCommands() {
    return kDisplaySwitches;
}

std::span<const TPileColorCommand> PileColorCommands() {
    return kPileColors;
}

std::span<const TDisplayFlagCommand> DisplayFlagCommands() {
    return kDisplayFlags;
}

// Example with wires off at first: showing beam loads gives kodewire true and tempkode 1. Showing
// beam springs as well leaves both as they are. Hiding the loads returns early because the springs
// are still shown, and hiding the springs then finds tempkode 1 and turns the wires off. Both
// displays must therefore pass the same tempkode.
void SwitchWiresForDisplay(bool shown, bool otherShown, bool& kodewire, int& tempkode) {
    if (shown) {
        if (!kodewire) {
            kodewire = true;
            tempkode = 1;
        } else if (!otherShown) {
            // The wires were on before any display asked for them, so the memory is cleared and
            // hiding will leave them on.
            tempkode = 0;
        }
        return;
    }
    if (otherShown)
        return;
    if (tempkode == 1)
        kodewire = false;
    // Cleared in both cases, so a later hide cannot switch off wires on the strength of an old 1.
    tempkode = 0;
}

void ApplyDisplayWires(const TDisplayFlagCommand& command, T3DViewRecord& view,
                       int& tempkodewirepile, int& tempkodewirebeam) {
    // Read after the inversion, so true means the display has just been switched on.
    const bool flag = view.*command.Flag;
    switch (command.Wires) {
    case TWireMembers::None:
        break;
    case TWireMembers::Piles:
        // Only one display draws piles as wires, so there is no other one to keep them.
        SwitchWiresForDisplay(flag, false, view.kodewirepile, tempkodewirepile);
        break;
    case TWireMembers::Beams:
        SwitchWiresForDisplay(flag, view.*command.OtherBeamDisplay, view.kodewirebeam,
                              tempkodewirebeam);
        break;
    }
}

std::span<const THidingCommand> HidingCommands() {
    return kHiding;
}

void RunHiding(const THidingCommand& command, TDlg3DView& view) {
    (view.*command.Piles)();
    // The extremes cover visible items, so each recomputation has to follow the hiding step of its
    // own kind.
    view.GetMaxContourView();
    (view.*command.Plates)();
    view.GetMaxCapContourView();
    (view.*command.Beams)();
    view.GetMaxBeamContourView();
}

std::span<const TResultWindowCommand> ResultWindowCommands() {
    return kResultWindows;
}

std::span<const THighlightCommand> HighlightCommands() {
    return kHighlights;
}

// Both limits are exclusive: 200 piles are still shaded and 201 become wires; a flexible cap with
// 1000 nodes keeps shaded loads and one with 1001 does not. With FLEXCAP 0 the loads are shaded
// whatever nnodes is.
void SetOpenedModelDrawing(T3DViewRecord& view, int numberPile, int FLEXCAP, int nnodes) {
    view.kodewirepile = numberPile > WirePilesAboveOnOpen;
    view.shadeloading = !(FLEXCAP > 0 && nnodes > ShadedLoadingMaxNodes);
}
