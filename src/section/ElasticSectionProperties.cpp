#include "section/ElasticSectionProperties.h"

#include <cmath>

namespace {

using F = TElasticField;

constexpr double kPi = 3.141592653589793;

double Cube(double x) {
    return x * x * x;
}

double Fourth(double x) {
    return x * x * x * x;
}

void Round(TSectionValues& s) {
    const double d = s[F::EqDiameter];
    const double di = s[F::VoidDiameter];
    s.SetComputed(F::Perimeter, kPi * d);
    s.SetComputed(F::Area, kPi * d * d / 4);
    s.SetComputed(F::Area, s[F::Area] - kPi * di * di / 4);
    s.SetComputed(F::Inertiayy, kPi * Fourth(d) / 64);
    s.SetComputed(F::Inertiayy, s[F::Inertiayy] - kPi * Fourth(di) / 64);
    s.SetComputed(F::Inertiazz, s[F::Inertiayy]);
}

void Rectangular(TSectionValues& s) {
    const double b = s[F::WidthEdit];
    const double h = s[F::Depth];
    const double bi = s[F::VoidWidth];
    const double hi = s[F::VoidDepth];
    s.SetComputed(F::Perimeter, 2 * (b + h));
    s.SetComputed(F::Area, b * h - bi * hi);
    s.SetComputed(F::Inertiayy, b * Cube(h) / 12 - bi * Cube(hi) / 12);
    s.SetComputed(F::Inertiazz, h * Cube(b) / 12 - hi * Cube(bi) / 12);
}

// Flanges across the width.
void ISection(TSectionValues& s) {
    const double b = s[F::WidthEdit];
    const double h = s[F::Depth];
    const double tf = s[F::FlangeThickness];
    const double tw = s[F::WebThickness];
    s.SetComputed(F::Perimeter, 2 * (b + h));
    s.SetComputed(F::Area, b * h - (b - tw) * (h - 2 * tf));
    s.SetComputed(F::Inertiayy, b * Cube(h) / 12 - (b - tw) * Cube(h - 2 * tf) / 12);
    s.SetComputed(F::Inertiazz, 2 * tf * Cube(b) / 12 + (h - 2 * tf) * Cube(tw) / 12);
}

// Flanges across the depth.
void HSection(TSectionValues& s) {
    const double b = s[F::WidthEdit];
    const double h = s[F::Depth];
    const double tf = s[F::FlangeThickness];
    const double tw = s[F::WebThickness];
    s.SetComputed(F::Perimeter, 2 * (b + h));
    s.SetComputed(F::Area, b * h - (h - tw) * (b - 2 * tf));
    s.SetComputed(F::Inertiayy, 2 * tf * Cube(h) / 12 + (b - 2 * tf) * Cube(tw) / 12);
    s.SetComputed(F::Inertiazz, h * Cube(b) / 12 - (h - tw) * Cube(b - 2 * tf) / 12);
}

void Torsion(bool siUnits, TSectionValues& s) {
    s.SetComputed(F::Polarxx, s[F::Inertiazz] + s[F::Inertiayy]);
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
    if (!(nu > -1))
        return false;
    side.SetComputed(F::ShearModulus, side[F::YoungModulus] / 2 / (nu + 1));
    return true;
}
