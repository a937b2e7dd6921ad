#include "exchange/LoadingWorkbook.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "QuietMessages.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

// The loading workbook of the largest loading the tables hold, exported and
// imported, against saving and reopening the same model's input file in the
// same run: 200 load cases, each with 100 concentrated loads, 100
// distributed loads and 100 soil movements, and 200 combinations of 100
// factors. Goals: the export and the import each within 5 times the input
// file, and within 3 s each on a machine with no other job; the load average
// is printed beside the times.

namespace {

constexpr int kCases = 200;
constexpr int kRows = 100;
constexpr int kCombs = 200;

void FillPileLoads(TGridTable& t, int k) {
    t.SetRowCount(kRows);
    for (int r = 0; r < kRows; ++r) {
        t.SetIntValue(DistCol::Case, r, k);
        t.SetStringValue(DistCol::Piles, r, std::to_string(r % 50 + 1));
        t.SetIntValue(DistCol::SetY, r, 1);
        t.SetFloatValue(DistCol::FactorY, r, 0.5 + 0.001 * r);
        t.SetIntValue(DistCol::SetZ, r, 1);
        t.SetFloatValue(DistCol::FactorZ, r, 1.5 - 0.001 * r);
    }
}

void FillCase(TGridTable& cases, int row) {
    const int k = row + 1;
    cases.SetStringValue(CaseCol::Name, row, "Case" + std::to_string(k));
    TGridTable& conc = *cases.GetDataValue(CaseCol::ConcLoads, row);
    conc.SetRowCount(kRows);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 9; ++c)
            conc.SetFloatValue(c, r, 1234.5678 * (c + 1) + 0.125 * r + k);
    cases.SetIntValue(CaseCol::ConcLoadNumber, row, kRows);
    FillPileLoads(*cases.GetDataValue(CaseCol::DistLoads, row), k);
    cases.SetIntValue(CaseCol::DistLoadNumber, row, kRows);
    FillPileLoads(*cases.GetDataValue(CaseCol::SoilMoves, row), k);
    cases.SetIntValue(CaseCol::SoilMoveNumber, row, kRows);
}

void MakeModel() {
    GroupData = TGroupData::Create();
    GroupData->FileName = BenchFile("loading", ".tv12d");
    GroupData->K2D3D = 3;
    TMainTables& t = MainTables();
    GroupData->NLCASES = kCases;
    t.LoadCases->SetRowCount(kCases);
    for (int row = 0; row < kCases; ++row)
        FillCase(*t.LoadCases, row);
    GroupData->NLCOMBS = kCombs;
    t.LoadComb->SetRowCount(kCombs);
    for (int row = 0; row < kCombs; ++row) {
        t.LoadComb->SetStringValue(CombCol::Name, row, "Comb" + std::to_string(row + 1));
        TGridTable& factors = *t.LoadComb->GetDataValue(CombCol::Cases, row);
        factors.SetRowCount(kRows);
        for (int r = 0; r < kRows; ++r) {
            factors.SetIntValue(CombCaseCol::Case, r, (row + r) % kCases + 1);
            factors.SetFloatValue(CombCaseCol::Factor, r, 1.25 + 0.01 * r);
        }
        t.LoadComb->SetIntValue(CombCol::CaseNumber, row, kRows);
    }
}

double LoadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// The workbook and the input file in turn, the same number of times each;
// the export in its two steps (the sheets built from the tables, the file
// written) and the import.
void BM_LoadingWorkbook(benchmark::State& state) {
    const TQuietMessages quiet;
    MakeModel();
    const std::string workbook = BenchFile("loading", ".xlsx");
    using TClock = std::chrono::steady_clock;
    double buildMs = 0, saveMs = 0, importMs = 0, fileMs = 0;
    auto time = [](double& total, auto step) {
        const auto start = TClock::now();
        step();
        total += std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    };
    for (auto _ : state) {
        std::optional<TLoadingWorkbook> book;
        time(buildMs, [&] { book.emplace(LoadingWorkbook(*GroupData, MainTables())); });
        time(saveMs, [&] {
            book->Book.Save(workbook);
            book.reset();
        });
        time(importMs, [&] {
            if (!LoadingFromExcel(*GroupData, MainTables(), workbook))
                state.SkipWithError("the workbook was not read");
        });
        time(fileMs, [&] {
            const std::string path = GroupData->FileName;
            GroupData->Save();
            GroupData = TGroupData::CreateFromFile(path, 1);
        });
        if (!GroupData || GroupData->NLCASES != kCases || GroupData->NLCOMBS != kCombs ||
            MainTables().LoadCases->GetIntValue(CaseCol::SoilMoveNumber, kCases - 1) != kRows) {
            state.SkipWithError("the loading did not read back");
            break;
        }
    }
    const double n = double(state.iterations());
    const double exportMs = buildMs + saveMs;
    state.counters["export_ms"] = exportMs / n;
    state.counters["build_ms"] = buildMs / n;
    state.counters["save_ms"] = saveMs / n;
    state.counters["import_ms"] = importMs / n;
    state.counters["input_file_ms"] = fileMs / n;
    state.counters["export_to_file"] = exportMs / fileMs;
    state.counters["import_to_file"] = importMs / fileMs;
    state.counters["load_average"] = LoadAverage();
    std::filesystem::remove(workbook);
    if (GroupData)
        std::filesystem::remove(GroupData->FileName);
    GroupData.reset();
}
BENCHMARK(BM_LoadingWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
