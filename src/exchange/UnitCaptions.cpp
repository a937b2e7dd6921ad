/*
 * Gives the unit caption of a column in two forms from one table: as a spreadsheet formula and as
 * the text that formula evaluates to. The branches of UnitCaptionResult must mirror the IFs of
 * UnitCaptionFormula, or a stored result would differ from what the spreadsheet computes.
 */
#include "exchange/UnitCaptions.h"

#include <array>

namespace {

struct TCaption {
    const char* Pounds; // English units, C5 0
    const char* Kips;   // English units, C5 1; nullptr: no force in the unit
    const char* SI;
};

// In the order of TWorkbookQuantity.
constexpr std::array<TCaption, WorkbookQuantityCount> kCaptions = {{
    {"(ft)", nullptr, "(m)"},
    {"(in)", nullptr, "(m)"},
    {"(in)", "(in)", "(m)"},
    {"(rad)", "(rad)", "(rad)"},
    {"(lb)", "(kips)", "(kN)"},
    {"(lb-in)", "(kips-in)", "(kN-m)"},
    {"(lb-in/rad)", "(kips-in/rad)", "(kN-m/rad)"},
    {"(lb/in)", "(kips/in)", "(kN/m)"},
    {"(lb/in/in)", "(kips/in/in)", "(kN/m/m)"},
    {"(lb/in/in^2)", "(kips/in/in^2)", "(kN/m/m^2)"},
    {"(lb-in/in)", "(kips-in/in)", "(kN-m/m)"},
    {"(lb-in/in^2)", "(kips-in/in^2)", "(kN-m/m^2)"},
    {"(lb/in^2)", "(kips/in^2)", "(kN/m^2)"},
}};

const TCaption& CaptionOf(TWorkbookQuantity quantity) {
    // The enumerator's value is the row index, so a new quantity needs its captions at the same
    // position in kCaptions.
    return kCaptions[std::size_t(quantity)];
}

std::string Quoted(const char* text) {
    return std::string("\"") + text + "\"";
}

} // namespace

std::string UnitCaptionFormula(TWorkbookQuantity quantity) {
    const TCaption& c = CaptionOf(quantity);
    // Without a kips caption the test on C5 is left out: LengthFeet gives plain "(ft)" for English
    // units.
    const std::string english =
        c.Kips ? "IF(Parameters!$C$5=0," + Quoted(c.Pounds) + "," + Quoted(c.Kips) + ")"
               : Quoted(c.Pounds);
    return "=IF(Parameters!$C$4=\"EN\"," + english + ",IF(Parameters!$C$4=\"SI\"," + Quoted(c.SI) +
           ",\"Unknown\"))";
}

std::string UnitCaptionResult(TWorkbookQuantity quantity, const std::string& units, bool kips) {
    const TCaption& c = CaptionOf(quantity);
    if (units == "EN")
        return c.Kips && kips ? c.Kips : c.Pounds;
    return units == "SI" ? c.SI : "Unknown";
}
