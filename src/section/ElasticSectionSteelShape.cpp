/*
 * Copies a steel shape's database record into the top fields of a section. A table for each kind
 * of shape pairs a field with the column it takes, once as the shape stands and once rotated;
 * SetSteelShapeValues picks the table, reads the numbers, writes them and then derives the
 * perimeter and polar inertia from the written fields. Adding a field to a shape means adding a
 * row to its table.
 */
#include "section/ElasticSectionSteelShape.h"

#include "section/SteelShapeFields.h"

#include <vector>

namespace {

using F = TElasticField;
namespace P = ShapeField;

constexpr double kPi = 3.141592653589793;

// A field and the record value it takes, as the shape stands and rotated.
struct TShapeValue {
    F Field;
    int Column;
    int RotatedColumn;
};

const std::vector<TShapeValue> kIShape = {
    {F::WidthEdit, P::FlangeWidth, P::Depth},
    {F::Depth, P::Depth, P::FlangeWidth},
    {F::FlangeThickness, P::Flange, P::Flange},
    {F::WebThickness, P::Web, P::Web},
    {F::Area, P::Area, P::Area},
    {F::Inertiazz, P::Iyy, P::Ixx},
    {F::Inertiayy, P::Ixx, P::Iyy},
};

// For a tube the Leg column serves as the inner width, so it changes places with TubeInnerDepth
// when the tube is rotated.
const std::vector<TShapeValue> kRectangularTube = {
    {F::WidthEdit, P::TubeWidth, P::TubeHeight},
    {F::Depth, P::TubeHeight, P::TubeWidth},
    {F::VoidWidth, P::Leg, P::TubeInnerDepth},
    {F::VoidDepth, P::TubeInnerDepth, P::Leg},
    {F::Thickness, P::Wall, P::Wall},
    {F::Area, P::Area, P::Area},
    {F::Inertiazz, P::Iyy, P::Ixx},
    {F::Inertiayy, P::Ixx, P::Iyy},
};

// Both columns are the same in the round tables, so the rotated flag has no effect on them.
const std::vector<TShapeValue> kRoundTube = {
    {F::EqDiameter, P::Diameter, P::Diameter},
    {F::Thickness, P::Wall, P::Wall},
    {F::Area, P::Area, P::Area},
    {F::Inertiazz, P::Iyy, P::Iyy},
    {F::Inertiayy, P::Ixx, P::Ixx},
};

const std::vector<TShapeValue> kPipe = {
    {F::EqDiameter, P::Diameter, P::Diameter},
    {F::VoidDiameter, P::InsideDiameter, P::InsideDiameter},
    {F::Thickness, P::Wall, P::Wall},
    {F::Area, P::Area, P::Area},
    {F::Inertiazz, P::Iyy, P::Iyy},
    {F::Inertiayy, P::Ixx, P::Ixx},
};

// A tube's record decides between round and rectangular, as the family covers both. Angles and
// families out of range get the empty table, which is static so that the returned reference stays
// valid.
const std::vector<TShapeValue>& ShapeValues(const TSteelShapeDatabase::TRecord& R, int family) {
    static const std::vector<TShapeValue> none;
    switch (family) {
    case sfL:
    case sf2L:
        return none;
    case sfHSS:
        return IsRoundSteelShape(family, R) ? kRoundTube : kRectangularTube;
    case sfPIPE:
        return kPipe;
    default:
        return family >= 0 && family < SteelShapeFamilyCount ? kIShape : none;
    }
}

bool IsInertia(F field) {
    return field == F::Inertiazz || field == F::Inertiayy;
}

} // namespace

void SetSteelShapeValues(const TSteelShapeDatabase::TRecord& R, int family, bool rotated,
                         bool siUnits, TSectionValues& top) {
    const std::vector<TShapeValue>& reads = ShapeValues(R, family);
    // Leaves before the derived values as well, so the perimeter and polar inertia keep what they
    // held.
    if (reads.empty())
        return;
    const int kodeunits = siUnits ? 2 : 1;
    // All numbers are read before the first field is written; a bad number halfway through then
    // cannot leave a mix of the old and new shapes.
    std::vector<double> values;
    for (const TShapeValue& read : reads) {
        double value =
            TSteelShapeDatabase::Number(R, rotated ? read.RotatedColumn : read.Column, kodeunits);
        // An SI inertia held as 119, in units of 10^6 mm^4, becomes 1.19e8 mm^4.
        if (siUnits && IsInertia(read.Field))
            value *= SteelShapeMm4PerDatabaseUnit;
        values.push_back(value);
    }
    for (std::size_t i = 0; i < reads.size(); ++i)
        top.SetComputed(reads[i].Field, values[i]);
    if (IsRoundSteelShape(family, R)) {
        // A round tube's table has no inside diameter, so it is derived: an outside diameter of 6
        // with a wall of 0.25 gives 5.5. A pipe has read its own.
        if (family == sfHSS)
            top.SetComputed(F::VoidDiameter, top[F::EqDiameter] - 2 * top[F::Thickness]);
        top.SetComputed(F::Perimeter, kPi * top[F::EqDiameter]);
    } else {
        top.SetComputed(F::Perimeter, 2 * (top[F::WidthEdit] + top[F::Depth]));
    }
    top.SetComputed(F::Polarxx, top[F::Inertiazz] + top[F::Inertiayy]);
}
