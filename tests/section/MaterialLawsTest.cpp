/*
 * Checks the stress-strain laws of TMCEng for concrete, reinforcement and prestressing strand by
 * calling them on engines with a few fields set and no analysis run. Concrete counts compression
 * as positive. Several tangent functions are compared with a central difference of their stress
 * function. kodeunits has to be set before a call because it selects the constants: 1 for psi and
 * inches, 2 for kPa and mm. The confined law also needs FindManderParams first, which stores fcc,
 * ecc and ecu in the engine.
 */
#include "section/MCEngine.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TMCEng English() {
    TMCEng e;
    e.kodeunits = 1;
    return e;
}

TEST(MaterialLaws, ConcreteConstantsOf4000Psi) {
    TMCEng e = English();
    // The modulus is 57000 * sqrt(4000) = 3604996.53, and the peak strain on the next line is 1.7
    // * 4000 / 3604996.53 = 0.00188627.
    EXPECT_NEAR(e.GetEcConc(4000), 3604996.53, 0.01);
    EXPECT_NEAR(e.GetStr0Conc(4000), 0.00188627, 1e-8);
    EXPECT_NEAR(e.GetFtConc(4000), -474.34, 0.01);
    // Tension follows the compression parabola mirrored through the origin, so cracking solves
    // 4000 * (2x - x^2) = 474.34. That gives x = 1 - sqrt(1 - 0.118585) = 0.06116, and times
    // 0.00188627 the strain 0.00011537.
    EXPECT_NEAR(e.GetStrtConc(4000), -0.00011537, 1e-8);
    EXPECT_NEAR(e.GetStrtPressConc(4000), -0.0000606, 1e-7);
    EXPECT_DOUBLE_EQ(e.GetStruConc(4000), 0.0038);
    // GetInitStrConc inverts the rising branch, so the strain tried has to lie below the peak at
    // 0.00188627.
    EXPECT_NEAR(e.GetInitStrConc(e.GetStressConc(0.001, 4000), 4000), 0.001, 1e-12);
    TMCEng si;
    si.kodeunits = 2;
    EXPECT_NEAR(si.GetEcConc(27580), 151000 * std::sqrt(27580.0), 1e-6);
    EXPECT_NEAR(si.GetFtPressConc(27580), -10.5 * std::sqrt(27580.0), 1e-9);
}

TEST(MaterialLaws, UnconfinedConcreteCracksCrushesAndIsContinuous) {
    TMCEng e = English();
    const double et = e.GetStrtConc(4000);
    const double e0 = e.GetStr0Conc(4000);
    EXPECT_NEAR(e.GetStressConc(et, 4000), -474.34, 0.01);
    // The strain et itself still carries the full tensile strength; just past it the stress drops
    // to zero in one step.
    EXPECT_EQ(e.GetStressConc(et * 1.0001, 4000), 0.0);
    EXPECT_DOUBLE_EQ(e.GetStressConc(e0, 4000), 4000.0);
    // The law descends from 4000 at e0 to 85 percent of it, 3400, at 0.0038 and is cut to zero
    // beyond that strain.
    EXPECT_NEAR(e.GetStressConc(0.0038, 4000), 0.85 * 4000, 1e-9);
    EXPECT_EQ(e.GetStressConc(0.00380011, 4000), 0.0);
    // The slope of the parabola 4000 * (2x - x^2) at the origin, with x = strain / e0.
    EXPECT_DOUBLE_EQ(e.GetDfcDe(0, 4000), 2 * 4000 / e0);
    EXPECT_DOUBLE_EQ(e.GetDfcDe(-1e-5, 4000), e.GetDfcDe(1e-5, 4000));
    // The tangent is the slope of the law on each branch.
    for (double strain : {-0.0001, 0.0005, 0.0015, 0.003}) {
        SCOPED_TRACE(strain);
        const double h = 1e-9;
        const double slope =
            (e.GetStressConc(strain + h, 4000) - e.GetStressConc(strain - h, 4000)) / (2 * h);
        EXPECT_NEAR(e.GetDfcDe(strain, 4000), slope, 1e-3 * std::fabs(slope) + 1e-3);
    }
    // Prestressed concrete cracks earlier.
    e.prestress = true;
    // This strain lies between the two cracking strains, -0.0000606 with prestress and -0.00011537
    // without, so the flag alone decides the result.
    EXPECT_EQ(e.GetStressConc(-0.0001, 4000), 0.0);
    EXPECT_NEAR(e.GetStressConc(e.GetStrtPressConc(4000), 4000), e.GetFtPressConc(4000), 1e-9);
    // No strength, no stress.
    EXPECT_EQ(e.GetStressConc(0.001, 0), 0.0);
    EXPECT_EQ(e.GetDfcDe(0.001, 0), 0.0);
}

