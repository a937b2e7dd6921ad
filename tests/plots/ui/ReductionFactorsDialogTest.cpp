/*
 * Drives the dialog registered as TDlgfactors through its named controls and checks what reaches
 * the global GroupData, the services and the message sink. The dialog fills its controls from
 * GroupData when shown and writes back when Button1 is clicked, so a test sets the model first,
 * then calls Show, then acts. Two independent radio choices end up in the single code IFA:
 * RadioButton1 gives 0, RadioButton3 with RadioButton5 gives 1, RadioButton2 with RadioButton5
 * gives 2, and RadioButton3 with RadioButton4 gives 3. Each test starts on a new model, and the
 * objects it shares with the dialog are taken down in a fixed order afterwards.
 */
#include "plots/ui/ReductionFactorsDialog.h"

#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "support/ui/StartUpDialog.h"
#include "support/ui/WindowFocus.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

// "Reduction Factors for Lateral Loads" as its command shows it, over a
// stand-in for the main window, on a new model.
class ReductionFactorsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TRecordingMainServices> fServices;
    // SetDialogParent is given this widget as a raw pointer, so the pointer must be cleared before
    // the widget is destroyed.
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<TStartUpDialog> fDialog;

    QDialog& Dialog() { return fDialog->Dialog(); }
    QDialog& Show() { return fDialog->Show(); }
    template <class T> T& Control(const char* name) { return fDialog->Control<T>(name); }
    void Click(const char* name) { fDialog->Click(name); }
    bool Checked(const char* name) { return Control<QAbstractButton>(name).isChecked(); }
    bool Enabled(const char* name) { return Control<QWidget>(name).isEnabled(); }
    TDataEdit& Field(const char* name) { return Control<TDataEdit>(name); }
    // Call this before Show, because the controls take their state from the model at that moment.
    // Code 3 is the one that makes RadioButton4 come up checked.
    void ReferenceMovement(double uy, double uz) {
        GroupData->IFA = 3;
        GroupData->IFADY = uy;
        GroupData->IFADZ = uz;
    }

