// The nonlinear beam-column of one pile against closed forms: a long pile in
// soil of constant modulus and of modulus growing with depth, a pile with a
// free length under axial compression (P-delta and buckling), a section
// that yields in bending.

#include "BeamColumn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// A pile of one elastic section in 2-D; the soil's modulus at the depth
// below the ground line (free length above it).
struct TPileCase {
    double Length = 1000.0;
    int Elements = 100;
    double EI = 1.0e10;
    double EA = 1.0e9;
    double FreeLength = 0.0;
    std::function<double(double)> Modulus;
    std::shared_ptr<const TBendingLaw> Above; // the section above the ground line, if not EI
};

TPileCase WithModulus(std::function<double(double)> modulus) {
    TPileCase c;
    c.Modulus = std::move(modulus);
    return c;
}

TBeamColumnSpec Spec(const TPileCase& c) {
    TBeamColumnSpec spec;
    spec.Length = c.Length;
    spec.Elements = c.Elements;
    const double h = c.Length / c.Elements;
    const auto elastic = std::make_shared<TElasticBending>(c.EI);
    for (int e = 0; e < c.Elements; ++e) {
        spec.EA.push_back(c.EA);
        const bool above = (e + 0.5) * h < c.FreeLength;
        spec.BendingY.push_back(above && c.Above ? c.Above : elastic);
        for (double xi : {0.5 - 0.5 / std::sqrt(3.0), 0.5 + 0.5 / std::sqrt(3.0)}) {
            const double depth = (e + xi) * h - c.FreeLength;
            const double es = depth > 0 ? c.Modulus(depth) : 0.0;
            spec.LateralY.push_back([es](double y) { return TCurveValue{es * y, es}; });
        }
    }
    return spec;
}

TSolveControl Tight(double deflection) {
    TSolveControl control;
    control.DeflectionTolerance = 1e-9 * deflection;
    return control;
}

THeadConditions FreeHead(double shear, double moment, double axial = 0.0) {
    THeadConditions head{};
    head[PileDof::Axial].Value = axial;
    head[PileDof::DeflectionY].Value = shear;
    head[PileDof::SlopeY].Value = moment;
    return head;
}

THeadConditions FixedHead(double shear) {
    THeadConditions head = FreeHead(shear, 0.0);
    head[PileDof::SlopeY].Given = true;
    return head;
}

// Soil of constant modulus Es: lambda = (Es / 4 EI)^(1/4), lambda L = 12.6.
class ConstantModulus : public ::testing::Test {
protected:
    static constexpr double Es = 1000.0;
    static constexpr double H = 1.0e4;
    const double Lambda = std::pow(Es / (4.0 * 1.0e10), 0.25);
    TPileCase Case = WithModulus([](double) { return Es; });
};

TEST_F(ConstantModulus, FreeHeadUnderShear) {
    TBeamColumn pile(Spec(Case));
    const TSolveOutcome outcome = pile.Solve(FreeHead(H, 0.0), Tight(1.0));
    ASSERT_EQ(outcome.Status, 1) << outcome.Cause;
    EXPECT_NEAR(pile.Value(0, PileDof::DeflectionY), 2 * H * Lambda / Es,
                0.005 * 2 * H * Lambda / Es);
    const double slope = -2 * H * Lambda * Lambda / Es;
    EXPECT_NEAR(pile.Value(0, PileDof::SlopeY), slope, 0.005 * std::abs(slope));
    // The cap's forces are the head's.
    EXPECT_NEAR(pile.HeadForces()[PileDof::DeflectionY], H, 1e-6 * H);
    EXPECT_NEAR(pile.HeadForces()[PileDof::SlopeY], 0.0, 1e-6 * H);
}

TEST_F(ConstantModulus, FixedHeadUnderShear) {
    TBeamColumn pile(Spec(Case));
    ASSERT_EQ(pile.Solve(FixedHead(H), Tight(1.0)).Status, 1);
    EXPECT_NEAR(pile.Value(0, PileDof::DeflectionY), H * Lambda / Es, 0.005 * H * Lambda / Es);
    EXPECT_NEAR(pile.Value(0, PileDof::SlopeY), 0.0, 1e-12);
    const double moment = H / (2 * Lambda);
    EXPECT_NEAR(pile.HeadForces()[PileDof::SlopeY], moment, 0.005 * moment);
    EXPECT_NEAR(pile.Plane(0).Moment[0], moment, 0.005 * moment);
}

