// The automatic beam layout of 2,500 piles on a 50 x 50 grid, against
// writing the same beams from typed pile pairs (the baseline), so the ratio
// is the cost of walking the grid lines.
#include "cap/CapBeamLayout.h"
#include "cap/PileGrid.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 50;

// The group is created only once, so both benchmarks work on the same global model and tables.
// Piles are stored line by line: i = 2, j = 3 is row 2 * 50 + 3 = 103, at 6.0 and 9.0.
TPileGrid SetUpModel() {
    if (!GroupData)
        GroupData = TGroupData::Create();
    GroupData->K2D3D = 3;
    GroupData->NPILEST = kSide * kSide;
    TGridTable& heads = *MainTables().Pile3Dxyzt;
    heads.SetRowCount(kSide * kSide);
    MainTables().PileGroup3D->SetRowCount(kSide * kSide);
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            heads.SetFloatValue(1, i * kSide + j, 3.0 * i);
            heads.SetFloatValue(2, i * kSide + j, 3.0 * j);
        }
    return ComputePileGridsYZ();
}

void Layout(benchmark::State& state, int gbauto) {
    const TPileGrid grid = SetUpModel();
    TMainTables& t = MainTables();
    GroupData->GBAuto = 0;
    // An untimed automatic pass comes first in both modes, so that the manual mode finds the beams
    // of this grid already in the tables. The requested mode is set only afterwards; setting it
    // earlier would leave the manual baseline without that preparation.
    ComputeBeamsLayout(*GroupData, grid, *t.Pile3Dxyzt, kSide * kSide, *t.BeamDefinition,
                       *t.GridBeamConnect);
    GroupData->GBAuto = gbauto;
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeBeamsLayout(*GroupData, grid, *t.Pile3Dxyzt,
                                                    kSide * kSide, *t.BeamDefinition,
                                                    *t.GridBeamConnect));
    state.counters["beams"] = t.BeamDefinition->RowCount();
}

void BM_AutomaticBeamLayout(benchmark::State& state) {
    Layout(state, 0);
}
BENCHMARK(BM_AutomaticBeamLayout)->Unit(benchmark::kMillisecond);

void BM_ManualBeamLayoutBaseline(benchmark::State& state) {
    Layout(state, 1);
}
BENCHMARK(BM_ManualBeamLayoutBaseline)->Unit(benchmark::kMillisecond);

} // namespace
