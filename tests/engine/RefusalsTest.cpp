// What the engine does not model gets status 9 and a note that says why;
// it never computes numbers for it.

#include "EngineTestModel.h"
#include "model/LoadTableColumns.h"
#include "model/RunRefusals.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TRefusal {
    const char* Name;
    std::function<void(TEngineTestModel&)> Change;
    const char* Reason;
    // Where the check before a run sends the user; empty for what only the
    // run itself finds.
    const char* Place;
};

TMainTables& Tables() {
    return MainTables();
}

TGridTable& Nested(TGridTable& table, int col, int row) {
    TGridTable* nested = table.GetDataValue(col, row);
    EXPECT_NE(nested, nullptr);
    return *nested;
}

const TRefusal kRefusals[] = {
    {"FlexibleCap", [](TEngineTestModel& m) { m.Model().FLEXCAP = 1; }, "flexible pile cap",
     "Options > Pile-Cap Type"},
    {"EmbeddedCap", [](TEngineTestModel& m) { m.Model().KCAP = 1; }, "embedded in the soil",
     "Data > Pile-Cap Options"},
    {"GeneratedGroupFactors", [](TEngineTestModel& m) { m.Model().IFA = 1; },
     "generated from the cap's movement in the analysis",
     "Options > Reduction Factors for Lateral Loads ..."},
    {"MassiveRock", [](TEngineTestModel& m) { m.SetSoil(50.0, 50.0, 14); },
     "p-y curves are not available", "Data > Soil Layers"},
    // An elastic subgrade has no estimate of its modulus; the soil's own
    // checks find it when the run builds the curves.
    {"NoSubgradeModulus", [](TEngineTestModel& m) { m.SetSoil(0.0, 0.0); },
     "soil layer 1 (Elastic Subgrade)", ""},
    // A user p-y layer with no set named for the pile.
    {"UserPyLayerWithoutSet", [](TEngineTestModel& m) { m.SetSoil(50.0, 50.0, 18); },
     "soil of pile 1 cannot be built", ""},
    // The user's axial and torque curves hold a pile by its head; a set
    // that is not there is found when the run builds the pile's soil.
    {"MissingUserAxialCurves",
     [](TEngineTestModel& m) {
         m.Model().KAX = 1;
         Tables().LDSetData1->SetRowCount(0);
         Tables().PileGroup3D->SetIntValue(4, 0, 1);
     },
     "set 1 of axial load-displacement curves, which does not exist", ""},
    // Nonlinear bending from curves the section does not have.
    {"NonlinearSectionWithoutCurves",
     [](TEngineTestModel& m) {
         m.Model().KNLEI = 1;
         Tables().Sections->SetIntValue(44, 0, 1);
     },
     "section 1 has no computed moment-curvature curve for bending about z-z", ""},
    {"TaperedSection", [](TEngineTestModel&) { Tables().Sections->SetIntValue(20, 0, 1); },
     "tapered", "Data > Pile Cross Sections"},
    {"NegativeDiameter",
     [](TEngineTestModel&) { Tables().Sections->SetFloatValue(3, 0, -16.0); },
     "negative dimension", "Data > Pile Cross Sections"},
    {"NegativeModulus",
     [](TEngineTestModel&) { Tables().Sections->SetFloatValue(38, 0, -29.0e6); },
     "negative dimension or modulus", "Data > Pile Cross Sections"},
    {"ZeroLength", [](TEngineTestModel&) { Tables().PileType->SetFloatValue(2, 0, 0.0); },
     "has no length", "Data > Pile Properties"},
    {"NegativeLength", [](TEngineTestModel&) { Tables().PileType->SetFloatValue(2, 0, -60.0); },
     "has no length", "Data > Pile Properties"},
    {"MissingProperty", [](TEngineTestModel&) { Tables().PileGroup3D->SetIntValue(2, 0, 4); },
     "pile property that does not exist", "Data > Pile Group Properties"},
    {"MissingSection",
     [](TEngineTestModel&) { Nested(*Tables().PileType, 0, 0).SetIntValue(2, 0, 3); },
     "cross section that does not exist", "Data > Pile Properties"},
    {"SectionsShort",
     [](TEngineTestModel&) { Nested(*Tables().PileType, 0, 0).SetFloatValue(1, 0, 30.0); },
     "do not cover its whole length", "Data > Pile Properties"},
    {"LayerUpsideDown",
     [](TEngineTestModel&) { Tables().NewerSoilLayer->SetFloatValue(2, 0, -5.0); },
     "bottom above its top", "Data > Soil Layers"},
    {"NegativeHeadSpring",
     [](TEngineTestModel&) {
         Tables().PileGroup3D->SetIntValue(0, 1, 3);
         Tables().PileGroup3D->SetFloatValue(6, 1, -1.0e6);
     },
     "negative rotational spring", "Data > Pile Group Properties"},
    {"AnalysisMode", [](TEngineTestModel& m) { m.Model().K2D3D = 4; },
     "neither two- nor three-dimensional", "Options > Analysis Mode"},
    {"MissingUserTorqueCurves",
     [](TEngineTestModel& m) {
         m.Model().KTM = 1;
         Tables().TRSetData1->SetRowCount(0);
         Tables().PileGroup3D->SetIntValue(5, 0, 1);
     },
     "set 1 of torque-rotation curves, which does not exist", ""},
    {"BadMultiplier",
     [](TEngineTestModel& m) {
         m.Model().IFA = 2;
         for (int row : {0, 1})
             for (int c = 8; c <= 11; ++c)
                 Tables().PileGroup3D->SetFloatValue(c, row, 1.0);
         Tables().PileGroup3D->SetFloatValue(9, 0, 0.0);
     },
     "y-multiplier that is not positive", "Data > Pile Group Properties"},
    {"NoSoil", [](TEngineTestModel& m) { m.Model().NSOILLY = 0; }, "no soil layers",
     "Data > Soil Layers"},
    {"NoPiles", [](TEngineTestModel& m) { m.Model().NPILEST = 0; }, "no piles",
     "Data > Pile Group Properties"},
    {"ElastoPlasticSectionWithoutCapacity",
     [](TEngineTestModel&) { Tables().Sections->SetIntValue(19, 0, 1); },
     "elasto-plastic without a moment capacity", ""},
    {"NoInertia", [](TEngineTestModel&) { Tables().Sections->SetFloatValue(13, 0, 0.0); },
     "no Young's modulus, area or moment of inertia", "Data > Pile Cross Sections"},
    {"DistributedLoads", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::DistLoadNumber, 1); },
     "distributed loads along piles", "Data > Loading"},
    {"SoilMovement", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::SoilMoveNumber, 1); },
     "soil movements", "Data > Loading"},
    {"Cyclic", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::Cyclic, 0); },
     "cyclic degradation", "Data > Loading"},
    {"RunNo", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::RunAnalysis, 1); },
     "Run Analysis? no", ""},
    // A pile is sized by its increments; a count beyond the properties' own
    // bound would allocate without end.
    {"IncrementsBeyondTheirBound",
     [](TEngineTestModel&) { Tables().PileType->SetIntValue(1, 0, 2147483647); },
     "more than 200 increments", "Data > Pile Properties"},
    {"UnstableCap",
     [](TEngineTestModel&) {
         Tables().PileGroup3D->SetRowCount(1);
         Tables().Pile3Dxyzt->SetRowCount(1);
         Tables().PileGroup3D->SetIntValue(0, 0, 1);
         Tables().PileGroup3D->SetIntValue(1, 0, 1);
     },
     "no stiffness against rotation", ""},
};

