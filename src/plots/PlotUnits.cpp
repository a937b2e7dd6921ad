/*
 * Replaces the force and length tokens of a unit string with labels, one kind of token after the
 * other, and joins the result to an axis caption.
 */
#include "plots/PlotUnits.h"

#include <string_view>

namespace {

struct TTokenLabels {
    std::string_view Token;
    std::string_view English;
    std::string_view SI;
};

// Each kind in the order it is looked for.
constexpr TTokenLabels kForces[] = {{"F2", "tons", "kN"}, {"F1", "kips", "kN"}, {"F", "lbs", "kN"}};
// The bare "L" comes last because it is also found inside "L1" and "L2"; taken first, it would
// turn "L2" into "in2".
constexpr TTokenLabels kLengths[] = {{"L2", "ft", "m"}, {"L1", "in", "mm"}, {"L", "in", "m"}};

void ReplaceAll(std::string& text, std::string_view token, std::string_view label) {
    // The search goes on behind the inserted label, so inserted text is never replaced again.
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + label.size()))
        text.replace(at, token.size(), label);
}

// The first token of the kind that the text holds, every occurrence of it.
void ReplaceKind(std::string& text, const TTokenLabels (&kind)[3], bool si) {
    for (const TTokenLabels& t : kind)
        if (text.find(t.Token) != std::string::npos) {
            ReplaceAll(text, t.Token, si ? t.SI : t.English);
            return;
        }
}

} // namespace

std::string ReplaceUnitTokens(const std::string& units, int Units) {
    if (Units == 3)
        return units;
    std::string label = units;
    // Values other than 2 and 3 give the English labels: "F1-L2" becomes "kips-ft".
    const bool si = Units == 2;
    ReplaceKind(label, kForces, si);
    ReplaceKind(label, kLengths, si);
    return label;
}

std::string AxisTitle(const std::string& caption, const std::string& units, int Units) {
    if (units.empty())
        return caption;
    return caption + " (" + ReplaceUnitTokens(units, Units) + ")";
}
