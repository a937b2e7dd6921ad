/*
 * Drives the window for one case's displacements and loads with mouse clicks and key presses, then
 * compares its widgets and the nested record table behind it. Before each test init builds two
 * cases with one zeroed record, Open shows the window on case 2, and cleanup takes everything down
 * again. The tests read the record after deactivating the window, trying to close it or pressing
 * its button. Case numbers count from 1 in the window and rows from 0 in the tables, so case 2 is
 * row 1.
 */
#include "loads/ui/DispLoadDialog.h"

#include "loads/ui/CapAxesPicture.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/UserNumberFormat.h"
#include "support/ui/WindowFocus.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

// The window opened on case 2 of an English model over a shown main window.
class DispLoadDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TUserNumberFormat> fFormat;
    std::unique_ptr<QWidget> fMain;
    // Turns null by itself once the window is deleted, and deleting null does nothing, so cleanup
    // works whether or not a test closed the window.
    QPointer<TDlgDispLoad> fDialog;
    TGridTable& Cases = *MainTables().LoadCases;

    // Needs row 1 of the case table to exist, which init ensures before its first call here.
    TGridTable& Record() { return *Cases.GetDataValue(CaseCol::DispLoads, 1); }

    void Open() {
        fDialog = new TDlgDispLoad(fMain.get());
        fDialog->casenumber = 2;
        fDialog->show();
        QVERIFY(HasFocus(*fDialog));
    }
    void Click(const char* button) {
        QTest::mouseClick(fDialog->findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    }
    void Type(TDataEdit& field, const QString& text) {
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Tab);
    }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        fFormat = std::make_unique<TUserNumberFormat>('.');
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Cases.SetRowCount(2);
        Record().SetRowCount(1);
        // Columns 0 to 5 hold one integer choice per degree of freedom, the rest floats. The first
        // degree of freedom keeps its displacement in 6 and its force in 7, and the first point
        // field is column 18.
        for (int col = 0; col < 21; ++col)
            col < 6 ? Record().SetIntValue(col, 0, 0) : Record().SetFloatValue(col, 0, 0.0);
        fServices->SetDataChanged(false);
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 900, 700);
        fMain->show();
        QVERIFY(HasFocus(*fMain));
    }

    void cleanup() {
        // Teardown reverses init: the window goes before its parent, and both go before the model
        // data and the services.
        delete fDialog;
        fMain.reset();
        GroupData.reset();
        fFormat.reset();
        fMessages.reset();
        fServices.reset();
    }

    void aFreshRecordOpensWithDisplacements() {
        Open();
        QCOMPARE(fDialog->windowTitle(),
                 QStringLiteral("Specified Displacements/Loads on Pile Cap (2)"));
        for (int dof = 0; dof < TDispLoadEditor::DofCount; ++dof) {
            QVERIFY(fDialog->DisplacementOption(dof)->isChecked());
            QVERIFY(fDialog->DisplacementField(dof)->isEnabled());
            QCOMPARE(fDialog->DisplacementField(dof)->text(), QStringLiteral("0"));
            QVERIFY(!fDialog->ForceField(dof)->isEnabled());
        }
        QCOMPARE(fDialog->DisplacementOption(0)->objectName(), QStringLiteral("RadioButton1"));
        QCOMPARE(fDialog->ForceOption(5)->objectName(), QStringLiteral("RadioButton12"));
        // The three in-plane labels come first, so the degrees of freedom from index 3 up are the
        // ones a two-dimensional model switches off. The parentheses keep the macro from splitting
        // the list at its commas.
        QCOMPARE(fDialog->Figure()->ShownLabels(),
                 (QStringList{"Ux(+)", "Uy(+)", "Rz(+)", "Uz(+)", "Ry(+)", "Rx(+)"}));
        QVERIFY(fDialog->close());
        QVERIFY(!fServices->DataChanged());
    }

    void aForceInKipsAndBack() {
        GroupData->UseKipsLoading = 1;
        Record().SetFloatValue(19, 0, 4.5);
        Open();
        QCOMPARE(fDialog->ForceField(0)->UnitsString(), QStringLiteral("F1"));
        // The force field is disabled until its option is chosen, and a disabled field takes no
        // typing.
        QTest::mouseClick(fDialog->ForceOption(0), Qt::LeftButton);
        QVERIFY(fDialog->ForceField(0)->isEnabled());
        QVERIFY(!fDialog->DisplacementField(0)->isEnabled());
        QCOMPARE(fDialog->Figure()->ShownLabels().front(), QStringLiteral("Fx(+)"));
        Type(*fDialog->ForceField(0), QStringLiteral("12.5"));
        // Stores the record without closing the window, which the second half of the test still
        // needs. With kips in use, 12.5 is stored as 12.5 * 1000 = 12500.
        fDialog->FormDeactivate();
        QCOMPARE(Record().GetIntValue(0, 0), 1);
        QCOMPARE(Record().GetFloatValue(7, 0), 12500.0);
        QCOMPARE(Record().GetFloatValue(6, 0), 0.0);
        QVERIFY(fServices->DataChanged());

        // Going back to a displacement must also zero the stored force, while the 4.5 in column 19
        // shows that the rest of the record is kept.
        QTest::mouseClick(fDialog->DisplacementOption(0), Qt::LeftButton);
        QVERIFY(fDialog->close());
        QCOMPARE(Record().GetIntValue(0, 0), 0);
        QCOMPARE(Record().GetFloatValue(7, 0), 0.0);
        QCOMPARE(Record().GetFloatValue(19, 0), 4.5);
    }

    void twoDimensionalModelsSwitchTheThirdDimensionToo() {
        GroupData->K2D3D = 2;
        Open();
        for (int dof = 3; dof < TDispLoadEditor::DofCount; ++dof) {
            QVERIFY(!fDialog->DisplacementOption(dof)->isEnabled());
            QVERIFY(!fDialog->DisplacementField(dof)->isEnabled());
        }
        QVERIFY(!fDialog->PointField(2)->isEnabled());
        // Switches all six options to force, even the disabled ones, but leaves the fields of the
        // third dimension disabled.
        Click("Button3");
        for (int dof = 0; dof < TDispLoadEditor::DofCount; ++dof)
            QVERIFY(fDialog->ForceOption(dof)->isChecked());
        QVERIFY(!fDialog->ForceField(3)->isEnabled());
        QVERIFY(fDialog->ForceField(0)->isEnabled());
        QCOMPARE(fDialog->Figure()->ShownLabels(), (QStringList{"Fx(+)", "Fy(+)", "Mz(+)"}));
        Click("Button1");
        for (int dof = 0; dof < TDispLoadEditor::DofCount; ++dof)
            QCOMPARE(Record().GetIntValue(dof, 0), 1);
    }

    void anInvalidEntryKeepsTheWindowOpen() {
        Open();
        TDataEdit& x = *fDialog->PointField(0);
        x.setFocus();
        x.selectAll();
        // An expression without its second operand cannot be evaluated, so close is refused and
        // column 18 keeps its 0.
        QTest::keyClicks(&x, QStringLiteral("2*"));
        QVERIFY(!fDialog->close());
        QVERIFY(fDialog->isVisible());
        QCOMPARE(Record().GetFloatValue(18, 0), 0.0);
    }

    void theLoadCaseWindowOpensItModally() {
        bool exists = false;
        // EditDispLoads returns only after the window closes, so the checks are queued to run
        // inside its event loop.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<TDlgDispLoad*>(QApplication::activeModalWidget()));
            auto* window = qobject_cast<TDlgDispLoad*>(QApplication::activeModalWidget());
            QVERIFY(exists);
            window->close();
        });
        EditDispLoads(fMain.get(), 2, exists);
        QVERIFY(!exists);
    }
};

QTEST_MAIN(DispLoadDialogTest)
#include "DispLoadDialogTest.moc"
