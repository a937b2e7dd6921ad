/*
 * Builds the number-to-index maps of the mesh's nodes, plates and beams, refreshing the largest
 * and smallest numbers stored in the mesh on the way.
 */
#include "cap/NumberIndex.h"

#include "cap/CapMesh.h"

#include <algorithm>

TNumberIndex::TNumberIndex(const std::vector<int>& numbers, int count, int& largest,
                           int& smallest) {
    // A count beyond the vector is cut to its size, and a negative one to 0.
    count = std::clamp(count, 0, static_cast<int>(numbers.size()));
    largest = smallest = 0;
    fIndices.reserve(count);
    for (int j = 0; j < count; ++j) {
        const int n = numbers[j];
        if (j == 0)
            largest = smallest = n;
        largest = std::max(largest, n);
        smallest = std::min(smallest, n);
        // emplace leaves an existing key alone, so the first object wins: 7, 3, 7 maps 7 to index
        // 0.
        fIndices.emplace(n, j);
    }
}

TNumberIndex SetNodeIndices(TCapMesh& Mesh) {
    return TNumberIndex(Mesh.NodeIndex, Mesh.nnodes, Mesh.nmxnodes, Mesh.nmnnodes);
}

TNumberIndex SetElemIndices(TCapMesh& Mesh) {
    return TNumberIndex(Mesh.ElemIndex, Mesh.nelemns, Mesh.nmxelems, Mesh.nmnelems);
}

TNumberIndex SetBeamIndices(TCapMesh& Mesh) {
    return TNumberIndex(Mesh.BeamsIndex, Mesh.ntbeams, Mesh.nmxbeams, Mesh.nmnbeams);
}
