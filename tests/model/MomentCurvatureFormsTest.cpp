/*
 * These tests convert moment-curvature curves between a one-sided form, which starts at the
 * origin, and a two-sided form, which also holds the mirrored negative branch. Curves lie three
 * levels deep: an outer table row holds a set table, and each set row holds a curve table beside
 * its load and moments. A test fills one form, calls the model's conversion, which reads and
 * writes the shared main tables, and compares the other form. Most conversions are then run
 * backwards, where the positive side supplies the values.
 */
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// (moment, curvature) points.
using TCurve = std::vector<std::pair<double, double>>;

// Sets the row count to the number of points first, so a shorter or empty curve leaves no old
// points behind.
void SetCurve(TGridTable& table, const TCurve& curve) {
    table.SetRowCount(static_cast<int>(curve.size()));
    for (int i = 0; i < table.RowCount(); ++i) {
        table.SetFloatValue(0, i, curve[i].first);
        table.SetFloatValue(1, i, curve[i].second);
    }
}

TCurve Curve(const TGridTable& table) {
    TCurve curve;
    for (int i = 0; i < table.RowCount(); ++i)
        curve.emplace_back(table.GetFloatValue(0, i), table.GetFloatValue(1, i));
    return curve;
}

// Mirroring negates both numbers of a point and keeps the origin once: 3 points give 2 * 3 - 1 =
// 5, in ascending order.
const TCurve kOneSided = {{0, 0}, {10, 0.001}, {15, 0.003}};
const TCurve kTwoSided = {{-15, -0.003}, {-10, -0.001}, {0, 0}, {10, 0.001}, {15, 0.003}};

class MomentCurvatureForms : public ::testing::Test {
protected:
    void SetUp() override { Model = TGroupData::Create(); }

    // The set table of an outer row and column, and the curve of a set row.
    static TGridTable& Set(TGridTable& outer, int row, int column = 0) {
        // GetDataValue takes the column before the row, the reverse of this helper's arguments.
        return *outer.GetDataValue(column, row);
    }
    static TGridTable& SetCurveOf(TGridTable& set, int row, int curveColumn) {
        return *set.GetDataValue(curveColumn, row);
    }

    std::unique_ptr<TGroupData> Model;
    TMainTables& Tables = MainTables();
};

// Checks the round trip of a user set: the load is carried over unchanged in both directions, and
// the curve is doubled and cut back.
TEST_F(MomentCurvatureForms, UserSetIsMirroredAndTheBranchComesBack) {
    TGridTable& one = *Tables.NonLinearEI1;
    one.SetRowCount(1);
    TGridTable& set = Set(one, 0);
    set.SetRowCount(1);
    set.SetFloatValue(0, 0, 250.0);
    SetCurve(SetCurveOf(set, 0, 1), kOneSided);

    Model->ConvertNLE1E4();
    TGridTable& two = *Tables.NonLinearEI4;
    ASSERT_EQ(two.RowCount(), 1);
    TGridTable& twoSet = Set(two, 0);
    ASSERT_EQ(twoSet.RowCount(), 1);
    EXPECT_EQ(twoSet.GetFloatValue(0, 0), 250.0);
    EXPECT_EQ(Curve(SetCurveOf(twoSet, 0, 1)), kTwoSided);

    // Emptying the source first proves that the way back rebuilds the row, the set and the curve.
    // The set is looked up again afterwards, since the earlier reference belongs to a removed row.
    one.SetRowCount(0);
    Model->ConvertNLE4E1();
    ASSERT_EQ(one.RowCount(), 1);
    ASSERT_EQ(Set(one, 0).RowCount(), 1);
    EXPECT_EQ(Set(one, 0).GetFloatValue(0, 0), 250.0);
    EXPECT_EQ(Curve(SetCurveOf(Set(one, 0), 0, 1)), kOneSided);
}

struct TCurveCase {
    const char* Name;
    TCurve From;
    TCurve To;
};

