/*
 * Splits selected plates and beams into smaller pieces, working out the whole result in memory
 * before the first table write. DivideElements and DivideBeams walk the mesh, get node numbers for
 * the division points from a TDivisionNodes and collect one TPieceRow per piece. LimitRefusal then
 * compares the collected totals with the table limits, so a refusal can simply drop them.
 * Otherwise the nodes are appended, WritePieces writes the pieces and Finish updates the counts
 * and rebuilds the mesh. Mesh index j doubles as the table row of the parent, so mesh and tables
 * must be in the same order.
 */
#include "cap/CapDivision.h"

#include "cap/CapLookups.h"
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/TableLimit.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "tables/MainTables.h"

#include <array>
#include <cmath>

namespace {

using TPoint = std::array<double, 3>;

// Compares axis by axis, not by distance; a difference of exactly 1e-6 on one axis already makes
// two points.
bool Near(const TPoint& a, const TPoint& b) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(a[k] - b[k]) >= 1e-6)
            return false;
    return true;
}

// The nodes of one command: the numbers of the division points, found among
// the nodes this command made, then among those there before (the table is
// not written until the whole division is known), else made anew.
class TDivisionNodes {
public:
    TDivisionNodes() : fNextNumber(GetMaxNode() + 1) {}

    // Searches this command's own nodes first because FindNodeCoords sees only the table, which
    // does not hold them yet. The tolerance absorbs the rounding when two plates compute the same
    // point of a common edge from different corners.
    int NumberAt(const TPoint& point) {
        for (const TNewNode& node : fNodes)
            if (Near(node.Point, point))
                return node.Number;
        const int row = FindNodeCoords(point[0], point[1], point[2]);
        if (row >= 0)
            return MainTables().NodeCoordinates->GetIntValue(0, row);
        // The number is used up only when a node is made, so new nodes are numbered without gaps
        // from GetMaxNode() + 1.
        fNodes.push_back({point, fNextNumber});
        return fNextNumber++;
    }

    int Count() const { return static_cast<int>(fNodes.size()); }

    // To be called once, after the limit check: it grows the table by Count() rows and fills them
    // with the number in column 0 and X, Y, Z in columns 1 to 3. A second call would append the
    // same nodes again.
    void Append() const {
        TGridTable& table = *MainTables().NodeCoordinates;
        int row = table.RowCount();
        table.SetRowCount(row + Count());
        for (const TNewNode& node : fNodes) {
            table.SetIntValue(0, row, node.Number);
            for (int k = 0; k < 3; ++k)
                table.SetFloatValue(k + 1, row, node.Point[k]);
            ++row;
        }
    }

private:
    struct TNewNode {
        TPoint Point;
        int Number;
    };
    std::vector<TNewNode> fNodes;
    int fNextNumber;
};

// The rows of the pieces: a piece rewrites its parent's row, or is appended
// (Row -1). Ints are the columns from 0 on, Floats those after them.
struct TPieceRow {
    int Row = -1;
    std::vector<int> Ints;
    std::vector<double> Floats;
};

// The argument appended must equal the number of pieces whose Row is -1, since the table is
// enlarged by that many rows before they are filled. With 10 rows and one plate cut 2 by 2,
// appended is 3: the first piece rewrites its parent's row and the others fill rows 10, 11 and 12.
void WritePieces(TGridTable& table, const std::vector<TPieceRow>& pieces, int appended) {
    int next = table.RowCount();
    table.SetRowCount(next + appended);
    for (const TPieceRow& piece : pieces) {
        const int row = piece.Row >= 0 ? piece.Row : next++;
        // The column runs on from Ints to Floats: a plate fills 0 to 5 and then 6 to 8, a beam 0
        // to 3 and then 4 to 9.
        int column = 0;
        for (int value : piece.Ints)
            table.SetIntValue(column++, row, value);
        for (double value : piece.Floats)
            table.SetFloatValue(column++, row, value);
    }
}

// The first table the division would take past its limit, as a message;
// empty when both have room.
std::string LimitRefusal(const TGridTable& nodes, int newNodes, const TGridTable& pieces,
                         int newPieces, const std::string& pieceName) {
    // A limit of 0 or less means no limit, and filling the table exactly is allowed. Nodes are
    // checked first, so their message is the one given when both tables would overflow.
    if (nodes.MaxRows() > 0 && nodes.RowCount() + newNodes > nodes.MaxRows())
        return TableLimitMessage(newNodes, "nodes", nodes.MaxRows());
    if (pieces.MaxRows() > 0 && pieces.RowCount() + newPieces > pieces.MaxRows())
        return TableLimitMessage(newPieces, pieceName, pieces.MaxRows());
    return {};
}

