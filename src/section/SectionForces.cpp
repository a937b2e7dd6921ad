// The section's internal actions at a plane strain state (strain ecg at level
// 0, curvature curv; compression positive), family by family: concrete and
// plate shapes over 128 strips across the depth, rings and single central
// bars over 128 strips of their circle, bars and strands as points. Each
// family gives its force, its moment about level 0 and the four derivatives
// the Newton iteration needs.
#include "section/MCEngine.h"

#include "section/AxialCapacities.h"

#include <algorithm>
#include <cmath>

namespace {

bool AboutZ(int ikode) {
    return ikode == 2 || ikode == 3;
}

// The part of a strip from level a to a + h whose width runs from b1 at its
// lower edge to b2 at its upper edge; a part without area sits at a.
TMCStripPart Trapezoid(double a, double h, double b1, double b2) {
    const double area = b1 * h + (b2 - b1) * h / 2;
    if (std::fabs(area) > 0)
        return {area, a + (b1 * h * h / 2 + (b2 - b1) * (h / 2) * (2.0 / 3.0) * h) / area};
    return {0.0, a};
}

// Adds a part of area A at level y whose law gives stress and tangent.
void AddPart(TMCFamilyForces& f, double A, double y, double stress, double tangent) {
    f.force += A * stress;
    f.moment += A * stress * y;
    f.DFDet += A * tangent;
    f.DFDf += A * tangent * y;
    f.DMDet += A * tangent * y;
    f.DMDf += A * tangent * y * y;
}

// The stress of largest magnitude, with its sign; the first sets it.
void KeepLargest(double& largest, double stress, bool first) {
    if (first || std::fabs(stress) > std::fabs(largest))
        largest = stress;
}

} // namespace

int TMCEng::BarCount() const {
    return std::min<int>({nreinf, int(areabreinf.size()), int(coordxreinf.size()),
                          int(coordyreinf.size())});
}

int TMCEng::StrandCount() const {
    return std::min<int>({nstrand, int(areabstrand.size()), int(coordxstrand.size()),
                          int(coordystrand.size())});
}

double TMCEng::GetStrain(double ecg, double curv, double y) const {
    return ecg + curv * y;
}

// A prestressed strand adds its initial strain (tension) and gives back the
// concrete's initial shortening.
double TMCEng::GetStrainStrand(double ecg, double curv, double y) const {
    return GetStrain(ecg, curv, y) + initsteelstr - initconcstr;
}

// ---- Strips ----

void TMCEng::PrepareStrips() {
    BuildConcreteStrips(fStrips.Concrete, fStrips.Core);
    BuildSectionStrips(fStrips.Section);
    for (int kodesteel = 1; kodesteel <= 5; ++kodesteel)
        BuildRingStrips(kodesteel, fStrips.Rings[kodesteel - 1]);
    fStrips.Ready = true;
}

// The concrete's strips from its lowest level; in a confined section each
// strip is split into its cover (in `cover`) and its core.
void TMCEng::BuildConcreteStrips(TMCStrips& cover, TMCStrips& core) const {
    const bool round = isection == nkRoundCased;
    const double depth = round ? ToMetres(diameter) : Getdepth(mypkode);
    const double start = round ? -ToMetres(diameter) / 2 : Getdepthmin(mypkode);
    const double h = depth / kMCStrips;
    for (int k = 0; k < kMCStrips; ++k) {
        const double a = start + k * h;
        const double b1 = GetLengthSection(mypkode, a);
        const double b2 = GetLengthSection(mypkode, a + h);
        if (iconfined != 1) {
            cover[k] = Trapezoid(a, h, b1, b2);
            continue;
        }
        const double c1 = GetLengthSectionConf(mypkode, a);
        const double c2 = GetLengthSectionConf(mypkode, a + h);
        cover[k] = Trapezoid(a, h, b1 - c1, b2 - c2);
        core[k] = Trapezoid(a, h, c1, c2);
    }
}

namespace {

// Outer diameter and wall of the circle or ring of each kodesteel (stored
// unit); solid circles have a wall of half their diameter.
struct TRing {
    double D, t;
};

} // namespace

void TMCEng::BuildRingStrips(int kodesteel, TMCStrips& strips) const {
    TRing ring{0, 0};
    switch (kodesteel) {
    case 1:
        ring = {diametercasing, thicknesscasing};
        break;
    case 2:
        ring = {diametersteel, thicknesssteel};
        break;
    case 3:
        ring = {diamreinf, diamreinf / 2};
        break;
    default:
        ring = {diamstrand, diamstrand / 2};
        break;
    }
    const double D = ToMetres(ring.D);
    const double inner = D - 2 * ToMetres(ring.t);
    const double h = D / kMCStrips;
    for (int k = 0; k < kMCStrips; ++k) {
        const double a = -D / 2 + k * h;
        const double b1 = GetWidthRound(a, D) - GetWidthRound(a, inner);
        const double b2 = GetWidthRound(a + h, D) - GetWidthRound(a + h, inner);
        strips[k] = Trapezoid(a, h, b1, b2);
    }
}

