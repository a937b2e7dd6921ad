#pragma once

#include <string>

// The number forms of the section file (".scn"): always with ".", whatever
// the user's decimal separator.

// The real form: 8 significant digits, "-" only for negative values, at
// least two exponent digits (12.5 is "1.2500000E+01").
std::string SaveFormat(double Value);
// The long form of minforce and maxforce: exactly 23 characters, a blank or
// "-", 15 digits, 4 exponent digits (1000 is " 1.00000000000000E+0003").
std::string LongFormat(double Value);
