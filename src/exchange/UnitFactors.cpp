#include "exchange/UnitFactors.h"

namespace {

// The conversions between English and SI units, each English-to-SI constant
// the reciprocal of its SI-to-English constant, both to full precision.
enum TConversion { cvLength, cvShortLength, cvForce, cvMoment, cvPerArea, cvPerVolume, cvPerLength, cvNone };

struct TConstants {
    double SIToEnglish;
    double EnglishToSI;
    bool HoldsForce; // takes the kips step
};

constexpr TConstants kConstants[] = {
    {3.2808339895, 0.30480054864110945, false},             // length (ft, m)
    {39.370007874, 0.025400045720092454, false},            // short length (in, m)
    {224.808943871, 0.004448221599999244, true},            // force (lb, kN)
    {8850.729890346895, 0.00011298503201308362, true},      // moment (lb-in, kN-m)
    {0.14503826036519776, 6.894732448404022, true},         // per area (lb/in^2, kN/m^2)
    {0.0036839784444386964, 271.44567078278965, true},      // per volume (lb/in^3, kN/m^3)
    {5.710157452609098, 0.17512651941726715, true},         // per length (lb/in, kN/m)
};

// The conversion of each quantity, in the order of TWorkbookQuantity.
constexpr TConversion kConversionOf[WorkbookQuantityCount] = {
    cvLength,      // length (feet)
    cvShortLength, // length (inches)
    cvShortLength, // displacement
    cvNone,        // rotation
    cvForce,       // force
    cvMoment,      // moment
    cvMoment,      // rotational spring
    cvPerLength,   // spring per length
    cvPerArea,     // spring per area
    cvPerVolume,   // spring per volume
    cvForce,       // rotational spring per length
    cvPerLength,   // rotational spring per area
    cvPerArea,     // pressure
};

} // namespace

TUnitFactors::TUnitFactors() {
    fFactors.fill(1.0);
}

TUnitFactors TUnitFactors::Between(bool workbookSI, bool workbookKips, bool modelSI) {
    TUnitFactors factors;
    const bool kips = !workbookSI && workbookKips;
    for (std::size_t q = 0; q < factors.fFactors.size(); ++q) {
        const TConversion conversion = kConversionOf[q];
        if (conversion == cvNone)
            continue;
        const TConstants& c = kConstants[conversion];
        double& factor = factors.fFactors[q];
        if (workbookSI != modelSI)
            factor = workbookSI ? c.SIToEnglish : c.EnglishToSI;
        if (kips && c.HoldsForce)
            factor *= 1000;
    }
    return factors;
}
