// The openers of the 3D view's companion windows: option windows, result
// viewers, the highlight and select windows, rotation and number format.
// Each window's subsystem registers its factory under the window's class
// name; the view owns every window it made.

#include "view3d/Dlg3DView.h"

namespace {

using TFields = std::vector<std::pair<std::string, TDialogValue>>;

// The fields of the highlight-and-select window of plates, beams and nodes.
TFields ElemWindowFields(bool selected, bool elemtype, bool beamtype) {
    // The openers below use three combinations: elemtype alone for plates, elemtype with beamtype
    // for beams, and neither for nodes. The selected field separates selecting from highlighting.
    return {{"selected", selected}, {"elemtype", elemtype}, {"beamtype", beamtype}};
}

} // namespace

// The instance name is the key of the window in fCompanions, and windowClass says what to create.
// Several instances may share one class, as the plate, beam and node windows do. The flag is a
// pointer to a member of T3DViewRecord, so that one method can test and raise the flag of
// whichever window is opened.
void TDlg3DView::OpenCompanion(const std::string& instance, const std::string& windowClass,
                               bool T3DViewRecord::*flag, const TFields& fields) {
    // Indexing adds an empty entry for a name seen for the first time. The reference lets the slot
    // be made directly in the map, where it stays for later openings with the class it was first
    // given.
    std::unique_ptr<TDialogSlot>& slot = fCompanions[instance];
    if (!slot)
        slot = std::make_unique<TDialogSlot>(windowClass);
    // Both the flag and the slot must agree that the window is there; if either says no, it is
    // created.
    if (!(this->*flag) || !slot->Exists()) {
        // A failed creation returns before the flag is raised, so no fields are set and nothing is
        // shown.
        if (!slot->Create())
            return;
        this->*flag = true;
    }
    // From here on new and already open windows are treated alike. The fields are set on every
    // opening, so an open window can change its mode, and they are set before Show so that it
    // appears in the right one.
    IDialogWindow& window = *slot->Window();
    for (const auto& [name, value] : fields)
        window.SetField(name, value);
    window.Show();
}

// The returned pointer is not owned by the caller, and it is null when the window was never opened
// or no longer exists. Callers test it even when the matching flag is set.
IDialogWindow* TDlg3DView::CompanionWindow(const std::string& instance) {
    // A find and not an index, since indexing would add an entry without a slot for a window that
    // was never opened.
    const auto found = fCompanions.find(instance);
    if (found == fCompanions.end() || !found->second->Exists())
        return nullptr;
    return found->second->Window();
}

void TDlg3DView::DeformedShapeWindow() {
    OpenCompanion("DlgDeformedShape", "TDlgDeformedShape", &T3DViewRecord::DeformedShapeExists, {});
}

void TDlg3DView::ContourPlotWindow() {
    OpenCompanion("DlgContourPlot", "TDlgContourPlot", &T3DViewRecord::ContourPlotExists, {});
}

void TDlg3DView::CapContourPlotWindow() {
    OpenCompanion("DlgCapContourPlot", "TDlgCapContourPlot", &T3DViewRecord::CapContourPlotExists,
                  {});
}

void TDlg3DView::CapSectionCutWindow() {
    OpenCompanion("DlgCapSectionCut", "TDlgCapSectionCut", &T3DViewRecord::CapSectionCutExists, {});
}

void TDlg3DView::CapNodeResultsWindow() {
    OpenCompanion("DlgNodeResults", "TDlgNodeResults", &T3DViewRecord::CapNodeResultsExists, {});
}

void TDlg3DView::CapPlateResultsWindow() {
    OpenCompanion("DlgPlateResults", "TDlgPlateResults", &T3DViewRecord::CapPlateResultsExists, {});
}

void TDlg3DView::CapBeamResultsWindow() {
    OpenCompanion("DlgBeamResults", "TDlgBeamResults", &T3DViewRecord::CapBeamResultsExists, {});
}

void TDlg3DView::PileDiagramsWindow() {
    OpenCompanion("DlgPileDiagrams", "TDlgPileDiagrams", &T3DViewRecord::PileDiagramsExists, {});
}

void TDlg3DView::BeamDiagramsWindow() {
    OpenCompanion("DlgBeamDiagrams", "TDlgBeamDiagrams", &T3DViewRecord::BeamDiagramsExists, {});
}

void TDlg3DView::CapResponseWindow() {
    OpenCompanion("DlgCapResponse", "TDlgCapResponse", &T3DViewRecord::CapResponseExists, {});
}

