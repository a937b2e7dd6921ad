/*
 * Carries the push-over graph from the model's units to the chart holder in display units and
 * labels it. ConvertPushOverPlot first limits the curve count to what the graph holds and sizes
 * the holder, then writes the captions, sets active flags and names, and last scales the points.
 * That order matters: the extremes cover active curves only, so the flags must be settled before
 * ConvertPoints runs. The request's type steers each step and must be the one the graph was filled
 * for if titles and factors are to fit the data.
 */
#include "plots/PushOverConversion.h"

#include "plots/ChartExtremes.h"
#include "plots/GraphData.h"
#include "plots/PushOverVariables.h"

#include <algorithm>

namespace {

struct TAxes {
    TPushOverVariable X;
    TPushOverVariable Y; // unused for types 0 and 1, whose y is the depth
};

// The vertical variable of a location plot.
TPushOverVariable LocationVariable(const TPushOverPlotRequest& r, bool threeD) {
    // The same code means different variables at the cap, at the heads and along the piles, so the
    // location must be tested before nvarv is looked up. Both the y title and the y factor come
    // from here, which keeps them in step.
    if (r.codeloc == kAtPileCap)
        return CapVariable(threeD, r.nvarv);
    if (r.codeloc == kAtPileHeads)
        return HeadVariable(threeD, r.global, r.nvarv);
    return PileVariable(threeD, r.nvarv);
}

// The titles of the holder and the window's caption.
std::string WriteCaptions(const TPushOverPlotRequest& r, const TPushOverView& v, TChartPlot& holder) {
    // D labels the distance along the pile, while L and F go into the captions of the variables.
    // The depth has its own unit and, in ConvertPoints, its own factor.
    const std::string D = GetLengthString(v.Units.Units1);
    const std::string L = GetLengthString(v.Units.Units3);
    const std::string F = GetForceString(v.Units.Units2);
    std::string caption;
    if (r.codetype == kAtLocations) {
        holder.SetXCaption(VariableCaption(HorizontalVariable(v.ThreeD, r.nvarh), L, F));
        // Horizontal code 0 is the load factor; the other codes are cap movements.
        caption = r.nvarh != 0 ? "Cap Movement vs" : "Increment Factor vs";
        const TPushOverVariable y = LocationVariable(r, v.ThreeD);
        holder.SetYCaption(VariableCaption(y, L, F));
        if (r.codeloc == kAtPileCap)
            caption += CapTitle(v.ThreeD, r.nvarv);
        else if (r.codeloc == kAtPileHeads)
            caption += HeadTitle(v.ThreeD, r.nvarv);
        else
            caption += FamilyTitle(y.Family, false);
    } else {
        holder.SetYCaption("Distance from Pile Top (" + D + ")");
        const TPushOverVariable x = PileVariable(v.ThreeD, r.nvar);
        holder.SetXCaption(VariableCaption(x, L, F));
        caption = FamilyTitle(x.Family, true);
    }
    holder.SetCaption(caption);
    return caption;
}

// Converts the curves and finds the extremes of the active ones in the same
// pass.
TChartExtremes ConvertPoints(const TPushOverPlotRequest& r, const TPushOverView& v,
                        const IGraphData& graph, int curves, TChartPlot& holder) {
    const TDisplayFactors f = ChartDisplayFactors(v.SI, v.Units);
    // Each factor follows the kind of the variable on its axis. For types 0 and 1 the y axis is
    // the depth whatever the variable, so only x depends on nvar.
    double fx = 1.0, fy = 1.0;
    if (r.codetype == kAtLocations) {
        fx = KindFactor(HorizontalVariable(v.ThreeD, r.nvarh).Kind, f);
        fy = KindFactor(LocationVariable(r, v.ThreeD).Kind, f);
    } else {
        fx = KindFactor(PileVariable(v.ThreeD, r.nvar).Kind, f);
        fy = f.Depth;
    }
    return ScaleCurves(graph, curves, fx, fy, holder);
}

void SetActiveAndNames(const TPushOverPlotRequest& r, const TPushOverView& v, int curves,
                       TChartPlot& holder) {
    // Flags from an earlier plot may still be set in the holder. Types 1 and 2 clear all lines and
    // then switch on the wanted ones; type 0 clears only the lines beyond the pile list, as the
    // loop further down sets the others either way.
    if (r.codetype != kVariousPiles)
        for (int q = 0; q < holder.LineCount(); ++q)
            holder.Lines(q).SetActive(false);
    else
        for (int q = static_cast<int>(v.Piles.size()); q < holder.LineCount(); ++q)
            holder.Lines(q).SetActive(false);
    if (r.codetype == kAtLocations) {
        if (curves > 0) {
            holder.Lines(0).SetActive(true);
            holder.Lines(0).SetLineName("All Incr.");
        }
    } else if (r.codetype == kVariousIncrements) {
        for (std::size_t e = 0; e < v.Increments.size() && e < v.SelectedIncrements.size(); ++e) {
            // The list entries need not be consecutive points, so the entry's number and not its
            // position selects the curve: with entries 1 and 3, selecting the second activates
            // curve 2, counted from 0.
            const int q = v.Increments[e] - 1;
            if (v.SelectedIncrements[e] && q >= 0 && q < curves)
                holder.Lines(q).SetActive(true);
        }
        // Curve q is point q + 1 even where that point is not in the list, so inactive lines are
        // named too and the numbers stay right.
        for (int q = 0; q < holder.LineCount(); ++q)
            holder.Lines(q).SetLineName("Incr. # " + std::to_string(q + 1));
    } else {
        const int piles = std::min(holder.LineCount(), static_cast<int>(v.Piles.size()));
        std::string name = "Pile # ";
        for (int q = 0; q < piles; ++q) {
            TLines& line = holder.Lines(q);
            line.SetActive(q < curves && v.Piles[q]);
            // The prefix is 7 characters long; cutting back to it drops the previous pile's
            // number, so "Pile # 9" becomes "Pile # 10" and not "Pile # 910".
            name.resize(7);
            name += std::to_string(q + 1);
            line.SetLineName(name);
        }
    }
    holder.UserCaption = PushOverUserCaption(r, v.ShowNumber);
}

void WriteExtremes(const TPushOverPlotRequest& r, const TChartExtremes& e, TChartLabels& labels) {
    // A location plot has one curve, so plain limits of both axes are enough. The other types use
    // two labels, which add the distance and the pile or increment number to each x limit; Label15
    // and Label16 are then left untouched.
    if (r.codetype == kAtLocations) {
        labels.Label10 = " Xmin: " + TrackingNumber(e.xmin);
        labels.Label13 = " Xmax: " + TrackingNumber(e.xmax);
        labels.Label15 = " Ymin: " + TrackingNumber(e.ymin);
        labels.Label16 = " Ymax: " + TrackingNumber(e.ymax);
        return;
    }
    const std::string at = r.codetype == kVariousPiles ? ", at Pile:" : ", at Incr.:";
    labels.Label10 = " Xmin: " + TrackingNumber(e.xmin) + " at Distance:" + TrackingNumber(e.yA) +
                     at + std::to_string(e.cA);
    labels.Label13 = " Xmax: " + TrackingNumber(e.xmax) + " at Distance:" + TrackingNumber(e.yB) +
                     at + std::to_string(e.cB);
}

} // namespace

TChartLabels ConvertPushOverPlot(const TPushOverPlotRequest& r, const TPushOverView& v,
                                    const IGraphData& graph, TChartPlot& holder) {
    // A location plot has one curve; the other types count piles or points. If the view has 8
    // points but the graph holds 5 curves, the clamp gives 5, and an empty graph gives 0.
    int curves = 1;
    if (r.codetype == kVariousPiles)
        curves = static_cast<int>(v.Piles.size());
    else if (r.codetype == kVariousIncrements)
        curves = v.Points;
    // A graph of an earlier request may hold fewer curves.
    curves = std::clamp(curves, 0, graph.LineCount());
    // Each curve then takes its own point count from the graph's curve.
    holder.SetLineCount(graph.LineCount());
    TChartLabels labels;
    labels.Caption = WriteCaptions(r, v, holder);
    SetActiveAndNames(r, v, curves, holder);
    // ConvertPoints is evaluated before WriteExtremes is entered, so the labels show limits in
    // display units.
    WriteExtremes(r, ConvertPoints(r, v, graph, curves, holder), labels);
    return labels;
}
