/*
 * Builds the lists of distinct Y and Z pile-head coordinates and a matrix telling which pile
 * stands at each crossing. PileGridOf goes over the heads twice: the first pass collects the
 * lines, the second looks each pile up in the finished lists.
 */
#include "cap/PileGrid.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>

namespace {

constexpr int kHeadY = 1;
constexpr int kHeadZ = 2;

// The first entry within the tolerance of value; end when none. The entries
// lie more than the tolerance apart, so the first entry not below
// value - tolerance is the only candidate.
std::vector<double>::const_iterator FindLine(const std::vector<double>& lines, double value) {
    auto at = std::lower_bound(lines.begin(), lines.end(), value - TPileGrid::Tolerance);
    return at != lines.end() && *at - value <= TPileGrid::Tolerance ? at : lines.end();
}

void InsertLine(std::vector<double>& lines, double value) {
    // A value within the tolerance of a line joins it and the line keeps its first value: after
    // 2.0, a 2.0000005 adds nothing. FindLine relies on this spacing and on the ascending order
    // kept below.
    if (FindLine(lines, value) != lines.end())
        return;
    lines.insert(std::upper_bound(lines.begin(), lines.end(), value), value);
}

// Gives the size of the list when no line matches, so it may be used only for values that went
// through InsertLine.
int LineIndex(const std::vector<double>& lines, double value) {
    return static_cast<int>(FindLine(lines, value) - lines.begin());
}

} // namespace

TPileGrid PileGridOf(const TGridTable& heads, int piles) {
    const int n = std::clamp(piles, 0, heads.RowCount());
    TPileGrid grid;
    grid.CoordsY.reserve(n);
    grid.CoordsZ.reserve(n);
    for (int r = 0; r < n; ++r) {
        InsertLine(grid.CoordsY, heads.GetFloatValue(kHeadY, r));
        InsertLine(grid.CoordsZ, heads.GetFloatValue(kHeadZ, r));
    }
    // Sized once both lists are complete, because a later insertion would shift the indices of
    // lines already found.
    grid.Code.assign(grid.CoordsY.size(), std::vector<int>(grid.CoordsZ.size(), -1));
    for (int r = 0; r < n; ++r) {
        const int i = LineIndex(grid.CoordsY, heads.GetFloatValue(kHeadY, r));
        const int j = LineIndex(grid.CoordsZ, heads.GetFloatValue(kHeadZ, r));
        grid.Code[i][j] = r;
    }
    return grid;
}

TPileGrid ComputePileGridsYZ() {
    if (!GroupData)
        return {};
    const int piles = GroupData->K2D3D == 2 ? GroupData->NPILESG : GroupData->NPILEST;
    return PileGridOf(*MainTables().Pile3Dxyzt, piles);
}
