// Runs on the soil curves of the layers and the bending laws of the
// sections: each pile one of the two equal pinned-head piles of a 2-D bent
// (SI units, heads at the cap's level), the cap's loads doubled.

#include "EngineTestModel.h"
#include "model/LoadTableColumns.h"
#include "model/PileTableColumns.h"
#include "model/SectionColumns.h"
#include "model/RunRefusals.h"
#include "soil/SoilColumns.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

namespace C = SoilColumn;

// A 0.6 m steel pipe: E 2e8 kPa, I 1e9 mm^4 (EI 2e5 kN-m^2), A 35000 mm^2.
constexpr double kYoung = 2.0e8;
constexpr double kInertia = 1.0e9;
constexpr double kEI = 2.0e5;

TGridTable& Nested(TGridTable& table, int col, int row) {
    TGridTable* nested = table.GetDataValue(col, row);
    EXPECT_NE(nested, nullptr);
    return *nested;
}

// Two pinned-head piles 4 m apart of the length in the increments, heads
// and ground line at the cap's level.
TEngineTestModel Bent(double length, int increments) {
    TEngineTestModel model(false, true);
    model.SetSection(kYoung, 35000.0, kInertia, 0.0, 600.0);
    model.SetProperty(length, increments);
    for (double y : {-2.0, 2.0}) {
        TEngineTestModel::TPile pile;
        pile.HeadZZ = 1;
        pile.Y = y;
        model.AddPile(pile);
    }
    return model;
}

// A case of the shear on one pile, the cap's load twice that.
int ShearCase(TEngineTestModel& model, double shear) {
    const int c = model.AddCase("Shear");
    model.AddLoad(c, {0, 2.0 * shear, 0, 0, 0, 0}, {0, 0, 0});
    return c;
}

// A layer of sand (phi 35, 10 kN/m^3) 30 m deep of the p-y modulus (0: its
// estimate); the estimates of the axial curves are those of its bottom.
void Sand(TEngineTestModel& model, double k) {
    model.SetSoil(k, k, 7);
    model.SetSoilValue(C::Weight, 10.0, 10.0);
    model.SetSoilValue(C::Friction, 35.0, 35.0);
    MainTables().NewerSoilLayer->SetFloatValue(2, 0, 30.0);
}

double LargestMoment(const std::vector<TStationRow>& rows) {
    double m = 0.0;
    for (const TStationRow& r : rows)
        m = std::max(m, std::abs(r[AlongCol::MomentZ]));
    return m;
}

// The user p-y set 1 of straight curves p = es y at the top and far below.
void StraightUserCurves(TEngineTestModel& model, double es) {
    model.SetSoil(0.0, 0.0, 18);
    model.Model().KLP = 1;
    TGridTable& sets = *MainTables().LSRData1;
    sets.SetRowCount(1);
    TGridTable& set = Nested(sets, 0, 0);
    set.SetRowCount(2);
    for (int r = 0; r < 2; ++r) {
        set.SetFloatValue(0, r, r == 0 ? 0.0 : 1000.0);
        TGridTable& points = Nested(set, 1, r);
        points.SetRowCount(2);
        points.SetFloatValue(0, 1, 1.0);
        points.SetFloatValue(1, 1, es);
    }
    for (int row : {0, 1})
        MainTables().PileGroup2D->SetIntValue(Layout2DCol::PyCurves, row, 1);
}

// Section 1 as a user-defined EI section about z-z with moment-curvature
// set 1: one curve of the points (curvature, moment) from the origin.
void UserBendingSet(TEngineTestModel& model, const std::vector<std::pair<double, double>>& curve) {
    model.Model().KNLEI = 1;
    TGridTable& sections = *MainTables().Sections;
    sections.SetIntValue(SectionColumn::Nonlinear, 0, 1);
    TGridTable& record = Nested(sections, SectionColumn::Record, 0);
    record.SetRowCount(1);
    record.SetIntValue(0, 0, 10);
    record.SetIntValue(63, 0, 1);
    TGridTable& sets = *MainTables().NonLinearEI1;
    sets.SetRowCount(1);
    TGridTable& thrusts = Nested(sets, 0, 0);
    thrusts.SetRowCount(1);
    TGridTable& points = Nested(thrusts, 1, 0);
    points.SetRowCount(static_cast<int>(curve.size()) + 1);
    for (size_t k = 0; k < curve.size(); ++k) {
        points.SetFloatValue(1, static_cast<int>(k) + 1, curve[k].first);
        points.SetFloatValue(0, static_cast<int>(k) + 1, curve[k].second);
    }
}

