/*
 * Scans the points in order and interpolates in the first interval reaching the value; both spans
 * need at least one point.
 */
#include "TableLookup.h"

double TableLookup(std::span<const double> x, std::span<const double> y, double at) {
    if (at <= x.front())
        return y.front();
    for (size_t k = 1; k < x.size(); ++k)
        if (at <= x[k])
            return y[k - 1] + (y[k] - y[k - 1]) * (at - x[k - 1]) / (x[k] - x[k - 1]);
    return y.back();
}
