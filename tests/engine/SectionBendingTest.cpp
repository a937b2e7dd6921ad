// The bending laws of the sections as the model stores their curves: the
// computed curves of each axis at their thrusts, one- or two-sided, the
// user's sets, and elastic sections that yield.

#include "EngineTestModel.h"
#include "SectionBending.h"
#include "model/SectionColumns.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TPoints = std::vector<std::pair<double, double>>; // (curvature, moment)

TGridTable& Nested(TGridTable& table, int col, int row) {
    TGridTable* nested = table.GetDataValue(col, row);
    EXPECT_NE(nested, nullptr);
    return *nested;
}

void FillCurve(TGridTable& curve, const TPoints& points) {
    curve.SetRowCount(static_cast<int>(points.size()));
    for (size_t k = 0; k < points.size(); ++k) {
        curve.SetFloatValue(0, static_cast<int>(k), points[k].second);
        curve.SetFloatValue(1, static_cast<int>(k), points[k].first);
    }
}

class SectionBending : public ::testing::Test {
protected:
    SectionBending() {
        fModel.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
        fModel.Model().KNLEI = 1;
        fModel.Model().KSYMEI = 0;
        Sections().SetIntValue(SectionColumn::Nonlinear, 0, 1);
        Nested(Sections(), SectionColumn::Record, 0).SetRowCount(1);
        TMainTables& t = MainTables();
        for (TGridTable* table : {t.NonLinearEI1, t.NonLinearEI2, t.NonLinearEI3, t.NonLinearEI4,
                                  t.NonLinearEI2_EP, t.NonLinearEI3_EP})
            table->SetRowCount(0);
    }

    static TGridTable& Sections() { return *MainTables().Sections; }
    // Thrust rows of the computed curves of an axis of section 1 in the
    // table; the curve of each at its column.
    static void Computed(TGridTable& table, int axis, int curveColumn,
                         const std::vector<std::pair<double, TPoints>>& thrusts) {
        table.SetRowCount(1);
        TGridTable& rows = Nested(table, axis, 0);
        rows.SetRowCount(static_cast<int>(thrusts.size()));
        for (size_t t = 0; t < thrusts.size(); ++t) {
            rows.SetFloatValue(0, static_cast<int>(t), thrusts[t].first);
            FillCurve(Nested(rows, curveColumn, static_cast<int>(t)), thrusts[t].second);
        }
    }

    bool Read(TSectionBending& bending, std::string& why) {
        return ReadSectionBending(fModel.Model(), MainTables(), 1, bending, why);
    }

    static double Moment(const TBendingLaw& law, double curvature, double axial) {
        TBendingValue value;
        EXPECT_TRUE(law.Evaluate(curvature, axial, value)) << curvature;
        return value.Moment;
    }

    TEngineTestModel fModel{true};
};

// Two thrusts about z-z, one whose curve was not computed, and y-y: straight
// between the thrusts, mirrored, no moment past the end of a curve.
TEST_F(SectionBending, ComputedCurvesOfBothAxesAtTheirThrusts) {
    Computed(*MainTables().NonLinearEI2, 0, 2,
             {{0.0, {{0.0, 0.0}, {1e-4, 1000.0}, {1e-3, 1500.0}}},
              {50.0, {{0.0, 0.0}}},
              {100.0, {{0.0, 0.0}, {1e-4, 2000.0}, {1e-3, 2500.0}}}});
    Computed(*MainTables().NonLinearEI2, 1, 2, {{0.0, {{0.0, 0.0}, {2e-4, 400.0}}}});
    TSectionBending bending;
    std::string why;
    ASSERT_TRUE(Read(bending, why)) << why;
    ASSERT_TRUE(bending.AboutZZ && bending.AboutYY);
    EXPECT_DOUBLE_EQ(Moment(*bending.AboutZZ, 5e-5, 0.0), 500.0);
    EXPECT_DOUBLE_EQ(Moment(*bending.AboutZZ, 5e-5, 50.0), 750.0);
    EXPECT_DOUBLE_EQ(Moment(*bending.AboutZZ, -5.5e-4, 100.0), -2250.0);
    EXPECT_DOUBLE_EQ(Moment(*bending.AboutYY, 1e-4, 0.0), 200.0);
    TBendingValue value;
    EXPECT_FALSE(bending.AboutZZ->Evaluate(2e-3, 0.0, value));
}

