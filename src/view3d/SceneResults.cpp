/*
 * Keeps one process-wide pointer to the results source and answers from it which kinds of results
 * may be drawn. Each kind is asked through Shown, which wants a source, the flag of the kind and a
 * status that has results. The source is neither copied nor owned, so it must be deregistered
 * before it is destroyed.
 */
#include "view3d/SceneResults.h"

#include "results/ResultsReading.h"
#include "results/StatusFile.h"

namespace {

const ISceneResults* gResults = nullptr;

bool Shown(bool (ISceneResults::*flag)() const) {
    return gResults && (gResults->*flag)() && HasResults(gResults->SelectionStatus());
}

} // namespace

const ISceneResults* SceneResults() {
    return gResults;
}

const ISceneResults* SetSceneResults(const ISceneResults* results) {
    const ISceneResults* previous = gResults;
    gResults = results;
    return previous;
}

bool PileResultsShown() {
    return Shown(&ISceneResults::ShowResults);
}

bool CapNodeResultsShown() {
    return Shown(&ISceneResults::ShowNodeRes);
}

bool CapPlateResultsShown() {
    return Shown(&ISceneResults::ShowElemRes);
}

bool CapResultsShown() {
    return CapNodeResultsShown() || CapPlateResultsShown();
}

bool BeamResultsShown() {
    return Shown(&ISceneResults::ShowBeamRes);
}

std::string NoSceneResultsText() {
    if (PileResultsShown())
        return {};
    // Without a source nothing was read, whatever a status would say.
    return gResults ? NoResultsToShowText(gResults->SelectionStatus())
                    : std::string("No results to show.");
}

std::string NoSceneResultsText(bool kindShown) {
    if (kindShown)
        return {};
    // A status of 1 or 2 means the selection was solved and only this kind is absent, so the
    // status has no reason to give and the general text is used.
    const int status = gResults ? gResults->SelectionStatus() : 0;
    return gResults && status != 1 && status != 2 ? NoResultsToShowText(status)
                                                  : std::string("No results to show.");
}