TEST(MaterialLaws, CoverConcreteSpallsLinearlyTo0005) {
    TMCEng e = English();
    EXPECT_NEAR(e.GetStressConcUnConf(0.0038, 4000), 3400, 1e-9);
    // 0.0044 is halfway from 0.0038 to 0.005, hence half of 3400. The tangent below is the same
    // line's slope, 3400 lost over a strain of 0.0012.
    EXPECT_NEAR(e.GetStressConcUnConf(0.0044, 4000), 3400 * 0.5, 1e-6);
    EXPECT_NEAR(e.GetStressConcUnConf(0.005, 4000), 0, 1e-9);
    EXPECT_EQ(e.GetStressConcUnConf(0.0051, 4000), 0.0);
    EXPECT_NEAR(e.GetDfcDeUnConf(0.0044, 4000), -3400 / 0.0012, 1e-6);
    EXPECT_EQ(e.GetStressConcUnConf(0.001, 4000), e.GetStressConc(0.001, 4000));
}

TEST(MaterialLaws, ManderParametersOfASpiralledRoundSection) {
    TMCEng e = English();
    e.isection = nkRoundConcrete;
    e.diameter = 36;
    e.coverreinf = 3;
    e.kodespiral = 0;
    e.nreinftrans = 1;
    e.diamreinftrans = 0.625;
    e.areareinftrans = 0.31;
    e.spacereinftrans = 3;
    e.fystrans = 60000;
    e.fcconc = 4000;
    e.nreinf = 12;
    e.areabreinf.assign(12, 1.0);
    e.FindManderParams();
    EXPECT_NEAR(e.fcc, 6239.63, 0.01);
    // ecc follows from fcc: 0.002 * (1 + 5 * (6239.63 / 4000 - 1)) = 0.0075991.
    EXPECT_NEAR(e.ecc, 0.0075991, 1e-7);
    EXPECT_NEAR(e.ecu, 0.020353, 1e-6);
    // rcc is Ec / (Ec - fcc / ecc): the secant modulus is about 821101, so 3604996.53 / 2783895 =
    // 1.29495.
    EXPECT_NEAR(e.rcc, 1.29495, 1e-5);
    // The same section in SI units (mm, mm^2, kPa) confines alike.
    TMCEng si = e;
    si.kodeunits = 2;
    const double mm = 25.4;
    si.diameter *= mm;
    si.coverreinf *= mm;
    si.diamreinftrans *= mm;
    si.spacereinftrans *= mm;
    // Areas take the factor squared, so 0.31 in^2 becomes about 200 mm^2. Bar counts stay as they
    // are.
    si.areareinftrans *= mm * mm;
    si.areabreinf.assign(12, mm * mm);
    const double kPaPerPsi = 6.894757293168361;
    si.fystrans *= kPaPerPsi;
    si.fcconc *= kPaPerPsi;
    si.FindManderParams();
    // Strengths are brought back to psi before comparing; ecu is a strain and needs no conversion.
    EXPECT_NEAR(si.fcc / kPaPerPsi, e.fcc, 0.01);
    EXPECT_NEAR(si.ecu, e.ecu, 1e-9);
    // A tied rectangle confines alike in both unit systems.
    TMCEng rect = English();
    rect.isection = nkRectangularConcrete;
    rect.width = 24;
    rect.height = 30;
    rect.coverreinf = 2;
    rect.nreinftrans = 1;
    rect.nreinftransX = 3;
    rect.nreinftransY = 4;
    rect.diamreinftrans = 0.5;
    rect.areareinftrans = 0.2;
    rect.spacereinftrans = 4;
    rect.fystrans = 60000;
    rect.fcconc = 5000;
    rect.nreinf = 8;
    rect.areabreinf.assign(8, 0.79);
    // Copied before FindManderParams runs on rect, so the SI results must come from the call on
    // rectSI itself.
    TMCEng rectSI = rect;
    rect.FindManderParams();
    EXPECT_GT(rect.fcc, 5000);
    rectSI.kodeunits = 2;
    for (double* length : {&rectSI.width, &rectSI.height, &rectSI.coverreinf,
                           &rectSI.diamreinftrans, &rectSI.spacereinftrans})
        *length *= mm;
    rectSI.areareinftrans *= mm * mm;
    rectSI.areabreinf.assign(8, 0.79 * mm * mm);
    rectSI.fystrans *= kPaPerPsi;
    rectSI.fcconc *= kPaPerPsi;
    rectSI.FindManderParams();
    EXPECT_NEAR(rectSI.fcc / kPaPerPsi, rect.fcc, 1e-6 * rect.fcc);
    EXPECT_NEAR(rectSI.ecu, rect.ecu, 1e-9);
    // Circular hoops confine less.
    e.kodespiral = 1;
    // The parameters are stored, so a change of kodespiral takes effect with a new call. The bound
    // below is the value found above for the spiral.
    e.FindManderParams();
    EXPECT_LT(e.fcc, 6239.63);
}

