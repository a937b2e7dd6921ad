/*
 * Checks the equivalent properties that a TNonlinearSection derives from its dimensions,
 * materials, bars and strands: gross area, perimeter, elastic modulus, GJ and axial capacities.
 * Each test fills the fields of S, calls the getters and compares them with closed formulas
 * written out in the test. GJ is expected as the sum over the materials of shear modulus times Ixx
 * + Iyy, and the modulus as an area-weighted mean. Some tests also follow the values into Entries
 * through RefreshEquivalentEntries, and back into the fields through ReadEquivalentEntries.
 */
#include "NonlinearSectionSupport.h"

#include "model/GrpData.h"
#include "section/NonlinearSection.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using E = TSectionEntry;

constexpr double kPi = 3.141592653589793;

double Circle(double d) {
    return kPi * d * d / 4;
}

// Moment of inertia of a solid circle about one diameter. The tests double it, because GJ takes
// Ixx + Iyy and the two are equal for a circle.
double CircleI(double d) {
    return kPi * std::pow(d, 4) / 64;
}

class Equivalents : public TNonlinearSectionTest {
protected:
    // Shear moduli of concrete and steel.
    static double Gc(double Ec) { return Ec / 2.5; }
    // Since G = E / (2 * (1 + v)), the divisor 2.6 corresponds to a Poisson's ratio of 0.3, and
    // the 2.5 of Gc to 0.25.
    static double Gs(double Es) { return Es / 2.6; }
    TNonlinearSection S;
};

TEST_F(Equivalents, ConcreteModulusByUnits) {
    S.fcconc = 4000;
    EXPECT_DOUBLE_EQ(S.GetEcConc(4000), 57000 * std::sqrt(4000.0));
    GroupData->UseKipsLoading = 1;
    // In kips both the strength and the modulus are in ksi: 4 ksi is 4000 psi, whose modulus of
    // 3604996 psi becomes 3604.996.
    EXPECT_NEAR(S.GetEcConc(4), 1802.498 * 2, 1e-3);
    S.kodeunits = 2;
    // The SI units have their own factor, and UseKipsLoading, still 1 here, does not scale the
    // result.
    EXPECT_DOUBLE_EQ(S.GetEcConc(30000), 149670 * std::sqrt(30000.0));
    // A negative strength gives no modulus rather than NaN.
    EXPECT_EQ(S.GetEcConc(-1), 0);
}

TEST_F(Equivalents, SquareWithoutChamferIsTheSquare) {
    S.isection = nkSquarePrestressed;
    S.widthd = S.heightd = 12;
    S.fcconc = 5000;
    EXPECT_DOUBLE_EQ(S.GetPerimeterSection(), 48);
    EXPECT_DOUBLE_EQ(S.GetGrossAreaSection(), 144);
    const double Ec = S.GetEcConc(5000);
    EXPECT_NEAR(S.GetGJSection(), 2 * std::pow(12.0, 4) / 12 * Gc(Ec), 1e-3);
    // A chamfer cuts the corners off the area, the perimeter and the moment.
    S.cornerchamfer = 1.5;
    // Each corner triangle has the area 1.5 * 1.5 / 2 = 1.125, so the four take away 4.5 and leave
    // 139.5.
    EXPECT_DOUBLE_EQ(S.GetGrossAreaSection(), 144 - 2 * 2.25);
    EXPECT_DOUBLE_EQ(S.GetPerimeterSection(), 4 * 9 + 4 * std::sqrt(2.0) * 1.5);
    // Parallel axis theorem for one triangle: its own moment plus its area times the squared
    // distance of its centroid. The centroid lies a third of the leg inside the square's side, at
    // 6 - 0.5 = 5.5, which gives about 34.17 per corner.
    const double corner = std::pow(1.5, 4) / 36 + 1.125 * std::pow(6 - 0.5, 2);
    EXPECT_NEAR(S.GetGJSection(), 2 * (1728 - 4 * corner) * Gc(Ec), 1e-3);
}

