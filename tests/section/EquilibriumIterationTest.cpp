/*
 * Solves sections for a given thrust with CalculateCurv and checks the status, force and moment it
 * returns, together with the strain and curvature it writes to its last two arguments. Each test
 * sets up a section, loads it to get the engine, and only then solves. Status 0 stands for a state
 * that was found, and the failing cases expect another value.
 */
#include "NonlinearSectionSupport.h"

#include "section/NonlinearSectionColumns.h"

#include <cmath>

namespace {

using EquilibriumIteration = TNonlinearSectionTest;

TEST_F(EquilibriumIteration, ASymmetricSectionCarriesItsThrustWithoutCurvature) {
    TMCEng& e = LoadRectangle(12, 20);
    for (double P : {-100000.0, 0.0, 200000.0}) {
        SCOPED_TRACE(P);
        double ecg = 0, curv = 0;
        const TMCEquilibrium eq = e.CalculateCurv(0, P, 0, 0, 0, ecg, curv);
        EXPECT_EQ(eq.status, 0);
        EXPECT_NEAR(curv, 0, 1e-12);
        // The tolerance is a thousandth of the thrust, 200 for 200000; the added 1e-6 keeps it
        // above zero when P is 0.
        EXPECT_NEAR(eq.force, P, std::fabs(P) * 1e-3 + 1e-6);
    }
}

TEST_F(EquilibriumIteration, TheSteppingModeHoldsTheCurvature) {
    TMCEng& e = LoadRectangle(12, 20);
    const double c = 0.0001;
    double ecg = 0, curv = 0;
    // Mode 2 takes the curvature from the fifth argument and must hand it back, while the force
    // still has to balance the thrust.
    const TMCEquilibrium eq = e.CalculateCurv(2, 50000, 0, 0, c, ecg, curv);
    EXPECT_EQ(eq.status, 0);
    EXPECT_NEAR(curv, c, c * 1e-9);
    EXPECT_NEAR(eq.force, 50000, 50);
    EXPECT_GT(eq.moment, 0);
    EXPECT_EQ(eq.comments.Concrete, "C");
    EXPECT_EQ(eq.comments.RunMessage(), "C" + std::string(eq.comments.Reinf));
}

TEST_F(EquilibriumIteration, ASectionWithNothingToSumIsSingular) {
    SetI(NLCol::isection, nkUserEI);
    TMCEng& e = Load();
    double ecg = 0, curv = 0;
    EXPECT_EQ(e.CalculateCurv(0, 1000, 0, 0, 0, ecg, curv).status, 1);
    EXPECT_EQ(e.CalculateCurv(2, 0, 0, 0, 0.001, ecg, curv).status, 1);
}

TEST_F(EquilibriumIteration, AThrustBeyondTheSquashLoadFindsNoState) {
    Pipe(12, 0.5);
    TMCEng& e = Load();
    e.mypkode = 0;
    double ecg = 0, curv = 0;
    const TMCEquilibrium eq =
        e.CalculateCurv(0, 1.01 * e.GetCompressionCapacity(), 0, 0, 0, ecg, curv);
    EXPECT_NE(eq.status, 0);
}

TEST_F(EquilibriumIteration, APrestressedSectionSetsItsInitialStrains) {
    SetI(NLCol::isection, nkRoundPrestressed);
    SetF(NLCol::Diameter, 24);
    SetI(NLCol::kodestrandtype, 2);
    SetF(NLCol::fustrand, 270000);
    SetF(NLCol::initforce, 100000);
    SetStrands({{0.5, 9, 0}, {0.5, -9, 0}, {0.5, 0, 9}, {0.5, 0, -9}});
    TMCEng& e = Load();
    e.mypkode = 0;
    double ecg = 0, curv = 0;
    const TMCEquilibrium eq = e.CalculateCurv(0, 0, 0, 0, 0, ecg, curv);
    EXPECT_EQ(eq.status, 0);
    // The force of 100000 over four strands of 0.5 gives 100000 / 2 = 50000, negative for tension;
    // the concrete carries the same force as positive compression.
    EXPECT_DOUBLE_EQ(e.initsteelstress, -50000);
    EXPECT_DOUBLE_EQ(e.initconcstress, 100000 / e.GetAreaSection());
    EXPECT_DOUBLE_EQ(e.initsteelstr, -50000 / 28500000.0);
    EXPECT_DOUBLE_EQ(e.initconcstr, e.GetInitStrConc(e.initconcstress, 4000));
    // Without thrust the concrete is shortened by the prestress.
    EXPECT_NEAR(ecg, e.initconcstr, 2e-6);
}

} // namespace