// Options the engine analyses: with each the model of the table above is
// listed by no check and its case is analysed.
struct TAnalysedOption {
    const char* Name;
    std::function<void(TEngineTestModel&)> Change;
};

const TAnalysedOption kAnalysedOptions[] = {
    {"BatterAdjustment",
     [](TEngineTestModel& m) {
         m.Model().IBATT = 1;
         Tables().Pile3Dxyzt->SetFloatValue(4, 1, 80.0);
     }},
    {"LayeringCorrection",
     [](TEngineTestModel& m) {
         // Soft clay over sand: both limited in resistance.
         m.Model().ILAYERING = 1;
         m.Model().NSOILLY = 2;
         TGridTable& layers = *Tables().NewerSoilLayer;
         layers.SetRowCount(2);
         layers.SetIntValue(0, 0, 1);
         layers.SetFloatValue(2, 0, 20.0);
         layers.SetIntValue(0, 1, 7);
         layers.SetFloatValue(1, 1, 20.0);
         layers.SetFloatValue(2, 1, 10000.0);
         Nested(layers, 3, 1).SetRowCount(2);
         for (int row : {0, 1}) {
             TGridTable& clay = Nested(layers, 3, 0);
             clay.SetFloatValue(0, row, 50.0);
             clay.SetFloatValue(1, row, 500.0);
             TGridTable& sand = Nested(layers, 3, 1);
             sand.SetFloatValue(0, row, 60.0);
             sand.SetFloatValue(2, row, 35.0);
             sand.SetFloatValue(3, row, 100.0);
         }
     }},
    {"AxialReduction",
     [](TEngineTestModel& m) {
         m.Model().RFAL = 1;
         Tables().PileGroup3D->SetFloatValue(12, 0, 0.8);
     }},
    {"DepthReduction",
     [](TEngineTestModel& m) {
         m.Model().IFAD = 1;
         Tables().PileGroup3D->SetIntValue(13, 1, 1);
     }},
    {"GroupFactorsFromTheReferenceMovement",
     [](TEngineTestModel& m) {
         m.Model().IFA = 3;
         m.Model().IFADY = 1.0;
     }},
};

