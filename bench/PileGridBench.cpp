// The pile-head grid of a large group: the grid as built, against the plain
// sorted-list insertion with linear scans it replaces (the baseline).
#include "cap/PileGrid.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

constexpr int kSide = 50; // 2,500 piles

void FillHeads() {
    if (!GroupData)
        GroupData = TGroupData::Create();
    GroupData->K2D3D = 3;
    GroupData->NPILEST = kSide * kSide;
    TGridTable& heads = *MainTables().Pile3Dxyzt;
    heads.SetRowCount(kSide * kSide);
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            // Rows out of order, as a user's edited layout is.
            const int r = (i * 37 + j * 11) % kSide * kSide + j;
            heads.SetFloatValue(1, r, 3.0 * ((i * 7) % kSide));
            heads.SetFloatValue(2, r, 3.0 * j);
        }
}

// The list insertion scanned from the start, and the lookup the same way.
void LinearInsert(std::vector<double>& lines, double v) {
    size_t k = 0;
    for (; k < lines.size(); ++k) {
        if (std::abs(v - lines[k]) <= TPileGrid::Tolerance)
            return;
        if (lines[k] > v)
            break;
    }
    lines.insert(lines.begin() + static_cast<long>(k), v);
}

int LinearIndex(const std::vector<double>& lines, double v) {
    for (size_t k = 0; k < lines.size(); ++k)
        if (std::abs(v - lines[k]) <= TPileGrid::Tolerance)
            return static_cast<int>(k);
    return -1;
}

TPileGrid LinearGrid(const TGridTable& heads, int n) {
    TPileGrid grid;
    for (int r = 0; r < n; ++r) {
        LinearInsert(grid.CoordsY, heads.GetFloatValue(1, r));
        LinearInsert(grid.CoordsZ, heads.GetFloatValue(2, r));
    }
    grid.Code.assign(grid.CoordsY.size(), std::vector<int>(grid.CoordsZ.size(), -1));
    for (int r = 0; r < n; ++r)
        grid.Code[LinearIndex(grid.CoordsY, heads.GetFloatValue(1, r))]
                 [LinearIndex(grid.CoordsZ, heads.GetFloatValue(2, r))] = r;
    return grid;
}

void BM_PileGrid(benchmark::State& state) {
    FillHeads();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputePileGridsYZ());
}
BENCHMARK(BM_PileGrid)->Unit(benchmark::kMillisecond);

void BM_PileGridLinearBaseline(benchmark::State& state) {
    FillHeads();
    const TGridTable& heads = *MainTables().Pile3Dxyzt;
    for (auto _ : state)
        benchmark::DoNotOptimize(LinearGrid(heads, kSide * kSide));
}
BENCHMARK(BM_PileGridLinearBaseline)->Unit(benchmark::kMillisecond);

} // namespace
