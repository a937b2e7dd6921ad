/*
 * Evaluates closed formulas for the stiffness and strength of a rock mass, reads the material
 * index out of a choice text, and gives the value and slope of a hyperbolic curve.
 */
#include "MassiveRock.h"

#include "platform/Numbers.h"

#include <cmath>

double RockMassModulus(double intactModulus, double gsi) {
    // At a GSI of 60 the exponential is 1 and the factor is 0.02 + 0.5 = 0.52.
    return intactModulus * (0.02 + 1.0 / (1.0 + std::exp((60.0 - gsi) / 11.0)));
}

THoekBrown HoekBrownConstants(double mi, double gsi) {
    THoekBrown c;
    c.Mb = mi * std::exp((gsi - 100.0) / 28.0);
    c.S = std::exp((gsi - 100.0) / 9.0);
    c.A = 0.5 + (std::exp(-gsi / 15.0) - std::exp(-20.0 / 3.0)) / 6.0;
    return c;
}

double HoekBrownStrength(const THoekBrown& c, double intactStrength, double minorStress) {
    return minorStress +
           intactStrength * std::pow(c.Mb * minorStress / intactStrength + c.S, c.A);
}

double MaterialIndexOf(std::string_view choiceText) {
    const size_t mark = choiceText.find("mi = ");
    double mi = 0.0;
    if (mark == std::string_view::npos ||
        !TryTextToFloat(TrimBlanks(choiceText.substr(mark + 5)), mi))
        return 0.0;
    return mi;
}

THyperbolicCurve::THyperbolicCurve(double initialModulus, double ultimate)
    : fModulus(initialModulus), fUltimate(ultimate) {}

TCurveValue THyperbolicCurve::Positive(double y) const {
    const double d = 1.0 / fModulus + y / fUltimate;
    // The slope is the derivative of y / d; at y = 0 it equals fModulus.
    return {y / d, 1.0 / (fModulus * d * d)};
}
