/*
 * Checks how the results of a push-over analysis are copied into the curves of a graph for the
 * different kinds of request. The fixture builds a record whose values encode their own place, so
 * an expected number shows which point, pile, station and column was read. A test changes fRequest
 * or fRecord and then calls Assign, which refills fGraph and reports the outcome; the graph
 * persists between the calls of one test.
 */
#include "plots/GraphPlot.h"
#include "plots/PushOverAssign.h"
#include "results/PushOverCase.h"

#include <gtest/gtest.h>

namespace {

// A 3-D case of two piles of 2 increments and three push-over points, the
// second without results. Every value tells where it comes from: point p,
// pile i, station s and column c give 1000 p + 100 i + 10 s + c; the
// distance (column 0) is 12 s.
class PushOverAssign : public ::testing::Test {
protected:
    void SetUp() override {
        fRecord.Case = 1;
        fRecord.Ndof = 6;
        fRecord.Factors = {0.5, 1.0, 1.5};
        // The status 9 goes with the second point, whose response is left empty below.
        fRecord.Status = {1, 9, 2};
        for (int p = 0; p < 3; ++p) {
            TResponseData r;
            if (p != 1) {
                r.HasHeads = r.HasAlong = true;
                for (int k = 0; k < 6; ++k) {
                    // The fractions tell a displacement from a force at the same index.
                    r.CapDisplacement[k] = 1000 * p + k + 0.5;
                    r.CapForce[k] = 1000 * p + k + 0.25;
                }
                r.Heads.assign(2, {});
                // Four rows for three stations: the last stays zero, and the curves of three
                // points show that it is not read.
                r.Along.assign(2, std::vector<TPileStationRow>(4, TPileStationRow{}));
                r.ColumnIndex.assign(2, {});
                for (int i = 0; i < 2; ++i) {
                    for (int v = 0; v < kPileHeadValues; ++v)
                        r.Heads[i][v] = 1000 * p + 100 * i + v;
                    // ColumnIndex leads from a variable to its column, with -1 for one the pile
                    // does not list.
                    r.ColumnIndex[i].fill(-1);
                    for (int c = 0; c < 24; ++c)
                        r.ColumnIndex[i][c] = c;
                    for (int s = 0; s < 3; ++s) {
                        for (int c = 1; c < 24; ++c)
                            r.Along[i][s][c] = 1000 * p + 100 * i + 10 * s + c;
                        r.Along[i][s][0] = 12 * s;
                    }
                }
            }
            fRecord.Steps.push_back(r);
        }
    }
    TPushOverFill Assign() { return AssignPushOverPlot(fRecord, fRequest, {2, 2}, true, fGraph); }

