#pragma once

#include "plots/GraphPlot.h"

#include <string>
#include <vector>

// The fifty result graphs of the main window, filled by the results reading.
// Tag numbers a graph for the main window's record of open plot windows; a
// graph whose Tag is 0 is not recorded.
struct TResultGraphs {
    // Along the piles.
    TGraphPlot DepDefPlot{"DepDefPlot", 17, "Deflection vs Distance"};
    TGraphPlot XMPlot{"XMPlot", 18, "Moment vs Distance"};
    TGraphPlot ShearPlot{"ShearPlot", 19, "Shear vs Distance"};
    TGraphPlot SoilPlot{"SoilPlot", 20, "Soil Reaction vs Distance"};
    TGraphPlot DepDefPlotX{"DepDefPlotX", 21, "Deflection x dir vs Distance"};
    TGraphPlot DepAxialPlotX{"DepAxialPlotX", 22, "Axial Force vs Distance"};
    TGraphPlot DepDefPlotY{"DepDefPlotY", 7, "Deflection y dir vs Distance"};
    TGraphPlot DepDefPlotZ{"DepDefPlotZ", 8, "Deflection z dir vs Distance"};
    TGraphPlot XMPlotZ{"XMPlotZ", 9, "Moment z dir vs Distance"};
    TGraphPlot XMPlotY{"XMPlotY", 10, "Moment y dir vs Distance"};
    TGraphPlot ShearPlotY{"ShearPlotY", 11, "Shear y dir vs Distance"};
    TGraphPlot ShearPlotZ{"ShearPlotZ", 12, "Shear z dir vs Distance"};
    TGraphPlot SoilPlotY{"SoilPlotY", 13, "Soil Reaction y dir vs Distance"};
    TGraphPlot SoilPlotZ{"SoilPlotZ", 14, "Soil Reaction z dir vs Distance"};
    TGraphPlot EIPlotZ{"EIPlotZ", 15, "EI z dir vs Distance"};
    TGraphPlot EIPlotY{"EIPlotY", 16, "EI y dir vs Distance"};
    TGraphPlot EIPlot{"EIPlot", 41, "EI z dir vs Distance"};
    TGraphPlot DepDMVPlot{"DepDMVPlot", 0, "Deflec., Moment, Shear  vs Distance"};
    TGraphPlot DepDyMzVyPlot{"DepDyMzVyPlot", 0, "Deflec. y , Moment z, Shear y  vs Distance"};
    TGraphPlot DepDzMyVzPlot{"DepDzMyVzPlot", 0, "Deflec. z , Moment y, Shear z  vs Distance"};
    // Generated and user-defined curves.
    TGraphPlot PYPlot{"PYPlot", 1, "PY Curves"};
    TGraphPlot LSPlot{"LSPlot", 2, "Axial Load vs. Displacement"};
    TGraphPlot TRPlot{"TRPlot", 3, "Torque vs. Rotation"};
    TGraphPlot PYPlot1{"PYPlot1", 4, "User Defined PY Curves"};
    TGraphPlot LSPlot1{"LSPlot1", 5, "User Defined Axial Load vs. Displacement"};
    TGraphPlot TRPlot1{"TRPlot1", 6, "User Defined Torque vs. Rotation"};
    // Pile-cap response.
    TGraphPlot PCLDX{"PCLDX", 23, "Pile-Cap Load X vs Deflection X"};
    TGraphPlot PCLDY{"PCLDY", 24, "Pile-Cap Load Y vs Deflection Y"};
    TGraphPlot PCLDZ{"PCLDZ", 25, "Pile-Cap Load Z vs Deflection Z"};
    TGraphPlot PCMRX{"PCMRX", 26, "Pile-Cap Moment X vs Rotation X"};
    TGraphPlot PCMRY{"PCMRY", 27, "Pile-Cap Moment Y vs Rotation Y"};
    TGraphPlot PCMRZ{"PCMRZ", 28, "Pile-Cap Moment Z vs Rotation Z"};
    // Pile-cap stiffness.
    TGraphPlot K11DX{"K11DX", 29, "Pile-Cap K11 vs Deflection X"};
    TGraphPlot K22DY{"K22DY", 30, "Pile-Cap K22 vs Deflection Y"};
    TGraphPlot K33DZ{"K33DZ", 31, "Pile-Cap K33 vs Deflection Z"};
    TGraphPlot K44RX{"K44RX", 32, "Pile-Cap K44 vs Rotation X"};
    TGraphPlot K55RY{"K55RY", 33, "Pile-Cap K55 vs Rotation Y"};
    TGraphPlot K66RZ{"K66RZ", 34, "Pile-Cap K66 vs Rotation Z"};
    // Pile-cap response of 2-D models.
    TGraphPlot PCLS{"PCLS", 42, "Vertical Load vs Displacement"};
    TGraphPlot PCLD{"PCLD", 43, "Pile-Cap Load vs Deflection"};
    TGraphPlot PCLR{"PCLR", 44, "Pile-Cap Load vs Rotation"};
    TGraphPlot PCMD{"PCMD", 45, "Pile-Cap Moment vs Deflection"};
    TGraphPlot PCMR{"PCMR", 46, "Pile-Cap Moment vs Rotation"};
    TGraphPlot K33RZ{"K33RZ", 47, "Pile-Cap K33 vs Rotation Z"};
    TGraphPlot PMTRX{"PMTRX", 0, "Pile-Cap Torque vs Rotation"};
    // Pile heads.
    TGraphPlot AxialLoadMomentTop{"AxialLoadMomentTop", 0, "Pile Axial Load vs Top Moment"};
    TGraphPlot AxialLoadMomentTopZ{"AxialLoadMomentTopZ", 0, "Pile Axial Load vs Top Moment Z"};
    TGraphPlot AxialLoadMomentTopY{"AxialLoadMomentTopY", 0, "Pile Axial Load vs Top Moment Y"};
    // Filled for the special-plot and push-over windows.
    TGraphPlot SpecialPlot{"SpecialPlot", 0, ""};
    TGraphPlot PushOverPlot{"PushOverPlot", 0, ""};

    // The graphs with their axis titles, unit tokens and curve names.
    TResultGraphs();
    TResultGraphs(const TResultGraphs&) = delete;
    TResultGraphs& operator=(const TResultGraphs&) = delete;

    // All fifty, in the order above.
    std::vector<TGraphPlot*> All();
    // The graph of a Tag above 0; nullptr for none.
    TGraphPlot* ByTag(int tag);
    // The graph of a component name; nullptr for none.
    TGraphPlot* ByName(const std::string& name);
    // The twenty graphs along the piles, the three-graph plots last.
    std::vector<TGraphPlot*> AlongPiles();
};

// The unit labels of the graphs for the model: Units 2 in SI models, else
// 1; the graphs along the piles count forces in kips ("F1") when the model
// shows its loads in kips, as their values then are, in pounds ("F")
// otherwise. The other graphs hold values in the model's own units.
void AdjustLoadGraphs(TResultGraphs& graphs, bool kips, bool si);

// The name of the selection in the graphs' user captions, empty when the
// captions carry none (show false); and whether their windows open with no
// more than 20 active curves (the option "Limit Active Curves on Graphs
// (20)").
void SetLoadCaseCombStr(TResultGraphs& graphs, const std::string& LoadCaseCombStr, bool show,
                        bool limitActive);

// The line the graphs along the piles show while they have nothing to draw.
void SetEmptyTexts(TResultGraphs& graphs, const std::string& text);
