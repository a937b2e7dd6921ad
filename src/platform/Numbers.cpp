#include "platform/Numbers.h"

#include "platform/Exception.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

namespace {

std::atomic<char> userDecimalSeparator{'.'};
std::atomic<char> userListSeparator{','};
std::atomic<char> userThousandSeparator{','};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The significant digits and decimal exponent (d.ddd x 10^exponent) of a
// scientific text written by std::to_chars.
void SplitScientific(std::string_view scientific, std::string& digits, int& exponent) {
    const size_t exponentAt = scientific.find('e');
    digits.clear();
    for (char c : scientific.substr(0, exponentAt))
        if (IsDigit(c))
            digits += c;
    exponent = std::stoi(std::string(scientific.substr(exponentAt + 1)));
}

void ShortestDigits(double value, std::string& digits, int& exponent) {
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    SplitScientific(std::string_view(buffer, result.ptr - buffer), digits, exponent);
}

// The digits of |value| rounded to `precision` significant digits, a tie
// rounding away from zero (std::to_chars rounds a tie to even).
void RoundedDigits(double value, int precision, std::string& digits, int& exponent) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific, precision - 1);
    SplitScientific(std::string_view(buffer, result.ptr - buffer), digits, exponent);

    // A tie shows as a 5 followed by zeros after the kept digits. Twenty more
    // digits rule out nearly every value cheaply; the exact expansion of a
    // double (at most 767 significant digits) decides the rest.
    std::string all;
    int exactExponent = 0;
    auto isTie = [&](int extraDigits) {
        static thread_local char text[900];
        auto printed = std::to_chars(text, text + sizeof text, std::fabs(value),
                                     std::chars_format::scientific, precision - 1 + extraDigits);
        SplitScientific(std::string_view(text, printed.ptr - text), all, exactExponent);
        const std::string_view rest = std::string_view(all).substr(static_cast<size_t>(precision));
        return !rest.empty() && rest.front() == '5' &&
               rest.find_first_not_of('0', 1) == std::string_view::npos;
    };
    if (!isTie(20) || !isTie(800))
        return;
    std::string rounded = all.substr(0, static_cast<size_t>(precision));
    int i = precision - 1;
    while (i >= 0 && rounded[static_cast<size_t>(i)] == '9')
        rounded[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
        rounded.insert(rounded.begin(), '1');
        rounded.pop_back();
        ++exactExponent;
    } else {
        ++rounded[static_cast<size_t>(i)];
    }
    digits = rounded;
    exponent = exactExponent;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '\'').append(text).append(1, '\'');
    return quoted;
}

} // namespace

TNumberFormat UserNumberFormat() {
    return TNumberFormat{userDecimalSeparator.load(), userListSeparator.load(),
                         userThousandSeparator.load()};
}