TEST_F(Equivalents, RegularOctagonOfWidthOne) {
    S.isection = nkOctagonalPrestressed;
    S.widthd = S.heightd = 1;
    S.fcconc = 4000;
    EXPECT_NEAR(S.GetPerimeterSection(), 3.3137, 5e-5);
    EXPECT_NEAR(S.GetPerimeterSection(), 8 / (std::sqrt(2.0) + 1), 1e-15);
    // The side is s = 1 / (sqrt(2) + 1) = 0.4142 and the leg of a corner triangle s / sqrt(2), so
    // the four triangles together have the area s^2 = 0.1716 and 0.8284 remains.
    EXPECT_NEAR(S.GetGrossAreaSection(), 1 - std::pow(1 / (std::sqrt(2.0) + 1), 2), 1e-12);
    // The true moment of inertia of the regular octagon, 0.0547379 w^4.
    const double Ec = S.GetEcConc(4000);
    EXPECT_NEAR(S.GetGJSection() / (2 * Gc(Ec)), 0.0547379, 5e-7);
}

TEST_F(Equivalents, PipeTorsionCountsTheRing) {
    S.isection = nkSteelPipe;
    S.diametersteel = 24;
    S.thicknesssteel = 0.5;
    S.Essteel = 29000000;
    const double ring = CircleI(24) - CircleI(23);
    EXPECT_NEAR(S.GetGJSection(), 2 * ring * Gs(29000000), 1);
    // The full circle would have been about 6.4 times as stiff.
    EXPECT_NEAR(2 * CircleI(24) * Gs(29000000) / S.GetGJSection(), 6.4, 0.1);
    EXPECT_DOUBLE_EQ(S.GetGrossAreaSection(), Circle(24) - Circle(23));
    EXPECT_DOUBLE_EQ(S.GetESection(), 29000000);
    EXPECT_DOUBLE_EQ(S.GetPerimeterSection(), kPi * 24);
    S.fysteel = 36000;
    EXPECT_DOUBLE_EQ(S.GetCompressionCapacity(), 36000 * (Circle(24) - Circle(23)));
    // Tension carries a negative sign. A bare pipe yields at the same force both ways, so the
    // capacities differ only in sign.
    EXPECT_DOUBLE_EQ(S.GetTensionCapacity(), -S.GetCompressionCapacity());
}

// Base for the round cased kind: concrete of diameter 36 around a 20 by 0.5 pipe, without bars.
// Each test then chooses the core filling or replaces the pipe by a casing.
class CasedSection : public Equivalents {
protected:
    void SetUp() override {
        Equivalents::SetUp();
        S.isection = nkRoundCased;
        S.diameter = 36;
        S.fcconc = 4000;
        S.nreinf = 0;
        S.isteel = esPipe;
        S.diametersteel = 20;
        S.thicknesssteel = 0.5;
        S.Essteel = 29000000;
        S.fysteel = 50000;
    }
};

TEST_F(CasedSection, EmptyPipeCoreIsNoConcrete) {
    S.ifillcore = 0;
    // The bore of 19 drops out of the gross area, while the concrete already stops at the pipe's
    // outside diameter of 20.
    EXPECT_DOUBLE_EQ(S.GetGrossAreaSection(), Circle(36) - Circle(19));
    EXPECT_DOUBLE_EQ(S.GetAreaConcSection(), Circle(36) - Circle(20));
    EXPECT_DOUBLE_EQ(S.GetCompressionCapacity(),
                     0.85 * 4000 * (Circle(36) - Circle(20)) + 50000 * (Circle(20) - Circle(19)));
    // Concrete outside the pipe, steel in its ring, nothing in the core.
    const double Ec = S.GetEcConc(4000);
    const double ring = CircleI(20) - CircleI(19);
    EXPECT_NEAR(S.GetGJSection(),
                2 * (CircleI(36) - CircleI(20)) * Gc(Ec) + 2 * ring * Gs(29000000), 1);
    const double concrete = Circle(36) - Circle(20), steel = Circle(20) - Circle(19);
    // The divisor holds the same two areas that the numerator weights, so the empty bore does not
    // lower the modulus.
    EXPECT_NEAR(S.GetESection(), (concrete * Ec + steel * 29000000) / (concrete + steel), 1e-6);
}

TEST_F(CasedSection, FilledPipeCoreIsConcrete) {
    S.ifillcore = 1;
    EXPECT_DOUBLE_EQ(S.GetGrossAreaSection(), Circle(36));
    // With the core filled, the concrete is the whole circle less the steel ring, and its inertia
    // below loses the ring in the same way.
    EXPECT_DOUBLE_EQ(S.GetAreaConcSection(), Circle(36) - (Circle(20) - Circle(19)));
    const double Ec = S.GetEcConc(4000);
    const double ring = CircleI(20) - CircleI(19);
    EXPECT_NEAR(S.GetGJSection(), 2 * (CircleI(36) - ring) * Gc(Ec) + 2 * ring * Gs(29000000), 1);
}

