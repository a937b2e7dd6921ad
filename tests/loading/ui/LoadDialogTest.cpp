/*
 * Drives the load-case dialog with simulated clicks and keys and compares its widgets with the
 * cells of the case table behind it. A test builds model and dialog with Open, writes the cells it
 * needs and then calls Show, so that the dialog comes up with the prepared values. Accepting the
 * dialog, or pressing a button that opens a further one, brings the entries back to the table,
 * where Int reads them. A further dialog blocks the click that opened it, so a handler is queued
 * with WhenModal beforehand and sets a flag to prove that it ran.
 */
#include "loading/ui/LoadDialog.h"

#include "loading/CaseLoadTables.h"
#include "loading/LoadCaseListFixture.h"
#include "loading/ui/ControlOptionsDialog.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "loading/ui/PrintChoicesBox.h"
#include "loads/ui/CapLoadsDialog.h"
#include "loads/ui/DispLoadDialog.h"
#include "loads/ui/PileLoadsDialog.h"
#include "support/FakeDialogs.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "tables/ui/DataEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

// The Loading for Load Case dialog of case 2 of a model of four cases (see
// TLoadCaseModel: case k has one concentrated load Fx = k), shown without
// blocking; the dialogs it opens are modal.
class LoadDialogTest : public QObject {
    Q_OBJECT

    using D = TDlgLoad;
    std::unique_ptr<TLoadCaseModel> fModel;
    // Declared after the model, so that it is destroyed first: the dialog is built over the
    // model's objects.
    std::unique_ptr<TDlgLoad> fDialog;
    std::unique_ptr<TRecordingMessageSink> fMessages;

    // Builds the dialog but leaves it hidden, which gives a test room to change cells before Show.
    // Case numbers count from 1, and the name follows from the number: 2 gives "C2". A test may
    // call this twice to compare two models.
    void Open(int cases, int casenumber = 2, int FLEXCAP = 0) {
        // The old dialog has to go before the model it was built over; the other order would leave
        // it working on destroyed objects for a moment.
        fDialog.reset();
        fModel.reset();
        fModel = std::make_unique<TLoadCaseModel>();
        fModel->MakeCases(cases);
        fModel->Model->FLEXCAP = FLEXCAP;
        fDialog = std::make_unique<TDlgLoad>(MainTables(), *fModel->Model, fModel->Window);
        fDialog->casenumber = casenumber;
        fDialog->casename = "C" + std::to_string(casenumber);
    }
    // Keyboard focus needs an active window, so this waits for activation instead of just showing.
    // A failed check here returns from Show alone; the calling test carries on.
    void Show() {
        fDialog->show();
        fDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fDialog.get()));
    }
    TGridTable& Cases() { return fModel->Cases; }
    // Takes a case number counted from 1 and turns it into a row counted from 0: Int(column, 2)
    // reads row 1. Direct calls on Cases() in the tests use the row, so there case 2 appears as 1.
    int Int(int column, int k) { return Cases().GetIntValue(column, k - 1); }
    // Asks whether the widget would show if the dialog did, so the answer does not depend on the
    // dialog's own visibility; a hidden group hides its children here too.
    bool Shown(QWidget* w) { return w->isVisibleTo(fDialog.get()); }

