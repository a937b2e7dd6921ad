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
     "automatically generated reduction factors",
     "Options > Reduction Factors for Lateral Loads ..."},
    {"UserPyLayer", [](TEngineTestModel& m) { m.SetSoil(50.0, 50.0, 18); },
     "user-defined p-y curves", "Data > Soil Layers"},
    {"NoPyModulus", [](TEngineTestModel& m) { m.SetSoil(0.0, 0.0); }, "no p-y modulus",
     "Data > Soil Layers"},
    {"UserPyCurveSet",
     [](TEngineTestModel& m) {
         m.Model().KLP = 1;
         Tables().PileGroup3D->SetIntValue(3, 0, 1);
     },
     "user-defined p-y curves", "Options > Enter User-Defined Soil-Resistance (p-y) Curves"},
    {"UserAxialCurves",
     [](TEngineTestModel& m) {
         m.Model().KAX = 1;
         Tables().PileGroup3D->SetIntValue(4, 0, 1);
     },
     "axial load-settlement curves",
     "Options > Enter User-Defined Axial Load-Displacement Curves"},
    {"NonlinearSection", [](TEngineTestModel&) { Tables().Sections->SetIntValue(44, 0, 1); },
     "nonlinear section", "Data > Pile Cross Sections"},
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
    {"BatterAdjustment",
     [](TEngineTestModel& m) {
         m.Model().IBATT = 1;
         Tables().Pile3Dxyzt->SetFloatValue(4, 1, 80.0);
     },
     "batter adjustment", "Options > Adjust Depth for Batter Piles"},
    {"NegativeHeadSpring",
     [](TEngineTestModel&) {
         Tables().PileGroup3D->SetIntValue(0, 1, 3);
         Tables().PileGroup3D->SetFloatValue(6, 1, -1.0e6);
     },
     "negative rotational spring", "Data > Pile Group Properties"},
    {"DistributedLoads", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::DistLoadNumber, 1); },
     "distributed loads along piles", "Data > Loading"},
    {"SoilMovement", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::SoilMoveNumber, 1); },
     "soil movements", "Data > Loading"},
    {"Cyclic", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::Cyclic, 0); },
     "cyclic degradation", "Data > Loading"},
    {"RunNo", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::RunAnalysis, 1); },
     "Run Analysis? no", ""},
    {"UnstableCap",
     [](TEngineTestModel&) {
         Tables().PileGroup3D->SetRowCount(1);
         Tables().Pile3Dxyzt->SetRowCount(1);
         Tables().PileGroup3D->SetIntValue(0, 0, 1);
         Tables().PileGroup3D->SetIntValue(1, 0, 1);
     },
     "no stiffness against rotation", ""},
};

void PrintTo(const TRefusal& r, std::ostream* os) {
    *os << r.Name;
}

// Two fixed vertical piles under a lateral load, then the change.
class EngineRefusals : public ::testing::TestWithParam<TRefusal> {};

TEST_P(EngineRefusals, GiveStatusNineWithTheReason) {
    TEngineTestModel model(true);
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
