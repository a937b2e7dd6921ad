// The contour colours of piles, cap plates and beams: a value as a
// percentage of its contour's range, through the one ramp of the view.

#include "view3d/Dlg3DView.h"

#include "view3d/ContourRamp.h"
#include "view3d/SceneResults.h"

namespace {

int Station(int j) {
    return j == -1 ? 0 : j;
}

// The value at end jp of half jj of an increment, from the value at a
// station.
template <class ValueAt> double HalfEndValue(ValueAt at, int j, int jj, int jp) {
    if (jj == 1 && jp == 2)
        return (at(j - 1) + at(j)) / 2.0;
    if (jj == 2 && jp == 1)
        return (at(j) + at(j + 1)) / 2.0;
    return at(j);
}

} // namespace

void TDlg3DView::SetColorContours(double temp) {
    const std::array<double, 3> c = ContourRamp(temp);
    GL.Color(c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, 0.0);
}

void TDlg3DView::SetContourColor(int i, int j, int k) {
    if (!ShowContourPlot || !PileResultsShown())
        return;
    SetColorContours(RangePercent(GetContourValue(k, i, Station(j)), ContourMin, ContourMax));
}

void TDlg3DView::SetContourColorInt(int i, int j, int k, int jj, int jp) {
    if (!ShowContourPlot || !PileResultsShown())
        return;
    const auto at = [&](int station) { return GetContourValue(k, i, station); };
    SetColorContours(RangePercent(HalfEndValue(at, Station(j), jj, jp), ContourMin, ContourMax));
}

void TDlg3DView::SetContourCapColor(double temp) {
    if (!ShowCapContourPlot || !CapResultsShown())
        return;
    SetColorContours(RangePercent(temp, CapContourMin, CapContourMax));
}

void TDlg3DView::SetBeamContourColor(int i, int j, int k, int jj) {
    if (!ShowBeamContourPlot || !BeamResultsShown())
        return;
    SetColorContours(
        RangePercent(GetCapBeamContourValue(k, jj, i, Station(j)), BeamContourMin, BeamContourMax));
}

void TDlg3DView::SetBeamContourColorInt(int i, int j, int k, int kj, int jj, int jp) {
    if (!ShowBeamContourPlot || !BeamResultsShown())
        return;
    const auto at = [&](int station) { return GetCapBeamContourValue(k, kj, i, station); };
    SetColorContours(
        RangePercent(HalfEndValue(at, Station(j), jj, jp), BeamContourMin, BeamContourMax));
}
