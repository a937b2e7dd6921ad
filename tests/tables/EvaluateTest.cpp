/*
 * Checks the evaluator for typed entries: which value a text gives, or with which message it is
 * refused as EAssignError. The value of a group in parentheses is written back into the text, so
 * several tests make sure that this neither loses digits nor forms a new number with its
 * neighbours. EvaluateTerm takes a single operand with its signs and functions, while
 * EvaluateExpression also takes operators. The decimal separator can be passed in and otherwise
 * comes from the user's number format.
 */
#include "tables/Evaluate.h"

#include "platform/Numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace {

// The constants below are built from this one, so it has to stay first: they are initialised in
// the order written.
const std::string kRefused = "Entry could not be evaluated:\r";
const std::string kBlank = kRefused + "entry cannot be blank";
const std::string kParentheses = kRefused + "() (parentheses) do not match";
const std::string kInvalidExpression = kRefused + "invalid expression";
const std::string kInvalidCharacters = kRefused + "invalid character(s) in expression";
const std::string kInvalidHex = kRefused + "invalid use of $ (hex function)";
const std::string kFactorial = kRefused + "! (factoral) applicable to integers only";

// An accepted entry returns its value in words, so a wrong acceptance fails the comparison and
// shows the value. Exceptions of other types are not caught here.
std::string RefusalOf(const std::string& text, char separator = '.') {
    try {
        const double value = EvaluateExpression(text, separator);
        return "accepted as " + std::to_string(value);
    } catch (const EAssignError& error) {
        return error.Message();
    }
}

TEST(EvaluateExpression, ComputesEntries) {
    struct Case {
        const char* text;
        double value;
    };
    const double pi = std::numbers::pi;
    const double e = std::numbers::e;
    // Powers group from the left too: 2^3^2 is 8^2 = 64. A sign binds tighter than a power, so
    // -2^2 is (-2)^2 = 4. For 7.9%2.5 both sides are cut first, giving 7%2 = 1. Halves round to
    // the even neighbour: 2.5 to 2, 3.5 to 4. The 32 one bits of $FFFFFFFF read as a signed -1.
    const Case cases[] = {
        // Levels and left associativity.
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"2^3^2", 64},
        {"8/4/2", 1},
        {"3-2-1", 0},
        {"1+1=2", 1},
        {"2=3", 0},
        // Signs belong to their operand.
        {"-2^2", 4},
        {"2^-1", 0.5},
        {"2--3", 5},
        {"2*-3", -6},
        {"10-(0-5)", 15},
        {"1e-5", 1e-5},
        {"2E3", 2000},
        {"1 000", 1000},
        {"\t2 *\t3 ", 6},
        // Remainder of truncated integers, sign of the left operand.
        {"7.9%2.5", 1},
        {"-7%3", -1},
        {"7%-3", 1},
        // Logic: the right operand of a true "|" is never evaluated.
        {"1|abc", 1},
        {"0|2", 1},
        {"0|0", 0},
        {"2&0", 0},
        {"0&5", 0},
        {"2&3", 1},
        // Constants, functions and their nesting.
        {"PI", pi},
        {"Pi", pi},
        {"-pi", -pi},
        {"2*e", 2 * e},
        {"1-e", 1 - e},
        {"sin(-1)", std::sin(-1.0)},
        {"sin-1", std::sin(-1.0)},
        {"sin(0.5)", std::sin(0.5)},
        {"SQRT(2)/2", std::sqrt(2.0) / 2},
        {"sqrtsqrt16", 2},
        {"sinh2", std::sinh(2.0)},
        {"cosec2", 1 / std::sin(2.0)},
        {"cotan1", 1 / std::tan(1.0)},
        {"arcsinh1", std::asinh(1.0)},
        {"log1000", 3},
        {"ln(e)", 1},
        {"int-2.5", -2},
        {"frac-2.5", -0.5},
        {"round2.5", 2},
        {"round3.5", 4},
        {"round-2.5", -2},
        {"ceil2.1", 3},
        {"floor-2.5", -3},
        {"abs(0-3)", 3},
        // Factorials keep the sign and nest.
        {"0!", 1},
        {"1!", 1},
        {"5!", 120},
        {"3!!", 720},
        {"(0-3)!", -6},
        {"sin3!", std::sin(6.0)},
        {"170!", std::tgamma(171.0)},
        // Hexadecimal integers.
        {"$ff", 255},
        {"$FF", 255},
        {"$1f", 31},
        {"$FFFFFFFF", -1},
        {"$FFFFFFFFFFFFFFFF", -1},
        {"sin$1f", std::sin(31.0)},
    };
    // The tolerance is about 1e-12 near 0 and grows with the value, because for a result such as
    // 170! a fixed bound would be far below the spacing of doubles.
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateExpression(c.text, '.'), c.value, 1e-12 * (1 + std::fabs(c.value)))
            << c.text;
}

