/*
 * Checks the force, moment and tangent stiffness that a section's concrete, bars, strands and
 * steel give for a chosen strain state, against values worked out by hand. The tests fill the
 * columns of a section through the fixture and load an engine from them; only the hollow ring sets
 * an engine's fields directly. A force routine then gets an axial strain and a curvature,
 * compression being positive. Where mypkode is set, 0 or 2 selects the bending axis, and it must
 * be set before the call. DFDet and DMDet are slopes against axial strain, DFDf and DMDf against
 * curvature.
 */
#include "NonlinearSectionSupport.h"

#include "section/NonlinearSectionColumns.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

using SectionForces = TNonlinearSectionTest;

TEST_F(SectionForces, ZeroStrainCarriesNothingWithTheInitialTangents) {
    TMCEng& e = LoadRectangle(12, 20);
    for (int ikode : {0, 2}) {
        e.mypkode = ikode;
        const TMCFamilyForces concrete = e.CalcForceConc(0, 0, 0);
        EXPECT_EQ(concrete.force, 0);
        EXPECT_EQ(concrete.moment, 0);
        EXPECT_EQ(concrete.maxstress, 0);
        EXPECT_EQ(concrete.comment, "");
        EXPECT_NEAR(concrete.area, 240, 1e-9);
        // A parabola that peaks at fc for the strain e0 starts with the slope 2 * fc / e0. The
        // tangent is therefore far from zero although the stress is zero.
        EXPECT_NEAR(concrete.DFDet, 2 * 4000 / e.GetStr0Conc(4000) * 240, 1e-3);
        const TMCFamilyForces bars = e.CalcForceReinf(0, 0, 0);
        EXPECT_EQ(bars.force, 0);
        EXPECT_EQ(bars.maxstress, 0);
        EXPECT_EQ(bars.comment, "");
        EXPECT_DOUBLE_EQ(bars.DFDet, 4 * 29000000.0);
    }
}

TEST_F(SectionForces, UniformPeakStrainLoadsEveryStripToFc) {
    TMCEng& e = LoadRectangle(12, 20);
    const double e0 = e.GetStr0Conc(4000);
    for (int ikode : {0, 2}) {
        e.mypkode = ikode;
        // Without curvature every level has the strain e0, so all strips reach 4000 and the total
        // is 4000 * 240 = 960000.
        const TMCFamilyForces f = e.CalcForceConc(0, e0, 0);
        EXPECT_NEAR(f.force, 4000.0 * 12 * 20, 1e-6);
        EXPECT_NEAR(f.area, 240, 1e-9);
        EXPECT_NEAR(f.maxstress, 4000, 1e-9);
        // A symmetric section: no moment about level 0.
        EXPECT_NEAR(f.moment, 0, 1e-6);
        EXPECT_NEAR(f.DMDet, 0, 1e-3);
    }
}

TEST_F(SectionForces, DisplacedConcreteCountsNegative) {
    TMCEng& e = LoadRectangle(12, 20);
    // The four bars push out an area of 4. Because it comes back negative, adding it to the gross
    // 240 leaves the net 236.
    const TMCFamilyForces f = e.CalcForceConcReinf(0, 0.001, 0.0001);
    EXPECT_DOUBLE_EQ(f.area, -4.0);
    EXPECT_LT(f.force, 0);
    SetI(NLCol::isection, nkRoundPrestressed);
    SetF(NLCol::Diameter, 24);
    SetStrands({{0.153, 9, 0}, {0.153, -9, 0}, {0.153, 0, 9}});
    TMCEng& p = Load();
    p.mypkode = 0;
    EXPECT_NEAR(p.CalcForceConcStrand(0, 0.001, 0).area, -0.459, 1e-12);
}