// Straight user curves of Es = 1e4 kPa: lambda = (Es / 4 EI)^(1/4) and
// lambda L = 10, a long free-head pile whose head moves 2 H lambda / Es.
TEST(SoilRun, UserCurvesGiveTheLongPileClosedForm) {
    TEngineTestModel model = Bent(30.0, 100);
    const double es = 1.0e4, shear = 50.0;
    StraightUserCurves(model, es);
    const int c = ShearCase(model, shear);
    EXPECT_TRUE(RunRefusals(model.Model(), MainTables()).empty());
    TTestRun run(model.Analysis());
    const TCaseOutcome& outcome = run.Case(c);
    ASSERT_EQ(outcome.Status, RunStatus::Analysed) << outcome.Note;
    const double lambda = std::pow(es / (4.0 * kEI), 0.25);
    const double expected = 2.0 * shear * lambda / es;
    const TPileHeadResult& head = outcome.Response.Heads[0];
    EXPECT_NEAR(head.DispLocal[1], expected, 0.005 * expected);
    EXPECT_NEAR(head.DispLocal[5], -2.0 * shear * lambda * lambda / es,
                0.005 * 2.0 * shear * lambda * lambda / es);
    // The reaction along the pile is the curve's: -Es y.
    const TStationRow& r = outcome.Response.Rows[0][10];
    EXPECT_NEAR(r[AlongCol::SoilY], -es * r[AlongCol::DispY], 1e-9 * es * std::abs(r[AlongCol::DispY]));
}

// A user moment-curvature set of twice the section's E I bends the pile as
// an elastic section of that stiffness would; the results give the set's EI.
TEST(SoilRun, UserBendingSetTakesThePlaceOfTheElasticStiffness) {
    auto run = [](bool set) {
        TEngineTestModel model = Bent(30.0, 60);
        model.SetSoil(2000.0, 2000.0);
        if (set)
            UserBendingSet(model, {{1.0, 2.0 * kEI}});
        else
            model.SetSection(2.0 * kYoung, 35000.0, kInertia, 0.0, 600.0);
        const int c = ShearCase(model, 100.0);
        EXPECT_TRUE(RunRefusals(model.Model(), MainTables()).empty());
        TTestRun analysis(model.Analysis());
        EXPECT_EQ(analysis.Case(c).Status, RunStatus::Analysed) << analysis.Case(c).Note;
        return analysis.Case(c).Response;
    };
    const TGroupResponse curves = run(true);
    const TGroupResponse elastic = run(false);
    ASSERT_TRUE(curves.Solved && elastic.Solved);
    const double y = elastic.Heads[0].DispLocal[1];
    EXPECT_NEAR(curves.Heads[0].DispLocal[1], y, 1e-6 * y);
    EXPECT_NEAR(LargestMoment(curves.Rows[0]), LargestMoment(elastic.Rows[0]),
                1e-6 * LargestMoment(elastic.Rows[0]));
    EXPECT_NEAR(curves.Rows[0][5][AlongCol::StiffnessZ], 2.0 * kEI, 1e-6 * kEI);
}

