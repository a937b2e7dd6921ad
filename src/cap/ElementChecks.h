#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

// The checks of the node, plate and beam dialogs before they write: their
// messages and the tests of many objects at once for the all-selected
// modes. A check gives the message of its first failure, "" when all pass.

std::string NodeNumberTakenMessage();
std::string CoordinatesTakenMessage(int number);
// "Node Numbers for Node 2 and Node 3 are the same (6)", a line break and
// " Please Check! ".
std::string SameNodesMessage(int ind1, int ind2, int number);
// "Node Number: 99 (Node 4) does not exists ", a line break and " Please Check! ".
std::string MissingNodeMessage(int number, int ind);

// The corners of a plate or the ends of a beam in order: equal numbers
// first, pair by pair ((1,2), (1,3) ... (3,4)), then numbers no node has,
// node 1 first.
std::string CheckConnectNodes(const std::vector<int>& nodes,
                              const std::function<bool(int number)>& nodeExists);

// A node number set for the checks of many objects.
std::function<bool(int number)> NodeNumbersOfTable();

// All-selected nodes: the rows given take the flagged coordinates; the
// first of them that would lie within 1e-6 in X, Y and Z of another node
// (moved or not) gives CoordinatesTakenMessage with that node's number.
std::string CheckMovedNodes(const std::vector<int>& rows, const std::array<bool, 3>& kodes,
                            const std::array<double, 3>& coords);

// All-selected plates or beams: the rows given take the flagged node
// numbers (corner k of a plate in column k + 1, beam ends in columns 2 and
// 3); each then passes CheckConnectNodes and joins its nodes unlike every
// other row (plates: the same nodes in a cyclic order in the same
// direction; beams: in either order), else ConnectTaken(number of the
// other row).
std::string CheckConnectedRows(bool plates, const std::vector<int>& rows,
                               const std::vector<bool>& kodes, const std::vector<int>& nodes,
                               const std::function<std::string(int number)>& connectTaken);
