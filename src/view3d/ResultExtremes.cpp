/*
 * Sets up empty extremes sets, tells which pile quantities have a minimum, and words an extreme
 * for display.
 */
#include "view3d/ResultExtremes.h"

#include "platform/Numbers.h"

#include <cmath>

namespace {

template <class T> void Fill(TQuantityTable<T>& table, T value) {
    for (auto& row : table)
        row.fill(value);
}

} // namespace

TCapExtremes::TCapExtremes() {
    // The values stay 0, so only the position -1 tells an empty entry from a real extreme of 0.
    for (auto* table : {&MaxNode, &MinNode, &MaxPlate, &MinPlate, &MaxPoint, &MinPoint})
        Fill(*table, -1);
}

TBeamExtremes::TBeamExtremes() {
    for (auto* table : {&MaxBeam, &MinBeam, &MaxStation, &MinStation})
        Fill(*table, -1);
}

bool PileQuantityHasMinimum(int q, bool twoD) {
    if (twoD)
        return true;
    return q != 3 && q != 6 && q != 9 && q != 13;
}

std::string ExtremeLabel(bool maximum, double v, const char* item, int n) {
    if (n <= 0 || !std::isfinite(v))
        return {};
    // With a decimal point, 12.5, ", Pile: " and 3 give "Max: 12.5, Pile: 3".
    return (maximum ? "Max: " : "Min: ") +
           FloatToTextGeneral(v, 15, UserNumberFormat().DecimalSeparator) + item +
           std::to_string(n);
}
