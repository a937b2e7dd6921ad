/*
 * Turns the cap tables into an index-based mesh. Nodes come first, because plates and beams name
 * their nodes by number and need the number-to-index look-up made from them. Plates and beams are
 * then read, shared plate edges are coded, and the users of each node are listed. The extent comes
 * last, since it uses those lists to tell which nodes are in use. A step moved ahead of one it
 * depends on would work with the previous build's data.
 */
#include "cap/CapMeshBuild.h"

#include "cap/CapMesh.h"
#include "cap/NumberIndex.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

// The row count of the table when the model says its part exists, else 0.
int RowsIf(int modelCount, const TGridTable& table) {
    // A table without data may still hold a placeholder row, so its row count alone would report
    // one object too many: model count 0 with one row gives 0 here.
    return modelCount > 0 ? table.RowCount() : 0;
}

// Reads N neighbouring columns of one row; the table takes the column before the row.
template <size_t N>
std::array<double, N> FloatsOfRow(const TGridTable& table, int row, int firstColumn) {
    std::array<double, N> values{};
    for (size_t k = 0; k < N; ++k)
        values[k] = table.GetFloatValue(firstColumn + static_cast<int>(k), row);
    return values;
}

void BuildNodes(TCapMesh& Mesh, const TGroupData& Model, const TGridTable& nodes) {
    Mesh.nnodes = RowsIf(Model.NNODESC, nodes);
    // The count is already set, so leaving here gives 0 nodes while the old arrays stay allocated.
    if (Model.NNODESC <= 0)
        return;
    Mesh.NodeCoords.resize(Mesh.nnodes);
    Mesh.NodeIndex.resize(Mesh.nnodes);
    for (int i = 0; i < Mesh.nnodes; ++i) {
        Mesh.NodeIndex[i] = nodes.GetIntValue(0, i);
        Mesh.NodeCoords[i] = FloatsOfRow<3>(nodes, i, 1);
    }
}

// Packs a directed edge into one key, the start node in the high half. Edge 2 to 5 and edge 5 to 2
// therefore get different keys, which is what lets a plate look up its neighbour by the reversed
// pair.
std::uint64_t EdgeKey(int from, int to) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) |
           static_cast<std::uint32_t>(to);
}

// The shared-edge codes. Every edge k of plate j that is still free takes
// code 1 when some later plate runs it the other way on an edge that is still
// free, and every such partner takes code 2. The occurrences of each directed
// edge are chained in ascending order, so a plate meets its partners without
// scanning the other plates.
void SetEdgeCodes(TCapMesh& Mesh) {
    const int n = Mesh.nelemns;
    Mesh.EdgeCodes.assign(n, {0, 0, 0, 0});
    struct TChain {
        int First;
        int Last;
    };
    std::unordered_map<std::uint64_t, TChain> chains;
    chains.reserve(4 * static_cast<size_t>(n));
    // An edge is numbered 4 * plate + k, and next links it to the following edge with the same
    // direction and nodes; -1 ends the chain.
    std::vector<int> next(4 * static_cast<size_t>(n), -1);
    auto ends = [&](int edge, int& from, int& to) {
        const auto& corners = Mesh.ElemConnect[edge / 4];
        from = corners[edge % 4];
        to = corners[(edge % 4 + 1) % 4];
        // A corner whose node number is unknown is -1; such an edge joins no chain and keeps code
        // 0.
        return from >= 0 && to >= 0;
    };
    // Ascending order matters: appending at Last keeps each chain sorted by plate.
    for (int edge = 0; edge < 4 * n; ++edge) {
        int from, to;
        if (!ends(edge, from, to))
            continue;
        auto [chain, added] = chains.try_emplace(EdgeKey(from, to), TChain{edge, edge});
        if (!added) {
            next[chain->second.Last] = edge;
            chain->second.Last = edge;
        }
    }
    for (int edge = 0; edge < 4 * n; ++edge) {
        const int j = edge / 4;
        int from, to;
        if (Mesh.EdgeCodes[j][edge % 4] != 0 || !ends(edge, from, to))
            continue;
        auto partners = chains.find(EdgeKey(to, from));
        if (partners == chains.end())
            continue;
        // With plates (0,1,2,3) and (1,4,5,2), edge 1 of plate 0 runs 1 to 2. The chain for 2 to 1
        // holds edge 7, which is edge 3 of plate 1, so plate 0 gets code 1 there and plate 1 gets
        // code 2.
        for (int other = partners->second.First; other >= 0; other = next[other]) {
            int& code = Mesh.EdgeCodes[other / 4][other % 4];
            if (other / 4 > j && code == 0) {
                code = 2;
                Mesh.EdgeCodes[j][edge % 4] = 1;
            }
        }
    }
}

void BuildPlates(TCapMesh& Mesh, const TGroupData& Model, const TGridTable& plates,
                 const TNumberIndex& nodeIndices) {
    Mesh.nelemns = RowsIf(Model.NPLATES, plates);
    if (Model.NPLATES <= 0)
        return;
    const int n = Mesh.nelemns;
    Mesh.ElemConnect.resize(n);
    Mesh.ElemOffset.resize(n);
    Mesh.ElemIndex.resize(n);
    Mesh.ElemMater.resize(n);
    for (int j = 0; j < n; ++j) {
        Mesh.ElemIndex[j] = plates.GetIntValue(0, j);
        Mesh.ElemMater[j] = plates.GetIntValue(1, j);
        // Columns 2 to 5 hold node numbers, stored here as node indices.
        for (int k = 0; k < 4; ++k)
            Mesh.ElemConnect[j][k] = nodeIndices.Find(plates.GetIntValue(2 + k, j));
        Mesh.ElemOffset[j] = FloatsOfRow<3>(plates, j, 6);
    }
    // Reads the corners just filled, so it has to follow the loop.
    SetEdgeCodes(Mesh);
}

