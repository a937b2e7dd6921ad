#pragma once

#include <functional>

// Where the chart holder reports the pointer's logical position: the
// tracking line of the special-plot window and of the push-over window, each
// registered by its window. A holder reports to the windows whose flag it
// carries, the special-plot window first.
enum class TChartWindow { Special, PushOver };

using TLabelPointWriter = std::function<void(double x, double y)>;

// Registers a window's writer (an empty one removes it) and returns the
// previous one.
TLabelPointWriter SetLabelPointWriter(TChartWindow window, TLabelPointWriter writer);
// Reports to the window's writer; nothing while none is registered.
void WriteLabelPoint(TChartWindow window, double x, double y);
