#pragma once

#include <span>
#include <string>

// The texts of panel 0 of the main window's status bar that summarise the 3D
// view's selection.

// After a pick: " no objects selected", or the non-zero counts in the order
// piles, plates, nodes, beams joined by ", " and ended by " selected"
// ("3 piles, 12 nodes selected").
std::string PickStatusText(int piles, int plates, int nodes, int beams);

// After a selection of one kind by rule or list: the count and
// " <kind> selected" and, with a count above 0, " ( ", up to eight of the
// positions, ",....." when there are more, and " ) "
// ("3 piles selected ( 2, 5, 9 ) "). kind is "piles", "plates", "nodes" or
// "beams"; positions holds the count's list entries.
std::string RuleStatusText(const char* kind, std::span<const int> positions);

// After a selection mode was switched off: a blank, then the piles, plates
// and nodes with a count above 0 (" 3 piles selected, 2 plates selected");
// beams are no part of it. Only the blank with nothing of the three selected.
std::string ModeOffStatusText(int piles, int plates, int nodes);
