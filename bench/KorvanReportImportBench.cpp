// A single-pile output report of 50 pile sections, each at 25 axial thrusts
// with tables of 150 rows (the largest import the sets of nonlinear EI take),
// read and imported into a new model as the import window does, against only
// reading the file's lines, the part of the work no reader can avoid. Goal:
// read and import within 8 times the lines alone, and within 0.3 s on a
// machine with no other job (the load average is printed beside the times).
#include "exchange/KorvanMomentCurvatureReport.h"
#include "exchange/MomentCurvatureSetsImport.h"
#include "exchange/ReportFields.h"
#include "model/GrpData.h"
#include "support/KorvanReports.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kSections = 50, kThrusts = 25, kRows = 150;

class TReportFile {
public:
    TReportFile()
        : fPath((std::filesystem::temp_directory_path() /
                 ("torvi-bench-" + std::to_string(getpid()) + ".kv12o"))
                    .string()) {
        TMCReportSpec spec;
        spec.Sections = kSections;
        spec.Thrusts.clear();
        for (int k = 1; k <= kThrusts; ++k)
            spec.Thrusts.push_back(10.0 * k);
        spec.Rows = kRows;
        spec.Row = [](int j, int k, int r) {
            return std::pair{r * 1.5e-6 + j * 1e-8, 12.5 * r + k + 0.01 * j};
        };
        std::ofstream(fPath, std::ios::binary) << MomentCurvatureReport(spec);
    }
    ~TReportFile() { std::filesystem::remove(fPath); }
    const std::string& Path() const { return fPath; }

private:
    std::string fPath;
};

const TReportFile& ReportFile() {
    static const TReportFile file;
    return file;
}

std::size_t LinesAlone(const std::string& path) {
    TReportLines lines = TReportLines::FromFile(path);
    std::size_t bytes = 0;
    std::string_view line;
    while (lines.Next(line))
        bytes += line.size();
    return bytes;
}

std::size_t ReadAndImport(const std::string& path) {
    const TMomentCurvatureReading reading = ReadingMC(path);
    TMomentCurvatureChoice all;
    for (int j = 0; j < reading.Report.SectionCount; ++j)
        all.Sections.push_back(j);
    for (int k = 0; k < reading.Report.ThrustCount(); ++k)
        all.Thrusts.push_back(k);
    if (!ImportMomentCurvatureSets(reading.Report, all, *GroupData).Imported)
        throw std::runtime_error("the report was not imported");
    return all.Sections.size();
}

double LoadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_KorvanReportLinesAlone(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LinesAlone(ReportFile().Path()));
}
BENCHMARK(BM_KorvanReportLinesAlone)->Unit(benchmark::kMillisecond);

// The two in turn, each import into a new model made outside the time.
void BM_KorvanReportReadAndImport(benchmark::State& state) {
    const std::string& path = ReportFile().Path();
    using TClock = std::chrono::steady_clock;
    double lines = 0, import = 0;
    auto time = [&](double& total, auto run) {
        const auto start = TClock::now();
        benchmark::DoNotOptimize(run(path));
        total += std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    };
    for (auto _ : state) {
        state.PauseTiming();
        GroupData = TGroupData::Create();
        state.ResumeTiming();
        time(lines, LinesAlone);
        time(import, ReadAndImport);
    }
    GroupData.reset();
    const double n = double(state.iterations());
    state.counters["lines_ms"] = lines / n;
    state.counters["read_import_ms"] = import / n;
    state.counters["import_to_lines"] = import / lines;
    state.counters["load_average"] = LoadAverage();
}
BENCHMARK(BM_KorvanReportReadAndImport)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
