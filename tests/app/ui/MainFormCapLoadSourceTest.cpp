// The main window gives the 3D view the flexible cap's loads it gathers.

#include "app/ui/MainForm.h"
#include "cap/CapMesh.h"
#include "loading/CapLoads.h"
#include "support/ui/MainFormTestCase.h"
#include "view3d/CapLoadSource.h"
#include "view3d/CapScene.h"

#include <QTest>

// Checks that the load source is there exactly as long as the main window, and that its four
// gathering calls size their results to the window's current mesh.
class MainFormCapLoadSourceTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void theViewGathersThroughTheWindowWhileItLives() {
        QVERIFY(CapLoadSource() == nullptr);
        {
            // The inner block ends the window's life before the last check, which expects the
            // source to be null again.
            TShownMainForm shown;
            ICapLoadSource* source = CapLoadSource();
            QVERIFY(source != nullptr);
            TCapMesh& mesh = shown.Form.CapMesh;
            // Places nodes 1 to 4 on a unit square at (0,0), (1,0), (0,1) and (1,1). The plate
            // therefore lists the indices 0, 1, 3, 2 to go round its edge without crossing.
            for (int n = 0; n < 4; ++n)
                CapScene::AddNode(mesh, n + 1, 0.0, n % 2, n / 2);
            CapScene::AddPlate(mesh, 1, {0, 1, 3, 2});
            CapScene::AddBeam(mesh, 1, 0, 1);
            // Each kind rebuilt to the mesh, into the window's own loads.
            QCOMPARE(&source->EquivDistLoadPlatesCaseComb(), &shown.Form.CapLoads);
            QCOMPARE(shown.Form.CapLoads.ElemLoads.size(), std::size_t{1});
            // The sizes come from the mesh built above: four nodes give four entries, one beam
            // gives one.
            QCOMPARE(source->EquivLoadNodesCaseComb().NodeLoads.size(), std::size_t{4});
            QCOMPARE(source->EquivConcLoadBeamsCaseComb().BeamConcLoadskode.size(), std::size_t{1});
            QCOMPARE(source->EquivSpecDispCase().NodeSpecDispsKodes.size(), std::size_t{4});
        }
        QVERIFY(CapLoadSource() == nullptr);
    }
};

QTEST_MAIN(MainFormCapLoadSourceTest)
#include "MainFormCapLoadSourceTest.moc"
