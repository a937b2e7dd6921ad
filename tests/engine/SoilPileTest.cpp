// The beam-column of one pile on the soil curves of its profile: results
// that do not depend on the mesh, and a load beyond what the soil can carry
// reported as part of the load.

#include "BeamColumn.h"
#include "PileSoilLaws.h"
#include "soil/SoilFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

namespace C = SoilColumn;

// A 0.6 m steel pipe (EI 2e5 kN-m^2) with its head at the ground line, free
// or fixed, in SI units; the profile is built at its Gauss points.
struct TSoilPile {
    TSoilPile(const TSoilInput& input, double length, int elements)
        : Profile(input),
          Soil(BuildPileSoilProfile(
              Profile, VerticalPile(BeamColumnStations(length, elements), 0.6), {})) {
        TBeamColumnSpec spec;
        spec.Length = length;
        spec.Elements = elements;
        spec.EA.assign(elements, 7.0e6);
        spec.BendingY.assign(elements, std::make_shared<TElasticBending>(2.0e5));
        SetSoilLaws(Soil, {}, spec);
        Pile = std::make_unique<TBeamColumn>(std::move(spec));
    }

    TSoilProfile Profile;
    TPileSoilProfile Soil;
    std::unique_ptr<TBeamColumn> Pile;
};

THeadConditions FreeHead(double shear) {
    THeadConditions head{};
    head[PileDof::DeflectionY].Value = shear;
    return head;
}

double LargestMoment(const TBeamColumn& pile) {
    const TPlaneValues plane = pile.Plane(0);
    double m = 0.0;
    for (double v : plane.Moment)
        m = std::max(m, std::abs(v));
    return m;
}

TEST(SoilPile, SandResultsDoNotDependOnTheMesh) {
    const TSoilInput sand = SiInput(
        {SoilLayer(7, 0, 30, {{C::Weight, 10}, {C::Friction, 35}, {C::Modulus, 24400}})});
    TSolveControl control;
    control.DeflectionTolerance = 1e-9;
    TSoilPile coarse(sand, 20.0, 50);
    TSoilPile fine(sand, 20.0, 100);
    ASSERT_EQ(coarse.Pile->Solve(FreeHead(300.0), control).Status, 1);
    ASSERT_EQ(fine.Pile->Solve(FreeHead(300.0), control).Status, 1);
    const double y1 = coarse.Pile->Value(0, PileDof::DeflectionY);
    const double y2 = fine.Pile->Value(0, PileDof::DeflectionY);
    EXPECT_GT(y1, 0.001); // the sand has yielded well beyond its initial line
    EXPECT_NEAR(y1, y2, 0.005 * y2);
    EXPECT_NEAR(LargestMoment(*coarse.Pile), LargestMoment(*fine.Pile),
                0.005 * LargestMoment(*fine.Pile));
    // Twice the load deflects a pile in yielding sand more than twice.
    TSoilPile twice(sand, 20.0, 50);
    ASSERT_EQ(twice.Pile->Solve(FreeHead(600.0), control).Status, 1);
    EXPECT_GT(twice.Pile->Value(0, PileDof::DeflectionY), 2.2 * y1);
}

// A short pile in stiff clay with free water under a shear well beyond what
// the clay can resist: the load stops at a fraction, and the state is that
// of the fraction.
TEST(SoilPile, LoadBeyondTheSoilsCapacityIsPartlySolved) {
    const TSoilInput clay = SiInput({SoilLayer(
        4, 0, 30, {{C::Weight, 9}, {C::Strength, 100}, {C::Strain, 0.005}, {C::Modulus, 135000}})});
    TSoilPile pile(clay, 4.0, 40);
    TSolveControl control;
    control.InitialStep = 0.05;
    control.MinimumStep = 0.001;
    const TSolveOutcome outcome = pile.Pile->Solve(FreeHead(5000.0), control);
    ASSERT_EQ(outcome.Status, 2) << outcome.Cause;
    EXPECT_GT(outcome.Fraction, 0.05);
    EXPECT_LT(outcome.Fraction, 1.0);
    EXPECT_FALSE(outcome.Cause.empty());
    EXPECT_NEAR(pile.Pile->HeadForces()[PileDof::DeflectionY], 5000.0 * outcome.Fraction,
                1e-3 * 5000.0);
}

} // namespace
