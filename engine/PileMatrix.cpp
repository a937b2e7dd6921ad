/*
 * Stores a pile's equations as separate banded systems for axial movement, bending in each plane
 * and twist, which do not couple with one another. Clear empties them before a new assembly,
 * Factor must succeed before Solve, and Solve sorts the right side into the groups and back.
 */
#include "PileMatrix.h"

#include <stdexcept>

namespace {

// The group of each kind of unknown (axial, deflection and slope in y, in
// z, twist) and its place there.
constexpr std::array<int, 6> kGroup = {0, 1, 1, 2, 2, 3};
constexpr std::array<int, 6> kOffset = {0, 0, 1, 0, 1, 0};
constexpr std::array<int, 4> kWidth = {1, 2, 2, 1};

} // namespace

// With 3 unknowns per node, unknown 8 is the slope of node 2 and goes to group 1 at 2 * 2 + 1 = 5.
TPileMatrix::TPileMatrix(int nodes, int nodeDofs) : fNodes(nodes), fNodeDofs(nodeDofs) {
    if (nodes < 1 || (nodeDofs != 3 && nodeDofs != 6))
        throw std::invalid_argument("A pile's matrix needs nodes of 3 or 6 unknowns");
    const int groups = nodeDofs == 3 ? 2 : 4;
    for (int g = 0; g < groups; ++g) {
        fWidth.push_back(kWidth[g]);
        // Unknowns of a node and of the next one couple.
        fGroups.emplace_back(nodes * kWidth[g], 2 * kWidth[g] - 1);
        fScratch.emplace_back(static_cast<size_t>(nodes * kWidth[g]), 0.0);
    }
    for (int dof = 0; dof < Size(); ++dof) {
        const int node = dof / fNodeDofs, kind = dof % fNodeDofs;
        const int group = kGroup[kind];
        fPlaces.push_back({group, node * fWidth[group] + kOffset[kind]});
    }
}

void TPileMatrix::Clear() {
    for (TBandedCholesky& g : fGroups)
        g.Clear();
}

// Stops at the first group that fails, leaving later ones unfactored.
bool TPileMatrix::Factor() {
    for (TBandedCholesky& g : fGroups)
        if (!g.Factor())
            return false;
    return true;
}

// Replaces b by the solution. The scratch vectors are shared, so calls on one matrix must not
// overlap.
void TPileMatrix::Solve(std::vector<double>& b) const {
    if (static_cast<int>(b.size()) != Size())
        throw std::logic_error("Solve needs a right side of the matrix's size");
    for (int dof = 0; dof < Size(); ++dof) {
        const TPlace p = Place(dof);
        fScratch[p.Group][p.Index] = b[dof];
    }
    for (size_t g = 0; g < fGroups.size(); ++g)
        fGroups[g].Solve(fScratch[g]);
    for (int dof = 0; dof < Size(); ++dof) {
        const TPlace p = Place(dof);
        b[dof] = fScratch[p.Group][p.Index];
    }
}
