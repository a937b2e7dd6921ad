// The loads of a flexible cap against the cap's mesh alone, in the same run
// on a 1280 x 800 control: about 9,900 plates on about 10,000 nodes, each
// plate loaded with Fz, and 2,000 beams with distributed loads. Each
// iteration compiles the mesh list and the two load lists (their gathering
// included) and draws the mesh alone and the mesh with its loads. The
// medians and their ratios to the mesh are the counters (rebuild goal 2,
// frame goal 1.2). Run under xvfb-run (llvmpipe).
#include "BenchCapMesh.h"
#include "BenchGlWindow.h"
#include "WindowBenchMain.h"
#include "cap/CapModel.h"
#include "loading/EquivalentCapLoads.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/CapLoadSource.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/QtGlWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
// BuildBenchMesh rounds this up to a full grid: ny = ceil(sqrt(15840)) = 126 and nz = (9900 + 125)
// / 126 = 79, which makes 9,954 cells.
constexpr int kPlates = 9900;
constexpr int kBeams = 2000;

// Takes a copy, so the caller's samples keep their order. An even count gives the upper of the two
// middle values, and an empty list gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Load case 1 selected; every rebuild gathers from the tables afresh.
class TBenchCapLoads : public ICapLoadSource {
public:
    // Registers itself for its lifetime and puts the previous source back at the end, so nested
    // sources must end in reverse order. A copy would restore a second time, hence the deleted
    // copy operations.
    TBenchCapLoads() : fPrevious(SetCapLoadSource(this)) {}
    ~TBenchCapLoads() override { SetCapLoadSource(fPrevious); }
    TBenchCapLoads(const TBenchCapLoads&) = delete;
    TBenchCapLoads& operator=(const TBenchCapLoads&) = delete;

    const TCapLoads& EquivDistLoadPlatesCaseComb() override {
        return Gather(&TEquivalentCapLoads::EquivDistLoadPlatesCaseComb);
    }
    const TCapLoads& EquivDistSpringsPlatesCase() override {
        return Gather(&TEquivalentCapLoads::EquivDistSpringsPlatesCase);
    }
    const TCapLoads& EquivSpecDispCase() override {
        return Gather(&TEquivalentCapLoads::EquivSpecDispCase);
    }
    const TCapLoads& EquivLoadNodesCaseComb() override {
        return Gather(&TEquivalentCapLoads::EquivLoadNodesCaseComb);
    }
    const TCapLoads& EquivSpringNodesCase() override {
        return Gather(&TEquivalentCapLoads::EquivSpringNodesCase);
    }
    const TCapLoads& EquivDistLoadBeamsCaseComb() override {
        return Gather(&TEquivalentCapLoads::EquivDistLoadBeamsCaseComb);
    }
    const TCapLoads& EquivDistSpringsBeamsCase() override {
        return Gather(&TEquivalentCapLoads::EquivDistSpringsBeamsCase);
    }
    const TCapLoads& EquivConcLoadBeamsCaseComb() override {
        return Gather(&TEquivalentCapLoads::EquivConcLoadBeamsCaseComb);
    }

private:
    // Runs one rebuild of TEquivalentCapLoads into fLoads. All the accessors return this same
    // object, so a reference from one call shows the next call's loads and must be used before
    // then. GroupData must exist, as it is dereferenced here.
    const TCapLoads& Gather(void (TEquivalentCapLoads::*rebuild)(const TLoadSelection&)) {
        TEquivalentCapLoads ops(fLoads, CapModel().Mesh(), MainTables(), *GroupData);
        (ops.*rebuild)({1, 1, 0});
        return fLoads;
    }
    TCapLoads fLoads;
    ICapLoadSource* fPrevious;
};

// One row naming every item with the six values given.
void LoadEveryItem(int countColumn, int tableColumn, const TCapComponents& values) {
    // Writes to row 0 of the load cases, so that row must exist before the call. The loads
    // themselves are in a table nested in one of its cells.
    TGridTable& cases = *MainTables().LoadCases;
    TGridTable& rows = *cases.GetDataValue(tableColumn, 0);
    rows.SetRowCount(1);
    rows.SetStringValue(0, 0, "ALL");
    // The six components go to columns 3 to 8; the -10 given third for the plates lands in column
    // 5.
    for (int d = 0; d < 6; ++d)
        rows.SetFloatValue(3 + d, 0, values[static_cast<std::size_t>(d)]);
    // Not every load table has a column 9, so it is written only where it exists.
    if (rows.ColCount() > 9)
        rows.SetIntValue(9, 0, 1); // global axes
    // Keeps the case's count in step with the single row written above.
    cases.SetIntValue(countColumn, 0, 1);
}

// Owns the window and the view, and fills the process-wide model, tables and cap mesh that they
// draw. Only one may live at a time, since its destructor clears the shared mesh and GroupData.
struct TBenchScene {
    TQtGlWindow GL;
    std::unique_ptr<TDlg3DView> View;
    TBenchCapLoads Loads;

