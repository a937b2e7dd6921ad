// Equivalent elastic values of a nonlinear section, as the editor computes
// them for the Sections row: areas, perimeter, torsional stiffness GJ, the
// area-weighted modulus and the axial capacities. These are the editor's own
// rules (its concrete modulus, one bar's area times the count), apart from
// the moment-curvature engine's.
//
// Stored-unit helpers work in in and in^2, or mm and mm^2 (database shapes
// included); the results are in the editor's English units or, in SI, in
// m^2, m and kN-m^2.
#include "section/NonlinearSection.h"

#include "section/AxialCapacities.h"
#include "section/SectionFormulas.h"

#include <cmath>

using E = TSectionEntry;

namespace {

constexpr double kSquareMillimetresPerSquareMetre = 1e6;
constexpr double kMillimetresPerMetre = 1e3;
constexpr double kMm4PerM4 = 1e12;
constexpr double kSqrt2 = 1.4142135623730951;

double ShearModulus(double E, double nu) {
    return E / 2 / (1 + nu);
}
constexpr double kConcretePoisson = 0.25;
constexpr double kSteelPoisson = 0.3;

double RingArea(double d, double t) {
    return CircleArea(d) - CircleArea(d - 2 * t);
}

double RingInertia(double d, double t) {
    return CircleInertia(d) - CircleInertia(d - 2 * t);
}

double PerimeterSquare(double ww, double wt) {
    return 4 * (ww - 2 * wt) + 4 * kSqrt2 * wt;
}

// The side of the regular octagon of width w.
double OctagonSide(double w) {
    return w / (kSqrt2 + 1);
}

double PerimeterOctagon(double ww) {
    const double c = OctagonSide(ww) * kSqrt2 / 2;
    return 4 * (ww - 2 * c) + 4 * kSqrt2 * c;
}

// A square of width ww whose corners are cut by right triangles of leg cc,
// about its centre: the square less the four corners, each with its own
// moment and its offset.
double OctagonInertia(double ww, double cc) {
    const double offset = ww / 2 - cc / 3;
    const double corner = cc * cc * cc * cc / 36 + cc * cc / 2 * offset * offset;
    return RectInertia(ww, ww) - 4 * corner;
}

} // namespace

// ---- Materials ----

double TNonlinearSection::GetEcConc(double fc) const {
    const double root = std::sqrt(std::max(fc, 0.0));
    if (SI())
        return 149670 * root;
    return KipsLoad() ? 57000 / std::sqrt(1000.0) * root : 57000 * root;
}

// ---- Component areas, in the stored unit ----

