/*
 * Finds the plate of a cap mesh that holds a point, and the point's local coordinates on it. The
 * locator's constructor copies the corners of the plates and works out a plane and a box for each,
 * so later changes to the mesh need a new locator. Find then walks the plates in row order, lets
 * MayHold rule out flat plates by their box, and gives the rest to ProjectOntoPlate until one
 * accepts the point.
 */
#include "view3d/PlateSearch.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "view3d/Dlg3DView.h"

#include <algorithm>
#include <cmath>

namespace {

// Serves both as the limit for a settled step and as the slack on the plate's edges.
constexpr double kTolerance = 1e-10;
constexpr int kMaxSteps = 50;
// How far beyond its corners' box a flat plate is still tried, relative to
// its size: far more than the projection's own tolerance, so that no plate
// the projection accepts is passed over.
constexpr double kBoxMargin = 1e-6;
// Corners within this of their mean plane (relative to the size) make a
// flat plate.
constexpr double kFlatness = 1e-9;

double Dot(const TPlatePoint& a, const TPlatePoint& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

TPlatePoint Minus(const TPlatePoint& a, const TPlatePoint& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

TPlatePoint Cross(const TPlatePoint& a, const TPlatePoint& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The sum of the element functions N with one coordinate of the corners.
TPlatePoint Combine(const std::array<double, 4>& N, const TPlateCornerPoints& c) {
    TPlatePoint p{};
    for (std::size_t a = 0; a < 3; ++a)
        p[a] = TDlg3DView::dmult4(N, {c[0][a], c[1][a], c[2][a], c[3][a]});
    return p;
}

// The step's change relative to where it started (the change itself from 0).
double Relative(double change, double from) {
    return from != 0.0 ? change / from : change;
}

// The last two cases are for a coordinate close to 0, where a relative change means little: from
// 1e-17 a step of -1e-17 is a relative change of 1, yet it moves nothing. The other coordinate
// must still settle relatively.
bool Settled(double psi0, double eta0, double dpsi, double deta) {
    const double rp = std::abs(Relative(dpsi, psi0));
    const double re = std::abs(Relative(deta, eta0));
    return (rp < kTolerance && re < kTolerance) ||
           (std::abs(psi0) < kTolerance && std::abs(dpsi) < kTolerance && re < kTolerance) ||
           (std::abs(eta0) < kTolerance && std::abs(deta) < kTolerance && rp < kTolerance);
}

} // namespace

// The distance from the point to the surface is not tested, so a point off the plate counts when
// its foot lies inside. psi and eta are overwritten even when the result is false.
bool ProjectOntoPlate(const TPlateCornerPoints& corners, const TPlatePoint& point, double& psi,
                      double& eta) {
    constexpr double limit = 1.0 + kTolerance;
    psi = 0.0;
    eta = 0.0;
    for (int k = 1; k <= kMaxSteps; ++k) {
        const TPlatePoint p = Combine(TDlg3DView::shape4(psi, eta), corners);
        const TPlatePoint tp = Combine(TDlg3DView::dshape4psi(psi, eta), corners);
        const TPlatePoint te = Combine(TDlg3DView::dshape4eta(psi, eta), corners);
        const TPlatePoint r = Minus(point, p);
        const double g1 = Dot(tp, r), g2 = Dot(te, r);
        const double A11 = Dot(tp, tp), A12 = Dot(tp, te), A22 = Dot(te, te);
        // The determinant is 0 when the two tangents are parallel, and the step then has no unique
        // solution.
        const double det = A11 * A22 - A12 * A12;
        if (A11 == 0.0 || A22 == 0.0 || det == 0.0)
            return false;
        // Solves A11 * dpsi + A12 * deta = g1 and A12 * dpsi + A22 * deta = g2, eliminating dpsi
        // first.
        const double deta = (A11 * g2 - A12 * g1) / det;
        const double dpsi = (g1 - A12 * deta) / A11;
        if (!std::isfinite(deta) || !std::isfinite(dpsi))
            return false;
        const double psi0 = psi, eta0 = eta;
        psi += dpsi;
        eta += deta;
        // The first step starts from 0, where Relative gives the plain change, so at least one
        // more step has to confirm the result.
        if (k > 1 && Settled(psi0, eta0, dpsi, deta))
            return -limit <= psi && psi <= limit && -limit <= eta && eta <= limit;
    }
    return false;
}

TPlateCornerPoints PlateCornerPoints(const TCapMesh& mesh, int e) {
    TPlateCornerPoints c{};
    // A row out of range gives four corners at the origin, which the projection rejects as
    // degenerate.
    if (e < 0 || e >= static_cast<int>(mesh.ElemConnect.size()))
        return c;
    const std::array<int, 4>& nodes = mesh.ElemConnect[static_cast<std::size_t>(e)];
    for (std::size_t k = 0; k < 4; ++k)
        GetNodeCoords(mesh, nodes[k], c[k][0], c[k][1], c[k][2]);
    return c;
}

TPlateLocator::TPlateLocator(const TCapMesh& mesh) {
    // The smaller count keeps the rows within the connectivity, and the clamp below keeps a
    // negative count from becoming a huge reserve.
    const int plates = std::min(mesh.nelemns, static_cast<int>(mesh.ElemConnect.size()));
    fCorners.reserve(static_cast<std::size_t>(std::max(plates, 0)));
    fPlanes.reserve(fCorners.capacity());
    for (int e = 0; e < plates; ++e) {
        const TPlateCornerPoints c = PlateCornerPoints(mesh, e);
        TPlane plane;
        plane.Low = plane.High = c[0];
        for (const TPlatePoint& p : c)
            for (std::size_t a = 0; a < 3; ++a) {
                plane.Low[a] = std::min(plane.Low[a], p[a]);
                plane.High[a] = std::max(plane.High[a], p[a]);
                plane.Centre[a] += p[a] / 4.0;
            }
        const TPlatePoint extent = Minus(plane.High, plane.Low);
        const double size = std::sqrt(Dot(extent, extent));
        // The cross product of the diagonals still gives a normal when two neighbouring corners
        // coincide and the plate is a triangle.
        const TPlatePoint n = Cross(Minus(c[2], c[0]), Minus(c[3], c[1]));
        const double length = std::sqrt(Dot(n, n));
        // A plate without size or normal keeps Flat false, so MayHold lets it through and the
        // projection decides.
        if (size > 0.0 && length > 0.0) {
            for (std::size_t a = 0; a < 3; ++a)
                plane.Normal[a] = n[a] / length;
            plane.Flat = std::all_of(c.begin(), c.end(), [&](const TPlatePoint& p) {
                return std::abs(Dot(Minus(p, plane.Centre), plane.Normal)) <= kFlatness * size;
            });
            const double margin = kBoxMargin * size;
            for (std::size_t a = 0; a < 3; ++a) {
                plane.Low[a] -= margin;
                plane.High[a] += margin;
            }
        }
        fCorners.push_back(c);
        fPlanes.push_back(plane);
    }
}

bool TPlateLocator::MayHold(const TPlane& plane, const TPlatePoint& point) const {
    if (!plane.Flat)
        return true;
    // On a flat plate the projection's foot is the point moved into the
    // plane, and the plate lies within its corners' box.
    const double off = Dot(Minus(point, plane.Centre), plane.Normal);
    for (std::size_t a = 0; a < 3; ++a) {
        // For a plate in the plane z = 0, the point (2, 3, 5) has off = 5 and the foot (2, 3, 0).
        // The box can only rule a plate out; a foot inside it may still miss a skewed plate.
        const double foot = point[a] - off * plane.Normal[a];
        if (foot < plane.Low[a] || foot > plane.High[a])
            return false;
    }
    return true;
}

TPlateHit TPlateLocator::Find(const TPlatePoint& point) const {
    TPlateHit hit;
    for (std::size_t e = 0; e < fCorners.size(); ++e) {
        if (!MayHold(fPlanes[e], point))
            continue;
        if (ProjectOntoPlate(fCorners[e], point, hit.Psi, hit.Eta)) {
            hit.Elem = static_cast<int>(e);
            return hit;
        }
    }
    // A fresh hit is returned because the failed projections have left their coordinates in the
    // other one.
    return TPlateHit{};
}
