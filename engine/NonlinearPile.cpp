/*
 * Wraps a beam-column so that the cap can move it by six local components and read back forces and
 * tangent stiffness in the same six. Build checks the pile and creates the beam, which every later
 * call needs. MoveTo turns the cap's movement into head conditions and solves from the beam's
 * present state; HeadForces, HeadStiffness, Head and Stations then read that state. The beam works
 * with slopes in two planes, and since the slope in z is minus the rotation about y, the sign
 * changes wherever values cross between the two.
 */
#include "NonlinearPile.h"

#include "PileSoilLaws.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A modulus that is not positive gives an empty law instead of one with zero stiffness. Otherwise
// the second value is the tangent, constant here because the law is a straight line.
TPointLaw LinearSoil(double modulus) {
    if (!(modulus > 0))
        return {};
    return [modulus](double y) { return TCurveValue{modulus * y, modulus}; };
}

// Removes unknown i from the symmetric system by static condensation.
void Condense(std::vector<std::vector<double>>& k, int i) {
    // With a pivot of 4, a coupling of 2 and a diagonal of 3 for another unknown, that diagonal
    // becomes 3 - 2 * 2 / 4 = 2.
    const double pivot = k[i][i];
    const int n = static_cast<int>(k.size());
    // An unknown without positive stiffness cannot be divided by; its couplings are dropped and
    // the other entries stay as they are.
    if (!(pivot > 0)) {
        for (int j = 0; j < n; ++j)
            k[i][j] = k[j][i] = 0.0;
        return;
    }
    // Row and column i are left alone here because every other entry still needs their original
    // values; they are cleared afterwards.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (r != i && c != i)
                k[r][c] -= k[r][i] * k[i][c] / pivot;
    for (int j = 0; j < n; ++j)
        k[i][j] = k[j][i] = 0.0;
}

} // namespace

// Only the address of the pile is kept, and copies of this object share it, so the pile must
// outlive them all. The beam is copied with the object, which is what lets a caller save and
// restore a state.
TNonlinearPile::TNonlinearPile(const TGroupPile& pile) : fPile(&pile), fLinear(pile.Spec) {}

std::optional<std::string> TNonlinearPile::Build() {
    const TPileSpec& p = fPile->Spec;
    const int n = p.Increments;
    if (n < 1 || !(p.Length > 0))
        return std::string("it has no length or no increments");
    // Two soil points belong to each element: 10 increments need 11 stations, 20 moduli per plane
    // and, where there is a soil profile, 21 stations in it.
    const size_t points = 2 * static_cast<size_t>(n);
    if (static_cast<int>(p.Elements.size()) != n ||
        static_cast<int>(p.Stations.size()) != n + 1 || p.GaussModulusY.size() != points ||
        (p.ThreeD && p.GaussModulusZ.size() != points) ||
        (fPile->Soil && fPile->Soil->StationCount() != static_cast<int>(points) + 1))
        return std::string("its stations are incomplete");
    TBeamColumnSpec spec;
    spec.ThreeD = p.ThreeD;
    spec.Length = p.Length;
    spec.Elements = n;
    for (const TSectionProps& e : p.Elements) {
        if (!(e.E * e.Area > 0))
            return std::string("a section has no axial stiffness (E A)");
        if (!(e.E * e.Izz > 0) || (p.ThreeD && !(e.E * e.Iyy > 0)))
            return std::string("a section has no bending stiffness (E I)");
        spec.EA.push_back(e.E * e.Area);
        spec.GJ.push_back(e.GJ);
        spec.BendingY.push_back(e.BendingZZ ? e.BendingZZ
                                            : std::make_shared<TElasticBending>(e.E * e.Izz));
        if (p.ThreeD)
            spec.BendingZ.push_back(e.BendingYY ? e.BendingYY
                                                : std::make_shared<TElasticBending>(e.E * e.Iyy));
    }
    // A soil profile takes precedence; the linear moduli at the soil points serve only a pile
    // without one.
    if (fPile->Soil) {
        SetSoilLaws(*fPile->Soil, fPile->Shaft, spec);
    } else {
        for (size_t g = 0; g < points; ++g) {
            spec.LateralY.push_back(LinearSoil(p.GaussModulusY[g]));
            if (p.ThreeD)
                spec.LateralZ.push_back(LinearSoil(p.GaussModulusZ[g]));
        }
    }
    fBeam.emplace(std::move(spec));
    return std::nullopt;
}