// Special shapes of curves. Each case overwrites the result of the one before, so an empty source
// must also empty the target: after "origin only" the target has one point, and after "empty" it
// must have none.
TEST_F(MomentCurvatureForms, CurveRules) {
    const TCurveCase mirrored[] = {
        {"origin only", {{0, 0}}, {{0, 0}}},
        {"empty", {}, {}},
    };
    // The way back looks for the point with zero curvature and keeps what follows it. Without such
    // a point, negative points are dropped and an origin is put in front: from -10, 5 and 12
    // remain 0, 5 and 12.
    const TCurveCase extracted[] = {
        {"origin first: copied whole", {{0, 0}, {5, 0.001}}, {{0, 0}, {5, 0.001}}},
        {"branch after the origin", kTwoSided, kOneSided},
        {"no zero curvature: origin added before the positive points",
         {{-10, -0.002}, {5, 0.001}, {12, 0.004}},
         {{0, 0}, {5, 0.001}, {12, 0.004}}},
        {"no positive point either", {{-10, -0.002}}, {{0, 0}}},
        {"empty", {}, {}},
    };
    TGridTable& one = *Tables.NonLinearEI1;
    TGridTable& two = *Tables.NonLinearEI4;
    for (const TCurveCase& c : mirrored) {
        SCOPED_TRACE(c.Name);
        one.SetRowCount(1);
        Set(one, 0).SetRowCount(1);
        SetCurve(SetCurveOf(Set(one, 0), 0, 1), c.From);
        Model->ConvertNLE1E4();
        EXPECT_EQ(Curve(SetCurveOf(Set(two, 0), 0, 1)), c.To);
    }
    for (const TCurveCase& c : extracted) {
        SCOPED_TRACE(c.Name);
        two.SetRowCount(1);
        Set(two, 0).SetRowCount(1);
        SetCurve(SetCurveOf(Set(two, 0), 0, 1), c.From);
        Model->ConvertNLE4E1();
        EXPECT_EQ(Curve(SetCurveOf(Set(one, 0), 0, 1)), c.To);
    }
}

// The target is cut to the source's row count, so its three old rows must go.
TEST_F(MomentCurvatureForms, NoSourceRowsGiveNoTargetRows) {
    Tables.NonLinearEI4->SetRowCount(3);
    Tables.NonLinearEI1->SetRowCount(0);
    Model->ConvertNLE1E4();
    EXPECT_EQ(Tables.NonLinearEI4->RowCount(), 0);
}

// Only the named outer row converts; the row counts are made equal first.
TEST_F(MomentCurvatureForms, OneUserSet) {
    TGridTable& one = *Tables.NonLinearEI1;
    TGridTable& two = *Tables.NonLinearEI4;
    one.SetRowCount(3);
    two.SetRowCount(1);
    for (int row = 0; row < 3; ++row)
        SetCurve(SetCurveOf(Set(one, row), 0, 1), kOneSided);
    // The argument counts from 0, so 1 is the middle row. All three source rows hold curves; the
    // outer two targets keep the single row of a new curve, where a conversion would have given
    // five.
    Model->ConvertNLE1E4n(1);
    ASSERT_EQ(two.RowCount(), 3);
    EXPECT_EQ(Curve(SetCurveOf(Set(two, 1), 0, 1)), kTwoSided);
    EXPECT_EQ(SetCurveOf(Set(two, 0), 0, 1).RowCount(), 1);
    EXPECT_EQ(SetCurveOf(Set(two, 2), 0, 1).RowCount(), 1);
    Model->ConvertNLE1E4n(7); // no such row: the counts only
    EXPECT_EQ(two.RowCount(), 3);
}

