#include "section/MCEngine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Curve = std::vector<double>;

TEST(CurveSmoothing, DropsAreHeldAtThePeakUntilExceeded) {
    struct Case {
        Curve moments, smoothed;
    };
    const Case cases[] = {
        {{0, 5, 9, 8, 7, 10, 11}, {0, 5, 9, 9, 9, 10, 11}},
        {{0, 5, 9, 8, 7, 6}, {0, 5, 9, 9, 9, 9}},
        {{0, -5, -9, -8, -10}, {0, -5, -9, -9, -10}},
        {{0, 5, 9, 8}, {0, 5, 9, 9}},
        {{0, 5, 4, 6, 5, 7}, {0, 5, 5, 6, 6, 7}},
        {{0, 1, 2, 3}, {0, 1, 2, 3}},
        {{7}, {7}},
    };
    const TMCEng e;
    for (const Case& c : cases) {
        Curve M = c.moments;
        e.SmoothCurve(int(M.size()), M);
        EXPECT_EQ(M, c.smoothed) << ::testing::PrintToString(c.moments);
    }
}

// An elastic line of stiffness 1000 through the origin up to step 11, then a
// plateau at the moment of step 11.
void ElasticPlateau(Curve& phi, Curve& M, int points) {
    phi.clear();
    M.clear();
    for (int i = 0; i < points; ++i) {
        phi.push_back(0.001 * i);
        M.push_back(1000 * phi.back() < 10 ? 1000 * phi.back() : 10);
    }
}

TEST(CurveSmoothing, TheElastoPlasticFitOfAnElasticPlasticCurveIsTheCurve) {
    Curve phi, M;
    ElasticPlateau(phi, M, 41);
    const TMCEng e;
    TMCElastoPlastic ep;
    ASSERT_TRUE(e.GetEP(41, 11, 3, phi, M, ep));
    EXPECT_EQ(ep.curvarr_EP[0], 0);
    EXPECT_EQ(ep.netmomentarr_EP[0], 0);
    EXPECT_DOUBLE_EQ(ep.curvarr_EP[1], 0.010);
    EXPECT_DOUBLE_EQ(ep.netmomentarr_EP[1], 10);
    EXPECT_NEAR(ep.netmomentarr_EP[2], 10, 10 * 1e-4 * 2);
    EXPECT_NEAR(ep.curvarr_EP[2], 0.010, 0.010 * 1e-3);
    EXPECT_DOUBLE_EQ(ep.curvarr_EP[3], 0.040);
    EXPECT_EQ(ep.netmomentarr_EP[3], ep.netmomentarr_EP[2]);
    EXPECT_DOUBLE_EQ(ep.EIarr_EP[0], 1000);
    EXPECT_DOUBLE_EQ(ep.EIarr_EP[2], 1000);
    EXPECT_DOUBLE_EQ(ep.EIarr_EP[3], ep.netmomentarr_EP[3] / 0.040);
}

TEST(CurveSmoothing, TheFitEqualsTheAreasOfAHardeningCurve) {
    // Elastic to step 6, then hardening: the plastic moment lies between.
    Curve phi, M;
    for (int i = 0; i < 21; ++i) {
        phi.push_back(0.001 * i);
        M.push_back(i <= 5 ? 1000 * phi.back() : 5 + 0.2 * (i - 5));
    }
    const TMCEng e;
    TMCElastoPlastic ep;
    ASSERT_TRUE(e.GetEP(21, 6, 0, phi, M, ep));
    auto area = [](const Curve& x, const Curve& y) {
        double a = 0;
        for (std::size_t j = 1; j < x.size(); ++j)
            a += (y[j] + y[j - 1]) / 2 * (x[j] - x[j - 1]);
        return a;
    };
    const Curve tail(phi.begin() + 5, phi.end()), tailM(M.begin() + 5, M.end());
    Curve bilinear;
    for (double x : tail)
        bilinear.push_back(x < ep.curvarr_EP[2] ? 1000 * x : ep.netmomentarr_EP[2]);
    EXPECT_NEAR(area(tail, bilinear), area(tail, tailM), 1e-4 * area(tail, tailM));
    EXPECT_GT(ep.netmomentarr_EP[2], 5);
    EXPECT_LT(ep.netmomentarr_EP[2], 8);
}

TEST(CurveSmoothing, NoFitWithoutAYieldOrCrackingPointWithAPointAfterIt) {
    Curve phi, M;
    ElasticPlateau(phi, M, 12);
    const TMCEng e;
    TMCElastoPlastic ep;
    ep.curvarr_EP = {1, 2, 3, 4};
    EXPECT_FALSE(e.GetEP(12, 0, 0, phi, M, ep)); // neither
    EXPECT_FALSE(e.GetEP(12, 1, 0, phi, M, ep)); // at the origin
    EXPECT_FALSE(e.GetEP(12, 12, 0, phi, M, ep)); // the last point
    EXPECT_FALSE(e.GetEP(12, 13, 0, phi, M, ep)); // past the curve
    EXPECT_EQ(ep.curvarr_EP[3], 4);
    // A curve that falls beyond its cracking point would give a yield point
    // before it.
    const Curve falling{0, 0.001, 0.002, 0.003, 0.004};
    EXPECT_FALSE(e.GetEP(5, 0, 3, falling, Curve{0, 1, 2, 0.5, 0.1}, ep));
    // Without a yield step the cracking step starts the fit.
    ASSERT_TRUE(e.GetEP(12, 0, 5, phi, M, ep));
    EXPECT_DOUBLE_EQ(ep.curvarr_EP[1], 0.004);
}

TEST(CurveSmoothing, TheNominalCapacityOfConcreteIsTakenAtTheCrushingStrain) {
    TMCNominalCapacity concrete(true);
    concrete.Update(0, 0);
    concrete.Update(100, 0.0026);
    concrete.Update(110, 0.0036);
    concrete.Update(200, 0.0037); // later steps change nothing
    EXPECT_DOUBLE_EQ(concrete.Moment(), 104);
    EXPECT_DOUBLE_EQ(concrete.Strain(), 0.003);
    // Below the crushing strain: the largest magnitude, signed.
    TMCNominalCapacity negative(true);
    for (auto [M, e] : {std::pair{0.0, 0.0}, {-50.0, 0.001}, {-70.0, 0.002}, {-60.0, 0.0025}})
        negative.Update(M, e);
    EXPECT_EQ(negative.Moment(), -70);
    EXPECT_EQ(negative.Strain(), 0.002);
    // Steel follows the largest magnitude whatever the strain.
    TMCNominalCapacity steel(false);
    for (auto [M, e] : {std::pair{0.0, 0.0}, {50.0, 0.004}, {60.0, 0.006}, {55.0, 0.008}})
        steel.Update(M, e);
    EXPECT_EQ(steel.Moment(), 60);
    EXPECT_EQ(steel.Strain(), 0.006);
}

} // namespace
