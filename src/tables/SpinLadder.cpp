#include "tables/SpinLadder.h"

#include <cmath>

namespace {

// The decade d and the leading digit f (1 to 10) of a positive value. The
// quotient is rounded to 1e-9 relative before it is cut: 0.7 / 0.1 comes out
// a hair below 7, and cutting it bare would make "up" land on 0.7 again.
void LeadingDigit(double x, double& d, double& f) {
    const double L = std::log(x) * 0.4342944819032518;
    int k = static_cast<int>(std::trunc(L));
    if (L < 0)
        --k;
    d = k >= 0 ? std::pow(10.0, k) : 1.0 / std::pow(10.0, -k);
    f = std::floor(x / d * (1.0 + 1e-9));
    if (f < 1.0) {
        // The logarithm rounded up to the next power of ten.
        d /= 10.0;
        f = std::floor(x / d * (1.0 + 1e-9));
    }
}

double StepPositive(bool up, double x) {
    double d = 0.0;
    double f = 0.0;
    LeadingDigit(x, d, f);
    if (up)
        return f >= 10.0 ? 20.0 * d : (f + 1.0) * d;
    return f <= 1.0 ? 0.9 * d : (f - 1.0) * d;
}

double StepNegative(bool up, double x) {
    double d = 0.0;
    double f = 0.0;
    LeadingDigit(-x, d, f);
    if (up)
        return f <= 1.0 ? -0.9 * d : -(f - 1.0) * d;
    return f >= 10.0 ? -20.0 * d : -(f + 1.0) * d;
}

} // namespace

double UpDownSpinButtonValue(bool UpClick, double dFactor) {
    if (dFactor > 0)
        return StepPositive(UpClick, dFactor);
    if (dFactor < 0)
        return StepNegative(UpClick, dFactor);
    return 1.0;
}

double UpDownValue(TUDBtnType Button, double dFactor) {
    return UpDownSpinButtonValue(Button == TUDBtnType::btNext, dFactor);
}

double UpDownFactorValue(bool UpClick, double dFactor) {
    return dFactor > 0 ? StepPositive(UpClick, dFactor) : 1.0;
}
