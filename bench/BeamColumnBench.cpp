/*
 * Times the stepped nonlinear solve of one laterally loaded pile and sets the cost of an iteration
 * against a linear solve of the same mesh. TBenchPile builds the soil once, and its Spec() turns
 * that soil into a new problem for each pass. Two clocks run: the framework's covers building the
 * problem as well, while the one around Solve() feeds the counters. The linear solve is timed
 * after the loop, so it adds nothing to either.
 */
#include "BeamColumn.h"
#include "LateralBeam.h"
#include "PileSoilLaws.h"
#include "soil/PileSoilProfile.h"
#include "soil/SoilProfile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// One pile of 200 elements in three layers (soft clay, sand, stiff clay)
// under a head shear applied in 100 load steps must take 20 ms at most. The
// baseline is the landed linear solve of the same mesh (its assembly and one
// factorisation): a Newton iteration should cost at most three of them.

namespace {

constexpr int kElements = 200;
constexpr double kLength = 30.0; // m

// Rows 0 and 1 get the same value in each column, so a property does not vary between them. The
// unit strings belong to the columns and have to agree with the numbers passed in.
TSoilLayerData Layer(int type, double top, double bottom,
                     std::initializer_list<std::pair<int, double>> values) {
    namespace C = SoilColumn;
    TSoilLayerData layer;
    layer.Type = type;
    layer.Top = top;
    layer.Bottom = bottom;
    layer.Units[C::Weight] = "F/L2^3";
    layer.Units[C::Strength] = "F/L2^2";
    layer.Units[C::Modulus] = "F/L^3";
    for (const auto& [column, value] : values)
        layer.Rows[0][column] = layer.Rows[1][column] = value;
    return layer;
}

TSoilInput ThreeLayers() {
    namespace C = SoilColumn;
    TSoilInput input;
    input.Units.SI = true;
    input.Layers = {
        Layer(1, 0, 6, {{C::Weight, 8}, {C::Strength, 30}, {C::Strain, 0.01}}),
        Layer(7, 6, 15, {{C::Weight, 10}, {C::Friction, 35}, {C::Modulus, 24400}}),
        Layer(5, 15, 40, {{C::Weight, 10}, {C::Strength, 150}, {C::Strain, 0.005}}),
    };
    // Layers are numbered from 1 in list order, so the list must stay sorted by depth: 0 to 6, 6
    // to 15, 15 to 40.
    for (size_t k = 0; k < input.Layers.size(); ++k)
        input.Layers[k].Number = static_cast<int>(k) + 1;
    return input;
}

struct TBenchPile {
    TBenchPile() : Profile(ThreeLayers()) {
        TPileSoilRequest request;
        request.Pile = 1;
        request.Stations = BeamColumnStations(kLength, kElements);
        TPilePlane plane;
        // One width per station, which is why the stations have to be set before the plane is
        // filled.
        plane.Width.assign(request.Stations.size(), 0.9);
        request.Planes.push_back(plane);
        Soil = BuildPileSoilProfile(Profile, request, {});
    }

    TBeamColumnSpec Spec() const {
        TBeamColumnSpec spec;
        spec.Length = kLength;
        spec.Elements = kElements;
        spec.EA.assign(kElements, 1.4e7);
        // The single bending object is shared by all 200 entries, which suits a uniform pile.
        spec.BendingY.assign(kElements, std::make_shared<TElasticBending>(8.0e5));
        SetSoilLaws(Soil, {}, spec);
        return spec;
    }

    TSoilProfile Profile;
    TPileSoilProfile Soil;
};

// The landed linear solve of the same mesh, in seconds.
double LinearSolveSeconds() {
    // The step is 30 / 200 = 0.15 m, so each node's spring is 2.0e4 * 0.15 = 3000. There is one
    // spring more than there are elements because springs sit at the nodes.
    const double h = kLength / kElements;
    std::vector<double> ei(kElements, 8.0e5), springs(kElements + 1, 2.0e4 * h);
    constexpr int repeats = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repeats; ++r) {
        TLateralBeam beam(ei, springs, h);
        benchmark::DoNotOptimize(beam.Build());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / repeats;
}

void BM_PileInHundredSteps(benchmark::State& state) {
    const TBenchPile pile;
    // Stations whose tangent at zero deflection is not finite and positive are listed on stderr.
    // This check does not stop the benchmark.
    for (int g = 0; g < pile.Soil.StationCount(); ++g) {
        const TCurveValue v = pile.Soil.Lateral(0, g).Evaluate(0.0);
        if (!std::isfinite(v.Tangent) || !(v.Tangent > 0))
            std::fprintf(stderr, "station %d layer %d tangent %g\n", g, pile.Soil.Lateral(0, g).Layer(), v.Tangent);
    }
    if (pile.Soil.Refused()) {
        state.SkipWithError(("the soil is refused: " + JoinedText(pile.Soil.Refusals())).c_str());
        return;
    }
    TSolveControl control;
    // The first step and the smallest step are equal: 1% of the load, or 6 kN of the 600 kN.
    control.InitialStep = 0.01;
    control.MinimumStep = 0.01;
    control.DeflectionTolerance = 2.54e-6;
    THeadConditions head{};
    head[PileDof::DeflectionY].Value = 600.0; // kN
    long long iterations = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        // A new column per pass keeps one solve from starting in the state the last one left.
        TBeamColumn column(pile.Spec());
        const auto start = std::chrono::steady_clock::now();
        const TSolveOutcome outcome = column.Solve(head, control);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (outcome.Status != 1) {
            const std::string why = "the pile carried only " + std::to_string(outcome.Fraction) + " of the load: " + outcome.Cause;
            state.SkipWithError(why.c_str());
            break;
        }
        iterations += outcome.Iterations;
    }
    const double linear = LinearSolveSeconds();
    // The floor of 1 avoids a division by zero when the first solve fails and no iterations were
    // counted.
    const double perIteration = seconds / static_cast<double>(std::max(1LL, iterations));
    state.counters["iterations"] =
        static_cast<double>(iterations) / static_cast<double>(state.iterations());
    state.counters["us_per_iteration"] = 1e6 * perIteration;
    state.counters["us_linear_solve"] = 1e6 * linear;
    state.counters["ratio_to_linear"] = perIteration / linear;
}
BENCHMARK(BM_PileInHundredSteps)->Unit(benchmark::kMillisecond);

} // namespace
