// A box pick of the 3D view over a flexible-cap mesh of 10,000 plates and
// 10,201 nodes over a 640 x 400 control (xvfb's screen holds it), every object under the box,
// against one frame of the same scene drawn in immediate mode without names.
// The mesh is drawn here under the names the cap drawing loads. Run under
// xvfb-run (llvmpipe).
#include "BenchGlWindow.h"
#include "WindowBenchMain.h"
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "view3d/Dlg3DView.h"
#include "view3d/PickNames.h"
#include "view3d/ui/QtGlWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;
constexpr int kSide = 100; // plates a side
constexpr int kQuads = 0x0007; // GL_QUADS

class TMeshGlWindow : public TQtGlWindow {
public:
    bool Named = false;
    // The piles of the model (the names of the mesh come after theirs).
    int Piles = 0;

    void DrawMesh() {
        const TPickCounts c{Piles, (kSide + 1) * (kSide + 1), kSide * kSide, 0};
        // The mesh over the middle 80 % of the window.
        const double w = 0.8 * kWidth / (kSide + 1);
        const double h = 0.8 * kHeight / (kSide + 1);
        const auto x = [w](int i) { return -0.4 * kWidth + (i + 0.5) * w; };
        const auto y = [h](int j) { return -0.4 * kHeight + (j + 0.5) * h; };
        MatrixMode(GLC::MODELVIEW);
        PushMatrix();
        LoadIdentity();
        Disable(GLC::CULL_FACE);
        for (int j = 0; j < kSide; ++j)
            for (int i = 0; i < kSide; ++i) {
                if (Named)
                    LoadName(static_cast<int>(PlateName(c, j * kSide + i + 1)));
                Color(0.5, 0.5, 1.0, 1.0);
                glBegins(kQuads);
                Vertex3(x(i) + 1, y(j) + 1, 0.0);
                Vertex3(x(i + 1) - 1, y(j) + 1, 0.0);
                Vertex3(x(i + 1) - 1, y(j + 1) - 1, 0.0);
                Vertex3(x(i) + 1, y(j + 1) - 1, 0.0);
                glEnds();
            }
        if (Named)
            LoadName(static_cast<int>(SeparatorName(c, TPickKind::Plate)));
        for (int j = 0; j <= kSide; ++j)
            for (int i = 0; i <= kSide; ++i) {
                if (Named)
                    LoadName(static_cast<int>(NodeName(c, j * (kSide + 1) + i + 1)));
                glBegins(GLC::POINTS);
                Vertex3(x(i), y(j), 0.0);
                glEnds();
            }
        if (Named)
            LoadName(static_cast<int>(SeparatorName(c, TPickKind::Node)));
        PopMatrix();
    }

protected:
    void DoPushName(unsigned name) override {
        TQtGlWindow::DoPushName(name);
        if (name == 0) {
            Named = true;
            DrawMesh();
            Named = false;
        }
    }
};

struct TBenchView {
    TMeshGlWindow GL;
    std::unique_ptr<TDlg3DView> View;

    TBenchView() {
        GroupData = TGroupData::Create();
        TCapMesh& mesh = CapModel().Mesh();
        mesh.nnodes = (kSide + 1) * (kSide + 1);
        mesh.nelemns = kSide * kSide;
        mesh.NodeIndex.resize(static_cast<std::size_t>(mesh.nnodes));
        mesh.ElemIndex.resize(static_cast<std::size_t>(mesh.nelemns));
        for (int i = 0; i < mesh.nnodes; ++i)
            mesh.NodeIndex[static_cast<std::size_t>(i)] = i + 1;
        for (int i = 0; i < mesh.nelemns; ++i)
            mesh.ElemIndex[static_cast<std::size_t>(i)] = i + 1;
        View = std::make_unique<TDlg3DView>(GL, T3DViewHost{[] { return false; }, [] {}, [] {},
                                                              [] {}, {}});
        // The selection lists hold the whole mesh, which is larger than the
        // tables' limits.
        for (std::vector<int>* list :
             {&View->Selection.SelectedNodeFlags, &View->Selection.selectedFEMnodes})
            list->resize(static_cast<std::size_t>(mesh.nnodes) + 1);
        for (std::vector<int>* list :
             {&View->Selection.SelectedPlateFlags, &View->Selection.selectedFEMelemns})
            list->resize(static_cast<std::size_t>(mesh.nelemns) + 1);
        GL.Piles = View->GetNumberPile();
        // The mesh is drawn where GL itself is asked for name 0: this is the
        // pick by GL's own selection mode (View3DFrameBench times the pick
        // on the CPU).
        GL.SetSelectionOnCpu(false);
        GL.OnContextReady = nullptr;
        View->SetClientSize(kWidth, kHeight);
        ShowAndMakeCurrent(GL, kWidth, kHeight);
        View->Selection.SelectBoxEnabled = true;
        View->Selection.SelectNodesEnabled = true;
        View->Selection.SelectPlatesEnabled = true;
    }
    ~TBenchView() {
        View.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }
};

void BM_BoxPickOverTheMesh(benchmark::State& state) {
    TBenchView bench;
    TDlg3DView& view = *bench.View;
    for (auto _ : state) {
        view.MouseStartX = 0;
        view.MouseStartY = 0;
        view.ProcessSelection(kWidth - 1, kHeight - 1, 1, TMouseButton::mbLeft, 0);
        bench.GL.Finish();
    }
    if (view.Selection.numberselectedFEMElemns != kSide * kSide ||
        view.Selection.numberselectedFEMNodes != (kSide + 1) * (kSide + 1))
        state.SkipWithError(
            ("the box selected " + std::to_string(view.Selection.numberselectedFEMElemns) +
             " plates and " + std::to_string(view.Selection.numberselectedFEMNodes) + " nodes")
                .c_str());
}
BENCHMARK(BM_BoxPickOverTheMesh)->Unit(benchmark::kMillisecond);

// The baseline: one frame of the mesh drawn in immediate mode.
void BM_DrawTheMesh(benchmark::State& state) {
    TBenchView bench;
    for (auto _ : state) {
        bench.GL.Clear(GLC::COLOR_BUFFER_BIT | GLC::DEPTH_BUFFER_BIT);
        bench.GL.DrawMesh();
        bench.GL.Finish();
    }
}
BENCHMARK(BM_DrawTheMesh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "xcb");
}
