/*
 * Exercises the dialog that lists the load cases, with one row of edit controls per case. Open
 * builds a model with a given number of cases and Show activates the dialog; model settings and
 * editor callbacks are put in between the two. Edits stay in the row controls until the dialog is
 * accepted or deactivated, or a case editor opens, and then go to the case table. The tests also
 * cover adding, inserting and deleting rows, the envelope print choices, and the calls out to the
 * case and combination editors.
 */
#include "loading/ui/LoadCasesDialog.h"

#include "loading/LoadCaseListFixture.h"
#include "loading/ui/EnvelopeOptionsBox.h"
#include "loading/ui/RowControlGrid.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

// The Loading Definition dialog over a model of three cases (see
// TLoadCaseModel), shown without blocking.
class LoadCasesDialogTest : public QObject {
    Q_OBJECT

    using D = TdlgLoadCases;
    std::unique_ptr<TLoadCaseModel> fModel;
    // Declared after fModel so that it is destroyed first, since it is built on the model's data.
    std::unique_ptr<TdlgLoadCases> fDialog;
    std::unique_ptr<TRecordingMessageSink> fMessages;

    void Open(int cases) {
        fDialog.reset();
        // The model's services go before the next are installed.
        fModel.reset();
        fModel = std::make_unique<TLoadCaseModel>();
        fModel->MakeCases(cases);
        fDialog = std::make_unique<TdlgLoadCases>(MainTables(), *fModel->Model, fModel->Window);
    }
    void Show() {
        fDialog->show();
        fDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fDialog.get()));
    }
    TRowControlGrid& Grid() { return *fDialog->LoadCasesGrid(); }
    // k is the case number from 1, while grid rows count from 0. The cast gives null if the
    // control in that column is not a T, so T has to match the column.
    template <class T> T* Control(int k, int column) {
        return qobject_cast<T*>(Grid().Control(k - 1, column));
    }
    TGridTable& Cases() { return fModel->Cases; }
    // Mouse events of a header view go to its viewport. The section position already allows for
    // horizontal scrolling, and 5 pixels in from the edge lands inside the heading.
    void ClickRunHeading() {
        QHeaderView* header = Grid().horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(D::RunColumn) + 5, 5));
    }

