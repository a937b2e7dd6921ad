/*
 * Adds up the axial strength of a section from its areas and strengths, with one case for each
 * group of section kinds. Compression comes out positive and tension negative; a kind not listed
 * gives 0 for both.
 */
#include "section/AxialCapacities.h"

#include "section/MCEngine.h"

namespace {

// Kind 3 adds to its concrete and bars (sign -1 in tension) the casing and
// the embedded section.
double WithCasedSteel(double capacity, double sign, const TCapacityParts& p) {
    // For example, concrete and bars of 640 with a casing of area 10 and strength 36 give 640 +
    // 360 = 1000 in compression; in tension, bars of -300 give -300 - 360 = -660.
    if (p.hasCasing)
        capacity += sign * p.casingArea * p.fycasing;
    if (p.isteel > esNone)
        capacity += sign * p.steelArea * p.fysteel;
    return capacity;
}

} // namespace

double CompressionCapacity(const TCapacityParts& p) {
    switch (p.isection) {
    case nkRectangularConcrete:
    case nkRoundConcrete:
        return 0.85 * p.fcconc * p.concreteArea + p.reinfArea * p.fyreinf;
    case nkRoundCased:
        return WithCasedSteel(0.85 * p.fcconc * p.concreteArea + p.reinfArea * p.fyreinf, 1, p);
    case nkRoundPrestressed:
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        // The initial force already presses on the concrete, so a part of it is taken off here;
        // tension rests on the strands alone.
        return 0.85 * p.fcconc * p.concreteArea - 0.6 * p.initforce;
    case nkSteelPipe:
    case nkSteelIH:
    case nkSteelShape:
        return p.steelArea * p.fysteel;
    default:
        return 0.0;
    }
}

double TensionCapacity(const TCapacityParts& p) {
    switch (p.isection) {
    case nkRectangularConcrete:
    case nkRoundConcrete:
        return -p.reinfArea * p.fyreinf;
    case nkRoundCased:
        return WithCasedSteel(-p.reinfArea * p.fyreinf, -1, p);
    case nkRoundPrestressed:
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        return -p.strandArea * p.fustrand;
    case nkSteelPipe:
    case nkSteelIH:
    case nkSteelShape:
        return -p.steelArea * p.fysteel;
    default:
        return 0.0;
    }
}
