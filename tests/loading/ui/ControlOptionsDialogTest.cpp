/*
 * Drives TDlgOptions through real clicks and keystrokes and checks what reaches the case,
 * combination and default tables. Open builds a fresh model and a dialog on its tables, Show
 * activates the window, and the test then types, calls accept() and reads the model back. Table
 * values set between Open and Show still appear in the dialog, so a test prepares its data there.
 * The mode passed to Open decides whether one load case or the program defaults are edited.
 */
#include "loading/ui/ControlOptionsDialog.h"

#include "loading/LoadCaseListFixture.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

// The Control Options dialog over a model of three cases and two
// combinations, shown without blocking.
class ControlOptionsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TLoadCaseModel> fModel;
    // Declared after fModel, so implicit destruction also removes the dialog before the tables it
    // was built on.
    std::unique_ptr<TDlgOptions> fDialog;
    std::unique_ptr<TRecordingMessageSink> fMessages;

    // Both old objects are reset first, because assigning make_unique directly would build the new
    // model while the old one still lives.
    void Open(const TControlOptionsMode& mode) {
        fDialog.reset();
        fModel.reset();
        fModel = std::make_unique<TLoadCaseModel>();
        fModel->MakeCases(3);
        fModel->Combs.SetRowCount(2);
        fDialog = std::make_unique<TDlgOptions>(fModel->Cases, fModel->Combs, fModel->Window, mode);
    }
    void Show() {
        fDialog->show();
        // Focus and key events need an active window, so the test waits for activation before it
        // types.
        fDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fDialog.get()));
    }
    // k counts from 1 as in the window title, while table rows count from 0: Case(2) is row 1.
    static TControlOptionsMode Case(int k) {
        TControlOptionsMode mode;
        mode.loadcase = k;
        mode.casename = "C" + std::to_string(k);
        return mode;
    }
    TDataEdit* Field(int option) { return fDialog->Field(option); }
    TGridTable& Cases() { return fModel->Cases; }

