/*
 * Turns a plot request into a range of block numbers, reads those blocks one at a time through the
 * same reader and stores a trimmed response of each. ReadSpecialPlot first settles the range and
 * the pile whose station rows are wanted. In the loop a block that fails is noted and passed over,
 * and only after the loop is the request as a whole judged.
 */
#include "results/PlotSpcResults.h"

#include "platform/Messages.h"

#include <utility>

namespace {

// Keeps of a block's response what the request plots.
void Trim(TResponseData& response, int coderead, int pile) {
    if (coderead == 0)
        return;
    // Kept only when the index lies in both arrays; with coderead 2 both arrays therefore end
    // empty.
    const bool kept = coderead == 1 && pile >= 0 && pile < static_cast<int>(response.Along.size()) &&
                      pile < static_cast<int>(response.ColumnIndex.size());
    std::vector<std::vector<TPileStationRow>> along;
    std::vector<std::array<int, kPileResultColumns>> columns;
    if (kept) {
        // The kept pile moves to index 0 whatever its number: pile 5 is read from Along[4] and
        // found afterwards in Along[0].
        along.push_back(std::move(response.Along[pile]));
        columns.push_back(response.ColumnIndex[pile]);
    }
    response.Along = std::move(along);
    response.ColumnIndex = std::move(columns);
    response.HasAlong = kept;
    response.Heads.clear();
    response.HasHeads = false;
}

} // namespace

std::vector<int> TSpecialPlotResults::WithoutResults() const {
    std::vector<int> numbers;
    for (const TSpecialPlotBlock& block : Blocks)
        if (!block.HasResults)
            numbers.push_back(block.Number);
    return numbers;
}

bool ReadSpecialPlot(TResultsFileReader& reader, const std::string& AllPFile,
                     TResultExpectation expect, int coderead, int npile, int codecasecomb,
                     int ncasecomb, int kenve, int blocks, TSpecialPlotResults& results,
                     std::string& error, bool ReportErrors) {
    results.Clear();
    results.coderead = coderead;
    results.codecasecomb = codecasecomb == 2 ? 2 : 1;
    results.Envelopes = kenve == 1;
    // npile counts from 1, so 3 gives index 2; 0 gives -1, and then no pile is read along.
    results.KeptPile = coderead == 1 ? npile - 1 : -1;
    // The plots convert from pounds themselves.
    expect.Kips = false;
    int first = 1, last = results.Envelopes ? 2 : blocks;
    if (coderead == 0)
        first = last = ncasecomb;
    // Only what the plot shows is read along the piles.
    const int alongPile = coderead == 0   ? TResultBlock::kEveryPile
                          : coderead == 1 && results.KeptPile >= 0 ? results.KeptPile
                                                                   : TResultBlock::kNoPile;
    bool anyRead = false;
    std::string firstError;
    for (int number = first; number <= last; ++number) {
        TResultData data;
        std::string why;
        TSpecialPlotBlock block;
        block.Number = number;
        if (reader.Read(AllPFile, expect,
                        {results.codecasecomb, number, results.Envelopes, alongPile}, data, why)) {
            anyRead = true;
            block.HasResults = (data.Status == 1 || data.Status == 2) && data.HasResponse;
            if (block.HasResults) {
                block.Response = std::move(data.Response);
                Trim(block.Response, coderead, results.KeptPile);
            }
        } else if (firstError.empty()) {
            firstError = why;
        }
        // Stored on failure too, so that for coderead 1 and 2 the block with number n stands at
        // Blocks[n - 1].
        results.Blocks.push_back(std::move(block));
    }
    // For coderead 1 and 2 one readable block is enough: if block 2 of 3 fails, the request
    // succeeds and WithoutResults names 2.
    const bool read = anyRead && !(coderead == 0 && !firstError.empty());
    if (!read) {
        error = firstError.empty() ? "the results file holds no such block" : firstError;
        results.Clear();
        if (ReportErrors)
            ShowError("An error occured in reading data for special plot.");
    }
    return read;
}