private slots:
    void init() { fMessages = std::make_unique<TRecordingMessageSink>(); }
    void cleanup() {
        // The dialog goes before the model it uses, and the message sink goes last so that it
        // outlives both.
        fDialog.reset();
        fModel.reset();
        fMessages.reset();
    }

    void showsTheCasesOfTheModel() {
        Open(3);
        Show();
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Loading Definition"));
        // The group title carries the current number of cases; after an insertion it reads (4).
        QCOMPARE(fDialog->GroupBoxLoadCases()->title(), QStringLiteral("Load Cases Definition (3)"));
        QCOMPARE(Grid().Rows(), 3);
        QCOMPARE(Control<QPushButton>(2, D::EditColumn)->text(),
                 QStringLiteral("Edit Load Case 2"));
        QCOMPARE(Control<QComboBox>(3, D::TypeColumn)->currentText(),
                 QStringLiteral("Seismic, EQ"));
        QCOMPARE(Control<QLineEdit>(2, D::NameColumn)->text(), QStringLiteral("C2"));
        QCOMPARE(Control<TDataEdit>(3, D::ScaleColumn)->Number(), 3.0);
        QCOMPARE(Control<QCheckBox>(1, D::RunColumn)->text(), QStringLiteral("yes"));
        // Cases 1 and 2 start with different run choices, which the heading test below relies on
        // as a mixed start.
        QCOMPARE(Control<QCheckBox>(2, D::RunColumn)->text(), QStringLiteral("no"));
        // Their dialogs do not exist yet.
        QVERIFY(!Control<QPushButton>(1, D::EditColumn)->isEnabled());
        // Both buttons depend on a callback, SetCaseEditor or SetCombinationsEditor. Neither is
        // set here, so they stay disabled.
        QVERIFY(!fDialog->LoadCombButton()->isEnabled());
        QVERIFY(fDialog->Image1()->isHidden());
        QVERIFY(fDialog->ConfirmDelCheckBox()->isChecked());
    }

    void editsAreCommittedWhenTheDialogCloses() {
        Open(3);
        Show();
        TypeInto(Control<QLineEdit>(2, D::NameColumn), "Wind");
        // Return inside a name field must neither close the dialog nor add a row.
        QTest::keyClick(Control<QLineEdit>(2, D::NameColumn), Qt::Key_Return);
        QCOMPARE(Grid().Rows(), 3);
        QVERIFY(fDialog->isVisible());
        Control<QComboBox>(2, D::TypeColumn)->setFocus();
        // One key press moves the focused combo box on to the next type, stored below as 2.
        QTest::keyClick(Control<QComboBox>(2, D::TypeColumn), Qt::Key_Down);
        // The field accepts an expression and stores its result, 0.5 * 3 = 1.5.
        TypeInto(Control<TDataEdit>(2, D::ScaleColumn), "0.5*3");
        ClickBox(Control<QCheckBox>(2, D::RunColumn));
        fDialog->accept();
        QVERIFY(fDialog->isHidden());
        QCOMPARE(Cases().GetStringValue(CaseCol::Name, 1), std::string("Wind"));
        QCOMPARE(Cases().GetIntValue(CaseCol::LoadType, 1), 2);
        QCOMPARE(Cases().GetFloatValue(CaseCol::ScaleFactor, 1), 1.5);
        // The stored flag runs opposite to the box: checked (yes) is 0 and cleared (no) is 1. Case
        // 2 started at no, so one click leaves 0.
        QCOMPARE(Cases().GetIntValue(CaseCol::RunAnalysis, 1), 0);
        QVERIFY(fModel->Services.DataChanged());
        // Goes from 0 to 1 when edits are committed; the refused entry in the next test leaves it
        // at 0.
        QCOMPARE(fModel->Window.EquivalentLoads, 1);
    }

    void aRefusedScaleFactorKeepsTheDialogOpen() {
        Open(2);
        Show();
        // An expression without its second operand cannot be evaluated, so accept() reports it
        // once and stays open.
        TypeInto(Control<TDataEdit>(1, D::ScaleColumn), "2+");
        fDialog->accept();
        QVERIFY(fDialog->isVisible());
        QCOMPARE(fMessages->Texts().size(), size_t(1));
        QCOMPARE(fModel->Window.EquivalentLoads, 0);
    }

    void runHeadingMarksEveryCaseThenNone() {
        Open(3);
        Show();
        // From a mixed state the first click checks every box; the next click, with all of them
        // checked, clears them.
        ClickRunHeading();
        for (int k = 1; k <= 3; ++k)
            QVERIFY(Control<QCheckBox>(k, D::RunColumn)->isChecked());
        // Commits the rows without closing the dialog, so the table can be read between the two
        // clicks.
        fDialog->FormDeactivate();
        for (int row = 0; row < 3; ++row)
            QCOMPARE(Cases().GetIntValue(CaseCol::RunAnalysis, row), 0);
        ClickRunHeading();
        fDialog->accept();
        for (int row = 0; row < 3; ++row)
            QCOMPARE(Cases().GetIntValue(CaseCol::RunAnalysis, row), 1);
    }

    void insertAndDeleteActOnTheRowLastUsed() {
        Open(3);
        Show();
        // Focus in a row's field makes that row the one Insert and Delete act on.
        Control<QLineEdit>(2, D::NameColumn)->setFocus();
        QTest::mouseClick(fDialog->InsertButton(), Qt::LeftButton);
        QCOMPARE(Grid().Rows(), 4);
        // The new case goes in above row 2 and takes its number with an i added, which pushes C2
        // down to row 3.
        QCOMPARE(Control<QLineEdit>(2, D::NameColumn)->text(), QStringLiteral("Load Case 2i"));
        QCOMPARE(Control<QLineEdit>(3, D::NameColumn)->text(), QStringLiteral("C2"));
        QCOMPARE(fDialog->GroupBoxLoadCases()->title(), QStringLiteral("Load Cases Definition (4)"));

        // The run box leaves the focused case as it is.
        ClickBox(Control<QCheckBox>(4, D::RunColumn));
        // Answers the next question with No. The question names row 2, not row 4 whose run box was
        // just clicked, and the row stays.
        fMessages->QueueAnswer(TMessageAnswer::No);
        QTest::mouseClick(fDialog->DeleteButton(), Qt::LeftButton);
        QCOMPARE(fMessages->Texts(),
                 std::vector<std::string>{"Do you want to delete load case in row 2"});
        QCOMPARE(Grid().Rows(), 4);
        // With no answer queued this deletion goes through, and it removes the inserted case so
        // that C2 returns to row 2.
        QTest::mouseClick(fDialog->DeleteButton(), Qt::LeftButton);
        QCOMPARE(Grid().Rows(), 3);
        QCOMPARE(Control<QLineEdit>(2, D::NameColumn)->text(), QStringLiteral("C2"));
    }

    void addScrollsToTheNewCase() {
        Open(20);
        Show();
        QTest::mouseClick(fDialog->AddButton(), Qt::LeftButton);
        QCOMPARE(Grid().Rows(), 21);
        // Grid rows count from 0, so row 20 is the twenty-first case.
        QWidget* added = Grid().Control(20, D::NameColumn);
        // The whole name field has to lie within the visible part of the list, not just one edge
        // of it.
        QVERIFY(Grid().viewport()->rect().contains(added->geometry()));
        QCOMPARE(qobject_cast<QLineEdit*>(added)->text(), QStringLiteral("Load Case 21"));
    }

    void listButtonsFollowTheNumberOfCases() {
        // 200 cases is the upper limit: Add and Insert are off, and one deletion, down to 199,
        // turns both on again.
        Open(200);
        Show();
        QVERIFY(!fDialog->AddButton()->isEnabled());
        QVERIFY(!fDialog->InsertButton()->isEnabled());
        // With confirmation off, Delete acts at once and asks nothing.
        fDialog->ConfirmDelCheckBox()->setChecked(false);
        QTest::mouseClick(fDialog->DeleteButton(), Qt::LeftButton);
        QVERIFY(fDialog->AddButton()->isEnabled());
        QVERIFY(fDialog->InsertButton()->isEnabled());

        Open(0);
        Show();
        // An empty list has no row to delete or to insert above, and no cases to form an envelope
        // from.
        QVERIFY(!fDialog->DeleteButton()->isEnabled());
        QVERIFY(!fDialog->ConfirmDelCheckBox()->isEnabled());
        QVERIFY(!fDialog->InsertButton()->isEnabled());
        QVERIFY(!fDialog->Envelopes()->CalculateBox()->isEnabled());
    }

    void envelopeChoicesShowThePrintingCode() {
        Open(3);
        fModel->Model->FLEXCAP = 1;
        fModel->Model->KodeCASESEnv = 1;
        // Each digit of the code is one print choice. 1011 leaves the hundreds digit clear, and
        // that is the along-piles choice.
        fModel->Model->KodeCASESEnvPrint = 1011;
        Show();
        TEnvelopeOptionsBox& box = *fDialog->Envelopes();
        QVERIFY(box.CalculateBox()->isChecked());
        QVERIFY(box.CapElementsBox()->isChecked());
        QVERIFY(box.PileHeadsBox()->isChecked());
        QVERIFY(box.CapBox()->isChecked());
        QVERIFY(!box.AlongPilesBox()->isChecked());
        QVERIFY(box.CapElementsBox()->isVisible());
        // Hidden for this cap type but still checked, so its choice survives: the code stored
        // below keeps its last digit.
        QVERIFY(box.CapBox()->isHidden());
        QVERIFY(!box.IncrementField()->isEnabled());

        ClickBox(box.AlongPilesBox());
        // The increment applies only to printing along the piles, so its field follows that box.
        QVERIFY(box.IncrementField()->isEnabled());
        QTest::mouseClick(box.SpinUp(), Qt::LeftButton);
        QTest::mouseClick(box.SpinUp(), Qt::LeftButton);
        QCOMPARE(box.IncrementField()->Number(), 3.0);
        fDialog->accept();
        // Checking along piles adds the hundreds digit, 1011 + 100 = 1111, and the other digits
        // are unchanged.
        QCOMPARE(fModel->Model->KodeCASESEnvPrint, 1111);
        QCOMPARE(fModel->Model->KodeCASESEnvPrintInc, 3);
        QCOMPARE(fModel->Model->KodeCASESEnv, 1);

        // Unchecking the envelopes takes the print choices away.
        Open(2);
        // Open has replaced the model, so the envelope switch has to be set again before Show.
        fModel->Model->KodeCASESEnv = 1;
        Show();
        ClickBox(fDialog->Envelopes()->CalculateBox());
        QVERIFY(!fDialog->Envelopes()->PileHeadsBox()->isEnabled());
        QVERIFY(!fDialog->Envelopes()->OutputVariablesButton()->isEnabled());
        fDialog->accept();
        QCOMPARE(fModel->Model->KodeCASESEnv, 0);
    }

    void aCaseIsCommittedBeforeItsEditorOpensAndShownAfter() {
        Open(3);
        int opened = 0;
        // Runs while the edit button is being clicked. Finding "Edited" in the table proves that
        // the typed name was committed before the editor was called.
        fDialog->SetCaseEditor([&](int casenumber, const std::string& casename) {
            ++opened;
            QCOMPARE(casenumber, 2);
            QCOMPARE(casename, std::string("Edited"));
            QCOMPARE(Cases().GetStringValue(CaseCol::Name, 1), std::string("Edited"));
            // Stands in for an edit made by the case editor; the row must show this name once the
            // callback returns.
            Cases().SetStringValue(CaseCol::Name, 1, "Renamed");
        });
        Show();
        TypeInto(Control<QLineEdit>(2, D::NameColumn), "Edited");
        QVERIFY(Control<QPushButton>(2, D::EditColumn)->isEnabled());
        QTest::mouseClick(Control<QPushButton>(2, D::EditColumn), Qt::LeftButton);
        QCOMPARE(opened, 1);
        QCOMPARE(Control<QLineEdit>(2, D::NameColumn)->text(), QStringLiteral("Renamed"));
        // FocusRow counts from 1, so the edited case is still the current row.
        QCOMPARE(fDialog->List().FocusRow(), 2);
        QCOMPARE(fModel->Window.EquivalentLoads, 1);
    }

    void combinationsOpenOnceTheirDialogExists() {
        Open(2);
        // One combination makes the image beside the button visible; with none it is hidden, as
        // the first test checks.
        fModel->Model->NLCOMBS = 1;
        bool opened = false;
        // Having a callback is what enables the button. It is set before Show and called by the
        // click below.
        fDialog->SetCombinationsEditor([&] { opened = true; });
        Show();
        QVERIFY(fDialog->LoadCombButton()->isEnabled());
        QVERIFY(fDialog->Image1()->isVisible());
        QTest::mouseClick(fDialog->LoadCombButton(), Qt::LeftButton);
        QVERIFY(opened);
    }
};

QTEST_MAIN(LoadCasesDialogTest)
#include "LoadCasesDialogTest.moc"
