#pragma once

#include <array>

struct TCapMesh;

// The displacements and rotations of a cap node as the deformed shape moves
// it: those of the current result block, zero for a node without them (no
// results read, a row kept from an earlier block, an index the mesh lacks).
std::array<double, 3> NodeDisplacement(const TCapMesh& Mesh, int inode);
std::array<double, 3> NodeRotation(const TCapMesh& Mesh, int inode);
