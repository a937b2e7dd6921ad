/*
 * Moves the rigid cap's results to a chosen point by two cross products, and tells whether the
 * text typed for a coordinate is ready to be evaluated.
 */
#include "view3d/CapPointTransfer.h"

#include "results/ResultState.h"

void V1V2V3(double V1X, double V1Y, double V1Z, double V2X, double V2Y, double V2Z, double& V3X,
            double& V3Y, double& V3Z) {
    V3X = V1Y * V2Z - V2Y * V1Z;
    V3Y = V1Z * V2X - V2Z * V1X;
    V3Z = V1X * V2Y - V2X * V1Y;
}

bool CheckLastChar(std::string_view CoordX) {
    if (CoordX.empty())
        return false;
    constexpr std::string_view unfinished = "%&*+-/=^|";
    return unfinished.find(CoordX.back()) == std::string_view::npos;
}

TTopValues CapValuesAtPoint(const TResultState& r, const std::array<double, 3>& P) {
    double tx = 0, ty = 0, tz = 0;
    // A rotation of 0.01 about z with P = (100, 0, 0) gives ty = 0.01 * 100 = 1, added to SDisy.
    V1V2V3(r.SRotx, r.SRoty, r.SRotz, P[0], P[1], P[2], tx, ty, tz);
    double mx = 0, my = 0, mz = 0;
    // The order P, then force, fixes the sign: the product is subtracted from the moments below.
    V1V2V3(P[0], P[1], P[2], r.Forcex, r.Forcey, r.Forcez, mx, my, mz);
    return {r.SDisx + tx,     r.SDisy + ty,     r.SDisz + tz,     r.SRotx,
            r.SRoty,          r.SRotz,          r.Forcex,         r.Forcey,
            r.Forcez,         r.Momentx - mx,   r.Momenty - my,   r.Momentz - mz};
}
