// The frames the user of the 3D view sees, on a 1280 x 800 control: the
// whole glRender (display lists built once, the view turned between frames)
// and glFinish, each scene beside its limit drawn in the same context by
// plain OpenGL from one vertex buffer: for a cap the same quadrilaterals and
// edges, for piles the same triangles (and lines), with no state change
// between objects. Frames and limits alternate, and the medians are
// compared.
//
// Scenes: a cap of 9,801 plates on 10,000 nodes (the node table's limit, a
// mesh a model file can hold), the in-memory scaling case of 100,000 plates
// (no model holds it), 100 and 1,000 solid piles in a rigid cap, and a box
// pick over the model-sized cap and over the in-memory mesh of 10,000 plates
// and 10,206 nodes, against a frame of the same cap, whose selection must be
// the one OpenGL's selection mode gives. (A grid of 99 x 100 plates would
// need 10,100 nodes, more than the node table holds: the model-sized cap is
// 99 x 99 plates on 100 x 100 nodes.)
//
// The ratios are goals in any run; the absolute goals are checked only when
// the load average at the start is below 1 (no other job), and a miss fails
// the run. Run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 (llvmpipe), on a
// release build.
#include "BenchGlWindow.h"
#include "WindowBenchMain.h"
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/GridCapMesh.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/SelectionPass.h"
#include "view3d/ui/QtGlWindow.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kRounds = 25;
constexpr double kRatioGoal = 1.3;
constexpr int kPileIncrements = 100;

double LoadAverage() {
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

// What the run found, printed at its end.
struct TVerdicts {
    double StartLoad = 0.0;
    std::vector<std::string> Lines;
    bool Failed = false;
    bool Quiet() const { return StartLoad >= 0.0 && StartLoad < 1.0; }
    void Add(const std::string& line, bool met) {
        Lines.push_back((met ? "met    " : "MISSED ") + line);
        Failed = Failed || !met;
    }
    // An absolute goal: checked only on a quiet machine.
    void AddAbsolute(const std::string& line, bool met) {
        if (Quiet())
            Add(line, met);
        else
            Lines.push_back("(busy) " + line);
    }
};

TVerdicts& Verdicts() {
    static TVerdicts verdicts;
    return verdicts;
}

std::string Format(const char* format, double a, double b = 0.0, double c = 0.0) {
    char text[200];
    std::snprintf(text, sizeof(text), format, a, b, c);
    return text;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

template <typename F>
double Milliseconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// ---- Models ---------------------------------------------------------------------------

// A flexible cap of ny x nz plates of 1 in the plane X = 0, with the codes
// of its shared edges.
void MakeCap(int ny, int nz) {
    GroupData = TGroupData::Create();
    GroupData->SetSIUnits(true);
    GroupData->FLEXCAP = 1;
    MainTables().PileGroup3D->SetRowCount(0);
    MainTables().Pile3Dxyzt->SetRowCount(0);
    MainTables().PlateSectionProps->SetRowCount(1);
    MainTables().PlateSectionProps->SetFloatValue(2, 0, 0.1);
    TCapMesh& mesh = CapModel().Mesh();
    BuildGridCapMesh(mesh, ny, nz, [ny, nz](int a, int b) {
        return std::array<double, 3>{0.0, a - ny / 2.0, b - nz / 2.0};
    });
}

// A square group of vertical round piles of 24 in, 3 ft apart and 60 ft
// long in 100 increments, in a rigid cap.
void MakePileGroup(int piles) {
    GroupData = TGroupData::Create();
    GroupData->K2D3D = 3;
    TMainTables& t = MainTables();
    t.Sections->SetRowCount(1);
    t.Sections->SetFloatValue(3, 0, 24.0);
    t.PileType->SetRowCount(1);
    TGridTable& segments = *t.PileType->GetDataValue(0, 0);
    segments.SetRowCount(1);
    segments.SetIntValue(2, 0, 1);
    t.PileType->SetIntValue(1, 0, kPileIncrements);
    t.PileType->SetFloatValue(2, 0, 60.0);
    t.PileGroup3D->SetRowCount(piles);
    t.Pile3Dxyzt->SetRowCount(piles);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(piles))));
    for (int i = 0; i < piles; ++i) {
        t.PileGroup3D->SetIntValue(2, i, 1);
        t.Pile3Dxyzt->SetFloatValue(1, i, 3.0 * (i % side));
        t.Pile3Dxyzt->SetFloatValue(2, i, 3.0 * (i / side));
        t.Pile3Dxyzt->SetFloatValue(4, i, 90.0);
    }
    GroupData->CapD = 3.0;
    GroupData->CapL = 3.0 * side + 3.0;
    GroupData->CapW = 3.0 * side + 3.0;
}

