/*
 * Works out client sizes and positions of the chart windows by plain pixel arithmetic, keeping no
 * state.
 */
#include "plots/ChartWindowSize.h"

#include <algorithm>

namespace {

constexpr TPlotPoint kLeastSize{800, 600};
constexpr int kPanelLeft = 160;
constexpr int kPanelTop = 8;

} // namespace

TPlotPoint ChartLeastSize(int availableWidth, int availableHeight) {
    // An available width of 1024 gives 800, 640 gives 640, and a negative one gives 0.
    return {std::min(kLeastSize.X, std::max(availableWidth, 0)),
            std::min(kLeastSize.Y, std::max(availableHeight, 0))};
}

TPlotPoint ChartWindowSize(int width, int height, TPlotPoint least) {
    return {std::max(width, least.X), std::max(height, least.Y)};
}

TChartWindowLayout ChartWindowLayout(int width, int height) {
    TChartWindowLayout layout;
    // At 800 x 600 the panel spans 160 to 780 and 8 to 508.
    layout.Panel = TPlotRect{kPanelLeft, kPanelTop, kPanelLeft + width - 180, kPanelTop + height - 100};
    layout.TrackingTop = height - 80;
    layout.MinimumTop = height - 88;
    layout.MaximumTop = height - 72;
    return layout;
}