// A pinned slope is neither given nor sprung, so it stays free. In two dimensions the conditions
// in z and the twist keep their defaults.
THeadConditions TNonlinearPile::Conditions(const TVector6& c) const {
    THeadConditions head{};
    auto given = [&](int dof, double value) {
        head[dof].Given = true;
        head[dof].Value = value;
    };
    // The plane's slope is dw/ds: rz for deflections in y, -ry in z.
    auto slope = [&](int dof, THeadFixity fixity, double spring, double capRotation) {
        if (fixity == THeadFixity::Fixed)
            given(dof, capRotation);
        else if (fixity == THeadFixity::Sprung) {
            head[dof].Spring = spring;
            head[dof].Target = capRotation;
        }
    };
    const TPileSpec& p = fPile->Spec;
    given(PileDof::Axial, c[0]);
    given(PileDof::DeflectionY, c[1]);
    slope(PileDof::SlopeY, p.FixityZZ, p.SpringZZ, c[5]);
    if (p.ThreeD) {
        given(PileDof::DeflectionZ, c[2]);
        // A cap rotation ry of 0.01 asks for a slope of -0.01 in z; the spring then pulls towards
        // that same value.
        slope(PileDof::SlopeZ, p.FixityYY, p.SpringYY, -c[4]);
        given(PileDof::Twist, c[3]);
    }
    return head;
}

// The beam must exist, so Build has to have succeeded before this call.
TSolveOutcome TNonlinearPile::MoveTo(const TVector6& capLocal, const TSolveControl& control) {
    return fBeam->Solve(Conditions(capLocal), control);
}

TVector6 TNonlinearPile::HeadForces() const {
    const std::array<double, 6> f = fBeam->HeadForces();
    if (!fPile->Spec.ThreeD)
        return {f[PileDof::Axial], f[PileDof::DeflectionY], 0.0, 0.0, 0.0, f[PileDof::SlopeY]};
    // The moment about y changes sign together with the slope, so that force times movement gives
    // the same work in both sets of components.
    return {f[PileDof::Axial], f[PileDof::DeflectionY], f[PileDof::DeflectionZ],
            f[PileDof::Twist],  -f[PileDof::SlopeZ],      f[PileDof::SlopeY]};
}

