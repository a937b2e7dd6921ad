// The cap on its piles: equilibrium of battered groups, superposition of
// combinations, push-over scaling, specified displacements and the
// foundation stiffness.

#include "EngineTestModel.h"
#include "model/LoadTableColumns.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TLoad {
    TVector6 Value; // Fx, Fy, Fz, Mx, My, Mz
    TPoint At;      // feet
};

// The resultant at the origin of loads at points given in feet (inches in
// the analysis): forces as they are, moments plus r x F.
TVector6 Resultant(const std::vector<TLoad>& loads, bool threeD) {
    TVector6 sum{};
    for (const TLoad& load : loads) {
        const TPoint r{12 * load.At[0], 12 * load.At[1], 12 * load.At[2]};
        const TVector6& f = load.Value;
        for (int c = 0; c < 6; ++c)
            sum[c] += f[c];
        sum[Cap::RX] += r[1] * f[Cap::Z] - r[2] * f[Cap::Y];
        sum[Cap::RY] += r[2] * f[Cap::X] - r[0] * f[Cap::Z];
        sum[Cap::RZ] += r[0] * f[Cap::Y] - r[1] * f[Cap::X];
    }
    if (!threeD)
        sum[Cap::Z] = sum[Cap::RX] = sum[Cap::RY] = 0.0;
    return sum;
}

// What the pile heads carry together, taken to the origin.
TVector6 HeadsAtOrigin(TTestRun& run, const TGroupResponse& response) {
    TVector6 sum{};
    for (int p = 0; p < run.Group().PileCount(); ++p) {
        const TGroupPile& pile = run.Group().Pile(p);
        const TVector6 f = response.Heads[p].ForceGlobal;
        const TPoint& r = pile.Head;
        TVector6 atOrigin = f;
        atOrigin[Cap::RX] += r[1] * f[Cap::Z] - r[2] * f[Cap::Y];
        atOrigin[Cap::RY] += r[2] * f[Cap::X] - r[0] * f[Cap::Z];
        atOrigin[Cap::RZ] += r[0] * f[Cap::Y] - r[1] * f[Cap::X];
        for (int c = 0; c < 6; ++c)
            sum[c] += pile.Count * atOrigin[c];
    }
    return sum;
}

// Forces and moments compared each against the largest of their kind.
void ExpectSame(const TVector6& actual, const TVector6& expected, double relative) {
    double forces = 0.0, moments = 0.0;
    for (int c = 0; c < 3; ++c) {
        forces = std::max(forces, std::abs(expected[c]));
        moments = std::max(moments, std::abs(expected[c + 3]));
    }
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(actual[c], expected[c], relative * (c < 3 ? forces : moments))
            << "component " << c;
}

void FillElasticPile(TEngineTestModel& model) {
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, 60);
    model.SetSoil(20.0, 150.0);
}

const std::vector<TLoad> kLoads3D = {
    {{2.0e5, 3.0e4, -2.0e4, 1.0e5, -2.0e6, 3.0e6}, {0.0, 1.0, 2.0}},
    {{1.0e5, -1.0e4, 5.0e3, -4.0e5, 1.0e5, 2.0e5}, {-1.0, -3.0, 0.5}},
};

// Battered piles in every direction, turned sections, heads at different
// levels and ground lines, every kind of head.
void FillBatteredGroup3D(TEngineTestModel& model) {
    FillElasticPile(model);
    auto pile = [&](double x, double y, double z, double alpha, double beta, double theta,
                    int zz, int yy, double ground) {
        TEngineTestModel::TPile p;
        p.X = x, p.Y = y, p.Z = z, p.Alpha = alpha, p.Beta = beta, p.Theta = theta;
        p.HeadZZ = zz, p.HeadYY = yy, p.Ground = ground;
        p.SpringZZ = p.SpringYY = 5.0e8;
        model.AddPile(p);
    };
    pile(0.0, -4.0, -4.0, 0.0, 90.0, 0.0, 2, 2, 0.0);
    pile(0.0, 4.0, -4.0, 30.0, 75.0, 20.0, 1, 2, 0.0);
    pile(1.0, 4.0, 4.0, 135.0, 80.0, -45.0, 3, 1, 0.0);
    pile(0.5, -4.0, 4.0, -100.0, 70.0, 0.0, 2, 3, 2.0);
    pile(0.0, 0.0, 0.0, 45.0, 85.0, 10.0, 2, 2, -1.0);
}

