/*
 * Edits a graph's curves together with the legend rows that show them. The lists of names and
 * marks have one entry per main curve, active or not, and come back in the same order, whereas the
 * rows hold active curves only. ApplyCurveNames therefore relies on rows that match the current
 * active flags, and ApplyActiveMarks rebuilds the rows once it has changed those flags.
 */
#include "plots/PlotLegendRows.h"

#include "plots/GraphPlot.h"

#include <algorithm>

void LimitActiveCurves(TGraphPlot& graph) {
    if (!graph.LimitActive())
        return;
    for (int i = kActiveCurveLimit; i < graph.LineCount(); ++i)
        graph.Lines(i).SetActive(false);
}

std::vector<std::string> CurveNames(const TGraphPlot& graph) {
    std::vector<std::string> names;
    for (int i = 0; i < graph.LineCount(); ++i)
        names.push_back(graph.Lines(i).LineName());
    return names;
}

void ApplyCurveNames(TGraphPlot& graph, std::vector<TLegendRow>& rows,
                     const std::vector<std::string>& names) {
    const int n = std::min(graph.LineCount(), static_cast<int>(names.size()));
    std::size_t rank = 0;
    for (int i = 0; i < n; ++i) {
        TLine& line = graph.Lines(i);
        const std::string& name = names[static_cast<std::size_t>(i)];
        line.SetLineName(name);
        // An inactive curve takes its name but does not advance rank: with curves 0 and 2 active,
        // curve 2 writes row 1.
        if (!line.Active())
            continue;
        if (rank < rows.size())
            rows[rank].Text = name;
        ++rank;
    }
}

std::vector<std::string> ActiveMarks(const TGraphPlot& graph) {
    std::vector<std::string> marks;
    for (int i = 0; i < graph.LineCount(); ++i)
        marks.emplace_back(graph.Lines(i).Active() ? kActiveMark : kInactiveMark);
    return marks;
}

void ApplyActiveMarks(TGraphPlot& graph, std::vector<TLegendRow>& rows,
                      const std::vector<std::string>& marks) {
    const int n = std::min(graph.LineCount(), static_cast<int>(marks.size()));
    for (int i = 0; i < n; ++i)
        graph.Lines(i).SetActive(marks[static_cast<std::size_t>(i)] == kActiveMark);
    rows.clear();
    // Runs over all curves, not just the first n, so that an active curve without a mark keeps its
    // row.
    for (int i = 0; i < graph.LineCount(); ++i)
        if (graph.Lines(i).Active())
            rows.push_back(TLegendRow{graph.Lines(i).LineName(), i});
}