// Intermediate results go back into the text with full precision.
TEST(EvaluateExpression, WrittenBackResultsKeepEveryDigit) {
    // Compared exactly, without a tolerance. 0.1+0.2 is 0.30000000000000004; written back with 15
    // digits it would become 0.3 and change the product.
    EXPECT_EQ(EvaluateExpression("(0.1+0.2)*3", '.'), (0.1 + 0.2) * 3);
    EXPECT_EQ(EvaluateExpression("1/3*3", '.'), 1.0 / 3 * 3);
    EXPECT_EQ(EvaluateExpression("(1e-300)*1e300", '.'), 1e-300 * 1e300);
    EXPECT_EQ(EvaluateExpression("(2^70)+1", '.'), std::pow(2.0, 70) + 1);
}

TEST(EvaluateExpression, RefusesWithTheReason) {
    struct Case {
        const char* text;
        const std::string& message;
    };
    // An unmatched closing parenthesis has its own message, while an unmatched opening one counts
    // as invalid characters. Unlike "|", "&" does not skip its right operand when the left one
    // settles the result, so 0&abc is refused. 1e400 is refused as a number that cannot be read,
    // 10^400 in the next test as a result. $1FFFFFFFF needs 33 bits.
    const Case cases[] = {
        {"", kBlank},
        {"()", kBlank},
        {"2+()", kBlank},
        {"2)", kParentheses},
        {"(1))", kParentheses},
        {"5+", kInvalidExpression},
        {"+", kInvalidExpression},
        {" \t ", kInvalidExpression},
        {"+5", kInvalidCharacters},
        {"2*+5", kInvalidCharacters},
        {"((2)", kInvalidCharacters},
        {"2pi", kInvalidCharacters},
        {"e-1", kInvalidCharacters},
        {"2*sin(-1)", kInvalidCharacters},
        {"0|abc", kInvalidCharacters},
        {"0&abc", kInvalidCharacters},
        {"2E+3", kInvalidCharacters},
        {"1$", kInvalidCharacters},
        {"sin", kInvalidCharacters},
        {"abc", kInvalidCharacters},
        {"1e400", kInvalidCharacters},
        // A line break is no blank of an entry.
        {"12\n", kInvalidCharacters},
        {"\r\n3", kInvalidCharacters},
        {"2*3\r", kInvalidCharacters},
        {"sin\n1", kInvalidCharacters},
        {"$fg", kInvalidHex},
        {"$", kInvalidHex},
        {"$100000000FFFFFFFF", kInvalidHex},
        {"$1FFFFFFFF", kInvalidHex},
        {"2.5!", kFactorial},
        {"(0.5)!", kFactorial},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalOf(c.text), c.message) << c.text;
}

// No entry gives infinity or NaN, at whatever step it would arise.
TEST(EvaluateExpression, RefusesValuesThatAreNotFinite) {
    // Some of these break at a less obvious step. 5%0.5 divides by 0 once 0.5 is cut to an
    // integer, and 1e30 is beyond even 64-bit integers. ceil1e10 and floor-3e9 are finite but
    // outside the 32-bit range. tan(pi/2) is about 1.6e16 in doubles, so the overflow comes with
    // the product. In sqrt-1|1 the left operand fails before "|" can decide.
    for (const char* text : {"1/0", "(1/0)", "0^-1", "ln0", "sqrt-1", "2*(0-1)^0.5", "arccosh0.5",
                             "1e300*1e300", "10^400", "171!", "1e10!", "5%0", "5%0.5", "1e30%7",
                             "tan(pi/2)*1e300", "ceil1e10", "floor-3e9", "sqrt-1|1", "cotan0"})
        EXPECT_EQ(RefusalOf(text), kInvalidExpression) << text;
}