// Non-symmetric sections: the two-sided curve runs from its most negative
// curvature through the origin, and its negative branch is its own.
TEST_F(SectionBending, TwoSidedCurvesKeepTheirNegativeBranch) {
    fModel.Model().KSYMEI = 1;
    fModel.Model().K2D3D = 2;
    Computed(*MainTables().NonLinearEI3, 0, 3,
             {{0.0, {{-1e-3, -800.0}, {-1e-4, -600.0}, {0.0, 0.0}, {1e-4, 1000.0}}}});
    TSectionBending bending;
    std::string why;
    ASSERT_TRUE(Read(bending, why)) << why;
    ASSERT_TRUE(bending.AboutZZ);
    EXPECT_FALSE(bending.AboutYY);
    EXPECT_DOUBLE_EQ(Moment(*bending.AboutZZ, 5e-5, 0.0), 500.0);
    EXPECT_DOUBLE_EQ(Moment(*bending.AboutZZ, -5e-5, 0.0), -300.0);
    EXPECT_DOUBLE_EQ(Moment(*bending.AboutZZ, -5.5e-4, 0.0), -700.0);
}

// What cannot give a law says why; a user-defined EI section without a
// set is elastic.
TEST_F(SectionBending, MissingCurvesAreNamed) {
    fModel.Model().K2D3D = 2;
    TSectionBending bending;
    std::string why;
    EXPECT_FALSE(Read(bending, why));
    EXPECT_EQ(why, "section 1 has no computed moment-curvature curve for bending about z-z");
    TGridTable& record = Nested(Sections(), SectionColumn::Record, 0);
    record.SetIntValue(0, 0, 10);
    EXPECT_TRUE(Read(bending, why));
    EXPECT_FALSE(bending.AboutZZ);
    record.SetIntValue(63, 0, 2);
    EXPECT_FALSE(Read(bending, why));
    EXPECT_EQ(why, "section 1 names moment-curvature set 2, which does not exist");
    // A curve whose curvature turns back.
    MainTables().NonLinearEI1->SetRowCount(2);
    TGridTable& loads = Nested(*MainTables().NonLinearEI1, 0, 1);
    loads.SetRowCount(1);
    FillCurve(Nested(loads, 1, 0), {{0.0, 0.0}, {2e-4, 100.0}, {1e-4, 150.0}});
    EXPECT_FALSE(Read(bending, why));
    EXPECT_NE(why.find("moment-curvature set 2 of section 1 has no curve"), std::string::npos)
        << why;
    // Nonlinear bending stiffness switched off: elastic.
    fModel.Model().KNLEI = 0;
    EXPECT_TRUE(Read(bending, why));
    EXPECT_FALSE(bending.AboutZZ);
}

// An elastic section marked elasto-plastic yields at its capacity about
// each axis and holds it.
TEST_F(SectionBending, ElastoPlasticSectionHoldsItsCapacity) {
    Sections().SetIntValue(SectionColumn::Nonlinear, 0, 0);
    Sections().SetIntValue(SectionColumn::CodeElastoPlastic, 0, 1);
    TSectionBending bending;
    std::string why;
    EXPECT_FALSE(Read(bending, why));
    EXPECT_NE(why.find("elasto-plastic without a moment capacity"), std::string::npos) << why;
    Sections().SetFloatValue(SectionColumn::BendingMoment, 0, 1.0e6);
    Sections().SetFloatValue(SectionColumn::MomentCapacityYY, 0, 2.0e6);
    ASSERT_TRUE(Read(bending, why)) << why;
    const double ei = 29.0e6 * 3000.0;
    EXPECT_DOUBLE_EQ(Moment(*bending.AboutZZ, 0.5e6 / ei, 0.0), 0.5e6);
    EXPECT_DOUBLE_EQ(Moment(*bending.AboutZZ, -10.0e6 / ei, 0.0), -1.0e6);
    EXPECT_DOUBLE_EQ(Moment(*bending.AboutYY, 10.0e6 / ei, 0.0), 2.0e6);
    TBendingValue value;
    ASSERT_TRUE(bending.AboutZZ->Evaluate(10.0e6 / ei, 0.0, value));
    EXPECT_EQ(value.Tangent, 0.0);
}

} // namespace
