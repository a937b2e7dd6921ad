// The soil profile of the 3D view: one translucent solid per soil layer
// around the pile group, a box in level ground or a layer whose top follows
// the ground surface, labelled with its soil type and depths.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// NewerSoilLayer: soil type, top and bottom depth (model units).
constexpr int kSoilType = 0;
constexpr int kLayerTop = 1;
constexpr int kLayerBottom = 2;
// The ground is level within this (drawing units).
constexpr double kLevelGround = 1e-14;
// Faces are translucent, edges not.
constexpr double kFaceAlpha = 0.5;
constexpr double kEdgeAlpha = 1.0;

struct TSoilLook {
    int OldType;
    const char* Label;
    double r, g, b;
};

// The look of each soil type, by its older code.
constexpr std::array<TSoilLook, 18> kSoilLooks{{
    {1, "Soft_clay", 0.8, 0.55, 0.0},
    {13, "API_Soft_clay_var_J", 0.8, 0.55, 0.0},
    {14, "Soft_clay_with_k_value", 0.8, 0.55, 0.0},
    {2, "Stiff_clay_w/free_water", 0.55, 0.4, 0.2},
    {3, "Stiff_clay_w/o_free_water", 0.4, 0.4, 0.2},
    {10, "Stiff_Clay_with_k_value", 0.65, 0.4, 0.2},
    {4, "Sand", 0.4, 0.4, 0.55},
    {8, "Sand_(API)", 0.4, 0.4, 0.55},
    {11, "Liquefied_Sand", 0.4, 0.5, 0.55},
    {15, "Liquefied_Sand_Hybrid_Model", 0.4, 0.5, 0.55},
    {9, "Weak_Rock", 0.15, 0.15, 0.45},
    {6, "Rock", 0.2, 0.2, 0.55},
    {16, "Piedmont_Residual", 0.8, 0.0, 0.8},
    {17, "Massive_Rock", 0.15, 0.15, 0.45},
    {18, "Loess", 0.8, 0.0, 0.8},
    {7, "Silt", 0.8, 0.0, 0.8},
    {12, "Elastic_Subgrade", 0.2, 0.2, 0.55},
    {5, "User-defined_p-y_curves", 0.2, 0.2, 0.55},
}};

// The look of layer row i; a type outside 1 to 18 is soft clay.
const TSoilLook& SoilLook(int i) {
    const int old = TGroupData::GetOldSoilType(MainTables().NewerSoilLayer->GetIntValue(kSoilType, i));
    for (const TSoilLook& look : kSoilLooks)
        if (look.OldType == old)
            return look;
    return kSoilLooks[0];
}

// The cell boundaries of the soil block along one direction: half the model
// box's width beyond each side, the box itself in n equal cells.
std::vector<double> BlockCells(double lo, double hi, int n) {
    const double w = hi - lo;
    std::vector<double> cells{lo - w / 2.0};
    for (int k = 0; k <= n; ++k)
        cells.push_back(lo + k * w / n);
    cells.push_back(hi + w / 2.0);
    return cells;
}

} // namespace

void TDlg3DView::DrawAllSoilLayers() {
    if (!GroupData || !ShowSoilLayers)
        return;
    GL.Enable(GLC::BLEND);
    GL.BlendFunc(GLC::SRC_ALPHA, GLC::ONE_MINUS_SRC_ALPHA);
    InitDepthCoords();
    const int rows = MainTables().NewerSoilLayer->RowCount();
    for (int ns = 0; ns < rows; ++ns)
        DrawAnySoilLayer(ns);
    GL.Disable(GLC::BLEND);
}

void TDlg3DView::DrawAnySoilLayer(int ns) {
    const TGridTable& layers = *MainTables().NewerSoilLayer;
    const double top = layers.GetFloatValue(kLayerTop, ns);
    const double bottom = layers.GetFloatValue(kLayerBottom, ns);
    const double Xpos = AdjustDepth(top);
    const double Xpos2 = AdjustDepth(bottom);
    const double gmax = coordxmax;
    const double gmin = coordxmin;
    const double gminModel = GroupData->ReAdjustDepth(gmin);
    if (Xpos >= gmax) {
        DrawRectSoilLayer(ns, Xpos, Xpos2);
        DrawSoilLayerLabels(ns, Xpos, Xpos2, top, bottom);
    } else if (Xpos2 <= gmin) {
        // Wholly above the ground.
    } else if (std::abs(gmax - gmin) <= kLevelGround) {
        DrawRectSoilLayer(ns, gmin, Xpos2);
        DrawSoilLayerLabels(ns, gmin, Xpos2, gminModel, bottom);
    } else if (gmin > Xpos) {
        DrawGeneralSoilLayer(ns, gmin, Xpos2);
        DrawSoilLayerLabels(ns, gmin, Xpos2, gminModel, bottom);
    } else {
        DrawGeneralSoilLayer(ns, Xpos, Xpos2);
        DrawSoilLayerLabels(ns, Xpos, Xpos2, top, bottom);
    }
}

void TDlg3DView::DrawRectSoilLayer(int ns, double Xpos, double Xpos2) {
    const double x = (Xpos + Xpos2) / 2.0;
    const double y = (ModelYMin + ModelYMax) / 2.0;
    const double z = (ModelZMin + ModelZMax) / 2.0;
    const double height = Xpos2 - Xpos;
    const double length = 2.0 * (ModelYMax - ModelYMin);
    const double width = 2.0 * (ModelZMax - ModelZMin);
    SetColorLayer(ns, kEdgeAlpha);
    GL.Translate(x, y, z);
    DrawPara3D(height, length, width);
    SetColorLayer(ns, kFaceAlpha);
    DrawSolidPara3D(height, length, width);
    GL.Translate(-x, -y, -z);
}

