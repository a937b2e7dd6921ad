#include "cap/CapLookups.h"
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/PlacementEdits.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>

#include <array>

// "Copy All Selected" of 1,000 plates, two copies, on a cap of 7,800 plates
// (9,800 plates and 9,999 nodes after the copies, just within the tables'
// limits) must take well under a second. The baseline is the copy that looks
// every corner up by scanning the tables and rebuilds the whole mesh after
// each node and plate it adds, on the same cap; both are run for the top row
// of 100 plates, the copy also for the top ten rows.

namespace {

constexpr int kColumns = 100; // plates along Y
constexpr int kRows = 78;     // plates along Z

// The cap: a grid of plates of 1 x 1, numbered row by row from Z = 0.
void FillCap() {
    GroupData = TGroupData::Create();
    TMainTables& t = MainTables();
    TGridTable& nodes = *t.NodeCoordinates;
    const int lines = kColumns + 1;
    nodes.SetRowCount(lines * (kRows + 1));
    for (int n = 0; n < nodes.RowCount(); ++n) {
        nodes.SetIntValue(0, n, n + 1);
        nodes.SetFloatValue(2, n, n % lines);
        nodes.SetFloatValue(3, n, n / lines);
    }
    TGridTable& plates = *t.PlateConnect;
    plates.SetRowCount(kColumns * kRows);
    for (int p = 0; p < plates.RowCount(); ++p) {
        const int k = (p / kColumns) * lines + p % kColumns + 1;
        const int corners[4] = {k, k + 1, k + lines + 1, k + lines};
        plates.SetIntValue(0, p, p + 1);
        plates.SetIntValue(1, p, 1);
        for (int c = 0; c < 4; ++c)
            plates.SetIntValue(2 + c, p, corners[c]);
    }
    GroupData->NNODESC = nodes.RowCount();
    GroupData->NPLATES = plates.RowCount();
    GroupData->KodeNnodes = GroupData->KodeNplate = true;
    GroupData->NPLATEPR = 1;
    CapModel().AutoFEM();
}

// The top rows of plates, as the view lists them, and the copies above them.
TPlacementSelection TopRows(int rows) {
    TPlacementSelection selection;
    for (int p = (kRows - rows) * kColumns; p < kRows * kColumns; ++p)
        selection.Plates.push_back(p + 1);
    return selection;
}

// The node number at the point, added when no node is there.
int BaselineNode(double x, double y, double z) {
    const int found = FindNodeCoords(x, y, z);
    if (found >= 0)
        return MainTables().NodeCoordinates->GetIntValue(0, found);
    const int number = GetMaxNode() + 1;
    CapModel().AddNodeCoords(number, x, y, z);
    return number;
}

void BaselineCopy(const TPlacementSelection& selection, double dz, int copies) {
    TGridTable& nodes = *MainTables().NodeCoordinates;
    TGridTable& plates = *MainTables().PlateConnect;
    for (int e : selection.Plates)
        for (int j = 1; j <= copies; ++j) {
            std::array<int, 4> corners;
            for (int k = 0; k < 4; ++k) {
                const int row = FindNode(plates.GetIntValue(2 + k, e - 1));
                corners[k] = BaselineNode(nodes.GetFloatValue(1, row), nodes.GetFloatValue(2, row),
                                          nodes.GetFloatValue(3, row) + j * dz);
            }
            if (FindElemConnect(corners[0], corners[1], corners[2], corners[3]) < 0)
                CapModel().AddPlateElem(GetMaxPlate() + 1, corners[0], corners[1], corners[2],
                                        corners[3], 1, 0.0, 0.0, 0.0);
        }
}

void BM_CopyAllSelected(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const TPlacementSelection selection = TopRows(rows);
    int plates = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FillCap();
        state.ResumeTiming();
        plates = UpdateCopySelObjects(selection, 0.0, 0.0, rows, 2).Plates;
    }
    state.counters["plates copied"] = plates;
    state.counters["plates"] = CapModel().Mesh().nelemns;
    state.counters["nodes"] = CapModel().Mesh().nnodes;
}
BENCHMARK(BM_CopyAllSelected)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_ScanAndRebuildEachAddBaseline(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const TPlacementSelection selection = TopRows(rows);
    for (auto _ : state) {
        state.PauseTiming();
        FillCap();
        state.ResumeTiming();
        BaselineCopy(selection, rows, 2);
    }
    state.counters["plates"] = CapModel().Mesh().nelemns;
    state.counters["nodes"] = CapModel().Mesh().nnodes;
}
BENCHMARK(BM_ScanAndRebuildEachAddBaseline)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
