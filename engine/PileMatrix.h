#pragma once

#include "BandedCholesky.h"

#include <array>
#include <vector>

// The stiffness of a beam-column over its unknowns (node by node, NodeDofs
// of them), held as the groups that do not couple with each other: the
// axial column, each bending plane (deflection and slope), the shaft in
// torsion. Each group is a band of its own, so a factorisation costs that
// of the groups, not that of the whole band of a node's unknowns. An entry
// between two groups is zero and stays so.
class TPileMatrix {
public:
    TPileMatrix(int nodes, int nodeDofs);

    int Size() const { return fNodes * fNodeDofs; }

    // Sets every entry to zero, keeping the storage.
    void Clear();
    // Adds value to entry (row, col) and (col, row). A non-zero entry
    // between two groups or outside a group's band raises std::out_of_range.
    void Add(int row, int col, double value);
    double At(int row, int col) const;

    // Factors every group; False when one is not positive definite.
    bool Factor();
    // Solves A x = b in place with the factors.
    void Solve(std::vector<double>& b) const;

private:
    struct TPlace {
        int Group = 0;
        int Index = 0;
    };
    TPlace Place(int dof) const;

    int fNodes;
    int fNodeDofs;
    // Per kind of unknown of a node: its group and its place in the group's node.
    std::array<int, 6> fGroupOf{};
    std::array<int, 6> fOffset{};
    std::vector<int> fWidth; // unknowns a node, per group
    std::vector<TBandedCholesky> fGroups;
    // The right side of each group while it is solved.
    mutable std::vector<std::vector<double>> fScratch;
};
