// The results reading on the files the engine library writes for a model:
// the statuses into the loading tables and the selection's results into the
// result state and the pile-head tables.

#include "app/SelectionResults.h"
#include "GeneratedCurves.h"
#include "GroupFactors.h"
#include "engine/EngineTestModel.h"
#include "model/LoadTableColumns.h"
#include "platform/TextFile.h"
#include "results/ResultsReading.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

#include <cmath>


namespace {

class EngineResults : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    // One vertical pile with its head at the origin, or piles in a row.
    void Build(TEngineTestModel& model, int piles, int increments) {
        model.FillPileRow(piles, increments);
        const int c = model.AddCase("Lateral", 111);
        model.AddLoad(c, {1.0e5, 3.0e4, 1.0e4, 0, 0, 2.0e5}, {0, 0, 0});
    }

    // Saves the model, runs the engine library in its folder and makes the
    // program's model look like it.
    void Run(TEngineTestModel& model) {
        model.Save(fDir.File("Group.tv12d"));
        fNames = PrepareEngineRun(model.Model(), fDir.Path());
        ASSERT_EQ(CallEngineLibrary(TORVI_ENGINE_LIBRARY, fDir.Path()),
                  static_cast<std::int32_t>(TEngineResult::Completed));
        GroupData->K2D3D = model.Model().K2D3D;
        GroupData->NLCASES = model.Model().NLCASES;
        GroupData->NLCOMBS = model.Model().NLCOMBS;
        GroupData->NPILEST = model.Model().NPILEST;
        GroupData->NPILESG = model.Model().NPILESG;
    }

    bool Statuses() {
        bool load = false, push = false;
        return GetFirstResults(fNames.Companion('s'), *MainTables().LoadCases, GroupData->NLCASES,
                               *MainTables().LoadComb, GroupData->NLCOMBS, load, push, true);
    }

    bool Read(int caseComb, int number, bool envelope = false) {
        return ReadSelectionResults(fReader, fNames.Companion('a'), {caseComb, number, envelope},
                                    fState, true);
    }

    TTempDir fDir;
    TEngineFileNames fNames;
    TResultsFileReader fReader;
    TResultState fState;
    TRecordingMessageSink fSink;
};

} // namespace

TEST_F(EngineResults, OneVerticalPileAgreesAtItsHead) {
    TEngineTestModel model(true);
    Build(model, 1, 40);
    Run(model);
    ASSERT_TRUE(Statuses());
    EXPECT_EQ(MainTables().LoadCases->GetIntValue(CaseCol::Status, 0), 1);
    ASSERT_TRUE(Read(1, 1));
    ASSERT_EQ(fState.PileResults32D.size(), 1u);
    ASSERT_EQ(fState.PileResults32D[0].size(), 42u);
    const double head = fState.PileResults32D[0][0][2];
    EXPECT_NE(head, 0.0);
    EXPECT_NEAR(MainTables().PileDispl->GetFloatValue(1, 0), head, 1e-8 * std::abs(head));
    EXPECT_NEAR(fState.SDisy, head, 1e-8 * std::abs(head));
    EXPECT_DOUBLE_EQ(fState.Forcey, 3.0e4);
    EXPECT_TRUE(fSink.Texts().empty());
}

TEST_F(EngineResults, KipsModelsReadTheMomentsAlongThePilesInKips) {
    TEngineTestModel model(true);
    Build(model, 1, 20);
    Run(model);
    ASSERT_TRUE(Read(1, 1));
    const double pounds = fState.PileResults32D[0][3][9];
    const double deflection = fState.PileResults32D[0][3][2];
    GroupData->UseKipsLoading = 1;
    ASSERT_TRUE(Read(1, 1));
    EXPECT_NE(pounds, 0.0);
    EXPECT_DOUBLE_EQ(fState.PileResults32D[0][3][9], pounds / 1000.0);
    EXPECT_DOUBLE_EQ(fState.PileResults32D[0][3][2], deflection);
}

