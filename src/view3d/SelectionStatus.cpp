/*
 * Builds the status bar texts for the current selection from counts or from a list of positions.
 * Each function has its own wording for an empty selection.
 */
#include "view3d/SelectionStatus.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Limits the length of the text; the count in front still covers the whole selection.
constexpr std::size_t kListedPositions = 8;

} // namespace

std::string PickStatusText(int piles, int plates, int nodes, int beams) {
    const std::pair<int, const char*> parts[] = {
        {piles, " piles"}, {plates, " plates"}, {nodes, " nodes"}, {beams, " beams"}};
    std::string text;
    for (const auto& [count, word] : parts) {
        // Kinds with nothing selected are left out, and the comma is added only after earlier
        // text: 2 piles and 5 nodes give "2 piles, 5 nodes selected".
        if (count == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += std::to_string(count) + word;
    }
    return text.empty() ? " no objects selected" : text + " selected";
}

std::string RuleStatusText(const char* kind, std::span<const int> positions) {
    std::string text = std::to_string(positions.size()) + " " + kind + " selected";
    if (positions.empty())
        return text;
    text += " ( ";
    // Ten positions show the first eight and then ",....."; exactly eight show no dots.
    const std::size_t shown = std::min(positions.size(), kListedPositions);
    for (std::size_t i = 0; i < shown; ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(positions[i]);
    if (positions.size() > kListedPositions)
        text += ",.....";
    return text + " ) ";
}

std::string ModeOffStatusText(int piles, int plates, int nodes) {
    if (piles + plates + nodes == 0)
        return " ";
    std::string text = " ";
    if (piles > 0)
        text += std::to_string(piles) + " piles selected";
    if (plates > 0)
        text += ", " + std::to_string(plates) + " plates selected";
    if (nodes > 0)
        text += ", " + std::to_string(nodes) + " nodes selected";
    return text;
}
