#pragma once

#include <array>
#include <vector>

struct TResultGraphs;

// The result graphs along the piles, filled from the results along the
// piles of the current selection.

// Every result graph emptied: one curve of one point.
void InitGraphs(TResultGraphs& graphs);

// The graphs along the piles: one curve per pile, one point per station,
// x the graph's quantity and y the distance from the pile head (in feet in
// English models). False, with the graphs emptied, when there are no values
// along the piles.
bool AssignGeneralPLots(TResultGraphs& graphs,
                        const std::vector<std::vector<std::array<double, 30>>>& along,
                        const std::vector<int>& increments, bool threeD, bool si);
