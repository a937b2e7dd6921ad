/*
 * Tests the checks an engine makes on section data before a run: single values, sizes that must
 * fit each other, and the symmetry of bars and strands. Most tests take a passing engine from
 * Valid, change a few members and compare the one message that Fault collects from the fixture's
 * message sink. CheckData works on members set in code, while CheckSectionData first loads them
 * from the section's table row. The symmetry of the layouts also depends on a switch in the shared
 * group data.
 */
#include "NonlinearSectionSupport.h"

#include "model/GrpData.h"
#include "section/NonlinearSectionColumns.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Valid and Fault work as a pair: since the untouched section gives no message, the message after
// a change can be put down to that change alone.
class SectionDataCheck : public TNonlinearSectionTest {
protected:
    // A section of the kind that passes every check.
    static TMCEng Valid(int kind) {
        // Members are filled for concrete and steel kinds alike, so a test may switch isection
        // afterwards. The two adjustments by kind at the end are not repeated then, and such a
        // test has to set those sizes itself.
        TMCEng e;
        e.kodeunits = 1;
        e.sectionnumber = 4;
        e.isection = kind;
        e.nthrust = 1;
        e.fcconc = 4000;
        e.width = 20;
        e.height = 30;
        e.diameter = 36;
        e.Essteel = 29000000;
        e.fysteel = 36000;
        e.diametersteel = 20;
        e.thicknesssteel = 0.5;
        if (kind == nkSteelIH) {
            e.width = 6;
            e.height = 12;
            e.webthick = 0.3;
            e.flangethick = 0.5;
        }
        // These kinds are described by one width, so the height follows it: 20 by 20 instead of 20
        // by 30.
        if (kind == nkSquarePrestressed || kind == nkOctagonalPrestressed)
            e.height = e.width;
        return e;
    }

    // The one message of CheckData(0), or "" when the section passes.
    std::string Fault(const TMCEng& e) {
        // Tests call Fault many times within one fixture, and without this the messages of earlier
        // calls would still be counted.
        Messages.Clear();
        // The argument 0 gives the bare message. With 1 the section number and a request to run
        // again are added, which would break the comparisons with plain texts.
        const bool passed = e.CheckData(0);
        const auto texts = Messages.Texts();
        // The return value and the messages must agree: true with no message, false with one. A
        // check that fails silently, or complains and still passes, is caught here for every case.
        EXPECT_EQ(passed, texts.empty());
        // The check stops at its first fault, so a section with several faults still gives one
        // message.
        EXPECT_LE(texts.size(), 1u);
        return texts.empty() ? "" : texts[0];
    }
};

TEST_F(SectionDataCheck, ValidSectionsPass) {
    for (int kind = 1; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        TMCEng e = Valid(kind);
        // Valid sets no shape type, so the steel shape gets one here before it is checked.
        if (kind == nkSteelShape)
            e.AISCitype = sfW;
        EXPECT_EQ(Fault(e), "");
    }
}

