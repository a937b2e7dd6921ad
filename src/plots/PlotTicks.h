#pragma once

#include "plots/PlotBounds.h"
#include "plots/PlotLayout.h"

#include <string>

// The ticks of one axis: a tick at every multiple i x Minor of the minor
// spacing for i from Start to Finish; every fifth (i a multiple of 5) is a
// major tick with a grid line and a label.
struct TTickAxis {
    double Minor = 0;
    int Start = 0;
    int Finish = 0;
};

struct TTicks {
    // False when the area holds no interval: no grid, ticks or labels.
    bool Any = false;
    TTickAxis X;
    TTickAxis Y;
};

// Major intervals along an area side: |length| div (k x H); k is 6 for a
// single graph and 4 for each of three. 0 when k x H is not above 0.
int TickIntervals(int length, int k, int H);

// The chart holder's major intervals along an area side: one every three
// quarters of an inch, |length| x 4 div (3 x pixelsPerInch); 0 without a
// resolution.
int ChartTickIntervals(int length, int pixelsPerInch);

// The major spacing of s, a range over its intervals: with r = 10^floor(log10 s)
// and t the whole part of s / r, r for t below 2, 2r for t of 2 to 4, 5r for
// 5 to 8, 10r above.
double MajorSpacing(double s);

// One axis from low to high with the given number of major intervals.
TTickAxis TickAxis(double low, double high, int intervals);

// The ticks of a graph area with its logical window, k and H as above.
TTicks TickSpacing(const TPlotRect& area, const TFloatRect& bounds, int k, int H);
// The ticks of a logical window with the given major intervals along x and y.
TTicks TickSpacingOf(const TFloatRect& bounds, int nx, int ny);

// The ticks of an axis that lie within low to high: a window zoomed far from
// the origin need not step through the ticks between.
TTickAxis VisibleTicks(const TTickAxis& axis, double low, double high);

// A tick label: the general number format with 4 significant digits and the
// user's decimal separator.
std::string TickLabel(double value);
// The plots' number format with the given significant digits.
std::string PlotNumberText(double value, int significantDigits);
