/*
 * Turns the centre, lengths and element counts of a rectangular cap into Y and Z grid lines, and
 * those lines into node and plate tables. ComputeGridsYZ or AdjustGridsYZ must have put the lines
 * into column 0 of the grid tables before AutoFEMTables reads them there. These steps return an
 * empty string on success or the text of a refusal, and check their limits before writing a table.
 * GetCenter and GetNumber go the other way, from a table of lines to a centre and a count.
 */
#include "cap/CapPlateGrid.h"

#include "cap/PileGrid.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Column 0 of both tables holds the number; the four corners of a plate fill columns 2 to 5.
constexpr int kNodeX = 1;
constexpr int kNodeY = 2;
constexpr int kNodeZ = 3;
constexpr int kPlateNode1 = 2;

std::string TooManyLines(const char* axis, long long lines) {
    return "The pile cap needs " + std::to_string(lines) + " grid lines along " +
           axis + "; at most " + std::to_string(MaxCapGridLines) + " are allowed";
}

std::string TooManyRows(const char* what, long long rows) {
    return "The pile cap mesh needs " + std::to_string(rows) + " " + what + "; at most " +
           std::to_string(MaxCapMeshRows) + " are allowed";
}

// Needs at least one interval, as it divides by the count; ComputeGridsYZ refuses less beforehand.
// Centre 0, length 10 and 4 intervals give -5, -2.5, 0, 2.5 and 5. The step is added up line by
// line, so the last line can differ from the exact edge by rounding.
std::vector<double> EqualLines(double center, double length, int intervals) {
    std::vector<double> lines(static_cast<size_t>(intervals) + 1);
    const double first = center - length / 2;
    const double step = ((center + length / 2) - first) / intervals;
    lines[0] = first;
    for (size_t i = 1; i < lines.size(); ++i)
        lines[i] = lines[i - 1] + step;
    return lines;
}

void WriteLines(TGridTable& table, const std::vector<double>& lines) {
    table.SetRowCount(static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        table.SetFloatValue(0, static_cast<int>(i), lines[i]);
}

std::vector<double> ReadLines(const TGridTable& table) {
    std::vector<double> lines(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row)
        lines[row] = table.GetFloatValue(0, row);
    return lines;
}

// The lines with the pile coordinates merged in, scanning from the first
// line as the grid always has.
std::vector<double> Merged(std::vector<double> lines, const std::vector<double>& piles) {
    // Each pile is compared with the lines already merged, so two piles at the same coordinate add
    // one line.
    for (double v : piles) {
        size_t at = 0;
        // Stops at a line within the tolerance or at the first one beyond v, which relies on
        // ascending lines. With 0, 5 and 10, a pile at 3 stops at index 1 and goes in before 5;
        // one at 12 runs to the end and is appended.
        while (at < lines.size() && std::fabs(v - lines[at]) > TPileGrid::Tolerance &&
               lines[at] <= v)
            ++at;
        if (at < lines.size() && std::fabs(v - lines[at]) <= TPileGrid::Tolerance)
            continue;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), v);
    }
    return lines;
}

} // namespace

// The mean of all lines, so uneven spacing shifts it: 0, 2 and 10 give 4. An empty table gives 0
// instead of a division by zero.
double GetCenter(const TGridTable& TCoord) {
    const int rows = TCoord.RowCount();
    if (rows == 0)
        return 0.0;
    double sum = 0.0;
    for (int row = 0; row < rows; ++row)
        sum += TCoord.GetFloatValue(0, row);
    return sum / rows;
}

// Counts the intervals between lines: 5 lines give 4, but a single line gives 1 and an empty table
// 0.
int GetNumber(const TGridTable& TCoord) {
    const int rows = TCoord.RowCount();
    return rows <= 1 ? rows : rows - 1;
}

std::string ComputeGridsYZ(const TGroupData& Model, bool match) {
    return ComputeGridsYZ(TCapGridInput{Model.CenterY, Model.CenterZ, Model.CapL, Model.CapW,
                                        Model.NelemY, Model.NelemZ},
                          match);
}