TEST_F(CasedSection, OneModulusEverywhereIsTheEquivalentModulus) {
    // Numerator and divisor hold the same areas: a section of one material
    // has that material's modulus.
    S.diametercasing = 37;
    // The inside diameter of the casing is 37 - 2 * 0.5 = 36, so it touches the concrete and no
    // gap enters the areas.
    S.thicknesscasing = 0.5;
    S.nreinf = 12;
    S.areareinf = 1;
    const double Ec = S.GetEcConc(4000);
    S.Esreinf = S.Essteel = S.Escasing = Ec;
    for (int fill : {0, 1}) {
        S.ifillcore = fill;
        EXPECT_NEAR(S.GetESection(), Ec, Ec * 1e-14) << fill;
    }
}

TEST_F(CasedSection, LargerCasingGivesTheOutsideAndAddsItsSteel) {
    S.isteel = esNone;
    S.diametercasing = 40;
    S.thicknesscasing = 0.5;
    S.Escasing = 29000000;
    S.fycasing = 36000;
    // The casing spans 39 to 40 and the concrete ends at 36. The gross area takes the full outside
    // circle, but the capacity and GJ below count only concrete and steel, not the space between
    // them.
    EXPECT_DOUBLE_EQ(S.GetGrossAreaSection(), Circle(40));
    EXPECT_DOUBLE_EQ(S.GetPerimeterSection(), kPi * 40);
    const double casing = Circle(40) - Circle(39);
    EXPECT_DOUBLE_EQ(S.GetCompressionCapacity(), 0.85 * 4000 * Circle(36) + 36000 * casing);
    EXPECT_DOUBLE_EQ(S.GetTensionCapacity(), -36000 * casing);
    const double Ec = S.GetEcConc(4000);
    EXPECT_NEAR(S.GetGJSection(),
                2 * CircleI(36) * Gc(Ec) + 2 * (CircleI(40) - CircleI(39)) * Gs(29000000), 1);
    S.RefreshEquivalentEntries({});
    EXPECT_EQ(S.Entries[E::EqDiamEdt], 40);
    // A casing without thickness does not count, although its diameter of 40 is still set, so the
    // concrete's 36 is the outside again.
    S.thicknesscasing = 0;
    S.RefreshEquivalentEntries({});
    EXPECT_EQ(S.Entries[E::EqDiamEdt], 36);
}

TEST_F(Equivalents, BarsAddTheirMomentsAboutBothAxes) {
    S.isection = nkRectangularConcrete;
    S.widthd = 12;
    S.heightd = 24;
    S.fcconc = 4000;
    S.Esreinf = 29000000;
    S.fyreinf = 60000;
    // 3 across and 5 up on the perimeter: 12 bars.
    for (double y : {-10.0, -5.0, 0.0, 5.0, 10.0})
        for (double x : {-4.0, 0.0, 4.0})
            if (y == -10 || y == 10 || x != 0) {
                S.coordxreinf.push_back(x);
                S.coordyreinf.push_back(y);
            }
    S.nreinf = static_cast<int>(S.coordxreinf.size());
    S.areareinf = 0.79;
    // Areas times squared distances, without the bars' own moments: six bars at y = 10 or -10 and
    // four at 5 or -5 give 0.79 * 700 = 553. The two bars at y = 0 add nothing.
    EXPECT_DOUBLE_EQ(S.GetIxxReinf(), 0.79 * (6 * 100 + 4 * 25));
    EXPECT_DOUBLE_EQ(S.GetIyyReinf(), 0.79 * 10 * 16);
    const double Ir = S.GetIxxReinf() + S.GetIyyReinf();
    const double Ec = S.GetEcConc(4000);
    // The bars displace concrete, so their moments come off the gross 13824 + 3456 = 17280 before
    // Gc applies, and return with Gs.
    EXPECT_NEAR(S.GetGJSection(),
                (12 * std::pow(24.0, 3) / 12 + 24 * std::pow(12.0, 3) / 12 - Ir) * Gc(Ec) +
                    Ir * Gs(29000000),
                1e-3);
    const double As = 12 * 0.79;
    EXPECT_DOUBLE_EQ(S.GetESection(), ((288 - As) * Ec + As * 29000000) / 288);
    EXPECT_DOUBLE_EQ(S.GetCompressionCapacity(), 0.85 * 4000 * (288 - As) + 60000 * As);
    EXPECT_DOUBLE_EQ(S.GetTensionCapacity(), -60000 * As);
}