TEST_F(SectionDataCheck, FirstFaultInOrder) {
    // Each case breaks a passing section and names the message expected. Where several members are
    // broken at once, the message also fixes the order of the checks: with 26 thrusts and fc 0 the
    // limit of 25 must be reported, not the concrete strength.
    struct TCase {
        int Kind;
        std::function<void(TMCEng&)> Change;
        const char* Message;
    };
    // Many values lie just past a limit set by Valid. A steel wall of 10.1 takes 20.2 of the
    // diameter 20, a flange of 6.1 takes 12.2 of the height 12, and a cover of 18.5 exceeds the
    // radius 18. With ihsection 1 the flanges lie at the ends of the width, so 3.1 twice is held
    // against 6 and the web against the height. Messages call the engine's x direction Y and its y
    // direction Z, as with the legs of the transverse reinforcement.
    const TCase cases[] = {
        // What the result tables or the record could not read back comes
        // first: the run stops before the model holds it.
        {nkRectangularConcrete, [](TMCEng& e) { e.nthrust = 26, e.fcconc = 0; },
         "Please define at most 25 Thrust Values: the moment-curvature results of a section "
         "hold 25 sets"},
        {nkRoundConcrete, [](TMCEng& e) { e.nreinf = 1001; },
         "Please define at most 1000 Reinforcement Bars: the bar table of a section holds 1000 "
         "rows"},
        {nkOctagonalPrestressed, [](TMCEng& e) { e.nstrand = 1001; },
         "Please define at most 1000 Strands: the strand table of a section holds 1000 rows"},
        {nkRectangularConcrete, [](TMCEng& e) { e.nthrust = 0, e.fcconc = 0, e.width = 0; },
         "Please define at least one Thrust Value"},
        {nkUserEI, [](TMCEng& e) { e.nthrust = 0; }, "Please define at least one Thrust Value"},
        {nkRoundPrestressed, [](TMCEng& e) { e.fcconc = 0; },
         "Please define a positive value for Compressive Strength of Concrete, fc"},
        {nkOctagonalPrestressed, [](TMCEng& e) { e.width = -1; },
         "Please define a positive value for Section Width"},
        {nkRectangularConcrete, [](TMCEng& e) { e.height = 0; },
         "Please define a positive value for Section Height"},
        {nkRoundCased, [](TMCEng& e) { e.diameter = 0; },
         "Please define a positive value for Section Diameter"},
        {nkRoundCased, [](TMCEng& e) { e.diametercasing = -1; },
         "Please define a non negative value for Casing Diameter"},
        {nkRoundCased, [](TMCEng& e) { e.thicknesscasing = -1; },
         "Please define a non negative value for Casing Thickness"},
        {nkRoundCased, [](TMCEng& e) { e.diametercasing = 1, e.thicknesscasing = 0.6; },
         "Please define Casing Diameter at least twice the Casing Thickness"},
        {nkRoundCased, [](TMCEng& e) { e.diametercasing = 30, e.thicknesscasing = 0.5; },
         "Please define Casing Diameter greater than Concrete Diameter"},
        {nkRoundCased, [](TMCEng& e) { e.diametercasing = 36.5, e.thicknesscasing = 0.5; },
         "Please define Casing Diameter minus twice the Casing Thickness equal to Concrete "
         "Diameter"},
        {nkRoundCased,
         [](TMCEng& e) { e.diametercasing = 37, e.thicknesscasing = 0.5, e.Escasing = 0; },
         "Please define a positive value for Modulus of Elasticity of Casing, Es"},
        {nkRoundCased,
         [](TMCEng& e) {
             // The casing has to fit the concrete first: 37 less two walls of 0.5 leaves 36, the
             // concrete diameter. With a modulus above 0 as well, only the yield stress is left to
             // fail.
             e.diametercasing = 37, e.thicknesscasing = 0.5, e.Escasing = 1, e.fycasing = 0;
         },
         "Please define a positive value for Yielding Stress of Casing, fy"},
        {nkSquarePrestressed, [](TMCEng& e) { e.voiddiameter = -1; },
         "Please define a non negative value for Void Diameter"},
        {nkRoundPrestressed, [](TMCEng& e) { e.voiddiameter = 37; },
         "Please define Section Diameter greater than Void Diameter"},
        {nkOctagonalPrestressed, [](TMCEng& e) { e.voiddiameter = 21; },
         "Please define Width greater than Void Diameter"},
        {nkSquarePrestressed, [](TMCEng& e) { e.cornerchamfer = -0.1; },
         "Please define a non negative value for Corner Chamfer"},
        {nkSquarePrestressed, [](TMCEng& e) { e.cornerchamfer = 10.1; },
         "Please define a Corner Chamfer value at most half of Width"},
        {nkSteelShape, [](TMCEng& e) { e.Essteel = 0; },
         "Please define a positive value for Modulus of Elasticity of Steel, Es"},
        {nkRoundCased, [](TMCEng& e) { e.isteel = esPipe, e.fysteel = 0; },
         "Please define a positive value for Yielding Stress of Steel, fy"},
        {nkSteelPipe, [](TMCEng& e) { e.diametersteel = 0; },
         "Please define a positive value for Steel Diameter"},
        {nkSteelPipe, [](TMCEng& e) { e.thicknesssteel = 0; },
         "Please define a positive value for Steel Thickness"},
        {nkSteelPipe, [](TMCEng& e) { e.thicknesssteel = 10.1; },
         "Please define Steel Diameter at least twice the Steel Thickness"},
        {nkSteelIH, [](TMCEng& e) { e.width = 0; },
         "Please define a positive value for Steel Section Width"},
        {nkSteelIH, [](TMCEng& e) { e.height = 0; },
         "Please define a positive value for Steel Section Height"},
        {nkSteelIH, [](TMCEng& e) { e.webthick = 0; },
         "Please define a positive value for Steel Web Thickness"},
        {nkSteelIH, [](TMCEng& e) { e.flangethick = 0; },
         "Please define a positive value for Steel Flange Thickness"},
        {nkSteelIH, [](TMCEng& e) { e.webthick = 7; },
         "Please define Steel Section Width greater than Steel Web Thickness"},
        {nkSteelIH, [](TMCEng& e) { e.flangethick = 6.1; },
         "Please define Steel Section Height greater than twice Steel Flange Thickness"},
        {nkSteelIH, [](TMCEng& e) { e.ihsection = 1, e.flangethick = 3.1; },
         "Please define Steel Section Width greater than twice Steel Flange Thickness"},
        {nkSteelIH, [](TMCEng& e) { e.ihsection = 1, e.webthick = 12.1; },
         "Please define Steel Section Height greater than Steel Web Thickness"},
        {nkRoundCased, [](TMCEng& e) { e.isteel = esPipe, e.diametersteel = 37; },
         "Please define Concrete Diameter greater than Steel Diameter"},
        {nkRoundCased,
         [](TMCEng& e) {
             // The corners decide, not the sides: the diagonal of 20 by 30 is 36.06, just over the
             // concrete diameter of 36, although both sides are smaller.
             e.isteel = esIH, e.width = 20, e.height = 30, e.webthick = 1, e.flangethick = 1;
         },
         "Please define Steel Section inside Concrete Section"},
        {nkRoundCased, [](TMCEng& e) { e.isteel = esShape, e.width = 20, e.height = 30; },
         "Please define Steel Section inside Concrete Section"},
        {nkRoundCased,
         [](TMCEng& e) {
             // A round shape is held against the concrete by its diameter, here 36.5 against 36.
             e.isteel = esShape, e.AISCround = true, e.width = e.height = e.diametersteel = 36.5;
         },
         "Please define Steel Section inside Concrete Section"},
        {nkRectangularConcrete, [](TMCEng& e) { e.kodeconfined = 1; },
         "Please define a positive value for Spacing of Transverse Reinforcement"},
        {nkRectangularConcrete,
         [](TMCEng& e) { e.kodeconfined = 1, e.spacereinftrans = 4, e.nreinftransY = 2; },
         "Please define a positive value for Number Legs Y of Transverse Reinforcement"},
        {nkRectangularConcrete,
         [](TMCEng& e) { e.kodeconfined = 1, e.spacereinftrans = 4, e.nreinftransX = 2; },
         "Please define a positive value for Number Legs Z of Transverse Reinforcement"},
        {nkRoundConcrete,
         [](TMCEng& e) { e.kodeconfined = 1, e.spacereinftrans = 4, e.coverreinf = 18.5; },
         "Please define a Cover of Reinforcement that leaves a Confined Core"},
    };
    for (const TCase& c : cases) {
        // The cases have no names, so a failure is traced by the message it expected.
        SCOPED_TRACE(c.Message);
        // A new engine for each case keeps one case's fault out of the next.
        TMCEng e = Valid(c.Kind);
        c.Change(e);
        EXPECT_EQ(Fault(e), c.Message);
    }
}

