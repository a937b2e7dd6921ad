#include "view3d/ValueLabel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// At most 18 significant digits, as many decimals.
constexpr int kMaxDigits = 18;

// The 17 significant digits of |value| (enough to tell every double apart)
// and the decimal exponent of the first: d.dddd x 10^exponent.
void DecimalDigits(double value, std::string& digits, int& exponent) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 16);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    digits.clear();
    for (const char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    const std::string_view power = text.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(),
                    exponent);
}

// The digits cut to the first keep, a half rounding away from zero; a carry
// past the first digit raises the exponent. Keeping none leaves "1" one place
// up when the first digit rounds up, else nothing.
void RoundDigits(std::string& digits, int& exponent, int keep) {
    const std::size_t kept = static_cast<std::size_t>(std::max(keep, 0));
    if (kept >= digits.size())
        return;
    const bool up = digits[kept] >= '5';
    digits.resize(kept);
    if (!up)
        return;
    std::size_t i = kept;
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0) {
        digits.insert(digits.begin(), '1');
        ++exponent;
        if (kept > 0)
            digits.pop_back();
    } else {
        ++digits[i - 1];
    }
}

std::string NonFinite(double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// One digit before the point, significant - 1 after it, "E", the exponent's
// sign and at least two digits ("1.250E+01").
std::string ExponentForm(double value, int significant) {
    std::string digits;
    int exponent = 0;
    if (value == 0.0) {
        digits.assign(static_cast<std::size_t>(significant), '0');
    } else {
        DecimalDigits(value, digits, exponent);
        RoundDigits(digits, exponent, significant);
        digits.resize(static_cast<std::size_t>(significant), '0');
    }
    std::string text = value < 0 ? "-" : "";
    text += digits[0];
    if (digits.size() > 1)
        text += "." + digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    const std::string power = std::to_string(std::abs(exponent));
    return text + (power.size() < 2 ? "0" : "") + power;
}

// The value rounded to significant digits, with decimals digits after the
// point (a zero without sign); the exponent form when the integer part is
// longer than significant.
std::string FixedForm(double value, int significant, int decimals) {
    std::string digits;
    int exponent = 0;
    if (value != 0.0) {
        DecimalDigits(value, digits, exponent);
        std::string whole = digits;
        int wholeExponent = exponent;
        RoundDigits(whole, wholeExponent, significant);
        if (wholeExponent + 1 > significant)
            return ExponentForm(value, significant);
        RoundDigits(digits, exponent, std::min(significant, exponent + 1 + decimals));
    }
    // Digit k of the text stands for 10^(exponent - k).
    auto digitAt = [&](int power) {
        const int k = exponent - power;
        return k >= 0 && k < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(k)]
                                                             : '0';
    };
    std::string text;
    for (int power = std::max(exponent, 0); power >= 0; --power)
        text += digitAt(power);
    if (decimals > 0) {
        text += '.';
        for (int power = -1; power >= -decimals; --power)
            text += digitAt(power);
    }
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !zero ? "-" + text : text;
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
        return FixedForm(Value, digits <= 8 ? 10 : std::min(digits + 2, kMaxDigits), digits);
    default:
        return ExponentForm(Value, digits + 1);
    }
}
