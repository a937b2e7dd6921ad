/*
 * Answers each query straight from a field of the main form and keeps no copy. Results returns a
 * reference into the form, so the form must outlive this object and its callers' use of it.
 */
#include "app/ui/MainSceneResults.h"

#include "app/ui/MainForm.h"

const TResultState& TMainSceneResults::Results() const {
    return fForm.Results;
}
int TMainSceneResults::CurrentStepPush() const {
    return fForm.CurrentStepPush;
}
bool TMainSceneResults::ShowResults() const {
    return fForm.ShowResults;
}
bool TMainSceneResults::ShowNodeRes() const {
    return fForm.ShowNodeRes;
}
bool TMainSceneResults::ShowElemRes() const {
    return fForm.ShowElemRes;
}
bool TMainSceneResults::ShowBeamRes() const {
    return fForm.ShowBeamRes;
}
int TMainSceneResults::SelectionStatus() const {
    return fForm.CurrentSelectionStatus;
}
