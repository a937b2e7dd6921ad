#include "tables/ColumnTypes.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

// The largest result table of the model has 252,500 rows of 26 real columns.
// Made and filled in a release build it must take under a second and hold its
// values in well under 150 MB (the counter HeldMB).

namespace {

constexpr int kRows = 252500;
constexpr int kColumns = 26;

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

std::unique_ptr<TGridTable> MakeResultTable() {
    auto table = std::make_unique<TGridTable>();
    for (int c = 0; c < kColumns; ++c)
        table->AddColumn(TFloatColumn::Class);
    table->SetRowCount(kRows);
    return table;
}

} // namespace

static void FillResultTable(benchmark::State& state,
                            void (*fill)(TGridTable& table, int column, int row)) {
    double held = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        std::unique_ptr<TGridTable> table = MakeResultTable();
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                fill(*table, c, r);
        held = static_cast<double>(HeapInUse() - before);
        benchmark::DoNotOptimize(table->GetFloatValue(kColumns - 1, kRows - 1));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["HeldMB"] = held / (1024 * 1024);
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

// The readers of result files write row after row, cell by cell.
static void BM_FillLargestResultTable(benchmark::State& state) {
    FillResultTable(
        state, [](TGridTable& table, int c, int r) { table.SetFloatValue(c, r, r * 0.5 + c); });
}
BENCHMARK(BM_FillLargestResultTable)->Unit(benchmark::kMillisecond);

// The baseline of the two above: the same doubles into a plain array.
static void BM_FillPlainArrayBaseline(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> values(static_cast<size_t>(kRows) * kColumns);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                values[static_cast<size_t>(r) * kColumns + c] = r * 0.5 + c;
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_FillPlainArrayBaseline)->Unit(benchmark::kMillisecond);

// Model code writes through cell handles, made on demand and let go at once.
static void BM_FillLargestResultTableThroughHandles(benchmark::State& state) {
    FillResultTable(
        state, [](TGridTable& table, int c, int r) { table.Data(c, r).SetFloat(r * 0.5 + c); });
}
BENCHMARK(BM_FillLargestResultTableThroughHandles)->Unit(benchmark::kMillisecond);
