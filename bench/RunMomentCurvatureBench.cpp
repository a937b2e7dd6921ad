#include "MomentCurvatureSections.h"

#include "platform/ParallelFor.h"
#include "run/RunMomentCurvature.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <vector>

// The run's moment-curvature step for 20 sections of 20 thrusts, one axis:
// 400 curves into the bending report, computed on one thread (the baseline)
// and on 4, 8 or one thread a processor, in the same iteration. Goals: the
// parallel wall time at most 0.35 of the serial one on 4 or more processors,
// and within 0.2 s on 8. The counters give the processors, both wall times,
// their ratio and the serial processor time per curve; ideal_ratio is the
// ratio the same threads reach at that moment on work that shares nothing
// (a machine that others load gives less than 1 / threads).

namespace {

constexpr int kSections = 20;
constexpr int kThrusts = 20;
constexpr int kCurves = kSections * kThrusts;

struct TTimes {
    double Wall = 0; // s
    double Cpu = 0;  // s of the process
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Arithmetic that shares nothing, in 400 equal parts.
double IdealWall(int workers) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<double> sums(kCurves);
    ParallelFor(
        kCurves,
        [&](int i) {
            double s = i;
            for (int k = 0; k < 200000; ++k)
                s = std::sqrt(s + k);
            sums[i] = s;
        },
        {}, workers);
    benchmark::DoNotOptimize(sums.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TTimes TimeRun(int workers) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    benchmark::DoNotOptimize(ComputeRunMomentCurvature(*GroupData, MainTables(), false, workers));
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            double(std::clock() - cpuStart) / CLOCKS_PER_SEC};
}

// The argument: the threads of the parallel run (0 one a processor).
void BM_RunCurvesSerialAndParallel(benchmark::State& state) {
    FillMomentCurvatureSections(kSections, kThrusts, false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "torvi-run-mc-bench";
    std::filesystem::create_directories(folder);
    GroupData->FileName = (folder / "Bench.tv12d").string();
    GroupData->GetFilenames();
    const int workers = static_cast<int>(state.range(0));
    // Medians of the iterations: a flush to a disk that others share now and
    // then takes far longer than the computation.
    std::vector<double> serial, parallel, ratio, cpu, ideal;
    for (auto _ : state) {
        const TTimes s = TimeRun(1);
        const TTimes p = TimeRun(workers);
        serial.push_back(s.Wall);
        parallel.push_back(p.Wall);
        ratio.push_back(p.Wall / s.Wall);
        cpu.push_back(s.Cpu / kCurves * 1000);
        ideal.push_back(IdealWall(workers) / IdealWall(1));
    }
    state.counters["cores"] = ProcessorCount();
    state.counters["threads"] = workers > 0 ? workers : ProcessorCount();
    state.counters["serial_s"] = Median(serial);
    state.counters["parallel_s"] = Median(parallel);
    state.counters["ratio"] = Median(ratio);
    state.counters["serial_cpu_ms_per_curve"] = Median(cpu);
    state.counters["ideal_ratio"] = Median(ideal);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RunCurvesSerialAndParallel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0);

} // namespace
