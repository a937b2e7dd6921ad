// A frame of the flexible cap in the 3D view: a mesh of 10,000 and of
// 100,000 plates compiled into the cap's display list and replayed on a
// 1280 x 800 control, against drawing it directly each frame. Run under
// xvfb-run (llvmpipe).
#include "BenchCapMesh.h"
#include "BenchGlWindow.h"
#include "WindowBenchMain.h"
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/QtGlWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// A shown control and a view over the mesh, with the projection of the view:
// one unit a pixel, the cap's plane toward the viewer.
struct TBenchWindow {
    TQtGlWindow GL;
    std::unique_ptr<TDlg3DView> View;

    explicit TBenchWindow(int plates) {
        GroupData = TGroupData::Create();
        GroupData->SetSIUnits(true);
        GroupData->FLEXCAP = 1;
        MainTables().PlateSectionProps->SetRowCount(1);
        MainTables().PlateSectionProps->SetFloatValue(2, 0, 1.0);
        BuildBenchMesh(CapModel().Mesh(), plates, kWidth, kHeight);
        View = std::make_unique<TDlg3DView>(
            GL, T3DViewHost{[] { return false; }, [] {}, [] {}, [] {}, {}});
        GL.OnContextReady = nullptr;
        GL.OnPaint = nullptr;
        ShowAndMakeCurrent(GL, kWidth, kHeight);
        GL.MatrixMode(GLC::PROJECTION);
        GL.LoadIdentity();
        GL.Ortho(-kWidth / 2.0, kWidth / 2.0, -kHeight / 2.0, kHeight / 2.0, -100.0, 100.0);
        GL.MatrixMode(GLC::MODELVIEW);
        GL.LoadIdentity();
        GL.Rotate(90.0, 0.0, 1.0, 0.0);
        GL.Enable(GLC::DEPTH_TEST);
        GL.Enable(GLC::CULL_FACE);
    }
    ~TBenchWindow() {
        View.reset();
        CapModel().Mesh() = TCapMesh{};
        GroupData.reset();
    }
    void Frame(const std::function<void()>& scene) { DrawBenchFrame(GL, scene); }
};

void BM_FlexibleCapFromList(benchmark::State& state) {
    TBenchWindow window(static_cast<int>(state.range(0)));
    window.View->ShowPileCapFEMEdges = state.range(1) != 0;
    window.GL.NewList(SceneList::Cap, GLC::COMPILE);
    window.View->DrawFlexibleCap();
    window.GL.EndList();
    for (auto _ : state)
        window.Frame([&] { window.GL.CallList(SceneList::Cap); });
}
// The second argument: the plate edges shown (1, the default) or not.
BENCHMARK(BM_FlexibleCapFromList)
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);

// The baseline: the same cap drawn directly, as a pick draws it.
void BM_FlexibleCapImmediate(benchmark::State& state) {
    TBenchWindow window(static_cast<int>(state.range(0)));
    for (auto _ : state)
        window.Frame([&] { window.View->DrawFlexibleCap(); });
}
BENCHMARK(BM_FlexibleCapImmediate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "xcb");
}