void PrintTo(const TAnalysedOption& o, std::ostream* os) {
    *os << o.Name;
}

void PrintTo(const TRefusal& r, std::ostream* os) {
    *os << r.Name;
}

// Two fixed vertical piles under a lateral load, then the change.
class EngineRefusals : public ::testing::TestWithParam<TRefusal> {};

// Two fixed vertical piles, 6 apart, and a case of lateral load.
int TwoPileModel(TEngineTestModel& model) {
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, 60);
    model.SetSoil(100.0, 100.0);
    TEngineTestModel::TPile pile;
    pile.Y = -3.0;
    model.AddPile(pile);
    pile.Y = 3.0;
    model.AddPile(pile);
    const int c = model.AddCase("Lateral");
    model.AddLoad(c, {1.0e5, 2.0e4, 0, 0, 0, 0}, {0, 0, 0});
    model.Model().NPILEST = 2;
    return c;
}

TEST_P(EngineRefusals, GiveStatusNineWithTheReason) {
    TEngineTestModel model(true);
    const int c = TwoPileModel(model);
    GetParam().Change(model);
    const std::vector<TRunRefusal> listed = RunRefusals(model.Model(), Tables());
    TTestRun run(model.Analysis());
    const TCaseOutcome& outcome = run.Case(c);
    EXPECT_EQ(outcome.Status, RunStatus::NotPerformed);
    EXPECT_NE(outcome.Note.find(GetParam().Reason), std::string::npos) << outcome.Note;
    EXPECT_TRUE(outcome.Steps.empty());
    // The check before a run lists the same reason, with where it is
    // changed, and nothing the run itself decides.
    const std::string place = GetParam().Place;
    if (place.empty()) {
        EXPECT_TRUE(listed.empty()) << RefusalLine(listed.front());
        return;
    }
    ASSERT_EQ(listed.size(), 1u) << RefusalLine(listed.front());
    EXPECT_NE(listed[0].Reason.find(GetParam().Reason), std::string::npos) << listed[0].Reason;
    EXPECT_EQ(listed[0].Place, place);
    EXPECT_NE(outcome.Note.find(listed[0].Reason), std::string::npos) << outcome.Note;
}

// A combination's own rules and a stiffness that asks for what is not
// modelled: the check lists them for their combination and case, the run
// refuses only them.
TEST(EngineRefusals, CombinationsAndStiffnessRefusedByTheirRules) {
    TEngineTestModel model(true);
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, 60);
    model.SetSoil(100.0, 100.0);
    model.AddPile({});
    TEngineTestModel::TPile second;
    second.Y = 4.0;
    second.Z = 4.0;
    model.AddPile(second);
    const int c = model.AddCase("Lateral");
    model.AddLoad(c, {1.0e4, 2.0e4, 0, 0, 0, 0}, {0, 0, 0});
    // Elastic springs (code 12 + 1 factor) with the axial-force effects.
    TGridTable& cases = *Tables().LoadCases;
    cases.SetIntValue(CaseCol::FoundStiffNumber, 0, 13);
    TGridTable& stiffness = Nested(cases, CaseCol::FoundStiff, 0);
    stiffness.SetRowCount(13);
    stiffness.SetFloatValue(0, 0, 1.0);
    stiffness.SetFloatValue(0, 11, 1.0);
    const int missing = model.AddComb({{c, 1.0}, {7, 1.0}});
    const int cyclic = model.AddComb({{c, 1.0}});
    Tables().LoadComb->SetIntValue(CombCol::Cyclic, cyclic - 1, 0);
    const int empty = model.AddComb({{0, 1.0}});
    const std::vector<TRunRefusal> listed = RunRefusals(model.Model(), Tables());
    using TScope = TRunRefusal::TScope;
    EXPECT_EQ(JoinedReasons(listed, TScope::Model), "");
    EXPECT_EQ(JoinedReasons(listed, TScope::LoadCase, c), "");
    const std::string stiff = JoinedReasons(listed, TScope::CaseStiffness, c);
    EXPECT_NE(stiff.find("effect of the axial force"), std::string::npos) << stiff;
    TTestRun run(model.Analysis());
    const TCaseOutcome& outcome = run.Case(c);
    EXPECT_EQ(outcome.Status, RunStatus::Analysed) << outcome.Note;
    EXPECT_EQ(outcome.Stiffness.Status, RunStatus::NotPerformed);
    EXPECT_EQ(outcome.Stiffness.Note, stiff);
    const auto& combs = run.Analysis.Outcome().Combs;
    const struct {
        int Comb;
        const char* Reason;
    } expected[] = {{missing, "load case 7, which does not exist"},
                    {cyclic, "cyclic degradation"},
                    {empty, "it has no load cases"}};
    for (const auto& [comb, reason] : expected) {
        const std::string rule = JoinedReasons(listed, TScope::Combination, comb);
        EXPECT_NE(rule.find(reason), std::string::npos) << comb << ": " << rule;
        EXPECT_EQ(combs[comb - 1].Status, RunStatus::NotPerformed);
        EXPECT_EQ(combs[comb - 1].Note, rule);
    }
}

