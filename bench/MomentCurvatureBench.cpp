#include "model/GrpData.h"
#include "section/MCEngine.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>

// The analysis run computes the moment-curvature curves of every nonlinear
// section before each run: 400 curves (20 reinforced sections, 10 thrusts,
// 2 axes) must take well under a second. The baseline is one integration of
// a section's concrete, the unit of which a curve costs some hundreds.

namespace {

constexpr int kSections = 20;
constexpr int kThrusts = 10;

// Sections 1 to 20: rectangular and round reinforced concrete of growing
// size, eight bars each, thrusts from tension to half the squash load.
void FillSections() {
    GroupData = TGroupData::Create();
    TGridTable& sections = *MainTables().Sections;
    sections.SetRowCount(kSections);
    for (int s = 0; s < kSections; ++s) {
        sections.SetIntValue(SectionColumn::Nonlinear, s, 1);
        TGridTable& r = *sections.GetDataValue(SectionColumn::Record, s);
        const bool round = s % 2 == 1;
        const double size = 18 + s;
        r.SetIntValue(NLCol::isection, 0, round ? nkRoundConcrete : nkRectangularConcrete);
        r.SetFloatValue(NLCol::Width, 0, size);
        r.SetFloatValue(NLCol::Height, 0, size);
        r.SetFloatValue(NLCol::Diameter, 0, size);
        r.SetFloatValue(NLCol::coverreinf, 0, 3);
        r.SetIntValue(NLCol::mzkode, 0, 1);
        r.SetIntValue(NLCol::mykode, 0, 1);
        r.SetIntValue(NLCol::nreinf, 0, 8);
        TGridTable& bars = *r.GetDataValue(NLCol::CoordsReinf, 0);
        bars.SetRowCount(8);
        const double a = size / 2 - 3;
        for (int b = 0; b < 8; ++b) {
            const double angle = b * 3.141592653589793 / 4;
            bars.SetFloatValue(BarCol::Area, b, 0.79);
            bars.SetFloatValue(BarCol::YCoord, b, a * std::cos(angle));
            bars.SetFloatValue(BarCol::ZCoord, b, a * std::sin(angle));
        }
        const double squash = 0.85 * 4000 * size * size;
        r.SetIntValue(NLCol::nthrust, 0, kThrusts);
        TGridTable& thrusts = *r.GetDataValue(NLCol::Thrusts, 0);
        thrusts.SetRowCount(kThrusts);
        for (int t = 0; t < kThrusts; ++t)
            thrusts.SetFloatValue(0, t, -0.05 * squash + t * 0.05 * squash);
    }
}

void BM_ConcreteIntegration(benchmark::State& state) {
    FillSections();
    TMCEng engine;
    engine.kodeunits = 1;
    engine.GetSectionValues(1);
    engine.mypkode = 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.CalcForceConc(0, 0.001, 0.0001).force);
}
BENCHMARK(BM_ConcreteIntegration)->Unit(benchmark::kMicrosecond);

void BM_400Curves(benchmark::State& state) {
    FillSections();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "torvi-mc-bench";
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        for (int s = 1; s <= kSections; ++s) {
            TMCEng& engine = RenewMCEng(1, s, "Pile " + std::to_string(s));
            benchmark::DoNotOptimize(
                engine.ComputeMomentCurvature(false, 0, 0, (folder / "Section").string()));
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_400Curves)->Unit(benchmark::kMillisecond);

} // namespace