TEST_F(SectionDataCheck, LimitsThatPass) {
    // The other side of the limits above, where values that just meet a limit pass: a chamfer of
    // 10 is half the width of 20. A casing without thickness counts as no casing, so its diameter
    // of 99 is not compared with the concrete.
    const std::function<void(TMCEng&)> changes[] = {
        [](TMCEng& e) { e.isection = nkRoundPrestressed, e.voiddiameter = e.diameter; },
        [](TMCEng& e) { e.isection = nkSquarePrestressed, e.height = 20, e.cornerchamfer = 10; },
        [](TMCEng& e) { e.isection = nkRoundCased, e.diametercasing = 99, e.thicknesscasing = 0; },
        [](TMCEng& e) {
            e.isection = nkRoundCased, e.diametercasing = 37, e.thicknesscasing = 0.5,
            e.Escasing = 1, e.fycasing = 1;
        },
        [](TMCEng& e) {
            // Both limits are met exactly: the web is as thick as the width of 1, and two flanges
            // of 1 fill the height of 2.
            e.isection = nkSteelIH, e.width = 1, e.webthick = 1, e.height = 2, e.flangethick = 1;
        },
        [](TMCEng& e) { e.isection = nkRoundConcrete, e.kodeconfined = 1, e.spacereinftrans = 3; },
        [](TMCEng& e) { e.isection = nkSquarePrestressed, e.kodeconfined = 1; },
        // The most a section holds, and counts its kind does not use.
        [](TMCEng& e) { e.nthrust = 25, e.nreinf = 1000; },
        [](TMCEng& e) { e.isection = nkSteelPipe, e.nreinf = 1001, e.nstrand = 1001; },
        // A round shape whose diagonal of width and height exceeds the concrete.
        [](TMCEng& e) {
            // The diagonal would be 42.4 against 36 and fail, but the diameter of 30 fits.
            e.isection = nkRoundCased, e.isteel = esShape, e.AISCround = true,
            e.width = e.height = e.diametersteel = 30;
        },
    };
    int n = 0;
    for (const auto& change : changes) {
        // The lambdas have no text to show, so a failure is traced by its position in the list,
        // counted from 0.
        SCOPED_TRACE(n++);
        // Each change starts from the rectangle and sets the kind itself, which is why the chamfer
        // case also sets the height to 20.
        TMCEng e = Valid(nkRectangularConcrete);
        change(e);
        EXPECT_EQ(Fault(e), "");
    }
}