// A group's value never joins the digits around it into another number.
TEST(EvaluateExpression, RefusesGroupsGluedToNumbers) {
    // Joined as plain text, 2(3) would read as 23, 2(0-3) as 2-3 = -1 and (2).5 as 2.5. A function
    // name in front of a group, as in sin(0.5), remains allowed.
    for (const char* text :
         {"2(3)", "(2)3", "2(0-3)", "(1)(2)", "1e(3)", "(2).5", "(2)e3", "3!(0-1)", "2.(5)"})
        EXPECT_EQ(RefusalOf(text), kInvalidExpression) << text;
}

TEST(EvaluateExpression, ReadsAndWritesBackTheGivenSeparator) {
    EXPECT_DOUBLE_EQ(EvaluateExpression("2,5*2", ','), 5);
    // The group's value 0,25 is written back with the comma and read again.
    EXPECT_DOUBLE_EQ(EvaluateExpression("(1/4)*2", ','), 0.5);
    // A value this small also has to survive being written back and read again with the comma.
    EXPECT_DOUBLE_EQ(EvaluateExpression("(1e-7)*1", ','), 1e-7);
    // With the comma in force the point is not accepted as a second separator.
    EXPECT_EQ(RefusalOf("2.5", ','), kInvalidCharacters);
}

TEST(EvaluateExpression, UsesTheUserSeparatorByDefault) {
    // The format is shared state, so the old one is kept and put back below. EXPECT checks do not
    // end the test, so a failed one still reaches the restore.
    const TNumberFormat previous = UserNumberFormat();
    SetUserNumberFormat({',', ';'});
    EXPECT_DOUBLE_EQ(EvaluateExpression("1,5+(1/2)"), 2);
    EXPECT_THROW(EvaluateExpression("1.5"), EAssignError);
    EXPECT_DOUBLE_EQ(EvaluateTerm("sqrt2,25"), 1.5);
    SetUserNumberFormat(previous);
    // Expects the format found at the start to use the point; the same text was refused under the
    // comma.
    EXPECT_DOUBLE_EQ(EvaluateExpression("1.5"), 1.5);
}

TEST(EvaluateTerm, EvaluatesOneOperand) {
    // Signs stack: three minuses before 4 give -4, and the two after SIN cancel out, leaving the
    // sine of 1.
    EXPECT_DOUBLE_EQ(EvaluateTerm("---4", '.'), -4);
    EXPECT_DOUBLE_EQ(EvaluateTerm("SIN--1", '.'), std::sin(1.0));
    EXPECT_DOUBLE_EQ(EvaluateTerm("$1F", '.'), 31);
    // A single term has no room for a binary operator.
    EXPECT_THROW(EvaluateTerm("1+1", '.'), EAssignError);
    // A long chain of functions is no danger to the stack.
    std::string chain;
    // Builds 60000 letters in front of -2; a recursive call for each name would nest 20000 deep.
    for (int k = 0; k < 20000; ++k)
        chain += "abs";
    EXPECT_DOUBLE_EQ(EvaluateTerm(chain + "-2", '.'), 2);
}

TEST(Factorial, KeepsTheSignAndRefusesFractions) {
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(5), 120);
    // The factorial is taken of the absolute value and the sign put back: -(3!) = -6.
    EXPECT_EQ(Factorial(-3), -6);
    try {
        Factorial(2.5);
        FAIL();
    } catch (const EAssignError& error) {
        EXPECT_EQ(error.Message(), kFactorial);
    }
    // 1e9 is whole, so the fraction rule does not apply, but its factorial is far beyond the range
    // of a double.
    EXPECT_THROW(Factorial(1e9), EAssignError);
}

} // namespace