TEST_F(ConstantModulus, HeadMomentAlone) {
    const double m = 1.0e6;
    TBeamColumn pile(Spec(Case));
    ASSERT_EQ(pile.Solve(FreeHead(0.0, m), Tight(1.0)).Status, 1);
    // A moment that turns the head's slope positive moves the head back.
    const double deflection = -2 * m * Lambda * Lambda / Es;
    EXPECT_NEAR(pile.Value(0, PileDof::DeflectionY), deflection, 0.005 * std::abs(deflection));
}

// The head tangent of a linear pile is the stiffness that gives its
// deflection and slope back.
TEST_F(ConstantModulus, HeadTangentGivesTheHeadMovement) {
    TBeamColumn pile(Spec(Case));
    ASSERT_EQ(pile.Solve(FreeHead(H, 2.0e5), Tight(1.0)).Status, 1);
    const auto k = pile.HeadTangent();
    const double w = pile.Value(0, PileDof::DeflectionY);
    const double phi = pile.Value(0, PileDof::SlopeY);
    EXPECT_NEAR(k[1][1] * w + k[1][2] * phi, H, 1e-6 * H);
    EXPECT_NEAR(k[2][1] * w + k[2][2] * phi, 2.0e5, 1e-6 * 2.0e5);
    EXPECT_NEAR(k[1][2], k[2][1], 1e-9 * std::abs(k[1][2]));
    // The tip is held axially: the axial head stiffness is EA / L.
    EXPECT_NEAR(k[0][0], 1.0e9 / 1000.0, 1e-9 * 1.0e6);
}

// A rotational spring between the head and a cap held still: the head's
// moment is -Kr phi, between the free and the fixed head.
TEST_F(ConstantModulus, SprungHead) {
    const double aHH = 2 * Lambda / Es, aHM = -2 * Lambda * Lambda / Es;
    const double aMM = 4 * std::pow(Lambda, 3) / Es;
    const double kr = 1.0 / aMM;
    THeadConditions head = FreeHead(H, 0.0);
    head[PileDof::SlopeY].Spring = kr;
    TBeamColumn pile(Spec(Case));
    ASSERT_EQ(pile.Solve(head, Tight(1.0)).Status, 1);
    const double slope = aHM * H / (1 + aMM * kr);
    const double deflection = aHH * H - aHM * kr * slope;
    EXPECT_NEAR(pile.Value(0, PileDof::SlopeY), slope, 0.005 * std::abs(slope));
    EXPECT_NEAR(pile.Value(0, PileDof::DeflectionY), deflection, 0.005 * deflection);
    EXPECT_NEAR(pile.HeadForces()[PileDof::SlopeY], -kr * pile.Value(0, PileDof::SlopeY),
                1e-6 * std::abs(kr * slope));
}

