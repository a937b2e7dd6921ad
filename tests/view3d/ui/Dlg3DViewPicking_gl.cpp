// Picking on a real context (Mesa under xvfb-run): clicks at pile heads
// projected with the view's camera select the piles under the pile pick
// names, which draw red. The piles are picked as the view draws them; squares
// in the view's pile colours mark their heads, and an unnamed surface stands
// for a rigid cap.

#include "model/GrpData.h"
#include "support/TopViewModel.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/PickNames.h"
#include "view3d/ui/QtGlWindow.h"

#include <QImage>
#include <QTest>

#include <array>
#include <memory>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
// The half side of a pile's square, pixels.
constexpr double kHalfSide = 6.0;

bool IsRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

class TNamedPilesGlWindow : public TQtGlWindow {
public:
    // The squares' centres, window pixels from the top left.
    std::vector<QPoint> Heads;
    int Piles = 0;
    TDlg3DView* View = nullptr;
    // An unnamed surface (a rigid cap) under this rectangle.
    QRect Surface{5, 5, 40, 40};

    // The squares in the view's colours, over the frame.
    void DrawPiles() {
        Squares([this](int i) { View->SetPileColor(i); });
    }

protected:
    // The frame pushes name 0 before the scene is drawn with pick names; the
    // piles themselves come with their own names.
    void DoPushName(unsigned name) override {
        TQtGlWindow::DoPushName(name);
        if (name == 0)
            Squares([](int) {}, true);
    }

private:
    // The squares, or only the surface under the piles' separator.
    template <class TBefore>
    void Squares(TBefore before, bool surface = false) {
        MatrixMode(GLC::MODELVIEW);
        PushMatrix();
        LoadIdentity();
        Disable(GLC::CULL_FACE);
        Disable(GLC::DEPTH_TEST);
        for (int i = 0; !surface && i < static_cast<int>(Heads.size()); ++i) {
            before(i);
            Quad(Heads[static_cast<std::size_t>(i)].x(), Heads[static_cast<std::size_t>(i)].y(),
                 kHalfSide);
        }
        if (surface) {
            LoadName(static_cast<int>(SeparatorName({Piles, 0, 0, 0}, TPickKind::Pile)));
            Quad(Surface.center().x(), Surface.center().y(), Surface.width() / 2.0);
        }
        PopMatrix();
    }
    // A square about a window point, in the frame's centred pixels.
    void Quad(double x, double y, double half) {
        const double cx = x - width() / 2.0;
        const double cy = height() / 2.0 - y;
        glBegins(GLC::POLYGON);
        Vertex3(cx - half, cy - half, 0.0);
        Vertex3(cx + half, cy - half, 0.0);
        Vertex3(cx + half, cy + half, 0.0);
        Vertex3(cx - half, cy + half, 0.0);
        glEnds();
    }
};

struct TPickWindow {
    TNamedPilesGlWindow GL;
    std::unique_ptr<TDlg3DView> View;
    int CopyButtonUpdates = 0;

    TPickWindow() {
        GroupData = TGroupData::Create();
        SetSectionDiameters({24.0});
        SetPileTypeSections({1});
        // Apart along Y: the view looks along Z at rotations 0.
        SetPiles3D({{0.0, 0.0}, {6.0, 3.0}, {12.0, 0.0}, {18.0, 3.0}});
        MainTables().PileType->SetFloatValue(2, 0, 20.0);
        View = std::make_unique<TDlg3DView>(
            GL, T3DViewHost{[] { return false; }, [] {}, [] {}, [] {}, {}});
        View->SetSelectionHost({{}, [this] { ++CopyButtonUpdates; }, {}});
        GL.View = View.get();
        GL.Piles = View->GetNumberPile();
        // The squares are drawn where GL itself is asked for name 0, which
        // only GL's own selection mode does (the CPU pass is compared with
        // it in Dlg3DViewCpuSelection_gl.cpp).
        GL.SetSelectionOnCpu(false);
        GL.OnContextReady = nullptr;
        GL.OnPaint = [this] {
            View->glRender();
            GL.DrawPiles();
        };
        View->SetClientSize(kWidth, kHeight);
        GL.SetWindowSize(kWidth, kHeight);
        GL.show();
    }
    ~TPickWindow() {
        View.reset();
        GroupData.reset();
    }
    bool Exposed() {
        if (!QTest::qWaitForWindowExposed(&GL))
            return false;
        View->FormActivate();
        View->FormResize();
        GL.grabFramebuffer();
        ProjectHeads();
        return true;
    }
    // Each head through the camera of the last frame: one unit a pixel about
    // the window's centre.
    void ProjectHeads() {
        const std::array<double, 16>& m = View->ModelViewMatrix;
        const TGridTable& heads = *MainTables().Pile3Dxyzt;
        GL.Heads.clear();
        for (int i = 0; i < GL.Piles; ++i) {
            const double p[3] = {View->AdjustDepth(heads.GetFloatValue(0, i)),
                                 View->AdjustDepth(heads.GetFloatValue(1, i)),
                                 View->AdjustDepth(heads.GetFloatValue(2, i))};
            const double ex = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
            const double ey = m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13];
            GL.Heads.push_back(QPoint(static_cast<int>(std::lround(kWidth / 2.0 + ex)),
                                      static_cast<int>(std::lround(kHeight / 2.0 - ey))));
        }
    }
    void Click(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&GL, button, keys, at);
    }
    std::vector<int> Selected() const {
        return {View->Selection.SelectedPileFlags.begin(),
                View->Selection.SelectedPileFlags.begin() + GL.Piles};
    }
};

} // namespace