// The model of the refusals' table as it stands: the check lists nothing,
// so that every refusal above is the change's own.
TEST(EngineRefusals, TheUnchangedModelHasNone) {
    TEngineTestModel model(true);
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, 60);
    model.SetSoil(100.0, 100.0);
    model.AddPile({});
    model.AddCase("Lateral");
    const std::vector<TRunRefusal> listed = RunRefusals(model.Model(), Tables());
    EXPECT_TRUE(listed.empty()) << RefusalLine(listed.front());
}

// The lines of the check: a model's reason begins a sentence, a case's
// names the case, and each ends with where it is changed.
TEST(EngineRefusals, CheckLinesNameTheirPlace) {
    TEngineTestModel model(true);
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, 60);
    model.SetSoil(100.0, 100.0);
    model.AddPile({});
    model.AddCase("Static");
    const int cyclic = model.AddCase("Cyclic");
    model.SetCaseInt(cyclic, CaseCol::Cyclic, 0);
    model.Model().KCAP = 1;
    const std::vector<TRunRefusal> listed = RunRefusals(model.Model(), Tables());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(RefusalLine(listed[0]),
              "A pile cap embedded in the soil is not modelled: Data > Pile-Cap Options");
    EXPECT_EQ(RefusalLine(listed[1]),
              "Load case 2: cyclic degradation of the soil is not modelled: Data > Loading");
    EXPECT_EQ(JoinedReasons(listed, TRunRefusal::TScope::LoadCase, 1), "");
}

INSTANTIATE_TEST_SUITE_P(Engine, EngineRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.Name); });

class EngineAnalysedOptions : public ::testing::TestWithParam<TAnalysedOption> {};

TEST_P(EngineAnalysedOptions, AreListedByNoCheckAndAnalysed) {
    TEngineTestModel model(true);
    const int c = TwoPileModel(model);
    GetParam().Change(model);
    const std::vector<TRunRefusal> listed = RunRefusals(model.Model(), Tables());
    EXPECT_TRUE(listed.empty()) << RefusalLine(listed.front());
    TTestRun run(model.Analysis());
    const TCaseOutcome& outcome = run.Case(c);
    EXPECT_EQ(outcome.Status, RunStatus::Analysed) << outcome.Note;
}

INSTANTIATE_TEST_SUITE_P(Engine, EngineAnalysedOptions, ::testing::ValuesIn(kAnalysedOptions),
                         [](const auto& info) { return std::string(info.param.Name); });

// A combination of an analysed case and one that cannot be analysed is not
// analysed either; one of a case that is only switched off is.
TEST(EngineRefusals, CombinationsFollowTheCasesTheyNeed) {
    TEngineTestModel model(true);
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, 60);
    model.SetSoil(100.0, 100.0);
    for (double y : {-3.0, 3.0}) {
        TEngineTestModel::TPile pile;
        pile.Y = y;
        pile.Z = y;
        model.AddPile(pile);
    }
    const int good = model.AddCase("Good");
    model.AddLoad(good, {1.0e5, 2.0e4, 0, 0, 0, 0}, {0, 0, 0});
    const int off = model.AddCase("Off");
    model.AddLoad(off, {0, 0, 1.0e4, 0, 0, 0}, {0, 0, 0});
    model.SetCaseInt(off, CaseCol::RunAnalysis, 1);
    const int bad = model.AddCase("Distributed");
    model.SetCaseInt(bad, CaseCol::DistLoadNumber, 1);
    model.AddComb({{good, 1.2}, {off, 1.6}});
    model.AddComb({{good, 1.0}, {bad, 1.0}});
    TTestRun run(model.Analysis());
    const auto& combs = run.Analysis.Outcome().Combs;
    EXPECT_EQ(run.Case(off).Status, RunStatus::NotPerformed);
    EXPECT_EQ(combs[0].Status, RunStatus::Analysed) << combs[0].Note;
    EXPECT_NEAR(combs[0].Response.CapForce[Cap::Z], 1.6e4, 1e-6);
    EXPECT_EQ(combs[1].Status, RunStatus::NotPerformed);
    EXPECT_NE(combs[1].Note.find("load case 3"), std::string::npos) << combs[1].Note;
}

} // namespace