    TBenchScene() {
        GroupData = TGroupData::Create();
        GroupData->SetSIUnits(true);
        GroupData->FLEXCAP = 1;
        MainTables().PlateSectionProps->SetRowCount(1);
        MainTables().PlateSectionProps->SetFloatValue(2, 0, 1.0);
        TCapMesh& mesh = CapModel().Mesh();
        BuildBenchMesh(mesh, kPlates, kWidth, kHeight);
        // Beams along the first rows of nodes.
        for (int b = 0; b < kBeams && b + 1 < mesh.nnodes; ++b) {
            // The beam arrays run in parallel: each beam needs one entry in every one, and ntbeams
            // must match. Nodes count from 0 and BeamsIndex from 1, so the first beam joins nodes
            // 0 and 1 and has index 1.
            mesh.BeamsConnect.push_back({b, b + 1});
            mesh.BeamsOffset.push_back({0.0, 0.0, 0.0});
            mesh.BeamsEnds.push_back({0.0, 0.0});
            mesh.BeamsSect.push_back(1);
            mesh.BeamsRotation.push_back(0.0);
            mesh.BeamsIndex.push_back(b + 1);
            ++mesh.ntbeams;
        }
        MainTables().LoadCases->SetRowCount(1);
        LoadEveryItem(CaseCol::PlateLoadNumber, CaseCol::PlateLoads, {0, 0, -10, 0, 0, 0});
        LoadEveryItem(CaseCol::BeamLoadNumber, CaseCol::BeamLoads, {0, 3, 0, 0, 0, 0});
        View = std::make_unique<TDlg3DView>(GL, T3DViewHost{});
        // Cleared after the view is built and before the window is shown, because showing it
        // processes events. No callback then draws on its own, and the lists and frames come only
        // from the timed calls.
        GL.OnContextReady = nullptr;
        GL.OnPaint = nullptr;
        ShowAndMakeCurrent(GL, kWidth, kHeight);
        View->ShowDistLoadingPlates = true;
        View->ShowDistLoadingBeams = true;
        View->GetCapDims();
        GL.MatrixMode(GLC::PROJECTION);
        GL.LoadIdentity();
        // One unit per pixel with the origin in the middle: x runs from -640 to 640 and y from
        // -400 to 400.
        GL.Ortho(-kWidth / 2.0, kWidth / 2.0, -kHeight / 2.0, kHeight / 2.0, -1000.0, 1000.0);
        GL.MatrixMode(GLC::MODELVIEW);
        GL.LoadIdentity();
        // The mesh lies in the plane x = 0, which would be seen edge-on; the quarter turn about y
        // makes it face the viewer.
        GL.Rotate(90.0, 0.0, 1.0, 0.0);
        GL.Enable(GLC::DEPTH_TEST);
    }
    ~TBenchScene() {
        // The view goes first, while the window, mesh and model it was built on still exist.
        View.reset();
        CapModel().Mesh() = TCapMesh{};
        GroupData.reset();
    }
    double Compile(int list, void (TDlg3DView::*drawer)()) {
        return TimedListCompile(GL, list, [&] { (View.get()->*drawer)(); });
    }
    double Frame(std::initializer_list<int> lists) { return TimedListsFrame(GL, lists); }
};

void BM_CapLoads(benchmark::State& state) {
    // Built outside the loop, so the set-up is not in the measured time.
    TBenchScene scene;
    std::vector<double> mesh, plates, beams, meshFrame, loadFrame;
    for (auto _ : state) {
        // The lists must be compiled before the frames below replay them. Compiling to the same
        // list number replaces the old content, so the iterations do not pile up.
        mesh.push_back(scene.Compile(SceneList::Cap, &TDlg3DView::DrawCap));
        plates.push_back(scene.Compile(SceneList::DistLoadPlates, &TDlg3DView::DrawDistLoadPlates));
        beams.push_back(scene.Compile(SceneList::DistLoadBeams, &TDlg3DView::DrawDistLoadBeams));
        meshFrame.push_back(scene.Frame({SceneList::Cap}));
        loadFrame.push_back(
            scene.Frame({SceneList::DistLoadPlates, SceneList::DistLoadBeams, SceneList::Cap}));
    }
    const double m = Median(mesh);
    state.counters["mesh_list_ms"] = m;
    state.counters["plate_loads_list_ms"] = Median(plates);
    // A ratio of medians, not a median of ratios: mesh times of 10, 12 and 50 ms give 12, plate
    // times of 18, 24 and 30 ms give 24, and the ratio is 2. The one slow mesh run has no effect.
    state.counters["plate_loads_list_ratio"] = Median(plates) / m;
    state.counters["beam_loads_list_ms"] = Median(beams);
    state.counters["beam_loads_list_ratio"] = Median(beams) / m;
    state.counters["mesh_frame_ms"] = Median(meshFrame);
    state.counters["loads_frame_ms"] = Median(loadFrame);
    state.counters["frame_ratio"] = Median(loadFrame) / Median(meshFrame);
    // Read from the mesh actually built, and while the scene still lives, since its destructor
    // empties the mesh.
    state.counters["plates"] = CapModel().Mesh().nelemns;
    state.counters["nodes"] = CapModel().Mesh().nnodes;
}
// Three fixed iterations give each median three samples, so one outlier cannot become the result.
BENCHMARK(BM_CapLoads)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // "xcb" is Qt's X11 platform, so an X server must be running.
    return RunWindowBenchmarks(argc, argv, "xcb");
}
