// The nodal results that move the deformed flexible cap.

#include "view3d/CapNodeResults.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"

namespace {

// The index is held against both nnodes and the vector's size before the flag is read, since the
// vector may be shorter than the node count.
bool HasResults(const TCapMesh& Mesh, int inode) {
    return inode >= 0 && inode < Mesh.nnodes &&
           inode < static_cast<int>(Mesh.NodeResultsKode.size()) &&
           Mesh.NodeResultsKode[static_cast<std::size_t>(inode)] == 1;
}

} // namespace

std::array<double, 3> NodeDisplacement(const TCapMesh& Mesh, int inode) {
    std::array<double, 3> d{};
    // The array starts as zeros and GetNodeDisps is called only for a node that passes, so the
    // others report no movement.
    if (HasResults(Mesh, inode))
        GetNodeDisps(Mesh, inode, d[0], d[1], d[2]);
    return d;
}

std::array<double, 3> NodeRotation(const TCapMesh& Mesh, int inode) {
    std::array<double, 3> r{};
    if (HasResults(Mesh, inode))
        GetNodeRots(Mesh, inode, r[0], r[1], r[2]);
    return r;
}
