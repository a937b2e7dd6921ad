/*
 * Generates a regular cap mesh from the grid-line tables. The layout is first built in memory as
 * points and node numbers, then checked against the row limits of the tables, and only after that
 * written to the tables and the model. This order is what leaves everything untouched when the
 * function returns false. Plate corners and beam ends refer to nodes by their 1-based position in
 * the node list, so the order in which nodes are appended must agree with the numbering formulas
 * of each layout.
 */
#include "cap/CapMeshGeneration.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// A position in the cap plane; the common X is added when the nodes are written.
struct TPoint {
    double Y;
    double Z;
};

// The generated mesh before it is written: node positions in number order
// (node n at n - 1) and plate corners and beam ends as node numbers.
struct TGeneratedMesh {
    std::vector<TPoint> Nodes;
    std::vector<std::array<int, 4>> Plates;
    std::vector<std::array<int, 2>> Beams;
};

struct TGridLine {
    double Coordinate;
    int Internal;
};

// Copies columns 0 and 1 of each row. For a circular layout the same rows carry the centre, radii
// or angles instead of line positions.
std::vector<TGridLine> GridLines(const TGridTable& table) {
    std::vector<TGridLine> lines(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row)
        lines[row] = {table.GetFloatValue(0, row), table.GetIntValue(1, row)};
    return lines;
}

// Nodes that no beam uses go; the others keep their order and are numbered
// from 1 again, and the beam ends follow.
void DropUnusedNodes(TGeneratedMesh& mesh) {
    // Both work arrays are indexed by node number, so they have one entry more than there are
    // nodes and entry 0 stays unused. In a 3 by 3 grid with beams round the boundary, node 5 goes:
    // 4 stays 4, 6 becomes 5 and 9 becomes 8.
    const int count = static_cast<int>(mesh.Nodes.size());
    std::vector<bool> used(count + 1, false);
    for (const auto& beam : mesh.Beams)
        for (int node : beam)
            used[node] = true;
    std::vector<int> renumbered(count + 1, 0);
    std::vector<TPoint> kept;
    for (int n = 1; n <= count; ++n)
        if (used[n]) {
            kept.push_back(mesh.Nodes[n - 1]);
            renumbered[n] = static_cast<int>(kept.size());
        }
    for (auto& beam : mesh.Beams)
        for (int& node : beam)
            node = renumbered[node];
    mesh.Nodes = std::move(kept);
}

TGeneratedMesh RectangularMesh(const std::vector<TGridLine>& ys, const std::vector<TGridLine>& zs,
                               bool plates, bool beams, int intbeam) {
    TGeneratedMesh mesh;
    const int NY = static_cast<int>(ys.size());
    const int NZ = static_cast<int>(zs.size());
    // Z runs fastest: with three Z lines, node (1, 0) is number 4. The loop that appends the nodes
    // below has to keep this order.
    auto node = [NZ](int iy, int iz) { return iy * NZ + iz + 1; };
    if (plates)
        for (int iy = 0; iy < NY - 1; ++iy)
            for (int iz = 0; iz < NZ - 1; ++iz) {
                const int k = node(iy, iz);
                // With NY = 2 and NZ = 3 the plates are (1,2,5,4) and (2,3,6,5). They run their
                // common edge in opposite directions, 2 to 5 and 5 to 2, which the shared-edge
                // codes of the working mesh rely on.
                mesh.Plates.push_back({k, k + 1, k + NZ + 1, k + NZ});
            }
    if (beams) {
        // An intbeam other than 0 or 1 qualifies no line, which leaves just the beams of the last
        // Z line.
        auto qualifies = [intbeam](const TGridLine& line) {
            return intbeam == 1 || (intbeam == 0 && line.Internal == 0);
        };
        for (int iy = 0; iy < NY; ++iy)
            if (qualifies(ys[iy]))
                for (int iz = 0; iz < NZ - 1; ++iz)
                    mesh.Beams.push_back({node(iy, iz), node(iy, iz) + 1});
        // Beams across the Z lines. iz stops one line short of the end, so the last line is
        // reached as k + 1 from the cell before it.
        for (int iy = 0; iy < NY - 1; ++iy)
            for (int iz = 0; iz < NZ - 1; ++iz) {
                const int k = node(iy, iz);
                if (qualifies(zs[iz]))
                    mesh.Beams.push_back({k, k + NZ});
                // The last Z line, whatever its Internal says.
                if (iz == NZ - 2)
                    mesh.Beams.push_back({k + 1, k + 1 + NZ});
            }
    }
    for (int iy = 0; iy < NY; ++iy)
        for (int iz = 0; iz < NZ; ++iz)
            mesh.Nodes.push_back({ys[iy].Coordinate, zs[iz].Coordinate});
    return mesh;
}

