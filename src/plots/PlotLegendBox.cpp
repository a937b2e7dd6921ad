/*
 * Sizes the legend and holds it within the client area. Both the moved and the dragged legend are
 * clamped by Within, one axis at a time and without changing the size.
 */
#include "plots/PlotLegendBox.h"

#include <algorithm>

namespace {

// A position from pos within 0 and room, room winning below 0.
int Within(int pos, int room) {
    // The outer max must be the one against 0: a legend 20 pixels wider than the window has room
    // -20 and lands at 0, its left part visible.
    return std::max(0, std::min(pos, room));
}

} // namespace

TLegendFont LegendFontFor(int sizeFont, int legendFont) {
    // Factor 12 and font 11 give 132 / 10 = 13 points, and rows of 39 / 2 = 19 pixels.
    const int points = sizeFont * legendFont / 10;
    return TLegendFont{points, points * 3 / 2};
}

int LegendHeight(int rowHeight, int rows) {
    return rowHeight * rows + 3;
}

int LegendWidth(int current, int widestRow, int pixelsPerInch) {
    return std::max(current, widestRow + pixelsPerInch / 4);
}

TPlotRect LegendAtBottomRight(const TPlotRect& graphArea, int width, int height) {
    return TPlotRect{graphArea.Right - width, graphArea.Bottom - height, graphArea.Right,
                     graphArea.Bottom};
}

TPlotRect LegendInside(const TPlotRect& legend, int clientWidth, int clientHeight) {
    const int left = Within(legend.Left, clientWidth - legend.Width());
    const int top = Within(legend.Top, clientHeight - legend.Height());
    return TPlotRect{left, top, left + legend.Width(), top + legend.Height()};
}

TPlotPoint DraggedLegend(TPlotPoint pointer, TPlotPoint grip, int width, int height,
                         int clientWidth, int clientHeight) {
    return TPlotPoint{Within(pointer.X - grip.X, clientWidth - width),
                      Within(pointer.Y - grip.Y, clientHeight - height)};
}
