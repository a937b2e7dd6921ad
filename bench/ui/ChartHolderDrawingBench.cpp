// The chart holder's redraw of 1,000 active curves of 101 points with markers
// on every 5th point, against the plot window's drawing of the same curves
// on the same 592 x 491 picture. Both times (the shortest of the
// repetitions), their ratio and the load average are printed at the end: the
// holder should stay within 1.1 times the plot window and, on an idle
// machine, within 50 ms.
#include "WindowBenchMain.h"
#include "plots/ChartPlot.h"
#include "plots/GraphPlot.h"
#include "plots/PlotScene.h"
#include "plots/ui/PlotDrawing.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 592;
constexpr int kHeight = 491;
constexpr int kCurves = 1000;
constexpr int kPoints = 101;
constexpr int kMarkers = 5;
constexpr TPlotPoint kScreen{96, 96};

// Load against deflection of 1,000 piles over 100 increments.
TFloatPoint PointOf(int curve, int point) {
    return {(1 + curve % 7) * std::sin(point / 15.0 + curve) * std::exp(-point / 40.0),
            0.6 * point};
}

struct TBenchHolder {
    TChartPlot Chart;
    TDrawArea Area;

    TBenchHolder() {
        Chart.SetXCaption("Deflection");
        Chart.SetXUnits("L");
        Chart.SetYCaption("Load");
        Chart.SetYUnits("F");
        Chart.SetMarkers(kMarkers);
        Chart.SetLineCount(kCurves);
        Chart.SetCount(kPoints);
        for (int i = 0; i < kCurves; ++i)
            for (int j = 0; j < kPoints; ++j)
                Chart.Data(i, j) = PointOf(i, j);
        Chart.Regenerate();
        Area = ChartScreenLayout(Chart, kWidth, kHeight, kScreen);
    }
};

struct TBenchGraph {
    TGraphPlot Graph{"SpecialPlot", 0, "Load vs Deflection"};
    TFloatRect Bounds[3];
    TDrawArea Area;

    TBenchGraph() {
        Graph.SetXCaption("Deflection");
        Graph.SetXUnits("L");
        Graph.SetYCaption("Load");
        Graph.SetYUnits("F");
        Graph.SetMarkers(kMarkers);
        Graph.SetLineCount(kCurves);
        Graph.SetCount(kPoints);
        for (int i = 0; i < kCurves; ++i)
            for (int j = 0; j < kPoints; ++j)
                Graph.Data(i, j) = PointOf(i, j);
        GraphBounds(Graph, Bounds);
        Area = ScreenLayout(GraphLayoutOptions(Graph), kWidth, kHeight, kScreen,
                            PlotFontHeight(kScreen.Y, Graph.SizeFont()));
    }
};

void BM_HolderRedraw(benchmark::State& state) {
    const TBenchHolder bench;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        DrawPlot(p, bench.Chart.Scene(), bench.Area);
    }
}
BENCHMARK(BM_HolderRedraw)->Unit(benchmark::kMillisecond);

void BM_PlotWindowRedraw(benchmark::State& state) {
    const TBenchGraph bench;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        DrawPlot(p, ScenePlot(bench.Graph, bench.Bounds), bench.Area);
    }
}
BENCHMARK(BM_PlotWindowRedraw)->Unit(benchmark::kMillisecond);

// Keeps the shortest real time of each benchmark over its repetitions.
class TShortestReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const auto [at, added] =
                Times.try_emplace(run.benchmark_name(), run.GetAdjustedRealTime());
            if (!added)
                at->second = std::min(at->second, run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Times;
};

void PrintRatio(const TShortestReporter& reporter) {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) < 0)
        load[0] = -1;
    std::printf("\nload average %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    const auto time = [&](const char* name) {
        const auto found = reporter.Times.find(name);
        return found == reporter.Times.end() ? 0.0 : found->second;
    };
    const double holder = time("BM_HolderRedraw");
    const double window = time("BM_PlotWindowRedraw");
    if (holder > 0 && window > 0)
        std::printf("holder %.2f ms, plot window %.2f ms, ratio %.3f\n", holder, window,
                    holder / window);
}

} // namespace

int main(int argc, char** argv) {
    TShortestReporter reporter;
    const int result = RunWindowBenchmarks(argc, argv, "offscreen", {}, &reporter);
    if (result == 0)
        PrintRatio(reporter);
    return result;
}
