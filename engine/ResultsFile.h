#pragma once

#include <string>

struct TAnalysisModel;
class TEngineAnalysis;
class TRunControl;

// The name and version the engine writes into its files.
inline constexpr char EngineName[] = "Torvi nonlinear engine 1.0";

// Writes the results file ("a") of the analysis; the format is described in
// engine/README.md. A stop while it writes ends it after the last complete
// block: the cases and combinations whose blocks are missing get status 9.
// Raises EFileError when the file cannot be written.
void WriteResultsFile(const std::string& path, const TAnalysisModel& model,
                      TEngineAnalysis& analysis, TRunControl& control);
