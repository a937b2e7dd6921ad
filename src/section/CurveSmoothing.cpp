// Post-processing of one computed moment-curvature curve: smoothing away the
// softening after a peak, and the equivalent elasto-plastic curve whose area
// beyond first yield matches the computed one.
#include "section/MCEngine.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kAreaTolerance = 1e-4;
constexpr int kFitEvaluations = 50;

} // namespace

// A drop of the moment magnitude freezes the moment at the value before the
// drop until a later point exceeds it; when none does, to the end.
void TMCEng::SmoothCurve(int npoints, std::span<double> netmomentarray) const {
    npoints = std::min<int>(npoints, int(netmomentarray.size()));
    if (npoints <= 1)
        return;
    std::span<double> M = netmomentarray;
    double plateau = M[0];
    double previous = M[0];
    int dipStart = -1; // the first frozen point of a dip; -1 outside one
    for (int j = 1; j < npoints; ++j) {
        const double v = M[j];
        if (dipStart >= 0) {
            if (std::fabs(v) > std::fabs(plateau)) {
                std::fill(M.begin() + dipStart, M.begin() + j, plateau);
                dipStart = -1;
            } else if (j == npoints - 1) {
                std::fill(M.begin() + dipStart, M.begin() + j + 1, plateau);
                dipStart = -1;
            }
        } else if (std::fabs(v) < std::fabs(previous)) {
            plateau = M[j - 1];
            M[j] = plateau;
            dipStart = j + 1;
        }
        previous = v;
    }
}

// The fit on a curve of positive curvatures and moments: the origin, the
// first yield (or cracking) point, the yield point of the bilinear curve
// through it and the last curvature at the plastic moment, the plastic moment
// found by bisection so that both curves enclose the same area from the first
// yield point on; no fit when that moment lies below the first yield point.
bool TMCEng::GetEP(int npoints, int n_yielded, int n_cracked, std::span<const double> curvarr,
                   std::span<const double> netmomentarray, TMCElastoPlastic& ep) const {
    const int n = std::min<int>({npoints, int(curvarr.size()), int(netmomentarray.size())});
    const int k = n_yielded > 0 ? n_yielded : n_cracked;
    // The first point of the fit, k - 1, lies after the origin and before the
    // last point.
    if (k < 2 || k > n - 1)
        return false;
    const std::span<const double> phi = curvarr;
    const std::span<const double> M = netmomentarray;
    const double phik = phi[k - 1];
    const double Mk = M[k - 1];
    if (!(phik > 0) || !(Mk > 0))
        return false;
    const double EI0 = Mk / phik;

    double sum = 0, smallest = M[k - 1], largest = M[k - 1], area = 0;
    for (int j = k - 1; j < n; ++j) {
        sum += M[j];
        smallest = std::min(smallest, M[j]);
        largest = std::max(largest, M[j]);
        if (j >= k)
            area += (M[j] + M[j - 1]) / 2 * (phi[j] - phi[j - 1]);
    }
    if (!(area > 0))
        return false;

    double Mp = sum / (n - k + 1);
    double phiy = 0;
    for (int evaluations = 1;; ++evaluations) {
        phiy = Mp / EI0;
        auto bilinear = [&](double x) { return x < phiy ? EI0 * x : Mp; };
        double D = 0;
        double dPrevious = 0; // the difference at point k - 1 counts as 0
        for (int j = k; j < n; ++j) {
            const double d = bilinear(phi[j]) - M[j];
            D += (dPrevious + d) / 2 * (phi[j] - phi[j - 1]);
            dPrevious = d;
        }
        if (std::fabs(D) / area < kAreaTolerance || evaluations >= kFitEvaluations)
            break;
        if (D > 0) {
            largest = Mp;
            Mp = (Mp + smallest) / 2;
        } else {
            smallest = Mp;
            Mp = (Mp + largest) / 2;
        }
    }

    // A curve that falls beyond its first point has its plastic moment below
    // that point: the bilinear curve would run back in curvature.
    if (phiy < phik)
        return false;
    ep.curvarr_EP = {0.0, phik, phiy, phi[n - 1]};
    ep.netmomentarr_EP = {0.0, Mk, Mp, Mp};
    ep.EIarr_EP = {EI0, EI0, EI0, Mp / phi[n - 1]};
    return true;
}
