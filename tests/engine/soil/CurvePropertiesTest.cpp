#include "CurveCombinations.h"
#include "SoilFixture.h"
#include "StiffClayCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Every curve the library builds, static and cyclic where the model has a
// cyclic variant, at the surface, one width down and ten widths down:
// continuous at its breakpoints, odd, not negative, never above its
// ultimate value, with a tangent that is the slope of p and a slope at rest.

namespace {

namespace C = SoilColumn;

constexpr double kWidth = 0.5;

struct TModelCase {
    std::string Name;
    TSoilLayerData Layer;
    bool Cyclic;
};

// Unconfirmed constants: the curves of the soft and stiff clays under an
// initial line and of the cemented c-phi soil are this engine's reading.
bool ReadingOfTheEngine(int type) {
    return type == 3 || type == 6 || type == 16;
}

std::vector<TModelCase> Cases(bool reading) {
    const std::vector<std::pair<std::string, TSoilLayerData>> models = {
        {"SoftClay", SoilLayer(1, 0, 20, {{C::Weight, 7}, {C::Strength, 30}, {C::Strain, 0.01}})},
        {"SoftClayJ", SoilLayer(2, 0, 20, {{C::Weight, 7}, {C::Strength, 30}, {C::Strain, 0.01},
                                           {C::Index, 0.25}})},
        {"SoftClayInitialK",
         SoilLayer(3, 0, 20, {{C::Weight, 7}, {C::Strength, 30}, {C::Modulus, 27000},
                              {C::Strain, 0.01}, {C::Index, 0.5}})},
        {"StiffClayFreeWater", SoilLayer(4, 0, 20, {{C::Weight, 9}, {C::Strength, 150},
                                                    {C::Modulus, 270000}, {C::Strain, 0.005}})},
        {"StiffClayNoWater",
         SoilLayer(5, 0, 20, {{C::Weight, 18}, {C::Strength, 100}, {C::Strain, 0.007}})},
        {"StiffClayInitialK", SoilLayer(6, 0, 20, {{C::Weight, 18}, {C::Strength, 100},
                                                   {C::Modulus, 270000}, {C::Strain, 0.007}})},
        {"ReeseSand",
         SoilLayer(7, 0, 20, {{C::Weight, 10}, {C::Friction, 35}, {C::Modulus, 16300}})},
        {"ApiSand",
         SoilLayer(8, 0, 20, {{C::Weight, 9.5}, {C::Friction, 32}, {C::Modulus, 16300}})},
        {"LiquefiedSand", SoilLayer(9, 0, 20, {{C::Weight, 9}})},
        {"HybridLiquefiedSand",
         SoilLayer(10, 0, 20, {{C::Weight, 9}, {C::Residual, 10}, {C::Poisson, 0.02}})},
        {"WeakRock", SoilLayer(11, 0, 20, {{C::Weight, 20}, {C::Strength, 2000}, {C::Young, 2e5},
                                           {C::Strain, 0.0005}, {C::Index, 50}})},
        {"VuggyLimestone", SoilLayer(12, 0, 20, {{C::Weight, 22}, {C::Strength, 8000}})},
        {"Silt", SoilLayer(16, 0, 20, {{C::Weight, 17}, {C::Strength, 20}, {C::Friction, 30},
                                       {C::Modulus, 20000}, {C::Strain, 0.01}})},
        {"ElasticSubgrade",
         SoilLayer(17, 0, 20, {{C::Weight, 18}, {C::Strength, 50}, {C::Modulus, 10000}})},
    };
    std::vector<TModelCase> cases;
    for (const auto& [name, layer] : models) {
        if (ReadingOfTheEngine(layer.Type) != reading)
            continue;
        cases.push_back({name + "Static", layer, false});
        if (layer.Type <= 8)
            cases.push_back({name + "Cyclic", layer, true});
    }
    return cases;
}

void PrintTo(const TModelCase& c, std::ostream* out) {
    *out << c.Name;
}

class CurveProperties : public testing::TestWithParam<TModelCase> {};

// Deflections over the curve's range: from far below its scale to well past
// its last breakpoint.
std::vector<double> Samples(const TSoilCurve& curve) {
    const std::vector<double> points = curve.Breakpoints();
    const double reference = curve.ReferenceDeflection();
    // From well below the deflection where the infinite initial slopes are
    // capped: there too the tangent is the slope of p.
    const double low = 1e-6 * reference;
    const double high = 10.0 * std::max(reference, points.empty() ? 0.0 : points.back());
    std::vector<double> samples;
    for (int k = 0; k <= 600; ++k)
        samples.push_back(low * std::pow(high / low, k / 600.0));
    return samples;
}

bool NearBreakpoint(double y, const std::vector<double>& points) {
    for (double point : points)
        if (std::abs(y - point) <= 1e-3 * point)
            return true;
    return false;
}

void CheckCurve(const TSoilCurve& curve, const std::string& where) {
    SCOPED_TRACE(where);
    const std::vector<double> points = curve.Breakpoints();
    const double ultimate = curve.Ultimate();
    ASSERT_TRUE(std::isfinite(curve.ReferenceDeflection()) && curve.ReferenceDeflection() > 0);
    // A curve that starts steeper than it goes on (not the liquefied sand,
    // which stiffens) has a slope at rest of its start's order, or a pile at
    // rest would have no support for its first iteration.
    const double small = 1e-4 * curve.ReferenceDeflection();
    const double startSecant = curve.P(small) / small;
    if (startSecant > 0 && startSecant >= curve.P(100 * small) / (100 * small)) {
        EXPECT_GT(curve.Tangent(0.0), 0.1 * startSecant) << "at rest";
    }
    for (double point : points) {
        const double left = curve.P(point * (1 - 1e-13));
        const double right = curve.P(point * (1 + 1e-13));
        EXPECT_LE(std::abs(left - right), 1e-9 * ultimate) << "at the breakpoint " << point;
    }
    for (double y : Samples(curve)) {
        const TCurveValue v = curve.Evaluate(y);
        EXPECT_EQ(curve.P(-y), -v.P) << y;
        EXPECT_EQ(curve.Tangent(-y), v.Tangent) << y;
        EXPECT_GE(v.P, 0.0) << y;
        EXPECT_LE(v.P, ultimate * (1 + 1e-12)) << y;
        if (NearBreakpoint(y, points))
            continue;
        const double h = 1e-5 * y;
        const double difference = (curve.P(y + h) - curve.P(y - h)) / (2 * h);
        const double scale = std::max(std::abs(v.Tangent), v.P / y);
        EXPECT_LE(std::abs(v.Tangent - difference), 1e-5 * scale)
            << "at y = " << y << ": tangent " << v.Tangent << ", difference " << difference;
    }
}

TEST_P(CurveProperties, ContinuousOddBoundedWithTheSlopeOfP) {
    const TModelCase& c = GetParam();
    const TOnePile soil(SiInput({c.Layer}), VerticalPile({0.0, kWidth, 10 * kWidth}, kWidth),
                        {c.Cyclic, 10.0});
    ASSERT_FALSE(soil.Pile.Refused()) << JoinedText(soil.Pile.Refusals());
    for (int station = 0; station < 3; ++station) {
        const TSoilCurve* curve = soil.Station(station).Curve();
        ASSERT_NE(curve, nullptr);
        CheckCurve(*curve, "station " + std::to_string(station));
    }
}

INSTANTIATE_TEST_SUITE_P(Models, CurveProperties, testing::ValuesIn(Cases(false)),
                         [](const auto& info) { return info.param.Name; });
INSTANTIATE_TEST_SUITE_P(ModelsUnconfirmedConstants, CurveProperties,
                         testing::ValuesIn(Cases(true)),
                         [](const auto& info) { return info.param.Name; });

// Reese's stiff clay below free water softens after its peak, which lies
// between As y50 and 6 As y50, down to pc (1.225 sqrt(As) - 0.75 As - 0.411),
// or 0 where that is negative.
TEST(StiffClayFreeWater, PeakAndResidual) {
    const double pc = 100.0, y50 = 0.0025;
    for (double as : {0.2, 0.35, 0.6}) {
        SCOPED_TRACE(as);
        const TStiffClayStaticCurve curve(pc, y50, as);
        EXPECT_GT(curve.PeakDeflection(), as * y50);
        EXPECT_LT(curve.PeakDeflection(), 6 * as * y50);
        EXPECT_DOUBLE_EQ(curve.P(curve.PeakDeflection()), curve.Ultimate());
        for (double y : {0.5 * as * y50, 2 * as * y50, 5.9 * as * y50, 10 * as * y50})
            EXPECT_LT(curve.P(y), curve.Ultimate());
        const double residual = std::max(0.0, pc * (1.225 * std::sqrt(as) - 0.75 * as - 0.411));
        EXPECT_NEAR(curve.P(100 * as * y50), residual, 1e-3 * pc);
        EXPECT_NEAR(curve.P(18 * as * y50), residual, 1e-3 * pc);
    }
}

} // namespace

namespace {

// Unconfirmed constants: past 0.0024 b, where the published curve of the
// vuggy limestone ends, pu = b qu / 2 is held.
TEST(VuggyLimestoneUnconfirmedConstants, HeldPastTheEndOfTheCurve) {
    const TOnePile soil(SiInput({SoilLayer(12, 0, 20, {{C::Weight, 22}, {C::Strength, 8000}})}),
                        VerticalPile({0.0, 2.0}, 1.2));
    const TSoilCurve& curve = soil.Curve(1);
    const double b = 1.2, su = 4000;
    EXPECT_DOUBLE_EQ(curve.P(0.0004 * b), 0.8 * su * b);
    EXPECT_DOUBLE_EQ(curve.P(0.0024 * b), su * b);
    EXPECT_DOUBLE_EQ(curve.P(0.01 * b), su * b);
    EXPECT_DOUBLE_EQ(curve.EndOfCurve(), 0.0024 * b);
    ASSERT_EQ(soil.Profile.Notes().size(), 1u);
    EXPECT_NE(soil.Profile.Notes()[0].Text.find("the resistance is held at pu"), std::string::npos);
}

} // namespace
