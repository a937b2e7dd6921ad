/*
 * Checks the conversions between numbers and text: the file forms that ignore the locale, the
 * fixed, scientific and general layouts with their rounding, the parsers, and the user's decimal
 * separator. Parsing comes in two styles, one that throws EConvertError and a Try form that
 * returns false. Two pieces of process-wide state are changed on the way, the locale and the user
 * number format, and the tests that change them put them back.
 */
#include "platform/Numbers.h"
#include "platform/Exception.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <locale>

namespace {

// A C++ locale whose decimal point is "," and thousands separator ".", as a
// German user's would be.
struct TCommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds group sizes as byte values, so this is the number 3 and not the character
    // '3'. A stream under this locale would print 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

// Puts the whole process under a "," locale for one test, both the C++ global
// locale and, where the machine has one, the C locale.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // The new locale owns the facet and deletes it with its last reference. The call returns
        // the locale it replaces, which TearDown needs.
        fPrevious = std::locale::global(std::locale(std::locale::classic(), new TCommaPunct));
        // setlocale returns null for a locale the machine lacks, so the loop stops at the first
        // name that works. If none does, the test still runs under the C++ locale alone.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name))
                break;
    }
    void TearDown() override {
        std::locale::global(fPrevious);
        // A program starts in the "C" locale, so this undoes whichever name was taken above.
        std::setlocale(LC_NUMERIC, "C");
    }

private:
    std::locale fPrevious;
};

TEST_F(CommaLocale, FileFormsUseThePointWhateverTheLocale) {
    EXPECT_EQ(FloatToText(4.5), "4.5");
    EXPECT_EQ(FloatToText(-1234567.25), "-1234567.25");
    // This form writes a small e and at least two exponent digits, unlike the general form, which
    // gives 1E-5 for the same value.
    EXPECT_EQ(FloatToText(1e-5), "1e-05");
    EXPECT_EQ(IntToText(1234567), "1234567");
    EXPECT_DOUBLE_EQ(TextToFloat("4.5"), 4.5);
    EXPECT_THROW(TextToFloat("4,5"), EConvertError);
}

TEST(Numbers, FloatToTextReadsBackExactly) {
    // Compared exactly, without a tolerance: the text must carry enough digits to give back the
    // same double, down to the smallest denormal, -5e-324.
    for (double value : {0.1, 1.0 / 3.0, 2.0e300, -5e-324, 123456789.0, 0.0}) {
        EXPECT_EQ(TextToFloat(FloatToText(value)), value) << FloatToText(value);
    }
}

TEST(Numbers, FloatToTextRefusesNonFinite) {
    EXPECT_THROW(FloatToText(std::numeric_limits<double>::infinity()), EConvertError);
    EXPECT_THROW(FloatToText(std::nan("")), EConvertError);
}

