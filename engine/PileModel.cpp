/*
 * Computes one elastic pile from the movement of its head. Build checks the spec, sums the axial
 * and torsional flexibility, sets up a lateral beam per bending plane and assembles the stiffness
 * offered to the cap. StateFor, HeadForces and Stations read what Build leaves, so it must succeed
 * first. StateFor turns a cap movement into a head state, from which the forces, displacements and
 * station rows all follow.
 */
#include "PileModel.h"

#include <cmath>

// Cases are combined by adding states, not station rows: resultants and stresses are not linear. A
// deflection of 3 in y from one case and 4 in z from another give 5 together, not 7.
TPileState& TPileState::operator+=(const TPileState& other) {
    Ux += other.Ux;
    Rx += other.Rx;
    Wy += other.Wy;
    PhiY += other.PhiY;
    Wz += other.Wz;
    PhiZ += other.PhiZ;
    return *this;
}

TPileState TPileState::Scaled(double factor) const {
    return {Ux * factor, Rx * factor, Wy * factor, PhiY * factor, Wz * factor, PhiZ * factor};
}

TPileModel::TPileModel(TPileSpec spec) : fSpec(std::move(spec)) {}

// Returns at the first failure with the members only partly set, so a pile that gave a reason must
// not be asked for results.
std::optional<std::string> TPileModel::Build() {
    const int n = fSpec.Increments;
    // The negated comparison also refuses a NaN length. Everything below divides by n or indexes n
    // + 1 stations.
    if (n < 1 || !(fSpec.Length > 0))
        return std::string("it has no length or no increments");
    if (static_cast<int>(fSpec.Elements.size()) != n ||
        static_cast<int>(fSpec.Stations.size()) != n + 1 ||
        static_cast<int>(fSpec.ModulusY.size()) != n + 1 ||
        (fSpec.ThreeD && static_cast<int>(fSpec.ModulusZ.size()) != n + 1))
        return std::string("its stations are incomplete");
    const double h = fSpec.Length / n;

    // The loop adds to these, so they restart at zero for a repeated Build.
    fAxialFlexibility = 0.0;
    fTorsionFlexibility = 0.0;
    fTorsionFree = false;
    std::vector<double> eiZ(n), eiY(n);
    // The user's head curves hold the column and the shaft at rest.
    const bool axialByHead = fSpec.AxialHeadStiffness > 0;
    const bool torsionByHead = fSpec.ThreeD && fSpec.TorsionHeadStiffness > 0;
    // A head curve replaces the elements' sum: a slope of 500 gives 0.002. Each E A is still
    // checked, because Stations divides by it.
    if (axialByHead)
        fAxialFlexibility = 1.0 / fSpec.AxialHeadStiffness;
    if (torsionByHead)
        fTorsionFlexibility = 1.0 / fSpec.TorsionHeadStiffness;
    for (int e = 0; e < n; ++e) {
        const TSectionProps& p = fSpec.Elements[e];
        const double ea = p.E * p.Area;
        if (!(ea > 0))
            return std::string("a section has no axial stiffness (E A)");
        // The elements act in series above a fixed tip, so flexibilities add: two of length 5 with
        // E A = 1000 give 0.01, a head stiffness of 100.
        if (!axialByHead)
            fAxialFlexibility += h / ea;
        if (!torsionByHead) {
            // One element without GJ interrupts the series, so the whole shaft offers no torque
            // instead of dividing by zero.
            if (p.GJ > 0)
                fTorsionFlexibility += h / p.GJ;
            else
                fTorsionFree = true;
        }
        // Deflection in y bends the pile about z-z, hence Izz for the y plane and Iyy for the z
        // plane.
        eiZ[e] = p.E * p.Izz;
        eiY[e] = p.E * p.Iyy;
        if (!(eiZ[e] > 0) || (fSpec.ThreeD && !(eiY[e] > 0)))
            return std::string("a section has no bending stiffness (E I)");
    }

    // Springs lumped at the stations over the half elements beside them.
    auto springs = [&](const std::vector<double>& modulus) {
        std::vector<double> k(n + 1);
        // An end station has an element on one side only. With h = 2.5, four elements and a
        // modulus of 100, the ends get 125 and the others 250, in total 1000, the modulus times
        // the length of 10.
        for (int i = 0; i <= n; ++i)
            k[i] = modulus[i] * ((i == 0 || i == n) ? 0.5 * h : h);
        return k;
    };
    fPlaneY.emplace(eiZ, springs(fSpec.ModulusY), h);
    if (!fPlaneY->Build())
        return std::string("its bending about z-z is not stable");
    // The link's stiffness includes the head's fixity and spring and goes to the cap; the beam
    // keeps the pile's own, which HeadForces needs.
    fLinkY = LinkHead(fPlaneY->HeadStiffness(), fSpec.FixityZZ, fSpec.SpringZZ);
    if (fSpec.ThreeD) {
        fPlaneZ.emplace(eiY, springs(fSpec.ModulusZ), h);
        if (!fPlaneZ->Build())
            return std::string("its bending about y-y is not stable");
        fLinkZ = LinkHead(fPlaneZ->HeadStiffness(), fSpec.FixityYY, fSpec.SpringYY);
    }

    fHeadStiffness = {};
    fHeadStiffness[0][0] = 1.0 / fAxialFlexibility;
    // The y plane couples uy (1) with rz (5), the z plane uz (2) with ry (4). Entries not set here
    // stay zero.
    const auto& ky = fLinkY.Stiffness;
    fHeadStiffness[1][1] = ky[0][0];
    fHeadStiffness[1][5] = ky[0][1];
    fHeadStiffness[5][1] = ky[1][0];
    fHeadStiffness[5][5] = ky[1][1];
    if (fSpec.ThreeD) {
        fHeadStiffness[3][3] = fTorsionFree ? 0.0 : 1.0 / fTorsionFlexibility;
        // The plane's slope is dw/ds = -ry for deflections in z.
        const auto& kz = fLinkZ.Stiffness;
        fHeadStiffness[2][2] = kz[0][0];
        // Rotation and moment both change sign between the plane and ry, so the coupling terms
        // flip once and the ry diagonal twice, which leaves it positive.
        fHeadStiffness[2][4] = -kz[0][1];
        fHeadStiffness[4][2] = -kz[1][0];
        fHeadStiffness[4][4] = kz[1][1];
    }
    return std::nullopt;
}

