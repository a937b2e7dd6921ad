#pragma once

#include <string>
#include <string_view>

// Units strings name the physical quantity of a value in tokens: force F, F1
// (kips), F2 (tons), F4 (mass), F5 (time), F6 (slug); length L, L1 (mm or
// in), L2 (ft or m), L3 (angle). A string has an optional numerator and
// denominator split at the first "/", each with at most one force token and
// then one length token joined by one separator, each token optionally
// followed by "^" and one exponent digit: "F-L^2", "F/L2^3". Text that starts
// with neither F nor L ("DEG", "RADIAN") is dimensionless.
//
// Units systems: 1 English, 2 SI, 3 generic (dimension letters). Any other
// value raises std::out_of_range; a units string whose exponent digit is
// missing raises EConvertError.

// The factor by which a value in units system fromUnits is multiplied to
// express it in toUnits; exactly 1 for the same system twice and for every
// conversion to or from the generic system.
double UnitsFactor(int fromUnits, int toUnits, std::string_view unitsString);

// The factor of one side (numerator or denominator) of a units string, in
// English units per SI unit.
double UnitsSideFactor(std::string_view side);

// The units string with every token replaced by its label in the units
// system: "F/L2^3" gives "lbs/ft^3", "kN/m^3" and "F/L^3".
std::string UnitsLabel(std::string_view unitsString, int units);

// The same for the chart tables, which know only the tokens F, F1, F2, L, L1 and L2.
double ChartUnitsFactor(int fromUnits, int toUnits, std::string_view unitsString);
double ChartUnitsSideFactor(std::string_view side);
std::string ChartUnitsLabel(std::string_view unitsString, int units);
