/*
 * Checks the text GetValueLabel makes of a number for a mode and a count of digits. A table of
 * cases covers the modes, their limits and rounding; two further tests cover numbers that are not
 * finite and a decimal comma set by the user format or the C locale.
 */
#include "view3d/ValueLabel.h"
#include "support/UserNumberFormat.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct TLabelCase {
    double Value;
    int Mode;
    int Digits;
    const char* Label;
};

// The limits are tried from both sides: 0.001 itself is already scientific while 0.0011 is fixed.
// Rounding may carry, as 9.9996 with 3 decimals gives 10.000, and a negative number that rounds to
// zero loses its sign.
const TLabelCase kCases[] = {
    // Automatic: 3 decimals inside (0.001, 100000), else 4 significant digits.
    {12.5, 0, 3, "12.500"},
    {-5.0, 0, 3, "-5.000"},
    {0.0, 0, 3, "0.000E+00"},
    {0.001, 0, 3, "1.000E-03"},
    {0.0011, 0, 3, "0.001"},
    {100000.0, 0, 3, "1.000E+05"},
    {99999.9994, 0, 3, "99999.999"},
    {-123456.0, 0, 7, "-1.235E+05"},
    {1.0e-300, 0, 3, "1.000E-300"},
    // Fixed: the digits as decimals, at most 10 significant digits.
    {12.5, 1, 3, "12.500"},
    {12.5, 1, 0, "13"},
    {2.0 / 3.0, 1, 12, "0.666666666667"},
    {12345678.9126, 1, 3, "12345678.910"},
    {-0.0001, 1, 3, "0.000"},
    {0.0005, 1, 3, "0.001"},
    {0.0004, 1, 3, "0.000"},
    {9.9996, 1, 3, "10.000"},
    {9999999999.6, 1, 0, "1.000000000E+10"},
    {1.5e12, 1, 3, "1.500000000E+12"},
    // Scientific: digits + 1 significant digits.
    {12.5, 2, 3, "1.250E+01"},
    {-0.000125, 2, 1, "-1.3E-04"},
    {0.0, 2, 2, "0.00E+00"},
    {9.9996, 2, 2, "1.00E+01"},
    // Other modes.
    {12.5, 3, 3, ""},
    {12.5, -1, 3, ""},
};

TEST(ValueLabelTest, LabelsByModeAndDigits) {
    for (const TLabelCase& c : kCases)
        EXPECT_EQ(GetValueLabel(c.Value, c.Mode, c.Digits), c.Label)
            << c.Value << " mode " << c.Mode << " digits " << c.Digits;
}

TEST(ValueLabelTest, NumbersThatAreNotFinite) {
    EXPECT_EQ(GetValueLabel(std::numeric_limits<double>::quiet_NaN(), 0, 3), "NAN");
    EXPECT_EQ(GetValueLabel(std::numeric_limits<double>::infinity(), 1, 3), "INF");
    EXPECT_EQ(GetValueLabel(-std::numeric_limits<double>::infinity(), 2, 3), "-INF");
}

TEST(ValueLabelTest, LabelsUseAPointUnderADecimalComma) {
    const TUserNumberFormat comma(',');
    // The C library's numbers too, where such a locale is installed.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // Returns null and changes nothing where the locale is not installed; the test then covers the
    // user format alone.
    const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(GetValueLabel(-5.0, 0, 3), "-5.000");
    EXPECT_EQ(GetValueLabel(12.5, 2, 3), "1.250E+01");
    EXPECT_EQ(GetValueLabel(1234.5678, 1, 2), "1234.57");
    // The locale belongs to the whole process, so later tests would inherit the comma. The checks
    // above are EXPECT, which go on after a failure and so reach this line.
    if (commaLocale)
        std::setlocale(LC_NUMERIC, previous.c_str());
}

} // namespace
