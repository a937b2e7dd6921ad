// The regular plate mesh of a large cap: about 10,000 nodes with the heads of
// 2,500 piles merged into the grid lines, against the same mesh without the
// merge (the baseline), so the ratio is the cost of matching the piles.
#include "cap/CapPlateGrid.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 50; // 2,500 piles, 3 apart
constexpr double kSpacing = 3.0;

void SetUpModel() {
    if (!GroupData)
        GroupData = TGroupData::Create();
    TGroupData& m = *GroupData;
    m.K2D3D = 3;
    m.NPILEST = kSide * kSide;
    // 98 intervals of 1.5 across the group: 99 x 99 nodes, every pile on a line.
    m.CapL = m.CapW = kSpacing * (kSide - 1);
    m.NelemY = m.NelemZ = 98;
    TGridTable& heads = *MainTables().Pile3Dxyzt;
    heads.SetRowCount(kSide * kSide);
    MainTables().PileGroup3D->SetRowCount(kSide * kSide);
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            const int r = i * kSide + j;
            heads.SetFloatValue(1, r, kSpacing * i - m.CapL / 2);
            heads.SetFloatValue(2, r, kSpacing * j - m.CapW / 2);
        }
}

void Generate(benchmark::State& state, bool match) {
    SetUpModel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeGridsYZ(*GroupData, match));
        benchmark::DoNotOptimize(AutoFEMTables(*GroupData, 0.0));
    }
    state.counters["nodes"] = GroupData->NNODESC;
}

void BM_PlateMeshMatchedToPiles(benchmark::State& state) {
    Generate(state, true);
}
BENCHMARK(BM_PlateMeshMatchedToPiles)->Unit(benchmark::kMillisecond);

void BM_PlateMeshBaseline(benchmark::State& state) {
    Generate(state, false);
}
BENCHMARK(BM_PlateMeshBaseline)->Unit(benchmark::kMillisecond);

} // namespace