namespace {

enum class TSteelKind { None, Pipe, IH, Shape };

// Which steel the section holds: its own (kinds 7 to 9) or the embedded one
// of kind 3.
TSteelKind SteelOf(const TNonlinearSection& s) {
    switch (s.isection) {
    case nkSteelPipe:
        return TSteelKind::Pipe;
    case nkSteelIH:
        return TSteelKind::IH;
    case nkSteelShape:
        return TSteelKind::Shape;
    case nkRoundCased:
        switch (s.isteel) {
        case esPipe:
            return TSteelKind::Pipe;
        case esIH:
            return TSteelKind::IH;
        case esShape:
            return TSteelKind::Shape;
        default:
            return TSteelKind::None;
        }
    default:
        return TSteelKind::None;
    }
}

bool HasCasing(const TNonlinearSection& s) {
    return s.diametercasing > 0 && s.thicknesscasing > 0;
}

double IHArea(const TNonlinearSection& s) {
    return s.ihsection == 1 ? HArea(s.widthd, s.heightd, s.webthick, s.flangethick)
                            : IArea(s.widthd, s.heightd, s.webthick, s.flangethick);
}

// The moments of an I or H about the horizontal (x) and vertical (y) axes.
struct TMoments {
    double X = 0, Y = 0;
};

TMoments IHMoments(const TNonlinearSection& s) {
    const double w = s.widthd, h = s.heightd, tw = s.webthick, tf = s.flangethick;
    if (s.ihsection == 1)
        return {HInertia(w, h, tw, tf), IInertia(h, w, tw, tf)};
    return {IInertia(w, h, tw, tf), HInertia(h, w, tw, tf)};
}

double BarsArea(const TNonlinearSection& s) {
    return s.nreinf * s.areareinf;
}

double StrandsArea(const TNonlinearSection& s) {
    return s.nstrand * s.areastrand;
}

double CasingArea(const TNonlinearSection& s) {
    return RingArea(s.diametercasing, s.thicknesscasing);
}

double PipeArea(const TNonlinearSection& s) {
    return RingArea(s.diametersteel, s.thicknesssteel);
}

double SteelArea(const TNonlinearSection& s) {
    switch (SteelOf(s)) {
    case TSteelKind::Pipe:
        return PipeArea(s);
    case TSteelKind::IH:
        return IHArea(s);
    case TSteelKind::Shape:
        return s.AISCArea;
    default:
        return 0;
    }
}

// The steel's moments; a pipe counts its ring.
TMoments SteelMoments(const TNonlinearSection& s) {
    switch (SteelOf(s)) {
    case TSteelKind::Pipe: {
        const double ring = RingInertia(s.diametersteel, s.thicknesssteel);
        return {ring, ring};
    }
    case TSteelKind::IH:
        return IHMoments(s);
    case TSteelKind::Shape:
        return {s.AISCIxx, s.AISCIyy};
    default:
        return {};
    }
}

bool PipeCoreIsVoid(const TNonlinearSection& s) {
    return SteelOf(s) == TSteelKind::Pipe && s.ifillcore != 1;
}

// What the embedded steel of kind 3 takes from the concrete circle: its own
// area, and a pipe's core too when the core is not filled.
double EmbeddedSteelRegion(const TNonlinearSection& s) {
    if (PipeCoreIsVoid(s))
        return CircleArea(s.diametersteel);
    return SteelArea(s);
}

double EmbeddedSteelRegionPolar(const TNonlinearSection& s) {
    if (PipeCoreIsVoid(s))
        return 2 * CircleInertia(s.diametersteel);
    const TMoments m = SteelMoments(s);
    return m.X + m.Y;
}

double StoredGrossArea(const TNonlinearSection& s) {
    const double w = s.widthd;
    const double voidArea = CircleArea(s.voiddiameter);
    switch (s.isection) {
    case nkRectangularConcrete:
        return w * s.heightd;
    case nkRoundConcrete:
        return CircleArea(s.diameter);
    case nkRoundCased: {
        double area = CircleArea(HasCasing(s) ? s.diametercasing : s.diameter);
        if (PipeCoreIsVoid(s))
            area -= CircleArea(s.diametersteel - 2 * s.thicknesssteel);
        return area;
    }
    case nkRoundPrestressed:
        return CircleArea(s.diameter) - voidArea;
    case nkSquarePrestressed:
        return w * w - 2 * s.cornerchamfer * s.cornerchamfer - voidArea;
    case nkOctagonalPrestressed: {
        const double side = OctagonSide(w);
        return w * w - side * side - voidArea;
    }
    case nkSteelPipe:
        return PipeArea(s);
    case nkSteelIH:
        return IHArea(s);
    case nkSteelShape:
        return s.AISCArea;
    default:
        return 0;
    }
}

double StoredGrossConcreteArea(const TNonlinearSection& s) {
    switch (s.isection) {
    case nkRectangularConcrete:
        return s.widthd * s.heightd;
    case nkRoundConcrete:
        return CircleArea(s.diameter);
    case nkRoundCased: // the concrete circle, never the casing
        return PipeCoreIsVoid(s) ? CircleArea(s.diameter) - CircleArea(s.diametersteel)
                                 : CircleArea(s.diameter);
    case nkRoundPrestressed:
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        return StoredGrossArea(s);
    default:
        return 0;
    }
}

// The kind 3 concrete: the circle less the bars and the embedded steel.
double CasedConcreteArea(const TNonlinearSection& s) {
    return CircleArea(s.diameter) - BarsArea(s) - EmbeddedSteelRegion(s);
}

} // namespace

