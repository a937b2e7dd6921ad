#pragma once

#include "view3d/ContourQuantities.h"

#include <array>
#include <string>

struct TCapMesh;

// What the cap node results window shows: the captions and units strings of
// its six value fields by cap result type, and where a node stands in the
// mesh.

// A value field: its caption and the units tokens of its label ("" for
// none; the slab forces carry their units in the caption).
struct TNodeValueField {
    std::string Caption;
    std::string UnitsString;
};
// Type 0 displacements, 1 reactions, 2 slab forces (five values: the sixth
// field has no caption), 3 slab stresses; all empty for another type.
std::array<TNodeValueField, 6> NodeValueFields(int type, TResultUnits units);
// Slab forces show five values.
int NodeValueCount(int type);

// "(position/count)" of the 0-based position (0 for -1), "(count)".
std::string NodePositionText(int index, int count);
std::string NodeCountText(int count);

// The nodes of the mesh that have a number.
int NodeCount(const TCapMesh& mesh);
// The position a spin of the node field goes to from the node numbered
// number: the next or previous one in mesh order, held within the mesh (a
// number of no node goes to the first); -1 for a mesh without nodes.
int SpunNodePosition(const TCapMesh& mesh, int number, bool up);
