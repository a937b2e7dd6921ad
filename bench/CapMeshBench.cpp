#include "cap/CapMesh.h"
#include "cap/CapMeshBuild.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>

// Rebuilding the flexible-cap mesh of 10,000 plates on 10,201 nodes must take
// well under a tenth of a second. The baseline is the search for shared edges
// that compares every free edge with every free edge of each later plate, on
// the same mesh.

namespace {

constexpr int kLines = 101;

// A 101 x 101 grid of nodes with the 100 x 100 plates between them.
void FillCap() {
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    GroupData = TGroupData::Create();
    TMainTables& t = MainTables();
    TGridTable& nodes = *t.NodeCoordinates;
    nodes.SetRowCount(kLines * kLines);
    for (int n = 0; n < kLines * kLines; ++n) {
        nodes.SetIntValue(0, n, n + 1);
        nodes.SetFloatValue(2, n, 0.5 * (n % kLines));
        nodes.SetFloatValue(3, n, 0.5 * (n / kLines));
    }
    TGridTable& plates = *t.PlateConnect;
    plates.SetRowCount((kLines - 1) * (kLines - 1));
    for (int p = 0; p < plates.RowCount(); ++p) {
        const int k = (p / (kLines - 1)) * kLines + p % (kLines - 1) + 1;
        const int corners[4] = {k, k + 1, k + kLines + 1, k + kLines};
        plates.SetIntValue(0, p, p + 1);
        plates.SetIntValue(1, p, 1);
        for (int c = 0; c < 4; ++c)
            plates.SetIntValue(2 + c, p, corners[c]);
    }
    GroupData->NNODESC = nodes.RowCount();
    GroupData->NPLATES = plates.RowCount();
    GroupData->NPLATEPR = 1;
}

void BM_AutoFEM(benchmark::State& state) {
    FillCap();
    TCapMesh mesh;
    for (auto _ : state) {
        AutoFEM(mesh, *GroupData);
        benchmark::DoNotOptimize(mesh.EdgeCodes.data());
    }
    state.counters["plates"] = mesh.nelemns;
}
BENCHMARK(BM_AutoFEM)->Unit(benchmark::kMillisecond);

void BM_QuadraticEdgeSearchBaseline(benchmark::State& state) {
    FillCap();
    TCapMesh mesh;
    AutoFEM(mesh, *GroupData);
    const int n = mesh.nelemns;
    for (auto _ : state) {
        std::vector<std::array<int, 4>> codes(n, {0, 0, 0, 0});
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < 4; ++k) {
                if (codes[j][k] != 0)
                    continue;
                const int v = mesh.ElemConnect[j][k], w = mesh.ElemConnect[j][(k + 1) % 4];
                for (int l = j + 1; l < n; ++l)
                    for (int m = 0; m < 4; ++m)
                        if (codes[l][m] == 0 && mesh.ElemConnect[l][m] == w &&
                            mesh.ElemConnect[l][(m + 1) % 4] == v) {
                            codes[j][k] = 1;
                            codes[l][m] = 2;
                        }
            }
        benchmark::DoNotOptimize(codes.data());
    }
}
BENCHMARK(BM_QuadraticEdgeSearchBaseline)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