// ---- Areas in the result unit ----

double TNonlinearSection::GetAreaSectionReinf() const {
    return SI() ? BarsArea(*this) / kSquareMillimetresPerSquareMetre : BarsArea(*this);
}

double TNonlinearSection::GetAreaSectionStrand() const {
    return SI() ? StrandsArea(*this) / kSquareMillimetresPerSquareMetre : StrandsArea(*this);
}

double TNonlinearSection::GetAreaSectionCasing() const {
    return SI() ? CasingArea(*this) / kSquareMillimetresPerSquareMetre : CasingArea(*this);
}

double TNonlinearSection::GetAreaSectionSteel() const {
    return SI() ? SteelArea(*this) / kSquareMillimetresPerSquareMetre : SteelArea(*this);
}

double TNonlinearSection::GetGrossAreaSection() const {
    const double area = StoredGrossArea(*this);
    return SI() ? area / kSquareMillimetresPerSquareMetre : area;
}

double TNonlinearSection::GetGrossAreaConcSection() const {
    const double area = StoredGrossConcreteArea(*this);
    return SI() ? area / kSquareMillimetresPerSquareMetre : area;
}

double TNonlinearSection::GetAreaConcSection() const {
    double area = StoredGrossConcreteArea(*this);
    switch (isection) {
    case nkRectangularConcrete:
    case nkRoundConcrete:
        area -= BarsArea(*this);
        break;
    case nkRoundCased:
        area -= BarsArea(*this);
        // A pipe with a void core has left the concrete with its whole circle.
        if (!PipeCoreIsVoid(*this))
            area -= SteelArea(*this);
        break;
    case nkRoundPrestressed:
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        area -= StrandsArea(*this);
        break;
    default:
        break;
    }
    return SI() ? area / kSquareMillimetresPerSquareMetre : area;
}

double TNonlinearSection::GetAreaSection() const {
    const double area = StoredGrossArea(*this) - StrandsArea(*this);
    return SI() ? area / kSquareMillimetresPerSquareMetre : area;
}

double TNonlinearSection::GetPerimeterSection() const {
    double perimeter = 0;
    switch (isection) {
    case nkRectangularConcrete:
        perimeter = 2 * (widthd + heightd);
        break;
    case nkRoundConcrete:
    case nkRoundPrestressed:
        perimeter = SectionPi * diameter;
        break;
    case nkRoundCased:
        perimeter = SectionPi * (HasCasing(*this) ? diametercasing : diameter);
        break;
    case nkSquarePrestressed:
        perimeter = PerimeterSquare(widthd, cornerchamfer);
        break;
    case nkOctagonalPrestressed:
        perimeter = PerimeterOctagon(widthd);
        break;
    case nkSteelPipe:
        perimeter = SectionPi * diametersteel;
        break;
    case nkSteelIH: // the enclosing rectangle
        perimeter = 2 * (widthd + heightd);
        break;
    case nkSteelShape:
        perimeter = AISCPerim;
        break;
    default:
        break;
    }
    return SI() ? perimeter / kMillimetresPerMetre : perimeter;
}

// ---- Moments of the bars and strands about the section centre ----

namespace {

// One bar's area at every position, as the bar count and area give them.
double SumSquares(const std::vector<double>& c, int count, double area) {
    double sum = 0;
    for (int i = 0; i < count && i < static_cast<int>(c.size()); ++i)
        sum += c[i] * c[i] * area;
    return sum;
}

} // namespace

double TNonlinearSection::GetIxxReinf() const {
    return SumSquares(coordyreinf, nreinf, areareinf);
}

double TNonlinearSection::GetIyyReinf() const {
    return SumSquares(coordxreinf, nreinf, areareinf);
}