TPileState TPileModel::StateFor(const TVector6& u) const {
    TPileState state;
    state.Ux = u[0];
    state.Wy = u[1];
    // The pile's head may turn relative to the cap, so its slope comes from the link's factors on
    // the cap's deflection and rotation, not from the rotation alone.
    state.PhiY = fLinkY.A * u[1] + fLinkY.B * u[5];
    if (fSpec.ThreeD) {
        state.Rx = u[3];
        state.Wz = u[2];
        state.PhiZ = fLinkZ.A * u[2] + fLinkZ.B * (-u[4]);
    }
    return state;
}

TVector6 TPileModel::HeadDisplacements(const TPileState& s) const {
    return {s.Ux, s.Wy, s.Wz, s.Rx, -s.PhiZ, s.PhiY};
}

TVector6 TPileModel::HeadForces(const TPileState& s) const {
    TVector6 f{};
    f[0] = s.Ux / fAxialFlexibility;
    // The state holds the pile's own slope, so the beam's own stiffness applies; the link's would
    // count the fixity twice.
    const auto& ky = fPlaneY->HeadStiffness();
    f[1] = ky[0][0] * s.Wy + ky[0][1] * s.PhiY;
    f[5] = ky[1][0] * s.Wy + ky[1][1] * s.PhiY;
    if (fSpec.ThreeD) {
        f[3] = fTorsionFree ? 0.0 : s.Rx / fTorsionFlexibility;
        const auto& kz = fPlaneZ->HeadStiffness();
        f[2] = kz[0][0] * s.Wz + kz[0][1] * s.PhiZ;
        f[4] = -(kz[1][0] * s.Wz + kz[1][1] * s.PhiZ);
    }
    return f;
}

bool TPileModel::HasStress() const {
    for (const TSectionProps& p : fSpec.Stations) {
        if (!(p.FibreY > 0))
            return false;
        if (fSpec.ThreeD && !p.Round && !(p.FibreZ > 0))
            return false;
    }
    return true;
}

double TPileModel::TotalStress(const TSectionProps& p, double axial, double momentZ,
                          double momentY) const {
    double stress = std::abs(axial) / p.Area;
    // A round section has an extreme fibre in every direction, so the moments combine as a vector:
    // 30 and 40 act as 50. Other shapes add both bending stresses, as at a corner.
    if (p.Round)
        stress += std::hypot(momentZ, momentY) * p.FibreY / p.Izz;
    else {
        stress += std::abs(momentZ) * p.FibreY / p.Izz;
        if (fSpec.ThreeD)
            stress += std::abs(momentY) * p.FibreZ / p.Iyy;
    }
    return stress;
}