// Per section: moments, and the second axis only in three-dimensional analysis.
TEST_F(MomentCurvatureForms, GeneratedCurvesOfBothAxes) {
    TGridTable& one = *Tables.NonLinearEI2;
    TGridTable& two = *Tables.NonLinearEI3;
    one.SetRowCount(1);
    for (int axis = 0; axis < 2; ++axis) {
        TGridTable& set = Set(one, 0, axis);
        set.SetRowCount(2);
        for (int load = 0; load < 2; ++load) {
            // The value tells load and axis apart: 200 is the second load on axis 0, 101 the first
            // load on axis 1. Mixed-up rows or axes would give another number.
            set.SetFloatValue(0, load, 100.0 * (load + 1) + axis);
            set.SetFloatValue(1, load, 40.0 + axis);
            SetCurve(SetCurveOf(set, load, 2), kOneSided);
        }
    }

    Model->K2D3D = 2;
    two.SetRowCount(1);
    // Four rows differ from the source's two, so it shows whether the two-dimensional conversion
    // touches the second axis.
    Set(two, 0, 1).SetRowCount(4);
    Model->ConvertNLE2E3();
    ASSERT_EQ(Set(two, 0, 0).RowCount(), 2);
    EXPECT_EQ(Set(two, 0, 1).RowCount(), 4); // kept
    const TGridTable& z = Set(two, 0, 0);
    EXPECT_EQ(z.GetFloatValue(0, 1), 200.0);
    // The single moment 40 becomes the pair -40 and 40 in columns 1 and 2, which moves the curve
    // from column 2 to column 3.
    EXPECT_EQ(z.GetFloatValue(1, 1), -40.0);
    EXPECT_EQ(z.GetFloatValue(2, 1), 40.0);
    EXPECT_EQ(Curve(*z.GetDataValue(3, 1)), kTwoSided);

    Model->K2D3D = 3;
    Model->ConvertNLE2E3();
    const TGridTable& y = Set(two, 0, 1);
    ASSERT_EQ(y.RowCount(), 2);
    EXPECT_EQ(y.GetFloatValue(0, 0), 101.0);
    EXPECT_EQ(y.GetFloatValue(1, 0), -41.0);
    EXPECT_EQ(Curve(*y.GetDataValue(3, 0)), kTwoSided);

    // Back: the moment is the positive moment.
    Set(two, 0, 1).SetFloatValue(2, 0, 55.0);
    one.SetRowCount(0);
    Model->ConvertNLE3E2();
    ASSERT_EQ(one.RowCount(), 1);
    EXPECT_EQ(Set(one, 0, 1).GetFloatValue(1, 0), 55.0);
    EXPECT_EQ(Set(one, 0, 1).GetFloatValue(0, 0), 101.0);
    EXPECT_EQ(Curve(*Set(one, 0, 1).GetDataValue(2, 0)), kOneSided);
}

// Here a set row also holds an index. The two-sided form has it once for each sign, in columns 3
// and 4, and the curve moves from column 3 to column 5.
TEST_F(MomentCurvatureForms, ElastoPlasticYieldIndexes) {
    Model->K2D3D = 2;
    TGridTable& one = *Tables.NonLinearEI2_EP;
    TGridTable& two = *Tables.NonLinearEI3_EP;
    one.SetRowCount(1);
    TGridTable& set = Set(one, 0);
    set.SetRowCount(1);
    set.SetFloatValue(0, 0, 300.0);
    set.SetFloatValue(1, 0, 70.0);
    set.SetIntValue(2, 0, 3);
    SetCurve(SetCurveOf(set, 0, 3), kOneSided);

    Model->ConvertNLE2E3_EP();
    const TGridTable& twoSet = Set(two, 0);
    EXPECT_EQ(twoSet.GetFloatValue(1, 0), -70.0);
    EXPECT_EQ(twoSet.GetFloatValue(2, 0), 70.0);
    EXPECT_EQ(twoSet.GetIntValue(3, 0), 3);
    EXPECT_EQ(twoSet.GetIntValue(4, 0), 3);
    EXPECT_EQ(Curve(*twoSet.GetDataValue(5, 0)), kTwoSided);

    // Different indexes for the two signs show that the way back takes the positive side: 5 from
    // column 4, and 80 from column 2.
    Set(two, 0).SetIntValue(3, 0, 2);
    Set(two, 0).SetIntValue(4, 0, 5);
    Set(two, 0).SetFloatValue(2, 0, 80.0);
    // The one-sided table is not emptied this time, and set is read through the reference taken
    // before the conversions.
    Model->ConvertNLE3E2_EP();
    EXPECT_EQ(set.GetIntValue(2, 0), 5);
    EXPECT_EQ(set.GetFloatValue(1, 0), 80.0);
    EXPECT_EQ(set.GetFloatValue(0, 0), 300.0);
    EXPECT_EQ(Curve(*set.GetDataValue(3, 0)), kOneSided);
}

} // namespace
