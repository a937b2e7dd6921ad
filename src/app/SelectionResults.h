#pragma once

#include "results/ModelResultExpectation.h"
#include "results/ResultState.h"
#include "results/ResultsFile.h"

#include <string>

// The results reading of the open model: what the model says its results
// file must hold, and the reading of the current selection into the result
// state and the pile-head tables.

// The selection's block of the results file into state and the main
// window's pile-head tables; the state is cleared and false returned, with
// one message when ReportErrors, when it cannot be read.
bool ReadSelectionResults(TResultsFileReader& reader, const std::string& AllPFile,
                          const TResultBlock& block, TResultState& state, bool ReportErrors);
