/*
 * Exercises the foundation-stiffness dialog, first alone and then opened from the load case
 * dialog. The tests follow its switches: a method radio selects the panel, a switch on that panel
 * enables the inputs, and the factor list fills the grid. accept() parses the grid and writes a
 * row count and a nested table into the case, or stores nothing if an entry is bad. The last test
 * goes through the registration of option dialogs and checks how the parent dialog reacts to the
 * stored data.
 */
#include "loading/ui/FoundStiffDialog.h"

#include "loading/CaseLoadTables.h"
#include "loading/ui/CaseOptionsDialogHarness.h"
#include "loading/ui/CaseOptionDialogs.h"
#include "loading/ui/FactorListBox.h"
#include "loading/ui/LoadDialog.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

// The foundation-stiffness options of case 2 of a model of three cases,
// shown without blocking.
class FoundStiffDialogTest : public QObject, TCaseOptionsDialogAccess<TdlgFoundStiff> {
    Q_OBJECT

    using F = TFoundStiffEditor;

private slots:
    // Dropping the harness after each test leaves nothing to carry over; every test begins with
    // its own Open().
    void cleanup() { fHarness.reset(); }

    void aCaseWithoutDataOpensOffAndTheSwitchFillsTheSeries() {
        Open();
        Show();
        QCOMPARE(fDialog->windowTitle(),
                 QStringLiteral("Foundation Stiffness Data for Load Case: 2 (C2)"));
        QVERIFY(fDialog->NonlinearRadio()->isChecked());
        QVERIFY(!fDialog->GenerateBox()->isChecked());
        QVERIFY(Shown(fDialog->NonlinearPanel()));
        QVERIFY(!Shown(fDialog->ElasticPanel()));
        // The ten rows exist while generation is off, but they are disabled and hold zeros.
        QVERIFY(!Grid()->isEnabled());
        QVERIFY(!fDialog->ComputeStiffnessBox()->isEnabled());
        QCOMPARE(Grid()->rowCount(), 10);
        QCOMPARE(Factor(9), QStringLiteral("0"));

        // The switch enables the grid and replaces the zeros with a series running from 0.1 to 1.
        ClickBox(fDialog->GenerateBox());
        QVERIFY(Grid()->isEnabled());
        QCOMPARE(Factor(0), QStringLiteral("0.1"));
        QCOMPARE(Factor(9), QStringLiteral("1"));
        QVERIFY(fDialog->ComputeStiffnessBox()->isEnabled());
        // The boxes unlock in a chain: generating enables the stiffness box, and only checking
        // that one enables the diagonal box.
        QVERIFY(!fDialog->DiagonalBox()->isEnabled());
        ClickBox(fDialog->ComputeStiffnessBox());
        QVERIFY(fDialog->DiagonalBox()->isEnabled());

        // Five points by the spin buttons, then the logarithmic series.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(fDialog->FactorList()->SpinDown(), Qt::LeftButton);
        // Each click takes one point off the end, 10 - 5 = 5, and the remaining rows keep their
        // values.
        QCOMPARE(Grid()->rowCount(), 5);
        // From the last value the grid shows: 0.69897 of the ten points, typed over.
        QCOMPARE(Factor(4), QStringLiteral("0.69897"));
        // Column 1 holds the factors. The series button scales to the last row, so that row must
        // be 1 before the click.
        Grid()->item(4, 1)->setText(QStringLiteral("1"));
        QTest::mouseClick(fDialog->FactorList()->LogarithmicButton(), Qt::LeftButton);
        // With five rows ending in 1, the first two are log10(10 * 1 / 5) = 0.30103 and log10(10 *
        // 2 / 5) = 0.60205999, shown to eight decimals without trailing zeros.
        QCOMPARE(Factor(0), QStringLiteral("0.30103"));
        QCOMPARE(Factor(1), QStringLiteral("0.60205999"));
        fDialog->accept();
        QVERIFY(fDialog->isHidden());
        // The nonlinear method stores one row for each point.
        QCOMPARE(Int(CaseCol::FoundStiffNumber), 5);
        QCOMPARE(Int(CaseCol::ComputeStiff), 1);
        QVERIFY(fModel->Services.DataChanged());
    }

