/*
 * Checks what happens to an edited section when its unit system changes between English (1) and SI
 * (2). The tests fill values, entries and lists of a section directly, call SetUnits and compare
 * the numbers, the grid cells and the headings it leaves behind. The last two tests work without a
 * section, on the pound and kip conversion and on the factors looked up by a units string.
 */
#include "NonlinearSectionSupport.h"

#include "model/GrpData.h"
#include "section/NonlinearSection.h"
#include "section/NonlinearSectionUnits.h"
#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using E = TSectionEntry;

class EditorUnits : public TNonlinearSectionTest {
protected:
    TNonlinearSection S;
};

TEST_F(EditorUnits, EnglishToSIConvertsByUnitsString) {
    S.widthd = 12;
    S.spacereinftrans = 6;
    S.initforce = 1000;
    S.fcconc = 1;
    S.areareinf = 1;
    S.thrusts = {1};
    S.coordxreinf = {2};
    S.coordyreinf = {-1};
    S.areabreinf = {0.79};
    S.diambreinf = {1};
    S.Entries[E::WidthRectEdt] = 12;
    S.Entries[E::StressfcRectEdt] = 4000;
    S.Entries[E::IzzEdt] = 1;
    S.Entries[E::BendingMoment] = 1;
    S.Entries[E::GJEdt] = 1;
    S.Entries[E::NumberReinfEdt] = 8;
    S.Entries[E::FracLossEdt] = 0.2;
    S.SetUnits(2);
    EXPECT_EQ(S.kodeunits, 2);
    EXPECT_DOUBLE_EQ(S.widthd, 304.8);
    EXPECT_DOUBLE_EQ(S.spacereinftrans, 152.4);
    EXPECT_DOUBLE_EQ(S.initforce, 4.448222468060651);
    EXPECT_DOUBLE_EQ(S.thrusts[0], 0.004448222468060651);
    // Stresses go from psi to kN/m2, so the length factor here is 0.0254 (metres), while widths
    // and coordinates use 25.4 (millimetres): 1 psi gives 6.894757. Moments and GJ below use
    // metres too, but Izz goes to mm4.
    EXPECT_DOUBLE_EQ(S.fcconc, 0.004448222468060651 / (0.0254 * 0.0254));
    EXPECT_DOUBLE_EQ(S.areareinf, 645.16);
    EXPECT_DOUBLE_EQ(S.coordxreinf[0], 50.8);
    EXPECT_DOUBLE_EQ(S.coordyreinf[0], -25.4);
    // Each bar keeps its size in the new units.
    EXPECT_DOUBLE_EQ(S.areabreinf[0], 0.79 * 645.16);
    EXPECT_DOUBLE_EQ(S.diambreinf[0], 25.4);
    // Entries as their fields show them.
    EXPECT_EQ(S.Entries[E::WidthRectEdt], 304.8);
    EXPECT_NEAR(S.Entries[E::StressfcRectEdt], 27579.03, 0.01);
    EXPECT_NEAR(S.Entries[E::IzzEdt], 416231.43, 0.01);
    EXPECT_NEAR(S.Entries[E::BendingMoment], 0.004448222468060651 * 0.0254, 1e-12);
    EXPECT_NEAR(S.Entries[E::GJEdt], 0.004448222468060651 * 0.0254 * 0.0254, 1e-14);
    // A count and a fraction have no unit and must come through unscaled.
    EXPECT_EQ(S.Entries[E::NumberReinfEdt], 8);
    EXPECT_EQ(S.Entries[E::FracLossEdt], 0.2);
}

TEST_F(EditorUnits, SIToEnglishUsesTheProgramsForceFactor) {
    S.kodeunits = 2;
    S.initforce = 1;
    S.widthd = 25.4;
    S.SetUnits(1);
    // The factor of the other direction is the reciprocal of this one: 1 / 224.8089 =
    // 0.004448222468.
    EXPECT_EQ(S.initforce, 224.8089);
    EXPECT_DOUBLE_EQ(S.widthd, 1);
}

TEST_F(EditorUnits, SystemsOutsideTheRangeAreClamped) {
    S.widthd = 12;
    S.SetUnits(5);
    EXPECT_EQ(S.kodeunits, 2);
    EXPECT_DOUBLE_EQ(S.widthd, 304.8);
    // The clamped 5 equals the current system 2, so nothing is scaled. Compared unclamped, it
    // would scale the width again, to 7741.92.
    S.SetUnits(5);
    EXPECT_DOUBLE_EQ(S.widthd, 304.8);
    S.SetUnits(0);
    EXPECT_EQ(S.kodeunits, 1);
    EXPECT_NEAR(S.widthd, 12, 1e-12);
}

TEST_F(EditorUnits, SameSystemChangesNothing) {
    S.widthd = 12;
    S.Entries[E::WidthRectEdt] = 12.123456789;
    S.SetUnits(1);
    EXPECT_EQ(S.widthd, 12);
    // All digits survive because the entry is neither converted nor rounded to what its field
    // shows.
    EXPECT_EQ(S.Entries[E::WidthRectEdt], 12.123456789);
    // The heading still says lbs. A real switch back to English writes lb, so this shows that the
    // call leaves the headings alone.
    EXPECT_EQ(S.ThrustGrid.Cell(1, 0), "Axial Thrust (lbs)");
}

