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

// The widest fixed scientific form: no double has more digits that matter.
constexpr int kMostFractionDigits = 100;
constexpr int kMostExponentDigits = 8;

// The significant digits of a number in d.ddd x 10^Exponent form.
struct TDecimalDigits {
    // The exact expansion of a double (at most 767 significant digits) after
    // the most digits a fixed form keeps.
    static constexpr int kCapacity = 1000;
    char Digits[kCapacity];
    int Count = 0;
    int Exponent = 0;

    std::string_view View() const { return {Digits, static_cast<size_t>(Count)}; }
};

// The digits and exponent of a scientific text written by std::to_chars
// ("-1.2345e+07"; the sign is passed over).
void SplitScientific(const char* first, const char* last, TDecimalDigits& out) {
    out.Count = 0;
    const char* at = first;
    for (; at < last && *at != 'e'; ++at)
        if (IsDigit(*at))
            out.Digits[out.Count++] = *at;
    ++at; // the 'e'
    const bool negative = at < last && *at == '-';
    if (at < last && (*at == '-' || *at == '+'))
        ++at;
    int exponent = 0;
    for (; at < last; ++at)
        exponent = exponent * 10 + (*at - '0');
    out.Exponent = negative ? -exponent : exponent;
}

void PrintScientific(double magnitude, int fractionDigits, TDecimalDigits& out) {
    char text[TDecimalDigits::kCapacity + 16];
    auto printed = std::to_chars(text, text + sizeof text, magnitude,
                                 std::chars_format::scientific, fractionDigits);
    SplitScientific(text, printed.ptr, out);
}

void ShortestDigits(double value, TDecimalDigits& out) {
    char text[64];
    auto printed =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    SplitScientific(text, printed.ptr, out);
}

// Adds one unit in the last of the digits; all nines carry into a new
// leading 1 (the count stays, the exponent grows).
void RoundUp(TDecimalDigits& digits) {
    int i = digits.Count - 1;
    while (i >= 0 && digits.Digits[i] == '9')
        digits.Digits[i--] = '0';
    if (i >= 0) {
        ++digits.Digits[i];
        return;
    }
    digits.Digits[0] = '1';
    ++digits.Exponent;
}

// The digits of |value| rounded to `precision` significant digits, a tie
// rounding away from zero (std::to_chars rounds a tie to even).
void RoundedDigits(double value, int precision, TDecimalDigits& digits) {
    const double magnitude = std::fabs(value);
    // One digit more, correctly rounded: any digit there but a 5 rounds the
    // kept digits as the exact value does.
    PrintScientific(magnitude, precision, digits);
    char next = digits.Digits[precision];
    if (next == '5') {
        // Perhaps a tie, perhaps rounded up from a 4: the exact expansion of
        // a double (at most 767 significant digits) decides.
        PrintScientific(magnitude, precision + 800, digits);
        next = digits.Digits[precision];
    }
    digits.Count = precision;
    if (next >= '5')
        RoundUp(digits);
}

void DropTrailingZeros(TDecimalDigits& digits) {
    while (digits.Count > 1 && digits.Digits[digits.Count - 1] == '0')
        --digits.Count;
}

// Writes the decimal of a non-negative exponent without leading zeros,
// padded to `width` digits; returns the end.
char* WriteExponent(char* out, int exponent, int width) {
    char reversed[12];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent > 0);
    for (; count < width; --width)
        *out++ = '0';
    while (count > 0)
        *out++ = reversed[--count];
    return out;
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