private slots:
    void init() { fMessages = std::make_unique<TRecordingMessageSink>(); }
    void cleanup() {
        fDialog.reset();
        fModel.reset();
        fMessages.reset();
    }

    void aCaseShowsItsOptionsWithTheDefaultsAsTips() {
        Open(Case(2));
        // 500 differs from the default of 100, so the field proves that it shows the case's own
        // value while the tip shows the default.
        Cases().SetIntValue(CaseCol::MaxIterGroup, 1, 500);
        Cases().SetIntValue(CaseCol::ConType, 1, 0);
        Show();
        namespace O = ControlOption;
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Control Options for Load Case: 2 (C2)"));
        QCOMPARE(Field(O::MaxIterGroup)->Number(), 500.0);
        QCOMPARE(Field(O::MaxIterGroup)->toolTip(), QStringLiteral("Default:100"));
        QCOMPARE(fDialog->CheckOption(O::AxialPiles)->toolTip(), QStringLiteral("Default: no"));
        QCOMPARE(Field(O::TolPileDeflection)->EditLabel()->text(),
                 QStringLiteral("Tolerance of Pile Deflection (in)"));
        // Only the start is compared; the text after the comma is left open.
        QVERIFY(Field(O::NumProcs)->EditLabel()->text().startsWith("Number of Processors (nmax,"));
        QVERIFY(fDialog->DefaultButton()->isVisible());
        QVERIFY(fDialog->AllCases()->isVisible());
        QVERIFY(fDialog->CheckOption(O::AdjustEI)->isHidden());
        for (int option = 0; option < O::Count; ++option)
            QVERIFY(fDialog->MarkBox(option)->isChecked());

        // The cap tolerances go with the absolute criteria.
        QVERIFY(!Field(O::TolCapDeflection)->isEnabled());
        QVERIFY(!Field(O::TolCapRotation)->isEnabled());
        // ConType was stored as 0, so this click turns it on, enables both cap tolerances and is
        // stored as 1 below.
        ClickBox(fDialog->CheckOption(O::ConType));
        QVERIFY(Field(O::TolCapDeflection)->isEnabled());
        QVERIFY(Field(O::TolCapRotation)->isEnabled());

        // An integer option drops the fraction: 3.7 is stored as 3, not rounded to 4. The
        // real-valued tolerance keeps 0.002.
        TypeInto(Field(O::NumProcs), "3.7");
        TypeInto(Field(O::TolEquilibrium), "0.002");
        fDialog->accept();
        QVERIFY(fDialog->isHidden());
        QCOMPARE(Cases().GetIntValue(CaseCol::NumProcs, 1), 3);
        QCOMPARE(Cases().GetFloatValue(CaseCol::TolEquilibrium, 1), 0.002);
        QCOMPARE(Cases().GetIntValue(CaseCol::ConType, 1), 1);
        // An untouched field writes back the case's 500 and does not fall to the default.
        QCOMPARE(Cases().GetIntValue(CaseCol::MaxIterGroup, 1), 500);
        QVERIFY(fModel->Services.DataChanged());
    }

    void aRefusedEntryStoresNothing() {
        Open(Case(1));
        Show();
        namespace O = ControlOption;
        // A valid entry beside the refused one shows that accept() is all or nothing: row 0 must
        // still hold 100, not 50.
        TypeInto(Field(O::MaxIterPile), "50");
        // Typed over the value shown (1), "-5" subtracts.
        TypeInto(Field(O::NumProcs), "-5");
        // 1 - 5 gives -4, which is refused with one message, and the dialog stays open.
        fDialog->accept();
        QVERIFY(fDialog->isVisible());
        QCOMPARE(fMessages->Texts().size(), size_t(1));
        QCOMPARE(Cases().GetIntValue(CaseCol::MaxIterPile, 0), 100);
        QVERIFY(!fModel->Services.DataChanged());
    }

    void theDefaultsModeEditsTheProgramDefaults() {
        TControlOptionsMode mode;
        mode.defvalues = true;
        Open(mode);
        Show();
        namespace O = ControlOption;
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Default Control Options"));
        // The fields are the defaults themselves here, so there is no button to restore them and
        // no tip naming them.
        QVERIFY(fDialog->DefaultButton()->isHidden());
        QVERIFY(Field(O::MaxIterGroup)->toolTip().isEmpty());
        // Stays unmarked during the copy below, to separate what copying writes from what accept()
        // writes.
        TypeInto(Field(O::TolPileDeflection), "0.01");

        // Only the marked option is copied, and it becomes a default.
        QTest::mouseClick(fDialog->UnmarkAllButton(), Qt::LeftButton);
        ClickBox(fDialog->MarkBox(O::MaxIterGroup));
        TypeInto(Field(O::MaxIterGroup), "80");
        // Copies at once, without accept(), into the cases and the combinations alike.
        QTest::mouseClick(fDialog->AllCases(), Qt::LeftButton);
        QCOMPARE(fMessages->Texts(), std::vector<std::string>{"Marked Values were copied.\r"});
        for (int row = 0; row < 3; ++row)
            QCOMPARE(Cases().GetIntValue(CaseCol::MaxIterGroup, row), 80);
        QCOMPARE(Cases().GetFloatValue(CaseCol::TolPileDeflection, 0), 0.0001);
        QCOMPARE(fModel->Combs.GetIntValue(CombCol::MaxIterGroup, 1), 80);
        // The flag is set for the copied option alone; the unmarked pile tolerance stays without
        // one.
        QVERIFY(fModel->Window.Marks.DefMAXFDB);
        QVERIFY(!fModel->Window.Marks.DefTOLPB);

        // Marks do not limit accept(): the unmarked 0.01 is stored as well.
        fDialog->accept();
        QCOMPARE(fModel->Window.Defaults.DefTOLP, 0.01);
        // The same tolerance converted from inches to metres: 0.01 * 0.0254 = 0.000254.
        QCOMPARE(fModel->Window.Defaults.DefTOLPSI, 0.000254);
        QCOMPARE(fModel->Window.Defaults.DefMAXFD, 80);

        // accept() only hides the dialog; fDialog still owns it, so its buttons can be clicked
        // further.
        QTest::mouseClick(fDialog->MarkAllButton(), Qt::LeftButton);
        QVERIFY(fDialog->MarkBox(O::TolPileDeflection)->isChecked());
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(ControlOptionsDialogTest)
#include "ControlOptionsDialogTest.moc"
