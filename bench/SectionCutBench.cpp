// The stations of a section cut of 101 stations across a cap of 9,801 plates
// on 10,000 nodes (the model's node limit) must be found within 20 ms and
// within a quarter of the time of the plain search, which projects each
// station onto every plate in turn until one holds it (the baseline).

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/GridCapMesh.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"
#include "view3d/PlateSearch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kSide = 99; // 99 x 99 plates on 100 x 100 nodes
constexpr int kSteps = 100;

struct TFixture {
    TFixture() {
        GroupData = TGroupData::Create();
        BuildGridCapMesh(CapModel().Mesh(), kSide, kSide, [](int a, int b) {
            return std::array<double, 3>{0.0, 0.5 * a, 0.5 * b};
        });
        view = std::make_unique<TDlg3DView>(gl, T3DViewHost{});
        view->CapCutNinc = kSteps;
        view->InitSectionCut();
    }
    ~TFixture() {
        view.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }
    TNullGlWindow gl;
    std::unique_ptr<TDlg3DView> view;
};

void BM_SectionCutStations(benchmark::State& state) {
    TFixture f;
    for (auto _ : state) {
        f.view->GetSectionCut();
        benchmark::DoNotOptimize(f.view->CapCutElem.data());
    }
    state.counters["found"] = static_cast<double>(std::count_if(
        f.view->CapCutElem.begin(), f.view->CapCutElem.end(), [](int e) { return e >= 0; }));
}
BENCHMARK(BM_SectionCutStations)->Unit(benchmark::kMillisecond);

void BM_SectionCutEveryPlateBaseline(benchmark::State& state) {
    TFixture f;
    const TCapMesh& mesh = CapModel().Mesh();
    const TDlg3DView& v = *f.view;
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 0; i <= kSteps; ++i) {
            const double t = double(i) / kSteps;
            const TPlatePoint p{v.CapCutStartX + t * (v.CapCutEndX - v.CapCutStartX),
                                v.CapCutStartY + t * (v.CapCutEndY - v.CapCutStartY),
                                v.CapCutStartZ + t * (v.CapCutEndZ - v.CapCutStartZ)};
            for (int e = 0; e < mesh.nelemns; ++e) {
                double psi = 0.0, eta = 0.0;
                if (ProjectOntoPlate(PlateCornerPoints(mesh, e), p, psi, eta)) {
                    ++found;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_SectionCutEveryPlateBaseline)->Unit(benchmark::kMillisecond);

} // namespace