// Projects the beam's head tangent onto the cap's components as A^T K A, adds the springs, then
// eliminates the slopes that the cap does not control. The cap's iterations need this reduced
// matrix because those slopes adjust freely as the cap moves.
TMatrix6 TNonlinearPile::HeadStiffness() const {
    const TPileSpec& p = fPile->Spec;
    const auto kh = fBeam->HeadTangent();
    // The pile's head unknowns in terms of q = (the cap's six, the slopes
    // in y and in z where the head is not fixed): d = A q.
    constexpr int kSlopeY = 6, kSlopeZ = 7;
    std::array<std::array<double, 8>, 6> a{};
    a[PileDof::Axial][0] = 1.0;
    a[PileDof::DeflectionY][1] = 1.0;
    a[PileDof::DeflectionZ][2] = 1.0;
    a[PileDof::Twist][3] = 1.0;
    const bool fixedY = p.FixityZZ == THeadFixity::Fixed;
    // In two dimensions the slope in z counts as fixed, so there is no free slope in that plane to
    // eliminate.
    const bool fixedZ = !p.ThreeD || p.FixityYY == THeadFixity::Fixed;
    if (fixedY)
        a[PileDof::SlopeY][5] = 1.0;
    else
        a[PileDof::SlopeY][kSlopeY] = 1.0;
    if (fixedZ)
        a[PileDof::SlopeZ][4] = -1.0;
    else
        a[PileDof::SlopeZ][kSlopeZ] = 1.0;
    std::vector<std::vector<double>> k(8, std::vector<double>(8, 0.0));
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            for (int r = 0; r < 6; ++r) {
                if (a[r][i] == 0.0)
                    continue;
                for (int s = 0; s < 6; ++s)
                    k[i][j] += a[r][i] * kh[r][s] * a[s][j];
            }
    // The springs join the free slope to the cap's rotation: slope y - rz,
    // slope z + ry.
    if (p.FixityZZ == THeadFixity::Sprung) {
        // A spring of 100 on a head whose slope stiffness is 300 leaves, after the elimination,
        // 100 - 100 * 100 / 400 = 75 against the cap's rotation: the two act in series.
        const double s = p.SpringZZ;
        k[kSlopeY][kSlopeY] += s;
        k[5][5] += s;
        k[5][kSlopeY] -= s;
        k[kSlopeY][5] -= s;
    }
    if (p.ThreeD && p.FixityYY == THeadFixity::Sprung) {
        const double s = p.SpringYY;
        k[kSlopeZ][kSlopeZ] += s;
        k[4][4] += s;
        // The coupling is positive here, unlike in y, because the spring stretches by the sum of
        // slope z and ry.
        k[4][kSlopeZ] += s;
        k[kSlopeZ][4] += s;
    }
    // This must follow the springs, whose stiffness belongs in the pivot. A pinned head is left
    // with no stiffness against the cap's rotation in that plane.
    if (!fixedY)
        Condense(k, kSlopeY);
    if (!fixedZ)
        Condense(k, kSlopeZ);
    TMatrix6 result{};
    // Averaging with the transpose removes small differences between mirrored entries, so the
    // result is exactly symmetric.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            result[i][j] = 0.5 * (k[i][j] + k[j][i]);
    return result;
}

// Returns a resistance with the sign of the deflection when the soil is linear; Stations reverses
// it to get the soil's push on the pile.
double TNonlinearPile::SoilReaction(int plane, int node, double deflection) const {
    const TPileSoilProfile* soil = fPile->StationSoil.get();
    if (!soil)
        return (plane == 0 ? fPile->Spec.ModulusY : fPile->Spec.ModulusZ)[node] * deflection;
    // A profile with a single plane serves both directions: plane 1 then reads plane 0.
    const int source = std::min(plane, soil->PlaneCount() - 1);
    return soil->Lateral(source, node).P(deflection);
}

// With 10 increments node 9 reads element 9, and so does node 10, which has no element below it.
int TNonlinearPile::ElementAt(int node) const {
    return std::min(node, fPile->Spec.Increments - 1);
}

