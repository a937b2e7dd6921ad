#pragma once

#include <vector>

class TGridTable;

// Opening a file of version 9 copies a cross section for each other modulus
// or nonlinear-EI set that the segments of the pile properties give it (the
// copies of one section linked through the bookkeeping column of Sections).
// Written back in that layout, where the segments carry those values, a copy
// is folded into its source again, so that opening the file makes the same
// copies, linked the same way: a copy is folded while it differs from its
// source only in what the segments give it, every segment on it gives
// exactly that, and it stands after every section that is kept. Any other
// section is written as it is.
struct TVersion9Sections {
    // The sections written: the first Count rows.
    int Count = 0;
    // The 1-based number written for each section row.
    std::vector<int> Number;
};

// Sections: the first count rows of the model's Sections; Types: its pile
// properties.
TVersion9Sections Version9Sections(const TGridTable& Sections, int count, const TGridTable& Types);
