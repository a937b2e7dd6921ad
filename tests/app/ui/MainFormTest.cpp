#include "app/ui/MainForm.h"
#include "app/ui/Application.h"

#include <QMdiArea>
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
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
