#pragma once

class TGraphPlot;

// The graph that the chart windows have filled for their request and then
// convert: the main window's SpecialPlot once it registers it, until then
// one kept here, so that a window works without the main window (its tests).
TGraphPlot& SpecialPlotGraph();
// Registers the main window's graph; nullptr goes back to the one kept here.
void SetSpecialPlotGraph(TGraphPlot* graph);
