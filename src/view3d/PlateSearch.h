#pragma once

#include <array>
#include <vector>

struct TCapMesh;

using TPlatePoint = std::array<double, 3>;
using TPlateCornerPoints = std::array<TPlatePoint, 4>;

// A plate row holding a point and the point's local coordinates there; Elem
// -1 when no plate holds it.
struct TPlateHit {
    int Elem = -1;
    double Psi = 0.0;
    double Eta = 0.0;
};

// Projects point onto the bilinear surface through the four corners by
// Gauss-Newton steps from the plate's centre (at most 50). True when the
// steps settle with psi and eta within 1 + 1e-10 of the centre; false for a
// degenerate plate, one that does not settle, or a foot outside.
bool ProjectOntoPlate(const TPlateCornerPoints& corners, const TPlatePoint& point, double& psi,
                      double& eta);

// The corners of plate row e (model units; the origin for a missing node).
TPlateCornerPoints PlateCornerPoints(const TCapMesh& mesh, int e);

// The first plate row whose surface holds a point, as a projection onto
// every plate in row order finds it. A flat plate whose box in its own plane
// lies away from the point is passed over without projecting: only a plate
// that can hold the point is tried, so the answer is the same.
class TPlateLocator {
public:
    explicit TPlateLocator(const TCapMesh& mesh);
    TPlateHit Find(const TPlatePoint& point) const;

private:
    struct TPlane {
        bool Flat = false;
        TPlatePoint Centre{};
        TPlatePoint Normal{};
        TPlatePoint Low{};
        TPlatePoint High{};
    };
    bool MayHold(const TPlane& plane, const TPlatePoint& point) const;

    std::vector<TPlateCornerPoints> fCorners;
    std::vector<TPlane> fPlanes;
};