TPileHeadResult TNonlinearPile::Head() const {
    const TBeamColumn& b = *fBeam;
    TPileHeadResult head;
    const bool threeD = fPile->Spec.ThreeD;
    // These are the beam's own head values, so at a pinned or sprung head the slope can differ
    // from the cap's rotation.
    head.DispLocal = {b.Value(0, PileDof::Axial), b.Value(0, PileDof::DeflectionY), 0.0, 0.0, 0.0,
                      b.Value(0, PileDof::SlopeY)};
    if (threeD) {
        head.DispLocal[2] = b.Value(0, PileDof::DeflectionZ);
        head.DispLocal[3] = b.Value(0, PileDof::Twist);
        head.DispLocal[4] = -b.Value(0, PileDof::SlopeZ);
    }
    head.ForceLocal = HeadForces();
    for (int g = 0; g < 3; ++g)
        for (int c = 0; c < 3; ++c) {
            // The columns of Axes are the local directions in global terms; displacements and
            // rotations, forces and moments turn by the same matrix.
            head.DispGlobal[g] += fPile->Axes[g][c] * head.DispLocal[c];
            head.DispGlobal[g + 3] += fPile->Axes[g][c] * head.DispLocal[c + 3];
            head.ForceGlobal[g] += fPile->Axes[g][c] * head.ForceLocal[c];
            head.ForceGlobal[g + 3] += fPile->Axes[g][c] * head.ForceLocal[c + 3];
        }
    head.HasStress = fLinear.HasStress();
    if (head.HasStress)
        head.Stress = fLinear.TotalStress(fPile->Spec.Stations.front(), head.ForceLocal[0],
                                          head.ForceLocal[5], head.ForceLocal[4]);
    const int n = fPile->Spec.Increments;
    head.TipDisplacement = b.AxialDisplacement(n);
    // The force at the tip is that of the last element, n - 1.
    head.TipForce = b.AxialForce(n - 1);
    return head;
}

void TNonlinearPile::Stations(std::vector<TStationRow>& rows) const {
    using namespace AlongCol;
    const TBeamColumn& b = *fBeam;
    const TPileSpec& p = fPile->Spec;
    const int n = p.Increments;
    const double h = p.Length / n;
    const bool stress = fLinear.HasStress();
    const TPlaneValues y = b.Plane(0);
    TPlaneValues z;
    // Zeros in the z plane let the loop below serve both cases, and the totals reduce to the size
    // of the y values.
    if (p.ThreeD)
        z = b.Plane(1);
    else
        z.Deflection = z.Slope = z.Moment = z.Shear = z.Stiffness =
            std::vector<double>(n + 1, 0.0);
    const auto& axes = fPile->Axes;
    rows.assign(n + 1, TStationRow{});
    for (int i = 0; i <= n; ++i) {
        TStationRow& r = rows[i];
        const double ux = b.AxialDisplacement(i);
        const double axial = b.AxialForce(ElementAt(i));
        r[Distance] = i * h;
        r[DispX] = ux;
        r[DispY] = y.Deflection[i];
        r[DispZ] = z.Deflection[i];
        r[DispYZ] = std::hypot(r[DispY], r[DispZ]);
        // Writes three neighbouring columns from DispGlobalX on, so the global columns must stay
        // consecutive and in x, y, z order.
        for (int g = 0; g < 3; ++g)
            r[DispGlobalX + g] = axes[g][0] * ux + axes[g][1] * r[DispY] + axes[g][2] * r[DispZ];
        r[DispGlobalYZ] = std::hypot(r[DispGlobalY], r[DispGlobalZ]);
        r[MomentZ] = y.Moment[i];
        r[MomentY] = -z.Moment[i];
        r[MomentTotal] = std::hypot(y.Moment[i], z.Moment[i]);
        r[ShearY] = y.Shear[i];
        r[ShearZ] = z.Shear[i];
        r[ShearTotal] = std::hypot(y.Shear[i], z.Shear[i]);
        // The soil pushes back against the deflection.
        r[SoilY] = -SoilReaction(0, i, r[DispY]);
        r[SoilZ] = p.ThreeD ? -SoilReaction(1, i, r[DispZ]) : 0.0;
        r[SoilTotal] = std::hypot(r[SoilY], r[SoilZ]);
        r[Axial] = axial;
        // The stress takes the moments with the signs stored in the row, so both must be filled in
        // before it.
        r[Stress] = stress ? fLinear.TotalStress(p.Stations[i], axial, r[MomentZ], r[MomentY]) : 0.0;
        r[StiffnessZ] = y.Stiffness[i];
        r[StiffnessY] = p.ThreeD ? z.Stiffness[i] : 0.0;
        r[RotationZZ] = y.Slope[i];
        r[RotationYY] = -z.Slope[i];
    }
}
