#pragma once

#include "app/MenuStates.h"

#include <string>

// The drop-down rule of the Computation menu: the text-file items enabled by
// the files that exist, the plot dialogs by the results, the selection by the
// loading, the flexible-cap files shown for a flexible cap and the batch run
// by the program folder's "batch.in".
struct TComputationMenuInput {
    // Which of the model's files exist on disk.
    bool InputExists = false;
    bool NotesExists = false;
    bool OutputExists = false;
    bool SummaryExists = false;
    bool EchoExists = false;
    bool SlabEchoExists = false;
    bool SlabOutputExists = false;
    bool SlabSummaryExists = false;
    bool ShowAnyOutput = false;
    bool ShowAnyOutputPush = false;
    bool ShowBend = false;
    bool VersionGT7 = false;
    int NLCASES = 0;
    int NLCOMBS = 0;
    int FLEXCAP = 0;
    bool AnyNonlinearSections = false;
    bool BatchRun = false;
};

TMenuStates ComputationMenuStates(const TComputationMenuInput& in);

class TGroupData;
// The model's part of the input: which of its files exist, its counts,
// version and kind of cap.
TComputationMenuInput ComputationMenuModelInput(const TGroupData& model);

// The batch rule: "batch.in" in the folder exists and its first item is the
// integer 1. A missing file, an empty one or a first item that is not an
// integer counts as not 1.
bool BatchRunEnabled(const std::string& folder);

inline constexpr char BatchFileName[] = "batch.in";