double TNonlinearSection::GetIxxStrand() const {
    return SumSquares(coordystrand, nstrand, areastrand);
}

double TNonlinearSection::GetIyyStrand() const {
    return SumSquares(coordxstrand, nstrand, areastrand);
}

// ---- Torsional stiffness ----

double TNonlinearSection::GetGJSection() const {
    const double Gc = ShearModulus(GetEcConc(fcconc), kConcretePoisson);
    const double Gr = ShearModulus(Esreinf, kSteelPoisson);
    const double Gs = ShearModulus(Essteel, kSteelPoisson);
    const double Gk = ShearModulus(Escasing, kSteelPoisson);
    const double Gt =
        ShearModulus(GetEsStrand(Choices.StrandTypeCombo, Choices.DiamStrandCombo), kSteelPoisson);
    const double Ir = GetIxxReinf() + GetIyyReinf();
    const double Is = GetIxxStrand() + GetIyyStrand();
    const TMoments steel = SteelMoments(*this);
    const double Isteel = steel.X + steel.Y;
    const double w = widthd;
    const double voidPolar = 2 * CircleInertia(voiddiameter);
    double gj = 0;
    switch (isection) {
    case nkRectangularConcrete:
        gj = (RectInertia(w, heightd) + RectInertia(heightd, w) - Ir) * Gc + Ir * Gr;
        break;
    case nkRoundConcrete:
        gj = (2 * CircleInertia(diameter) - Ir) * Gc + Ir * Gr;
        break;
    case nkRoundCased:
        gj = (2 * CircleInertia(diameter) - Ir - EmbeddedSteelRegionPolar(*this)) * Gc + Ir * Gr +
             Isteel * Gs;
        if (HasCasing(*this))
            gj += 2 * RingInertia(diametercasing, thicknesscasing) * Gk;
        break;
    case nkRoundPrestressed:
        gj = (2 * CircleInertia(diameter) - voidPolar - Is) * Gc + Is * Gt;
        break;
    case nkSquarePrestressed: {
        const double square =
            cornerchamfer == 0 ? RectInertia(w, w) : OctagonInertia(w, cornerchamfer);
        gj = (2 * square - voidPolar - Is) * Gc + Is * Gt;
        break;
    }
    case nkOctagonalPrestressed:
        gj = (2 * OctagonInertia(w, OctagonSide(w) * kSqrt2 / 2) - voidPolar - Is) * Gc + Is * Gt;
        break;
    case nkSteelPipe:
    case nkSteelIH:
    case nkSteelShape:
        gj = Isteel * Gs;
        break;
    default:
        break;
    }
    return SI() ? gj / kMm4PerM4 : gj;
}

// ---- Equivalent modulus ----

double TNonlinearSection::GetESection() const {
    const double Ec = GetEcConc(fcconc);
    const double As = BarsArea(*this);
    const double Ap = StrandsArea(*this);
    double weighted = 0; // the sum of area times modulus
    double area = StoredGrossArea(*this);
    switch (isection) {
    case nkRectangularConcrete:
    case nkRoundConcrete:
        weighted = (StoredGrossArea(*this) - As) * Ec + As * Esreinf;
        break;
    case nkRoundCased: {
        // The concrete, the bars, the steel and the casing, whose areas
        // together are the divisor.
        const double Ac = CasedConcreteArea(*this);
        const double Ast = SteelArea(*this);
        const double Ak = HasCasing(*this) ? CasingArea(*this) : 0;
        weighted = Ac * Ec + As * Esreinf + Ast * Essteel + Ak * Escasing;
        area = Ac + As + Ast + Ak;
        break;
    }
    case nkRoundPrestressed:
    case nkSquarePrestressed:
    case nkOctagonalPrestressed: {
        const double Ep = GetEsStrand(Choices.StrandTypeCombo, Choices.DiamStrandCombo);
        weighted = (StoredGrossArea(*this) - Ap) * Ec + Ap * Ep;
        break;
    }
    case nkSteelPipe:
    case nkSteelIH:
    case nkSteelShape:
        weighted = SteelArea(*this) * Essteel;
        break;
    default:
        break;
    }
    return area != 0 ? weighted / area : 0;
}

