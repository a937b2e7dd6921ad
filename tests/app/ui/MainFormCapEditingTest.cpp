/*
 * Marks plates, beams and piles as selected in the 3D view, runs the main window's deletion and
 * division commands, and checks what is left. The selection flags in the view are the commands'
 * input; the results are read from the cap mesh, the group data, the status bar and the recorded
 * messages. Each test opens the same model file in a new window, so edits made in memory by one
 * test don't reach the next.
 */
#include "app/ui/MainForm.h"
#include "app/ui/MainStatusBar.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"

#include <QTest>

// Dividing and deleting what the 3D view has selected, on a flexible cap of
// four nodes, one plate and two beams.
class MainFormCapEditingTest : public TMainFormTestCase {
    Q_OBJECT

    TTempDir fDir;
    // Path of the model copy, filled once by initTestCase and read by each test through Open.
    std::string fPier;

    TDlg3DView& Open(TShownMainForm& shown) { return OpenWith3DView(shown, fPier); }

private slots:
    // QTest runs this slot once, before the first test, so the path is ready when Open needs it.
    void initTestCase() {
        fPier = fDir.File("pier.tv12d");
        WriteFileBytesAtomically(
            fPier, ReadFileBytes(FixturePath("model/fixtures/FlexibleCap3D.tv12d")));
    }

    void deletionAsksFirstAndLeavesNothingSelected() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TDlg3DView& view = Open(shown);
        // Drops what opening the file may have reported, so that the loop at the end sees just the
        // deletion questions.
        shown.Messages.Clear();
        view.Selection.SelectedPlateFlags[0] = 1;
        view.Selection.numberselectedFEMElemns = 1;
        // A hidden beam is set up beside the selected plate: deleting the plate must clear the
        // hidden flags and their count as well.
        view.Selection.HiddenBeamFlags[1] = 1;
        view.Selection.numberhideFEMBeams = 1;

        // The queued answer serves one question. The second run below finds none queued and goes
        // ahead with the deletion.
        shown.Messages.QueueAnswer(TMessageAnswer::Cancel);
        // Run returns true even though the question is cancelled: it tells that the command is
        // bound, not that anything was deleted.
        QVERIFY(form.Commands().Run("DeleteElement", "DeleteElement"));
        QCOMPARE(MainTables().PlateConnect->RowCount(), 1);
        QCOMPARE(view.Selection.numberselectedFEMElemns, 1);
        QVERIFY(!form.DataChanged());

        QVERIFY(form.Commands().Run("DeleteElement", "DeleteElement"));
        QCOMPARE(shown.Messages.Texts().back(),
                 std::string("Click OK if you want to proceed with deletion of selected Plates"));
        QCOMPARE(GroupData->NPLATES, 0);
        QCOMPARE(form.CapMesh.nelemns, 0);
        QCOMPARE(view.Selection.numberselectedFEMElemns, 0);
        QCOMPARE(view.Selection.SelectedPlateFlags[0], 0);
        QCOMPARE(view.Selection.HiddenBeamFlags[1], 0);
        QCOMPARE(view.Selection.numberhideFEMBeams, 0);
        QVERIFY(form.DataChanged());

        // The beams use every node: none is unconnected until they go too.
        QVERIFY(form.Commands().Run("DeleteUnconnectNode", "DeleteUnconnectNode"));
        QCOMPARE(form.CapMesh.nnodes, 4);
        // The flags and the count are separate fields, so a test that selects by hand must keep
        // both in step: two flags, count 2.
        view.Selection.SelectedBeamFlags[0] = 1;
        view.Selection.SelectedBeamFlags[1] = 1;
        view.Selection.numberselectedFEMBeams = 2;
        QVERIFY(form.Commands().Run("DeleteBeam", "DeleteBeam"));
        QCOMPARE(form.CapMesh.ntbeams, 0);
        QVERIFY(form.Commands().Run("DeleteUnconnectNode", "DeleteUnconnectNode"));
        QCOMPARE(form.CapMesh.nnodes, 0);
        QCOMPARE(GroupData->NNODESC, 0);

