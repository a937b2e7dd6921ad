/*
 * Turns result graphs into a workbook by copying captions, axis titles and curve references into
 * the content structure that the shared sheet writer takes.
 */
#include "exchange/GraphWorkbook.h"

#include "exchange/GraphSheets.h"
#include "plots/GraphData.h"
#include "plots/PlotUnits.h"

namespace {

// The blanks around the heading "Plot Name", which make its column's width.
constexpr int kPlotNameBlanks = 29;

} // namespace

std::string UnitsTitle(const std::string& UnitsString, int CurUnits) {
    return ReplaceUnitTokens(UnitsString, CurUnits);
}

// The legend goes in first because GenerateChart fills rows of it. Numbering starts at 1, matching
// the numbers that the legend already lists.
TWorkbook TGraphWorkbook::ExportExcel(std::span<const IGraphData* const> graphs) {
    more255 = false;
    TWorkbook workbook;
    WriteGraphLegend(workbook, int(graphs.size()), kPlotNameBlanks);
    int index = 0;
    for (const IGraphData* graph : graphs)
        GenerateChart(workbook, ++index, *graph);
    return workbook;
}

// The chart title is left empty, so the plot's name shows in the legend and on the data sheet. The
// curves refer to the graph's own points, which must stay unchanged until the sheets are written.
void TGraphWorkbook::GenerateChart(TWorkbook& workbook, int index, const IGraphData& plt) {
    TGraphSheetsContent content;
    content.PlotName = plt.Caption();
    content.XTitle = AxisTitle(plt.XCaption(), plt.XUnits(), plt.Units());
    content.YTitle = AxisTitle(plt.YCaption(), plt.YUnits(), plt.Units());
    content.Markers = fMarkers;
    content.ReverseY = plt.XOnTop();
    // Every curve, also one without points, keeps its place and its columns.
    const int lines = plt.LineCount();
    content.Curves.reserve(std::size_t(lines));
    for (int i = 0; i < lines; ++i)
        content.Curves.push_back({plt.LineName(i), plt.Points(i)});
    // The flag is set but not cleared here, so one cut chart marks the whole export.
    if (WriteGraphSheets(workbook, index, content))
        more255 = true;
}
