/*
 * Keeps one replaceable callback per chart window and passes logical positions to it.
 */
#include "plots/ChartTracking.h"

#include <utility>

namespace {

TLabelPointWriter& Writer(TChartWindow window) {
    static TLabelPointWriter special;
    static TLabelPointWriter pushOver;
    return window == TChartWindow::Special ? special : pushOver;
}

} // namespace

TLabelPointWriter SetLabelPointWriter(TChartWindow window, TLabelPointWriter writer) {
    return std::exchange(Writer(window), std::move(writer));
}

void WriteLabelPoint(TChartWindow window, double x, double y) {
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (const TLabelPointWriter& writer = Writer(window))
        writer(x, y);
}
