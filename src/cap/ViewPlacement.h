#pragma once

#include "cap/GridOptions.h"
#include "cap/PlacementSelection.h"

#include <array>

class TViewSelection;

// The placement dialogs' side of the 3D view: what they read of its
// selection and grid and what a placement does to them afterwards. Without an
// open view there is nothing selected and nothing to redraw.

// The selection as the placement operations take it: the first
// numberselected... entries of each list.
TPlacementSelection PlacementSelectionOf(const TViewSelection& selection);
TPlacementSelection ViewPlacementSelection();
// The view's reference point (0, 0, 0 without a view).
std::array<double, 3> ViewReferencePoint();

// After a placement: the view's TargetX, TargetY, TargetZ := the increment,
// the summary into the main window's status bar when the operation writes
// one, the view's cap and model boxes recomputed and its picture rebuilt.
void FinishPlacement(const TPlacementResult& result);

// The grid of the view (the defaults without a view), and its update: the
// values stored and the grid drawn anew.
TGridValues ViewGrid();
void UpdateGridData(const TGridValues& values);
