// The cap results as the drawing of the flexible cap reads them: beam
// deflections along a beam between its result stations, the element
// functions of plates and beams, the refinement of plate values and the
// plate that holds a point.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "view3d/PlateSearch.h"
#include "view3d/SceneResults.h"

#include <algorithm>
#include <optional>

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

namespace {

// Closer than this (squared, drawing units) a point takes the value there.
constexpr double kCoincident2 = 1e-10;

// The inverse-distance sums in plan of the refinement about (Y, Z).
struct TPlanAverage {
    TPlanAverage(double y, double z) : Y(y), Z(z) {}
    double Y;
    double Z;
    double Weights = 0.0;
    double Sum = 0.0;
    std::optional<double> Exact;

    // False once a point coincides: its value is the result.
    bool Add(double y, double z, double value) {
        const double d2 = (y - Y) * (y - Y) + (z - Z) * (z - Z);
        if (d2 < kCoincident2) {
            Exact = value;
            return false;
        }
        const double w = 1.0 / d2 / d2;
        Weights += w;
        Sum += w * value;
        return true;
    }
};

} // namespace

double TDlg3DView::getnewval(int ielem, double value, double, double Y, double Z,
                             const std::array<double, 4>&, const std::array<double, 4>& yyc,
                             const std::array<double, 4>& zzc,
                             const std::array<double, 4>& valc) const {
    if (!(ShowCapContourPlot || CapSectionCutExists) || CapContourType <= 1 ||
        CapContourInterType <= 0)
        return value;
    TPlanAverage average{Y, Z};
    for (std::size_t k = 0; k < 4; ++k)
        if (!average.Add(yyc[k], zzc[k], valc[k]))
            return *average.Exact;
    // A plate without results has no integration points: its zeros at the
    // origin would pull every value towards 0.
    const TCapMesh& mesh = CapModel().Mesh();
    const bool points = CapPlateResultsShown() && ielem >= 0 &&
                        ielem < static_cast<int>(mesh.ElemResultsKode.size()) &&
                        mesh.ElemResultsKode[static_cast<std::size_t>(ielem)] == 1;
    for (int j = 0; points && j < mesh.nelemip; ++j) {
        // Their coordinates are model lengths: the corners' are drawing units.
        if (!average.Add(AdjustDepth(CapElemYc(ielem, j)), AdjustDepth(CapElemZc(ielem, j)),
                         GetCapElemContourValue(CapContourType, CapContourSelected, ielem, j)))
            return *average.Exact;
    }
    return average.Weights > 0.0 ? average.Sum / average.Weights : value;
}

std::array<double, 2> TDlg3DView::shape2(double psi) {
    return {(1.0 - psi) / 2.0, (1.0 + psi) / 2.0};
}

std::array<double, 4> TDlg3DView::shape4(double psi, double eta) {
    return {(1.0 - psi) * (1.0 - eta) / 4.0, (1.0 + psi) * (1.0 - eta) / 4.0,
            (1.0 + psi) * (1.0 + eta) / 4.0, (1.0 - psi) * (1.0 + eta) / 4.0};
}

std::array<double, 4> TDlg3DView::dshape4psi(double, double eta) {
    return {-(1.0 - eta) / 4.0, (1.0 - eta) / 4.0, (1.0 + eta) / 4.0, -(1.0 + eta) / 4.0};
}

std::array<double, 4> TDlg3DView::dshape4eta(double psi, double) {
    return {-(1.0 - psi) / 4.0, -(1.0 + psi) / 4.0, (1.0 + psi) / 4.0, (1.0 - psi) / 4.0};
}

double TDlg3DView::dmult2(const std::array<double, 2>& N, const std::array<double, 2>& v) {
    return N[0] * v[0] + N[1] * v[1];
}

double TDlg3DView::dmult4(const std::array<double, 4>& N, const std::array<double, 4>& v) {
    return N[0] * v[0] + N[1] * v[1] + N[2] * v[2] + N[3] * v[3];
}

void TDlg3DView::FindElem(double xxc, double yyc, double zzc, int& ielem, double& psi,
                          double& eta) const {
    const TPlateHit hit = TPlateLocator(CapModel().Mesh()).Find({xxc, yyc, zzc});
    ielem = hit.Elem;
    psi = hit.Psi;
    eta = hit.Eta;
}
