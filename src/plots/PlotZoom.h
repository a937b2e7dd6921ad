#pragma once

#include "plots/GraphData.h"
#include "plots/PlotBounds.h"
#include "plots/PlotLayout.h"

#include <optional>
#include <string>

// Zooming a plot window with the mouse, and its pointer read-out. A window
// zooms within the full logical window its graph had when it opened.

// How much narrower than the full range a zoomed window may be: a plot
// window's, and the chart holder's, which may zoom far into its curves.
inline constexpr double kPlotZoomLimit = 20;
inline constexpr double kChartZoomLimit = 1000000;

// The window of a zoom band between two logical corners: their range on
// each axis, but never narrower than the full range / limit (then that wide,
// centred on the band's middle), and shifted to lie within the full range.
TFloatRect ZoomIn(const TFloatRect& full, TFloatPoint a, TFloatPoint b,
                  double limit = kPlotZoomLimit);

// Zooming out around a logical point: on each axis a window twice the
// current width (at most the full range) centred on the point, shifted to
// lie within the full range.
TFloatRect ZoomOut(const TFloatRect& full, const TFloatRect& current, TFloatPoint at);

// A device position held inside an area, its edges included.
TPlotPoint ClampInto(const TPlotRect& area, TPlotPoint point);

// The window a band dragged from origin to release gives a single graph of
// the area and window (the full window as the limit): nothing when the
// release shares x or y with the origin; the release is held inside the area
// first.
std::optional<TFloatRect> ZoomBand(const TPlotRect& area, const TFloatRect& current,
                                   const TFloatRect& full, bool xOnTop, TPlotPoint origin,
                                   TPlotPoint release, double limit = kPlotZoomLimit);

// The window's title while the pointer is over it: the caption, " X: ", x,
// " Y: " and y with 5 significant digits.
std::string PointerReadOut(const std::string& caption, TFloatPoint point);
