/*
 * Checks edits of cap nodes, plates and beams before they are stored, and answers a message for
 * the first conflict or an empty text. CheckMovedNodes and CheckConnectedRows work alike: they
 * copy the table, lay the new values over the listed rows, index the result, and then test only
 * those rows. The tables are read, not written, so a refused edit needs no undoing. Conflicts
 * between rows outside the list are not reported.
 */
#include "cap/ElementChecks.h"

#include "platform/Numbers.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr double kTolerance = 1e-6;
const char* const kPleaseCheck = "\r Please Check! ";

std::string Text(int value) {
    return IntToText(value);
}

// The cell of the tolerance grid that holds a coordinate; points closer
// than the tolerance lie in the same or a neighbouring cell.
std::int64_t Cell(double v) {
    // Floor, not truncation, keeps cells equally wide on both sides of zero: 2.5e-6 falls in cell
    // 2 and -0.5e-6 in cell -1. The clamp keeps huge coordinates within the integer range and
    // leaves room for the neighbour steps of 1.
    const double cell = std::floor(v / kTolerance);
    constexpr double limit = 1e15;
    return static_cast<std::int64_t>(std::clamp(cell, -limit, limit));
}

struct TCellKey {
    std::int64_t x, y, z;
    bool operator==(const TCellKey&) const = default;
};

struct TCellHash {
    size_t operator()(const TCellKey& k) const {
        const std::hash<std::int64_t> h;
        // The factors keep points with swapped coordinates from hashing alike as a rule. A
        // collision costs only time, since operator== decides.
        return h(k.x) ^ (h(k.y) * 31) ^ (h(k.z) * 1031);
    }
};

bool Near(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    // Each axis is tested on its own, so this is a box and not a distance. A difference of exactly
    // the tolerance is not near, and neither is a NaN.
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(a[i] - b[i]) < kTolerance))
            return false;
    return true;
}

// The nodes of a row of PlateConnect (4) or BeamConnect (2).
std::vector<int> RowNodes(const TGridTable& table, int row, int count) {
    std::vector<int> nodes(count);
    // The node numbers start in column 2.
    for (int k = 0; k < count; ++k)
        nodes[k] = table.GetIntValue(2 + k, row);
    return nodes;
}

// One form for every order in which the nodes name the same object: the
// smallest cyclic rotation of a plate, the ends in ascending order of a
// beam.
std::vector<int> ConnectKey(bool plates, std::vector<int> nodes) {
    if (!plates) {
        // A beam 7-3 and a beam 3-7 both become 3, 7.
        std::sort(nodes.begin(), nodes.end());
        return nodes;
    }
    std::vector<int> best = nodes;
    // Corners 3, 4, 1, 2 become 1, 2, 3, 4. The direction round the plate is kept, so 4, 3, 2, 1
    // becomes 1, 4, 3, 2 and counts as another plate.
    for (size_t shift = 1; shift < nodes.size(); ++shift) {
        std::rotate(nodes.begin(), nodes.begin() + 1, nodes.end());
        best = std::min(best, nodes);
    }
    return best;
}

} // namespace

std::string NodeNumberTakenMessage() {
    return std::string("Node Number already exists ") + kPleaseCheck;
}

std::string CoordinatesTakenMessage(int number) {
    return "Coordinates already exist in node: " + Text(number) + kPleaseCheck;
}

std::string SameNodesMessage(int ind1, int ind2, int number) {
    return "Node Numbers for Node " + Text(ind1) + " and Node " + Text(ind2) + " are the same (" +
           Text(number) + ")" + kPleaseCheck;
}

std::string MissingNodeMessage(int number, int ind) {
    return "Node Number: " + Text(number) + " (Node " + Text(ind) + ") does not exists " +
           kPleaseCheck;
}