// In 3-D both planes bend alike, the shaft twists as GJ / L with its base
// held, and side friction and a tip spring carry the axial load.
TEST_F(ConstantModulus, ThreeDimensionalPile) {
    TBeamColumnSpec spec = Spec(Case);
    spec.ThreeD = true;
    spec.BendingZ = spec.BendingY;
    spec.LateralZ = spec.LateralY;
    spec.GJ.assign(spec.Elements, 4.0e9);
    const double side = 50.0; // force per length per displacement
    spec.Side.assign(2 * spec.Elements, [side](double u) { return TCurveValue{side * u, side}; });
    TBeamColumn pile(spec);
    THeadConditions head{};
    head[PileDof::Axial].Value = 1.0e5;
    head[PileDof::DeflectionY].Value = H;
    head[PileDof::DeflectionZ].Value = H;
    head[PileDof::Twist].Value = 1.0e6;
    ASSERT_EQ(pile.Solve(head, Tight(1.0)).Status, 1);
    // Each plane bends as the two-dimensional pile under the same axial force.
    TBeamColumnSpec flatSpec = Spec(Case);
    flatSpec.Side = spec.Side;
    TBeamColumn flat(flatSpec);
    ASSERT_EQ(flat.Solve(FreeHead(H, 0.0, 1.0e5), Tight(1.0)).Status, 1);
    const double y = flat.Value(0, PileDof::DeflectionY);
    EXPECT_GT(y, 2 * H * Lambda / Es); // the compression's P-delta
    EXPECT_NEAR(pile.Value(0, PileDof::DeflectionY), y, 1e-6 * y);
    EXPECT_NEAR(pile.Value(0, PileDof::DeflectionZ), y, 1e-6 * y);
    EXPECT_NEAR(pile.Value(0, PileDof::Twist), 1.0e6 * 1000.0 / 4.0e9, 1e-9);
    // EA u'' = k u with the tip held: the head stiffness EA a coth(a L).
    const double a = std::sqrt(side / 1.0e9);
    const double axial = 1.0e5 * std::tanh(a * 1000.0) / (1.0e9 * a);
    EXPECT_NEAR(pile.Value(0, PileDof::Axial), axial, 0.001 * axial);
    const auto k = pile.HeadTangent();
    EXPECT_NEAR(k[PileDof::Twist][PileDof::Twist], 4.0e9 / 1000.0, 1e-6 * 4.0e6);
    EXPECT_NEAR(k[PileDof::Axial][PileDof::Axial], 1.0e5 / axial, 0.001 * 1.0e5 / axial);
    // Without torsional stiffness the pile carries no torque.
    spec.GJ.assign(spec.Elements, 0.0);
    TBeamColumn free(spec);
    ASSERT_EQ(free.Solve(head, Tight(1.0)).Status, 1);
    EXPECT_EQ(free.HeadForces()[PileDof::Twist], 0.0);
}

// A tip spring in series with the column.
TEST(BeamColumnTip, SpringInSeries) {
    TBeamColumnSpec spec;
    spec.Length = 10.0;
    spec.Elements = 10;
    spec.EA.assign(10, 100.0);
    // Stiff enough in bending not to buckle as a column held at its head.
    spec.BendingY.assign(10, std::make_shared<TElasticBending>(1.0e6));
    spec.Tip = [](double u) { return TCurveValue{20.0 * u, 20.0}; };
    TBeamColumn pile(spec);
    THeadConditions head{};
    head[PileDof::Axial].Value = 2.0;
    head[PileDof::SlopeY].Given = true;
    head[PileDof::DeflectionY].Given = true;
    const TSolveOutcome outcome = pile.Solve(head, Tight(1.0));
    ASSERT_EQ(outcome.Status, 1) << outcome.Cause;
    EXPECT_NEAR(pile.Value(0, PileDof::Axial), 2.0 * (10.0 / 100.0 + 1.0 / 20.0), 1e-9);
    EXPECT_NEAR(pile.Value(10, PileDof::Axial), 2.0 / 20.0, 1e-9);
}

// The elastic subgrade Es = k z: T = (EI / k)^(1/5), L / T = 15.8.
class GrowingModulus : public ::testing::Test {
protected:
    static constexpr double K = 10.0;
    static constexpr double H = 1.0e4;
    const double T = std::pow(1.0e10 / K, 0.2);
    TPileCase Case = WithModulus([](double z) { return K * z; });
};

TEST_F(GrowingModulus, FreeHeadUnderShearAndMoment) {
    TBeamColumn shear(Spec(Case));
    ASSERT_EQ(shear.Solve(FreeHead(H, 0.0), Tight(1.0)).Status, 1);
    const double byShear = 2.435 * H * std::pow(T, 3) / 1.0e10;
    EXPECT_NEAR(shear.Value(0, PileDof::DeflectionY), byShear, 0.01 * byShear);
    const double m = 1.0e6;
    TBeamColumn moment(Spec(Case));
    ASSERT_EQ(moment.Solve(FreeHead(0.0, m), Tight(1.0)).Status, 1);
    const double byMoment = 1.623 * m * T * T / 1.0e10;
    EXPECT_NEAR(-moment.Value(0, PileDof::DeflectionY), byMoment, 0.01 * byMoment);
}

