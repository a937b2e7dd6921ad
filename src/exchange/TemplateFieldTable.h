#pragma once

#include <string>
#include <vector>

// The numeric fields of the template dialog (TDlgTemplate) as data: the name
// by which the layout builder reads each one, its caption, units string,
// default value, limits and what it measures, which decides how a units
// switch converts it. The dialog's values are kept in its units (defunits):
// L2 feet or metres, L1 inches or millimetres, F/L^2 psi or kN/m^2.

enum class TTemplateQuantity {
    Number,   // counts and ratios: never converted
    LengthL2, // ft or m
    LengthL1, // in or mm
    Modulus,  // F/L^2
};

struct TTemplateFieldDef {
    const char* Name;
    const char* Caption;
    const char* Units;
    double Default;
    TTemplateQuantity Quantity;
    bool IntegerOnly = false;
    // Limits of the entry; NaN for none.
    double Min;
    double Max;
};

const std::vector<TTemplateFieldDef>& TemplateFieldDefs();
// The definition of the named field; EAssertionFailed for a name the dialog
// does not have.
const TTemplateFieldDef& TemplateFieldDef(const std::string& name);

// The dialog's units: 2 SI, else English (1); defunits is 0 until the first
// switch and reads as English.
int TemplateUnits(int defunits);

// A value of the quantity taken from the units `from` to the units `to` (1
// English, 2 SI), with the dialog's own short factors: times 39.3701/12 from
// metres to feet, 0.0393701 from millimetres to inches and
// 224.8089/39.3701^2 from kN/m^2 to psi; divided by them the other way.
double ConvertTemplateValue(double value, TTemplateQuantity quantity, int from, int to);

// The step of a count's spin buttons: the value without its fraction, one up
// unless it is already 100 or more, one down unless it is already 1 or less.
double TemplateSpinStep(double value, bool up);
