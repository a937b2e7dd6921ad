#include "platform/TextFile.h"
#include "section/SteelShapeDatabase.h"

#include <benchmark/benchmark.h>

// The engine reads the steel-shape database every time it loads a section of
// a database shape, and each editor every time it is activated: reading it
// must cost little beside reading the file's bytes.

namespace {

// The baseline: the file's bytes alone.
void BM_ReadShapeFileBytes(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFileBytes(TORVI_STEEL_SHAPES_FILE));
}
BENCHMARK(BM_ReadShapeFileBytes)->Unit(benchmark::kMillisecond);

void BM_ReadAISCProperties(benchmark::State& state) {
    for (auto _ : state) {
        TSteelShapeDatabase database;
        database.ReadAISCProperties(TORVI_STEEL_SHAPES_FILE);
        benchmark::DoNotOptimize(database.nprop());
    }
}
BENCHMARK(BM_ReadAISCProperties)->Unit(benchmark::kMillisecond);

} // namespace
