// The result diagrams and the pile-head response against the piles alone, in
// the same run on a 1280 x 800 control: 1,000 piles of 100 increments. Each
// iteration compiles the pile list, the diagram list and the response list
// and draws three frames: the piles, the piles with their diagrams, and the
// response in place of the piles. The medians and their ratios to the piles
// are the counters (frame goal 1.3, rebuild goal 2). Run under xvfb-run
// (llvmpipe).
#include "BenchGlWindow.h"
#include "BenchPileGroup.h"
#include "WindowBenchMain.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/QtGlWindow.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kPiles = 1000;
constexpr int kIncrements = 100;
constexpr int kMomentZ = 4;

struct TBenchScene {
    TQtGlWindow GL;
    std::unique_ptr<TDlg3DView> View;
    TBenchResults Results;

    TBenchScene() {
        MakeBenchPileGroup(kPiles, kIncrements, Results.State);
        const TMainTables& t = MainTables();
        for (TGridTable* table : {t.PileDispl, t.PileForces, t.PileDispGlobal, t.PIleForcesGlobal})
            table->SetRowCount(kPiles);
        for (int i = 0; i < kPiles; ++i)
            t.PileForces->SetFloatValue(5, i, 10.0 + i % 13);
        View = std::make_unique<TDlg3DView>(GL, T3DViewHost{});
        GL.OnContextReady = nullptr;
        GL.OnPaint = nullptr;
        ShowAndMakeCurrent(GL, kWidth, kHeight);
    }
    ~TBenchScene() {
        View.reset();
        GroupData.reset();
    }
    double Compile(int list, void (TDlg3DView::*drawer)()) {
        return TimedListCompile(GL, list, [&] { (View.get()->*drawer)(); });
    }
    double Frame(std::initializer_list<int> lists) { return TimedListsFrame(GL, lists); }
    // The group toward the viewer, one frame height for its depth.
    void Camera() {
        TDlg3DView& v = *View;
        v.GetMaxDims();
        v.GetCapDims();
        v.SetClientSize(kWidth, kHeight);
        GL.MatrixMode(GLC::PROJECTION);
        GL.LoadIdentity();
        v.SetOrtho();
        GL.MatrixMode(GLC::MODELVIEW);
        GL.LoadIdentity();
        const double scale = (kHeight - 50.0) / v.ModelXRange;
        GL.Scale(scale, scale, scale);
        GL.Translate(v.ViewPanX, v.ViewPanY, 0.0);
        GL.Enable(GLC::DEPTH_TEST);
        GL.Enable(GLC::CULL_FACE);
    }
};

void BM_ResultDiagramsAndResponse(benchmark::State& state) {
    TBenchScene scene;
    TDlg3DView& v = *scene.View;
    scene.Camera();
    v.PileDiagramsSelected = kMomentZ;
    v.ShowPileDiagrams = true;
    v.ShowPileDiagramsValues = true;
    v.GetMaxContour();
    v.CapResponseSelected = 12;
    v.ShowCapResponse = true;
    v.ShowBarCapResponse = true;
    v.ShowValuesCapResponse = true;
    v.ShowValuesCapResponseMaximums = false;
    std::vector<double> pileList, diagramList, responseList, pileFrame, diagramFrame, responseFrame;
    for (auto _ : state) {
        pileList.push_back(scene.Compile(SceneList::Piles, &TDlg3DView::DrawPiles));
        diagramList.push_back(scene.Compile(SceneList::PileDiagrams, &TDlg3DView::DrawPileDiagrams));
        responseList.push_back(scene.Compile(SceneList::CapResponse, &TDlg3DView::DrawCapResponse));
        pileFrame.push_back(scene.Frame({SceneList::Piles}));
        diagramFrame.push_back(scene.Frame({SceneList::Piles, SceneList::PileDiagrams}));
        responseFrame.push_back(scene.Frame({SceneList::CapResponse}));
    }
    const double piles = BenchMedian(pileList);
    const double frame = BenchMedian(pileFrame);
    state.counters["pile_list_ms"] = piles;
    state.counters["diagram_list_ms"] = BenchMedian(diagramList);
    state.counters["diagram_list_ratio"] = BenchMedian(diagramList) / piles;
    state.counters["response_list_ms"] = BenchMedian(responseList);
    state.counters["response_list_ratio"] = BenchMedian(responseList) / piles;
    state.counters["pile_frame_ms"] = frame;
    state.counters["diagram_frame_ms"] = BenchMedian(diagramFrame);
    state.counters["diagram_frame_ratio"] = BenchMedian(diagramFrame) / frame;
    state.counters["response_frame_ms"] = BenchMedian(responseFrame);
    state.counters["response_frame_ratio"] = BenchMedian(responseFrame) / frame;
}
BENCHMARK(BM_ResultDiagramsAndResponse)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "xcb");
}
