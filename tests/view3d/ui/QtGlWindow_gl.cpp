// The OpenGL control on a real context (Mesa under xvfb-run).

#include "view3d/ui/QtGlWindow.h"

#include <QImage>
#include <QOpenGLContext>
#include <QTest>

#include <memory>
#include <string>

namespace {

// The match is exact, so a pixel blended to 254 in one channel already fails; alpha is left out of
// it.
bool IsWhite(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// qGray weights the channels, so colours count too: pure red gives 11 * 255 / 32 = 87 and is dark.
bool IsDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

int DarkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += IsDark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The rightmost column with a dark pixel, -1 for none.
int LastDarkColumn(const QImage& image) {
    // Searching from the right lets the first hit end the search. The -1 of an empty image is
    // below every real column, so the first character drawn compares as further right.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (IsDark(image.pixel(x, y)))
                return x;
    return -1;
}

// A shown control of 500 by 400 pixels that clears to white and writes Text
// in black, with its glyphs built whenever a context is made.
struct TTextWindow {
    TQtGlWindow GL;
    std::string Text;
    bool CurrentInPaint = false;

    TTextWindow() {
        // Both handlers are set before show(), because a context made without OnContextReady would
        // have no glyphs. They capture this, so the object has to stay where it was built.
        GL.OnContextReady = [this] { GL.SelectFont(); };
        GL.OnPaint = [this] {
            GL.ClearColor(1.0, 1.0, 1.0, 0.0);
            GL.Clear(GLC::COLOR_BUFFER_BIT | GLC::DEPTH_BUFFER_BIT);
            GL.MatrixMode(GLC::PROJECTION);
            GL.LoadIdentity();
            // One unit is one pixel with the origin at the lower left, so the text at (20, 200)
            // starts 20 pixels in and halfway up the 400.
            GL.Ortho(0, GL.GetWindowWidth(), 0, GL.GetWindowHeight(), -1, 1);
            GL.MatrixMode(GLC::MODELVIEW);
            GL.LoadIdentity();
            GL.Color(0.0, 0.0, 0.0, 0.0);
            GL.WriteText(20.0, 200.0, 0.0, Text);
        };
        GL.SetWindowSize(500, 400);
        GL.show();
    }
    bool Exposed() { return QTest::qWaitForWindowExposed(&GL); }
    // The text is stored first because the grab runs OnPaint, which reads it.
    QImage Grab(const std::string& text) {
        Text = text;
        return GL.grabFramebuffer();
    }
};

} // namespace

class QtGlWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theContextIsACompatibilityProfileWithoutAlpha() {
        TTextWindow window;
        QVERIFY(window.Exposed());
        QVERIFY(window.GL.ContextReady());
        const QSurfaceFormat format = window.GL.context()->format();
        // Compared with the core profile instead of asking for the compatibility one: profiles
        // exist from OpenGL 3.2 on, and an older context reports none.
        QCOMPARE(format.profile() == QSurfaceFormat::CoreProfile, false);
        // Pairs compare by the major number first, so 3.0 passes although its minor number is
        // below 1.
        QVERIFY(format.version() >= qMakePair(2, 1));
        QCOMPARE(format.redBufferSize(), 8);
        QVERIFY(format.depthBufferSize() >= 16);
        // The glyph names lie above the scene's lists 1 to 12.
        QVERIFY(window.GL.GlyphBase() > 12);
    }

    void theControlGrabsWhite() {
        TTextWindow window;
        QVERIFY(window.Exposed());
        const QImage image = window.Grab("");
        QCOMPARE(image.size(), QSize(500, 400));
        // Every seventh pixel both ways, 72 columns by 58 rows, keeps the check quick; a failure
        // names the pixel as x,y.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                QVERIFY2(IsWhite(image.pixel(x, y)),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    void everyCharacterOfTheTextIsDrawn() {
        TTextWindow window;
        QVERIFY(window.Exposed());
        const std::string text = "12,3 (+)";
        QImage previous = window.Grab("");
        QCOMPARE(DarkPixels(previous), 0);
        // The text grows by one character a round, from "1" to all eight, and each image is
        // compared with the one before it, so a single missing glyph is noticed.
        for (std::size_t n = 1; n <= text.size(); ++n) {
            const std::string shown = text.substr(0, n);
            const QImage image = window.Grab(shown);
            if (text[n - 1] == ' ') {
                QCOMPARE(image, previous);
            } else {
                // More dark pixels, and further right.
                QVERIFY2(DarkPixels(image) > DarkPixels(previous), shown.c_str());
                QVERIFY2(LastDarkColumn(image) > LastDarkColumn(previous), shown.c_str());
            }
            previous = image;
        }
        // The blank moves the parenthesis on.
        QVERIFY(LastDarkColumn(window.Grab("12,3 (")) > LastDarkColumn(window.Grab("12,3(")));
    }

    void charactersAbove127DrawNothing() {
        TTextWindow window;
        QVERIFY(window.Exposed());
        const QImage plain = window.Grab("12");
        QCOMPARE(window.Grab("12\xc3\xa9\xff"), plain);
        // With the byte in front of the digits, equal images also show that it does not move the
        // writing position. The literal is split because the hex escape would otherwise take the
        // digits 12 as its own.
        QCOMPARE(window.Grab("\x80"
                             "12"),
                 plain);
    }

    void theSceneListsLeaveTheGlyphsAlone() {
        TTextWindow window;
        QVERIFY(window.Exposed());
        const QImage before = window.Grab("12,3 (+)");
        QVERIFY(DarkPixels(before) > 0);
        // Lists are compiled here outside a paint, where the context has to be made current by
        // hand.
        window.GL.MakeCurrent();
        // The lists are compiled but never called, so the red triangles must not show; a glyph
        // list overwritten by one of them would change the second grab.
        for (int list = 1; list <= 12; ++list) {
            window.GL.NewList(list, GLC::COMPILE);
            window.GL.Color(1.0, 0.0, 0.0, 0.0);
            window.GL.glBegins(GLC::TRIANGLES);
            window.GL.Vertex3(0, 0, 0);
            window.GL.Vertex3(500, 0, 0);
            window.GL.Vertex3(0, 400, 0);
            window.GL.glEnds();
            window.GL.EndList();
        }
        QCOMPARE(window.GL.GetErrorNumber(), 0);
        QCOMPARE(window.Grab("12,3 (+)"), before);
    }

    void aCapabilityChangedInThePaintKeepsTheContextCurrent() {
        TTextWindow window;
        QVERIFY(window.Exposed());
        bool currentAfter = false;
        bool blendingInPaint = false;
        // Replaces the paint that writes the text; the grab below runs it and fills the two flags.
        window.GL.OnPaint = [&] {
            window.GL.SetBlending(true);
            blendingInPaint = window.GL.Blending();
            // Read after both the change and the query, so a release by either of them is noticed.
            currentAfter = QOpenGLContext::currentContext() == window.GL.context();
        };
        window.GL.grabFramebuffer();
        QVERIFY(blendingInPaint);
        QVERIFY(currentAfter);

        // Outside the paint the change releases the context.
        window.GL.SetBlending(false);
        QCOMPARE(QOpenGLContext::currentContext(), nullptr);
        QVERIFY(!window.GL.Blending());
        // Asking for the state outside the paint must not leave the context current either.
        QCOMPARE(QOpenGLContext::currentContext(), nullptr);
    }
};

QTEST_MAIN(QtGlWindowTest)
#include "QtGlWindow_gl.moc"
