#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/WordRead.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <tuple>
#include <unistd.h>

// A model with the most load cases a model holds (200), each with its nested
// loads, must be saved and read back in well under a second.

namespace {

constexpr int kCases = 200;
constexpr int kLoadsPerCase = 10;

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() /
            ("torvi-bench-cases-" + std::to_string(getpid()) + ".tv12d"))
        .string();
}

void FillLoads(TGridTable& loads, int count, int referenceCol) {
    loads.SetRowCount(count);
    for (int row = 0; row < count; ++row) {
        if (referenceCol >= 0)
            loads.SetStringValue(referenceCol, row, "SET" + std::to_string(row + 1));
        loads.SetFloatValue(referenceCol == 0 ? 3 : 6, row, 1000.0 / (row + 3));
    }
}

// Every table at least at its MinRows rows, as a new model holds them.
void RaiseTablesToMinRows() {
    for (TGridTable* table : MainTables().AllTables())
        if (table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
}

// A three-dimensional model with a flexible cap whose every case has loads on
// the cap, along the piles, soil movements and loads on nodes and beams.
std::unique_ptr<TGroupData> ModelWithManyCases(const std::string& path) {
    auto model = TGroupData::Create();
    RaiseTablesToMinRows();
    model->FileName = path;
    model->K2D3D = 3;
    model->FLEXCAP = 1;
    model->NLCASES = kCases;
    TMainTables& t = MainTables();
    for (TGridTable* sets :
         std::initializer_list<TGridTable*>{t.PIleSets2, t.NOdeSets2, t.ElemSets2, t.BeamSets2}) {
        sets->SetRowCount(1);
        sets->SetStringValue(0, 0, "ALL");
    }
    TGridTable& cases = *t.LoadCases;
    cases.SetRowCount(kCases);
    for (int row = 0; row < kCases; ++row) {
        cases.SetStringValue(11, row, "Case " + std::to_string(row + 1));
        cases.SetIntValue(13, row, 2);
        for (auto [countCol, tableCol, referenceCol] :
             {std::tuple{16, 19, -1}, {17, 20, 2}, {45, 46, 2}, {53, 54, 0}, {57, 58, 0}}) {
            cases.SetIntValue(countCol, row, kLoadsPerCase);
            FillLoads(*cases.GetDataValue(tableCol, row), kLoadsPerCase, referenceCol);
        }
    }
    return model;
}

std::unique_ptr<TGroupData> ReadBack(const std::string& path) {
    auto model = TGroupData::Create();
    model->InitValues();
    for (TGridTable* table : MainTables().AllTables())
        table->SetRowCount(0);
    TWordReader reader(path);
    model->Title = reader.ReadLine();
    model->Version = reader.ReadWord();
    model->ReadVersion12(reader);
    RaiseTablesToMinRows();
    return model;
}

void BM_SaveAndReadBack200LoadCases(benchmark::State& state) {
    const std::string path = BenchFile();
    auto model = ModelWithManyCases(path);
    for (auto _ : state) {
        model->Save();
        const auto read = ReadBack(path);
        state.PauseTiming();
        const TGridTable& cases = *MainTables().LoadCases;
        if (read->NLCASES != kCases ||
            cases.GetDataValue(58, kCases - 1)->GetStringValue(0, kLoadsPerCase - 1) != "SET10") {
            state.SkipWithError("the load cases did not read back");
            break;
        }
        model = ModelWithManyCases(path);
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAndReadBack200LoadCases)->Unit(benchmark::kMillisecond);

} // namespace