TGeneratedMesh CircularMesh(const std::vector<TGridLine>& ys, const std::vector<TGridLine>& zs,
                            bool plates, bool beams) {
    TGeneratedMesh mesh;
    const double yc = ys[0].Coordinate;
    const double zc = ys[1].Coordinate;
    // The first three rows are not rings, so five rows give R = 2. The caller has checked that
    // there is at least one ring and an even, non-zero number of angles.
    const int R = static_cast<int>(ys.size()) - 3;
    const int A = static_cast<int>(zs.size());
    const int H = A / 2;
    mesh.Nodes.push_back({yc, zc});
    for (int r = 1; r <= R; ++r) {
        const double radius = ys[r + 2].Coordinate;
        for (int a = 0; a < A; ++a) {
            // The sign is reversed, so growing angles turn from +Y towards -Z: a quarter turn at
            // radius 2 gives a point 2 below the centre in Z.
            const double angle = -zs[a].Coordinate;
            mesh.Nodes.push_back({yc + radius * std::cos(angle), zc + radius * std::sin(angle)});
        }
    }
    // v and w: the first node of ring r - 1 and of ring r.
    auto inner = [A](int r) { return (r - 2) * A + 2; };
    if (plates) {
        // Each centre plate spans two angle steps, which is why the number of angles must be even.
        // Four angles give (1,2,3,4) and (1,4,5,2), the last one closing on node 2.
        for (int p = 1; p <= H; ++p)
            mesh.Plates.push_back({1, 2 * p, 2 * p + 1, p == H ? 2 : 2 * p + 2});
        for (int r = 2; r <= R; ++r) {
            // With A = 4, ring 2 has v = 2 and w = 6. Its plates run from (2,6,7,3) to (5,9,6,2),
            // where the last wraps to the first node of both rings.
            const int v = inner(r), w = v + A;
            for (int a = 0; a < A; ++a) {
                const bool last = a == A - 1;
                mesh.Plates.push_back({v + a, w + a, last ? w : w + a + 1, last ? v : v + a + 1});
            }
        }
    }
    if (beams) {
        // Spokes go to every second node of the first ring, along the edges of the centre plates:
        // with four angles, to nodes 2 and 4.
        for (int t = 0; t < H; ++t)
            mesh.Beams.push_back({1, 2 * t + 2});
        // Closes each ring: with four angles the first has beams 2-3, 3-4, 4-5 and 5-2.
        for (int r = 1; r <= R; ++r) {
            const int u = (r - 1) * A + 2;
            for (int a = 0; a < A; ++a)
                mesh.Beams.push_back({u + a, a == A - 1 ? u : u + a + 1});
        }
        for (int r = 2; r <= R; ++r) {
            const int v = inner(r), w = v + A;
            for (int a = 0; a < A; ++a)
                mesh.Beams.push_back({v + a, w + a});
        }
    }
    return mesh;
}

// A MaxRows of 0 or less means the table has no limit.
bool Fits(const TGridTable& table, size_t rows) {
    return table.MaxRows() <= 0 || rows <= static_cast<size_t>(table.MaxRows());
}

// A table of count rows with default cells; with none, only its placeholder.
void ResetRows(TGridTable& table, int count) {
    // Going through 0 rows discards the old cells; resizing directly would keep their values in
    // columns that are not written afterwards.
    table.SetRowCount(0);
    table.SetRowCount(count > 0 ? count : std::max(table.MinRows(), 1));
}

