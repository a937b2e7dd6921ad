#pragma once

// Look-ups in the cap tables of MainTables() (NodeCoordinates, PlateConnect,
// BeamConnect) by number or position, for the dialogs and commands that add
// or change cap objects. Each scans the rows from the first and returns the
// first matching row, -1 when none matches; none changes anything.

// The row of node number node1.
int FindNode(int node1);
// The first node whose X, Y and Z each differ from the point by less than
// 1e-6. The look-ups by position pass over the row exceptRow: the object
// being edited does not clash with itself.
int FindNodeCoords(double xx, double yy, double zz, int exceptRow = -1);
// The plate with corners n1 to n4 in this order or a cyclic rotation of it,
// (n4 n1 n2 n3) and so on; a reversed order is another plate.
int FindElemConnect(int n1, int n2, int n3, int n4, int exceptRow = -1);
// The beam joining n1 and n2, in either order.
int FindBeamConnect(int n1, int n2, int exceptRow = -1);

// The largest number of the node, plate or beam table, the placeholder row of
// an empty table included; 0 for a table without rows.
int GetMaxNode();
int GetMaxPlate();
int GetMaxBeam();

// What the node, plate and beam dialogs open with: the mode (0 add, 1 edit
// the selected objects, 2 edit one), the 1-based row of the object added (0
// in the edit modes) and the number proposed or shown first.
struct TElementDialogStart {
    int kodeinsert = 0;
    int elemnumber = 0;
    int elemindex = 0;
};
using TBeamDialogStart = TElementDialogStart;
// "Add Beam": the row after the last beam (the placeholder row of a table
// without beams) and the largest beam number plus 1.
TBeamDialogStart AddBeamStart();
// "Edit Beam(s)": the selected beams when there are any, else one beam,
// starting with the number of the first row.
TBeamDialogStart EditBeamStart(int numberselectedFEMBeams);
// The same for "Add Node", "Edit Node(s)", "Add Plate" and "Edit Plate(s)".
TElementDialogStart AddNodeStart();
TElementDialogStart EditNodeStart(int numberselectedFEMNodes);
TElementDialogStart AddPlateStart();
TElementDialogStart EditPlateStart(int numberselectedFEMElemns);
