#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

// One drawing pass of the soil samples the ground on a grid of 50 x 50
// points over a group of 400 piles. The surface is rebuilt once into plain
// arrays and queried from them; the baseline reads the pile table cells and
// converts them at every query, as a drawing without the tables would.

namespace {

constexpr int kSide = 20;
constexpr int kCells = 50;

TDlg3DView& View() {
    static TNullGlWindow gl;
    static std::unique_ptr<TDlg3DView> view;
    if (!view) {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        TGridTable& layout = *MainTables().PileGroup3D;
        TGridTable& heads = *MainTables().Pile3Dxyzt;
        layout.SetRowCount(kSide * kSide);
        heads.SetRowCount(kSide * kSide);
        for (int i = 0; i < kSide * kSide; ++i) {
            heads.SetFloatValue(0, i, 0.1 * (i % 7));
            heads.SetFloatValue(1, i, 3.0 * (i % kSide));
            heads.SetFloatValue(2, i, 3.0 * (i / kSide));
            heads.SetFloatValue(6, i, 1.0 + 0.05 * (i % 11));
        }
        view = std::make_unique<TDlg3DView>(gl, T3DViewHost{});
    }
    return *view;
}

double Span() {
    return GroupData->AdjustDepth(3.0 * (kSide - 1));
}

// The ground at (y0, z0) straight from the table cells (inside the pile box).
double GroundFromCells(double y0, double z0) {
    const TGridTable& heads = *MainTables().Pile3Dxyzt;
    double weighted = 0.0;
    double weights = 0.0;
    for (int i = 0; i < heads.RowCount(); ++i) {
        const double v = GroupData->AdjustDepth(heads.GetFloatValue(0, i)) +
                         GroupData->AdjustDepth(heads.GetFloatValue(6, i));
        const double dy = y0 - GroupData->AdjustDepth(heads.GetFloatValue(1, i));
        const double dz = z0 - GroupData->AdjustDepth(heads.GetFloatValue(2, i));
        const double d = std::max(dy * dy + dz * dz, 1e-30);
        weighted += v / d;
        weights += 1.0 / d;
    }
    return weighted / weights;
}

void BM_GroundFromArrays(benchmark::State& state) {
    TDlg3DView& view = View();
    const double step = Span() / kCells;
    for (auto _ : state) {
        view.InitDepthCoords();
        double sum = 0.0;
        for (int j = 1; j < kCells; ++j)
            for (int k = 1; k < kCells; ++k)
                sum += view.GetDepthCoords(j * step, k * step);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GroundFromArrays)->Unit(benchmark::kMillisecond);

void BM_GroundFromCellsBaseline(benchmark::State& state) {
    View();
    const double step = Span() / kCells;
    for (auto _ : state) {
        double sum = 0.0;
        for (int j = 1; j < kCells; ++j)
            for (int k = 1; k < kCells; ++k)
                sum += GroundFromCells(j * step, k * step);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GroundFromCellsBaseline)->Unit(benchmark::kMillisecond);

} // namespace