namespace {

void AppendGeneral(std::string& out, double value, int significantDigits, char decimalSeparator,
                   TGeneralNotation notation) {
    if (!std::isfinite(value))
        throw EConvertError("A number that is not finite cannot be written");
    if (value == 0) {
        out += '0';
        return;
    }
    const int precision = std::clamp(significantDigits, 1, 17);
    // Rounded to the precision first, so that the notation follows the rounded
    // exponent; at full precision the shortest digits that read back exactly.
    TDecimalDigits digits;
    if (precision == 17)
        ShortestDigits(value, digits);
    else
        RoundedDigits(value, precision, digits);
    DropTrailingZeros(digits);
    const std::string_view kept = digits.View();
    const int count = digits.Count;
    const int exponent = digits.Exponent;

    char text[64];
    char* at = text;
    if (value < 0)
        *at++ = '-';
    auto put = [&](std::string_view part) { at = std::copy(part.begin(), part.end(), at); };
    auto zeros = [&](int n) { at = std::fill_n(at, n, '0'); };
    if (exponent >= notation.SmallestFixedExponent && exponent < precision) {
        if (exponent < 0) {
            *at++ = '0';
            *at++ = decimalSeparator;
            zeros(-exponent - 1);
            put(kept);
        } else {
            const int whole = exponent + 1;
            put(kept.substr(0, static_cast<size_t>(std::min(whole, count))));
            if (count < whole)
                zeros(whole - count);
            if (count > whole) {
                *at++ = decimalSeparator;
                put(kept.substr(static_cast<size_t>(whole)));
            }
        }
    } else {
        *at++ = kept[0];
        if (count > 1) {
            *at++ = decimalSeparator;
            put(kept.substr(1));
        }
        *at++ = 'E';
        if (exponent < 0)
            *at++ = '-';
        else if (notation.ExponentPlus)
            *at++ = '+';
        at = WriteExponent(at, exponent < 0 ? -exponent : exponent,
                           std::clamp(notation.ExponentDigits, 1, kMostExponentDigits));
    }
    out.append(text, at);
}

} // namespace

void AppendFloatGeneral(std::string& out, double value, int significantDigits,
                        char decimalSeparator) {
    AppendGeneral(out, value, significantDigits, decimalSeparator, TGeneralNotation{});
}

std::string FloatToTextGeneral(double value, int significantDigits, char decimalSeparator) {
    std::string text;
    AppendFloatGeneral(text, value, significantDigits, decimalSeparator);
    return text;
}

std::string FloatToTextGeneral(double value, int significantDigits, char decimalSeparator,
                               TGeneralNotation notation) {
    std::string text;
    AppendGeneral(text, value, significantDigits, decimalSeparator, notation);
    return text;
}

void AppendFloatFixedScientific(std::string& out, double value, int fractionDigits,
                                int exponentDigits) {
    if (!std::isfinite(value))
        throw EConvertError("A number that is not finite cannot be written");
    fractionDigits = std::clamp(fractionDigits, 0, kMostFractionDigits);
    exponentDigits = std::clamp(exponentDigits, 1, kMostExponentDigits);
    TDecimalDigits digits;
    RoundedDigits(value, fractionDigits + 1, digits);
    const int exponent = value == 0 ? 0 : digits.Exponent;
    const std::string_view kept = digits.View();

    char text[kMostFractionDigits + kMostExponentDigits + 8];
    char* at = text;
    *at++ = value < 0 ? '-' : ' ';
    *at++ = kept[0];
    *at++ = '.';
    at = std::copy(kept.begin() + 1, kept.end(), at);
    *at++ = 'E';
    *at++ = exponent < 0 ? '-' : '+';
    at = WriteExponent(at, exponent < 0 ? -exponent : exponent, exponentDigits);
    out.append(text, at);
}

std::string FloatToTextFixedScientific(double value, int fractionDigits, int exponentDigits) {
    std::string text;
    AppendFloatFixedScientific(text, value, fractionDigits, exponentDigits);
    return text;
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

namespace {

// The unsigned decimal of a number in "." form, all of it.
bool ParseDecimal(std::string_view body, bool negative, double& value) {
    double parsed = 0;
    const char* end = body.data() + body.size();
    auto result = std::from_chars(body.data(), end, parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed))
        return false;
    value = negative ? -parsed : parsed;
    return true;
}

} // namespace

bool TryTextToFloat(std::string_view text, double& value, char decimalSeparator) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A number starts with a digit or the separator; this refuses "inf", "nan"
    // and a second sign. std::from_chars takes no hexadecimal form in the
    // general format.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == decimalSeparator))
        return false;
    if (decimalSeparator == '.')
        return ParseDecimal(text, negative, value);
    // Another separator stands for the point; a point of its own is refused.
    if (text.find('.') != std::string_view::npos)
        return false;
    std::string normal(text);
    std::replace(normal.begin(), normal.end(), decimalSeparator, '.');
    return ParseDecimal(normal, negative, value);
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
