#pragma once

#include <vector>

class TGridTable;

// The grid of distinct pile-head coordinates: the Y and the Z values of the
// pile heads (Pile3Dxyzt), each list ascending with values within the
// tolerance of one another taken once, and for each crossing of a Y line
// with a Z line the 0-based row of the pile standing there, or -1. The cap
// dialogs align the mesh lines with the piles by it.
struct TPileGrid {
    // 10^-6, as the single-precision number the grid has always used.
    static constexpr double Tolerance = static_cast<double>(1.0e-6f);

    std::vector<double> CoordsY;
    std::vector<double> CoordsZ;
    // Code[i][j]: the pile at CoordsY[i], CoordsZ[j]; a later pile at the
    // same crossing replaces an earlier one.
    std::vector<std::vector<int>> Code;

    int NCoordsY() const { return static_cast<int>(CoordsY.size()); }
    int NCoordsZ() const { return static_cast<int>(CoordsZ.size()); }
};

// The grid of the first piles rows of a head-coordinate table (X, Y, Z in
// columns 0 to 2); rows the table does not hold are not read.
TPileGrid PileGridOf(const TGridTable& heads, int piles);
// The grid of the current model's piles, in either analysis mode; empty
// without a model.
TPileGrid ComputePileGridsYZ();