private slots:
    // Runs once ahead of the first init, which asks for the dialog by its registered name.
    void initTestCase() { RegisterReductionFactorsDialog(); }

    void init() {
        fMessages = std::make_unique<TRecordingMessageSink>();
        fServices = std::make_unique<TRecordingMainServices>();
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 900, 700);
        SetDialogParent(fMain.get());
        fMain->show();
        // A failure here returns from init, and Qt Test then skips the test function instead of
        // running it without focus.
        QVERIFY(HasFocus(*fMain));
        GroupData = TGroupData::Create();
        fDialog = std::make_unique<TStartUpDialog>("TDlgfactors");
        // Drops whatever the set-up recorded, so that an empty list later means the dialog itself
        // reported nothing.
        fServices->Calls.clear();
    }

    void cleanup() {
        fDialog.reset();
        // Objects released with deleteLater wait for an event loop, and none runs here. Delivering
        // the pending deletions now lets them finish while the main widget and the model still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetDialogParent(nullptr);
        fMain.reset();
        GroupData.reset();
        fServices.reset();
        fMessages.reset();
    }

    void aNewModelGeneratesFactorsFromTheAnalysis() {
        QDialog& dialog = Show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Reduction Factors for Lateral Loads"));
        QVERIFY(Checked("RadioButton3"));
        QVERIFY(Checked("RadioButton5"));
        QVERIFY(Enabled("Panel1"));
        for (const char* name : {"DataEdit1", "DataEdit2"}) {
            QVERIFY2(!Field(name).isEnabled(), name);
            QVERIFY2(!Field(name).EditLabel()->isEnabled(), name);
            QCOMPARE(Field(name).text(), QStringLiteral("1"));
        }
        QCOMPARE(Field("DataEdit1").EditLabel()->text(), QStringLiteral("UY (in)"));
        QCOMPARE(Field("DataEdit2").EditLabel()->text(), QStringLiteral("UZ (in)"));
        QVERIFY(Checked("CheckBox1"));
        QVERIFY(Enabled("CheckBox1"));
        QVERIFY(fMain->frameGeometry().contains(dialog.frameGeometry()));
        QVERIFY(dialog.width() >= 438 && dialog.height() >= 419);
        QVERIFY(dialog.width() >= dialog.minimumSizeHint().width());

        // Accepting without a change keeps code 1 and makes no call to the services: showing the
        // dialog and clicking Button1 does not by itself mark the data as changed.
        Click("Button1");
        QVERIFY(fDialog->Closed());
        QCOMPARE(GroupData->IFA, 1);
        QVERIFY(fServices->Calls.empty());
    }

    void specifiedFactorsWithTheMovementFromTheAnalysisStoreCodeTwo() {
        Show();
        Click("RadioButton2");
        // The check box goes with generated factors and is disabled for specified ones, while
        // Panel1 stays enabled because the movement still has to be chosen.
        QVERIFY(!Enabled("CheckBox1"));
        QVERIFY(Enabled("Panel1"));
        Click("Button1");
        QCOMPARE(GroupData->IFA, 2);
        QVERIFY(fServices->DataChanged());
    }

    void aReferenceMovementIsStoredAsEntered() {
        Show();
        Click("RadioButton4");
        QVERIFY(Field("DataEdit1").isEnabled());
        QVERIFY(Field("DataEdit2").EditLabel()->isEnabled());
        TypeInto(&Field("DataEdit1"), QStringLiteral("0.5"));
        // The field evaluates an expression: "4/2" is stored as 2.0.
        TypeInto(&Field("DataEdit2"), QStringLiteral("4/2"));
        Click("Button1");
        QCOMPARE(GroupData->IFA, 3);
        QCOMPARE(GroupData->IFADY, 0.5);
        QCOMPARE(GroupData->IFADZ, 2.0);
        QVERIFY(fMessages->Texts().empty());
    }

    void ignoringTheEffectsKeepsTheLastValues() {
        ReferenceMovement(0.5, 2.0);
        // A new model holds 1 here, so 0 shows that the value is kept and not reset to the
        // default.
        GroupData->IFADIAM = 0;
        Show();
        QVERIFY(Checked("RadioButton4"));
        Click("RadioButton1");
        QVERIFY(!Enabled("Panel1"));
        QVERIFY(!Enabled("CheckBox1"));
        QVERIFY(!Field("DataEdit1").isEnabled());
        Click("Button1");
        QCOMPARE(GroupData->IFA, 0);
        QCOMPARE(GroupData->IFADY, 0.5);
        QCOMPARE(GroupData->IFADZ, 2.0);
        QCOMPARE(GroupData->IFADIAM, 0);

        // Shown again: the movement from the analysis, inside the disabled panel.
        Show();
        QVERIFY(Checked("RadioButton1"));
        // Code 0 has no room for the movement choice, so RadioButton4 is not restored even though
        // IFADY and IFADZ still hold 0.5 and 2.0.
        QVERIFY(Checked("RadioButton5"));
        QVERIFY(!Enabled("Panel1"));
    }

    void aMovementThatDoesNotReadStoresNothing() {
        ReferenceMovement(0.5, 2.0);
        Show();
        Click("RadioButton2");
        TypeInto(&Field("DataEdit1"), QStringLiteral("0.75"));
        // The first entry reads well and the second breaks off after the operator. IFADY must
        // still be 0.5 and not 0.75 afterwards, so both entries have to be read before either one
        // is stored.
        TypeInto(&Field("DataEdit2"), QStringLiteral("2*"));
        Click("Button1");
        QCOMPARE(fMessages->Texts().size(), std::size_t{1});
        QVERIFY(fMessages->Texts()[0].starts_with("Entry could not be evaluated:"));
        // The dialog stays open after the message, leaving the entry there to be corrected.
        QVERIFY(Dialog().isVisible());
        QCOMPARE(GroupData->IFA, 3);
        QCOMPARE(GroupData->IFADY, 0.5);
        QCOMPARE(GroupData->IFADZ, 2.0);
        QCOMPARE(GroupData->IFADIAM, 1);
        QVERIFY(fServices->Calls.empty());
    }

    void closingByTheTitleBarStoresNothing() {
        Show();
        Click("RadioButton2");
        Click("RadioButton4");
        ClickBox(&Control<QCheckBox>("CheckBox1"));
        // Closing the window discards the choices, unlike Button1: the model keeps code 1 and the
        // services hear nothing.
        Dialog().close();
        QVERIFY(fDialog->Closed());
        QCOMPARE(GroupData->IFA, 1);
        QCOMPARE(GroupData->IFADIAM, 1);
        QVERIFY(fServices->Calls.empty());
        // The next showing starts from the model.
        Show();
        QVERIFY(Checked("RadioButton3"));
        QVERIFY(Checked("RadioButton5"));
    }

    void anSIModelLabelsTheMovementInMetres() {
        // The units must be set before Show, since the labels are checked as they stand on
        // showing.
        GroupData->SetSIUnits(true);
        Show();
        QCOMPARE(Field("DataEdit1").EditLabel()->text(), QStringLiteral("UY (m)"));
        QCOMPARE(Field("DataEdit2").EditLabel()->text(), QStringLiteral("UZ (m)"));
    }

    void aCodeOfNoChoiceChecksNoOptionAndStaysStored() {
        // 7 lies outside the codes 0 to 3 the choices stand for. None of the first three buttons
        // may be checked, and accepting must leave the 7 alone instead of replacing it with a
        // default.
        GroupData->IFA = 7;
        Show();
        for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
            QVERIFY2(!Checked(name), name);
        QVERIFY(Checked("RadioButton5"));
        Click("Button1");
        QCOMPARE(GroupData->IFA, 7);
        QVERIFY(fServices->Calls.empty());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included at
// the end for the slots to be found.
QTEST_MAIN(ReductionFactorsDialogTest)
#include "ReductionFactorsDialogTest.moc"
