// A frame of the flexible cap in the 3D view: a mesh of 10,000 and of
// 100,000 plates compiled into the cap's display list and replayed on a
// 1280 x 800 control, against drawing it directly each frame. Run under
// xvfb-run (llvmpipe).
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

// A regular mesh of about count plates filling the window, with the codes
// of its shared edges.
void BuildMesh(TCapMesh& mesh, int count) {
    mesh = TCapMesh{};
    const int ny = static_cast<int>(std::ceil(std::sqrt(count * 1.6)));
    const int nz = (count + ny - 1) / ny;
    const double dy = (kWidth - 40.0) / ny;
    const double dz = (kHeight - 40.0) / nz;
    const auto node = [nz](int a, int b) { return a * (nz + 1) + b; };
    for (int a = 0; a <= ny; ++a)
        for (int b = 0; b <= nz; ++b) {
            mesh.NodeCoords.push_back({0.0, -kWidth / 2.0 + 20 + a * dy, -kHeight / 2.0 + 20 + b * dz});
            mesh.NodeIndex.push_back(node(a, b) + 1);
        }
    mesh.nnodes = static_cast<int>(mesh.NodeIndex.size());
    mesh.NodeElemNumber.assign(static_cast<std::size_t>(mesh.nnodes), 0);
    mesh.NodeElemIndex.resize(static_cast<std::size_t>(mesh.nnodes));
    mesh.NodeBeamNumber.assign(static_cast<std::size_t>(mesh.nnodes), 0);
    mesh.NodeBeamIndex.resize(static_cast<std::size_t>(mesh.nnodes));
    for (int a = 0; a < ny; ++a)
        for (int b = 0; b < nz; ++b) {
            mesh.ElemConnect.push_back({node(a, b), node(a + 1, b), node(a + 1, b + 1), node(a, b + 1)});
            // Edges 1 (along +Y) and 2 (along +Z) are shared with the next plates.
            mesh.EdgeCodes.push_back({b > 0 ? 2 : 0, a + 1 < ny ? 1 : 0, b + 1 < nz ? 1 : 0,
                                      a > 0 ? 2 : 0});
        }
    mesh.nelemns = static_cast<int>(mesh.ElemConnect.size());
    mesh.ElemOffset.assign(static_cast<std::size_t>(mesh.nelemns), {0.0, 0.0, 0.0});
    mesh.ElemMater.assign(static_cast<std::size_t>(mesh.nelemns), 1);
    mesh.ElemIndex.resize(static_cast<std::size_t>(mesh.nelemns));
    for (int i = 0; i < mesh.nelemns; ++i)
        mesh.ElemIndex[static_cast<std::size_t>(i)] = i + 1;
}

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
        BuildMesh(CapModel().Mesh(), plates);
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
