// The piles of the 3D view: a group of 250 and of 2,500 solid piles of 100
// increments compiled into the piles' display list, and one frame replaying
// that list, on a 1280 x 800 control. The frame time should grow about in
// proportion to the pile count. Run under xvfb-run (llvmpipe).
#include "BenchGlWindow.h"
#include "WindowBenchMain.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/QtGlWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kIncrements = 100;

// A square group of vertical piles 3 ft apart, 24 in round, 60 ft long.
void MakeGroup(int piles) {
    GroupData = TGroupData::Create();
    GroupData->K2D3D = 3;
    TMainTables& t = MainTables();
    t.Sections->SetRowCount(1);
    t.Sections->SetFloatValue(3, 0, 24.0);
    t.PileType->SetRowCount(1);
    TGridTable& segments = *t.PileType->GetDataValue(0, 0);
    segments.SetRowCount(1);
    segments.SetIntValue(2, 0, 1);
    t.PileType->SetIntValue(1, 0, kIncrements);
    t.PileType->SetFloatValue(2, 0, 60.0);
    t.PileGroup3D->SetRowCount(piles);
    t.Pile3Dxyzt->SetRowCount(piles);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(piles))));
    for (int i = 0; i < piles; ++i) {
        t.PileGroup3D->SetIntValue(2, i, 1);
        t.Pile3Dxyzt->SetFloatValue(1, i, 3.0 * (i % side));
        t.Pile3Dxyzt->SetFloatValue(2, i, 3.0 * (i / side));
        t.Pile3Dxyzt->SetFloatValue(4, i, 90.0);
    }
}

// A shown control and a view over the group, the context current.
struct TBenchView {
    TQtGlWindow GL;
    std::unique_ptr<TDlg3DView> View;
    explicit TBenchView(int piles) {
        MakeGroup(piles);
        View = std::make_unique<TDlg3DView>(GL, T3DViewHost{});
        GL.OnPaint = nullptr;
        ShowAndMakeCurrent(GL, kWidth, kHeight);
        View->GetMaxDims();
        View->GetCapDims();
        View->SetClientSize(kWidth, kHeight);
        GL.MatrixMode(GLC::PROJECTION);
        GL.LoadIdentity();
        View->SetOrtho();
        GL.MatrixMode(GLC::MODELVIEW);
        GL.LoadIdentity();
        const double scale = (kHeight - 50.0) / View->ModelXRange;
        GL.Scale(scale, scale, scale);
        GL.Translate(View->ViewPanX, View->ViewPanY, 0.0);
        GL.Enable(GLC::DEPTH_TEST);
        GL.Enable(GLC::CULL_FACE);
    }
    ~TBenchView() {
        View.reset();
        GroupData.reset();
    }
    void Compile() {
        GL.NewList(SceneList::Piles, GLC::COMPILE);
        View->DrawPiles();
        GL.EndList();
        GL.Finish();
    }
};

void BM_CompilePiles(benchmark::State& state) {
    TBenchView bench(static_cast<int>(state.range(0)));
    for (auto _ : state)
        bench.Compile();
}
BENCHMARK(BM_CompilePiles)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReplayPiles(benchmark::State& state) {
    TBenchView bench(static_cast<int>(state.range(0)));
    bench.Compile();
    for (auto _ : state) {
        bench.GL.Clear(GLC::COLOR_BUFFER_BIT | GLC::DEPTH_BUFFER_BIT);
        bench.GL.CallList(SceneList::Piles);
        bench.GL.Finish();
    }
}
BENCHMARK(BM_ReplayPiles)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "xcb");
}
