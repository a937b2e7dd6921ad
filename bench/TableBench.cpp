#include "tables/Table.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// A plain real column, enough to measure the table and its cell handles.
class TBenchFloatColumn : public TColumn {
public:
    static const TColumnClass Class;
    explicit TBenchFloatColumn(TGridTable&) {}
    const TColumnClass& ClassType() const override { return Class; }

    double GetFloatValue(int iValue) const override {
        CheckRow(iValue);
        return fValues[iValue];
    }
    void SetFloatValue(int iValue, double Value) override {
        CheckRow(iValue);
        fValues[iValue] = Value;
        DoCellChange(iValue);
    }

protected:
    void InsertValues(TGridTable&, int atRow, int count) override {
        fValues.insert(fValues.begin() + atRow, count, 0.0);
    }
    void DeleteValue(int iRow) override { fValues.erase(fValues.begin() + iRow); }

private:
    std::vector<double> fValues;
};

const TColumnClass TBenchFloatColumn::Class = ColumnKind<TBenchFloatColumn>("TBenchFloatColumn");

constexpr int kColumns = 13;

} // namespace

// Model code reads and writes cells through handles, one cell at a time; the
// cost per cell must not grow with the row (10,000 rows within 20 times the
// cost of 1,000).
static void BM_WriteAndReadEveryCellThroughHandles(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    TGridTable table;
    for (int c = 0; c < kColumns; ++c)
        table.AddColumn(TBenchFloatColumn::Class);
    table.SetRowCount(rows);
    for (auto _ : state) {
        double sum = 0.0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                table.Data(c, r).SetFloat(r + c);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                sum += table.Data(c, r).Float();
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_WriteAndReadEveryCellThroughHandles)->Arg(1000)->Arg(10000)->Complexity();

// Handles kept across inserts before them follow their rows.
static void BM_HeldHandlesAcrossInserts(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TGridTable table;
        table.AddColumn(TBenchFloatColumn::Class);
        table.SetRowCount(rows);
        std::vector<TData> handles;
        for (int r = 0; r < rows; ++r)
            handles.push_back(table.Data(0, r));
        for (int i = 0; i < 100; ++i)
            table.InsertRowGroup(0);
        double sum = 0.0;
        for (const TData& handle : handles)
            sum += handle.Float();
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_HeldHandlesAcrossInserts)->Arg(1000)->Arg(10000)->Complexity();
