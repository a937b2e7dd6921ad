/*
 * Checks that the beam elements dialog turns the pile layout and the chosen section into beam
 * rows, and that it refuses to finish when the connectivity names a pile the model does not have.
 * Each test fills the shared model and tables first, because the dialog reads them as it is shown,
 * and then clicks OK. The results are read back from the two beam tables, from the recorded
 * messages and from a counter raised by the dialog's closing callback.
 */
#include "cap/ui/CapBeamDialog.h"

#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

// The beam elements definition over four piles at Y 0 and 6, Z 0 and 6,
// with sections 1 and 3 linear and 2 nonlinear, shown without blocking.
class CapBeamDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TDlgCapBeam> fDialog;
    int fClosed = 0;

    TGridTable& Definition() { return *MainTables().BeamDefinition; }
    TGridTable& Connect() { return *MainTables().GridBeamConnect; }

    void Show() {
        // The callback runs when OK is accepted; a refused OK leaves the counter at 0, which is
        // how the tests tell the two apart.
        fDialog = std::make_unique<TDlgCapBeam>([this] { ++fClosed; });
        fDialog->show();
        fDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fDialog.get()));
    }
    void Close() {
        QTest::mouseClick(fDialog->findChild<QPushButton*>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
    }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        GroupData->FLEXCAP = 1;
        GroupData->FlexType = 1;
        GroupData->NPILEST = 4;
        fClosed = 0;
        TGridTable& heads = *MainTables().Pile3Dxyzt;
        heads.SetRowCount(4);
        MainTables().PileGroup3D->SetRowCount(4);
        // One Y, Z pair per pile at the corners of a square of side 6: pile 2 is at (6, 0), pile 3
        // at (0, 6).
        const double yz[4][2] = {{0, 0}, {6, 0}, {0, 6}, {6, 6}};
        for (int r = 0; r < 4; ++r) {
            heads.SetFloatValue(1, r, yz[r][0]);
            heads.SetFloatValue(2, r, yz[r][1]);
        }
        TGridTable& sections = *MainTables().Sections;
        sections.SetRowCount(3);
        for (int r = 0; r < 3; ++r) {
            sections.SetStringValue(2, r, "S" + std::to_string(r + 1));
            // A 1 in column 44 marks a section as nonlinear, which keeps it out of the dialog's
            // list; here that is row 1, section 2.
            sections.SetIntValue(44, r, r == 1 ? 1 : 0);
        }
    }
    void cleanup() {
        // The dialog goes first, while the model, the services and the message sink it works with
        // still exist.
        fDialog.reset();
        MainTables().Sections->SetRowCount(1);
        fMessages.reset();
        fServices.reset();
        GroupData.reset();
    }

    void automaticLayoutWithTheListedSection() {
        GroupData->NBSection = 3;
        Show();
        QComboBox* list = fDialog->SectionList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("Section 1,S1"));
        // The index counts listed sections only: with 1 and 3 in the list, section 3 is at index
        // 1.
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(fDialog->SectionField()->Number(), 3.0);
        QVERIFY(!fDialog->ConnectivityButton()->isEnabled());
        Close();
        QCOMPARE(fClosed, 1);
        QCOMPARE(Definition().RowCount(), 4);
        QCOMPARE(Connect().RowCount(), 4);
        QCOMPARE(Definition().GetIntValue(6, 0), 3);
        // Column 1 holds a pile number, so this 3 is the pile at the second end of the first beam,
        // not the section.
        QCOMPARE(Connect().GetIntValue(1, 0), 3);
        QVERIFY(fServices->DataChanged());
    }

    void aManualPileTheModelLacksKeepsTheDialogOpen() {
        GroupData->GBAuto = 1;
        Connect().SetRowCount(2);
        // The first two numbers of a row are piles; 9 is beyond the four piles of the model.
        const int pairs[2][3] = {{1, 2, 1}, {2, 9, 1}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                Connect().SetIntValue(c, r, pairs[r][c]);
        Definition().SetRowCount(1);
        Show();
        QVERIFY(fDialog->ManualRadio()->isChecked());
        QVERIFY(fDialog->ConnectivityButton()->isEnabled());
        Close();
        QVERIFY(fDialog->isVisible());
        QCOMPARE(fClosed, 0);
        QCOMPARE(fMessages->Texts().back(),
                 std::string("Beam connectivity row 2: pile 9 is not a pile of the model (1 to 4)"));
        // A refused OK must not touch the tables: the definition keeps its one old row.
        QCOMPARE(Definition().RowCount(), 1);
        QCOMPARE(Connect().RowCount(), 2);

        // With a valid pile in the table the same dialog, still open, accepts the next OK and
        // writes one definition row per connectivity row.
        Connect().SetIntValue(1, 1, 4);
        Close();
        QCOMPARE(fClosed, 1);
        QCOMPARE(Definition().RowCount(), 2);
        QCOMPARE(Definition().GetFloatValue(4, 1), 6.0);
    }

    void withoutALinearSectionTheListShowsSectionZero() {
        for (int r = 0; r < 3; ++r)
            MainTables().Sections->SetIntValue(44, r, 1);
        // The stored choice is a nonlinear section too, so it cannot be selected and the number
        // falls back to 0.
        GroupData->NBSection = 2;
        Show();
        QCOMPARE(fDialog->SectionList()->count(), 1);
        QCOMPARE(fDialog->SectionList()->itemText(0), QStringLiteral("Section 0"));
        QCOMPARE(fDialog->SectionField()->Number(), 0.0);
    }
};

QTEST_MAIN(CapBeamDialogTest)
#include "CapBeamDialogTest.moc"