TEST_F(SectionForces, MarksAtTheLimitStrains) {
    TMCEng& e = LoadRectangle(12, 20);
    // About 0.00207. The mark is inclusive: reaching this strain gives "Y", while 0.1 percent less
    // gives no mark.
    const double ey = 60000.0 / 29000000.0;
    EXPECT_EQ(e.CalcForceReinf(0, ey, 0).comment, "Y");
    EXPECT_EQ(e.CalcForceReinf(0, ey * 0.999, 0).comment, "");
    // Past yield the stress stays at fy and takes the sign of the strain, negative for tension.
    EXPECT_DOUBLE_EQ(e.CalcForceReinf(0, -ey * 2, 0).maxstress, -60000);
    // Concrete cracks below its cracking strain.
    EXPECT_EQ(e.CalcForceConc(0, 0, 0.0001).comment, "C");
    EXPECT_EQ(e.CalcForceConc(0, 0, 0.000001).comment, "");

    SetI(NLCol::isection, nkRoundPrestressed);
    SetF(NLCol::Diameter, 24);
    SetI(NLCol::kodestrandtype, 2); // grade 270: proportional limit 0.0086
    SetF(NLCol::fustrand, 270000);
    SetStrands({{0.153, 9, 0}, {0.153, -9, 0}});
    TMCEng& p = Load();
    // The limit itself already counts as reached, as with the yield mark of the bars.
    EXPECT_EQ(p.CalcForceStrand(0, 0.0086, 0).comment, "U");
    EXPECT_EQ(p.CalcForceStrand(0, 0.0085, 0).comment, "");
}

TEST_F(SectionForces, SIBarsEnterInMetres) {
    SetI(NLCol::isection, nkRectangularConcrete);
    SetF(NLCol::Width, 600);
    SetF(NLCol::Height, 600);
    SetF(NLCol::Esreinf, 200000000);
    SetF(NLCol::fyreinf, 414000);
    SetBars({{500, 0, 200}});
    TMCEng& si = Load(2);
    si.mypkode = 0;
    const TMCFamilyForces f = si.CalcForceReinf(0, 0.0001, 0);
    // 500 mm2 becomes 0.0005 m2 and 200 mm becomes 0.2 m, so the force is 10, the moment 2 and
    // DFDf 20000.
    EXPECT_NEAR(f.force, 0.0005 * 200000000 * 0.0001, 1e-9);
    EXPECT_NEAR(f.moment, f.force * 0.2, 1e-9);
    EXPECT_NEAR(f.DFDf, 0.0005 * 200000000 * 0.2, 1e-6);
    // The same stored numbers in an English model enter unchanged.
    TMCEng& english = Load(1);
    english.mypkode = 0;
    const TMCFamilyForces g = english.CalcForceReinf(0, 0.0001, 0);
    EXPECT_NEAR(g.DFDf, 500 * 200000000.0 * 200, 1);
}

TEST_F(SectionForces, ASingleBarIsASolidCircleAtTheOrigin) {
    SetI(NLCol::isection, nkRoundConcrete);
    SetF(NLCol::Diameter, 24);
    SetF(NLCol::diamreinf, 2);
    SetBars({{3.14, 5, 5}});
    TMCEng& e = Load();
    e.mypkode = 0;
    // The first argument selects the shape: 3 is the solid bar of diameter 2, while 2, in the next
    // test, is the hollow ring.
    const TMCFamilyForces bar = e.CalcForceSteelPipeRow(3, 0, 0.0001, 0);
    EXPECT_NEAR(bar.DFDet / 29000000, kPi, kPi * 0.005);
    // The bar was entered at 5, 5; a first moment of zero shows that the circle is integrated
    // about its own centre.
    EXPECT_NEAR(bar.DFDf, 0, 1e-3);
    // The concrete it displaces is taken at its entered position.
    const TMCFamilyForces displaced = e.CalcForceConcReinf(0, 0.0001, 0);
    EXPECT_NEAR(displaced.DFDf / displaced.DFDet, 5, 1e-12);
}