class Dlg3DViewPickingTest : public QObject {
    Q_OBJECT

private slots:
    void clicksAtPileHeadsSelectAddAndToggle() {
        TPickWindow window;
        QVERIFY(window.Exposed());
        TDlg3DView& view = *window.View;
        view.Selection.SelectPilesEnabled = true;
        const std::vector<QPoint>& heads = window.GL.Heads;
        QCOMPARE(static_cast<int>(heads.size()), 4);
        QVERIFY(heads[0] != heads[3]);

        window.Click(heads[3]);
        QCOMPARE(window.Selected(), (std::vector<int>{0, 0, 0, 1}));
        QVERIFY(window.CopyButtonUpdates > 0);
        QVERIFY(IsRed(window.GL.grabFramebuffer().pixel(heads[3])));
        QVERIFY(!IsRed(window.GL.grabFramebuffer().pixel(heads[0])));

        window.Click(heads[0], Qt::ShiftModifier);
        QCOMPARE(window.Selected(), (std::vector<int>{1, 0, 0, 1}));
        QCOMPARE(view.Selection.ReferPile, 3);
        // Shift or Ctrl on the unnamed surface leave the selection.
        window.Click(window.GL.Surface.center(), Qt::ShiftModifier);
        window.Click(window.GL.Surface.center(), Qt::ControlModifier);
        QCOMPARE(window.Selected(), (std::vector<int>{1, 0, 0, 1}));

        // Ctrl on the reference pile: it goes, and the lowest selected
        // pile becomes the reference.
        window.Click(heads[3], Qt::ControlModifier);
        QCOMPARE(window.Selected(), (std::vector<int>{1, 0, 0, 0}));
        QCOMPARE(view.Selection.ReferPile, 0);
        QCOMPARE(view.Selection.ReferY, MainTables().Pile3Dxyzt->GetFloatValue(1, 0));
        QVERIFY(!IsRed(window.GL.grabFramebuffer().pixel(heads[3])));

        // A plain click on the surface clears all.
        window.Click(window.GL.Surface.center());
        QCOMPARE(window.Selected(), (std::vector<int>{0, 0, 0, 0}));
        QCOMPARE(view.SelectionStatus, std::string(" no objects selected"));
    }

    void aDraggedBoxSelectsEveryPileInIt() {
        TPickWindow window;
        QVERIFY(window.Exposed());
        window.View->Selection.SelectBoxEnabled = true;
        window.View->Selection.SelectPilesEnabled = true;
        const std::vector<QPoint>& heads = window.GL.Heads;
        QRect box;
        for (const QPoint& head : heads)
            box |= QRect(head, QSize(1, 1));
        box.adjust(-10, -10, 10, 10);
        QTest::mousePress(&window.GL, Qt::LeftButton, {}, box.topLeft());
        QTest::mouseMove(&window.GL, box.bottomRight());
        QTest::mouseRelease(&window.GL, Qt::LeftButton, {}, box.bottomRight());
        QCOMPARE(window.Selected(), (std::vector<int>{1, 1, 1, 1}));
        QCOMPARE(window.View->SelectionStatus, std::string("4 piles selected"));
    }
};

QTEST_MAIN(Dlg3DViewPickingTest)
#include "Dlg3DViewPicking_gl.moc"
