/*
 * Supplies the node-specific reads, checks and writes that the base class TElementEditing works
 * through. Coordinates come from the cap mesh, are compared in Values with the other nodes, and go
 * back through the edit methods of CapModel. The Check methods answer with a message, empty when
 * the input can be written.
 */
#include "cap/NodeEditing.h"

#include "cap/CapLookups.h"
#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "cap/CapModel.h"
#include "cap/ElementChecks.h"

namespace {

const TElementEditing::TKind kNodeKind{
    {"Adding a new Node", "Editing Selected Nodes", "Editing an Existing Node"},
    "Save and Add New Node",
    "Node Number does not exists \r Please Check! ",
    "No more nodes can be added: the node table is full",
    TViewObject::Node,
    &TViewSelection::i_highlightFEMnode,
    &TViewSelection::selectedFEMnodes,
    &TViewSelection::numberselectedFEMNodes,
    3};

} // namespace

TNodeEditing::TNodeEditing() : TElementEditing(kNodeKind) {}

int TNodeEditing::Rows() const {
    return CapModel().Mesh().nnodes;
}

int TNodeEditing::NumberOf(int row) const {
    return GetNodeIndex(row);
}

std::vector<double> TNodeEditing::Read(int row) const {
    double x = 0.0, y = 0.0, z = 0.0;
    GetNodeCoords(CapModel().Mesh(), row, x, y, z);
    return {x, y, z};
}

std::string TNodeEditing::CheckAdd(int number) const {
    if (FindNode(number) >= 0)
        return NodeNumberTakenMessage();
    // Row -1 because the node to be added has no row of its own yet.
    return CheckOne(-1);
}

std::string TNodeEditing::CheckOne(int row) const {
    // The row being edited is passed along so that a node's own coordinates can be told from
    // another node's. The message names the number of the node found, not its row.
    const int other = FindNodeCoords(Values[X], Values[Y], Values[Z], row);
    return other >= 0 ? CoordinatesTakenMessage(GetNodeIndex(other)) : std::string();
}

std::string TNodeEditing::CheckSelected(const std::vector<int>& rows) const {
    const std::array<bool, 3> kodes = Kodes();
    // With no coordinate typed nothing moves, and Values may hold mere averages of the selection,
    // so there is nothing to compare.
    if (!kodes[X] && !kodes[Y] && !kodes[Z])
        return {};
    return CheckMovedNodes(rows, kodes, {Values[X], Values[Y], Values[Z]});
}

bool TNodeEditing::WriteAdd(int number) {
    return CapModel().AddNodeCoords(number, Values[X], Values[Y], Values[Z]);
}

bool TNodeEditing::WriteOne(int row, int number) {
    return CapModel().EditNodeCoords(row, number, Values[X], Values[Y], Values[Z]);
}

bool TNodeEditing::WriteSelected(const std::vector<int>& rows) {
    return CapModel().EditNodesCoordsKodes(rows, Kodes(), Values[X], Values[Y], Values[Z]);
}

std::array<bool, 3> TNodeEditing::Kodes() const {
    return {Changed[X], Changed[Y], Changed[Z]};
}
