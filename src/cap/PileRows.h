#pragma once

class TGridTable;

// The pile rows of the current model's layout: PileGroup3D with Pile3Dxyzt
// in a 3-D model, PileGroup2D with Pile2DXY in a 2-D one. A pile's number is
// its 1-based row; both tables hold one row per pile.

// The property table of the model's layout.
TGridTable& PilePropertyTable();
// The number of piles that can still be added before the property table
// holds its MaxRows rows (a large number for a table without limit).
long long PileRowsFree();
// How many rows of a cap table (or pile table) can still be added.
long long RowsFree(const TGridTable& table);

// Adds the vector to the head coordinates of pile row index (Z ignored in
// 2-D) and marks the model changed; false for a row outside the table.
bool MoveDataPile(int index, double x2, double y2, double z2);
// Appends a copy of pile row index displaced by the vector: every option
// column copied but the duplicate mark and the generated curve sets, which
// keep their defaults. The model's pile count follows the tables. False,
// changing nothing, for a row outside the table or a full table.
bool CopyAddDataPile(int index, double x2, double y2, double z2);
// Adds the vector to the coordinates of node row index of NodeCoordinates
// and marks the model changed; the caller rebuilds the mesh.
bool MoveDataNode(int index, double x2, double y2, double z2);