// ---- Axial capacities (tension negative) ----

// The concrete of kinds 1 to 3 is the editor's own: the concrete circle or
// rectangle less the bars and the embedded steel.
TCapacityParts TNonlinearSection::CapacityParts() const {
    TCapacityParts p;
    p.isection = isection;
    p.isteel = isteel;
    p.hasCasing = HasCasing(*this);
    p.fcconc = fcconc;
    p.fyreinf = fyreinf;
    p.fycasing = fycasing;
    p.fysteel = fysteel;
    p.fustrand = fustrand;
    p.initforce = initforce;
    p.concreteArea = isection <= nkRoundCased ? GetAreaConcSection() : GetAreaSection();
    p.reinfArea = GetAreaSectionReinf();
    p.casingArea = GetAreaSectionCasing();
    p.steelArea = GetAreaSectionSteel();
    p.strandArea = GetAreaSectionStrand();
    return p;
}

double TNonlinearSection::GetCompressionCapacity() const {
    return CompressionCapacity(CapacityParts());
}

double TNonlinearSection::GetTensionCapacity() const {
    return TensionCapacity(CapacityParts());
}

// ---- The entries of the additional properties ----

void TNonlinearSection::RefreshEquivalentEntries(const TAutoBoxes& boxes) {
    if (isection < nkRectangularConcrete || isection > nkSteelShape)
        return;
    switch (isection) {
    case nkRoundConcrete:
    case nkRoundPrestressed:
        WriteEntry(E::EqDiamEdt, diameter);
        break;
    case nkRoundCased:
        WriteEntry(E::EqDiamEdt,
                   diametercasing > diameter && thicknesscasing > 0 ? diametercasing : diameter);
        break;
    case nkSteelPipe:
        WriteEntry(E::EqDiamEdt, diametersteel);
        WriteEntry(E::YoungEdt, Essteel);
        break;
    case nkSteelIH:
        WriteEntry(E::YoungEdt, Essteel);
        break;
    case nkSteelShape:
        WriteEntry(E::YoungEdt, Essteel);
        if (AISCround)
            WriteEntry(E::EqDiamEdt, diametersteel);
        break;
    default:
        break;
    }
    // The entries show square millimetres and millimetres.
    if (boxes.Area)
        WriteEntry(E::EqAreaEdt,
                   GetGrossAreaSection() * (SI() ? kSquareMillimetresPerSquareMetre : 1.0));
    if (boxes.Perimeter)
        WriteEntry(E::EqPerimEdt, GetPerimeterSection() * (SI() ? kMillimetresPerMetre : 1.0));
    if (boxes.GJ)
        WriteEntry(E::GJEdt, GetGJSection());
    if (boxes.E)
        WriteEntry(E::YoungEdt, GetESection());
}

void TNonlinearSection::ReadEquivalentEntries() {
    EqArea = Entry(E::EqAreaEdt);
    GJValue = Entry(E::GJEdt);
    EqDiam = Entry(E::EqDiamEdt);
    EqPerim = Entry(E::EqPerimEdt);
    EValue = Entry(E::YoungEdt);
    BendingCap = Entry(E::BendingMoment);
    ShearCap = Entry(E::ShearCapacity);
    BendingCapyy = Entry(E::BendingMomentyy);
    ShearCapz = Entry(E::ShearCapacityz);
    if (isection == nkUserEI) {
        IzzValue = Entry(E::IzzEdt);
        IyyValue = Entry(E::IyyEdt);
    }
}

void TNonlinearSection::SetCapacityEntries() {
    WriteEntry(E::CompressionEdt, GetCompressionCapacity());
    WriteEntry(E::TensionEdt, GetTensionCapacity());
}
