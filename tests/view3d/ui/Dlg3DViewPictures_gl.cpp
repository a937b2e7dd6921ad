// The pictures of the 3D view on a real context (Mesa under xvfb-run),
// compared with reference pictures kept beside the test: solid piles of
// every section kind in a rigid cap, the wire form with the vertical lines,
// and a flexible cap with its edges, each with the axes and labels. A
// picture may differ from its reference by edge smoothing only: at most
// 0.1 % of the pixels, each by at most 32 levels in a channel.
//
// TORVI_WRITE_PICTURES=1 writes the references instead of comparing.

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/GridCapMesh.h"
#include "support/TopViewModel.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/ui/Dlg3DViewWindow.h"
#include "view3d/ui/QtGlWindow.h"

#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Sections: shape, diameter, void diameter, width, depth, void width and
// depth, flange and web thickness. PileType: increments, length.
constexpr int kShape = 1;
constexpr int kDiameter = 3;
constexpr int kVoidDiameter = 4;
constexpr int kWidth = 5;
constexpr int kDepth = 6;
constexpr int kVoidWidth = 7;
constexpr int kVoidDepth = 8;
constexpr int kFlange = 9;
constexpr int kWeb = 10;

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

// Piles at (Y, Z) feet of the pile types 1.., 20 ft long in 10 increments,
// vertical, in a cap 3 ft thick.
void MakePiles(const std::vector<TTestPile>& piles, int types) {
    SetPileTypeSections(std::vector<int>(static_cast<std::size_t>(types), 1));
    for (int row = 0; row < types; ++row) {
        TGridTable& segments = *MainTables().PileType->GetDataValue(0, row);
        segments.SetIntValue(2, 0, row + 1);
        MainTables().PileType->SetIntValue(1, row, 10);
        MainTables().PileType->SetFloatValue(2, row, 20.0);
    }
    SetPiles3D(piles);
    TGridTable& heads = *MainTables().Pile3Dxyzt;
    for (int i = 0; i < heads.RowCount(); ++i)
        heads.SetFloatValue(4, i, 90.0);
    GroupData->CapD = 3.0;
    GroupData->CapL = 16.0;
    GroupData->CapW = 16.0;
}

// Round piles of 24 in.
void MakeRoundGroup() {
    SetSectionDiameters({24.0});
    MakePiles({{0.0, 0.0}, {6.0, 0.0}, {0.0, 6.0}, {6.0, 6.0}}, 1);
}

// A pipe, a rectangular tube and an I section of flanges across y.
void MakeSectionKinds() {
    SetSectionDiameters({24.0, 0.0, 0.0});
    TGridTable& sections = *MainTables().Sections;
    sections.SetIntValue(kShape, 0, 1);
    sections.SetFloatValue(kVoidDiameter, 0, 18.0);
    sections.SetIntValue(kShape, 1, 2);
    sections.SetFloatValue(kWidth, 1, 18.0);
    sections.SetFloatValue(kDepth, 1, 24.0);
    sections.SetFloatValue(kVoidWidth, 1, 10.0);
    sections.SetFloatValue(kVoidDepth, 1, 14.0);
    sections.SetIntValue(kShape, 2, 3);
    sections.SetFloatValue(kWidth, 2, 16.0);
    sections.SetFloatValue(kDepth, 2, 16.0);
    sections.SetFloatValue(kFlange, 2, 2.0);
    sections.SetFloatValue(kWeb, 2, 1.5);
    MakePiles({{0.0, 0.0, 1}, {6.0, 0.0, 2}, {3.0, 6.0, 3}}, 3);
}

// A flexible cap of 6 x 4 plates of 2 ft in the plane X = 0, with one pile.
void MakeFlexibleCap() {
    SetSectionDiameters({24.0});
    MakePiles({{4.0, 3.0}}, 1);
    GroupData->FLEXCAP = 1;
    MainTables().PlateSectionProps->SetRowCount(1);
    MainTables().PlateSectionProps->SetFloatValue(2, 0, 1.0);
    TCapMesh& mesh = CapModel().Mesh();
    constexpr int ny = 6;
    constexpr int nz = 4;
    BuildGridCapMesh(mesh, ny, nz, [](int a, int b) {
        return std::array<double, 3>{0.0, 2.0 * a - 2.0, 2.0 * b - 1.0};
    });
}

