/*
 * Checks when TQtDialogWindow reports itself closed and what becomes of the QDialog it was given.
 * A small adapter wraps a bare QDialog, and the tests act on that dialog directly, as a user or
 * the window frame would, then ask the adapter. The parent set through SetDialogParent outlasts
 * the call, so the last test sets it back to null.
 */
#include "model/ui/QtDialogWindow.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

namespace {

// A dialog with one public field, as a subsystem's adapter gives it.
class TTitleDialog : public TQtDialogWindow {
public:
    TTitleDialog() : TQtDialogWindow(new QDialog) {}
    void SetField(const std::string& name, const TDialogValue& value) override {
        if (name == "newmodel")
            NewModel = std::get<bool>(value);
    }
    TDialogValue Field(const std::string&) const override { return NewModel; }
    bool NewModel = false;
};

} // namespace

class QtDialogWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aModalDialogIsClosedOnceItFinished() {
        TTitleDialog dialog;
        // Armed before ShowModal because the shot fires only once an event loop runs, which
        // happens inside the modal call. Armed afterwards, it could not end that call.
        QTimer::singleShot(0, dialog.Dialog(), &QDialog::accept);
        QVERIFY(!dialog.Closed());
        dialog.ShowModal();
        QVERIFY(dialog.Closed());
    }

    void aModelessDialogClosedByItsFrameIsClosed() {
        TTitleDialog dialog;
        dialog.Show();
        QVERIFY(dialog.Dialog()->isVisible());
        QVERIFY(!dialog.Closed());
        dialog.Dialog()->close();
        QVERIFY(dialog.Closed());
    }

    void theDialogGoesWithItsAdapter() {
        // A QPointer turns null when its object is destroyed, so the dialog can be examined after
        // the adapter is gone.
        QPointer<QDialog> window;
        {
            TTitleDialog dialog;
            window = dialog.Dialog();
            dialog.Show();
        }
        // The adapter's destructor hides the dialog at once but leaves its deletion to the event
        // queue. No loop runs here, so the next line delivers the deferred deletion by hand.
        QVERIFY(window && !window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    void theDialogsParentIsNamedOnce() {
        QWidget main;
        SetDialogParent(&main);
        QCOMPARE(DialogParent(), &main);
        SetDialogParent(nullptr);
        QCOMPARE(DialogParent(), nullptr);
    }
};

QTEST_MAIN(QtDialogWindowTest)
#include "QtDialogWindowTest.moc"
