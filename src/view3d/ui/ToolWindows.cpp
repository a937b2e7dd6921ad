/*
 * Connects the names of the 3D view's tool windows with the classes that implement them, so that a
 * window can be created from its name alone.
 */
#include "view3d/ui/ToolWindows.h"

#include "view3d/ui/CapContourPlotWindow.h"
#include "view3d/ui/CapResponseWindow.h"
#include "view3d/ui/CapResultWindows.h"
#include "view3d/ui/CapSectionCutWindow.h"
#include "view3d/ui/ContourPlotWindow.h"
#include "view3d/ui/DeformedShapeWindow.h"
#include "view3d/ui/DiagramWindows.h"
#include "view3d/ui/HighlightWindow.h"
#include "view3d/ui/LoadSpringWindows.h"
#include "view3d/ui/NodeResultsWindow.h"
#include "view3d/ui/PileLateralWindow.h"
#include "view3d/ui/PileTopResultsWindow.h"
#include "view3d/ui/RotateViewWindow.h"
#include "view3d/ui/ValuesFormatWindow.h"

// No window is created here: each call registers a factory that, when run, makes a new window and
// wraps it in a TToolWindowHold. A new tool window class needs its own line here and a default
// constructor.
void RegisterView3DToolWindows() {
    RegisterToolWindow<TDlgContourPlot>("TDlgContourPlot");
    RegisterToolWindow<TDlgCapContourPlot>("TDlgCapContourPlot");
    // The registered name is the class name, leading T included. It differs from the object name
    // that the constructor sets, "DlgProp" for this window.
    RegisterToolWindow<TDlgProp>("TDlgProp");
    RegisterToolWindow<TDlgCapResponse>("TDlgCapResponse");
    RegisterToolWindow<TDlgCapSectionCut>("TDlgCapSectionCut");
    RegisterToolWindow<TDlgNodeResults>("TDlgNodeResults");
    RegisterToolWindow<TDlgDeformedShape>("TDlgDeformedShape");
    RegisterToolWindow<TDlgRotateView>("TDlgRotateView");
    RegisterToolWindow<TPileTopResults>("TPileTopResults");
    RegisterToolWindow<TDlgHighLightPile>("TDlgHighLightPile");
    RegisterToolWindow<TDlgHighLightElem>("TDlgHighLightElem");
    RegisterToolWindow<TDlgShowLoads>("TDlgShowLoads");
    RegisterToolWindow<TDlgShowSprings>("TDlgShowSprings");
    RegisterToolWindow<TDlgPileDiagrams>("TDlgPileDiagrams");
    RegisterToolWindow<TDlgBeamDiagrams>("TDlgBeamDiagrams");
    RegisterToolWindow<TPileLateralResults>("TPileLateralResults");
    RegisterToolWindow<TDlgPlateResults>("TDlgPlateResults");
    RegisterToolWindow<TDlgBeamResults>("TDlgBeamResults");
}
