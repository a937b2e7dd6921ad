// Uniaxial stress-strain laws of the engine and their tangents: concrete
// (unconfined, cover, confined core after Mander), elastic-perfectly plastic
// steel, bars with strain hardening and prestressing strands. Stresses in psi
// (English) or kPa (SI); compression positive.
#include "section/MCEngine.h"

#include "section/BarStrandCatalogues.h"

#include <cmath>

namespace {

// One pound-force in kN and one square inch in square metres.
constexpr double kKNPerPound = 0.004448222468060651;
constexpr double kSquareMetresPerSquareInch = 0.00064516;
// Strains just beyond the crushing strain still carry the descending branch.
constexpr double kCrushingMargin = 0.0000001;
// Strain at which the cover of a confined section has spalled off.
constexpr double kSpallingStrain = 0.005;

enum TStrandType {
    stUserDefined = 0,
    stGrade250 = 1,
    stGrade270 = 2,
    stGrade300 = 3,
    stCFCC = 9,
};

bool IsLowRelaxation(int type) {
    return type >= stGrade250 && type <= stGrade300;
}

double WithSignOf(double value, double sign) {
    return sign < 0 ? -value : value;
}

} // namespace

// ---- Concrete constants ----

double TMCEng::GetEcConc(double fc) const {
    const double root = std::sqrt(std::max(fc, 0.0));
    return SI() ? 151000.0 * root : 57000.0 * root;
}

double TMCEng::GetStr0Conc(double fc) const {
    const double Ec = GetEcConc(fc);
    return Ec > 0 ? 1.7 * fc / Ec : 0.0;
}

double TMCEng::GetStruConc(double) const {
    return 0.0038;
}

double TMCEng::GetFtConc(double fc) const {
    const double root = std::sqrt(std::max(fc, 0.0));
    return SI() ? -19.7 * root : -7.5 * root;
}

double TMCEng::GetFtPressConc(double fc) const {
    const double root = std::sqrt(std::max(fc, 0.0));
    return SI() ? -10.5 * root : -4.0 * root;
}

double TMCEng::GetStrtConc(double fc) const {
    if (fc <= 0)
        return 0.0;
    return -GetStr0Conc(fc) * (1.0 - std::sqrt(1.0 + GetFtConc(fc) / fc));
}

double TMCEng::GetStrtPressConc(double fc) const {
    if (fc <= 0)
        return 0.0;
    return -GetStr0Conc(fc) * (1.0 - std::sqrt(1.0 + GetFtPressConc(fc) / fc));
}

double TMCEng::GetInitStrConc(double stress, double fc) const {
    if (fc <= 0)
        return 0.0;
    return GetStr0Conc(fc) * (1.0 - std::sqrt(std::max(1.0 - stress / fc, 0.0)));
}

// ---- Unconfined concrete ----
// A strength of 0 has no peak strain: every law of it carries nothing (the
// data check refuses such concrete before a computation).

namespace {

// The parabola through the origin with its peak fc at e0, mirrored below 0:
// fc (2 e/e0 - (e/e0)^2) and its slope fc (2/e0 - 2 e/e0^2). Doubling is
// exact, so 2 (e/e0) is the quotient 2e/e0 itself and one division serves
// both terms; 2/e0 and e0^2 come with the law's constants.
double ParabolaStress(double str, double fc, double e0) {
    const double r = str / e0;
    return str < 0 ? -fc * (-2.0 * r - r * r) : fc * (2.0 * r - r * r);
}

double ParabolaTangent(double str, double fc, double twoOverE0, double e0Squared) {
    const double term = 2.0 * (str / e0Squared);
    return str < 0 ? fc * (twoOverE0 + term) : fc * (twoOverE0 - term);
}

} // namespace

// The strains of a concrete law, computed once for many points.
TMCEng::TConcreteConstants TMCEng::ConcreteConstants(double fc) const {
    TConcreteConstants k;
    k.fc = fc;
    k.e0 = GetStr0Conc(fc);
    k.twoOverE0 = k.e0 > 0 ? 2.0 / k.e0 : 0.0;
    k.e0Squared = k.e0 * k.e0;
    k.etPlain = GetStrtConc(fc);
    k.et = prestress ? GetStrtPressConc(fc) : k.etPlain;
    k.eu = GetStruConc(fc);
    return k;
}

TMCEng::TLawPoint TMCEng::ConcreteLaw(double str, double fc) const {
    return ConcreteLaw(str, ConcreteConstants(fc));
}

