#include "EngineUnits.h"

#include <string_view>

namespace {

// The exact definitions of the English units.
constexpr double kInchInMetres = 0.0254;
constexpr double kPoundInNewtons = 4.4482216152605;

struct TToken {
    std::string_view Text;
    double English; // engine units (lbs, in) in one unit of the token
    double SI;      // engine units (kN, m) in one unit of the token
};

// Two-character tokens first, so that "L2" is not read as "L".
constexpr TToken kTokens[] = {
    {"F1", 1000.0, 1.0}, {"F2", 2000.0, 1.0}, {"F", 1.0, 1.0},
    {"L1", 1.0, 0.001},  {"L2", 12.0, 1.0},   {"L", 1.0, 1.0},
};

// Reads one token (F or L with its digit) and its exponent at the start of
// the text; 1 when the text starts with neither.
double ReadToken(std::string_view& text, bool si) {
    for (const TToken& token : kTokens) {
        if (!text.starts_with(token.Text))
            continue;
        text.remove_prefix(token.Text.size());
        int exponent = 1;
        if (text.size() >= 2 && text[0] == '^' && text[1] >= '0' && text[1] <= '9') {
            exponent = text[1] - '0';
            text.remove_prefix(2);
        }
        double factor = 1.0;
        for (int k = 0; k < exponent; ++k)
            factor *= si ? token.SI : token.English;
        return factor;
    }
    return 1.0;
}

// A numerator or denominator: a force token, a separator, a length token.
double SideFactor(std::string_view side, bool si) {
    if (side.empty() || (side[0] != 'F' && side[0] != 'L'))
        return 1.0;
    double factor = ReadToken(side, si);
    if (!side.empty() && (side[0] == '-' || side[0] == '*' || side[0] == '.'))
        side.remove_prefix(1);
    return factor * ReadToken(side, si);
}

} // namespace

double TEngineUnits::Metre() const {
    return SI ? 1.0 : 1.0 / kInchInMetres;
}

double TEngineUnits::KiloNewton() const {
    return SI ? 1.0 : 1000.0 / kPoundInNewtons;
}

double EngineUnitsFactor(std::string_view unitsString, bool si) {
    const size_t slash = unitsString.find('/');
    if (slash == std::string_view::npos)
        return SideFactor(unitsString, si);
    return SideFactor(unitsString.substr(0, slash), si) /
           SideFactor(unitsString.substr(slash + 1), si);
}