TEST_F(EngineResults, PushOverCaseHoldsItsSteps) {
    TEngineTestModel model(true);
    Build(model, 2, 20);
    model.SetPushOver(1, {0.5, 1.0, 2.0});
    Run(model);
    ASSERT_TRUE(Statuses());
    ASSERT_TRUE(Read(1, 1));
    ASSERT_EQ(fState.CapPushValues.size(), 3u);
    // Nearly proportional: the axial force's effect on bending is small here.
    EXPECT_NEAR(fState.CapPushValues[0][1], 0.5 * fState.CapPushValues[1][1],
                1e-3 * std::abs(fState.CapPushValues[1][1]));
    ASSERT_EQ(fState.PileHeadPushValues[2].size(), 2u);
    TGridTable* factors =
        MainTables().LoadCases->GetDataValue(CaseCol::PushOverFactors, 0);
    ASSERT_NE(factors, nullptr);
    EXPECT_EQ(factors->GetIntValue(1, 2), 1);
}

TEST_F(EngineResults, FileOfAnotherPileCountIsReportedOnceAndReadsNothing) {
    TEngineTestModel model(true);
    Build(model, 2, 20);
    Run(model);
    // The model now holds one pile less than the file.
    GroupData->NPILEST = 1;
    ASSERT_TRUE(Statuses());
    EXPECT_FALSE(Read(1, 1));
    EXPECT_EQ(fSink.Texts().size(), 1u);
    EXPECT_TRUE(fState.PileResults32D.empty());
    EXPECT_EQ(fState.SDisy, 0.0);
}

// A pile in soft clay (Matlock: 50 pcf, c 1000 psf, e50 0.01) runs on the
// clay's curves: the files keep their format and the readers take them, the
// results name the nonlinear engine, and the soil reaction along the pile
// is Matlock's p = 0.5 pu (y / y50)^(1/3).
TEST_F(EngineResults, SoftClayPileIsReadBack) {
    TEngineTestModel model(true);
    Build(model, 1, 40);
    model.SetSoil(0.0, 0.0, 1);
    model.SetSoilValue(0, 50.0, 50.0);
    model.SetSoilValue(1, 1000.0, 1000.0);
    model.SetSoilValue(5, 0.01, 0.01);
    Run(model);
    ASSERT_TRUE(Statuses());
    EXPECT_EQ(MainTables().LoadCases->GetIntValue(CaseCol::Status, 0), 1);
    const std::string results = ReadTextFile(fNames.Companion('a'));
    EXPECT_NE(results.find("\r\nFORMAT 1\r\n"), std::string::npos);
    EXPECT_NE(results.find("\r\nENGINE Torvi nonlinear engine 1.0\r\n"), std::string::npos);
    ASSERT_TRUE(Read(1, 1));
    ASSERT_EQ(fState.PileResults32D.size(), 1u);
    const auto& rows = fState.PileResults32D[0];
    const double head = rows[0][2];
    EXPECT_GT(head, 0.0);
    EXPECT_NEAR(MainTables().PileDispl->GetFloatValue(1, 0), head, 1e-8 * head);
    // Column 15: the reaction in y, against the deflection (column 2), at
    // 6 ft: pu = (3 + g' x / c + 0.5 x / b) c b, y50 = 2.5 e50 b.
    const auto& moving = rows[4];
    const double c = 1000.0 / 144.0, b = 16.0, x = 72.0, y50 = 2.5 * 0.01 * b;
    const double pu = (3.0 + (50.0 / 1728.0) * x / c + 0.5 * x / b) * c * b;
    ASSERT_GT(moving[2], 0.0);
    ASSERT_LT(moving[2], 8.0 * y50);
    const double expected = 0.5 * pu * std::cbrt(moving[2] / y50);
    EXPECT_NEAR(-moving[15], expected, 1e-3 * expected);
    EXPECT_TRUE(fSink.Texts().empty());
}