// A curve that ends before the pile's largest curvature is the section's
// capacity: the case carries part of its load and the note names it.
TEST(SoilRun, BendingCurveThatEndsStopsThePartOfTheLoad) {
    TEngineTestModel model = Bent(30.0, 60);
    model.SetSoil(2000.0, 2000.0);
    // Elastic up to 100 kN-m, at most 150 kN-m.
    UserBendingSet(model, {{100.0 / kEI, 100.0}, {10.0 * 100.0 / kEI, 150.0}});
    const int c = ShearCase(model, 200.0);
    model.SetCaseFloat(c, CaseCol::InitialStep, 0.1);
    model.SetCaseFloat(c, CaseCol::MinimumStep, 0.005);
    TTestRun run(model.Analysis());
    const TCaseOutcome& outcome = run.Case(c);
    ASSERT_EQ(outcome.Status, RunStatus::Partial) << outcome.Note;
    EXPECT_NE(outcome.Note.find("part of the load solved: the load fraction"), std::string::npos)
        << outcome.Note;
    EXPECT_LT(LargestMoment(outcome.Response.Rows[0]), 150.0 + 1e-6);
    EXPECT_GT(LargestMoment(outcome.Response.Rows[0]), 100.0);
}

// A short pile in stiff clay with free water under a shear well beyond what
// the clay can resist: status 2, the results of the fraction reached (the
// cap carries that fraction of its load), and a note that names it.
TEST(SoilRun, StiffClayBeyondItsCapacityIsPartlySolved) {
    TEngineTestModel model = Bent(4.0, 40);
    model.SetSoil(135000.0, 135000.0, 4);
    model.SetSoilValue(C::Weight, 9.0, 9.0);
    model.SetSoilValue(C::Strength, 100.0, 100.0);
    model.SetSoilValue(C::Strain, 0.005, 0.005);
    const double shear = 5000.0;
    const int c = ShearCase(model, shear);
    model.SetCaseFloat(c, CaseCol::InitialStep, 0.05);
    model.SetCaseFloat(c, CaseCol::MinimumStep, 0.001);
    EXPECT_TRUE(RunRefusals(model.Model(), MainTables()).empty());
    TTestRun run(model.Analysis());
    const TCaseOutcome& outcome = run.Case(c);
    ASSERT_EQ(outcome.Status, RunStatus::Partial) << outcome.Note;
    const TGroupResponse& response = outcome.Response;
    EXPECT_GT(response.Fraction, 0.05);
    EXPECT_LT(response.Fraction, 1.0);
    EXPECT_NE(outcome.Note.find("part of the load solved: the load fraction"), std::string::npos)
        << outcome.Note;
    EXPECT_NEAR(response.CapForce[Cap::Y], 2.0 * shear * response.Fraction, 0.01 * shear);
    ASSERT_EQ(response.Rows.size(), 2u);
    EXPECT_NEAR(response.Heads[0].ForceLocal[1], shear * response.Fraction, 0.01 * shear);
    // The clay pushes back along the pile.
    EXPECT_LT(response.Rows[0][5][AlongCol::SoilY], 0.0);
}

// Sand (phi 35, k 24400 kN/m^3): halving the elements changes the head
// deflection and the largest moment by less than 0.5 %.
TEST(SoilRun, SandCaseDoesNotDependOnTheMesh) {
    auto run = [](int increments) {
        TEngineTestModel model = Bent(20.0, increments);
        Sand(model, 24400.0);
        const int c = ShearCase(model, 300.0);
        model.SetCaseFloat(c, CaseCol::TolPileDeflection, 1e-9);
        TTestRun analysis(model.Analysis());
        EXPECT_EQ(analysis.Case(c).Status, RunStatus::Analysed) << analysis.Case(c).Note;
        return analysis.Case(c).Response;
    };
    const TGroupResponse coarse = run(50);
    const TGroupResponse fine = run(100);
    ASSERT_TRUE(coarse.Solved && fine.Solved);
    const double y1 = coarse.Heads[0].DispLocal[1], y2 = fine.Heads[0].DispLocal[1];
    EXPECT_GT(y2, 0.001);
    EXPECT_NEAR(y1, y2, 0.005 * y2);
    const double m1 = LargestMoment(coarse.Rows[0]), m2 = LargestMoment(fine.Rows[0]);
    EXPECT_NEAR(m1, m2, 0.005 * m2);
}

