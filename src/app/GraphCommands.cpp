/*
 * Holds the constant table that ties each menu item to the graph it shows and to the plot steps to
 * take, and hands it out as a span. It shows no graph itself: a row holds a pointer to a member of
 * TResultGraphs, which a caller applies to its own object to reach the TGraphPlot. One graph may
 * stand in several rows, since the rows go by item.
 */
#include "app/GraphCommands.h"

#include "plots/ResultGraphs.h"

namespace {

using G = TResultGraphs;
// Empty braces leave the steps at whatever defaults TPlotSteps gives them.
constexpr TPlotSteps Plain{};
// Both the plot flag and the toolbar refresh are asked for; the next constant drops the first of
// the two.
constexpr TPlotSteps Toolbars{true, true};
// Shown without touching the plot flag, then every toolbar refreshed.
constexpr TPlotSteps ToolbarsNoFlag{false, true};

// Rows for the same graph can't be merged, because their steps may differ: CompDefDepY1 and
// CompDefDepY both show DepDefPlotY, the first with Toolbars and the second with Plain. Changing
// the steps of one item therefore leaves its twin as it was.
const TGraphCommand Commands[] = {
    {"CompPYCurves1", &G::PYPlot, Plain},
    {"CompPYCurves", &G::PYPlot, Plain},
    {"CompLS1", &G::LSPlot, Plain},
    {"CompLS", &G::LSPlot, Plain},
    {"CompTR1", &G::TRPlot, Plain},
    {"CompTR", &G::TRPlot, Plain},
    {"CompPYCurves2", &G::PYPlot1, Plain},
    {"CompLS2", &G::LSPlot1, Plain},
    {"CompTR2", &G::TRPlot1, Plain},
    {"CompDefDepY1", &G::DepDefPlotY, Toolbars},
    {"CompDefDepZ1", &G::DepDefPlotZ, Toolbars},
    {"CompMomDepZ1", &G::XMPlotZ, Toolbars},
    {"CompMomDepY1", &G::XMPlotY, Toolbars},
    {"CompShearY1", &G::ShearPlotY, Plain},
    {"CompShearZ1", &G::ShearPlotZ, Plain},
    {"CompSoilY1", &G::SoilPlotY, Plain},
    {"CompSoilZ1", &G::SoilPlotZ, Plain},
    {"CompEIDepZ1", &G::EIPlotZ, Plain},
    {"CompEIDepY1", &G::EIPlotY, Plain},
    {"CompEIDep2", &G::EIPlot, Plain},
    {"CompDyMzVy", &G::DepDyMzVyPlot, Toolbars},
    {"CompDzMyVz", &G::DepDzMyVzPlot, Toolbars},
    {"CompDefDepX1", &G::DepDefPlotX, Toolbars},
    {"CompAxialDepX1", &G::DepAxialPlotX, Toolbars},
    {"CompDefDep1", &G::DepDefPlot, Plain},
    {"CompDefDep", &G::DepDefPlot, Plain},
    {"CompMomDep1", &G::XMPlot, Plain},
    {"CompMomDep", &G::XMPlot, Plain},
    {"CompShear1", &G::ShearPlot, Plain},
    {"CompShear", &G::ShearPlot, Plain},
    {"CompSoil1", &G::SoilPlot, Plain},
    {"CompSoil", &G::SoilPlot, Plain},
    {"CompResDMV", &G::DepDMVPlot, Plain},
    {"CompDMV", &G::DepDMVPlot, Plain},
    {"CompDefDepY", &G::DepDefPlotY, Plain},
    {"CompDefDepZ", &G::DepDefPlotZ, Plain},
    {"CompMomDepZ", &G::XMPlotZ, Plain},
    {"CompMomDepY", &G::XMPlotY, Plain},
    {"CompShearY", &G::ShearPlotY, Plain},
    {"CompShearZ", &G::ShearPlotZ, Plain},
    {"CompSoilY", &G::SoilPlotY, Plain},
    {"CompSoilZ", &G::SoilPlotZ, Plain},
    {"CompPCLS1", &G::PCLS, Plain},
    {"CompPCLD1", &G::PCLD, Plain},
    {"CompPCLD", &G::PCLD, Plain},
    {"CompPCLR1", &G::PCLR, Plain},
    {"CompPCLR", &G::PCLR, Plain},
    {"CompPCMD1", &G::PCMD, Plain},
    {"CompPCMD", &G::PCMD, Plain},
    {"CompPCMR1", &G::PCMR, Plain},
    {"CompPCMR", &G::PCMR, Plain},
    {"PileCapVerticalLoadDeflection", &G::PCLDX, Plain},
    {"PileCapLoadLateralDeflectionY", &G::PCLDY, Plain},
    {"PileCapLoadLateralDeflectionZ", &G::PCLDZ, Plain},
    {"PileCapTorqueRotation", &G::PCMRX, ToolbarsNoFlag},
    {"PileCapMomentRotationY", &G::PCMRY, Plain},
    {"PileCapMomentRotationZ", &G::PCMRZ, Plain},
    {"PileCapK11vsDeflectionX", &G::K11DX, ToolbarsNoFlag},
    {"PileCapK22vsDeflectionY", &G::K22DY, ToolbarsNoFlag},
    {"PileCapK33vsRotationZ", &G::K33RZ, ToolbarsNoFlag},
    {"PileCapK33vsDeflectionZ", &G::K33DZ, ToolbarsNoFlag},
    {"PileCapK44vsRotationX", &G::K44RX, ToolbarsNoFlag},
    {"PileCapK55vsRotationY", &G::K55RY, ToolbarsNoFlag},
    {"PileCapK66vsRotationZ", &G::K66RZ, ToolbarsNoFlag},
};

} // namespace

// The table has static storage, so a caller may keep the span without copying the rows. The length
// follows from the rows, and a new row needs no count to be changed.
std::span<const TGraphCommand> GraphCommands() {
    return Commands;
}
