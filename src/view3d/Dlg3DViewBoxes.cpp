// The model box and the cap box of the 3D view, in drawing units.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Pile2DXY: X, Y, batter angle; Pile3Dxyzt: X, Y, Z, alpha, beta.
constexpr int kHeadX = 0;
constexpr int kHeadY = 1;
constexpr int kHeadZ = 2;
constexpr int kBatter2D = 2;
constexpr int kAlpha3D = 3;
constexpr int kBeta3D = 4;
// A 3-D pile of beta 0 would lie flat: it is taken as 0.1 degree.
constexpr double kLeastBeta = 0.1;
// NewerSoilLayer: the top and the bottom of a layer.
constexpr int kLayerTop = 1;
constexpr int kLayerBottom = 2;
// CenterGroupTable: the cap centre.
constexpr int kCentreY = 1;
constexpr int kCentreZ = 2;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

using TPoint = std::array<double, 3>;

// A box grown point by point; the first point sets it.
struct TBox {
    TPoint Min{};
    TPoint Max{};
    // While this is true, Min and Max hold plain zeros that are no part of the box, so both
    // callers test it and put in the origin before they read the limits.
    bool Empty = true;
    void Extend(const TPoint& p) {
        for (std::size_t k = 0; k < 3; ++k) {
            Min[k] = Empty ? p[k] : std::min(Min[k], p[k]);
            Max[k] = Empty ? p[k] : std::max(Max[k], p[k]);
        }
        Empty = false;
    }
};

// Head of pile i in drawing units, with X growing downward. A 2-D group has no Z column, so its
// heads lie in the plane Z = 0 and the callers add the spread along Z themselves.
TPoint PileHead(int i) {
    const TMainTables& t = MainTables();
    if (GroupData->K2D3D == 2)
        return {GroupData->AdjustDepth(t.Pile2DXY->GetFloatValue(kHeadX, i)),
                GroupData->AdjustDepth(t.Pile2DXY->GetFloatValue(kHeadY, i)), 0.0};
    return {GroupData->AdjustDepth(t.Pile3Dxyzt->GetFloatValue(kHeadX, i)),
            GroupData->AdjustDepth(t.Pile3Dxyzt->GetFloatValue(kHeadY, i)),
            GroupData->AdjustDepth(t.Pile3Dxyzt->GetFloatValue(kHeadZ, i))};
}

// The unit direction from the head to the tip.
TPoint PileDirection(int i) {
    const TMainTables& t = MainTables();
    if (GroupData->K2D3D == 2) {
        // The batter is measured from the X axis: 0 gives (1, 0, 0), straight down, and 30 degrees
        // gives (0.866, 0.5, 0).
        const double b = Radians(t.Pile2DXY->GetFloatValue(kBatter2D, i));
        return {std::cos(b), std::sin(b), 0.0};
    }
    // Beta is the rise from the horizontal Y-Z plane and alpha the turn within that plane, from Y
    // towards Z. With alpha 0 and beta 60, dY is 0.5, dZ is 0 and dX is the root of 0.75, or
    // 0.866.
    const double alpha = Radians(t.Pile3Dxyzt->GetFloatValue(kAlpha3D, i));
    double beta = t.Pile3Dxyzt->GetFloatValue(kBeta3D, i);
    if (beta == 0.0)
        beta = kLeastBeta;
    beta = Radians(beta);
    const double dZ = std::sin(alpha) * std::cos(beta);
    const double dY = std::cos(alpha) * std::cos(beta);
    const double horizontal = dY * dY + dZ * dZ;
    // Rounding can lift the sum a hair above 1, and the root of a negative number would spread as
    // not-a-number through the whole box. The positive root also means that dX is never negative,
    // whatever the sign of beta.
    const double dX = horizontal <= 1.0 ? std::sqrt(1.0 - horizontal) : 0.0;
    return {dX, dY, dZ};
}

} // namespace

