#include "view3d/ValueLabel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// At most 18 significant digits, as many decimals.
constexpr int kMaxDigits = 18;

std::string NonFinite(double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// A zero that rounding left negative is shown without its sign.
std::string WithoutNegativeZero(std::string text) {
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

// One digit before the point, significant - 1 after it, "E", the exponent's
// sign and at least two digits ("1.250E+01").
std::string ExponentForm(double value, int significant) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significant - 1);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

// decimals digits after the point of the value rounded to significant digits.
std::string FixedForm(double value, int significant, int decimals) {
    if (value == 0.0)
        return WithoutNegativeZero(std::string(decimals > 0 ? "0." : "0") +
                                   std::string(static_cast<std::size_t>(decimals), '0'));
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                std::chars_format::scientific, significant - 1);
    const std::string rounded(buffer, result.ptr);
    const int exponent = std::stoi(rounded.substr(rounded.find('e') + 1));
    if (exponent + 1 > significant)
        return ExponentForm(value, significant);
    double roundedValue = 0.0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), roundedValue);
    result = std::to_chars(buffer, buffer + sizeof buffer, roundedValue, std::chars_format::fixed,
                           decimals);
    return WithoutNegativeZero(std::string(buffer, result.ptr));
}

} // namespace

std::string GetValueLabel(double Value, int numbermode, int numberdigits) {
    if (numbermode < 0 || numbermode > 2)
        return {};
    if (!std::isfinite(Value))
        return NonFinite(Value);
    const int digits = std::clamp(numberdigits, 0, kMaxDigits - 1);
    switch (numbermode) {
    case 0: {
        const double magnitude = std::fabs(Value);
        if (magnitude > 0.001 && magnitude < 100000.0)
            return FixedForm(Value, 10, 3);
        return ExponentForm(Value, 4);
    }
    case 1:
        return FixedForm(Value, digits <= 8 ? 10 : digits + 2, digits);
    default:
        return ExponentForm(Value, digits + 1);
    }
}
