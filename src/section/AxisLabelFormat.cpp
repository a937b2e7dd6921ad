/*
 * Turns axis values into label text by number pictures such as "#,##0.0##" or "0.00E+00", and
 * chooses round tick positions. FormatAxisValue has ParsePicture take the picture apart,
 * FixedDigits round the value to its most decimals, and Mantissa trim, pad and group the digits.
 * The separators follow the user's number format. RoundAxisTicks works on numbers alone and does
 * not depend on the pictures.
 */
#include "section/AxisLabelFormat.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A picture taken apart.
struct TPicture {
    int MinInteger = 0;    // "0" before the point
    int IntegerDigits = 0; // "0" and "#" before the point
    bool Grouping = false;
    int MinFraction = 0; // "0" after the point
    int MaxFraction = 0; // "0" and "#" after the point
    bool Exponent = false;
    bool ExponentPlus = false;
    int ExponentDigits = 1;
    std::string Literal; // between the digits and the exponent
};

// The first loop reads the digit part up to the first other character, the second the literal and
// the exponent. "#,##0.0##" gives MinInteger 1, IntegerDigits 4, Grouping, MinFraction 1 and
// MaxFraction 3.
TPicture ParsePicture(std::string_view format) {
    TPicture p;
    std::size_t i = 0;
    bool fraction = false;
    for (; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '.') {
            fraction = true;
        } else if (c == ',') {
            p.Grouping = p.Grouping || !fraction;
        } else if (c == '0' || c == '#') {
            if (fraction) {
                ++p.MaxFraction;
                p.MinFraction += c == '0';
            } else {
                ++p.IntegerDigits;
                p.MinInteger += c == '0';
            }
        } else {
            break;
        }
    }
    for (; i < format.size(); ++i) {
        const char c = format[i];
        // An E counts as an exponent only with a sign after it; otherwise it is literal text. The
        // zeros behind the sign set the least number of exponent digits, so "E+00" gives 2.
        if ((c == 'E' || c == 'e') && i + 1 < format.size() &&
            (format[i + 1] == '+' || format[i + 1] == '-')) {
            p.Exponent = true;
            p.ExponentPlus = format[i + 1] == '+';
            p.ExponentDigits = int(std::count(format.begin() + long(i) + 2, format.end(), '0'));
            break;
        }
        p.Literal += c;
    }
    return p;
}

// Must differ from the decimal separator, or a grouped number could not be read.
char ThousandsSeparator(char decimal) {
    return decimal == ',' ? '.' : ',';
}

// The digits of a magnitude with `decimals` places, split at the point.
void FixedDigits(double magnitude, int decimals, std::string& integer, std::string& fraction) {
    // The largest double has 309 digits before the point, so the buffer holds any finite value
    // with up to 89 decimals.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
    const std::string text = buffer;
    const std::size_t point = text.find('.');
    integer = text.substr(0, point);
    fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
}

std::string Grouped(const std::string& digits, char separator) {
    std::string out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A separator goes in wherever a multiple of three digits remains: "1234567" gets one
        // before index 1 and index 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

std::string Mantissa(const TPicture& p, std::string integer, std::string fraction) {
    // The fraction arrives with MaxFraction digits and loses its trailing zeros down to
    // MinFraction: under "0.0##", 1.500 becomes 1.5 and 2.000 becomes 2.0.
    while (int(fraction.size()) > p.MinFraction && fraction.back() == '0')
        fraction.pop_back();
    // Without a "0" before the point a lone zero is dropped, so "#.##" shows 0.5 as ".5"; the test
    // further down restores "0" when nothing at all would remain.
    if (integer == "0" && p.MinInteger == 0 && !p.Exponent)
        integer.clear();
    while (int(integer.size()) < p.MinInteger)
        integer.insert(integer.begin(), '0');
    const char decimal = UserNumberFormat().DecimalSeparator;
    if (p.Grouping)
        integer = Grouped(integer, ThousandsSeparator(decimal));
    if (integer.empty() && fraction.empty())
        integer = "0";
    return fraction.empty() ? integer : integer + decimal + fraction;
}

bool AllZero(const std::string& integer, const std::string& fraction) {
    return (integer + fraction).find_first_not_of('0') == std::string::npos;
}

} // namespace