private slots:
    void init() { fMessages = std::make_unique<TRecordingMessageSink>(); }
    // Runs after a failed test as well. The dialog goes first, then its model, and the message
    // sink last, so that it is still there while the other two are destroyed.
    void cleanup() {
        fDialog.reset();
        fModel.reset();
        fMessages.reset();
    }

    // The stored cyclic flag runs against the box: checking the box stores 0. The cycles field can
    // be edited while the box is checked, and takes an expression, so "4*2" is stored as 8.
    void aNewCaseShowsOneCycleAndStoresIt() {
        Open(4);
        fModel->Window.InitLoadCaseValues(1);
        Show();
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Loading for Load Case: 2 (C2)"));
        QVERIFY(!fDialog->CheckBoxCyclic()->isChecked());
        QCOMPARE(fDialog->deRCYCL()->Number(), 1.0);
        QVERIFY(!fDialog->deRCYCL()->isEnabled());
        ClickBox(fDialog->CheckBoxCyclic());
        QVERIFY(fDialog->deRCYCL()->isEnabled());
        TypeInto(fDialog->deRCYCL(), "4*2");
        fDialog->accept();
        QVERIFY(fDialog->isHidden());
        QCOMPARE(Int(CaseCol::Cyclic, 2), 0);
        QCOMPARE(Int(CaseCol::NumberCycles, 2), 8);
        QVERIFY(fModel->Services.DataChanged());
    }

    // Accepting is all or nothing: a valid printing choice is made before the bad number, and
    // neither reaches the table.
    void aRefusedEntryKeepsTheDialogOpenAndStoresNothing() {
        Open(4);
        // A stored 0 means cyclic, which makes the cycles field available for typing.
        Cases().SetIntValue(CaseCol::Cyclic, 1, 0);
        Cases().SetIntValue(CaseCol::NumberCycles, 1, 5);
        Show();
        ClickBox(fDialog->PrintBox()->PileHeadsBox());
        // An expression that breaks off after its operator has no value, so accept reports one
        // message and leaves the dialog open.
        TypeInto(fDialog->deRCYCL(), "2+");
        fDialog->accept();
        QVERIFY(fDialog->isVisible());
        QCOMPARE(fMessages->Texts().size(), size_t(1));
        QCOMPARE(Int(CaseCol::NumberCycles, 2), 5);
        // The pile heads box was clicked, yet the code is unchanged: the refusal also holds back
        // entries that were fine by themselves.
        QCOMPARE(Int(CaseCol::PrintingCode, 2), 1);
        QVERIFY(!fModel->Services.DataChanged());
    }

    // With a flexible cap the cap box is hidden but still takes part in the printing code. The
    // stored 1 keeps it checked, and choosing the output along the piles adds 100, giving 101;
    // dropping the hidden box would lose the 1.
    void printingChoicesAndTheHiddenCapDigit() {
        Open(4, 2, 1);
        Cases().SetIntValue(CaseCol::PrintingCode, 1, 1);
        Show();
        TPrintChoicesBox& print = *fDialog->PrintBox();
        QVERIFY(!Shown(print.CapBox()));
        QVERIFY(Shown(print.CapElementsBox()));
        QVERIFY(print.CapBox()->isChecked());
        QVERIFY(!print.PileHeadsBox()->isChecked());
        QVERIFY(!print.IncrementField()->isEnabled());
        ClickBox(print.AlongPilesBox());
        QVERIFY(print.IncrementField()->isEnabled());
        // The increment can be changed once the box for output along the piles is checked; two
        // steps up end at 3.
        QTest::mouseClick(print.SpinUp(), Qt::LeftButton);
        QTest::mouseClick(print.SpinUp(), Qt::LeftButton);
        fDialog->accept();
        QCOMPARE(Int(CaseCol::PrintingCode, 2), 101);
        QCOMPARE(Int(CaseCol::PrintingIncrement, 2), 3);
    }

    // FLEXCAP decides which load groups are offered: 0 shows the groups for loads at the cap, 1
    // those for nodes, plates and beams. The two sets are checked both ways, so a group left over
    // from the other kind is noticed.
    void theGroupsFollowTheCapKind() {
        Open(4);
        Show();
        for (D::TGroup group : {D::DispLoadsAtCap, D::PushOver, D::FoundStiff})
            QVERIFY(Shown(fDialog->Group(group)));
        for (D::TGroup group :
             {D::DispAtNodes, D::ConcLoadsAtNodes, D::PlateLoads, D::BeamLoads, D::BeamConcLoads})
            QVERIFY(!Shown(fDialog->Group(group)));
        QVERIFY(Shown(fDialog->PrintBox()->CapBox()));
        // Copied out now because the next Open destroys this dialog. The first group of the
        // flexible kind must later stand at the same place, leaving no gap.
        const QPoint rigidPlace = fDialog->Group(D::DispLoadsAtCap)->pos();

        Open(4, 2, 1);
        Show();
        for (D::TGroup group : {D::DispLoadsAtCap, D::PushOver, D::FoundStiff})
            QVERIFY(!Shown(fDialog->Group(group)));
        for (D::TGroup group :
             {D::DispAtNodes, D::ConcLoadsAtNodes, D::PlateLoads, D::BeamLoads, D::BeamConcLoads})
            QVERIFY(Shown(fDialog->Group(group)));
        QCOMPARE(fDialog->Group(D::DispAtNodes)->pos(), rigidPlace);
    }

    void indicatorsShowWhatTheCaseHolds() {
        Open(4);
        CaseTable(2, CaseCol::DistLoadNumber, CaseCol::DistLoads, 2);
        // Just the count is written, without any factors, so the indicator has to follow the count
        // column.
        Cases().SetIntValue(CaseCol::PushOverNumber, 1, 9);
        Show();
        QVERIFY(Shown(fDialog->Indicator(D::ConcLoadsAtCap)));
        QVERIFY(Shown(fDialog->Indicator(D::DistLoads)));
        QVERIFY(Shown(fDialog->Indicator(D::PushOver)));
        QVERIFY(!Shown(fDialog->Indicator(D::SoilMovement)));
        QVERIFY(!Shown(fDialog->Indicator(D::FoundStiff)));
        // Push-over points keep the foundation stiffness away.
        QVERIFY(!fDialog->Group(D::FoundStiff)->isEnabled());
        // The exclusion works one way at a time: the group that holds the data stays open for
        // editing, or the points could not be removed again.
        QVERIFY(fDialog->Group(D::PushOver)->isEnabled());
        QVERIFY(!fDialog->Indicator(D::ConcLoadsAtCap)->pixmap().isNull());
    }

    // Leaving out the dialog's own case shifts the list: index 0 is case 1, but index 1 is case 3.
    // casenumbercopy has to undo that shift, as index + 1 would give case 2 here.
    void copyListSkipsThisCaseAndCopyTakesTheSource() {
        Open(4);
        Show();
        QComboBox& list = *fDialog->CopyList();
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.itemText(0), QStringLiteral("Case 1,C1"));
        QCOMPARE(list.itemText(1), QStringLiteral("Case 3,C3"));
        // Nothing is chosen at first, so the copy button stays disabled until there is a source.
        QCOMPARE(list.currentIndex(), -1);
        QCOMPARE(list.placeholderText(), QStringLiteral("Select"));
        QVERIFY(!fDialog->CopyButton()->isEnabled());
        // Written to case 3 (row 2) after the dialog is shown, so the copy must read the table at
        // the time of the click.
        Cases().SetIntValue(CaseCol::SpecifiedDisp, 2, 1);

        list.setFocus();
        // From no selection the first key press goes to index 0 and the second to index 1.
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.currentIndex(), 1);
        QCOMPARE(fDialog->casenumbercopy(), 3);
        QVERIFY(fDialog->CopyButton()->isEnabled());
        QTest::mouseClick(fDialog->CopyButton(), Qt::LeftButton);
        QCOMPARE(Cases().GetStringValue(CaseCol::Name, 1), std::string("C3"));
        QCOMPARE(fModel->Fx(2), 3.0);
        QVERIFY(fModel->Services.DataChanged());
        // The source's specified displacements come with it, unconverted.
        QVERIFY(fDialog->DFCheck()->isChecked());
        QVERIFY(!fDialog->Group(D::ConcLoadsAtCap)->isEnabled());
        QVERIFY(!fDialog->Group(D::FoundStiff)->isEnabled());
        // Clicking the switch would have turned the loads into displacements and set this count to
        // 0; a copy leaves it at 1.
        QCOMPARE(Int(CaseCol::ConcLoadNumber, 2), 1);
        // The caption keeps the name shown at activation.
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Loading for Load Case: 2 (C2)"));

        // A model with a single case has no other case to copy from, so the list is empty.
        Open(1, 1);
        Show();
        QCOMPARE(fDialog->CopyList()->count(), 0);
        QVERIFY(!fDialog->CopyButton()->isEnabled());
    }

    // The dialog commits its entries before it opens another one and reads the case again
    // afterwards. Otherwise the inner dialog would work on old values, or its changes would be
    // overwritten by what the outer fields still show.
    void afterADialogItOpenedTheCaseIsShownAgain() {
        Open(4);
        Show();
        fDialog->CopyList()->setFocus();
        QTest::keyClick(fDialog->CopyList(), Qt::Key_Down);
        ClickBox(fDialog->CheckBoxCyclic());
        bool seen = false;
        // Queued before the click, since the click does not return until the modal dialog closes.
        // A failed check inside the handler leaves just the handler, which is why the test looks
        // at the flag later.
        WhenModal([&](QWidget* modal) {
            auto* variables = qobject_cast<TDlgOutputVariables*>(modal);
            QVERIFY(variables);
            QCOMPARE(variables->parentWidget(), fDialog.get());
            QCOMPARE(variables->windowTitle(),
                     QStringLiteral("Output Variables for Load Case: 2 (C2)"));
            QVERIFY(fDialog->OutputVarExists);
            // Committed before the dialog opened.
            QCOMPARE(Int(CaseCol::Cyclic, 2), 0);
            // Changes the table behind the outer dialog; the 12 can appear in its field only if
            // the case is read again.
            Cases().SetIntValue(CaseCol::NumberCycles, 1, 12);
            seen = true;
            variables->accept();
        });
        QTest::mouseClick(fDialog->OutputVariablesButton(), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!fDialog->OutputVarExists);
        QCOMPARE(fDialog->deRCYCL()->Number(), 12.0);
        // Filling the list again must replace its entries, not add to them, and must keep the
        // source chosen before: three entries, index 0.
        QCOMPARE(fDialog->CopyList()->count(), 3);
        QCOMPARE(fDialog->CopyList()->currentIndex(), 0);
        QVERIFY(fDialog->CopyButton()->isEnabled());
    }

    // The exists flag is true while the options dialog is open and false again once it has closed.
    void analysisOptionsOpenForTheCase() {
        Open(4);
        Show();
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            auto* options = qobject_cast<TDlgOptions*>(modal);
            QVERIFY(options);
            QCOMPARE(options->windowTitle(),
                     QStringLiteral("Control Options for Load Case: 2 (C2)"));
            QVERIFY(fDialog->OptionsExists);
            seen = true;
            options->accept();
        });
        QTest::mouseClick(fDialog->EditButton(D::AnalysisOptions), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!fDialog->OptionsExists);
    }

    // Switching on moves the concentrated loads into the displacement record and sets their count
    // to 0; switching off brings them back. Columns 1 and 6 of the load row go to columns 9 and 18
    // of the record, so 10 and 5 must turn up there.
    void specifiedDisplacementsSwitchConvertsTheLoads() {
        Open(4);
        TGridTable& loads = CaseTable(2, CaseCol::ConcLoadNumber, CaseCol::ConcLoads, 1);
        loads.SetFloatValue(0, 0, 0.0);
        loads.SetFloatValue(1, 0, 10.0);
        loads.SetFloatValue(6, 0, 5.0);
        // Four stiffness points, to show that specified displacements push the stiffness aside as
        // well.
        CaseTable(2, CaseCol::FoundStiffNumber, CaseCol::FoundStiff, 4);
        Show();
        QVERIFY(!fDialog->DFCheck()->isChecked());
        QVERIFY(!fDialog->EditButton(D::DispLoadsAtCap)->isEnabled());
        QVERIFY(Shown(fDialog->Indicator(D::FoundStiff)));

        ClickBox(fDialog->DFCheck());
        QVERIFY(fModel->Services.DataChanged());
        QCOMPARE(Int(CaseCol::SpecifiedDisp, 2), 1);
        QCOMPARE(Int(CaseCol::ConcLoadNumber, 2), 0);
        const TGridTable& record = *Cases().GetDataValue(CaseCol::DispLoads, 1);
        QCOMPARE(record.GetFloatValue(9, 0), 10.0);
        QCOMPARE(record.GetFloatValue(18, 0), 5.0);
        QVERIFY(!fDialog->Group(D::ConcLoadsAtCap)->isEnabled());
        QVERIFY(!Shown(fDialog->Indicator(D::ConcLoadsAtCap)));
        QVERIFY(fDialog->EditButton(D::DispLoadsAtCap)->isEnabled());
        QVERIFY(!fDialog->Group(D::FoundStiff)->isEnabled());
        QVERIFY(!Shown(fDialog->Indicator(D::FoundStiff)));

        ClickBox(fDialog->DFCheck());
        QCOMPARE(Int(CaseCol::ConcLoadNumber, 2), 1);
        // The reference taken at the start is still used, so the switch has to keep the same table
        // object for the loads.
        QCOMPARE(loads.GetFloatValue(1, 0), 10.0);
        QVERIFY(Shown(fDialog->Indicator(D::ConcLoadsAtCap)));
        QVERIFY(fDialog->Group(D::ConcLoadsAtCap)->isEnabled());

        // Closed while switched on: no concentrated loads, no stiffness.
        ClickBox(fDialog->DFCheck());
        fDialog->accept();
        QCOMPARE(Int(CaseCol::ConcLoadNumber, 2), 0);
        QCOMPARE(Int(CaseCol::FoundStiffNumber, 2), 0);
        QCOMPARE(Cases().GetDataValue(CaseCol::FoundStiff, 1)->RowCount(), 0);
    }

    void capLoadsOpenTheirWindows() {
        Open(4);
        // The button for concentrated loads is available while specified displacements are off, so
        // the test sets that itself.
        Cases().SetIntValue(CaseCol::SpecifiedDisp, 1, 0);
        Show();
        // The handler adds one load, so the result is compared with the count at the start, not
        // with a fixed number.
        const int loads = Int(CaseCol::ConcLoadNumber, 2);
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            auto* window = qobject_cast<TDlgLoadCap*>(modal);
            QVERIFY(window);
            QCOMPARE(window->windowTitle(),
                     QStringLiteral("Concentrated Loads at Pile Cap for Load Case: 2 (C2)"));
            QVERIFY(fDialog->ConcLoadExists);
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("AddButton")),
                              Qt::LeftButton);
            seen = true;
            window->close();
        });
        QTest::mouseClick(fDialog->EditButton(D::ConcLoadsAtCap), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(Int(CaseCol::ConcLoadNumber, 2), loads + 1);
        QVERIFY(Shown(fDialog->Indicator(D::ConcLoadsAtCap)));
        QVERIFY(!fDialog->ConcLoadExists);

        // The record's window gets the row it edits.
        ClickBox(fDialog->DFCheck());
        QVERIFY(fDialog->EditButton(D::DispLoadsAtCap)->isEnabled());
        // Takes away the record's row after the switch made it, so that the button has to create
        // it again before the window opens.
        Cases().GetDataValue(CaseCol::DispLoads, 1)->SetRowCount(0);
        // Reset for the second handler; a flag left true from the first window would hide that the
        // second never came.
        seen = false;
        WhenModal([&](QWidget* modal) {
            auto* window = qobject_cast<TDlgDispLoad*>(modal);
            QVERIFY(window);
            QCOMPARE(Cases().GetDataValue(CaseCol::DispLoads, 1)->RowCount(), 1);
            QVERIFY(fDialog->DispLoadExists);
            seen = true;
            window->close();
        });
        QTest::mouseClick(fDialog->EditButton(D::DispLoadsAtCap), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!fDialog->DispLoadExists);
    }

    // The rows decide: three rows without a matching count make the count 3, and a table without
    // rows leaves it at 0. No handler is queued, because these clicks open no modal window here.
    void flexibleCapEditorsMakeCountAndRowsAgree() {
        Open(4, 2, 1);
        Cases().GetDataValue(CaseCol::BeamLoads, 1)->SetRowCount(3);
        Show();
        QTest::mouseClick(fDialog->EditButton(D::BeamLoads), Qt::LeftButton);
        QCOMPARE(Int(CaseCol::BeamLoadNumber, 2), 3);
        QVERIFY(Shown(fDialog->Indicator(D::BeamLoads)));
        QTest::mouseClick(fDialog->EditButton(D::DispAtNodes), Qt::LeftButton);
        QCOMPARE(Int(CaseCol::NodalDispNumber, 2), 0);
    }

    void distributedLoadsOpenTheirWindow() {
        Open(4);
        Show();
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            auto* window = qobject_cast<TdlgDistLoad*>(modal);
            QVERIFY(window);
            QCOMPARE(window->casenumber, 2);
            QVERIFY(fDialog->DistLoadExists);
            seen = true;
            window->close();
        });
        QTest::mouseClick(fDialog->EditButton(D::DistLoads), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!fDialog->DistLoadExists);
    }

    // Both buttons depend on a dialog being registered under its name; without one they are
    // disabled. The fake factories stand in for the real dialogs and record what they are given.
    void stiffnessAndPushOverOpenTheirRegisteredDialogs() {
        Open(4);
        Show();
        QVERIFY(!fDialog->EditButton(D::FoundStiff)->isEnabled());
        QVERIFY(!fDialog->EditButton(D::PushOver)->isEnabled());

        // Declared before the factories that are given it, so it outlives them.
        std::vector<std::string> log;
        TFakeDialogFactory stiffness("TdlgFoundStiff", log);
        TFakeDialogFactory pushOver("TdlgPushOver", log);
        // A new dialog is needed after registering, and the push-over count is set to 0 because
        // points there would block the stiffness button.
        Open(4);
        Cases().SetIntValue(CaseCol::PushOverNumber, 1, 0);
        Show();
        QVERIFY(fDialog->EditButton(D::FoundStiff)->isEnabled());
        QTest::mouseClick(fDialog->EditButton(D::FoundStiff), Qt::LeftButton);
        QCOMPARE(stiffness.Made, 1);
        // std::get throws on another type, so this also checks that the case number is passed as
        // an int.
        QCOMPARE(std::get<int>(stiffness.Last->Fields.at("loadcase")), 2);
        QCOMPARE(std::get<std::string>(stiffness.Last->Fields.at("casename")), std::string("C2"));
        QVERIFY(!fDialog->FoundStiffExists);

        QTest::mouseClick(fDialog->EditButton(D::PushOver), Qt::LeftButton);
        QCOMPARE(pushOver.Made, 1);
        QVERIFY(!fDialog->PushOverExists);

        // Stiffness points keep the push-over away.
        Cases().SetIntValue(CaseCol::FoundStiffNumber, 1, 3);
        // The cell was changed behind the open dialog, so its groups are brought up to date by
        // calling the activation step directly.
        fDialog->FormActivate();
        QVERIFY(!fDialog->Group(D::PushOver)->isEnabled());
        QVERIFY(fDialog->Group(D::FoundStiff)->isEnabled());
    }
};

// The class with Q_OBJECT is defined in this source file, so the output of moc for it has to be
// included after the class.
QTEST_MAIN(LoadDialogTest)
#include "LoadDialogTest.moc"
