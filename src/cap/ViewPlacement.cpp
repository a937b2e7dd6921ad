#include "cap/ViewPlacement.h"

#include "model/EditStatus.h"
#include "view3d/Dlg3DView.h"

#include <algorithm>

namespace {

std::vector<int> FirstEntries(const std::vector<int>& list, int count) {
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(list.size())));
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n)};
}

} // namespace

TPlacementSelection PlacementSelectionOf(const T3DViewRecord& view) {
    return {FirstEntries(view.selectedpile, view.numberselectedpiles),
            FirstEntries(view.selectedFEMnodes, view.numberselectedFEMNodes),
            FirstEntries(view.selectedFEMelemns, view.numberselectedFEMElemns),
            FirstEntries(view.selectedFEMbeams, view.numberselectedFEMBeams)};
}

TPlacementSelection ViewPlacementSelection() {
    const TDlg3DView* view = Dlg3DView();
    return view ? PlacementSelectionOf(*view) : TPlacementSelection{};
}

std::array<double, 3> ViewReferencePoint() {
    const TDlg3DView* view = Dlg3DView();
    if (!view)
        return {0.0, 0.0, 0.0};
    return {view->ReferX, view->ReferY, view->ReferZ};
}

void FinishPlacement(const TPlacementResult& result) {
    if (result.WritesStatus)
        ShowEditStatus(result.Status);
    TDlg3DView* view = Dlg3DView();
    if (!view)
        return;
    view->TargetX = result.Target[0];
    view->TargetY = result.Target[1];
    view->TargetZ = result.Target[2];
    view->numberpilescopied = 0;
    view->GetCapDims();
    view->GetMaxDims();
    view->ReDrawPileChanges();
}

TGridValues ViewGrid() {
    const TDlg3DView* view = Dlg3DView();
    if (!view)
        return {};
    return {view->GridX, view->GridY, view->GridZ, view->SnaptoGrid};
}

void UpdateGridData(const TGridValues& values) {
    TDlg3DView* view = Dlg3DView();
    if (!view)
        return;
    view->GridX = values.X;
    view->GridY = values.Y;
    view->GridZ = values.Z;
    view->SnaptoGrid = values.Snap;
    // The grid lines are part of the display lists.
    view->RedrawComplete();
}
