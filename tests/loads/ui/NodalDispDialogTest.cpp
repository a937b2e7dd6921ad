/*
 * Checks that rows added to the nodal displacement grid reach the case's nested table, both when
 * the window closes and when its sets button is used. init empties case 2, Open shows the window
 * on it, and the tests then work through the buttons and the cell editors. Grid rows and columns
 * count from 1 and table ones from 0, so the flag in grid column 4 is read from table column 3.
 */
#include "loads/ui/NodalDispDialog.h"

#include "loading/CaseLoadTables.h"
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/UserNumberFormat.h"
#include "support/ui/WindowFocus.h"
#include "tables/ui/LoadGridBox.h"
#include "tables/ui/LoadGridView.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// The first degree of freedom (Ux): its flag and its value.
constexpr int kUxFlag = 4;
constexpr int kUxValue = 5;

} // namespace

// The window on case 2 ("Wind") of a three-dimensional English model over a
// shown main window, the case without records.
class NodalDispDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TUserNumberFormat> fFormat;
    std::unique_ptr<QWidget> fMain;
    QPointer<TdlgNodalDisp> fDialog;
    TGridTable& Cases = *MainTables().LoadCases;

    const TGridTable& Stored() { return *Cases.GetDataValue(CaseCol::NodalDisps, 1); }
    // The count lives in the case row beside the nested table, so storing has to update both.
    int StoredCount() { return Cases.GetIntValue(CaseCol::NodalDispNumber, 1); }

    void Open() {
        fDialog = new TdlgNodalDisp(fMain.get());
        // Number and name are set before show, and both appear in the title.
        fDialog->casenumber = 2;
        fDialog->casename = "Wind";
        fDialog->show();
        QVERIFY(HasFocus(*fDialog));
    }
    void Click(const char* button) {
        auto* control = fDialog->findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(control);
        QTest::mouseClick(control, Qt::LeftButton);
    }
    // Returns null where a cell has no editor, so callers check or cast the result.
    QWidget* Editor(int col, int row) { return fDialog->GridBox()->Grid()->Editor(col, row); }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        fFormat = std::make_unique<TUserNumberFormat>('.');
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        // Leaves case 2 with zero records, so each stored row comes from the test itself.
        CaseTable(2, CaseCol::NodalDispNumber, CaseCol::NodalDisps, 0);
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

    void tickingABoxEnablesItsValueAndCloseStoresIt() {
        Open();
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Displacements at Nodes for Load Case: 2 (Wind)"));
        Click("AddButton");
        auto* flag = qobject_cast<QCheckBox*>(Editor(kUxFlag, 1));
        QVERIFY(flag);
        QVERIFY(!flag->isChecked());
        QVERIFY(Editor(kUxValue, 1));
        QVERIFY(!Editor(kUxValue, 1)->isEnabled());
        // The value editor follows the flag at once in both directions. The third click leaves it
        // ticked, which is the 1 expected in the table after closing.
        flag->click();
        QVERIFY(Editor(kUxValue, 1)->isEnabled());
        flag->click();
        QVERIFY(!Editor(kUxValue, 1)->isEnabled());
        flag->click();
        Click("Button1");
        // The window is deleted from the event loop some time after the click, so the test waits
        // for the pointer to turn null before reading the table.
        QTRY_VERIFY(!fDialog);
        QCOMPARE(StoredCount(), 1);
        QCOMPARE(Stored().GetIntValue(kUxFlag - 1, 0), 1);
        QVERIFY(fServices->DataChanged());
    }

    void theSetsButtonStoresTheGridAndKeepsTheRows() {
        Open();
        Click("AddButton");
        Click("AddButton");
        // Ticks the second row only, so the stored flags 0 and 1 also prove that the row order is
        // kept.
        qobject_cast<QCheckBox*>(Editor(kUxFlag, 2))->click();
        fDialog->SetsButtonClick();
        QCOMPARE(StoredCount(), 2);
        QCOMPARE(Stored().GetIntValue(kUxFlag - 1, 0), 0);
        QCOMPARE(Stored().GetIntValue(kUxFlag - 1, 1), 1);
        QVERIFY(fDialog->isVisible());
        // Storing must not close the window or rebuild it empty: both rows remain, and the value
        // editor of row 2 is still enabled.
        QCOMPARE(fDialog->Editor().Grid().Rows(), 2);
        QVERIFY(Editor(kUxValue, 2)->isEnabled());
    }
};

QTEST_MAIN(NodalDispDialogTest)
#include "NodalDispDialogTest.moc"
