#pragma once

#include <array>
#include <vector>

// The p-multipliers of piles that stand close together, by the pairwise rule:
// every other pile lowers a pile's soil resistance by a factor of their centre
// distance over the width (side by side, leading, trailing or skewed to the
// direction of the cap's lateral movement), and a pile's factor is the product
// of its factors over all the others. The y-multiplier stays 1.

// A pile as the rule sees it: its head in the lateral plane (global Y, Z) and
// its width across the movement.
struct TFactorPile {
    std::array<double, 2> Position{};
    double Diameter = 0.0;
};

struct TPairFactors {
    double SideBySide = 1.0;
    double Leading = 1.0;
    double Trailing = 1.0;
};

// The three factors of a pair at the ratio s / b of centre distance to width.
TPairFactors PairFactors(double spacingRatio);

// The factor of a pile against one other: cosine the cosine of the angle
// between the line of the two and the movement; leading when the pile is
// ahead of the other in the direction of movement.
double PairFactor(double spacingRatio, double cosine, bool leading);

struct TGroupFactorOptions {
    // The direction of the cap's lateral movement in the lateral plane; with
    // none the piles are taken as moving along Y.
    std::array<double, 2> Direction{1.0, 0.0};
    // s / b with the average width of the two piles (else that of the pile
    // whose factor is found).
    bool AverageDiameter = false;
};

// The p-multiplier of every pile of a three-dimensional group.
std::vector<double> GroupReductionFactors(const std::vector<TFactorPile>& piles,
                                          const TGroupFactorOptions& options);

// A row of a two-dimensional model: Count piles side by side at Spacing
// normal to the plane, the row at Position along the lateral axis.
struct TFactorRow {
    double Position = 0.0;
    double Diameter = 0.0;
    int Count = 1;
    double Spacing = 0.0;
};

// The p-multiplier of every row: the mean over the row's piles of their
// factors against the others of the row (side by side), times the in-line
// factor against every other row at the distance of the rows.
std::vector<double> RowReductionFactors(const std::vector<TFactorRow>& rows, double direction,
                                        bool averageDiameter);