void SetUserNumberFormat(TNumberFormat format) {
    userDecimalSeparator.store(format.DecimalSeparator);
    userListSeparator.store(format.ListSeparator);
    userThousandSeparator.store(format.ThousandSeparator);
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string FloatToText(double value) {
    if (!std::isfinite(value))
        throw EConvertError("A number that is not finite cannot be written");
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string IntToText(long long value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FloatToTextGeneral(double value, int significantDigits, char decimalSeparator) {
    if (!std::isfinite(value))
        throw EConvertError("A number that is not finite cannot be written");
    if (value == 0)
        return "0";
    const int precision = significantDigits < 1    ? 1
                          : significantDigits > 17 ? 17
                                                   : significantDigits;
    // Rounded to the precision first, so that the notation follows the rounded
    // exponent; at full precision the shortest digits that read back exactly.
    std::string digits;
    int exponent = 0;
    if (precision == 17)
        ShortestDigits(value, digits, exponent);
    else
        RoundedDigits(value, precision, digits, exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = static_cast<int>(digits.size());

    std::string text = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < precision) {
        if (exponent < 0) {
            text += '0';
            text += decimalSeparator;
            text.append(static_cast<size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const int whole = exponent + 1;
            text += digits.substr(0, static_cast<size_t>(std::min(whole, count)));
            if (count < whole)
                text.append(static_cast<size_t>(whole - count), '0');
            if (count > whole) {
                text += decimalSeparator;
                text += digits.substr(static_cast<size_t>(whole));
            }
        }
        return text;
    }
    text += digits[0];
    if (count > 1) {
        text += decimalSeparator;
        text += digits.substr(1);
    }
    return text + "E" + std::to_string(exponent);
}

std::string FloatToTextFixedScientific(double value, int fractionDigits, int exponentDigits) {
    if (!std::isfinite(value))
        throw EConvertError("A number that is not finite cannot be written");
    std::string digits;
    int exponent = 0;
    RoundedDigits(value, fractionDigits + 1, digits, exponent);
    if (value == 0)
        exponent = 0;
    digits.resize(static_cast<size_t>(fractionDigits) + 1, '0');
    std::string text(1, value < 0 ? '-' : ' ');
    text += digits[0];
    text += '.';
    text.append(digits, 1);
    text += exponent < 0 ? "E-" : "E+";
    std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(power.size()) < exponentDigits)
        power.insert(0, static_cast<size_t>(exponentDigits) - power.size(), '0');
    return text + power;
}

namespace {

std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width - static_cast<int>(text.size())), ' ');
    return text;
}

// |value| in fixed notation with `decimals` digits, rounded half away from
// zero (std::to_chars rounds an exact tie to even).
std::string FixedDigits(double magnitude, int decimals) {
    // 309 integer digits, the point and the fraction.
    static thread_local char text[1200];
    auto print = [&](int digits) {
        auto result = std::to_chars(text, text + sizeof text, magnitude,
                                    std::chars_format::fixed, digits);
        return std::string_view(text, static_cast<size_t>(result.ptr - text));
    };
    // A tie shows as a 5 followed by zeros after the kept digits; twenty more
    // digits rule out nearly every value, the exact expansion the rest.
    auto isTie = [&](int extraDigits) {
        const std::string_view all = print(decimals + extraDigits);
        const std::string_view rest = all.substr(all.size() - static_cast<size_t>(extraDigits));
        return rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
    };
    if (!isTie(20) || !isTie(800))
        return std::string(print(decimals));
    std::string rounded(print(decimals + 1));
    rounded.pop_back();
    if (decimals == 0)
        rounded.pop_back(); // the point
    int i = static_cast<int>(rounded.size()) - 1;
    for (; i >= 0; --i) {
        char& c = rounded[static_cast<size_t>(i)];
        if (c == '.')
            continue;
        if (c != '9') {
            ++c;
            break;
        }
        c = '0';
    }
    if (i < 0)
        rounded.insert(rounded.begin(), '1');
    return rounded;
}

} // namespace

std::string FloatToTextFixed(double value, int decimals, int width) {
    if (std::isnan(value))
        return PadLeft("NAN", width);
    if (std::isinf(value))
        return PadLeft(value < 0 ? "-INF" : "INF", width);
    decimals = std::clamp(decimals, 0, 40);
    std::string text = FixedDigits(std::fabs(value), decimals);
    if (value < 0 && text.find_first_not_of("0.") != std::string::npos)
        text.insert(text.begin(), '-');
    return PadLeft(std::move(text), width);
}

bool TryTextToFloat(std::string_view text, double& value, char decimalSeparator) {
    text = TrimBlanks(text);
    std::string normal;
    normal.reserve(text.size());
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A number starts with a digit or the separator; this refuses "inf", "nan" and "0x..".
    if (i >= text.size() || !(IsDigit(text[i]) || text[i] == decimalSeparator))
        return false;
    bool sawDigit = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == decimalSeparator)
            normal += '.';
        else if (c == '.' || c == 'x' || c == 'X' || c == 'p' || c == 'P')
            return false;
        else
            normal += c;
        sawDigit = sawDigit || IsDigit(c);
    }
    if (!sawDigit)
        return false;
    double parsed = 0;
    auto result = std::from_chars(normal.data(), normal.data() + normal.size(), parsed,
                                  std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != normal.data() + normal.size())
        return false;
    if (!std::isfinite(parsed))
        return false;
    value = negative ? -parsed : parsed;
    return true;
}

double TextToFloat(std::string_view text, char decimalSeparator) {
    double value = 0;
    if (!TryTextToFloat(text, value, decimalSeparator))
        throw EConvertError(Quoted(text) + " is not a valid floating point value");
    return value;
}

bool TryTextToInt(std::string_view text, int& value) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !IsDigit(text.front()))
        return false;
    long long parsed = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    if (negative)
        parsed = -parsed;
    if (parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

int TextToInt(std::string_view text) {
    int value = 0;
    if (!TryTextToInt(text, value))
        throw EConvertError(Quoted(text) + " is not a valid integer value");
    return value;
}

std::string ToUserDecimal(std::string_view fileForm) {
    std::string result(fileForm);
    char separator = userDecimalSeparator.load();
    for (char& c : result)
        if (c == '.')
            c = separator;
    return result;
}

std::string FromUserDecimal(std::string_view userForm) {
    std::string result(userForm);
    char separator = userDecimalSeparator.load();
    if (separator == '.')
        return result;
    for (char& c : result)
        if (c == separator)
            c = '.';
    return result;
}
