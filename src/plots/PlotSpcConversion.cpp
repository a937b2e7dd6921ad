/*
 * Converts the curves of a special plot into a chart in display units, with its titles, curve
 * names and labels of the extremes. ConvertSpecialPlot keeps a fixed order: the holder gets its
 * lines first, because the steps for activity and names loop over them, and the active flags come
 * before the conversion, which takes the extremes from active curves only. Titles and factors look
 * up the same variable from the view, so a change to one lookup must be made in the other.
 */
#include "plots/PlotSpcConversion.h"

#include "plots/GraphData.h"
#include "plots/PlotSpcVariables.h"
#include "results/StatusFile.h"

#include <algorithm>
#include <charconv>

namespace {

bool AtCap(const TSpecialPlotView& v) {
    return v.Type == TSpecialPlotType::Cap;
}

// The titles of the holder and the window's caption.
std::string WriteCaptions(const TSpecialPlotView& v, TChartPlot& holder) {
    // Distances along the pile are labelled in Units1, lengths within a variable's own caption in
    // Units3; the two can differ.
    const std::string D = GetLengthString(v.Units.Units1);
    const std::string L = GetLengthString(v.Units.Units3);
    const std::string F = GetForceString(v.Units.Units2);
    std::string caption;
    if (AtCap(v)) {
        holder.SetYCaption(VariableCaption(SpecialCapForce(v.ThreeD, v.Vertical), L, F));
        holder.SetXCaption(VariableCaption(SpecialCapMovement(v.ThreeD, v.Horizontal), L, F));
        caption = "Pile Cap Movement vs Acting Force";
    } else {
        holder.SetYCaption("Distance from Pile Top (" + D + ")");
        holder.SetXCaption(VariableCaption(SpecialPileVariable(v.ThreeD, v.Variable), L, F));
        caption = SpecialPileTitle(v.ThreeD, v.Variable);
    }
    holder.SetCaption(caption);
    return caption;
}

// An index past the end of the selection counts as not selected.
bool CurveActive(const TSpecialPlotView& v, int q) {
    if (q >= static_cast<int>(v.Curves.size()) || !v.Curves[q])
        return false;
    // Only without envelopes does curve q stand for one case or combination with a status of its
    // own; a status missing from the list counts as no results.
    if (v.Type == TSpecialPlotType::Cases && !v.Envelopes)
        return q < static_cast<int>(v.Statuses.size()) && HasResults(v.Statuses[q]);
    return true;
}

void SetActive(const TSpecialPlotView& v, int curves, TChartPlot& holder) {
    for (int q = 0; q < holder.LineCount(); ++q)
        holder.Lines(q).SetActive(q < curves && (AtCap(v) ? q == 0 : CurveActive(v, q)));
}

void SetNames(const TSpecialPlotView& v, TChartPlot& holder) {
    const int count = holder.LineCount();
    if (AtCap(v)) {
        if (count > 0)
            holder.Lines(0).SetLineName(v.Envelopes ? (v.Combinations ? "All Env. Comb." : "All Env. Cases")
                                                    : (v.Combinations ? "All Comb." : "All Cases"));
    } else if (v.Type == TSpecialPlotType::Cases && v.Envelopes) {
        const char* names[] = {"Min. Env.", "Max. Env."};
        for (int q = 0; q < std::min(count, 2); ++q)
            holder.Lines(q).SetLineName(names[q]);
    } else {
        // Piles are named up to the size of the selection, cases and combinations up to their
        // number in the model; lines beyond that keep the name they have.
        int named = static_cast<int>(v.Curves.size());
        std::string prefix = "Pile # ";
        if (v.Type == TSpecialPlotType::Cases) {
            named = v.Combinations ? v.NLCOMBS : v.NLCASES;
            prefix = v.Combinations ? "Comb # " : "Case # ";
        }
        std::string name = prefix;
        for (int q = 0; q < std::min(count, named); ++q) {
            // Room for any 32-bit int, at most 11 characters. to_chars writes no terminating null,
            // so the end it returns marks the length.
            char number[12];
            const auto end = std::to_chars(number, number + sizeof number, q + 1).ptr;
            // Cuts the previous number off and keeps the prefix: "Pile # 9" goes back to "Pile # "
            // before 10 is added.
            name.resize(prefix.size());
            name.append(number, end);
            holder.Lines(q).SetLineName(name);
        }
    }
    holder.UserCaption =
        SpecialPlotUserCaption(v.Type, v.Combinations, v.Envelopes, v.Selected, v.ShowNumber);
}

// Converts the curves and finds the extremes of the active ones in the same
// pass.
TChartExtremes ConvertPoints(const TSpecialPlotView& v, const IGraphData& graph, int curves,
                             TChartPlot& holder) {
    const TDisplayFactors f = ChartDisplayFactors(v.SI, v.Units);
    double fx = 1.0, fy = 1.0;
    if (AtCap(v)) {
        fx = KindFactor(SpecialCapMovement(v.ThreeD, v.Horizontal).Kind, f);
        fy = KindFactor(SpecialCapForce(v.ThreeD, v.Vertical).Kind, f);
    } else {
        // For piles only x depends on the chosen variable; y is the distance from the pile top and
        // takes the depth factor.
        fx = KindFactor(SpecialPileVariable(v.ThreeD, v.Variable).Kind, f);
        fy = f.Depth;
    }
    return ScaleCurves(graph, curves, fx, fy, holder);
}

// c counts curves from 1, so 1 is the minimum envelope, the first name given in SetNames. Piles
// are tested first, because their curves are numbered by pile whatever the envelope setting.
std::string CurvePlace(const TSpecialPlotView& v, int c) {
    if (v.Type == TSpecialPlotType::Piles)
        return ", at Pile:" + std::to_string(c);
    if (v.Envelopes)
        return c == 1 ? ", at Minimum Env." : ", at Maximum Env.";
    return (v.Combinations ? ", at Load Comb.:" : ", at Load Case:") + std::to_string(c);
}

void WriteExtremes(const TSpecialPlotView& v, const TChartExtremes& e, TChartLabels& labels) {
    if (AtCap(v)) {
        labels.Label10 = " Xmin: " + TrackingNumber(e.xmin);
        labels.Label13 = " Xmax: " + TrackingNumber(e.xmax);
        labels.Label15 = " Ymin: " + TrackingNumber(e.ymin);
        labels.Label16 = " Ymax: " + TrackingNumber(e.ymax);
        return;
    }
    // yA and cA are the distance and curve of the smallest x, yB and cB those of the largest.
    // Label15 and Label16 are not written for piles, as y is only the distance.
    labels.Label10 = " Xmin: " + TrackingNumber(e.xmin) + " at Distance:" + TrackingNumber(e.yA) +
                     CurvePlace(v, e.cA);
    labels.Label13 = " Xmax: " + TrackingNumber(e.xmax) + " at Distance:" + TrackingNumber(e.yB) +
                     CurvePlace(v, e.cB);
}

} // namespace

TChartLabels ConvertSpecialPlot(const TSpecialPlotView& v, const IGraphData& graph,
                                TChartPlot& holder) {
    // A graph of an earlier request may hold fewer curves.
    const int curves = std::clamp(AtCap(v) ? 1 : static_cast<int>(v.Curves.size()), 0,
                                  graph.LineCount());
    // Takes the graph's full line count, not the clamped one; SetActive then turns off the
    // surplus.
    holder.SetLineCount(graph.LineCount());
    TChartLabels labels;
    labels.Caption = WriteCaptions(v, holder);
    SetActive(v, curves, holder);
    SetNames(v, holder);
    // ConvertPoints must run after SetActive, since a curve still active from an earlier request
    // would enter the extremes.
    WriteExtremes(v, ConvertPoints(v, graph, curves, holder), labels);
    return labels;
}
