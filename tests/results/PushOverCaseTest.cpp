// The push-over results of a case as the push-over plot window reads them
// from what the engine library writes, and the curves it has drawn of them.

#include "app/SelectionResults.h"
#include "engine/EngineTestModel.h"
#include "plots/GraphPlot.h"
#include "plots/PushOverAssign.h"
#include "results/PushOverCase.h"
#include "results/ResultsReading.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Runs the engine library on small pile models and follows the push-over results from its files to
// the drawn curves. RunFourPiles builds and saves a model, runs the engine, copies the model's
// sizes into GroupData and takes the statuses into the tables. Only then does ReadCase fill
// fRecord, from which the plots are assigned to fGraph. GroupData is shared with the program code,
// so each test creates it in SetUp and drops it in TearDown.
class PushOverCaseRead : public ::testing::Test {
protected:
    // The model is made after the program's, as a model opened in it.
    void SetUp() override {
        GroupData = TGroupData::Create();
        fEngineModel = std::make_unique<TEngineTestModel>(true);
    }
    void TearDown() override { GroupData.reset(); }
    TEngineTestModel& Model() { return *fEngineModel; }

    // Four piles in a row with a push-over case of three factors.
    void RunFourPiles() {
        Model().FillPileRow(4, 20);
        const int c = Model().AddCase("Push", 111);
        Model().AddLoad(c, {2.0e4, 3.0e4, 1.0e4, 0, 0, 2.0e5}, {0, 0, 0});
        Model().SetPushOver(c, {0.5, 1.0, 1.5});
        Model().Save(fDir.File("Group.tv12d"));
        fNames = PrepareEngineRun(Model().Model(), fDir.Path());
        // ASSERT macros return from the function they stand in without a value, which is why this
        // helper has to return void.
        ASSERT_EQ(CallEngineLibrary(TORVI_ENGINE_LIBRARY, fDir.Path()),
                  static_cast<std::int32_t>(TEngineResult::Completed));
        GroupData->K2D3D = Model().Model().K2D3D;
        GroupData->NLCASES = Model().Model().NLCASES;
        GroupData->NPILEST = Model().Model().NPILEST;
        GroupData->NPILESG = Model().Model().NPILESG;
        bool load = false, push = false;
        // The 's' companion is the status file; the results are read later from the 'a' companion.
        // The push flag must come back true, because the case was given three factors.
        ASSERT_TRUE(GetFirstResults(fNames.Companion('s'), *MainTables().LoadCases,
                                    GroupData->NLCASES, *MainTables().LoadComb,
                                    GroupData->NLCOMBS, load, push, true));
        ASSERT_TRUE(push);
    }

    bool ReadCase(int ncase, const std::string& file, bool report = false) {
        return ReadPushOverCase(fReader, file, ModelResultExpectation(), ncase, fRecord, fError,
                                report);
    }

    std::unique_ptr<TEngineTestModel> fEngineModel;
    TTempDir fDir;
    TEngineFileNames fNames;
    TResultsFileReader fReader;
    TPushOverCase fRecord;
    std::string fError;
    TGraphPlot fGraph{"SpecialPlot", 0, ""};
    TRecordingMessageSink fSink;
};

