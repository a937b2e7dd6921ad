// The plane strain state of the section that carries a given axial force: a
// Newton iteration on the strain at level 0 (ecg) and the curvature, with the
// section's force, moment and tangents summed over its material families. In
// the stepping mode the curvature is held by a penalty row and a bisection on
// ecg takes over when Newton does not settle.
#include "section/MCEngine.h"

#include <cmath>

namespace {

constexpr double kTolerance = 1e-4; // relative change of each unknown
constexpr int kNewtonLimit = 40;
constexpr int kTotalLimit = 80; // Newton and bisection together (mode 2)
constexpr double kPenalty = 1e20;
constexpr double kZero = 1e-14;

void Add(TMCFamilyForces& sum, const TMCFamilyForces& f) {
    sum.force += f.force;
    sum.moment += f.moment;
    sum.DFDet += f.DFDet;
    sum.DFDf += f.DFDf;
    sum.DMDet += f.DMDet;
    sum.DMDf += f.DMDf;
}

// The change of an unknown relative to its value (absolute near zero).
double Criterion(double change, double value) {
    return std::fabs(value) > kZero ? std::fabs(change / value) : std::fabs(change);
}

// The best states seen on each side of the force residual: the smallest
// positive and the largest negative residual, with their ecg (0 while a side
// has not been seen).
struct TBracket {
    bool PositiveSeen = false, NegativeSeen = false;
    double Positive = 0, Negative = 0;
    double PositiveEcg = 0, NegativeEcg = 0;

    void Update(double residual, double ecg) {
        if (residual > 0 && (!PositiveSeen || residual < Positive)) {
            PositiveSeen = true;
            Positive = residual;
            PositiveEcg = ecg;
        } else if (residual < 0 && (!NegativeSeen || residual > Negative)) {
            NegativeSeen = true;
            Negative = residual;
            NegativeEcg = ecg;
        }
    }
    double Middle() const { return (PositiveEcg + NegativeEcg) / 2; }
};

} // namespace

double TMCEng::GetDeDet(double, double, double) const {
    return 1.0;
}

double TMCEng::GetDeDf(double, double, double y) const {
    return y;
}

void TMCEng::SetPrestressValues() {
    const double strandArea = GetAreaSectionStrand();
    const double concreteArea = GetAreaSection();
    const double modulus = StrandModulus();
    initsteelstress = strandArea > 0 ? -initforce / strandArea : 0.0;
    initconcstress = concreteArea > 0 ? initforce / concreteArea : 0.0;
    initsteelstr = modulus != 0 ? initsteelstress / modulus : 0.0;
    initconcstr = GetInitStrConc(initconcstress, fcconc);
}

TMCEng::TSectionResponse TMCEng::SectionResponse(int kode, double ecg, double curv) const {
    TSectionResponse r;
    TMCFamilyForces sum;
    auto take = [&](const TMCFamilyForces& f, double& stress, std::string_view& comment) {
        Add(sum, f);
        stress = f.maxstress;
        comment = f.comment;
    };
    auto bars = [&] {
        take(nreinf == 1 ? CalcForceSteelPipeRow(3, kode, ecg, curv)
                         : CalcForceReinf(kode, ecg, curv),
             r.stresses.Reinf, r.comments.Reinf);
    };
    // A steel pipe or a round shape is a ring; other shapes are plates.
    auto steel = [&](bool ring) {
        take(ring ? CalcForceSteelPipeRow(2, kode, ecg, curv) : CalcForceSteelSection(kode, ecg, curv),
             r.stresses.Steel, r.comments.Steel);
    };
    switch (isection) {
    case nkRectangularConcrete:
    case nkRoundConcrete:
    case nkRoundCased:
        take(CalcForceConc(kode, ecg, curv), r.stresses.Concrete, r.comments.Concrete);
        Add(sum, CalcForceConcReinf(kode, ecg, curv));
        bars();
        if (isection != nkRoundCased)
            break;
        if (HasCasing()) {
            take(CalcForceSteelPipeRow(1, kode, ecg, curv), r.stresses.Casing, r.comments.Casing);
            if (r.comments.Casing == "S")
                r.comments.Casing = "G";
        }
        if (isteel == esPipe || isteel == esIH || isteel == esShape)
            steel(isteel == esPipe || (isteel == esShape && AISCround));
        break;
    case nkRoundPrestressed:
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        take(CalcForceConc(kode, ecg, curv), r.stresses.Concrete, r.comments.Concrete);
        Add(sum, CalcForceConcStrand(kode, ecg, curv));
        take(nstrand == 1 ? CalcForceSteelPipeRow(kodestrandtype == 9 ? 5 : 4, kode, ecg, curv)
                          : CalcForceStrand(kode, ecg, curv),
             r.stresses.Strand, r.comments.Strand);
        break;
    case nkSteelPipe:
        steel(true);
        break;
    case nkSteelIH:
        steel(false);
        break;
    case nkSteelShape:
        steel(AISCround);
        break;
    default: // nothing to sum: the system is singular
        break;
    }
    r.force = sum.force;
    r.moment = sum.moment;
    r.DFDet = sum.DFDet;
    r.DFDf = sum.DFDf;
    r.DMDet = sum.DMDet;
    r.DMDf = sum.DMDf;
    return r;
}