TEST_F(SectionDataCheck, MessagesOfTheRunCheckNameTheSection) {
    TMCEng e = Valid(nkRectangularConcrete);
    e.fcconc = 0;
    EXPECT_FALSE(e.CheckData(1));
    // The fault, the section and the request to run again arrive as one message, its parts
    // separated by carriage returns. The 4 is the sectionnumber that Valid sets.
    ASSERT_EQ(Messages.Records().size(), 1u);
    EXPECT_EQ(Messages.Records()[0].Kind, TMessageKind::Error);
    EXPECT_EQ(Messages.Texts()[0],
              "Please define a positive value for Compressive Strength of Concrete, fc\rCheck "
              "Section 4\rPlease check input data and run again");
}

TEST_F(SectionDataCheck, CheckSectionDataLoadsTheRowAndNamesIt) {
    SetI(NLCol::isection, nkRoundConcrete);
    SetF(NLCol::Diameter, 0);
    // The engine gets only its units and its section number. The diameter of 0 can reach the check
    // only through the table row, so the message proves that the row was loaded.
    TMCEng engine;
    engine.kodeunits = 1;
    engine.sectionnumber = 1;
    EXPECT_FALSE(engine.CheckSectionData());
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_EQ(Messages.Texts()[0], "Please define a positive value for Section Diameter\rCheck "
                                   "Section 1\rPlease check input data and run again");
    // The same engine is used again and must read the row anew; with the diameter kept from the
    // first call it would still fail. The fields this test does not set must already hold passing
    // values.
    SetF(NLCol::Diameter, 24);
    EXPECT_TRUE(engine.CheckSectionData());
}