void TDlg3DView::DrawGeneralSoilLayer(int ns, double Xpos, double Xpos2) {
    const int n = SurfaceGridCells();
    const std::vector<double> ys = BlockCells(ModelYMin, ModelYMax, n);
    const std::vector<double> zs = BlockCells(ModelZMin, ModelZMax, n);
    const double ylo = ys.front();
    const double yhi = ys.back();
    const double zlo = zs.front();
    const double zhi = zs.back();
    // The ground, or the layer top where the ground lies above it.
    const auto G = [this](double y, double z) { return GetDepthCoords(y, z); };
    const auto Top = [&](double g) { return std::max(g, Xpos); };
    // The top of the layer along a side: at Xpos where both ends lie above
    // it, else on the ground.
    const auto SideTop = [&](double g0, double g1) {
        return g0 < Xpos && g1 < Xpos ? std::array<double, 2>{Xpos, Xpos}
                                      : std::array<double, 2>{g0, g1};
    };

    SetColorLayer(ns, kEdgeAlpha);
    for (const double y : {ylo, yhi})
        for (std::size_t k = 0; k + 1 < zs.size(); ++k) {
            const auto t = SideTop(G(y, zs[k]), G(y, zs[k + 1]));
            DrawLineDepth(t[0], y, zs[k], t[1], y, zs[k + 1], Xpos, Xpos2, 1);
        }
    for (const double z : {zlo, zhi})
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const auto t = SideTop(G(ys[j], z), G(ys[j + 1], z));
            DrawLineDepth(t[0], ys[j], z, t[1], ys[j + 1], z, Xpos, Xpos2, 1);
        }
    for (const double y : {ylo, yhi})
        for (const double z : {zlo, zhi})
            DrawLineDepth(Top(G(y, z)), y, z, Xpos2, y, z, Xpos, Xpos2, 0);

    SetColorLayer(ns, kFaceAlpha);
    for (std::size_t j = 0; j + 1 < ys.size(); ++j)
        for (std::size_t k = 0; k + 1 < zs.size(); ++k) {
            const double y0 = ys[j], y1 = ys[j + 1], z0 = zs[k], z1 = zs[k + 1];
            std::array<double, 4> g{G(y0, z0), G(y0, z1), G(y1, z1), G(y1, z0)};
            if (std::all_of(g.begin(), g.end(), [Xpos](double v) { return v < Xpos; }))
                g.fill(Xpos);
            DrawSolidRectDepth(g[0], g[1], g[2], g[3], y0, y0, y1, y1, z0, z1, z1, z0, Xpos, Xpos2,
                               1);
        }
    // The walls face outward: the two of a pair are wound opposite ways.
    for (std::size_t k = 0; k + 1 < zs.size(); ++k) {
        const double z0 = zs[k], z1 = zs[k + 1];
        const auto lo = SideTop(G(ylo, z0), G(ylo, z1));
        DrawSolidRectDepth(lo[0], Xpos2, Xpos2, lo[1], ylo, ylo, ylo, ylo, z0, z0, z1, z1, Xpos,
                           Xpos2, 0);
        const auto hi = SideTop(G(yhi, z0), G(yhi, z1));
        DrawSolidRectDepth(hi[0], hi[1], Xpos2, Xpos2, yhi, yhi, yhi, yhi, z0, z1, z1, z0, Xpos,
                           Xpos2, 0);
    }
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const double y0 = ys[j], y1 = ys[j + 1];
        const auto lo = SideTop(G(y0, zlo), G(y1, zlo));
        DrawSolidRectDepth(lo[0], lo[1], Xpos2, Xpos2, y0, y1, y1, y0, zlo, zlo, zlo, zlo, Xpos,
                           Xpos2, 0);
        const auto hi = SideTop(G(y0, zhi), G(y1, zhi));
        DrawSolidRectDepth(hi[0], Xpos2, Xpos2, hi[1], y0, y0, y1, y1, zhi, zhi, zhi, zhi, Xpos,
                           Xpos2, 0);
    }
}

void TDlg3DView::DrawSoilLayerLabels(int ns, double Xpos, double Xpos2, double xPosd,
                                     double xPos2d) {
    const auto Write = [this](double x, const std::string& text) {
        GL.Disable(GLC::DEPTH_TEST);
        GL.Color(0.0, 0.0, 0.0, 1.0);
        GL.WriteText(x, ModelYMin, ModelZMax, text);
        GL.Enable(GLC::DEPTH_TEST);
    };
    if (ShowLayerDepthLabels) {
        Write(Xpos, GetValueLabel(xPosd));
        if (ns + 1 == MainTables().NewerSoilLayer->RowCount())
            Write(Xpos2, GetValueLabel(xPos2d));
    }
    if (ShowLayerLabels)
        Write((Xpos + Xpos2) / 2.0, GetLayerLabel(ns));
}

void TDlg3DView::SetColorLayer(int i, double trans) {
    const TSoilLook& look = SoilLook(i);
    GL.Color(look.r, look.g, look.b, trans);
}

std::string TDlg3DView::GetLayerLabel(int i) const {
    return SoilLook(i).Label;
}
