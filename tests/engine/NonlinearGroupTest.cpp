// The rigid cap on its nonlinear piles: the same answer as the linear piles
// where the axial force does not matter, the axial force's effect on bending
// where it does, combinations as loadings of their own, and a loading beyond
// the buckling of its piles solved up to the fraction it can carry.

#include "BeamColumn.h"
#include "EngineTestModel.h"
#include "model/LoadTableColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

double Largest(const TVector6& v) {
    double m = 0.0;
    for (double x : v)
        m = std::max(m, std::abs(x));
    return m;
}

void ExpectClose(const TVector6& actual, const TVector6& expected, double tolerance) {
    const double scale = Largest(expected);
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(actual[c], expected[c], tolerance * scale) << "component " << c;
}

// Battered piles of every head fixity in 3-D, loaded so lightly that their
// axial forces hardly change their bending.
TEST(NonlinearGroup, MatchesTheLinearPilesWithoutAxialEffect) {
    TEngineTestModel model(true);
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, 100);
    model.SetSoil(100.0, 150.0);
    const int heads[][2] = {{1, 2}, {2, 1}, {3, 3}, {2, 2}};
    for (int p = 0; p < 4; ++p) {
        TEngineTestModel::TPile pile;
        pile.HeadZZ = heads[p][0];
        pile.HeadYY = heads[p][1];
        pile.SpringZZ = pile.SpringYY = 5.0e8;
        pile.Y = 5.0 * (p % 2);
        pile.Z = 5.0 * (p / 2);
        pile.Beta = p % 2 == 0 ? 90.0 : 80.0;
        pile.Alpha = 60.0 * p;
        pile.Ground = 2.0;
        model.AddPile(pile);
    }
    const int c = model.AddCase("Light");
    model.AddLoad(c, {2.0e4, 3.0e3, -2.0e3, 1.0e4, 2.0e4, -1.5e4}, {0, 2.0, 3.0});
    TTestRun run(model.Analysis());
    ASSERT_EQ(run.Case(c).Status, RunStatus::Analysed) << run.Case(c).Note;
    const TGroupResponse& nonlinear = run.Case(c).Response;
    const TGroupResponse linear = run.Group().Solve(run.Model.Cases[0].Loading);
    ASSERT_TRUE(linear.Solved);
    ExpectClose(nonlinear.CapDisplacement, linear.CapDisplacement, 5e-3);
    ExpectClose(nonlinear.CapForce, linear.CapForce, run.Model.Cases[0].Control.Equilibrium);
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        ExpectClose(nonlinear.Heads[p].ForceLocal, linear.Heads[p].ForceLocal, 5e-3);
        ExpectClose(nonlinear.Heads[p].DispGlobal, linear.Heads[p].DispGlobal, 5e-3);
        // Along the pile: the largest moment and the deflection at mid-length.
        const auto& rows = nonlinear.Rows[p];
        const auto& reference = linear.Rows[p];
        ASSERT_EQ(rows.size(), reference.size());
        double moment = 0.0, referenceMoment = 0.0;
        for (size_t i = 0; i < rows.size(); ++i) {
            moment = std::max(moment, rows[i][AlongCol::MomentTotal]);
            referenceMoment = std::max(referenceMoment, reference[i][AlongCol::MomentTotal]);
        }
        EXPECT_NEAR(moment / referenceMoment, 1.0, 5e-3);
        EXPECT_NEAR(rows[20][AlongCol::DispY], reference[20][AlongCol::DispY],
                    5e-3 * std::abs(reference[0][AlongCol::DispY]));
    }
}

// Two equal pinned-head piles of a 2-D bent standing 10 ft above the ground
// line on stiff soil: each a cantilever of its free length, whose buckling
// load is about pi^2 EI / (4 Lf^2).
struct TBent {
    static constexpr double E = 29.0e6, Inertia = 300.0, Free = 10.0; // ft
    double EI() const { return E * Inertia; }
    double CantileverBuckling() const {
        const double lf = 12.0 * Free;
        return std::numbers::pi * std::numbers::pi * EI() / (4.0 * lf * lf);
    }
    // Case 1 with the axial force and lateral force per pile.
    TEngineTestModel Model(double axial, double lateral) const {
        TEngineTestModel model(false);
        model.SetSection(E, 20.0, Inertia, 0.0, 10.0);
        model.SetProperty(30.0, 120);
        model.SetSoil(2000.0, 2000.0);
        for (double y : {-5.0, 5.0}) {
            TEngineTestModel::TPile pile;
            pile.HeadZZ = 1;
            pile.Y = y;
            pile.Ground = Free;
            model.AddPile(pile);
        }
        const int c = model.AddCase("Bent");
        model.AddLoad(c, {2.0 * axial, 2.0 * lateral, 0, 0, 0, 0}, {0, 0, 0});
        return model;
    }
};

// The pile of the bent alone under its head's share of the loads: a
// pinned head under the axial force and the shear.
double SinglePileSway(const TGroupPile& pile, double axial, double shear) {
    const TPileSpec& p = pile.Spec;
    TBeamColumnSpec spec;
    spec.Length = p.Length;
    spec.Elements = p.Increments;
    for (const TSectionProps& e : p.Elements) {
        spec.EA.push_back(e.E * e.Area);
        spec.BendingY.push_back(std::make_shared<TElasticBending>(e.E * e.Izz));
    }
    for (double k : p.GaussModulusY)
        spec.LateralY.push_back([k](double y) { return TCurveValue{k * y, k}; });
    TBeamColumn column(spec);
    THeadConditions head{};
    head[PileDof::Axial].Value = axial;
    head[PileDof::DeflectionY].Value = shear;
    TSolveControl control;
    control.DeflectionTolerance = 1e-10;
    EXPECT_EQ(column.Solve(head, control).Status, 1);
    return column.Value(0, PileDof::DeflectionY);
}

