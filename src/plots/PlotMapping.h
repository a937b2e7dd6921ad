#pragma once

#include "plots/GraphData.h"
#include "plots/PlotBounds.h"
#include "plots/PlotLayout.h"

#include <optional>

// The mapping between a graph's logical window and its device area. x grows
// to the right; y grows downward with XOnTop (depth plots), upward without.
// A device position is the area's edge plus the nearest whole pixel, halves
// going to the even one.
struct TAxisMapping {
    TPlotRect Area;
    TFloatRect Bounds;
    bool XOnTop = true;

    // Points can be mapped: the bounds span both axes.
    bool Valid() const { return SpansBothAxes(Bounds); }
    // Device pixels per logical unit along x and y.
    double ScaleX() const { return Area.Width() / (Bounds.Right - Bounds.Left); }
    double ScaleY() const { return Area.Height() / (Bounds.Bottom - Bounds.Top); }
    // The distance of the device position from the area's Left edge, and
    // from its Top (XOnTop) or Bottom edge, before rounding.
    double OffsetX(double x) const { return (x - Bounds.Left) * ScaleX(); }
    double OffsetY(double y) const { return (y - Bounds.Top) * ScaleY(); }
    // The device position before rounding.
    double ExactX(double x) const { return Area.Left + OffsetX(x); }
    double ExactY(double y) const {
        return XOnTop ? Area.Top + OffsetY(y) : Area.Bottom - OffsetY(y);
    }
    // Rounded and held far outside any device (never a range error);
    // nothing for a value that is not finite.
    std::optional<int> X(double x) const;
    std::optional<int> Y(double y) const;
    // The logical point of a device position; (0, 0) for an x outside the area.
    TFloatPoint Logical(int X, int Y) const;
};

// The logical point under a device position of a drawing: with ShowThree in
// the graph whose horizontal span holds X, (0, 0) in a gap or outside.
TFloatPoint LogicalPointAt(const TDrawArea& area, const TFloatRect (&bounds)[3], bool showThree,
                           bool xOnTop, int X, int Y);
