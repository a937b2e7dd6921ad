// The cap results as the drawing of the flexible cap reads them: beam
// deflections along a beam between its result stations, and the bilinear
// interpolation over a plate.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"

#include <algorithm>

namespace {

// The result stations of beam i, nullptr without results.
const std::vector<std::vector<double>>* BeamStations(const TCapMesh& mesh, int i) {
    if (i < 0 || i >= mesh.ntbeams || i >= static_cast<int>(mesh.BeamResults.size()) ||
        i >= static_cast<int>(mesh.BeamResultsKode.size()) ||
        mesh.BeamResultsKode[static_cast<std::size_t>(i)] != 1)
        return nullptr;
    return &mesh.BeamResults[static_cast<std::size_t>(i)];
}

double Cell(const std::vector<double>& station, int column) {
    return column >= 0 && column < static_cast<int>(station.size())
               ? station[static_cast<std::size_t>(column)]
               : 0.0;
}

} // namespace

double TDlg3DView::BeamDefInt(int i, int j, double x) const {
    const TCapMesh& mesh = CapModel().Mesh();
    const auto* stations = BeamStations(mesh, i);
    const int n = stations ? std::min(mesh.nbeamip, static_cast<int>(stations->size())) : 0;
    if (n <= 0 || !GroupData)
        return 0.0;
    const double at = GroupData->ReAdjustDepth(x);
    const int column = j + 7;
    const auto& first = (*stations)[0];
    const auto& last = (*stations)[static_cast<std::size_t>(n - 1)];
    if (at <= Cell(first, 0))
        return Cell(first, column);
    if (at >= Cell(last, 0))
        return Cell(last, column);
    for (int k = 1; k < n; ++k) {
        const auto& a = (*stations)[static_cast<std::size_t>(k - 1)];
        const auto& b = (*stations)[static_cast<std::size_t>(k)];
        if (at <= Cell(b, 0)) {
            const double span = Cell(b, 0) - Cell(a, 0);
            if (span <= 0.0)
                return Cell(b, column);
            return Cell(a, column) + (at - Cell(a, 0)) * (Cell(b, column) - Cell(a, column)) / span;
        }
    }
    return Cell(last, column);
}

double TDlg3DView::CapBeamPosX(int i, int j) const {
    const TCapMesh& mesh = CapModel().Mesh();
    const auto* stations = BeamStations(mesh, i);
    if (!stations || j < 0 || j >= mesh.nbeamip || j >= static_cast<int>(stations->size()))
        return 0.0;
    return Cell((*stations)[static_cast<std::size_t>(j)], 0);
}

double TDlg3DView::getnewval(int, double value, double, double, double) const { return value; }

std::array<double, 4> TDlg3DView::shape4(double psi, double eta) {
    return {(1.0 - psi) * (1.0 - eta) / 4.0, (1.0 + psi) * (1.0 - eta) / 4.0,
            (1.0 + psi) * (1.0 + eta) / 4.0, (1.0 - psi) * (1.0 + eta) / 4.0};
}

double TDlg3DView::dmult4(const std::array<double, 4>& N, const std::array<double, 4>& v) {
    return N[0] * v[0] + N[1] * v[1] + N[2] * v[2] + N[3] * v[3];
}
