#include "section/ThrustLists.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// From lo to hi in n - 1 equal steps.
void AppendSteps(std::vector<double>& list, double lo, double hi, int n) {
    for (int i = 0; i < n; ++i)
        list.push_back(lo + i * (hi - lo) / (n - 1));
}

// The count of thrusts above the middle value: the upper side's share of
// n - 1 steps, rounded halves to even, at least 1 and at most n - 2.
int UpperCount(double lo, double hi, int n) {
    const double share = std::fabs(hi) / (hi - lo) * (n - 1);
    return std::clamp(static_cast<int>(std::nearbyint(share)), 1, n - 2);
}

std::vector<double> WithZero(int n, double lo, double hi) {
    // Ends given the wrong way round still give an ascending list.
    if (lo > hi)
        std::swap(lo, hi);
    double z = 0;
    if (lo > 0) { // both ends on the compression side
        z = lo;
        lo = 0;
    }
    if (hi < 0) { // both ends on the tension side
        z = hi;
        hi = 0;
    }
    const int p = UpperCount(lo, hi, n);
    const int q = n - p;
    std::vector<double> list;
    list.reserve(n);
    AppendSteps(list, lo, z, q);
    for (int j = 1; j <= p; ++j)
        list.push_back(z + j * (hi - z) / p);
    return list;
}

} // namespace

int MinimumThrustCount(bool includeZero) {
    return includeZero ? 3 : 2;
}

std::vector<double> GenerateThrusts(int n, double compression, double tension, bool capacity,
                                    bool includeZero) {
    double c = compression, t = tension;
    if (capacity) {
        const double range = c - t;
        c -= 0.01 * range;
        t += 0.01 * range;
    }
    if (c == t)
        return {c};
    n = std::max(n, MinimumThrustCount(includeZero));
    if (includeZero)
        return WithZero(n, t, c);
    std::vector<double> list;
    list.reserve(n);
    AppendSteps(list, t, c, n);
    return list;
}
