#pragma once

// What an entry field (TDataEdit) keeps of a number written into it: the text
// it shows, read back. Computations that write each result into a field and
// read it back before the next step carry this precision.

// Significant digits of the shown text.
inline constexpr int kEntryDigits = 8;
// The bound of a field without bounds of its own; an infinite value becomes
// the bound of its sign, so that a field never shows "INF".
inline constexpr double kEntryLimit = 1.1897314953572317e100;

// The value a field without bounds of its own shows for value: within
// -kEntryLimit..kEntryLimit and rounded to kEntryDigits significant digits.
// NaN, which a field does not take, is returned as it is.
double ShownEntryValue(double value);
