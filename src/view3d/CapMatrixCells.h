#pragma once

#include <string>
#include <vector>

struct TResultState;

// The text of a matrix entry: fixed with 3 decimals for 0.001 < |v| <
// 100000, else scientific with 4 significant digits ("2.500E+06").
std::string CapMatrixValueText(double v);

// The items of the load-factor list: "0.5 (1)", "1 (2)", ...
std::vector<std::string> LoadFactorItems(const TResultState& r);

enum class TCapMatrixKind { Flexibility, Stiffness };

// The matrix was read with the results.
bool CapMatrixRead(const TResultState& r, TCapMatrixKind kind);

// What the matrix view shows.
struct TCapMatrixChoice {
    TCapMatrixKind Kind = TCapMatrixKind::Flexibility;
    // The load factor's index in the list, -1 none.
    int Factor = -1;
    // The units of each entry rather than its value.
    bool Units = false;
    bool TwoD = false;
    bool SI = false;
    bool Kips = false;
};

// The grid of the matrix view, [row][column]: 4 x 4 cells in a 2-D model,
// 7 x 7 in a 3-D one, with the component numbers in row 0 and column 0.
// Every cell is empty when the matrix was not read or no factor is chosen.
std::vector<std::vector<std::string>> CapMatrixCells(const TResultState& r,
                                                     const TCapMatrixChoice& choice);
