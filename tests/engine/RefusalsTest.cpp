// What the engine does not model gets status 9 and a note that says why;
// it never computes numbers for it.

#include "EngineTestModel.h"
#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TRefusal {
    const char* Name;
    std::function<void(TEngineTestModel&)> Change;
    const char* Reason;
};

TMainTables& Tables() {
    return MainTables();
}

const TRefusal kRefusals[] = {
    {"FlexibleCap", [](TEngineTestModel& m) { m.Model().FLEXCAP = 1; }, "flexible pile cap"},
    {"EmbeddedCap", [](TEngineTestModel& m) { m.Model().KCAP = 1; }, "embedded in the soil"},
    {"GeneratedGroupFactors", [](TEngineTestModel& m) { m.Model().IFA = 1; },
     "automatically generated reduction factors"},
    {"UserPyLayer", [](TEngineTestModel& m) { m.SetSoil(50.0, 50.0, 18); },
     "user-defined p-y curves"},
    {"NoPyModulus", [](TEngineTestModel& m) { m.SetSoil(0.0, 0.0); }, "no p-y modulus"},
    {"UserPyCurveSet",
     [](TEngineTestModel& m) {
         m.Model().KLP = 1;
         Tables().PileGroup3D->SetIntValue(3, 0, 1);
     },
     "user-defined p-y curves"},
    {"UserAxialCurves",
     [](TEngineTestModel& m) {
         m.Model().KAX = 1;
         Tables().PileGroup3D->SetIntValue(4, 0, 1);
     },
     "axial load-settlement curves"},
    {"NonlinearSection", [](TEngineTestModel&) { Tables().Sections->SetIntValue(44, 0, 1); },
     "nonlinear section"},
    {"TaperedSection", [](TEngineTestModel&) { Tables().Sections->SetIntValue(20, 0, 1); },
     "tapered"},
    {"BatterAdjustment",
     [](TEngineTestModel& m) {
         m.Model().IBATT = 1;
         Tables().Pile3Dxyzt->SetFloatValue(4, 1, 80.0);
     },
     "batter adjustment"},
    {"DistributedLoads", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::DistLoadNumber, 1); },
     "distributed loads along piles"},
    {"SoilMovement", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::SoilMoveNumber, 1); },
     "soil movements"},
    {"Cyclic", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::Cyclic, 0); },
     "cyclic degradation"},
    {"RunNo", [](TEngineTestModel& m) { m.SetCaseInt(1, CaseCol::RunAnalysis, 1); },
     "Run Analysis? no"},
    // A pile is sized by its increments; a count beyond the properties' own
    // bound would allocate without end.
    {"IncrementsBeyondTheirBound",
     [](TEngineTestModel&) { Tables().PileType->SetIntValue(1, 0, 2147483647); },
     "more than 200 increments"},
    {"UnstableCap",
     [](TEngineTestModel&) {
         Tables().PileGroup3D->SetRowCount(1);
         Tables().Pile3Dxyzt->SetRowCount(1);
         Tables().PileGroup3D->SetIntValue(0, 0, 1);
         Tables().PileGroup3D->SetIntValue(1, 0, 1);
     },
     "no stiffness against rotation"},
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
    TTestRun run(model.Analysis());
    const TCaseOutcome& outcome = run.Case(c);
    EXPECT_EQ(outcome.Status, RunStatus::NotPerformed);
    EXPECT_NE(outcome.Note.find(GetParam().Reason), std::string::npos) << outcome.Note;
    EXPECT_TRUE(outcome.Steps.empty());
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
