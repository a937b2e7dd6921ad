// Picking on the CPU against GL's own selection mode on a real context (Mesa
// under xvfb-run): the same clicks and boxes over turned scenes of piles in
// a rigid cap and of a flexible cap (flat and with thickness, its nodes
// shown) select the same piles, nodes and plates both ways.

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/GridCapMesh.h"
#include "support/TopViewModel.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/QtGlWindow.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// A cap of 8 x 6 plates of 2 ft, a little warped so that its plates are
// not all flat, with one pile.
void MakeFlexibleCap() {
    SetSectionDiameters({24.0});
    SetPileTypeSections({1});
    SetPiles3D({{4.0, 3.0}});
    MainTables().PileType->SetFloatValue(2, 0, 20.0);
    MainTables().Pile3Dxyzt->SetFloatValue(4, 0, 90.0);
    GroupData->FLEXCAP = 1;
    MainTables().PlateSectionProps->SetRowCount(1);
    MainTables().PlateSectionProps->SetFloatValue(2, 0, 1.0);
    TCapMesh& mesh = CapModel().Mesh();
    constexpr int ny = 8;
    constexpr int nz = 6;
    BuildGridCapMesh(mesh, ny, nz, [](int a, int b) {
        return std::array<double, 3>{0.05 * a * b, 2.0 * a - 4.0, 2.0 * b - 3.0};
    });
}

// Nine round piles 6 ft apart, one battered, in a rigid cap.
void MakePileGroup() {
    SetSectionDiameters({24.0});
    SetPileTypeSections({1});
    std::vector<TTestPile> piles;
    for (int k = 0; k < 9; ++k)
        piles.push_back({6.0 * (k % 3), 6.0 * (k / 3)});
    SetPiles3D(piles);
    MainTables().PileType->SetIntValue(1, 0, 10);
    MainTables().PileType->SetFloatValue(2, 0, 20.0);
    TGridTable& heads = *MainTables().Pile3Dxyzt;
    for (int i = 0; i < heads.RowCount(); ++i)
        heads.SetFloatValue(4, i, i == 4 ? 70.0 : 90.0);
    GroupData->CapD = 3.0;
    GroupData->CapL = 16.0;
    GroupData->CapW = 16.0;
}

struct TSelected {
    std::vector<int> Piles, Nodes, Plates;
    bool operator==(const TSelected&) const = default;
    int Count() const { return static_cast<int>(Piles.size() + Nodes.size() + Plates.size()); }
};

struct TPickWindow {
    TQtGlWindow GL;
    std::unique_ptr<TDlg3DView> View;

    TPickWindow() {
        View = std::make_unique<TDlg3DView>(
            GL, T3DViewHost{[] { return false; }, [] {}, [] {}, [] {}, {}});
        GL.OnContextReady = nullptr;
        GL.OnPaint = [this] { View->glRender(); };
        View->SetClientSize(kWidth, kHeight);
        GL.SetWindowSize(kWidth, kHeight);
        GL.show();
    }
    ~TPickWindow() { View.reset(); }
    bool Exposed() {
        if (!QTest::qWaitForWindowExposed(&GL))
            return false;
        View->FormActivate();
        View->FormResize();
        View->XYZViewClick();
        GL.grabFramebuffer();
        return true;
    }
    TSelected Selected() const {
        const auto list = [](const std::vector<int>& positions, int count) {
            return std::vector<int>(positions.begin(), positions.begin() + count);
        };
        const TViewSelection& s = View->Selection;
        return {list(s.selectedpile, s.numberselectedpiles),
                list(s.selectedFEMnodes, s.numberselectedFEMNodes),
                list(s.selectedFEMelemns, s.numberselectedFEMElemns)};
    }
    // The pick from (x0, y0) released at (x1, y1), one way.
    TSelected Pick(bool onCpu, int x0, int y0, int x1, int y1) {
        GL.SetSelectionOnCpu(onCpu);
        View->MouseStartX = x0;
        View->MouseStartY = y0;
        View->ProcessSelection(x1, y1, 1, TMouseButton::mbLeft, 0);
        GL.SetSelectionOnCpu(true);
        return Selected();
    }
};

// Boxes over the window, from small to the whole, and clicks on a grid.
std::vector<std::array<int, 4>> Boxes() {
    std::vector<std::array<int, 4>> boxes;
    for (int k = 0; k < 12; ++k) {
        const int x = 20 + 29 * k % 340;
        const int y = 15 + 47 * k % 250;
        boxes.push_back({x, y, x + 8 + 13 * k, y + 5 + 11 * k});
    }
    boxes.push_back({0, 0, kWidth - 1, kHeight - 1});
    return boxes;
}

} // namespace

class Dlg3DViewCpuSelectionTest : public QObject {
    Q_OBJECT

    // Every box and click both ways; the number of picks that selected part
    // of the scene, not nothing and not all.
    static int CompareBoxesAndClicks(TPickWindow& window, int all) {
        int partial = 0;
        window.View->Selection.SelectBoxEnabled = true;
        for (const auto& b : Boxes()) {
            const TSelected byGL = window.Pick(false, b[0], b[1], b[2], b[3]);
            const TSelected onCpu = window.Pick(true, b[0], b[1], b[2], b[3]);
            if (!(onCpu == byGL)) {
                qWarning("box %d %d %d %d: %d objects by GL, %d on the CPU", b[0], b[1], b[2],
                         b[3], byGL.Count(), onCpu.Count());
                return -1;
            }
            partial += byGL.Count() > 0 && byGL.Count() < all ? 1 : 0;
        }
        window.View->Selection.SelectBoxEnabled = false;
        for (int x = 10; x < kWidth; x += 53)
            for (int y = 10; y < kHeight; y += 41) {
                const TSelected byGL = window.Pick(false, x, y, x, y);
                if (!(window.Pick(true, x, y, x, y) == byGL)) {
                    qWarning("click %d %d differs", x, y);
                    return -1;
                }
                partial += byGL.Count() > 0 ? 1 : 0;
            }
        return partial;
    }

private slots:
    void init() { GroupData = TGroupData::Create(); }
    void cleanup() {
        CapModel().ResetFEM();
        GroupData.reset();
    }

    void pilesAreSelectedAsGLSelects() {
        MakePileGroup();
        TPickWindow window;
        QVERIFY(window.Exposed());
        window.View->Selection.SelectPilesEnabled = true;
        window.View->ShowPileNumbers = true;
        QVERIFY(CompareBoxesAndClicks(window, 9) > 3);
    }

    void nodesAndPlatesAreSelectedAsGLSelects() {
        MakeFlexibleCap();
        for (const bool thick : {false, true}) {
            TPickWindow window;
            QVERIFY(window.Exposed());
            TDlg3DView& view = *window.View;
            view.ShowPileCapFEMNodes = true;
            view.ShowPileCapThickness = thick;
            view.Selection.SelectNodesEnabled = true;
            view.Selection.SelectPlatesEnabled = true;
            view.Selection.SelectPilesEnabled = true;
            view.rotatey += 30.0;
            QVERIFY2(CompareBoxesAndClicks(window, 63 + 48 + 1) > 3, thick ? "thick" : "flat");
        }
    }
};

QTEST_MAIN(Dlg3DViewCpuSelectionTest)
#include "Dlg3DViewCpuSelection_gl.moc"
