#include "LateralBeam.h"

#include "BandedCholesky.h"

#include <stdexcept>

namespace {

// The stiffness of a beam element of bending stiffness ei and length h over
// (w1, phi1, w2, phi2).
std::array<std::array<double, 4>, 4> ElementStiffness(double ei, double h) {
    const double c = ei / (h * h * h);
    return {{{12 * c, 6 * h * c, -12 * c, 6 * h * c},
             {6 * h * c, 4 * h * h * c, -6 * h * c, 2 * h * h * c},
             {-12 * c, -6 * h * c, 12 * c, -6 * h * c},
             {6 * h * c, 2 * h * h * c, -6 * h * c, 4 * h * h * c}}};
}

} // namespace

TLateralBeam::TLateralBeam(std::vector<double> elementEI, std::vector<double> stationSprings,
                           double step)
    : fEI(std::move(elementEI)), fSprings(std::move(stationSprings)), fStep(step) {
    if (fEI.empty() || fSprings.size() != fEI.size() + 1 || !(step > 0))
        throw std::invalid_argument("A pile needs elements, a spring per station and a step");
}

bool TLateralBeam::Build() {
    const int n = Increments();
    // The free degrees of freedom: w and phi of stations 1 .. n.
    TBandedCholesky inner(2 * n, 3);
    for (int e = 0; e < n; ++e) {
        if (!(fEI[e] > 0))
            return false;
        const auto k = ElementStiffness(fEI[e], fStep);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c <= r; ++c) {
                const int dr = 2 * e + r - 2;
                const int dc = 2 * e + c - 2;
                if (dr >= 0 && dc >= 0)
                    inner.Add(dr, dc, k[r][c]);
            }
    }
    for (int i = 1; i <= n; ++i)
        inner.Add(2 * i - 2, 2 * i - 2, fSprings[i]);
    if (!inner.Factor())
        return false;

    const auto k0 = ElementStiffness(fEI[0], fStep);
    for (int j = 0; j < 2; ++j) {
        // The free stations of a unit head movement j: K_ff x = -K_fh e_j.
        std::vector<double> x(2 * n, 0.0);
        x[0] = -k0[2][j];
        x[1] = -k0[3][j];
        inner.Solve(x);
        std::vector<double>& w = fShapeW[j];
        std::vector<double>& phi = fShapePhi[j];
        w.assign(n + 1, 0.0);
        phi.assign(n + 1, 0.0);
        w[0] = j == 0 ? 1.0 : 0.0;
        phi[0] = j == 1 ? 1.0 : 0.0;
        for (int i = 1; i <= n; ++i) {
            w[i] = x[2 * i - 2];
            phi[i] = x[2 * i - 1];
        }
        // The head force and moment that hold this shape.
        for (int r = 0; r < 2; ++r) {
            double force = k0[r][j] + k0[r][2] * w[1] + k0[r][3] * phi[1];
            if (r == 0 && j == 0)
                force += fSprings[0];
            fHead[r][j] = force;
        }
    }
    const double coupling = 0.5 * (fHead[0][1] + fHead[1][0]);
    fHead[0][1] = fHead[1][0] = coupling;
    return true;
}

void TLateralBeam::Shape(double w0, double phi0, std::vector<double>& w,
                         std::vector<double>& phi) const {
    const int stations = Increments() + 1;
    w.resize(stations);
    phi.resize(stations);
    for (int i = 0; i < stations; ++i) {
        w[i] = w0 * fShapeW[0][i] + phi0 * fShapeW[1][i];
        phi[i] = w0 * fShapePhi[0][i] + phi0 * fShapePhi[1][i];
    }
}

std::array<double, 4> TLateralBeam::ElementForces(int element, double w1, double phi1, double w2,
                                                  double phi2) const {
    const auto k = ElementStiffness(fEI[element], fStep);
    const std::array<double, 4> u{w1, phi1, w2, phi2};
    std::array<double, 4> f{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            f[r] += k[r][c] * u[c];
    return f;
}

void TLateralBeam::SectionForces(const std::vector<double>& w, const std::vector<double>& phi,
                                 std::vector<double>& moment, std::vector<double>& shear) const {
    const int n = Increments();
    moment.assign(n + 1, 0.0);
    shear.assign(n + 1, 0.0);
    // Element e carries a constant shear and a moment that is linear between
    // its stations; the springs load the stations only.
    std::vector<double> elementShear(n);
    for (int e = 0; e < n; ++e) {
        const auto f = ElementForces(e, w[e], phi[e], w[e + 1], phi[e + 1]);
        elementShear[e] = f[0];
        moment[e] = f[1];
    }
    moment[n] = 0.0;
    // At the head the section carries what the cap applies; between elements
    // the mean of the two sides of the station's spring force.
    shear[0] = elementShear[0] + fSprings[0] * w[0];
    for (int i = 1; i < n; ++i)
        shear[i] = 0.5 * (elementShear[i - 1] + elementShear[i]);
    shear[n] = 0.0;
}

THeadLink LinkHead(const std::array<std::array<double, 2>, 2>& k, THeadFixity fixity,
                   double spring) {
    THeadLink link;
    switch (fixity) {
    case THeadFixity::Fixed:
        link.A = 0.0;
        link.B = 1.0;
        link.Stiffness = k;
        break;
    case THeadFixity::Pinned:
        link.A = -k[1][0] / k[1][1];
        link.B = 0.0;
        link.Stiffness = {{{k[0][0] - k[0][1] * k[1][0] / k[1][1], 0.0}, {0.0, 0.0}}};
        break;
    case THeadFixity::Sprung: {
        const double den = k[1][1] + spring;
        link.A = -k[1][0] / den;
        link.B = spring / den;
        link.Stiffness = {{{k[0][0] - k[0][1] * k[1][0] / den, k[0][1] * spring / den},
                           {k[1][0] * spring / den, spring * k[1][1] / den}}};
        break;
    }
    }
    return link;
}