// Builds the box in stages whose order matters: pile heads and tips first, then the margin in pile
// diameters, then soil layers and cap mesh, which therefore get no margin of their own. The
// extents and the centre are derived only once the box is final.
void TDlg3DView::GetMaxDims() {
    if (!GroupData)
        return;
    NumberOfPiles = GetNumberPile();
    TBox box;
    for (int i = 0; i < NumberOfPiles; ++i) {
        const TPoint head = PileHead(i);
        box.Extend(head);
        if (GroupData->K2D3D == 2) {
            // One row of a 2-D group stands for several piles set out along Z, so the box takes
            // half their total width on each side of the plane. A spacing of 3 and a count of 4
            // give s = 12 and Z from -6 to 6.
            const double s = GetPileSpacing(i) * GetPileCount(i);
            box.Extend({head[0], head[1], -s / 2.0});
            box.Extend({head[0], head[1], s / 2.0});
        }
        const double L = GetPileLength(i);
        const TPoint d = PileDirection(i);
        box.Extend({head[0] + L * d[0], head[1] + L * d[1], head[2] + L * d[2]});
    }
    // A model without piles starts its box at the origin.
    if (box.Empty)
        box.Extend({0.0, 0.0, 0.0});

    const double D = GetMaxDiam();
    // The margin is 4 diameters on each side in Y and Z and 2 above the heads; the lower end in X
    // gets none. With D = 2 the box grows by 8 sideways and by 4 upward.
    box.Max[1] += 4.0 * D;
    box.Max[2] += 4.0 * D;
    box.Min[1] -= 4.0 * D;
    box.Min[2] -= 4.0 * D;
    box.Min[0] -= 2.0 * D;

    const TGridTable& layers = *MainTables().NewerSoilLayer;
    // Reads the top of the first row and the bottom of the last, so the rows have to run from the
    // surface downward. Layers stretch the box in X alone, and min and max keep them from ever
    // shrinking it.
    if (layers.RowCount() > 0) {
        box.Min[0] = std::min(box.Min[0],
                              GroupData->AdjustDepth(layers.GetFloatValue(kLayerTop, 0)));
        box.Max[0] = std::max(box.Max[0], GroupData->AdjustDepth(layers.GetFloatValue(
                                              kLayerBottom, layers.RowCount() - 1)));
    }
    if (GroupData->FLEXCAP > 0) {
        const TCapMesh& mesh = CapModel().Mesh();
        // The smaller of the stated node count and the stored coordinates keeps the index inside
        // the vector when the two differ.
        const int nodes = std::min(mesh.nnodes, static_cast<int>(mesh.NodeCoords.size()));
        for (int i = 0; i < nodes; ++i) {
            const auto& node = mesh.NodeCoords[static_cast<std::size_t>(i)];
            box.Extend({GroupData->AdjustDepth(node[0]), GroupData->AdjustDepth(node[1]),
                        GroupData->AdjustDepth(node[2])});
        }
    }

    ModelXMin = box.Min[0];
    ModelYMin = box.Min[1];
    ModelZMin = box.Min[2];
    ModelXMax = box.Max[0];
    ModelYMax = box.Max[1];
    ModelZMax = box.Max[2];
    ModelXRange = ModelXMax - ModelXMin;
    ModelYRange = ModelYMax - ModelYMin;
    // Distances from the origin count here as well as ranges: a box with X from 100 to 110 gives
    // at least 110, not 10.
    ModelMaxExtent = std::max({ModelZMax - ModelZMin, ModelXRange, ModelXMax, ModelYMax,
                               ModelZMax, std::abs(ModelXMin), std::abs(ModelYMin),
                               std::abs(ModelZMin)});
    ModelMinExtent = std::min(ModelXRange, ModelYRange);
    ModelCenterX = (ModelXMax + ModelXMin) / 2.0;
    ModelCenterY = (ModelYMax + ModelYMin) / 2.0;
    // The pan is the negated centre, so a box centred at Y = 12 gets -12. While panning is active
    // the present pan is kept, or a recalculation would throw the view back to the centre.
    if (!PanningActive) {
        ViewPanX = -ModelCenterX;
        ViewPanY = -ModelCenterY;
    }
}

