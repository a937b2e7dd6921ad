/*
 * Drives the modal load case dialog from the main window twice, once through the menu handler and
 * once through a toolbar command, and checks the selection and flags around each showing. Because
 * the dialog blocks its caller, the checks are handed to WhenModal before the command is run, and
 * a shared counter tells afterwards whether they ran to their end. The second showing depends on
 * the case chosen in the first.
 */
#include "app/ui/MainForm.h"
#include "loading/ui/SelectLoadCaseDialog.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <memory>

// The Select Load Case or Combination commands make the chosen case the
// main window's current selection.
class MainFormSelectLoadCaseTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void theComputationItemSelectsTheChosenCase() {
        TRecordingMessageSink messages;
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(GroupData != nullptr);
        TGridTable& cases = *form.Tables().LoadCases;
        GroupData->NLCASES = 3;
        cases.SetRowCount(3);
        for (int row = 0; row < 3; ++row)
            cases.SetStringValue(CaseCol::Name, row, "Case " + std::to_string(row + 1));
        // Only row 2, the third case, gets a status here; it is the one chosen below, whose text
        // is read from Edit2.
        cases.SetIntValue(CaseCol::Status, 2, 9);
        form.DrawGraph = true;
        int shown = 0;
        auto check = [&](QWidget* modal) {
            auto* dialog = qobject_cast<TSelectLoadCase*>(modal);
            QVERIFY(dialog);
            // Closed on every way out, so that a failed check cannot hang.
            const auto close = qScopeGuard([dialog] { dialog->accept(); });
            QCOMPARE(dialog->parentWidget(), &form);
            QVERIFY(form.SelectLoadCaseActive);
            // The first showing makes the first case current.
            QCOMPARE(form.CurrentCaseComb, 1);
            QVERIFY(!dialog->RadioButton2()->isEnabled());
            dialog->ComboBox1()->setCurrentIndex(2);
            // In Qt, setCurrentIndex does not emit activated, which is kept for a user's choice,
            // so the signal is sent by hand.
            emit dialog->ComboBox1()->activated(2);
            QCOMPARE(dialog->Edit2()->text(), QStringLiteral("Analysis not performed"));
            ++shown;
        };
        WhenModal(check);
        form.SelectLoadCaseorCombination1Click();
        // A check that fails inside the lambda leaves only the lambda; the count is raised on its
        // last line, so 1 means that it got through.
        QCOMPARE(shown, 1);
        QVERIFY(!form.DrawGraph);
        QVERIFY(!form.SelectLoadCaseActive);
        // The box counts from zero and the selection from one: index 2 is case 3.
        QCOMPARE(form.CurrentLoadCase, 3);
        QCOMPARE(form.CurrentLoadCaseComb, 3);

        // The toolbar button shows the same dialog again, on the case current.
        form.DrawGraph = true;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TSelectLoadCase*>(modal);
            QVERIFY(dialog);
            const auto close = qScopeGuard([dialog] { dialog->accept(); });
            QCOMPARE(dialog->ComboBox1()->currentText(), QStringLiteral("3/3"));
            QCOMPARE(dialog->Edit1()->text(), QStringLiteral("Case 3"));
            ++shown;
        });
        form.Commands().Run("LoadCaseCombToolButton", "LoadCaseCombToolButton");
        QCOMPARE(shown, 2);
        // On this way in DrawGraph stays as it was, while the menu handler above cleared it.
        QVERIFY(form.DrawGraph);
    }
};

QTEST_MAIN(MainFormSelectLoadCaseTest)
#include "MainFormSelectLoadCaseTest.moc"
