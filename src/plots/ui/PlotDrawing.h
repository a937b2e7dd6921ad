#pragma once

#include "plots/PlotLayout.h"
#include "plots/PlotScene.h"

class QPainter;

// Draws a plot on any device (the window, a printer page, a picture) with the
// layout of area: white background; for a surface smaller than an inch
// either way nothing more; then the titles, the ticks, grid lines and tick
// labels of each graph, the curves with their markers, the soil-layer strip,
// the frames and, with PrintLegend, the legend. A graph whose logical window
// spans nothing shows its empty frame.
void DrawPlot(QPainter& painter, const TPlotScene& scene, const TDrawArea& area);