void BuildBeams(TCapMesh& Mesh, const TGroupData& Model, const TGridTable& beams,
                const TNumberIndex& nodeIndices) {
    Mesh.ntbeams = RowsIf(Model.NBEAMS, beams);
    if (Model.NBEAMS <= 0)
        return;
    const int n = Mesh.ntbeams;
    Mesh.BeamsConnect.resize(n);
    Mesh.BeamsIndex.resize(n);
    Mesh.BeamsSect.resize(n);
    Mesh.BeamsRotation.resize(n);
    Mesh.BeamsOffset.resize(n);
    Mesh.BeamsEnds.resize(n);
    for (int j = 0; j < n; ++j) {
        Mesh.BeamsIndex[j] = beams.GetIntValue(0, j);
        Mesh.BeamsSect[j] = beams.GetIntValue(1, j);
        for (int k = 0; k < 2; ++k)
            Mesh.BeamsConnect[j][k] = nodeIndices.Find(beams.GetIntValue(2 + k, j));
        // Columns 4 and 5 are the end zones, 6 to 8 the offsets and 9 the rotation.
        Mesh.BeamsEnds[j] = FloatsOfRow<2>(beams, j, 4);
        Mesh.BeamsOffset[j] = FloatsOfRow<3>(beams, j, 6);
        Mesh.BeamsRotation[j] = beams.GetFloatValue(9, j);
    }
}

// Per node, the objects (plates or beams) whose corners or ends use it.
template <size_t N>
void ListUsers(const std::vector<std::array<int, N>>& connect, int count, int nnodes,
               std::vector<int>& number, std::vector<std::vector<int>>& users) {
    number.assign(nnodes, 0);
    users.resize(nnodes);
    // The lists survive from the last build, so they must be emptied or old users would be listed
    // again.
    for (auto& list : users)
        list.clear();
    // Bounded by count, not by the size of connect, which may still hold objects of an earlier
    // build.
    for (int j = 0; j < count; ++j)
        for (int node : connect[j])
            if (node >= 0) {
                users[node].push_back(j);
                ++number[node];
            }
}

// The extent of the nodes in use; kept when no node is used.
void SetExtent(TCapMesh& Mesh) {
    bool any = false;
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    for (int i = 0; i < Mesh.nnodes; ++i) {
        if (Mesh.NodeElemNumber[i] == 0 && Mesh.NodeBeamNumber[i] == 0)
            continue;
        const double y = Mesh.NodeCoords[i][1];
        const double z = Mesh.NodeCoords[i][2];
        // The first used node seeds both ends of the range; starting from 0 would pull the origin
        // into a cap that lies away from it.
        if (!any) {
            ymin = ymax = y;
            zmin = zmax = z;
            any = true;
        }
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
        zmin = std::min(zmin, z);
        zmax = std::max(zmax, z);
    }
    if (!any)
        return;
    Mesh.CapYMin = ymin;
    Mesh.CapYMax = ymax;
    Mesh.CapZMin = zmin;
    Mesh.CapZMax = zmax;
}

} // namespace

void AutoFEM(TCapMesh& Mesh, const TGroupData& Model) {
    const TMainTables& tables = MainTables();
    Mesh.ndof = 3;
    Mesh.nnodepelem = 4;
    Mesh.nedgepelem = 4;
    Mesh.nelemip = 4;
    BuildNodes(Mesh, Model, *tables.NodeCoordinates);
    // Must follow BuildNodes and precede both element builds, which resolve their node numbers
    // through it.
    const TNumberIndex nodeIndices = SetNodeIndices(Mesh);
    Mesh.nmater = RowsIf(Model.NPLATEPR, *tables.PlateSectionProps);
    BuildPlates(Mesh, Model, *tables.PlateConnect, nodeIndices);
    ListUsers(Mesh.ElemConnect, Mesh.nelemns, Mesh.nnodes, Mesh.NodeElemNumber,
              Mesh.NodeElemIndex);
    BuildBeams(Mesh, Model, *tables.BeamConnect, nodeIndices);
    ListUsers(Mesh.BeamsConnect, Mesh.ntbeams, Mesh.nnodes, Mesh.NodeBeamNumber,
              Mesh.NodeBeamIndex);
    SetExtent(Mesh);
}

void InitFEM(TCapMesh& Mesh, const TGroupData& Model) {
    AutoFEM(Mesh, Model);
    // The rebuild itself leaves nsectpr alone, so it is set here from the model being read.
    Mesh.nsectpr = RowsIf(Model.NSECTPR, *MainTables().Sections);
}

void ResetFEM(TCapMesh& Mesh) {
    Mesh.nnodes = 0;
    Mesh.nelemns = 0;
    Mesh.nmater = 0;
    Mesh.ntbeams = 0;
}
