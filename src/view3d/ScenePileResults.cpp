// The pile and rigid-cap results of the 3D view, read through the source the
// results scene registers; without one every value reads 0 and the contour
// colours leave the current colour alone.

#include "view3d/ScenePileResults.h"

#include "view3d/Dlg3DView.h"

#include <algorithm>

namespace {

const IScenePileResults* gResults = nullptr;

// Station -1 reads as station 0.
int Station(int k) {
    return std::max(k, 0);
}

} // namespace

const IScenePileResults* ScenePileResults() {
    return gResults;
}

const IScenePileResults* SetScenePileResults(const IScenePileResults* results) {
    const IScenePileResults* previous = gResults;
    gResults = results;
    return previous;
}

double TDlg3DView::DisplY(int i, int k) const {
    return gResults ? gResults->DisplY(i, Station(k)) : 0.0;
}
double TDlg3DView::DisplZ(int i, int k) const {
    return gResults ? gResults->DisplZ(i, Station(k)) : 0.0;
}
double TDlg3DView::RotatZZ(int i, int k) const {
    return gResults ? gResults->RotatZZ(i, Station(k)) : 0.0;
}
double TDlg3DView::RotatYY(int i, int k) const {
    return gResults ? gResults->RotatYY(i, Station(k)) : 0.0;
}
int TDlg3DView::HingeZZ(int i, int k) const {
    return gResults && gResults->HingeZZ(i, Station(k)) > 0 ? 1 : 0;
}
int TDlg3DView::HingeYY(int i, int k) const {
    return gResults && gResults->HingeYY(i, Station(k)) > 0 ? 1 : 0;
}
double TDlg3DView::DispX(int i) const {
    return gResults ? gResults->DispX(i) : 0.0;
}
double TDlg3DView::DispY(int i) const {
    return gResults ? gResults->DispY(i) : 0.0;
}
double TDlg3DView::DispZ(int i) const {
    return gResults ? gResults->DispZ(i) : 0.0;
}
double TDlg3DView::DispXT(int i) const {
    return gResults ? gResults->DispXT(i) : 0.0;
}
double TDlg3DView::GetPileCapResult(int i) const {
    return gResults ? gResults->PileCapResult(i) : 0.0;
}

// The contour ramp comes with the results scene.
void TDlg3DView::SetContourColor(int, int, int) {}
void TDlg3DView::SetContourColorInt(int, int, int, int, int) {}
