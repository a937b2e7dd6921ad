#pragma once

#include "cap/PileArrays.h"

#include <array>
#include <string>
#include <vector>

// The working copy of the array dialog ("Paste Array Options"): a
// rectangular array by spacings and numbers of rows along X, Y and Z, or a
// polar array by a centre, a number of lines and an angle step. A 2-D model
// is offered the rectangular array along X and Y only.
class TPasteArrayOptions {
public:
    bool TwoD = false;
    bool Polar = false;
    // "Space Increment" and "Number of rows".
    std::array<double, 3> Spacing{};
    std::array<int, 3> Rows{1, 1, 1};
    // "Polar Center", "Number of Lines", "Angle Increment" (degrees); kept
    // from one activation to the next.
    std::array<double, 3> Center{};
    int NumberLines = 2;
    double AngleIncrement = 0.0;

    // Every activation: rectangular, spacings 0, one row each way.
    void Activate();

    // Every check of OK, each failing one shown (ShowInformation); true when
    // all passed. numberselectedpiles copies of the array must fit the pile
    // table.
    bool Check(int numberselectedpiles) const;
    TPlacementResult Apply(const TPlacementSelection& selection) const;

private:
    std::vector<std::string> Faults(int numberselectedpiles) const;
    // The piles the array adds to each source.
    long long CopiesPerPile() const;
};