TEST_F(GrowingModulus, FixedHead) {
    TBeamColumn pile(Spec(Case));
    ASSERT_EQ(pile.Solve(FixedHead(H), Tight(1.0)).Status, 1);
    const double expected = 0.93 * H * std::pow(T, 3) / 1.0e10;
    EXPECT_NEAR(pile.Value(0, PileDof::DeflectionY), expected, 0.02 * expected);
}

// A pile of free length Lf = 1 (EI = 1) above the ground line, embedded 2 Lf
// in soil of Es = 1000 EI / Lf^4, under a head shear H = 1.
class FreeLength : public ::testing::Test {
protected:
    static constexpr double Lf = 1.0;
    static constexpr double Es = 1000.0;
    const double Lambda = std::pow(Es / 4.0, 0.25);
    const double Ncr = kPi * kPi / (4 * Lf * Lf);
    TPileCase Case = Unit();

    static TPileCase Unit() {
        TPileCase c = WithModulus([](double) { return Es; });
        c.Length = 3.0;
        c.Elements = 150;
        c.EI = 1.0;
        c.EA = 1.0e8;
        c.FreeLength = Lf;
        return c;
    }

    // The ground line's deflection and slope of a long pile under H and M.
    double GroundDeflection(double h, double m) const {
        return 2 * h * Lambda / Es + 2 * m * Lambda * Lambda / Es;
    }
    double GroundSlope(double h, double m) const {
        return -(2 * h * Lambda * Lambda / Es + 4 * m * std::pow(Lambda, 3) / Es);
    }
};

// The exact head deflection of the beam-column (EI = 1) under compression N
// and head shear 1: y = C1 + C2 x + C3 cos kx + C4 sin kx above the ground
// line, y = e^(-a s)(A cos bs + B sin bs) below it (s from the ground line),
// joined in y and its first three derivatives.
double ExactHeadDeflection(double n, double lf, double es) {
    const double k = std::sqrt(n);
    const std::complex<double> r2 =
        (-n + std::complex<double>(0.0, std::sqrt(4 * es - n * n))) / 2.0;
    std::complex<double> r = std::sqrt(r2);
    if (r.real() > 0)
        r = -r;
    const double a = -r.real(), b = r.imag();
    // Derivatives 0..3 at s = 0 of e^(-as) cos bs and e^(-as) sin bs.
    // The d-th derivative of e^(rs) at 0 is r^d: its real part is that of
    // e^(-as) cos bs, its imaginary part that of e^(-as) sin bs.
    std::complex<double> power = 1.0;
    double cosD[4], sinD[4];
    for (int d = 0; d < 4; ++d) {
        cosD[d] = power.real();
        sinD[d] = power.imag();
        power *= std::complex<double>(-a, b);
    }
    const double c = std::cos(k * lf), s = std::sin(k * lf);
    // Rows: y''(0) = 0; y'''(0) + n y'(0) = 1; continuity of y, y', y'', y'''.
    double m[6][7] = {
        {0, 0, -k * k, 0, 0, 0, 0},
        {0, n, 0, n * k - k * k * k, 0, 0, 1},
        {1, lf, c, s, -cosD[0], -sinD[0], 0},
        {0, 1, -k * s, k * c, -cosD[1], -sinD[1], 0},
        {0, 0, -k * k * c, -k * k * s, -cosD[2], -sinD[2], 0},
        {0, 0, k * k * k * s, -k * k * k * c, -cosD[3], -sinD[3], 0},
    };
    for (int col = 0; col < 6; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 6; ++row)
            if (std::abs(m[row][col]) > std::abs(m[pivot][col]))
                pivot = row;
        std::swap(m[col], m[pivot]);
        for (int row = 0; row < 6; ++row) {
            if (row == col)
                continue;
            const double f = m[row][col] / m[col][col];
            for (int j = col; j < 7; ++j)
                m[row][j] -= f * m[col][j];
        }
    }
    const double c1 = m[0][6] / m[0][0], c3 = m[2][6] / m[2][2];
    return c1 + c3;
}

TEST_F(FreeLength, WithoutAxialForce) {
    TBeamColumn pile(Spec(Case));
    ASSERT_EQ(pile.Solve(FreeHead(1.0, 0.0), Tight(1.0)).Status, 1);
    const double expected =
        Lf * Lf * Lf / 3 + GroundDeflection(1.0, Lf) - GroundSlope(1.0, Lf) * Lf;
    EXPECT_NEAR(expected, 0.656, 0.001);
    EXPECT_NEAR(pile.Value(0, PileDof::DeflectionY), expected, 0.005 * expected);
}

