/*
 * Moves a number one step up or down and stops at the limit in the direction of the step.
 */
#include "section/SpinStep.h"

#include "platform/Exception.h"

#include <cmath>
#include <cstdint>
#include <limits>

int SpinButtonStep(double number, bool upClick, int min, int max) {
    const double whole = std::trunc(number);
    // Negated so that NaN, which fails both comparisons, raises as well.
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max()))
        throw ERangeError();
    // One past the limits of int stays representable in 64 bits.
    const long long v = static_cast<long long>(whole) + (upClick ? 1 : -1);
    if (upClick)
        return static_cast<int>(v > max ? max : v);
    return static_cast<int>(v < min ? min : v);
}
