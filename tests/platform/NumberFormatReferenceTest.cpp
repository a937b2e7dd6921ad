#include "platform/Numbers.h"
#include "platform/Exception.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The number forms of the files must never change by a byte. The forms are
// checked here against a plain reference that rounds with the exact decimal
// expansion of every value (slow, but evidently right), on many values of
// every kind: random bit patterns, short decimals, exact ties, values just
// beside a tie and values whose rounding carries into a new digit.

namespace {

// The digits (d.ddd x 10^exponent) of a scientific text of std::to_chars.
void SplitScientific(std::string_view scientific, std::string& digits, int& exponent) {
    const size_t exponentAt = scientific.find('e');
    digits.clear();
    for (char c : scientific.substr(0, exponentAt))
        if (c >= '0' && c <= '9')
            digits += c;
    exponent = std::stoi(std::string(scientific.substr(exponentAt + 1)));
}

// |value| rounded half away from zero to `precision` significant digits,
// from the exact expansion (no double has more than 767 significant digits).
void ReferenceDigits(double value, int precision, std::string& digits, int& exponent) {
    static char text[1000];
    auto printed = std::to_chars(text, text + sizeof text, std::fabs(value),
                                 std::chars_format::scientific, precision + 800);
    std::string all;
    SplitScientific(std::string_view(text, static_cast<size_t>(printed.ptr - text)), all,
                    exponent);
    digits = all.substr(0, static_cast<size_t>(precision));
    if (all[static_cast<size_t>(precision)] < '5')
        return;
    int i = precision - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
        digits[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    } else {
        ++digits[static_cast<size_t>(i)];
    }
}

std::string ReferenceGeneral(double value, int precision) {
    if (value == 0)
        return "0";
    std::string digits;
    int exponent = 0;
    if (precision == 17) {
        char text[64];
        auto printed =
            std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
        SplitScientific(std::string_view(text, static_cast<size_t>(printed.ptr - text)), digits,
                        exponent);
    } else {
        ReferenceDigits(value, precision, digits, exponent);
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < precision) {
        if (exponent < 0)
            return text + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        const int whole = exponent + 1;
        text += digits.substr(0, static_cast<size_t>(std::min(whole, count)));
        if (count < whole)
            text.append(static_cast<size_t>(whole - count), '0');
        if (count > whole)
            text += "." + digits.substr(static_cast<size_t>(whole));
        return text;
    }
    text += digits[0];
    if (count > 1)
        text += "." + digits.substr(1);
    return text + "E" + std::to_string(exponent);
}

std::string ReferenceFixedScientific(double value, int fractionDigits, int exponentDigits) {
    std::string digits;
    int exponent = 0;
    ReferenceDigits(value, fractionDigits + 1, digits, exponent);
    if (value == 0)
        exponent = 0;
    std::string power = std::to_string(std::abs(exponent));
    if (static_cast<int>(power.size()) < exponentDigits)
        power.insert(0, static_cast<size_t>(exponentDigits) - power.size(), '0');
    return std::string(1, value < 0 ? '-' : ' ') + digits[0] + "." + digits.substr(1) +
           (exponent < 0 ? "E-" : "E+") + power;
}

// Values of every kind the files meet, and those where rounding is hardest.
std::vector<double> TrialValues() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.5,
                                  0.25,
                                  0.125,
                                  2.5,
                                  1e-5,
                                  1e-4,
                                  0.0001,
                                  123456789.0,
                                  12345678.5,
                                  99999999.5,
                                  9.9999999999999995,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::epsilon()};
    std::mt19937_64 random(20221206);
    // Random bit patterns: every exponent, every mantissa.
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            values.push_back(value);
    }
    // Short decimals as users type them, and their neighbours.
    for (int i = 0; i < 3000; ++i) {
        const double value = static_cast<double>(random() % 2000001) / std::pow(10.0, random() % 9) *
                             (random() % 2 ? 1 : -1);
        values.push_back(value);
        values.push_back(std::nextafter(value, 1e300));
        values.push_back(std::nextafter(value, -1e300));
    }
    // Exact ties at every position (halves of binary fractions) and the
    // values just beside them.
    for (int i = 1; i < 1500; ++i) {
        const double value = (2.0 * i + 1) / std::pow(2.0, 1 + i % 12);
        values.push_back(value);
        values.push_back(std::nextafter(value, 0.0));
        values.push_back(std::nextafter(value, 1e300));
    }
    // Rounding that carries into a new leading digit.
    for (int e = -30; e <= 30; ++e)
        for (double nines : {9.5, 9.95, 9.9995, 9.99999995, 9.999999999999995, 9.9999999999999})
            values.push_back(nines * std::pow(10.0, e));
    return values;
}

TEST(NumberFormatReference, GeneralFormAtEveryPrecision) {
    const std::vector<double> values = TrialValues();
    for (int precision : {1, 3, 8, 15, 16, 17}) {
        int mismatches = 0;
        for (double value : values) {
            const std::string expected = ReferenceGeneral(value, precision);
            const std::string actual = FloatToTextGeneral(value, precision);
            if (actual != expected && ++mismatches <= 5)
                ADD_FAILURE() << "precision " << precision << " value "
                              << FloatToTextGeneral(value, 17) << ": " << actual << " instead of "
                              << expected;
        }
        EXPECT_EQ(mismatches, 0) << "precision " << precision;
    }
}

TEST(NumberFormatReference, FixedScientificForms) {
    const std::vector<double> values = TrialValues();
    for (auto [fraction, exponent] : {std::pair{14, 4}, {0, 1}, {20, 3}}) {
        int mismatches = 0;
        for (double value : values) {
            const std::string expected = ReferenceFixedScientific(value, fraction, exponent);
            const std::string actual = FloatToTextFixedScientific(value, fraction, exponent);
            if (actual != expected && ++mismatches <= 5)
                ADD_FAILURE() << fraction << "/" << exponent << " value "
                              << FloatToTextGeneral(value, 17) << ": " << actual << " instead of "
                              << expected;
        }
        EXPECT_EQ(mismatches, 0) << fraction << "/" << exponent;
    }
}

// The appending forms give the same text after what the buffer holds.
TEST(NumberFormatReference, AppendingFormsAddTheSameText) {
    std::string buffer = "x ";
    AppendFloatGeneral(buffer, -2.5e-7, 8);
    buffer += ' ';
    AppendFloatFixedScientific(buffer, 1.5, 14, 4);
    buffer += ' ';
    AppendFloatGeneral(buffer, 1234.5, 8, ',');
    EXPECT_EQ(buffer, "x -2.5E-7  1.50000000000000E+0000 1234,5");
    EXPECT_THROW(AppendFloatGeneral(buffer, std::nan(""), 8), EConvertError);
    EXPECT_THROW(AppendFloatFixedScientific(buffer, -HUGE_VAL, 14, 4), EConvertError);
    EXPECT_EQ(buffer, "x -2.5E-7  1.50000000000000E+0000 1234,5");
}

} // namespace
