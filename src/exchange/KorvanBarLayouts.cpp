/*
 * Computes bar and strand centres for circular, rectangular and square layouts. The three
 * functions are independent of one another and return an empty list for counts that give no bars.
 */
#include "exchange/KorvanBarLayouts.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

double Cleaned(double coordinate) {
    return std::abs(coordinate) < 1e-14 ? 0.0 : coordinate;
}

// The place of item i of count evenly from -half to +half (0 for one item).
double Spread(int i, int count, double half) {
    // Three items with half 6 lie at -6, 0 and 6. The case of one item also avoids dividing by
    // zero.
    return count == 1 ? 0.0 : -half + i * (2 * half) / (count - 1);
}

} // namespace

std::vector<TBarPosition> CircleLayout(int n, double radius) {
    std::vector<TBarPosition> positions;
    positions.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int j = 0; j < n; ++j) {
        const double angle = kTwoPi * j / n;
        positions.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return positions;
}

std::vector<TBarPosition> RectangularLayout(int nx, int ny, double w, double h) {
    std::vector<TBarPosition> positions;
    if (nx <= 0 || ny <= 0)
        return positions;
    for (int i = 0; i < ny; ++i) {
        const double y = Cleaned(Spread(i, ny, h / 2));
        // With one row, i is both first and last, so that row is full. For nx = 3 and ny = 3 the
        // rows hold 3, 2 and 3 bars, 8 in total.
        const bool full = i == 0 || i == ny - 1;
        if (nx == 1) {
            positions.push_back({0.0, y});
        } else if (full) {
            for (int m = 0; m < nx; ++m)
                positions.push_back({Cleaned(Spread(m, nx, w / 2)), y});
        } else {
            positions.push_back({Cleaned(-w / 2), y});
            positions.push_back({Cleaned(w / 2), y});
        }
    }
    return positions;
}

std::vector<TBarPosition> SquareStrandLayout(int n, int layoutCode, double h) {
    std::vector<TBarPosition> positions;
    // The result has 4m positions, which can differ from n: 10 gives m = 3 and 12 positions, 9
    // gives m = 2 and 8, and 1 gives none.
    const int m = n / 4 + (n - 4 * (n / 4) > 1 ? 1 : 0);
    if (m <= 0)
        return positions;
    const double step = 2 * h / m;
    double a = -h;
    double b = -h;
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < m; ++k) {
            // The position is stored before the step, so a corner belongs to the side that starts
            // there and appears once. With h = 1 and m = 2 the walk runs (-1, -1), (0, -1), (1,
            // -1), (1, 0) and on around to (-1, 0).
            positions.push_back(layoutCode == 1 ? TBarPosition{a, b} : TBarPosition{b, a});
            switch (side) {
            case 0:
                a += step;
                break;
            case 1:
                b += step;
                break;
            case 2:
                a -= step;
                break;
            default:
                b -= step;
                break;
            }
        }
    return positions;
}
