#pragma once

#include <string>

class IGraphData;

// What a chart window is asked to plot and when its "PLOT" must act. Each
// window class keeps one set: PlotPending rises with every change of the
// request or of the shown curves (and "PLOT" is enabled with it), falls
// with "PLOT".
struct TChartPending {
    bool PlotPending = false;
    // The next "PLOT" reads the results file first.
    bool ReadPending = false;
    // The next "PLOT" has the main window refill the graph it converts.
    bool AssignPending = false;
};

// The steps of a chart window that its shared commands run.
class IChartPlotSteps {
public:
    virtual ~IChartPlotSteps() = default;
    // Reads the results file for the request.
    virtual void ReadResults() = 0;
    // Has the main window refill the graph for the request.
    virtual void AssignResults() = 0;
    // Copies the graph, in the display units, into the holder.
    virtual void ConvertPlot() = 0;
    // The window's own labels of the plotted ranges.
    virtual void DrawPlot() = 0;
    // The holder's axis side and legend as the window's controls set them.
    virtual void PrepareHolder() = 0;
    // The holder's bounds and legend anew, and a redraw.
    virtual void RegenerateHolder() = 0;
    virtual void EnablePlot(bool enabled) = 0;
};

// A change of the request or of the shown curves: a plot is pending.
void RequestPlot(TChartPending& pending, IChartPlotSteps& steps);

// "PLOT": the read and assign steps each only when pending, the conversion,
// the window's labels, the holder prepared and regenerated; then nothing is
// pending and "PLOT" is disabled.
void RunPlot(TChartPending& pending, IChartPlotSteps& steps);

// A change of display units or of what the held curves show: converted and
// drawn again from the graph as it is, the pending flags left alone.
void Reconvert(IChartPlotSteps& steps);

// "Export Excel": a pending plot first, then the registered export of the
// holder. False, with nothing done, while no export is registered.
bool RunChartExport(TChartPending& pending, IChartPlotSteps& steps, const std::string& window,
                    const IGraphData& chart, bool markers);
