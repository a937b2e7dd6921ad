#pragma once

#include "run/ui/RunHost.h"

class TMainForm;

// The main window's side of an analysis run.
class TMainRunHost : public IRunHost {
public:
    explicit TMainRunHost(TMainForm& form) : fForm(form) {}

    QWidget* RunParent() override;
    bool SaveModelForRun() override;
    bool RunDespiteRefusals(const std::vector<std::string>& lines) override;
    void RunActiveChanged(bool active) override;
    void RunFinished(const TRunEnd& end) override;
    void ShowRunNotes() override;
    bool ConfirmReplaceModel() override;
    bool OpenModelForBatch(const std::string& path) override;
    void NewModelAfterBatch() override;

private:
    TMainForm& fForm;
    // While a batch runs: an unchanged model is run from its file as it
    // stands, so that a listed file of an older version is not rewritten.
    bool fBatch = false;
};
