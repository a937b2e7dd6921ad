// The results reading on the files the engine library writes for a model:
// the statuses into the loading tables and the selection's results into the
// result state and the pile-head tables.

#include "app/SelectionResults.h"
#include "engine/EngineTestModel.h"
#include "model/LoadTableColumns.h"
#include "results/ResultsReading.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>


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