bool AnySelected(const std::vector<int>& flags, int count) {
    for (int j = 0; j < count && j < static_cast<int>(flags.size()); ++j)
        if (flags[j] > 0)
            return true;
    return false;
}

// The flag list may be shorter than the mesh; objects beyond its end count as not selected.
bool Selected(const std::vector<int>& flags, int j) {
    return j < static_cast<int>(flags.size()) && flags[j] > 0;
}

bool NodeKnown(const TCapMesh& mesh, int index) {
    return index >= 0 && index < mesh.nnodes;
}

// The grid of one plate's division: (nz + 1) rows along its fourth edge of
// (ny + 1) points along its first, by bilinear interpolation of the corners.
std::vector<std::vector<int>> PlateGrid(const TCapMesh& mesh, int j, int ny, int nz,
                                        TDivisionNodes& nodes) {
    const std::array<int, 4>& corners = mesh.ElemConnect[j];
    std::vector<std::vector<int>> grid(nz + 1, std::vector<int>(ny + 1));
    for (int m = 0; m <= nz; ++m) {
        const double eta = -1.0 + 2.0 * m / nz;
        for (int l = 0; l <= ny; ++l) {
            // Corners keep the node numbers the plate already has instead of being looked up by
            // position, where another node at the same point could be found first.
            const int corner = m == 0 && l == 0     ? 0
                               : m == 0 && l == ny  ? 1
                               : m == nz && l == ny ? 2
                               : m == nz && l == 0  ? 3
                                                    : -1;
            if (corner >= 0) {
                grid[m][l] = mesh.NodeIndex[corners[corner]];
                continue;
            }
            const double xi = -1.0 + 2.0 * l / ny;
            // The four weights add up to 1. With ny = 2 and nz = 1, the point l = 1, m = 0 has xi
            // = 0 and eta = -1, which gives weights 0.5, 0.5, 0, 0: the middle of the first edge.
            const std::array<double, 4> shape = {(1 - xi) * (1 - eta) / 4, (1 + xi) * (1 - eta) / 4,
                                                 (1 + xi) * (1 + eta) / 4, (1 - xi) * (1 + eta) / 4};
            TPoint point = {0.0, 0.0, 0.0};
            for (int c = 0; c < 4; ++c)
                for (int k = 0; k < 3; ++k)
                    point[k] += shape[c] * mesh.NodeCoords[corners[c]][k];
            grid[m][l] = nodes.NumberAt(point);
        }
    }
    return grid;
}

// The counts of the nodes and of the kind divided, the rebuild and the mark.
void Finish(bool plates) {
    // Must follow the table writes, as the counts are taken from the rows now there.
    TMainTables& t = MainTables();
    GroupData->NNODESC = t.NodeCoordinates->RowCount();
    GroupData->KodeNnodes = true;
    if (plates) {
        GroupData->NPLATES = t.PlateConnect->RowCount();
        GroupData->KodeNplate = true;
    } else {
        GroupData->NBEAMS = t.BeamConnect->RowCount();
        GroupData->KodeNbeams = true;
    }
    CapModel().AutoFEM();
    MainServices().SetDataChanged(true);
}

} // namespace

