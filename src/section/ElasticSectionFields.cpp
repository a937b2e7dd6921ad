/*
 * Holds the constant table that ties each entry field to its names, caption, units and Sections
 * columns, and the rule by which a computed result enters a field. Both the lookup and the test
 * for dimensions rest on the order of TElasticField: the table is indexed by the enum's value, and
 * the dimensions are the values up to Thickness. A new enum value therefore needs a row at the
 * same position in the table and a place on the proper side of Thickness.
 */
#include "section/ElasticSectionFields.h"

#include "tables/EntryValue.h"

#include <cmath>

namespace {

using F = TElasticField;

// Field, names, caption, units (and in kips), top and bottom column, kips.
constexpr std::array<TElasticFieldDef, kElasticFieldCount> kFields = {{
    {F::EqDiameter, "EqDiameter", "EqDiameter2", "Eq. Diameter", "L1", "L1", 3, 21, false},
    {F::VoidDiameter, "VoidDiameter", "VoidDiameter2", "Internal Diameter", "L1", "L1", 4, 22,
     false},
    {F::WidthEdit, "WidthEdit", "WidthEdit2", "Width", "L1", "L1", 5, 23, false},
    {F::Depth, "Depth", "Depth2", "Depth", "L1", "L1", 6, 24, false},
    {F::VoidWidth, "VoidWidth", "VoidWidth2", "Internal Width", "L1", "L1", 7, 25, false},
    {F::VoidDepth, "VoidDepth", "VoidDepth2", "Internal Depth", "L1", "L1", 8, 26, false},
    {F::FlangeThickness, "FlangeThickness", "FlangeThickness2", "Flange Thickness", "L1", "L1", 9,
     27, false},
    {F::WebThickness, "WebThickness", "WebThickness2", "Web Thickness", "L1", "L1", 10, 28, false},
    {F::Thickness, "Thickness", nullptr, "Thickness", "L1", "L1", 43, -1, false},
    {F::ShearModulus, "ShearModulus", "ShearModulus2", "* Shear Modulus", "F/L^2", "F1/L^2", 11, 29,
     true},
    {F::YoungModulus, "YoungModulus", "YoungModulus2", "Young Modulus", "F/L^2", "F1/L^2", 38, 37,
     true},
    {F::Area, "Area", "Area2", "Area", "L1^2", "L1^2", 12, 30, false},
    {F::Perimeter, "Perimeter", "Perimeter2", "Perimeter", "L1", "L1", 49, 50, false},
    {F::Inertiazz, "Inertiazz", "Inertiazz2", "Inertia zz", "L1^4", "L1^4", 13, 31, false},
    {F::Inertiayy, "Inertiayy", "Inertiayy2", "Inertia yy", "L1^4", "L1^4", 14, 32, false},
    {F::Polarxx, "Polarxx", "Polarxx2", "* Polar Inertia xx", "L1^4", "L1^4", 15, 33, false},
    {F::GJ, "GJ", "GJ2", "GJ (Tors. Stiffness)", "F-L^2", "F1-L^2", 16, 34, true},
    {F::BendingMoment, "BendingMoment", "BendingMoment2", "Bend. Mom. Capacity zz", "F-L", "F1-L",
     17, 35, true},
    {F::ShearCapacity, "ShearCapacity", "ShearCapacity2", "Shear Capacity y", "F", "F1", 18, 36,
     true},
    {F::BendingMomentyy, "BendingMomentyy", "BendingMomentyy2", "Bend. Mom. Capacity yy", "F-L",
     "F1-L", 52, 53, true},
    {F::ShearCapacityZ, "ShearCapacityZ", "ShearCapacityz2", "Shear Capacity z", "F", "F1", 54, 55,
     true},
    {F::PoissonRatio, "PoissonRatio", "PoissonRatio2", "Poisson's ratio", "", "", 57, 58, false},
}};

} // namespace

const std::array<TElasticFieldDef, kElasticFieldCount>& ElasticFields() {
    return kFields;
}

// No search is made: the row's position must equal the enum's value, and its Field member is not
// checked here. Depth, for example, has the value 3 and so takes the fourth row.
const TElasticFieldDef& ElasticFieldDef(TElasticField field) {
    return kFields[static_cast<int>(field)];
}

// Compares enum positions, so the nine values from EqDiameter to Thickness count as dimensions and
// those from ShearModulus on do not.
bool IsDimensionField(TElasticField field) {
    return field <= F::Thickness;
}

// Goes through Set, so a result that is shown just like the present value keeps the loaded number,
// and any other result drops it.
void TSectionValues::SetComputed(TElasticField field, double value) {
    // Only NaN is held back; an infinite result still passes this test.
    if (!std::isnan(value))
        Set(field, ShownEntryValue(value));
}
