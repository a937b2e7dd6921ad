#pragma once

#include "results/ResultData.h"
#include "results/ResultsFile.h"

#include <string>
#include <vector>

// The results the special-plot window reads for one request, kept apart from
// the results of the current selection. Of each block only what the request
// plots is kept: every pile of the one block of a plot for multiple piles,
// the one pile of a plot at a specific pile, the cap of a plot at the pile
// cap. Forces along the piles are in pounds (or kilonewtons), never in kips.
struct TSpecialPlotBlock {
    int Number = 0; // 1-based case, combination or envelope
    // Status 1 or 2 with a response in the file.
    bool HasResults = false;
    // The piles kept: all of them, the one pile, or none at the cap.
    TResponseData Response;
};

struct TSpecialPlotResults {
    int coderead = 0;
    int codecasecomb = 1;
    bool Envelopes = false;
    // The pile whose values are kept by a plot at a specific pile (0-based).
    int KeptPile = -1;
    std::vector<TSpecialPlotBlock> Blocks;

    // The numbers of the blocks without results, in order.
    std::vector<int> WithoutResults() const;
    void Clear() { *this = TSpecialPlotResults{}; }
};

// Reads the blocks of a special-plot request from the all-results file:
// block ncasecomb ("LOAD CASE :", "LOAD COMB. :" or, with kenve 1, the
// envelope "LOAD CASE ENV :", "LOAD COMB. ENV :") for coderead 0, and every
// block of the kind for coderead 1 (keeping pile npile) and 2 (keeping the
// cap): blocks 1 to blocks, or the two envelopes with kenve 1. A block the
// file lacks is one without results. False, with the results cleared and
// the reason in error, when no block can be read at all (a missing file, a
// file of another model) or, for coderead 0, the one block cannot; with
// ReportErrors the failure is also shown as "An error occured in reading
// data for special plot.".
bool ReadSpecialPlot(TResultsFileReader& reader, const std::string& AllPFile,
                     TResultExpectation expect, int coderead, int npile, int codecasecomb,
                     int ncasecomb, int kenve, int blocks, TSpecialPlotResults& results,
                     std::string& error, bool ReportErrors);