TDivisionResult DivideElements(const TCapMesh& mesh, const std::vector<int>& SelectedPlateFlags,
                               int ny, int nz) {
    // One of the two counts may be 1, which cuts the plate into strips. Counts below 1 are turned
    // away here, before PlateGrid divides by them.
    if (!GroupData || ny < 1 || nz < 1 || (ny <= 1 && nz <= 1) ||
        !AnySelected(SelectedPlateFlags, mesh.nelemns))
        return {};
    TDivisionNodes nodes;
    std::vector<TPieceRow> pieces;
    int appended = 0;
    // Read once and counted up in memory, because the table does not show the new plates until the
    // end.
    int nextPlate = GetMaxPlate() + 1;
    for (int j = 0; j < mesh.nelemns; ++j) {
        const std::array<int, 4>& corners = mesh.ElemConnect[j];
        // A plate on a node number no node has has no place to divide.
        if (!Selected(SelectedPlateFlags, j) ||
            !(NodeKnown(mesh, corners[0]) && NodeKnown(mesh, corners[1]) &&
              NodeKnown(mesh, corners[2]) && NodeKnown(mesh, corners[3])))
            continue;
        const std::vector<std::vector<int>> grid = PlateGrid(mesh, j, ny, nz, nodes);
        const std::array<double, 3>& offsets = mesh.ElemOffset[j];
        for (int m = 0; m < nz; ++m)
            for (int l = 0; l < ny; ++l) {
                const bool first = m == 0 && l == 0;
                TPieceRow piece;
                piece.Row = first ? j : -1;
                // Corners run in the same sense as the parent's, so the pieces keep its
                // orientation. If plate 5 is cut 2 by 2 and the largest number is 9, the pieces
                // are 5, 10, 11 and 12.
                piece.Ints = {first ? mesh.ElemIndex[j] : nextPlate++, mesh.ElemMater[j],
                              grid[m][l], grid[m][l + 1], grid[m + 1][l + 1], grid[m + 1][l]};
                piece.Floats = {offsets[0], offsets[1], offsets[2]};
                appended += first ? 0 : 1;
                pieces.push_back(std::move(piece));
            }
    }
    // Reached with no pieces when every selected plate was skipped for an unknown node.
    if (pieces.empty())
        return {};
    TMainTables& t = MainTables();
    std::string refusal = LimitRefusal(*t.NodeCoordinates, nodes.Count(), *t.PlateConnect,
                                       appended, "plates");
    if (!refusal.empty())
        return {false, refusal};
    nodes.Append();
    WritePieces(*t.PlateConnect, pieces, appended);
    Finish(true);
    return {true, {}};
}

TDivisionResult DivideBeams(const TCapMesh& mesh, const std::vector<int>& SelectedBeamFlags,
                            int n) {
    if (!GroupData || n < 2 || !AnySelected(SelectedBeamFlags, mesh.ntbeams))
        return {};
    TDivisionNodes nodes;
    std::vector<TPieceRow> pieces;
    int appended = 0;
    int nextBeam = GetMaxBeam() + 1;
    for (int j = 0; j < mesh.ntbeams; ++j) {
        const std::array<int, 2>& ends = mesh.BeamsConnect[j];
        if (!Selected(SelectedBeamFlags, j) || !NodeKnown(mesh, ends[0]) ||
            !NodeKnown(mesh, ends[1]))
            continue;
        std::vector<int> line(n + 1);
        line[0] = mesh.NodeIndex[ends[0]];
        line[n] = mesh.NodeIndex[ends[1]];
        for (int l = 1; l < n; ++l) {
            // Psi runs from -1 at the first end to 1 at the second. For n = 4 and l = 1 it is
            // -0.5, so the point takes 0.75 of the first end and 0.25 of the second.
            const double psi = -1.0 + 2.0 * l / n;
            TPoint point;
            for (int k = 0; k < 3; ++k)
                point[k] = (1 - psi) / 2 * mesh.NodeCoords[ends[0]][k] +
                           (1 + psi) / 2 * mesh.NodeCoords[ends[1]][k];
            line[l] = nodes.NumberAt(point);
        }
        const std::array<double, 3>& offsets = mesh.BeamsOffset[j];
        for (int c = 0; c < n; ++c) {
            TPieceRow piece;
            piece.Row = c == 0 ? j : -1;
            piece.Ints = {c == 0 ? mesh.BeamsIndex[j] : nextBeam++, mesh.BeamsSect[j], line[c],
                          line[c + 1]};
            // Inner joints get no end zone: for n = 3 the pairs are (first, 0), (0, 0) and (0,
            // last). Offsets and rotation are repeated on each piece.
            piece.Floats = {c == 0 ? mesh.BeamsEnds[j][0] : 0.0,
                            c == n - 1 ? mesh.BeamsEnds[j][1] : 0.0,
                            offsets[0],
                            offsets[1],
                            offsets[2],
                            mesh.BeamsRotation[j]};
            appended += c == 0 ? 0 : 1;
            pieces.push_back(std::move(piece));
        }
    }
    if (pieces.empty())
        return {};
    TMainTables& t = MainTables();
    std::string refusal =
        LimitRefusal(*t.NodeCoordinates, nodes.Count(), *t.BeamConnect, appended, "beams");
    if (!refusal.empty())
        return {false, refusal};
    nodes.Append();
    WritePieces(*t.BeamConnect, pieces, appended);
    Finish(false);
    return {true, {}};
}