// Fills the CapBox fields that the rigid cap drawing and CircularCapDiameters read; they draw
// whatever the last call left there. Tips play no part here, only the heads.
void TDlg3DView::GetCapDims() {
    if (!GroupData)
        return;
    NumberOfPiles = GetNumberPile();
    TBox heads;
    for (int i = 0; i < NumberOfPiles; ++i) {
        const TPoint head = PileHead(i);
        heads.Extend(head);
        if (GroupData->K2D3D == 2) {
            const double s = GetPileSpacing(i) * GetPileCount(i);
            heads.Extend({head[0], head[1], -s / 2.0});
            heads.Extend({head[0], head[1], s / 2.0});
        }
    }
    if (heads.Empty)
        heads.Extend({0.0, 0.0, 0.0});
    const double D = GetMaxDiam();
    const TGroupData& model = *GroupData;

    if (model.FLEXCAP > 0) {
        const TCapMesh& mesh = CapModel().Mesh();
        CapBoxThickness = model.AdjustDepth(model.CapD);
        // The cap sits on the deepest head. X grows downward, so its top is found by subtracting
        // the thickness.
        CapBoxBottomX = heads.Max[0];
        CapBoxTopX = CapBoxBottomX - CapBoxThickness;
        CapBoxYMin = model.AdjustDepth(mesh.CapYMin);
        CapBoxYMax = model.AdjustDepth(mesh.CapYMax);
        CapBoxZMin = model.AdjustDepth(mesh.CapZMin);
        CapBoxZMax = model.AdjustDepth(mesh.CapZMax);
        CapBoxLength = CapBoxYMax - CapBoxYMin;
        CapBoxWidth = CapBoxZMax - CapBoxZMin;
        return;
    }

    // A cap dimension of 0 means that it is derived from the piles. Heads from X = 0 to 3 with D =
    // 1 give a thickness of 3; level heads fall back on two diameters, so the box never goes flat
    // while D is positive.
    if (model.CapD != 0.0)
        CapBoxThickness = model.AdjustDepth(model.CapD);
    else
        CapBoxThickness = std::max(heads.Max[0] - heads.Min[0], 2.0 * D);
    // The derived length reaches two diameters beyond the outermost heads at each end: heads from
    // Y = -6 to 6 with D = 2 give 12 + 8 = 20.
    CapBoxLength = model.CapL != 0.0 ? model.AdjustDepth(model.CapL)
                                     : heads.Max[1] - heads.Min[1] + 4.0 * D;
    if (model.CapW != 0.0) {
        CapBoxWidth = model.AdjustDepth(model.CapW);
    } else {
        // The squaring below belongs to a derived width only; a given CapW keeps length and width
        // as they are. It takes the larger side, so 10 by 14 becomes 14 by 14, even if the 10 was
        // entered.
        CapBoxWidth = heads.Max[2] - heads.Min[2] + 4.0 * D;
        // A circular cap has a square plan.
        if (model.KCAPRECT == 0)
            CapBoxLength = CapBoxWidth = std::max(CapBoxLength, CapBoxWidth);
    }
    CapBoxBottomX = heads.Max[0];
    CapBoxTopX = CapBoxBottomX - CapBoxThickness;

    double centreY = (heads.Max[1] + heads.Min[1]) / 2.0;
    double centreZ = (heads.Max[2] + heads.Min[2]) / 2.0;
    const TGridTable& centre = *MainTables().CenterGroupTable;
    // The centre from the table replaces the middle of the heads only when automatic drawing is
    // off and the table has a row; otherwise the cap stays centred on the piles.
    if (model.KCAPAUTODRAW == 0 && centre.RowCount() > 0) {
        centreY = model.AdjustDepth(centre.GetFloatValue(kCentreY, 0));
        centreZ = model.AdjustDepth(centre.GetFloatValue(kCentreZ, 0));
    }
    CapBoxYMin = centreY - CapBoxLength / 2.0;
    CapBoxYMax = centreY + CapBoxLength / 2.0;
    CapBoxZMin = centreZ - CapBoxWidth / 2.0;
    CapBoxZMax = centreZ + CapBoxWidth / 2.0;
}