TMCEng::TLawPoint TMCEng::ConcreteLaw(double str, const TConcreteConstants& k) const {
    const double fc = k.fc;
    const double e0 = k.e0;
    const double eu = k.eu;
    if (e0 <= 0)
        return {};
    if (str < k.et) // cracked
        return {};
    if (str < e0)
        return {ParabolaStress(str, fc, e0), ParabolaTangent(str, fc, k.twoOverE0, k.e0Squared)};
    if (str <= eu + kCrushingMargin)
        return {fc * (1.0 - 0.15 * (str - e0) / (eu - e0)), -0.15 * fc / (eu - e0)};
    return {}; // crushed
}

double TMCEng::GetStressConc(double str, double fc) const {
    return ConcreteLaw(str, fc).Stress;
}

double TMCEng::GetDfcDe(double str, double fc) const {
    return ConcreteLaw(str, fc).Tangent;
}

// ---- Cover concrete of confined sections: spalls off linearly up to 0.005 ----

TMCEng::TLawPoint TMCEng::CoverLaw(double str, double fc) const {
    return CoverLaw(str, ConcreteConstants(fc));
}

TMCEng::TLawPoint TMCEng::CoverLaw(double str, const TConcreteConstants& k) const {
    const double fc = k.fc;
    const double eu = k.eu;
    if (str <= eu + kCrushingMargin || k.e0 <= 0)
        return ConcreteLaw(str, k);
    if (str <= kSpallingStrain)
        return {0.85 * fc - (str - eu) * 0.85 * fc / (kSpallingStrain - eu),
                -0.85 * fc / (kSpallingStrain - eu)};
    return {};
}

double TMCEng::GetStressConcUnConf(double str, double fc) const {
    return CoverLaw(str, fc).Stress;
}

double TMCEng::GetDfcDeUnConf(double str, double fc) const {
    return CoverLaw(str, fc).Tangent;
}

// ---- Confined core (Mander) ----

TMCEng::TLawPoint TMCEng::ConfinedLaw(double str, double fc) const {
    return ConfinedLaw(str, ConcreteConstants(fc));
}

TMCEng::TLawPoint TMCEng::ConfinedLaw(double str, const TConcreteConstants& k) const {
    const double fc = k.fc;
    const double e0 = k.e0;
    if (e0 <= 0 || ecc <= 0)
        return {};
    if (str < k.etPlain) // cracked, also in prestressed sections
        return {};
    if (str < 0)
        return {ParabolaStress(str, fc, e0), ParabolaTangent(str, fc, k.twoOverE0, k.e0Squared)};
    if (str > ecu) // crushed core
        return {};
    const double x = str / ecc;
    const double c = rcc - 1.0 + std::pow(x, rcc);
    return {fcc * x * rcc / c,
            (fcc * rcc / ecc) * (c - x * rcc * std::pow(x, rcc - 1.0)) / (c * c)};
}

double TMCEng::GetStressConcConf(double str, double fc) const {
    return ConfinedLaw(str, fc).Stress;
}

double TMCEng::GetDfcDeConf(double str, double fc) const {
    return ConfinedLaw(str, fc).Tangent;
}

namespace {

// The lateral confining pressure fl and the volumetric ratio of the
// transverse steel; both 0 for other kinds and for a section whose spacing,
// legs or core have no positive size (the data check refuses those).
struct TConfinement {
    double fl = 0.0;
    double rho = 0.0;
};

// Lengths of the transverse steel are used as stored; in SI each quantity
// divided by perMetre below is turned from millimetres into metres, or loses
// the millimetre left over in a ratio, once it is formed.
TConfinement RectangularConfinement(const TMCEng& e, double As, double perMetre) {
    const double n = e.nreinftrans;
    const double dtr = e.diamreinftrans;
    const double s = e.spacereinftrans;
    const double nx = e.nreinftransX;
    const double ny = e.nreinftransY;
    const double bc = (e.width - 2 * e.coverreinf + dtr) / perMetre;
    const double dc = (e.height - 2 * e.coverreinf + dtr) / perMetre;
    if (s <= 0 || nx <= 0 || ny <= 0 || bc <= 0 || dc <= 0)
        return {};
    const double clear = (s - n * dtr) / perMetre;
    const double rhocc = As / (bc * dc);
    const double ke = (1.0 - 2.0 * (nx + ny) / 6.0 / nx / ny) * (1.0 - clear / (2 * bc)) *
                      (1.0 - clear / (2 * dc)) / (1.0 - rhocc);
    const double rhoy = n * e.areareinftrans * (ny / dc) / s / perMetre;
    const double rhox = n * e.areareinftrans * (nx / bc) / s / perMetre;
    const double rho = rhox + rhoy;
    return {ke * 0.5 * rho * e.fystrans, rho};
}

TConfinement RoundConfinement(const TMCEng& e, double As, double perMetre) {
    const double n = e.nreinftrans;
    const double dtr = e.diamreinftrans;
    const double s = e.spacereinftrans;
    const double ds = (e.diameter - 2 * e.coverreinf + dtr) / perMetre;
    if (s <= 0 || ds <= 0)
        return {};
    const double pi = 2.0 * std::asin(1.0);
    const double clear = (s - n * dtr) / perMetre;
    const double rhocc = As / (pi * ds * ds / 4.0);
    double ke = (1.0 - clear / (2 * ds)) / (1.0 - rhocc);
    if (e.kodespiral == 1) // circular hoops confine less than a spiral
        ke *= 1.0 - clear / (2 * ds);
    const double rho = 4.0 * n * e.areareinftrans / (ds * s) / perMetre;
    return {ke * 0.5 * rho * e.fystrans, rho};
}

} // namespace

