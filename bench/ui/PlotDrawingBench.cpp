// The plot window's drawing of a full graph: 1,000 active curves of 101
// points on a 1280 x 800 picture, with markers on every 5th point, on every
// point and without markers, each against a plain QPainter drawing of the same
// polylines and marker outlines with the same pens on the same picture. The
// ratios (of the shortest of the repetitions) and the load average are
// printed at the end: the drawing should stay within 1.25 times its plain
// twin and, on an idle machine, within 50 ms.
#include "WindowBenchMain.h"
#include "plots/GraphPlot.h"
#include "plots/PlotColours.h"
#include "plots/PlotMapping.h"
#include "plots/PlotMarkers.h"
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

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kCurves = 1000;
constexpr int kPoints = 101;
constexpr TPlotPoint kScreen{96, 96};

// Deflections along 1,000 piles of 100 increments, all curves active.
struct TBenchGraph {
    TGraphPlot Graph{"DepDefPlot", 17, "Deflection vs Distance"};
    TFloatRect Bounds[3];
    TDrawArea Area;

    explicit TBenchGraph(int markers) {
        Graph.SetXCaption("Deflection");
        Graph.SetXUnits("L");
        Graph.SetYCaption("Distance from PileTop");
        Graph.SetYUnits("L2");
        Graph.SetMarkers(markers);
        Graph.SetLineCount(kCurves);
        Graph.SetCount(kPoints);
        for (int i = 0; i < kCurves; ++i)
            for (int j = 0; j < kPoints; ++j)
                Graph.Data(i, j) = {(1 + i % 7) * std::cos(j / 15.0 + i) * std::exp(-j / 40.0),
                                    0.6 * j};
        GraphBounds(Graph, Bounds);
        Area = ScreenLayout(GraphLayoutOptions(Graph), kWidth, kHeight, kScreen,
                            PlotFontHeight(kScreen.Y, Graph.SizeFont()));
    }
};

void BM_DrawPlot(benchmark::State& state) {
    const TBenchGraph bench(static_cast<int>(state.range(0)));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        DrawPlot(p, ScenePlot(bench.Graph, bench.Bounds), bench.Area);
    }
}
BENCHMARK(BM_DrawPlot)->Arg(5)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DrawEmpty(benchmark::State& state) {
    TBenchGraph bench(5);
    bench.Graph.SetLineCount(0);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        DrawPlot(p, ScenePlot(bench.Graph, bench.Bounds), bench.Area);
    }
}
BENCHMARK(BM_DrawEmpty)->Unit(benchmark::kMillisecond);

// The same device polylines and marker outlines, mapped beforehand, drawn
// with the same pens and nothing else.
void BM_PlainPolylines(benchmark::State& state) {
    const TBenchGraph bench(static_cast<int>(state.range(0)));
    const int markers = bench.Graph.Markers();
    const TAxisMapping map{bench.Area.GraphArea, bench.Bounds[0], bench.Graph.XOnTop()};
    std::vector<std::vector<QPoint>> lines(kCurves);
    std::vector<std::vector<QPoint>> outlines;
    std::vector<int> outlineCurve;
    for (int i = 0; i < kCurves; ++i) {
        const TMarkerShape shape = MarkerShape(MarkerKind(i), kScreen);
        for (int j = 0; j < kPoints; ++j) {
            const TFloatPoint& at = bench.Graph.Lines(i).Data(j);
            const QPoint centre(*map.X(at.x), *map.Y(at.y));
            lines[static_cast<std::size_t>(i)].push_back(centre);
            if (markers > 0 && j % markers == 0) {
                std::vector<QPoint> outline;
                for (int v = 0; v < shape.Count; ++v)
                    outline.push_back(centre + QPoint(shape.Vertex[static_cast<std::size_t>(v)].X,
                                                      shape.Vertex[static_cast<std::size_t>(v)].Y));
                outlines.push_back(std::move(outline));
                outlineCurve.push_back(i);
            }
        }
    }
    std::vector<QPen> pens;
    for (int i = 0; i < kCurves; ++i) {
        const TPlotColour c = CurveColour(i);
        pens.emplace_back(QColor(c.Red, c.Green, c.Blue), 1, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin);
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        // Clipped to the graph area as the drawing is: Qt strokes clipped
        // thin lines faster.
        p.setClipRect(QRect(QPoint(bench.Area.GraphArea.Left, bench.Area.GraphArea.Top),
                            QPoint(bench.Area.GraphArea.Right, bench.Area.GraphArea.Bottom)));
        std::size_t next = 0;
        for (int i = 0; i < kCurves; ++i) {
            p.setPen(pens[static_cast<std::size_t>(i)]);
            const std::vector<QPoint>& line = lines[static_cast<std::size_t>(i)];
            p.drawPolyline(line.data(), static_cast<int>(line.size()));
            for (; next < outlines.size() && outlineCurve[next] == i; ++next)
                p.drawPolyline(outlines[next].data(), static_cast<int>(outlines[next].size()));
        }
    }
}
BENCHMARK(BM_PlainPolylines)->Arg(5)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Keeps the shortest real time of each benchmark over its repetitions
// (--benchmark_repetitions), the one least disturbed by other work, while
// reporting as usual.
class TRatioReporter : public benchmark::ConsoleReporter {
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

void PrintRatios(const TRatioReporter& reporter) {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) < 0)
        load[0] = -1;
    std::printf("\nload average %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    const auto time = [&](const std::string& name) {
        const auto found = reporter.Times.find(name);
        return found == reporter.Times.end() ? 0.0 : found->second;
    };
    const double base = time("BM_DrawPlot/5");
    for (const char* markers : {"5", "1", "0"}) {
        const double drawn = time(std::string("BM_DrawPlot/") + markers);
        const double plain = time(std::string("BM_PlainPolylines/") + markers);
        if (drawn > 0 && plain > 0)
            std::printf("markers every %s: drawing %.2f ms, plain %.2f ms, ratio %.2f, "
                        "against every 5th %.2f\n",
                        markers, drawn, plain, drawn / plain, base > 0 ? drawn / base : 0.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    TRatioReporter reporter;
    const int result = RunWindowBenchmarks(argc, argv, "offscreen", {}, &reporter);
    if (result == 0)
        PrintRatios(reporter);
    return result;
}
