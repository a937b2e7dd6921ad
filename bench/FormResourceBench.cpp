#include "tables/FormResources.h"
#include "tables/TableForm.h"

#include <benchmark/benchmark.h>

// Reading the main window's form resource and every table's column records is
// the stream part of building the table catalogue at start-up.
static void BM_ReadMainFormResource(benchmark::State& state) {
    for (auto _ : state) {
        const TFormObject form = ReadTableForm(MainFormResource());
        std::size_t columns = 0;
        for (const TFormObject& table : form.Children)
            columns += TableColumns(table).Columns.size();
        benchmark::DoNotOptimize(columns);
    }
}
BENCHMARK(BM_ReadMainFormResource)->Unit(benchmark::kMillisecond);