// The levels of an I or H section given by its dimensions lie about its
// centre; a database shape spans its own levels about its centroid.
double TMCEng::PlateShapeMin() const {
    if (!UsesSteelShape())
        return -GetDepthIH(mypkode) / 2;
    return ToMetres(AboutZ(mypkode) ? ShapeXMin() : ShapeYMin());
}

double TMCEng::PlateShapeMax() const {
    if (!UsesSteelShape())
        return GetDepthIH(mypkode) / 2;
    return ToMetres(AboutZ(mypkode) ? ShapeXMax() : ShapeYMax());
}

namespace {

// Where a plate shape's thin plates cross the levels: at both ends of the
// depth (flanges that lie across the levels) or in its middle (a web along
// them), and how thick they are along the levels.
struct TPlateZoning {
    bool AtEnds = false;
    double Thickness = 0;
};

// The plates that cross levels along y (alongY) or along x of an I or H
// section of its dimensions. An I section has its flanges along x at the
// ends of y and its web along y in the middle of x; an H section is the same
// shape turned a quarter turn.
TPlateZoning IHZoning(bool hSection, bool alongY, double tf, double tw) {
    if (alongY != hSection)
        return {true, tf};
    return {false, tw};
}

// The same for the database families by their outlines: along y every
// family has a flange or a leg of thickness tf at an end (both ends for the
// doubly symmetric ones); along x the web of a W, M, S, HP or tee lies in
// the middle, the two legs of a double angle side by side there, and the web
// of a channel, the leg of an angle and the walls of a tube at the ends.
TPlateZoning ShapeZoning(int family, bool alongY, double tf, double tw) {
    if (alongY)
        return {true, tf};
    switch (family) {
    case sfC:
    case sfMC:
    case sfL:
    case sfHSS:
        return {true, tw};
    case sf2L:
        return {false, 2 * tw};
    default:
        return {false, tw};
    }
}

} // namespace

// Three zones of strips, p + q + p: fine strips where the levels cross the
// thin plates, at the ends or in the middle, so that no strip straddles a
// plate's face and every strip lies wholly in one plate.
void TMCEng::BuildSectionStrips(TMCStrips& strips) const {
    const double start = PlateShapeMin();
    const double D = PlateShapeMax() - start;
    const double g = D / kMCStrips;
    const double tf = ToMetres(flangethick);
    const double tw = ToMetres(webthick);
    const bool alongY = !AboutZ(mypkode);
    const TPlateZoning zoning = UsesSteelShape() ? ShapeZoning(AISCitype, alongY, tf, tw)
                                                 : IHZoning(ihsection == 1, alongY, tf, tw);
    int p = 0, q = 0;
    double hp = 0, hq = 0;
    const double t = zoning.Thickness;
    if (g > 0 && zoning.AtEnds) {
        p = std::max(1, int(std::nearbyint(t / g + 0.5)));
        hp = t / p;
        q = kMCStrips - 2 * p;
        hq = q > 0 ? (D - 2 * t) / q : 0;
    } else if (g > 0) {
        q = std::max(1, int(std::nearbyint(t / g + 0.5)));
        if (q % 2 == 1)
            ++q;
        p = int(std::nearbyint((kMCStrips - q) / 2.0));
        hp = p > 0 ? (D - t) / 2 / p : 0;
        hq = t / q;
    }
    // Plates so thick that a zone would be empty: even strips instead.
    if (q < 1 || p < 1 || hp <= 0 || hq <= 0) {
        p = 0;
        q = kMCStrips;
        hq = g;
    }
    double a = start;
    for (int k = 0; k < kMCStrips; ++k) {
        const double w = (k < p || k >= p + q) ? hp : hq;
        const double b1 = GetNetLengthSection(mypkode, a + w / 10);
        const double b2 = GetNetLengthSection(mypkode, a + w - w / 10);
        strips[k] = Trapezoid(a, w, b1, b2);
        a += w;
    }
}

// ---- Families ----

TMCFamilyForces TMCEng::CalcForceConc(int, double ecg, double curv) const {
    if (fStrips.Ready)
        return IntegrateConcrete(fStrips.Concrete, fStrips.Core, ecg, curv);
    TMCStrips cover, core;
    BuildConcreteStrips(cover, core);
    return IntegrateConcrete(cover, core, ecg, curv);
}

