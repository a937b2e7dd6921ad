#include "app/ui/MainForm.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"

#include <QTest>

// The main window owns the flexible-cap mesh: opening a file builds it from
// the cap tables read, a new model empties it, and the dialogs reach it
// through the window's cap model.
class MainFormCapMeshTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void theMeshFollowsTheModelOpened() {
        TTempDir dir;
        const std::string pier = dir.File("pier.tv12d");
        WriteFileBytesAtomically(
            pier, ReadFileBytes(FixturePath("model/fixtures/FlexibleCap3D.tv12d")));
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        QCOMPARE(&CapModel().Mesh(), &form.CapMesh);

        form.OpenFileName(pier, false);
        QCOMPARE(form.CapMesh.nnodes, 4);
        QCOMPARE(form.CapMesh.nelemns, 1);
        QCOMPARE(form.CapMesh.ntbeams, 2);
        QCOMPARE(form.CapMesh.ElemConnect[0], (std::array{0, 1, 3, 2}));
        QCOMPARE(form.CapMesh.CapYMax, 6.0);
        QCOMPARE(form.CapMesh.nsectpr, GroupData->NSECTPR);
        QCOMPARE(form.KeptCapData.CapL, GroupData->CapL);

        // An edit through the cap model rebuilds the window's mesh.
        QVERIFY(CapModel().AddNodeCoords(9, 0.0, 1.0, 1.0));
        QCOMPARE(form.CapMesh.nnodes, 5);
        QVERIFY(form.DataChanged());
        form.SetDataChanged(false);

        form.OpenNewFile();
        QCOMPARE(form.CapMesh.nnodes, 0);
        QCOMPARE(form.CapMesh.nelemns, 0);
        QCOMPARE(form.CapMesh.ntbeams, 0);
        QCOMPARE(form.CapMesh.nsectpr, 0);
        QVERIFY(shown.Messages.Texts().empty());
    }
};

QTEST_MAIN(MainFormCapMeshTest)
#include "MainFormCapMeshTest.moc"
