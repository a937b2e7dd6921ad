#pragma once

#include <string>
#include <vector>

class QWidget;
struct TRunEnd;

// What a run needs of the main window. The model is GroupData with the
// tables of MainTables(); every call comes on the user interface thread.
class IRunHost {
public:
    virtual ~IRunHost() = default;
    // The window the run window and the messages open over.
    virtual QWidget* RunParent() = 0;
    // Saves the model to its file; false when it was not saved (the reason
    // has been shown).
    virtual bool SaveModelForRun() = 0;
    // Before a run of which the engine will refuse some part: the check's
    // lines (model/RunRefusals.h, RefusalLine); true to run anyway.
    virtual bool RunDespiteRefusals(const std::vector<std::string>& lines) = 0;
    // A run started (true) or ended: the run command follows it.
    virtual void RunActiveChanged(bool active) = 0;
    // After the status columns and the results reading, before the message.
    virtual void RunFinished(const TRunEnd& end) = 0;
    // The user asked to see the run notes of the run just ended.
    virtual void ShowRunNotes() = 0;
    // Batch runs: opens the model of a listed file (false when it could not
    // be opened) and, at the end, replaces the model with a new empty one.
    // Before a batch replaces the model: the save question; false to cancel.
    virtual bool ConfirmReplaceModel() = 0;
    virtual bool OpenModelForBatch(const std::string& path) = 0;
    virtual void NewModelAfterBatch() = 0;
};