void TMCEng::FindManderParams() {
    const double perMetre = SI() ? 1000.0 : 1.0;
    TConfinement confinement;
    if (isection == nkRectangularConcrete)
        confinement = RectangularConfinement(*this, GetAreaSectionReinf(), perMetre);
    else if (isection == nkRoundConcrete)
        confinement = RoundConfinement(*this, GetAreaSectionReinf(), perMetre);
    const double fc = fcconc;
    if (fc <= 0) { // no concrete: nothing to confine
        fcc = 0.0;
        ecc = 0.002;
        ecu = 0.004;
        rcc = 1.0;
        return;
    }
    const double fl = confinement.fl;
    const double fyh = fystrans;
    fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * fl / fc) - 2.0 * fl / fc - 1.254);
    const double esm = iharden == 1 ? esu : 0.09;
    ecu = 1.4 * confinement.rho * fyh * esm / fcc + 0.004;
    ecc = 0.002 * (5.0 * (fcc / fc - 1.0) + 1.0);
    const double Ec = GetEcConc(fc);
    rcc = Ec / (Ec - fcc / ecc);
}

// ---- Steel ----

// Elastic up to fy / Es, then fy: at exactly fy / Es the stress is still the
// elastic one and the tangent already 0. A modulus of 0 carries nothing (the
// data check refuses it for steel in use).
TMCEng::TLawPoint TMCEng::SteelLaw(double Es, double str, double fy) const {
    if (Es == 0)
        return {};
    const double e = std::fabs(str);
    const double ey = fy / Es;
    if (e < ey)
        return {Es * str, Es};
    if (e == ey)
        return {Es * str, 0.0};
    return {WithSignOf(fy, str), 0.0};
}

double TMCEng::GetStressSteel(double Es, double str, double fy) const {
    return SteelLaw(Es, str, fy).Stress;
}

double TMCEng::GetDfsDeSteel(double Es, double str, double fy) const {
    return SteelLaw(Es, str, fy).Tangent;
}

double TMCEng::GetStressReinf(double str, double fy) const {
    return GetStressSteel(Esreinf, str, fy);
}

double TMCEng::GetDfsDeReinf(double str, double fy) const {
    return GetDfsDeSteel(Esreinf, str, fy);
}

double TMCEng::GetStressSteelSect(double str, double fy) const {
    return GetStressSteel(Essteel, str, fy);
}

double TMCEng::GetDfsDeSteelSect(double str, double fy) const {
    return GetDfsDeSteel(Essteel, str, fy);
}

double TMCEng::GetStressCasing(double str, double fy) const {
    return GetStressSteel(Escasing, str, fy);
}

double TMCEng::GetDfsDeCasing(double str, double fy) const {
    return GetDfsDeSteel(Escasing, str, fy);
}

// Bars with strain hardening: elastic, a yield plateau up to eesh, a curve
// that reaches fy * ffufy at eesu, then constant.
TMCEng::TLawPoint TMCEng::HardeningLaw(double Es, double str, double fy, double ffufy, double eesh,
                                       double eesu) const {
    if (Es == 0)
        return {};
    const double e = std::fabs(str);
    if (e <= fy / Es)
        return {Es * str, Es};
    if (e <= eesh)
        return {WithSignOf(fy, str), 0.0};
    if (e <= eesu) {
        const double r = eesu - eesh;
        const double q = 30.0 * r + 1.0;
        const double m = (ffufy * q * q - 60.0 * r - 1.0) / (15.0 * r * r);
        const double x = e - eesh;
        const double d = 60.0 * x + 2.0;
        return {WithSignOf(fy * ((m * x + 2.0) / d + x * (60.0 - m) / (2.0 * q * q)), str),
                fy * ((m * d - 60.0 * (m * x + 2.0)) / (d * d) + (60.0 - m) / (2.0 * q * q))};
    }
    return {WithSignOf(fy * ffufy, str), 0.0};
}

