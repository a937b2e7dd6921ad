#include "platform/Numbers.h"

#include <benchmark/benchmark.h>

// Reading numbers is the inner loop of every file reader.
static void BM_TextToFloat(benchmark::State& state) {
    const std::string text = "-1.2345679E8";
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToFloat(text));
}
BENCHMARK(BM_TextToFloat);

static void BM_FloatToText(benchmark::State& state) {
    double value = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToText(value));
        value += 1.0;
    }
}
BENCHMARK(BM_FloatToText);

// The 8-digit form of every real value the input file holds.
static void BM_FloatToTextGeneral8(benchmark::State& state) {
    double value = 0.123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToTextGeneral(value, 8));
        value += 1.37;
    }
}
BENCHMARK(BM_FloatToTextGeneral8);
