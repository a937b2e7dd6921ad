/*
 * Covers the one window that edits every kind of flexible-cap load, picked by loadtype, and whose
 * springstype flag switches it from a case's records to the model's own springs. Open sets these
 * fields before showing the window, and the tests then check where the rows end up: in the nested
 * table of case 2 or in the global spring table. The last test makes the window by its registered
 * name instead and reaches the same fields by name.
 */
#include "loads/ui/PlateLoadsDialog.h"

#include "loading/CaseLoadTables.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/UserNumberFormat.h"
#include "support/ui/WindowFocus.h"
#include "tables/ui/LoadGridBox.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

// The window over a shown main window of a three-dimensional English model
// whose case 2 ("Wind") holds no flexible-cap records.
class PlateLoadsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TUserNumberFormat> fFormat;
    std::unique_ptr<QWidget> fMain;
    // Goes null when the window deletes itself after closing, which the first test waits for.
    QPointer<TdlgPlateLoads> fDialog;
    TGridTable& Cases = *MainTables().LoadCases;

    void Open(int loadtype, bool springstype) {
        fDialog = new TdlgPlateLoads(fMain.get());
        fDialog->loadtype = loadtype;
        // Type and flag decide the title and the text of the sets button, so they are set before
        // show.
        fDialog->springstype = springstype;
        fDialog->casenumber = 2;
        fDialog->casename = "Wind";
        fDialog->show();
        QVERIFY(HasFocus(*fDialog));
    }
    QPushButton& Button(const char* name) {
        auto* button = fDialog->findChild<QPushButton*>(QString::fromLatin1(name));
        Q_ASSERT(button);
        return *button;
    }
    void Click(const char* name) { QTest::mouseClick(&Button(name), Qt::LeftButton); }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        fFormat = std::make_unique<TUserNumberFormat>('.');
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        // Each type uses two neighbouring columns, the count and then its table, so type 3 has its
        // count at PlateLoadNumber + 6 and its table at + 7.
        for (int type = 0; type < kPlateLoadTypes; ++type)
            CaseTable(2, CaseCol::PlateLoadNumber + 2 * type, CaseCol::PlateLoadNumber + 2 * type + 1, 0);
        // Model springs lie outside the cases, so clearing the case tables above does not touch
        // them.
        MainTables().NodalConcSprings->SetRowCount(0);
        fServices->SetDataChanged(false);
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 900, 700);
        fMain->show();
        QVERIFY(HasFocus(*fMain));
    }

    void cleanup() {
        delete fDialog;
        fMain.reset();
        GroupData.reset();
        fFormat.reset();
        fMessages.reset();
        fServices.reset();
    }

    void closingTheModelSpringsStoresThemOutsideTheCases() {
        Open(3, true);
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Concentrated Springs at Nodes"));
        QCOMPARE(Button("SetsButton").text(), QStringLiteral("Node Sets"));
        Click("AddButton");
        Click("AddButton");
        Click("Button1");
        QTRY_VERIFY(!fDialog);
        // Both the model's count and the global table take the two rows, while the spring count of
        // case 2 stays 0. Loading type 3 alone therefore does not decide the target.
        QCOMPARE(GroupData->NSPRNODE, 2);
        QCOMPARE(MainTables().NodalConcSprings->RowCount(), 2);
        QCOMPARE(Cases.GetIntValue(CaseCol::NodalSpringNumber, 1), 0);
        QVERIFY(fServices->DataChanged());
    }

    void theSetsButtonStoresTheCaseAndKeepsTheRows() {
        Open(6, false);
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Concentrated Loads on Beams for Load Case: 2 (Wind)"));
        QCOMPARE(Button("SetsButton").text(), QStringLiteral("Beam Sets"));
        Click("AddButton");
        // Stores the single row in the case at once, and the window stays open with that row still
        // in its grid.
        fDialog->SetsButtonClick();
        QCOMPARE(Cases.GetIntValue(CaseCol::BeamConcLoadNumber, 1), 1);
        QVERIFY(fDialog->isVisible());
        QCOMPARE(fDialog->Editor()->Grid().Rows(), 1);
    }

    void theFactoryMakesTheWindowWithItsFields() {
        // The name has to be registered before CreateDialog can make a window from it.
        InstallPlateLoadsDialog(true);
        // Owned by this pointer and not by fDialog, which stays null, so cleanup has no window to
        // delete.
        std::unique_ptr<IDialogWindow> window = CreateDialog("TdlgPlateLoads");
        QVERIFY(window);
        window->SetField("springstype", true);
        window->SetField("loadtype", 5);
        // std::get must name the type the field holds, int here and bool below; another type
        // throws.
        QCOMPARE(std::get<int>(window->Field("loadtype")), 5);
        QVERIFY(std::get<bool>(window->Field("springstype")));
        // Takes the registration back so that it does not outlast the test. The window already
        // made lives on until the end of the function.
        InstallPlateLoadsDialog(false);
        QVERIFY(!DialogFactoryRegistered("TdlgPlateLoads"));
    }
};

QTEST_MAIN(PlateLoadsDialogTest)
#include "PlateLoadsDialogTest.moc"
