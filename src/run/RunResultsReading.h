#pragma once

#include "run/RunStatusFile.h"

#include <functional>
#include <string>

class TGroupData;

// What a finished run hands to the results reading. The run itself writes
// only the status columns of the load cases and combinations; the results
// reading registers here and is called on the user interface thread after
// every run that left a status file, before the end-of-run message.
struct TRunEnd {
    const TGroupData* Model = nullptr; // the model that was run, with its file names
    TRunStatus Status;
    int koderel = 0;
    bool ShowMessages = true; // false in a batch run
};

// Reads the results of the run into the main window; false when they could
// not be read (the reader has said why when ShowMessages is set).
using TRunResultsReader = std::function<bool(const TRunEnd&)>;

// Registers the reader (an empty one removes it) and returns the one before.
TRunResultsReader RegisterRunResultsReader(TRunResultsReader reader);
// Calls the registered reader; true when none is registered.
bool ReadRunResults(const TRunEnd& end);
