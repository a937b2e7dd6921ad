#include "app/ui/MainForm.h"
#include "cap/ui/NewPileDialog.h"
#include "model/GrpData.h"
#include "support/RecordingCapModel.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <QTest>

namespace {

void Run(TMainForm& form, const char* command) {
    QVERIFY(form.Commands().Run(command, command));
}

} // namespace

// "Add &Pile" and "Pile &Layout" with their tool buttons open the one pile
// dialog in its modes.
class MainFormPileDialogTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void theItemsAndButtonsOpenThePileDialogInItsModes() {
        RegisterNewPileDialog();
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        // In place of the main window's cap model while it lives.
        TRecordingCapModel model;
        model.Piles[1] = {};
        GroupData->K2D3D = 3;
        GroupData->KodeNpile = true;
        MainTables().PileGroup3D->SetRowCount(2);
        MainTables().Pile3Dxyzt->SetRowCount(2);
        form.DrawGraph = true;
        Run(form, "InsertPile");
        QVERIFY(!form.DrawGraph);
        auto* dialog = form.findChild<TdlgNewPile*>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->Data.kodeinsert, 1);
        QCOMPARE(dialog->Data.pilenumber, 3);

        Run(form, "PileLayoutToolButton");
        QCOMPARE(form.findChildren<TdlgNewPile*>().size(), qsizetype(1));
        QCOMPARE(dialog->Data.kodeinsert, 2);
        // The add mode's next pile is no pile yet: the last one is shown.
        QCOMPARE(model.ShownPiles, std::vector<int>{2});
        QCOMPARE(dialog->Data.pilenumber, 2);
        dialog->close();
        QTRY_VERIFY(form.findChild<TdlgNewPile*>() == nullptr);

        Run(form, "PileProperties");
        dialog = form.findChild<TdlgNewPile*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->Data.pilenumber, 1);
        QCOMPARE(model.ShownPiles.back(), 1);
        Run(form, "AddPileToolButton");
        QCOMPARE(dialog->Data.kodeinsert, 1);
        dialog->close();
    }
};

QTEST_MAIN(MainFormPileDialogTest)
#include "MainFormPileDialogTest.moc"