TEST_F(FreeLength, CompressionMagnifiesTheDeflection) {
    const double n = 0.25 * Ncr;
    const double exact = ExactHeadDeflection(n, Lf, Es);
    EXPECT_NEAR(exact, 1.072, 0.002);
    TBeamColumn pile(Spec(Case));
    const TSolveOutcome outcome = pile.Solve(FreeHead(1.0, 0.0, n), Tight(1.0));
    ASSERT_EQ(outcome.Status, 1) << outcome.Cause;
    EXPECT_NEAR(pile.AxialForce(40), n, 1e-9 * n);
    EXPECT_NEAR(pile.Value(0, PileDof::DeflectionY), exact, 0.01 * exact);
}

// Above its buckling load (0.637 Ncr) the pile takes only part of the load.
TEST_F(FreeLength, BucklingStopsThePartOfTheLoad) {
    TBeamColumn pile(Spec(Case));
    TSolveControl control = Tight(1.0);
    control.InitialStep = 0.1;
    control.MinimumStep = 0.001;
    const TSolveOutcome outcome = pile.Solve(FreeHead(1.0, 0.0, 0.7 * Ncr), control);
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_LT(outcome.Fraction, 0.911);
    EXPECT_GT(outcome.Fraction, 0.85);
    EXPECT_NE(outcome.Cause.find("singular"), std::string::npos) << outcome.Cause;
    // The state is the last converged fraction's.
    EXPECT_NEAR(pile.AxialForce(0), outcome.Fraction * 0.7 * Ncr, 1e-6);
}

// A section over the free length of EI1 up to M1 and EI2 beyond: the head
// deflection is the curvature's integral over the free length plus the
// ground line's movement of the elastic pile below.
TEST_F(FreeLength, NonlinearBendingStiffness) {
    const double ei1 = 1.0, ei2 = 0.4, m1 = 0.4, h = 1.0;
    TCurveBending::TThrust thrust;
    thrust.Positive = {{0.0, m1 / ei1, 10.0}, {0.0, m1, m1 + ei2 * (10.0 - m1 / ei1)}};
    Case.Above = std::make_shared<TCurveBending>(std::vector{thrust});
    TBeamColumn pile(Spec(Case));
    ASSERT_EQ(pile.Solve(FreeHead(h, 0.0), Tight(1.0)).Status, 1);
    // The integral of x kappa(x) for M = h x, elastic below x1 = m1 / h.
    const double x1 = m1 / h;
    const double elastic = h * x1 * x1 * x1 / (3 * ei1);
    const double beyond = (m1 / ei1 - m1 / ei2) * (Lf * Lf - x1 * x1) / 2 +
                          h * (Lf * Lf * Lf - x1 * x1 * x1) / (3 * ei2);
    const double expected =
        elastic + beyond + GroundDeflection(h, h * Lf) - GroundSlope(h, h * Lf) * Lf;
    EXPECT_NEAR(pile.Value(0, PileDof::DeflectionY), expected, 0.005 * expected);
}

// A curvature past the end of the section's curve is a capacity: the load
// stops short with the place named.
TEST_F(FreeLength, CurvaturePastTheCurveIsACapacity) {
    TCurveBending::TThrust thrust;
    thrust.Positive = {{0.0, 0.5}, {0.0, 0.5}};
    Case.Above = std::make_shared<TCurveBending>(std::vector{thrust});
    TBeamColumn pile(Spec(Case));
    TSolveControl control = Tight(1.0);
    control.InitialStep = 0.25;
    control.MinimumStep = 0.01;
    const TSolveOutcome outcome = pile.Solve(FreeHead(1.0, 0.0), control);
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_GT(outcome.Fraction, 0.0);
    EXPECT_LT(outcome.Fraction, 1.0);
    EXPECT_NE(outcome.Cause.find("along the pile is beyond the end of its moment-curvature"),
              std::string::npos)
        << outcome.Cause;
}

} // namespace
