/*
 * Runs the values of an elastic section through one ordered table of rules and reports the first
 * rule broken, or nothing when those that apply hold. CheckSectionValues turns the section type
 * into a bit, walks the table from its start, skips rows whose type mask or three-dimensional flag
 * does not match, and calls the row's predicate on the values. The order of the rows therefore
 * decides which message appears when several rules are broken. The code only reads its arguments
 * and constant data, so no state carries over between calls.
 */
#include "section/ElasticSectionChecks.h"

#include <array>

namespace {

using F = TElasticField;

// The first six values are one bit per section type number, so type 3 is 1u << 3, kIWidth. Their
// positions must stay in step with the shift in TypeBit.
enum TTypes : unsigned {
    kGeneral = 1u << 0,
    kRound = 1u << 1,
    kRectangular = 1u << 2,
    kIWidth = 1u << 3,
    kIDepth = 1u << 4,
    kSteel = 1u << 5,
    // Types 2 to 5, whose width and depth must both be positive.
    kShaped = kRectangular | kIWidth | kIDepth | kSteel,
    // Besides matching each type bit, this exact value is a marker: CheckSectionValues compares
    // with it, so the row applies even to a type without a bit.
    kAllTypes = ~0u,
};

// One rule. Its test captures nothing, so a lambda converts to a plain function pointer and the
// table can be constexpr.
struct TCheck {
    unsigned Types;
    bool ThreeDimensionalOnly;
    // True when the section fails the check.
    bool (*Fails)(const TSectionValues& s);
    const char* What; // the message before "\rPlease check values"
    F Focus;
};

// The negated comparison makes NaN count as not positive; value <= 0 would be false for it.
bool NotPositive(double value) {
    return !(value > 0);
}

// Positive-size rows come before the comparisons that use those sizes: a round section with both
// diameters 0 is told about its diameter, not that its void is too large. Equal sizes fail too:
// with a depth of 200, a flange of 100 across the width is refused and 99 passes. The array size
// must follow the number of rows.
constexpr std::array<TCheck, 24> kChecks = {{
    {kGeneral | kRound, false, [](const TSectionValues& s) { return NotPositive(s[F::EqDiameter]); },
     "Diameter of section should be greater than zero", F::EqDiameter},
    {kShaped, false, [](const TSectionValues& s) { return NotPositive(s[F::EqDiameter]); },
     "Equivalent Diameter of section should be greater than zero", F::EqDiameter},
    {kRound, false,
     [](const TSectionValues& s) { return s[F::VoidDiameter] >= s[F::EqDiameter]; },
     "Void Diameter should be smaller than Diameter of section", F::VoidDiameter},
    {kShaped, false, [](const TSectionValues& s) { return NotPositive(s[F::WidthEdit]); },
     "Width of section should be greater than zero", F::WidthEdit},
    {kShaped, false, [](const TSectionValues& s) { return NotPositive(s[F::Depth]); },
     "Depth of section should be greater than zero", F::Depth},
    {kRectangular, false,
     [](const TSectionValues& s) { return s[F::VoidWidth] >= s[F::WidthEdit]; },
     "Void Width should be smaller than Width of section", F::VoidWidth},
    {kRectangular, false, [](const TSectionValues& s) { return s[F::VoidDepth] >= s[F::Depth]; },
     "Void Depth should be smaller than Depth of section", F::VoidDepth},
    {kIWidth, false,
     [](const TSectionValues& s) { return s[F::WebThickness] >= s[F::WidthEdit]; },
     "Web Thickness should be smaller than Width of section", F::WebThickness},
    {kIWidth, false,
     [](const TSectionValues& s) { return s[F::FlangeThickness] >= s[F::Depth] / 2; },
     "Flange Thickness should be smaller than half of Depth of section", F::FlangeThickness},
    {kIDepth, false, [](const TSectionValues& s) { return s[F::WebThickness] >= s[F::Depth]; },
     "Web Thickness should be smaller than Depth of section", F::WebThickness},
    {kIDepth, false,
     [](const TSectionValues& s) { return s[F::FlangeThickness] >= s[F::WidthEdit] / 2; },
     "Flange Thickness should be smaller than half of Width of section", F::FlangeThickness},
    {kAllTypes, false, [](const TSectionValues& s) { return s[F::VoidDiameter] < 0; },
     "Internal Diameter should not be negative", F::VoidDiameter},
    {kAllTypes, false, [](const TSectionValues& s) { return s[F::VoidWidth] < 0; },
     "Internal Width should not be negative", F::VoidWidth},
    {kAllTypes, false, [](const TSectionValues& s) { return s[F::VoidDepth] < 0; },
     "Internal Depth should not be negative", F::VoidDepth},
    {kAllTypes, false, [](const TSectionValues& s) { return s[F::FlangeThickness] < 0; },
     "Flange Thickness should not be negative", F::FlangeThickness},
    {kAllTypes, false, [](const TSectionValues& s) { return s[F::WebThickness] < 0; },
     "Web Thickness should not be negative", F::WebThickness},
    {kAllTypes, false, [](const TSectionValues& s) { return s[F::Thickness] < 0; },
     "Thickness should not be negative", F::Thickness},
    {kAllTypes, false, [](const TSectionValues& s) { return s[F::YoungModulus] < 0; },
     "Young Modulus should not be negative", F::YoungModulus},
    {kAllTypes, false, [](const TSectionValues& s) { return s[F::ShearModulus] < 0; },
     "Shear Modulus should not be negative", F::ShearModulus},
    {kAllTypes, false, [](const TSectionValues& s) { return NotPositive(s[F::Area]); },
     "Area of section should be greater than zero", F::Area},
    {kAllTypes, false, [](const TSectionValues& s) { return NotPositive(s[F::Perimeter]); },
     "Perimeter of section should be greater than zero", F::Perimeter},
    {kAllTypes, false, [](const TSectionValues& s) { return NotPositive(s[F::Inertiazz]); },
     "Inertia zz of section should be greater than zero", F::Inertiazz},
    {kAllTypes, true, [](const TSectionValues& s) { return NotPositive(s[F::Inertiayy]); },
     "Inertia yy of section should be greater than zero", F::Inertiayy},
    {kAllTypes, true, [](const TSectionValues& s) { return NotPositive(s[F::GJ]); },
     "Torsional Stiffness(GJ) of section should be greater than zero", F::GJ},
}};

// A type outside 0 to 5 gets only the checks of every type.
unsigned TypeBit(int sectiontype) {
    // The range test also keeps the shift valid, since shifting by a negative or too large count
    // is undefined.
    return sectiontype >= 0 && sectiontype <= 5 ? 1u << sectiontype : 0u;
}

} // namespace

std::optional<TSectionCheckFailure> CheckSectionValues(int sectiontype, bool threeDimensional,
                                                       const TSectionValues& top) {
    const unsigned type = TypeBit(sectiontype);
    for (const TCheck& check : kChecks) {
        // For type 7 the bit is 0 and every mask test gives 0, so only the equality lets the
        // common rows through.
        const bool applies = check.Types == kAllTypes || (check.Types & type) != 0;
        if (!applies || (check.ThreeDimensionalOnly && !threeDimensional))
            continue;
        // The first failure ends the walk, and later rows are not evaluated.
        if (check.Fails(top))
            return TSectionCheckFailure{std::string(check.What) + "\rPlease check values",
                                        check.Focus};
    }
    return std::nullopt;
}
