#include "app/ui/MainForm.h"
#include "app/ui/MainStatusBar.h"
#include "cap/CapModel.h"
#include "cap/ui/NewPileDialog.h"
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"
#include "view3d/Dlg3DView.h"

#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

// The pile editing, the node and plate dialogs and the drawing switches of
// the main window, on a flexible cap of four nodes, one plate and two beams.
class MainFormPileEditingTest : public TMainFormTestCase {
    Q_OBJECT

    TTempDir fDir;
    std::string fPier;

    TDlg3DView& Open(TShownMainForm& shown) { return OpenWith3DView(shown, fPier); }
    static void Run(TMainForm& form, const char* command) {
        if (!form.Commands().Run(command, command))
            qFatal("Nothing is bound to %s", command);
    }

private slots:
    void initTestCase() {
        fPier = fDir.File("pier.tv12d");
        WriteFileBytesAtomically(
            fPier, ReadFileBytes(FixturePath("model/fixtures/FlexibleCap3D.tv12d")));
    }

    // "Edit Plate(s)" and "Edit Node(s)" edit one object from the first row
    // while none is selected, else the selection; the add commands propose
    // the next row and number.
    void theNodeAndPlateDialogsOpenInTheirModes() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TDlg3DView& view = Open(shown);
        std::vector<std::string> log;
        TFakeDialogFactory plates("TdlgNewPlate", log);
        TFakeDialogFactory nodes("TdlgNewNode", log);
        const int firstPlate = MainTables().PlateConnect->GetIntValue(0, 0);
        const int firstNode = MainTables().NodeCoordinates->GetIntValue(0, 0);

        form.DrawGraph = true;
        Run(form, "EditElement");
        QVERIFY(!form.DrawGraph);
        QCOMPARE(std::get<int>(plates.Last->Fields.at("kodeinsert")), 2);
        QCOMPARE(std::get<int>(plates.Last->Fields.at("elemnumber")), 0);
        QCOMPARE(std::get<int>(plates.Last->Fields.at("elemindex")), firstPlate);
        QCOMPARE(log.back(), std::string("Show"));
        view.Selection.numberselectedFEMElemns = 1;
        Run(form, "EditElement");
        QCOMPARE(plates.Made, 1); // the open dialog is reused
        QCOMPARE(std::get<int>(plates.Last->Fields.at("kodeinsert")), 1);

        Run(form, "EditNode");
        QCOMPARE(std::get<int>(nodes.Last->Fields.at("kodeinsert")), 2);
        QCOMPARE(std::get<int>(nodes.Last->Fields.at("nodeindex")), firstNode);
        Run(form, "AddNode");
        QCOMPARE(std::get<int>(nodes.Last->Fields.at("kodeinsert")), 0);
        QCOMPARE(std::get<int>(nodes.Last->Fields.at("nodenumber")),
                 MainTables().NodeCoordinates->RowCount() + 1);
        Run(form, "AddElement");
        QCOMPARE(std::get<int>(plates.Last->Fields.at("kodeinsert")), 0);
        QCOMPARE(std::get<int>(plates.Last->Fields.at("elemnumber")), 2);
        QVERIFY(!form.DataChanged());
    }

    // Each drawing switch run twice gives back the view it found.
    void eachSwitchTwiceRestoresTheView() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TDlg3DView& view = Open(shown);
        const std::pair<const char*, std::function<bool()>> switches[] = {
            {"WirePile", [&] { return view.kodewirepile; }},
            {"VerticalLines", [&] { return view.kodeverticallines; }},
            {"ShowGrid", [&] { return view.showgrid; }},
            {"PilePropertiesOption", [&] { return view.ShowPileProperties; }},
            {"ElementNumbers", [&] { return view.ShowPileCapElemnNumbers; }},
        };
        for (const auto& [item, flag] : switches) {
            const bool before = flag();
            Run(form, item);
            QVERIFY2(flag() != before, item);
            Run(form, item);
            QVERIFY2(flag() == before, item);
        }
        QVERIFY(!form.DataChanged());
    }

    // "Pile &Layout" with no pile selected edits pile 1 of the tables; OK
    // writes only the field changed.
    void thePileDialogEditsTheModelsPiles() {
        RegisterNewPileDialog();
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        Open(shown);
        TGridTable& heads = *MainTables().Pile3Dxyzt;
        QVERIFY(heads.RowCount() >= 2);
        const double y2 = heads.GetFloatValue(1, 1);
        const double z1 = heads.GetFloatValue(2, 0);
        Run(form, "PileProperties");
        auto* dialog = form.findChild<TdlgNewPile*>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        auto* centerY = dialog->findChild<TDataEdit*>(QStringLiteral("CenterY"));
        QVERIFY(centerY);
        QCOMPARE(centerY->Number(), heads.GetFloatValue(1, 0));
        centerY->setFocus();
        centerY->selectAll();
        QTest::keyClicks(centerY, QStringLiteral("123.5"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
        QCOMPARE(heads.GetFloatValue(1, 0), 123.5);
        QCOMPARE(heads.GetFloatValue(2, 0), z1);
        QCOMPARE(heads.GetFloatValue(1, 1), y2);
        QVERIFY(form.DataChanged());
    }

    // A pile added through the cap model shows in the tables and in the
    // status panel of the edit summary.
    void anAddedPileIsReportedInTheStatusPanel() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        Open(shown);
        const int piles = MainTables().PileGroup3D->RowCount();
        TPileValues pile;
        pile.y[1] = 12.5;
        QVERIFY(CapModel().AddDataPile(pile));
        CapModel().RedrawPileChanges();
        QCOMPARE(MainTables().PileGroup3D->RowCount(), piles + 1);
        QCOMPARE(MainTables().Pile3Dxyzt->GetFloatValue(1, piles), 12.5);
        QCOMPARE(form.StatusBar1()->PanelText(0), QStringLiteral("1 piles added"));
        QVERIFY(form.DataChanged());
    }
};

QTEST_MAIN(MainFormPileEditingTest)
#include "MainFormPileEditingTest.moc"
