#include "plots/ResultGraphs.h"

std::vector<TGraphPlot*> TResultGraphs::All() {
    return {&DepDefPlot,  &XMPlot,     &ShearPlot,     &SoilPlot,      &DepDefPlotX,
            &DepAxialPlotX, &DepDefPlotY, &DepDefPlotZ, &XMPlotZ,      &XMPlotY,
            &ShearPlotY,  &ShearPlotZ, &SoilPlotY,     &SoilPlotZ,     &EIPlotZ,
            &EIPlotY,     &EIPlot,     &DepDMVPlot,    &DepDyMzVyPlot, &DepDzMyVzPlot,
            &PYPlot,      &LSPlot,     &TRPlot,        &PYPlot1,       &LSPlot1,
            &TRPlot1,     &PCLDX,      &PCLDY,         &PCLDZ,         &PCMRX,
            &PCMRY,       &PCMRZ,      &K11DX,         &K22DY,         &K33DZ,
            &K44RX,       &K55RY,      &K66RZ,         &PCLS,          &PCLD,
            &PCLR,        &PCMD,       &PCMR,          &K33RZ,         &PMTRX,
            &AxialLoadMomentTop, &AxialLoadMomentTopZ, &AxialLoadMomentTopY,
            &SpecialPlot, &PushOverPlot};
}

TGraphPlot* TResultGraphs::ByTag(int tag) {
    if (tag <= 0)
        return nullptr;
    for (TGraphPlot* graph : All())
        if (graph->Tag() == tag)
            return graph;
    return nullptr;
}
