#pragma once

#include <vector>

// The tables of the top view for a test: cross sections by diameter, pile
// property types by their first section, and the pile layout of either kind.
// The current model (GroupData) must exist; the layout setters also set its
// analysis dimension (K2D3D).

// Sections rows 1.. with these diameters (and no other values).
void SetSectionDiameters(const std::vector<double>& diameters);
// PileType rows 1.. whose first section is the given section number; 0 gives
// a type without sections.
void SetPileTypeSections(const std::vector<int>& sections);

// A sub-group of the two-dimensional layout.
struct TTestSubGroup {
    double Y; // the horizontal pile-head coordinate
    int Piles;
    int Type = 1;
    double Spacing = 0;
};
void SetSubGroups(const std::vector<TTestSubGroup>& groups);

// A pile of the three-dimensional layout.
struct TTestPile {
    double Y;
    double Z;
    int Type = 1;
};
void SetPiles3D(const std::vector<TTestPile>& piles);
