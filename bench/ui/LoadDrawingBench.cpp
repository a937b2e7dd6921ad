// The loads of the 3D view against its piles, on a 1280 x 800 control: a
// group of 1,000 solid piles of 100 increments carrying distributed loads at
// every station, and a load case of 100 cap load points with all six
// components shaded. Each load list's rebuild is timed against the rebuild
// of the piles' list of the same model (goal: within 2 x), and a frame
// replaying piles and loads against a frame of the piles alone (goal: within
// 1.2 x); both times and their ratio are reported as counters. Run under
// xvfb-run (llvmpipe).
#include "BenchGlWindow.h"
#include "WindowBenchMain.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "results/ResultState.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/SceneResults.h"
#include "view3d/ui/QtGlWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kPiles = 1000;
constexpr int kIncrements = 100;
constexpr int kLoadPoints = 100;
constexpr double kLength = 60.0;

// Load case 1 selected.
class TBenchLoads : public ISceneResults {
public:
    const TResultState& Results() const override { return fState; }
    // The step is fixed at 0 and the result flags are all off, so a drawer asking here finds no
    // results to show; fState keeps its default contents.
    int CurrentStepPush() const override { return 0; }
    bool ShowResults() const override { return false; }
    bool ShowNodeRes() const override { return false; }
    bool ShowElemRes() const override { return false; }
    bool ShowBeamRes() const override { return false; }
    int SelectionStatus() const override { return 0; }
    // The first two values pick the load case that MakeModel fills, whose NLCASES is 1, so the two
    // must change together.
    TLoadSelection LoadSelection() const override { return {1, 1, 0}; }

private:
    TResultState fState;
};

// A square group of vertical piles 3 ft apart, 24 in round, 60 ft long, each
// with local loads at every station; case 1 with loads at 100 cap points.
void MakeModel() {
    GroupData = TGroupData::Create();
    GroupData->K2D3D = 3;
    GroupData->NLCASES = 1;
    TMainTables& t = MainTables();
    t.Sections->SetRowCount(1);
    t.Sections->SetFloatValue(3, 0, 24.0);
    t.PileType->SetRowCount(1);
    TGridTable& segments = *t.PileType->GetDataValue(0, 0);
    segments.SetRowCount(1);
    segments.SetIntValue(2, 0, 1);
    t.PileType->SetIntValue(1, 0, kIncrements);
    t.PileType->SetFloatValue(2, 0, kLength);
    t.PileGroup3D->SetRowCount(kPiles);
    t.Pile3Dxyzt->SetRowCount(kPiles);
    t.DistLoadCasesDataSet->SetRowCount(kPiles);
    // The side is rounded up so that the square holds all the piles: sqrt(1000) is about 31.6,
    // giving 32 columns. The last row is then only partly filled; pile 999 falls in column 7 of
    // row 31, at 21 ft and 93 ft.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(kPiles))));
    for (int i = 0; i < kPiles; ++i) {
        t.PileGroup3D->SetIntValue(2, i, 1);
        t.Pile3Dxyzt->SetFloatValue(1, i, 3.0 * (i % side));
        t.Pile3Dxyzt->SetFloatValue(2, i, 3.0 * (i / side));
        t.Pile3Dxyzt->SetFloatValue(4, i, 90.0);
        t.DistLoadCasesDataSet->SetIntValue(1, i, 1);
        TGridTable& stations = *t.DistLoadCasesDataSet->GetDataValue(0, i);
        // One station more than the increments, because both ends of the pile carry one.
        stations.SetRowCount(kIncrements + 1);
        for (int j = 0; j <= kIncrements; ++j) {
            // The product is formed in double before the division, so no station is cut to a whole
            // number: j = 1 gives 0.6 ft and j = 100 gives the full 60 ft.
            stations.SetFloatValue(0, j, kLength * j / kIncrements);
            // Adding i shifts the wave from pile to pile, so neighbours carry different loads.
            // This component stays between 0 and 2, while the next one swings between -0.5 and 0.5
            // and so changes sign along the pile.
            stations.SetFloatValue(1, j, 1.0 + std::sin(0.1 * j + i));
            stations.SetFloatValue(2, j, 0.5 * std::cos(0.1 * j + i));
        }
    }
    t.LoadCases->SetRowCount(1);
    t.LoadCases->SetIntValue(CaseCol::ConcLoadNumber, 0, kLoadPoints);
    TGridTable& loads = *t.LoadCases->GetDataValue(CaseCol::ConcLoads, 0);
    loads.SetRowCount(kLoadPoints);
    for (int p = 0; p < kLoadPoints; ++p) {
        for (int c = 0; c < 6; ++c)
            loads.SetFloatValue(c, p, 1.0 + (p + c) % 7);
        // The points form a 10 by 10 grid with the piles' 3 ft spacing: p = 57 lies at 21 ft and
        // 15 ft.
        loads.SetFloatValue(7, p, 3.0 * (p % 10));
        loads.SetFloatValue(8, p, 3.0 * (p / 10));
    }
}