// A case of the loads; returns its number.
int AddLoadsCase(TEngineTestModel& model, const std::string& name,
                 const std::vector<TLoad>& loads) {
    const int c = model.AddCase(name);
    for (const TLoad& load : loads)
        model.AddLoad(c, load.Value, load.At);
    return c;
}

// Analyses a case of the loads and checks that the cap, and the pile heads
// together, carry their resultant; returns the cap's movement.
TVector6 ExpectCarried(TEngineTestModel& model, const std::vector<TLoad>& loads) {
    const int c = AddLoadsCase(model, "Loads", loads);
    TTestRun run(model.Analysis());
    const TCaseOutcome& outcome = run.Case(c);
    EXPECT_EQ(outcome.Status, RunStatus::Analysed) << outcome.Note;
    if (outcome.Status != RunStatus::Analysed)
        return {};
    // The piles are brought to equilibrium with the cap by iterations, to
    // the case's tolerance.
    const TVector6 expected = Resultant(loads, run.Model.ThreeD);
    const double tolerance = run.Model.Cases[c - 1].Control.Equilibrium;
    ExpectSame(outcome.Response.CapForce, expected, 1e-9);
    ExpectSame(HeadsAtOrigin(run, outcome.Response), expected, tolerance);
    return outcome.Response.CapDisplacement;
}

TEST(GroupEquilibrium, BatteredThreeDimensionalGroupCarriesTheCapLoad) {
    TEngineTestModel model(true);
    FillBatteredGroup3D(model);
    ExpectCarried(model, kLoads3D);
}

TEST(GroupEquilibrium, TwoDimensionalRowsOfBatteredPilesCarryTheCapLoad) {
    TEngineTestModel model(false);
    FillElasticPile(model);
    auto row = [&](double x, double y, double batter, int head, int count) {
        TEngineTestModel::TPile p;
        p.X = x, p.Y = y, p.Alpha = batter, p.HeadZZ = head, p.Count = count;
        p.SpringZZ = 2.0e9;
        model.AddPile(p);
    };
    row(0.0, -6.0, -15.0, 2, 3);
    row(0.0, 0.0, 0.0, 1, 2);
    row(1.0, 6.0, 20.0, 3, 4);
    const std::vector<TLoad> loads = {{{3.0e5, 4.0e4, 0.0, 0.0, 0.0, -1.0e6}, {0.0, 2.0, 0.0}},
                                      {{5.0e4, -1.0e4, 0.0, 0.0, 0.0, 2.0e5}, {-1.0, -5.0, 0.0}}};
    const TVector6 moved = ExpectCarried(model, loads);
    EXPECT_NE(moved[Cap::Y], 0.0);
    for (int comp : {Cap::Z, Cap::RX, Cap::RY})
        EXPECT_EQ(moved[comp], 0.0);
}

// Cases 1 and 2 and the combination 1.0 x case 1 + 2.0 x case 2 against a
// case that carries the loads of both.
TEST(GroupSuperposition, CombinationEqualsTheCaseOfItsSummedLoads) {
    TEngineTestModel model(true);
    FillBatteredGroup3D(model);
    const int a = model.AddCase("A");
    model.AddLoad(a, kLoads3D[0].Value, kLoads3D[0].At);
    const int b = model.AddCase("B");
    model.AddLoad(b, kLoads3D[1].Value, kLoads3D[1].At);
    const int sum = model.AddCase("A + 2 B");
    model.AddLoad(sum, kLoads3D[0].Value, kLoads3D[0].At);
    TVector6 twice = kLoads3D[1].Value;
    for (double& v : twice)
        v *= 2.0;
    model.AddLoad(sum, twice, kLoads3D[1].At);
    model.AddComb({{a, 1.0}, {b, 2.0}});
    TTestRun run(model.Analysis());
    const TCombOutcome& comb = run.Analysis.Outcome().Combs[0];
    ASSERT_EQ(comb.Status, RunStatus::Analysed) << comb.Note;
    const TGroupResponse& direct = run.Case(sum).Response;
    ExpectSame(comb.Response.CapForce, direct.CapForce, 1e-9);
    for (int p = 0; p < run.Group().PileCount(); ++p)
        ExpectSame(comb.Response.Heads[p].ForceLocal,
                   direct.Heads[p].ForceLocal, 1e-9);
}

