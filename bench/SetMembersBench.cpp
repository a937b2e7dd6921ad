#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/SetMembers.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

// "Add From Selected" of 10,000 selected cap nodes into a node set must take
// a few milliseconds. The baseline is the plain form of the same work: the
// selection's numbers marked in a flag array of 10,000 entries and the
// flagged numbers written in order into the member list.

namespace {

constexpr int kNodes = 10000;

struct TFixture {
    TFixture() {
        GroupData = TGroupData::Create();
        TCapMesh& mesh = CapModel().Mesh();
        mesh.nnodes = kNodes;
        mesh.NodeIndex.resize(kNodes);
        for (int i = 0; i < kNodes; ++i)
            mesh.NodeIndex[i] = kNodes - i; // numbered against the positions
        view = std::make_unique<TDlg3DView>(gl, T3DViewHost{});
        MainTables().NOdeSets2->SetRowCount(2);
        for (int i = 0; i < kNodes; ++i)
            view->Selection.selectedFEMnodes[i] = i + 1;
    }
    ~TFixture() {
        view.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }
    // Every node, or all but the last, so that each run writes the list.
    void Select(bool all) { view->Selection.numberselectedFEMNodes = all ? kNodes : kNodes - 1; }

    TNullGlWindow gl;
    std::unique_ptr<TDlg3DView> view;
};

void BM_AddFromSelected(benchmark::State& state) {
    TFixture f;
    TSetMembers set(2, 1, "S2");
    bool all = false;
    for (auto _ : state) {
        f.Select(all = !all);
        set.AddFromSelected(false);
    }
    benchmark::DoNotOptimize(set.getObjectsInSet());
}
BENCHMARK(BM_AddFromSelected)->Unit(benchmark::kMillisecond);

void BM_FlagArrayBaseline(benchmark::State& state) {
    TFixture f;
    TGridTable& members = *MainTables().NOdeSets2->GetDataValue(2, 1);
    const TCapMesh& mesh = CapModel().Mesh();
    bool all = false;
    for (auto _ : state) {
        f.Select(all = !all);
        std::vector<int> flags(kNodes + 1, 0);
        int total = 0;
        int largest = 0;
        for (int i = 0; i < f.view->Selection.numberselectedFEMNodes; ++i) {
            const int number = mesh.NodeIndex[f.view->Selection.selectedFEMnodes[i] - 1];
            if (flags[number] == 0) {
                flags[number] = 1;
                ++total;
                largest = std::max(largest, number);
            }
        }
        members.SetRowCount(total);
        int row = 0;
        for (int n = 1; n <= largest; ++n)
            if (flags[n] != 0)
                members.SetIntValue(0, row++, n);
    }
    benchmark::DoNotOptimize(members.RowCount());
}
BENCHMARK(BM_FlagArrayBaseline)->Unit(benchmark::kMillisecond);

} // namespace
