/*
 * Defines the template dialog's fields in one constant table and holds the rules for converting
 * and stepping values. TemplateFieldDef finds a row by name. ConvertTemplateValue takes a
 * quantity, such as a row holds, and picks the factor between unit systems 1 (English) and 2 (SI).
 * Both of its unit codes pass through TemplateUnits first, so the rest of the conversion meets
 * only those two values.
 */
#include "exchange/TemplateFieldTable.h"

#include "platform/Exception.h"

#include <cmath>
#include <limits>

namespace {

// NaN compares unequal to everything, itself included, so a test for this mark needs std::isnan
// rather than ==.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr double kMaxElements = 1000;

using Q = TTemplateQuantity;

// English from SI: metres to feet, millimetres to inches, kN/m^2 to psi.
constexpr double kFeetPerMetre = 39.3701 / 12;
constexpr double kInchesPerMillimetre = 0.0393701;
// One kN is 224.8089 pounds and one square metre is 39.3701 squared square inches, so 1 kN/m^2
// comes to about 0.145 psi.
constexpr double kPsiPerKiloPascal = 224.8089 / (39.3701 * 39.3701);

double EnglishPerSI(TTemplateQuantity quantity) {
    switch (quantity) {
    case Q::LengthL2:
        return kFeetPerMetre;
    case Q::LengthL1:
        return kInchesPerMillimetre;
    case Q::Modulus:
        return kPsiPerKiloPascal;
    // Counts and ratios have no unit and keep the factor 1. Without a default label, a compiler
    // can warn when a new quantity has no case here.
    case Q::Number:
        break;
    }
    return 1.0;
}

} // namespace

const std::vector<TTemplateFieldDef>& TemplateFieldDefs() {
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid. Captions such as "Y direction" occur in several rows; only the name in the first
    // column identifies a field.
    static const std::vector<TTemplateFieldDef> defs = {
        // Space increment, number of rows, centre of the pile group.
        {"ReferY", "Y direction", "L2", 12, Q::LengthL2, false, kNone, kNone},
        {"ReferZ", "Z direction", "L2", 10, Q::LengthL2, false, kNone, kNone},
        {"TargetY", "Y direction", "", 2, Q::Number, true, kNone, kNone},
        {"TargetZ", "Z direction", "", 2, Q::Number, true, kNone, kNone},
        {"CenterX", "X Coord", "L2", 0, Q::LengthL2, false, kNone, kNone},
        {"CenterY", "Y Coord", "L2", 0, Q::LengthL2, false, kNone, kNone},
        {"CenterZ", "Z Coord", "L2", 0, Q::LengthL2, false, kNone, kNone},
        // Pile properties.
        {"PileLength2", "Pile Length", "L2", 30, Q::LengthL2, false, kNone, kNone},
        {"PileDiam2", "Pile Diameter", "L1", 24, Q::LengthL1, false, kNone, kNone},
        {"YoungMod2", "Young Modulus", "F/L^2", 3000000, Q::Modulus, false, kNone, kNone},
        {"DePoissonRatio2", "Poisson Ratio", "", 0.25, Q::Number, false, kNone, kNone},
        // Rigid cap.
        {"deCapL", "Y Direction", "L2", 0, Q::LengthL2, false, kNone, kNone},
        {"deCapW", "Z direction", "L2", 0, Q::LengthL2, false, kNone, kNone},
        {"DECapT", "Thickness", "L2", 0, Q::LengthL2, false, kNone, kNone},
        // Plate mesh and material.
        {"deNelemYdir", "Y direction", "", 2, Q::Number, false, 1, kMaxElements},
        {"deNelemZdir", "Z direction", "", 2, Q::Number, false, 1, kMaxElements},
        {"DataEdit6", "Y direction", "", 1, Q::Number, false, 0, kMaxElements},
        {"DataEdit7", "Z direction", "", 1, Q::Number, false, 0, kMaxElements},
        {"DeYoungModulus", "Young Modulus", "F/L^2", 3000000, Q::Modulus, false, kNone, kNone},
        {"DePoissonRatio", "Poisson Ratio", "", 0.25, Q::Number, false, kNone, kNone},
        {"DeCapD", "Thickness", "L2", 3, Q::LengthL2, false, kNone, kNone},
        {"DeAxisPlate", "D. Axis", "L1", 0, Q::LengthL1, false, kNone, kNone},
        // Beam mesh and section.
        {"DataEdit2", "Y direction", "", 1, Q::Number, false, 1, kMaxElements},
        {"DataEdit8", "Z direction", "", 1, Q::Number, false, 1, kMaxElements},
        {"DataEdit9", "Y direction", "", 0, Q::Number, false, 0, kMaxElements},
        {"DataEdit10", "Z direction", "", 0, Q::Number, false, 0, kMaxElements},
        {"DeYoungModulus3", "Young Modulus", "F/L^2", 3000000, Q::Modulus, false, kNone, kNone},
        {"DePoissonRatio3", "Poisson Ratio", "", 0.25, Q::Number, false, kNone, kNone},
        {"DeWidth", "Width", "L1", 24, Q::LengthL1, false, kNone, kNone},
        {"DeDepth", "Depth", "L1", 36, Q::LengthL1, false, kNone, kNone},
        {"DeAxis", "D. Axis", "L1", 0, Q::LengthL1, false, kNone, kNone},
    };
    return defs;
}

const TTemplateFieldDef& TemplateFieldDef(const std::string& name) {
    for (const TTemplateFieldDef& def : TemplateFieldDefs())
        if (name == def.Name)
            return def;
    // The function returns a reference and has no empty result to give, so an unknown name raises.
    throw EAssertionFailed("TDlgTemplate has no field " + name);
}

int TemplateUnits(int defunits) {
    // Every code other than 2 counts as English, so 0 and 3 both give 1.
    return defunits == 2 ? 2 : 1;
}

double ConvertTemplateValue(double value, TTemplateQuantity quantity, int from, int to) {
    from = TemplateUnits(from);
    to = TemplateUnits(to);
    // Equal systems return the value untouched, free of rounding.
    if (from == to)
        return value;
    const double factor = EnglishPerSI(quantity);
    // One factor serves both directions, so a round trip restores the value apart from rounding.
    // For LengthL2, 10 metres become about 32.81 feet, and 30 feet become about 9.144 metres.
    return to == 1 ? value * factor : value / factor;
}

double TemplateSpinStep(double value, bool up) {
    // The fraction is dropped before stepping: from 2.7, up gives 3 and down gives 1.
    const double whole = std::trunc(value);
    // Stepping up stops at 100, but a larger value is not pulled back: 150 stays 150.
    if (up)
        return whole >= 100 ? whole : whole + 1;
    // Stepping down stops at 1, and a value already below that, such as 0, stays as it is.
    return whole <= 1 ? whole : whole - 1;
}
