// The special plots of a model of 2,500 piles of 100 increments and 20 load
// cases: one pile through the 20 cases (reading the case blocks, keeping the
// pile and filling its curves), against the reader's plain read of those 20
// blocks; and converting 1,000 curves of 101 points into the chart holder,
// against a plain copy of the same points scaled by the same factors. The
// load average is printed, as the reading is measured against the disk and
// the other jobs of the machine.

#include "plots/ChartPlot.h"
#include "plots/GraphPlot.h"
#include "plots/SpecialPlotAssign.h"
#include "plots/SpecialPlotConversion.h"
#include "results/ResultsFile.h"
#include "results/SpecialPlotResults.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr int kPiles = 2500;
constexpr int kIncrements = 100;
constexpr int kCases = 20;
constexpr int kCurves = 1000;

void Number(std::ofstream& out, double value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    out.write(text, ec == std::errc() ? end - text : 0);
}

// Distance, deflection y and moment z: enough to plot, and a file that
// stays small.
void Response(std::ofstream& out, int ncase) {
    out << "CAP DISPLACEMENTS 1 2 3 4 5 6\r\nCAP FORCES 1 2 3 4 5 6\r\n";
    out << "PILES ALONG " << kPiles << "\r\n";
    for (int p = 1; p <= kPiles; ++p) {
        out << "PILE " << p << " STATIONS " << kIncrements + 1 << " COLUMNS 3 0 2 9\r\n";
        for (int s = 0; s <= kIncrements; ++s) {
            Number(out, 7.2 * s);
            out << ' ';
            Number(out, 0.001 * (s + p) * ncase);
            out << ' ';
            Number(out, 10.5 * (s + p) + ncase);
            out << "\r\n";
        }
    }
}

std::string WriteResults() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "torvi_specialplot_bench.a").string();
    std::ofstream out(path, std::ios::binary);
    out << "TORVI ENGINE RESULTS\r\nFORMAT 1\r\nUNITS 1\r\nDIMENSION 3\r\nNDOF 6\r\nPILES " << kPiles
        << "\r\n";
    for (int p = 1; p <= kPiles; ++p)
        out << "PILE " << p << " COUNT 1 INCREMENTS " << kIncrements << " LENGTH 720 STRESS 1\r\n";
    out << "** COMPUTATION RESULTS **\r\nLOAD CASES RESULTS " << kCases << "\r\n";
    for (int c = 1; c <= kCases; ++c) {
        out << "LOAD CASE : " << c << "\r\nNAME Case\r\nSTATUS 1\r\nPRINT 111\r\n";
        Response(out, c);
        out << "END LOAD CASE " << c << "\r\n";
    }
    out << "** END OF RESULTS **\r\n";
    return path;
}

struct TResultsFile {
    std::string Path = WriteResults();
    ~TResultsFile() { std::filesystem::remove(Path); }
};

const std::string& ResultsPath() {
    static const TResultsFile file;
    return file.Path;
}

TResultExpectation Expectation() {
    TResultExpectation e;
    e.Piles = kPiles;
    e.Increments.assign(kPiles, kIncrements);
    return e;
}

void LoadAverage(benchmark::State& state) {
    double load[1] = {0};
    if (getloadavg(load, 1) == 1)
        state.counters["load"] = load[0];
}

// The baseline: the reader's read of the 20 case blocks.
void BM_ReadTheCaseBlocks(benchmark::State& state) {
    const TResultExpectation e = Expectation();
    const std::string& path = ResultsPath();
    TResultsFileReader reader;
    std::string error;
    for (auto _ : state)
        for (int c = 1; c <= kCases; ++c) {
            TResultData data;
            if (!reader.Read(path, e, {1, c, false}, data, error))
                state.SkipWithError(error.c_str());
            benchmark::DoNotOptimize(data.Response.Along.size());
        }
    LoadAverage(state);
}
BENCHMARK(BM_ReadTheCaseBlocks)->Unit(benchmark::kMillisecond);

void BM_OnePileThroughTheCases(benchmark::State& state) {
    const TResultExpectation e = Expectation();
    const std::string& path = ResultsPath();
    TResultsFileReader reader;
    TSpecialPlotResults results;
    TGraphPlot graph("SpecialPlot", 0, "");
    const TSpecialPlotRequest request{1, 1200, 1, 1200, 1, 0};
    std::string error;
    for (auto _ : state) {
        if (!ReadSpecialPlot(reader, path, e, request.coderead, request.npile, request.codecasecomb,
                             request.ncasecomb, request.kenve, kCases, results, error, false))
            state.SkipWithError(error.c_str());
        AssignSpecialPlot(results, request, e.Increments, true, graph);
    }
    LoadAverage(state);
}
BENCHMARK(BM_OnePileThroughTheCases)->Unit(benchmark::kMillisecond);

// 1,000 curves of 101 points, as the assignment leaves them.
void FillGraph(TGraphPlot& graph) {
    graph.SetLineCount(kCurves);
    for (int q = 0; q < kCurves; ++q) {
        TLine& line = graph.Lines(q);
        line.SetCount(kIncrements + 1);
        for (int j = 0; j <= kIncrements; ++j)
            line.Data(j) = {1000.0 * q + j, 7.2 * j};
    }
}

// The baseline: the same points scaled into curves of the same sizes.
void BM_PlainScaledCopy(benchmark::State& state) {
    TGraphPlot graph("SpecialPlot", 0, "");
    FillGraph(graph);
    std::vector<std::vector<TFloatPoint>> copy(kCurves, std::vector<TFloatPoint>(kIncrements + 1));
    const double fx = 0.001 / 12, fy = 1.0 / 12;
    for (auto _ : state) {
        for (int q = 0; q < kCurves; ++q) {
            const std::span<const TFloatPoint> from = graph.Points(q);
            for (std::size_t j = 0; j < from.size(); ++j)
                copy[q][j] = {from[j].x * fx, from[j].y * fy};
        }
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_PlainScaledCopy)->Unit(benchmark::kMicrosecond);

void BM_ConvertPlot(benchmark::State& state) {
    TGraphPlot graph("SpecialPlot", 0, "");
    FillGraph(graph);
    TChartPlot holder;
    TSpecialPlotView view;
    view.Variable = 8; // Moment z dir
    view.Curves.assign(kCurves, true);
    view.Units = {1, 1, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertSpecialPlot(view, graph, holder).Label10.size());
}
BENCHMARK(BM_ConvertPlot)->Unit(benchmark::kMicrosecond);

} // namespace
