// The top view of a large layout: collecting the piles from the tables,
// fitting the window and painting the plan, against painting the same
// numbered circles alone.
#include "WindowBenchMain.h"
#include "cap/ui/DlgTopView.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 50; // piles along each side: 2,500 piles
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A three-dimensional model of kSide x kSide piles of 12 in at 3 ft.
void MakeLayout() {
    GroupData = TGroupData::Create();
    GroupData->K2D3D = 3;
    TMainTables& t = MainTables();
    t.Sections->SetRowCount(1);
    t.Sections->SetFloatValue(3, 0, 12);
    t.PileType->SetRowCount(1);
    TGridTable& segments = *t.PileType->GetDataValue(0, 0);
    segments.SetRowCount(1);
    segments.SetIntValue(2, 0, 1);
    t.PileGroup3D->SetRowCount(kSide * kSide);
    t.Pile3Dxyzt->SetRowCount(kSide * kSide);
    for (int row = 0; row < kSide * kSide; ++row) {
        t.PileGroup3D->SetIntValue(2, row, 1);
        t.Pile3Dxyzt->SetFloatValue(1, row, 3.0 * (row % kSide));
        t.Pile3Dxyzt->SetFloatValue(2, row, 3.0 * (row / kSide));
    }
}

void BM_TopViewCollectAndPaint(benchmark::State& state) {
    MakeLayout();
    TDlgTopView view(nullptr);
    view.resize(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        view.Rebuild();
        view.FitToClient(kWidth, kHeight);
        QPainter canvas(&image);
        view.FormPaint(canvas);
    }
    state.counters["piles"] = static_cast<double>(view.Data.size());
    GroupData.reset();
}
BENCHMARK(BM_TopViewCollectAndPaint)->Unit(benchmark::kMillisecond);

// The baseline: the same circles and numbers painted from their squares.
void BM_PaintCirclesOnly(benchmark::State& state) {
    MakeLayout();
    TDlgTopView view(nullptr);
    view.resize(kWidth, kHeight);
    view.Rebuild();
    view.FitToClient(kWidth, kHeight);
    std::vector<QRect> squares;
    for (const TPlanCircle& circle : view.Data) {
        const auto r = view.WorldToClient(circle);
        squares.push_back(QRect(QPoint(r->X1, r->Y1), QPoint(r->X2, r->Y2)).normalized());
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter canvas(&image);
        canvas.fillRect(image.rect(), Qt::white);
        canvas.setBrush(Qt::white);
        int number = 0;
        for (const QRect& square : squares) {
            canvas.drawEllipse(square);
            canvas.drawText(square, Qt::AlignLeft | Qt::AlignTop, QString::number(++number));
        }
    }
    GroupData.reset();
}
BENCHMARK(BM_PaintCirclesOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "offscreen");
}