TMCFamilyForces TMCEng::IntegrateConcrete(const TMCStrips& cover, const TMCStrips& core,
                                          double ecg, double curv) const {
    TMCFamilyForces f;
    const TConcreteConstants fc = ConcreteConstants(fcconc);
    double smallestStrain = 0;
    auto add = [&](const TMCStripPart& part, TLawPoint law, double strain, bool first) {
        f.area += part.Area;
        AddPart(f, part.Area, part.Level, law.Stress, law.Tangent);
        if (first || law.Stress > f.maxstress)
            f.maxstress = law.Stress;
        if (first || strain < smallestStrain)
            smallestStrain = strain;
    };
    for (int k = 0; k < kMCStrips; ++k) {
        const double e = GetStrain(ecg, curv, cover[k].Level);
        if (iconfined != 1) {
            add(cover[k], ConcreteLaw(e, fc), e, k == 0);
            continue;
        }
        add(cover[k], CoverLaw(e, fc), e, k == 0);
        const double ec = GetStrain(ecg, curv, core[k].Level);
        add(core[k], ConfinedLaw(ec, fc), ec, false);
    }
    if (fc.et > std::min(smallestStrain, Getebot(mypkode, ecg, curv)))
        f.comment = "C";
    return f;
}

namespace {

// The coordinates of points along the levels of ikode.
const std::vector<double>& PointLevels(int ikode, const std::vector<double>& x,
                                       const std::vector<double>& y) {
    return AboutZ(ikode) ? x : y;
}

} // namespace

// The concrete a bar or strand takes the place of counts with a negative
// area; in a confined section the bars sit in the cover's concrete.
TMCFamilyForces TMCEng::DisplacedConcrete(const std::vector<double>& levels,
                                          const std::vector<double>& areas, int count, bool cover,
                                          double ecg, double curv) const {
    TMCFamilyForces f;
    const TConcreteConstants fc = ConcreteConstants(fcconc);
    for (int i = 0; i < count; ++i) {
        const double y = ToMetres(levels[i]);
        const double e = GetStrain(ecg, curv, y);
        const TLawPoint law = cover ? CoverLaw(e, fc) : ConcreteLaw(e, fc);
        const double A = -ToSquareMetres(areas[i]);
        f.area += A;
        AddPart(f, A, y, law.Stress, law.Tangent);
    }
    return f;
}

TMCFamilyForces TMCEng::CalcForceConcReinf(int, double ecg, double curv) const {
    return DisplacedConcrete(PointLevels(mypkode, coordxreinf, coordyreinf), areabreinf,
                             BarCount(), iconfined == 1, ecg, curv);
}

TMCFamilyForces TMCEng::CalcForceConcStrand(int, double ecg, double curv) const {
    return DisplacedConcrete(PointLevels(mypkode, coordxstrand, coordystrand), areabstrand,
                             StrandCount(), false, ecg, curv);
}

TMCFamilyForces TMCEng::CalcForceReinf(int, double ecg, double curv) const {
    TMCFamilyForces f;
    const std::vector<double>& levels = PointLevels(mypkode, coordxreinf, coordyreinf);
    const bool hardening = iconfined == 1 && iharden == 1;
    double largestStrain = 0;
    for (int i = 0; i < BarCount(); ++i) {
        const double y = ToMetres(levels[i]);
        const double e = GetStrain(ecg, curv, y);
        const TLawPoint law = hardening ? HardeningLaw(Esreinf, e, fyreinf, fufy, esh, esu)
                                        : SteelLaw(Esreinf, e, fyreinf);
        AddPart(f, ToSquareMetres(areabreinf[i]), y, law.Stress, law.Tangent);
        KeepLargest(f.maxstress, law.Stress, i == 0);
        largestStrain = std::max(largestStrain, std::fabs(e));
    }
    if (BarCount() > 0 && largestStrain >= GeteyEsSteel(fyreinf, Esreinf))
        f.comment = "Y";
    return f;
}

TMCFamilyForces TMCEng::CalcForceStrand(int, double ecg, double curv) const {
    TMCFamilyForces f;
    const std::vector<double>& levels = PointLevels(mypkode, coordxstrand, coordystrand);
    const bool cfcc = kodestrandtype == 9;
    double largestStrain = 0;
    for (int i = 0; i < StrandCount(); ++i) {
        const double y = ToMetres(levels[i]);
        const double e = GetStrainStrand(ecg, curv, y);
        const TLawPoint law = cfcc ? CFCCLaw(e, fustrand) : StrandLaw(e, fustrand);
        AddPart(f, ToSquareMetres(areabstrand[i]), y, law.Stress, law.Tangent);
        KeepLargest(f.maxstress, law.Stress, i == 0);
        largestStrain = std::max(largestStrain, std::fabs(e));
    }
    if (StrandCount() > 0 && largestStrain >= Gete0Strand(fustrand))
        f.comment = "U";
    return f;
}

