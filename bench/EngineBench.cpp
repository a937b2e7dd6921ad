/*
 * Measures whole engine runs on a saved pile group, and separately the solve of one bending plane
 * of such a pile by two methods. SaveGroup() fills the global tables, writes the model to a
 * temporary folder and returns the file names that RunEngine() is given, so it must come before
 * the timed loop. The other two benchmarks share the stiffnesses and springs of TPlane: one passes
 * them to TLateralBeam, the other assembles and factors a full matrix in place.
 */
#include "EngineRun.h"
#include "LateralBeam.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// A run of the engine on 2,500 piles of 100 increments under one load case
// must take a few seconds at most: every pile is solved as a band matrix.
// The baseline is the same pile's beam solved as a dense matrix.

namespace {

constexpr int kPiles = 2500;
constexpr int kIncrements = 100;

// The process id keeps two benchmark processes from sharing a folder. Within one process the path
// stays the same, so the folder can be found again for removal.
std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() /
           ("torvi-bench-engine-" + std::to_string(getpid()));
}

// A 50 x 50 grid of fixed vertical piles 4 ft apart in uniform sand, one
// case with a lateral and an axial load and a moment; results at the cap and
// the pile heads.
TEngineFileNames SaveGroup() {
    std::filesystem::create_directories(BenchFolder());
    // The model is local and does not outlive this function; what the runs receive is the set of
    // file names.
    auto model = TGroupData::Create();
    TMainTables& t = MainTables();
    // Tables below their minimum size are grown first, because later lines write to cells of rows
    // they do not add themselves, such as row 1 of the soil table.
    for (TGridTable* table : t.AllTables())
        if (table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
    model->FileName = (BenchFolder() / "Group.tv12d").string();
    model->GetFilenames();
    model->K2D3D = 3;
    model->IFA = model->IBATT = model->ILAYERING = 0;
    model->KodeNpile = model->KodeNprop = model->KodeNsoil = true;
    model->NSECTPR = model->NPILEPR = model->NSOILLY = model->NLCASES = 1;
    model->NLCOMBS = 0;
    t.LoadComb->SetRowCount(0);
    TGridTable& s = *t.Sections;
    s.SetRowCount(1);
    s.SetIntValue(1, 0, 1);
    // Pairs of column and value. The column travels as a double and is cast back, which is exact
    // for such small whole numbers.
    const double values[][2] = {{3, 24.0}, {12, 75.0}, {13, 5000.0}, {14, 5000.0},
                                {16, 8.0e10}, {38, 29.0e6}};
    for (const auto& [col, value] : values)
        s.SetFloatValue(static_cast<int>(col), 0, value);
    TGridTable& p = *t.PileType;
    p.SetRowCount(1);
    p.SetIntValue(1, 0, kIncrements);
    p.SetFloatValue(2, 0, 80.0);
    TGridTable& segment = *p.GetDataValue(0, 0);
    segment.SetRowCount(1);
    // The only segment has the full pile length of 80, so the two values must be changed together.
    segment.SetFloatValue(1, 0, 80.0);
    segment.SetIntValue(2, 0, 1);
    TGridTable& layers = *t.NewerSoilLayer;
    layers.SetRowCount(1);
    layers.SetIntValue(0, 0, 7);
    layers.SetFloatValue(2, 0, 200.0);
    TGridTable& soil = *layers.GetDataValue(3, 0);
    soil.SetFloatValue(3, 0, 90.0);
    soil.SetFloatValue(3, 1, 90.0);
    TGridTable& layout = *t.PileGroup3D;
    TGridTable& heads = *t.Pile3Dxyzt;
    layout.SetRowCount(kPiles);
    heads.SetRowCount(kPiles);
    model->NPILEST = kPiles;
    for (int r = 0; r < kPiles; ++r) {
        layout.SetIntValue(0, r, 2);
        layout.SetIntValue(1, r, 2);
        layout.SetIntValue(2, r, 1);
        // Row 103 lies at 4 * 3 = 12 and 4 * 2 = 8.
        heads.SetFloatValue(1, r, 4.0 * (r % 50));
        heads.SetFloatValue(2, r, 4.0 * (r / 50));
        heads.SetFloatValue(4, r, 90.0);
    }
    TGridTable& cases = *t.LoadCases;
    cases.SetRowCount(1);
    cases.SetIntValue(CaseCol::Cyclic, 0, 1);
    cases.SetIntValue(CaseCol::PrintingCode, 0, 11);
    cases.SetIntValue(CaseCol::ConcLoadNumber, 0, 1);
    TGridTable& loads = *cases.GetDataValue(CaseCol::ConcLoads, 0);
    loads.SetRowCount(1);
    loads.SetFloatValue(0, 0, 2.5e8);
    loads.SetFloatValue(1, 0, 2.0e7);
    loads.SetFloatValue(2, 0, 1.0e9);
    loads.SetFloatValue(7, 0, 98.0);
    model->Save();
    TEngineFileNames names = EngineFileNamesOf(*model);
    WriteEngineControl(names.Companion('y'), false);
    return names;
}

void BM_EngineRun2500Piles(benchmark::State& state) {
    const TEngineFileNames names = SaveGroup();
    for (auto _ : state)
        if (RunEngine(names) != TEngineResult::Completed)
            state.SkipWithError("the run did not complete");
    // The folder goes only after the last pass, since all passes use the same saved files.
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_EngineRun2500Piles)->Unit(benchmark::kMillisecond)->Iterations(3);

// One bending plane of one pile: elements and springs of a pile in sand.
struct TPlane {
    // The stiffness is the product of two section values saved above, 29.0e6 * 5000 = 1.45e11. The
    // step is the 80 ft pile in 100 increments, 0.8 ft or 9.6 in. Changing the saved pile does not
    // update these numbers.
    std::vector<double> EI = std::vector<double>(kIncrements, 1.45e11);
    std::vector<double> Springs = std::vector<double>(kIncrements + 1);
    double Step = 9.6;
    TPlane() {
        // The soil stiffens linearly with depth i * Step, and a node takes the soil over one Step.
        // The spring is 0 at the head, 90 * 9.6 * 9.6 = 8294.4 at node 1 and 829440 at node 100.
        for (int i = 0; i <= kIncrements; ++i)
            Springs[i] = 90.0 * i * Step * Step;
    }
};

void BM_PileBanded(benchmark::State& state) {
    const TPlane plane;
    for (auto _ : state) {
        // The beam is built inside the loop, so its construction counts, just as the assembly does
        // in the dense baseline.
        TLateralBeam beam(plane.EI, plane.Springs, plane.Step);
        benchmark::DoNotOptimize(beam.Build());
        benchmark::DoNotOptimize(beam.HeadStiffness());
    }
}
BENCHMARK(BM_PileBanded)->Unit(benchmark::kMicrosecond);

// The baseline: the same beam with its head held, factored and solved as a
// dense matrix.
void BM_PileDense(benchmark::State& state) {
    const TPlane plane;
    // Two unknowns, deflection and rotation, for each of nodes 1 to 100. Node 0 is held and has
    // none.
    const int n = 2 * kIncrements;
    const double h = plane.Step;
    for (auto _ : state) {
        std::vector<double> a(static_cast<size_t>(n) * n, 0.0);
        auto at = [&](int r, int c) -> double& { return a[static_cast<size_t>(r) * n + c]; };
        for (int e = 0; e < kIncrements; ++e) {
            const double k = plane.EI[e] / (h * h * h);
            const double ke[4][4] = {{12 * k, 6 * h * k, -12 * k, 6 * h * k},
                                     {6 * h * k, 4 * h * h * k, -6 * h * k, 2 * h * h * k},
                                     {-12 * k, -6 * h * k, 12 * k, -6 * h * k},
                                     {6 * h * k, 2 * h * h * k, -6 * h * k, 4 * h * h * k}};
            // Leaving out global indices 0 and 1 holds the head, and the rest shift down by 2.
            // Element 0 adds only its lower node, while element 1 fills rows 0 to 3.
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    if (2 * e + r >= 2 && 2 * e + c >= 2)
                        at(2 * e + r - 2, 2 * e + c - 2) += ke[r][c];
        }
        // Springs act on deflections, which have the even indices: node 1 at 0, node 100 at 198.
        // The head spring is unused because that node is held.
        for (int i = 1; i <= kIncrements; ++i)
            at(2 * i - 2, 2 * i - 2) += plane.Springs[i];
        // Cholesky factorisation in place, column by column. Only the lower triangle is
        // overwritten; the upper one keeps old stiffness terms. The square root needs a positive
        // definite matrix, which the held head provides. The inner sums start at 0 and run over
        // the zeros outside the band too, which is the cost the banded solve is compared with.
        for (int j = 0; j < n; ++j) {
            double d = at(j, j);
            for (int k = 0; k < j; ++k)
                d -= at(j, k) * at(j, k);
            at(j, j) = std::sqrt(d);
            for (int i = j + 1; i < n; ++i) {
                double sum = at(i, j);
                for (int k = 0; k < j; ++k)
                    sum -= at(i, k) * at(j, k);
                at(i, j) = sum / at(j, j);
            }
        }
        std::vector<double> x(n, 0.0);
        // A unit force on the deflection of node 1.
        x[0] = 1.0;
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < i; ++k)
                x[i] -= at(i, k) * x[k];
            x[i] /= at(i, i);
        }
        // Back substitution reads at(k, i), the transpose of the factor, because the upper
        // triangle does not hold it.
        for (int i = n - 1; i >= 0; --i) {
            for (int k = i + 1; k < n; ++k)
                x[i] -= at(k, i) * x[k];
            x[i] /= at(i, i);
        }
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_PileDense)->Unit(benchmark::kMicrosecond);

} // namespace
