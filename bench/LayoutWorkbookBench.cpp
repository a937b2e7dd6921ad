#include "exchange/LayoutWorkbook.h"
#include "model/GrpData.h"
#include "QuietMessages.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

// The layout workbook of the largest layouts the tables hold, written and
// read back, against saving and reopening the same model's input file in the
// same run: a 3-D layout of 2,500 piles, and a flexible cap of 100 x 100
// nodes, the 99 x 99 plates between them and 10,000 beams under 2,500 piles.
// Goals: the workbook within 5 times the input file, and within 0.5 s (the
// piles) and 2 s (the cap) on a machine with no other job; the load average
// is printed beside the times.

namespace {

constexpr int kPiles = 2500;
constexpr int kNodesPerSide = 100;
constexpr int kBeams = 10000;

void FillPiles(TGroupData& model, TMainTables& t) {
    model.K2D3D = 3;
    model.NPILEST = kPiles;
    model.KodeNpile = true;
    t.Pile3Dxyzt->SetRowCount(kPiles);
    t.PileGroup3D->SetRowCount(kPiles);
    for (int p = 0; p < kPiles; ++p) {
        t.Pile3Dxyzt->SetFloatValue(1, p, 1.25 * (p % 50));
        t.Pile3Dxyzt->SetFloatValue(2, p, 1.25 * (p / 50));
        t.Pile3Dxyzt->SetFloatValue(4, p, 90);
        t.PileGroup3D->SetIntValue(0, p, 2);
        t.PileGroup3D->SetIntValue(1, p, 2);
        t.PileGroup3D->SetFloatValue(6, p, 1.5e6 + p);
    }
}

void FillCap(TGroupData& model, TMainTables& t) {
    constexpr int n = kNodesPerSide;
    model.FLEXCAP = 1;
    model.NNODESC = n * n;
    t.NodeCoordinates->SetRowCount(n * n);
    for (int i = 0; i < n * n; ++i) {
        t.NodeCoordinates->SetIntValue(0, i, i + 1);
        t.NodeCoordinates->SetFloatValue(2, i, 0.625 * (i % n));
        t.NodeCoordinates->SetFloatValue(3, i, 0.625 * (i / n));
    }
    model.NPLATES = (n - 1) * (n - 1);
    t.PlateConnect->SetRowCount(model.NPLATES);
    for (int p = 0; p < model.NPLATES; ++p) {
        const int corner = p / (n - 1) * n + p % (n - 1) + 1;
        const int corners[] = {corner, corner + 1, corner + 1 + n, corner + n};
        t.PlateConnect->SetIntValue(0, p, p + 1);
        t.PlateConnect->SetIntValue(1, p, 1);
        for (int k = 0; k < 4; ++k)
            t.PlateConnect->SetIntValue(2 + k, p, corners[k]);
    }
    model.NBEAMS = kBeams;
    t.BeamConnect->SetRowCount(kBeams);
    for (int b = 0; b < kBeams; ++b) {
        t.BeamConnect->SetIntValue(0, b, b + 1);
        t.BeamConnect->SetIntValue(1, b, 1);
        t.BeamConnect->SetIntValue(2, b, b % (n * n - 1) + 1);
        t.BeamConnect->SetIntValue(3, b, b % (n * n - 1) + 2);
        t.BeamConnect->SetFloatValue(9, b, 45);
    }
}

void MakeModel(bool cap) {
    GroupData = TGroupData::Create();
    GroupData->FileName = BenchFile("layout", ".tv12d");
    TMainTables& t = MainTables();
    FillPiles(*GroupData, t);
    if (cap)
        FillCap(*GroupData, t);
}

double LoadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// The workbook and the input file in turn, the same number of times each;
// the workbook's time in its three steps: the sheets built from the tables,
// the file written, the file read back into the tables.
void Measure(benchmark::State& state, bool cap, int piles, int nodes) {
    const TQuietMessages quiet;
    MakeModel(cap);
    const std::string workbook = BenchFile("layout", ".xlsx");
    using TClock = std::chrono::steady_clock;
    double buildMs = 0, saveMs = 0, readMs = 0, fileMs = 0;
    auto time = [](double& total, auto step) {
        const auto start = TClock::now();
        step();
        total += std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    };
    for (auto _ : state) {
        std::optional<TModelWorkbook> book;
        time(buildMs, [&] { book.emplace(LayoutWorkbook(*GroupData, MainTables())); });
        time(saveMs, [&] {
            book->Save(workbook);
            book.reset();
        });
        time(readMs, [&] {
            if (!GroupLayoutFromExcel(*GroupData, MainTables(), workbook))
                state.SkipWithError("the workbook was not read");
        });
        time(fileMs, [&] {
            const std::string path = GroupData->FileName;
            GroupData->Save();
            GroupData = TGroupData::CreateFromFile(path, 1);
        });
        if (!GroupData || GroupData->NPILEST != piles || GroupData->NNODESC != nodes) {
            state.SkipWithError("the layout did not read back");
            break;
        }
    }
    const double n = double(state.iterations());
    const double workbookMs = buildMs + saveMs + readMs;
    state.counters["workbook_ms"] = workbookMs / n;
    state.counters["build_ms"] = buildMs / n;
    state.counters["save_ms"] = saveMs / n;
    state.counters["read_ms"] = readMs / n;
    state.counters["input_file_ms"] = fileMs / n;
    state.counters["workbook_to_file"] = workbookMs / fileMs;
    state.counters["load_average"] = LoadAverage();
    std::filesystem::remove(workbook);
    if (GroupData)
        std::filesystem::remove(GroupData->FileName);
    GroupData.reset();
}

void BM_PileLayoutWorkbook(benchmark::State& state) {
    Measure(state, false, kPiles, 0);
}
BENCHMARK(BM_PileLayoutWorkbook)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FlexibleCapWorkbook(benchmark::State& state) {
    Measure(state, true, kPiles, kNodesPerSide * kNodesPerSide);
}
BENCHMARK(BM_FlexibleCapWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
