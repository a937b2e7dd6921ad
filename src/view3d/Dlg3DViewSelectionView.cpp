// What the users of the view's selection ask of the view besides its redraws
// and boxes: the display switches of each kind of object and the grid.

#include "view3d/Dlg3DView.h"

namespace {

// The switch that shows the objects of a kind, or their numbers.
bool T3DViewRecord::*ShowSwitch(TViewObject kind, bool numbers) {
    using R = T3DViewRecord;
    switch (kind) {
    case TViewObject::Pile:
        return numbers ? &R::ShowPileNumbers : &R::ShowPiles;
    case TViewObject::Node:
        return numbers ? &R::ShowPileCapNodeNumbers : &R::ShowPileCapFEMNodes;
    case TViewObject::Plate:
        return numbers ? &R::ShowPileCapElemnNumbers : &R::ShowPileCapFEMElemns;
    case TViewObject::Beam:
        break;
    }
    return numbers ? &R::ShowPileCapBeamNumbers : &R::ShowPileCapFEMBeams;
}

} // namespace

bool TDlg3DView::Shows(TViewObject kind, bool numbers) const {
    return this->*ShowSwitch(kind, numbers);
}

void TDlg3DView::SetShows(TViewObject kind, bool numbers, bool show) {
    this->*ShowSwitch(kind, numbers) = show;
}

void TDlg3DView::GetGrid(double& x, double& y, double& z, bool& snap) const {
    x = GridX;
    y = GridY;
    z = GridZ;
    snap = SnaptoGrid;
}

void TDlg3DView::SetGrid(double x, double y, double z, bool snap) {
    GridX = x;
    GridY = y;
    GridZ = z;
    SnaptoGrid = snap;
}