    void theElasticMethodShowsItsPanelAndStoresTheTarget() {
        Open();
        Show();
        QTest::mouseClick(fDialog->ElasticRadio(), Qt::LeftButton);
        QVERIFY(Shown(fDialog->ElasticPanel()));
        // The elastic panel has its own switch, so the one for the nonlinear method disappears
        // with its panel.
        QVERIFY(!Shown(fDialog->GenerateBox()));
        QVERIFY(!fDialog->AxialForceBox()->isEnabled());
        ClickBox(fDialog->ElasticSwitchBox());
        QVERIFY(fDialog->AxialForceBox()->isEnabled());
        // Applied load is the first choice, and it needs neither a target nor a tolerance; both
        // stay disabled until target deflection is chosen.
        QVERIFY(fDialog->AppliedLoadRadio()->isChecked());
        QVERIFY(!fDialog->TargetField(F::TargetUy)->isEnabled());
        QVERIFY(!fDialog->ToleranceField()->isEnabled());
        // Relabels the factors, preselects Uy and enables only the field of the selected target.
        QTest::mouseClick(fDialog->TargetDeflectionRadio(), Qt::LeftButton);
        QCOMPARE(fDialog->FactorList()->CaptionLabel()->text(),
                 QStringLiteral("Factors of Displacement"));
        QVERIFY(fDialog->TargetRadio(F::TargetUy)->isChecked());
        QVERIFY(fDialog->TargetField(F::TargetUy)->isEnabled());
        QVERIFY(!fDialog->TargetField(F::TargetUx)->isEnabled());
        QVERIFY(fDialog->ToleranceField()->isEnabled());
        TypeInto(fDialog->TargetField(F::TargetUy), "0.5");
        fDialog->FactorList()->PointsField()->setFocus();
        TypeInto(fDialog->FactorList()->PointsField(), "3");
        // Return commits the typed number of points, and the grid follows with three rows.
        QTest::keyClick(fDialog->FactorList()->PointsField(), Qt::Key_Return);
        QCOMPARE(Grid()->rowCount(), 3);
        QTest::mouseClick(fDialog->FactorList()->ArithmeticButton(), Qt::LeftButton);
        QTest::mouseClick(fDialog->ToleranceSpin().Up, Qt::LeftButton);
        fDialog->accept();
        QVERIFY(fDialog->isHidden());
        // Three points become fifteen rows here, because this method stores its settings in the
        // same nested table as the factors.
        QCOMPARE(Int(CaseCol::FoundStiffNumber), 15);
        // Row 1 is case 2. The accessors take the column first and then the row, so the checks
        // below walk down column 0.
        const TGridTable& rows = *fModel->Cases.GetDataValue(CaseCol::FoundStiff, 1);
        QCOMPARE(rows.RowCount(), 15);
        QCOMPARE(rows.GetFloatValue(0, 3), 1.0);  // the target deflection
        QCOMPARE(rows.GetFloatValue(0, 4), 2.0);  // Uy
        QCOMPARE(rows.GetFloatValue(0, 6), 0.5);
        QCOMPARE(rows.GetFloatValue(0, 11), 6.0); // tolerance 5 stepped up
        QCOMPARE(rows.GetFloatValue(0, 12), 10.0);
    }

    void aBadFactorKeepsTheDialogOpenWithNothingStored() {
        Open();
        Show();
        ClickBox(fDialog->GenerateBox());
        // One bad cell in the third row is enough to refuse the whole series, even though the
        // other nine are valid.
        Grid()->item(2, 1)->setText(QStringLiteral("abc"));
        fDialog->accept();
        QVERIFY(fDialog->isVisible());
        QCOMPARE(fMessages->Texts().size(), size_t(1));
        QCOMPARE(fMessages->Texts()[0], std::string("'abc' is not a valid floating point value"));
        // The count is still 0 and no change is flagged, so the factors are checked before
        // anything is written.
        QCOMPARE(Int(CaseCol::FoundStiffNumber), 0);
        QVERIFY(!fModel->Services.DataChanged());
        // The refusal leaves the dialog usable: correcting the cell lets the same dialog store all
        // ten rows.
        Grid()->item(2, 1)->setText(QStringLiteral("0.5"));
        fDialog->accept();
        QVERIFY(fDialog->isHidden());
        QCOMPARE(Int(CaseCol::FoundStiffNumber), 10);
    }

    void aTwoDimensionalModelOffersThreeTargets() {
        Open(2);
        Show();
        // The target controls sit on the elastic panel, so it has to be showing before their
        // visibility means anything.
        QTest::mouseClick(fDialog->ElasticRadio(), Qt::LeftButton);
        // Compares every target with the editor's own rule for two dimensions, both those offered
        // and those left out.
        for (int target = F::TargetUx; target <= F::TargetRotZ; ++target)
            QCOMPARE(Shown(fDialog->TargetRadio(target)), F::TargetShown(target, 2));
        QVERIFY(!Shown(fDialog->TargetField(F::TargetUz)));
    }

    // Opened from the Loading for Load Case dialog through its registration.
    void theLoadCaseDialogOpensItAndDropsThePushOver() {
        Open();
        // Registers the option dialogs, which the load case dialog needs to open one from its edit
        // button.
        InstallCaseOptionDialogs(true);
        GroupData = TGroupData::Create();
        CaseTable(2, CaseCol::PushOverNumber, CaseCol::PushOverFactors, 0);
        TDlgLoad hub(MainTables(), *fModel->Model, fModel->Window);
        // The case is handed over through these two members and has to be set before show().
        hub.casenumber = 2;
        hub.casename = "C2";
        hub.show();
        hub.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hub));
        QVERIFY(hub.EditButton(TDlgLoad::FoundStiff)->isEnabled());
        bool seen = false;
        // Must be armed before the click: the click opens a modal dialog and returns only after it
        // closes, so the checks and the closing accept() run inside this callback.
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TdlgFoundStiff*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(),
                     QStringLiteral("Foundation Stiffness Data for Load Case: 2 (C2)"));
            // True while the option dialog is open and false again once the click has returned.
            QVERIFY(hub.FoundStiffExists);
            ClickBox(dialog->GenerateBox());
            // Set only after the checks above, so it shows that the callback ran and got past
            // them.
            seen = true;
            dialog->accept();
        });
        QTest::mouseClick(hub.EditButton(TDlgLoad::FoundStiff), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!hub.FoundStiffExists);
        // The option dialog has already written its ten rows, before the load case dialog itself
        // is accepted.
        QCOMPARE(Int(CaseCol::FoundStiffNumber), 10);
        QVERIFY(hub.Indicator(TDlgLoad::FoundStiff)->isVisibleTo(&hub));
        // Stored foundation stiffness rules out the push-over options, so their group is disabled.
        QVERIFY(!hub.Group(TDlgLoad::PushOver)->isEnabled());
        hub.accept();
        // The registration and GroupData live outside the harness, so cleanup() does not restore
        // them and the test does it here.
        InstallCaseOptionDialogs(false);
        GroupData.reset();
    }
};

QTEST_MAIN(FoundStiffDialogTest)
#include "FoundStiffDialogTest.moc"
