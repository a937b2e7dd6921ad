// A single long pile in soil whose modulus grows linearly with depth
// (E_s = k x) against the closed-form solutions of the beam on such a
// foundation, with T = (EI / k)^(1/5): a pinned head under a lateral load H
// deflects 2.435 H T^3 / EI and turns 1.623 H T^2 / EI, a fixed head deflects
// 0.93 H T^3 / EI; an axial load P settles P L / (E A) with the tip fixed.

#include "EngineTestModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TPileCase {
    const char* Name;
    bool SI;
    // Young's modulus, area and moment of inertia in the section's units,
    // the p-y modulus, the pile length in the tables' length unit.
    double Young, Area, Inertia, Modulus, Length;
};

// A steel pile in English units (psi, in^2, in^4, lb/in^3, ft) and one in SI
// (kN/m^2, mm^2, mm^4, kN/m^3, m): both longer than ten times T.
const TPileCase kPiles[] = {
    {"English", false, 29.0e6, 100.0, 10000.0, 100.0, 70.0},
    {"SI", true, 200.0e6, 64000.0, 4.16e9, 2000.0, 40.0},
};

void PrintTo(const TPileCase& c, std::ostream* os) {
    *os << c.Name;
}

// The analysis lengths: inches in English models, metres in SI ones; section
// values in millimetres become metres.
struct TConsistent {
    double EI, EA, L;
};

TConsistent Consistent(const TPileCase& c) {
    const double dim = c.SI ? 1e-3 : 1.0;
    return {c.Young * c.Inertia * std::pow(dim, 4), c.Young * c.Area * dim * dim,
            c.Length * (c.SI ? 1.0 : 12.0)};
}

// One vertical pile, its head at the ground; the cap's rotations are held at
// zero and it carries the force.
TTestRun RunSinglePile(const TPileCase& c, int head, const TVector6& force) {
    TEngineTestModel model(true, c.SI);
    model.SetSection(c.Young, c.Area, c.Inertia, 1.0e12, 600.0);
    model.SetProperty(c.Length, 200);
    model.SetSoil(c.Modulus, c.Modulus);
    TEngineTestModel::TPile pile;
    pile.HeadZZ = pile.HeadYY = head;
    model.AddPile(pile);
    const int loadCase = model.AddCase("H");
    model.SetRecord(loadCase, {false, false, false, true, true, true}, force, {0, 0, 0});
    return TTestRun(model.Analysis());
}

TPileHeadResult Head(TTestRun& run) {
    EXPECT_EQ(run.Case(1).Status, RunStatus::Analysed) << run.Case(1).Note;
    return run.Case(1).Response.Heads[0];
}

class PileFormulas : public ::testing::TestWithParam<TPileCase> {};

TEST_P(PileFormulas, PinnedHeadDeflectionAndRotation) {
    const TPileCase& c = GetParam();
    const TConsistent u = Consistent(c);
    const double t = std::pow(u.EI / c.Modulus, 0.2);
    ASSERT_GT(u.L, 10 * t);
    const double h = c.SI ? 100.0 : 10000.0;
    TTestRun run = RunSinglePile(c, 1, {0, h, 0, 0, 0, 0});
    const TPileHeadResult head = Head(run);
    EXPECT_NEAR(head.DispLocal[1] / (2.435 * h * t * t * t / u.EI), 1.0, 0.02);
    // The slope falls with depth under a load towards +y.
    EXPECT_NEAR(head.DispLocal[5] / (-1.623 * h * t * t / u.EI), 1.0, 0.02);
    EXPECT_NEAR(head.ForceLocal[5], 0.0, 1e-9 * h * t);
    EXPECT_NEAR(head.ForceLocal[1], h, 1e-9 * h);
}

