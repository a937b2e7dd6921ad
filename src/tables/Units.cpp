#include "tables/Units.h"

#include "platform/Exception.h"
#include "tables/Misc.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace {

struct TUnitsToken {
    std::string_view Text;
    std::string_view Labels[3]; // English, SI, generic
    // English units in one SI unit, whatever the direction of the conversion.
    double Factor;
};

// In the order of label replacement: a two-character token before the
// one-character token of its family, so that "F2" reads "tons", not "lbs2".
// The irregular generic labels of F6 and L3 and the factor of F6 are as the
// stored models expect them.
constexpr TUnitsToken kTokens[] = {
    {"F2", {"tons", "kN", "F"}, 0.1124044745},
    {"F1", {"kips", "kN", "F"}, 0.2248089237},
    {"F4", {"lb-sec2/in", "Mg", "M"}, 5.7101483},
    {"F5", {"sec", "sec", "T"}, 1.0},
    {"F6", {"slug", "Mg", "F"}, 68.364249},
    {"F", {"lbs", "kN", "F"}, 224.8089237},
    {"L3", {"rad", "rad", "L"}, 1.0},
    {"L2", {"ft", "m", "L"}, 3.280839895},
    {"L1", {"in", "mm", "L"}, 0.03937007874},
    {"L", {"in", "m", "L"}, 39.37007874},
};

constexpr TUnitsToken kChartTokens[] = {
    {"F2", {"tons", "kN", "F"}, 0.1124044745}, {"F1", {"kips", "kN", "F"}, 0.2248089237},
    {"F", {"lbs", "kN", "F"}, 224.8089237},    {"L2", {"ft", "m", "L"}, 3.280839895},
    {"L1", {"in", "mm", "L"}, 0.03937007874},  {"L", {"in", "m", "L"}, 39.37007874},
};

struct TVocabulary {
    std::span<const TUnitsToken> Tokens;
    // The digits after F or L that select a token; "0" is the plain F or L.
    std::string_view ForceDigits;
    std::string_view LengthDigits;
};

constexpr TVocabulary kFull{kTokens, "012456", "0123"};
constexpr TVocabulary kChart{kChartTokens, "012", "012"};

void RequireUnitsSystem(int units) {
    if (units < 1 || units > 3)
        throw std::out_of_range("Units system " + std::to_string(units) + " is not 1, 2 or 3");
}

double TokenFactor(const TVocabulary& vocabulary, char family, char digit) {
    std::string text(1, family);
    if (digit != '0')
        text += digit;
    for (const TUnitsToken& token : vocabulary.Tokens)
        if (token.Text == text)
            return token.Factor;
    return 1.0;
}

double IntPower(double base, int exponent) {
    double result = 1;
    for (int k = 0; k < exponent; ++k)
        result *= base;
    return result;
}

int ExponentDigit(char c, std::string_view unitsString) {
    if (c < '0' || c > '9')
        throw EConvertError("'" + std::string(unitsString) + "' is not a valid units string");
    return c - '0';
}

// A token at the start of a text: the digit that selects it ("0", the plain F
// or L, when no digit of the vocabulary follows the letter) and what follows.
struct TTokenStart {
    char Digit;
    std::string_view Tail;
};

TTokenStart SplitToken(std::string_view text, std::string_view digits) {
    if (text.size() >= 2 && digits.find(text[1]) != std::string_view::npos)
        return {text[1], text.substr(2)};
    return {'0', text.substr(1)};
}

// Reads the force token at the start of the text and its exponent ("^" and a
// digit), passes one separator after it and returns its factor raised to the
// exponent; 1 when the text starts with no force token.
double ReadForce(std::string_view& text, const TVocabulary& vocabulary,
                 std::string_view unitsString) {
    if (text.empty() || text[0] != 'F')
        return 1.0;
    const TTokenStart token = SplitToken(text, vocabulary.ForceDigits);
    std::string_view tail = token.Tail;
    int exponent = 1;
    if (!tail.empty() && tail[0] == '^') {
        exponent = ExponentDigit(tail.size() > 1 ? tail[1] : '\0', unitsString);
        tail.remove_prefix(std::min<size_t>(3, tail.size()));
    } else {
        tail.remove_prefix(std::min<size_t>(1, tail.size()));
    }
    text = tail;
    return IntPower(TokenFactor(vocabulary, 'F', token.Digit), exponent);
}

// The length token: the character after the one that follows the token and
// its digit is the exponent digit, whatever stands between them ("L^2", "L1^4").
double ReadLength(std::string_view text, const TVocabulary& vocabulary,
                  std::string_view unitsString) {
    if (text.empty() || text[0] != 'L')
        return 1.0;
    const TTokenStart token = SplitToken(text, vocabulary.LengthDigits);
    const int exponent =
        token.Tail.empty()
            ? 1
            : ExponentDigit(token.Tail.size() > 1 ? token.Tail[1] : '\0', unitsString);
    return IntPower(TokenFactor(vocabulary, 'L', token.Digit), exponent);
}

double SideFactor(std::string_view side, const TVocabulary& vocabulary,
                  std::string_view unitsString) {
    const double force = ReadForce(side, vocabulary, unitsString);
    return force * ReadLength(side, vocabulary, unitsString);
}

double Factor(int fromUnits, int toUnits, std::string_view unitsString,
              const TVocabulary& vocabulary) {
    RequireUnitsSystem(fromUnits);
    RequireUnitsSystem(toUnits);
    const size_t slash = unitsString.find('/');
    const std::string_view numerator = unitsString.substr(0, slash);
    const std::string_view denominator =
        slash == std::string_view::npos ? std::string_view() : unitsString.substr(slash + 1);
    const double ratio = SideFactor(numerator, vocabulary, unitsString) /
                         SideFactor(denominator, vocabulary, unitsString);
    if (fromUnits == 1 && toUnits == 2)
        return 1 / ratio;
    if (fromUnits == 2 && toUnits == 1)
        return ratio;
    return 1.0;
}

std::string Label(std::string_view unitsString, int units, const TVocabulary& vocabulary) {
    RequireUnitsSystem(units);
    std::string label(unitsString);
    for (const TUnitsToken& token : vocabulary.Tokens)
        label = ReplaceAll(label, token.Text, token.Labels[units - 1]);
    return label;
}

} // namespace

double UnitsFactor(int fromUnits, int toUnits, std::string_view unitsString) {
    return Factor(fromUnits, toUnits, unitsString, kFull);
}

double UnitsSideFactor(std::string_view side) {
    return SideFactor(side, kFull, side);
}

std::string UnitsLabel(std::string_view unitsString, int units) {
    return Label(unitsString, units, kFull);
}

double ChartUnitsFactor(int fromUnits, int toUnits, std::string_view unitsString) {
    return Factor(fromUnits, toUnits, unitsString, kChart);
}

double ChartUnitsSideFactor(std::string_view side) {
    return SideFactor(side, kChart, side);
}

std::string ChartUnitsLabel(std::string_view unitsString, int units) {
    return Label(unitsString, units, kChart);
}
