/*
 * Drives the dialog registered as TDlgSoilResponse and checks how its options travel between the
 * controls and GroupData. CheckBox1 goes to KodeSoilR and enables the group boxes, RadioButton2
 * goes to KodeLatR and enables Button1, and the count goes to NodeSoilR, held between 2 and 100.
 * Options are stored by Button3, by closing the window, and by Button1 before it opens the table
 * editor. The harness supplies the parent area and collects messages, so it is created first and
 * destroyed last.
 */
#include "plots/ui/SoilResponseDialog.h"

#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/ui/DialogInput.h"
#include "support/ui/TableFormHarness.h"
#include "support/ui/StartUpDialog.h"
#include "support/ui/WindowFocus.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

// "Soil Response" as its command shows it, over a stand-in for the main
// window that also opens the table editors, on a new model.
class SoilResponseDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TTableFormHarness> fHarness;
    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TStartUpDialog> fDialog;

    QDialog& Dialog() { return fDialog->Dialog(); }
    QDialog& Show() { return fDialog->Show(); }
    template <class T> T& Control(const char* name) { return fDialog->Control<T>(name); }
    void Click(const char* name) { fDialog->Click(name); }
    QLineEdit& Count() { return Control<QLineEdit>("EditNumberNodes"); }
    // Replaces the whole text in a single edit, so the range check sees the complete number. Typed
    // key by key, "15" would be corrected at its first digit.
    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Count().setFocus();
        Count().selectAll();
        Count().paste();
    }
    // Reads the options the dialog holds, which can differ from the text in the edit. The cast is
    // unchecked and relies on fDialog having been built for TDlgSoilResponse.
    const TSoilResponseOptions& Options() {
        return static_cast<TDlgSoilResponse&>(Dialog()).Options();
    }

