#pragma once

#include <string>
#include <vector>

class TGridTable;
class TGroupData;

// Layouts for the layout workbook tests, written into the main window's
// tables and the model given (a new one; its units are left as they are).
// The values are not round, so that a value that lost a digit shows, and fill
// every cell the workbook carries.

// A 2-D layout of `rows` sub-groups of `piles` piles each.
void FillLayout2D(TGroupData& model, int rows, int piles = 3);
// A 3-D layout of `piles` piles; z-z and y-y connections cycle through
// pinned, fixed and elastically restrained.
void FillLayout3D(TGroupData& model, int piles);

struct TCapCounts {
    int Piles = 4;
    int Nodes = 12; // a grid of nodes four wide
    int Plates = 6; // between the nodes of the grid, row by row
    int Beams = 0;  // between node i and node i + 1
    int NodeSprings = 0, PlateSprings = 0, BeamSprings = 0;
};

// The cap of the round trips, also of the workbooks other producers save
// again (the probe writes it into an English model in kips).
inline constexpr TCapCounts RoundTripCap{.Piles = 4,
                                                .Nodes = 12,
                                                .Plates = 6,
                                                .Beams = 5,
                                                .NodeSprings = 3,
                                                .PlateSprings = 2,
                                                .BeamSprings = 2};

// A 3-D model with a flexible cap (FLEXCAP 1) of those counts. The springs'
// designators run through "ALL", "3" and a set's name.
void FillFlexibleCap(TGroupData& model, const TCapCounts& counts);

// Every cell of the table as its text (reals to 8 significant digits), row
// by row.
std::vector<std::vector<std::string>> TableTexts(const TGridTable& table);