TEST_F(Equivalents, PrestressedSectionsTakeTheStrandModulusOfTheChosenSize) {
    S.isection = nkRoundPrestressed;
    S.diameter = 24;
    S.voiddiameter = 12;
    S.fcconc = 6000;
    S.nstrand = 4;
    S.areastrand = 0.153;
    S.coordxstrand = {8, 0, -8, 0};
    S.coordystrand = {0, 8, 0, -8};
    S.fustrand = 270000;
    S.initforce = 100000;
    S.Choices.StrandTypeCombo = 2;
    S.Choices.DiamStrandCombo = 4;
    const double Ec = S.GetEcConc(6000);
    const double Ap = 4 * 0.153;
    const double gross = Circle(24) - Circle(12);
    EXPECT_DOUBLE_EQ(S.GetESection(), ((gross - Ap) * Ec + Ap * 28500000) / gross);
    // Each strand lies 8 from the centre on one axis, so it adds 0.153 * 64 to either Ixx or Iyy,
    // 39.168 in all.
    const double Is = 0.153 * 4 * 64;
    EXPECT_NEAR(S.GetGJSection(),
                (2 * (CircleI(24) - CircleI(12)) - Is) * Gc(Ec) + Is * Gs(28500000), 1e-2);
    // Prestress already compresses the concrete, so 0.6 of the initial force, 60000, comes off the
    // compression capacity.
    EXPECT_DOUBLE_EQ(S.GetCompressionCapacity(), 0.85 * 6000 * (gross - Ap) - 0.6 * 100000);
    EXPECT_DOUBLE_EQ(S.GetTensionCapacity(), -270000 * Ap);
    // A user-defined strand type takes whatever the Es entry holds.
    S.Choices.StrandTypeCombo = 0;
    S.Entries[E::EsStrandEdt] = 27000000;
    EXPECT_DOUBLE_EQ(S.GetESection(), ((gross - Ap) * Ec + Ap * 27000000) / gross);
    // In kips the moduli are in ksi.
    GroupData->UseKipsLoading = 1;
    // With a listed type chosen again, the 27000000 left in the entry is ignored. Ec was taken in
    // psi before the switch to kips, hence the division by 1000.
    S.Choices.StrandTypeCombo = 2;
    S.fcconc = 6;
    EXPECT_NEAR(S.GetESection(), ((gross - Ap) * Ec / 1000 + Ap * 28500) / gross, 1e-9);
}

TEST_F(Equivalents, IAndHSections) {
    S.isection = nkSteelIH;
    S.widthd = 10;
    S.heightd = 12;
    S.webthick = 0.5;
    S.flangethick = 1;
    S.Essteel = 29000;
    // The 10 by 12 box less the two openings beside the web, together 9.5 by 10: 1440 - 791.67 =
    // 648.33.
    const double Ix = 10 * 1728 / 12.0 - 9.5 * 1000 / 12.0;
    const double Iy = 2 * 1 * 1000 / 12.0 + 10 * 0.125 / 12.0;
    EXPECT_DOUBLE_EQ(S.GetGrossAreaSection(), 120 - 9.5 * 10);
    EXPECT_NEAR(S.GetGJSection(), (Ix + Iy) * Gs(29000), 1e-9);
    // This is the perimeter of the enclosing box, 2 * (10 + 12), not the length of the outline.
    EXPECT_DOUBLE_EQ(S.GetPerimeterSection(), 44);
    S.ihsection = 1;
    // As an H the flanges run along the height: two of 1 * 12 and a web of 8 * 0.5 make 28.
    EXPECT_DOUBLE_EQ(S.GetGrossAreaSection(), 120 - 11.5 * 8);
}

TEST_F(Equivalents, SIResultsAreInMetres) {
    S.kodeunits = 2;
    S.isection = nkRectangularConcrete;
    S.widthd = 300;
    S.heightd = 600;
    S.fcconc = 30000;
    EXPECT_DOUBLE_EQ(S.GetGrossAreaSection(), 0.18);
    EXPECT_DOUBLE_EQ(S.GetPerimeterSection(), 1.8);
    const double Ec = S.GetEcConc(30000);
    // The divisor 1e12 turns mm^4 into m^4: 5.4e9 + 1.35e9 = 6.75e9 mm^4 is 0.00675 m^4.
    EXPECT_NEAR(S.GetGJSection(), (300 * 216e6 / 12 + 600 * 27e6 / 12) / 1e12 * Gc(Ec), 1e-6);
    EXPECT_NEAR(S.GetCompressionCapacity(), 0.85 * 30000 * 0.18, 1e-9);
    // The entries show square millimetres and millimetres.
    S.RefreshEquivalentEntries({true, true, true, true});
    EXPECT_EQ(S.Entries[E::EqAreaEdt], 180000);
    EXPECT_EQ(S.Entries[E::EqPerimEdt], 1800);
    EXPECT_NEAR(S.Entries[E::YoungEdt], Ec, Ec * 1e-7);
}