std::string ComputeGridsYZ(const TCapGridInput& Model, bool match) {
    const TMainTables& tables = MainTables();
    // Adding 1LL widens the sum, so the largest int cannot overflow before it is compared.
    if (Model.NelemY < 1 || Model.NelemY + 1LL > MaxCapGridLines)
        return TooManyLines("Y", Model.NelemY + 1LL);
    if (Model.NelemZ < 1 || Model.NelemZ + 1LL > MaxCapGridLines)
        return TooManyLines("Z", Model.NelemZ + 1LL);
    std::vector<double> ys = EqualLines(Model.CenterY, Model.CapL, Model.NelemY);
    std::vector<double> zs = EqualLines(Model.CenterZ, Model.CapW, Model.NelemZ);
    if (match) {
        const TPileGrid piles = ComputePileGridsYZ();
        ys = Merged(std::move(ys), piles.CoordsY);
        zs = Merged(std::move(zs), piles.CoordsZ);
        // Checked a second time because the merged piles can push an accepted count over the
        // limit.
        if (ys.size() > static_cast<size_t>(MaxCapGridLines))
            return TooManyLines("Y", static_cast<long long>(ys.size()));
        if (zs.size() > static_cast<size_t>(MaxCapGridLines))
            return TooManyLines("Z", static_cast<long long>(zs.size()));
    }
    // Written only once both axes have passed, so a refusal along Z leaves the Y lines untouched
    // as well.
    WriteLines(*tables.GridCoordinatesY, ys);
    WriteLines(*tables.GridCoordinatesZ, zs);
    return {};
}

std::string AdjustGridsYZ(TGridTable& gridY, TGridTable& gridZ, const TPileGrid& piles) {
    const std::vector<double> ys = Merged(ReadLines(gridY), piles.CoordsY);
    const std::vector<double> zs = Merged(ReadLines(gridZ), piles.CoordsZ);
    if (ys.size() > static_cast<size_t>(MaxCapGridLines))
        return TooManyLines("Y", static_cast<long long>(ys.size()));
    if (zs.size() > static_cast<size_t>(MaxCapGridLines))
        return TooManyLines("Z", static_cast<long long>(zs.size()));
    // Only column 0 moves: the rows added take the column defaults and the
    // other cells of the rows stay where they are.
    WriteLines(gridY, ys);
    WriteLines(gridZ, zs);
    return {};
}

// Replaces the node and plate tables with a regular mesh at the given X, then updates the model's
// counts and data-entered flags. A refusal returns before any of this.
std::string AutoFEMTables(TGroupData& Model, double xcoord) {
    const TMainTables& tables = MainTables();
    const std::vector<double> ys = ReadLines(*tables.GridCoordinatesY);
    const std::vector<double> zs = ReadLines(*tables.GridCoordinatesZ);
    const long long ny = static_cast<long long>(ys.size());
    const long long nz = static_cast<long long>(zs.size());
    // The product is formed in long long, so it cannot wrap round before the comparison.
    if (ny * nz > MaxCapMeshRows)
        return TooManyRows("nodes", ny * nz);
    // Each factor is held at 0 or more; with both tables empty, -1 times -1 would otherwise count
    // one plate.
    const long long plates = std::max(ny - 1, 0LL) * std::max(nz - 1, 0LL);
    if (plates > MaxCapMeshRows)
        return TooManyRows("plates", plates);

    TGridTable& connect = *tables.PlateConnect;
    connect.SetRowCount(static_cast<int>(plates));
    for (long long r = 0; r + 1 < nz; ++r)
        for (long long j = 0; j + 1 < ny; ++j) {
            // k is the plate's row and b the number of its first corner. With ny 3, r 1 and j 0, k
            // is 2 and b is 4, so plate 3 gets the corners 4, 5, 8 and 7, in order around its
            // edge.
            const int k = static_cast<int>(r * (ny - 1) + j);
            const int b = static_cast<int>(r * ny + j + 1);
            const int n = static_cast<int>(ny);
            connect.SetIntValue(0, k, k + 1);
            connect.SetIntValue(kPlateNode1, k, b);
            connect.SetIntValue(kPlateNode1 + 1, k, b + 1);
            connect.SetIntValue(kPlateNode1 + 2, k, b + n + 1);
            connect.SetIntValue(kPlateNode1 + 3, k, b + n);
        }
    TGridTable& nodes = *tables.NodeCoordinates;
    nodes.SetRowCount(static_cast<int>(ny * nz));
    for (long long i = 0; i < nz; ++i)
        for (long long j = 0; j < ny; ++j) {
            const int m = static_cast<int>(i * ny + j);
            // Numbers run from 1 row by row along Y; the corner numbers above depend on this same
            // order.
            nodes.SetIntValue(0, m, m + 1);
            nodes.SetFloatValue(kNodeX, m, xcoord);
            nodes.SetFloatValue(kNodeY, m, ys[j]);
            // Z is taken from the last line backwards, so nodes 1 to ny lie on the last Z line.
            nodes.SetFloatValue(kNodeZ, m, zs[nz - 1 - i]);
        }
    Model.NNODESC = nodes.RowCount();
    Model.NPLATES = connect.RowCount();
    Model.KodeNnodes = true;
    Model.KodeNplate = true;
    return {};
}
