#pragma once

#include <span>

class TLine;

// The logical window of a graph: x from Left to Right, y from Top to Bottom.
struct TFloatRect {
    double Left = 0;
    double Right = 0;
    double Top = 0;
    double Bottom = 0;
};

// A quotient of decimal values as the whole number it stands for when it
// lies that close to one: bounds and steps are decimals that binary
// fractions only approximate (-0.01 / 0.001 is not quite -10).
double NearWhole(double quotient);

// A window that spans both axes, so that points can be mapped into it. The
// bounds of a set whose range gives no nice step span nothing: the graph
// shows an empty frame.
bool SpansBothAxes(const TFloatRect& bounds);

// The nice step of a range r > 0: with d = log10(r), p = 10^floor(d) and
// m = d - floor(d), p/10 when m < log10(3), else p. A range of 2.5 gets steps
// of 0.1, a range of 40 steps of 10. 0 for a range that has none (not above
// 0, not finite, or beyond what a double holds).
double NiceStep(double range);

// The full window of a set of curves: the origin and every finite point of
// every curve (active or not, visible or not; only the active ones with
// activeOnly), equal limits widened by 0.01 each way, both limits moved
// outward to multiples of the axis's nice step. A point that is not finite
// takes no part. When an axis has no nice step the window spans nothing.
TFloatRect CurveBounds(std::span<const TLine> curves, bool activeOnly = false);
