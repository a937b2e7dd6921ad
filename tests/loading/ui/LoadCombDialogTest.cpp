/*
 * Exercises the dialog that edits one load combination: its case factors, cyclic setting, print
 * choices and capacity factors. Open builds the model and tells the dialog which combination to
 * edit, and Show brings it up; a test then works the controls and compares the stored entries
 * after accept(). Copying from another combination, refused input and the two option dialogs
 * opened from this one are covered too. Combination and case numbers count from 1, while table
 * rows, grid rows and list indexes count from 0.
 */
#include "loading/ui/LoadCombDialog.h"

#include "loading/LoadCombFixture.h"
#include "loading/ui/ControlOptionsDialog.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "loading/ui/PrintChoicesBox.h"
#include "loading/ui/RowControlGrid.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

// The Load Combination dialog over three cases and the combinations A
// (cases 1 and 2), B (case 3) and C (case 2, cyclic), shown without blocking.
class LoadCombDialogTest : public QObject {
    Q_OBJECT

    using D = TDlgLoadComb;
    std::unique_ptr<TLoadCombModel> fModel;
    // Placed after fModel so that the dialog is destroyed before the model it refers to.
    std::unique_ptr<TDlgLoadComb> fDialog;
    std::unique_ptr<TRecordingMessageSink> fMessages;

    void Open(int comb) {
        fDialog.reset();
        fModel.reset();
        fModel = std::make_unique<TLoadCombModel>();
        fModel->MakeCases(3);
        // The inner pairs are case number and factor: A is 1.2 times case 1 plus 1.6 times case 2.
        fModel->MakeCombinations(
            {{"A", 0, {{1, 1.2}, {2, 1.6}}}, {"B", 0, {{3, 0.9}}}, {"C", 1, {{2, 2.0}}}});
        // Row 2 is combination C, and a stored 0 is what makes it cyclic: copying C below checks
        // the cyclic box.
        fModel->Combs.SetIntValue(CombCol::Cyclic, 2, 0);
        fDialog = std::make_unique<TDlgLoadComb>(MainTables(), *fModel->Model, fModel->Window);
        // The dialog learns which combination it edits from these two members, so they are set
        // before it is shown.
        fDialog->combnumber = comb;
        fDialog->combname = fModel->Name(comb);
    }
    void Show() {
        fDialog->show();
        fDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fDialog.get()));
    }
    TRowControlGrid& Grid() { return *fDialog->LoadCombGrid(); }
    // r counts from 1 like the number column. The result is null if the control there is not a T.
    template <class T> T* Control(int r, int column) {
        return qobject_cast<T*>(Grid().Control(r - 1, column));
    }

