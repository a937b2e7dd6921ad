#pragma once

#include "view3d/SceneResults.h"

class TMainForm;

// The main window's results of the current selection as the 3D view reads
// them: its fields, read in place at every call.
class TMainSceneResults : public ISceneResults {
public:
    explicit TMainSceneResults(const TMainForm& form) : fForm(form) {}
    const TResultState& Results() const override;
    int CurrentStepPush() const override;
    bool ShowResults() const override;
    bool ShowNodeRes() const override;
    bool ShowElemRes() const override;
    bool ShowBeamRes() const override;
    int SelectionStatus() const override;

private:
    const TMainForm& fForm;
};