TEST_F(SectionDataCheck, SymmetryOfBarsAndStrands) {
    struct TCase {
        std::vector<double> Coordinates;
        bool Symmetric;
    };
    // A coordinate needs a partner of opposite sign: in {-10, 10, 5} the 5 has none. One at zero
    // is its own partner, and 1e-13 is near enough to count as zero.
    const TCase cases[] = {
        {{-10, 10, 0, -5, 5}, true},
        {{-10, 10, 5}, false},
        {{-10, -10, 10, 10}, true},
        {{-10, -10, 10}, false}, // a partner once taken is not offered again
        {{1e-13, 3, -3}, true},
        {{}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Coordinates));
        TMCEng e;
        // The same list serves as x of the bars and y of the strands, with zeros in the other
        // direction. The count must match the length of the lists, and with no bars at all the
        // layout is symmetric.
        e.nreinf = int(c.Coordinates.size());
        e.coordxreinf = c.Coordinates;
        e.coordyreinf.assign(c.Coordinates.size(), 0.0);
        e.nstrand = e.nreinf;
        e.coordystrand = c.Coordinates;
        e.coordxstrand.assign(c.Coordinates.size(), 0.0);
        // The first argument picks the direction, 0 for x and 1 for y; the second picks bars (0)
        // or strands (1). The two calls that look at the zeros must always pass, so a mixed-up
        // direction or table shows in the unsymmetric cases.
        EXPECT_EQ(e.CheckSymmetryReinf(0, 0), c.Symmetric);
        EXPECT_TRUE(e.CheckSymmetryReinf(1, 0));
        EXPECT_EQ(e.CheckSymmetryReinf(1, 1), c.Symmetric);
        EXPECT_TRUE(e.CheckSymmetryReinf(0, 1));
    }
}

TEST_F(SectionDataCheck, UnsymmetricLayoutsFailUnlessTheModelAllowsThem) {
    TMCEng bars = Valid(nkRoundConcrete);
    bars.nreinf = 3;
    // The x values pair up and only the y value 5 lacks its partner, which is reported as the y
    // axis.
    bars.coordxreinf = {-10, 10, 0};
    bars.coordyreinf = {0, 0, 5};
    bars.areabreinf = {1, 1, 1};
    EXPECT_EQ(Fault(bars),
              "Please define the Reinforcement Layout symmetric respect to the y axis");
    // Now x and y are both unbalanced, and the message for x, the z axis, comes first.
    bars.coordxreinf = {-10, 10, 5};
    EXPECT_EQ(Fault(bars),
              "Please define the Reinforcement Layout symmetric respect to the z axis");
    TMCEng strands = Valid(nkSquarePrestressed);
    strands.nstrand = 2;
    strands.coordxstrand = {-4, 4};
    strands.coordystrand = {3, 3};
    EXPECT_EQ(Fault(strands), "Please define the Strand Layout symmetric respect to the y axis");
    // The y values 3 and 3 were unbalanced already. Spoiling x as well changes the message, so
    // strands follow the same order as bars.
    strands.coordxstrand = {-4, 3};
    EXPECT_EQ(Fault(strands), "Please define the Strand Layout symmetric respect to the z axis");
    // Bars of a prestressed section and strands of a reinforced one are not tested.
    TMCEng other = Valid(nkRectangularConcrete);
    other.nstrand = 1;
    other.coordxstrand = {2};
    other.coordystrand = {2};
    EXPECT_EQ(Fault(other), "");

    // The switch belongs to the model, not to an engine, so the same two unsymmetric engines now
    // pass unchanged. TearDown drops the group data, and the switch with it.
    GroupData->KSYMEI = 1;
    EXPECT_EQ(Fault(bars), "");
    EXPECT_EQ(Fault(strands), "");
}

} // namespace