// What the rules no longer refuse is analysed: the check before the run
// lists nothing and the case has its results.
struct TLifted {
    const char* Name;
    void (*Change)(TEngineTestModel&);
};

const TLifted kLifted[] = {
    {"NonlinearSectionWithoutNonlinearStiffness",
     [](TEngineTestModel& m) {
         m.Model().KNLEI = 0;
         MainTables().Sections->SetIntValue(SectionColumn::Nonlinear, 0, 1);
     }},
    {"ElastoPlasticSection",
     [](TEngineTestModel&) {
         MainTables().Sections->SetIntValue(SectionColumn::CodeElastoPlastic, 0, 1);
         MainTables().Sections->SetFloatValue(SectionColumn::BendingMoment, 0, 1.0e4);
     }},
    // Sand without a p-y modulus takes the estimate of its friction angle.
    {"SandWithoutModulus", [](TEngineTestModel& m) { Sand(m, 0.0); }},
    {"SoftClay",
     [](TEngineTestModel& m) {
         m.SetSoil(0.0, 0.0, 1);
         m.SetSoilValue(C::Weight, 8.0, 8.0);
         m.SetSoilValue(C::Strength, 40.0, 40.0);
         m.SetSoilValue(C::Strain, 0.01, 0.01);
     }},
    {"GeneratedAxialCurves",
     [](TEngineTestModel& m) {
         m.Model().IGENLD = 1;
         Sand(m, 0.0);
     }},
};

void PrintTo(const TLifted& l, std::ostream* os) {
    *os << l.Name;
}

class LiftedRules : public ::testing::TestWithParam<TLifted> {};

