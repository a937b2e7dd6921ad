#pragma once

#include <string>
#include <vector>

struct TCapMesh;

// Refining the flexible cap's mesh in place: the selected plates into grids
// of smaller four-node plates, the selected beams into equal shorter beams.
// The cap tables of MainTables() (NodeCoordinates, PlateConnect, BeamConnect)
// are written; a divided plate or beam keeps its row and number as its first
// piece (at node 1), the other pieces and the new nodes are appended with the
// next free numbers. A division point within 1e-6 in each of X, Y and Z of a
// node made by the same command, or else of a node that was there before,
// takes that node, so plates divided together share the nodes of their
// common edge. The mesh is read as it stood before the command; the flags
// are the 3D view's selection, per plate or beam index (selected above 0).

// Either nothing to do, done (the model's counts updated, the mesh rebuilt
// and the model marked changed), or refused with the message of the table
// that would pass its limit, and then nothing is written.
struct TDivisionResult {
    bool Divided = false;
    std::string Refusal;
};

// Each selected plate into ny pieces along its first edge (node 1 to node 2)
// and nz along its fourth (node 1 to node 4); nothing for ny and nz both 1
// or less, or a count below 1.
TDivisionResult DivideElements(const TCapMesh& mesh, const std::vector<int>& SelectedPlateFlags,
                               int ny, int nz);
// Each selected beam into n equal pieces; nothing for n below 2. The first
// piece keeps the end zone at node 1, the last the one at node 2.
TDivisionResult DivideBeams(const TCapMesh& mesh, const std::vector<int>& SelectedBeamFlags,
                            int n);
