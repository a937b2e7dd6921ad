#pragma once

#include <string>
#include <string_view>

// Numbers in the run's notes: six significant digits.
std::string FormatNumber(double value);
// "0.25 m".
std::string FormatMetres(double metres);
// A value of a table column in the table's units with their label
// ("135000 kN/m^3"); the engine value is turned back by the column's factor.
std::string FormatTableValue(double engineValue, std::string_view unitsString, bool si);
// The engine value in the table's units.
double TableValue(double engineValue, std::string_view unitsString, bool si);
