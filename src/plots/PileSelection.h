#pragma once

#include <string>
#include <vector>

// The summary of the chart windows' pile list: which entries are selected,
// as the disabled field beside the list shows it, and how many.

// The 1-based positions of the selected entries in list order joined by ","
// ("1,3,4"); empty when none is selected.
std::string SelectionSummary(const std::vector<bool>& selected);
// Every entry selected by "Sel. All": "1-" and the entry count.
std::string AllSelectedSummary(int count);
// The selected count, "/" and the entry count ("3/6").
std::string SelectionCount(const std::vector<bool>& selected);