std::vector<int> TPileModel::StationColumns() const {
    using namespace AlongCol;
    std::vector<int> columns =
        fSpec.ThreeD
            ? std::vector<int>{Distance,  DispX,       DispY,       DispZ,       DispYZ,
                               DispGlobalX, DispGlobalY, DispGlobalZ, DispGlobalYZ, MomentZ,
                               MomentY,   MomentTotal, ShearY,      ShearZ,      ShearTotal,
                               SoilY,     SoilZ,       SoilTotal,   Axial,       Stress,
                               StiffnessZ, StiffnessY, DistLoadY,   DistLoadZ,   RotationZZ,
                               RotationYY}
            : std::vector<int>{Distance, DispX,  DispY, DispGlobalX, DispGlobalY, MomentZ,
                               ShearY,   SoilY,  Axial, Stress,      StiffnessZ,  DistLoadY,
                               RotationZZ};
    if (!HasStress())
        std::erase(columns, Stress);
    return columns;
}

void TPileModel::Stations(const TPileState& s, const std::array<std::array<double, 3>, 3>& axes,
                          std::vector<TStationRow>& rows) const {
    using namespace AlongCol;
    const int n = fSpec.Increments;
    const double h = fSpec.Length / n;
    const bool stress = HasStress();
    // Columns not assigned below, the distributed loads among them, stay zero.
    rows.assign(n + 1, TStationRow{});

    std::vector<double> wy, phiy, my, vy;
    fPlaneY->Shape(s.Wy, s.PhiY, wy, phiy);
    fPlaneY->SectionForces(wy, phiy, my, vy);
    // In two dimensions these zeros let the loop form the resultants without a branch.
    std::vector<double> wz(n + 1, 0.0), phiz(n + 1, 0.0), mz(n + 1, 0.0), vz(n + 1, 0.0);
    if (fSpec.ThreeD) {
        fPlaneZ->Shape(s.Wz, s.PhiZ, wz, phiz);
        fPlaneZ->SectionForces(wz, phiz, mz, vz);
    }
    const double axial = s.Ux / fAxialFlexibility;

    double ux = s.Ux;
    for (int i = 0; i <= n; ++i) {
        if (i > 0) {
            const TSectionProps& e = fSpec.Elements[i - 1];
            // Each element's shortening is taken off going down. With Ux = 0.04, a force of 4 and
            // two elements of 5 / 1000, the stations get 0.04, 0.02 and 0, the fixed tip. Under a
            // head curve the tip value need not be zero.
            ux -= axial * h / (e.E * e.Area);
        }
        const TSectionProps& p = fSpec.Stations[i];
        TStationRow& r = rows[i];
        r[Distance] = i * h;
        r[DispX] = ux;
        r[DispY] = wy[i];
        r[DispZ] = wz[i];
        r[DispYZ] = std::hypot(wy[i], wz[i]);
        // Relies on the three global displacement columns having consecutive numbers.
        for (int g = 0; g < 3; ++g)
            r[DispGlobalX + g] = axes[g][0] * ux + axes[g][1] * wy[i] + axes[g][2] * wz[i];
        r[DispGlobalYZ] = std::hypot(r[DispGlobalY], r[DispGlobalZ]);
        r[MomentZ] = my[i];
        r[MomentY] = -mz[i];
        r[MomentTotal] = std::hypot(my[i], mz[i]);
        r[ShearY] = vy[i];
        r[ShearZ] = vz[i];
        r[ShearTotal] = std::hypot(vy[i], vz[i]);
        // The soil pushes back against the deflection.
        r[SoilY] = -fSpec.ModulusY[i] * wy[i];
        r[SoilZ] = fSpec.ThreeD ? -fSpec.ModulusZ[i] * wz[i] : 0.0;
        r[SoilTotal] = std::hypot(r[SoilY], r[SoilZ]);
        r[Axial] = axial;
        r[Stress] = stress ? TotalStress(p, axial, r[MomentZ], r[MomentY]) : 0.0;
        r[StiffnessZ] = p.E * p.Izz;
        r[StiffnessY] = fSpec.ThreeD ? p.E * p.Iyy : 0.0;
        r[RotationZZ] = phiy[i];
        r[RotationYY] = -phiz[i];
    }
}