double TMCEng::GetStressReinfHard(double Es, double str, double fy, double ffufy, double eesh,
                                  double eesu) const {
    return HardeningLaw(Es, str, fy, ffufy, eesh, eesu).Stress;
}

double TMCEng::GetDfsDeReinfHard(double Es, double str, double fy, double ffufy, double eesh,
                                 double eesu) const {
    return HardeningLaw(Es, str, fy, ffufy, eesh, eesu).Tangent;
}

// ---- Strands ----

double TMCEng::StressPerKsi() const {
    return SI() ? 1000.0 * kKNPerPound / kSquareMetresPerSquareInch : 1000.0;
}

double TMCEng::GetEsStrand(double) const {
    return SI() ? StrandModulusPsi * kKNPerPound / kSquareMetresPerSquareInch : StrandModulusPsi;
}

double TMCEng::GetEsStrand2(int index, int indx) const {
    if (index == stUserDefined)
        return Esstrand;
    if (index == stCFCC) {
        const TCFCCModulus modulus = CFCCModulus(indx);
        return SI() ? modulus.SI : modulus.English;
    }
    return SI() ? StrandModulusPsi * KPaPerPsi : StrandModulusPsi;
}

double TMCEng::StrandModulus() const {
    if (kodestrandtype == stUserDefined)
        return Esstrand;
    if (kodestrandtype == stCFCC)
        return GetEsStrand2(stCFCC, kodestrand);
    return GetEsStrand(fustrand);
}

double TMCEng::Gete0Strand(double fu) const {
    switch (kodestrandtype) {
    case stGrade250:
        return 0.0076;
    case stGrade270:
        return 0.0086;
    case stGrade300:
        return 0.0088846;
    case stUserDefined:
    case stCFCC: {
        const double Ep = StrandModulus();
        return Ep > 0 ? fu / Ep : 0.0;
    }
    default:
        return fu / GetEsStrand(fu);
    }
}

double TMCEng::Gete1Strand(double fu) const {
    switch (kodestrandtype) {
    case stGrade250:
        return 0.0064;
    case stGrade270:
        return 0.007;
    case stGrade300:
        return 0.0071;
    default:
        return fu / GetEsStrand(fu);
    }
}

double TMCEng::Gete2Strand(double fu) const {
    switch (kodestrandtype) {
    case stGrade250:
    case stGrade270:
        return 0.04;
    case stGrade300:
        return 0.0835;
    default:
        return fu / GetEsStrand(fu);
    }
}

// Elastic up to the proportional limit; beyond it the low-relaxation grades
// follow their curve towards fu, the others stay at fu.
TMCEng::TLawPoint TMCEng::StrandLaw(double str, double fu) const {
    const double e = std::fabs(str);
    if (e < Gete0Strand(fu))
        return {StrandModulus() * str, StrandModulus()};
    if (IsLowRelaxation(kodestrandtype)) {
        const double beyond = e - Gete1Strand(fu);
        const double k = Gete2Strand(fu) * StressPerKsi();
        return {WithSignOf(fu - k / beyond, str), k / (beyond * beyond)};
    }
    return {WithSignOf(fu, str), 0.0};
}

double TMCEng::GetStressStrand(double str, double fu) const {
    return StrandLaw(str, fu).Stress;
}

double TMCEng::GetDfsDeStrand(double str, double fu) const {
    return StrandLaw(str, fu).Tangent;
}

// CFCC strands are elastic up to rupture and carry nothing beyond it.
TMCEng::TLawPoint TMCEng::CFCCLaw(double str, double fu) const {
    const double Es2 = GetEsStrand2(kodestrandtype, kodestrand);
    if (Es2 == 0 || std::fabs(str) > fu / Es2)
        return {};
    return {Es2 * str, Es2};
}

double TMCEng::GetStressStrandCFCC(double str, double fu) const {
    return CFCCLaw(str, fu).Stress;
}

double TMCEng::GetDfsDeStrandCFCC(double str, double fu) const {
    return CFCCLaw(str, fu).Tangent;
}

double TMCEng::GeteyEsSteel(double fy, double Es) const {
    return Es != 0 ? fy / Es : 0.0;
}
