/*
 * Fills the result record of a placement operation from its object counts and composes the status
 * bar text. A pile count of 0 leaves the status bar alone, while the selection summary claims it
 * even with an empty text.
 */
#include "cap/PlacementSelection.h"

TPlacementResult PileStatus(int piles, const char* verb) {
    TPlacementResult result;
    result.Piles = piles;
    if (piles > 0) {
        result.WritesStatus = true;
        result.Status = std::to_string(piles) + " piles " + verb;
    }
    return result;
}

TPlacementResult SelectionStatus(int piles, int nodes, int plates, int beams, const char* verb) {
    TPlacementResult result;
    result.Piles = piles;
    result.Nodes = nodes;
    result.Plates = plates;
    result.Beams = beams;
    result.WritesStatus = true;
    const struct {
        int Count;
        const char* Words;
    } parts[] = {{piles, " piles, "}, {nodes, " nodes, "}, {plates, " plates, "}, {beams, " beams "}};
    // Kinds with a count of 0 are left out, so all zeros leave the text empty and the verb is not
    // added either.
    for (const auto& part : parts)
        if (part.Count > 0)
            result.Status += std::to_string(part.Count) + part.Words;
    if (!result.Status.empty())
        result.Status += std::string(" ") + verb;
    return result;
}
