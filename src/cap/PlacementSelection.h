#pragma once

#include <array>
#include <string>
#include <vector>

// What the placement operations act on: the selection of the 3D view as
// 1-based row positions of the pile table and of NodeCoordinates,
// PlateConnect and BeamConnect, in the view's list order. Entry e addresses
// row e - 1.
struct TPlacementSelection {
    std::vector<int> Piles;
    std::vector<int> Nodes;
    std::vector<int> Plates;
    std::vector<int> Beams;
};

// What a placement operation did, for the main window: the increment it
// applied (the view's TargetX, TargetY, TargetZ), the summary for the status
// bar (written only when WritesStatus) and the counts of objects copied,
// moved or added.
struct TPlacementResult {
    std::array<double, 3> Target{};
    bool WritesStatus = false;
    std::string Status;
    int Piles = 0;
    int Nodes = 0;
    int Plates = 0;
    int Beams = 0;
};

// The pile summaries: the count followed by " piles copied" (" piles moved",
// " piles added"), written only when some pile row was produced or changed.
TPlacementResult PileStatus(int piles, const char* verb);
// The summary of "Copy All Selected" and "Move All Selected": "4 piles, 2
// nodes, ..." closed by " copied" or " moved", always written (empty when
// nothing was copied or moved).
TPlacementResult SelectionStatus(int piles, int nodes, int plates, int beams, const char* verb);
