/*
 * Opens the output variables dialog for a case, for a combination and for the defaults, and checks
 * which boxes show and which flags are stored. The mode passed to Open selects among the three,
 * and K2D3D decides how many boxes there are and how they are labelled. The flags lie in a small
 * table of their own inside a row of the case or combination table, one column per flag, which
 * Flags fetches.
 */
#include "loading/ui/OutputVariablesDialog.h"

#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <memory>

// The Output Variables dialog over a new current model of three cases and three
// combinations, shown without blocking.
class OutputVariablesDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TDlgOutputVariables> fDialog;

    // The dimension is set before the dialog is built, so that its boxes can follow it. GroupData
    // must exist by then, which init sees to.
    void Open(const TOutputVarMode& mode, int K2D3D) {
        GroupData->K2D3D = K2D3D;
        fDialog = std::make_unique<TDlgOutputVariables>(MainTables(), mode);
        fDialog->show();
        fDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fDialog.get()));
    }
    // Counts a box as hidden also when the group around it is.
    int VisibleBoxes() const {
        int shown = 0;
        for (int flag = 0; flag < StoredOutputVars; ++flag)
            shown += fDialog->Box(flag)->isVisibleTo(fDialog.get()) ? 1 : 0;
        return shown;
    }
    // Returns a reference into the owner's row, so a test can keep it and see what the dialog
    // wrote.
    static TGridTable& Flags(TGridTable& owner, int column, int row) {
        return *owner.GetDataValue(column, row);
    }
    // Aims near the left edge, where the check mark is: a QCheckBox stretched wider than its text
    // ignores a click beyond it, and the middle may lie there.
    static void Click(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        // The model comes before the row counts, because those tables belong to the current model.
        GroupData = TGroupData::Create();
        MainTables().LoadCases->SetRowCount(3);
        MainTables().LoadComb->SetRowCount(3);
    }
    void cleanup() {
        fDialog.reset();
        GroupData.reset();
        fMessages.reset();
        fServices.reset();
    }

    // Case 2 is row 1. Flag 9 is set beforehand and has to survive, while a click on box 0 adds
    // flag 0; closing must not wipe a flag that nobody touched.
    void aCaseOfATwoDimensionalModel() {
        TGridTable& flags = Flags(*MainTables().LoadCases, CaseCol::OutputVars, 1);
        flags.SetIntValue(9, 0, 1);
        Open({2, 0, "Wind", "", false, false}, 2);
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Output Variables for Load Case: 2 (Wind)"));
        QCOMPARE(VisibleBoxes(), 11);
        QCOMPARE(fDialog->Box(8)->text(), QStringLiteral("Bending Moment"));
        QVERIFY(fDialog->RatiosGroup()->isHidden());
        QVERIFY(fDialog->AllCases()->isHidden());
        Click(fDialog->Box(0));
        QTest::mouseClick(fDialog->CloseButton(), Qt::LeftButton);
        QVERIFY(fDialog->isHidden());
        QCOMPARE(flags.GetIntValue(0, 0), 1);
        QCOMPARE(flags.GetIntValue(9, 0), 1);
        QVERIFY(fServices->DataChanged());
    }

    void aCombinationShowsTheRatios() {
        Open({0, 3, "", "Service", false, false}, 3);
        QCOMPARE(VisibleBoxes(), StoredOutputVars);
        QCOMPARE(fDialog->Box(8)->text(), QStringLiteral("Bending Moment z"));
        QVERIFY(fDialog->RatiosGroup()->isVisible());
    }

    // With neither a case nor a combination number the dialog edits defaults and offers a button
    // that writes them everywhere.
    void defaultsAreSetForEveryCaseAndCombination() {
        Open({0, 0, "", "", true, false}, 2);
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Output Variables Along Piles"));
        QVERIFY(fDialog->RatiosGroup()->isVisible());
        QVERIFY(fDialog->AllCases()->isVisible());
        // Clearing the boxes first makes the expected result exact: flag 18 is 1 and the others
        // are 0.
        QTest::mouseClick(fDialog->UnselectAllButton(), Qt::LeftButton);
        Click(fDialog->Box(18));
        QTest::mouseClick(fDialog->AllCases(), Qt::LeftButton);
        QCOMPARE(fMessages->Texts(), std::vector<std::string>{"Output variables were set.\r"});
        // Checks the three combinations flag by flag, so a row left out or a flag left over fails.
        for (int row = 0; row < 3; ++row)
            for (int flag = 0; flag < StoredOutputVars; ++flag)
                QCOMPARE(Flags(*MainTables().LoadComb, CombCol::OutputVars, row).GetIntValue(flag, 0),
                         flag == 18 ? 1 : 0);
        // The dialog starts again from the defaults.
        QVERIFY(fDialog->Box(1)->isChecked());
        QVERIFY(!fDialog->Box(0)->isChecked());
    }
};

QTEST_MAIN(OutputVariablesDialogTest)
#include "OutputVariablesDialogTest.moc"
