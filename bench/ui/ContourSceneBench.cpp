// The contoured scene against the same scene without its contour, in the
// same run on a 1280 x 800 control: a flexible cap of 9,750 plates on 9,954
// nodes (about the model's limit of 10,000 nodes), one of 100,000 plates (a
// scaling case no model holds) and 1,000 piles of 100 increments, wire and
// solid. Each iteration compiles and replays the scene's display list both
// ways; the medians and their ratios are the counters (frame goal 1.15,
// rebuild goal 1.5). Run under xvfb-run (llvmpipe).
#include "BenchCapMesh.h"
#include "BenchPileGroup.h"
#include "BenchGlWindow.h"
#include "WindowBenchMain.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "results/ResultState.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/SceneResults.h"
#include "view3d/ui/QtGlWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kIncrements = 100;

// A scene drawn into one list, with and without its contour.
struct TBenchScene {
    TQtGlWindow GL;
    std::unique_ptr<TDlg3DView> View;
    TBenchResults Results;
    int List = SceneList::Cap;
    void (TDlg3DView::*Drawer)() = &TDlg3DView::DrawCap;
    bool* Contour = nullptr;
    void (TDlg3DView::*Legend)() = &TDlg3DView::DrawContourLegend;

    void Show() {
        View = std::make_unique<TDlg3DView>(GL, T3DViewHost{});
        GL.OnContextReady = nullptr;
        GL.OnPaint = nullptr;
        ShowAndMakeCurrent(GL, kWidth, kHeight);
    }
    ~TBenchScene() {
        View.reset();
        CapModel().Mesh() = TCapMesh{};
        GroupData.reset();
    }
    double Compile() {
        return TimedListCompile(GL, List, [&] { (View.get()->*Drawer)(); });
    }
    // One frame: the list and, with the contour, its legend.
    double Frame() {
        QElapsedTimer t;
        t.start();
        DrawBenchFrame(GL, [&] {
            GL.CallList(static_cast<unsigned>(List));
            if (*Contour)
                (View.get()->*Legend)();
        });
        return t.nsecsElapsed() / 1.0e6;
    }
};

void Measure(benchmark::State& state, TBenchScene& scene) {
    std::vector<double> plainList, contourList, plainFrame, contourFrame;
    for (auto _ : state) {
        *scene.Contour = false;
        plainList.push_back(scene.Compile());
        plainFrame.push_back(scene.Frame());
        *scene.Contour = true;
        contourList.push_back(scene.Compile());
        contourFrame.push_back(scene.Frame());
    }
    state.counters["plain_list_ms"] = BenchMedian(plainList);
    state.counters["contour_list_ms"] = BenchMedian(contourList);
    state.counters["list_ratio"] = BenchMedian(contourList) / BenchMedian(plainList);
    state.counters["plain_frame_ms"] = BenchMedian(plainFrame);
    state.counters["contour_frame_ms"] = BenchMedian(contourFrame);
    state.counters["frame_ratio"] = BenchMedian(contourFrame) / BenchMedian(plainFrame);
}

// The cap's plane toward the viewer, one unit a pixel; slab moments that
// vary over the cap.
void BM_ContouredCap(benchmark::State& state) {
    GroupData = TGroupData::Create();
    GroupData->SetSIUnits(true);
    GroupData->FLEXCAP = 1;
    MainTables().PlateSectionProps->SetRowCount(1);
    MainTables().PlateSectionProps->SetFloatValue(2, 0, 1.0);
    TCapMesh& mesh = CapModel().Mesh();
    BuildBenchMesh(mesh, static_cast<int>(state.range(0)), kWidth, kHeight);
    mesh.NodeResults.assign(static_cast<std::size_t>(mesh.nnodes + 1),
                            std::vector<double>(23, 0.0));
    mesh.NodeResultsKode.assign(static_cast<std::size_t>(mesh.nnodes + 1), 1);
    for (int n = 0; n < mesh.nnodes; ++n)
        mesh.NodeResults[static_cast<std::size_t>(n)][12] =
            std::sin(mesh.NodeCoords[static_cast<std::size_t>(n)][1] / 100.0) *
            std::cos(mesh.NodeCoords[static_cast<std::size_t>(n)][2] / 80.0);
    TBenchScene scene;
    scene.Show();
    TDlg3DView& v = *scene.View;
    v.CapContourType = 2;
    v.CapContourSelected = 0;
    v.CapContourInterType = 0;
    v.GetMaxCapContour();
    v.SetDefaultCapContourValues();
    scene.Contour = &v.ShowCapContourPlot;
    scene.Legend = &TDlg3DView::DrawCapContourLegend;
    scene.GL.MatrixMode(GLC::PROJECTION);
    scene.GL.LoadIdentity();
    scene.GL.Ortho(-kWidth / 2.0, kWidth / 2.0, -kHeight / 2.0, kHeight / 2.0, -100.0, 100.0);
    scene.GL.MatrixMode(GLC::MODELVIEW);
    scene.GL.LoadIdentity();
    scene.GL.Rotate(90.0, 0.0, 1.0, 0.0);
    scene.GL.Enable(GLC::DEPTH_TEST);
    Measure(state, scene);
    state.counters["plates"] = mesh.nelemns;
    state.counters["nodes"] = mesh.nnodes;
}
BENCHMARK(BM_ContouredCap)->Arg(9700)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The argument: 1 wire piles, 0 solid.
void BM_ContouredPiles(benchmark::State& state) {
    TBenchScene scene;
    MakeBenchPileGroup(1000, kIncrements, scene.Results.State);
    scene.Show();
    TDlg3DView& v = *scene.View;
    v.kodewirepile = state.range(0) != 0;
    v.GetMaxDims();
    v.GetCapDims();
    v.SetClientSize(kWidth, kHeight);
    v.ContourSelected = 4;
    v.GetMaxContour();
    v.SetDefaultContourValues();
    scene.List = SceneList::Piles;
    scene.Drawer = &TDlg3DView::DrawPiles;
    scene.Contour = &v.ShowContourPlot;
    scene.GL.MatrixMode(GLC::PROJECTION);
    scene.GL.LoadIdentity();
    v.SetOrtho();
    scene.GL.MatrixMode(GLC::MODELVIEW);
    scene.GL.LoadIdentity();
    const double scale = (kHeight - 50.0) / v.ModelXRange;
    scene.GL.Scale(scale, scale, scale);
    scene.GL.Translate(v.ViewPanX, v.ViewPanY, 0.0);
    scene.GL.Enable(GLC::DEPTH_TEST);
    scene.GL.Enable(GLC::CULL_FACE);
    Measure(state, scene);
}
BENCHMARK(BM_ContouredPiles)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "xcb");
}