TEST_P(PileFormulas, FixedHeadDeflection) {
    const TPileCase& c = GetParam();
    const TConsistent u = Consistent(c);
    const double t = std::pow(u.EI / c.Modulus, 0.2);
    const double h = c.SI ? 100.0 : 10000.0;
    TTestRun run = RunSinglePile(c, 2, {0, 0, h, 0, 0, 0});
    const TPileHeadResult head = Head(run);
    EXPECT_NEAR(head.DispLocal[2] / (0.93 * h * t * t * t / u.EI), 1.0, 0.02);
    EXPECT_NEAR(head.DispLocal[4], 0.0, 1e-15);
}

TEST_P(PileFormulas, AxialSettlementWithTheTipFixed) {
    const TPileCase& c = GetParam();
    const TConsistent u = Consistent(c);
    const double p = c.SI ? 1000.0 : 100000.0;
    TTestRun run = RunSinglePile(c, 2, {p, 0, 0, 0, 0, 0});
    const TPileHeadResult head = Head(run);
    EXPECT_NEAR(head.DispLocal[0] / (p * u.L / u.EA), 1.0, 1e-12);
    // The column shortens linearly to nothing at the tip.
    std::vector<TStationRow> rows;
    rows = run.Case(1).Response.Rows[0];
    EXPECT_NEAR(rows.back()[AlongCol::DispX], 0.0, 1e-12 * head.DispLocal[0]);
    EXPECT_NEAR(rows[100][AlongCol::DispX] / head.DispLocal[0], 0.5, 1e-12);
    EXPECT_NEAR(rows[100][AlongCol::Axial], p, 1e-9 * p);
}

INSTANTIATE_TEST_SUITE_P(Units, PileFormulas, ::testing::ValuesIn(kPiles),
                         [](const auto& info) { return std::string(info.param.Name); });

// Along a laterally loaded pile the section forces balance the soil: the
// shear at a station is the head force plus the soil reaction above it, the
// moment at the tip and the shear at the tip are 0, and the moment follows
// the shear.
TEST(PileStations, SectionForcesBalanceTheSoilReaction) {
    const TPileCase& c = kPiles[0];
    const double h = 10000.0;
    TTestRun run = RunSinglePile(c, 2, {0, h, 0, 0, 0, 0});
    std::vector<TStationRow> rows;
    rows = run.Case(1).Response.Rows[0];
    const double step = rows[1][AlongCol::Distance];
    EXPECT_NEAR(rows.front()[AlongCol::ShearY], h, 1e-9 * h);
    double soil = 0.0;
    for (size_t i = 0; i < rows.size(); ++i)
        soil += rows[i][AlongCol::SoilY] * step * ((i == 0 || i + 1 == rows.size()) ? 0.5 : 1.0);
    // The soil acts at the Gauss points of the elements; the trapezoidal rule
    // over the stations meets it to its own accuracy.
    EXPECT_NEAR(h + soil, 0.0, 1e-3 * h);
    EXPECT_NEAR(rows.back()[AlongCol::MomentZ], 0.0, 1e-9 * h * step);
    EXPECT_LT(std::abs(rows[rows.size() / 2][AlongCol::ShearY]), 1e-3 * h);
    // The round section's stress at its extreme fibre (diameter 600 in).
    const double inertia = c.Inertia;
    for (size_t i : {size_t(0), size_t(15)})
        EXPECT_NEAR(rows[i][AlongCol::Stress],
                    std::abs(rows[i][AlongCol::MomentZ]) * 300.0 / inertia,
                    1e-12 * std::abs(rows[i][AlongCol::MomentZ]) * 300.0 / inertia);
    // dM/ds = -V between stations (the moment that the part above applies).
    for (size_t i = 10; i < 20; ++i) {
        const double slope = (rows[i + 1][AlongCol::MomentZ] - rows[i][AlongCol::MomentZ]) / step;
        const double shear = 0.5 * (rows[i][AlongCol::ShearY] + rows[i + 1][AlongCol::ShearY]);
        EXPECT_NEAR(slope, -shear, 1e-2 * h);
    }
}

} // namespace
