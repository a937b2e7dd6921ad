/*
 * Two Qt Test cases fill the main form's tables directly, choose a load case or a combination,
 * open the 3D view and tick a box in its loading window. The outcome is read back from GroupData,
 * the view's flags, the recorded GL calls and the recorded messages. Open3DView has to run before
 * LoadingWindow, which uses the view without checking it.
 */
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/RecordingGlWindow.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/LoadSpringWindows.h"

#include <QCheckBox>
#include <QTest>

// The 3D view's loading window computes its loads through the main window:
// the equivalent loads of the current selection and the wire memory the
// window's own display commands share.
class MainFormViewOptionsTest : public TMainFormTestCase {
    Q_OBJECT

    static TDlgShowLoads& LoadingWindow(TMainForm& form) {
        Dlg3DView()->DrawLoadingWindow();
        auto* window = form.findChild<TDlgShowLoads*>();
        // QVERIFY leaves with a bare return, which a function returning a reference cannot do, so
        // a missing window ends the whole test program here.
        if (!window)
            qFatal("no loading window");
        window->FormActivate();
        return *window;
    }

private slots:
    void theCapLoadBoxComputesTheSelectionsEquivalentLoad() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TMainTables& t = form.Tables();
        GroupData->SetSIUnits(true);
        GroupData->NLCASES = 1;
        t.LoadCases->SetRowCount(1);
        t.LoadCases->SetIntValue(CaseCol::ConcLoadNumber, 0, 1);
        TGridTable& conc = *t.LoadCases->GetDataValue(CaseCol::ConcLoads, 0);
        conc.SetRowCount(1);
        conc.SetFloatValue(3, 0, 5.0); // Fz at X = 1
        conc.SetFloatValue(6, 0, 1.0);
        form.CurrentCaseComb = 1;
        form.CurrentLoadCase = 1;
        form.Open3DView(false);
        QVERIFY(Dlg3DView());
        // Cleared once the view is open, so the 5.0 checked below cannot be left over from opening
        // it.
        GroupData->FV4 = 0;
        TDlgShowLoads& w = LoadingWindow(form);
        w.findChild<QCheckBox*>(QStringLiteral("CheckBoxConcentratedLoads"))->setChecked(true);
        QCOMPARE(GroupData->FV4, 5.0);
        // The force times its X, with the sign turned: -(5.0 x 1.0) = -5.0.
        QCOMPARE(GroupData->FV5, -5.0);
        QVERIFY(Dlg3DView()->ShowLoading);
    }

    void aCombinationOfAMissingCaseIsReportedOnceAndTheLoadsStillShow() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TMainTables& t = form.Tables();
        GroupData->NLCASES = 3;
        t.LoadCases->SetRowCount(3);
        GroupData->NLCOMBS = 1;
        t.LoadComb->SetRowCount(1);
        t.LoadComb->SetIntValue(CombCol::CaseNumber, 0, 2);
        TGridTable& entries = *t.LoadComb->GetDataValue(CombCol::Cases, 0);
        entries.SetRowCount(2);
        entries.SetIntValue(CombCaseCol::Case, 0, 1);
        entries.SetFloatValue(CombCaseCol::Factor, 0, 1.0);
        // Only cases 1 to 3 exist, so this entry is out of range while the first, case 1, stays
        // valid.
        entries.SetIntValue(CombCaseCol::Case, 1, 9);
        entries.SetFloatValue(CombCaseCol::Factor, 1, 1.0);
        // 2 goes with CurrentLoadComb, as 1 goes with CurrentLoadCase in the test above.
        form.CurrentCaseComb = 2;
        form.CurrentLoadComb = 1;
        form.Open3DView(false);
        TDlg3DView* view = Dlg3DView();
        QVERIFY(view);
        TDlgShowLoads& w = LoadingWindow(form);
        // Messages and GL calls are emptied after the window is activated, so the counts below
        // belong to the tick alone.
        shown.Messages.Clear();
        auto& gl = dynamic_cast<TRecordingGlWindow&>(view->GL);
        gl.Calls.clear();
        auto* box = w.findChild<QCheckBox*>(QStringLiteral("CheckBoxDistributedLoads"));
        box->setChecked(true);
        QCOMPARE(shown.Messages.Texts().size(), std::size_t(1));
        // The 3 in the range is NLCASES; only the start of the text is compared.
        QVERIFY(shown.Messages.Texts()[0].starts_with(
            "Load Case 9 outside range of defined load cases (1,3)."));
        QVERIFY(box->isChecked());
        QVERIFY(view->ShowDistLoading);
        QVERIFY(gl.Count("Invalidate") >= 1);
        // The main window's memory: its own command for the same loads
        // gives the solid piles back.
        QVERIFY(view->kodewirepile);
        QCOMPARE(form.tempkodewirepile, 1);
    }
};

QTEST_MAIN(MainFormViewOptionsTest)
#include "MainFormViewOptionsTest.moc"