        // What is left saves and reads back the same.
        const std::string bytes = GroupData->FileBytes();
        // Reading back the written bytes and writing them again must give identical text, which
        // shows that the emptied plate, beam and node tables still form a readable file.
        std::unique_ptr<TGroupData> read = TGroupData::CreateFromText(fPier, bytes);
        QVERIFY(read);
        QCOMPARE(read->FileBytes(), bytes);
        for (const std::string& text : shown.Messages.Texts())
            QVERIFY2(text.starts_with("Click OK if you want to proceed"), text.c_str());
    }

    // The status bar tells what the deletion did, not what came before it.
    void theStatusBarTellsWhatWasDeleted() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TDlg3DView& view = Open(shown);
        // A lambda, so that each check reads the panel's text afresh after the command before it.
        auto status = [&] { return form.StatusBar1()->PanelText(0); };
        // An older selection text is put in the panel first; the deletion has to replace it.
        form.ShowSelectionStatus("2 piles selected");
        view.Selection.SelectedPileFlags[0] = 1;
        view.Selection.SelectedPileFlags[1] = 1;
        view.Selection.numberselectedpiles = 2;
        QVERIFY(form.Commands().Run("DeleteMenu", "DeleteMenu"));
        QCOMPARE(GroupData->NPILEST, 0);
        // The wording follows the count: 2 gives "piles", while 1 below gives "plate" and "beam".
        QCOMPARE(status(), QStringLiteral("2 piles deleted"));

        form.ShowSelectionStatus("1 plates selected");
        view.Selection.SelectedPlateFlags[0] = 1;
        view.Selection.numberselectedFEMElemns = 1;
        QVERIFY(form.Commands().Run("DeleteElement", "DeleteElement"));
        QCOMPARE(status(), QStringLiteral("1 plate deleted"));
        view.Selection.SelectedBeamFlags[0] = 1;
        view.Selection.numberselectedFEMBeams = 1;
        QVERIFY(form.Commands().Run("DeleteBeam", "DeleteBeam"));
        QCOMPARE(status(), QStringLiteral("1 beam deleted"));

        // Cancelled, it tells nothing new.
        view.Selection.SelectedBeamFlags[0] = 1;
        // The first deletion took one of the two beams, so index 0 now names the one left.
        // Cancelling must keep it, hence NBEAMS stays 1.
        view.Selection.numberselectedFEMBeams = 1;
        shown.Messages.QueueAnswer(TMessageAnswer::Cancel);
        QVERIFY(form.Commands().Run("DeleteBeam", "DeleteBeam"));
        QCOMPARE(status(), QStringLiteral("1 beam deleted"));
        QCOMPARE(GroupData->NBEAMS, 1);
    }

    void divisionDividesTheSelectedPlateAndBeam() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TDlg3DView& view = Open(shown);
        // Setting the flag is enough here: division works from the flags and doesn't need the
        // selection count.
        view.Selection.SelectedPlateFlags[0] = 1;
        form.DivideElements(2, 2);
        QCOMPARE(form.CapMesh.nelemns, 4);
        // A 2 by 2 division lays a grid of 3 x 3 = 9 nodes over the plate. Its 4 corners exist
        // already, so 5 are new: one on each side and one in the middle.
        QCOMPARE(form.CapMesh.nnodes, 4 + 5);
        QVERIFY(form.DataChanged());

        view.Selection.SelectedBeamFlags[0] = 1;
        form.DivideBeams(3);
        // Three pieces replace one beam, so the count grows by two: 2 - 1 + 3 = 4.
        QCOMPARE(form.CapMesh.ntbeams, 2 + 2);
    }
};

QTEST_MAIN(MainFormCapEditingTest)
#include "MainFormCapEditingTest.moc"