// Three piles in line along Y at three diameters (48 in over 16 in): with
// factors generated for a movement along +Y the last pile leads, the first
// trails both others; the run's factors reach RedFactors and soften the group.
TEST_F(EngineResults, GeneratedReductionFactorsReachTheTableAndTheSoil) {
    const auto run = [this](int ifa) {
        TEngineTestModel model(true);
        Build(model, 3, 40);
        model.Model().IFA = ifa;
        model.Model().IFADY = 1.0;
        model.Model().IFADZ = 0.0;
        Run(model);
        EXPECT_TRUE(Statuses());
        EXPECT_TRUE(Read(1, 1));
        return fState.SDisy;
    };
    const double alone = run(0);
    TGridTable& factors = *MainTables().RedFactors;
    for (int p = 0; p < 3; ++p) {
        EXPECT_DOUBLE_EQ(factors.GetFloatValue(0, p), 1.0);
        EXPECT_DOUBLE_EQ(factors.GetFloatValue(1, p), 1.0);
    }
    const double grouped = run(3);
    const double lead = 0.70 * std::pow(3.0, 0.26), trail = 0.48 * std::pow(3.0, 0.38);
    const double expected[] = {trail * 0.48 * std::pow(6.0, 0.38), lead * trail, lead};
    ASSERT_GE(factors.RowCount(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_NEAR(factors.GetFloatValue(0, p), expected[p], 1e-12) << p;
        EXPECT_DOUBLE_EQ(factors.GetFloatValue(1, p), 1.0) << p;
    }
    // Less resistance moves the cap further under the same load.
    EXPECT_GT(std::abs(grouped), std::abs(alone) * 1.05);
}

// Specified factors are reported as the user gave them.
TEST_F(EngineResults, SpecifiedReductionFactorsAreReportedAsGiven) {
    TEngineTestModel model(true);
    Build(model, 2, 20);
    model.Model().IFA = 2;
    TGridTable& layout = *MainTables().PileGroup3D;
    for (int row : {0, 1})
        for (int c = 8; c <= 11; ++c)
            layout.SetFloatValue(c, row, 1.0);
    layout.SetFloatValue(8, 1, 0.6);
    layout.SetFloatValue(9, 1, 1.25);
    Run(model);
    ASSERT_TRUE(Statuses());
    ASSERT_TRUE(Read(1, 1));
    TGridTable& factors = *MainTables().RedFactors;
    EXPECT_DOUBLE_EQ(factors.GetFloatValue(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(factors.GetFloatValue(0, 1), 0.6);
    EXPECT_DOUBLE_EQ(factors.GetFloatValue(1, 1), 1.25);
}

// Generated axial curves of two piles in a soil of given side friction and
// tip resistance, the second pile's resistance halved by its axial
// reduction factor, and a torque curve of the first.
TEST_F(EngineResults, GeneratedCurvesReachTheProgramAsTheEngineComputedThem) {
    TEngineTestModel model(true);
    Build(model, 2, 20);
    TGroupData& g = model.Model();
    g.IGENLD = 1;
    g.RFAL = 1;
    model.SetSoilValue(15, 1000.0, 1000.0);  // side friction, lb/ft^2
    model.SetSoilValue(16, 20000.0, 20000.0); // tip resistance
    TMainTables& t = MainTables();
    t.PileGroup3D->SetFloatValue(12, 0, 1.0);
    t.PileGroup3D->SetFloatValue(12, 1, 0.5);
    t.GenerLDCurve->SetRowCount(2);
    t.GenerLDCurve->SetIntValue(0, 0, 1);
    t.GenerLDCurve->SetIntValue(0, 1, 2);
    t.GenerTRCurve->SetRowCount(1);
    t.GenerTRCurve->SetIntValue(0, 0, 1);
    const TGeneratedCurves engine = ComputeGeneratedCurves(model.Analysis());
    Run(model);
    ASSERT_TRUE(Statuses());
    std::vector<TGeneratedLDCurve> generated;
    ASSERT_TRUE(ReadGenerated(fNames.Companion('p'), generated, true));
    ASSERT_EQ(generated.size(), 2u);
    ASSERT_EQ(engine.Axial.size(), 2u);
    ASSERT_EQ(engine.Torque.size(), 1u);
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(engine.Axial[k].Points.size(), 19u);
        for (int p = 0; p < 19; ++p)
            for (int c = 0; c < 2; ++c)
                EXPECT_NEAR(generated[k][p][c], engine.Axial[k].Points[p][c],
                            1e-13 * std::abs(engine.Axial[k].Points[p][c]))
                    << k << " " << p;
    }
    // Settled by 10 % of the 16 in width, the springs of both piles at
    // their limit: the halved resistance carries half the load.
    EXPECT_DOUBLE_EQ(generated[0][18][1], 1.6);
    EXPECT_GT(generated[0][18][0], generated[0][9][0]);
    EXPECT_NEAR(generated[1][18][0] / generated[0][18][0], 0.5, 0.005);
    // The torque grows with the twist.
    EXPECT_GT(engine.Torque[0].Points[18][0], engine.Torque[0].Points[1][0]);
    EXPECT_GT(engine.Torque[0].Points[1][0], 0.0);

    // GroupAxialLD: the first set's points, along the pile the axial force
    // of each element (the first carries the head's load less its friction),
    // falling down to the tip.
    TGridTable& group = *t.GroupAxialLD;
    ASSERT_EQ(group.RowCount(), 19);
    EXPECT_DOUBLE_EQ(group.GetFloatValue(0, 18), generated[0][18][0]);
    EXPECT_DOUBLE_EQ(group.GetFloatValue(1, 18), 1.6);
    TGridTable& along = *group.GetDataValue(2, 18);
    ASSERT_EQ(along.RowCount(), 21);
    EXPECT_LT(along.GetFloatValue(1, 0), generated[0][18][0]);
    EXPECT_GT(along.GetFloatValue(1, 0), 0.95 * generated[0][18][0]);
    EXPECT_LT(along.GetFloatValue(1, 20), along.GetFloatValue(1, 0));
    EXPECT_DOUBLE_EQ(along.GetFloatValue(0, 20), 60.0 * 12.0);
    // SetAxialLD: a row per set, with the pile's property and its points.
    TGridTable& sets = *t.SetAxialLD;
    ASSERT_GE(sets.RowCount(), 2);
    EXPECT_EQ(sets.GetIntValue(0, 1), 1);
    EXPECT_EQ(sets.GetIntValue(1, 1), 19);
    EXPECT_EQ(sets.GetIntValue(2, 1), 21);
    EXPECT_DOUBLE_EQ(sets.GetDataValue(3, 1)->GetFloatValue(0, 18), generated[1][18][0]);

    // A run without generated curves leaves no plot-data file behind, and
    // the reading empties what the last one gave.
    g.IGENLD = 0;
    Run(model);
    EXPECT_FALSE(ReadGenerated(fNames.Companion('p'), generated, true));
    EXPECT_TRUE(generated.empty());
    EXPECT_DOUBLE_EQ(t.GroupAxialLD->GetFloatValue(0, 0), 0.0);
    EXPECT_EQ(t.GroupAxialLD->RowCount(), t.GroupAxialLD->MinRows());
}

// A plane model: two rows of three piles 4 ft apart normal to the plane,
// the rows 4 ft apart along Y, generated for a movement towards -Y (the
// first row leads).
TEST_F(EngineResults, GeneratedFactorsOfPlaneRowsUseTheirSpacing) {
    TEngineTestModel model(false);
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, 20);
    model.SetSoil(100.0, 100.0);
    for (double y : {0.0, 4.0}) {
        TEngineTestModel::TPile row;
        row.Y = y;
        row.Count = 3;
        const int r = model.AddPile(row) - 1;
        MainTables().PileGroup2D->SetFloatValue(6, r, 4.0);
    }
    const int c = model.AddCase("Lateral", 111);
    model.AddLoad(c, {1.0e4, -3.0e4, 0, 0, 0, 0}, {0, 0, 0});
    model.Model().IFA = 3;
    model.Model().IFADY = -1.0;
    Run(model);
    ASSERT_TRUE(Statuses());
    ASSERT_TRUE(Read(1, 1));
    const double expected[2] = {
        RowReductionFactors({{0.0, 16.0, 3, 48.0}, {48.0, 16.0, 3, 48.0}}, -1.0, false)[0],
        RowReductionFactors({{0.0, 16.0, 3, 48.0}, {48.0, 16.0, 3, 48.0}}, -1.0, false)[1]};
    const TPairFactors at3 = PairFactors(3.0);
    EXPECT_NEAR(expected[0], (2 * at3.SideBySide + at3.SideBySide * at3.SideBySide) / 3 * at3.Leading,
                1e-12);
    TGridTable& factors = *MainTables().RedFactors;
    for (int r = 0; r < 2; ++r)
        EXPECT_NEAR(factors.GetFloatValue(0, r), expected[r], 1e-13) << r;
    EXPECT_LT(factors.GetFloatValue(0, 1), factors.GetFloatValue(0, 0));
}
