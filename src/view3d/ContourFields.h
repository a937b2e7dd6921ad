#pragma once

#include <string>

// The four fields of a contour range and the rules that keep them tied by
// increment = (maximum - minimum) / divisions. The contour windows hold one
// such set as their working values; each rule says whether the view's range
// takes the change.
struct TContourRange {
    double Min = 0.0;
    double Max = 0.0;
    double Inc = 0.0;
    int Div = 10;
};

// The most divisions a legend is given: the spin button's end, and the
// limit on typed and computed counts, so that a tiny increment cannot grow
// the legend without bound.
inline constexpr int kMaxContourDivisions = 100;

// A new minimum or maximum: the increment follows from the division count.
void ApplyContourMinimum(TContourRange& range, double value);
void ApplyContourMaximum(TContourRange& range, double value);
// A typed division count: refused (false, nothing changed) below 1 or above
// the limit; otherwise the increment follows.
bool ApplyContourDivisions(TContourRange& range, int divisions);
// A typed increment: the working increment takes it (the spin button steps
// from it); the range takes it only when the division count it gives,
// rounded half to even, is 1 to the limit: an increment of 0, one larger
// than twice the range or of the opposite sign is refused (false).
bool ApplyContourIncrement(TContourRange& range, double value);
// The divisions spin button: one up or down, within 1 and the limit.
int StepContourDivisions(int divisions, bool up);

// How the fields write a value: general format, up to 15 significant digits.
std::string ContourFieldText(double value);

// The quantity a stored index chooses in a list of count items: the first
// when the index lies outside it.
int ContourQuantityIndex(int stored, int count);

// The decimals of the values format: the up-down's range.
inline constexpr int kMinValueDecimals = 0;
inline constexpr int kMaxValueDecimals = 10;
bool ValueDecimalsAllowed(int decimals);
// "The number of decimals must be from 0 to 10."
std::string ValueDecimalsRangeMessage();
// The decimals spin button: down while above 1, up while below 10.
int StepValueDecimals(int decimals, bool up);
