// The checks of a loaded nonlinear section before it is computed: the first
// fault in a fixed order is reported in one error message.
#include "section/MCEngine.h"

#include "model/GrpData.h"
#include "platform/Messages.h"
#include "section/SectionCountLimits.h"

#include <cmath>
#include <vector>

namespace {

using TFault = bool (*)(const TMCEng&);

// One rule of the check lists. Fails returns true when the section breaks the rule, not when it
// passes. It is a plain function pointer, so the lambdas in the lists must capture nothing.
struct TCheck {
    TFault Fails;
    const char* Message;
};

bool Is(const TMCEng& e, std::initializer_list<int> kinds) {
    for (int kind : kinds)
        if (e.isection == kind)
            return true;
    return false;
}

// A casing exists only when both its diameter and its thickness are positive. With either at 0 the
// section counts as uncased and the casing rules pass; negative values are reported by two rules
// of their own, which do not ask Cased.
bool Cased(const TMCEng& e) {
    return e.isection == nkRoundCased && e.diametercasing > 0 && e.thicknesscasing > 0;
}
// Steel of a modulus and yield stress of its own: pipes, I/H and database
// shapes, alone or embedded.
bool HasSteel(const TMCEng& e) {
    // The embedded core matters only for the cased kind, so an isteel left over in a section of
    // another kind is ignored.
    return Is(e, {nkSteelPipe, nkSteelIH, nkSteelShape}) ||
           (e.isection == nkRoundCased && e.isteel > esNone);
}
bool HasPipe(const TMCEng& e) {
    return e.isection == nkSteelPipe || (e.isection == nkRoundCased && e.isteel == esPipe);
}
bool HasIH(const TMCEng& e) {
    return e.isection == nkSteelIH || (e.isection == nkRoundCased && e.isteel == esIH);
}
// The confined-concrete model of rectangular and round sections.
bool Confined(const TMCEng& e) {
    // kodeconfined can stay at 1 in a section of another kind, so the kind is tested as well.
    return Is(e, {nkRectangularConcrete, nkRoundConcrete}) && e.kodeconfined == 1;
}
// The confined core across the width, across the height and of a circle:
// the outline less the cover on both sides, out to the centre of the ties.
double CoreWidth(const TMCEng& e) {
    // The cover reaches to the outside of the ties, so taking it off twice and adding one tie
    // diameter ends at the tie centres: width 20, cover 2 and ties of 0.5 give 16.5.
    return e.width - 2 * e.coverreinf + e.diamreinftrans;
}
double CoreHeight(const TMCEng& e) {
    return e.height - 2 * e.coverreinf + e.diamreinftrans;
}
double CoreDiameter(const TMCEng& e) {
    return e.diameter - 2 * e.coverreinf + e.diamreinftrans;
}

// In the order in which they are reported.
const std::vector<TCheck>& SectionChecks() {
    // Built once, on the first call. The order is part of the behaviour, since RunChecks stops at
    // the first fault: a rule on a single value stands before the rules that compare it, so the
    // user is told of a missing diameter before hearing that it does not fit. A new rule belongs
    // after those whose values it relies on.
    static const std::vector<TCheck> checks = {
        {[](const TMCEng& e) { return e.nthrust == 0; }, "Please define at least one Thrust Value"},
        {[](const TMCEng& e) { return e.isection < nkSteelPipe && e.fcconc <= 0; },
         "Please define a positive value for Compressive Strength of Concrete, fc"},
        {[](const TMCEng& e) {
             return Is(e, {nkRectangularConcrete, nkSquarePrestressed, nkOctagonalPrestressed}) &&
                    e.width <= 0;
         },
         "Please define a positive value for Section Width"},
        {[](const TMCEng& e) { return e.isection == nkRectangularConcrete && e.height <= 0; },
         "Please define a positive value for Section Height"},
        {[](const TMCEng& e) {
             return Is(e, {nkRoundConcrete, nkRoundCased, nkRoundPrestressed}) && e.diameter <= 0;
         },
         "Please define a positive value for Section Diameter"},
        {[](const TMCEng& e) { return e.isection == nkRoundCased && e.diametercasing < 0; },
         "Please define a non negative value for Casing Diameter"},
        {[](const TMCEng& e) { return e.isection == nkRoundCased && e.thicknesscasing < 0; },
         "Please define a non negative value for Casing Thickness"},
        {[](const TMCEng& e) { return Cased(e) && e.diametercasing < 2 * e.thicknesscasing; },
         "Please define Casing Diameter at least twice the Casing Thickness"},
        {[](const TMCEng& e) { return Cased(e) && e.diameter > e.diametercasing; },
         "Please define Casing Diameter greater than Concrete Diameter"},
        {[](const TMCEng& e) {
             // The concrete has to fit inside the casing's wall. A casing of 37 with a wall of 0.5
             // leaves 36, so concrete of 36 passes, while 36.5 passes the rule before and is
             // caught here.
             return Cased(e) && e.diameter > e.diametercasing - 2 * e.thicknesscasing;
         },
         "Please define Casing Diameter minus twice the Casing Thickness equal to Concrete "
         "Diameter"},
        {[](const TMCEng& e) { return Cased(e) && e.Escasing <= 0; },
         "Please define a positive value for Modulus of Elasticity of Casing, Es"},
        {[](const TMCEng& e) { return Cased(e) && e.fycasing <= 0; },
         "Please define a positive value for Yielding Stress of Casing, fy"},
        {[](const TMCEng& e) {
             return Is(e, {nkRoundPrestressed, nkSquarePrestressed, nkOctagonalPrestressed}) &&
                    e.voiddiameter < 0;
         },
         "Please define a non negative value for Void Diameter"},
        {[](const TMCEng& e) {
             return e.isection == nkRoundPrestressed && e.diameter < e.voiddiameter;
         },
         "Please define Section Diameter greater than Void Diameter"},
        {[](const TMCEng& e) {
             return Is(e, {nkSquarePrestressed, nkOctagonalPrestressed}) &&
                    e.width < e.voiddiameter;
         },
         "Please define Width greater than Void Diameter"},
        {[](const TMCEng& e) { return e.isection == nkSquarePrestressed && e.cornerchamfer < 0; },
         "Please define a non negative value for Corner Chamfer"},
        {[](const TMCEng& e) {
             // At half the width the cuts of two neighbouring corners meet in the middle of the
             // side: for a width of 20 a chamfer of 10 still passes and 10.5 does not.
             return e.isection == nkSquarePrestressed && e.cornerchamfer > e.width / 2;
         },
         "Please define a Corner Chamfer value at most half of Width"},
        {[](const TMCEng& e) { return HasSteel(e) && e.Essteel <= 0; },
         "Please define a positive value for Modulus of Elasticity of Steel, Es"},
        {[](const TMCEng& e) { return HasSteel(e) && e.fysteel <= 0; },
         "Please define a positive value for Yielding Stress of Steel, fy"},
        {[](const TMCEng& e) { return HasPipe(e) && e.diametersteel <= 0; },
         "Please define a positive value for Steel Diameter"},
        {[](const TMCEng& e) { return HasPipe(e) && e.thicknesssteel <= 0; },
         "Please define a positive value for Steel Thickness"},
        {[](const TMCEng& e) { return HasPipe(e) && e.diametersteel < 2 * e.thicknesssteel; },
         "Please define Steel Diameter at least twice the Steel Thickness"},
        {[](const TMCEng& e) { return HasIH(e) && e.width <= 0; },
         "Please define a positive value for Steel Section Width"},
        {[](const TMCEng& e) { return HasIH(e) && e.height <= 0; },
         "Please define a positive value for Steel Section Height"},
        {[](const TMCEng& e) { return HasIH(e) && e.webthick <= 0; },
         "Please define a positive value for Steel Web Thickness"},
        {[](const TMCEng& e) { return HasIH(e) && e.flangethick <= 0; },
         "Please define a positive value for Steel Flange Thickness"},
        {[](const TMCEng& e) { return HasIH(e) && e.ihsection == 0 && e.width < e.webthick; },
         "Please define Steel Section Width greater than Steel Web Thickness"},
        {[](const TMCEng& e) {
             // With ihsection 0 the two flanges lie one above the other along the height, with the
             // web between them. Flanges of 0.5 therefore need a height of at least 1.
             return HasIH(e) && e.ihsection == 0 && e.height < 2 * e.flangethick;
         },
         "Please define Steel Section Height greater than twice Steel Flange Thickness"},
        {[](const TMCEng& e) {
             // With ihsection 1 the shape is turned, so width and height swap roles: the flanges
             // take up the width, and the height is compared with the web in the next rule.
             return HasIH(e) && e.ihsection == 1 && e.width < 2 * e.flangethick;
         },
         "Please define Steel Section Width greater than twice Steel Flange Thickness"},
        {[](const TMCEng& e) { return HasIH(e) && e.ihsection == 1 && e.height < e.webthick; },
         "Please define Steel Section Height greater than Steel Web Thickness"},
        {[](const TMCEng& e) {
             return e.isection == nkRoundCased && e.isteel == esPipe &&
                    e.diameter < e.diametersteel;
         },
         "Please define Concrete Diameter greater than Steel Diameter"},
        // A round database shape fits by its diameter, the others by their
        // diagonal.
        {[](const TMCEng& e) {
             // Covers the cores coded from esIH upwards. An embedded pipe has its own rule just
             // above, which compares diameters.
             if (e.isection != nkRoundCased || e.isteel < esIH)
                 return false;
             if (e.isteel == esShape && e.AISCround)
                 return e.diametersteel > e.diameter;
             // The corners of a centred shape lie on a circle whose diameter is the diagonal. A
             // shape 6 wide and 8 high therefore needs concrete of diameter 10 or more.
             return std::sqrt(e.width * e.width + e.height * e.height) > e.diameter;
         },
         "Please define Steel Section inside Concrete Section"},
        // The confinement divides by the spacing, the legs and the core.
        {[](const TMCEng& e) { return Confined(e) && e.spacereinftrans <= 0; },
         "Please define a positive value for Spacing of Transverse Reinforcement"},
        {[](const TMCEng& e) {
             // The section's x and y are shown to the user as Y and Z, which is why nreinftransX
             // is reported as the legs in Y and nreinftransY as those in Z.
             return Confined(e) && e.isection == nkRectangularConcrete && e.nreinftransX <= 0;
         },
         "Please define a positive value for Number Legs Y of Transverse Reinforcement"},
        {[](const TMCEng& e) {
             return Confined(e) && e.isection == nkRectangularConcrete && e.nreinftransY <= 0;
         },
         "Please define a positive value for Number Legs Z of Transverse Reinforcement"},
        {[](const TMCEng& e) {
             // A rectangle needs a core in both directions, a circle only a diameter. Width 20
             // with cover 10.5 and ties of 0.5 gives 20 - 21 + 0.5 = -0.5, which is refused.
             return Confined(e) &&
                    (e.isection == nkRectangularConcrete ? CoreWidth(e) <= 0 || CoreHeight(e) <= 0
                                                         : CoreDiameter(e) <= 0);
         },
         "Please define a Cover of Reinforcement that leaves a Confined Core"},
    };
    return checks;
}

// Only when the model does not allow non-symmetric sections.
const std::vector<TCheck>& SymmetryChecks() {
    // In the calls of CheckSymmetryReinf the first argument picks the coordinate, 0 for x and 1
    // for y, and the second picks bars (0) or strands (1). Mirrored x values mean symmetry about
    // the z axis, mirrored y values symmetry about the y axis. The count of at least 1 is tested
    // first, so an empty layout passes.
    static const std::vector<TCheck> checks = {
        {[](const TMCEng& e) {
             return Is(e, {nkRectangularConcrete, nkRoundConcrete, nkRoundCased}) &&
                    e.nreinf >= 1 && !e.CheckSymmetryReinf(0, 0);
         },
         "Please define the Reinforcement Layout symmetric respect to the z axis"},
        {[](const TMCEng& e) {
             return Is(e, {nkRectangularConcrete, nkRoundConcrete, nkRoundCased}) &&
                    e.nreinf >= 1 && !e.CheckSymmetryReinf(1, 0);
         },
         "Please define the Reinforcement Layout symmetric respect to the y axis"},
        {[](const TMCEng& e) {
             return Is(e, {nkRoundPrestressed, nkSquarePrestressed, nkOctagonalPrestressed}) &&
                    e.nstrand >= 1 && !e.CheckSymmetryReinf(0, 1);
         },
         "Please define the Strand Layout symmetric respect to the z axis"},
        {[](const TMCEng& e) {
             return Is(e, {nkRoundPrestressed, nkSquarePrestressed, nkOctagonalPrestressed}) &&
                    e.nstrand >= 1 && !e.CheckSymmetryReinf(1, 1);
         },
         "Please define the Strand Layout symmetric respect to the y axis"},
    };
    return checks;
}

// Reports the first failing check; true when none fails.
bool RunChecks(const TMCEng& e, const std::vector<TCheck>& checks, const std::string& suffix) {
    // One message at most is shown per run, so a section with several faults reveals them one at a
    // time as each is corrected.
    for (const TCheck& check : checks) {
        if (check.Fails(e)) {
            ShowError(check.Message + suffix);
            return false;
        }
    }
    return true;
}

// The first count of the section (of its kind) that its tables cannot hold:
// its results or its record would not read back from the model's file.
std::string CountFault(const TMCEng& e) {
    // The thrust count is tested for every kind, the bars and strands only for kinds that have
    // them, so a number left from a former kind does not block the section. An empty result means
    // that the counts fit.
    if (!SectionCountFits(TSectionCount::Thrusts, e.nthrust))
        return SectionCountRefusal(TSectionCount::Thrusts);
    if (KindHasBars(e.isection) && !SectionCountFits(TSectionCount::Bars, e.nreinf))
        return SectionCountRefusal(TSectionCount::Bars);
    if (KindHasStrands(e.isection) && !SectionCountFits(TSectionCount::Strands, e.nstrand))
        return SectionCountRefusal(TSectionCount::Strands);
    return {};
}

bool NonSymmetricAllowed() {
    // Without group data the answer is no, so the symmetry rules then apply.
    return GroupData && GroupData->KSYMEI != 0;
}

// Near zero: absolutely, or relative to the largest coordinate.
bool OnAxis(double value, double largest) {
    // The relative test allows for rounding in large coordinates: with a largest value of 1000, a
    // remainder of 5e-12 misses the absolute limit but gives 5e-15 and counts as zero. Testing
    // largest first avoids a division by zero.
    return std::fabs(value) < 1e-12 || (largest > 0 && std::fabs(value) / largest < 1e-14);
}

} // namespace