TMCEquilibrium TMCEng::CalculateCurv(int mode, double P, double Mt, int kode, double c,
                                     double& ecg, double& curv) {
    if (prestress)
        SetPrestressValues();
    return Equilibrium(mode, P, Mt, kode, c, ecg, curv);
}

TMCEquilibrium TMCEng::Equilibrium(int mode, double P, double Mt, int kode, double c, double& ecg,
                                   double& curv) const {
    TMCEquilibrium result;
    TBracket bracket;
    bool bisection = false;
    int iterations = 0;
    for (;;) {
        const TSectionResponse r = SectionResponse(kode, ecg, curv);
        result.force = r.force;
        result.moment = r.moment;
        result.stresses = r.stresses;
        result.comments = r.comments;
        const double rF = r.force - P;
        const double rM = r.moment - Mt;
        bracket.Update(rF, ecg);

        if (bisection) {
            const double mid = bracket.Middle();
            const bool converged = Criterion(ecg - mid, ecg) <= kTolerance;
            if (++iterations > kTotalLimit) {
                result.status = 2;
                return result;
            }
            ecg = mid;
            if (converged)
                return result;
            continue;
        }

        // J (x1, x2) = (-rF, -rM'); mode 0 solves for (dcurv, decg), mode 2
        // for (decg, dcurv) with the curvature tied to c by the penalty row.
        double J11, J12, J21, J22, b2;
        if (mode == 0) {
            J11 = r.DFDf;
            J12 = r.DFDet;
            J21 = r.DMDf;
            J22 = r.DMDet;
            b2 = -rM;
        } else {
            J11 = r.DFDet;
            J12 = r.DFDf;
            J21 = r.DMDet;
            J22 = r.DMDf + kPenalty;
            b2 = -(rM + kPenalty * (curv - c));
        }
        const double b1 = -rF;
        const double det = J11 * J22 - J12 * J21;
        if (det == 0) {
            result.status = 1;
            return result;
        }
        const double x1 = (b1 * J22 - J12 * b2) / det;
        const double x2 = (J11 * b2 - J21 * b1) / det;
        const double dcurv = mode == 0 ? x1 : x2;
        const double decg = mode == 0 ? x2 : x1;

        double curvCriterion = std::fabs(curv) > kZero ? std::fabs(dcurv / curv)
                               : iterations >= 1       ? std::fabs(dcurv)
                                                       : 1.0;
        double strainCriterion = std::fabs(ecg) > kZero ? std::fabs(decg / ecg)
                                 : iterations >= 1      ? std::fabs(decg)
                                                        : 1.0;
        if (std::fabs(dcurv) <= kZero && std::fabs(decg) <= kZero) {
            curvCriterion = dcurv;
            strainCriterion = decg;
        }
        curv += dcurv;
        ecg += decg;
        const bool converged = curvCriterion <= kTolerance && strainCriterion <= kTolerance;
        if (++iterations > kNewtonLimit) {
            if (mode == 0) {
                result.status = 2;
                return result;
            }
            bisection = true;
        }
        if (converged)
            return result;
    }
}
