/*
 * Computes how much neighbouring piles reduce one another's lateral resistance, from spacing over
 * diameter and the direction of movement. Both public calculations multiply the factors of
 * PairFactors: one goes pile by pile through plan positions, the other treats whole rows by their
 * distance along the movement. A factor of 1 means no reduction, and results follow the order of
 * the input.
 */
#include "GroupFactors.h"

#include <algorithm>
#include <cmath>

namespace {

// 0.64 (s/b)^0.34 side by side up to s/b = 3.75, 0.70 (s/b)^0.26 leading up
// to 4, 0.48 (s/b)^0.38 trailing up to 7; 1 beyond, and never above 1.
double Factor(double ratio, double a, double power, double limit) {
    // Zero, negative or undefined ratios give 0, which wipes out any product they enter, so
    // callers sort out coinciding piles first.
    if (!(ratio > 0))
        return 0.0;
    if (ratio >= limit)
        return 1.0;
    // The curves pass 1 just before their limits: side by side at 3.75 the formula gives about
    // 1.003.
    return std::min(1.0, a * std::pow(ratio, power));
}

double Width(double own, double other, bool average) {
    return average ? 0.5 * (own + other) : own;
}

} // namespace

TPairFactors PairFactors(double spacingRatio) {
    return {Factor(spacingRatio, 0.64, 0.34, 3.75), Factor(spacingRatio, 0.70, 0.26, 4.0),
            Factor(spacingRatio, 0.48, 0.38, 7.0)};
}

// Blends the in-line and side-by-side factors as an ellipse over the angle. At a ratio of 3,
// trailing at 45 degrees, 0.729 and 0.930 give sqrt(0.5 * 0.531 + 0.5 * 0.865), about 0.835. The
// clamp keeps a cosine rounded past 1 from making the second share negative.
double PairFactor(double spacingRatio, double cosine, bool leading) {
    const TPairFactors f = PairFactors(spacingRatio);
    const double inLine = leading ? f.Leading : f.Trailing;
    const double c2 = std::clamp(cosine * cosine, 0.0, 1.0);
    return std::sqrt(inLine * inLine * c2 + f.SideBySide * f.SideBySide * (1.0 - c2));
}

std::vector<double> GroupReductionFactors(const std::vector<TFactorPile>& piles,
                                          const TGroupFactorOptions& options) {
    std::array<double, 2> d = options.Direction;
    const double length = std::hypot(d[0], d[1]);
    // A direction of zero length falls back to the first axis instead of dividing by zero.
    d = length > 0 ? std::array<double, 2>{d[0] / length, d[1] / length}
                   : std::array<double, 2>{1.0, 0.0};
    std::vector<double> factors(piles.size(), 1.0);
    for (std::size_t i = 0; i < piles.size(); ++i) {
        for (std::size_t j = 0; j < piles.size(); ++j) {
            if (i == j)
                continue;
            const double dy = piles[j].Position[0] - piles[i].Position[0];
            const double dz = piles[j].Position[1] - piles[i].Position[1];
            const double s = std::hypot(dy, dz);
            const double b = Width(piles[i].Diameter, piles[j].Diameter, options.AverageDiameter);
            // Piles at one place give no ratio to judge by.
            if (!(b > 0) || !(s > 0))
                continue;
            // The distance to the other pile measured along the movement; divided by s it is the
            // cosine of the angle between them.
            const double along = dy * d[0] + dz * d[1];
            // The other pile behind this one in the movement: this one leads.
            const bool leading = along < 0;
            factors[i] *= PairFactor(s / b, along / s, leading);
        }
    }
    return factors;
}

std::vector<double> RowReductionFactors(const std::vector<TFactorRow>& rows, double direction,
                                        bool averageDiameter) {
    const double sign = direction < 0 ? -1.0 : 1.0;
    std::vector<double> factors(rows.size(), 1.0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TFactorRow& row = rows[i];
        // A count below 1 is treated as a single pile, which also keeps the mean from dividing by
        // zero.
        const int n = std::max(1, row.Count);
        double sum = 0.0;
        // Averages the side-by-side products over the row. Three piles at 3 diameters give 0.930
        // at the ends, where the far pile at 6 has no effect, and 0.865 in the middle: 0.908 in
        // the mean.
        for (int k = 0; k < n; ++k) {
            double product = 1.0;
            for (int other = 0; other < n; ++other)
                if (other != k && row.Diameter > 0 && row.Spacing > 0)
                    product *= PairFactors(std::abs(other - k) * row.Spacing / row.Diameter)
                                   .SideBySide;
            sum += product;
        }
        factors[i] = sum / n;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (i == j)
                continue;
            const double b = Width(row.Diameter, rows[j].Diameter, averageDiameter);
            const double along = (rows[j].Position - row.Position) * sign;
            // Rows level with each other have no leader, so they leave the factor alone.
            if (!(b > 0) || along == 0.0)
                continue;
            // Another row acts once, through its distance along the movement, whatever its number
            // of piles.
            const TPairFactors f = PairFactors(std::abs(along) / b);
            factors[i] *= along < 0 ? f.Leading : f.Trailing;
        }
    }
    return factors;
}
