// The piles, the soil layers and the rigid cap in the 3D view's frame on a
// real context (Mesa under xvfb-run).

#include "model/GrpData.h"
#include "support/TopViewModel.h"
#include "tables/MainTables.h"
#include "view3d/ui/Dlg3DViewWindow.h"
#include "view3d/ui/QtGlWindow.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// A main window with a document area in which the view opens.
struct TViewHost {
    QMainWindow Main;
    QMdiArea* Area = new QMdiArea(&Main);

    TViewHost() {
        Main.setCentralWidget(Area);
        Main.resize(900, 700);
        Main.show();
    }
    TDlg3DView& Open() {
        TDlg3DView& view = Create3DView(*Area, {[] { return false; }, [] {}, [] {}, [] {}, {}});
        Show3DView();
        view.ResizeWindow();
        return view;
    }
};

// One vertical 3-D pile 20 ft long of 24 in at the origin, in a cap 3 ft
// thick and 10 ft square.
void MakePile() {
    SetSectionDiameters({24.0});
    SetPileTypeSections({1});
    SetPiles3D({{0.0, 0.0}});
    MainTables().PileType->SetIntValue(1, 0, 10);
    MainTables().PileType->SetFloatValue(2, 0, 20.0);
    MainTables().Pile3Dxyzt->SetFloatValue(4, 0, 90.0);
    GroupData->CapD = 3.0;
    GroupData->CapL = 10.0;
    GroupData->CapW = 10.0;
}

bool Near(QRgb pixel, int r, int g, int b, int tolerance = 4) {
    return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
           std::abs(qBlue(pixel) - b) <= tolerance;
}

bool IsOrange(QRgb pixel) {
    return qRed(pixel) > 220 && qGreen(pixel) > 100 && qGreen(pixel) < 160 && qBlue(pixel) < 60;
}

QString Describe(QRgb pixel) {
    return QString("%1,%2,%3").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

} // namespace

class Dlg3DViewSceneTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TViewHost> fHost;
    TDlg3DView* fView = nullptr;
    TQtGlWindow* fGL = nullptr;

    TDlg3DView& View() { return *fView; }
    TQtGlWindow& GL() { return *fGL; }
    // The scene rebuilt and one frame painted now.
    QImage Frame() {
        View().GetMaxDims();
        View().GetCapDims();
        View().RedrawComplete();
        GL().grabFramebuffer();
        return GL().grabFramebuffer().convertToFormat(QImage::Format_RGB888);
    }
    // The pixel where the model point (x, y, z) shows in the last frame.
    QPoint Pixel(double x, double y, double z) {
        const auto& m = View().ModelViewMatrix;
        const double ex = m[0] * x + m[4] * y + m[8] * z + m[12];
        const double ey = m[1] * x + m[5] * y + m[9] * z + m[13];
        return {static_cast<int>(std::lround(GL().width() / 2.0 + ex)),
                static_cast<int>(std::lround(GL().height() / 2.0 - ey))};
    }

private slots:
    void init() {
        GroupData = TGroupData::Create();
        MakePile();
        fHost = std::make_unique<TViewHost>();
        fView = &fHost->Open();
        fGL = dynamic_cast<TQtGlWindow*>(&fView->GL);
        QVERIFY(fGL != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&fHost->Main));
        QTRY_VERIFY(fView->FormActive);
        QTRY_VERIFY(GL().ContextReady());
        GL().SetWindowSize(500, 400);
        QTRY_COMPARE(GL().width(), 500);
        QCOMPARE(GL().height(), 400);
    }
    void cleanup() {
        fHost.reset();
        GroupData.reset();
    }

    void aPilesShaftIsBlackAndRedOnceSelected() {
        QImage frame = Frame();
        const QPoint shaft = Pixel(120.0, 0.0, 0.0);
        QVERIFY2(Near(frame.pixel(shaft), 0, 0, 0), qPrintable(Describe(frame.pixel(shaft))));
        const QPoint beside = Pixel(120.0, 40.0, 0.0);
        QVERIFY(Near(frame.pixel(beside), 255, 255, 255));

        View().Selection.SelectedPileFlags[0] = 1;
        View().Selection.numberselectedpiles = 1;
        frame = Frame();
        // Selected, but pile selection is off: still black.
        QVERIFY(Near(frame.pixel(shaft), 0, 0, 0));
        View().Selection.SelectPilesEnabled = true;
        frame = Frame();
        QVERIFY2(Near(frame.pixel(shaft), 255, 0, 0), qPrintable(Describe(frame.pixel(shaft))));
    }

    void aSandLayerShowsItsColourHalfOverWhite() {
        TGridTable& layers = *MainTables().NewerSoilLayer;
        layers.SetRowCount(1);
        layers.SetIntValue(0, 0, 7);
        layers.SetFloatValue(1, 0, 0.0);
        layers.SetFloatValue(2, 0, 30.0);
        View().ShowSoilLayers = true;
        const QImage frame = Frame();
        // Beside the pile, within the layer: the front face over the white.
        const QPoint soil = Pixel(180.0, -60.0, 0.0);
        QVERIFY2(Near(frame.pixel(soil), 178, 178, 198, 3), qPrintable(Describe(frame.pixel(soil))));
    }

    void theRigidCapShowsGreyFacesInsideAnOrangeOutline() {
        const QImage frame = Frame();
        const QPoint centre = Pixel(-18.0, 0.0, 0.0);
        QVERIFY2(Near(frame.pixel(centre), 128, 128, 128, 3),
                 qPrintable(Describe(frame.pixel(centre))));
        // Along the row through the cap: from the left, the first coloured
        // pixels are the outline, then grey to the centre.
        int x = 0;
        while (x < centre.x() && Near(frame.pixel(x, centre.y()), 255, 255, 255))
            ++x;
        bool outline = false;
        for (int k = x; k < x + 3; ++k)
            outline = outline || IsOrange(frame.pixel(k, centre.y()));
        QVERIFY2(outline, qPrintable(Describe(frame.pixel(x, centre.y()))));
        QVERIFY(Near(frame.pixel(x + 5, centre.y()), 128, 128, 128, 3));
        // Its edge lies at the cap's side, 60 in from the pile.
        QVERIFY(std::abs(x - Pixel(-18.0, -60.0, 0.0).x()) <= 2);
    }
};

QTEST_MAIN(Dlg3DViewSceneTest)
#include "Dlg3DViewScene_gl.moc"