TEST_F(Equivalents, DatabaseShapeInSIHasItsModulusAndAreaInMillimetres) {
    S.kodeunits = 2;
    S.isection = nkSteelShape;
    S.AISCArea = 6450;
    S.AISCIxx = 125e6;
    S.AISCIyy = 8.3e6;
    S.AISCPerim = 914;
    S.Essteel = 200e6;
    S.fysteel = 345000;
    EXPECT_DOUBLE_EQ(S.GetESection(), 200e6);
    // The shape's inertias are held in mm^4 and its area in mm^2, so the getters have to scale
    // them: 6450 mm^2 counts as 0.00645 m^2 in the capacity.
    EXPECT_NEAR(S.GetGJSection(), (125e6 + 8.3e6) / 1e12 * 200e6 / 2.6, 1e-6);
    EXPECT_NEAR(S.GetCompressionCapacity(), 345000 * 0.00645, 1e-9);
    S.RefreshEquivalentEntries({true, true, false, false});
    EXPECT_EQ(S.Entries[E::EqAreaEdt], 6450);
    EXPECT_EQ(S.Entries[E::EqPerimEdt], 914);
    EXPECT_EQ(S.Entries[E::YoungEdt], 200e6);
}

TEST_F(Equivalents, UpdateWritesOnlyTheCheckedValuesAndReadsTheEntries) {
    S.isection = nkRoundConcrete;
    S.diameter = 24;
    S.fcconc = 4000;
    S.Entries[E::EqAreaEdt] = 1;
    S.Entries[E::GJEdt] = 2;
    S.Entries[E::BendingMoment] = 3;
    S.Entries[E::ShearCapacityz] = 4;
    S.Entries[E::IzzEdt] = 5;
    S.IzzValue = 9;
    // Only the third flag is set, and it selects GJ. The area entry therefore keeps its 1, which
    // ReadEquivalentEntries takes into EqArea. The refresh has to come first, or GJValue would get
    // the old 2.
    S.RefreshEquivalentEntries({false, false, true, false});
    S.ReadEquivalentEntries();
    EXPECT_EQ(S.EqArea, 1);
    EXPECT_EQ(S.EqDiam, 24);
    EXPECT_NEAR(S.GJValue, S.GetGJSection(), S.GJValue * 1e-7);
    EXPECT_EQ(S.BendingCap, 3);
    EXPECT_EQ(S.ShearCapz, 4);
    EXPECT_EQ(S.IzzValue, 9); // kept from the row but for kind 10
    // Kind 10 computes nothing and takes its inertias.
    S.isection = nkUserEI;
    S.Entries[E::GJEdt] = 7;
    S.RefreshEquivalentEntries({true, true, true, true});
    S.ReadEquivalentEntries();
    EXPECT_EQ(S.GJValue, 7);
    EXPECT_EQ(S.IzzValue, 5);
}

TEST_F(Equivalents, CapacityEntriesOfTheThrustPanel) {
    S.isection = nkRoundConcrete;
    S.diameter = 24;
    S.fcconc = 4000;
    S.nreinf = 8;
    S.areareinf = 1;
    S.fyreinf = 60000;
    S.SetCapacityEntries();
    // Concrete net of the eight bars plus the bars at yield: 3400 * 444.39 + 480000 is about
    // 1990923. In tension the bars alone count.
    EXPECT_NEAR(S.Entries[E::CompressionEdt], 0.85 * 4000 * (Circle(24) - 8) + 480000, 10);
    EXPECT_EQ(S.Entries[E::TensionEdt], -480000);
    S.isection = nkUserEI;
    // This kind has no shape, so the getters return 0 whatever the fields of the round section
    // still hold.
    EXPECT_EQ(S.GetCompressionCapacity(), 0);
    EXPECT_EQ(S.GetGrossAreaSection(), 0);
    EXPECT_EQ(S.GetESection(), 0);
}

} // namespace
