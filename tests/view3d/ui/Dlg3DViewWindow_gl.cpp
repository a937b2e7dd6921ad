// The 3D view window with its real GL control (Mesa under xvfb-run).

#include "model/GrpData.h"
#include "view3d/ui/Dlg3DViewWindow.h"
#include "view3d/ui/QtGlWindow.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A main window with a document area in which the view opens.
struct TViewHost {
    QMainWindow Main;
    QMdiArea* Area = new QMdiArea(&Main);
    int Closed = 0;
    int Refreshed = 0;

    TViewHost() {
        Main.setCentralWidget(Area);
        Main.resize(900, 700);
        Main.show();
    }
    TDlg3DView& Open() {
        TDlg3DView& view = Create3DView(
            *Area, {[] { return false; }, [this] { ++Refreshed; }, [this] { ++Closed; }, {}, {}});
        Show3DView();
        view.ResizeWindow();
        return view;
    }
};

} // namespace

class Dlg3DViewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GroupData = TGroupData::Create(); }
    void cleanupTestCase() { GroupData.reset(); }

    void theViewOpensWhiteAndActive() {
        TViewHost host;
        TDlg3DView& view = host.Open();
        QMdiSubWindow* frame = host.Area->activeSubWindow();
        QVERIFY(frame != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&host.Main));
        QCOMPARE(frame->windowTitle(), QStringLiteral("Torvi - 3D View"));
        QCOMPARE(frame->widget()->size(), QSize(503, 400));
        auto* gl = dynamic_cast<TQtGlWindow*>(&view.GL);
        QVERIFY(gl != nullptr);
        // The control fills the client area.
        QTRY_COMPARE(gl->size(), QSize(503, 400));
        QTRY_VERIFY(view.FormActive);
        QTRY_VERIFY(view.FontSelected);
        QVERIFY(host.Refreshed >= 1);

        const QImage picture = gl->grabFramebuffer();
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(picture.pixel(502, 399), qRgb(255, 255, 255));
        // In the middle the new model's two piles under their rigid cap.
        QVERIFY(picture.pixel(250, 200) != qRgb(255, 255, 255));
        // The first frame recorded its view.
        QCOMPARE(view.nviewvals, 1);
        const QString screenshot = qEnvironmentVariable("TORVI_SCREENSHOT");
        if (!screenshot.isEmpty())
            host.Main.grab().save(screenshot);
    }

    void closingFreesTheWindowAndTellsTheMainWindow() {
        TViewHost host;
        host.Open();
        QMdiSubWindow* frame = host.Area->activeSubWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&host.Main));
        QSignalSpy destroyed(frame, &QObject::destroyed);
        frame->close();
        QCOMPARE(host.Closed, 1);
        QCOMPARE(Dlg3DView(), nullptr);
        QVERIFY(destroyed.wait(2000));
        QVERIFY(host.Area->subWindowList().isEmpty());

        // A new one starts from the defaults.
        TDlg3DView& reopened = host.Open();
        QCOMPARE(Dlg3DView(), &reopened);
        QCOMPARE(reopened.ViewZoom, 1.0);
    }
};

QTEST_MAIN(Dlg3DViewWindowTest)
#include "Dlg3DViewWindow_gl.moc"