TEST(MaterialLaws, ConfinedLawWithoutTransverseSteelPeaksAtFc) {
    TMCEng e = English();
    e.isection = nkRoundConcrete;
    e.diameter = 36;
    e.fcconc = 4000;
    e.spacereinftrans = 6;
    e.FindManderParams();
    EXPECT_DOUBLE_EQ(e.fcc, 4000);
    // With fcc equal to fcconc the formula for the peak strain reduces to 0.002 * (1 + 5 * 0).
    EXPECT_DOUBLE_EQ(e.ecc, 0.002);
    EXPECT_DOUBLE_EQ(e.ecu, 0.004);
    EXPECT_NEAR(e.GetStressConcConf(0.002, 4000), 4000, 1e-9);
    EXPECT_GT(e.GetStressConcConf(0.004, 4000), 0.0);
    EXPECT_EQ(e.GetStressConcConf(0.0041, 4000), 0.0);
    EXPECT_EQ(e.GetStressConcConf(e.GetStrtConc(4000) * 1.001, 4000), 0.0);
    EXPECT_NEAR(e.GetDfcDeConf(0.002, 4000), 0, 1e-6);
    const double h = 1e-9;
    const double slope =
        (e.GetStressConcConf(0.001 + h, 4000) - e.GetStressConcConf(0.001 - h, 4000)) / (2 * h);
    EXPECT_NEAR(e.GetDfcDeConf(0.001, 4000), slope, 1e-3 * slope);
    // A spacing the data check refuses confines nothing instead of dividing by 0.
    e.spacereinftrans = 0;
    e.nreinftrans = 1;
    e.areareinftrans = 0.31;
    e.fystrans = 60000;
    e.FindManderParams();
    EXPECT_DOUBLE_EQ(e.fcc, 4000);
}

TEST(MaterialLaws, ElasticPerfectlyPlasticSteel) {
    TMCEng e = English();
    e.Esreinf = 29000000;
    const double ey = e.GeteyEsSteel(60000, 29000000);
    EXPECT_DOUBLE_EQ(e.GetStressReinf(ey, 60000), 29000000 * ey);
    EXPECT_NEAR(e.GetStressReinf(ey, 60000), 60000, 1e-9);
    // The yield strain, 60000 / 29000000 or about 0.00207, already belongs to the plateau: the
    // stress is continuous there, but the tangent is 0.
    EXPECT_EQ(e.GetDfsDeReinf(ey, 60000), 0.0);
    EXPECT_EQ(e.GetDfsDeReinf(ey * 0.99, 60000), 29000000.0);
    EXPECT_EQ(e.GetStressReinf(-0.01, 60000), -60000.0);
    // Different moduli show which field each law reads. A yield stress of 10 keeps a strain of 1
    // elastic, so the stress equals the modulus.
    e.Essteel = 1;
    e.Escasing = 2;
    EXPECT_EQ(e.GetStressSteelSect(1, 10), 1.0);
    EXPECT_EQ(e.GetStressCasing(1, 10), 2.0);
    EXPECT_EQ(e.GetStressSteel(0, 0.01, 60000), 0.0);
}

TEST(MaterialLaws, StrainHardeningReachesFuAtEsu) {
    TMCEng e = English();
    const double Es = 29000000, fy = 60000;
    // The ultimate stress is given as a ratio to fy, 1.25 * 60000 = 75000, and hardening runs from
    // a strain of 0.0125 to 0.09.
    auto stress = [&](double s) { return e.GetStressReinfHard(Es, s, fy, 1.25, 0.0125, 0.09); };
    auto tangent = [&](double s) { return e.GetDfsDeReinfHard(Es, s, fy, 1.25, 0.0125, 0.09); };
    EXPECT_NEAR(stress(0.0125), 60000, 1e-9);
    EXPECT_NEAR(stress(0.09), 75000, 1e-6);
    EXPECT_EQ(stress(0.2), 75000.0);
    EXPECT_NEAR(stress(-0.09), -75000, 1e-6);
    EXPECT_EQ(stress(0.001), Es * 0.001);
    // Between yield at about 0.00207 and the start of hardening the stress stays at fy.
    EXPECT_EQ(stress(0.005), 60000.0);
    // The law is odd in the strain, so the tangent stays positive in compression too.
    for (double s : {0.02, 0.05, -0.05}) {
        SCOPED_TRACE(s);
        const double h = 1e-7;
        const double slope = (stress(s + h) - stress(s - h)) / (2 * h);
        EXPECT_GT(tangent(s), 0.0);
        EXPECT_NEAR(tangent(s), slope, 1e-4 * slope);
    }
}

