#pragma once

#include <string>

// The text of a number in every value label and legend of the 3D view, with
// "." as decimal separator whatever the user's locale. numbermode 0
// (automatic): 3 decimals for 0.001 < |Value| < 100000, else the exponent
// form with 4 significant digits ("1.000E+05", zero included); 1 (fixed):
// numberdigits decimals, of at most 10 significant digits (numberdigits + 2
// above 8 decimals); 2 (scientific): the exponent form with numberdigits + 1
// significant digits. The fixed form falls back to the exponent form when the
// integer part has more digits than the significant ones. Any other mode
// gives an empty text.
std::string GetValueLabel(double Value, int numbermode, int numberdigits);
