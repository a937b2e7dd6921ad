#pragma once

#include "results/ResultData.h"
#include "results/ResultsFile.h"

#include <string>
#include <vector>

// The push-over results of one load case as the push-over plot window reads
// them: kept apart from the results of the current selection, so that the
// 3D view goes on showing those while the window plots another case. Forces
// along the piles are in pounds (or kilonewtons), never in kips.
struct TPushOverCase {
    int Case = 0; // 1-based; 0 while nothing is read
    int Ndof = 6;
    // [point]: the load factor, the run status, the point's response.
    std::vector<double> Factors;
    std::vector<int> Status;
    std::vector<TResponseData> Steps;

    // The point (0-based) carries results: status 1 or 2 and a response.
    bool HasResults(int point) const;
    // Some point carries results.
    bool AnyResults() const;
    void Clear() { *this = TPushOverCase{}; }
};

// Reads the push-over points of case ncase (1-based) from the results file
// into record. False, with record cleared and the reason in error, when the
// file cannot be read, belongs to another model, holds no such case or the
// case has no point with results; with ReportErrors the failure is also
// shown as "An error occured in reading data for special plot.".
bool ReadPushOverCase(TResultsFileReader& reader, const std::string& AllPFile,
                      TResultExpectation expect, int ncase, TPushOverCase& record,
                      std::string& error, bool ReportErrors);