bool TMCEng::CheckSectionData() {
    // The values have to be loaded before they are judged. If loading fails, CheckData is not run
    // and the result is false.
    return GetSectionValues(sectionnumber) && CheckData(1);
}

// Shows the message itself and returns false on a fault. With kode 1 the text also names the
// section and asks for a new run; with any other value the bare message appears.
bool TMCEng::CheckData(int kode) const {
    const std::string suffix = kode == 1 ? "\rCheck Section " + std::to_string(sectionnumber) +
                                               "\rPlease check input data and run again"
                                         : std::string();
    // Counts come first, ahead of every rule on dimensions and of the symmetry search that loops
    // over the bars or strands.
    if (const std::string fault = CountFault(*this); !fault.empty()) {
        ShowError(fault + suffix);
        return false;
    }
    if (!RunChecks(*this, SectionChecks(), suffix))
        return false;
    if (NonSymmetricAllowed())
        return true;
    return RunChecks(*this, SymmetryChecks(), suffix);
}

// Looks for a mirror image of each value within one coordinate list, without regard to the order
// of the bars. The count must not be negative, as it sizes the vector below; the symmetry rules
// call this only with 1 or more.
bool TMCEng::CheckSymmetryReinf(int kodeaxis, int koderst) const {
    const std::vector<double>& coords = koderst == 0
                                            ? (kodeaxis == 0 ? coordxreinf : coordyreinf)
                                            : (kodeaxis == 0 ? coordxstrand : coordystrand);
    // The count may exceed the stored positions, so the list's length bounds it.
    const int n = std::min<int>(koderst == 0 ? nreinf : nstrand, int(coords.size()));
    double largest = 0.0;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, std::fabs(coords[i]));
    // A bar on the axis is its own mirror image and needs no partner, so it is marked before the
    // pairing starts.
    std::vector<bool> matched(n, false);
    for (int i = 0; i < n; ++i)
        matched[i] = OnAxis(coords[i], largest);
    // Each remaining value takes the first unused one that cancels it. Everything before l is
    // already matched, so the search can start at l + 1. The values -5, 0, 5 pass; with 5, 5, -5
    // the first 5 uses up the -5, the second finds no partner and the layout is refused.
    for (int l = 0; l < n; ++l) {
        if (matched[l])
            continue;
        int partner = -1;
        for (int m = l + 1; m < n && partner < 0; ++m)
            if (!matched[m] && OnAxis(coords[l] + coords[m], largest))
                partner = m;
        if (partner < 0)
            return false;
        matched[l] = matched[partner] = true;
    }
    return true;
}
