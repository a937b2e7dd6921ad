#include "view3d/PileFrames.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"

#include <cmath>

namespace {

// Pile2DXY: head X, Y and the batter; Pile3Dxyzt: head X, Y, Z and the angles
// alpha, beta and theta (degrees).
constexpr int kHeadX = 0;
constexpr int kHeadY = 1;
constexpr int kHeadZ = 2;
constexpr int kBatter2D = 2;
constexpr int kAlpha = 3;
constexpr int kBeta = 4;
constexpr int kTheta = 5;
// A batter this small is none; a pile of beta 0 is turned 89.9 degrees, not
// laid flat.
constexpr double kNoBatter = 1e-14;
constexpr double kFlatTurn = 89.9;

bool Is2D() {
    return GroupData && GroupData->K2D3D == 2;
}

} // namespace

std::vector<TPilePoint> PileHeads(const TDlg3DView& view, int i) {
    const TMainTables& t = MainTables();
    if (!Is2D())
        return {{view.AdjustDepth(t.Pile3Dxyzt->GetFloatValue(kHeadX, i)),
                 view.AdjustDepth(t.Pile3Dxyzt->GetFloatValue(kHeadY, i)),
                 view.AdjustDepth(t.Pile3Dxyzt->GetFloatValue(kHeadZ, i))}};
    const double x = view.AdjustDepth(t.Pile2DXY->GetFloatValue(kHeadX, i));
    const double y = view.AdjustDepth(t.Pile2DXY->GetFloatValue(kHeadY, i));
    const int m = view.GetPileCount(i);
    const double s = view.GetPileSpacing(i);
    std::vector<TPilePoint> heads;
    heads.reserve(static_cast<std::size_t>(std::max(m, 0)));
    for (int j = 0; j < m; ++j)
        heads.push_back({x, y, -s * (m - 1) / 2.0 + j * s});
    return heads;
}

std::vector<TPileTurn> PileTurns(int i) {
    const TMainTables& t = MainTables();
    if (Is2D()) {
        double batter = t.Pile2DXY->GetFloatValue(kBatter2D, i);
        if (std::abs(batter) < kNoBatter)
            batter = 0.0;
        return {{batter, 0.0, 0.0, 1.0}};
    }
    const double beta = t.Pile3Dxyzt->GetFloatValue(kBeta, i);
    return {{t.Pile3Dxyzt->GetFloatValue(kAlpha, i), 1.0, 0.0, 0.0},
            {beta == 0.0 ? kFlatTurn : 90.0 - beta, 0.0, 0.0, 1.0},
            {t.Pile3Dxyzt->GetFloatValue(kTheta, i), 1.0, 0.0, 0.0}};
}