TMCFamilyForces TMCEng::CalcForceSteelPipeRow(int kodesteel, int, double ecg,
                                              double curv) const {
    if (kodesteel < 1 || kodesteel > 5)
        return {};
    if (fStrips.Ready)
        return IntegrateRing(kodesteel, fStrips.Rings[kodesteel - 1], ecg, curv);
    TMCStrips strips;
    BuildRingStrips(kodesteel, strips);
    return IntegrateRing(kodesteel, strips, ecg, curv);
}

TMCFamilyForces TMCEng::IntegrateRing(int kodesteel, const TMCStrips& strips, double ecg,
                                      double curv) const {
    TMCFamilyForces f;
    double largestStrain = 0;
    for (int k = 0; k < kMCStrips; ++k) {
        const TMCStripPart& part = strips[k];
        const double e = kodesteel >= 4 ? GetStrainStrand(ecg, curv, part.Level)
                                        : GetStrain(ecg, curv, part.Level);
        TLawPoint law;
        switch (kodesteel) {
        case 1:
            law = SteelLaw(Escasing, e, fycasing);
            break;
        case 2:
            law = SteelLaw(Essteel, e, fysteel);
            break;
        case 3: // a single bar stays elastic-perfectly plastic
            law = SteelLaw(Esreinf, e, fyreinf);
            break;
        case 4:
            law = StrandLaw(e, fustrand);
            break;
        default:
            law = CFCCLaw(e, fustrand);
            break;
        }
        AddPart(f, part.Area, part.Level, law.Stress, law.Tangent);
        KeepLargest(f.maxstress, law.Stress, k == 0);
        largestStrain = std::max(largestStrain, std::fabs(e));
    }
    const double limit = kodesteel == 1   ? GeteyEsSteel(fycasing, Escasing)
                         : kodesteel == 2 ? GeteyEsSteel(fysteel, Essteel)
                         : kodesteel == 3 ? GeteyEsSteel(fyreinf, Esreinf)
                                          : Gete0Strand(fustrand);
    if (largestStrain >= limit)
        f.comment = kodesteel <= 2 ? "S" : kodesteel == 3 ? "Y" : "U";
    return f;
}

TMCFamilyForces TMCEng::CalcForceSteelSection(int, double ecg, double curv) const {
    if (fStrips.Ready)
        return IntegrateSection(fStrips.Section, ecg, curv);
    TMCStrips strips;
    BuildSectionStrips(strips);
    return IntegrateSection(strips, ecg, curv);
}

TMCFamilyForces TMCEng::IntegrateSection(const TMCStrips& strips, double ecg,
                                         double curv) const {
    TMCFamilyForces f;
    double largestStrain = 0;
    for (int k = 0; k < kMCStrips; ++k) {
        const TMCStripPart& part = strips[k];
        const double e = GetStrain(ecg, curv, part.Level);
        const TLawPoint law = SteelLaw(Essteel, e, fysteel);
        AddPart(f, part.Area, part.Level, law.Stress, law.Tangent);
        KeepLargest(f.maxstress, law.Stress, k == 0);
        largestStrain = std::max(largestStrain, std::fabs(e));
    }
    if (largestStrain >= GeteyEsSteel(fysteel, Essteel))
        f.comment = "S";
    return f;
}

// ---- Axial capacities ----

TCapacityParts TMCEng::CapacityParts() const {
    TCapacityParts p;
    p.isection = isection;
    p.isteel = isteel;
    p.hasCasing = HasCasing();
    p.fcconc = fcconc;
    p.fyreinf = fyreinf;
    p.fycasing = fycasing;
    p.fysteel = fysteel;
    p.fustrand = fustrand;
    p.initforce = initforce;
    p.concreteArea = GetAreaSection();
    p.reinfArea = GetAreaSectionReinf();
    p.casingArea = GetAreaSectionCasing();
    p.steelArea = GetAreaSectionSteel();
    p.strandArea = GetAreaSectionStrand();
    return p;
}

double TMCEng::GetCompressionCapacity() const {
    return CompressionCapacity(CapacityParts());
}

double TMCEng::GetTensionCapacity() const {
    return TensionCapacity(CapacityParts());
}
