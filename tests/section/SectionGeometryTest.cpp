/*
 * Checks the outline geometry of a section: its width or height at a level, its extreme levels and
 * strains, and the areas of its concrete, steel, bars and casing. The tests set the engine's
 * fields directly, without loading a model, and compare with closed formulas. Levels are measured
 * from the middle, or from the centroid for tees and channels, and a level outside the outline
 * gives zero. With kodeunits 2 the dimensions are entered in millimetres while the levels, lengths
 * and areas of the section queries are in metres, so a test must keep the two apart.
 */
#include "section/MCEngine.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.141592653589793;

// Returns an engine with only the units and the kind set. Each test fills in the dimensions its
// queries need, so a dimension that is left out keeps the engine's initial value.
TMCEng Section(int kind, int kodeunits = 1) {
    TMCEng e;
    e.kodeunits = kodeunits;
    e.isection = kind;
    return e;
}

TEST(SectionGeometry, WidthsOfSingleOutlines) {
    TMCEng square = Section(nkSquarePrestressed);
    square.width = square.height = 20;
    // The chamfer cuts 2 off each corner, so the width shrinks only beyond level 8: 20 there, 18
    // at 9 and 16 at the edge.
    square.cornerchamfer = 2;
    TMCEng octagon = Section(nkOctagonalPrestressed);
    octagon.width = octagon.height = 20;
    TMCEng ih = Section(nkSteelIH);
    // The flanges reach from 5.5 to 6 on both sides of the middle. The cases at 5.5 and -5.5 fix
    // who owns the boundary: the upper inner face belongs to the web (0.3), the lower one to the
    // flange (6).
    ih.height = 12;
    ih.flangethick = 0.5;
    ih.webthick = 0.3;
    ih.width = 6;
    TMCEng h = ih;
    // Same plates turned by a quarter: the web now lies level across the width of 6 and the
    // flanges stand upright, 12 high, at its ends.
    h.ihsection = 1;
    TMCEng plain = Section(nkRoundConcrete);

    struct TCase {
        const char* Name;
        std::function<double()> Width;
        double Expected;
    };
    // The lambdas hold references to the engines above and run only in the loop below, so a change
    // to an engine after this table would alter the results of its cases.
    const TCase cases[] = {
        {"circle at its edge", [&] { return plain.GetWidthRound(5, 10); }, 0},
        {"circle beyond its edge", [&] { return plain.GetWidthRound(-6, 10); }, 0},
        {"circle at its centre", [&] { return plain.GetWidthRound(0, 10); }, 10},
        {"circle at 3", [&] { return plain.GetWidthRound(3, 10); }, 8},
        {"chamfered square at +10", [&] { return square.GetWidthSquare(10); }, 16},
        {"chamfered square at -10", [&] { return square.GetWidthSquare(-10); }, 16},
        {"chamfered square at 8", [&] { return square.GetWidthSquare(8); }, 20},
        {"chamfered square at -9", [&] { return square.GetHeightSquare(-9); }, 18},
        {"octagon at its edge", [&] { return octagon.GetWidthOctogon(10); }, 8.284271247},
        {"octagon at its centre", [&] { return octagon.GetHeightOctogon(0); }, 20},
        {"I flange", [&] { return ih.GetWidthIH(5.9); }, 6},
        {"I web at the flange's inner face", [&] { return ih.GetWidthIH(5.5); }, 0.3},
        {"I below the web's top", [&] { return ih.GetWidthIH(-5.5); }, 6},
        {"I outside", [&] { return ih.GetWidthIH(6.1); }, 0},
        {"I across the web", [&] { return ih.GetHeightIH(0.1); }, 12},
        {"I across the flanges", [&] { return ih.GetHeightIH(2); }, 1},
        {"H web", [&] { return h.GetWidthIH(0.1); }, 6},
        {"H flanges", [&] { return h.GetWidthIH(3); }, 1},
        {"H across the web", [&] { return h.GetHeightIH(0); }, 0.3},
        {"H across a flange", [&] { return h.GetHeightIH(2.8); }, 12},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(c.Width(), c.Expected, 1e-9) << c.Name;
}

TEST(SectionGeometry, ConcreteWidthOfCasedSectionsLessTheirSteel) {
    TMCEng e = Section(nkRoundCased);
    e.diameter = 36;
    e.diametersteel = 20;
    e.thicknesssteel = 1;
    e.isteel = esPipe;
    // The empty pipe takes its whole outer diameter out of the concrete, leaving 16. Once filled,
    // its inner 20 - 2 * 1 = 18 counts again, giving 34.
    EXPECT_DOUBLE_EQ(e.GetWidthSection(0), 36 - 20);
    EXPECT_DOUBLE_EQ(e.GetNetWidthSection(0), 20);
    e.ifillcore = 1;
    EXPECT_DOUBLE_EQ(e.GetWidthSection(0), 36 - 20 + 18);
    EXPECT_DOUBLE_EQ(e.GetHeightSection(0), 36 - 20 + 18);
    // An embedded rectangular tube, filled: the hollow between its walls is
    // concrete again.
    e.isteel = esShape;
    e.AISCitype = sfHSS;
    e.width = 8;
    e.height = 12;
    e.webthick = e.flangethick = 0.5;
    e.ifillcore = 0;
    EXPECT_DOUBLE_EQ(e.GetWidthSection(0), 36 - 1);
    // Level 5.9 is inside the tube's upper flange, which spans 5.5 to 6, so its full width of 8
    // comes off the circle's chord.
    EXPECT_DOUBLE_EQ(e.GetWidthSection(5.9), 2 * std::sqrt(18.0 * 18 - 5.9 * 5.9) - 8);
    e.ifillcore = 1;
    EXPECT_DOUBLE_EQ(e.GetWidthSection(0), 36 - 1 + 7);
    EXPECT_DOUBLE_EQ(e.GetHeightSection(0), 36 - 1 + 11);
}

TEST(SectionGeometry, IntegrationUnitIsMetresInSI) {
    TMCEng e = Section(nkRectangularConcrete, 2);
    e.width = 400;
    e.height = 600;
    e.widthm = 400;
    e.heightm = 600;
    e.coverreinf = 50;
    e.SetMaxs();
    // The half height is 0.3, so 0.29 is still inside. A level taken as millimetres would be near
    // the middle in all four cases.
    for (double level : {-0.29, 0.0, 0.1, 0.29})
        EXPECT_DOUBLE_EQ(e.GetLengthSection(0, level), 0.4) << level;
    // Codes 0 and 1 measure depth along the height, 2 and 3 along the width. At code 2 the length
    // across is therefore the height, 0.6.
    EXPECT_DOUBLE_EQ(e.GetLengthSection(2, 0.1), 0.6);
    // The confined core lies inside the cover of 50 on every side: 400 - 100 = 300 wide and
    // reaching 0.25 from the middle, so level 0.26 is already outside.
    EXPECT_DOUBLE_EQ(e.GetLengthSectionConf(0, 0.2), 0.3);
    EXPECT_DOUBLE_EQ(e.GetLengthSectionConf(0, 0.26), 0.0);
    EXPECT_DOUBLE_EQ(e.Getdepth(0), 0.6);
    EXPECT_DOUBLE_EQ(e.Getdepth(3), 0.4);
    EXPECT_DOUBLE_EQ(e.Getdepthmax(1), 0.3);
    EXPECT_DOUBLE_EQ(e.Getdepthmin(2), -0.2);
    // Edge strain is the centre strain plus curvature times level: 0.001 + 0.01 * 0.3. Getecg goes
    // the other way, from the top strain 0.004 back to the centre's 0.001.
    EXPECT_DOUBLE_EQ(e.Getetop(0, 0.001, 0.01), 0.001 + 0.003);
    EXPECT_DOUBLE_EQ(e.Getebot(0, 0.001, 0.01), 0.001 - 0.003);
    EXPECT_DOUBLE_EQ(e.Getecg(0, 0.004, 0.01), 0.001);
    EXPECT_DOUBLE_EQ(e.Getetopconf(0, 0, 0.01), 0.01 * 0.25);
    // About the other axis the core ends at 0.2 - 0.05 = 0.15 below the middle.
    EXPECT_DOUBLE_EQ(e.Getebotconf(2, 0, 0.01), 0.01 * -0.15);
    EXPECT_DOUBLE_EQ(e.GetGrossAreaSection(), 0.24);
    EXPECT_DOUBLE_EQ(e.GetDepthIH(2), 0.4);
}

TEST(SectionGeometry, AreasByKindAreConvertedOnceInSI) {
    for (int units : {1, 2}) {
        SCOPED_TRACE(units);
        // Square millimetres to square metres. Applying the factor twice would make the areas a
        // million times too small, far outside the tolerances used here.
        const double toSquareMetres = units == 2 ? 1e-6 : 1.0;
        TMCEng e = Section(nkRoundCased, units);
        e.diameter = 1000;
        e.diametersteel = 500;
        e.thicknesssteel = 20;
        e.isteel = esPipe;
        e.nreinf = 2;
        e.areabreinf = {500, 700};
        const double pipeCircle = kPi * 500 * 500 / 4;
        for (int fill : {0, 1}) {
            e.ifillcore = fill;
            EXPECT_NEAR(e.GetAreaSection(),
                        (kPi * 1000 * 1000 / 4 - pipeCircle - 1200) * toSquareMetres, 1e-9);
        }
        EXPECT_NEAR(e.GetAreaSectionSteel(), kPi / 4 * (500 * 500 - 460 * 460) * toSquareMetres,
                    1e-9);
        EXPECT_NEAR(e.GetAreaSectionReinf(), 1200 * toSquareMetres, 1e-12);
        // With a casing and an embedded I section.
        e.diametercasing = 1040;
        e.thicknesscasing = 20;
        e.isteel = esIH;
        e.width = 300;
        e.height = 400;
        e.webthick = 10;
        e.flangethick = 20;
        // The enclosing rectangle less the openings beside the web: 120000 - 290 * 360 = 15600.
        const double ih = 300 * 400 - (300 - 10) * (400 - 40);
        const double casing = kPi / 4 * (1040.0 * 1040 - 1000.0 * 1000);
        EXPECT_NEAR(e.GetAreaSectionSteel(), ih * toSquareMetres, 1e-9);
        EXPECT_NEAR(e.GetAreaSectionCasing(), casing * toSquareMetres, 1e-9);
        EXPECT_NEAR(e.GetAreaSection(),
                    (kPi * 1040 * 1040 / 4 - ih - 1200 - casing) * toSquareMetres, 1e-9);
    }
    TMCEng h = Section(nkSteelIH);
    h.ihsection = 1;
    h.width = 12;
    h.height = 10;
    h.webthick = 0.5;
    h.flangethick = 1;
    // In the turned position the flanges run along the height of 10, and the web spans what they
    // leave of the width, 12 - 2 * 1 = 10. The total is 25.
    EXPECT_DOUBLE_EQ(h.GetGrossAreaSection(), 2 * 1 * 10 + 10 * 0.5);
    TMCEng octagon = Section(nkOctagonalPrestressed);
    octagon.width = 20;
    octagon.nstrand = 1;
    octagon.areabstrand = {0.5};
    const double side = 20 / (std::sqrt(2.0) + 1);
    // Only the width was set, so the area has to follow from it alone: a side of about 8.28 gives
    // about 331.4.
    EXPECT_NEAR(octagon.GetGrossAreaSection(), 2 * (1 + std::sqrt(2.0)) * side * side, 1e-9);
    EXPECT_NEAR(octagon.GetAreaSection(), octagon.GetGrossAreaSection() - 0.5, 1e-12);
    TMCEng square = Section(nkSquarePrestressed);
    square.width = 20;
    square.cornerchamfer = 2;
    square.voiddiameter = 10;
    // Each chamfer removes a triangle of 2 * 2 / 2 = 2, together 8, and the void of diameter 10
    // removes 25 pi.
    EXPECT_NEAR(square.GetGrossAreaSection(), 400 - 8 - kPi * 25, 1e-9);
}

TEST(SectionGeometry, DatabaseShapeWidthsFollowTheirFamily) {
    TMCEng w = Section(nkSteelShape);
    w.AISCitype = sfW;
    w.width = 10;
    w.height = 20;
    w.webthick = 0.5;
    w.flangethick = 1;
    EXPECT_DOUBLE_EQ(w.GetWidthAISC(9.5), 10);
    // The flange's inner face, at 10 - 1 = 9, already counts as web.
    EXPECT_DOUBLE_EQ(w.GetWidthAISC(9), 0.5);
    EXPECT_DOUBLE_EQ(w.GetWidthAISC(10.1), 0);
    EXPECT_DOUBLE_EQ(w.GetHeightAISC(0.2), 20);
    EXPECT_DOUBLE_EQ(w.GetHeightAISC(3), 2);
    // A tee about its centroid: flange at the top, stem below.
    TMCEng t = w;
    t.AISCitype = sfWT;
    // The stem ends 3 below the centroid and the top is at 20 - 3 = 17, so the flange covers 16 to
    // 17 and both -3.5 and 17.5 are outside.
    t.yc = 3;
    EXPECT_DOUBLE_EQ(t.GetWidthAISC(-2.9), 0.5);
    EXPECT_DOUBLE_EQ(t.GetWidthAISC(16.5), 10);
    EXPECT_DOUBLE_EQ(t.GetWidthAISC(17.5), 0);
    EXPECT_DOUBLE_EQ(t.GetWidthAISC(-3.5), 0);
    // A channel: its web at -xc.
    TMCEng c = w;
    c.AISCitype = sfC;
    c.width = 3;
    // The outline runs from -0.6 to 3 - 0.6 = 2.4. At -0.5 the cut passes through the web and
    // finds the full height; at 2.3 it meets only the two flanges of 1.
    c.xc = 0.6;
    EXPECT_DOUBLE_EQ(c.GetHeightAISC(-0.5), 20);
    EXPECT_DOUBLE_EQ(c.GetHeightAISC(2.3), 2);
    EXPECT_DOUBLE_EQ(c.GetHeightAISC(2.5), 0);
    // A round tube is a circle.
    TMCEng pipe = Section(nkSteelShape);
    pipe.AISCitype = sfPIPE;
    pipe.AISCround = true;
    pipe.diametersteel = 10;
    EXPECT_DOUBLE_EQ(pipe.GetWidthAISC(3), 8);
    // A rectangular tube: two walls between the flanges.
    TMCEng tube = w;
    tube.AISCitype = sfHSS;
    EXPECT_DOUBLE_EQ(tube.GetWidthAISC(0), 1);
    EXPECT_DOUBLE_EQ(tube.GetHeightAISC(0), 2);
    // The side wall covers 4.5 to 5, so a cut at 4.9 runs through it over the full height.
    EXPECT_DOUBLE_EQ(tube.GetHeightAISC(4.9), 20);
}

} // namespace
