/*
 * Computes the window shown after zooming in on a dragged band or out around a point. Each axis is
 * handled alone as a low-high span and then shifted back inside the full range.
 */
#include "plots/PlotZoom.h"

#include "plots/PlotMapping.h"
#include "plots/PlotTicks.h"

#include <algorithm>

namespace {

struct TSpan {
    double Low = 0;
    double High = 0;
};

// A window of the same width moved to lie within the full range: one
// starting before it starts at its low end, one ending past it ends at its
// high end.
TSpan ShiftedInside(TSpan window, TSpan full) {
    const double width = window.High - window.Low;
    if (window.Low < full.Low)
        return {full.Low, full.Low + width};
    if (window.High > full.High)
        return {full.High - width, full.High};
    return window;
}

TSpan ZoomAxisIn(TSpan full, double a, double b, double limit) {
    TSpan window{std::min(a, b), std::max(a, b)};
    const double range = full.High - full.Low;
    // The limit is measured against the full range, so repeated zooms cannot pass it. With a range
    // of 100 and a limit of 20, a band from 50 to 51 widens about its middle to 48 to 53.
    if (range > limit * (window.High - window.Low)) {
        const double middle = (window.Low + window.High) / 2;
        const double half = range / (2 * limit);
        window = {middle - half, middle + half};
    }
    return ShiftedInside(window, full);
}

TSpan ZoomAxisOut(TSpan full, TSpan current, double at) {
    // The current width is taken as the new half width, which doubles the view: 40 to 50 around 45
    // becomes 35 to 55. The cap at half the range keeps the window no wider than the full one.
    const double half = std::min(current.High - current.Low, (full.High - full.Low) / 2);
    return ShiftedInside({at - half, at + half}, full);
}

TFloatRect FromSpans(TSpan x, TSpan y) {
    return TFloatRect{x.Low, x.High, y.Low, y.High};
}

} // namespace

TFloatRect ZoomIn(const TFloatRect& full, TFloatPoint a, TFloatPoint b, double limit) {
    return FromSpans(ZoomAxisIn({full.Left, full.Right}, a.x, b.x, limit),
                     ZoomAxisIn({full.Top, full.Bottom}, a.y, b.y, limit));
}

TFloatRect ZoomOut(const TFloatRect& full, const TFloatRect& current, TFloatPoint at) {
    return FromSpans(ZoomAxisOut({full.Left, full.Right}, {current.Left, current.Right}, at.x),
                     ZoomAxisOut({full.Top, full.Bottom}, {current.Top, current.Bottom}, at.y));
}

TPlotPoint ClampInto(const TPlotRect& area, TPlotPoint point) {
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires;
    // an inverted area collapses to its Left or Top.
    return TPlotPoint{std::clamp(point.X, area.Left, std::max(area.Left, area.Right)),
                      std::clamp(point.Y, area.Top, std::max(area.Top, area.Bottom))};
}

std::optional<TFloatRect> ZoomBand(const TPlotRect& area, const TFloatRect& current,
                                   const TFloatRect& full, bool xOnTop, TPlotPoint origin,
                                   TPlotPoint release, double limit) {
    // A drag without width or height, such as a plain click, is no band.
    if (release.X == origin.X || release.Y == origin.Y)
        return std::nullopt;
    const TAxisMapping map{area, current, xOnTop};
    if (!map.Valid())
        return std::nullopt;
    // Clamping may bring the end level with the origin; ZoomIn then widens the empty span to the
    // limit.
    const TPlotPoint end = ClampInto(area, release);
    return ZoomIn(full, map.Logical(origin.X, origin.Y), map.Logical(end.X, end.Y), limit);
}

std::string PointerReadOut(const std::string& caption, TFloatPoint point) {
    return caption + " X: " + PlotNumberText(point.x, 5) + " Y: " + PlotNumberText(point.y, 5);
}