TEST(MaterialLaws, StrandLawsByType) {
    TMCEng e = English();
    e.kodestrandtype = 2; // grade 270
    // The linear branch would give 28500000 * 0.0086 = 245100 at the limit and the curve gives
    // 270000 - 40 / (0.0086 - 0.007) = 245000, so a strain exactly at the limit has to take the
    // curve.
    EXPECT_NEAR(e.GetStressStrand(0.0086 * 0.9999, 270000), 28500000 * 0.0086 * 0.9999, 1e-6);
    EXPECT_NEAR(e.GetStressStrand(0.0086, 270000), 270000 - 40 / 0.0016, 1e-6);
    EXPECT_NEAR(e.GetStressStrand(0.01, 270000), 270000 - 40.0 / 0.003, 1e-6);
    EXPECT_NEAR(e.GetStressStrand(-0.01, 270000), -(270000 - 40.0 / 0.003), 1e-6);
    // The derivative of the curve, 40 / (strain - 0.007)^2.
    EXPECT_NEAR(e.GetDfsDeStrand(0.01, 270000), 40.0 / (0.003 * 0.003), 1e-3);
    // Grades 250 and 300 are continuous at their proportional limit.
    e.kodestrandtype = 1;
    EXPECT_NEAR(e.GetStressStrand(0.0076, 250000), 216667, 1);
    // The factor puts the strain just under the limit, on the linear branch: 28500000 * 0.0076 =
    // 216600.
    EXPECT_NEAR(e.GetStressStrand(0.0076 * (1 - 1e-12), 250000), 216600, 1);
    e.kodestrandtype = 3;
    EXPECT_NEAR(e.GetStressStrand(0.0088846, 300000), 253211, 1);
    EXPECT_NEAR(e.GetStressStrand(0.0088846 * (1 - 1e-12), 300000), 253211, 1);
    // Bars and user-defined strands: elastic, then constant.
    e.kodestrandtype = 5;
    // The limit strain is about 0.0056 here, so the strain of 0.01 below lies on the constant
    // part.
    EXPECT_DOUBLE_EQ(e.Gete0Strand(160000), 160000 / 28500000.0);
    EXPECT_EQ(e.GetStressStrand(0.01, 160000), 160000.0);
    e.kodestrandtype = 0;
    // Type 0 takes its modulus from Esstrand: 200000 / 20000000 gives the limit strain 0.01, and
    // half that strain gives half the stress.
    e.Esstrand = 20000000;
    EXPECT_DOUBLE_EQ(e.Gete0Strand(200000), 0.01);
    EXPECT_EQ(e.GetStressStrand(0.005, 200000), 100000.0);
    // The SI modulus of the strand table.
    TMCEng si;
    si.kodeunits = 2;
    // This is 28500000 * 6.89475861501124, the factor of the next line and not the kPaPerPsi of
    // the confinement test.
    EXPECT_NEAR(si.GetEsStrand(1), 196500620.52782032, 1e-6);
    EXPECT_NEAR(si.GetEsStrand2(4, 0), 28500000 * 6.89475861501124, 1e-6);
}

TEST(MaterialLaws, CFCCStrandsRuptureInTensionAndCompression) {
    TMCEng e = English();
    e.kodestrandtype = 9;
    e.kodestrand = 3; // 1x7 10.5
    EXPECT_EQ(e.GetEsStrand2(9, 3), 22480960.0);
    EXPECT_EQ(e.GetEsStrand2(9, 11), 21030570.0);
    EXPECT_EQ(e.GetEsStrand2(9, 8), 19870260.0);
    // The law is linear up to the strength with no plateau. Past a strain of about 0.0133 the
    // strand carries nothing in either direction, and its tangent is 0 as well.
    const double rupture = 300000 / 22480960.0;
    EXPECT_NEAR(e.GetStressStrandCFCC(rupture * 0.999, 300000), 300000 * 0.999, 1e-6);
    EXPECT_EQ(e.GetStressStrandCFCC(rupture * 1.001, 300000), 0.0);
    EXPECT_EQ(e.GetStressStrandCFCC(-rupture * 1.001, 300000), 0.0);
    EXPECT_EQ(e.GetDfsDeStrandCFCC(-rupture * 1.001, 300000), 0.0);
    TMCEng si;
    si.kodeunits = 2;
    EXPECT_EQ(si.GetEsStrand2(9, 10), 127000000.0);
}

} // namespace
