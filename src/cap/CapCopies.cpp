/*
 * Copies nodes, plates and beams of the cap mesh by an offset, without doubling what is already at
 * the target. Indexes of the three tables are built once and updated after each addition, so a
 * batch of copies need not scan the tables for every item. Plates and beams are copied through
 * their nodes: each corner is shifted and NodeAt finds or creates the node there, after which the
 * element is looked up by its node numbers. New items go in through CapModel(), and the index of
 * that table is brought up to date straight afterwards.
 */
#include "cap/CapCopies.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>

namespace {

// The look-ups match within this distance on each axis; the node index files
// the points in cells of that size, so a match lies in a neighbouring cell.
constexpr double kTolerance = 1e-6;

std::int64_t CellOf(double value) {
    // Rounding down keeps all cells the same width across zero: 2.5e-6 falls in cell 2 and -0.5e-6
    // in cell -1, where truncation would put it in cell 0.
    const double cell = std::floor(value / kTolerance);
    // Far-away or invalid points share the outermost cells; they are
    // compared exactly all the same.
    constexpr double kLimit = 4e18;
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // here and never reaches the integer cast. The limit of 4e18 fits in 64 bits with room for the
    // steps of one cell that FindNode takes.
    if (!(cell > -kLimit))
        return static_cast<std::int64_t>(-kLimit);
    return static_cast<std::int64_t>(std::min(cell, kLimit));
}

bool Near(double a, double b) {
    return std::abs(a - b) < kTolerance;
}

// The corners in the cyclic order that starts with the smallest rotation, so
// that every cyclic order of one plate gives one key and a reversed order
// another.
std::array<int, 4> PlateKey(const std::array<int, 4>& corners) {
    // Corners 3, 4, 1, 2 give the key 1, 2, 3, 4, and the reversed 4, 3, 2, 1 gives 1, 4, 3, 2.
    // Comparing whole rotations also settles a repeated corner: 1, 2, 3, 1 becomes 1, 1, 2, 3.
    std::array<int, 4> best = corners;
    for (int shift = 1; shift < 4; ++shift) {
        std::array<int, 4> turned;
        for (int k = 0; k < 4; ++k)
            turned[k] = corners[(k + shift) % 4];
        best = std::min(best, turned);
    }
    return best;
}

std::pair<int, int> BeamKey(int a, int b) {
    // A beam has no direction here: ends 7, 3 and 3, 7 both give the key 3, 7.
    return {std::min(a, b), std::max(a, b)};
}

// Files a row under a key, keeping the first row.
template <typename TMap, typename TKey>
void KeepFirst(TMap& map, const TKey& key, int row) {
    map.emplace(key, row);
}

int Largest(int largest, const TGridTable& table, int row) {
    const int number = table.GetIntValue(0, row);
    // Row 0 replaces the starting value, so the result is right even when every number in the
    // table is below zero.
    return row == 0 ? number : std::max(largest, number);
}

} // namespace

std::size_t TCapCopyBatch::TCellHash::operator()(const TCell& c) const {
    // Two cells with the same hash cost only time, because the map still compares the cells
    // themselves.
    std::size_t h = 1469598103934665603ull;
    for (std::int64_t v : c)
        h = (h ^ static_cast<std::size_t>(v)) * 1099511628211ull;
    return h;
}

// The indexes describe the tables as they are now. Rows changed by other code during the life of
// the batch are not noticed.
TCapCopyBatch::TCapCopyBatch()
    : fNodes(*MainTables().NodeCoordinates), fPlates(*MainTables().PlateConnect),
      fBeams(*MainTables().BeamConnect) {
    IndexNodes();
    IndexPlates();
    IndexBeams();
}

void TCapCopyBatch::IndexNodes() {
    fNodeCells.clear();
    fNodeRows.clear();
    fMaxNode = 0;
    for (int row = 0; row < fNodes.RowCount(); ++row)
        IndexNode(row);
}

void TCapCopyBatch::IndexPlates() {
    fPlateRows.clear();
    fMaxPlate = 0;
    for (int row = 0; row < fPlates.RowCount(); ++row)
        IndexPlate(row);
}

void TCapCopyBatch::IndexBeams() {
    fBeamRows.clear();
    fMaxBeam = 0;
    for (int row = 0; row < fBeams.RowCount(); ++row)
        IndexBeam(row);
}

void TCapCopyBatch::IndexNode(int row) {
    const TCell cell{CellOf(fNodes.GetFloatValue(1, row)), CellOf(fNodes.GetFloatValue(2, row)),
                     CellOf(fNodes.GetFloatValue(3, row))};
    // A cell lists all its rows, since several nodes may lie that close together, whereas a node
    // number leads only to its first row.
    fNodeCells[cell].push_back(row);
    KeepFirst(fNodeRows, fNodes.GetIntValue(0, row), row);
    fMaxNode = Largest(fMaxNode, fNodes, row);
}

void TCapCopyBatch::IndexPlate(int row) {
    const std::array<int, 4> corners{fPlates.GetIntValue(2, row), fPlates.GetIntValue(3, row),
                                     fPlates.GetIntValue(4, row), fPlates.GetIntValue(5, row)};
    KeepFirst(fPlateRows, PlateKey(corners), row);
    fMaxPlate = Largest(fMaxPlate, fPlates, row);
}

void TCapCopyBatch::IndexBeam(int row) {
    KeepFirst(fBeamRows, BeamKey(fBeams.GetIntValue(2, row), fBeams.GetIntValue(3, row)), row);
    fMaxBeam = Largest(fMaxBeam, fBeams, row);
}

