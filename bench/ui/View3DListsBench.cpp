// The 3D view's frame replays display lists: a frame of 10,000 and of 100,000
// quads replayed from a list on a 1280 x 800 control, against drawing the same
// quads in immediate mode. Run under xvfb-run (llvmpipe).
#include "BenchGlWindow.h"
#include "WindowBenchMain.h"
#include "view3d/ui/QtGlWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kQuadList = 1;
constexpr int kQuads = 0x0007; // GL_QUADS

// The quads in rows filling the window, each a shade of its own.
void DrawQuads(TglWindow& gl, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const double w = static_cast<double>(kWidth) / side;
    const double h = static_cast<double>(kHeight) / side;
    gl.glBegins(kQuads);
    for (int i = 0; i < count; ++i) {
        const double x = -kWidth / 2.0 + (i % side) * w;
        const double y = -kHeight / 2.0 + (i / side) * h;
        gl.Color((i % 7) / 7.0, (i % 5) / 5.0, (i % 3) / 3.0, 1.0);
        gl.Vertex3(x, y, 0.0);
        gl.Vertex3(x + w * 0.9, y, 0.0);
        gl.Vertex3(x + w * 0.9, y + h * 0.9, 0.0);
        gl.Vertex3(x, y + h * 0.9, 0.0);
    }
    gl.glEnds();
}

// A shown control with the projection of the view: one unit a pixel.
struct TBenchWindow {
    TQtGlWindow GL;
    TBenchWindow() {
        ShowAndMakeCurrent(GL, kWidth, kHeight);
        GL.MatrixMode(GLC::PROJECTION);
        GL.LoadIdentity();
        GL.Ortho(-kWidth / 2.0, kWidth / 2.0, -kHeight / 2.0, kHeight / 2.0, -1.0, 1.0);
        GL.MatrixMode(GLC::MODELVIEW);
        GL.LoadIdentity();
    }
    void Frame(const std::function<void()>& scene) { DrawBenchFrame(GL, scene); }
};

void BM_ReplayList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TBenchWindow window;
    window.GL.NewList(kQuadList, GLC::COMPILE);
    DrawQuads(window.GL, count);
    window.GL.EndList();
    for (auto _ : state)
        window.Frame([&] { window.GL.CallList(kQuadList); });
}
BENCHMARK(BM_ReplayList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DrawImmediate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TBenchWindow window;
    for (auto _ : state)
        window.Frame([&] { DrawQuads(window.GL, count); });
}
BENCHMARK(BM_DrawImmediate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "xcb");
}
