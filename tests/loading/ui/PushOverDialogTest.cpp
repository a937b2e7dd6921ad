/*
 * Checks the push-over dialog against the columns of case 2: opening shows the stored factors, the
 * perform box switches the list on and off, and accepting stores the result. The harness supplies
 * the model, the dialog and the short readers such as Factor, Grid and Int. As elsewhere, cells
 * are written between Open and Show.
 */
#include "loading/ui/PushOverDialog.h"

#include "loading/CaseLoadTables.h"
#include "loading/ui/CaseOptionsDialogHarness.h"
#include "loading/ui/FactorListBox.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

// The push-over options of case 2 of a model of three cases, shown without
// blocking.
class PushOverDialogTest : public QObject, TCaseOptionsDialogAccess<TdlgPushOver> {
    Q_OBJECT

    using P = TPushOverEditor;

private slots:
    // Drops model and dialog together, so that cells changed by one test do not reach the next.
    void cleanup() { fHarness.reset(); }

    // A case without factors still shows 25 rows, all zero and disabled, though the number of rows
    // can already be changed. Checking the box fills them with an even series up to 1: 1/25 =
    // 0.04, 2/25 = 0.08, and 25/25 = 1 in the last row.
    void aCaseWithoutPushOverOpensWithTwentyFiveZeros() {
        Open();
        Show();
        QCOMPARE(fDialog->windowTitle(),
                 QStringLiteral("Incremental/PushOver Data for Load Case: 2 (C2)"));
        QVERIFY(!fDialog->PerformBox()->isChecked());
        QVERIFY(!Grid()->isEnabled());
        QVERIFY(!fDialog->ConstantGroup()->isEnabled());
        QVERIFY(fDialog->FactorList()->SpinUp()->isEnabled());
        QCOMPARE(Grid()->rowCount(), 25);
        QCOMPARE(Factor(24), QStringLiteral("0"));

        ClickBox(fDialog->PerformBox());
        QVERIFY(Grid()->isEnabled());
        QVERIFY(fDialog->ConstantGroup()->isEnabled());
        QCOMPARE(Factor(0), QStringLiteral("0.04"));
        QCOMPARE(Factor(1), QStringLiteral("0.08"));
        QCOMPARE(Factor(24), QStringLiteral("1"));
        ClickBox(fDialog->ConstantBox(P::ConstSoilMove));
        fDialog->accept();
        QVERIFY(fDialog->isHidden());
        QCOMPARE(Int(CaseCol::PushOverKode), 1);
        QCOMPARE(Int(CaseCol::PushOverNumber), 25);
        QCOMPARE(Int(CaseCol::ConstantSM), 1);
        QVERIFY(fModel->Services.DataChanged());
    }

    // Both series run up to the factor in the last row, which they keep, so that row is set to 2
    // first.
    void theTwoSeriesButtonsGiveTheirOwnSeries() {
        Open();
        Show();
        ClickBox(fDialog->PerformBox());
        // Twenty steps down from the 25 rows leave five.
        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(fDialog->FactorList()->SpinDown(), Qt::LeftButton);
        QCOMPARE(Grid()->rowCount(), 5);
        Grid()->item(4, 1)->setText(QStringLiteral("2"));
        QTest::mouseClick(fDialog->FactorList()->LogarithmicButton(), Qt::LeftButton);
        // The first of five rows gives 2 × log10(10 × 1/5) = 2 × 0.30103, and the last 2 ×
        // log10(10) = 2.
        QCOMPARE(Factor(0), QStringLiteral("0.60205999"));
        QCOMPARE(Factor(4), QStringLiteral("2"));
        QTest::mouseClick(fDialog->FactorList()->ArithmeticButton(), Qt::LeftButton);
        // The even series gives 2 × 1/5 = 0.4 in the first row and 2 × 4/5 = 1.6 in the fourth.
        QCOMPARE(Factor(0), QStringLiteral("0.4"));
        QCOMPARE(Factor(3), QStringLiteral("1.6"));
    }

    void uncheckingAndClosingClearsTheCase() {
        Open();
        TGridTable& factors = CaseTable(2, CaseCol::PushOverNumber, CaseCol::PushOverFactors, 4);
        // Stores 0.5, 1, 1.5 and 2, so the third row must show 1.5.
        for (int i = 0; i < 4; ++i)
            factors.SetFloatValue(0, i, 0.5 * (i + 1));
        fModel->Cases.SetIntValue(CaseCol::PushOverKode, 1, 1);
        fModel->Cases.SetIntValue(CaseCol::ConstantUx, 1, 1);
        Show();
        QVERIFY(fDialog->PerformBox()->isChecked());
        QCOMPARE(Grid()->rowCount(), 4);
        QCOMPARE(Factor(2), QStringLiteral("1.5"));
        QVERIFY(fDialog->ConstantBox(P::ConstUx)->isChecked());
        ClickBox(fDialog->PerformBox());
        // The constant boxes are cleared at once, before anything is stored.
        QVERIFY(!fDialog->ConstantBox(P::ConstUx)->isChecked());
        fDialog->accept();
        QCOMPARE(Int(CaseCol::PushOverKode), 0);
        QCOMPARE(Int(CaseCol::PushOverNumber), 0);
        QCOMPARE(Int(CaseCol::ConstantUx), 0);
        // The count goes to 0, but the table keeps its four rows with zeros in them; code that
        // reads the factors must go by the count, not by the rows.
        QCOMPARE(factors.RowCount(), 4);
        QCOMPARE(factors.GetFloatValue(0, 3), 0.0);
    }

    // A box not shown in two dimensions must hand back the value it was loaded with, or closing
    // the dialog would wipe settings the user could not see.
    void inTwoDimensionsTheHiddenBoxesKeepTheirState() {
        Open(2);
        CaseTable(2, CaseCol::PushOverNumber, CaseCol::PushOverFactors, 2);
        // The flags stand in consecutive columns from ConstantUx on, in the order of the box
        // numbers, so column = ConstantUx + box.
        for (int column : {CaseCol::ConstantUx + P::ConstUz, CaseCol::ConstantUx + P::ConstRotX})
            fModel->Cases.SetIntValue(column, 1, 1);
        Show();
        for (int k = 0; k < P::ConstantCount; ++k)
            QCOMPARE(Shown(fDialog->ConstantBox(k)), P::ConstantShown(k, 2));
        ClickBox(fDialog->ConstantBox(P::ConstUy));
        fDialog->accept();
        QCOMPARE(Int(CaseCol::ConstantUx + P::ConstUz), 1);
        QCOMPARE(Int(CaseCol::ConstantUx + P::ConstRotX), 1);
        // This flag was not set before and stays 0, so the values are kept one by one and not set
        // as a group.
        QCOMPARE(Int(CaseCol::ConstantUx + P::ConstRotY), 0);
        QCOMPARE(Int(CaseCol::ConstantUx + P::ConstUy), 1);
    }
};

QTEST_MAIN(PushOverDialogTest)
#include "PushOverDialogTest.moc"
