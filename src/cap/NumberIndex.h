#pragma once

#include <unordered_map>
#include <vector>

// The map from the numbers of nodes, plates or beams to their 0-based
// indices, built inside one operation (a rebuild, a result reader) and
// dropped at its end. A number that several objects carry maps to the first
// of them, as the look-ups of the tables do; any number, however large, costs
// one entry.
class TNumberIndex {
public:
    TNumberIndex() = default;
    // The map of the first count numbers; largest and smallest receive the
    // largest and smallest of them, both 0 when count is 0.
    TNumberIndex(const std::vector<int>& numbers, int count, int& largest, int& smallest);

    // The index of the first object numbered n; -1 when none is.
    int Find(int n) const {
        auto found = fIndices.find(n);
        return found == fIndices.end() ? -1 : found->second;
    }

private:
    std::unordered_map<int, int> fIndices;
};

struct TCapMesh;

// The maps of the mesh's nodes, plates and beams; each also sets the largest
// and smallest number of its kind (nmxnodes and nmnnodes, ...).
TNumberIndex SetNodeIndices(TCapMesh& Mesh);
TNumberIndex SetElemIndices(TCapMesh& Mesh);
TNumberIndex SetBeamIndices(TCapMesh& Mesh);