struct TBenchView {
    TQtGlWindow GL;
    std::unique_ptr<TDlg3DView> View;
    TBenchLoads Loads;
    // Initialised after Loads and before the constructor's body, so the model and the view are
    // built with these results already installed. The old pointer is kept for the destructor to
    // put back.
    const ISceneResults* Previous = SetSceneResults(&Loads);
    TBenchView() {
        MakeModel();
        View = std::make_unique<TDlg3DView>(GL, T3DViewHost{});
        // Cleared before the window is shown, so that no paint callback draws into the timed
        // context.
        GL.OnPaint = nullptr;
        ShowAndMakeCurrent(GL, kWidth, kHeight);
        View->GetMaxDims();
        View->GetCapDims();
        View->SetClientSize(kWidth, kHeight);
        View->ShowLoading = true;
        View->ShowDistLoading = true;
        GL.MatrixMode(GLC::PROJECTION);
        GL.LoadIdentity();
        View->SetOrtho();
        GL.MatrixMode(GLC::MODELVIEW);
        GL.LoadIdentity();
        // ModelXRange is fitted to the control's height less 50 units: a range of 100 would give a
        // scale of 7.5. As the translation follows the scaling, the pans are in model units.
        const double scale = (kHeight - 50.0) / View->ModelXRange;
        GL.Scale(scale, scale, scale);
        GL.Translate(View->ViewPanX, View->ViewPanY, 0.0);
        GL.Enable(GLC::DEPTH_TEST);
        GL.Enable(GLC::CULL_FACE);
    }
    ~TBenchView() {
        // The view goes while its control and the group data still exist, and the previous results
        // return before Loads is destroyed.
        View.reset();
        SetSceneResults(Previous);
        GroupData.reset();
    }
    double Compile(int list, void (TDlg3DView::*drawer)()) {
        const auto start = std::chrono::steady_clock::now();
        GL.NewList(list, GLC::COMPILE);
        (View.get()->*drawer)();
        GL.EndList();
        // OpenGL may queue commands, so the clock is read only once they have completed; otherwise
        // their cost would slip into the next measurement.
        GL.Finish();
        return Milliseconds(start);
    }
    double Frame(const std::function<void()>& replay) {
        const auto start = std::chrono::steady_clock::now();
        GL.Clear(GLC::COLOR_BUFFER_BIT | GLC::DEPTH_BUFFER_BIT);
        replay();
        GL.Finish();
        return Milliseconds(start);
    }
    static double Milliseconds(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }
};

// Both times are sums over the iterations, so the millisecond counters grow with the iteration
// count while the ratio does not: 40 + 42 against 60 + 63 gives 1.5.
void Report(benchmark::State& state, double base, double measured) {
    state.counters["piles_ms"] = base;
    state.counters["loads_ms"] = measured;
    state.counters["ratio"] = base > 0.0 ? measured / base : 0.0;
}

void CompareRebuild(benchmark::State& state, int list, void (TDlg3DView::*drawer)()) {
    TBenchView bench;
    double piles = 0.0, loads = 0.0;
    // The two rebuilds alternate, so a change in the machine's load falls on both sums. Compiling
    // a list again replaces its former contents.
    for (auto _ : state) {
        piles += bench.Compile(SceneList::Piles, &TDlg3DView::DrawPiles);
        loads += bench.Compile(list, drawer);
    }
    Report(state, piles, loads);
}

void BM_RebuildCapLoads(benchmark::State& state) {
    CompareRebuild(state, SceneList::Loading, &TDlg3DView::DrawLoading);
}
BENCHMARK(BM_RebuildCapLoads)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RebuildPileLoads(benchmark::State& state) {
    CompareRebuild(state, SceneList::DistLoad, &TDlg3DView::DrawDistLoad);
}
BENCHMARK(BM_RebuildPileLoads)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FrameWithLoads(benchmark::State& state) {
    TBenchView bench;
    // Each list is compiled once before the loop, so the frames time replay alone.
    bench.Compile(SceneList::Piles, &TDlg3DView::DrawPiles);
    bench.Compile(SceneList::Loading, &TDlg3DView::DrawLoading);
    bench.Compile(SceneList::DistLoad, &TDlg3DView::DrawDistLoad);
    double piles = 0.0, loads = 0.0;
    for (auto _ : state) {
        piles += bench.Frame([&] { bench.GL.CallList(SceneList::Piles); });
        // This frame replays the piles as well, so loads_ms includes them here and a ratio of 1.2
        // means that the loads add a fifth.
        loads += bench.Frame([&] {
            bench.GL.CallList(SceneList::Piles);
            bench.GL.CallList(SceneList::Loading);
            bench.GL.CallList(SceneList::DistLoad);
        });
    }
    Report(state, piles, loads);
}
BENCHMARK(BM_FrameWithLoads)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "xcb");
}
