#pragma once

#include "plots/PlotLayout.h"
#include "view3d/PictureLayout.h"

// The layouts of a plot printed on a page and saved as a picture.

// The drawing's bounds on a printed page, in printer pixels from the
// printable area's top left: the margins (thousandths of an inch, measured
// from the paper's edges) turned into pixels at the printer's resolution,
// each at least the unprintable border of its side.
TPlotRect PrintBounds(const TPageMargins& margins, const TPrinterPage& page);

// The layout of a printed page within the bounds: the graph area leaves the
// room of the axis labels and titles on the left and on the side of the x
// labels only, a user caption a quarter inch at the top or half an inch at
// the bottom; then the soil strip and the three graphs. H is the text height
// at the printer's resolution. The legend is drawn, the soil patterns in
// their print weight.
TDrawArea PrintLayout(const TLayoutOptions& options, const TPlotRect& bounds, TPlotPoint ppi,
                      int H);

// The layout of a picture of the given pixels at a resolution: the window's
// layout at that resolution, with the legend drawn.
TDrawArea PictureLayout(const TLayoutOptions& options, int width, int height, TPlotPoint ppi,
                        int H);
