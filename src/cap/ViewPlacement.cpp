/*
 * Connects the placement dialogs with the open 3D view, passing the selection, the reference point
 * and the grid values in both directions. The view is looked up through ViewSelection() on each
 * call and never kept, so a view that closes between two calls is noticed. Without one, the
 * readers return empty or default values and the updates leave early.
 */
#include "cap/ViewPlacement.h"

#include "cap/ViewSelection.h"
#include "model/EditStatus.h"

TPlacementSelection PlacementSelectionOf(const TViewSelection& selection) {
    return {selection.Selected(TViewObject::Pile), selection.Selected(TViewObject::Node),
            selection.Selected(TViewObject::Plate), selection.Selected(TViewObject::Beam)};
}

TPlacementSelection ViewPlacementSelection() {
    const TViewSelection* selection = ViewSelection();
    return selection ? PlacementSelectionOf(*selection) : TPlacementSelection{};
}

std::array<double, 3> ViewReferencePoint() {
    const TViewSelection* selection = ViewSelection();
    if (!selection)
        return {0.0, 0.0, 0.0};
    return {selection->ReferX, selection->ReferY, selection->ReferZ};
}

void FinishPlacement(const TPlacementResult& result) {
    if (result.WritesStatus)
        ShowEditStatus(result.Status);
    // The status text above does not depend on a view; everything from here on does.
    TViewSelection* selection = ViewSelection();
    if (!selection)
        return;
    selection->TargetX = result.Target[0];
    selection->TargetY = result.Target[1];
    selection->TargetZ = result.Target[2];
    // Reset by each placement that reaches an open view, whether or not it wrote a status.
    selection->numberpilescopied = 0;
    ISelectionView& view = selection->View();
    // Both boxes come from the model the placement has just changed, so they are recomputed before
    // the redraw is requested.
    view.GetCapDims();
    view.GetMaxDims();
    view.ReDrawPileChanges();
}

TGridValues ViewGrid() {
    const TViewSelection* selection = ViewSelection();
    if (!selection)
        return {};
    TGridValues grid;
    selection->View().GetGrid(grid.X, grid.Y, grid.Z, grid.Snap);
    return grid;
}

void UpdateGridData(const TGridValues& values) {
    TViewSelection* selection = ViewSelection();
    if (!selection)
        return;
    ISelectionView& view = selection->View();
    view.SetGrid(values.X, values.Y, values.Z, values.Snap);
    // The grid lines are part of the display lists.
    view.RedrawComplete();
}
