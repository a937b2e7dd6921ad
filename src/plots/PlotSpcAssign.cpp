/*
 * Turns the results read for a special plot into the curves of a graph. AssignSpecialPlot writes
 * the caption, then coderead selects one of three helpers, which sets the number of lines and
 * assigns every one of them. The two pile helpers share the flag listed, which starts false and is
 * handed to each PileCurve call; its final value decides whether the variable counts as missing.
 */
#include "plots/PlotSpcAssign.h"

#include "plots/GraphPlot.h"
#include "plots/PushOverAssign.h"
#include "results/ResultsReading.h"
#include "results/PlotSpcResults.h"

namespace {

// A pile index outside the list gives -1 instead of reading past its ends; an npile of 0 arrives
// here as -1.
int Increments(const std::vector<int>& increments, int pile) {
    return pile >= 0 && pile < static_cast<int>(increments.size()) ? increments[pile] : -1;
}

// A null block stands for a request without blocks: there is still one curve per pile, each
// without points.
void AssignPiles(const TSpecialPlotBlock* block, int column, const std::vector<int>& increments,
                 bool& listed, TGraphPlot& graph) {
    const int piles = static_cast<int>(increments.size());
    graph.SetLineCount(piles);
    for (int p = 0; p < piles; ++p)
        SetGraphCurve(graph, p,
                      block && block->HasResults
                          ? PileCurve(block->Response, p, column, increments[p], listed)
                          : std::vector<TFloatPoint>{});
}

void AssignCases(const TSpecialPlotResults& results, int column, int increments, bool& listed,
                 TGraphPlot& graph) {
    const int blocks = static_cast<int>(results.Blocks.size());
    graph.SetLineCount(blocks);
    // A block without results still uses up its curve, so that curve b always belongs to block b.
    for (int b = 0; b < blocks; ++b) {
        const TSpecialPlotBlock& block = results.Blocks[b];
        // The kept pile is the only one of the response.
        SetGraphCurve(graph, b,
                      block.HasResults ? PileCurve(block.Response, 0, column, increments, listed)
                                       : std::vector<TFloatPoint>{});
    }
}

void AssignCap(const TSpecialPlotResults& results, int force, int movement, TGraphPlot& graph) {
    std::vector<TFloatPoint> points;
    // Checked before the indices are used below; with either one out of range the graph gets a
    // single curve without points.
    const bool valid = force >= 0 && force < 6 && movement >= 0 && movement < 6;
    for (const TSpecialPlotBlock& block : results.Blocks)
        if (block.HasResults && valid)
            points.push_back({block.Response.CapDisplacement[movement], block.Response.CapForce[force]});
    graph.SetLineCount(1);
    SetGraphCurve(graph, 0, points);
}

} // namespace

TSpecialPlotFill AssignSpecialPlot(const TSpecialPlotResults& results,
                                   const TSpecialPlotRequest& r,
                                   const std::vector<int>& increments, bool threeD,
                                   TGraphPlot& SpecialPlot) {
    const bool envelopes = r.kenve == 1;
    SpecialPlot.SetCaption(r.coderead == 0 ? LoadCaseCombName(r.codecasecomb, r.ncasecomb, envelopes)
                                           : std::string());
    const int column = PileVariableColumn(threeD, r.nvar);
    bool listed = false;
    if (r.coderead == 2) {
        // Here npile and nvar are 0-based indices of force and movement. No variable is looked up
        // in a pile, so the result is always Filled.
        AssignCap(results, r.npile, r.nvar, SpecialPlot);
        return TSpecialPlotFill::Filled;
    }
    // Here npile counts from 1: pile 3 reads increments[2].
    if (r.coderead == 1)
        AssignCases(results, column, Increments(increments, r.npile - 1), listed, SpecialPlot);
    else
        AssignPiles(results.Blocks.empty() ? nullptr : &results.Blocks.front(), column, increments,
                    listed, SpecialPlot);
    const bool anyResults = results.WithoutResults().size() < results.Blocks.size();
    // The variable is missing only if some block has results and listed is still false. With 3
    // blocks all lacking results, 3 < 3 is false and the empty graph counts as Filled.
    return listed || !anyResults ? TSpecialPlotFill::Filled : TSpecialPlotFill::VariableMissing;
}