private slots:
    void initTestCase() { RegisterSoilResponseDialog(); }

    void init() {
        fHarness = std::make_unique<TTableFormHarness>();
        fServices = std::make_unique<TRecordingMainServices>();
        // The harness must exist by now, as its area becomes the parent of the dialog.
        SetDialogParent(&fHarness->Area());
        GroupData = TGroupData::Create();
        fDialog = std::make_unique<TStartUpDialog>("TDlgSoilResponse");
        // Only calls made during the test itself should count in the checks on the services.
        fServices->Calls.clear();
    }

    void cleanup() {
        fDialog.reset();
        // Pending deletions are carried out while the parent area, the model and the services are
        // still there.
        FlushDeletes();
        SetDialogParent(nullptr);
        GroupData.reset();
        fServices.reset();
        fHarness.reset();
    }

    void aNewModelShowsNoFileAndClosingChangesNothing() {
        QDialog& dialog = Show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Soil Response"));
        QVERIFY(!Control<QCheckBox>("CheckBox1").isChecked());
        QCOMPARE(Count().text(), QStringLiteral("40"));
        // Both boxes stay disabled as long as CheckBox1 is off.
        QVERIFY(!Control<QGroupBox>("GroupBox1").isEnabled());
        QVERIFY(!Control<QGroupBox>("GroupBox2").isEnabled());
        QVERIFY(Control<QRadioButton>("RadioButton1").isChecked());
        QVERIFY(!Control<QGroupBox>("GroupBox3").isVisible());
        QVERIFY(!Control<QCheckBox>("CheckBox2").isVisible());
        // Placed over the main window, no text clipped.
        QVERIFY(fHarness->Area().frameGeometry().contains(dialog.frameGeometry()));
        QVERIFY(dialog.width() >= 248 && dialog.height() >= 260);
        QVERIFY(dialog.width() >= dialog.minimumSizeHint().width());
        QVERIFY(dialog.height() >= dialog.minimumSizeHint().height());

        // Button3 stores, but with nothing altered the services get no call.
        Click("Button3");
        QVERIFY(fDialog->Closed());
        QCOMPARE(GroupData->KodeSoilR, 0);
        QCOMPARE(GroupData->NodeSoilR, 40);
        QCOMPARE(GroupData->KodeLatR, 0);
        QCOMPARE(GroupData->KodeBin, 1);
        QVERIFY(fServices->Calls.empty());
    }

    void aUserDefinedLateralResponseIsStoredAndShownAgain() {
        Show();
        ClickBox(&Control<QCheckBox>("CheckBox1"));
        QVERIFY(Control<QGroupBox>("GroupBox2").isEnabled());
        // Enabling the box is not enough for Button1, which also needs RadioButton2, the
        // user-defined choice.
        QVERIFY(!Control<QPushButton>("Button1").isEnabled());
        Click("RadioButton2");
        QVERIFY(Control<QPushButton>("Button1").isEnabled());
        // Typing works here because the first digit, 6, is already within 2 to 100 and is not
        // corrected on the way to 60.
        TypeInto(&Count(), QStringLiteral("60"));
        Click("Button3");
        QCOMPARE(GroupData->KodeSoilR, 1);
        QCOMPARE(GroupData->KodeLatR, 1);
        QCOMPARE(GroupData->NodeSoilR, 60);
        QVERIFY(fServices->DataChanged());

        Show();
        QVERIFY(Control<QRadioButton>("RadioButton2").isChecked());
        QVERIFY(Control<QPushButton>("Button1").isEnabled());
        QCOMPARE(Count().text(), QStringLiteral("60"));
    }

    void aKeptChoiceWithoutTheFileShowsDefaultAndStaysStored() {
        // These codes are set while KodeSoilR is still 0. The dialog then shows the default
        // button, yet storing must not write that default over the kept 1.
        GroupData->KodeLatR = 1;
        GroupData->KodeAxiR = 1;
        GroupData->NodeSoilR = 250;
        QDialog& dialog = Show();
        QVERIFY(Control<QRadioButton>("RadioButton1").isChecked());
        QVERIFY(!Control<QGroupBox>("GroupBox2").isEnabled());
        // A stored 250 is cut to the upper limit on showing. Closing then writes 100 back, which
        // is why the services are told of a change although no control was touched.
        QCOMPARE(Count().text(), QStringLiteral("100"));
        // The title bar's close button stores as "Close" does.
        dialog.close();
        QVERIFY(fDialog->Closed());
        QCOMPARE(GroupData->KodeLatR, 1);
        QCOMPARE(GroupData->KodeAxiR, 1);
        QCOMPARE(GroupData->NodeSoilR, 100);
        QVERIFY(fServices->DataChanged());
    }

    void theCountIsBroughtIntoRangeAsItIsTyped() {
        Show();
        ClickBox(&Control<QCheckBox>("CheckBox1"));
        Paste(QStringLiteral("75"));
        QCOMPARE(Count().text(), QStringLiteral("75"));
        // Values outside the range go to the nearer end: 0 becomes 2 and 150 becomes 100.
        Paste(QStringLiteral("0"));
        QCOMPARE(Count().text(), QStringLiteral("2"));
        Paste(QStringLiteral("150"));
        QCOMPARE(Count().text(), QStringLiteral("100"));
        // The first digit of "15" is below the range already.
        TypeInto(&Count(), QStringLiteral("1"));
        QCOMPARE(Count().text(), QStringLiteral("2"));

        // 33 is neither end of the range, so finding it again below proves that the last valid
        // count was kept.
        Paste(QStringLiteral("33"));
        TypeInto(&Count(), QStringLiteral("-"));
        // The list holds exactly one message: the corrections above were made silently, and only
        // text that is no integer is reported. That text stays in the edit.
        QCOMPARE(fHarness->Messages(), QStringList{QStringLiteral("'-' is not a valid integer value")});
        QCOMPARE(Count().text(), QStringLiteral("-"));
        QCOMPARE(Options().Increments(), 33);
        // An arrow steps from the count kept.
        Click("UpDownNumberNodesUp");
        // 33 + 1 gives 34, and the invalid "-" is replaced by a number again.
        QCOMPARE(Count().text(), QStringLiteral("34"));
        Click("Button3");
        QCOMPARE(GroupData->NodeSoilR, 34);
    }

    void theArrowsStopAtTheEnds() {
        Show();
        ClickBox(&Control<QCheckBox>("CheckBox1"));
        Paste(QStringLiteral("100"));
        Click("UpDownNumberNodesUp");
        // At 100 the upper arrow has no effect, and at 2 the lower one has none. Neither raises a
        // message.
        QCOMPARE(Count().text(), QStringLiteral("100"));
        Click("UpDownNumberNodesDown");
        QCOMPARE(Count().text(), QStringLiteral("99"));
        Paste(QStringLiteral("2"));
        Click("UpDownNumberNodesDown");
        QCOMPARE(Count().text(), QStringLiteral("2"));
        QVERIFY(fHarness->Messages().isEmpty());
    }

    void setStoresTheOptionsThenOpensTheLateralDisplacements() {
        Show();
        ClickBox(&Control<QCheckBox>("CheckBox1"));
        Click("RadioButton2");
        QString caption;
        int stored = 0;
        // Has to be set up before the click, because Click does not return until the modal editor
        // is closed. The lambda writes to the locals above by reference while the click is still
        // in progress.
        WhenModal([&](QWidget* modal) {
            caption = modal->windowTitle();
            // Taken while the editor is open: 1 + 1 = 2 shows that both codes were stored before
            // it appeared. Reading them after the click would not prove that order.
            stored = GroupData->KodeSoilR + GroupData->KodeLatR;
            modal->close();
        });
        Click("Button1");
        QCOMPARE(caption.trimmed(), QStringLiteral("Displacements for Lateral Soil Response"));
        QCOMPARE(stored, 2);
        // Closing the editor returns to this dialog, which remains open.
        QVERIFY(Dialog().isVisible());
    }
};

QTEST_MAIN(SoilResponseDialogTest)
#include "SoilResponseDialogTest.moc"
