/*
 * Evaluates a power law with its slope, and inverts it. The constructor picks a fast root for the
 * exponent and fixes the secant slope that P, At and DeflectionAt share below the cap deflection.
 */
#include "PowerLaw.h"

#include <cmath>

TPowerLaw::TPowerLaw(double scale, double reference, double exponent, double capDeflection)
    : fScale(scale), fReference(reference), fInverseReference(1.0 / reference),
      fExponent(exponent), fCap(capDeflection) {
    // The exponents of the published curves have faster roots than pow.
    if (exponent == 1.0 / 3.0)
        fKind = TKind::Cube;
    else if (exponent == 0.5)
        fKind = TKind::Square;
    else if (exponent == 0.25)
        fKind = TKind::Fourth;
    // Must follow the choice of fKind, which P uses through Ratio. P(fCap) takes the power branch
    // since fCap is not below itself, so fCapSlope is not read before it is set.
    fCapSlope = fCap > 0 ? P(fCap) / fCap : 0.0;
}

double TPowerLaw::Ratio(double r) const {
    switch (fKind) {
    case TKind::Cube:
        return std::cbrt(r);
    case TKind::Square:
        return std::sqrt(r);
    case TKind::Fourth:
        return std::sqrt(std::sqrt(r));
    case TKind::General:
        break;
    }
    return std::pow(r, fExponent);
}

double TPowerLaw::P(double y) const {
    if (y < fCap)
        return y > 0 ? fCapSlope * y : 0.0;
    return y > 0 ? fScale * Ratio(y * fInverseReference) : 0.0;
}

TCurveValue TPowerLaw::At(double y) const {
    if (y < fCap)
        return {y > 0 ? fCapSlope * y : 0.0, fCapSlope};
    const double p = fScale * Ratio(y * fInverseReference);
    return {p, y > 0 ? fExponent * p / y : fCapSlope};
}

double TPowerLaw::DeflectionAt(double p) const {
    if (!(p > 0) || !(fScale > 0))
        return 0.0;
    // Loads below that of the cap point lie on the secant and are inverted there, to match P.
    if (fCap > 0 && p < fCapSlope * fCap)
        return p / fCapSlope;
    return fReference * std::pow(p / fScale, 1.0 / fExponent);
}
