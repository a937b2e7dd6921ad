/*
 * Sets values through the main window and checks that they arrive in GroupData and in the window's
 * own CapMesh, and that its queries read them back. The settings are replaced by temporary ones
 * before the application is initialised and cleared before each test.
 */
#include "app/ui/Application.h"
#include "app/ui/MainForm.h"
#include "model/GrpData.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/TempSettings.h"

#include <QTest>
#include <memory>

// The main window answers the model queries from its model, its result flags
// and its own mesh.
class MainFormQueriesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TTempSettings> fSettings;

private slots:
    void initTestCase() {
        fSettings = std::make_unique<TTempSettings>();
        InitialiseApplication(*qApp);
    }

    void init() { fSettings->Clear(); }

    void queriesUseTheWindowsModelFlagsAndMesh() {
        TRecordingMessageSink messages;
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(GroupData != nullptr);

        form.SetNSectPr(4);
        QCOMPARE(GroupData->NSECTPR, 4);
        QCOMPARE(form.CapMesh.nsectpr, 4);
        form.SetNLCases(3);
        QCOMPARE(form.GetNLCases(), 3);
        form.SetKodeCombsEnvPrint(1111);
        QCOMPARE(GroupData->KodeCOMBSEnvPrint, 1111);

        GroupData->KAX = 0;
        // KAX is held at 0, so only the ShowAxialLD flag changes between the two answers.
        form.ShowAxialLD = false;
        QVERIFY(!form.GetShowAxialDisp(0));
        form.ShowAxialLD = true;
        QVERIFY(form.GetShowAxialDisp(0));

        form.CapMesh.nnodes = 1;
        form.CapMesh.NodeCoords = {{1.0, 2.0, 3.0}};
        double x = 0, y = 0, z = 0;
        form.GetNodeCoords(0, x, y, z);
        QCOMPARE(y, 2.0);
        // At this point y still holds 2.0, so the 0.0 below must be written by the query after the
        // reset; it cannot be left over from the initial value.
        form.ResetFEM();
        form.GetNodeCoords(0, x, y, z);
        QCOMPARE(y, 0.0);
    }
};

QTEST_MAIN(MainFormQueriesTest)
#include "MainFormQueriesTest.moc"
