#pragma once

#include "cap/PlacementSelection.h"

// The placement operations behind the paste, move, shift, "Copy All
// Selected" and "Move All Selected" commands, on the current model's tables.
// Each works on the selection given, leaves it pointing at the same rows
// (copies are appended after the last row), rebuilds the cap mesh once when
// cap rows changed and returns what the main window shows; the caller writes
// the status text and redraws the 3D view. Displacements are added to the
// stored values in the tables' own length units.

// Paste: one copy of every selected pile displaced by the vector.
TPlacementResult UpdateCopyData(const TPlacementSelection& selection, double x2, double y2,
                                double z2);
// Moves every selected pile by the vector.
TPlacementResult UpdateMoveData(const TPlacementSelection& selection, double x2, double y2,
                                double z2);

// What a vertical shift moves.
struct TShiftParts {
    bool Piles = false;   // every pile head
    bool Soil = false;    // the layer depths and the p-y printing depths
    bool Loading = false; // the X of the cap loads and specified displacements
    bool Nodes = false;   // every cap node
};
// Shifts the chosen parts of the model down by x2 (X grows downward).
TPlacementResult UpdateShiftData(double x2, const TShiftParts& parts);

// n1 copies of every selected node, plate, beam and pile, copy j at j times
// the vector. Copies that exist already are not added nor counted; nodes
// added for the corners of plates and the ends of beams are not counted.
TPlacementResult UpdateCopySelObjects(const TPlacementSelection& selection, double x1, double y1,
                                      double z1, int n1);
// Moves the selected piles, the selected nodes and the nodes of the selected
// plates and beams that can move whole (MoveLists.h).
TPlacementResult UpdateMoveSelObjects(const TPlacementSelection& selection, double x1, double y1,
                                      double z1);
