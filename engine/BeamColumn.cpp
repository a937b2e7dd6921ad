/*
 * Turns the displacements of a pile's nodes into internal forces and, when asked, a stiffness
 * matrix. Assemble sums an axial column, one or two bending planes and, where torsion is carried,
 * a twist column into one force vector, while the stiffness goes into separate bands. The bending
 * planes take the compression of each element from the axial displacements, so the axial state
 * affects bending, but no stiffness terms link the two. The shapes and the geometric stiffness are
 * computed once in the constructor, because the elements are equally long.
 */
#include "BeamColumn.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// The two Gauss points of an element in [0, 1], each of weight 1/2.
const double kGauss[2] = {0.5 - 0.5 / std::sqrt(3.0), 0.5 + 0.5 / std::sqrt(3.0)};

// Hermite shapes of (w1, phi1, w2, phi2) at xi, and their second
// derivatives, for an element of length h.
std::array<double, 4> Shapes(double xi, double h) {
    // The slope shapes carry a factor h because slopes are per unit length while xi runs from 0 to
    // 1. At xi = 0 the result is 1, 0, 0, 0: the deflection is that of the first node.
    const double x2 = xi * xi, x3 = x2 * xi;
    return {1 - 3 * x2 + 2 * x3, h * (xi - 2 * x2 + x3), 3 * x2 - 2 * x3, h * (x3 - x2)};
}

std::array<double, 4> Curvatures(double xi, double h) {
    // Differentiating twice by length divides by h squared. At xi = 0.5 this gives 0, -1/h, 0,
    // 1/h, the change of slope over the element.
    const double h2 = h * h;
    return {(12 * xi - 6) / h2, (6 * xi - 4) / h, (6 - 12 * xi) / h2, (6 * xi - 2) / h};
}

// The geometric stiffness integral of w'^2 over an element.
std::array<std::array<double, 4>, 4> Geometric(double h) {
    // Moving both ends sideways equally gives no force. A rigid tilt of slope 1, that is (0, 1, h,
    // 1), gives end forces -1 and +1 and no moments.
    const double c = 1.0 / (30.0 * h);
    return {{{36 * c, 3 * h * c, -36 * c, 3 * h * c},
             {3 * h * c, 4 * h * h * c, -3 * h * c, -h * h * c},
             {-36 * c, -3 * h * c, 36 * c, -3 * h * c},
             {3 * h * c, -h * h * c, -3 * h * c, 4 * h * h * c}}};
}

// The stiffness of a law at x: its tangent, or its secant v / x (the tangent
// at rest).
double Stiffness(double value, double tangent, double x, bool secant) {
    // Near zero displacement the secant would be 0 / 0, so the tangent stands in for it.
    return secant && std::abs(x) > 1e-300 ? value / x : tangent;
}

double Dot4(const std::array<double, 4>& a, const std::array<double, 4>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

} // namespace

TBeamColumn::TBeamColumn(TBeamColumnSpec spec) : fSpec(std::move(spec)) {
    const size_t n = static_cast<size_t>(fSpec.Elements);
    // The negated comparison also turns away a NaN length. GJ is not required here; TorsionCarried
    // decides whether it is usable.
    if (fSpec.Elements < 1 || !(fSpec.Length > 0) || fSpec.EA.size() != n ||
        fSpec.BendingY.size() != n || (fSpec.ThreeD && fSpec.BendingZ.size() != n))
        throw std::invalid_argument("A beam-column needs a length and the laws of every element");
    // All zero is the undeformed pile, from which loading starts.
    fState.assign(static_cast<size_t>(Nodes() * NodeDofs()), 0.0);
    for (int g = 0; g < 2; ++g) {
        fShapes[g] = Shapes(kGauss[g], Step());
        fCurvatures[g] = Curvatures(kGauss[g], Step());
    }
    fGeometric = Geometric(Step());
}

bool TBeamColumn::TorsionCarried() const {
    // A head torque curve is enough by itself. Otherwise each element needs a positive GJ, since
    // one without it would cut the path of the torque.
    return TorsionByHead() ||
           (fSpec.ThreeD && fSpec.GJ.size() == static_cast<size_t>(fSpec.Elements) &&
            std::ranges::all_of(fSpec.GJ, [](double gj) { return gj > 0; }));
}

double TBeamColumn::AxialForce(const std::vector<double>& u, int e) const {
    // With a head curve this one force acts in every element, whatever e is.
    if (AxialByHead())
        return fSpec.AxialHead(u[Dof(0, PileDof::Axial)]).P;
    // Shortening is positive: EA = 1000, a step of 2 and end displacements 0.01 and 0.006 give a
    // compression of 2.
    return -fSpec.EA[e] * (u[Dof(e + 1, PileDof::Axial)] - u[Dof(e, PileDof::Axial)]) / Step();
}

