// Moment-curvature curves of a section: straight between their points,
// between the thrusts around the axial force, mirrored or two-sided, and no
// moment past their end.

#include "BendingLaw.h"

#include <gtest/gtest.h>

namespace {

// Two thrusts: at 0 EI 10 to M 10 then EI 2; at 100 EI 20 to M 30 then EI 4;
// both end at a curvature of 5. The second has its own negative curve.
TCurveBending Section() {
    TCurveBending::TThrust low;
    low.Axial = 0.0;
    low.Positive = {{0.0, 1.0, 5.0}, {0.0, 10.0, 18.0}};
    TCurveBending::TThrust high;
    high.Axial = 100.0;
    high.Positive = {{0.0, 1.5, 5.0}, {0.0, 30.0, 44.0}};
    high.Negative = {{0.0, 1.0, 5.0}, {0.0, 5.0, 9.0}};
    return TCurveBending({high, low});
}

struct TPoint {
    const char* Name;
    double Curvature;
    double Axial;
    double Moment;
    double Tangent;
};

const TPoint kPoints[] = {
    {"FirstBranch", 0.5, 0.0, 5.0, 10.0},
    {"SecondBranch", 3.0, 0.0, 14.0, 2.0},
    {"AtTheLastPoint", 5.0, 0.0, 18.0, 2.0},
    {"MirroredBelow", -3.0, 0.0, -14.0, 2.0},
    {"HeldBelowTheLowestThrust", 0.5, -50.0, 5.0, 10.0},
    {"HeldAboveTheHighestThrust", 0.5, 300.0, 10.0, 20.0},
    // Half way: the moments and tangents of both thrusts averaged.
    {"BetweenThrusts", 0.5, 50.0, 7.5, 15.0},
    {"OwnNegativeCurve", -3.0, 100.0, -7.0, 1.0},
    {"NegativeBetweenThrusts", -0.5, 50.0, -0.5 * (5.0 + 2.5), 0.5 * (10.0 + 5.0)},
};

class BendingLaw : public ::testing::TestWithParam<TPoint> {};

TEST_P(BendingLaw, MomentAndTangent) {
    const TPoint& p = GetParam();
    TBendingValue value;
    ASSERT_TRUE(Section().Evaluate(p.Curvature, p.Axial, value));
    EXPECT_NEAR(value.Moment, p.Moment, 1e-12);
    EXPECT_NEAR(value.Tangent, p.Tangent, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Curves, BendingLaw, ::testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BendingLawEnd, NoMomentPastTheEndOfACurve) {
    TBendingValue value;
    EXPECT_FALSE(Section().Evaluate(5.01, 0.0, value));
    EXPECT_FALSE(Section().Evaluate(-5.01, 100.0, value));
    // Between thrusts the shorter curve decides.
    EXPECT_FALSE(Section().Evaluate(5.01, 50.0, value));
    EXPECT_FALSE(TCurveBending({}).Evaluate(0.1, 0.0, value));
}

} // namespace
