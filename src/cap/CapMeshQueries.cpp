/*
 * Reads single items out of the cap mesh by index, and translates between indices and the numbers
 * users see. Mesh queries test the index against both the count and the array size before reading.
 * Index-to-number look-ups go to the tables, while number-to-index searches go to the mesh, so the
 * two directions agree once the mesh has been rebuilt after a table change.
 */
#include "cap/CapMeshQueries.h"

#include "cap/CapMesh.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <vector>

namespace {

// The count bounds the items in use; the arrays may hold more.
template <class T> bool Holds(const std::vector<T>& items, int count, int index) {
    return index >= 0 && index < count && index < static_cast<int>(items.size());
}

// Returns 0 for a row outside the table, which also covers the index -1 of an unknown node.
int FirstColumnOf(const TGridTable& table, int row) {
    return row >= 0 && row < table.RowCount() ? table.GetIntValue(0, row) : 0;
}

int FindNumber(const std::vector<int>& numbers, int count, int n) {
    // Entries past the count belong to an earlier build and must not be found. With duplicate
    // numbers the lowest index wins.
    const int end = std::min(count, static_cast<int>(numbers.size()));
    for (int i = 0; i < end; ++i)
        if (numbers[i] == n)
            return i;
    return -1;
}

// Three values from first on of the item, when it holds them.
template <class TItem>
void Take(const std::vector<TItem>& items, int count, int index, size_t first, double& x,
          double& y, double& z) {
    // The item must reach first + 3 values: three for displacements, six for rotations. A shorter
    // one leaves x, y and z as the caller set them.
    if (!Holds(items, count, index) || items[index].size() < first + 3)
        return;
    x = items[index][first];
    y = items[index][first + 1];
    z = items[index][first + 2];
}

} // namespace

void GetNodeCoords(const TCapMesh& Mesh, int inode, double& x, double& y, double& z) {
    x = y = z = 0.0;
    Take(Mesh.NodeCoords, Mesh.nnodes, inode, 0, x, y, z);
}

// Does not zero the outputs, unlike the coordinate query; a caller that needs a default sets it
// beforehand.
void GetNodeDisps(const TCapMesh& Mesh, int inode, double& x, double& y, double& z) {
    Take(Mesh.NodeResults, Mesh.nnodes, inode, 0, x, y, z);
}

void GetNodeRots(const TCapMesh& Mesh, int inode, double& x, double& y, double& z) {
    Take(Mesh.NodeResults, Mesh.nnodes, inode, 3, x, y, z);
}

void GetElemnConnect(const TCapMesh& Mesh, int ielem, int& n1, int& n2, int& n3, int& n4) {
    n1 = n2 = n3 = n4 = 0;
    if (!Holds(Mesh.ElemConnect, Mesh.nelemns, ielem))
        return;
    const auto& nodes = Mesh.ElemConnect[ielem];
    // The mesh stores node indices, and GetNodeIndex turns each into its number. A corner stored
    // as -1 comes back as 0.
    n1 = GetNodeIndex(nodes[0]);
    n2 = GetNodeIndex(nodes[1]);
    n3 = GetNodeIndex(nodes[2]);
    n4 = GetNodeIndex(nodes[3]);
}

void GetElemnOffsets(const TCapMesh& Mesh, int ielem, double& x, double& y, double& z) {
    x = y = z = 0.0;
    Take(Mesh.ElemOffset, Mesh.nelemns, ielem, 0, x, y, z);
}

void GetElemnMater(const TCapMesh& Mesh, int ielem, int& mater) {
    mater = Holds(Mesh.ElemMater, Mesh.nelemns, ielem) ? Mesh.ElemMater[ielem] : 0;
}

void GetBeamConnect(const TCapMesh& Mesh, int ielem, int& n1, int& n2) {
    n1 = n2 = 0;
    if (!Holds(Mesh.BeamsConnect, Mesh.ntbeams, ielem))
        return;
    // Same translation as for plates: an end without a node gives 0.
    n1 = GetNodeIndex(Mesh.BeamsConnect[ielem][0]);
    n2 = GetNodeIndex(Mesh.BeamsConnect[ielem][1]);
}

void GetBeamOffsets(const TCapMesh& Mesh, int ielem, double& x, double& y, double& z) {
    x = y = z = 0.0;
    Take(Mesh.BeamsOffset, Mesh.ntbeams, ielem, 0, x, y, z);
}

void GetBeamEndZones(const TCapMesh& Mesh, int ielem, double& zone1, double& zone2) {
    zone1 = zone2 = 0.0;
    if (!Holds(Mesh.BeamsEnds, Mesh.ntbeams, ielem))
        return;
    zone1 = Mesh.BeamsEnds[ielem][0];
    zone2 = Mesh.BeamsEnds[ielem][1];
}

void GetBeamSection(const TCapMesh& Mesh, int ielem, int& section) {
    section = Holds(Mesh.BeamsSect, Mesh.ntbeams, ielem) ? Mesh.BeamsSect[ielem] : 0;
}

void GetBeamRotation(const TCapMesh& Mesh, int ielem, double& rotation) {
    rotation = Holds(Mesh.BeamsRotation, Mesh.ntbeams, ielem) ? Mesh.BeamsRotation[ielem] : 0.0;
}

// Reads the table rather than the mesh, so an edited number shows before the next rebuild.
int GetNodeIndex(int inode) {
    return FirstColumnOf(*MainTables().NodeCoordinates, inode);
}

int GetElemIndex(int ielem) {
    return FirstColumnOf(*MainTables().PlateConnect, ielem);
}

int GetBeamIndex(int ielem) {
    return FirstColumnOf(*MainTables().BeamConnect, ielem);
}

// Searches the mesh as last built; the one-argument FindNode of the look-ups scans the table
// instead.
int FindNode(const TCapMesh& Mesh, int n) {
    return FindNumber(Mesh.NodeIndex, Mesh.nnodes, n);
}

int FindElem(const TCapMesh& Mesh, int n) {
    return FindNumber(Mesh.ElemIndex, Mesh.nelemns, n);
}

int FindBeam(const TCapMesh& Mesh, int n) {
    return FindNumber(Mesh.BeamsIndex, Mesh.ntbeams, n);
}
