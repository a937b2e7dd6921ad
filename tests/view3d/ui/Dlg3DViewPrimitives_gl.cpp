// The primitives and axes of the 3D view on a real context (Mesa under
// xvfb-run): back faces are culled, so the winding decides what shows.

#include "model/GrpData.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/QtGlWindow.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

constexpr int kSize = 200;

bool IsWhite(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

bool IsBlue(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

// A shown control with a view whose paint is the test's drawing, in an
// orthographic projection of one unit a pixel with the origin at the centre
// and the visible depth from -far to -near (eye coordinates).
struct TPrimitiveWindow {
    TQtGlWindow GL;
    std::unique_ptr<TDlg3DView> View;
    std::function<void(TDlg3DView&)> Draw = [](TDlg3DView&) {};
    double Near = -100.0;
    double Far = 100.0;
    bool Culling = true;

    TPrimitiveWindow() {
        GroupData = TGroupData::Create();
        View = std::make_unique<TDlg3DView>(
            GL, T3DViewHost{[] { return false; }, [] {}, [] {}, [] {}, {}});
        // No glyphs: texts draw nothing, lines alone are measured.
        GL.OnContextReady = nullptr;
        GL.OnPaint = [this] {
            GL.ClearColor(1.0, 1.0, 1.0, 1.0);
            GL.Clear(GLC::COLOR_BUFFER_BIT | GLC::DEPTH_BUFFER_BIT);
            GL.MatrixMode(GLC::PROJECTION);
            GL.LoadIdentity();
            GL.Ortho(-kSize / 2.0, kSize / 2.0, -kSize / 2.0, kSize / 2.0, Near, Far);
            GL.MatrixMode(GLC::MODELVIEW);
            GL.LoadIdentity();
            GL.Disable(GLC::DEPTH_TEST);
            if (Culling)
                GL.Enable(GLC::CULL_FACE);
            else
                GL.Disable(GLC::CULL_FACE);
            Draw(*View);
        };
        GL.SetWindowSize(kSize, kSize);
        GL.show();
    }
    ~TPrimitiveWindow() {
        View.reset();
        GroupData.reset();
    }
    bool Exposed() { return QTest::qWaitForWindowExposed(&GL); }
    QImage Grab() { return GL.grabFramebuffer(); }
};

// The rotations that turn each face of the box toward the viewer (+Z).
struct TFaceTurn {
    const char* Face;
    double Angle, X, Y, Z;
};
constexpr std::array<TFaceTurn, 6> kFaceTurns{{{"+Z", 0, 0, 0, 1},
                                               {"-Z", 180, 0, 1, 0},
                                               {"+X", -90, 0, 1, 0},
                                               {"-X", 90, 0, 1, 0},
                                               {"+Y", 90, 1, 0, 0},
                                               {"-Y", -90, 1, 0, 0}}};

// The longest run of blue pixels that starts near the centre column, over
// the rows around the centre (a line on a pixel boundary may fall either
// side).
int BlueRun(const QImage& image) {
    int longest = 0;
    for (int y = image.height() / 2 - 2; y <= image.height() / 2 + 2; ++y) {
        int x = image.width() / 2;
        while (x < image.width() / 2 + 3 && !IsBlue(image.pixel(x, y)))
            ++x;
        int run = 0;
        for (; x < image.width() && IsBlue(image.pixel(x, y)); ++x)
            ++run;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

class Dlg3DViewPrimitivesTest : public QObject {
    Q_OBJECT

private slots:
    void theBoxShowsEachFaceFromOutsideAndNoneFromInside() {
        TPrimitiveWindow window;
        QVERIFY(window.Exposed());
        const TFaceTurn* turn = nullptr;
        window.Draw = [&turn](TDlg3DView& view) {
            view.GL.Rotate(turn->Angle, turn->X, turn->Y, turn->Z);
            view.GL.Color(0.0, 0.0, 0.0, 1.0);
            view.DrawSolidPara3D(100.0, 100.0, 100.0);
        };
        for (const TFaceTurn& face : kFaceTurns) {
            turn = &face;
            // From outside: the face toward the viewer shows.
            window.Near = -100.0;
            window.Far = 100.0;
            QVERIFY2(!IsWhite(window.Grab().pixel(kSize / 2, kSize / 2)), face.Face);
            // From inside: the near face is clipped away and the far one,
            // seen from within, is culled.
            window.Near = -40.0;
            window.Far = 60.0;
            QVERIFY2(IsWhite(window.Grab().pixel(kSize / 2, kSize / 2)), face.Face);
            // Without culling the far face would show: the test sees it.
            window.Culling = false;
            QVERIFY2(!IsWhite(window.Grab().pixel(kSize / 2, kSize / 2)), face.Face);
            window.Culling = true;
        }
    }

    void theAxesKeepTheirEightyPixelsAtTwiceTheZoom() {
        TPrimitiveWindow window;
        QVERIFY(window.Exposed());
        window.Draw = [](TDlg3DView& view) {
            const double scale = view.ViewZoom * view.FitScale;
            view.GL.Scale(scale, scale, scale);
            view.DrawAxes();
        };
        window.View->FitScale = 0.75;
        window.View->ViewZoom = 1.0;
        const int once = BlueRun(window.Grab());
        window.View->ViewZoom = 2.0;
        const int twice = BlueRun(window.Grab());
        QVERIFY2(once >= 76 && once <= 82, qPrintable(QString::number(once)));
        QCOMPARE(twice, once);
    }
};

QTEST_MAIN(Dlg3DViewPrimitivesTest)
#include "Dlg3DViewPrimitives_gl.moc"
