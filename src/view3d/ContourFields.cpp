/*
 * Keeps a contour range's minimum, maximum, increment and division count in step as one of them is
 * edited, and supplies the limits, steps and texts of the fields. A new end or division count
 * recomputes the increment, while a new increment recomputes the division count.
 */
#include "view3d/ContourFields.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace {

// A range loaded before its first default has no divisions yet.
void FollowIncrement(TContourRange& range) {
    if (range.Div >= 1)
        range.Inc = (range.Max - range.Min) / range.Div;
}

} // namespace

void ApplyContourMinimum(TContourRange& range, double value) {
    range.Min = value;
    FollowIncrement(range);
}

void ApplyContourMaximum(TContourRange& range, double value) {
    range.Max = value;
    FollowIncrement(range);
}

bool ApplyContourDivisions(TContourRange& range, int divisions) {
    if (divisions < 1 || divisions > kMaxContourDivisions)
        return false;
    range.Div = divisions;
    FollowIncrement(range);
    return true;
}

bool ApplyContourIncrement(TContourRange& range, double value) {
    range.Inc = value;
    if (value == 0.0)
        return false;
    // For a range of 0 to 10, an increment of 4 gives 2.5, which rounds to 2 divisions.
    const double count = (range.Max - range.Min) / value;
    // A tiny increment can overflow to infinity. A NaN would pass both comparisons below and reach
    // the integer cast, so it has to stop here.
    if (!std::isfinite(count))
        return false;
    // Halves to even, whatever rounding mode the process was left in.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(count);
    // The caller's rounding mode is put back before any return, so the change does not leak into
    // other arithmetic.
    std::fesetround(mode);
    if (rounded < 1.0 || rounded > kMaxContourDivisions)
        return false;
    range.Div = static_cast<int>(rounded);
    return true;
}

int StepContourDivisions(int divisions, bool up) {
    if (up)
        return divisions >= kMaxContourDivisions ? kMaxContourDivisions : divisions + 1;
    // A count already above the limit comes down to the limit at once: 150 steps to 100, not 149.
    return divisions <= 1 ? 1 : std::min(divisions - 1, kMaxContourDivisions);
}

std::string ContourFieldText(double value) {
    if (!std::isfinite(value))
        return "0";
    return FloatToTextGeneral(value, 15, UserNumberFormat().DecimalSeparator);
}

int ContourQuantityIndex(int stored, int count) {
    return stored >= 0 && stored < count ? stored : 0;
}

bool ValueDecimalsAllowed(int decimals) {
    return decimals >= kMinValueDecimals && decimals <= kMaxValueDecimals;
}

std::string ValueDecimalsRangeMessage() {
    return "The number of decimals must be from " + IntToText(kMinValueDecimals) + " to " +
           IntToText(kMaxValueDecimals) + ".";
}

int StepValueDecimals(int decimals, bool up) {
    if (up)
        return decimals < kMaxValueDecimals ? decimals + 1 : decimals;
    // The button stops at 1, though a typed 0 passes ValueDecimalsAllowed.
    return decimals > 1 ? decimals - 1 : decimals;
}