TEST_F(EditorUnits, GridsAndHeadingsFollowTheSystem) {
    S.Entries[E::NumberReinfEdt] = 1;
    S.SetReinfBtnClick();
    // The lists are overwritten after the click has sized them, so the cells checked below show
    // these values only if SetUnits refills the grid.
    S.coordxreinf = {1};
    S.coordyreinf = {2};
    S.Entries[E::NumberThrustEdt] = 1;
    S.SetThrustBtnClick();
    S.thrusts = {1000};
    EXPECT_EQ(S.ReinfGrid.Cell(1, 0), " YC (in)");
    S.SetUnits(2);
    EXPECT_EQ(S.ThrustGrid.Cell(1, 0), "Axial Thrust (kN)");
    EXPECT_EQ(S.ReinfGrid.Cell(1, 0), " YC (mm)");
    EXPECT_EQ(S.StrandGrid.Cell(2, 0), " ZC (mm)");
    EXPECT_EQ(S.ReinfGrid.Cell(1, 1), "25.4");
    EXPECT_EQ(S.ReinfGrid.Cell(2, 1), "50.8");
    // 1000 lb in kN, written with 15 significant digits.
    EXPECT_EQ(S.ThrustGrid.Cell(1, 1), "4.44822246806065");
    S.SetUnits(1);
    EXPECT_EQ(S.ThrustGrid.Cell(1, 0), "Axial Thrust (lb)");
    EXPECT_EQ(S.ReinfGrid.Cell(2, 0), " ZC (in)");
}

TEST_F(EditorUnits, ActivationHeadingsShowKips) {
    S.SetActivationHeadings();
    EXPECT_EQ(S.ThrustGrid.Cell(1, 0), "Axial Thrust (lbs)");
    GroupData->UseKipsLoading = 1;
    S.SetActivationHeadings();
    EXPECT_EQ(S.ThrustGrid.Cell(1, 0), "Axial Thrust (kips)");
    EXPECT_EQ(S.ReinfGrid.Cell(1, 0), " YC (in)");
}

TEST_F(EditorUnits, KipsAreConvertedAsKips) {
    GroupData->UseKipsLoading = 1;
    S.initforce = 1; // kips
    S.fcconc = 4;    // ksi
    S.Entries[E::InitForceEdt] = 1;
    S.SetUnits(2);
    EXPECT_DOUBLE_EQ(S.initforce, 4.448222468060651);
    // 4 ksi must give the same stress as 4000 psi in the first test.
    EXPECT_NEAR(S.fcconc, 27579.03, 0.01);
    EXPECT_NEAR(S.Entries[E::InitForceEdt], 4.4482225, 1e-7);
    S.SetUnits(1);
    EXPECT_NEAR(S.initforce, 1, 1e-6);
}

TEST_F(EditorUnits, PropertyGridIsRefilledInTheNewSystem) {
    TTempDir dir;
    const std::string file = dir.File("shapes.csb");
    WriteShapeDatabase(file, {W1ShapeRecordText()});
    S.AISCDatabase.ReadAISCProperties(file);
    S.Choices.TypeComboBox = 0;
    S.Choices.NameComboBox = 0;
    S.FillPropTable(sfW, 0, false);
    S.SetUnits(2);
    EXPECT_EQ(S.PropertiesGrid[1][0], "Area (mm2)");
    // The SI number of the record itself; converting the US area would give 10 * 645.16 = 6451.6.
    EXPECT_EQ(S.PropertiesGrid[1][1], "6450");
    // The record holds 125, in millions of mm4. Converting 300 in4 would give about 124.87e6
    // instead.
    EXPECT_EQ(S.AISCIxx, 125e6);
}

TEST(KipsDisplay, PoundsComeBackAsLoaded) {
    for (double pounds : {4000.0, 100000.0, 0.2, 60000.0, 29000000.0, -250000.0, 0.0})
        EXPECT_EQ(PoundsFromKips(KipsFromPounds(pounds)), pounds) << pounds;
    // Over many values the division keeps all but a few apart, and those come
    // back as the nearest.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> value(-1e7, 1e7);
    int lost = 0;
    for (int i = 0; i < 20000; ++i) {
        const double pounds = value(random);
        const double back = PoundsFromKips(KipsFromPounds(pounds));
        if (back != pounds) {
            ++lost;
            // Dividing by 1000 can round two neighbouring doubles to one quotient. The pounds
            // cannot be told apart then, but the kips on display must stay the same.
            EXPECT_EQ(KipsFromPounds(back), KipsFromPounds(pounds));
            // nextafter gives the neighbouring double towards zero, so the result may be off by
            // two such steps at most.
            EXPECT_LE(std::fabs(back - pounds), 2 * std::fabs(std::nextafter(pounds, 0) - pounds));
        }
    }
    // Fewer than 1000 of the 20000 values, or 5 %, may fail to come back exactly.
    EXPECT_LT(lost, 20000 / 20);
}

TEST(UnitsFactors, FactorsByUnitsString) {
    // With false the force factor is that of pounds, as the F-L line below shows.
    const TUnitsFactors toSI = UnitsFactors(1, 2, false);
    EXPECT_EQ(UnitsFactor("L1", toSI), 25.4);
    EXPECT_DOUBLE_EQ(UnitsFactor("L1^4", toSI), std::pow(25.4, 4));
    EXPECT_DOUBLE_EQ(UnitsFactor("F-L", toSI), 0.004448222468060651 * 0.0254);
    EXPECT_EQ(UnitsFactor("", toSI), 1);
    const TUnitsFactors same = UnitsFactors(2, 2, false);
    EXPECT_EQ(UnitsFactor("F/L^2", same), 1);
}

} // namespace
