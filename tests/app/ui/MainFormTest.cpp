#include "app/ui/MainForm.h"
#include "tables/MainTables.h"
#include "app/ui/Application.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseApplication(*qApp); }

    void startsWithTitleAndEmptyDocumentArea() {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Torvi 2022"));
        QVERIFY(form.MdiArea() != nullptr);
        QCOMPARE(form.MdiArea()->subWindowList().size(), 0);
        QVERIFY(form.menuBar() != nullptr);
        QVERIFY(form.statusBar() != nullptr);
        QVERIFY(form.close());
    }

    void wideTableEditorDoesNotWidenTheMainWindow() {
        TMainForm form;
        form.resize(800, 600);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The load cases have some sixty columns: their editor is far wider than the window.
        MainTables().LoadCases->Show();
        QCOMPARE(form.MdiArea()->subWindowList().size(), 1);
        QVERIFY(form.MdiArea()->subWindowList().front()->width() > 800);
        QTest::qWait(50);
        QCOMPARE(form.width(), 800);
        MainTables().LoadCases->Hide();
    }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
