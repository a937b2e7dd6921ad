#include "exchange/KorvanUnitFactors.h"

namespace {

// SI to English, and the English-to-SI constants as the reports' imports
// have always used them.
constexpr double kPoundsPerKilonewton = 224.808943871;
constexpr double kInchesPerMetre = 39.370007874;
constexpr double kFeetPerMetre = 3.280834;
constexpr double kKilonewtonsPerPound = 0.004448221599999244;
constexpr double kKilonewtonsPerKip = 4.448221599999244;
constexpr double kMetresPerInch = 0.025400045720092454;
constexpr double kMetresPerFoot = 0.30480054766562403;
constexpr double kPoundsPerKip = 1000;

struct TThrustUnitRow {
    const char* Unit;
    TMomentCurvatureFactors English; // into an English model
    TMomentCurvatureFactors SI;      // into an SI model
};

constexpr TThrustUnitRow kThrustUnits[] = {
    {"kN", {kPoundsPerKilonewton, kInchesPerMetre}, {1, 1}},
    {"kips", {kPoundsPerKip, 1}, {kKilonewtonsPerKip, kMetresPerInch}},
    {"lbs", {1, 1}, {kKilonewtonsPerPound, kMetresPerInch}},
    {"lb", {1, 1}, {kKilonewtonsPerPound, kMetresPerInch}},
};

} // namespace

std::optional<TMomentCurvatureFactors> MomentCurvatureFactors(bool modelSI,
                                                              const std::string& thrustUnit) {
    for (const TThrustUnitRow& row : kThrustUnits)
        if (thrustUnit == row.Unit)
            return modelSI ? row.SI : row.English;
    return std::nullopt;
}

TPYCurveFactors PYCurveFactors(bool modelSI, const std::string& depthUnit) {
    if (!modelSI && depthUnit == "m")
        return {kPoundsPerKilonewton, kInchesPerMetre, kFeetPerMetre};
    if (modelSI && depthUnit == "ft")
        return {kKilonewtonsPerPound, kMetresPerInch, kMetresPerFoot};
    return {};
}

TKorvanInputFactors InputFileFactors(bool modelSI, const std::string& unitCode) {
    // The depth and section factors follow the length factor exactly (12 in
    // a foot, 1000 mm in a metre), not the reports' rounded foot constant.
    if (modelSI && unitCode == "US")
        return {kKilonewtonsPerPound, kMetresPerInch, kMetresPerInch * 12, kMetresPerInch * 1000};
    if (!modelSI && unitCode == "SI")
        return {kPoundsPerKilonewton, kInchesPerMetre, kInchesPerMetre / 12,
                kInchesPerMetre / 1000};
    return {};
}
