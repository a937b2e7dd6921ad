/*
 * Turns a list's selection flags into short display texts; the first and third of three selected
 * give "1,3" and "2/3".
 */
#include "plots/PileSelection.h"

#include <algorithm>

std::string SelectionSummary(const std::vector<bool>& selected) {
    std::string summary;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        if (!selected[i])
            continue;
        // The text is still empty before the first selected entry, so no comma leads it.
        if (!summary.empty())
            summary += ',';
        summary += std::to_string(i + 1);
    }
    return summary;
}

std::string AllSelectedSummary(int count) {
    return "1-" + std::to_string(count);
}

std::string SelectionCount(const std::vector<bool>& selected) {
    const auto chosen = std::count(selected.begin(), selected.end(), true);
    return std::to_string(chosen) + "/" + std::to_string(selected.size());
}
