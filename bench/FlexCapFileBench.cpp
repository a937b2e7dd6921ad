/*
 * Times writing a large flexible cap model to disk and reading it back. FlexCapModel fills the
 * shared tables reached through MainTables() and sets the matching counts on the model. One
 * benchmark saves that model again and again; the other saves it once, drops it and then opens the
 * file in a loop. Both use the same per-process temporary path and remove the file after their
 * loop.
 */
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

// A flexible cap of 10,000 nodes, 10,000 plates and 2,000 beams: saving the
// model and opening its file must each take well under a second.

namespace {

constexpr int kNodes = 10000;
constexpr int kPlates = 10000;
constexpr int kBeams = 2000;
constexpr int kNodesPerRow = 100;

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() /
            ("torvi-flexcap-" + std::to_string(getpid()) + ".tv12d"))
        .string();
}

// A square mesh of nodes in rows of 100, plates joining neighbouring nodes
// (wrapping round at the end) and beams along the first rows.
std::unique_ptr<TGroupData> FlexCapModel() {
    auto model = TGroupData::Create();
    TMainTables& t = MainTables();
    model->K2D3D = 3;
    model->FLEXCAP = 1;
    model->FileName = BenchFile();
    model->NNODESC = kNodes;
    TGridTable& nodes = *t.NodeCoordinates;
    nodes.SetRowCount(kNodes);
    for (int n = 0; n < kNodes; ++n) {
        nodes.SetIntValue(0, n, n + 1);
        nodes.SetFloatValue(1, n, -0.5);
        // Node 251 (n = 250) is at place 50 of row 2, so columns 2 and 3 get 12.5 and 0.5.
        nodes.SetFloatValue(2, n, 0.25 * (n % kNodesPerRow));
        nodes.SetFloatValue(3, n, 0.25 * (n / kNodesPerRow));
    }
    model->NPLATES = kPlates;
    TGridTable& plates = *t.PlateConnect;
    plates.SetRowCount(kPlates);
    for (int p = 0; p < kPlates; ++p) {
        plates.SetIntValue(0, p, p + 1);
        plates.SetIntValue(1, p, 1);
        // The remainder keeps node numbers within 1 to 10,000: for p = 9950, corner 1 gives 10050
        // % 10000 + 1 = 51.
        for (int corner = 0; corner < 4; ++corner)
            plates.SetIntValue(2 + corner, p, (p + corner * kNodesPerRow) % kNodes + 1);
    }
    model->NPLATEPR = 1;
    t.PlateSectionProps->SetRowCount(1);
    t.PlateSectionProps->SetFloatValue(0, 0, 3.6e6);
    t.PlateSectionProps->SetFloatValue(1, 0, 0.2);
    t.PlateSectionProps->SetFloatValue(2, 0, 1.5);
    model->NBEAMS = kBeams;
    TGridTable& beams = *t.BeamConnect;
    beams.SetRowCount(kBeams);
    for (int b = 0; b < kBeams; ++b) {
        beams.SetIntValue(0, b, b + 1);
        beams.SetIntValue(1, b, 1);
        beams.SetIntValue(2, b, b + 1);
        beams.SetIntValue(3, b, b + 2);
        beams.SetFloatValue(9, b, 45);
    }
    return model;
}

void BM_SaveFlexCap(benchmark::State& state) {
    auto model = FlexCapModel();
    for (auto _ : state)
        model->Save();
    std::filesystem::remove(model->FileName);
}
BENCHMARK(BM_SaveFlexCap)->Unit(benchmark::kMillisecond);

void BM_OpenFlexCap(benchmark::State& state) {
    auto model = FlexCapModel();
    model->Save();
    const std::string path = model->FileName;
    // The path is copied first, because the string it comes from goes away with the model here.
    model.reset();
    for (auto _ : state) {
        // The opened model is destroyed at the end of each pass, so the measured time includes
        // freeing it.
        auto opened = TGroupData::CreateFromFile(path, 1);
        if (opened->NNODESC != kNodes || opened->NPLATES != kPlates || opened->NBEAMS != kBeams) {
            state.SkipWithError("the flexible cap did not read back");
            break;
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenFlexCap)->Unit(benchmark::kMillisecond);

} // namespace
