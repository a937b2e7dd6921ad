/*
 * Fills the user curve tables, calls UserDefinedCurves and reads the lines it left in the result
 * plots. The fixture creates GroupData before the body runs and releases it after, while the
 * tables come from MainTables(). The tables must be filled before the call, since the plots are
 * read just once afterwards.
 */
#include "app/UserCurveGraphs.h"
#include "model/GrpData.h"
#include "plots/ResultGraphs.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

namespace {

class UserCurveGraphs : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    // Bound when the fixture is constructed, so MainTables() is called before SetUp creates
    // GroupData.
    TMainTables& Tables = MainTables();
    TResultGraphs Graphs;
};

void SetPoints(TGridTable& curve, const std::vector<std::pair<double, double>>& points) {
    curve.SetRowCount(static_cast<int>(points.size()));
    for (int r = 0; r < curve.RowCount(); ++r) {
        curve.SetFloatValue(0, r, points[r].first);
        curve.SetFloatValue(1, r, points[r].second);
    }
}

TEST_F(UserCurveGraphs, EachSetIsACurveAndEachPYDepthOneWithItsDepth) {
    // Two axial sets: displacement in column 0, load in column 1.
    TGridTable& ld = *Tables.LDSetData1;
    ld.SetRowCount(2);
    SetPoints(*ld.GetDataValue(0, 0), {{0.0, 0.0}, {0.5, 1.0e5}, {1.0, 1.5e5}});
    SetPoints(*ld.GetDataValue(0, 1), {{0.0, 0.0}, {0.2, 5.0e4}});
    // One p-y set of two depths.
    TGridTable& depths = *Tables.LSRData1->GetDataValue(0, 0);
    depths.SetRowCount(2);
    depths.SetFloatValue(0, 0, 0.0);
    depths.SetFloatValue(0, 1, 10.0);
    // Row 1 gets the curve of depth 10.0; the table beside depth 0.0 is left untouched, yet two
    // lines are expected.
    SetPoints(*depths.GetDataValue(1, 1), {{0.0, 0.0}, {0.1, 40.0}, {0.5, 90.0}});

    ASSERT_TRUE(UserDefinedCurves(Graphs, Tables));
    TGraphPlot& ls = Graphs.LSPlot1;
    ASSERT_EQ(ls.LineCount(), 2);
    EXPECT_EQ(ls.Lines(0).Count(), 3);
    EXPECT_EQ(ls.Lines(1).Count(), 2);
    EXPECT_DOUBLE_EQ(ls.Lines(0).Data(2).x, 1.5e5); // the load
    EXPECT_DOUBLE_EQ(ls.Lines(0).Data(2).y, 1.0);   // the displacement
    TGraphPlot& py = Graphs.PYPlot1;
    ASSERT_EQ(py.LineCount(), 2);
    EXPECT_DOUBLE_EQ(py.Lines(1).Value(), 10.0);
    EXPECT_EQ(py.Lines(1).Count(), 3);
    EXPECT_DOUBLE_EQ(py.Lines(1).Data(2).x, 0.5);
    // Here the columns keep their order, x from column 0, unlike the load curve above.
    EXPECT_DOUBLE_EQ(py.Lines(1).Data(2).y, 90.0);
}

} // namespace
