#pragma once

#include <functional>
#include <string>

class IGraphData;

// The workbook export of the chart windows' plot, which the workbook
// exchange registers: it is given the window's class name ("TDlgPlotPush",
// "TDlgPlotSpc"), the holder of the shown curves and whether the chart marks
// its points.
using TChartWorkbookExport =
    std::function<void(const std::string& window, const IGraphData& chart, bool markers)>;

// Registers the export (an empty one removes it) and returns the previous one.
TChartWorkbookExport RegisterChartWorkbookExport(TChartWorkbookExport exporter);
// The export registered; empty while there is none.
const TChartWorkbookExport& ChartWorkbookExport();

// The tip of "Export Excel" while no export is registered.
inline constexpr const char* kNoChartExport = "Workbook export is not available in this version";
