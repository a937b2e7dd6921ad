/*
 * Turns the lines of soil layers into the rectangles of a strip, and soil codes into hatches or
 * small bitmaps. LayerBoxes chooses between layers stacked over the full width and layers split by
 * a wall with ground of another height on its far side. Both ways turn depths into device rows
 * through TStripRows and pass them to AddBox, which drops boxes without area. SoilFill and
 * SoilPattern stand apart from that path and share no state with it; SoilPattern has bits just for
 * the codes that SoilFill answers with Pattern.
 */
#include "plots/SoilStrip.h"

#include "plots/GraphPlot.h"

#include <algorithm>
#include <cmath>

namespace {

int SoilCode(double x) {
    // Casting a NaN, an infinity or a value too large for int is undefined, so these become code
    // 0, which SoilFill leaves unfilled.
    if (!std::isfinite(x) || std::fabs(x) > 1e6)
        return 0;
    // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(x));
}

// The device row of a depth, held within the strip.
class TStripRows {
public:
    TStripRows(const TAxisMapping& map, const TPlotRect& strip) : fMap(map), fStrip(strip) {}
    int Row(double depth) const {
        // A depth that yMap cannot map counts as the top of the strip. The clamp needs Top <=
        // Bottom.
        const int y = fMap.Y(depth).value_or(fStrip.Top);
        return std::clamp(y, fStrip.Top, fStrip.Bottom);
    }

private:
    // Both members are references, so the mapping and the strip must outlive this object;
    // LayerBoxes uses it within one call.
    const TAxisMapping& fMap;
    const TPlotRect& fStrip;
};

// A box between two depths and two columns; nothing when it has no height.
void AddBox(std::vector<TLayerBox>& boxes, int left, int right, int top, int bottom, int code,
            std::string label = {}, bool wall = false) {
    // Depths may come in either order, for instance when a layer's bottom lies above its top.
    if (top > bottom)
        std::swap(top, bottom);
    if (top == bottom || left >= right)
        return;
    boxes.push_back(TLayerBox{TPlotRect{left, top, right, bottom}, code, wall, std::move(label)});
}

// The layers of the lines before `end` one after the other from LayersTop.
void StackedLayers(std::vector<TLayerBox>& boxes, std::span<const TLine> layers, int end,
                   double layersTop, const TStripRows& rows, const TPlotRect& strip) {
    // Holds the unrounded depth, not the device row, and carries on from one line to the next. A
    // point without a finite depth is skipped and leaves it alone, so the following layer starts
    // at the last finite bottom.
    double top = layersTop;
    for (int i = 0; i < end; ++i) {
        const TLine& line = layers[static_cast<std::size_t>(i)];
        const std::string label = line.LineName();
        for (const TFloatPoint& p : line.Points()) {
            if (!std::isfinite(p.y))
                continue;
            AddBox(boxes, strip.Left, strip.Right, rows.Row(top), rows.Row(p.y), SoilCode(p.x),
                   label);
            top = p.y;
        }
    }
}

// The layers beside the wall of line `wall`, the wall bar and the ground on
// its far side in line wall + 1.
void LayersBesideWall(std::vector<TLayerBox>& boxes, std::span<const TLine> layers, int wall,
                      double layersTop, const TStripRows& rows, const TPlotRect& strip) {
    // With Left 0 and a width of 100 the near side covers 0 to 41, the wall 40 to 59 and the far
    // side starts at 60, right edges excluded. The near box's outline at column 40 thus falls on
    // the wall's left edge.
    const int w = strip.Width();
    const int nearRight = strip.Left + 2 * w / 5 + 1;
    const int farLeft = strip.Left + 3 * w / 5;
    const TLine& wallLine = layers[static_cast<std::size_t>(wall)];
    const TLine& farLine = layers[static_cast<std::size_t>(wall) + 1];
    for (const TFloatPoint& p : wallLine.Points())
        if (std::isfinite(p.y))
            AddBox(boxes, strip.Left + 2 * w / 5, strip.Left + 3 * w / 5 - 1, rows.Row(layersTop),
                   rows.Row(p.y), 0, {}, true);
    for (int i = 0; i < wall; ++i) {
        const TLine& line = layers[static_cast<std::size_t>(i)];
        const TLine* before = i > 0 ? &layers[static_cast<std::size_t>(i) - 1] : nullptr;
        // Point j is read from this line, the line before and the far line, so the shortest of
        // them sets the limit.
        const int points =
            std::min({line.Count(), farLine.Count(), before ? before->Count() : line.Count()});
        for (int j = 0; j < points; ++j) {
            const double bottom = line.Data(j).y;
            const double top = before ? before->Data(j).y : layersTop;
            const double far = farLine.Data(j).y;
            if (!std::isfinite(bottom) || !std::isfinite(top) || !std::isfinite(far))
                continue;
            const int code = SoilCode(line.Data(j).x);
            const int b = rows.Row(bottom);
            // Larger depths lie deeper. For a later layer from 4 to 10, far ground at 12 leaves it
            // on the near side alone, at 6 gives a near box from 4 to 10 and a far one from 6 to
            // 10, and at 3 lets one box run across both sides.
            if (far > bottom) {
                AddBox(boxes, strip.Left, nearRight, rows.Row(top), b, code);
            } else if (i == 0) {
                AddBox(boxes, strip.Left, nearRight, rows.Row(layersTop), b, code);
                AddBox(boxes, farLeft, strip.Right - 1, rows.Row(far), b, code);
            } else if (far > top) {
                AddBox(boxes, strip.Left, nearRight, rows.Row(top), b, code);
                AddBox(boxes, farLeft, strip.Right, rows.Row(far), b, code);
            } else {
                AddBox(boxes, strip.Left, strip.Right - 1, rows.Row(top), b, code);
            }
        }
    }
}

} // namespace

