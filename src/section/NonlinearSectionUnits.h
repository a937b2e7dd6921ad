#pragma once

#include <string_view>

// The unit conversions of the nonlinear section editor.

// Factors from one unit system to the other: forces (F), lengths in the L
// unit (in or m) and in the L1 unit (in or mm).
struct TUnitsFactors {
    double Force;
    double Length;
    double Length1;
};

// From system from to system to (1 English, 2 SI); englishInKips when the
// English forces are held in kips.
TUnitsFactors UnitsFactors(int from, int to, bool englishInKips);
// The factor of a value by its units string: "L1", "L1^2", "L1^4", "F",
// "F/L^2", "F-L", "F-L^2"; 1 for a plain number.
double UnitsFactor(std::string_view unitsString, const TUnitsFactors& factors);

// A force-bearing value stored in pounds as the editor shows it in kips, and
// back: the stored value is recovered exactly wherever the division kept it
// apart from its neighbours.
double KipsFromPounds(double pounds);
double PoundsFromKips(double kips);