void WriteNodes(TGroupData& Model, const TGeneratedMesh& mesh, double xcoord) {
    TGridTable& table = *MainTables().NodeCoordinates;
    const int count = static_cast<int>(mesh.Nodes.size());
    ResetRows(table, count);
    for (int row = 0; row < count; ++row) {
        // The number is the row plus 1, matching the node numbers already stored in plates and
        // beams.
        table.SetIntValue(0, row, row + 1);
        table.SetFloatValue(1, row, xcoord);
        table.SetFloatValue(2, row, mesh.Nodes[row].Y);
        table.SetFloatValue(3, row, mesh.Nodes[row].Z);
    }
    Model.NNODESC = count;
    Model.KodeNnodes = count > 0;
}

// Rows of numbered objects: number, section, nodes from column 2, offset X.
template <size_t N>
void WriteElements(TGridTable& table, const std::vector<std::array<int, N>>& elements,
                   int section, double offsetX, int& count, bool& entered) {
    count = static_cast<int>(elements.size());
    ResetRows(table, count);
    for (int row = 0; row < count; ++row) {
        table.SetIntValue(0, row, row + 1);
        table.SetIntValue(1, row, section);
        // Plates fill columns 2 to 5 and beams 2 and 3, so the end zones of a beam in columns 4
        // and 5 keep their defaults.
        for (size_t k = 0; k < N; ++k)
            table.SetIntValue(2 + static_cast<int>(k), row, elements[row][k]);
        table.SetFloatValue(6, row, offsetX);
    }
    entered = count > 0;
}

} // namespace

bool GenerFEM(TGroupData& Model, int shapetype, int platekode, int beamkode, int intbeam,
              int platemater, int beammater, double xcoord, double thickness, double offsetplate,
              double offsetbeam) {
    const TMainTables& tables = MainTables();
    const std::vector<TGridLine> ys = GridLines(*tables.GridCoordinatesY);
    const std::vector<TGridLine> zs = GridLines(*tables.GridCoordinatesZ);
    const bool plates = platekode == 1;
    const bool beams = beamkode == 1;
    TGeneratedMesh mesh;
    if (shapetype == 2) {
        // Three leading rows and at least one radius are needed; CircularMesh indexes them
        // unchecked.
        if (ys.size() < 4 || zs.size() < 2 || zs.size() % 2 != 0)
            return false;
        mesh = CircularMesh(ys, zs, plates, beams);
    } else {
        if (ys.size() < 2 || zs.size() < 2)
            return false;
        mesh = RectangularMesh(ys, zs, plates, beams, intbeam);
        // Plates use every grid node, so dropping is limited to a boundary frame without plates.
        if (platekode == 0 && beams && intbeam == 0)
            DropUnusedNodes(mesh);
    }
    // The last point that can fail. The limits are tested after unused nodes are dropped, so only
    // nodes that will be written count.
    if (!Fits(*tables.NodeCoordinates, mesh.Nodes.size()) ||
        !Fits(*tables.PlateConnect, mesh.Plates.size()) ||
        !Fits(*tables.BeamConnect, mesh.Beams.size()))
        return false;

    Model.CapD = thickness;
    WriteElements(*tables.PlateConnect, mesh.Plates, platemater, offsetplate, Model.NPLATES,
                  Model.KodeNplate);
    WriteElements(*tables.BeamConnect, mesh.Beams, beammater, offsetbeam, Model.NBEAMS,
                  Model.KodeNbeams);
    WriteNodes(Model, mesh, xcoord);
    // The cap's size: the span of the grid lines, or of the circular nodes.
    auto span = [](const auto& values, auto coordinate) {
        // Takes the extremes, so the lines need not be sorted: 5, 0, 2 spans 5. The ranges are not
        // empty here, as the size checks above ensure.
        const auto [low, high] = std::minmax_element(
            values.begin(), values.end(),
            [&](const auto& a, const auto& b) { return coordinate(a) < coordinate(b); });
        return coordinate(*high) - coordinate(*low);
    };
    // The circular grid tables hold radii and angles, so the size has to be measured on the
    // generated points.
    if (shapetype == 2) {
        Model.CapL = span(mesh.Nodes, [](const TPoint& p) { return p.Y; });
        Model.CapW = span(mesh.Nodes, [](const TPoint& p) { return p.Z; });
    } else {
        Model.CapL = span(ys, [](const TGridLine& l) { return l.Coordinate; });
        Model.CapW = span(zs, [](const TGridLine& l) { return l.Coordinate; });
    }
    return true;
}
