#pragma once

#include "BandedCholesky.h"

#include <array>
#include <stdexcept>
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
    void Add(int row, int col, double value) {
        const TPlace r = Place(row), c = Place(col);
        if (r.Group != c.Group) {
            if (value != 0.0)
                throw std::out_of_range("Entry between unknowns that do not couple");
            return;
        }
        fGroups[r.Group].Add(r.Index, c.Index, value);
    }
    double At(int row, int col) const {
        const TPlace r = Place(row), c = Place(col);
        return r.Group == c.Group ? fGroups[r.Group].At(r.Index, c.Index) : 0.0;
    }

    // The band of one group, for an assembly that knows its places: a
    // bending plane (0 in y, 1 in z) holds node i's deflection at 2 i and its
    // slope at 2 i + 1; the axial column (and the shaft in torsion) node i's
    // unknown at i.
    TBandedCholesky& Plane(int plane) { return fGroups[1 + plane]; }
    TBandedCholesky& Column(bool axial) { return fGroups[axial ? 0 : 3]; }

    // Factors every group; False when one is not positive definite.
    bool Factor();
    // Solves A x = b in place with the factors.
    void Solve(std::vector<double>& b) const;

private:
    struct TPlace {
        int Group = 0;
        int Index = 0;
    };
    TPlace Place(int dof) const {
        if (dof < 0 || dof >= static_cast<int>(fPlaces.size()))
            throw std::out_of_range("Unknown outside the pile");
        return fPlaces[dof];
    }

    int fNodes;
    int fNodeDofs;
    std::vector<int> fWidth; // unknowns a node, per group
    std::vector<TPlace> fPlaces; // per unknown
    std::vector<TBandedCholesky> fGroups;
    // The right side of each group while it is solved.
    mutable std::vector<std::vector<double>> fScratch;
};
