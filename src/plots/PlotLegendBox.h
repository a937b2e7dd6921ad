#pragma once

#include "plots/PlotLayout.h"

// The size and place of a plot window's on-screen legend, in the window's
// pixels. Integer divisions truncate toward zero.

// The legend's width before its rows widen it.
inline constexpr int kLegendLeastWidth = 21;

struct TLegendFont {
    // The font's size in points.
    int Points = 11;
    // The height of one row in pixels.
    int RowHeight = 16;
};

// The legend's font for the text size factor (tenths) and the graph's
// LegendFont (points at factor 10): sizeFont x legendFont / 10 points, rows
// one and a half times that.
TLegendFont LegendFontFor(int sizeFont, int legendFont);

// The height of a legend of the given rows: the rows and 3 pixels of border.
int LegendHeight(int rowHeight, int rows);

// The width a legend needs: its current width, grown where the widest row
// text (followed by " *") and a quarter inch need more.
int LegendWidth(int current, int widestRow, int pixelsPerInch);

// The legend with its bottom right corner on that of the graph area.
TPlotRect LegendAtBottomRight(const TPlotRect& graphArea, int width, int height);

// The legend moved inside a client area: past the right edge it moves left
// to end there, then a negative left becomes 0; the same for the bottom and
// the top.
TPlotRect LegendInside(const TPlotRect& legend, int clientWidth, int clientHeight);

// The legend's top left while it is dragged by the grip point inside it,
// held within the client area.
TPlotPoint DraggedLegend(TPlotPoint pointer, TPlotPoint grip, int width, int height,
                         int clientWidth, int clientHeight);
