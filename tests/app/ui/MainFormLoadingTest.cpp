/*
 * Checks the main window's loading commands on two levels: values written straight into the load
 * case and combination tables, and dialogs opened through menu items. The dialog tests hand
 * WhenModal their checks before triggering the item, because the trigger returns only once the
 * modal dialog has been closed. The checks accept the dialog and set a flag, which is tested
 * afterwards so that a dialog that never appeared cannot pass unnoticed. The model is reached
 * through GroupData, which the tests set up directly before the command and read again after it.
 */
#include "app/ui/MainForm.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"

#include "loading/ui/ControlOptionsDialog.h"
#include "loading/ui/LoadCasesDialog.h"
#include "loading/ui/LoadDialog.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "loading/ui/RowControlGrid.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The main window's load-case row operations work with its own program
// defaults and marks and the units of its model.
class MainFormLoadingTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void newRowsTakeTheWindowsDefaultsInTheModelsUnits() {
        TRecordingMessageSink messages;
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(GroupData != nullptr);
        GroupData->SetSIUnits(true);
        // With SI units on, this value has to arrive in the tables as it stands: 0.00005 here is
        // read back as 0.00005 from row 1 of both.
        form.Settings.DefTOLPSI = 0.00005;
        form.Settings.DefTOLFD1 = 0.02;
        form.Settings.DefMAXFD = 77;
        TGridTable& cases = *form.Tables().LoadCases;
        TGridTable& combs = *form.Tables().LoadComb;
        // Rows count from zero, so the calls below fill the second row and leave the first alone.
        cases.SetRowCount(2);
        combs.SetRowCount(2);

        form.InitLoadCaseValues(1);
        form.InitLoadCombValues(1);
        QCOMPARE(cases.GetFloatValue(CaseCol::TolPileDeflection, 1), 0.00005);
        QCOMPARE(cases.GetIntValue(CaseCol::MaxIterGroup, 1), 77);
        QCOMPARE(combs.GetFloatValue(CombCol::TolPileDeflection, 1), 0.00005);

        // The first argument is the row written to: row 1 was filled above and row 0 was not, so
        // the 77 expected in row 0 comes from row 1.
        form.CopyLoadCasesValues(0, 1);
        QCOMPARE(cases.GetIntValue(CaseCol::MaxIterGroup, 0), 77);

        form.Settings.DefMAXIT = 55;
        // The mark selects which default is spread over the rows. With it set, 55 must reach both
        // rows of both tables, also those that have held other values.
        form.ControlOptionMarks.DefMAXITB = true;
        form.SetControlOptionsAllLoads();
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(cases.GetIntValue(CaseCol::MaxIterPile, row), 55);
            QCOMPARE(combs.GetIntValue(CombCol::MaxIterPile, row), 55);
        }
        QCOMPARE(cases.GetIntValue(CaseCol::MaxIterGroup, 0), 77);
    }

    void loadingOpensTheLoadingDefinitionOverTheWindow() {
        TRecordingMessageSink messages;
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // On the test screen, so that the dialog need not move to fit on it.
        form.setGeometry(0, 0, 790, 760);
        // Raised beforehand, so that the test can see them fall when a case is inserted.
        form.SomeResults = form.ShowResults = form.ShowCapResults = true;
        GroupData->NLCASES = 1;
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TdlgLoadCases*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), &form);
            // Centred over the main window, never above or left of it.
            QVERIFY(qAbs(dialog->frameGeometry().center().x() -
                         form.frameGeometry().center().x()) <= 1);
            // Vertically only the upper edge is checked, since a dialog taller than the window
            // would otherwise start above it.
            QVERIFY(dialog->frameGeometry().top() >= form.frameGeometry().top());
            // Still true here: opening the dialog does not drop the results, only a change made in
            // it does.
            QVERIFY(form.LoadExists());
            // Inserting renumbers the cases: the results read no longer match.
            dialog->InsertButton()->click();
            seen = true;
            dialog->accept();
        });
        // Returns after the dialog was accepted, so the checks below see the state it left: one
        // case plus the inserted one gives 2.
        form.MenuItem(QStringLiteral("DataLoading"))->trigger();
        QVERIFY(seen);
        QVERIFY(!form.LoadExists());
        QCOMPARE(GroupData->NLCASES, 2);
        QVERIFY(!form.SomeResults && !form.ShowResults && !form.ShowCapResults);
        QVERIFY(form.DataChanged());
    }

    void defaultOutputVariablesOpenInTheDefaultsMode() {
        TRecordingMessageSink messages;
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TDlgOutputVariables*>(modal);
            QVERIFY(dialog);
            // The control for all cases is what this test recognises the defaults mode by.
            QVERIFY(dialog->AllCases()->isVisible());
            seen = true;
            dialog->accept();
        });
        form.MenuItem(QStringLiteral("DefaultOutputVariables"))->trigger();
        QVERIFY(seen);
        // The defaults belong to the program and not to the model, so accepting them leaves the
        // model unmarked.
        QVERIFY(!form.DataChanged());
    }

    void defaultControlOptionsOpenInTheDefaultsMode() {
        TRecordingMessageSink messages;
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The value goes both ways: 40 from the settings must show in the field, and the 45 typed
        // there must be in the settings after accepting.
        form.Settings.DefMAXIT = 40;
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TDlgOptions*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Default Control Options"));
            // isHidden() asks whether the button itself was hidden, whatever the state of its
            // parents.
            QVERIFY(dialog->DefaultButton()->isHidden());
            QCOMPARE(dialog->Field(ControlOption::MaxIterPile)->Number(), 40.0);
            dialog->Field(ControlOption::MaxIterPile)->SetNumber(45);
            seen = true;
            dialog->accept();
        });
        form.MenuItem(QStringLiteral("ControlOptions"))->trigger();
        QVERIFY(seen);
        QCOMPARE(form.Settings.DefMAXIT, 45);
        QVERIFY(!form.DataChanged());
    }

    void aCaseOfTheLoadingDefinitionOpensItsLoading() {
        TRecordingMessageSink messages;
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        GroupData->NLCASES = 1;
        // The row counts from zero but the title from one, so row 0 named "Dead" is announced as
        // "1 (Dead)".
        form.Tables().LoadCases->SetStringValue(CaseCol::Name, 0, "Dead");
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            auto* list = qobject_cast<TdlgLoadCases*>(modal);
            QVERIFY(list);
            auto* edit = qobject_cast<QPushButton*>(
                list->LoadCasesGrid()->Control(0, TdlgLoadCases::EditColumn));
            QVERIFY(edit && edit->isEnabled());
            // Set up before the click, because the click opens the second dialog modally and
            // returns only after it was accepted. The list is still open behind it and is accepted
            // last.
            WhenModal([&](QWidget* inner) {
                auto* dialog = qobject_cast<TDlgLoad*>(inner);
                QVERIFY(dialog);
                QCOMPARE(dialog->parentWidget(), list);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Loading for Load Case: 1 (Dead)"));
                // Set in the inner dialog only, so it stands for both dialogs having opened.
                seen = true;
                dialog->accept();
            });
            edit->click();
            list->accept();
        });
        form.MenuItem(QStringLiteral("DataLoading"))->trigger();
        QVERIFY(seen);
    }

};

QTEST_MAIN(MainFormLoadingTest)
#include "MainFormLoadingTest.moc"
