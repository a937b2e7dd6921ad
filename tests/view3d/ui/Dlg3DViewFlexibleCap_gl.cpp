// The flexible cap on a real context (Mesa under xvfb-run): a plate shows
// grey on white, magenta once it is selected in plate mode.

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/QtGlWindow.h"

#include <QImage>
#include <QTest>

#include <memory>

namespace {

// Draws one square plate through the view's DrawFlexibleCap on a real context and judges it by
// single pixels read back. TCapWindow fills the global group, tables and mesh, builds the view and
// paints with a fixed camera of its own; the tests then change the view or the turn and read a
// pixel. They ask for no repaint, because each grab paints a new frame. The destructor empties the
// globals, so only one TCapWindow may exist at a time.
constexpr int kSize = 200;

// A shown control whose paint draws the flexible cap facing the viewer, one
// unit a pixel with the origin at the centre.
struct TCapWindow {
    TQtGlWindow GL;
    std::unique_ptr<TDlg3DView> View;
    // The turn about Y that shows the cap's plane: 90 from above, -90 from
    // below.
    double Turn = 90.0;

    TCapWindow() {
        GroupData = TGroupData::Create();
        GroupData->SetSIUnits(true);
        GroupData->FLEXCAP = 1;
        MainTables().PileGroup3D->SetRowCount(0);
        MainTables().Pile3Dxyzt->SetRowCount(0);
        MainTables().PlateSectionProps->SetRowCount(1);
        MainTables().PlateSectionProps->SetFloatValue(2, 0, 1.0);
        // One plate of 100 x 100 in the plane X = 0, with edges of its own.
        TCapMesh& mesh = CapModel().Mesh();
        // The mesh is global, so whatever it held before is dropped first.
        mesh = TCapMesh{};
        mesh.NodeCoords = {{0, -50, -50}, {0, 50, -50}, {0, 50, 50}, {0, -50, 50}};
        // NodeIndex holds node numbers from 1, whereas ElemConnect and NodeElemIndex hold
        // positions from 0.
        mesh.NodeIndex = {1, 2, 3, 4};
        mesh.NodeElemNumber = {1, 1, 1, 1};
        mesh.NodeElemIndex = {{0}, {0}, {0}, {0}};
        mesh.NodeBeamNumber = {0, 0, 0, 0};
        mesh.NodeBeamIndex = {{}, {}, {}, {}};
        mesh.nnodes = 4;
        mesh.ElemConnect = {{0, 1, 2, 3}};
        mesh.ElemOffset = {{0, 0, 0}};
        mesh.ElemMater = {1};
        mesh.ElemIndex = {1};
        mesh.EdgeCodes = {{0, 0, 0, 0}};
        mesh.nelemns = 1;
        View = std::make_unique<TDlg3DView>(
            GL, T3DViewHost{[] { return false; }, [] {}, [] {}, [] {}, {}});
        // Both handlers are assigned after the view is built, so these are the ones in force
        // whatever its constructor does with the control.
        GL.OnContextReady = nullptr;
        GL.OnPaint = [this] {
            GL.ClearColor(1.0, 1.0, 1.0, 1.0);
            GL.Clear(GLC::COLOR_BUFFER_BIT | GLC::DEPTH_BUFFER_BIT);
            GL.MatrixMode(GLC::PROJECTION);
            GL.LoadIdentity();
            GL.Ortho(-kSize / 2.0, kSize / 2.0, -kSize / 2.0, kSize / 2.0, -100.0, 100.0);
            GL.MatrixMode(GLC::MODELVIEW);
            GL.LoadIdentity();
            GL.Enable(GLC::DEPTH_TEST);
            // Culling drops faces turned away from the viewer, so the plate shows at both turns
            // only if the drawing provides for it.
            GL.Enable(GLC::CULL_FACE);
            // The cap's plane (Y, Z) toward the viewer.
            GL.Rotate(Turn, 0.0, 1.0, 0.0);
            View->DrawFlexibleCap();
        };
        GL.SetWindowSize(kSize, kSize);
        GL.show();
    }
    ~TCapWindow() {
        // The view goes before the mesh and the group it draws from.
        View.reset();
        CapModel().Mesh() = TCapMesh{};
        GroupData.reset();
    }
    bool Exposed() { return QTest::qWaitForWindowExposed(&GL); }
    // The plate covers about pixels 50 to 150 each way, so 110 is well inside it, and the 5 used
    // in Outside is well clear of it.
    QRgb Centre() { return GL.grabFramebuffer().pixel(kSize / 2 + 10, kSize / 2 + 10); }
    QRgb Outside() { return GL.grabFramebuffer().pixel(5, 5); }
};

QString Text(QRgb pixel) {
    return QString("%1 %2 %3").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

bool Near(int value, int expected) { return value >= expected - 3 && value <= expected + 3; }

} // namespace

class Dlg3DViewFlexibleCapTest : public QObject {
    Q_OBJECT

private slots:
    void aPlateIsGreyAndMagentaOnceSelected() {
        TCapWindow window;
        QVERIFY(window.Exposed());
        QCOMPARE(window.Outside(), qRgb(255, 255, 255));
        const QRgb grey = window.Centre();
        QVERIFY2(Near(qRed(grey), 128) && Near(qGreen(grey), 128) && Near(qBlue(grey), 128),
                 qPrintable(Text(grey)));
        window.View->Selection.SelectPlatesEnabled = true;
        // The flag is indexed by the plate's position, 0, and not by its number, 1.
        window.View->Selection.SelectedPlateFlags[0] = 1;
        const QRgb magenta = window.Centre();
        QVERIFY2(qRed(magenta) == 255 && qGreen(magenta) == 0 && qBlue(magenta) == 255,
                 qPrintable(Text(magenta)));
    }

    void thePlateShowsFromBothSidesWithAndWithoutThickness() {
        TCapWindow window;
        QVERIFY(window.Exposed());
        for (const bool thickness : {false, true}) {
            window.View->ShowPileCapThickness = thickness;
            // The turn of -90 shows the face that pointed away at 90; each turn is tried flat and
            // with thickness.
            for (const double turn : {90.0, -90.0}) {
                window.Turn = turn;
                const QRgb pixel = window.Centre();
                QVERIFY2(Near(qRed(pixel), 128) && Near(qGreen(pixel), 128) &&
                             Near(qBlue(pixel), 128),
                         qPrintable(Text(pixel) + QString(" turn %1").arg(turn)));
            }
        }
    }
};

QTEST_MAIN(Dlg3DViewFlexibleCapTest)
#include "Dlg3DViewFlexibleCap_gl.moc"