int TCapCopyBatch::FindNode(const std::array<double, 3>& point) const {
    const TCell centre{CellOf(point[0]), CellOf(point[1]), CellOf(point[2])};
    int first = -1;
    // Two points within the tolerance can fall on either side of a cell border: 0.9e-6 is in cell
    // 0 and 1.1e-6 in cell 1. Hence the 27 cells around the point are searched.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz) {
                const auto cell = fNodeCells.find({centre[0] + dx, centre[1] + dy, centre[2] + dz});
                if (cell == fNodeCells.end())
                    continue;
                // The lowest matching row wins, as it would in a scan from the top, whatever order
                // the cells are visited in.
                for (int row : cell->second)
                    if ((first < 0 || row < first) && Near(fNodes.GetFloatValue(1, row), point[0]) &&
                        Near(fNodes.GetFloatValue(2, row), point[1]) &&
                        Near(fNodes.GetFloatValue(3, row), point[2]))
                        first = row;
            }
    return first;
}

// Returns a node number, not a row: that of the node already at the point, or of a new one, or -1
// when the model refuses the addition.
int TCapCopyBatch::NodeAt(const std::array<double, 3>& point) {
    const int found = FindNode(point);
    if (found >= 0)
        return fNodes.GetIntValue(0, found);
    // Read before the addition, because it tells how to update the index. If the flag was unset,
    // the new row is not assumed to follow the old ones and the whole table is indexed again;
    // otherwise only the last row is filed.
    const bool placeholder = GroupData && !GroupData->KodeNnodes;
    // Numbers 1, 2, 9 lead to 10; gaps are not filled, so no search for a free number is needed.
    const int number = fMaxNode + 1;
    if (!CapModel().AddNodeCoords(number, point[0], point[1], point[2]))
        return -1;
    if (placeholder)
        IndexNodes();
    else
        IndexNode(fNodes.RowCount() - 1);
    return number;
}

bool TCapCopyBatch::NodeCoords(int number, std::array<double, 3>& point) const {
    const auto row = fNodeRows.find(number);
    if (row == fNodeRows.end())
        return false;
    for (int k = 0; k < 3; ++k)
        point[k] = fNodes.GetFloatValue(k + 1, row->second);
    return true;
}

bool TCapCopyBatch::CopyAddDataNode(int index, double x2, double y2, double z2) {
    if (!GroupData || index < 0 || index >= fNodes.RowCount())
        return false;
    const std::array<double, 3> point{fNodes.GetFloatValue(1, index) + x2,
                                      fNodes.GetFloatValue(2, index) + y2,
                                      fNodes.GetFloatValue(3, index) + z2};
    // NodeAt would quietly return the existing node, and the copy would be reported as made, so
    // this case is refused first.
    if (FindNode(point) >= 0)
        return false;
    return NodeAt(point) >= 0;
}

bool TCapCopyBatch::CopyAddDataElem(int index, double x2, double y2, double z2) {
    if (!GroupData || index < 0 || index >= fPlates.RowCount())
        return false;
    std::array<int, 4> corners;
    for (int k = 0; k < 4; ++k) {
        std::array<double, 3> point;
        if (!NodeCoords(fPlates.GetIntValue(2 + k, index), point))
            return false;
        // NodeAt files each new node at once, so neighbouring plates copied one after the other
        // share their common nodes instead of getting separate ones.
        corners[k] = NodeAt({point[0] + x2, point[1] + y2, point[2] + z2});
        if (corners[k] < 0)
            return false;
    }
    // The key ignores which corner comes first but not the direction round the plate, so a plate
    // with reversed corners does not block the copy.
    if (fPlateRows.contains(PlateKey(corners)))
        return false;
    const bool placeholder = !GroupData->KodeNplate;
    // Only the number and the corners are new; the remaining values are taken from the source row.
    if (!CapModel().AddPlateElem(fMaxPlate + 1, corners[0], corners[1], corners[2], corners[3],
                                 fPlates.GetIntValue(1, index), fPlates.GetFloatValue(6, index),
                                 fPlates.GetFloatValue(7, index), fPlates.GetFloatValue(8, index)))
        return false;
    if (placeholder)
        IndexPlates();
    else
        IndexPlate(fPlates.RowCount() - 1);
    return true;
}

bool TCapCopyBatch::CopyAddDataBeam(int index, double x2, double y2, double z2) {
    if (!GroupData || index < 0 || index >= fBeams.RowCount())
        return false;
    std::array<int, 2> ends;
    for (int k = 0; k < 2; ++k) {
        std::array<double, 3> point;
        if (!NodeCoords(fBeams.GetIntValue(2 + k, index), point))
            return false;
        ends[k] = NodeAt({point[0] + x2, point[1] + y2, point[2] + z2});
        if (ends[k] < 0)
            return false;
    }
    // A beam between the same two nodes blocks the copy in either direction. With an offset of
    // zero the ends usually lead back to the beam's own nodes, and nothing is added.
    if (fBeamRows.contains(BeamKey(ends[0], ends[1])))
        return false;
    const bool placeholder = !GroupData->KodeNbeams;
    auto value = [&](int col) { return fBeams.GetFloatValue(col, index); };
    if (!CapModel().AddBeamElem(fMaxBeam + 1, ends[0], ends[1], fBeams.GetIntValue(1, index),
                                value(4), value(5), value(6), value(7), value(8), value(9)))
        return false;
    // Follows the same rule as for nodes and plates; without it the next copy would use an
    // outdated largest number and miss this beam as a duplicate.
    if (placeholder)
        IndexBeams();
    else
        IndexBeam(fBeams.RowCount() - 1);
    return true;
}