std::string FormatAxisValue(double value, std::string_view format) {
    if (!std::isfinite(value))
        return FloatToTextFixed(value, 0);
    const TPicture p = ParsePicture(format);
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    std::string integer, fraction;
    if (!p.Exponent) {
        FixedDigits(magnitude, p.MaxFraction, integer, fraction);
        // The sign is decided on the rounded digits, so that -0.001 under "0.00" reads "0.00" and
        // not "-0.00".
        const std::string sign = negative && !AllZero(integer, fraction) ? "-" : "";
        return sign + Mantissa(p, integer, fraction) + p.Literal;
    }
    const int leading = std::max(1, p.IntegerDigits);
    int exponent = 0;
    if (magnitude > 0) {
        // Scales the value so that `leading` digits stand before the point: 12345 under "0.00E+00"
        // gives exponent 4 and 1.23, under "000E+00" exponent 2 and 123. Zero skips this, as it
        // has no logarithm.
        exponent = int(std::floor(std::log10(magnitude))) - (leading - 1);
        FixedDigits(magnitude / std::pow(10.0, exponent), p.MaxFraction, integer, fraction);
        // 99999 under "0.00E+00" first gives 10.00 with exponent 4; scaled again with exponent 5
        // it gives 1.00.
        if (int(integer.size()) > leading) { // rounded up to the next power
            ++exponent;
            FixedDigits(magnitude / std::pow(10.0, exponent), p.MaxFraction, integer, fraction);
        }
    } else {
        FixedDigits(0, p.MaxFraction, integer, fraction);
    }
    std::string digits = std::to_string(std::abs(exponent));
    while (int(digits.size()) < p.ExponentDigits)
        digits.insert(digits.begin(), '0');
    const std::string exponentSign = exponent < 0 ? "-" : p.ExponentPlus ? "+" : "";
    const std::string sign = negative && !AllZero(integer, fraction) ? "-" : "";
    return sign + Mantissa(p, integer, fraction) + p.Literal + "E" + exponentSign + digits;
}

std::string_view CurvatureAxisFormat(double largest) {
    return largest >= 0.00001 ? AxisFormat::Curvature : AxisFormat::Exponent;
}

std::string_view ValueAxisFormat(double largest) {
    // The magnitude decides, so -2000000 gets the exponent format as well.
    return std::fabs(largest) >= 1000000 ? AxisFormat::Exponent : AxisFormat::Plain;
}

std::vector<double> RoundAxisTicks(double low, double high, int count) {
    if (!std::isfinite(low) || !std::isfinite(high))
        return {0, 1};
    if (low > high)
        std::swap(low, high);
    // A range without width would give a step of zero; it is widened by a tenth of the value to
    // each side, or to -1 and 1 around zero.
    if (high - low <= std::fabs(high) * 1e-12) {
        const double pad = high == 0 ? 1 : std::fabs(high) * 0.1;
        low -= pad;
        high += pad;
    }
    // The step is the smallest of 1, 2, 5 or 10 times a power of ten that is not below the even
    // share. For 3 to 47 with count 4 the share is 11, the step 20 and the ticks 0, 20, 40 and 60;
    // count is thus a guide, not the exact number.
    const double rough = (high - low) / std::max(1, count);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    if (!std::isfinite(step) || step <= 0)
        return {low, high};
    // The ends go outward to whole steps, so that the ticks enclose the range. The small slack
    // keeps an end that already lies on a step, but for rounding error, from gaining another tick.
    const double first = std::floor(low / step + 1e-9) * step;
    const double last = std::ceil(high / step - 1e-9) * step;
    std::vector<double> ticks;
    for (int i = 0; first + i * step <= last + step * 1e-9; ++i) {
        // Multiplied afresh each time, so that rounding errors do not add up along the axis; a
        // tick that misses zero by such an error is set to exactly 0.
        const double tick = first + i * step;
        ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
    }
    if (ticks.size() < 2)
        return {low, high};
    return ticks;
}
