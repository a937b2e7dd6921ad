/*
 * Computes the properties of one section side from its dimension fields and writes them back
 * through SetComputed. CalculateSectionProperties picks the formulas by section type and then runs
 * Torsion, which needs the two inertias in place. ShearModulusFromPoisson stands apart; a GJ
 * computed earlier does not follow the new modulus until the properties are calculated again.
 */
#include "section/ElasticSectionProperties.h"

#include "section/SectionFormulas.h"

namespace {

using F = TElasticField;

void Round(TSectionValues& s) {
    const double d = s[F::EqDiameter];
    const double di = s[F::VoidDiameter];
    s.SetComputed(F::Perimeter, SectionPi * d);
    s.SetComputed(F::Area, CircleArea(d));
    // The solid area is written first and read back, so the hole is subtracted from the value as
    // shown. The inertia below takes the same two steps.
    s.SetComputed(F::Area, s[F::Area] - CircleArea(di));
    s.SetComputed(F::Inertiayy, CircleInertia(d));
    s.SetComputed(F::Inertiayy, s[F::Inertiayy] - CircleInertia(di));
    s.SetComputed(F::Inertiazz, s[F::Inertiayy]);
}

void Rectangular(TSectionValues& s) {
    const double b = s[F::WidthEdit];
    const double h = s[F::Depth];
    const double bi = s[F::VoidWidth];
    const double hi = s[F::VoidDepth];
    // Only the outer outline counts, while the area loses the void: 12 by 20 with a void of 8 by
    // 16 gives a perimeter of 64 and an area of 240 - 128 = 112.
    s.SetComputed(F::Perimeter, 2 * (b + h));
    s.SetComputed(F::Area, b * h - bi * hi);
    s.SetComputed(F::Inertiayy, RectInertia(b, h) - RectInertia(bi, hi));
    s.SetComputed(F::Inertiazz, RectInertia(h, b) - RectInertia(hi, bi));
}

// Flanges across the width.
void ISection(TSectionValues& s) {
    const double b = s[F::WidthEdit];
    const double h = s[F::Depth];
    const double tf = s[F::FlangeThickness];
    const double tw = s[F::WebThickness];
    s.SetComputed(F::Perimeter, 2 * (b + h));
    s.SetComputed(F::Area, IArea(b, h, tw, tf));
    s.SetComputed(F::Inertiayy, IInertia(b, h, tw, tf));
    s.SetComputed(F::Inertiazz, HInertia(h, b, tw, tf));
}

// Flanges across the depth.
void HSection(TSectionValues& s) {
    const double b = s[F::WidthEdit];
    const double h = s[F::Depth];
    const double tf = s[F::FlangeThickness];
    const double tw = s[F::WebThickness];
    s.SetComputed(F::Perimeter, 2 * (b + h));
    s.SetComputed(F::Area, HArea(b, h, tw, tf));
    s.SetComputed(F::Inertiayy, HInertia(b, h, tw, tf));
    s.SetComputed(F::Inertiazz, IInertia(h, b, tw, tf));
}

void Torsion(bool siUnits, TSectionValues& s) {
    s.SetComputed(F::Polarxx, s[F::Inertiazz] + s[F::Inertiayy]);
    // Polarxx itself stays in mm^4; only the factor for GJ is converted. For example, 3e8 mm^4
    // becomes 3e-4 m^4, and with a shear modulus of 8e7 kN/m^2 GJ is 24000 kN-m^2.
    const double polar = siUnits ? s[F::Polarxx] / 1e12 : s[F::Polarxx];
    s.SetComputed(F::GJ, polar * s[F::ShearModulus]);
}

} // namespace

void CalculateSectionProperties(int sectiontype, bool siUnits, TSectionValues& side) {
    switch (sectiontype) {
    case 1:
        Round(side);
        break;
    case 2:
        Rectangular(side);
        break;
    case 3:
        ISection(side);
        break;
    case 4:
        HSection(side);
        break;
    case 5:
        break;
    default:
        return;
    }
    Torsion(siUnits, side);
}

bool ShearModulusFromPoisson(TSectionValues& side) {
    const double nu = side[F::PoissonRatio];
    // Written as a negated comparison so that NaN is refused too. With E = 29000 and a ratio of
    // 0.25 the modulus is 29000 / 2 / 1.25 = 11600.
    if (!(nu > -1))
        return false;
    side.SetComputed(F::ShearModulus, side[F::YoungModulus] / 2 / (nu + 1));
    return true;
}