// ---- The window ---------------------------------------------------------------------------

// The control; while capturing, the triangles and lines it is sent (fans,
// strips, quadrilaterals and batches included) are kept in model
// coordinates and nothing reaches OpenGL.
class TBenchGlWindow : public TQtGlWindow {
public:
    struct TVertex {
        float X, Y, Z, R, G, B, A;
    };
    bool Capturing = false;
    std::vector<TVertex> Triangles;
    std::vector<TVertex> Lines;

    void StartCapture() {
        Capturing = true;
        Triangles.clear();
        Lines.clear();
        std::vector<unsigned> none;
        const TSelectionPass::TMatrix identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        fMatrices.Start(none, identity, identity, true, false);
    }
    void StopCapture() { Capturing = false; }

protected:
    void DoBegin(unsigned mode) override {
        if (!Capturing)
            return TQtGlWindow::DoBegin(mode);
        fMode = mode;
        fPrimitive.clear();
    }
    void DoVertex3(double x, double y, double z) override {
        if (!Capturing)
            return TQtGlWindow::DoVertex3(x, y, z);
        const TSelectionPass::TMatrix& m = fMatrices.ModelView();
        fPrimitive.push_back({static_cast<float>(m[0] * x + m[4] * y + m[8] * z + m[12]),
                              static_cast<float>(m[1] * x + m[5] * y + m[9] * z + m[13]),
                              static_cast<float>(m[2] * x + m[6] * y + m[10] * z + m[14]),
                              fColour[0], fColour[1], fColour[2], fColour[3]});
    }
    void DoColor(double r, double g, double b, double a) override {
        fColour = {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                   static_cast<float>(a)};
        if (!Capturing)
            TQtGlWindow::DoColor(r, g, b, a);
    }
    void DoEnd() override {
        if (!Capturing)
            return TQtGlWindow::DoEnd();
        const std::size_t n = fPrimitive.size();
        const auto tri = [&](std::size_t a, std::size_t b, std::size_t c) {
            Triangles.insert(Triangles.end(), {fPrimitive[a], fPrimitive[b], fPrimitive[c]});
        };
        switch (fMode) {
        case GL_TRIANGLES:
            for (std::size_t i = 0; i + 2 < n; i += 3)
                tri(i, i + 1, i + 2);
            break;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            for (std::size_t i = 1; i + 1 < n; ++i)
                tri(0, i, i + 1);
            break;
        case GL_TRIANGLE_STRIP:
            for (std::size_t i = 0; i + 2 < n; ++i)
                tri(i, i + 1, i + 2);
            break;
        case GL_QUADS:
            for (std::size_t i = 0; i + 3 < n; i += 4) {
                tri(i, i + 1, i + 2);
                tri(i, i + 2, i + 3);
            }
            break;
        case GL_LINES:
            Lines.insert(Lines.end(), fPrimitive.begin(),
                         fPrimitive.begin() + static_cast<std::ptrdiff_t>(n - n % 2));
            break;
        case GL_LINE_STRIP:
        case GL_LINE_LOOP:
            for (std::size_t i = 0; i + 1 < n; ++i)
                Lines.insert(Lines.end(), {fPrimitive[i], fPrimitive[i + 1]});
            if (fMode == GL_LINE_LOOP && n >= 2)
                Lines.insert(Lines.end(), {fPrimitive[n - 1], fPrimitive[0]});
            break;
        default:
            break;
        }
    }
    void DoDrawBatch(const TPrimitiveBatch& batch) override {
        if (Capturing)
            TglWindow::DoDrawBatch(batch);
        else
            TQtGlWindow::DoDrawBatch(batch);
    }
    void DoTranslate(double x, double y, double z) override {
        if (Capturing)
            fMatrices.Translate(x, y, z);
        else
            TQtGlWindow::DoTranslate(x, y, z);
    }
    void DoRotate(double angle, double x, double y, double z) override {
        if (Capturing)
            fMatrices.Rotate(angle, x, y, z);
        else
            TQtGlWindow::DoRotate(angle, x, y, z);
    }
    void DoPushMatrix() override {
        if (Capturing)
            fMatrices.PushMatrix();
        else
            TQtGlWindow::DoPushMatrix();
    }
    void DoPopMatrix() override {
        if (Capturing)
            fMatrices.PopMatrix();
        else
            TQtGlWindow::DoPopMatrix();
    }
    // Texts, points and state are left out of the limit.
    void DoRasterPos3(float x, float y, float z) override {
        if (!Capturing)
            TQtGlWindow::DoRasterPos3(x, y, z);
    }
    void DoCallList(unsigned list) override {
        if (!Capturing)
            TQtGlWindow::DoCallList(list);
    }

private:
    TSelectionPass fMatrices;
    unsigned fMode = 0;
    std::vector<TVertex> fPrimitive;
    std::array<float, 4> fColour{1.0f, 1.0f, 1.0f, 1.0f};
};