std::vector<TLayerBox> LayerBoxes(std::span<const TLine> layers, const TSoilStripOptions& options,
                                  const TAxisMapping& yMap, const TPlotRect& strip) {
    std::vector<TLayerBox> boxes;
    if (layers.empty() || layers.front().Count() == 0 || !yMap.Valid())
        return boxes;
    const int count = static_cast<int>(layers.size());
    const int wall = options.WallLineCount;
    const TStripRows rows(yMap, strip);
    // A wall needs its line and the far ground's after it.
    if (options.ShowWall && wall > 0 && wall + 1 < count) {
        LayersBesideWall(boxes, layers, wall, options.LayersTop, rows, strip);
        return boxes;
    }
    const int end = wall > 0 ? std::min(wall, count) : count;
    StackedLayers(boxes, layers, end, options.LayersTop, rows, strip);
    return boxes;
}

TSoilFill SoilFill(int code) {
    switch (code) {
    case 1:
        return TSoilFill::BackwardDiagonal;
    case 2:
        return TSoilFill::ForwardDiagonal;
    case 3:
        return TSoilFill::Cross;
    case 4:
        return TSoilFill::DiagonalCross;
    case 5:
        return TSoilFill::Horizontal;
    case 6:
        return TSoilFill::Vertical;
    default:
        return code >= 7 && code <= 12 ? TSoilFill::Pattern : TSoilFill::None;
    }
}

namespace {

// Codes 7 to 12 in their screen weight: sand (scattered dots), gravel
// (small rings), clay (broken dashes), silt (dots between dashes), rock
// (courses of blocks) and organic soil (waves).
constexpr TSoilPattern kPatterns[6] = {
    {0x80, 0x00, 0x08, 0x00, 0x40, 0x00, 0x04, 0x00},
    {0x60, 0x90, 0x90, 0x60, 0x06, 0x09, 0x09, 0x06},
    {0xE0, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00},
    {0xE7, 0x00, 0x10, 0x00, 0x7E, 0x00, 0x01, 0x00},
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},
    {0x00, 0x31, 0x4A, 0x84, 0x00, 0x00, 0x00, 0x00},
};

std::uint8_t RotateRight(std::uint8_t row) {
    // The shift works on int, and the cast drops what passes bit 7: 0x81 gives 0x40 | 0x4080, cut
    // to 0xC0.
    return static_cast<std::uint8_t>((row >> 1) | (row << 7));
}

} // namespace

TSoilPattern SoilPattern(int code, bool printWeight) {
    if (code < 7 || code > 12)
        return TSoilPattern{};
    // The range check above keeps this index within 0 to 5.
    TSoilPattern pattern = kPatterns[code - 7];
    if (!printWeight)
        return pattern;
    // Each set pixel spreads to its right and lower neighbours, wrapping round
    // so that the pattern still tiles.
    TSoilPattern heavy{};
    for (std::size_t r = 0; r < pattern.size(); ++r) {
        const std::uint8_t row = static_cast<std::uint8_t>(pattern[r] | RotateRight(pattern[r]));
        // Combined with OR because the row above may already have spread into this one. A lone
        // 0x01 in row 7 becomes 0x81 in rows 7 and 0.
        heavy[r] = static_cast<std::uint8_t>(heavy[r] | row);
        heavy[(r + 1) % pattern.size()] =
            static_cast<std::uint8_t>(heavy[(r + 1) % pattern.size()] | row);
    }
    return heavy;
}