std::string CheckConnectNodes(const std::vector<int>& nodes,
                              const std::function<bool(int number)>& nodeExists) {
    // Repeated numbers are reported before missing ones. Nodes 5, 8, 5 give the message for Node 1
    // and Node 3, as positions count from 1.
    const int n = static_cast<int>(nodes.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (nodes[i] == nodes[j])
                return SameNodesMessage(i + 1, j + 1, nodes[i]);
    for (int i = 0; i < n; ++i)
        if (!nodeExists(nodes[i]))
            return MissingNodeMessage(nodes[i], i + 1);
    return {};
}

std::function<bool(int number)> NodeNumbersOfTable() {
    const TGridTable& table = *MainTables().NodeCoordinates;
    // The returned function shares ownership of this set, so it stays usable after the return and
    // copies cheaply. It is a snapshot: nodes added to the table later are not seen.
    auto numbers = std::make_shared<std::unordered_set<int>>();
    for (int row = 0; row < table.RowCount(); ++row)
        numbers->insert(table.GetIntValue(0, row));
    return [numbers](int number) { return numbers->count(number) > 0; };
}

std::string CheckMovedNodes(const std::vector<int>& rows, const std::array<bool, 3>& kodes,
                            const std::array<double, 3>& coords) {
    const TGridTable& table = *MainTables().NodeCoordinates;
    const int count = table.RowCount();
    std::vector<std::array<double, 3>> points(count);
    for (int row = 0; row < count; ++row)
        for (int i = 0; i < 3; ++i)
            points[row][i] = table.GetFloatValue(1 + i, row);
    // The new coordinates go in before the cells are built, so moved nodes are compared with each
    // other at their new places too. An axis whose kode is false keeps the table's value. Rows
    // outside the table are ignored.
    for (int row : rows)
        if (row >= 0 && row < count)
            for (int i = 0; i < 3; ++i)
                if (kodes[i])
                    points[row][i] = coords[i];
    std::unordered_map<TCellKey, std::vector<int>, TCellHash> cells;
    for (int row = 0; row < count; ++row)
        cells[{Cell(points[row][0]), Cell(points[row][1]), Cell(points[row][2])}].push_back(row);
    for (int row : rows) {
        if (row < 0 || row >= count)
            continue;
        const std::array<double, 3>& p = points[row];
        const TCellKey home{Cell(p[0]), Cell(p[1]), Cell(p[2])};
        // Close points can lie on both sides of a cell border: 0.9e-6 is in cell 0 and 1.1e-6 in
        // cell 1. Searching the 27 cells round the point finds them without comparing every pair
        // of nodes.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto found = cells.find({home.x + dx, home.y + dy, home.z + dz});
                    if (found == cells.end())
                        continue;
                    // The row's own entry is in the home cell and must be passed over, or every
                    // node would clash with itself.
                    for (int other : found->second)
                        if (other != row && Near(p, points[other]))
                            return CoordinatesTakenMessage(table.GetIntValue(0, other));
                }
    }
    return {};
}

std::string CheckConnectedRows(bool plates, const std::vector<int>& rows,
                               const std::vector<bool>& kodes, const std::vector<int>& nodes,
                               const std::function<std::string(int number)>& connectTaken) {
    const TGridTable& table = plates ? *MainTables().PlateConnect : *MainTables().BeamConnect;
    const int corners = plates ? 4 : 2;
    const int count = table.RowCount();
    std::vector<std::vector<int>> connect(count);
    for (int row = 0; row < count; ++row)
        connect[row] = RowNodes(table, row, corners);
    // The one set of nodes goes into all listed rows, so two rows given every corner become
    // duplicates of each other and are reported below. Both kodes and nodes need an entry for each
    // corner.
    for (int row : rows)
        if (row >= 0 && row < count)
            for (int k = 0; k < corners; ++k)
                if (kodes[k])
                    connect[row][k] = nodes[k];
    const auto exists = NodeNumbersOfTable();
    // Groups rows that join the same nodes, so a duplicate is found by key and not by comparing
    // all rows.
    std::map<std::vector<int>, std::vector<int>> owners;
    for (int row = 0; row < count; ++row)
        owners[ConnectKey(plates, connect[row])].push_back(row);
    for (int row : rows) {
        if (row < 0 || row >= count)
            continue;
        // The row's own nodes are checked first, so a repeated or missing node is reported ahead
        // of a duplicate element.
        if (std::string message = CheckConnectNodes(connect[row], exists); !message.empty())
            return message;
        for (int other : owners[ConnectKey(plates, connect[row])])
            if (other != row)
                return connectTaken(table.GetIntValue(0, other));
    }
    return {};
}