bool TBeamColumn::PlaneElement(int plane, int e, const std::vector<double>& u,
                               std::array<double, 4>& f, TElementMatrix* k, bool secant,
                               std::string& cause) const {
    const int wDof = plane == 0 ? PileDof::DeflectionY : PileDof::DeflectionZ;
    const auto& laws = plane == 0 ? fSpec.BendingY : fSpec.BendingZ;
    const auto& soil = plane == 0 ? fSpec.LateralY : fSpec.LateralZ;
    const double h = Step();
    const std::array<double, 4> d{u[Dof(e, wDof)], u[Dof(e, wDof + 1)], u[Dof(e + 1, wDof)],
                                  u[Dof(e + 1, wDof + 1)]};
    const double compression = AxialForce(u, e);
    f = {};
    if (k)
        *k = {};
    bool ok = true;
    for (int g = 0; g < 2; ++g) {
        // Each point weighs 1/2 on [0, 1], which is h / 2 over the element's length.
        const double weight = 0.5 * h;
        const auto& b = fCurvatures[g];
        TBendingValue bending;
        const double curvature = Dot4(b, d);
        if (!laws[e]->Evaluate(curvature, compression, bending)) {
            // Only the first failing point is reported. It adds neither bending nor soil, while
            // the other point is still evaluated.
            if (ok)
                cause = "the curvature at " + FloatToText((e + kGauss[g]) * h) +
                        " along the pile is beyond the end of its moment-curvature curve";
            ok = false;
            continue;
        }
        TCurveValue reaction;
        // Without a soil law n stays zero, so the reaction terms below vanish.
        std::array<double, 4> n{};
        double deflection = 0.0;
        // A soil list that is not empty must hold two entries per element; a single entry may
        // still be an empty law.
        if (!soil.empty() && soil[2 * e + g]) {
            n = fShapes[g];
            deflection = Dot4(n, d);
            reaction = soil[2 * e + g](deflection);
        }
        const double ei = Stiffness(bending.Moment, bending.Tangent, curvature, secant);
        const double es = Stiffness(reaction.P, reaction.Tangent, deflection, secant);
        for (int i = 0; i < 4; ++i) {
            f[i] += weight * (b[i] * bending.Moment + n[i] * reaction.P);
            if (k)
                for (int j = 0; j <= i; ++j)
                    (*k)[i][j] += weight * (b[i] * b[j] * ei + n[i] * n[j] * es);
        }
    }
    const auto& geometric = fGeometric;
    for (int i = 0; i < 4; ++i) {
        // Compression reduces the resistance to sideways movement and tension, being negative,
        // adds to it. The force and the stiffness must use the same compression to stay
        // consistent.
        f[i] -= compression * Dot4(geometric[i], d);
        // Only the lower triangle is filled, which is all that AssemblePlane reads.
        if (k)
            for (int j = 0; j <= i; ++j)
                (*k)[i][j] -= compression * geometric[i][j];
    }
    return ok;
}

void TBeamColumn::AssemblePlane(int plane, const std::vector<double>& u,
                                std::vector<double>& force, TAssembly* tangent,
                                std::string& cause, bool& ok) const {
    const int wDof = plane == 0 ? PileDof::DeflectionY : PileDof::DeflectionZ;
    std::array<double, 4> f;
    TElementMatrix k;
    TBandedCholesky* band = tangent ? &tangent->Matrix.Plane(plane) : nullptr;
    for (int e = 0; e < fSpec.Elements; ++e) {
        // Kept apart from cause, so that a later element, or the second plane, cannot replace the
        // first reason reported. The element is evaluated even after a failure, as the call comes
        // before the test of ok.
        std::string why;
        if (!PlaneElement(plane, e, u, f, tangent ? &k : nullptr, tangent && tangent->Secant,
                          why) &&
            ok) {
            ok = false;
            cause = why;
        }
        const int index[4] = {Dof(e, wDof), Dof(e, wDof + 1), Dof(e + 1, wDof),
                              Dof(e + 1, wDof + 1)};
        // Neighbouring elements share two unknowns, so their contributions add up at the common
        // node.
        for (int i = 0; i < 4; ++i) {
            force[index[i]] += f[i];
            // The element's unknowns are 2 e .. 2 e + 3 of the plane's band.
            if (band)
                for (int j = 0; j <= i; ++j)
                    band->Add(2 * e + i, 2 * e + j, k[i][j]);
        }
    }
}

