/*
 * Maps points between a graph's logical window and its device area, in both directions.
 * LogicalPointAt picks the graph under the position and leaves the arithmetic to TAxisMapping.
 */
#include "plots/PlotMapping.h"

#include "platform/PixelRound.h"

std::optional<int> TAxisMapping::X(double x) const {
    // The offset is rounded, not the final position: an offset of 2.5 goes to 2 and gives 13 for a
    // Left of 11, where rounding 13.5 would give 14.
    const std::optional<int> dx = RoundPixel(OffsetX(x));
    return dx ? std::optional<int>(Area.Left + *dx) : std::nullopt;
}

std::optional<int> TAxisMapping::Y(double y) const {
    const std::optional<int> dy = RoundPixel(OffsetY(y));
    if (!dy)
        return std::nullopt;
    return XOnTop ? Area.Top + *dy : Area.Bottom - *dy;
}

TFloatPoint TAxisMapping::Logical(int X, int Y) const {
    // An empty area would make the divisions below infinite or NaN. Y is not checked, so a
    // position above or below the area is extrapolated.
    if (X < Area.Left || X > Area.Right || Area.Width() == 0 || Area.Height() == 0)
        return {};
    const double tx = static_cast<double>(X - Area.Left) / Area.Width();
    const double ty = XOnTop ? static_cast<double>(Y - Area.Top) / Area.Height()
                             : static_cast<double>(Area.Bottom - Y) / Area.Height();
    return {Bounds.Left + tx * (Bounds.Right - Bounds.Left),
            Bounds.Top + ty * (Bounds.Bottom - Bounds.Top)};
}

TFloatPoint LogicalPointAt(const TDrawArea& area, const TFloatRect (&bounds)[3], bool showThree,
                           bool xOnTop, int X, int Y) {
    if (!showThree)
        return TAxisMapping{area.GraphArea, bounds[0], xOnTop}.Logical(X, Y);
    const TPlotRect* areas[3] = {&area.GraphArea1, &area.GraphArea2, &area.GraphArea3};
    for (int g = 0; g < 3; ++g)
        if (X >= areas[g]->Left && X <= areas[g]->Right)
            return TAxisMapping{*areas[g], bounds[g], xOnTop}.Logical(X, Y);
    return {};
}