// The captured triangles and lines in one vertex buffer, drawn with the
// view's camera of its last frame; with back faces culled for solids, not
// for the plates of a flexible cap, which show from both sides.
class TLimitDrawing {
public:
    TLimitDrawing(const TBenchGlWindow& gl, bool culling) : fCulling(culling) {
        QOpenGLFunctions& f = *QOpenGLContext::currentContext()->functions();
        std::vector<TBenchGlWindow::TVertex> all = gl.Triangles;
        all.insert(all.end(), gl.Lines.begin(), gl.Lines.end());
        fTriangles = static_cast<GLsizei>(gl.Triangles.size());
        fLines = static_cast<GLsizei>(gl.Lines.size());
        f.glGenBuffers(1, &fBuffer);
        f.glBindBuffer(GL_ARRAY_BUFFER, fBuffer);
        f.glBufferData(GL_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(all.size() * sizeof(TBenchGlWindow::TVertex)),
                       all.data(), GL_STATIC_DRAW);
        f.glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    ~TLimitDrawing() {
        QOpenGLContext::currentContext()->functions()->glDeleteBuffers(1, &fBuffer);
    }
    TLimitDrawing(const TLimitDrawing&) = delete;
    TLimitDrawing& operator=(const TLimitDrawing&) = delete;

    void Draw(const std::array<double, 16>& modelView) const {
        QOpenGLFunctions& f = *QOpenGLContext::currentContext()->functions();
        ::glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        ::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ::glMatrixMode(GL_MODELVIEW);
        ::glLoadMatrixd(modelView.data());
        ::glEnable(GL_DEPTH_TEST);
        if (fCulling)
            ::glEnable(GL_CULL_FACE);
        else
            ::glDisable(GL_CULL_FACE);
        f.glBindBuffer(GL_ARRAY_BUFFER, fBuffer);
        ::glEnableClientState(GL_VERTEX_ARRAY);
        ::glEnableClientState(GL_COLOR_ARRAY);
        const GLsizei stride = sizeof(TBenchGlWindow::TVertex);
        ::glVertexPointer(3, GL_FLOAT, stride, nullptr);
        ::glColorPointer(4, GL_FLOAT, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        ::glDrawArrays(GL_TRIANGLES, 0, fTriangles);
        ::glDrawArrays(GL_LINES, fTriangles, fLines);
        ::glDisableClientState(GL_COLOR_ARRAY);
        ::glDisableClientState(GL_VERTEX_ARRAY);
        f.glBindBuffer(GL_ARRAY_BUFFER, 0);
        ::glFinish();
    }

private:
    bool fCulling;
    GLuint fBuffer = 0;
    GLsizei fTriangles = 0;
    GLsizei fLines = 0;
};

// A shown control and the view over the current model, sized as the
// benchmark's window, its lists built by a first frame.
struct TBenchView {
    TBenchGlWindow GL;
    std::unique_ptr<TDlg3DView> View;

    TBenchView() {
        View = std::make_unique<TDlg3DView>(
            GL, T3DViewHost{[] { return false; }, [] {}, [] {}, [] {}, {}});
        GL.OnContextReady = nullptr;
        GL.OnPaint = nullptr;
        const TCapMesh& mesh = CapModel().Mesh();
        // The selection lists hold the whole mesh, which may be larger than
        // the tables' limits.
        for (std::vector<int>* list :
             {&View->Selection.SelectedNodeFlags, &View->Selection.selectedFEMnodes})
            list->resize(std::max(list->size(), static_cast<std::size_t>(mesh.nnodes) + 1));
        for (std::vector<int>* list :
             {&View->Selection.SelectedPlateFlags, &View->Selection.selectedFEMelemns})
            list->resize(std::max(list->size(), static_cast<std::size_t>(mesh.nelemns) + 1));
        ShowAndMakeCurrent(GL, kWidth, kHeight);
        View->SetClientSize(kWidth, kHeight);
        View->GetMaxDims();
        View->GetCapDims();
        View->XYZViewClick();
        ::glViewport(0, 0, kWidth, kHeight);
        Frame();
    }
    ~TBenchView() {
        View.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }
    // One frame the user sees, the view turned a little from the last.
    void Frame() {
        View->rotatey += 0.5;
        View->glRender();
        GL.Finish();
    }
    // The triangles and lines of the cap and the piles.
    void Capture() {
        GL.StartCapture();
        View->DrawCap();
        View->DrawPiles();
        GL.StopCapture();
    }
};

// Frames and limits alternating; the medians, their ratio and the goals.
void CompareFrames(benchmark::State& state, TBenchView& bench, const std::string& scene,
                   double goalMs) {
    bench.Capture();
    const TLimitDrawing limit(bench.GL, GroupData->FLEXCAP != 1);
    std::vector<double> frames;
    std::vector<double> limits;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            frames.push_back(Milliseconds([&] { bench.Frame(); }));
            limits.push_back(Milliseconds([&] { limit.Draw(bench.View->ModelViewMatrix); }));
        }
    }
    const double frame = Median(frames);
    const double plain = Median(limits);
    const double ratio = plain > 0.0 ? frame / plain : 0.0;
    state.counters["frame_ms"] = frame;
    state.counters["limit_ms"] = plain;
    state.counters["ratio"] = ratio;
    state.counters["triangles"] = static_cast<double>(bench.GL.Triangles.size() / 3);
    Verdicts().Add(scene + Format(": frame %.1f ms, limit %.1f ms, ratio %.2f (goal 1.3)", frame,
                                  plain, ratio),
                   ratio <= kRatioGoal);
    Verdicts().AddAbsolute(scene + Format(": frame %.1f ms (goal %.0f ms)", frame, goalMs),
                           frame <= goalMs);
}