QString ReferencePath(const QString& name) {
    return QStringLiteral(TORVI_TEST_DATA_DIR "/view3d/ui/pictures/") + name + QStringLiteral(".png");
}

struct TComparison {
    double Share = 0.0;
    int Largest = 0;
};

TComparison Compare(const QImage& a, const QImage& b) {
    TComparison result;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > 0)
                ++differing;
            result.Largest = std::max(result.Largest, d);
        }
    result.Share = 100.0 * differing / (a.width() * a.height());
    return result;
}

} // namespace

class Dlg3DViewPicturesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TViewHost> fHost;
    TDlg3DView* fView = nullptr;
    TQtGlWindow* fGL = nullptr;

    TDlg3DView& View() { return *fView; }
    TQtGlWindow& GL() { return *fGL; }

    void Open() {
        fHost = std::make_unique<TViewHost>();
        fView = &fHost->Open();
        fGL = dynamic_cast<TQtGlWindow*>(&fView->GL);
        QVERIFY(fGL != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&fHost->Main));
        QTRY_VERIFY(fView->FormActive);
        QTRY_VERIFY(GL().ContextReady());
        GL().SetWindowSize(500, 400);
        QTRY_COMPARE(GL().width(), 500);
        View().GetMaxDims();
        View().GetCapDims();
        View().XYZViewClick();
        View().ShowPileNumbers = true;
    }

    // The scene rebuilt, painted, and compared with (or written as) its
    // reference.
    void Check(const QString& name) {
        View().RedrawComplete();
        const QImage frame = GL().grabFramebuffer().convertToFormat(QImage::Format_RGB888);
        const QString path = ReferencePath(name);
        if (qEnvironmentVariableIsSet("TORVI_WRITE_PICTURES")) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QVERIFY(frame.save(path));
            return;
        }
        const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB888);
        QVERIFY2(!reference.isNull(), qPrintable(path));
        QCOMPARE(frame.size(), reference.size());
        const TComparison c = Compare(frame, reference);
        qInfo("%s: %.4f %% of the pixels differ, by at most %d levels", qPrintable(name), c.Share,
              c.Largest);
        if (c.Share > 0.1 || c.Largest > 32)
            frame.save(QDir::temp().filePath(name + QStringLiteral("-differs.png")));
        QVERIFY2(c.Share <= 0.1, qPrintable(name));
        QVERIFY2(c.Largest <= 32, qPrintable(name));
    }

private slots:
    void init() { GroupData = TGroupData::Create(); }
    void cleanup() {
        fHost.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }

    void solidRoundPilesInARigidCap() {
        MakeRoundGroup();
        Open();
        Check(QStringLiteral("solid-round-piles"));
    }

    void wirePilesWithTheirVerticalLines() {
        MakeRoundGroup();
        Open();
        View().kodewirepile = true;
        View().kodeverticallines = true;
        Check(QStringLiteral("wire-piles"));
    }

    void aPipeATubeAndAnISection() {
        MakeSectionKinds();
        Open();
        View().ShowPileProperties = true;
        View().ShowPileColorOption(1);
        Check(QStringLiteral("section-kinds"));
    }

    void aSelectedPileAndAFlexibleCapWithItsEdges() {
        MakeFlexibleCap();
        Open();
        View().Selection.SelectPilesEnabled = true;
        View().Selection.SelectedPileFlags[0] = 1;
        View().Selection.numberselectedpiles = 1;
        Check(QStringLiteral("flexible-cap"));
    }
};

QTEST_MAIN(Dlg3DViewPicturesTest)
#include "Dlg3DViewPictures_gl.moc"
