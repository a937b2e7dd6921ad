/*
 * Reads one block of the results file and hands it on to the pile-head tables, the reduction
 * factors and the result state.
 */
#include "app/SelectionResults.h"

#include "model/GrpData.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <utility>

bool ReadSelectionResults(TResultsFileReader& reader, const std::string& AllPFile,
                          const TResultBlock& block, TResultState& state, bool ReportErrors) {
    // Clearing comes before the read, so a failure cannot leave the previous selection's results
    // in state.
    state.Clear();
    const TResultExpectation expect = ModelResultExpectation();
    TResultData data;
    std::string error;
    const bool read = reader.Read(AllPFile, expect, block, data, error);
    if (!read && ReportErrors)
        ShowError("The results cannot be read: " + error + ".");
    // A block that reads well but holds no response also counts as no results; it returns false
    // without a message.
    const bool results = read && data.HasResponse;
    TMainTables& t = MainTables();
    // Without results the tables are still stored, from empty lists.
    StoreHeadTables(results ? data.Response.Heads : std::vector<TPileHeadRow>{}, expect.Ndof,
                    {*t.PileDispl, *t.PileForces, *t.PileDispGlobal, *t.PIleForcesGlobal});
    StoreReductionFactors(results ? data.Response.RedFactors
                                  : std::vector<std::array<double, 2>>{},
                          *t.RedFactors);
    // The block's arrays (some 60 MB in a large model) are taken over.
    if (results)
        state.Assign(std::move(data), expect.Ndof);
    return results;
}
