#pragma once

#include "results/ResultData.h"

#include <string>
#include <vector>

class TGridTable;
struct TEngineStatus;

// The statuses of a run into the loading tables: column 1 of LoadCases and
// LoadComb, and column 1 of each push-over case's factor table (column 36)
// for its steps. Cases and combinations the tables do not hold are a status
// file of another model: nothing is stored and false is returned.
bool StoreStatuses(const TEngineStatus& status, TGridTable& LoadCases, int NLCASES,
                   TGridTable& LoadComb, int NLCOMBS);

// Reads the status file into the tables (StoreStatuses); ShALoad: some case
// or combination has output, ShAPush: some push-over step has. True when
// results can be read; a file that cannot be is reported when ReportErrors.
bool GetFirstResults(const std::string& StatFile, TGridTable& LoadCases, int NLCASES,
                     TGridTable& LoadComb, int NLCOMBS, bool& ShALoad, bool& ShAPush,
                     bool ReportErrors);

// The status-bar text of a selection that shows no results: 0 "Not
// Analyzed", 3 "Error in Analysis", 9 "Analysis not performed"; empty
// otherwise.
std::string SelectionStatusText(int status);
// What a window shows in place of the results of a selection with that
// status: "No results to show: " and its SelectionStatusText, or "No
// results to show." when the status has no text.
std::string NoResultsToShowText(int status);

// The results file has the current format.
bool GetAllFileNewFormat(const std::string& AllPFile, bool ReportErrors);

// The moment-curvature report has a line containing "Computations".
bool ReadBend(const std::string& BendFile, bool ReportErrors);

// The generated axial load-displacement curves of the engine's plot-data
// file: GeneratedLD (one 19-point curve per generated set, loads in kips
// when the model shows kips), and into the main tables GroupAxialLD (the
// first set's points with the axial load and displacement along its pile)
// and SetAxialLD (a row per set: the pile's property and its points). Without
// a readable file they are emptied and false is returned.
bool ReadGenerated(const std::string& PlotFile, std::vector<TGeneratedLDCurve>& GeneratedLD,
                   bool ReportErrors);

// The name of a selection in the graphs' captions: "Load Case 3", "Load
// Comb. 2", "Minimum Envelope, Load Cases", "Maximum Envelope, Load
// Combinations" (number 1 the minimum, 2 the maximum of the envelopes).
std::string LoadCaseCombName(int CaseComb, int number, bool envelope);

// Readers of the older output formats, which this program's engine never
// writes: they find nothing.
bool ReadStiffnessCases(const std::string& OutputFile, bool ReportErrors);
bool ReadPlotData(const std::string& PlotFile, bool ReportErrors);
bool ReadResultsFile(const std::string& OutputFile, bool ReportErrors);
