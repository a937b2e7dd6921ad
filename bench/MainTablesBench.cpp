#include "tables/MainTables.h"

#include <benchmark/benchmark.h>

// Building the main window's whole table catalogue from its form resource, as
// the program does at start-up; it must take well under 100 ms in a release
// build. Each round frees the catalogue again before the next is built.
static void BM_BuildMainTables(benchmark::State& state) {
    for (auto _ : state) {
        const TMainTables tables;
        benchmark::DoNotOptimize(tables.LoadCases);
    }
}
BENCHMARK(BM_BuildMainTables)->Unit(benchmark::kMillisecond);
