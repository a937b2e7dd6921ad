/*
 * Rounds by way of text, so 0.123456789 comes back as 0.12345679.
 */
#include "tables/EntryValue.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

double ShownEntryValue(double value) {
    if (std::isnan(value))
        return value;
    value = std::clamp(value, -kEntryLimit, kEntryLimit);
    return TextToFloat(FloatToTextGeneral(value, kEntryDigits));
}
