#include "exchange/GraphWorkbook.h"
#include "exchange/Workbook.h"
#include "plots/GraphPlot.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// The workbook of one graph of 255 curves of 1,001 points against the same
// data sheet written without its chart sheet, in the same run. Goals: the
// graph within 1.5 times the data sheet alone, and within 1.5 s on a machine
// with no other job; the load average is printed beside the times.

namespace {

constexpr int kCurves = 255;
constexpr int kPoints = 1001;

std::string BenchFile(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("torvi-graph-" + std::to_string(getpid()) + name))
        .string();
}

void FillGraph(TGraphPlot& graph) {
    graph.SetXCaption("Deflection");
    graph.SetYCaption("Depth");
    graph.SetXUnits("L1");
    graph.SetYUnits("L2");
    graph.SetLineCount(kCurves);
    graph.SetCount(kPoints);
    for (int i = 0; i < kCurves; ++i)
        for (int p = 0; p < kPoints; ++p)
            graph.Data(i, p) = {0.001 * p * (i + 1), 0.1 * p};
}

// The data sheet alone, cell for cell as the graph's.
TWorkbook DataSheetOnly(const TGraphPlot& graph) {
    TWorkbook workbook;
    workbook.AddWorksheet("Legend");
    TWorksheet& page = workbook.AddWorksheet("Page_1");
    page.SetText(1, 1, graph.Caption());
    for (int i = 0; i < graph.LineCount(); ++i) {
        page.SetText(4, 2 * i + 1, graph.LineName(i));
        page.SetText(5, 2 * i + 1, "X");
        page.SetText(5, 2 * i + 2, "Y");
        const auto points = graph.Points(i);
        for (std::size_t p = 0; p < points.size(); ++p) {
            page.SetNumber(6 + int(p), 2 * i + 1, points[p].x);
            page.SetNumber(6 + int(p), 2 * i + 2, points[p].y);
        }
    }
    return workbook;
}

double LoadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_GraphWorkbook(benchmark::State& state) {
    TGraphPlot graph("Graph", 0, "Deflection vs Distance");
    FillGraph(graph);
    const std::string withChart = BenchFile("-chart.xlsx"), dataOnly = BenchFile("-data.xlsx");
    using TClock = std::chrono::steady_clock;
    double graphMs = 0, dataMs = 0;
    auto time = [](double& total, auto step) {
        const auto start = TClock::now();
        step();
        total += std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    };
    for (auto _ : state) {
        time(graphMs, [&] {
            TGraphWorkbook exporter(true);
            const IGraphData* graphs[] = {&graph};
            SaveWorkbook(exporter.ExportExcel(graphs), withChart);
        });
        time(dataMs, [&] { SaveWorkbook(DataSheetOnly(graph), dataOnly); });
    }
    const double n = double(state.iterations());
    state.counters["graph_ms"] = graphMs / n;
    state.counters["data_sheet_ms"] = dataMs / n;
    state.counters["graph_to_data_sheet"] = graphMs / dataMs;
    state.counters["load_average"] = LoadAverage();
    std::filesystem::remove(withChart);
    std::filesystem::remove(dataOnly);
}
BENCHMARK(BM_GraphWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