void BM_ModelSizedCapFrame(benchmark::State& state) {
    MakeCap(99, 99);
    TBenchView bench;
    if (state.range(0) == 0) {
        // What the axes cost: the same frame without them.
        bench.View->ShowLocalAxes = false;
        CompareFrames(state, bench, "cap of 9,801 plates on 10,000 nodes, no axes", 16.0);
        return;
    }
    CompareFrames(state, bench, "cap of 9,801 plates on 10,000 nodes, with axes", 16.0);
}
// The argument: the axes shown (1, the default) or not.
BENCHMARK(BM_ModelSizedCapFrame)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_InMemoryCapOf100000PlatesFrame(benchmark::State& state) {
    MakeCap(400, 250);
    TBenchView bench;
    CompareFrames(state, bench, "in-memory scaling case: cap of 100,000 plates, with axes", 60.0);
}
BENCHMARK(BM_InMemoryCapOf100000PlatesFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SolidPilesFrame(benchmark::State& state) {
    const int piles = static_cast<int>(state.range(0));
    MakePileGroup(piles);
    TBenchView bench;
    CompareFrames(state, bench,
                  std::to_string(piles) + " solid piles in a rigid cap, with axes",
                  piles <= 100 ? 16.0 : 60.0);
}
BENCHMARK(BM_SolidPilesFrame)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The box pick ---------------------------------------------------------------------------

struct TSelected {
    std::vector<int> Nodes;
    std::vector<int> Plates;
    bool operator==(const TSelected&) const = default;
};

TSelected Selected(const TDlg3DView& view) {
    const auto list = [](const std::vector<int>& positions, int count) {
        return std::vector<int>(positions.begin(), positions.begin() + count);
    };
    return {list(view.Selection.selectedFEMnodes, view.Selection.numberselectedFEMNodes),
            list(view.Selection.selectedFEMelemns, view.Selection.numberselectedFEMElemns)};
}

// The box from the window point (x0, y0) to (x1, y1).
void BoxPick(TDlg3DView& view, int x0, int y0, int x1, int y1) {
    view.MouseStartX = x0;
    view.MouseStartY = y0;
    view.ProcessSelection(x1, y1, 1, TMouseButton::mbLeft, 0);
}

void ComparePick(benchmark::State& state, const std::string& scene, bool goals) {
    TBenchView bench;
    TDlg3DView& view = *bench.View;
    view.ShowPileCapFEMNodes = true;
    view.Selection.SelectBoxEnabled = true;
    view.Selection.SelectNodesEnabled = true;
    view.Selection.SelectPlatesEnabled = true;
    view.RedrawComplete();
    bench.Frame();

    // Boxes over the whole cap and over part of it, by both ways.
    const int boxes[2][4] = {{0, 0, kWidth - 1, kHeight - 1},
                             {kWidth / 3, kHeight / 4, 2 * kWidth / 3, kHeight / 2}};
    bool same = true;
    std::string counts;
    for (const auto& box : boxes) {
        bench.GL.SetSelectionOnCpu(false);
        BoxPick(view, box[0], box[1], box[2], box[3]);
        const TSelected byGL = Selected(view);
        bench.GL.SetSelectionOnCpu(true);
        BoxPick(view, box[0], box[1], box[2], box[3]);
        same = same && Selected(view) == byGL;
        counts += " " + std::to_string(byGL.Plates.size()) + " plates and " +
                  std::to_string(byGL.Nodes.size()) + " nodes;";
    }
    Verdicts().Add(scene + ": the box pick selects what selection mode selects:" + counts, same);

    // The pick with the nodes shown (or none could be picked) against a
    // frame of the cap as it shows by default; the lists a pick leaves to be
    // built again are built before the frame is timed.
    std::vector<double> picks;
    std::vector<double> frames;
    for (auto _ : state)
        for (int round = 0; round < kRounds; ++round) {
            view.ShowPileCapFEMNodes = true;
            picks.push_back(Milliseconds([&] {
                BoxPick(view, boxes[0][0], boxes[0][1], boxes[0][2], boxes[0][3]);
                bench.GL.Finish();
            }));
            view.ShowPileCapFEMNodes = false;
            bench.Frame();
            frames.push_back(Milliseconds([&] { bench.Frame(); }));
        }
    const double pick = Median(picks);
    const double frame = Median(frames);
    state.counters["pick_ms"] = pick;
    state.counters["frame_ms"] = frame;
    state.counters["ratio"] = frame > 0.0 ? pick / frame : 0.0;
    if (!goals)
        return;
    Verdicts().Add(scene + Format(": box pick %.1f ms, frame %.1f ms, ratio %.2f (goal 1)", pick,
                                  frame, frame > 0.0 ? pick / frame : 0.0),
                   pick <= frame);
    Verdicts().AddAbsolute(scene + Format(": box pick %.1f ms (goal 20 ms)", pick), pick <= 20.0);
}

void BM_BoxPickOverTheModelSizedCap(benchmark::State& state) {
    MakeCap(99, 99);
    ComparePick(state, "cap of 9,801 plates on 10,000 nodes", true);
}
BENCHMARK(BM_BoxPickOverTheModelSizedCap)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BoxPickOverTheInMemoryMesh(benchmark::State& state) {
    MakeCap(125, 80);
    ComparePick(state, "in-memory mesh of 10,000 plates and 10,206 nodes", false);
}
BENCHMARK(BM_BoxPickOverTheInMemoryMesh)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrintMachine() {
    std::printf("cores: %u, load average (1 min) at the start: %.2f\n",
                std::thread::hardware_concurrency(), Verdicts().StartLoad);
    MakeCap(1, 1);
    {
        TBenchView bench;
        std::printf("renderer: %s, %s\n",
                    reinterpret_cast<const char*>(::glGetString(GL_RENDERER)),
                    reinterpret_cast<const char*>(::glGetString(GL_VERSION)));
    }
    std::printf("path: the scene's display lists; solid and wire piles compiled into them as "
                "indexed vertex arrays (glDrawElements), one batch a pile; the axes and their "
                "labels in a list of their own; box picks on the CPU\n");
}

} // namespace

int main(int argc, char** argv) {
    Verdicts().StartLoad = LoadAverage();
    const int result = RunWindowBenchmarks(argc, argv, "xcb", PrintMachine);
    std::printf("load average (1 min) at the end: %.2f%s\n", LoadAverage(),
                Verdicts().Quiet() ? "" : " (busy at the start: absolute goals not checked)");
    for (const std::string& line : Verdicts().Lines)
        std::printf("%s\n", line.c_str());
    return result != 0 || Verdicts().Failed ? 1 : 0;
}
