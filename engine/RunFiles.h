#pragma once

#include <string>
#include <vector>

struct TAnalysisModel;
struct TRunOutcome;
class TEngineAnalysis;
class TRunControl;

// How far a run got, as the status file's RUN line says it.
enum class TRunState { Started, Completed, Stopped, Failed };

// The status file ("s"): the status of every load case, push-over step,
// foundation stiffness, combination and envelope. Written first with every
// case at 0 (so a file left by an earlier run never passes for this one) and
// last of all the files. The format is described in engine/README.md.
void WriteStatusFile(const std::string& path, const TAnalysisModel* model,
                     const TRunOutcome* outcome, TRunState state);

// The run notes ("r"): what the engine computes, the general notes of the
// model, every reason why something was not analysed, and the messages of
// the reading of the input file.
void WriteNotesFile(const std::string& path, const std::string& inputFile,
                    const TAnalysisModel* model, const TRunOutcome* outcome, TRunState state,
                    const std::vector<std::string>& messages);

// The output report ("o") and the summary ("t"): text for the user's eyes,
// with the values the printing codes ask for.
void WriteOutputReport(const std::string& path, const std::string& inputFile,
                       const TAnalysisModel& model, TEngineAnalysis& analysis,
                       TRunControl& control);
void WriteSummaryReport(const std::string& path, const std::string& inputFile,
                        const TAnalysisModel& model, TEngineAnalysis& analysis);
