/*
 * Looks up criterion codes and unit words in two constant tables. A code gives a name and a kind,
 * and the kind then decides both the soil type and which strength values are copied. Neither
 * lookup can fail: an unmatched code or word gets a default.
 */
#include "exchange/SondrexSoilFile.h"

#include "model/GrpData.h"

#include <string_view>

namespace {

struct TCriterionRow {
    std::string_view Code;
    TSondrexCriterion Criterion;
};

constexpr TCriterionRow kCriteria[] = {
    {"Clay.Soft", {"Soft Clay", 1}},
    {"Clay.Stiff.FreeWater", {"Stiff Clay with Free Water", 2}},
    {"Clay.Stiff.NoFreeWater", {"Stiff Clay w/o Free Water", 3}},
    {"Sand.Reese", {"Sand (Reese)", 4}},
    {"Sand.Api", {"API Sand", 8}},
    {"Silt.Cemented", {"Silt (cemented c-phi)", 7}},
};

constexpr TSondrexCriterion kUnknown = {"Unknown", 1};

// Each factor multiplies a value in the file's unit: 10 "ft" stays 10 in an English model and
// becomes 3.048 in an SI one.
struct TUnitRow {
    TSondrexQuantity Quantity;
    std::string_view Word;
    double English;
    double SI;
};

// Within one quantity English divided by SI is nearly constant, about 3.2808 for depth, which
// gives a check on an added row.
constexpr TUnitRow kUnits[] = {
    {TSondrexQuantity::Depth, "cm", 0.03280839895013123, 0.01},
    {TSondrexQuantity::Depth, "m", 3.2808398950131235, 1},
    {TSondrexQuantity::Depth, "in", 0.08333333333333333, 0.0254},
    {TSondrexQuantity::Depth, "ft", 1, 0.3048},
    {TSondrexQuantity::Strength, "kPa", 20.885434273039, 1},
    {TSondrexQuantity::Strength, "MPa", 20885.434273039, 1000},
    {TSondrexQuantity::Strength, "psi", 144, 6.89475729},
    {TSondrexQuantity::Strength, "ksi", 144000, 6894.75729},
    {TSondrexQuantity::Strength, "psf", 1, 0.04788025895833334},
    {TSondrexQuantity::Strength, "tsf", 2000, 95.76051791666667},
    {TSondrexQuantity::Strength, "ksf", 1000, 47.880258958333336},
    {TSondrexQuantity::UnitWeight, "kN/m3", 6.365880354274136, 1},
    {TSondrexQuantity::UnitWeight, "pcf", 1, 0.157087463846},
};

} // namespace

TSondrexCriterion SondrexCriterion(const std::string& code) {
    for (const TCriterionRow& row : kCriteria)
        if (row.Code == code)
            return row.Criterion;
    return kUnknown;
}

int SondrexSoilType(const std::string& code) {
    return TGroupData::GetNewSoilType(SondrexCriterion(code).Kind);
}

// Kinds 1 to 3 reach the default, and so does an unknown code, as its kind is 1.
TSondrexCopiedValues SondrexCopiedValues(int kind) {
    switch (kind) {
    case 4:
    case 8:
        return {false, true};
    case 7:
        return {true, true};
    default:
        return {true, false};
    }
}

double SondrexUnitFactor(TSondrexQuantity quantity, const std::string& word, bool siModel) {
    // Quantity and word must both match, so "m" asked for as a strength gives 1.
    for (const TUnitRow& row : kUnits)
        if (row.Quantity == quantity && row.Word == word)
            return siModel ? row.SI : row.English;
    return 1.0;
}
