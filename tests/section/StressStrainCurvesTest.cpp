/*
 * Checks the stress-strain curves that TMCEng writes into the main tables for concrete, casing
 * steel, bars and strands. Each test sets the section's inputs, lets a fresh engine generate one
 * curve and then looks at rows where the curve changes its form. Row counts are fixed per curve,
 * so the break points are checked by row number. Confined concrete goes to a table of its own, and
 * the other curves share one, so each must be checked before the next is generated.
 */
#include "NonlinearSectionSupport.h"

#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

namespace {

class StressStrainCurves : public TNonlinearSectionTest {
protected:
    // Replaces the engine on every call, so no values remain from an earlier curve. Only the units
    // and section number are set here, and the generators obtain the section's data themselves.
    TMCEng& Engine1() {
        Engine = std::make_unique<TMCEng>();
        Engine->kodeunits = 1;
        Engine->sectionnumber = 1;
        return *Engine;
    }
    static TGridTable& Table() { return *MainTables().StressStrain; }
    // Column 0 of the table holds the strain and column 1 the stress.
    static double Strain(int row) { return Table().GetFloatValue(0, row); }
    static double Stress(int row) { return Table().GetFloatValue(1, row); }
};

// Rows 0 to 80 rise to the full 4000, and rows 80 to 100 fall to 0.85 * 4000 = 3400 at strain
// 0.0038. The falling part has 20 equal strain steps, which the last check measures.
TEST_F(StressStrainCurves, UnconfinedConcreteRisesToFcAndEndsAtCrushing) {
    SetI(NLCol::isection, nkRectangularConcrete);
    ASSERT_TRUE(Engine1().GenerateStressStrainConc());
    ASSERT_EQ(Table().RowCount(), 101);
    EXPECT_EQ(Strain(0), 0);
    EXPECT_NEAR(Strain(80), 0.00188627, 1e-8);
    EXPECT_NEAR(Stress(80), 4000, 1e-6);
    EXPECT_NEAR(Strain(100), 0.0038, 1e-15);
    EXPECT_NEAR(Stress(100), 3400, 1e-6);
    EXPECT_NEAR(Strain(81) - Strain(80), (0.0038 - Strain(80)) / 20, 1e-15);
}

// Without ties there is no gain in strength, so the peak stays at 4000. It lies at the middle row,
// at strain 0.002, and the curve ends at twice that strain.
TEST_F(StressStrainCurves, ConfinedConcreteWithoutTiesPeaksAtFc) {
    SetI(NLCol::isection, nkRoundConcrete);
    SetF(NLCol::Diameter, 24);
    SetI(NLCol::kodeconfined, 1);
    ASSERT_TRUE(Engine1().GenerateStressStrainConcConf());
    TGridTable& confined = *MainTables().StressStrain2;
    ASSERT_EQ(confined.RowCount(), 101);
    EXPECT_NEAR(confined.GetFloatValue(0, 50), 0.002, 1e-15);
    EXPECT_NEAR(confined.GetFloatValue(1, 50), 4000, 1e-6);
    EXPECT_NEAR(confined.GetFloatValue(0, 100), 0.004, 1e-15);
}

// Row 30 is the yield point, 36000 / 29000000 = 0.00124138. Below it stress is proportional, so
// row 15 has half, 18000. Above it stress is constant out to 5 * 0.00124138 = 0.0062069 at row 60.
TEST_F(StressStrainCurves, ElasticPlasticSteelRunsToFiveTimesItsYieldStrain) {
    SetI(NLCol::isection, nkRoundCased);
    ASSERT_TRUE(Engine1().GenerateStressStrainCasing());
    ASSERT_EQ(Table().RowCount(), 61);
    EXPECT_NEAR(Strain(30), 0.00124138, 1e-8);
    for (int r = 31; r <= 60; ++r)
        EXPECT_EQ(Stress(r), 36000) << r;
    EXPECT_NEAR(Strain(60), 0.0062069, 1e-7);
    EXPECT_NEAR(Stress(15), 18000, 1e-6);

    // The bars of a confined section without strain hardening.
    SetI(NLCol::isection, nkRectangularConcrete);
    SetI(NLCol::kodeconfined, 1);
    ASSERT_TRUE(Engine1().GenerateStressStrainReinf());
    ASSERT_EQ(Table().RowCount(), 61);
    EXPECT_NEAR(Strain(30), 60000.0 / 29000000, 1e-15);
    EXPECT_EQ(Stress(60), 60000);
}

// Rows 10 to 20 form the yield plateau, ending at strain 0.0125. From there the stress climbs to
// 1.25 * 60000 = 75000 at strain 0.09, and row 40 has to lie above the plateau.
TEST_F(StressStrainCurves, StrainHardeningBarsRiseToTheirUltimateStress) {
    SetI(NLCol::isection, nkRectangularConcrete);
    SetI(NLCol::kodeconfined, 1);
    SetI(NLCol::StrainHardening, 1);
    ASSERT_TRUE(Engine1().GenerateStressStrainReinf());
    ASSERT_EQ(Table().RowCount(), 61);
    for (int r = 10; r <= 20; ++r)
        EXPECT_NEAR(Stress(r), 60000, 1e-6) << r;
    EXPECT_NEAR(Strain(20), 0.0125, 1e-15);
    EXPECT_NEAR(Strain(60), 0.09, 1e-15);
    EXPECT_NEAR(Stress(60), 1.25 * 60000, 1e-6);
    EXPECT_GT(Stress(40), 60000);
}

TEST_F(StressStrainCurves, StrandsRunToTheirEndStrain) {
    SetI(NLCol::isection, nkRoundPrestressed);
    SetI(NLCol::kodestrandtype, 2);
    SetF(NLCol::fustrand, 270000);
    ASSERT_TRUE(Engine1().GenerateStressStrainStrand());
    // Steps of 0.03 / 100 = 0.0003 put row 28 at 0.0084 and row 29 at 0.0087, one on each side of
    // the knee.
    ASSERT_EQ(Table().RowCount(), 101);
    EXPECT_NEAR(Strain(100), 0.03, 1e-15);
    // The knee at 0.0086 lies between rows 28 and 29.
    EXPECT_NEAR(Stress(28), 28500000 * Strain(28), 1e-6);
    EXPECT_LT(Stress(29), 28500000 * Strain(29));

    // With these codes the curve is a straight line up to the ultimate stress. Its end strain is
    // 270000 / 22480960, about 0.012, and row 50 has half the stress.
    SetI(NLCol::kodestrandtype, 9);
    SetI(NLCol::kodestrand, 3);
    ASSERT_TRUE(Engine1().GenerateStressStrainStrand());
    EXPECT_NEAR(Strain(100), 270000.0 / 22480960, 1e-15);
    EXPECT_NEAR(Stress(100), 270000, 1e-6);
    EXPECT_NEAR(Stress(50), 135000, 1e-6);
}

// The three rows set here are a marker: a failed generation must report once, return false and not
// resize the table it would have filled.
TEST_F(StressStrainCurves, ASectionThatCannotBeLoadedLeavesTheTable) {
    Table().SetRowCount(3);
    Engine = std::make_unique<TMCEng>();
    Engine->sectionnumber = 5;
    EXPECT_FALSE(Engine->GenerateStressStrainConc());
    EXPECT_EQ(Table().RowCount(), 3);
    EXPECT_EQ(Messages.Texts().size(), 1u);
}

} // namespace
