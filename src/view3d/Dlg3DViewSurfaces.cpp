// The ground and cap-bottom surfaces of the 3D view: one value per pile (the
// ground under it, its head), interpolated between the piles by inverse
// distance. A drawing pass rebuilds a table once and then queries it from
// plain arrays.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>

namespace {

// Pile2DXY: head X, Y. Pile3Dxyzt: head X, Y, Z.
constexpr int kHeadX = 0;
constexpr int kHeadY = 1;
constexpr int kHeadZ = 2;
// Within this distance (squared or cubed) a point lies on a pile.
constexpr double kOnPile = 1e-14;
constexpr double kOnPileWeight = 1e-30;
// Heads within this (model units) are at one level.
constexpr double kSameLevel = 1e-12;

bool Is2D() {
    return GroupData->K2D3D == 2;
}

const TGridTable& Heads() {
    return Is2D() ? *MainTables().Pile2DXY : *MainTables().Pile3Dxyzt;
}

struct TSurface {
    std::vector<double>& v;
    std::vector<double>& y;
    std::vector<double>& z;
    double& vmax;
    double& vmin;
    double& ymax;
    double& ymin;
    double& zmax;
    double& zmin;
};

// Fills a table from the pile heads; ground adds each pile's distance to the
// ground line.
void FillSurface(const TDlg3DView& view, TSurface t, bool ground) {
    const int n = view.GetNumberPile();
    t.v.assign(static_cast<size_t>(n), 0.0);
    t.y.assign(static_cast<size_t>(n), 0.0);
    t.z.assign(static_cast<size_t>(n), 0.0);
    const TGridTable& heads = Heads();
    const bool plane = Is2D();
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const double x = view.AdjustDepth(heads.GetFloatValue(kHeadX, i));
        t.v[k] = ground ? x + view.GetDistanceGround(i) : x;
        t.y[k] = view.AdjustDepth(heads.GetFloatValue(kHeadY, i));
        if (!plane)
            t.z[k] = view.AdjustDepth(heads.GetFloatValue(kHeadZ, i));
    }
    const auto extremes = [n](const std::vector<double>& a, double& most, double& least) {
        most = least = 0.0;
        if (n == 0)
            return;
        const auto [lo, hi] = std::minmax_element(a.begin(), a.end());
        least = *lo;
        most = *hi;
    };
    extremes(t.v, t.vmax, t.vmin);
    extremes(t.y, t.ymax, t.ymin);
    extremes(t.z, t.zmax, t.zmin);
    if (plane)
        t.zmax = t.zmin = 0.0;
}

// Inside the pile box the weights fall with the square of the distance; on
// and beyond its boundary the point is pulled onto the box and the weights
// fall with the sum of the cubed coordinate distances, so the surface runs on
// level outward.
double Interpolate(const std::vector<double>& v, const std::vector<double>& y,
                   const std::vector<double>& z, double ymin, double ymax, double zmin, double zmax,
                   double y0, double z0) {
    if (v.empty())
        return 0.0;
    const bool plane = GroupData && Is2D();
    const bool inside = !plane && ymin < y0 && y0 < ymax && zmin < z0 && z0 < zmax;
    if (!inside) {
        y0 = std::clamp(y0, ymin, ymax);
        z0 = std::clamp(z0, zmin, zmax);
    }
    double weighted = 0.0;
    double weights = 0.0;
    for (size_t i = 0; i < v.size(); ++i) {
        const double dy = y0 - y[i];
        const double dz = z0 - z[i];
        double d = plane    ? dy * dy
                   : inside ? dy * dy + dz * dz
                            : std::pow(std::abs(dy), 3) + std::pow(std::abs(dz), 3);
        if (d < kOnPile)
            d = kOnPileWeight;
        weighted += v[i] / d;
        weights += 1.0 / d;
    }
    return weighted / weights;
}

} // namespace

double TDlg3DView::AdjustDepth(double val) const {
    return GroupData->AdjustDepth(val);
}

void TDlg3DView::InitDepthCoords() {
    FillSurface(
        *this,
        {coordx, coordy, coordz, coordxmax, coordxmin, coordymax, coordymin, coordzmax, coordzmin},
        true);
}

double TDlg3DView::GetDepthCoords(double y0, double z0) const {
    return Interpolate(coordx, coordy, coordz, coordymin, coordymax, coordzmin, coordzmax, y0, z0);
}

void TDlg3DView::InitDepthCoordsCap() {
    FillSurface(*this,
                {coordcx, coordcy, coordcz, coordcxmax, coordcxmin, coordcymax, coordcymin,
                 coordczmax, coordczmin},
                false);
}

double TDlg3DView::GetDepthCoordsCap(double y0, double z0) const {
    return Interpolate(coordcx, coordcy, coordcz, coordcymin, coordcymax, coordczmin, coordczmax,
                       y0, z0);
}

double TDlg3DView::GetCapBottom() const {
    const int n = GetNumberPile();
    if (n == 0)
        return 0.0;
    const TGridTable& heads = Heads();
    double highest = heads.GetFloatValue(kHeadX, 0);
    for (int i = 1; i < n; ++i)
        highest = std::min(highest, heads.GetFloatValue(kHeadX, i));
    return highest;
}

bool TDlg3DView::SameCapBottom() const {
    const int n = GetNumberPile();
    if (n == 0)
        return true;
    const TGridTable& heads = Heads();
    const double first = heads.GetFloatValue(kHeadX, 0);
    for (int i = 1; i < n; ++i)
        if (std::abs(heads.GetFloatValue(kHeadX, i) - first) > kSameLevel)
            return false;
    return true;
}

int TDlg3DView::SurfaceGridCells() const {
    const int n = 2 * static_cast<int>(std::lround(std::sqrt(GetNumberPile())));
    return std::clamp(n, 20, 50);
}