// The axial column (dof Axial) or the shaft in torsion (dof Twist): linear
// elements with their soil at the Gauss points and the tip's law.
void TBeamColumn::AssembleColumn(int dof, const std::vector<double>& u,
                                 std::vector<double>& force, TAssembly* tangent) const {
    const bool axial = dof == PileDof::Axial;
    // The head's curve replaces the elements, the side soil and the tip law alike. Only the head
    // unknown receives a force and a stiffness here; the column's other unknowns get none.
    if (const TPointLaw& head = axial ? fSpec.AxialHead : fSpec.TorsionHead; head) {
        const int d = Dof(0, dof);
        const TCurveValue r = head(u[d]);
        force[d] += r.P;
        if (tangent)
            tangent->Matrix.Column(axial).Add(0, 0, Stiffness(r.P, r.Tangent, u[d], tangent->Secant));
        return;
    }
    const auto& stiffness = axial ? fSpec.EA : fSpec.GJ;
    const auto& soil = axial ? fSpec.Side : fSpec.Torsion;
    const double h = Step();
    for (int e = 0; e < fSpec.Elements; ++e) {
        const int a = Dof(e, dof), b = Dof(e + 1, dof);
        const double ke = stiffness[e] / h;
        // The two end forces are equal and opposite, so without soil the element passes its force
        // on unchanged.
        double fa = ke * (u[a] - u[b]), fb = -fa;
        double kaa = ke, kab = -ke, kbb = ke;
        if (!soil.empty())
            for (int g = 0; g < 2; ++g) {
                const TPointLaw& law = soil[2 * e + g];
                if (!law)
                    continue;
                // Linear shares of the two ends: about 0.789 and 0.211 at the first point, swapped
                // at the second. The same shares spread the soil's force back to the nodes.
                const double na = 1 - kGauss[g], nb = kGauss[g];
                const double x = na * u[a] + nb * u[b];
                const TCurveValue r = law(x);
                const double ks = Stiffness(r.P, r.Tangent, x, tangent && tangent->Secant);
                const double w = 0.5 * h;
                fa += w * na * r.P;
                fb += w * nb * r.P;
                kaa += w * na * na * ks;
                kab += w * na * nb * ks;
                kbb += w * nb * nb * ks;
            }
        force[a] += fa;
        force[b] += fb;
        if (tangent) {
            TBandedCholesky& band = tangent->Matrix.Column(axial);
            // A column's band has one unknown per node, so it is indexed by node and not by Dof.
            band.Add(e, e, kaa);
            band.Add(e + 1, e, kab);
            band.Add(e + 1, e + 1, kbb);
        }
    }
    const TPointLaw& tip = axial ? fSpec.Tip : fSpec.BaseTorsion;
    if (tip) {
        const int t = Dof(fSpec.Elements, dof);
        const TCurveValue r = tip(u[t]);
        force[t] += r.P;
        // This Add goes to the whole pile matrix and takes the pile's own numbering, unlike the
        // column band above.
        if (tangent)
            tangent->Matrix.Add(t, t, Stiffness(r.P, r.Tangent, u[t], tangent->Secant));
    }
}

bool TBeamColumn::Assemble(const std::vector<double>& u, std::vector<double>& force,
                           TAssembly* tangent, std::string& cause) const {
    // The assembly steps only add to the vector, so it must start from zero. A tangent passed in
    // is not cleared here, so the caller has to reset it first.
    force.assign(u.size(), 0.0);
    bool ok = true;
    AssembleColumn(PileDof::Axial, u, force, tangent);
    AssemblePlane(0, u, force, tangent, cause, ok);
    if (fSpec.ThreeD) {
        AssemblePlane(1, u, force, tangent, cause, ok);
        if (TorsionCarried())
            AssembleColumn(PileDof::Twist, u, force, tangent);
    }
    return ok;
}

std::array<double, 6> TBeamColumn::HeadForces() const {
    std::vector<double> force;
    std::string cause;
    // In equilibrium the internal forces at the first node equal what the cap applies there. No
    // stiffness is needed, hence the null pointer.
    Assemble(fState, force, nullptr, cause);
    std::array<double, 6> head{};
    // A two-dimensional pile fills the first three entries and leaves the rest at zero.
    for (int d = 0; d < NodeDofs(); ++d)
        head[d] = force[d];
    if (fSpec.ThreeD && !TorsionCarried())
        head[PileDof::Twist] = 0.0;
    return head;
}
