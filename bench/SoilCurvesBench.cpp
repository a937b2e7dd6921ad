/*
 * Times the building of soil curves for 100 piles in a ten-layer profile, and then their
 * evaluation against linear springs. TenLayers gives the input, a soil profile is made from it,
 * and BuildPiles derives one pile profile after another from that shared soil. Two benchmarks time
 * only this building, without and with layering; the last one also evaluates the curves and
 * reports its own clock readings as counters. LinearModuli and Evaluate share one order, pile by
 * pile and station by station within a pile, and must change together.
 */
#include "PileSoilProfile.h"
#include "SoilProfile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

// The soil of a run must be cheap next to its solution: building the curves
// of 100 piles of 200 stations in a profile of 10 layers and evaluating p
// and its tangent 10 million times takes well under 0.5 s (at most 50 ns an
// evaluation). The baseline is the linear spring p = k z y of the same
// stations.

namespace {

namespace C = SoilColumn;

constexpr int kPiles = 100;
constexpr int kStations = 200;
// Keep this a multiple of kPiles * kStations = 20,000. Evaluate runs whole rounds, here 500, while
// the counters divide by kEvaluations, so a remainder would falsify the time per evaluation.
constexpr long kEvaluations = 10'000'000;
constexpr double kWidth = 0.6;

// The number also sets the depth: layer 4 reaches from 9 to 12. Numbers must therefore run from 1
// without gaps for the layers to join. Both rows get the same value in each listed column; columns
// not listed keep their defaults.
TSoilLayerData Layer(int number, int type, std::initializer_list<std::pair<int, double>> values) {
    TSoilLayerData layer;
    layer.Number = number;
    layer.Type = type;
    layer.Top = 3.0 * (number - 1);
    layer.Bottom = 3.0 * number;
    for (const auto& [column, value] : values)
        layer.Rows[0][column] = layer.Rows[1][column] = value;
    return layer;
}

// Ten layers of the models a run meets most, 3 m each.
TSoilInput TenLayers(bool layering) {
    TSoilInput input;
    input.Units.SI = true;
    input.Options.Layering = layering;
    input.Layers = {
        Layer(1, 1, {{C::Weight, 7}, {C::Strength, 25}, {C::Strain, 0.02}}),
        Layer(2, 8, {{C::Weight, 9}, {C::Friction, 32}, {C::Modulus, 16300}}),
        Layer(3, 2, {{C::Weight, 7}, {C::Strength, 40}, {C::Strain, 0.01}, {C::Index, 0.25}}),
        Layer(4, 7, {{C::Weight, 10}, {C::Friction, 36}, {C::Modulus, 33900}}),
        Layer(5, 4, {{C::Weight, 9}, {C::Strength, 150}, {C::Modulus, 270000}, {C::Strain, 0.005}}),
        Layer(6, 5, {{C::Weight, 10}, {C::Strength, 200}, {C::Strain, 0.005}}),
        Layer(7, 16, {{C::Weight, 10}, {C::Strength, 30}, {C::Friction, 30}, {C::Modulus, 20000},
                      {C::Strain, 0.01}}),
        Layer(8, 3, {{C::Weight, 8}, {C::Strength, 60}, {C::Modulus, 27000}, {C::Strain, 0.01},
                     {C::Index, 0.5}}),
        Layer(9, 6, {{C::Weight, 11}, {C::Strength, 250}, {C::Modulus, 540000},
                     {C::Strain, 0.004}}),
        Layer(10, 11, {{C::Weight, 20}, {C::Strength, 3000}, {C::Young, 3e5}, {C::Strain, 5e-4},
                       {C::Index, 60}}),
    };
    return input;
}

TPileSoilRequest Pile(int number) {
    TPileSoilRequest pile;
    pile.Pile = number;
    TPilePlane plane;
    // Stations lie 0.15 apart, 20 to a layer. The last is at 199 x 0.15 = 29.85, still inside the
    // tenth layer, which ends at 30. LinearModuli repeats this spacing, so both must change
    // together.
    for (int i = 0; i < kStations; ++i) {
        pile.Stations.push_back(0.15 * i);
        plane.Width.push_back(kWidth);
    }
    pile.Planes = {plane, plane};
    return pile;
}

std::vector<TPileSoilProfile> BuildPiles(const TSoilProfile& soil) {
    std::vector<TPileSoilProfile> piles;
    piles.reserve(kPiles);
    for (int p = 1; p <= kPiles; ++p)
        piles.push_back(BuildPileSoilProfile(soil, Pile(p), {}));
    return piles;
}

void Build(benchmark::State& state, bool layering) {
    const TSoilInput input = TenLayers(layering);
    for (auto _ : state) {
        // The soil profile is made anew in each iteration, so its cost counts together with that
        // of the piles.
        const TSoilProfile soil(input);
        std::vector<TPileSoilProfile> piles = BuildPiles(soil);
        // Looking at the first pile is enough here, since the requests differ only in the pile
        // number.
        if (piles.front().Refused())
            state.SkipWithError("the soil was refused");
        benchmark::DoNotOptimize(piles.data());
    }
    // The value given is that of one iteration, 20,000 stations; the flag makes the library
    // multiply it by the iterations and divide by the time, which gives stations per second.
    state.counters["stations"] = benchmark::Counter(
        kPiles * kStations, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BuildSoilOf100Piles(benchmark::State& state) {
    Build(state, false);
}
BENCHMARK(BM_BuildSoilOf100Piles)->Unit(benchmark::kMillisecond);

void BM_BuildSoilOf100PilesLayered(benchmark::State& state) {
    Build(state, true);
}
BENCHMARK(BM_BuildSoilOf100PilesLayered)->Unit(benchmark::kMillisecond);

// Deflections that run through every branch of the curves, from a small
// fraction of y50 to past their ultimate.
double Deflection(long k) {
    // 7919 and 4000 have no common factor, so 4,000 successive k give each step from 1e-5 to 0.04
    // once, in scattered order: k = 0 gives 0.00001, k = 1 gives 0.0392. A round of 20,000
    // evaluations is five such cycles, so each round meets the same deflections at the same
    // stations.
    return 1e-5 * static_cast<double>(1 + (k * 7919) % 4000);
}

// 10 million evaluations of p and its tangent at the stations, and the same
// number of linear springs; seconds of each.
struct TTimes {
    double Curves = 0.0;
    double Linear = 0.0;
};

TTimes Evaluate(const std::vector<TPileSoilProfile>& piles, const std::vector<double>& moduli) {
    using TClock = std::chrono::steady_clock;
    const long rounds = kEvaluations / (kPiles * kStations);
    TTimes times;
    double sum = 0.0;
    auto start = TClock::now();
    long k = 0;
    for (long r = 0; r < rounds; ++r)
        for (const TPileSoilProfile& pile : piles)
            for (int s = 0; s < kStations; ++s) {
                const TCurveValue v = pile.Lateral(0, s).Evaluate(Deflection(k++));
                // Both results go into the sum, and the sum into DoNotOptimize before the clock is
                // read, so that the compiler can't drop either calculation.
                sum += v.P + v.Tangent;
            }
    benchmark::DoNotOptimize(sum);
    times.Curves = std::chrono::duration<double>(TClock::now() - start).count();
    sum = 0.0;
    start = TClock::now();
    // Starting again from 0 gives the springs the same deflections as the curves. Both times
    // include the cost of Deflection itself.
    k = 0;
    for (long r = 0; r < rounds; ++r)
        for (int p = 0; p < kPiles; ++p)
            for (int s = 0; s < kStations; ++s) {
                // Pile index 2, station 5 reads entry 405; moduli needs kPiles * kStations
                // entries.
                const double kz = moduli[static_cast<size_t>(p) * kStations + s];
                const double y = Deflection(k++);
                sum += kz * y + kz;
            }
    benchmark::DoNotOptimize(sum);
    times.Linear = std::chrono::duration<double>(TClock::now() - start).count();
    return times;
}

// The linear springs of the stations: k z of the layer (0 without a modulus).
std::vector<double> LinearModuli(const TSoilProfile& soil) {
    std::vector<double> moduli;
    for (int p = 0; p < kPiles; ++p)
        for (int s = 0; s < kStations; ++s) {
            const double x = 0.15 * s;
            const int layer = soil.LayerAt(x);
            // A negative index means no layer at this depth and must not reach Layers(). Station
            // 30 lies at 4.5 in the second layer: 16300 x 4.5 = 73350. Station 0 gets 0, as its
            // depth is 0.
            moduli.push_back(layer < 0 ? 0.0
                                       : soil.Layers()[layer].ValueAt(C::Modulus, x) * x);
        }
    return moduli;
}

void BM_BuildAndEvaluate10Million(benchmark::State& state) {
    using TClock = std::chrono::steady_clock;
    const TSoilInput input = TenLayers(false);
    TTimes total;
    double build = 0.0;
    for (auto _ : state) {
        const auto start = TClock::now();
        const TSoilProfile soil(input);
        const std::vector<TPileSoilProfile> piles = BuildPiles(soil);
        build += std::chrono::duration<double>(TClock::now() - start).count();
        // LinearModuli runs before Evaluate starts its clocks, so it enters none of the counters,
        // though it does enter the library's own time for the iteration.
        const TTimes times = Evaluate(piles, LinearModuli(soil));
        total.Curves += times.Curves;
        total.Linear += times.Linear;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["build_s"] = build / n;
    state.counters["build_and_evaluate_s"] = (build + total.Curves) / n;
    // Seconds summed over the iterations become nanoseconds for one evaluation: 1.5 s in 3
    // iterations is 1.5e9 / 3e7 = 50 ns.
    state.counters["ns_per_evaluation"] = 1e9 * total.Curves / (n * kEvaluations);
    state.counters["linear_ns_per_evaluation"] = 1e9 * total.Linear / (n * kEvaluations);
    state.counters["ratio_to_linear"] = total.Curves / total.Linear;
}
BENCHMARK(BM_BuildAndEvaluate10Million)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