TEST_F(PushOverCaseRead, FourPilesAlongThePilesAndTheCapAgainstTheFactor) {
    RunFourPiles();
    ASSERT_TRUE(ReadCase(1, fNames.Companion('a'))) << fError;
    EXPECT_EQ(fRecord.Factors, (std::vector<double>{0.5, 1.0, 1.5}));
    const std::vector<int> increments = ModelResultExpectation().Increments;

    TPushOverPlotRequest along;
    along.ncase = 1;
    along.nincr = 2;
    along.nvar = 8;
    ASSERT_EQ(AssignPushOverPlot(fRecord, along, increments, true, fGraph), TPushOverFill::Filled);
    ASSERT_EQ(fGraph.LineCount(), 4);
    // Each pile has 20 increments and thus 21 stations, one point for each.
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(fGraph.Lines(p).Count(), 21) << p;

    // The engine is linear: the cap's force grows with the factor.
    TPushOverPlotRequest cap;
    cap.ncase = 1;
    cap.codetype = kAtLocations;
    cap.codeloc = kAtPileCap;
    cap.nvarv = 6; // Force X
    ASSERT_EQ(AssignPushOverPlot(fRecord, cap, increments, true, fGraph), TPushOverFill::Filled);
    // One point for each factor, with the factor as x and the force as y.
    ASSERT_EQ(fGraph.Lines(0).Count(), 3);
    const TFloatPoint last = fGraph.Lines(0).Data(2);
    // If the forces were all zero, the ratios below would agree without showing anything.
    ASSERT_NE(last.y, 0.0);
    // Proportional forces give the same y / x at every point: the force at factor 0.5 has to be a
    // third of that at 1.5. The tolerance is relative to the ratio, and its absolute value keeps
    // it positive when the force is negative.
    for (int k = 0; k < 3; ++k) {
        const TFloatPoint p = fGraph.Lines(0).Data(k);
        EXPECT_NEAR(p.y / p.x, last.y / last.x, 1e-9 * std::abs(last.y / last.x)) << k;
    }

    // The same points as the reading of the selection finds.
    TResultState state;
    ASSERT_TRUE(ReadSelectionResults(fReader, fNames.Companion('a'), {1, 1, false}, state, true));
    ASSERT_EQ(state.CapPushValues.size(), 3u);
    // Each row of CapPushValues holds six displacements before the forces, so index 6 is the first
    // force, the same variable as nvarv 6 above.
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(fGraph.Lines(0).Data(k).y, state.CapPushValues[k][6]) << k;
    EXPECT_TRUE(fSink.Texts().empty());
}

TEST_F(PushOverCaseRead, ForcesStayInPoundsWhenTheModelShowsKips) {
    RunFourPiles();
    ASSERT_TRUE(ReadCase(1, fNames.Companion('a')));
    // Kept from a reading made before kips are switched on, to compare with the second one. It is
    // checked against zero because a zero would stay the same under any conversion.
    const double pounds = fRecord.Steps[1].Along[0][0][9];
    GroupData->UseKipsLoading = 1;
    ASSERT_TRUE(ReadCase(1, fNames.Companion('a')));
    EXPECT_NE(pounds, 0.0);
    EXPECT_DOUBLE_EQ(fRecord.Steps[1].Along[0][0][9], pounds);
}

TEST_F(PushOverCaseRead, FailuresLeaveNoRecordAndReportOnlyWhenAsked) {
    RunFourPiles();
    // A good reading comes first, so that the empty record after the failure shows the old one
    // being cleared.
    ASSERT_TRUE(ReadCase(1, fNames.Companion('a')));
    EXPECT_FALSE(ReadCase(1, fDir.File("missing.all")));
    EXPECT_FALSE(fError.empty());
    EXPECT_EQ(fRecord.Case, 0);
    EXPECT_TRUE(fRecord.Steps.empty());
    EXPECT_TRUE(fSink.Texts().empty());
    // The model has one case, so case 2 cannot be read. This is the first reading that asks for a
    // report, and a single message in the sink shows that the failure before it stayed silent.
    EXPECT_FALSE(ReadCase(2, fNames.Companion('a'), true));
    ASSERT_EQ(fSink.Texts().size(), 1u);
    EXPECT_NE(fSink.Texts()[0].find("An error occured in reading data for special plot."),
              std::string::npos);
}

TEST_F(PushOverCaseRead, ACaseWithoutPushOverPointsHasNoResultsToPlot) {
    Model().FillPileRow(2, 10);
    // SetPushOver is not called for this case. The engine still completes, and it is the reading
    // that fails, for want of push-over points.
    const int c = Model().AddCase("Plain", 111);
    Model().AddLoad(c, {1.0e4, 0, 0, 0, 0, 0}, {0, 0, 0});
    Model().Save(fDir.File("Group.tv12d"));
    fNames = PrepareEngineRun(Model().Model(), fDir.Path());
    ASSERT_EQ(CallEngineLibrary(TORVI_ENGINE_LIBRARY, fDir.Path()),
              static_cast<std::int32_t>(TEngineResult::Completed));
    // RunFourPiles is not used here, so the sizes are set by hand before reading.
    GroupData->K2D3D = 3;
    GroupData->NLCASES = 1;
    GroupData->NPILEST = Model().Model().NPILEST;
    EXPECT_FALSE(ReadCase(1, fNames.Companion('a')));
    EXPECT_NE(fError.find("no push-over point with results"), std::string::npos);
    EXPECT_FALSE(fRecord.AnyResults());
}

} // namespace
