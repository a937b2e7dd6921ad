#include "GroupFactors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two piles of width 1 at s = 3 apart, the second at the given offset.
std::vector<double> Pair(std::array<double, 2> offset, std::array<double, 2> direction) {
    const std::vector<TFactorPile> piles{{{0.0, 0.0}, 1.0}, {offset, 1.0}};
    TGroupFactorOptions options;
    options.Direction = direction;
    return GroupReductionFactors(piles, options);
}

TEST(GroupFactors, PairsAtThreeDiametersFollowTheirPosition) {
    // Side by side: both 0.64 * 3^0.34.
    const auto side = Pair({0.0, 3.0}, {1.0, 0.0});
    EXPECT_NEAR(side[0], 0.9298, 5e-5);
    EXPECT_NEAR(side[1], 0.9298, 5e-5);
    // In line, moving towards +Y: the second pile leads, the first trails
    // (trailing constant unconfirmed: 0.48 * 3^0.38).
    const auto line = Pair({3.0, 0.0}, {1.0, 0.0});
    EXPECT_NEAR(line[1], 0.9314, 5e-5);
    EXPECT_NEAR(line[0], 0.7287, 5e-5);
    // Moving the other way swaps them.
    const auto back = Pair({3.0, 0.0}, {-2.0, 0.0});
    EXPECT_NEAR(back[0], 0.9314, 5e-5);
    EXPECT_NEAR(back[1], 0.7287, 5e-5);
}

TEST(GroupFactors, FarApartPilesKeepTheirResistance) {
    for (const auto& offset : {std::array<double, 2>{8.0, 0.0}, std::array<double, 2>{0.0, 8.0},
                               std::array<double, 2>{5.657, 5.657}})
        for (double f : Pair(offset, {1.0, 0.0}))
            EXPECT_DOUBLE_EQ(f, 1.0);
}

TEST(GroupFactors, SkewedPairCombinesInLineAndSideFactors) {
    // The worked case: s = sqrt(3^2 + 2.5^2) D, the load along the 2.5 D leg.
    const auto f = Pair({2.5, 3.0}, {1.0, 0.0});
    const double s = std::hypot(3.0, 2.5);
    const double c = 2.5 / s;
    const double lead = 0.70 * std::pow(s, 0.26);
    EXPECT_NEAR(f[1], std::sqrt(lead * lead * c * c + 1.0 * (1.0 - c * c)), 1e-12);
    EXPECT_NEAR(f[1], 0.998, 1e-3);
}

TEST(GroupFactors, CentrePileOfNineIsTheProductOverItsNeighbours) {
    std::vector<TFactorPile> piles;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            piles.push_back({{3.0 * i, 3.0 * j}, 1.0});
    const auto f = GroupReductionFactors(piles, {});
    const TPairFactors at3 = PairFactors(3.0);
    const double diagonal = 3.0 * std::sqrt(2.0);
    const double skew = std::sqrt(0.5);
    // Leading and trailing neighbour, two side by side, four on the diagonals.
    const double expected = at3.Leading * at3.Trailing * at3.SideBySide * at3.SideBySide *
                            std::pow(PairFactor(diagonal, skew, true), 2) *
                            std::pow(PairFactor(diagonal, skew, false), 2);
    EXPECT_NEAR(f[4], expected, 1e-12);
    EXPECT_LT(f[4], f[0]);
}

TEST(GroupFactors, AverageDiameterSetsTheRatio) {
    const std::vector<TFactorPile> piles{{{0.0, 0.0}, 1.0}, {{0.0, 3.0}, 2.0}};
    TGroupFactorOptions options;
    EXPECT_NEAR(GroupReductionFactors(piles, options)[0], PairFactors(3.0).SideBySide, 1e-12);
    EXPECT_NEAR(GroupReductionFactors(piles, options)[1], PairFactors(1.5).SideBySide, 1e-12);
    options.AverageDiameter = true;
    for (double f : GroupReductionFactors(piles, options))
        EXPECT_NEAR(f, PairFactors(2.0).SideBySide, 1e-12);
}

TEST(GroupFactors, CoincidentPilesDoNotWipeOutTheSoil) {
    const auto f = Pair({0.0, 0.0}, {1.0, 0.0});
    EXPECT_DOUBLE_EQ(f[0], 1.0);
    EXPECT_DOUBLE_EQ(f[1], 1.0);
}

TEST(GroupFactors, RowsOfAPlaneModel) {
    // Two rows 3 widths apart along the movement, of three piles at 3 widths.
    const std::vector<TFactorRow> rows{{0.0, 1.0, 3, 3.0}, {3.0, 1.0, 3, 3.0}};
    const auto f = RowReductionFactors(rows, 1.0, false);
    const TPairFactors at3 = PairFactors(3.0);
    const TPairFactors at6 = PairFactors(6.0);
    const double side = (2 * at3.SideBySide * at6.SideBySide + at3.SideBySide * at3.SideBySide) / 3;
    EXPECT_NEAR(f[0], side * at3.Trailing, 1e-12);
    EXPECT_NEAR(f[1], side * at3.Leading, 1e-12);
    // A single pile in a row alone keeps 1.
    EXPECT_DOUBLE_EQ(RowReductionFactors({{0.0, 1.0, 1, 3.0}}, 1.0, false)[0], 1.0);
}

} // namespace
