#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/NodeEditing.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <benchmark/benchmark.h>
#include <memory>

// "Edit Node(s)" over 10,000 selected cap nodes: the averages and marks of
// the activation, the coincidence check and the write of one coordinate
// must take well under a second. The baseline is one rebuild of the mesh
// from the tables, the least that any write of the nodes costs.

namespace {

constexpr int kSide = 100;
constexpr int kNodes = kSide * kSide;

struct TFixture {
    TFixture() {
        GroupData = TGroupData::Create();
        TGridTable& nodes = *MainTables().NodeCoordinates;
        nodes.SetRowCount(kNodes);
        for (int i = 0; i < kNodes; ++i) {
            nodes.SetIntValue(0, i, kNodes - i);
            nodes.SetFloatValue(1, i, 0.0);
            nodes.SetFloatValue(2, i, double(i % kSide));
            nodes.SetFloatValue(3, i, double(i / kSide));
        }
        GroupData->NNODESC = kNodes;
        GroupData->KodeNnodes = true;
        CapModel().AutoFEM();
        view = std::make_unique<TDlg3DView>(gl, T3DViewHost{});
        for (int i = 0; i < kNodes; ++i)
            view->Selection.selectedFEMnodes[i] = i + 1;
        view->Selection.numberselectedFEMNodes = kNodes;
    }
    ~TFixture() {
        view.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }

    TNullGlWindow gl;
    std::unique_ptr<TDlg3DView> view;
};

void BM_MoveAllSelectedNodes(benchmark::State& state) {
    TFixture f;
    TNodeEditing editing;
    editing.kodeinsert = TElementEditing::SelectedMode;
    double level = 0.0;
    for (auto _ : state) {
        editing.Activate();
        editing.SetValue(TNodeEditing::X, level += 1.0);
        benchmark::DoNotOptimize(editing.Save());
    }
}
BENCHMARK(BM_MoveAllSelectedNodes)->Unit(benchmark::kMillisecond);

void BM_MeshRebuildBaseline(benchmark::State& state) {
    TFixture f;
    for (auto _ : state)
        CapModel().AutoFEM();
    benchmark::DoNotOptimize(CapModel().Mesh().nnodes);
}
BENCHMARK(BM_MeshRebuildBaseline)->Unit(benchmark::kMillisecond);

} // namespace
