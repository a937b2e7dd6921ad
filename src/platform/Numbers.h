#pragma once

#include <string>
#include <string_view>

// Numbers as text. Files always use "." as decimal separator and never a
// thousands separator, whatever the user's locale; what the user sees and types
// uses the user's decimal separator, which the GUI hands to the core once as a
// setting (UserNumberFormat). Nothing here reads or changes a process-wide
// locale.

struct TNumberFormat {
    char DecimalSeparator = '.';
    // The separator between values of a list (";" where the decimal separator is ",").
    char ListSeparator = ',';
    // Between the thousands of the formats that group them ("#,##0").
    char ThousandSeparator = ',';
};

TNumberFormat UserNumberFormat();
void SetUserNumberFormat(TNumberFormat format);

// The shortest text that reads back as the same value, with ".".
// Raises EConvertError for infinity and NaN, which no file may hold.
std::string FloatToText(double value);
std::string IntToText(long long value);

// The general number format of values shown to the user and of real values in
// the model's files: at most significantDigits (1 to 17) significant digits, a
// tie rounded away from zero, trailing zeros dropped, no thousands separator;
// fixed notation for magnitudes from 0.0001 up to below 10^significantDigits,
// otherwise the mantissa, "E" and the exponent without plus sign or leading
// zeros ("1E20", "1.5E-7"), so that the text reads back as a number. With 17
// digits the text is the shortest that reads back as the same value. Raises
// EConvertError for infinity and NaN.
std::string FloatToTextGeneral(double value, int significantDigits, char decimalSeparator = '.');
// The same text appended to out, for writers that build a file in one buffer.
void AppendFloatGeneral(std::string& out, double value, int significantDigits,
                        char decimalSeparator = '.');

// Where the general format turns to the exponent form: fixed notation from
// 10^SmallestFixedExponent up, and at least ExponentDigits exponent digits,
// a positive exponent with its plus sign when ExponentPlus.
struct TGeneralNotation {
    int SmallestFixedExponent = -4;
    int ExponentDigits = 1;
    bool ExponentPlus = false;
};
// The numbers that plots write on their axes and in their read-out: fixed
// from 0.00001 up, at least two exponent digits ("1.5E05", "2E-07").
inline constexpr TGeneralNotation kPlotNotation{-5, 2};
// The general format with other limits of its fixed notation.
std::string FloatToTextGeneral(double value, int significantDigits, char decimalSeparator,
                               TGeneralNotation notation);

// The scientific form of fixed width: a sign character (a blank for zero and
// positive values), one digit, ".", fractionDigits digits, "E", the exponent's
// sign and exponentDigits digits (15 with 14 and 4 reads
// " 1.50000000000000E+0001"). A tie rounds away from zero. At most 100
// fraction digits and 1 to 8 exponent digits. Raises EConvertError for
// infinity and NaN.
std::string FloatToTextFixedScientific(double value, int fractionDigits, int exponentDigits);
void AppendFloatFixedScientific(std::string& out, double value, int fractionDigits,
                                int exponentDigits);

// Fixed-point notation with "." and `decimals` digits after it (no point for
// 0), right-aligned in `width` characters and wider when it needs more; a tie
// rounds away from zero and a value that rounds to zero has no minus. Reports
// are written with it, so it writes infinity and NaN as "INF", "-INF" and
// "NAN" rather than refusing them.
std::string FloatToTextFixed(double value, int decimals, int width = 0);

// Reads a real number: blanks around it, an optional sign, digits with the
// given decimal separator, an optional exponent. Infinity, NaN, hexadecimal
// forms and trailing characters are refused.
bool TryTextToFloat(std::string_view text, double& value, char decimalSeparator = '.');
// As TryTextToFloat; raises EConvertError "'text' is not a valid floating point value".
double TextToFloat(std::string_view text, char decimalSeparator = '.');

bool TryTextToInt(std::string_view text, int& value);
// As TryTextToInt; raises EConvertError "'text' is not a valid integer value".
int TextToInt(std::string_view text);

// Turns the "." of a number in file form into the user's decimal separator and back.
std::string ToUserDecimal(std::string_view fileForm);
std::string FromUserDecimal(std::string_view userForm);

// Blanks (space, tab, CR, LF) removed from both ends.
std::string_view TrimBlanks(std::string_view text);
