// The push-over plot of a model of 1,000 piles of 100 increments: converting
// 1,000 curves of 101 points into the chart holder, against a plain copy of
// the same points scaled by the same factors; and reading one push-over case
// of 10 points and filling the graph of one variable along the piles,
// against the selection's reading of the same case into the result state.

#include "platform/Numbers.h"
#include "plots/ChartPlot.h"
#include "plots/GraphPlot.h"
#include "plots/PushOverAssign.h"
#include "plots/PushOverConversion.h"
#include "results/PushOverCase.h"
#include "results/ResultState.h"
#include "results/ResultsFile.h"

#include "PlotResultsBench.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr int kPiles = 1000;
constexpr int kIncrements = 100;
constexpr int kPoints = 10;
// Distance, deflection y and moment z: enough to plot, and a file that
// stays small.
constexpr int kColumns[] = {0, 2, 9};

void Response(std::ofstream& out, double scale) {
    out << "CAP DISPLACEMENTS 1 2 3 4 5 6\r\nCAP FORCES 1 2 3 4 5 6\r\n";
    out << "PILE HEADS " << kPiles << " VALUES 28\r\n";
    for (int p = 1; p <= kPiles; ++p) {
        out << p;
        for (int i = 0; i < 28; ++i)
            out << ' ' << FloatToTextFixedScientific(scale * (p + i), 8, 3);
        out << "\r\n";
    }
    out << "PILES ALONG " << kPiles << "\r\n";
    for (int p = 1; p <= kPiles; ++p) {
        out << "PILE " << p << " STATIONS " << kIncrements + 1 << " COLUMNS 3 0 2 9\r\n";
        for (int s = 0; s <= kIncrements; ++s) {
            for (std::size_t c = 0; c < std::size(kColumns); ++c)
                out << (c ? " " : "") << FloatToTextFixedScientific(scale * (s + c + p), 8, 3);
            out << "\r\n";
        }
    }
}

std::string WriteResults() {
    const std::string path = TempResultsPath("torvi_pushover_bench.a");
    std::ofstream out(path, std::ios::binary);
    WriteResultsHead(out, kPiles, kIncrements, 1);
    out << "LOAD CASE : 1\r\nNAME Push\r\nSTATUS 1\r\nPRINT 111\r\n";
    Response(out, 1.0);
    out << "PUSHOVER STEPS " << kPoints << "\r\n";
    for (int k = 1; k <= kPoints; ++k) {
        out << "PUSHOVER STEP " << k << " FACTOR " << 0.1 * k << " STATUS 1\r\n";
        Response(out, 0.1 * k);
        out << "END PUSHOVER STEP " << k << "\r\n";
    }
    out << "END LOAD CASE 1\r\n** END OF RESULTS **\r\n";
    return path;
}

const std::string& ResultsPath() {
    static const TBenchResultsFile file{WriteResults()};
    return file.Path;
}

TResultExpectation Expectation() { return EqualPilesExpectation(kPiles, kIncrements); }

// The baseline: the selection's read of the case into the result state.
void BM_SelectionReadOfTheCase(benchmark::State& state) {
    const TResultExpectation e = Expectation();
    const std::string& path = ResultsPath();
    TResultsFileReader reader;
    TResultState results;
    std::string error;
    for (auto _ : state) {
        TResultData data;
        if (!reader.Read(path, e, {1, 1, false}, data, error))
            state.SkipWithError(error.c_str());
        results.Assign(std::move(data), e.Ndof);
    }
}
BENCHMARK(BM_SelectionReadOfTheCase)->Unit(benchmark::kMillisecond);

void BM_PushOverReadAndAssign(benchmark::State& state) {
    const TResultExpectation e = Expectation();
    const std::string& path = ResultsPath();
    TResultsFileReader reader;
    TPushOverCase record;
    TGraphPlot graph("SpecialPlot", 0, "");
    TPushOverPlotRequest request;
    request.ncase = 1;
    request.nincr = 5;
    request.nvar = 8;
    std::string error;
    for (auto _ : state) {
        if (!ReadPushOverCase(reader, path, e, 1, record, error, false))
            state.SkipWithError(error.c_str());
        AssignPushOverPlot(record, request, e.Increments, true, graph);
    }
}
BENCHMARK(BM_PushOverReadAndAssign)->Unit(benchmark::kMillisecond);

void BM_PlainScaledCopy(benchmark::State& state) { PlainScaledCopy(state, kPiles, kIncrements); }
BENCHMARK(BM_PlainScaledCopy)->Unit(benchmark::kMicrosecond);

void BM_ConvertPlot(benchmark::State& state) {
    TGraphPlot graph("SpecialPlot", 0, "");
    FillGraph(graph, kPiles, kIncrements);
    TChartPlot holder;
    TPushOverPlotRequest request;
    request.nvar = 8;
    TPushOverView view;
    view.Piles.assign(kPiles, true);
    view.Units = {1, 1, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertPushOverPlot(request, view, graph, holder).Label10.size());
}
BENCHMARK(BM_ConvertPlot)->Unit(benchmark::kMicrosecond);

} // namespace
