#include "MomentCurvatureSections.h"

#include <benchmark/benchmark.h>
#include <filesystem>

// The analysis run computes the moment-curvature curves of every nonlinear
// section before each run: 400 curves (20 reinforced sections, 10 thrusts,
// 2 axes) must take well under a second. The baseline is one integration of
// a section's concrete, the unit of which a curve costs some hundreds.

namespace {

constexpr int kSections = 20;
constexpr int kThrusts = 10;

void FillSections() {
    FillMomentCurvatureSections(kSections, kThrusts, true);
}

void BM_ConcreteIntegration(benchmark::State& state) {
    FillSections();
    TMCEng engine;
    engine.kodeunits = 1;
    engine.GetSectionValues(1);
    engine.mypkode = 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.CalcForceConc(0, 0.001, 0.0001).force);
}
BENCHMARK(BM_ConcreteIntegration)->Unit(benchmark::kMicrosecond);

void BM_400Curves(benchmark::State& state) {
    FillSections();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "torvi-mc-bench";
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        for (int s = 1; s <= kSections; ++s) {
            TMCEng& engine = RenewMCEng(1, s, "Pile " + std::to_string(s));
            benchmark::DoNotOptimize(
                engine.ComputeMomentCurvature(false, 0, 0, (folder / "Section").string()));
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_400Curves)->Unit(benchmark::kMillisecond);

} // namespace
