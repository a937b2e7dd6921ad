/*
 * Runs the steps a chart window supplies through IChartPlotSteps in a fixed order, with
 * TChartPending as the state that RequestPlot raises and RunPlot clears. An export runs a pending
 * plot first, so that it gets the curves as requested.
 */
#include "plots/ChartPlotSteps.h"

#include "plots/ChartWorkbookExport.h"

void RequestPlot(TChartPending& pending, IChartPlotSteps& steps) {
    pending.PlotPending = true;
    steps.EnablePlot(true);
}

void RunPlot(TChartPending& pending, IChartPlotSteps& steps) {
    if (pending.ReadPending)
        steps.ReadResults();
    if (pending.AssignPending)
        steps.AssignResults();
    steps.ConvertPlot();
    steps.DrawPlot();
    steps.PrepareHolder();
    steps.RegenerateHolder();
    // Cleared only after the steps above have returned, so one that throws leaves the request
    // pending.
    pending = TChartPending{};
    steps.EnablePlot(false);
}

void Reconvert(IChartPlotSteps& steps) {
    steps.ConvertPlot();
    steps.DrawPlot();
    steps.RegenerateHolder();
}

bool RunChartExport(TChartPending& pending, IChartPlotSteps& steps, const std::string& window,
                    const IGraphData& chart, bool markers) {
    const TChartWorkbookExport& exporter = ChartWorkbookExport();
    if (!exporter)
        return false;
    if (pending.PlotPending)
        RunPlot(pending, steps);
    exporter(window, chart, markers);
    return true;
}
