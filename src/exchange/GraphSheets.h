#pragma once

#include "plots/GraphData.h"

#include <span>
#include <string>
#include <vector>

class TWorkbook;

// The sheets of a graph workbook, shared by the exports of result graphs and
// of moment-curvature diagrams: a sheet "Legend" listing the plots with links
// to their sheets, and for plot n a data sheet "Page_n" with every curve's
// points in two columns and a chart sheet "Plot_n" drawing them.

struct TGraphSheetCurve {
    std::string Name;
    std::span<const TFloatPoint> Points;
};

struct TGraphSheetsContent {
    std::string PlotName; // the Legend's line and A1 of the data sheet
    std::string XTitle, YTitle;
    std::string ChartTitle; // empty: the chart has none
    std::vector<TGraphSheetCurve> Curves;
    bool Markers = true;
    bool ReverseY = false;
};

// Adds the sheet "Legend" with its headings in row 2 and the numbers 1 to
// plots below them. The heading "Plot Name" is framed by plotNameBlanks
// blanks on each side, which make the column's width.
void WriteGraphLegend(TWorkbook& workbook, int plots, int plotNameBlanks);

// Plot index's Legend row, data sheet and chart sheet. Every curve is written
// to the data sheet; the chart draws the first TScatterChart::MaxSeries of
// them and, without curves, one series without points. Returns true when the
// chart had to leave curves out.
bool WriteGraphSheets(TWorkbook& workbook, int index, const TGraphSheetsContent& content);

// The sentence the final message of an export adds when a chart was cut.
inline constexpr const char* kOnly255Series =
    "Some plots show only 255 series because Excel limitation \rPlease check \r";

// The message that ends an export saved in path.
std::string GraphExportCompletedMessage(const std::string& path, bool more255);
