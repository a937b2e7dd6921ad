#pragma once

#include <array>
#include <vector>

class TDlg3DView;

// Where the piles of a row stand and how their own frame is turned: the
// drawings that lay something along a pile (the pile itself, its result
// diagrams, its head response) place it the same way.

using TPilePoint = std::array<double, 3>;

struct TPileTurn {
    double Angle, X, Y, Z;
};

// The heads of the copies of pile row i, drawing units: one head in 3-D, the
// out-of-plane row of a 2-D sub-group spaced about Z = 0.
std::vector<TPilePoint> PileHeads(const TDlg3DView& view, int i);

// The turns, in order, after which the pile's own X axis points down it.
std::vector<TPileTurn> PileTurns(int i);
