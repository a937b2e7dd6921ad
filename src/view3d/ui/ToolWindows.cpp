#include "view3d/ui/ToolWindows.h"

#include "view3d/ui/CapContourPlotWindow.h"
#include "view3d/ui/CapResultWindows.h"
#include "view3d/ui/ContourPlotWindow.h"
#include "view3d/ui/DiagramWindows.h"
#include "view3d/ui/LoadSpringWindows.h"
#include "view3d/ui/PileLateralWindow.h"
#include "view3d/ui/ValuesFormatWindow.h"

void RegisterView3DToolWindows() {
    RegisterToolWindow<TDlgContourPlot>("TDlgContourPlot");
    RegisterToolWindow<TDlgCapContourPlot>("TDlgCapContourPlot");
    RegisterToolWindow<TDlgProp>("TDlgProp");
    RegisterToolWindow<TDlgShowLoads>("TDlgShowLoads");
    RegisterToolWindow<TDlgShowSprings>("TDlgShowSprings");
    RegisterToolWindow<TDlgPileDiagrams>("TDlgPileDiagrams");
    RegisterToolWindow<TDlgBeamDiagrams>("TDlgBeamDiagrams");
    RegisterToolWindow<TPileLateralResults>("TPileLateralResults");
    RegisterToolWindow<TDlgPlateResults>("TDlgPlateResults");
    RegisterToolWindow<TDlgBeamResults>("TDlgBeamResults");
}
