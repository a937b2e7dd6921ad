/*
 * Drives the 3D view through a main window: opening it by command or by loading a file, closing
 * it, and starting a new model. The view's existence shows in three places, the form's V3DExists
 * flag, the pointer from Dlg3DView() and the list of MDI child windows, and the tests check that
 * these agree after each change. Window activation and closing finish in the event loop, so the
 * checks that depend on them wait or let it turn first.
 */
#include "app/ui/MainForm.h"
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "support/RecordingGlWindow.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"
#include "view3d/Dlg3DView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Finds the view by its exact window title, so a changed title gives an empty list here even while
// the view is open.
QList<QMdiSubWindow*> ViewWindows(const TMainForm& form) {
    QList<QMdiSubWindow*> views;
    for (QMdiSubWindow* window : form.MdiArea()->subWindowList())
        if (window->windowTitle() == QStringLiteral("Torvi - 3D View"))
            views.append(window);
    return views;
}

// Closes the view's window as its close box does; the frame goes at the
// next turn of the event loop.
void CloseView(const TMainForm& form) {
    const QList<QMdiSubWindow*> views = ViewWindows(form);
    // A failed QCOMPARE returns from this helper alone; the calling test goes on to its next line.
    QCOMPARE(views.size(), 1);
    views.front()->close();
    QTest::qWait(0);
}

} // namespace

class MainForm3DViewTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void theViewOpensOnceAsTheActiveChildWindow() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        // Dlg3DView() is null until the view is opened, so callers must be ready for that.
        QVERIFY(Dlg3DView() == nullptr);
        form.Open3DView(false);
        QVERIFY(form.V3DExists);
        TDlg3DView* view = Dlg3DView();
        QVERIFY(view != nullptr);
        QVERIFY(dynamic_cast<TRecordingGlWindow*>(&view->GL) != nullptr);
        QCOMPARE(ViewWindows(form).size(), 1);
        QCOMPARE(form.MdiArea()->activeSubWindow(), ViewWindows(form).front());
        QCOMPARE(ViewWindows(form).front()->widget()->size(), QSize(503, 400));
        // Activation may arrive with a later event, so the check is retried until it holds or
        // times out.
        QTRY_VERIFY(view->FormActive);
        QVERIFY(view->koderectangularcap);
        // The control fills the window.
        QCOMPARE(view->GL.GetWindowWidth(), 503);
        QCOMPARE(view->GL.GetWindowHeight(), 400);

        // Opening it again brings the same view forward; a circular cap.
        form.Open3DView(true);
        // The same pointer and a single child window show that the second call reused the view;
        // its argument still takes effect, as the cap flag flips.
        QCOMPARE(Dlg3DView(), view);
        QCOMPARE(ViewWindows(form).size(), 1);
        QVERIFY(!view->koderectangularcap);
        QVERIFY(shown.Messages.Texts().empty());
    }

    void closingAndReopeningRestoresTheDefaults() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        form.Open3DView(false);
        TDlg3DView* view = Dlg3DView();
        // Each value is moved off its default, 0.0, 1.0 and 3 digits, so that a view which kept
        // its state would show below.
        view->rotatex = 45.0;
        view->Zooming(1.4142);
        view->i_numberdigits = 6;
        view->Selection.numberselectedpiles = 1;
        view->Selection.selectedpile[0] = 0;
        // The form's getters answer from the view's selection while the view is open. Without a
        // view they give 0 piles, and -1 for a pile index.
        QCOMPARE(form.Getnumberselectedpiles(), 1);
        QCOMPARE(form.Getselectedpile(0), 0);

        CloseView(form);
        QVERIFY(!form.V3DExists);
        QVERIFY(Dlg3DView() == nullptr);
        QVERIFY(ViewWindows(form).isEmpty());
        QCOMPARE(form.Getnumberselectedpiles(), 0);
        QCOMPARE(form.Getselectedpile(0), -1);

        form.Open3DView(false);
        // The pointer has to be fetched again, since the view it named went with the closed
        // window.
        view = Dlg3DView();
        QVERIFY(view != nullptr);
        QCOMPARE(view->rotatex, 0.0);
        QCOMPARE(view->ViewZoom, 1.0);
        QCOMPARE(view->i_numberdigits, 3);
        QCOMPARE(view->Selection.numberselectedpiles, 0);
        QCOMPARE(form.Getselectedpile(0), -1);
    }

    void anOpenedFileShowsItsModelInTheView() {
        TTempDir dir;
        const std::string bent = dir.File("bent.tv12d");
        // The test opens a copy in its own folder, which leaves the shared fixture alone.
        WriteFileBytesAtomically(bent, ReadFileBytes(FixturePath("model/fixtures/Bent2DSI.tv12d")));
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        form.OpenFileName(bent, false);
        QVERIFY(form.V3DExists);
        TDlg3DView* view = Dlg3DView();
        QVERIFY(view != nullptr);
        QTRY_VERIFY(view->FormActive);
        // An SI model labels its contours in metres.
        QCOMPARE(view->ContourUnitsString, std::string("* m *"));
        QCOMPARE(view->CapContourUnitsString, std::string("* m *"));
        QCOMPARE(view->ContourString, std::string("Deflection"));

        // A new model closes the view with the other child windows.
        form.OpenNewFile();
        // One turn of the event loop lets the closed child windows go before they are counted.
        QTest::qWait(0);
        QVERIFY(!form.V3DExists);
        QVERIFY(Dlg3DView() == nullptr);
        QVERIFY(ViewWindows(form).isEmpty());
        QVERIFY(shown.Messages.Texts().empty());
    }
};

QTEST_MAIN(MainForm3DViewTest)
#include "MainForm3DViewTest.moc"
