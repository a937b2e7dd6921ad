/*
 * Drives the load case dialog through real widget clicks and checks both what it shows and what it
 * reports back. Open builds the tables, a cleared selection and the dialog; a test then adjusts
 * the selection or the model, and Show displays the dialog. The fake window writes the dialog's
 * choices into the same TSelection the test reads, so setting a number before a click and
 * inspecting Calls after it use one shared state.
 */
#include "loading/ui/SelectLoadCaseDialog.h"

#include "loading/LoadCaseListFixture.h"
#include "support/RecordingMessageSink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

namespace {

// The main window's selection as the dialog changes it.
struct TSelection {
    int Kind = 0;
    int Number = 0;
    bool Results = false;
    // Each entry holds the six arguments of one SelectLoadCombCases call in their order, so {2, 2,
    // 5, 0, 0, 0} is combination 2 with status 5 and no envelopes.
    std::vector<std::vector<int>> Calls;
};

class TFakeSelectionWindow : public IResultSelectionWindow {
public:
    // Both arguments are kept as references, so the model and the selection must outlive the
    // dialog that owns this window.
    TFakeSelectionWindow(const TGroupData& model, TSelection& selection)
        : fModel(model), fSelection(selection) {}
    const TGroupData* Model() const override { return &fModel; }
    int CurrentCaseComb() const override { return fSelection.Kind; }
    void SetCurrentCaseComb(int value) override { fSelection.Kind = value; }
    int CurrentLoadCaseComb() const override { return fSelection.Number; }
    bool SomeResults() const override { return fSelection.Results; }
    // The call is recorded and also applied, so a later read of the current kind or number returns
    // what the dialog last chose.
    void SelectLoadCombCases(int combcase, int loadcase, int status, int envelopes, int pushkode,
                             int pushstep) override {
        fSelection.Calls.push_back({combcase, loadcase, status, envelopes, pushkode, pushstep});
        fSelection.Kind = combcase;
        fSelection.Number = loadcase;
    }

private:
    const TGroupData& fModel;
    TSelection& fSelection;
};

} // namespace

// Four cases (status 1) and two combinations with the statuses 2 and 5.
class SelectLoadCaseDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TLoadCaseModel> fModel;
    std::unique_ptr<TSelectLoadCase> fDialog;
    TSelection fSelection;

    void Open() {
        fModel = std::make_unique<TLoadCaseModel>();
        fModel->MakeCases(4);
        fModel->Model->NLCOMBS = 2;
        fModel->Combs.SetRowCount(2);
        for (int m = 0; m < 2; ++m) {
            fModel->Combs.SetStringValue(CombCol::Name, m, "K" + std::to_string(m + 1));
            fModel->Combs.SetIntValue(CombCol::Status, m, m == 0 ? 2 : 5);
        }
        // Qt Test runs all test functions on one object, so calls and numbers from an earlier test
        // would remain here without this reset.
        fSelection = {};
        fDialog = std::make_unique<TSelectLoadCase>(
            fModel->Cases, fModel->Combs,
            std::make_unique<TFakeSelectionWindow>(*fModel->Model, fSelection));
    }
    void Show() {
        fDialog->show();
        fDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fDialog.get()));
    }

private slots:
    void cleanup() {
        // The dialog goes first because its window refers to the model inside fModel. Open also
        // replaces fModel before fDialog, which works because no dialog is left by then.
        fDialog.reset();
        fModel.reset();
    }

    void theCurrentCaseIsShownAndTheKindsSwitch() {
        Open();
        // Kind stays 0, which opens the dialog on the cases; number 2 of the four cases gives
        // "2/4" and the name "C2".
        fSelection.Number = 2;
        Show();
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Select Load Case or Combination"));
        QVERIFY(fDialog->RadioButton1()->isChecked());
        QVERIFY(!fDialog->CheckBoxEnvelopes()->isEnabled());
        QCOMPARE(fDialog->Label1()->text(), QStringLiteral("Case Number :"));
        QCOMPARE(fDialog->ComboBox1()->count(), 4);
        QCOMPARE(fDialog->ComboBox1()->currentText(), QStringLiteral("2/4"));
        QCOMPARE(fDialog->Edit1()->text(), QStringLiteral("C2"));
        QCOMPARE(fDialog->Edit2()->text(), QStringLiteral("Analyzed and Results"));
        QVERIFY(fDialog->Label4()->text().isEmpty());

        // There are two combinations, so number 4 lies beyond the end. Switching the kind brings
        // it down to the last one, "2/2", whose status 5 gives the error text.
        fSelection.Number = 4;
        QTest::mouseClick(fDialog->RadioButton2(), Qt::LeftButton);
        QCOMPARE(fDialog->Label2()->text(), QStringLiteral("Comb. Name :"));
        QCOMPARE(fDialog->ComboBox1()->currentText(), QStringLiteral("2/2"));
        QCOMPARE(fDialog->Edit2()->text(), QStringLiteral("Error on Analysis"));
        QCOMPARE(fSelection.Calls.back(), (std::vector<int>{2, 2, 5, 0, 0, 0}));
        QTest::mouseClick(fDialog->SpinDown(), Qt::LeftButton);
        QCOMPARE(fDialog->Edit1()->text(), QStringLiteral("K1"));
        QCOMPARE(fDialog->Edit2()->text(), QStringLiteral("Results but not at 100% of load"));
        // The first combination is already selected, so this click has nowhere to go: the index
        // stays 0 and the last recorded call still names combination 1 with its status 2.
        QTest::mouseClick(fDialog->SpinDown(), Qt::LeftButton);
        QCOMPARE(fDialog->ComboBox1()->currentIndex(), 0);
        QCOMPARE(fSelection.Calls.back(), (std::vector<int>{2, 1, 2, 0, 0, 0}));
    }

    void theEnvelopesOfTheCombinations() {
        Open();
        // The envelope code, the results flag and the kind are set before Show, so that the check
        // box is already enabled when the dialog appears.
        fModel->Model->KodeCOMBSEnv = 1;
        fSelection.Results = true;
        fSelection.Kind = 2;
        fSelection.Number = 2;
        Show();
        QVERIFY(fDialog->RadioButton2()->isChecked());
        QVERIFY(fDialog->CheckBoxEnvelopes()->isEnabled());
        // The click is aimed near the left edge, at the indicator, because the centre of a check
        // box stretched wider than its text can miss the clickable area.
        QTest::mouseClick(fDialog->CheckBoxEnvelopes(), Qt::LeftButton, {},
                          QPoint(6, fDialog->CheckBoxEnvelopes()->height() / 2));
        QCOMPARE(fDialog->Label1()->text(), QStringLiteral("Comb. Env. Number :"));
        QCOMPARE(fDialog->ComboBox1()->count(), 2);
        QCOMPARE(fDialog->Edit1()->text(), QStringLiteral("Maximum Envelope"));
        QCOMPARE(fDialog->Edit2()->text(), QStringLiteral("Calculated and Results"));
        // Number 2 now means the maximum envelope. The status passed is 1, not the 5 held by
        // combination 2, and the fourth value turns to 1.
        QCOMPARE(fSelection.Calls.back(), (std::vector<int>{2, 2, 1, 1, 0, 0}));
    }
};

QTEST_MAIN(SelectLoadCaseDialogTest)
#include "SelectLoadCaseDialogTest.moc"
