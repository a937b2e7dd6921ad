// The special plots of a model of 2,500 piles of 100 increments and 20 load
// cases: one pile through the 20 cases (reading the case blocks, keeping the
// pile and filling its curves), against the reader's plain read of those 20
// blocks; and converting 1,000 curves of 101 points into the chart holder,
// against a plain copy of the same points scaled by the same factors. The
// load average is printed, as the reading is measured against the disk and
// the other jobs of the machine.

#include "plots/ChartPlot.h"
#include "plots/GraphPlot.h"
#include "plots/PlotSpcAssign.h"
#include "plots/PlotSpcConversion.h"
#include "results/ResultsFile.h"
#include "results/PlotSpcResults.h"

#include "PlotResultsBench.h"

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
    const std::string path = TempResultsPath("torvi_specialplot_bench.a");
    std::ofstream out(path, std::ios::binary);
    WriteResultsHead(out, kPiles, kIncrements, kCases);
    for (int c = 1; c <= kCases; ++c) {
        out << "LOAD CASE : " << c << "\r\nNAME Case\r\nSTATUS 1\r\nPRINT 111\r\n";
        Response(out, c);
        out << "END LOAD CASE " << c << "\r\n";
    }
    out << "** END OF RESULTS **\r\n";
    return path;
}

const std::string& ResultsPath() {
    static const TBenchResultsFile file{WriteResults()};
    return file.Path;
}

TResultExpectation Expectation() { return EqualPilesExpectation(kPiles, kIncrements); }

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

void BM_PlainScaledCopy(benchmark::State& state) { PlainScaledCopy(state, kCurves, kIncrements); }
BENCHMARK(BM_PlainScaledCopy)->Unit(benchmark::kMicrosecond);

void BM_ConvertPlot(benchmark::State& state) {
    TGraphPlot graph("SpecialPlot", 0, "");
    FillGraph(graph, kCurves, kIncrements);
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