private slots:
    void init() { fMessages = std::make_unique<TRecordingMessageSink>(); }
    void cleanup() {
        fDialog.reset();
        fModel.reset();
        fMessages.reset();
    }

    void showsTheFactorsOfTheCombination() {
        Open(1);
        Show();
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Load Factors for Load Comb: 1 (A)"));
        QCOMPARE(fDialog->FactorsGroup()->title(), QStringLiteral("Load Combination Factors (2)"));
        QCOMPARE(Control<QLabel>(2, D::NumberColumn)->text(), QStringLiteral("2"));
        QComboBox* second = Control<QComboBox>(2, D::CaseColumn);
        // Lists every case of the model, not only the two in this combination, so index 1 is case
        // 2.
        QCOMPARE(second->count(), 3);
        QCOMPARE(second->currentText(), QStringLiteral("Case 2, C2(LL)"));
        QCOMPARE(Control<TDataEdit>(1, D::FactorColumn)->Number(), 1.2);
        QVERIFY(!fDialog->deRCYCL()->isEnabled());
        QCOMPARE(fDialog->BendingMoment()->Number(), 1.0);
    }

    void addedRowsAreKeptAndInsertedRowsWithoutACaseDropped() {
        Open(2);
        Show();
        QTest::mouseClick(fDialog->AddButton(), Qt::LeftButton);
        // An added row starts on the first case with factor 0, so it is complete and will be kept.
        QCOMPARE(Control<QComboBox>(2, D::CaseColumn)->currentIndex(), 0);
        QCOMPARE(Control<TDataEdit>(2, D::FactorColumn)->Number(), 0.0);
        Control<TDataEdit>(1, D::FactorColumn)->setFocus();
        QTest::mouseClick(fDialog->InsertButton(), Qt::LeftButton);
        QCOMPARE(Grid().Rows(), 3);
        // An inserted row, unlike an added one, has no case selected yet (index -1).
        QCOMPARE(Control<QComboBox>(1, D::CaseColumn)->currentIndex(), -1);
        QCOMPARE(fDialog->FactorsGroup()->title(), QStringLiteral("Load Combination Factors (3)"));
        // Row 3 is the row added first, pushed down by the insertion. It is on case 1, and 0.5 * 3
        // gives 1.5.
        TypeInto(Control<TDataEdit>(3, D::FactorColumn), "0.5*3");
        fDialog->accept();
        QVERIFY(fDialog->isHidden());
        // The row without a case is dropped on accept(): three rows in the grid become two stored
        // entries, in grid order.
        QVERIFY((fModel->Entries(2) == TCombEntries{{3, 0.9}, {1, 1.5}}));
        QVERIFY(fModel->Services.DataChanged());
    }

    void copyListsTheOtherCombinations() {
        Open(2);
        Show();
        QComboBox* list = fDialog->SelectComboBox();
        QVERIFY(list->isEnabled());
        // Combination 2 is being edited and is left out, so list indexes do not match combination
        // numbers.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("Comb 1,A"));
        QCOMPARE(list->itemText(1), QStringLiteral("Comb 3,C"));
        QVERIFY(!fDialog->CopyButton()->isEnabled());
        list->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so
        // the test emits it itself.
        emit list->activated(1);
        // Index 1 is the second entry, "Comb 3,C", and so maps to combination 3.
        QCOMPARE(fDialog->combnumbercopy(), 3);
        QTest::mouseClick(fDialog->CopyButton(), Qt::LeftButton);
        QVERIFY(fDialog->CheckBoxCyclic()->isChecked());
        QCOMPARE(Grid().Rows(), 1);
        // The single row of C replaces the old one; index 1 is case 2.
        QCOMPARE(Control<QComboBox>(1, D::CaseColumn)->currentIndex(), 1);
        fDialog->accept();
        // The copy takes the name along with the factors, so combination 2 is now called C as
        // well.
        QCOMPARE(fModel->Name(2), std::string("C"));
        QVERIFY((fModel->Entries(2) == TCombEntries{{2, 2.0}}));
    }

    void printCode1010RoundTrips() {
        Open(1);
        fModel->Model->FLEXCAP = 1;
        // Set before Show so that the dialog loads it: two choices on and two off, which the box
        // has to split and put together again.
        fModel->Combs.SetIntValue(CombCol::PrintingCode, 0, 1010);
        Show();
        TPrintChoicesBox& print = *fDialog->PrintBox();
        QVERIFY(print.PileHeadsBox()->isChecked());
        QVERIFY(print.CapElementsBox()->isChecked());
        QVERIFY(!print.CapBox()->isChecked());
        QVERIFY(!print.AlongPilesBox()->isChecked());
        fDialog->accept();
        QCOMPARE(fModel->Combs.GetIntValue(CombCol::PrintingCode, 0), 1010);
        // Accepting without an edit writes back the same code and must not flag the data as
        // changed.
        QVERIFY(!fModel->Services.DataChanged());
    }

    void aRefusedEntryKeepsTheDialogOpen() {
        Open(1);
        Show();
        // The unfinished expression is refused, so the dialog stays open and the stored factor
        // remains 1.0.
        TypeInto(fDialog->ShearCapacity(), "0.7+");
        fDialog->accept();
        QVERIFY(fDialog->isVisible());
        QCOMPARE(fModel->Combs.GetFloatValue(CombCol::ShearFactor, 0), 1.0);
    }

    void theOptionsDialogsOpenForTheCombination() {
        Open(2);
        Show();
        bool seen = false;
        // Armed before the click, which returns only when the modal dialog has closed; the
        // callback closes it with accept().
        WhenModal([&](QWidget* modal) {
            auto* options = qobject_cast<TDlgOptions*>(modal);
            QVERIFY(options);
            QCOMPARE(options->Mode().loadcomb, 2);
            // A case number of 0 beside combination 2 tells the options dialog that it is editing
            // a combination.
            QCOMPARE(options->Mode().loadcase, 0);
            QVERIFY(fDialog->OptionsExists);
            seen = true;
            options->accept();
        });
        QTest::mouseClick(fDialog->EditOptionsButton(), Qt::LeftButton);
        QVERIFY(seen);
        // Cleared so that the second callback has to prove on its own that it ran.
        seen = false;
        WhenModal([&](QWidget* modal) {
            auto* variables = qobject_cast<TDlgOutputVariables*>(modal);
            QVERIFY(variables);
            QCOMPARE(variables->Mode().loadcomb, 2);
            // The output variables dialog is opened for this combination and not for the
            // envelopes.
            QVERIFY(!variables->Mode().envelopes);
            seen = true;
            variables->accept();
        });
        QTest::mouseClick(fDialog->OutputVariablesButton(), Qt::LeftButton);
        QVERIFY(seen);
        // The list of other combinations still has its two entries after both dialogs have closed.
        QCOMPARE(fDialog->SelectComboBox()->count(), 2);
    }
};

QTEST_MAIN(LoadCombDialogTest)
#include "LoadCombDialogTest.moc"
