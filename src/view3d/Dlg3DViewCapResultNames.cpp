// The flexible cap's results by name, each one column of the node, plate or
// beam arrays (0 for an item without results).

#include "view3d/Dlg3DView.h"

// Gives each result column a name by passing a fixed column number to NodeResults, ElemResults or
// BeamResults, so callers need not know the layouts. Node results take an item index alone, while
// plate and beam results also take a point j within the item. The three layouts differ, so a
// number from one must not be reused in another. The column numbers must match the order in which
// the result arrays are filled; a change there has to be repeated here.
double TDlg3DView::CapDisplX(int i) const {
    return NodeResults(i, 0);
}
double TDlg3DView::CapDisplY(int i) const {
    return NodeResults(i, 1);
}
double TDlg3DView::CapDisplZ(int i) const {
    return NodeResults(i, 2);
}
double TDlg3DView::CapRotX(int i) const {
    return NodeResults(i, 3);
}
double TDlg3DView::CapRotY(int i) const {
    return NodeResults(i, 4);
}
double TDlg3DView::CapRotZ(int i) const {
    return NodeResults(i, 5);
}
// Nodes hold displacements and rotations in columns 0 to 5 and forces and moments in 6 to 11;
// beams hold the two groups the other way round.
double TDlg3DView::CapForceX(int i) const {
    return NodeResults(i, 6);
}
double TDlg3DView::CapForceY(int i) const {
    return NodeResults(i, 7);
}
double TDlg3DView::CapForceZ(int i) const {
    return NodeResults(i, 8);
}
double TDlg3DView::CapMomX(int i) const {
    return NodeResults(i, 9);
}
double TDlg3DView::CapMomY(int i) const {
    return NodeResults(i, 10);
}
double TDlg3DView::CapMomZ(int i) const {
    return NodeResults(i, 11);
}
// From here to column 22 the node columns follow the same order as the plate columns 3 to 13.
double TDlg3DView::CapMomentYY(int i) const {
    return NodeResults(i, 12);
}
double TDlg3DView::CapMomentZZ(int i) const {
    return NodeResults(i, 13);
}
double TDlg3DView::CapMomentYZ(int i) const {
    return NodeResults(i, 14);
}
double TDlg3DView::CapForceQxy(int i) const {
    return NodeResults(i, 15);
}
double TDlg3DView::CapForceQxz(int i) const {
    return NodeResults(i, 16);
}
double TDlg3DView::CapSigmaTopYY(int i) const {
    return NodeResults(i, 17);
}
double TDlg3DView::CapSigmaTopZZ(int i) const {
    return NodeResults(i, 18);
}
double TDlg3DView::CapSigmaTopYZ(int i) const {
    return NodeResults(i, 19);
}
double TDlg3DView::CapSigmaBotYY(int i) const {
    return NodeResults(i, 20);
}
double TDlg3DView::CapSigmaBotZZ(int i) const {
    return NodeResults(i, 21);
}
double TDlg3DView::CapSigmaBotYZ(int i) const {
    return NodeResults(i, 22);
}

// A plate column is the matching node column less 9: this moment is 12 at a node and 3 here, and
// the last stress is 22 there and 13 here.
double TDlg3DView::CapElemMomentYY(int i, int j) const {
    return ElemResults(i, j, 3);
}
double TDlg3DView::CapElemMomentZZ(int i, int j) const {
    return ElemResults(i, j, 4);
}
double TDlg3DView::CapElemMomentYZ(int i, int j) const {
    return ElemResults(i, j, 5);
}
double TDlg3DView::CapElemForceQxy(int i, int j) const {
    return ElemResults(i, j, 6);
}
double TDlg3DView::CapElemForceQxz(int i, int j) const {
    return ElemResults(i, j, 7);
}
double TDlg3DView::CapElemSigmaTopYY(int i, int j) const {
    return ElemResults(i, j, 8);
}
double TDlg3DView::CapElemSigmaTopZZ(int i, int j) const {
    return ElemResults(i, j, 9);
}
double TDlg3DView::CapElemSigmaTopYZ(int i, int j) const {
    return ElemResults(i, j, 10);
}
double TDlg3DView::CapElemSigmaBotYY(int i, int j) const {
    return ElemResults(i, j, 11);
}
double TDlg3DView::CapElemSigmaBotZZ(int i, int j) const {
    return ElemResults(i, j, 12);
}
double TDlg3DView::CapElemSigmaBotYZ(int i, int j) const {
    return ElemResults(i, j, 13);
}

// Starts at 1 because column 0 of a beam station is its position, which CapBeamPosX reads.
double TDlg3DView::CapBeamForceX(int i, int j) const {
    return BeamResults(i, j, 1);
}
double TDlg3DView::CapBeamForceY(int i, int j) const {
    return BeamResults(i, j, 2);
}
double TDlg3DView::CapBeamForceZ(int i, int j) const {
    return BeamResults(i, j, 3);
}
double TDlg3DView::CapBeamMomX(int i, int j) const {
    return BeamResults(i, j, 4);
}
double TDlg3DView::CapBeamMomY(int i, int j) const {
    return BeamResults(i, j, 5);
}
double TDlg3DView::CapBeamMomZ(int i, int j) const {
    return BeamResults(i, j, 6);
}
// BeamDefInt counts from this column: its j of 0 to 5 becomes columns 7 to 12, so 7 must stay the
// first displacement in both places.
double TDlg3DView::CapBeamDisplX(int i, int j) const {
    return BeamResults(i, j, 7);
}
double TDlg3DView::CapBeamDisplY(int i, int j) const {
    return BeamResults(i, j, 8);
}
double TDlg3DView::CapBeamDisplZ(int i, int j) const {
    return BeamResults(i, j, 9);
}
double TDlg3DView::CapBeamRotX(int i, int j) const {
    return BeamResults(i, j, 10);
}
double TDlg3DView::CapBeamRotY(int i, int j) const {
    return BeamResults(i, j, 11);
}
double TDlg3DView::CapBeamRotZ(int i, int j) const {
    return BeamResults(i, j, 12);
}