TEST_P(LiftedRules, AreAnalysed) {
    TEngineTestModel model = Bent(20.0, 40);
    model.SetSoil(2000.0, 2000.0);
    const int c = model.AddCase("Shear and thrust");
    model.AddLoad(c, {400.0, 100.0, 0, 0, 0, 0}, {0, 0, 0});
    GetParam().Change(model);
    const std::vector<TRunRefusal> listed = RunRefusals(model.Model(), MainTables());
    EXPECT_TRUE(listed.empty()) << RefusalLine(listed.front());
    TTestRun run(model.Analysis());
    EXPECT_EQ(run.Case(c).Status, RunStatus::Analysed) << run.Case(c).Note;
    EXPECT_NEAR(run.Case(c).Response.CapForce[Cap::Y], 100.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Engine, LiftedRules, ::testing::ValuesIn(kLifted),
                         [](const auto& info) { return std::string(info.param.Name); });

// Generated axial curves carry the thrust along the shaft: the tip moves
// and takes less than the whole axial force.
TEST(SoilRun, GeneratedAxialCurvesCarryTheThrustAlongTheShaft) {
    TEngineTestModel model = Bent(20.0, 40);
    model.Model().IGENLD = 1;
    Sand(model, 0.0);
    const int c = model.AddCase("Thrust");
    model.AddLoad(c, {1000.0, 0, 0, 0, 0, 0}, {0, 0, 0});
    TTestRun run(model.Analysis());
    ASSERT_EQ(run.Case(c).Status, RunStatus::Analysed) << run.Case(c).Note;
    const TPileHeadResult& head = run.Case(c).Response.Heads[0];
    EXPECT_NEAR(head.ForceLocal[0], 500.0, 1e-3);
    EXPECT_GT(head.TipDisplacement, 0.0);
    EXPECT_GT(head.TipForce, 0.0);
    EXPECT_LT(head.TipForce, 500.0);
}

// In three dimensions the generated torsion curves hold the shaft: a fixed
// pile in sand carries a torque at its head by its twist, and its thrust
// by side friction and its tip.
TEST(SoilRun, GeneratedCurvesHoldTheShaftInTorsion) {
    TEngineTestModel model(true, true);
    model.SetSection(kYoung, 35000.0, kInertia, 1.5e5, 600.0);
    model.SetProperty(20.0, 40);
    model.AddPile({});
    model.Model().IGENLD = 1;
    Sand(model, 0.0);
    const int c = model.AddCase("Thrust and torque");
    model.AddLoad(c, {500.0, 0, 0, 20.0, 0, 0}, {0, 0, 0});
    TTestRun run(model.Analysis());
    ASSERT_EQ(run.Case(c).Status, RunStatus::Analysed) << run.Case(c).Note;
    const TPileHeadResult& head = run.Case(c).Response.Heads[0];
    EXPECT_NEAR(head.ForceLocal[0], 500.0, 1e-3);
    EXPECT_NEAR(head.ForceLocal[3], 20.0, 1e-3);
    // The head twists with the torque; the shaft's friction takes part of
    // the thrust before the tip.
    EXPECT_GT(head.DispLocal[3], 0.0);
    EXPECT_LT(head.TipForce, 500.0);
}

// The user's curve sets of the head (1 of the table): straight through the
// points.
void HeadCurve(TGridTable& sets, double x, double y) {
    sets.SetRowCount(1);
    TGridTable& points = Nested(sets, 0, 0);
    points.SetRowCount(2);
    points.SetFloatValue(0, 1, x);
    points.SetFloatValue(1, 1, y);
}

// The user's load-displacement and torque-rotation curves hold a pile by
// its head: the head settles and twists as the curves say, the whole
// column moves with it, and the tip carries the thrust undiminished.
TEST(SoilRun, UserHeadCurvesHoldTheColumnAndTheShaft) {
    TEngineTestModel model(true, true);
    model.SetSection(kYoung, 35000.0, kInertia, 1.5e5, 600.0);
    model.SetProperty(20.0, 40);
    model.SetSoil(2000.0, 2000.0);
    model.AddPile({});
    model.Model().KAX = 1;
    model.Model().KTM = 1;
    model.Model().IEXTEND = 1;
    HeadCurve(*MainTables().LDSetData1, 0.01, 1000.0);
    HeadCurve(*MainTables().TRSetData1, 0.01, 50.0);
    MainTables().PileGroup3D->SetIntValue(Layout3DCol::AxialCurves, 0, 1);
    MainTables().PileGroup3D->SetIntValue(Layout3DCol::TorqueCurves, 0, 1);
    const int c = model.AddCase("Thrust and torque");
    model.AddLoad(c, {300.0, 0, 0, 20.0, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(RunRefusals(model.Model(), MainTables()).empty());
    TTestRun run(model.Analysis());
    ASSERT_EQ(run.Case(c).Status, RunStatus::Analysed) << run.Case(c).Note;
    const TGroupResponse& response = run.Case(c).Response;
    const TPileHeadResult& head = response.Heads[0];
    EXPECT_NEAR(head.DispLocal[0], 300.0 / 1.0e5, 1e-9);
    EXPECT_NEAR(head.DispLocal[3], 20.0 / 5.0e3, 1e-9);
    EXPECT_NEAR(head.TipDisplacement, head.DispLocal[0], 1e-12);
    EXPECT_NEAR(head.TipForce, 300.0, 1e-6);
    EXPECT_NEAR(response.Rows[0][20][AlongCol::DispX], head.DispLocal[0], 1e-12);
    EXPECT_NEAR(response.Rows[0][20][AlongCol::Axial], 300.0, 1e-6);
}

// An elastic subgrade takes its axial entries as they stand: with none, the
// generated curves would let the pile float, so the run says why it stops.
TEST(SoilRun, GeneratedAxialCurvesThatCarryNothingAreRefused) {
    TEngineTestModel model = Bent(20.0, 40);
    model.Model().IGENLD = 1;
    model.SetSoil(2000.0, 2000.0);
    const int c = ShearCase(model, 100.0);
    TTestRun run(model.Analysis());
    EXPECT_EQ(run.Case(c).Status, RunStatus::NotPerformed);
    EXPECT_NE(run.Case(c).Note.find("the soil of pile 1 cannot be built: its generated axial "
                                    "curves carry no load"),
              std::string::npos)
        << run.Case(c).Note;
}

} // namespace
