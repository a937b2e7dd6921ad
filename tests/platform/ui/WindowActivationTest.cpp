#include "platform/ui/WindowActivation.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// A shown dialog with its activation watched, and a modeless window of the
// program to move the focus to.
class WindowActivationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QDialog> fDialog;
    std::unique_ptr<QWidget> fOther;
    std::unique_ptr<QSignalSpy> fActivated;
    std::unique_ptr<QSignalSpy> fDeactivated;

    // Gives the focus to a shown window. (A window counts as active for Qt
    // also while its parent has the focus.)
    static bool Activate(QWidget& window) {
        window.activateWindow();
        return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
    }

    // Shows a modal window over the dialog, then closes it.
    bool VisitModal(QWidget& modal) {
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        if (!Activate(modal))
            return false;
        modal.close();
        return Activate(*fDialog);
    }

private slots:
    void init() {
        fDialog = std::make_unique<QDialog>();
        auto* activation = new TWindowActivation(fDialog.get());
        fActivated = std::make_unique<QSignalSpy>(activation, &TWindowActivation::Activated);
        fDeactivated = std::make_unique<QSignalSpy>(activation, &TWindowActivation::Deactivated);
        fOther = std::make_unique<QWidget>();
        fOther->show();
        QVERIFY(Activate(*fOther));
        fDialog->show();
        QVERIFY(Activate(*fDialog));
    }

    void cleanup() {
        fActivated.reset();
        fDeactivated.reset();
        fDialog.reset();
        fOther.reset();
    }

    void showingActivatesOnce() {
        QCOMPARE(fActivated->count(), 1);
        QCOMPARE(fDeactivated->count(), 0);
    }

    void modalWindowsOverTheDialogChangeNothing() {
        QDialog child(fDialog.get());
        QVERIFY(VisitModal(child));
        QMessageBox box(QMessageBox::Information, "Title", "Text", QMessageBox::Ok, fDialog.get());
        QVERIFY(VisitModal(box));
        QMenu menu(fDialog.get());
        menu.addAction("Item");
        menu.popup(fDialog->geometry().center());
        QVERIFY(Activate(menu));
        menu.close();
        QCOMPARE(fActivated->count(), 1);
        QCOMPARE(fDeactivated->count(), 0);
    }

    void anotherWindowOfTheProgramDeactivates() {
        QVERIFY(Activate(*fOther));
        QCOMPARE(fDeactivated->count(), 1);
        QVERIFY(Activate(*fDialog));
        QCOMPARE(fActivated->count(), 2);
        QCOMPARE(fDeactivated->count(), 1);
    }

    // The dialog stores its values itself when it closes; showing it again
    // is a new showing.
    void hidingEndsTheShowingSilently() {
        fDialog->hide();
        QVERIFY(Activate(*fOther));
        QCOMPARE(fDeactivated->count(), 0);
        fDialog->show();
        QVERIFY(Activate(*fDialog));
        QCOMPARE(fActivated->count(), 2);
    }

    // A child window of a document area is activated when it becomes the
    // area's active child and deactivated when another child does; the focus
    // moving to a separate window or a modal window leaves it active.
    void aChildWindowFollowsItsDocumentArea() {
        QMdiArea area;
        area.resize(600, 400);
        auto* child = new QWidget;
        auto* activation = new TWindowActivation(child);
        QSignalSpy activated(activation, &TWindowActivation::Activated);
        QSignalSpy deactivated(activation, &TWindowActivation::Deactivated);
        QMdiSubWindow* frame = area.addSubWindow(child);
        area.show();
        QVERIFY(Activate(area));
        QTRY_COMPARE(activated.count(), 1);
        QVERIFY(activation->Active());

        QMdiSubWindow* other = area.addSubWindow(new QWidget);
        other->show();
        area.setActiveSubWindow(other);
        QCOMPARE(deactivated.count(), 1);
        area.setActiveSubWindow(frame);
        QCOMPARE(activated.count(), 2);

        QVERIFY(Activate(*fOther));
        QMessageBox box(QMessageBox::Information, "Title", "Text", QMessageBox::Ok, &area);
        QVERIFY(VisitModal(box));
        QVERIFY(Activate(area));
        QCOMPARE(activated.count(), 2);
        QCOMPARE(deactivated.count(), 1);
    }
};

QTEST_MAIN(WindowActivationTest)
#include "WindowActivationTest.moc"
