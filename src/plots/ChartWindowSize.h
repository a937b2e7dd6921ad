#pragma once

#include "plots/PlotLayout.h"

// The size rule of the chart windows and where their plot panel and the
// lines under it go, in client pixels.

// The least client size, 800 x 600, cut to the screen's available area.
TPlotPoint ChartLeastSize(int availableWidth, int availableHeight);

// A client size brought up to the least size.
TPlotPoint ChartWindowSize(int width, int height, TPlotPoint least);

struct TChartWindowLayout {
    // The panel that holds the plot, 160 from the left and 8 from the top.
    TPlotRect Panel;
    // The tops of the tracking line and of the minimum and maximum lines.
    int TrackingTop = 0;
    int MinimumTop = 0;
    int MaximumTop = 0;
};

// The panel width - 180 by height - 100, the tracking line 80 from the
// bottom, the minimum line 88 and the maximum line 72.
TChartWindowLayout ChartWindowLayout(int width, int height);
