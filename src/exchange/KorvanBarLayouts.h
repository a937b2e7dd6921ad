#pragma once

#include <vector>

// The positions that single-pile input files give their bars and strands by
// a layout rather than one by one, in the order the bars are numbered.

struct TBarPosition {
    double X = 0;
    double Y = 0;
};

// n positions on a circle of the radius about the centre, the first on +x.
std::vector<TBarPosition> CircleLayout(int n, double radius);

// Rows of bars across a w by h rectangle of bar centres: ny rows from -h/2
// to h/2 (one row at 0), the first and the last holding nx bars from -w/2 to
// w/2, the others one bar at each side (nx of 1: one bar at 0 in every
// row). Row by row, each from left to right; a coordinate below 1e-14 in
// magnitude is 0. Empty when nx or ny is 0.
std::vector<TBarPosition> RectangularLayout(int nx, int ny, double w, double h);

// Strands along the sides of a square of half side h: m strands a side,
// m = n / 4 and one more when n leaves a remainder above 1, from the corner
// (-h, -h) with the step 2h/m; layout code 1 takes (a, b) as (x, y), any
// other code (y, x).
std::vector<TBarPosition> SquareStrandLayout(int n, int layoutCode, double h);