void TDlg3DView::DrawLoadingWindow() {
    OpenCompanion("DlgShowLoads", "TDlgShowLoads", &T3DViewRecord::DrawLoadingExists, {});
}

void TDlg3DView::DrawSpringWindow() {
    OpenCompanion("DlgShowSprings", "TDlgShowSprings", &T3DViewRecord::DrawSpringsExists, {});
}

// UpdateOtherWindows looks this window up by the same instance name, so the two must be changed
// together.
void TDlg3DView::PileLateralWindow() {
    OpenCompanion("PileLateralResults", "TPileLateralResults",
                  &T3DViewRecord::PileLateralResultsExists, {});
}

void TDlg3DView::PileTopWindow() {
    OpenCompanion("PileTopResults", "TPileTopResults", &T3DViewRecord::PileTopResultsExists, {});
    // The piles carry pick names from now on, for the window to follow them.
    if (PileTopResultsExists)
        Selection.SelectPileEnabled = true;
}

// SetRotationValues finds the window by this instance name to refresh its angles; under another
// name the refresh would be silently skipped.
void TDlg3DView::RotateViewWindow() {
    OpenCompanion("DlgRotateView", "TDlgRotateView", &T3DViewRecord::RotateViewExists, {});
}

void TDlg3DView::OptionValuesWindow() {
    OpenCompanion("DlgProp", "TDlgProp", &T3DViewRecord::OptionValuesExists, {});
}

// Highlighting and selecting piles share one instance and one flag. Calling SelectPileWindow while
// this window is open does not add a second one but switches it through the selected field.
void TDlg3DView::HighLightPileWindow() {
    OpenCompanion("DlgHighLightPile", "TDlgHighLightPile", &T3DViewRecord::HighLightPileExists,
                  {{"selected", false}});
}

void TDlg3DView::SelectPileWindow() {
    OpenCompanion("DlgHighLightPile", "TDlgHighLightPile", &T3DViewRecord::HighLightPileExists,
                  {{"selected", true}});
}

// Plates follow the same pattern as piles: one instance for both commands, told apart by the first
// argument.
void TDlg3DView::HighLightElemWindow() {
    OpenCompanion("DlgHighLightElem", "TDlgHighLightElem", &T3DViewRecord::HighLightElemExists,
                  ElemWindowFields(false, true, false));
}

void TDlg3DView::SelectElemWindow() {
    OpenCompanion("DlgHighLightElem", "TDlgHighLightElem", &T3DViewRecord::HighLightElemExists,
                  ElemWindowFields(true, true, false));
}

// The class is that of the plate window but the instance and the flag are separate, so a beam
// window and a plate window can be open side by side.
void TDlg3DView::HighLightBeamWindow() {
    OpenCompanion("DlgHighLightBeam", "TDlgHighLightElem", &T3DViewRecord::HighLightBeamExists,
                  ElemWindowFields(false, true, true));
}

void TDlg3DView::SelectBeamWindow() {
    OpenCompanion("DlgHighLightBeam", "TDlgHighLightElem", &T3DViewRecord::HighLightBeamExists,
                  ElemWindowFields(true, true, true));
}

// This is the third instance of the same class, with its own flag; elemtype is false because nodes
// are picked here and not elements.
void TDlg3DView::HighLightNodeWindow() {
    OpenCompanion("DlgHighLightNode", "TDlgHighLightElem", &T3DViewRecord::HighLightNodeExists,
                  ElemWindowFields(false, false, false));
}

void TDlg3DView::SelectNodeWindow() {
    // Its beamtype stays as the window has it.
    OpenCompanion("DlgHighLightNode", "TDlgHighLightElem", &T3DViewRecord::HighLightNodeExists,
                  {{"selected", true}, {"elemtype", false}});
}

void TDlg3DView::UpdateOtherWindows() {
    // A result window refreshes its values when its "UpdateWindows" field
    // is set.
    const std::pair<const char*, bool> windows[] = {{"PileTopResults", PileTopResultsExists},
                                                    {"PileLateralResults", PileLateralResultsExists},
                                                    {"DlgContourPlot", ContourPlotExists},
                                                    {"DlgPlateResults", CapPlateResultsExists},
                                                    {"DlgBeamResults", CapBeamResultsExists}};
    // The flag is tested first, then the lookup confirms that the window still exists, so a flag
    // left set does no harm. The instance names must match those of the openers, otherwise the
    // window is passed over without notice.
    for (const auto& [instance, exists] : windows)
        if (exists)
            if (IDialogWindow* window = CompanionWindow(instance))
                window->SetField("UpdateWindows", true);
}