TEST(Numbers, FixedScientificForm) {
    struct Case {
        double value;
        const char* text;
    };
    // The first column is a minus or a blank, so texts of either sign have the same length;
    // negative zero gets the blank. Rounding can raise the exponent: 9.999999999999999 has 16
    // digits, and cut to 15 it carries to 10, hence E+0001.
    const Case cases[] = {
        {15, " 1.50000000000000E+0001"},        {-0.002, "-2.00000000000000E-0003"},
        {0, " 0.00000000000000E+0000"},         {-0.0, " 0.00000000000000E+0000"},
        {1e300, " 1.00000000000000E+0300"},     {9.999999999999999, " 1.00000000000000E+0001"},
        {1.0 / 3.0, " 3.33333333333333E-0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToTextFixedScientific(c.value, 14, 4), c.text) << c.value;
    // A tie: 12.5 is 1.25E+01, and with one fraction digit the half goes away from zero to 1.3.
    EXPECT_EQ(FloatToTextFixedScientific(12.5, 1, 2), " 1.3E+01");
}

TEST(Numbers, FixedFormRightAlignedInItsWidth) {
    struct Case {
        double value;
        int decimals, width;
        std::string text;
    };
    // The width only pads on the left and never cuts, so 1234567.89 stays whole in a width of 5.
    // Ties go away from zero (-2.5 gives -3), and a value that rounds to zero loses its sign, as
    // -0.0001 with three decimals does.
    const Case cases[] = {
        {150, 3, 10, "   150.000"},         {-0.002, 7, 12, "  -0.0020000"},
        {1234567.891, 2, 5, "1234567.89"},  {0.125, 2, 0, "0.13"},
        {-2.5, 0, 4, "  -3"},               {99.5, 0, 0, "100"},
        {-0.0001, 3, 6, " 0.000"},          {-0.0, 1, 0, "0.0"},
        {1.0 / 3.0, 9, 12, " 0.333333333"}, {1e20, 0, 0, "1" + std::string(20, '0')},
        {0.0026, 8, 0, "0.00260000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToTextFixed(c.value, c.decimals, c.width), c.text) << c.value;
    // Unlike the general and scientific forms, this one does not throw on a value that is not
    // finite but writes its name, padded like a number.
    EXPECT_EQ(FloatToTextFixed(std::nan(""), 3, 6), "   NAN");
    EXPECT_EQ(FloatToTextFixed(-std::numeric_limits<double>::infinity(), 3, 0), "-INF");
}

TEST(Numbers, GeneralFormatRoundsTiesAwayFromZero) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // Rounding half to even would give 12345678 for the first row; away from zero gives 12345679.
    const Case cases[] = {
        {12345678.5, 8, "12345679"},
        {-12345678.5, 8, "-12345679"},
        {0.125, 2, "0.13"},
        {99999999.5, 8, "1E8"},
        {2.5, 1, "3"},
        {0.5, 8, "0.5"},
        {123456789.0, 8, "1.2345679E8"},
        {12345678.49, 8, "12345678"},
        {1.0 / 3.0, 8, "0.33333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToTextGeneral(c.value, c.digits), c.text) << c.value;
}

TEST(Numbers, GeneralFormatRoundsThenChoosesTheNotation) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // The notation follows the exponent after rounding. 99999999.5 has eight digits before the
    // point, but at eight digits it rounds to 100000000, which needs nine, so it becomes 1E8. At
    // the small end 0.0001 is still written out, while 0.00001234 takes an exponent.
    const Case cases[] = {
        {1.0 / 3.0, 8, "0.33333333"},
        {1234567890123456.0, 8, "1.2345679E15"},
        {99999999.5, 8, "1E8"},
        {12345678.0, 8, "12345678"},
        {0.0001, 8, "0.0001"},
        {0.00001234, 8, "1.234E-5"},
        {-1.5e-7, 17, "-1.5E-7"},
        {1e20, 17, "1E20"},
        {2500, 8, "2500"},
        {-0.0, 8, "0"},
        {0.1 + 0.2, 17, "0.30000000000000004"},
        {123456789012345678.0, 17, "1.2345678901234568E17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToTextGeneral(c.value, c.digits), c.text) << c.text;
    EXPECT_EQ(FloatToTextGeneral(-2.25, 8, ','), "-2,25");
    EXPECT_THROW(FloatToTextGeneral(std::numeric_limits<double>::infinity(), 8), EConvertError);
}

TEST(Numbers, PlotNotationIsFixedDownToTheHundredThousandthWithTwoExponentDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // With four digits 9999.4 rounds to 9999 and stays fixed, while 9999.6 rounds to 10000, one
    // digit too many, and becomes 1E04. Two is the least number of exponent digits, not a limit:
    // 1E100 keeps three.
    const Case cases[] = {
        {0.00001234, "0.00001234"}, {0.000001234, "1.234E-06"}, {9999.4, "9999"},
        {9999.6, "1E04"},           {123456, "1.235E05"},       {-2.5e-12, "-2.5E-12"},
        {1e100, "1E100"},           {0, "0"},                   {0.2, "0.2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToTextGeneral(c.value, 4, '.', kPlotNotation), c.text) << c.text;
    EXPECT_EQ(FloatToTextGeneral(-0.75, 4, ',', kPlotNotation), "-0,75");
    // The file notation is unchanged.
    EXPECT_EQ(FloatToTextGeneral(0.00001234, 8, '.', TGeneralNotation{}), "1.234E-5");
    // 123456.7 has six digits before the point, more than the five asked for, so it takes an
    // exponent. This notation writes a plus before it, which kPlotNotation leaves out.
    EXPECT_EQ(FloatToTextGeneral(123456.7, 5, '.', TGeneralNotation{-5, 2, true}), "1.2346E+05");
    EXPECT_EQ(FloatToTextGeneral(0.000001234, 5, '.', TGeneralNotation{-5, 2, true}), "1.234E-06");
}

TEST(Numbers, ParsesTheFormsOfAFile) {
    struct Case {
        const char* text;
        double value;
    };
    // Blanks, tabs and carriage returns around the number are skipped, a leading plus is allowed,
    // and digits may be missing on one side of the point, though not on both: "." is refused
    // below.
    const Case cases[] = {
        {"4.5", 4.5}, {"  -0.25 ", -0.25}, {"+3", 3},      {"1E-5", 1e-5}, {"1.5e3", 1500},
        {".5", 0.5},  {"7.", 7},           {"\t12\r", 12}, {"-0", -0.0},   {"2.5E+002", 250},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_TRUE(TryTextToFloat(c.text, value)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(Numbers, RefusesWhatIsNotANumber) {
    for (const char* text : {"", " ", "abc", "1.2.3", "inf", "-nan", "0x1F", "1e", "1,5", "--1",
                             "1 2", "1e999", ".", "+-1", "-+1", "1p3", "0x1p3", "+.", ".e5", "1e5.", "1_0"}) {
        // A marker value: refused text must leave the caller's variable as it was. That includes
        // 1e999, which is too large for a double and is refused instead of becoming infinity.
        double value = 99;
        EXPECT_FALSE(TryTextToFloat(text, value)) << text;
        EXPECT_EQ(value, 99) << text;
    }
}

TEST(Numbers, ConvertErrorNamesTheText) {
    try {
        TextToFloat("abc");
        // Reached only if nothing was thrown; FAIL then ends the test.
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'abc' is not a valid floating point value");
    }
    try {
        TextToInt("1.5");
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'1.5' is not a valid integer value");
    }
}

TEST(Numbers, UserSeparatorReadsOnlyWhenAsked) {
    double value = 0;
    EXPECT_TRUE(TryTextToFloat("4,5", value, ','));
    EXPECT_DOUBLE_EQ(value, 4.5);
    // The given separator replaces the point and is not accepted beside it.
    EXPECT_FALSE(TryTextToFloat("4.5", value, ','));
}

TEST(Numbers, IntegersInTheSigned32BitRange) {
    int value = 0;
    EXPECT_TRUE(TryTextToInt(" -2147483648 ", value));
    EXPECT_EQ(value, INT32_MIN);
    EXPECT_TRUE(TryTextToInt("+42", value));
    EXPECT_EQ(value, 42);
    // 2147483648 is one above the largest 32-bit value and is refused, not wrapped round. Whole
    // numbers written as 4.0 or 1e3 are refused as well.
    for (const char* text : {"2147483648", "", "4.0", "1e3", "12a", "-"})
        EXPECT_FALSE(TryTextToInt(text, value)) << text;
}

TEST(Numbers, UserDecimalConversionFollowsTheSetting) {
    // The format applies to the whole process, so it is kept here and set back before the test
    // ends. The last check expects that earlier format to use the point.
    const TNumberFormat previous = UserNumberFormat();
    SetUserNumberFormat({',', ';'});
    EXPECT_EQ(ToUserDecimal("-4.5E-3"), "-4,5E-3");
    EXPECT_EQ(FromUserDecimal("-4,5E-3"), "-4.5E-3");
    // The file form keeps its point whatever the user's setting is.
    EXPECT_EQ(FloatToText(4.5), "4.5");
    SetUserNumberFormat(previous);
    EXPECT_EQ(ToUserDecimal("4.5"), "4.5");
}

} // namespace