    TPushOverCase fRecord;
    TPushOverPlotRequest fRequest;
    TGraphPlot fGraph{"SpecialPlot", 0, ""};
};

TEST_F(PushOverAssign, VariousPilesAtOnePoint) {
    // The request counts points from 1, so 3 reads index 2.
    fRequest.nincr = 3;
    fRequest.nvar = 8; // moment z: column 9
    ASSERT_EQ(Assign(), TPushOverFill::Filled);
    ASSERT_EQ(fGraph.LineCount(), 2);
    ASSERT_EQ(fGraph.Lines(1).Count(), 3);
    // 2129 is point 2, pile 1, station 2, column 9, with the first three counted from zero.
    EXPECT_DOUBLE_EQ(fGraph.Lines(1).Data(2).x, 2000 + 100 + 20 + 9);
    EXPECT_DOUBLE_EQ(fGraph.Lines(1).Data(2).y, 24);
}

TEST_F(PushOverAssign, VariousIncrementsLeaveThePointWithoutResultsEmpty) {
    fRequest.codetype = kVariousIncrements;
    fRequest.npile = 2;
    fRequest.nvar = 0; // axial displacement: column 1
    ASSERT_EQ(Assign(), TPushOverFill::Filled);
    ASSERT_EQ(fGraph.LineCount(), 3);
    // The empty point keeps its curve, so the third point stays at Lines(2).
    EXPECT_EQ(fGraph.Lines(1).Count(), 0);
    ASSERT_EQ(fGraph.Lines(0).Count(), 3);
    EXPECT_DOUBLE_EQ(fGraph.Lines(0).Data(1).x, 100 + 10 + 1);
    EXPECT_DOUBLE_EQ(fGraph.Lines(2).Data(0).x, 2000 + 100 + 1);
}

TEST_F(PushOverAssign, LocationCurvesThroughThePointsWithResults) {
    struct TCase {
        int Location;
        bool Global;
        int Vertical;
        int Horizontal;
        double X2, Y2; // the second point, that of push-over point 3
    };
    // Horizontal code 0 is the increment factor, so cap code 3 means index 2 and gives 2002.5.
    // Vertical codes start at the first value: 8 is force 8 - 6 = 2, giving 2002.25. Along the
    // piles, code 12 reads column 13 at pile 1, station 1: 2000 + 100 + 10 + 13 = 2123.
    for (const TCase c : {TCase{kAtPileCap, true, 1, 0, 1.5, 2001.5},
                          TCase{kAtPileCap, true, 8, 3, 2002.5, 2002.25},
                          TCase{kAtPileHeads, true, 12, 1, 2000.5, 2112},
                          TCase{kAtPileHeads, false, 3, 0, 1.5, 2116},
                          TCase{kAlongPiles, true, 12, 0, 1.5, 2123}}) {
        fRequest.codetype = kAtLocations;
        fRequest.codeloc = c.Location;
        fRequest.global = c.Global;
        fRequest.nvarv = c.Vertical;
        fRequest.nvarh = c.Horizontal;
        fRequest.ncpile = 2;
        fRequest.nnode = 1;
        ASSERT_EQ(Assign(), TPushOverFill::Filled);
        ASSERT_EQ(fGraph.LineCount(), 1);
        // The point without results is skipped here, so index 1 is already the third point.
        ASSERT_EQ(fGraph.Lines(0).Count(), 2) << c.Vertical;
        EXPECT_DOUBLE_EQ(fGraph.Lines(0).Data(1).x, c.X2) << c.Vertical;
        EXPECT_DOUBLE_EQ(fGraph.Lines(0).Data(1).y, c.Y2) << c.Vertical;
    }
}

TEST_F(PushOverAssign, AVariableNoPileListsGivesNoPoints) {
    for (TResponseData& r : fRecord.Steps)
        for (auto& columns : r.ColumnIndex)
            columns[19] = -1;
    fRequest.nvar = 18; // total stress
    EXPECT_EQ(Assign(), TPushOverFill::VariableMissing);
    EXPECT_EQ(fGraph.Lines(0).Count(), 0);
    // One pile listing it is enough; the other gives no points.
    fRecord.Steps[0].ColumnIndex[1][19] = 7;
    fRequest.nincr = 1;
    EXPECT_EQ(Assign(), TPushOverFill::Filled);
    EXPECT_EQ(fGraph.Lines(0).Count(), 0);
    EXPECT_EQ(fGraph.Lines(1).Count(), 3);
}

TEST_F(PushOverAssign, NothingIsLeftOfAnEarlierRequestWithoutResults) {
    fRequest.codetype = kVariousIncrements;
    ASSERT_EQ(Assign(), TPushOverFill::Filled);
    fRequest.codetype = kVariousPiles;
    fRequest.nincr = 2; // without results
    // The three curves of the first request must go, or they would pass for the result of this
    // one.
    EXPECT_EQ(Assign(), TPushOverFill::NoResults);
    EXPECT_EQ(fGraph.LineCount(), 0);
    fRecord.Clear();
    fRequest.nincr = 1;
    EXPECT_EQ(Assign(), TPushOverFill::NoResults);
    EXPECT_EQ(fGraph.LineCount(), 0);
}

TEST_F(PushOverAssign, CodesOutsideTheListsReadNothing) {
    // 23 is one past the last code, 22.
    fRequest.nvar = 23;
    EXPECT_EQ(Assign(), TPushOverFill::VariableMissing);
    fRequest.codetype = kAtLocations;
    fRequest.codeloc = kAtPileHeads;
    fRequest.nvarv = 13;
    EXPECT_EQ(Assign(), TPushOverFill::Filled);
    EXPECT_EQ(fGraph.Lines(0).Count(), 0);
    fRequest.nvarv = 0;
    // The case has two piles, so a third gives no points, though the outcome is still Filled.
    fRequest.ncpile = 3;
    EXPECT_EQ(Assign(), TPushOverFill::Filled);
    EXPECT_EQ(fGraph.Lines(0).Count(), 0);
    EXPECT_EQ(PileVariableColumn(false, 4), 9);
    EXPECT_EQ(PileVariableColumn(false, 11), -1);
    EXPECT_EQ(PileVariableColumn(true, 22), 23);
}

} // namespace
