#pragma once

#include <string>

class TGridTable;
class TGroupData;
struct TPileGrid;

// The regular plate mesh of a flexible cap, shared by the pile-cap options
// and the plate elements definition: equally spaced grid lines in Y and Z
// (GridCoordinatesY, GridCoordinatesZ of MainTables(), column 0), the pile
// heads merged into them, and the nodes and four-node plates between them
// (NodeCoordinates, PlateConnect). Every generator checks its limits first and
// answers a message naming the limit, with the tables left as they were; an
// empty message means done.

// The most grid lines in one direction and the most nodes or plates.
constexpr int MaxCapGridLines = 1000;
constexpr int MaxCapMeshRows = 10000;

// The mean of column 0; 0 for an empty table.
double GetCenter(const TGridTable& TCoord);
// The intervals between the rows: 0 without rows, 1 for one, else rows - 1.
int GetNumber(const TGridTable& TCoord);

// The grid lines from the model: NelemY + 1 lines across CapL round CenterY
// and NelemZ + 1 across CapW round CenterZ, each line the one before plus the
// step. With match, the pile heads of the current model are merged in.
std::string ComputeGridsYZ(const TGroupData& Model, bool match);
// The same from the values a dialog shows before they are stored.
struct TCapGridInput {
    double CenterY = 0.0;
    double CenterZ = 0.0;
    double CapL = 0.0;
    double CapW = 0.0;
    int NelemY = 0;
    int NelemZ = 0;
};
std::string ComputeGridsYZ(const TCapGridInput& input, bool match);
// Merges the pile-grid coordinates into ascending grid tables: a value within
// the pile grid's tolerance of a line is already there, else it goes before
// the first line above it or at the end. Only column 0 moves.
std::string AdjustGridsYZ(TGridTable& gridY, TGridTable& gridZ, const TPileGrid& piles);

// The nodes and plates of the grid lines in the plane X = xcoord: nodes along
// Y first, starting from the last Z line; plate k has corners b, b + 1,
// b + ny + 1, b + ny. The plates' other cells keep their values. Sets
// NNODESC, NPLATES and their data-entered flags. The working mesh is not
// rebuilt.
std::string AutoFEMTables(TGroupData& Model, double xcoord);
