// The section cut across the flexible cap: its default line, its stations in
// the plates and the values of the cap contour quantity at them.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "view3d/PlateSearch.h"

#include <algorithm>
#include <cmath>

// The default line is the plan diagonal of the nodes' bounding box at mid-height: X 0 to 10, Y 0
// to 6 and Z -1 to 1 give (0, 0, 0) to (10, 6, 0). Without nodes both ends are the origin.
void TDlg3DView::InitSectionCut() {
    if (!GroupData)
        return;
    const TCapMesh& mesh = CapModel().Mesh();
    TPlatePoint low{}, high{};
    for (int i = 0; i < mesh.nnodes; ++i) {
        TPlatePoint p{};
        GetNodeCoords(mesh, i, p[0], p[1], p[2]);
        for (std::size_t a = 0; a < 3; ++a) {
            // Node 0 seeds the box; starting from the zeros would pull the origin into a cap that
            // lies away from it.
            low[a] = i == 0 ? p[a] : std::min(low[a], p[a]);
            high[a] = i == 0 ? p[a] : std::max(high[a], p[a]);
        }
    }
    const double middleZ = (low[2] + high[2]) / 2.0;
    CapCutStartX = CapCutStartX0 = low[0];
    CapCutStartY = CapCutStartY0 = low[1];
    CapCutStartZ = CapCutStartZ0 = middleZ;
    CapCutEndX = CapCutEndX0 = high[0];
    CapCutEndY = CapCutEndY0 = high[1];
    CapCutEndZ = CapCutEndZ0 = middleZ;
    GetSectionCut();
}

void TDlg3DView::GetSectionCut() {
    if (!GroupData)
        return;
    // The step divides by the count: the window refuses fewer than one.
    const int n = std::max(CapCutNinc, 1);
    // Both ends are stations, so n steps need n + 1. Four steps over a length of 8 give distances
    // 0, 2, 4, 6 and 8.
    const auto stations = static_cast<std::size_t>(n) + 1;
    CapCutElem.assign(stations, -1);
    CapCutPsi.assign(stations, 0.0);
    CapCuteta.assign(stations, 0.0);
    CapCutDist.assign(stations, 0.0);
    const TPlatePoint step{(CapCutEndX - CapCutStartX) / n, (CapCutEndY - CapCutStartY) / n,
                           (CapCutEndZ - CapCutStartZ) / n};
    // The length of one step, not of the whole line.
    const double length = std::sqrt(step[0] * step[0] + step[1] * step[1] + step[2] * step[2]);
    const TPlateLocator plates(CapModel().Mesh());
    TPlatePoint at{CapCutStartX, CapCutStartY, CapCutStartZ};
    double distance = 0.0;
    for (std::size_t i = 0; i < stations; ++i) {
        const TPlateHit hit = plates.Find(at);
        CapCutElem[i] = hit.Elem;
        CapCutPsi[i] = hit.Psi;
        CapCuteta[i] = hit.Eta;
        CapCutDist[i] = distance;
        for (std::size_t a = 0; a < 3; ++a)
            at[a] += step[a];
        distance += length;
    }
    // There are at least two stations, so back() exists.
    CapCutTotalDist = CapCutDist.back();
}

// Works on the stations GetSectionCut left, so that must run first and again after the line or
// count changes. A new contour quantity needs just this call.
void TDlg3DView::GetSectionCutValues() {
    if (!GroupData)
        return;
    const TCapMesh& mesh = CapModel().Mesh();
    const std::size_t stations = CapCutElem.size();
    CapCutValues.assign(stations, 0.0);
    for (std::size_t i = 0; i < stations; ++i) {
        const int e = CapCutElem[i];
        // Stations without a plate, or whose plate index the mesh no longer has, keep the value 0.
        if (e < 0 || e >= static_cast<int>(mesh.ElemConnect.size()))
            continue;
        const std::array<int, 4>& nodes = mesh.ElemConnect[static_cast<std::size_t>(e)];
        std::array<double, 4> xxc{}, yyc{}, zzc{}, valc{};
        for (std::size_t k = 0; k < 4; ++k) {
            GetNodeCoords(mesh, nodes[k], xxc[k], yyc[k], zzc[k]);
            // Corners are converted before interpolating, so the point and corners handed to
            // getnewval share the same units.
            xxc[k] = AdjustDepth(xxc[k]);
            yyc[k] = AdjustDepth(yyc[k]);
            zzc[k] = AdjustDepth(zzc[k]);
            valc[k] = GetCapContourValue(CapContourType, CapContourSelected, nodes[k]);
        }
        // The same weights serve the value and all three coordinates, so they describe one point
        // of the plate.
        const std::array<double, 4> N = shape4(CapCutPsi[i], CapCuteta[i]);
        CapCutValues[i] = getnewval(e, dmult4(N, valc), dmult4(N, xxc), dmult4(N, yyc),
                                    dmult4(N, zzc), xxc, yyc, zzc, valc);
    }
}
