/*
 * Turns engine values into the text of the run's notes, dividing table values by their column's
 * factor first.
 */
#include "FormatValue.h"

#include "EngineUnits.h"
#include "platform/Numbers.h"
#include "tables/Units.h"

#include <cmath>

std::string FormatNumber(double value) {
    // NaN is not above 0, so it reads "undefined", as does minus infinity; only plus infinity
    // reads "no limit".
    if (!std::isfinite(value))
        return value > 0 ? "no limit" : "undefined";
    return FloatToTextGeneral(value, 6);
}

std::string FormatMetres(double metres) {
    return FormatNumber(metres) + " m";
}

double TableValue(double engineValue, std::string_view unitsString, bool si) {
    return engineValue / EngineUnitsFactor(unitsString, si);
}

std::string FormatTableValue(double engineValue, std::string_view unitsString, bool si) {
    const std::string text = FormatNumber(TableValue(engineValue, unitsString, si));
    if (unitsString.empty() || (unitsString[0] != 'F' && unitsString[0] != 'L'))
        return text;
    return text + " " + UnitsLabel(unitsString, si ? 2 : 1);
}
