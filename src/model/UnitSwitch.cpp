#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/ModelTables.h"

namespace {

// The scalar fields use these factors; the tables use the factors of their
// units strings.
constexpr double InchesPerMetre = 39.37007874;
constexpr double FeetPerMetre = 3.280839895;
constexpr double PoundsPerKilonewton = 224.808943871;

constexpr double InchesPerFoot = 12.0;
constexpr double PoundsPerKip = 1000.0;
constexpr double MillimetresPerMetre = 1000.0;

struct TUnitFactors {
    double Length;     // in / m
    double LengthFeet; // ft / m
    double Force;      // lbs / kN
};

// English to SI uses the exact reciprocals, so a switch there and back returns
// every value up to rounding.
TUnitFactors FactorsTo(bool toSI) {
    if (toSI)
        return {1.0 / InchesPerMetre, 1.0 / FeetPerMetre, 1.0 / PoundsPerKilonewton};
    return {InchesPerMetre, FeetPerMetre, PoundsPerKilonewton};
}

} // namespace

void TGroupData::SetSIUnits(bool value) {
    SwitchTableUnits(value ? 2 : 1);
    if (value == fSIUnits)
        return;
    ConvertScalarUnits(value);
    fSIUnits = value;
    RefreshUnitDialogs();
    ConvertFoundStiffTargets(FactorsTo(value).Length);
}

void TGroupData::ConvertScalarUnits(bool toSI) {
    const TUnitFactors f = FactorsTo(toSI);
    TOLP *= f.Length;
    for (double* force : {&FV1, &FV2, &FV4})
        *force *= f.Force;
    for (double* moment : {&FV3, &FV5, &FV6})
        *moment *= f.Force * f.Length;
    for (double* length : {&CapL, &CapW, &CapD, &CapEQD, &CapTOP})
        *length *= f.LengthFeet;
    CapYoung = CapYoung * f.Force / f.Length / f.Length;
    // The flexible cap's centre goes with its dimensions; the cap-soil
    // parameters, like the modulus, are values in the model's units.
    for (double* length : {&CenterY, &CenterZ})
        *length *= f.LengthFeet;
    CAPK50 = CAPK50 * f.Force / f.Length / f.Length;
    CAPFult = CAPFult * f.Force / f.Length;
    CAPymax *= f.Length;
    // IFADY and IFADZ stay: they give the direction of the reference cap
    // movement, which a common factor does not change.
}

void TGroupData::RefreshUnitDialogs() const {
    IMainServices& services = MainServices();
    if (services.LoadExists())
        services.DlgLoadFormActivate();
    if (services.CapSizeExists())
        services.DlgCapSizeFormActivate();
    if (services.OptionsExists())
        services.DlgOptionsFormActivate();
    if (services.TopExists())
        services.DlgTopViewFormActivate();
    if (services.SideExists())
        services.DlgSideViewFormActivate();
}

bool TGroupData::UseKipsLoad() const {
    return GroupData && !GroupData->SIUnits() && GroupData->UseKipsLoading == 1;
}

double TGroupData::AdjustLoad(double value) const {
    return UseKipsLoad() ? value / PoundsPerKip : value;
}

double TGroupData::ReAdjustLoad(double value) const {
    return UseKipsLoad() ? value * PoundsPerKip : value;
}

double TGroupData::AdjustDepth(double value) const {
    return fSIUnits ? value : value * InchesPerFoot;
}

double TGroupData::ReAdjustDepth(double value) const {
    return fSIUnits ? value : value / InchesPerFoot;
}

double TGroupData::AdjustDim(double value) const {
    return fSIUnits ? value / MillimetresPerMetre : value;
}
