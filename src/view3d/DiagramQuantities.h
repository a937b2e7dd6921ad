#pragma once

#include "view3d/ContourQuantities.h"

#include <string>
#include <vector>

// The quantity lists of the pile and beam diagram windows and the units
// label of each item ("(kips-in)").

// The pile quantities of a two-dimensional (8) or three-dimensional (17)
// model; the item index is the view's PileDiagramsSelected.
const std::vector<std::string>& PileDiagramItems(bool twoD);
// The units of an item; an index outside the list takes the last item's.
std::string PileDiagramUnits(bool twoD, int index, TResultUnits units);

// The beam quantities: the six forces and moments (group 0) then the six
// displacements and rotations (group 1). Every model offers all twelve: a
// two-dimensional model has no flexible cap, and the group and index stored
// select these beam quantities whatever the list names.
const std::vector<std::string>& BeamDiagramItems();
// The units of a list item; empty outside the list.
std::string BeamDiagramUnits(int listIndex, TResultUnits units);

// What the view stores for a list item: BeamContourType and
// BeamDiagramsSelected.
struct TBeamDiagramChoice {
    int Group = 0;
    int Index = 0;
};
TBeamDiagramChoice BeamDiagramChoice(int listIndex);
// The list item of the stored group and index; -1 when it names none.
int BeamDiagramListIndex(int group, int index);