// Step f of a push-over that keeps Fx constant is the loading of Fx and f
// times the rest of the resultant.
TEST(GroupPushOver, StepsScaleAllButTheConstantComponents) {
    TEngineTestModel model(true);
    FillBatteredGroup3D(model);
    const int c = AddLoadsCase(model, "Push", kLoads3D);
    const std::vector<double> factors = {0.5, 1.0, 3.0};
    model.SetPushOver(c, factors);
    model.SetCaseInt(c, CaseCol::ConstantUx, 1);
    const TVector6 resultant = Resultant(kLoads3D, true);
    std::vector<int> direct;
    for (double f : factors) {
        TVector6 scaled = resultant;
        for (int k = 1; k < 6; ++k)
            scaled[k] *= f;
        direct.push_back(model.AddCase("Scaled"));
        model.AddLoad(direct.back(), scaled, {0, 0, 0});
    }
    TTestRun run(model.Analysis());
    const TCaseOutcome& push = run.Case(c);
    ASSERT_EQ(push.Status, RunStatus::Analysed) << push.Note;
    ASSERT_EQ(push.Steps.size(), 3u);
    for (size_t k = 0; k < factors.size(); ++k) {
        const TStepOutcome& step = push.Steps[k];
        ASSERT_EQ(step.Status, RunStatus::Analysed) << step.Note;
        EXPECT_EQ(step.Factor, factors[k]);
        ExpectSame(step.Response.CapDisplacement, run.Case(direct[k]).Response.CapDisplacement,
                   1e-6);
    }
}

// A specified cap deflection and the force it takes, applied back as a
// force, give the same movement.
TEST(GroupSpecifiedDisplacements, ADisplacementAndItsForceAgree) {
    TEngineTestModel model(true);
    FillBatteredGroup3D(model);
    const TPoint at{0.0, 2.0, -1.0};
    const int given = model.AddCase("Uy given");
    model.SetRecord(given, {false, true, false, false, false, false}, {0, 0.25, 0, 0, 0, 0}, at);
    TTestRun first(model.Analysis());
    const TCaseOutcome& moved = first.Case(given);
    ASSERT_EQ(moved.Status, RunStatus::Analysed) << moved.Note;
    // The cap's movement at the record's point.
    const TVector6& u = moved.Response.CapDisplacement;
    const TPoint p{12 * at[0], 12 * at[1], 12 * at[2]};
    EXPECT_NEAR(u[Cap::Y] + u[Cap::RZ] * p[0] - u[Cap::RX] * p[2], 0.25, 1e-12);
    // The force at the point: at the origin it is F plus p x F.
    // Both to the equilibrium tolerance of the iterations.
    const double tolerance = first.Model.Cases[given - 1].Control.Equilibrium;
    const double fy = moved.Response.CapForce[Cap::Y];
    ExpectSame(moved.Response.CapForce, {0, fy, 0, -p[2] * fy, 0, p[0] * fy}, tolerance);

    const int force = model.AddCase("Fy");
    model.AddLoad(force, {0, fy, 0, 0, 0, 0}, at);
    TTestRun second(model.Analysis());
    ExpectSame(second.Case(force).Response.CapDisplacement, u, 10 * tolerance);
}

TEST(GroupFoundationStiffness, FlexibilityInvertsTheStiffnessAndMovesTheCap) {
    TEngineTestModel model(true);
    FillBatteredGroup3D(model);
    const int c = AddLoadsCase(model, "Stiffness", kLoads3D);
    model.SetCaseInt(c, CaseCol::FoundStiffNumber, 3);
    model.SetCaseInt(c, CaseCol::ComputeStiff, 1);
    TTestRun run(model.Analysis());
    const TStiffnessOutcome& s = run.Case(c).Stiffness;
    ASSERT_EQ(s.Status, RunStatus::Analysed) << s.Note;
    ASSERT_TRUE(s.HasStiffness);
    EXPECT_EQ(s.Factors.size(), 3u);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double product = 0.0;
            for (int k = 0; k < 6; ++k)
                product += s.Flexibility[i][k] * s.Stiffness[k][j];
            EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-9) << i << ", " << j;
        }
    // The flexibility is that of the linear piles.
    const TGroupResponse r = run.Group().Solve(run.Model.Cases[c - 1].Loading);
    TVector6 moved{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            moved[i] += s.Flexibility[i][j] * r.CapForce[j];
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(moved[i], r.CapDisplacement[i],
                    1e-9 * std::abs(r.CapDisplacement[i]) + 1e-15);
}

} // namespace