TEST_F(SectionForces, RingsAndPlateShapesIntegrateTheirArea) {
    Engine = std::make_unique<TMCEng>();
    TMCEng& e = *Engine;
    e.kodeunits = 1;
    e.Essteel = 29000000;
    e.fysteel = 36000;
    e.diametersteel = 12;
    e.thicknesssteel = 0.5;
    const TMCFamilyForces ring = e.CalcForceSteelPipeRow(2, 0, 0.0001, 0);
    // The inner diameter is 12 - 2 * 0.5 = 11, hence 144 - 121. Strips only approximate a circle,
    // so half a percent is allowed.
    const double ringArea = kPi / 4 * (144 - 121);
    EXPECT_NEAR(ring.DFDet / 29000000, ringArea, ringArea * 0.005);

    SetI(NLCol::isection, nkSteelIH);
    SetF(NLCol::Width, 6);
    SetF(NLCol::Height, 12);
    SetF(NLCol::FlangeThick, 0.5);
    SetF(NLCol::WebThick, 0.3);
    TMCEng& ih = Load();
    const double area = 2 * 6 * 0.5 + 11 * 0.3;
    // The enclosing 6 by 12 rectangle less the two side openings, together 5.7 wide and 11 high:
    // about 231.8. The weak axis adds up the plates instead, about 18.02.
    const double strongInertia = (6 * 1728 - 5.7 * 1331) / 12;
    const double weakInertia = (2 * 0.5 * 216 + 11 * 0.027) / 12;
    for (int ikode : {0, 2}) {
        SCOPED_TRACE(ikode);
        ih.mypkode = ikode;
        const TMCFamilyForces f = ih.CalcForceSteelSection(0, 0.0001, 0);
        // The strips are zoned so that none straddles a plate's face: about
        // either axis only the strips' own inertia is left out.
        EXPECT_NEAR(f.DFDet / 29000000, area, area * 1e-9);
        const double inertia = ikode == 0 ? strongInertia : weakInertia;
        EXPECT_NEAR(f.DMDf / 29000000, inertia, inertia * 0.002);
        EXPECT_NEAR(f.DFDf, 0, 1e-3 * f.DFDet);
    }
}

TEST_F(SectionForces, AChannelIsIntegratedOverItsOwnLevels) {
    SetI(NLCol::isection, nkSteelShape);
    SetS(NLCol::AISCName, "C10X30");
    TMCEng& e = Load();
    // The tabulated area below means nothing unless the shape was found by its name.
    ASSERT_TRUE(Loaded);
    for (int ikode : {0, 2}) {
        SCOPED_TRACE(ikode);
        e.mypkode = ikode;
        const TMCFamilyForces f = e.CalcForceSteelSection(0, 0.0001, 0);
        EXPECT_NEAR(f.DFDet / e.Essteel, 8.81, 8.81 * 0.03);
        // About its centroid the first moment of area vanishes.
        EXPECT_NEAR(f.DFDf / f.DFDet, 0, 0.05);
    }
}

TEST_F(SectionForces, AxialCapacities) {
    TMCEng& e = LoadRectangle(12, 20);
    // Concrete counts only outside the bars, 240 - 4 = 236, giving 802400 + 240000 = 1042400. In
    // tension the bars act alone.
    EXPECT_NEAR(e.GetCompressionCapacity(), 0.85 * 4000 * 236 + 4 * 60000, 1e-6);
    EXPECT_NEAR(e.GetTensionCapacity(), -4 * 60000, 1e-9);
    Pipe(12, 0.5);
    TMCEng& pipe = Load();
    const double area = kPi / 4 * (144 - 121);
    EXPECT_NEAR(pipe.GetCompressionCapacity(), area * 36000, 1e-6);
    EXPECT_NEAR(pipe.GetTensionCapacity(), -area * 36000, 1e-6);
    SetI(NLCol::isection, nkRoundPrestressed);
    SetF(NLCol::Diameter, 24);
    SetF(NLCol::initforce, 100000);
    SetStrands({{0.5, 9, 0}, {0.5, -9, 0}});
    TMCEng& p = Load();
    // The two strands total 1, which is taken off the circle of radius 12 here and multiplies
    // 250000 in tension below.
    EXPECT_NEAR(p.GetCompressionCapacity(), 0.85 * 4000 * (kPi * 144 - 1) - 60000, 1e-6);
    EXPECT_NEAR(p.GetTensionCapacity(), -1 * 250000, 1e-9);
    SetI(NLCol::isection, nkUserEI);
    EXPECT_EQ(Load().GetCompressionCapacity(), 0);
}

} // namespace
