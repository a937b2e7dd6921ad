/*
 * Holds two constant lists that pair a result graph's component name with its menu item, and picks
 * one of them by the model's dimension code.
 */
#include "exchange/ExportGraphTable.h"

namespace {

// A graph found in both lists can have a different menu item in each: DepDefPlot goes with
// CompDefDep2 here but with CompDefDep1 in the 3-D list.
constexpr TExportGraphRow kRows2D[] = {
    {"PYPlot", "CompPYCurves1"},
    {"LSPlot", "CompLS1"},
    {"PYPlot1", "CompPYCurves2"},
    {"LSPlot1", "CompLS2"},
    {"DepDefPlot", "CompDefDep2"},
    {"XMPlot", "CompMomDep2"},
    {"ShearPlot", "CompShear2"},
    {"SoilPlot", "CompSoil2"},
    {"EIPlot", "CompEIDep2"},
    {"DepDefPlotX", "CompDefDepX1"},
    {"DepAxialPlotX", "CompAxialDepX1"},
    {"PCLS", "CompPCLS1"},
    {"PCLD", "CompPCLD1"},
    {"PCLR", "CompPCLR1"},
    {"PCMD", "CompPCMD1"},
    {"PCMR", "CompPCMR1"},
    {"K11DX", "PileCapK11vsDeflectionX"},
    {"K22DY", "PileCapK22vsDeflectionY"},
    {"K33RZ", "PileCapK33vsRotationZ"},
};

// Stiffness names shift between the lists: the rotation about Z is K33RZ in the 2-D rows but K66RZ
// here, where K33 belongs to the deflection DZ.
constexpr TExportGraphRow kRows3D[] = {
    {"PYPlot", "CompPYCurves1"},
    {"LSPlot", "CompLS1"},
    {"TRPlot", "CompTR1"},
    {"PYPlot1", "CompPYCurves2"},
    {"LSPlot1", "CompLS2"},
    {"TRPlot1", "CompTR2"},
    {"DepDefPlotY", "CompDefDepY1"},
    {"DepDefPlotZ", "CompDefDepZ1"},
    {"XMPlotZ", "CompMomDepZ1"},
    {"XMPlotY", "CompMomDepY1"},
    {"ShearPlotY", "CompShearY1"},
    {"ShearPlotZ", "CompShearZ1"},
    {"SoilPlotY", "CompSoilY1"},
    {"SoilPlotZ", "CompSoilZ1"},
    {"EIPlotZ", "CompEIDepZ1"},
    {"EIPlotY", "CompEIDepY1"},
    {"DepDefPlot", "CompDefDep1"},
    {"XMPlot", "CompMomDep1"},
    {"ShearPlot", "CompShear1"},
    {"SoilPlot", "CompSoil1"},
    {"DepDefPlotX", "CompDefDepX1"},
    {"DepAxialPlotX", "CompAxialDepX1"},
    {"PCLDX", "PileCapVerticalLoadDeflection"},
    {"PCLDY", "PileCapLoadLateralDeflectionY"},
    {"PCLDZ", "PileCapLoadLateralDeflectionZ"},
    {"PCMRX", "PileCapTorqueRotation"},
    {"PCMRY", "PileCapMomentRotationY"},
    {"PCMRZ", "PileCapMomentRotationZ"},
    {"K11DX", "PileCapK11vsDeflectionX"},
    {"K22DY", "PileCapK22vsDeflectionY"},
    {"K33DZ", "PileCapK33vsDeflectionZ"},
    {"K44RX", "PileCapK44vsRotationX"},
    {"K55RY", "PileCapK55vsRotationY"},
    {"K66RZ", "PileCapK66vsRotationZ"},
};

} // namespace

// A code other than 3, 0 included, gives the 2-D rows. The span views an array with static
// storage, so it stays valid for the whole run and takes its length from the array.
std::span<const TExportGraphRow> ExportGraphRows(int K2D3D) {
    if (K2D3D == 3)
        return kRows3D;
    return kRows2D;
}
