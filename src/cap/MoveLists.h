#pragma once

#include "cap/PlacementSelection.h"

#include <vector>

struct TCapMesh;

// Which cap nodes "Move All Selected" moves. A node moves when it is selected
// itself, or when every plate that uses it (or every beam that uses it) is
// selected and those plates or beams can move whole; a selected plate or beam
// with a corner or end that cannot move leaves its other corners in place.
// The lists are built on the mesh as last built, indexed by node index.
struct TMoveLists {
    // Per node: the selected plates (beams) that use it, or minus its number
    // of plate corners (beam ends) when the node is itself selected.
    std::vector<int> Elem;
    std::vector<int> Beam;
    // The nodes to move, in ascending node index.
    struct TNodeMove {
        int Node;
        bool Selected;
    };
    std::vector<TNodeMove> Index;

    // All four corners of plate index plate (both ends of beam index beam)
    // move.
    bool PlateMoves(const TCapMesh& mesh, int plate) const;
    bool BeamMoves(const TCapMesh& mesh, int beam) const;
};

// The move lists of the selection (CheckMoveDataNodes); Index.size() is the
// number of nodes to move.
TMoveLists CheckMoveDataNodes(const TCapMesh& mesh, const TPlacementSelection& selection);
