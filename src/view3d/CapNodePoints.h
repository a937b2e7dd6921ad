#pragma once

#include <array>

struct TCapMesh;
class TDlg3DView;
class TglWindow;

// The points of cap nodes as the 3D view draws them.

// The displacements and rotations of a cap node as the deformed shape moves
// it: those of the current result block, zero for a node without them (no
// results read, a row kept from an earlier block, an index the mesh lacks).
std::array<double, 3> NodeDisplacement(const TCapMesh& Mesh, int inode);
std::array<double, 3> NodeRotation(const TCapMesh& Mesh, int inode);

// The index of the first mesh node numbered number; -1 when none is.
int FindMeshNode(const TCapMesh& Mesh, int number);

// The node's position in drawing units (the origin for an index the mesh
// lacks), moved by its magnified displacements while the deformed shape is
// shown.
std::array<double, 3> NodeDrawingPosition(const TDlg3DView& view, const TCapMesh& Mesh,
                                          int inode);

// The straight line from a to b in equal pieces, one line run.
void DrawLinePieces(TglWindow& gl, const std::array<double, 3>& a, const std::array<double, 3>& b,
                    int pieces);
