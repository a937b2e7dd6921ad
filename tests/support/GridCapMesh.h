#pragma once

#include "cap/CapMesh.h"

#include <array>
#include <cstddef>

// A regular mesh of ny x nz plates on (ny + 1) x (nz + 1) nodes, numbered from
// 1, with the codes of its shared edges; at(a, b) gives the coordinates of the
// node in column a and row b.
template <class TNodeAt>
void BuildGridCapMesh(TCapMesh& mesh, int ny, int nz, TNodeAt at) {
    mesh = TCapMesh{};
    const auto node = [nz](int a, int b) { return a * (nz + 1) + b; };
    for (int a = 0; a <= ny; ++a)
        for (int b = 0; b <= nz; ++b) {
            mesh.NodeCoords.push_back(at(a, b));
            mesh.NodeIndex.push_back(node(a, b) + 1);
        }
    mesh.nnodes = static_cast<int>(mesh.NodeIndex.size());
    mesh.NodeElemNumber.assign(static_cast<std::size_t>(mesh.nnodes), 0);
    mesh.NodeElemIndex.resize(static_cast<std::size_t>(mesh.nnodes));
    mesh.NodeBeamNumber.assign(static_cast<std::size_t>(mesh.nnodes), 0);
    mesh.NodeBeamIndex.resize(static_cast<std::size_t>(mesh.nnodes));
    for (int a = 0; a < ny; ++a)
        for (int b = 0; b < nz; ++b) {
            mesh.ElemConnect.push_back(
                {node(a, b), node(a + 1, b), node(a + 1, b + 1), node(a, b + 1)});
            // Edges 1 (along +Y) and 2 (along +Z) are shared with the next plates.
            mesh.EdgeCodes.push_back(
                {b > 0 ? 2 : 0, a + 1 < ny ? 1 : 0, b + 1 < nz ? 1 : 0, a > 0 ? 2 : 0});
        }
    mesh.nelemns = static_cast<int>(mesh.ElemConnect.size());
    mesh.ElemOffset.assign(static_cast<std::size_t>(mesh.nelemns), {0.0, 0.0, 0.0});
    mesh.ElemMater.assign(static_cast<std::size_t>(mesh.nelemns), 1);
    mesh.ElemIndex.resize(static_cast<std::size_t>(mesh.nelemns));
    for (int i = 0; i < mesh.nelemns; ++i)
        mesh.ElemIndex[static_cast<std::size_t>(i)] = i + 1;
}