TEST(NonlinearGroup, AxialForceAmplifiesTheBentsSway) {
    const TBent bent;
    const double h = 1000.0;
    const double n = 0.25 * bent.CantileverBuckling();
    TTestRun free(bent.Model(0.0, h).Analysis());
    TTestRun loaded(bent.Model(n, h).Analysis());
    ASSERT_EQ(free.Case(1).Status, RunStatus::Analysed) << free.Case(1).Note;
    ASSERT_EQ(loaded.Case(1).Status, RunStatus::Analysed) << loaded.Case(1).Note;
    const double sway0 = free.Case(1).Response.CapDisplacement[Cap::Y];
    const double sway = loaded.Case(1).Response.CapDisplacement[Cap::Y];
    EXPECT_NEAR(sway0, SinglePileSway(loaded.Model.Piles[0], 0.0, h), 1e-3 * sway0);
    EXPECT_NEAR(sway, SinglePileSway(loaded.Model.Piles[0], n, h), 1e-3 * sway);
    // More than a cantilever clamped at the ground line would sway under a
    // quarter of its buckling load (its exact amplification 1.32): the soil
    // lets the ground line turn.
    const double lf = 12.0 * TBent::Free;
    const double kl = std::sqrt(n / bent.EI()) * lf;
    EXPECT_GT(sway / sway0, 3.0 * (std::tan(kl) - kl) / (kl * kl * kl));
    // The cap carries both piles; each head the load of one, the moment at
    // the pinned head nothing.
    const TPileHeadResult& head = loaded.Case(1).Response.Heads[0];
    EXPECT_NEAR(head.ForceLocal[0], n, 1e-3 * n);
    EXPECT_NEAR(head.ForceLocal[1], h, 1e-3 * h);
    EXPECT_NEAR(head.ForceLocal[5], 0.0, 1e-6 * h * lf);
    // Along the pile the moment balances the sway: at the ground line it is
    // H Lf + N (sway - deflection there).
    const auto& rows = loaded.Case(1).Response.Rows[0];
    const auto ground = rows[40]; // 10 ft of 30 ft, 120 increments
    ASSERT_NEAR(ground[AlongCol::Distance], lf, 1e-9);
    EXPECT_NEAR(std::abs(ground[AlongCol::MomentZ]),
                h * lf + n * (head.DispLocal[1] - ground[AlongCol::DispY]), 1e-2 * h * lf);
}

// Above the buckling load of the bent the loading stops at the fraction it
// can carry: status 2, the results of that fraction and a note naming it.
TEST(NonlinearGroup, BeyondBucklingSolvesThePartItCarries) {
    const TBent bent;
    const double n = 1.5 * bent.CantileverBuckling();
    TEngineTestModel model = bent.Model(n, 1000.0);
    model.SetCaseFloat(1, CaseCol::InitialStep, 0.1);
    model.SetCaseFloat(1, CaseCol::MinimumStep, 0.005);
    TTestRun run(model.Analysis());
    const TCaseOutcome& c = run.Case(1);
    ASSERT_EQ(c.Status, RunStatus::Partial) << c.Note;
    EXPECT_GT(c.Response.Fraction, 0.3);
    EXPECT_LT(c.Response.Fraction, 1.0 / 1.5);
    EXPECT_NE(c.Note.find("load fraction"), std::string::npos) << c.Note;
    EXPECT_NE(c.Note.find("buckling"), std::string::npos) << c.Note;
    // The results are those of the fraction reached.
    const double fraction = c.Response.Fraction;
    EXPECT_NEAR(c.Response.CapForce[Cap::X], 2.0 * fraction * n, 1e-3 * n);
    EXPECT_GT(c.Response.CapDisplacement[Cap::Y], 0.0);
}

// A combination is a loading of its own: with the axial force's effect the
// response to the sum of two cases is not the sum of their responses.
TEST(NonlinearGroup, CombinationIsItsOwnLoading) {
    const TBent bent;
    const double n = 0.5 * bent.CantileverBuckling();
    TEngineTestModel model = bent.Model(n, 0.0);
    const int lateral = model.AddCase("Lateral");
    model.AddLoad(lateral, {0, 2000.0, 0, 0, 0, 0}, {0, 0, 0});
    const int both = model.AddCase("Both");
    model.AddLoad(both, {2.0 * n, 2000.0, 0, 0, 0, 0}, {0, 0, 0});
    model.AddComb({{1, 1.0}, {lateral, 1.0}});
    TTestRun run(model.Analysis());
    const TCombOutcome& comb = run.Analysis.Outcome().Combs[0];
    ASSERT_EQ(comb.Status, RunStatus::Analysed) << comb.Note;
    const double combined = comb.Response.CapDisplacement[Cap::Y];
    EXPECT_NEAR(combined, run.Case(both).Response.CapDisplacement[Cap::Y], 1e-6 * combined);
    const double sum = run.Case(1).Response.CapDisplacement[Cap::Y] +
                       run.Case(lateral).Response.CapDisplacement[Cap::Y];
    EXPECT_GT(combined, 1.2 * sum);
}

} // namespace
