#pragma once

#include "plots/PlotLayout.h"
#include "plots/PlotMapping.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TLine;

// The soil-layer strip beside a graph. Each point of a layer line is one
// layer: its x holds the soil code that chooses the fill, its y the depth of
// the layer's bottom; the first layer starts at LayersTop, every later one at
// the bottom of the one before, and each is labelled with its line's
// LineName. When WallLineCount is above 0 the layer line of that index is the
// wall and the line after it the ground on the far side; neither is drawn as
// layers. While the wall is shown each line before the wall is one layer (its
// point j at position j), cut where the ground on the far side is higher,
// beside a grey bar down to the wall's depth; layers beside a wall carry no
// label. Deeper means a larger y.

struct TSoilStripOptions {
    int WallLineCount = 0;
    bool ShowWall = false;
    double LayersTop = 0;
};

// One rectangle of the strip, its right and bottom edges excluded (its
// outline runs on Left and Top and on Right - 1 and Bottom - 1).
struct TLayerBox {
    TPlotRect Rect;
    // The soil code of its fill; the wall has none.
    int Code = 0;
    bool Wall = false;
    std::string Label;
};

// The rectangles of the strip, in drawing order; depths map through yMap and
// are held within the strip. Nothing without a layer line or without a point
// in layer line 0.
std::vector<TLayerBox> LayerBoxes(std::span<const TLine> layers, const TSoilStripOptions& options,
                                  const TAxisMapping& yMap, const TPlotRect& strip);

// How a soil code is filled: codes 1 to 6 hatch (backward diagonal, forward
// diagonal, cross, diagonal cross, horizontal, vertical), codes 7 to 12 one
// of six patterns of our own, any other code nothing.
enum class TSoilFill {
    None,
    BackwardDiagonal,
    ForwardDiagonal,
    Cross,
    DiagonalCross,
    Horizontal,
    Vertical,
    Pattern,
};
TSoilFill SoilFill(int code);

// The 8 x 8 pattern of a code of 7 to 12, one byte a row from the top, the
// highest bit on the left, a set bit black; in the print weight its strokes
// are a pixel heavier. All clear for other codes.
using TSoilPattern = std::array<std::uint8_t, 8>;
TSoilPattern SoilPattern(int code, bool printWeight);
